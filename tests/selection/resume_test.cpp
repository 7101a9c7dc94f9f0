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
  EXPECT_EQ(w.txtQNUMLook().Text(), "3");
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
