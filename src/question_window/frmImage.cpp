#include "question_window/frmImage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/question_window.h"

namespace ui {

class frmImage& frmImage() {
  return platform::Instance<class frmImage>();
}

namespace {

constexpr const char* kTitle = "Add Images And Videos To Questions";

// Whether two files hold the same bytes.
bool SameContent(const std::string& a, const std::string& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// The name part of a chosen file's path.
std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether a picture or video can be attached now; otherwise the user is told
// why not. While a new question is composed the row shown is the question
// before "New", and a saved list's rows are copies.
bool QuestionToChange(const class frmImage& m) {
  if (!question_window::QuestionWindowOpen()) return false;
  class frmMain& q = frmMain();
  if (q.Mode() == EditorMode::New) {
    platform::MsgBox("Please save the new question first, then add its picture or video.");
    return false;
  }
  return !m.questionId.empty() || !editing::RefuseSavedList(q);
}

// Whether the question window still shows the question the window belongs
// to (or the window belongs to none, and acts on the question shown).
bool ShowsItsQuestion(const class frmImage& m) {
  class frmMain& q = frmMain();
  return m.questionId.empty() || (m.questionId == q.draft().id && !editing::SavedListLoaded(q));
}

// The media folder's name for a chosen file: a file chosen elsewhere is
// copied into the folder first, since the question window opens media from
// there only. "" after telling the user why the file cannot be used.
std::string BringIntoFolder(const std::string& chosen, const char* folder, const char* kind) {
  namespace fs = std::filesystem;
  const std::string name = platform::Trim(FileName(chosen));
  const std::string target = editing::MediaFile(folder, name);
  const std::string dir = platform::FindIgnoringCase(platform::Child(platform::ApplicationFolder(), folder));
  const std::string cannot = std::string("The ") + kind + " could not be copied into the " + folder + " folder.";
  if (target.empty() || !platform::IsFolder(dir)) {
    platform::MsgBox(cannot);
    return "";
  }
  std::error_code ec;
  if (fs::exists(target, ec)) {
    if (fs::equivalent(chosen, target, ec)) return name;
    if (!SameContent(chosen, target)) {
      platform::MsgBox(std::string("There is another ") + kind + " named " + name + " in the " + folder +
                       " folder.  Please give your file a different name and choose it again.");
      return "";
    }
    return name;
  }
  if (!fs::copy_file(chosen, target, ec) || ec) {
    platform::MsgBox(cannot);
    return "";
  }
  return name;
}

// Writes one media column of the question window's current row and commits.
// False, with nothing written, when the question window has closed or its
// list has no current row: then there is no question to attach the file to.
// The question shown is stored ("Update") right after, so the column goes in
// only where that store will too: into the question as the window holds it,
// never over another program's change to it.
bool WriteColumn(const char* column, const std::string& value, const char* what) {
  if (!question_window::QuestionWindowOpen()) return false;
  class frmMain& q = frmMain();
  const platform::RecordSet* shown = q.List();
  if (!shown || shown->AtEnd() || shown->BOF()) return false;
  // A new question being composed has no row yet; the row shown before it
  // is not the one the user sees.
  if (q.Mode() == EditorMode::New) {
    platform::MsgBox("Please save the new question before you give it a picture or a video.");
    return false;
  }
  return q.StoreShownColumn(column, value, what);
}

// Where one media column of the window's question was stored: nowhere, in
// the question shown (whose fields and buttons then follow), or, after the
// question window has moved on, in the window's question alone, leaving the
// question on screen as it is.
enum class StoredIn { Nothing, Shown, Elsewhere };

StoredIn Store(const class frmImage& m, const char* column, const std::string& value, const char* what) {
  if (!question_window::QuestionWindowOpen()) return StoredIn::Nothing;
  if (ShowsItsQuestion(m)) return WriteColumn(column, value, what) ? StoredIn::Shown : StoredIn::Nothing;
  return frmMain().StoreColumnOf(m.questionId, column, value, what) ? StoredIn::Elsewhere : StoredIn::Nothing;
}

}  // namespace

void frmImage::RegisterHandlers() {
  On("cmdLoad_Action", &frmImage::cmdLoad_Action);
  On("cmdDelete_Action", &frmImage::cmdDelete_Action);
  On("cmdLoadVideo_Action", &frmImage::cmdLoadVideo_Action);
  On("cmdDeleteVideo_Action", &frmImage::cmdDeleteVideo_Action);
  On("cmdRead_Action", &frmImage::cmdRead_Action);
  On("cmdExit_Action", &frmImage::cmdExit_Action);
  OnMenu("Untitled", &frmImage::_Untitled_Action);
}

bool frmImage::_Untitled_Action() { return true; }

void frmImage::Event_Open() { ReadQuestionShown(); }

// The names of the question shown now, as they are; the picture previewed at
// its own size from the canvas's corner, the video put in the player
// unstarted. The title names the question, since the window stays with it
// while the question window moves on.
void frmImage::ReadQuestionShown() {
  std::string name;
  if (question_window::QuestionWindowOpen()) {
    questionId = editing::ShownQuestionID(frmMain());
    name = editing::ShownQuestionName(frmMain());
    txtImage().SetText(frmMain().txtImage().Text());
    txtVideo().SetText(frmMain().txtVideo().Text());
  }
  SetTitle(name.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + name);
  cmdDelete().SetEnabled(!txtImage().Text().empty());
  if (!txtImage().Text().empty()) {
    const std::string path = editing::MediaFile("Pictures", txtImage().Text());
    Canvas1().SetBackdrop(path.empty() ? nullptr : platform::Picture::Open(path));
  } else {
    Canvas1().SetBackdrop(platform::PicturePtr());
  }
  cmdDeleteVideo().SetEnabled(!txtVideo().Text().empty());
  mov1().SetMovie(txtVideo().Text().empty() ? std::string() : editing::MediaFile("Video", txtVideo().Text()));
}

// A JPEG chosen anywhere is previewed from there. Only its name is stored and
// the question window looks for it in "Pictures", so a file from elsewhere is
// copied in first.
void frmImage::cmdLoad_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  Canvas1().SetVisible(true);
  mFile = platform::ChooseFile("Choose Picture", {{"image/jpeg", "jpg;jpeg"}},
                               platform::Child(platform::ApplicationFolder(), "pictures"));
  if (mFile.empty()) return;
  txtImage().SetText(FileName(mFile));
  Canvas1().SetBackdrop(platform::Picture::Open(mFile));
  const std::string name = BringIntoFolder(mFile, "Pictures", "picture");
  if (name.empty() || Store(*this, "Picture", name, "The picture") != StoredIn::Shown) return;
  frmMain().PictureStored(name);
}

// The button goes off at the press and stays off whatever the answer.
void frmImage::cmdDelete_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  if (!txtImage().Text().empty()) cmdDelete().SetEnabled(false);
  if (!platform::AskYesNo("Do you really want to delete this picture? ")) return;
  txtImage().SetText("");
  const StoredIn stored = Store(*this, "Picture", "", "The picture");
  if (stored == StoredIn::Nothing) return;
  if (stored == StoredIn::Shown) frmMain().PictureStored("");
  Canvas1().SetVisible(false);
}

// Any file, copied into "Video" when chosen elsewhere; the name is stored by
// the write here, since "Update" leaves the video column as it is.
void frmImage::cmdLoadVideo_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  mov1().SetVisible(true);
  mFile = platform::ChooseFile("", {}, platform::Child(platform::ApplicationFolder(), "video"));
  if (mFile.empty()) return;
  txtVideo().SetText(FileName(mFile));
  mov1().SetMovie(mFile);
  const std::string name = BringIntoFolder(mFile, "Video", "video");
  if (name.empty() || Store(*this, "Video", name, "The video") != StoredIn::Shown) return;
  frmMain().VideoStored(name);
}

void frmImage::cmdDeleteVideo_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  if (!txtVideo().Text().empty()) cmdDeleteVideo().SetEnabled(false);
  if (!platform::AskYesNo("Do you really want to delete this video? ")) return;
  txtVideo().SetText("");
  const StoredIn stored = Store(*this, "Video", "", "The video");
  if (stored == StoredIn::Nothing) return;
  if (stored == StoredIn::Shown) frmMain().VideoStored("");
  mov1().SetVisible(false);
}

// "Help" reads the three instructions one after the other; "Stop" cuts them off.
void frmImage::cmdRead_Action(platform::PushButton&) {
  if (cmdRead().Caption() == "Help") {
    platform::Speak(
        "Pictures and videos must be stored in specific folders in order for this feature to work correctly.  "
        "Images should be stored in the pictures folder in the main application directory.  Likewise videos are "
        "stored in the video directory of the application folder.  If you would like to add images or videos to "
        "your questions, you must first copy your source files to their prospective directories.",
        false);
    platform::Speak(
        "To add a picture, click on the load image button, and select your image from the Pictures folder.  "
        "Likewise to add a video to a question, click on the Load Video button and select the desired file from "
        "the Videos folder",
        false);
    platform::Speak(
        "The image or video file name will be stored in the database and attached to the question.  To play, "
        "click on the P button to display a picture, and the V button to display a video on the main test page.",
        false);
    cmdRead().SetCaption("Stop");
  } else {
    platform::Speak(" ", true);
    cmdRead().SetCaption("Help");
  }
}

// Every change was stored when it was made; speech goes on.
void frmImage::cmdExit_Action(platform::PushButton&) { Close(); }

}  // namespace ui
