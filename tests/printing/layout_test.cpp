// The shared page layout on its own, as the other printed sheets use it.

#include "printing_support.h"

namespace printing_test {
namespace {

using printing::PrintPageLayout;

TEST(PageLayout, HeaderNewPageRuleAndMargins) {
  auto page = platform::OpenPrinterDialog();
  ASSERT_TRUE(page);
  F().printer.height = 300;
  PrintPageLayout layout(*page, PrintPageLayout::Fixed("Report", platform::RGB(255, 0, 0), platform::RGB(51, 51, 51)), 5);
  layout.SetLeft(PrintPageLayout::kAnswerKeyLeft);
  EXPECT_FALSE(layout.Begun());

  // 10 pt lines are 12 high: 50 + 12 + 5 * 12 = 122 fits a page of 300.
  page->SetTextSize(10);
  EXPECT_FALSE(layout.NewPageIfNeeded("one"));
  EXPECT_EQ(layout.PageNumber(), 1);
  page->SetTextSize(10);
  layout.DrawBody("one", 1);
  EXPECT_EQ(layout.Y(), 74);
  // A measured height equal to what is left still fits; one more does not.
  EXPECT_FALSE(layout.NewPageIfNoRoom(300 - 74 - 60));
  EXPECT_TRUE(layout.NewPageIfNoRoom(300 - 74 - 60 + 1));
  EXPECT_EQ(layout.PageNumber(), 2);
  EXPECT_EQ(layout.Y(), 50);

  struct Want {
    std::string text;
    int x, y, page;
    double size;
    platform::Color color;
  };
  const std::vector<Want> want = {{"Report", 40, 20, 1, 15, platform::RGB(255, 0, 0)},
                                  {"Quillstone Software", 40, 730, 1, 10, platform::RGB(255, 0, 0)},
                                  {"1", 300, 730, 1, 10, platform::RGB(51, 51, 51)},
                                  {"one", 40, 50, 1, 10, platform::RGB(51, 51, 51)},
                                  {"Report", 40, 20, 2, 15, platform::RGB(255, 0, 0)},
                                  {"Quillstone Software", 40, 730, 2, 10, platform::RGB(255, 0, 0)},
                                  {"2", 300, 730, 2, 10, platform::RGB(51, 51, 51)}};
  const auto drawn = F().printer.Strings();
  ASSERT_EQ(drawn.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].text, want[i].text);
    EXPECT_EQ(drawn[i].x, want[i].x);
    EXPECT_EQ(drawn[i].y, want[i].y);
    EXPECT_EQ(drawn[i].page, want[i].page);
    EXPECT_EQ(drawn[i].size, want[i].size);
    EXPECT_EQ(drawn[i].color, want[i].color);
  }
  // The header leaves 10 pt and the text colour for the body.
  EXPECT_EQ(page->TextSize(), 10);
  EXPECT_EQ(page->ForeColor(), platform::RGB(51, 51, 51));
}

}  // namespace
}  // namespace printing_test
