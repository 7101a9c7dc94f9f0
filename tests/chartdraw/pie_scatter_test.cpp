// Pie charts, flat and 3D, and the scatter chart.

#include <cmath>

#include "plot_fixture.h"

using namespace chartdraw_test;

namespace {

constexpr double kPi = 3.141592653589793;

// How far an angle lies from the nearest whole turn.
double OffTurn(double a) { return std::remainder(a, 2 * kPi); }

TEST(PieChart, PiesShareThePlotInAGrid) {
  struct Case {
    int columns;
    float width, height;
    bool threeD;
    double diameter;
    std::vector<PointF> centres;  // of the top faces
  } cases[] = {
      {1, 400, 300, false, 300, {{210, 170}}},
      {1, 400, 300, true, 300, {{210, 158}}},  // raised by the depth of 12
      {2, 400, 300, false, 145, {{210, 95}, {210, 245}}},
      {2, 300, 400, false, 145, {{85, 220}, {235, 220}}},
      {3, 400, 300, false, 145, {{110, 95}, {310, 95}, {110, 245}}},
      {3, 400, 300, true, 136, {{110, 87}, {310, 87}, {110, 237}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " pies, " + (c.threeD ? "3D" : "flat"));
    Plot p(10, 20, c.width, c.height);
    p.Rows({std::vector<double>(size_t(c.columns), 1.0)});
    platform::Group2DPtr g = p.Draw(c.threeD ? 17 : 8);
    const int layers = c.threeD ? (c.columns == 1 ? 13 : 9) : 1;
    ASSERT_EQ(g->Count(), layers * c.columns);
    for (int j = 0; j < c.columns; ++j) {
      auto top = At<platform::ArcShape>(g, layers * j + layers - 1);
      ExpectAt(*top, c.centres[size_t(j)].x, c.centres[size_t(j)].y);
      EXPECT_DOUBLE_EQ(top->Width, c.diameter);
      EXPECT_DOUBLE_EQ(top->Height, c.diameter);
      if (c.threeD) {
        // The deepest layer: level with the cell's middle, depth / 1.5 right.
        double depth = layers - 1;
        ExpectAt(*At<platform::ArcShape>(g, layers * j), c.centres[size_t(j)].x + depth / 1.5,
                 c.centres[size_t(j)].y + depth);
      }
    }
  }
}

TEST(PieChart, SlicesFillTheCircleFromTheTopInEveryLayer) {
  Plot p(0, 0, 400, 300);
  p.Rows({{1}, {2}, {1}});
  p.data->RowStyle[0]->FillColor = RGB(200, 30, 100);
  p.graph.Style->FillTransparent = 75;

  platform::Group2DPtr flat = p.Draw(8);
  ASSERT_EQ(Kinds(flat), "AAA");
  const double sweeps[] = {kPi / 2, kPi, kPi / 2};
  const double starts[] = {-kPi / 2, 0, kPi};
  for (int k = 0; k < 3; ++k) {
    auto arc = At<platform::ArcShape>(flat, k);
    EXPECT_NEAR(arc->ArcAngle, sweeps[k], 1e-12);
    EXPECT_NEAR(arc->StartAngle, starts[k], 1e-12);
  }

  platform::Group2DPtr deep = p.Draw(17);
  ASSERT_EQ(deep->Count(), 13 * 3);
  for (int layer = 0; layer < 13; ++layer) {
    SCOPED_TRACE(layer);
    int n = 12 - layer;  // the deepest layer first
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
      auto arc = At<platform::ArcShape>(deep, 3 * layer + k);
      sum += arc->ArcAngle;
      EXPECT_EQ(arc->Fill, 75);
      ExpectAt(*arc, 200 + n / 1.5, 138 + n);
    }
    EXPECT_NEAR(sum, 2 * kPi, 1e-9);
    EXPECT_NEAR(OffTurn(At<platform::ArcShape>(deep, 3 * layer)->StartAngle + kPi / 2), 0, 1e-9);
    // Side layers in a darker shade, the top face in the row colour.
    EXPECT_EQ(At<platform::ArcShape>(deep, 3 * layer)->FillColor, n > 0 ? RGB(170, 0, 70) : RGB(200, 30, 100));
  }
}

TEST(PieChart, SignedAndEmptyColumns) {
  // Column 0 adds up to nothing and sweeps nothing; the next pie still
  // starts at the top. Column 1 is all negative and draws as if positive.
  Plot p(0, 0, 400, 300);
  p.Rows({{5, -1}, {-5, -3}});
  platform::Group2DPtr g = p.Draw(8);
  ASSERT_EQ(Kinds(g), "AAAA");
  EXPECT_EQ(At<platform::ArcShape>(g, 0)->ArcAngle, 0);
  EXPECT_EQ(At<platform::ArcShape>(g, 1)->ArcAngle, 0);
  EXPECT_NEAR(At<platform::ArcShape>(g, 2)->StartAngle, -kPi / 2, 1e-12);
  EXPECT_NEAR(At<platform::ArcShape>(g, 2)->ArcAngle, kPi / 2, 1e-12);
  EXPECT_NEAR(At<platform::ArcShape>(g, 3)->ArcAngle, 3 * kPi / 2, 1e-12);
}

TEST(ScatterChart, EveryRowIsAMarkerAtItsTwoValues) {
  Plot p;
  p.Rows({{120, 80}, {120.25, 80.25}, {10, 10}, {20, 20}});
  const int kinds[] = {0, 3, 2, 7};
  for (int r = 0; r < 4; ++r) {
    p.data->RowDataPointer[size_t(r)] = kinds[r];
    p.data->RowStyle[size_t(r)]->FillColor = RGB(200, 0, 0);
  }
  platform::Group2DPtr g = p.Draw(9);
  ASSERT_EQ(Kinds(g), "OT");  // kinds 2 and 7 draw no mark
  auto oval = At<platform::OvalShape>(g, 0);
  ExpectAt(*oval, 120, 80);
  EXPECT_EQ(oval->Width, 12);
  EXPECT_EQ(oval->BorderWidth, 4);
  EXPECT_EQ(oval->BorderColor, RGB(200, 0, 0));
  EXPECT_EQ(oval->FillColor, RGB(255, 255, 255));
  auto dollar = At<platform::StringShape>(g, 1);
  EXPECT_EQ(dollar->Text, "$");
  ExpectAt(*dollar, 120, 86);  // the fractions dropped, then 6 lower
  EXPECT_EQ(dollar->TextSize, 16);
  EXPECT_TRUE(dollar->Bold);

  // Rows of a single value read 0 for their second: on the drawing's top edge.
  Plot single;
  single.Rows({{5}});
  ExpectAt(*At<platform::OvalShape>(single.Draw(9), 0), 5, 0);
}

}  // namespace
