// The drills that choose which questions are drilled: pushed by the table of
// contents or chosen from the Questions menu, their empty results, the
// Elephant fallback, the marked groups and the walk to a chosen question.

#include <sqlite3.h>

#include <algorithm>

#include "bank/keys.h"
#include "bank/questions.h"
#include "selection_support.h"
#include "support/rows.h"

namespace selection_test {
namespace {

using platform::DoEvents;
using Strings = std::vector<std::string>;

struct Case {
  const char* key;     // the chapter key the window opened on
  const char* action;  // a hidden button, a menu item or a method
  Strings calls;       // the loaded list, in order
};

// Marks match in any letter case, keys too; "All" takes the whole bank, and
// a chapter named with an apostrophe is found like any other.
const Case kCases[] = {
    {"Pumps", "cmdUnanswered", {"1", "7"}},
    {"all", "cmdUnanswered", {"1", "2", "4", "7"}},
    {"pumps", "cmdResume3", {"3", "7"}},
    {"All", "cmdResume3", {"3", "6", "7"}},
    {"Hose", "cmdElephant", {"6"}},
    {"All", "cmdElephant", {"3", "5", "6", "7"}},
    {"Pumps", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", {"3", "7"}},
    {"Hose", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", {"3", "6", "7"}},
    {"Pumps", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", {"3", "5", "7"}},
    {"Hose", "QuestionsAllElephant", {"3", "5", "6", "7"}},
    {"Pumps", "QuestionsDisplayLevel1QuestionsOnly", {"1", "5", "7"}},
    {"Driver's Ed", "QuestionsDisplayLevel2QuestionsOnly", {"4", "9"}},
    {"ALL", "QuestionsDisplayLevel2QuestionsOnly", {"3", "4", "9"}},
    {"Pumps", "QuestionsResetToDisplayBothLevels", {"1", "3", "5", "7"}},
    {"All", "QuestionsOrderQuestions", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"driver's ed", "QuestionsOrderQuestions", {"4", "9"}},
    {"Pumps", "FindNew", {"1"}},
    {"Pumps", "FindChange", {"5"}},
    {"Pumps", "FindScene", {"2"}},
};

TEST_F(Selection, EachDrillLoadsItsQuestionsAndShowsTheFirst) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.action) + " on " + c.key);
    Main& w = Open(c.key);
    Act(w, c.action);
    ASSERT_TRUE(QuestionWindowOpen());
    EXPECT_EQ(Calls(w), c.calls);
    EXPECT_EQ(w.txtCall().Text(), c.calls.front());
    EXPECT_EQ(w.txtCount().Text(), std::to_string(c.calls.size()));
    // No drill changes the key; the whole bank's is "All" in any spelling.
    EXPECT_EQ(w.txtK().Text(), bank::IsWholeBankKey(c.key) ? std::string("All") : std::string(c.key));
    EXPECT_TRUE(F().messages.shown.empty());
    w.Close();
    DoEvents();
  }
}

// Another program may make indexes of its own at any time, and drop the
// program's. Each of these holds a column a list is selected by, then the
// question's text backwards: a read that leaves its order to SQLite comes
// in that order. Every list stays in table order all the same.
const char* const kAnotherProgramsIndexes =
    "DROP INDEX QuestionsByChapter; DROP INDEX QuestionsCountedByChapter; DROP INDEX QuestionsMissed; "
    "DROP INDEX QuestionsCounted; "
    "CREATE INDEX OtherByChapter ON Questions (UPPER(Chapter), Question DESC); "
    "CREATE INDEX OtherByMissed ON Questions (UPPER(X), Question DESC); "
    "CREATE INDEX OtherByAnswered ON Questions (UPPER(Remember), Question DESC); "
    "CREATE INDEX OtherByElephant ON Questions (UPPER(Elephant), Question DESC); "
    "CREATE INDEX OtherByLevel ON Questions (UPPER(FF), Question DESC); "
    "CREATE INDEX OtherChapters ON Chapters (Chapter DESC, ID, Line);";

TEST_F(Selection, EveryListKeepsTableOrderWhateverIndexesAnotherProgramMakes) {
  docs.Exec(kAnotherProgramsIndexes);
  // The indexes do reorder a read that says no order.
  ASSERT_NE(docs.Value("SELECT group_concat(Call) FROM Questions WHERE UPPER(Chapter) = 'PUMPS'"), "1,3,5,7");
  ASSERT_NE(docs.Value("SELECT group_concat(Call) FROM Questions WHERE UPPER(X) = 'X'"), "3,6,7");
  ASSERT_NE(docs.Value("SELECT group_concat(Chapter) FROM (SELECT ID, Chapter, Line FROM Chapters)"),
            docs.Value("SELECT group_concat(Chapter) FROM (SELECT Chapter FROM Chapters ORDER BY rowid)"));
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.action) + " on " + c.key);
    Main& w = Open(c.key);
    Act(w, c.action);
    EXPECT_EQ(Calls(w), c.calls);
    w.Close();
    DoEvents();
  }

  // The question window's chapter list, behind its placeholder row.
  Main& w = Open("Pumps");
  Strings chapters;
  for (int row = 1; row < w.cmb1().ListCount(); ++row) chapters.push_back(w.cmb1().List(row));
  EXPECT_EQ(chapters, (Strings{"Pumps", "Hose", "Driver's Ed", "Empty"}));
  // Resume: the stored chapter from its first question, at the one stored.
  F().messages.Answer(true);
  w.cmdResume2().Push();
  EXPECT_EQ(Calls(w), (Strings{"1", "3", "5", "7"}));
  EXPECT_EQ(w.txtCall().Text(), "5");
  EXPECT_EQ(w.txtSet().Text(), "3");
  // A chapter read whole by the bank layer (a deletion's reload).
  Strings read;
  platform::RecordSetPtr pumps = bank::ChapterQuestions(w.TQS8D, "pumps");
  ASSERT_TRUE(pumps);
  for (pumps->MoveFirst(); !pumps->AtEnd(); pumps->MoveNext()) read.push_back(pumps->Field("Call"));
  EXPECT_EQ(read, (Strings{"1", "3", "5", "7"}));
}

// The statements a connection runs, as SQLite is given them.
int Traced(unsigned, void* context, void*, void* sql) {
  static_cast<Strings*>(context)->push_back(static_cast<const char*>(sql));
  return 0;
}

// The bank's size and a chapter's come from the figures kept while the bank
// is unchanged: choosing a chapter in the window counts no list and not the
// whole bank, whose size the table of contents counted; a chapter once.
TEST_F(Selection, AChapterChosenInTheWindowCountsNeitherItsListNorTheBank) {
  Main& w = Open("Pumps");
  EXPECT_EQ(w.txtSqlCall().Text(), "9");
  Strings run;
  sqlite3_trace_v2(w.TQS8D->handle(), SQLITE_TRACE_STMT, Traced, &run);
  auto choose = [&w](const std::string& chapter) { testing_support::ChooseRow(w.cmb1(), chapter); };
  choose("Pumps");
  EXPECT_EQ(Calls(w), (Strings{"1", "3", "5", "7"}));
  EXPECT_EQ(w.txtSqlCall().Text(), "9");
  EXPECT_EQ(w.txtCount().Text(), "4");
  sqlite3_trace_v2(w.TQS8D->handle(), 0, nullptr, nullptr);
  for (const std::string& sql : run) {
    const std::string upper = platform::UpperASCII(sql);
    EXPECT_TRUE(upper.find("COUNT(") == std::string::npos || upper.find("QUESTIONS") == std::string::npos) << sql;
  }
}

// In the middle of a list a drill starts the new list at its first
// position: the label and the session marks go with the question shown, and
// stepping stops at the new list's end.
TEST_F(Selection, ADrillInTheMiddleOfAListStartsAtItsFirstPosition) {
  Main& w = Open("All");
  for (int i = 0; i < 4; ++i) w.cmdNext().Push();
  ASSERT_EQ(w.txtSet().Text(), "5");
  Choose(w, w.QuestionsDisplayLevel2QuestionsOnly());
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtKey().Text(), "1");
  EXPECT_EQ(w.txtCall().Text(), "3");
  EXPECT_EQ(w.txtCount().Text(), "3");
  w.cmdNext().Push();
  w.cmdNext().Push();
  EXPECT_EQ(w.txtSet().Text(), "3");
  EXPECT_EQ(w.txtKey().Text(), "3");
  EXPECT_EQ(w.txtCall().Text(), Calls(w).back());
  w.cmdNext().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"This is the last question."});
  EXPECT_EQ(w.txtSet().Text(), "3");
  EXPECT_EQ(w.txtCall().Text(), Calls(w).back());
}

TEST_F(Selection, RandomOrderHoldsEveryQuestionOnceAndOrderRestoresTableOrder) {
  Main& w = Open("All");
  Choose(w, w.QuestionsRamdomizeQuestions());
  Strings shuffled = Calls(w);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  Choose(w, w.QuestionsOrderQuestions());
  EXPECT_EQ(Calls(w), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));

  w.txtK().SetText("Pumps");
  Choose(w, w.QuestionsRamdomizeQuestions());
  shuffled = Calls(w);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (Strings{"1", "3", "5", "7"}));
}

struct Empty {
  const char* key;
  const char* action;
  const char* message;
};

// A menu drill "for this chapter" with all chapters loaded looks for a
// chapter named "All" and finds nothing.
const Empty kEmpty[] = {
    {"Empty", "cmdUnanswered", "You have no unanswered questions currently stored."},
    {"Driver's Ed", "cmdResume3", kNoIncorrect},
    {"All", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", kNoIncorrect},
    {"Driver's Ed", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", kNoIncorrect},
    {"Hose", "QuestionsDisplayLevel2QuestionsOnly", "THERE ARE NO LEVEL 2 QUESTIONS."},
    {"Driver's Ed", "QuestionsDisplayLevel1QuestionsOnly", "THERE ARE NO LEVEL 1 QUESTIONS."},
};

// The hub's drills open a window for what they find: an empty result says
// so and returns to the table of contents, storing nothing. A filter of the
// Questions menu works in the middle of a session: an empty result says so,
// and the student goes on with the list he was drilling, where he stood.
TEST_F(Selection, AnEmptyResultSaysSoAndEndsOnlyAWindowOpenedForIt) {
  for (const Empty& e : kEmpty) {
    SCOPED_TRACE(std::string(e.action) + " on " + e.key);
    F().messages.shown.clear();
    auto& hub = ui::frmContents();
    hub.Hide();
    Main& w = Open(e.key);
    const bool hubDrill = std::string(e.action).rfind("cmd", 0) == 0;
    if (!hubDrill) w.cmdLast().Push();
    const Strings calls = Calls(w);
    const std::string position = w.txtSet().Text();
    docs.Exec("UPDATE Mark SET XX = 'X' WHERE ID = '2'");  // a position answered in the session
    const std::string settings = docs.Value("SELECT Correct || Incorrect || Chapter FROM Settings1");
    Act(w, e.action);
    EXPECT_EQ(F().messages.shown, Strings{e.message});
    EXPECT_EQ(QuestionWindowOpen(), !hubDrill);
    EXPECT_EQ(hub.Visible(), hubDrill);
    if (!hubDrill) {
      EXPECT_EQ(Calls(w), calls);
      EXPECT_EQ(w.txtSet().Text(), position);
      w.Close();
    }
    EXPECT_EQ(docs.Value("SELECT Correct || Incorrect || Chapter FROM Settings1"), settings);
    EXPECT_EQ(docs.Count("Remember"), 0);
    EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE ID = '1'"), "60");
    // The window closed (by its drill, or here) ended its session, which
    // clears the marks and, with nothing answered, stores nothing. A window
    // opened on a chapter with nothing to drill held no session: the next
    // list loaded clears the marks.
    EXPECT_EQ(docs.Value("SELECT XX FROM Mark WHERE ID = '2'"), calls.empty() ? "X" : "");
    DoEvents();
  }
}

// The table of contents' own buttons: a missed-question drill that finds
// nothing leaves the hub on screen; an empty Elephant memory drills the whole
// chapter in the question window, and the hub hides behind it.
TEST_F(Selection, TheHubsButtonsOnEmptyMemories) {
  auto& hub = ui::frmContents();
  hub.Show();
  hub.txtK().SetText("Driver's Ed");
  hub.txtChapter().SetText("Driver's Ed");
  hub.cmdMistakes().Push();
  EXPECT_EQ(F().messages.shown, Strings{kNoIncorrect});
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_TRUE(hub.Visible());

  F().messages.shown.clear();
  hub.PushButton2().Push();
  EXPECT_EQ(F().messages.shown,
            Strings{"You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."});
  ASSERT_TRUE(QuestionWindowOpen());
  Main& w = ui::frmMain();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(hub.Visible());
  EXPECT_EQ(Calls(w), (Strings{"4", "9"}));
  EXPECT_EQ(w.txtCall().Text(), "4");
}

TEST_F(Selection, TheMarkedGroupsOpenWhateverTheyFindAlsoNothing) {
  docs.Exec("UPDATE Questions SET Memo = ''");
  Main& w = Open("Pumps");
  w.FindNew();
  EXPECT_TRUE(QuestionWindowOpen());
  EXPECT_EQ(w.txtCount().Text(), "0");
  EXPECT_EQ(w.txtQuestion().Text(), "");
  EXPECT_TRUE(F().messages.shown.empty());
}

// The hub's double-click on a missed question: the window goes to it, the
// position label and the session marks with it, also when it stands past it.
TEST_F(Selection, FindFastGoesToTheChosenQuestion) {
  Main& w = Open("All");
  ui::frmContents().txtQuestion().SetText("  closing a NOZZLE suddenly can cause  ");
  w.cmdFindFast().Push();
  EXPECT_EQ(w.txtCall().Text(), "6");
  EXPECT_EQ(w.txtSet().Text(), "6");
  EXPECT_EQ(w.txtKey().Text(), "6");

  // Behind the current row too.
  ui::frmContents().txtQuestion().SetText("A pump that moves a fixed volume with each stroke is a");
  w.cmdFindFast().Push();
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that moves a fixed volume with each stroke is a");
  EXPECT_EQ(w.txtSet().Text(), std::to_string(w.List()->Position() + 1));
  EXPECT_EQ(w.txtKey().Text(), w.txtSet().Text());
  EXPECT_TRUE(F().messages.shown.empty());
}

}  // namespace
}  // namespace selection_test
