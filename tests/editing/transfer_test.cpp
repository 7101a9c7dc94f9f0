// The transfer panel: "Transport" opens it with the chapters listed, a
// chapter picked shows its counts, "Add" copies the question shown to the end
// of that chapter, "Update Database" stores it and moves to the last question.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "editing_support.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

using platform::RGB;

std::vector<std::string> ListRows(platform::ListBox& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
  return out;
}

void Pick(Main& w, const std::string& chapter) { ChooseRow(w.List1(), chapter); }

const std::vector<std::string> kChapters = {"Pumps", "Officer's Duties", "Ladders", "Empty"};

TEST_F(Editing, TransportOpensAndClosesThePanelAndRefillsItsList) {
  Main& w = Open("Pumps");
  EXPECT_FALSE(w.grpExamforge().Visible());
  w.cmdTransfer().Push();
  EXPECT_TRUE(w.grpExamforge().Visible());
  EXPECT_EQ(ListRows(w.List1()), kChapters);
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.txtMessage().Text(), "Choose Chapter");
  EXPECT_FALSE(w.cmdAdd().Enabled());

  Pick(w, "Ladders");
  w.cmdTransfer().Push();
  EXPECT_FALSE(w.grpExamforge().Visible());
  EXPECT_EQ(ListRows(w.List1()), kChapters) << "filled again, not doubled";
  w.cmdTransfer().Push();
  EXPECT_TRUE(w.grpExamforge().Visible());
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.txtSelectChapter().Text(), "Ladders");
  EXPECT_TRUE(w.cmdAdd().Enabled());

  w.cmdCancel().Push();
  EXPECT_FALSE(w.grpExamforge().Visible());
  EXPECT_EQ(w.txtQuestionCount().Text(), "1");
  EXPECT_TRUE(w.cmdAdd().Enabled());
}

// Each copy goes to the end of the chapter and of the bank; the question
// shown keeps its chapter and numbers and stays on screen.
TEST_F(Editing, AddCopiesTheQuestionShownToTheEndOfThePickedChapter) {
  Main& w = Open("Pumps");
  w.cmdNext().Push();  // Pumps 2: a teaching text and a video
  w.cmdTransfer().Push();
  Pick(w, "Officer's Duties");
  EXPECT_EQ(w.txtMessage().Text(), "Ready");
  EXPECT_EQ(w.txtMessage().BackColor(), RGB(64, 128, 0));
  EXPECT_EQ(w.txtSelectChapter().Text(), "Officer's Duties");
  EXPECT_EQ(w.txtQuestionCount().Text(), "2");
  EXPECT_EQ(w.txtDatabaseCount().Text(), "6");

  w.cmdAdd().Push();
  EXPECT_EQ(w.txtMessage().Text(), "Working");
  EXPECT_EQ(w.txtMessage().BackColor(), RGB(0, 128, 255));
  EXPECT_TRUE(w.Timer2().Running());
  w.Timer2().Fire();
  EXPECT_EQ(w.txtMessage().Text(), "Ready");
  EXPECT_EQ(w.txtMessage().BackColor(), RGB(64, 128, 0));
  w.cmdAdd().Push();

  const std::string copies = "Question = 'A pump that is not primed will' AND Chapter = 'Officer''s Duties'";
  EXPECT_EQ(Rows(copies), 2);
  EXPECT_EQ(docs.Value("SELECT group_concat(QNUM || '/' || Call, ' ') FROM Questions WHERE " + copies), "3/7 4/8");
  const std::vector<std::pair<const char*, const char*>> copied = {{"Answer", "B"},
                                                                   {"B", "not move water"},
                                                                   {"Teach", "Read the gauge before you open a line."},
                                                                   {"FF", "1"},
                                                                   {"Remember", "R"},
                                                                   {"Video", "sample_video.avi"},
                                                                   {"Picture", ""},
                                                                   {"ID", "7"}};
  for (auto [column, value] : copied)
    EXPECT_EQ(docs.Value("SELECT " + std::string(column) + " FROM Questions WHERE " + copies + " LIMIT 1"), value)
        << column;
  EXPECT_EQ(Q(3, "Chapter"), "Pumps");
  EXPECT_EQ(Q(3, "QNUM"), "2");
  EXPECT_EQ(Q(3, "Video"), "sample_video.avi");
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  EXPECT_EQ(w.txtQuestionCount().Text(), "4");
  EXPECT_EQ(w.txtDatabaseCount().Text(), "8");
  EXPECT_EQ(w.txtSqlCall().Text(), "8");
}

// The copy goes in as the last question of the chapter named when "Add" is
// pushed, numbered after that chapter as it stands then: an empty chapter
// gets 1, the question's own chapter a duplicate at its end, a name typed
// over the pick its own chapter's next number, a question stored after the
// pick is counted, and a number left past the count by a deletion is not
// taken twice. No chapter ends up with one number twice.
TEST_F(Editing, AddGoesToTheChapterNamedWhenPushed) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdTransfer().Push();
  const auto lastCopy = [&](const std::string& chapter) {
    return docs.Value("SELECT QNUM FROM Questions WHERE Chapter = '" + platform::EscapeSQLData(chapter) +
                      "' ORDER BY rowid DESC LIMIT 1");
  };
  const auto add = [&](const char* picked, const char* typed = nullptr) {
    Pick(w, picked);
    if (typed) Retype(w.txtSelectChapter(), typed);
    w.cmdAdd().Push();
  };

  add("Empty");
  EXPECT_EQ(lastCopy("Empty"), "1");
  add("Pumps");
  EXPECT_EQ(lastCopy("Pumps"), "4");
  add("Officer's Duties", " Ladders ");
  EXPECT_EQ(lastCopy("Ladders"), "2") << "after Ladders' one question, not after the two of the chapter picked";

  // Picked, then a new question saved into that chapter before "Add".
  Pick(w, "Pumps");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Which valve drains the pump?");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  ASSERT_EQ(Of("Which valve drains the pump?", "QNUM"), "5");
  w.cmdAdd().Push();
  EXPECT_EQ(lastCopy("Pumps"), "6");

  // Ladders' question numbered 5 by hand: the copy goes after it.
  docs.Exec("UPDATE Questions SET QNUM = '5' WHERE ID = '4'");
  add("Ladders");
  EXPECT_EQ(lastCopy("Ladders"), "6");

  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM (SELECT 1 FROM Questions GROUP BY UPPER(Chapter), QNUM "
                       "HAVING COUNT(*) > 1)"),
            "0");
  EXPECT_EQ(Q(1, "QNUM"), "1");
  EXPECT_EQ(Q(1, "Chapter"), "Pumps");
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

// A locked editor stays locked whatever the panel stores: "Add" and "Update
// Database" offer no New, Delete or Update afterwards, and the status still
// reads "Locked".
TEST_F(Editing, ThePanelsStoresKeepALockedEditorLocked) {
  const std::pair<const char*, std::function<void(Main&)>> roads[] = {
      {"Add", [](Main& w) { w.cmdAdd().Push(); }},
      {"Update Database", [](Main& w) { w.cmdUpdateDatabase().Push(); }},
  };
  for (const auto& [name, road] : roads) {
    SCOPED_TRACE(name);
    Main& w = Open("Pumps");
    ASSERT_EQ(w.lblState().Text(), "Locked");
    if (!w.grpExamforge().Visible()) w.cmdTransfer().Push();
    Pick(w, "Ladders");
    road(w);
    EXPECT_EQ(w.lblState().Text(), "Locked");
    EXPECT_FALSE(w.cmdNew().Enabled());
    EXPECT_FALSE(w.cmdDelete().Enabled());
    EXPECT_FALSE(w.cmdSave2().Visible());
    EXPECT_FALSE(w.cmdSave().Visible());
    EXPECT_TRUE(w.cmdNext().Enabled());
    // Unlocked by the user, the editor offers them again.
    PressState(w);
    EXPECT_TRUE(w.cmdNew().Enabled());
    EXPECT_TRUE(w.cmdDelete().Enabled());
    PressState(w);
  }
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

// A name emptied by typing is no chapter: nothing is copied.
TEST_F(Editing, AddWithoutAChapterNameCopiesNothing) {
  Main& w = Open("Pumps");
  w.cmdTransfer().Push();
  Pick(w, "Ladders");
  Retype(w.txtSelectChapter(), " ");
  w.cmdAdd().Push();
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(w.txtMessage().Text(), "Choose Chapter");
}

// A name that no chapter bears is refused: the copy would be listed nowhere.
TEST_F(Editing, AddIntoAChapterThatDoesNotExistIsRefused) {
  Main& w = Open("Pumps");
  w.cmdTransfer().Push();
  Pick(w, "Ladders");
  Retype(w.txtSelectChapter(), "Ladder");
  w.cmdAdd().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"There is no chapter named Ladder.  Please choose a chapter from the list."});
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(w.txtMessage().Text(), "Choose Chapter");
}

// With the whole bank loaded, every way of storing the question shown brings
// the whole bank back, on the same question; a press after it stores again.
TEST_F(Editing, StoringWithTheWholeBankLoadedReloadsTheWholeBank) {
  Main& w = Open("All");
  ASSERT_EQ(w.txtCount().Text(), "6");
  w.cmdNext().Push();
  w.cmdNext().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  w.cmdTransfer().Push();
  Pick(w, "Ladders");
  w.cmdAdd().Push();
  EXPECT_EQ(Rows("Chapter = 'Ladders'"), 2);
  EXPECT_EQ(w.txtCount().Text(), "7");
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  EXPECT_EQ(w.txtChapter().Text(), "Pumps");
  EXPECT_EQ(w.txtSet().Text(), "3");

  w.cmdUpdateDatabase().Push();
  EXPECT_EQ(w.txtCount().Text(), "7");
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will") << "the copy, last of the bank";
  EXPECT_EQ(w.txtChapter().Text(), "Ladders");
  w.cmdUpdateDatabase().Push();
  EXPECT_EQ(w.txtChapter().Text(), "Ladders");
  EXPECT_EQ(Rows("Chapter = 'Ladders'"), 2);
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

// The teaching text stored under the key of the whole bank (a random test
// over all chapters leaves the key so while the editor is unlocked); the
// list drilled stays.
TEST_F(Editing, TheTeachingTextWithTheWholeBankLoaded) {
  Main& w = OpenUnlocked("Pumps");
  w.txtK().SetText("All");
  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Prime first.");
  ui::frmTeach().cmdSave().Push();
  EXPECT_EQ(Q(1, "Teach"), "Prime first.");
  EXPECT_EQ(w.txtCount().Text(), "3");
  EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Prime it first.");
  ui::frmTeach().cmdSave().Push();
  EXPECT_EQ(Q(1, "Teach"), "Prime it first.");
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

TEST_F(Editing, UpdateDatabaseStoresTheQuestionAndMovesToTheLast) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdTransfer().Push();
  Type(w.txtNotes(), "More. ");
  w.cmdUpdateDatabase().Push();
  EXPECT_NE(Q(1, "Memo").find("More."), std::string::npos);
  EXPECT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
  EXPECT_EQ(w.txtSet().Text(), "3");
  EXPECT_TRUE(w.cmdNext().Visible());
  EXPECT_TRUE(w.cmdExit().Enabled());
  w.cmdNew().Push();
  EXPECT_NE(w.txtNotes().Text().find("More."), std::string::npos) << "the notes stored start a new question";
}

// With the editor locked the chapter field is read-only: the Edit menu's
// Delete is greyed and changes nothing, even chosen, nor do the keys, and
// "Update Database" stores the chapter as it stands.
TEST_F(Editing, EditDeleteOnTheLockedChapterFieldLeavesTheBankRowAlone) {
  Main& w = Open("Pumps");
  ASSERT_EQ(w.lblState().Text(), "Locked");
  const std::string chapter = Q(1, "Chapter");
  ASSERT_EQ(w.txtChapter().Text(), chapter);
  QApplication::setActiveWindow(w.host());
  w.txtChapter().SetFocus();
  w.txtChapter().SelectAll();
  QAction* shownDelete = nullptr;
  for (QAction* m : w.host()->menuBar()->actions())
    if (QMenu* menu = m->menu())
      for (QAction* a : menu->actions())
        if (a->text() == "&Delete") shownDelete = a;
  ASSERT_TRUE(shownDelete);
  EXPECT_FALSE(shownDelete->isEnabled());
  shownDelete->trigger();
  w.EditClear().Invoke();
  QTest::keyClick(w.txtChapter().widget(), Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(w.txtChapter().widget(), Qt::Key_Delete);
  EXPECT_EQ(w.txtChapter().Text(), chapter);

  w.cmdTransfer().Push();
  w.cmdUpdateDatabase().Push();
  EXPECT_EQ(Q(1, "Chapter"), chapter);
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Questions WHERE Chapter = ''"), "0");
}

}  // namespace
}  // namespace editing_test
