// The text search of the whole bank from the question window's "Search".

#include <QTest>

#include "selection_support.h"

namespace selection_test {
namespace {

using platform::DoEvents;

namespace {
// Lets the window's one-shot timer run; a loaded machine may need longer than
// a fixed slice, so wait for the shot itself (two seconds at most).
void SettleTimer(Main& w) {
  for (int i = 0; i < 200 && w.Timer5().Running(); ++i) DoEvents(10);
  DoEvents(20);
}
}  // namespace
using Strings = std::vector<std::string>;

// Types the text into the search field and presses Return, as the user does.
void Search(Main& w, const std::string& text) {
  w.cmdSearch().Push();
  w.txtInput().SetText(text);
  QTest::keyClick(w.txtInput().widget(), Qt::Key_Return);
}

TEST_F(Selection, ASearchLoadsEveryMatchOfTheBankAtPositionOne) {
  Main& w = Open("Hose");
  w.cmdNext().Push();
  w.cmdNext().Push();
  w.cmdSearch().Push();
  EXPECT_TRUE(w.txtInput().Visible());
  EXPECT_FALSE(w.cmdSearch().Enabled());
  EXPECT_EQ(w.lblB().Text(), "3");  // the position the search was opened at

  // In the question, a choice or the notes, in any letter case.
  w.txtInput().SetText("pump");
  QTest::keyClick(w.txtInput().widget(), Qt::Key_Return);
  EXPECT_EQ(Calls(w), (Strings{"1", "2", "3", "7"}));
  EXPECT_EQ(w.txtCall().Text(), "1");
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtKey().Text(), "1");
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_FALSE(w.txtInput().Visible());
  EXPECT_EQ(w.txtInput().Text(), "");
  EXPECT_TRUE(w.cmdSearch().Enabled());
  // First runs once more after the handler; the list stays at its first question.
  SettleTimer(w);
  EXPECT_FALSE(w.Timer5().Running());
  EXPECT_EQ(w.txtCall().Text(), "1");
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_TRUE(F().messages.shown.empty());

  Search(w, "driver's");
  EXPECT_EQ(Calls(w), Strings{"4"});
}

// Nothing found: the chapter, or the whole bank for "All", comes back at its
// first question, without a message.
TEST_F(Selection, ASearchThatFindsNothingLoadsTheChapterAgain) {
  const std::pair<const char*, Strings> keys[] = {{"Hose", {"2", "6", "8"}},
                                                  {"all", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}}};
  for (const auto& [key, calls] : keys) {
    SCOPED_TRACE(key);
    Main& w = Open(key);
    w.cmdNext().Push();
    Search(w, "ladder");
    SettleTimer(w);
    EXPECT_EQ(Calls(w), calls);
    EXPECT_EQ(w.txtCall().Text(), calls.front());
    EXPECT_EQ(w.txtSet().Text(), "1");
    EXPECT_EQ(w.txtCount().Text(), std::to_string(calls.size()));
    EXPECT_TRUE(F().messages.shown.empty());
    w.Close();
    DoEvents();
  }
}

// Only Return searches; leaving the field closes it and keeps the text for
// the next search.
TEST_F(Selection, LeavingTheSearchFieldKeepsItsText) {
  Main& w = Open("Hose");
  w.cmdSearch().Push();
  w.txtInput().SetText("pum");
  QTest::keyClick(w.txtInput().widget(), Qt::Key_P);
  EXPECT_EQ(Calls(w), (Strings{"2", "6", "8"}));
  w.txtInput().Fire("LostFocus");
  EXPECT_FALSE(w.txtInput().Visible());
  EXPECT_TRUE(w.cmdSearch().Enabled());
  w.cmdSearch().Push();
  EXPECT_EQ(w.txtInput().Text(), "pump");
}

}  // namespace
}  // namespace selection_test
