// Every chart type code reaches its plot, and no table, however thin or odd,
// makes a plot place a shape at an undefined or infinite position.

#include <cmath>
#include <functional>

#include "plot_fixture.h"

using namespace chartdraw_test;

namespace {

// Three rows of two values; the stacked extremes are computed.
void Sample(Plot& p) { p.Rows({{20, 60}, {40, 30}, {10, 50}}); }

TEST(Dispatch, EachTypeCodeBuildsItsPlot) {
  struct Case {
    int type;
    int bars, figures, texts, arcs, ovals;
  } cases[] = {
      // Six values: a bar and a label each; two column titles.
      {1, 6, 0, 8, 0, 0},
      {10, 6, 12, 8, 0, 0},  // top and side face per bar
      {2, 6, 0, 8, 0, 0},
      {11, 6, 8, 8, 0, 0},  // a side face per segment, a top per stack
      {3, 6, 0, 8, 0, 0},
      {12, 6, 12, 8, 0, 0},  // end and top face per bar
      {4, 6, 0, 8, 0, 0},
      {13, 6, 8, 8, 0, 0},  // a top face per segment, an end per stack
      // One segment per row, a marker per point, a title per column.
      {5, 0, 3, 2, 0, 6},
      {14, 0, 3, 2, 0, 0},
      // An area per row; in 3D a top face per segment and an end face.
      {6, 0, 3, 2, 0, 0},
      {15, 0, 9, 2, 0, 0},
      // A band per row; flat markers per point, 3D tops for the last row
      // and a side face per row.
      {7, 0, 3, 2, 0, 6},
      {16, 0, 7, 2, 0, 0},
      // A slice per row and pie; in 3D nine layers for two pies.
      {8, 0, 0, 0, 6, 0},
      {17, 0, 0, 0, 54, 0},
      {9, 0, 0, 0, 0, 3},  // a marker per row
      {0, 0, 0, 0, 0, 0},
      {18, 0, 0, 0, 0, 0},
      {-1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Plot p;
    Sample(p);
    std::string kinds = Kinds(p.Draw(c.type));
    EXPECT_EQ(CountOf(kinds, 'B'), c.bars);
    EXPECT_EQ(CountOf(kinds, 'F'), c.figures);
    EXPECT_EQ(CountOf(kinds, 'T'), c.texts);
    EXPECT_EQ(CountOf(kinds, 'A'), c.arcs);
    EXPECT_EQ(CountOf(kinds, 'O'), c.ovals);
    EXPECT_EQ(int(kinds.size()), c.bars + c.figures + c.texts + c.arcs + c.ovals) << kinds;
  }
}

TEST(Dispatch, DepthShiftsApplyOnlyToTheirCall) {
  Plot p;
  Sample(p);
  for (int type : {14, 15, 16}) {
    p.Draw(type);
    EXPECT_EQ(p.graph.X3D, -6);
    EXPECT_EQ(p.graph.Y3D, 12);
    p.Draw(type - 9);  // the flat twin
    EXPECT_EQ(p.graph.X3D, 0);
    EXPECT_EQ(p.graph.Y3D, 0);
  }
  platform::Group2DPtr first = p.Draw(1);
  int count = first->Count();
  platform::Group2DPtr second = p.Draw(8);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Count(), count);
  EXPECT_EQ(Kinds(second), "AAAAAA");
  EXPECT_FALSE(p.graph._Untitled_Action());
}

TEST(Dispatch, NoTableGivenYetDrawsNothing) {
  Plot p;
  p.graph.ChartData = nullptr;
  for (int type = 1; type <= 17; ++type) EXPECT_EQ(p.Draw(type)->Count(), 0) << type;
}

// Every position, size and angle of every shape is a finite number, and no
// value label reads as an infinity or "not a number".
void ExpectAllFinite(const platform::Group2DPtr& group) {
  for (int i = 0; i < group->Count(); ++i) {
    platform::Shape& s = *group->Item(i);
    ASSERT_TRUE(std::isfinite(s.X) && std::isfinite(s.Y)) << "shape " << i;
    ASSERT_TRUE(std::isfinite(s.Width) && std::isfinite(s.Height)) << "shape " << i;
    if (auto* f = dynamic_cast<platform::FigureShape*>(&s)) {
      for (const PointF& pt : f->Points()) ASSERT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y)) << "shape " << i;
    }
    if (auto* a = dynamic_cast<platform::ArcShape*>(&s)) {
      ASSERT_TRUE(std::isfinite(a->StartAngle) && std::isfinite(a->ArcAngle)) << "shape " << i;
    }
    if (auto* t = dynamic_cast<platform::StringShape*>(&s)) {
      EXPECT_EQ(t->Text.find("INF"), std::string::npos) << t->Text;
      EXPECT_EQ(t->Text.find("NaN"), std::string::npos) << t->Text;
    }
  }
}

TEST(Dispatch, ThinAndOddTablesDrawOnlyFinitePositions) {
  struct Table {
    const char* name;
    std::function<void(Plot&)> fill;
  } tables[] = {
      {"no rows and no columns", [](Plot&) {}},
      {"rows without values", [](Plot& p) { p.Rows({{}, {}}); }},
      {"columns without rows",
       [](Plot& p) {
         p.data->SetColumns(3);
         for (auto* t : {"A", "B", "C"}) p.data->ColumnTitle[size_t(t[0] - 'A')] = t;
       }},
      {"one row of one value", [](Plot& p) { p.Rows({{40}}); }},
      {"one row of three values", [](Plot& p) { p.Rows({{40, 10, 25}}); }},
      {"all zero", [](Plot& p) { p.Rows({{0, 0, 0}, {0, 0, 0}}); }},
      {"all the same negative value", [](Plot& p) { p.Rows({{-5, -5}, {-5, -5}}); }},
      {"columns that add up to zero", [](Plot& p) { p.Rows({{10, 0, -3}, {-10, 0, 3}}); }},
      {"negative and positive", [](Plot& p) { p.Rows({{-20, 60, 5}, {30, -10, 15}, {0, 25, -5}}); }},
      {"stacked extremes never computed",
       [](Plot& p) {
         p.Rows({{10, 20, 30}, {5, 5, 5}});
         p.data->StackedMaxValue = 0;
         p.data->StackedMinValue = 0;
       }},
  };
  for (const Table& t : tables) {
    for (int type = 1; type <= 17; ++type) {
      SCOPED_TRACE(std::string(t.name) + ", type " + std::to_string(type));
      Plot p;
      t.fill(p);
      platform::Group2DPtr group;
      ASSERT_NO_THROW(group = p.Draw(type));
      ExpectAllFinite(group);
      // A table with neither rows nor columns has nothing to draw.
      if (std::string(t.name) == "no rows and no columns") {
        EXPECT_EQ(group->Count(), 0);
      }
    }
  }
}

TEST(Dispatch, ValuesWithoutARangeLieOnTheZeroLine) {
  // All values 0: the value range is empty, so every bar has no length and
  // every point lies on the plot's bottom edge.
  Plot p;
  p.Rows({{0, 0}, {0, 0}});
  for (auto& bar : All<platform::RoundRectShape>(p.Draw(1))) {
    EXPECT_EQ(bar->Height, 0);
    EXPECT_EQ(bar->Y, 250);
  }
  for (auto& bar : All<platform::RoundRectShape>(p.Draw(3))) {
    EXPECT_EQ(bar->Width, 0);
    EXPECT_EQ(bar->X, 100);
  }
  for (auto& line : All<platform::FigureShape>(p.Draw(5)))
    for (const PointF& pt : line->Points()) EXPECT_EQ(pt.y, 250);
  // The stacked charts with extremes that were never computed.
  p.data->ChartData[0] = {10, 20, 0};
  p.data->StackedMaxValue = 0;
  for (auto& bar : All<platform::RoundRectShape>(p.Draw(2))) EXPECT_EQ(bar->Height, 0);
  // A pie whose column adds up to 0 sweeps nothing.
  p.data->ChartData[0] = {5, 0, 0};
  p.data->ChartData[1] = {-5, 0, 0};
  for (auto& arc : All<platform::ArcShape>(p.Draw(8))) EXPECT_EQ(arc->ArcAngle, 0);
}

}  // namespace
