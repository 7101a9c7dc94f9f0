// Random tests: the size asked in the number-entry dialog for the chapter or
// the whole bank, and the chapter chooser for a test over several chapters.

#include <QTest>
#include <algorithm>
#include <set>

#include "app/frmInput.h"
#include "question_window/session.h"
#include "selection_support.h"
#include "support/rows.h"

namespace selection_test {
namespace {

using platform::DoEvents;
using Strings = std::vector<std::string>;

bool InputOpen() { return platform::Registry::Find(typeid(class ui::frmInput)) != nullptr; }

// Every Call of the list, sorted, and whether they are all different.
Strings Sorted(Strings calls) {
  std::sort(calls.begin(), calls.end());
  return calls;
}
bool Distinct(const Strings& calls) { return std::set<std::string>(calls.begin(), calls.end()).size() == calls.size(); }

// A row of the chooser's list, double-clicked as the user does: the first
// click selects it.
void DoubleClick(platform::ListBox& list, const std::string& text) {
  testing_support::ChooseRow(list, text);
  if (list.Text() == text) list.Fire("DoubleClick");
}

Strings Rows(platform::ListBox& list) {
  Strings rows;
  for (int row = 0; row < list.ListCount(); ++row) rows.push_back(list.List(row));
  return rows;
}

struct RandomCase {
  const char* key;
  const char* item;
  const char* count;
  Strings scope;  // the questions the test may draw from
  size_t size;    // how many it draws
  const char* keyAfter;
};

// The whole-bank test makes the session one over all chapters.
const RandomCase kTests[] = {
    {"Pumps", "RandomFromCurrent", "3", {"1", "3", "5", "7"}, 3, "Pumps"},
    {"Driver's Ed", "RandomFromCurrent", "50", {"4", "9"}, 2, "Driver's Ed"},
    {"Hose", "RandomAll", "5", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 5, "All"},
};

TEST_F(Selection, TheDialogsCountDrawsThatManyQuestionsAtRandom) {
  for (const RandomCase& t : kTests) {
    SCOPED_TRACE(std::string(t.item) + " on " + t.key + " of " + t.count);
    Main& w = Open(t.key);
    w.cmdNext().Push();
    Choose(w, *w.GetMenuBar()->Child(t.item));
    ASSERT_TRUE(InputOpen());
    auto& input = ui::frmInput();
    EXPECT_EQ(input.lblTitle().Text(), "How Many Questions Would Like For This Test?");
    input.txtInput().SetText(t.count);
    input.cmdOK().Push();
    EXPECT_FALSE(InputOpen());

    const Strings calls = Calls(w);
    EXPECT_EQ(calls.size(), t.size);
    EXPECT_TRUE(Distinct(calls));
    for (const std::string& call : calls) EXPECT_NE(std::find(t.scope.begin(), t.scope.end(), call), t.scope.end());
    EXPECT_EQ(w.txtCall().Text(), calls.front());
    EXPECT_EQ(w.txtCount().Text(), std::to_string(t.size));
    EXPECT_EQ(w.txtSet().Text(), "1");
    EXPECT_EQ(w.txtKey().Text(), "1");  // the session marks start with it
    EXPECT_EQ(w.ProgressBar1().Value(), 1);
    EXPECT_EQ(w.txtK().Text(), t.keyAfter);
    EXPECT_TRUE(F().messages.shown.empty());
    w.Close();
    DoEvents();
  }
}

TEST_F(Selection, TheChooserMovesChaptersByDoubleClickAndCountsThem) {
  Main& w = Open("Pumps");
  Choose(w, w.RandomMultiple());
  EXPECT_TRUE(w.canChapters().Visible());
  EXPECT_FALSE(w.Canvas1().Visible());
  EXPECT_EQ(Rows(w.List11()), (Strings{"Pumps", "Hose", "Driver's Ed", "Empty"}));
  EXPECT_EQ(w.txtCount2().Text(), "0");

  DoubleClick(w.List11(), "Hose");
  // A second double-click where the moved row was moves nothing more.
  w.List11().Fire("DoubleClick");
  EXPECT_EQ(Rows(w.List12()), (Strings{"Hose"}));
  DoubleClick(w.List11(), "Driver's Ed");
  DoubleClick(w.List11(), "Pumps");
  EXPECT_EQ(Rows(w.List11()), (Strings{"Empty"}));
  EXPECT_EQ(Rows(w.List12()), (Strings{"Hose", "Driver's Ed", "Pumps"}));
  EXPECT_EQ(w.txtCount2().Text(), "3");
  DoubleClick(w.List12(), "Pumps");
  EXPECT_EQ(Rows(w.List11()), (Strings{"Empty", "Pumps"}));
  EXPECT_EQ(w.txtCount2().Text(), "2");

  // A double-click where no row is selected moves nothing, whatever the
  // other list left behind.
  w.List11().SetListIndex(-1);
  w.List12().SetListIndex(0);
  w.List11().Fire("DoubleClick");
  EXPECT_EQ(Rows(w.List11()), (Strings{"Empty", "Pumps"}));
  EXPECT_EQ(Rows(w.List12()), (Strings{"Hose", "Driver's Ed"}));

  // Cancel keeps the choice; opening again lists on the left the chapters
  // not chosen (a chapter is chosen once) and counts from 0, the chosen ones
  // staying on the right.
  w.cmdCancel1().Push();
  EXPECT_FALSE(w.canChapters().Visible());
  EXPECT_TRUE(w.Canvas1().Visible());
  Choose(w, w.RandomMultiple());
  EXPECT_EQ(Rows(w.List11()), (Strings{"Pumps", "Empty"}));
  EXPECT_EQ(Rows(w.List12()), (Strings{"Hose", "Driver's Ed"}));
  EXPECT_EQ(w.txtCount2().Text(), "0");

  // "Clear Box" empties the choice; the list count reads 0 until the next display.
  w.cmdClear().Push();
  EXPECT_EQ(Rows(w.List11()), (Strings{"Pumps", "Hose", "Driver's Ed", "Empty"}));
  EXPECT_TRUE(Rows(w.List12()).empty());
  EXPECT_EQ(w.txtCount().Text(), "0");
  EXPECT_EQ(Calls(w), (Strings{"1", "3", "5", "7"}));
}

TEST_F(Selection, CreateTestDrawsFromTheChosenChaptersAndClosesTheChooser) {
  Main& w = Open("Pumps");
  w.cmdNext().Push();
  Choose(w, w.RandomMultiple());
  DoubleClick(w.List11(), "Hose");
  DoubleClick(w.List11(), "Driver's Ed");
  w.txtNum().SetText("4");
  w.cmdCreate().Push();
  const Strings calls = Calls(w);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_TRUE(Distinct(calls));
  for (const std::string& call : calls)
    EXPECT_TRUE(call == "2" || call == "6" || call == "8" || call == "4" || call == "9");
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.ProgressBar1().Value(), 1);
  EXPECT_EQ(w.txtK().Text(), "Pumps");  // the key stays
  EXPECT_FALSE(w.canChapters().Visible());
  EXPECT_TRUE(w.Canvas1().Visible());
  EXPECT_EQ(Rows(w.List12()), (Strings{"Hose", "Driver's Ed"}));

  // A count beyond the chapters takes them all, in random order.
  Choose(w, w.RandomMultiple());
  w.txtNum().SetText("99");
  w.cmdCreate().Push();
  EXPECT_EQ(Sorted(Calls(w)), (Strings{"2", "4", "6", "8", "9"}));

  // No chapter chosen: an empty list, no message, the chooser closes.
  Choose(w, w.RandomMultiple());
  w.cmdClear().Push();
  w.txtNum().SetText("5");
  w.cmdCreate().Push();
  EXPECT_TRUE(Calls(w).empty());
  EXPECT_FALSE(w.canChapters().Visible());
  EXPECT_TRUE(F().messages.shown.empty());
}

// A test of one chapter is that chapter's session, however often the chapter
// stands on the right (in any case and spacing): its high score, its history
// row and the hub's selection after Exit are the chapter's. Of two chapters,
// it is the whole bank's.
TEST_F(Selection, ARandomTestOfOneChapterIsThatChaptersSession) {
  const std::pair<Strings, const char*> cases[] = {
      {{"Hose", " HOSE ", "hose"}, "Hose"},
      {{"Hose", "Driver's Ed", "Hose"}, "All"},
  };
  for (const auto& [chosen, key] : cases) {
    SCOPED_TRACE(key);
    FreshBank();
    docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    Main& w = Open("Pumps");
    Choose(w, w.RandomMultiple());
    w.cmdClear().Push();
    // Listed as a chooser that offered a chapter again, or a bank made
    // elsewhere with two rows of one chapter, would list it.
    for (const std::string& chapter : chosen) w.List12().AddRow(chapter);
    w.txtNum().SetText("2");
    w.cmdCreate().Push();
    EXPECT_EQ(ui::drill::Session::Current().Key(), key);
    w.optA().SetValue(true);
    w.cmdNext().Push();
    w.cmdExit().Push();
    EXPECT_EQ(docs.Value("SELECT Chapter FROM Settings1"), key);
    EXPECT_EQ(docs.Value("SELECT group_concat(Chapter) FROM Remember WHERE rowid = (SELECT max(rowid) FROM Remember)"),
              key);
    EXPECT_EQ(ui::frmContents().txtK().Text(), key);
    DoEvents();
  }
}

TEST_F(Selection, CreateTestRefusesACountThatIsNoWholeNumberOfQuestions) {
  Main& w = Open("Pumps");
  Choose(w, w.RandomMultiple());
  DoubleClick(w.List11(), "Hose");
  const std::pair<const char*, const char*> cases[] = {{"abc", "You must enter a numeric value."},
                                                       {"", "You must enter a numeric value."},
                                                       {"0", "Please enter a whole number of 1 or more."},
                                                       {"-3", "Please enter a whole number of 1 or more."},
                                                       {"0.4", "Please enter a whole number of 1 or more."}};
  for (auto [count, message] : cases) {
    SCOPED_TRACE(count);
    F().messages.shown.clear();
    w.txtNum().SetText(count);
    w.cmdCreate().Push();
    EXPECT_EQ(F().messages.shown, Strings{message});
    EXPECT_EQ(w.txtNum().Text(), "");
    EXPECT_TRUE(w.canChapters().Visible());
    EXPECT_EQ(Calls(w), (Strings{"1", "3", "5", "7"}));
  }
}

// Return in the count field creates the test once: the window's default
// button (">Next>") must not step on in the new list, and a refused count
// is refused once.
TEST_F(Selection, ReturnInTheCountFieldCreatesTheTestOnce) {
  Main& w = Open("Pumps");
  Choose(w, w.RandomMultiple());
  DoEvents();
  DoubleClick(w.List11(), "Hose");
  w.txtNum().SetText("x");
  QTest::keyClick(w.txtNum().widget(), Qt::Key_Return);
  EXPECT_EQ(F().messages.shown, Strings{"You must enter a numeric value."});

  w.txtNum().SetText("2");
  QTest::keyClick(w.txtNum().widget(), Qt::Key_Return);
  EXPECT_EQ(Calls(w).size(), 2u);
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtCall().Text(), Calls(w).front());
  EXPECT_FALSE(w.canChapters().Visible());
  EXPECT_EQ(F().messages.shown.size(), 1u);
}

TEST_F(Selection, HelpSpeaksTheInstructionsAndStopsThem) {
  Main& w = Open("Pumps");
  Choose(w, w.RandomMultiple());
  w.cmdHelp().Push();
  EXPECT_EQ(w.cmdHelp().Caption(), "Stop");
  ASSERT_EQ(F().speech.calls.size(), 3u);
  EXPECT_EQ(F().speech.calls[2].text, "Finally, click the Create Test Button.");
  EXPECT_FALSE(F().speech.calls[0].interrupt);
  w.cmdHelp().Push();
  EXPECT_EQ(w.cmdHelp().Caption(), "Help");
  EXPECT_TRUE(F().speech.queue.empty());
}

// The saved-list panel and the chooser take the same place: opening one
// closes the other.
TEST_F(Selection, OnlyOneOfTheTwoPanelsIsOpen) {
  Main& w = Open("Pumps");
  Choose(w, w.RandomMultiple());
  w.cmdRecall().Push();
  EXPECT_FALSE(w.canChapters().Visible());
  EXPECT_TRUE(w.CanRecall().Visible());
  Choose(w, w.RandomMultiple());
  EXPECT_FALSE(w.CanRecall().Visible());
  EXPECT_TRUE(w.canChapters().Visible());
  EXPECT_TRUE(w.cmdRecall().Enabled());
}

}  // namespace
}  // namespace selection_test
