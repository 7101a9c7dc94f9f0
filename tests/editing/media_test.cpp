// The teaching text (its window and "Copy" from the notes) and the picture
// and video window, each storing into the question shown.

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editing_support.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain_editing.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

using Teach = class ui::frmTeach;
using Image = class ui::frmImage;

struct TeachCase {
  const char* typed;
  const char* stored;
  bool tShown;
};

// Save stores whatever is typed, the empty text too, and "T" shows exactly
// for a text that is not empty.
TEST_F(Editing, TheTeachingTextWindowStoresItsText) {
  const TeachCase cases[] = {
      {"  Open the intake slowly.  ", "Open the intake slowly.", true},
      {"Line one\nLine two", "Line one\nLine two", true},
      {"", "", false},
  };
  Main& w = OpenUnlocked("Pumps");
  for (const TeachCase& c : cases) {
    SCOPED_TRACE(c.stored);
    w.cmdTeach().Push();
    ASSERT_TRUE(IsOpen<Teach>());
    Teach& t = ui::frmTeach();
    EXPECT_EQ(t.txtTeach().Text(), w.txtTeach().Text()) << "opens on the question's teaching text";
    t.txtTeach().SetText(c.typed);
    t.cmdSave().Push();
    EXPECT_FALSE(IsOpen<Teach>());
    EXPECT_EQ(Q(1, "Teach"), c.stored);
    EXPECT_EQ(w.cmdTeach2().Visible(), c.tShown);
    EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
  }
  w.cmdTeach2().Push();
  EXPECT_EQ(F().speech.calls.back().text, "");
}

TEST_F(Editing, TheTeachingTextWindowReadsPastesAndCancels) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNext().Push();  // Pumps 2 has a teaching text
  w.cmdTeach().Push();
  Teach& t = ui::frmTeach();
  EXPECT_EQ(t.txtTeach().Text(), "Read the gauge before you open a line.");
  t.cmdRead().Push();
  EXPECT_EQ(F().speech.calls.back().text, "Read the gauge before you open a line.");
  EXPECT_FALSE(F().speech.calls.back().interrupt);

  F().system.clipboard = "Always ";
  t.txtTeach().SetSelStart(0);
  t.txtTeach().SetSelLength(5);
  t.cmdPaste().Push();
  EXPECT_EQ(t.txtTeach().Text(), "Always the gauge before you open a line.");
  t.cmdCancel().Push();
  EXPECT_FALSE(IsOpen<Teach>());
  EXPECT_EQ(Q(3, "Teach"), "Read the gauge before you open a line.");
  EXPECT_TRUE(w.cmdTeach2().Visible());
}

struct Move {
  const char* name;
  std::function<void(Main&)> away, back;
};

void PickChapter(Main& w, const std::string& chapter) { ChooseRow(w.cmb1(), chapter); }

// The side windows stay open while the question window moves on: they store
// into the question they were opened for (the first of Pumps), whether the
// list still holds it or another chapter is loaded, and the question on
// screen keeps its own texts. Shown again, the question reads what was
// stored, and an Update of it does not write the old text or picture back.
TEST_F(Editing, SideWindowsStoreIntoTheQuestionTheyWereOpenedFor) {
  const Move moves[] = {
      {"Last", [](Main& w) { w.cmdLast().Push(); }, [](Main& w) { w.cmdFirst().Push(); }},
      {"another chapter", [](Main& w) { PickChapter(w, "Ladders"); }, [](Main& w) { PickChapter(w, "Pumps"); }},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    docs.Exec("UPDATE Questions SET Picture = 'hydrant.jpg', Teach = '' WHERE ID = '1'");
    docs.Exec("UPDATE Questions SET Picture = 'ladder.jpg' WHERE ID IN ('4', '5')");
    Main& w = OpenUnlocked("Pumps");
    w.cmdTeach().Push();
    w.cmdImage().Push();
    ui::frmTeach().txtTeach().SetText("Drafting needs a primed pump.");
    move.away(w);
    const std::string shown = w.txtQuestion().Text();
    ASSERT_NE(shown, "Which gauge shows the pressure at the pump intake?");

    ui::frmTeach().cmdSave().Push();
    F().messages.Answer(true);
    ui::frmImage().cmdDelete().Push();
    EXPECT_TRUE(F().messages.shown.empty());
    EXPECT_FALSE(IsOpen<Teach>());
    EXPECT_EQ(Q(1, "Teach") + "|" + Q(1, "Picture"), "Drafting needs a primed pump.|");
    EXPECT_EQ(Of(shown, "Teach") + "|" + Of(shown, "Picture"), "|ladder.jpg");
    EXPECT_EQ(w.txtQuestion().Text(), shown);
    EXPECT_EQ(w.txtImage().Text(), "ladder.jpg");
    EXPECT_TRUE(w.cmdPicture().Visible());
    EXPECT_FALSE(w.cmdTeach2().Visible());

    move.back(w);
    ASSERT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
    EXPECT_EQ(w.txtTeach().Text(), "Drafting needs a primed pump.");
    EXPECT_EQ(w.txtImage().Text(), "");
    Type(w.txtD(), "!");
    w.cmdSave2().Push();
    EXPECT_NE(Q(1, "D").find('!'), std::string::npos);
    EXPECT_EQ(Q(1, "Teach") + "|" + Q(1, "Picture"), "Drafting needs a primed pump.|");
    docs.Exec("UPDATE Questions SET D = 'tachometer' WHERE ID = '1'");
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.asked.clear();
    F().messages.shown.clear();
  }
}

// A question deleted after its side window opened takes nothing, and no
// other question does; the teaching text stays in its window.
TEST_F(Editing, ASideWindowOfADeletedQuestionStoresNothing) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdTeach().Push();
  w.cmdNext().Push();
  docs.Exec("DELETE FROM Questions WHERE ID = '1'");
  ui::frmTeach().txtTeach().SetText("Taught");
  ui::frmTeach().cmdSave().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"The teaching text could not be stored: its question is "
                                                         "no longer in the question bank."});
  EXPECT_TRUE(IsOpen<Teach>());
  EXPECT_EQ(Rows("Teach = 'Taught'"), 0);
}

// "Copy" makes the part of the notes selected the teaching text, leaving it on
// the clipboard; with nothing selected nothing is stored, and the user is
// told what to do.
TEST_F(Editing, CopyMakesTheSelectedNotesTheTeachingText) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNotes().Push();
  ASSERT_TRUE(w.cmdCopy().Visible());
  w.txtNotes().SetSelStart(6);
  w.txtNotes().SetSelLength(20);
  w.cmdCopy().Push();
  EXPECT_EQ(Q(1, "Teach"), "the intake pressure");
  EXPECT_EQ(F().system.clipboard, "the intake pressure ");
  EXPECT_TRUE(w.cmdTeach2().Visible());

  w.txtNotes().SetSelLength(0);
  w.cmdCopy().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Please select the part of the notes that is to become the "
                                                         "teaching text, then push \"Copy\"."});
  EXPECT_EQ(Q(1, "Teach"), "the intake pressure");
  EXPECT_EQ(F().system.clipboard, "the intake pressure ");
  EXPECT_TRUE(w.cmdTeach2().Visible());
}

std::string AppFile(const std::string& folder, const std::string& name) {
  return platform::Child(platform::Child(F().folders.application, folder), name);
}

// While a new question is composed the side windows opened before "New"
// still belong to the question they were opened for, and store into it
// alone: the new question's typing stays. "Images" pushed while the new
// question is on screen gives the window no question, and it changes
// nothing, saying why.
TEST_F(Editing, WhileANewQuestionIsComposedTheSideWindowsKeepTheirQuestion) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  w.cmdTeach().Push();
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Half-typed");
  Image& m = ui::frmImage();
  F().messages.Answer(true);
  m.cmdDelete().Push();
  ui::frmTeach().txtTeach().SetText("Taught");
  ui::frmTeach().cmdSave().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(Q(1, "Picture") + "|" + Q(1, "Teach"), "|Taught");
  EXPECT_FALSE(IsOpen<Teach>());
  EXPECT_EQ(w.lblState().Text(), "New");
  EXPECT_EQ(w.txtQuestion().Text(), "Half-typed");
  EXPECT_EQ(docs.Count("Questions"), 6);

  w.cmdImage().Push();
  EXPECT_EQ(m.Title(), "Add Images And Videos To Questions");
  EXPECT_EQ(m.txtImage().Text(), "");
  F().system.files = {AppFile("Pictures", "ladder.jpg")};
  m.cmdLoad().Push();
  const std::string none =
      "This window belongs to no question of the question bank (the question window showed a saved list's copy or a "
      "new question when \"Images\" was pushed), so no picture or video is changed from it.  To change a question's "
      "picture or video, show the question from its chapter and push \"Images\" there.";
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{none});
  EXPECT_TRUE(F().system.fileRequests.empty());
  EXPECT_EQ(w.txtQuestion().Text(), "Half-typed");

  // The new question saved, its own window is of it.
  Retype(w.txtAnswer(), "B");
  w.cmdSave().Push();
  ASSERT_EQ(w.lblState().Text(), "Unlocked");
  w.cmdImage().Push();
  EXPECT_EQ(m.Title(), "Add Images And Videos To Questions - Question 4 of Pumps");
  m.cmdLoad().Push();
  EXPECT_EQ(Of("Half-typed", "Picture"), "ladder.jpg");
  EXPECT_EQ(Q(1, "Picture"), "");
}

std::string Bytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(missing)");
}

// A picture or video chosen outside "Pictures" or "Video" is copied in, so
// that the name stored opens; a file that would take the place of another
// of the same name is refused, and nothing is stored.
TEST_F(Editing, MediaChosenElsewhereAreCopiedIntoTheirFolder) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNext().Push();  // Pumps 2: no picture
  // An application folder of the test's own, so that the copies land there.
  QTemporaryDir app, elsewhere;
  const std::string from = app.path().toStdString(), away = elsewhere.path().toStdString();
  QDir(app.path()).mkpath("Pictures");
  QDir(app.path()).mkpath("Video");
  auto copy = [](const std::string& a, const std::string& b) {
    ASSERT_TRUE(QFile::copy(QString::fromStdString(a), QString::fromStdString(b))) << b;
  };
  copy(AppFile("Pictures", "ladder.jpg"), from + "/Pictures/ladder.jpg");
  copy(AppFile("Pictures", "hydrant.jpg"), away + "/Roof photo.jpg");
  copy(AppFile("Pictures", "hydrant.jpg"), away + "/ladder.jpg");
  copy(AppFile("Video", "sample_video.avi"), away + "/clip.avi");
  const std::string ladder = Bytes(from + "/Pictures/ladder.jpg");
  F().folders.application = from;

  w.cmdImage().Push();
  Image& m = ui::frmImage();
  F().system.files = {away + "/Roof photo.jpg"};
  m.cmdLoad().Push();
  EXPECT_EQ(Q(3, "Picture"), "Roof photo.jpg");
  EXPECT_EQ(Bytes(from + "/Pictures/Roof photo.jpg"), Bytes(away + "/Roof photo.jpg"));
  EXPECT_TRUE(w.Canvas4().Visible()) << "the name stored opens";

  F().system.files = {away + "/ladder.jpg"};
  m.cmdLoad().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"There is another picture named ladder.jpg in the Pictures folder.  Please give "
                                     "your file a different name and choose it again."});
  EXPECT_EQ(Q(3, "Picture"), "Roof photo.jpg");
  EXPECT_EQ(Bytes(from + "/Pictures/ladder.jpg"), ladder);

  // The same picture chosen again from elsewhere is the one in the folder.
  F().system.files = {away + "/Roof photo.jpg"};
  m.cmdLoad().Push();
  EXPECT_EQ(F().messages.shown.size(), 1u);
  EXPECT_EQ(Q(3, "Picture"), "Roof photo.jpg");

  F().system.files = {away + "/clip.avi"};
  m.cmdLoadVideo().Push();
  EXPECT_EQ(Q(3, "Video"), "clip.avi");
  EXPECT_EQ(Bytes(from + "/Video/clip.avi"), Bytes(away + "/clip.avi"));
  EXPECT_EQ(w.mov1().Movie(), from + "/Video/clip.avi");
}

TEST_F(Editing, ThePictureWindowOpensOnTheNamesOfTheQuestionShown) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  Image& m = ui::frmImage();
  EXPECT_EQ(m.txtImage().Text(), "hydrant.jpg");
  EXPECT_NE(m.Canvas1().Backdrop(), nullptr);
  EXPECT_TRUE(m.cmdDelete().Enabled());
  EXPECT_EQ(m.txtVideo().Text(), "");
  EXPECT_FALSE(m.cmdDeleteVideo().Enabled());
  m.cmdExit().Push();

  w.cmdNext().Push();
  w.cmdImage().Push();
  Image& n = ui::frmImage();
  EXPECT_EQ(n.txtImage().Text(), "");
  EXPECT_EQ(n.Canvas1().Backdrop(), nullptr);
  EXPECT_FALSE(n.cmdDelete().Enabled());
  EXPECT_EQ(n.txtVideo().Text(), "sample_video.avi");
  EXPECT_EQ(n.mov1().Movie(), AppFile("Video", "sample_video.avi"));
  EXPECT_TRUE(n.cmdDeleteVideo().Enabled());
  // "Images" again only brings it to the front.
  n.txtVideo().SetText("typed");
  w.cmdImage().Push();
  EXPECT_EQ(ui::frmImage().txtVideo().Text(), "typed");
}

// A name from the bank leading out of its folder opens nothing.
TEST_F(Editing, ThePictureWindowOpensNothingOutsideItsFolder) {
  docs.Exec("UPDATE Questions SET Picture = '../Resources/White.jpg' WHERE ID = '1'");
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  EXPECT_EQ(ui::frmImage().txtImage().Text(), "../Resources/White.jpg");
  EXPECT_EQ(ui::frmImage().Canvas1().Backdrop(), nullptr);
}

// The one guard every media name from the bank goes through (the picture
// window, and the question window's picture and video buttons): a plain
// name is a file of the folder; anything that could reach another folder
// names no file.
TEST_F(Editing, AMediaNameFromTheBankStaysInsideItsFolder) {
  struct Case {
    const char* name;
    bool inside;
  };
  const Case cases[] = {{"ladder.jpg", true},
                        {"", false},
                        {"..", false},
                        {"../Resources/White.jpg", false},
                        {"..\\Resources\\White.jpg", false},
                        {"sub/ladder.jpg", false},
                        {"sub\\ladder.jpg", false},
                        {"/pictures/ladder.jpg", false}};
  for (const Case& c : cases)
    EXPECT_EQ(ui::editing::MediaFile("Pictures", c.name), c.inside ? AppFile("Pictures", c.name) : "") << c.name;
}

TEST_F(Editing, LoadImageStoresTheChosenNameAndShowsThePicture) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNext().Push();
  w.cmdImage().Push();
  Image& m = ui::frmImage();
  F().system.files = {""};
  m.cmdLoad().Push();
  EXPECT_EQ(Q(3, "Picture"), "");
  F().system.files = {AppFile("Pictures", "ladder.jpg")};
  m.cmdLoad().Push();

  ASSERT_EQ(F().system.fileRequests.size(), 2u);
  const auto& request = F().system.fileRequests[1];
  EXPECT_EQ(request.title, "Choose Picture");
  ASSERT_EQ(request.types.size(), 1u);
  EXPECT_EQ(request.types[0].name, "image/jpeg");
  EXPECT_EQ(request.types[0].extensions, "jpg;jpeg");
  EXPECT_EQ(request.folder, platform::Child(F().folders.application, "Pictures")) << "the folder the opening reads";
  EXPECT_EQ(Q(3, "Picture"), "ladder.jpg");
  EXPECT_EQ(m.txtImage().Text(), "ladder.jpg");
  EXPECT_NE(m.Canvas1().Backdrop(), nullptr);
  EXPECT_FALSE(m.cmdDelete().Enabled()) << "loading does not enable a disabled delete";
  EXPECT_EQ(w.txtImage().Text(), "ladder.jpg");
  EXPECT_TRUE(w.cmdPicture().Visible());
  EXPECT_TRUE(w.Canvas4().Visible()) << "P pushed: the picture shows";
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
}

// The button goes off at the press, whatever the answer.
TEST_F(Editing, DeleteImageAsksAndTakesTheNameOff) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  Image& m = ui::frmImage();
  F().messages.Answer(false);
  m.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{"Do you really want to delete this picture? "});
  EXPECT_FALSE(m.cmdDelete().Enabled());
  EXPECT_EQ(Q(1, "Picture"), "hydrant.jpg");

  F().messages.Answer(true);
  m.cmdDelete().Push();
  EXPECT_EQ(Q(1, "Picture"), "");
  EXPECT_EQ(Q(1, "Remember"), "X");
  EXPECT_EQ(m.txtImage().Text(), "");
  EXPECT_FALSE(m.Canvas1().Visible());
  EXPECT_EQ(w.txtImage().Text(), "");
  EXPECT_FALSE(w.cmdPicture().Visible());
}

TEST_F(Editing, VideosAreLoadedAndDeletedTheSameWay) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  Image& m = ui::frmImage();
  F().system.files = {AppFile("Video", "sample_video.avi")};
  m.cmdLoadVideo().Push();
  const auto& request = F().system.fileRequests.at(0);
  EXPECT_EQ(request.title, "");
  EXPECT_TRUE(request.types.empty());
  EXPECT_EQ(request.folder, platform::Child(F().folders.application, "Video"));
  EXPECT_EQ(Q(1, "Video"), "sample_video.avi");
  EXPECT_EQ(Q(1, "Picture"), "hydrant.jpg");
  EXPECT_EQ(m.mov1().Movie(), AppFile("Video", "sample_video.avi"));
  EXPECT_TRUE(w.cmdVideo().Visible());
  EXPECT_TRUE(w.mov1().Visible()) << "V pushed: the player shows";

  m.cmdExit().Push();
  w.cmdImage().Push();
  F().messages.Answer(true);
  ui::frmImage().cmdDeleteVideo().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{"Do you really want to delete this video? "});
  EXPECT_EQ(Q(1, "Video"), "");
  EXPECT_FALSE(w.cmdVideo().Visible());
  EXPECT_FALSE(ui::frmImage().mov1().Visible());
}

TEST_F(Editing, HelpReadsTheInstructionsAndStopStopsThem) {
  Open("Pumps");
  Image& m = ui::frmImage();
  m.cmdRead().Push();
  ASSERT_EQ(F().speech.calls.size(), 3u);
  EXPECT_EQ(F().speech.calls[0].text.rfind("Pictures and videos must be stored in specific folders", 0), 0u);
  EXPECT_EQ(F().speech.calls[2].text.rfind("The image or video file name will be stored", 0), 0u);
  for (const auto& c : F().speech.calls) EXPECT_FALSE(c.interrupt);
  EXPECT_EQ(m.cmdRead().Caption(), "Stop");
  m.cmdRead().Push();
  EXPECT_EQ(F().speech.calls.back().text, " ");
  EXPECT_TRUE(F().speech.calls.back().interrupt);
  EXPECT_EQ(m.cmdRead().Caption(), "Help");
}

}  // namespace
}  // namespace editing_test
