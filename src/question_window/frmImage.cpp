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

// True whatever the question window shows next: only "Images" on a question
// of the bank gives the window a question.
constexpr const char* kOfNoQuestion =
    "This window belongs to no question of the question bank (the question window showed a saved list's copy or a "
    "new question when \"Images\" was pushed), so no picture or video is changed from it.  To change a question's "
    "picture or video, show the question from its chapter and push \"Images\" there.";

const editing::BankQuestion& QuestionOf(const class frmImage& m) { return m.question; }

// Whether the window has a question of the bank to change; otherwise the
// user is told why not.
bool QuestionToChange(const class frmImage& m) {
  if (!QuestionOf(m).None()) return true;
  platform::MsgBox(kOfNoQuestion);
  return false;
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

// Stores one media column of the window's question alone, through the
// question window while it is open (whose fields and buttons follow where
// they show that question), else through a connection of its own.
bool Store(const class frmImage& m, const char* column, const std::string& value, const char* what) {
  const editing::BankQuestion q = QuestionOf(m);
  if (!question_window::QuestionWindowOpen()) return editing::WriteColumnWithoutQuestionWindow(q, column, value, what);
  class frmMain& w = frmMain();
  if (!w.StoreColumnOf(q, column, value, what)) return false;
  w.SideColumnStored(q, column, value);
  return true;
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

void frmImage::QuestionStored(int64_t row, const bank::Question& before, const bank::Question& now) {
  if (question.row == row && editing::SameQuestion(question.held, before)) question.held = now;
}

// The names of the question shown now, as they are; the picture previewed at
// its own size from the canvas's corner, the video put in the player
// unstarted. The title names the question, since the window stays with it
// while the question window moves on.
void frmImage::ReadQuestionShown() {
  std::string name;
  question = {};
  txtImage().SetText("");
  txtVideo().SetText("");
  if (question_window::QuestionWindowOpen()) {
    class frmMain& w = frmMain();
    question = editing::ShownQuestion(w);
    name = editing::ShownQuestionName(w);
    // A new question's fields still hold the names of the question before
    // it; the names are read as loaded, never from the question window's
    // fields.
    if (w.Mode() != EditorMode::New) {
      txtImage().SetText(w.draft().loaded.picture);
      txtVideo().SetText(w.draft().loaded.video);
    }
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
  if (!name.empty()) Store(*this, "Picture", name, "The picture");
}

// The button goes off at the press and stays off whatever the answer.
void frmImage::cmdDelete_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  if (!txtImage().Text().empty()) cmdDelete().SetEnabled(false);
  if (!platform::AskYesNo("Do you really want to delete this picture? ")) return;
  txtImage().SetText("");
  if (!Store(*this, "Picture", "", "The picture")) return;
  Canvas1().SetVisible(false);
}

// Any file, copied into "Video" when chosen elsewhere.
void frmImage::cmdLoadVideo_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  mov1().SetVisible(true);
  mFile = platform::ChooseFile("", {}, platform::Child(platform::ApplicationFolder(), "video"));
  if (mFile.empty()) return;
  txtVideo().SetText(FileName(mFile));
  mov1().SetMovie(mFile);
  const std::string name = BringIntoFolder(mFile, "Video", "video");
  if (!name.empty()) Store(*this, "Video", name, "The video");
}

void frmImage::cmdDeleteVideo_Action(platform::PushButton&) {
  if (!QuestionToChange(*this)) return;
  if (!txtVideo().Text().empty()) cmdDeleteVideo().SetEnabled(false);
  if (!platform::AskYesNo("Do you really want to delete this video? ")) return;
  txtVideo().SetText("");
  if (!Store(*this, "Video", "", "The video")) return;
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
