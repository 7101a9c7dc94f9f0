// Line and area charts, flat and 3D.

#include "plot_fixture.h"

using namespace chartdraw_test;

namespace {

// ------------------------------------------------------------------ line chart

TEST(LineChart, FlatSegmentsWithAMarkerOnEveryPoint) {
  // Plot (100, 50) 400 by 200, values 20, 60, 100 of 0..100: 200 apart,
  // 1.9 pixels per unit, zero at 250.
  Plot p;
  p.Rows({{20, 60, 100}});
  platform::Group2DPtr g = p.Draw(5);
  // Each segment is followed by the marker at its start. The last point starts no segment, so its
  // marker comes straight after the one before it, ahead of the three titles.
  ASSERT_EQ(Kinds(g), "FOFOOTTT");
  auto first = At<platform::FigureShape>(g, 0);
  ExpectPoints(first->Points(), {{100, 212}, {300, 136}});
  EXPECT_EQ(first->BorderColor, RowColour(0));
  ExpectPoints(At<platform::FigureShape>(g, 2)->Points(), {{300, 136}, {500, 60}});
  const PointF marks[] = {{100, 212}, {300, 136}, {500, 60}};
  const int at[] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    auto m = At<platform::OvalShape>(g, at[i]);
    ExpectAt(*m, marks[i].x, marks[i].y);
    EXPECT_EQ(m->Width, 12);
    EXPECT_EQ(m->BorderColor, RowColour(0));
    EXPECT_EQ(m->FillColor, RGB(255, 255, 255));
  }
  ExpectAt(*At<platform::StringShape>(g, 6), 300, 270);
}

TEST(LineChart, ThreeDRibbonsStandUprightAtTheirOuterEnds) {
  Plot p;
  p.Rows({{20, 60, 100}, {50, 50, 10}});
  platform::Group2DPtr g = p.Draw(14);
  ASSERT_EQ(Kinds(g), "FFFFTTT");  // no markers in 3D
  // All points stand 15 left of their flat places. The lower edge lies 12 down, and 6 left only at
  // the inner joint: (285, 136) gives (279, 148), while the outer end (85, 212) gives (85, 224).
  ExpectPoints(At<platform::FigureShape>(g, 0)->Points(), {{85, 212}, {85, 224}, {279, 148}, {285, 136}, {85, 212}});
  // Starts with the same slanted edge that ends the first ribbon, so the two meet without a gap.
  ExpectPoints(At<platform::FigureShape>(g, 1)->Points(),
               {{285, 136}, {279, 148}, {485, 72}, {485, 60}, {285, 136}});
  // Rising in the row colour; level and falling a shade darker.
  EXPECT_EQ(At<platform::FigureShape>(g, 0)->FillColor, RowColour(0));
  // Row 1 runs 50, 50, 10: one level ribbon, then a falling one. Its colour (200, 60, 60) loses 20
  // per channel.
  EXPECT_EQ(At<platform::FigureShape>(g, 2)->FillColor, RGB(180, 40, 40));
  EXPECT_EQ(At<platform::FigureShape>(g, 3)->FillColor, RGB(180, 40, 40));
  EXPECT_EQ(At<platform::FigureShape>(g, 0)->BorderColor, RGB(0, 0, 0));
  ExpectAt(*At<platform::StringShape>(g, 5), 300 - 30, 270 + 20);
}

TEST(LineChart, EdgeTables) {
  {
    SCOPED_TRACE("3D without rows: titles unshifted");
    Plot p;
    p.data->SetColumns(2);
    platform::Group2DPtr g = p.Draw(14);
    ASSERT_EQ(Kinds(g), "TT");
    ExpectAt(*At<platform::StringShape>(g, 1), 500, 270);
  }
  {
    SCOPED_TRACE("one column: a marker per row on the left edge");
    Plot p;
    p.Rows({{40}, {80}});
    platform::Group2DPtr g = p.Draw(5);
    // One column leaves no pair of points to join, so no figure appears.
    ASSERT_EQ(Kinds(g), "OOT");
    ExpectAt(*At<platform::OvalShape>(g, 0), 100, 155);  // 190 / 80 pixels per unit
    ExpectAt(*At<platform::OvalShape>(g, 1), 100, 60);
    ExpectAt(*At<platform::StringShape>(g, 2), 100, 270);
  }
  {
    SCOPED_TRACE("negative minimum at the bottom edge");
    Plot p;
    p.Rows({{-20, 80}});
    auto seg = At<platform::FigureShape>(p.Draw(5), 0);
    // The range is -20 to 80, so 1.9 pixels per unit and zero at 212: -20 lands at 212 + 38 = 250
    // and 80 at 212 - 152 = 60.
    ExpectPoints(seg->Points(), {{100, 250}, {500, 60}});
  }
}

// ------------------------------------------------------------------ area chart

TEST(AreaChart, FlatAreaClosesOnePixelAboveTheZeroLine) {
  // Plot (0, 0) 300 by 100, values -10 and 10: 4.75 pixels per unit, zero
  // at 52.5; the area crosses its floor.
  Plot p(0, 0, 300, 100);
  p.Rows({{-10, 10}});
  p.graph.Style->FillTransparent = 70;
  platform::Group2DPtr g = p.Draw(6);
  ASSERT_EQ(Kinds(g), "FTT");
  auto area = At<platform::FigureShape>(g, 0);
  // The outline runs along the values from left to right, then back along the floor at 52.5 - 1 =
  // 51.5.
  ExpectPoints(area->Points(), {{0, 100}, {300, 5}, {300, 51.5}, {0, 51.5}, {0, 100}});
  EXPECT_EQ(area->FillColor, RowColour(0));
  EXPECT_EQ(area->Fill, 70);
  EXPECT_EQ(area->BorderColor, RGB(0, 0, 0));
  // The plot's opacity reaches the column titles as well as the area.
  EXPECT_EQ(At<platform::StringShape>(g, 2)->Fill, 70);
  ExpectAt(*At<platform::StringShape>(g, 2), 300, 120);
}

TEST(AreaChart, ThreeDRowsAreStaggeredAndRowZeroIsInFront) {
  Plot p;
  p.Rows({{10, 20}, {30, 20}, {30, 40}});
  p.graph.Style->FillTransparent = 80;
  platform::Group2DPtr g = p.Draw(15);
  // Last row first: its area, top face and end face; the titles last.
  ASSERT_EQ(Kinds(g), "FFFFFFFFFTT");
  // Staggers 0, -7 (from -7.5) and -15; 4.75 pixels per unit, zero at 250.
  EXPECT_DOUBLE_EQ(At<platform::FigureShape>(g, 0)->Points()[0].x, 100);
  EXPECT_DOUBLE_EQ(At<platform::FigureShape>(g, 3)->Points()[0].x, 93);
  auto area = At<platform::FigureShape>(g, 6);
  // Value 10 gives 250 - 47.5 = 202.5; the stagger moves x by -15 but leaves value heights alone.
  // The floor drops 15, from 249 to 264, and the left side is drawn at the front corner, 6 left
  // and 12 down.
  ExpectPoints(area->Points(), {{85, 202.5}, {485, 155}, {485, 264}, {79, 264}, {79, 214.5}});
  EXPECT_EQ(area->FillColor, RowColour(0));

  auto top = At<platform::FigureShape>(g, 7);
  ExpectPoints(top->Points(), {{85, 202.5}, {79, 214.5}, {479, 167}, {485, 155}, {85, 202.5}});
  EXPECT_EQ(top->FillColor, RGB(36, 87, 189));  // rising: -15
  EXPECT_EQ(top->Fill, 80);
  EXPECT_EQ(top->Border, 100);
  // Three figures per row make item 4 the top face of row 1, which goes from 30 to 20.
  EXPECT_EQ(At<platform::FigureShape>(g, 4)->FillColor, RGB(220, 80, 80));  // row 1 falls: +20

  auto end = At<platform::FigureShape>(g, 8);
  // Joins the right end of the top face's front edge, x 479, to its back edge, x 485, down to the
  // lowered floor.
  ExpectPoints(end->Points(), {{479, 167}, {485, 155}, {485, 264}, {479, 264}, {479, 167}});
  EXPECT_EQ(end->FillColor, RGB(81, 132, 234));  // +30
  EXPECT_EQ(end->Border, 80);  // the end face's outline follows the plot's opacity
  ExpectAt(*At<platform::StringShape>(g, 9), 100 - 30, 270 + 20);
}

TEST(AreaChart, SingleRowIn3DIsNotStaggered) {
  Plot p;
  p.Rows({{10, 20}});
  platform::Group2DPtr g = p.Draw(15);
  ASSERT_EQ(Kinds(g), "FFFTT");
  auto area = At<platform::FigureShape>(g, 0);
  EXPECT_DOUBLE_EQ(area->Points()[0].x, 100);
  // Point 2 is the bottom right corner, which lies at 264 for the front row of a staggered chart.
  EXPECT_DOUBLE_EQ(area->Points()[2].y, 249);  // the floor
}

}  // namespace
