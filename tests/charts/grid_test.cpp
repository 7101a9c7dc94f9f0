// The grid's own drawing: background, alternating bands, grid lines and the
// labelled value axis, flat and in 3D.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "charts/Chart123Grid.h"
#include "platform/graphics.h"
#include "platform/picture.h"

using namespace charts;
using platform::RGB;

namespace {

// A plot rectangle at (100, 50), with axis areas as the layout would place them.
Chart123Grid MakeGrid(int direction, bool threeD, int intervals, double minValue, double maxValue,
                      float width = 360, float height = 200) {
  Chart123Grid g;
  g.RowDirection = direction;
  g.ThreeD = threeD;
  g.Intervals = intervals;
  g.Style->x = 100;
  g.Style->y = 50;
  g.Style->width = width;
  g.Style->height = height;
  g.Style->BorderWidth = 2;
  g.Style->BorderColor = RGB(10, 20, 30);
  g.Style->FillColor = RGB(255, 255, 255);
  g.AltColor = RGB(92, 197, 109);
  g.AltColorTransparent = 70;
  g.yAxis->x = 75;
  g.yAxis->y = 50;
  g.yAxis->width = 35;
  g.yAxis->height = height;
  g.xAxis->x = 100;
  g.xAxis->y = 50 + height + 20;
  g.xAxis->width = width;
  g.ChartData = std::make_shared<Chart123Data>();
  g.ChartData->MinValue = minValue;
  g.ChartData->MaxValue = maxValue;
  return g;
}

template <class T>
std::vector<std::shared_ptr<T>> All(const platform::Group2DPtr& group) {
  std::vector<std::shared_ptr<T>> out;
  for (int i = 0; i < group->Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<T>(group->Item(i))) out.push_back(s);
  return out;
}

std::vector<std::string> Labels(const platform::Group2DPtr& group) {
  std::vector<std::string> out;
  for (auto& s : All<platform::StringShape>(group)) out.push_back(s->Text);
  return out;
}

TEST(GridDraw, EighteenIntervalsAsTheChartControlSetsThem) {
  Chart123Grid g = MakeGrid(1, false, 18, 0, 90, 360, 180);
  platform::Group2DPtr group = g.Draw();
  auto boxes = All<platform::RoundRectShape>(group);
  ASSERT_EQ(boxes.size(), 10u);  // background and nine bands
  EXPECT_EQ(boxes[0]->FillColor, RGB(255, 255, 255));
  EXPECT_EQ(g.Style->FillStyle, 1);
  // Band 1, counted from the bottom, moved down by half the border width.
  EXPECT_EQ(boxes[1]->X, 280);
  EXPECT_EQ(boxes[1]->Y, 216);
  EXPECT_EQ(boxes[1]->Height, 10);
  EXPECT_EQ(boxes[1]->Width, 358);
  EXPECT_EQ(boxes[1]->Fill, 70);
  EXPECT_EQ(boxes[9]->Y, 56);  // band 17

  auto lines = All<platform::FigureShape>(group);
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0]->Points()[0], (platform::PointF{100, 50}));
  EXPECT_EQ(lines[18]->Points()[1], (platform::PointF{460, 230}));
  EXPECT_EQ(lines[3]->BorderColor, RGB(0, 0, 0));

  auto rules = All<platform::RectShape>(group);
  ASSERT_EQ(rules.size(), 2u);  // base line and side line
  EXPECT_EQ(rules[0]->Y, 229);
  EXPECT_EQ(rules[0]->FillColor, RGB(10, 20, 30));
  EXPECT_EQ(rules[1]->X, 100.5);

  // No label at the base; the top one shows the range.
  std::vector<std::string> labels = Labels(group);
  ASSERT_EQ(labels.size(), 18u);
  EXPECT_EQ(labels.front(), "5");
  EXPECT_EQ(labels.back(), "90");
  auto first = All<platform::StringShape>(group).front();
  EXPECT_EQ(first->X, 75);
  EXPECT_EQ(first->Y, 50 + 170);

  // The drawing leaves the plot area as laid out: a second draw draws the
  // same shapes at the same places, not a pixel narrower.
  EXPECT_FLOAT_EQ(g.Style->x, 100);
  EXPECT_FLOAT_EQ(g.Style->width, 360);
  EXPECT_FLOAT_EQ(g.Style->height, 180);
  platform::Group2DPtr again = g.Draw();
  auto rulesAgain = All<platform::RectShape>(again);
  ASSERT_EQ(rulesAgain.size(), 2u);
  EXPECT_EQ(rulesAgain[0]->Y, 229);
  EXPECT_EQ(rulesAgain[0]->Width, rules[0]->Width);
  EXPECT_EQ(rulesAgain[1]->X, 100.5);
  EXPECT_EQ(rulesAgain[1]->Height, rules[1]->Height);
  EXPECT_EQ(Labels(again), labels);
  EXPECT_EQ(All<platform::StringShape>(again).back()->Y, All<platform::StringShape>(group).back()->Y);
}

TEST(GridDraw, NegativeMinimumGetsSignedLabelsAndAZeroLine) {
  Chart123Grid g = MakeGrid(1, false, 10, -20, 80);
  platform::Group2DPtr group = g.Draw();
  std::vector<std::string> labels = Labels(group);
  // Eleven values from -20 up, 0 written as the pattern gives it, and the
  // zero label last.
  std::vector<std::string> expected = {"-20", "-10", "", "10", "20", "30", "40", "50", "60", "70", "80", ""};
  EXPECT_EQ(labels, expected);
  auto texts = All<platform::StringShape>(group);
  EXPECT_EQ(texts.front()->Y, 250);  // the base
  EXPECT_EQ(texts.back()->Y, 210);   // one fifth of the extent above the bottom
  auto rules = All<platform::RectShape>(group);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[2]->Y, 211);
  EXPECT_EQ(rules[2]->Height, 1);

  // Stacked: the scale follows the stacked extremes, the labels start at MinValue.
  Chart123Grid s = MakeGrid(1, false, 10, -10, 50);
  s.StackedValue = true;
  s.ChartData->StackedMinValue = -20;
  s.ChartData->StackedMaxValue = 180;
  labels = Labels(s.Draw());
  EXPECT_EQ(labels.front(), "-10");
  EXPECT_EQ(labels[10], "190");
}

TEST(GridDraw, OneInterval) {
  Chart123Grid g = MakeGrid(1, false, 1, 0, 40);
  platform::Group2DPtr group = g.Draw();
  EXPECT_EQ(All<platform::RoundRectShape>(group).size(), 1u);  // background only
  EXPECT_EQ(All<platform::FigureShape>(group).size(), 2u);
  EXPECT_EQ(Labels(group), std::vector<std::string>{"40"});
  Chart123Grid n = MakeGrid(1, false, 1, -5, 40);
  EXPECT_EQ(Labels(n.Draw()), (std::vector<std::string>{"-5", "40", ""}));
}

TEST(GridDraw, ThreeDWallsSlantsAndShiftedLabels) {
  Chart123Grid g = MakeGrid(1, true, 4, 0, 100);
  g.AltColorTransparent = 0;
  platform::Group2DPtr group = g.Draw();
  // Bands 1 and 3 are not appended at opacity 0; their walls are.
  EXPECT_EQ(All<platform::RoundRectShape>(group).size(), 1u);
  auto figures = All<platform::FigureShape>(group);
  ASSERT_EQ(figures.size(), 2u + 5u * 2u);
  auto wall = figures[0];
  EXPECT_EQ(wall->Fill, 0);
  ASSERT_EQ(wall->Points().size(), 4u);
  // Band 1 spans rows 151..201 (moved down by half the border): its wall
  // runs from the plot's left edge out to the 3D offset.
  EXPECT_EQ(wall->Points()[0], (platform::PointF{70, 171}));
  EXPECT_EQ(wall->Points()[1], (platform::PointF{100, 151}));
  EXPECT_EQ(wall->Points()[2], (platform::PointF{100, 201}));
  EXPECT_EQ(wall->Points()[3], (platform::PointF{70, 221}));
  // Each grid line has a slanted companion 30 left and 20 down.
  auto slant = figures[3];
  EXPECT_EQ(slant->Points()[0], (platform::PointF{100, 50}));
  EXPECT_EQ(slant->Points()[1], (platform::PointF{70, 70}));
  // Side line and base line each get a twin; labels move by the offset.
  EXPECT_EQ(All<platform::RectShape>(group).size(), 4u);
  auto label = All<platform::StringShape>(group).front();
  EXPECT_EQ(label->X, 45);
  EXPECT_EQ(label->Y, 50 + 150 + 20);
}

TEST(GridDraw, HorizontalValueAxis) {
  // The scale comes from the narrowed width, the step does not: the last
  // label shows a little more than the range.
  Chart123Grid g = MakeGrid(0, false, 10, 0, 1000, 100, 80);
  platform::Group2DPtr group = g.Draw();
  auto texts = All<platform::StringShape>(group);
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts.back()->Text, "1010");
  EXPECT_EQ(texts.front()->X, 110);
  EXPECT_EQ(texts.front()->Y, 150);
  auto bands = All<platform::RoundRectShape>(group);
  ASSERT_EQ(bands.size(), 6u);
  EXPECT_EQ(bands[1]->X, 185);  // band 1, counted from the right
  EXPECT_EQ(bands[1]->Width, 10);
  EXPECT_EQ(bands[1]->Height, 78);

  // A negative minimum puts value 0 as far right of the first label as the
  // scale says.
  Chart123Grid n = MakeGrid(0, false, 10, -100, 100, 101, 80);
  group = n.Draw();
  auto rules = All<platform::RectShape>(group);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[2]->X, 150);
  EXPECT_EQ(rules[2]->Width, 1);
  EXPECT_EQ(All<platform::StringShape>(group).back()->X, 150);
}

TEST(GridDraw, NoIntervalsOrNoRangeDrawNoScale) {
  // Without an interval, or with a table whose values give no range, there
  // is nothing to divide by: the plot area and its axis lines only.
  for (auto grid : {MakeGrid(1, false, 0, 0, 50), MakeGrid(1, false, 5, 0, 0), MakeGrid(0, true, 5, 0, -100000)}) {
    platform::Group2DPtr group = grid.Draw();
    EXPECT_TRUE(Labels(group).empty());
    for (auto& f : All<platform::FigureShape>(group))
      for (auto& p : f->Points()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GE(All<platform::RectShape>(group).size(), 2u);
  }
}

TEST(GridDraw, RendersBandsOverTheBackground) {
  Chart123Grid g = MakeGrid(1, false, 4, 0, 100);
  g.AltColorTransparent = 100;
  auto pic = std::make_shared<platform::Picture>(500, 300, 24);
  auto gr = pic->NewGraphics();
  gr->DrawObject(*g.Draw(), 0, 0);
  EXPECT_EQ(pic->Pixel(300, 225), RGB(255, 255, 255));  // interval 0: background
  EXPECT_EQ(pic->Pixel(300, 175), RGB(92, 197, 109));   // interval 1: band
  EXPECT_EQ(pic->Pixel(300, 150), RGB(0, 0, 0));        // a grid line
}

}  // namespace
