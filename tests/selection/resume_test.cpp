// Resuming the last session stored in the settings row.

#include "selection_support.h"

namespace selection_test {
namespace {

using platform::DoEvents;
using Strings = std::vector<std::string>;

const char* kResume = "Are you sure you would like to resume the last saved test? ";

TEST_F(Selection, ResumingGoesOnAtTheLastQuestionWithTheStoredCounters) {
  // The hub shows the window on its own selection, then pushes the button.
  Main& w = Open("Hose");
  F().messages.Answer(true);
  w.cmdResume2().Push();
  EXPECT_EQ(F().messages.asked, Strings{kResume});
  EXPECT_EQ(w.txtK().Text(), "Pumps");
  EXPECT_EQ(Calls(w), (Strings{"1", "3", "5", "7"}));
  EXPECT_EQ(w.txtQNUM().Text(), "3");
  EXPECT_EQ(w.txtCall().Text(), "5");
  EXPECT_EQ(w.txtCount().Text(), "4");
  EXPECT_EQ(w.ProgressBar1().Value(), 3);
  EXPECT_EQ(w.txtCorrect().Text(), "4");
  EXPECT_EQ(w.txtIncorrect().Text(), "1");
  EXPECT_EQ(w.txtScore().Text(), "80");
  EXPECT_EQ(w.txtCount1().Text(), "5");
  EXPECT_EQ(w.txtChapterLook().Text(), "Pumps");

  // The position follows the question resumed: one step on is the chapter's
  // last question, and the step after that says so.
  EXPECT_EQ(w.txtSet().Text(), "3");
  EXPECT_EQ(w.txtKey().Text(), "3");
  w.cmdNext().Push();
  EXPECT_EQ(w.txtCall().Text(), "7");
  w.cmdNext().Push();
  EXPECT_EQ(w.txtCall().Text(), "7");
  EXPECT_EQ(F().messages.shown, Strings{"This is the last question."});

  // The resumed session goes on from the stored counters.
  w.cmdFirst().Push();
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  EXPECT_EQ(w.txtIncorrect().Text(), "2");
  EXPECT_EQ(w.txtCount1().Text(), "6");
}

// A stored "all" in any letter case resumes the whole bank, found by the
// question's number in the bank; the comparison is of texts.
TEST_F(Selection, ResumingAllChaptersGoesByTheBanksNumber) {
  docs.Exec("UPDATE Settings1 SET Chapter = 'aLL', Total = '6'");
  Main& w = Open("Pumps");
  F().messages.Answer(true);
  w.cmdResume2().Push();
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtCount().Text(), "9");
  EXPECT_EQ(w.txtCall().Text(), "6");
  EXPECT_EQ(w.txtSet().Text(), "6");
  EXPECT_EQ(w.ProgressBar1().Value(), 6);
}

// The stored number is compared as text: "03" is not question 3, and a
// question no longer found resumes at the chapter's first question rather
// than on empty fields. A chapter named with an apostrophe resumes as any.
TEST_F(Selection, ResumingComparesTheStoredNumberAsText) {
  struct Case {
    const char* chapter;
    const char* total;
    const char* call;  // the question shown
    const char* position;
  };
  const Case cases[] = {{"Pumps", "03", "1", "1"}, {"Pumps", "", "1", "1"}, {"Driver's Ed", "2", "9", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chapter) + " " + c.total);
    docs.Exec("UPDATE Settings1 SET Chapter = '" + platform::EscapeSQLData(c.chapter) + "', Total = '" + c.total + "'");
    Main& w = Open("Hose");
    F().messages.Answer(true);
    w.cmdResume2().Push();
    EXPECT_EQ(w.txtK().Text(), c.chapter);
    EXPECT_EQ(w.txtCall().Text(), c.call);
    EXPECT_EQ(w.txtSet().Text(), c.position);
    w.Close();
    DoEvents();
  }
}

// No changes nothing: the session goes on, in its window.
TEST_F(Selection, NoChangesNothing) {
  auto& hub = ui::frmContents();
  Main& w = Open("Hose");
  hub.Hide();
  w.cmdNext().Push();
  w.optA().SetValue(true);
  const std::string counts = w.txtCount1().Text() + w.txtCorrect().Text() + w.txtIncorrect().Text();
  F().messages.Answer(false);
  w.cmdResume2().Push();
  ASSERT_TRUE(QuestionWindowOpen());
  EXPECT_FALSE(hub.Visible());
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_EQ(w.txtCount1().Text() + w.txtCorrect().Text() + w.txtIncorrect().Text(), counts);
  EXPECT_EQ(docs.Value("SELECT Correct || '/' || Chapter FROM Settings1"), "4/Pumps");
  EXPECT_EQ(docs.Count("Remember"), 0);
}

}  // namespace
}  // namespace selection_test

namespace selection_test {
namespace {

// The last session's chapter deleted since: "Resume Test" says so and opens
// nothing, from the hub as from the open window (whose own drill goes on);
// the last session stays on record. A saved list of that chapter still loads
// its copies, drilled as the whole bank's: no session is stored under a
// chapter that does not exist.
TEST_F(Selection, NothingResumesUnderAChapterDeletedSince) {
  const char* kGone = "The chapter of your last session, Pumps, no longer exists.";
  auto& hub = ui::frmContents();
  hub.Show();
  hub.List1().SetListIndex(0);
  ASSERT_EQ(hub.txtNewChapter().Text(), "Pumps");
  F().messages.Answer(true);
  hub.cmdDelete().Push();
  ASSERT_EQ(docs.Value("SELECT count(*) FROM Chapters WHERE Chapter = 'Pumps'"), "0");
  ASSERT_EQ(docs.Value("SELECT Chapter FROM Settings1"), "Pumps");

  F().messages.Answer(true);
  hub.cmdReLoad().Push();
  EXPECT_EQ(F().messages.shown, Strings{kGone});
  EXPECT_FALSE(QuestionWindowOpen());

  Main& w = Open("Hose");
  F().messages.shown.clear();
  F().messages.Answer(true);
  w.cmdResume2().Push();
  EXPECT_EQ(F().messages.shown, Strings{kGone});
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_EQ(ui::drill::Session::Current().Key(), "Hose");
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Settings1"), "Pumps");

  docs.Exec("INSERT INTO Clone (Bookmark, Chapter, Question, Answer, Call, Right, Wrong, MarkLast) "
            "VALUES ('1', 'Pumps', 'A copy', 'A', '1', '1', '0', '1')");
  w.cmdRecall().Push();
  w.txtID().SetText("1");
  F().messages.Answer(true);
  w.cmdLoad().Push();
  EXPECT_EQ(ui::drill::Session::Current().Key(), "All");
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  w.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Correct FROM Settings1"), "All|2");
  DoEvents();
}

}  // namespace
}  // namespace selection_test
