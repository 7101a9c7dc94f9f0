// The question window's three chapter prints behind its hidden buttons: the
// chapter through the text area and the styled-text printer, the notes print
// of the list from the row on show, and the plain print through a fresh
// connection.

#include "reports_support.h"

namespace reports_test {
namespace {

// The fixture's "Hose" chapter in table order.
const std::vector<std::string> kHose = {"Which coupling has no higher or lower half?", "A wye splits one line into",
                                        "The hydrant outlet that feeds the pumper is the", "A hose jacket is used to",
                                        "Hose is tested once a"};

class ChapterPrints : public Reports {
 protected:
  // The question window on a chapter, as the table of contents opens it.
  Main& OnChapter(const std::string& key) {
    Hub& hub = OpenHub();
    hub.txtK().SetText(key);
    hub.txtChapter().SetText(key);
    return ui::frmMain();
  }
  static platform::PushButton& Button(Main& q, const std::string& name) { return q.Get<platform::PushButton>(name); }
};

TEST_F(ChapterPrints, TheWholeBankIsRefused) {
  Main& q = OnChapter("Hose");
  for (const char* key : {"All", "ALL"}) {
    for (const char* button : {"cmdPrint", "PushButton2", "cmdPrint2"}) {
      SCOPED_TRACE(std::string(key) + " " + button);
      F().messages.shown.clear();
      q.txtK().SetText(key);
      const platform::ConnectionPtr before = q.TQS8D;
      Button(q, button).Push();
      EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Quillstone Recommends That You Print One Chapter At A Time"});
      EXPECT_EQ(F().printer.dialogs, 0);
      EXPECT_EQ(q.txtQuestion().Text(), kHose[0]);
      // The plain print has put its fresh connection in place before the test.
      EXPECT_EQ(q.TQS8D != before, std::string(button) == "cmdPrint2");
      EXPECT_TRUE(q.TQS8D);
    }
  }
}

TEST_F(ChapterPrints, TheChapterPrintGoesThroughTheTextArea) {
  Main& q = OnChapter("Hose");
  q.cmdNext().Push();
  q.cmdNext().Push();
  ASSERT_EQ(q.txtQuestion().Text(), kHose[2]);
  q.cmdPrint().Push();

  // The chapter from its first question, one text at (50, 50) in lines of 10 pt.
  const std::vector<PrintCall> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u * 7 - 1);  // the closing empty line is not printed
  const std::vector<std::string> first = {"1) " + kHose[0], "", "A) threaded", "B) Storz style two",
                                          "C) sexless",     "D) reducer", ""};
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(drawn[i].text, first[i]);
    EXPECT_EQ(drawn[i].x, 50);
    EXPECT_EQ(drawn[i].y, 58 + 12 * int(i));  // baselines below the block's top
    EXPECT_EQ(drawn[i].size, 10);
  }
  EXPECT_EQ(drawn[28].text, "5) " + kHose[4]);
  EXPECT_EQ(Pages(), 1);
  EXPECT_EQ(q.txtPrintBox().Text(), "");
  // The drill is back where it stood.
  EXPECT_EQ(q.txtQuestion().Text(), kHose[2]);
  EXPECT_EQ(q.txtSet().Text(), "3");
  EXPECT_EQ(q.List()->Position(), 2);
  EXPECT_EQ(q.txtN().Text(), "5");
}

// Blocks of at most 540 points, a page each: 45 lines of 12.
TEST_F(ChapterPrints, TheChapterPrintTakesAPagePerBlock) {
  AddBigChapter(10);
  Main& q = OnChapter("Big");
  q.cmdPrint().Push();
  EXPECT_EQ(Pages(), 2);
  EXPECT_EQ(OnPage(1).size(), 45u);
  EXPECT_EQ(OnPage(2).size(), 10u * 7 - 1 - 45);
  EXPECT_EQ(OnPage(2).front().y, 58);
}

TEST_F(ChapterPrints, ACancelledChapterPrintKeepsTheDrillAndAnEmptyTextArea) {
  Main& q = OnChapter("Hose");
  q.LoadDrillList(q.TQS8D->SQLSelect("SELECT * FROM Questions WHERE ID = '6'"), "Hose");  // a narrower list
  const std::string shown = q.txtQuestion().Text();
  F().printer.Cancel();
  q.cmdPrint().Push();
  EXPECT_TRUE(F().printer.calls.empty());
  EXPECT_EQ(q.txtPrintBox().Text(), "");
  EXPECT_EQ(q.txtQuestion().Text(), shown);
  EXPECT_EQ(q.txtCount().Text(), "1");
}

// The notes print starts at the row on show, numbers from 1 and leaves the
// drill on that row.
TEST_F(ChapterPrints, TheNotesPrintStartsAtTheRowOnShow) {
  Main& q = OnChapter("Hose");
  for (int i = 0; i < 4; ++i) q.cmdNext().Push();
  ASSERT_EQ(q.txtQuestion().Text(), kHose[4]);
  q.PushButton2().Push();

  const std::vector<PrintCall> drawn = Drawn();
  const std::tuple<std::string, int, int, double, platform::Color> expected[] = {
      {"Hose", 50, 20, 15, kRed},
      {"Quillstone Software", 50, 730, 10, kRed},
      {"1", 300, 730, 10, kDarkGrey},
      {"1) " + kHose[4], 50, 50, 10, kDarkGrey},
      {"A) month", 50, 74, 10, kDarkGrey},
      {"B) year", 50, 86, 10, kDarkGrey},
      {"C) decade", 50, 98, 10, kDarkGrey},
      {"D) shift", 50, 110, 10, kDarkGrey},
      {"Notes) ", 50, 134, 10, kDarkGrey},
  };
  ASSERT_EQ(drawn.size(), std::size(expected));
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto& [text, x, y, size, color] = expected[i];
    EXPECT_EQ(drawn[i].text, text);
    EXPECT_EQ(drawn[i].x, x) << text;
    EXPECT_EQ(drawn[i].y, y) << text;
    EXPECT_EQ(drawn[i].size, size) << text;
    EXPECT_EQ(drawn[i].color, color) << text;
  }
  EXPECT_EQ(q.txtQuestion().Text(), kHose[4]);
  EXPECT_EQ(q.txtSet().Text(), "5");
}

// New pages: the notes print keeps 13 lines below the question line, the
// plain print 5; a question that ends exactly at the page height stays.
TEST_F(ChapterPrints, PageBreaksKeepEachPrintsReserve) {
  Main& q = OnChapter("Hose");
  struct Case {
    const char* button;
    int height;
    std::vector<int> pages;  // of the five questions
  };
  // Notes print: blocks of 9 lines (108) need 14 lines (168); the second
  // starts at 158. Plain print: blocks of 7 lines (84) need 6 (72); the
  // second starts at 134.
  const std::vector<Case> cases = {
      {"PushButton2", 326, {1, 1, 2, 2, 3}}, {"PushButton2", 325, {1, 2, 3, 4, 5}},
      {"PushButton2", 217, {2, 3, 4, 5, 6}}, {"cmdPrint2", 206, {1, 1, 2, 2, 3}},
      {"cmdPrint2", 205, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.height));
    F().printer.calls.clear();
    F().printer.height = c.height;
    Button(q, c.button).Push();
    for (int i = 0; i < 5; ++i) {
      const PrintCall line = Find(std::to_string(i + 1) + ") " + kHose[i]);
      EXPECT_EQ(line.page, c.pages[i]) << i;
    }
    const bool notes = std::string(c.button) == "PushButton2";
    // Every page of the notes print has its header; the plain print has none.
    std::vector<std::string> numbers;
    for (auto& d : Drawn())
      if (d.x == 300) numbers.push_back(d.text);
    std::vector<std::string> expected;
    if (notes)
      for (int p = 1; p <= c.pages.back(); ++p) expected.push_back(std::to_string(p));
    EXPECT_EQ(numbers, expected);
  }
}

// The plain print: a fresh connection, the chapter from its first row, 10 pt
// in the page's own typeface and colour, no header.
TEST_F(ChapterPrints, ThePlainPrintUsesAFreshConnectionAndNoHeader) {
  Main& q = OnChapter("Hose");
  q.cmdNext().Push();
  const platform::ConnectionPtr before = q.TQS8D;
  q.cmdPrint2().Push();
  EXPECT_NE(q.TQS8D, before);
  const std::vector<PrintCall> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 25u);
  EXPECT_EQ(Texts({drawn.begin(), drawn.begin() + 5}),
            (std::vector<std::string>{"1) " + kHose[0], "A) threaded", "B) Storz style two", "C) sexless", "D) reducer"}));
  EXPECT_EQ(drawn[0].y, 50);
  EXPECT_EQ(drawn[5].y, 50 + 7 * 12);
  for (auto& c : F().printer.calls) {
    EXPECT_NE(c.kind, "SetForeColor");
    EXPECT_NE(c.kind, "SetTextFont");
  }
  EXPECT_EQ(drawn[0].size, 10);
  EXPECT_EQ(q.txtQuestion().Text(), kHose[1]);  // the drill where it stood
}

}  // namespace
}  // namespace reports_test
