// The memory resets: the memory panel's three "Clear" buttons and the
// Questions menu's resets, what each changes in the bank and what it leaves.

#include "question_window/session.h"
#include "selection_support.h"

namespace selection_test {
namespace {

using platform::DoEvents;
using Strings = std::vector<std::string>;

const char* kQuestionMemory =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* kElephantMemory =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";

// The fixture's memory columns, question by question in table order.
const char* kX = "||X|||X|x||";
const char* kElephant = "||X||X|X|x||";
const char* kSnoop = "||A||C|A|B|D|B";
const char* kRemember = "R|R|X|R|X|X|r|X|X";
const char* kE = "||X||X|X|||";
const char* kLines = "60|75|E|E";

const char* kSnoopMemory = "The Snoop Memory keeps track of your answer choices for each question.";

struct Reset {
  const char* action;  // a button of the memory panel or a menu item
  const char* key;
  const char* question;  // its first line; the explanation follows two returns
  const char* explanation;
  // The columns afterwards; nullptr where the column keeps its fixture value.
  const char* x;
  const char* elephant;
  const char* snoop;
  const char* remember;
  const char* lines;
};

const char* kWholeQuestion = "Are you sure you want to delete the Question Memory For The Entire Database? ";
const char* kWholeElephant = "Are you sure you want to delete the Elephant Memory For The Entire Database? ";
const char* kChapterElephant = "Are you sure you want to delete the Elephant Memory For This Chapter? ";

// The chapter resets change only the chapter's questions: Pumps are IDs 1 3 5 7.
const Reset kResets[] = {
    {"cmdClearSnoop", "Pumps", "Are you sure you want to reset the Snoop Memory? ", kSnoopMemory, nullptr, nullptr,
     "||||||||", nullptr, nullptr},
    {"cmdClearMemory", "Pumps", kWholeQuestion, kQuestionMemory, "||||||||", nullptr, nullptr, "R|R|R|R|R|R|R|R|R",
     "|||"},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", "Pumps", kWholeQuestion, kQuestionMemory,
     "||||||||", nullptr, nullptr, "R|R|R|R|R|R|R|R|R", nullptr},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "Pumps",
     "Are you sure you want to delete the Question Memory For This Chapter? ", kQuestionMemory, "|||||X|||", nullptr,
     nullptr, "R|R|R|R|R|X|R|X|X", nullptr},
    {"cmdClearElephant", "Hose", kWholeElephant, kElephantMemory, nullptr, "||||||||", nullptr, nullptr, nullptr},
    {"ClearAllElephantMemory", "Hose", kWholeElephant, kElephantMemory, nullptr, "||||||||", nullptr, nullptr, nullptr},
    {"ClearElephantChapter", "Driver's Ed", kChapterElephant, kElephantMemory, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"ClearElephantChapter", "pumps", kChapterElephant, kElephantMemory, nullptr, "|||||X|||", nullptr, nullptr,
     nullptr},
};

TEST_F(Selection, EachResetAsksAndChangesOnlyItsMemory) {
  for (const Reset& r : kResets) {
    SCOPED_TRACE(std::string(r.action) + " on " + r.key);
    FreshBank();
    F().messages.shown.clear();
    F().messages.asked.clear();
    docs.Exec(
        "INSERT INTO Clone (Bookmark, Question, X, Elephant, Snoop, Remember) VALUES ('1', 'q', 'X', 'X', 'A', 'X')");
    Main& w = Open(r.key);
    // No first: nothing changes and nothing more is said.
    F().messages.Answer(false);
    Act(w, r.action);
    EXPECT_EQ(Column("X") + Column("Elephant") + Column("Snoop") + Column("Remember"),
              std::string(kX) + kElephant + kSnoop + kRemember);
    EXPECT_TRUE(F().messages.shown.empty());

    F().messages.Answer(true);
    Act(w, r.action);
    EXPECT_EQ(F().messages.asked, (Strings{2, std::string(r.question) + "\r\r" + r.explanation}));
    EXPECT_EQ(F().messages.shown, Strings{kExitForChanges});
    EXPECT_EQ(Column("X"), r.x ? r.x : kX);
    EXPECT_EQ(Column("Elephant"), r.elephant ? r.elephant : kElephant);
    EXPECT_EQ(Column("Snoop"), r.snoop ? r.snoop : kSnoop);
    EXPECT_EQ(Column("Remember"), r.remember ? r.remember : kRemember);
    EXPECT_EQ(docs.Value("SELECT group_concat(Line, '|') FROM Chapters"), r.lines ? r.lines : kLines);
    EXPECT_EQ(Column("E"), kE);
    EXPECT_EQ(docs.Value("SELECT X || Elephant || Snoop || Remember FROM Clone"), "XXAX");
    EXPECT_EQ(w.MouseCursor(), 0);
    // The window that runs a reset stays open, drilling on.
    EXPECT_FALSE(w.IsClosed());
    EXPECT_TRUE(ui::drill::Session::Current().HeldBy(w));
    w.Close();
    DoEvents();
  }
}

// Every reset of a memory leaves the list on screen, where it stood; a
// chapter reset changes the questions of the window's chapter, whatever list
// was loaded.
TEST_F(Selection, AChapterResetLeavesTheListAsItWas) {
  Main& w = Open("Pumps");
  Choose(w, w.QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase());
  w.cmdNext().Push();
  F().messages.Answer(true);
  w.cmdClearSnoop().Push();
  EXPECT_EQ(Calls(w), (Strings{"3", "6", "7"}));
  EXPECT_EQ(w.txtCall().Text(), "6");

  F().messages.Answer(true);
  Choose(w, w.QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter());
  EXPECT_EQ(Calls(w), (Strings{"3", "6", "7"}));
  EXPECT_EQ(w.txtCall().Text(), "6");
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_EQ(w.txtKey().Text(), "2");
  EXPECT_EQ(w.txtK().Text(), "Pumps");
  EXPECT_EQ(docs.Value("SELECT group_concat(Call, ' ') FROM Questions WHERE UPPER(X) = 'X'"), "6");
}

// With all chapters loaded there is no chapter to reset: the student is told
// that nothing was reset, and the list stays.
TEST_F(Selection, AChapterResetOverAllChaptersSaysThatNothingWasReset) {
  Main& w = Open("All");
  w.cmdNext().Push();
  F().messages.Answer(true);
  Choose(w, w.ClearElephantChapter());
  EXPECT_EQ(Column("Elephant"), kElephant);
  EXPECT_EQ(Calls(w).size(), 9u);
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_EQ(F().messages.shown,
            Strings{"Cannot Reset A Chapter When Selecting All Chapters. Nothing was reset. Select a single chapter "
                    "to use this feature"});
}

// Unanswered again, no question stays missed: the missed memory goes with
// the markers, so that missed, answered and unanswered add up.
TEST_F(Selection, ClearQuestionMarkersAsksNothingAndLoadsTheWholeBank) {
  Main& w = Open("Hose");
  Choose(w, w.ClearMarkers());
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(Column("Remember"), "R|R|R|R|R|R|R|R|R");
  EXPECT_EQ(Column("X"), "||||||||");
  EXPECT_EQ(Calls(w), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(w.txtCall().Text(), "1");
  EXPECT_EQ(F().messages.shown, Strings{kExitForChanges});
  // A drill of the whole bank: its results belong to no chapter.
  EXPECT_EQ(ui::drill::Session::Current().Key(), "All");
  EXPECT_EQ(w.txtK().Text(), "Hose");
}

// A reset the database refuses is not reported as done.
TEST_F(Selection, ARefusedResetIsNotReportedAsDone) {
  docs.Exec("CREATE TRIGGER refuse BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'read only'); END");
  Main& w = Open("Pumps");
  for (const char* action : {"cmdClearSnoop", "ClearElephantChapter", "ClearMarkers"}) {
    SCOPED_TRACE(action);
    F().messages.shown.clear();
    if (std::string(action) != "ClearMarkers") F().messages.Answer(true);
    Act(w, action);
    // Each is an action of its own once the event loop has run.
    DoEvents();
    EXPECT_EQ(F().messages.shown, Strings{"The memory could not be reset: the question bank refused the change."});
  }
  EXPECT_EQ(Column("Snoop") + Column("Elephant") + Column("Remember"), std::string(kSnoop) + kElephant + kRemember);
}

}  // namespace
}  // namespace selection_test
