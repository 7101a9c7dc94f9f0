// Saved question lists: "CL" saves the loaded list into Clone, "R" opens the
// panel that lists, loads and deletes them.

#include <map>
#include <sstream>

#include "selection_support.h"

namespace selection_test {
namespace {

using platform::DoEvents;
using Strings = std::vector<std::string>;

// The panel's rows, each as "number/chapter/score".
Strings PanelRows(Main& w) {
  Strings rows;
  for (int row = 0; row < w.List2().ListCount(); ++row)
    rows.push_back(w.List2().Cell(row, 0) + "/" + w.List2().Cell(row, 3) + "/" + w.List2().Cell(row, 4));
  return rows;
}

// Chooses the panel row of a list number, as a click does.
void ChooseList(Main& w, const std::string& number) {
  for (int row = 0; row < w.List2().ListCount(); ++row)
    if (w.List2().Cell(row, 0) == number) return w.List2().SetListIndex(row);
  ADD_FAILURE() << "no saved list " << number;
}

class Saved : public Selection {
 protected:
  // Saves the loaded list, as "CL" does, and says what it answered.
  std::string Save(Main& w) {
    F().messages.shown.clear();
    w.cmdClone().Push();
    return F().messages.shown.empty() ? "" : F().messages.shown.back();
  }
  // The list numbers stored, in table order, one per row.
  std::string Numbers() const { return docs.Value("SELECT group_concat(Bookmark, ',') FROM Clone"); }
};

TEST_F(Saved, SavingCopiesTheListAsShownWithTheSessionsResults) {
  Main& w = Open("Hose");
  w.cmdNext().Push();  // the resume point: the second question
  w.txtCorrect().SetText("3");
  w.txtIncorrect().SetText("1");
  w.txtScore().SetText("75");
  EXPECT_EQ(Save(w), "Cloning Operation Completed");

  ASSERT_EQ(docs.Count("Clone"), 3);
  EXPECT_EQ(Numbers(), "1,1,1");
  const std::string row =
      "SELECT Question || '|' || Answer || '|' || QNUM || '|' || Call || '|' || A || '|' || Chapter || '|' || Memo "
      "|| '|' || Right || '|' || Wrong || '|' || Score || '|' || MarkLast || '|' || Date || '|' || Time FROM Clone "
      "WHERE Call = '6'";
  // The question's surrounding blanks are not saved.
  EXPECT_EQ(docs.Value(row),
            "Closing a nozzle suddenly can cause|C|2|6|cavitation|Hose||3|1|75|6|"
            "Sunday, December 13, 2026|1:05:09 PM");
  EXPECT_EQ(docs.Value("SELECT group_concat(Call, ',') FROM Clone"), "2,6,8");
  // The copy keeps the question's level; its answer marks start empty.
  EXPECT_EQ(docs.Value("SELECT IFNULL(FF, '') || '|' || IFNULL(X, '') || IFNULL(Elephant, '') FROM Clone "
                       "WHERE Call = '6'"),
            "1|");
  // The window is back on the question it showed, under the same position.
  EXPECT_EQ(w.txtCall().Text(), "6");
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_EQ(w.List()->Position(), 1);
  EXPECT_EQ(w.lblB().Text(), "2");
  EXPECT_EQ(w.MouseCursor(), 0);
}

// A list is numbered after the last stored row: a deleted newest number is
// given out again, a number in the middle is not.
TEST_F(Saved, ListsAreNumberedAfterTheLastStoredOne) {
  Main& w = Open("Driver's Ed");
  for (int i = 0; i < 3; ++i) Save(w);
  EXPECT_EQ(Numbers(), "1,1,2,2,3,3");

  w.cmdRecall().Push();
  ChooseList(w, "3");
  F().messages.Answer(true);
  w.cmdDelete2().Push();
  w.cmdCancel2().Push();
  Save(w);
  EXPECT_EQ(Numbers(), "1,1,2,2,3,3");

  w.cmdRecall().Push();
  ChooseList(w, "2");
  F().messages.Answer(true);
  w.cmdDelete2().Push();
  EXPECT_EQ(Numbers(), "1,1,3,3");
  w.cmdCancel2().Push();
  Save(w);
  EXPECT_EQ(Numbers(), "1,1,3,3,4,4");

  // An empty list stores nothing and still says it is done.
  w.FindNew();
  docs.Exec("DELETE FROM Questions WHERE Memo LIKE '%NTQ%'");
  w.FindNew();
  EXPECT_EQ(Save(w), "Cloning Operation Completed");
  EXPECT_EQ(docs.Count("Clone"), 6);
}

TEST_F(Saved, ThePanelListsOneRowPerListAndOpensInThePlaceOfTheQuestion) {
  Main& w = Open("Hose");
  w.txtScore().SetText("50");
  Save(w);
  w.txtK().SetText("Pumps");
  Choose(w, w.QuestionsResetToDisplayBothLevels());
  w.txtScore().SetText("80");
  Save(w);

  w.cmdRecall().Push();
  EXPECT_TRUE(w.CanRecall().Visible());
  EXPECT_FALSE(w.Canvas1().Visible());
  EXPECT_FALSE(w.GroupBox14().Visible());
  EXPECT_FALSE(w.cmdRecall().Enabled());
  EXPECT_FALSE(w.cmdClone().Enabled());
  EXPECT_EQ(w.List2().Heading(3), "Chapter");
  EXPECT_EQ(PanelRows(w), (Strings{"1/Hose/50", "2/Pumps/80"}));
  EXPECT_EQ(w.List2().Cell(0, 2), "Sunday, December 13, 2026");
  EXPECT_FALSE(w.cmdLoad().Enabled());
  EXPECT_FALSE(w.cmdDelete2().Enabled());

  ChooseList(w, "2");
  EXPECT_EQ(w.txtID().Text(), "2");
  EXPECT_EQ(w.txtChapter2().Text(), "Pumps");
  EXPECT_TRUE(w.cmdLoad().Enabled());
  EXPECT_TRUE(w.cmdDelete2().Enabled());
  w.List2().SetListIndex(-1);
  EXPECT_EQ(w.txtID().Text(), "");
  EXPECT_FALSE(w.cmdLoad().Enabled());

  w.cmdCancel2().Push();
  EXPECT_FALSE(w.CanRecall().Visible());
  EXPECT_TRUE(w.Canvas1().Visible());
  EXPECT_TRUE(w.GroupBox14().Visible());
  EXPECT_TRUE(w.cmdRecall().Enabled());
  EXPECT_TRUE(w.cmdClone().Enabled());
}

// With nothing saved the panel shows one row of empty cells, which neither
// loads nor deletes anything, also on a double-click.
TEST_F(Saved, TheEmptyRowOfAnEmptyTableLoadsNothing) {
  Main& w = Open("Hose");
  w.cmdRecall().Push();
  EXPECT_EQ(PanelRows(w), Strings{"//"});
  w.List2().SetListIndex(0);
  EXPECT_FALSE(w.cmdLoad().Enabled());
  EXPECT_FALSE(w.cmdDelete2().Enabled());
  w.List2().Fire("DoubleClick");
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_TRUE(w.CanRecall().Visible());
  EXPECT_EQ(Calls(w), (Strings{"2", "6", "8"}));
}

// Another program's index that holds the copies in another order changes
// neither the panel nor the list loaded: the copies are keyed by position.
TEST_F(Saved, ASavedListLoadsInItsStoredOrderWhateverIndexAnotherProgramMakes) {
  Main& w = Open("Pumps");
  Save(w);
  docs.Exec("CREATE INDEX OtherSaved ON Clone (UPPER(Bookmark), Question DESC)");
  ASSERT_NE(docs.Value("SELECT group_concat(Call) FROM Clone WHERE UPPER(Bookmark) = '1'"), "1,3,5,7");
  w.Close();
  DoEvents();
  Main& again = Open("Hose");
  again.cmdRecall().Push();
  ChooseList(again, "1");
  F().messages.Answer(true);
  again.List2().Fire("DoubleClick");
  EXPECT_EQ(Calls(again), (Strings{"1", "3", "5", "7"}));
}

// A list saved in random order at its second question loads in that order,
// at that question, with the results it was saved with; answers then mark
// the copies and leave the bank alone.
TEST_F(Saved, LoadingDrillsTheCopiesFromTheSavedQuestion) {
  Main& w = Open("Pumps");
  Choose(w, w.QuestionsRamdomizeQuestions());
  const Strings order = Calls(w);
  w.cmdNext().Push();
  const std::string resumeAt = w.txtCall().Text();
  w.txtCorrect().SetText("2");
  w.txtIncorrect().SetText("1");
  w.txtScore().SetText("67");  // a score rounded by hand
  Save(w);

  // Later, in another chapter.
  w.Close();
  DoEvents();
  Main& again = Open("Hose");
  again.cmdRecall().Push();
  ChooseList(again, "1");
  F().messages.Answer(false);
  again.cmdLoad().Push();  // No changes nothing
  EXPECT_TRUE(again.CanRecall().Visible());
  EXPECT_EQ(Calls(again), (Strings{"2", "6", "8"}));

  F().messages.Answer(true);
  again.List2().Fire("DoubleClick");
  EXPECT_EQ(F().messages.asked.back(), "Are you sure you would like to resume Saved Session 1? ");
  EXPECT_EQ(Calls(again), order);
  EXPECT_EQ(again.txtCall().Text(), resumeAt);
  EXPECT_EQ(again.txtCorrect().Text(), "2");
  EXPECT_EQ(again.txtIncorrect().Text(), "1");
  // The answers counted are the right and the wrong ones, the score their
  // exact whole percent.
  EXPECT_EQ(again.txtCount1().Text(), "3");
  EXPECT_EQ(again.txtScore().Text(), "66");
  EXPECT_EQ(again.txtCount().Text(), "4");
  EXPECT_EQ(again.txtSet().Text(), "2");  // its place in the saved list
  EXPECT_EQ(again.txtKey().Text(), "2");
  EXPECT_EQ(again.txtK().Text(), "Pumps");
  EXPECT_EQ(again.txtLevel().Text(), docs.Value("SELECT FF FROM Questions WHERE Call = '" + resumeAt + "'"));
  EXPECT_FALSE(again.txtLevel().Text().empty()) << "the copies keep the level";
  EXPECT_FALSE(again.CanRecall().Visible());
  EXPECT_TRUE(again.Canvas1().Visible());
  EXPECT_TRUE(again.cmdRecall().Enabled());
  EXPECT_EQ(again.cmdTeach2().Visible(), !again.txtTeach().Text().empty());

  // A wrong answer marks the copy only.
  const std::string bank = Column("X") + Column("Elephant") + Column("E") + Column("Snoop");
  const std::string wrong = again.txtAnswer().Text() == "A" ? "B" : "A";
  (wrong == "A" ? again.optA() : again.optB()).SetValue(true);
  EXPECT_EQ(docs.Value("SELECT X || Elephant || E || Snoop FROM Clone WHERE Call = '" + resumeAt + "'"), "XXX" + wrong);
  EXPECT_EQ(Column("X") + Column("Elephant") + Column("E") + Column("Snoop"), bank);
}

// The position label of a loaded list is the resumed question's place in
// the list, not its number in the chapter: stepping on ends at the list's
// end with "This is the last question.", never on blank questions.
TEST_F(Saved, ALoadedListStepsToItsOwnEnd) {
  Main& w = Open("Pumps");
  Choose(w, w.QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter());
  ASSERT_EQ(Calls(w), (Strings{"3", "7"}));
  w.cmdNext().Push();  // question 7, number 4 in the chapter
  Save(w);

  w.cmdRecall().Push();
  ChooseList(w, "1");
  F().messages.Answer(true);
  w.cmdLoad().Push();
  EXPECT_EQ(w.txtCall().Text(), "7");
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_EQ(w.txtKey().Text(), "2");
  F().messages.shown.clear();
  w.cmdNext().Push();
  EXPECT_EQ(F().messages.shown, Strings{"This is the last question."});
  EXPECT_EQ(w.txtCall().Text(), "7");
  w.cmdPrevious().Push();
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtCall().Text(), "3");
}

// A saved list loaded in mid-session ends the running session first, with
// its answers; the list goes on with the results it was saved with.
TEST_F(Saved, LoadingAListEndsTheRunningSessionWithItsAnswers) {
  Main& w = Open("Driver's Ed");
  Save(w);  // nothing answered yet
  const std::string letter = platform::UpperASCII(w.txtAnswer().Text());
  (letter == "A" ? w.optA() : letter == "B" ? w.optB() : letter == "C" ? w.optC() : w.optD()).SetValue(true);
  w.cmdAnswer2().Push();
  ASSERT_EQ(w.txtCount1().Text(), "1");
  const int sessions = docs.Count("Remember");

  w.cmdRecall().Push();
  ChooseList(w, "1");
  F().messages.Answer(true);
  w.cmdLoad().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1"), "Driver's Ed|1|100");
  EXPECT_EQ(docs.Count("Remember"), sessions + 1);
  EXPECT_EQ(w.txtCount1().Text() + w.txtCorrect().Text() + w.txtIncorrect().Text(), "000");
}

// A saved list of several chapters holds copies without the questions' IDs;
// each answer still keeps its own chapter, so the session's study time goes
// to the chapters answered, half to each here, not all of it to the last one.
TEST_F(Saved, ASavedListOfSeveralChaptersCreditsEachChapterAnswered) {
  Main& w = Open("All");
  Save(w);
  w.cmdRecall().Push();
  ChooseList(w, "1");
  F().messages.Answer(true);
  w.cmdLoad().Push();
  auto minutes = [this] {
    std::map<std::string, int> m;
    std::stringstream rows(docs.Value("SELECT group_concat(Chapter || '=' || (IFNULL(Hours, 0) * 60 + "
                                      "IFNULL(Minutes, 0)), '|') FROM Chapters"));
    for (std::string row; std::getline(rows, row, '|');)
      m[row.substr(0, row.find('='))] = std::stoi(row.substr(row.find('=') + 1));
    return m;
  };
  const auto before = minutes();
  auto answer = [&w] {
    const std::string letter = platform::UpperASCII(w.txtAnswer().Text());
    (letter == "A" ? w.optA() : letter == "B" ? w.optB() : letter == "C" ? w.optC() : w.optD()).SetValue(true);
    w.cmdAnswer2().Push();
  };
  const std::string first = w.List()->Field("Chapter");
  answer();
  for (int i = 0; i < 20 && w.List()->Field("Chapter") == first; ++i) w.cmdNext().Push();
  const std::string second = w.List()->Field("Chapter");
  ASSERT_NE(second, first);
  answer();
  ASSERT_EQ(w.txtCount1().Text(), "2");
  F().clock.micros += 4 * 60'000'000LL;
  w.cmdExit().Push();
  DoEvents();
  auto after = minutes();
  EXPECT_EQ(after[first] - before.at(first), 2) << first;
  EXPECT_EQ(after[second] - before.at(second), 2) << second;
}

// Deleting the saved list being drilled leaves the window on its chapter,
// from the first question: the next answer is stored in the bank.
TEST_F(Saved, DeletingTheLoadedListDrillsItsChapter) {
  Main& w = Open("Hose");
  w.cmdNext().Push();
  Save(w);
  w.cmdRecall().Push();
  ChooseList(w, "1");
  F().messages.Answer(true);
  w.cmdLoad().Push();
  ASSERT_EQ(w.txtCall().Text(), "6");

  w.cmdRecall().Push();
  ChooseList(w, "1");
  F().messages.Answer(true);
  w.cmdDelete2().Push();
  EXPECT_EQ(docs.Count("Clone"), 0);
  EXPECT_EQ(Calls(w), (Strings{"2", "6", "8"}));
  EXPECT_EQ(w.txtCall().Text(), "2");
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtKey().Text(), "1");
  w.cmdCancel2().Push();
  w.optA().SetValue(true);  // question 2, wrong (B is right)
  EXPECT_EQ(Q(2, "X") + Q(2, "Snoop"), "XA");
  EXPECT_TRUE(F().messages.shown.size() <= 1u);  // only "Cloning Operation Completed"
}

TEST_F(Saved, DeletingRemovesExactlyTheChosenListAndDeleteAllEverything) {
  Main& w = Open("Driver's Ed");
  for (int i = 0; i < 3; ++i) Save(w);
  w.cmdRecall().Push();
  ChooseList(w, "2");
  F().messages.Answer(false);
  w.cmdDelete2().Push();
  EXPECT_EQ(Numbers(), "1,1,2,2,3,3");

  F().messages.Answer(true);
  w.cmdDelete2().Push();
  EXPECT_EQ(F().messages.asked.back(), "Do you really want to delete Session ID 2? ");
  EXPECT_EQ(Numbers(), "1,1,3,3");
  EXPECT_EQ(PanelRows(w), (Strings{"1/Driver's Ed/0", "3/Driver's Ed/0"}));
  EXPECT_EQ(w.txtID().Text(), "");
  EXPECT_FALSE(w.cmdLoad().Enabled());
  // The drilled list is not the deleted rows: the question on screen can still be answered.
  EXPECT_EQ(Calls(w), (Strings{"4", "9"}));

  F().messages.Answer(false);
  w.cmdDeleteAll().Push();
  EXPECT_EQ(docs.Count("Clone"), 4);
  F().messages.Answer(true);
  w.cmdDeleteAll().Push();
  EXPECT_EQ(F().messages.asked.back(), "Do you really want to delete all save Sessions? ");
  EXPECT_EQ(docs.Count("Clone"), 0);
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.txtChapter2().Text(), "");
  EXPECT_TRUE(w.CanRecall().Visible());
}

// A save or a delete that the bank refuses halfway (after rows of it were
// written) is told and leaves the saved lists as they were, never a list cut
// short or a part of one deleted.
TEST_F(Saved, ASaveOrDeleteRefusedHalfwayChangesNothing) {
  Main& w = Open("Driver's Ed");
  Save(w);
  Save(w);
  const std::string lists = docs.Value("SELECT group_concat(rowid || ':' || Bookmark, ',') FROM Clone");
  docs.Exec("CREATE TRIGGER refuse BEFORE INSERT ON Clone WHEN (SELECT count(*) FROM Clone) > 4 "
            "BEGIN SELECT RAISE(ABORT, 'locked'); END");
  EXPECT_EQ(Save(w), "The question list could not be saved: the question bank refused the change.");
  EXPECT_EQ(docs.Value("SELECT group_concat(rowid || ':' || Bookmark, ',') FROM Clone"), lists);

  docs.Exec("DROP TRIGGER refuse");
  docs.Exec("CREATE TRIGGER refuse BEFORE DELETE ON Clone WHEN OLD.rowid = (SELECT max(rowid) FROM Clone) "
            "BEGIN SELECT RAISE(ABORT, 'locked'); END");
  w.cmdRecall().Push();
  ChooseList(w, "2");
  F().messages.shown.clear();
  F().messages.Answer(true);
  w.cmdDelete2().Push();
  EXPECT_EQ(F().messages.shown,
            Strings{"The saved session could not be deleted: the question bank refused the change."});
  EXPECT_EQ(docs.Value("SELECT group_concat(rowid || ':' || Bookmark, ',') FROM Clone"), lists);
  EXPECT_EQ(PanelRows(w), (Strings{"1/Driver's Ed/0", "2/Driver's Ed/0"}));
}

}  // namespace
}  // namespace selection_test
