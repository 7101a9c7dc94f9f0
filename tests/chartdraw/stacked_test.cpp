// Stacked column, bar and area charts, flat and 3D.

#include "plot_fixture.h"

using namespace chartdraw_test;

namespace {

// Two stacks: row 0 holds 3 and 5, row 1 holds 2 and 5; sums 5 and 10.
void TwoStacks(Plot& p) { p.Rows({{3, 5}, {2, 5}}); }

TEST(StackedColumnChart, SegmentsPileUpFromTheBottomEdge) {
  Plot p;
  TwoStacks(p);
  p.data->RowStyle[1]->FillTransparent = 40;
  platform::Group2DPtr g = p.Draw(2);
  // Per stack: segment and label per row, then the stack's title.
  ASSERT_EQ(Kinds(g), "BTBTTBTBTT");
  struct Seg {
    int at;
    double x, y, height, labelY;
  } segs[] = {{0, 200, 220, 60, 205}, {2, 200, 170, 40, 165}, {5, 400, 200, 100, 165}, {7, 400, 100, 100, 65}};
  for (const Seg& s : segs) {
    SCOPED_TRACE(s.at);
    auto bar = At<platform::RoundRectShape>(g, s.at);
    EXPECT_EQ(bar->Width, 180);
    EXPECT_DOUBLE_EQ(bar->Height, s.height);
    ExpectAt(*bar, s.x, s.y);
    EXPECT_EQ(bar->BorderColor, RGB(0, 0, 0));
    EXPECT_EQ(bar->CornerWidth, 0);
    ExpectAt(*At<platform::StringShape>(g, s.at + 1), s.x, s.labelY);
  }
  // The second stack fills the plot exactly.
  auto topSeg = At<platform::RoundRectShape>(g, 7);
  EXPECT_DOUBLE_EQ(topSeg->Y - topSeg->Height / 2, 50);
  EXPECT_EQ(At<platform::RoundRectShape>(g, 2)->Fill, 40);  // the row's own opacity
  ExpectAt(*At<platform::StringShape>(g, 4), 200, 270);
  ExpectAt(*At<platform::StringShape>(g, 9), 400, 270);
}

TEST(StackedColumnChart, ThreeDShowsTheTopOnlyOnTheLastSegment) {
  Plot p;
  TwoStacks(p);
  platform::Group2DPtr g = p.Draw(11);
  // Row 0: segment, side face, label; row 1: segment, top, side, label.
  ASSERT_EQ(Kinds(g), "BFTBFFTTBFTBFFTT");
  ExpectAt(*At<platform::RoundRectShape>(g, 0), 185, 240);
  // A segment fills its slot, so the box is 15 deep and 18 high.
  auto seg = At<platform::RoundRectShape>(g, 3);  // 180 x 40 centred at (185, 190)
  ExpectPoints(At<platform::FigureShape>(g, 4)->Points(), {{95, 170}, {110, 152}, {290, 152}, {275, 170}});
  ExpectPoints(At<platform::FigureShape>(g, 5)->Points(), {{275, 170}, {290, 152}, {290, 192}, {275, 210}});
  EXPECT_EQ(At<platform::FigureShape>(g, 4)->FillColor, RGB(210, 70, 70));
  ExpectAt(*seg, 185, 190);
  ExpectAt(*At<platform::StringShape>(g, 7), 200 - 30, 270 + 20);
}

TEST(StackedBarChart, SegmentsRunRightFromTheLeftEdge) {
  Plot p;
  TwoStacks(p);
  platform::Group2DPtr g = p.Draw(4);
  ASSERT_EQ(Kinds(g), "BTBTTBTBTT");
  struct Seg {
    int at;
    double x, y, width;
  } segs[] = {{0, 160, 95, 120}, {2, 260, 95, 80}, {5, 200, 195, 200}, {7, 400, 195, 200}};
  for (const Seg& s : segs) {
    SCOPED_TRACE(s.at);
    auto bar = At<platform::RoundRectShape>(g, s.at);
    EXPECT_EQ(bar->Height, 90);
    EXPECT_DOUBLE_EQ(bar->Width, s.width);
    ExpectAt(*bar, s.x, s.y);
  }
  ExpectAt(*At<platform::StringShape>(g, 1), 207, 95);
  auto title = At<platform::StringShape>(g, 9);
  ExpectAt(*title, 75, 50 + 150);
  EXPECT_DOUBLE_EQ(title->Rotation, -1.57);
}

TEST(StackedBarChart, ThreeDShowsTheEndOnlyOnTheLastSegment) {
  Plot p;
  TwoStacks(p);
  p.graph.Style->Gradient = true;
  platform::Group2DPtr g = p.Draw(13);
  auto first = At<platform::RoundRectShape>(g, 0);
  EXPECT_EQ(first->Height, 70);
  ExpectAt(*first, 130, 125);
  // Row 0: its top face only (the bar fills its slot: 70 / 4 = 17 high),
  // and the hatch over the end face's place all the same.
  ExpectPoints(At<platform::FigureShape>(g, 1)->Points(), {{70, 90}, {85, 73}, {205, 73}, {190, 90}});
  auto hatch = At<platform::FigureShape>(g, 2);
  ExpectPoints(hatch->Points(), {{190, 89}, {205, 74}});
  EXPECT_EQ(hatch->FillColor, RowColour(0));
  // Row 1: segment, then its end face before its top face.
  std::string kinds = Kinds(g);
  size_t second = kinds.find('B', 1);
  ASSERT_NE(second, std::string::npos);
  auto seg = At<platform::RoundRectShape>(g, int(second));
  double right = seg->X + seg->Width / 2, top = seg->Y - seg->Height / 2;
  ExpectPoints(At<platform::FigureShape>(g, int(second) + 1)->Points(),
               {{right, top}, {right + 15, top - 17}, {right + 15, top + 70 - 17}, {right, top + 70}});
}

TEST(StackedAreaChart, FlatBandsLieOnTheRowsBelow) {
  // Sums 20, 30, 40 over a plot 200 high: 5 pixels per unit, columns 200 apart.
  Plot p;
  p.Rows({{10, 20, 30}, {10, 10, 10}});
  platform::Group2DPtr g = p.Draw(7);
  // Bands inserted at the back (row 1 behind row 0), markers in order,
  // the inner column line inserted at position 4, the titles last.
  ASSERT_EQ(Kinds(g), "FFOOFOOOOTTT");
  auto row1 = At<platform::FigureShape>(g, 0);
  auto row0 = At<platform::FigureShape>(g, 1);
  ExpectPoints(row0->Points(), {{100, 200}, {300, 150}, {500, 100}, {500, 249}, {100, 249}, {100, 200}});
  ExpectPoints(row1->Points(),
               {{100, 150}, {300, 100}, {500, 50}, {500, 100}, {300, 150}, {100, 200}, {100, 150}});
  EXPECT_EQ(row1->FillColor, RowColour(1));
  ExpectAt(*At<platform::OvalShape>(g, 2), 100, 200);
  ExpectAt(*At<platform::OvalShape>(g, 3), 300, 150);
  ExpectPoints(At<platform::FigureShape>(g, 4)->Points(), {{300, 100}, {300, 250}});
  ExpectAt(*At<platform::StringShape>(g, 11), 500, 270);
}

TEST(StackedAreaChart, ThreeDNarrowsThePlotAndFacesTheTopBand) {
  Plot p;
  p.Rows({{10, 20, 30}, {10, 10, 10}});
  platform::Group2DPtr g = p.Draw(16);
  EXPECT_FLOAT_EQ(p.graph.Style->width, 392);
  // Row 0: side face; row 1 (the top band): two top faces and a side face;
  // the inner column line between the top faces, at position 4.
  ASSERT_EQ(Kinds(g), "FFFFFFFTTT");
  // Columns 196 apart from x 85; the front plane 15 lower.
  auto row0 = At<platform::FigureShape>(g, 1);
  ExpectPoints(row0->Points(), {{85, 215}, {281, 165}, {477, 115}, {477, 264}, {85, 264}, {85, 215}});
  auto firstTop = At<platform::FigureShape>(g, 3);  // row 1 segment 0, rising
  ExpectPoints(firstTop->Points(), {{100, 150}, {296, 100}, {281, 115}, {85, 165}});
  EXPECT_EQ(firstTop->FillColor, RGB(185, 45, 45));
  ExpectAt(*At<platform::StringShape>(g, 8), 100 + 196 - 30, 270 + 15);
  // Less than two columns: nothing to spread, nothing drawn.
  Plot one;
  one.Rows({{10}, {20}});
  EXPECT_EQ(one.Draw(16)->Count(), 0);
}

}  // namespace
