// A side window (the teaching text, the picture and video) stores its own
// column of its own question and nothing else: typing in the editor stays
// typing, the window left open after the question window's Exit still acts
// on its question, and its question is addressed by its row, its ID only
// the check, so that questions sharing an ID (a bank made elsewhere) keep
// their own texts.

#include <functional>

#include "editing_support.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "question_window/frmImage.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

using Teach = class ui::frmTeach;
using Image = class ui::frmImage;

constexpr const char* kQ1 = "Which gauge shows the pressure at the pump intake?";

std::string AppFile(const std::string& folder, const std::string& name) {
  return platform::Child(platform::Child(F().folders.application, folder), name);
}

class SideStores : public Editing {
 protected:
  // A column of the question at a row of the table.
  std::string At(int row, const std::string& column) const {
    return docs.Value("SELECT " + column + " FROM Questions WHERE rowid = " + std::to_string(row));
  }
  void Reset() {
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
    F().messages.asked.clear();
    F().messages.answers.clear();
  }
};

// Typing in the editor is not stored by a side window's store, on any of
// its roads; the store leaves the typing on screen as typing, and the
// editor's hidden fields show what was stored, so that the Update asked
// for on the way out writes the typing and the stored values together.
TEST_F(SideStores, ASideWindowsStoreWritesItsOwnColumnAndLeavesTheTypingToTheEditor) {
  Main& w = OpenUnlocked("Pumps");
  Type(w.txtA(), "!");
  const std::string typed = w.txtA().Text();
  ASSERT_TRUE(w.DraftHasTyping());

  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Taught");
  ui::frmTeach().cmdSave().Push();
  w.cmdImage().Push();
  F().messages.Answer(true);
  ui::frmImage().cmdDelete().Push();
  F().system.files = {AppFile("Video", "sample_video.avi")};
  ui::frmImage().cmdLoadVideo().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(Q(1, "Teach") + "|" + Q(1, "Picture") + "|" + Q(1, "Video"), "Taught||sample_video.avi");
  EXPECT_EQ(Q(1, "A"), "compound gauge") << "the typing is not stored";
  EXPECT_EQ(w.txtA().Text(), typed);
  EXPECT_TRUE(w.DraftHasTyping());
  EXPECT_TRUE(w.cmdSave2().Enabled());
  EXPECT_EQ(w.txtTeach().Text(), "Taught");
  EXPECT_TRUE(w.cmdTeach2().Visible());
  EXPECT_EQ(w.txtImage().Text(), "");
  EXPECT_FALSE(w.cmdPicture().Visible());

  // "Copy" likewise; with nothing selected it stores nothing, not an empty
  // teaching text.
  w.cmdNotes().Push();
  w.txtNotes().SetSelStart(6);
  w.txtNotes().SetSelLength(20);
  w.cmdCopy().Push();
  EXPECT_EQ(Q(1, "Teach"), "the intake pressure");
  w.txtNotes().SetSelLength(0);
  w.cmdCopy().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Please select the part of the notes that is to become the "
                                                         "teaching text, then push \"Copy\"."});
  EXPECT_EQ(Q(1, "Teach"), "the intake pressure");
  EXPECT_EQ(Q(1, "A"), "compound gauge");
  EXPECT_TRUE(w.DraftHasTyping());

  // The way out asks; Yes stores the typing beside what the windows stored.
  F().messages.Answer(true);
  w.cmdLast().Push();
  EXPECT_EQ(F().messages.asked.size(), 2u);
  EXPECT_EQ(Q(1, "A"), typed);
  EXPECT_EQ(Q(1, "Teach") + "|" + Q(1, "Picture") + "|" + Q(1, "Video"), "the intake pressure||sample_video.avi");
}

// A store of the picture window shows the file stored in the question
// window, in place of the one showing there, and one taken off shows no
// longer; nothing is asked, and typing in the notes stays typing.
TEST_F(SideStores, AStoreShowsItsFileInPlaceOfTheOneShowingAndAsksNothing) {
  Main& w = OpenUnlocked("Pumps");
  const std::string memo = Q(1, "Memo");
  w.cmdNotes().Push();
  Type(w.txtNotes(), "!");
  ASSERT_TRUE(w.DraftHasTyping());
  w.cmdImage().Push();
  Image& m = ui::frmImage();
  F().system.files = {AppFile("Pictures", "ladder.jpg")};
  m.cmdLoad().Push();
  ASSERT_TRUE(w.Canvas4().Visible());
  const platform::PicturePtr first = w.Canvas4().Backdrop();
  F().system.files = {AppFile("Pictures", "fire_triangle.jpg")};
  m.cmdLoad().Push();
  EXPECT_EQ(Q(1, "Picture"), "fire_triangle.jpg");
  EXPECT_TRUE(w.Canvas4().Visible());
  EXPECT_NE(w.Canvas4().Backdrop(), first);

  for (int load = 0; load < 2; ++load) {  // the second while the first plays
    F().system.files = {AppFile("Video", "sample_video.avi")};
    m.cmdLoadVideo().Push();
    EXPECT_TRUE(w.mov1().Visible()) << "load " << load;
    EXPECT_EQ(w.mov1().Movie(), AppFile("Video", "sample_video.avi"));
  }
  EXPECT_TRUE(F().messages.asked.empty()) << F().messages.asked.front();

  F().messages.Answer(true);
  m.cmdDelete().Push();
  F().messages.Answer(true);
  m.cmdDeleteVideo().Push();
  EXPECT_EQ(Q(1, "Picture") + "|" + Q(1, "Video"), "|");
  EXPECT_FALSE(w.Canvas4().Visible());
  EXPECT_FALSE(w.mov1().Visible());
  EXPECT_EQ(F().messages.asked.size(), 2u) << "only the deletes ask";
  EXPECT_TRUE(w.DraftHasTyping());
  EXPECT_EQ(Q(1, "Memo"), memo) << "the notes are not stored";
}

// Left open after the question window's Exit, the picture window acts on
// its own question through a connection of its own, as the teaching-text
// window does.
TEST_F(SideStores, ThePictureWindowActsOnItsQuestionAfterTheQuestionWindowsExit) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  w.cmdExit().Push();
  platform::DoEvents();
  ASSERT_TRUE(IsOpen<Image>());
  Image& m = ui::frmImage();
  F().messages.Answer(true);
  m.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{"Do you really want to delete this picture? "});
  EXPECT_EQ(Q(1, "Picture"), "");
  EXPECT_FALSE(m.Canvas1().Visible());
  F().system.files = {AppFile("Video", "sample_video.avi")};
  m.cmdLoadVideo().Push();
  EXPECT_EQ(Q(1, "Video"), "sample_video.avi");
  F().system.files = {AppFile("Pictures", "ladder.jpg")};
  m.cmdLoad().Push();
  EXPECT_EQ(Q(1, "Picture"), "ladder.jpg");
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(docs.Value("SELECT group_concat(Picture || Video, '|') FROM Questions WHERE rowid <> 1"),
            "|sample_video.avi|||");
}

struct SharedRoad {
  const char* name;
  // Opens the windows on Pumps 2 (row 3, which shares ID 1 with Pumps 1 and
  // with Ladders 1 at row 4) and stores its teaching text "Taught" and takes
  // its picture off.
  std::function<void(Main&)> take;
};

// Every store a side window makes writes the row it was opened for, not
// the first of the list with that ID nor every question with it.
TEST_F(SideStores, EveryStoreOfASideWindowAddressesItsRowAmongSharedIDs) {
  auto stores = [](Main&) {
    ui::frmTeach().txtTeach().SetText("Taught");
    ui::frmTeach().cmdSave().Push();
    F().messages.Answer(true);
    ui::frmImage().cmdDelete().Push();
  };
  const SharedRoad roads[] = {
      {"on the question shown", stores},
      {"after a move", [&](Main& w) {
         w.cmdFirst().Push();
         stores(w);
       }},
      {"after another chapter was chosen", [&](Main& w) {
         ChooseRow(w.cmb1(), "Ladders");
         stores(w);
       }},
      {"after the question window's Exit", [&](Main& w) {
         w.cmdExit().Push();
         platform::DoEvents();
         stores(w);
       }},
      {"Copy from the notes", [this](Main& w) {
         ui::frmImage().cmdExit().Push();
         ui::frmTeach().cmdCancel().Push();
         w.cmdNotes().Push();
         w.txtNotes().SetText("Taught by the notes");
         w.txtNotes().SetSelStart(0);
         w.txtNotes().SetSelLength(6);
         w.cmdCopy().Push();
         docs.Exec("UPDATE Questions SET Picture = '' WHERE rowid = 3");
       }},
  };
  for (const SharedRoad& road : roads) {
    SCOPED_TRACE(road.name);
    docs.Exec("UPDATE Questions SET ID = '1' WHERE rowid IN (3, 4)");
    docs.Exec("UPDATE Questions SET Picture = 'ladder.jpg', Memo = '' WHERE rowid IN (1, 3, 4)");
    docs.Exec("UPDATE Questions SET Teach = '' WHERE rowid IN (1, 3, 4)");
    Main& w = OpenUnlocked("Pumps");
    w.cmdNext().Push();
    ASSERT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
    w.cmdTeach().Push();
    w.cmdImage().Push();
    EXPECT_EQ(ui::frmImage().txtImage().Text(), "ladder.jpg");
    road.take(w);
    EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
    EXPECT_EQ(At(3, "Teach") + "|" + At(3, "Picture"), "Taught|");
    EXPECT_EQ(At(1, "Teach") + "|" + At(1, "Picture"), "|ladder.jpg") << "Pumps 1 shares the ID";
    EXPECT_EQ(At(4, "Teach") + "|" + At(4, "Picture"), "|ladder.jpg") << "Ladders 1 shares it too";
    Reset();
    docs.Exec("UPDATE Questions SET ID = rowid, Memo = ''");
  }
}

// A row that is gone, or holds another question by now (SQLite gives a
// deleted row's rowid to the next row inserted; another program changed its
// ID), is told as a deleted question, and nothing is stored.
TEST_F(SideStores, AStoreWhoseRowNoLongerHoldsItsQuestionIsToldAsDeleted) {
  const char* outside[] = {
      "DELETE FROM Questions WHERE rowid = 5",
      "UPDATE Questions SET ID = '50' WHERE rowid = 5",
      // Its row taken by a question saved after it was deleted, with another
      // ID and with its own.
      "DELETE FROM Questions WHERE rowid IN (5, 6); INSERT INTO Questions (rowid, ID, Question, Chapter, Teach, "
      "Picture) VALUES (5, '7', 'Newcomer', 'Pumps', '', 'ladder.jpg')",
      "DELETE FROM Questions WHERE rowid = 5; INSERT INTO Questions (rowid, ID, Question, Chapter, Teach, "
      "Picture) VALUES (5, '5', 'Newcomer', 'Pumps', '', 'ladder.jpg')",
  };
  for (const bool exited : {false, true}) {
    for (const char* change : outside) {
      SCOPED_TRACE(std::string(change) + (exited ? ", after Exit" : ""));
      docs.Exec("UPDATE Questions SET Picture = 'ladder.jpg' WHERE rowid = 5");
      Main& w = OpenUnlocked("Pumps");
      w.cmdLast().Push();
      ASSERT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
      w.cmdTeach().Push();
      w.cmdImage().Push();
      w.cmdFirst().Push();
      if (exited) {
        w.cmdExit().Push();
        platform::DoEvents();
      }
      docs.Exec(change);
      ui::frmTeach().txtTeach().SetText("Taught");
      ui::frmTeach().cmdSave().Push();
      F().messages.Answer(true);
      ui::frmImage().cmdDelete().Push();
      EXPECT_EQ(F().messages.shown,
                (std::vector<std::string>{
                    "The teaching text could not be stored: its question is no longer in the question bank.",
                    "The picture could not be stored: its question is no longer in the question bank."}));
      EXPECT_EQ(Rows("Teach = 'Taught'"), 0);
      EXPECT_EQ(Rows("rowid = 5 AND Picture = ''"), 0) << "no question's picture was taken off";
      EXPECT_TRUE(IsOpen<Teach>()) << "the text stays in its window";
      if (!exited) {
        EXPECT_EQ(w.txtQuestion().Text(), kQ1);
      }
      // The bank as it was.
      Reset();
      docs.Exec("DELETE FROM Questions WHERE rowid >= 5");
      docs.Exec(
          "INSERT INTO Questions (rowid, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, Memo, FF, "
          "Remember, Teach, Video) VALUES (5, '5', 'Drafting lifts water by', 'A', '3', 'atmospheric pressure', "
          "'gravity', 'a hydrant', 'a relay', 'Pumps', '', '5', '', '2', 'R', '', ''), (6, '6', 'An officer''s first "
          "duty at a fire is', 'B', '2', 'to ventilate', 'size-up', 'to overhaul', 'to salvage', 'OFFICER''S DUTIES', "
          "'', '6', '', '2', 'R', '', '')");
    }
  }
}

// The bank's last question deleted in this window and a new one saved: the
// new question takes its rowid and its ID, and the side windows opened for
// the deleted one store nothing into it.
TEST_F(SideStores, ASideWindowOfADeletedQuestionStoresNothingIntoTheNextOneSaved) {
  docs.Exec("UPDATE Questions SET Picture = 'ladder.jpg' WHERE rowid = 6");
  Main& w = OpenUnlocked("Officer's Duties");
  w.cmdLast().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "An officer's first duty at a fire is");
  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Meant for the deleted question");
  w.cmdImage().Push();
  F().messages.Answer(true);
  w.cmdDelete().Push();
  ASSERT_EQ(Rows("rowid = 6"), 0);
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Who sizes up the fire?");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  ASSERT_EQ(At(6, "ID") + "|" + At(6, "Question"), "6|Who sizes up the fire?");
  docs.Exec("UPDATE Questions SET Picture = 'ladder.jpg' WHERE rowid = 6");
  F().messages.shown.clear();

  ui::frmTeach().cmdSave().Push();
  F().messages.Answer(true);
  ui::frmImage().cmdDelete().Push();
  EXPECT_EQ(F().messages.shown.size(), 2u) << "each refusal is told";
  EXPECT_EQ(At(6, "Teach") + "|" + At(6, "Picture"), "|ladder.jpg");
  EXPECT_TRUE(IsOpen<Teach>()) << "the text stays in its window";
}

// Every rowid SQLite holds is a question's, the smallest too: no row number
// stands for "no question".
TEST_F(SideStores, AQuestionAtTheSmallestRowidStoresThroughItsSideWindows) {
  docs.Exec("UPDATE Questions SET rowid = -9223372036854775808 WHERE rowid = 1");
  Main& w = OpenUnlocked("Pumps");
  ASSERT_EQ(w.txtQuestion().Text(), kQ1);
  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Taught");
  ui::frmTeach().cmdSave().Push();
  w.cmdImage().Push();
  F().messages.Answer(true);
  ui::frmImage().cmdDelete().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(Q(1, "Teach") + "|" + Q(1, "Picture"), "Taught|");
  // And from the picture window left open after Exit, through a connection of its own.
  w.cmdExit().Push();
  platform::DoEvents();
  F().system.files = {AppFile("Pictures", "ladder.jpg")};
  ui::frmImage().cmdLoad().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(Q(1, "Picture"), "ladder.jpg");
}

}  // namespace
}  // namespace editing_test
