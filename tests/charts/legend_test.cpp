// The chart legend: background, one marker and title per data row, in a row
// across the band or a column down it.

#include <gtest/gtest.h>

#include <memory>

#include "charts/Chart123.h"
#include "platform/graphics.h"
#include "platform/picture.h"

using namespace charts;
using platform::Color;
using platform::RGB;

namespace {

const Color kBand = RGB(200, 220, 240);

// A chart whose legend band is (x, y, width, height), filled solid, with one
// row per marker kind given.
std::shared_ptr<Chart123> LegendChart(int align, float x, float y, float w, float h, std::vector<int> kinds) {
  auto c = std::make_shared<Chart123>();
  ThemeStyle& l = *c->ChartLegend;
  l.Align = align;
  l.x = x;
  l.y = y;
  l.width = w;
  l.height = h;
  l.FillStyle = 1;
  l.FillColor = kBand;
  const Color colours[] = {RGB(250, 0, 0), RGB(0, 160, 0), RGB(0, 0, 250), RGB(250, 150, 0)};
  for (size_t i = 0; i < kinds.size(); ++i) {
    int r = c->ChartData->AddRow("Entry" + std::to_string(i + 1), "", {double(i)});
    c->ChartData->RowDataPointer[size_t(r)] = kinds[i];
    c->ChartData->RowStyle[size_t(r)]->FillColor = colours[i % 4];
  }
  return c;
}

// How many pixels of the box differ from the band's colour.
int Ink(const platform::Picture& p, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(p.Pixel(x, y) == kBand)) ++n;
  return n;
}

TEST(Legend, EntriesAcrossABottomBand) {
  auto c = LegendChart(3, 0, 200, 400, 40, {0, 1, 2, 3});
  platform::Picture pic(420, 260, 24);
  auto g = pic.NewGraphics();
  platform::Group2DPtr markers = c->DrawLegend(*g);
  // Margin 20, step 95: markers at x 10, 105, 200 (none: kind 2) and 295.
  ASSERT_EQ(markers->Count(), 3);
  auto oval = std::dynamic_pointer_cast<platform::OvalShape>(markers->Item(0));
  ASSERT_TRUE(oval);
  EXPECT_EQ(oval->X, 10);
  EXPECT_EQ(oval->Y, 220);
  EXPECT_EQ(oval->Width, 15);
  EXPECT_EQ(oval->FillColor, RGB(250, 0, 0));
  EXPECT_EQ(oval->BorderColor, RGB(0, 0, 0));
  auto square = std::dynamic_pointer_cast<platform::RoundRectShape>(markers->Item(1));
  ASSERT_TRUE(square);
  EXPECT_EQ(square->X, 105);
  auto dollar = std::dynamic_pointer_cast<platform::StringShape>(markers->Item(2));
  ASSERT_TRUE(dollar);
  EXPECT_EQ(dollar->X, 295);

  // Drawn onto the target: band, markers, and the titles from 15 right of
  // each marker, also where the marker kind draws none.
  EXPECT_EQ(pic.Pixel(390, 205), kBand);
  EXPECT_EQ(pic.Pixel(10, 220), RGB(250, 0, 0));
  EXPECT_EQ(pic.Pixel(105, 220), RGB(0, 160, 0));
  EXPECT_GT(Ink(pic, 25, 210, 95, 228), 20);
  EXPECT_GT(Ink(pic, 215, 210, 285, 228), 20);
  EXPECT_EQ(Ink(pic, 190, 212, 210, 228), 0);  // no marker for kind 2
}

TEST(Legend, EntriesDownASideBand) {
  for (int align : {0, 1}) {
    auto c = LegendChart(align, 0, 0, 100, 200, {0, 0, 0});
    platform::Picture pic(120, 220, 24);
    auto g = pic.NewGraphics();
    platform::Group2DPtr markers = c->DrawLegend(*g);
    // Margin 10, step 190 / 3: centres from 5 + 31.67 down.
    ASSERT_EQ(markers->Count(), 3);
    const double ys[] = {36, 100, 163};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(markers->Item(i)->X, 15) << align;
      EXPECT_EQ(markers->Item(i)->Y, ys[i]) << align;
    }
    // The marker is drawn over the start of its title.
    EXPECT_EQ(pic.Pixel(15, 36), RGB(250, 0, 0));
    EXPECT_GT(Ink(pic, 25, 20, 99, 40), 20);
  }
}

TEST(Legend, BackgroundOnlyWithoutEntriesOrSide) {
  auto none = LegendChart(5, 0, 0, 200, 40, {0, 1});
  auto empty = LegendChart(3, 0, 0, 200, 40, {});
  for (auto* c : {none.get(), empty.get()}) {
    platform::Picture pic(220, 60, 24);
    auto g = pic.NewGraphics();
    EXPECT_EQ(c->DrawLegend(*g)->Count(), 0);
    EXPECT_EQ(Ink(pic, 0, 0, 199, 39), 0);
    EXPECT_EQ(pic.Pixel(210, 50), RGB(255, 255, 255));
  }
}

}  // namespace
