// The chart's layout: type flags, the plot area and axis areas, the title
// and legend bands, row theming, the plot dispatch and the draw passes.

#include <gtest/gtest.h>

#include <memory>

#include "charts/Chart123.h"
#include "charts/NilObject.h"
#include "platform/graphics.h"
#include "platform/picture.h"

using namespace charts;
using platform::RGB;

namespace {

struct Rect {
  double x, y, width, height;
};

void ExpectRect(const ThemeStyle& s, Rect r, const char* what) {
  EXPECT_NEAR(s.x, r.x, 1e-3) << what;
  EXPECT_NEAR(s.y, r.y, 1e-3) << what;
  EXPECT_NEAR(s.width, r.width, 1e-3) << what;
  EXPECT_NEAR(s.height, r.height, 1e-3) << what;
}

// Draws the chart into a white picture of the size.
std::shared_ptr<platform::Picture> DrawChart(Chart123& c, int w, int h, int x = 0, int y = 0) {
  auto pic = std::make_shared<platform::Picture>(w, h, 24);
  auto g = pic->NewGraphics();
  c.Draw(*g, x, y, w, h);
  return pic;
}

TEST(GridSetup, FlagsPerChartType) {
  struct Row {
    int type;
    bool stacked, hide;
    int direction;
    bool threeD;
  } rows[] = {
      {1, false, false, 1, false},  {2, true, false, 1, false},  {3, false, false, 0, false},
      {4, true, false, 0, false},   {5, false, false, 1, false}, {6, false, false, 1, false},
      {7, true, false, 1, false},   {8, false, true, 1, false},  {9, false, false, 1, false},
      {10, false, false, 1, true},  {11, true, false, 1, true},  {12, false, false, 0, true},
      {13, true, false, 0, true},   {14, false, false, 1, true}, {15, false, false, 1, true},
      {16, true, false, 1, true},   {17, false, true, 1, true},  {0, false, false, 1, false},
      {18, false, false, 1, false}, {-4, false, false, 1, false},
  };
  Chart123Grid grid;
  for (const Row& r : rows) {
    grid.Setup(13);  // every call writes all four flags
    grid.Setup(r.type);
    EXPECT_EQ(grid.StackedValue, r.stacked) << r.type;
    EXPECT_EQ(grid.HideGrid, r.hide) << r.type;
    EXPECT_EQ(grid.RowDirection, r.direction) << r.type;
    EXPECT_EQ(grid.ThreeD, r.threeD) << r.type;
  }
}

TEST(GridLayout, ThreeDColumnWithBothAxes) {
  Chart123Grid grid;
  auto graph = std::make_shared<Chart123Graph>();
  grid.Setup(10);
  grid.CalculateSize(2, 62, 618, 238.12f, graph);
  ExpectRect(*grid.yAxis, {48.18, 64.3812, 35, 198.3576}, "y axis");
  ExpectRect(*grid.xAxis, {73.18, 282.7388, 540.64, 35}, "x axis");
  ExpectRect(*grid.Style, {73.18, 64.3812, 540.64, 198.3576}, "plot");
  ExpectRect(*graph->Style, {73.18, 64.3812, 540.64, 198.3576}, "graph");
  EXPECT_EQ(graph->xAxis, grid.xAxis);  // the same records, not copies
  EXPECT_EQ(graph->yAxis, grid.yAxis);
}

TEST(GridLayout, PiesAndInvisibleAxes) {
  // Pies: the margin rectangle, nothing else touched, no axis handed over.
  Chart123Grid pie;
  auto graph = std::make_shared<Chart123Graph>();
  pie.Setup(17);
  pie.CalculateSize(0, 0, 400, 300, graph);
  ExpectRect(*graph->Style, {4, 3, 392, 294}, "pie");
  ExpectRect(*pie.Style, {0, 0, 0, 0}, "pie grid");
  EXPECT_EQ(graph->xAxis, nullptr);

  // No axis areas: the margin rectangle, 30 narrower in 3D.
  Chart123Grid bare;
  bare.xAxis->Visible = false;
  bare.yAxis->Visible = false;
  bare.Setup(1);
  bare.CalculateSize(0, 0, 400, 300, graph);
  ExpectRect(*graph->Style, {4, 3, 392, 294}, "flat");
  bare.Setup(10);
  bare.CalculateSize(0, 0, 400, 300, graph);
  ExpectRect(*graph->Style, {34, 3, 362, 294}, "3D");

  // Only the y axis: as high as the margin rectangle.
  Chart123Grid yOnly;
  yOnly.xAxis->Visible = false;
  yOnly.Setup(1);
  yOnly.CalculateSize(0, 0, 400, 300, graph);
  EXPECT_NEAR(yOnly.yAxis->height, 294, 1e-3);

  // Only the x axis: the hidden y axis still loses 35 on every call.
  Chart123Grid xOnly;
  xOnly.yAxis->Visible = false;
  xOnly.yAxis->height = 100;
  xOnly.Setup(1);
  xOnly.CalculateSize(0, 0, 400, 300, graph);
  xOnly.CalculateSize(0, 0, 400, 300, graph);
  EXPECT_NEAR(xOnly.yAxis->height, 30, 1e-3);
  ExpectRect(*graph->Style, {4, 3, 392, 259}, "x only");

  // Margins of 0 use the rectangle as given.
  Chart123Grid exact;
  exact.Style->BorderSpaceHorz = 0;
  exact.Style->BorderSpaceVert = 0;
  exact.Setup(8);
  exact.CalculateSize(5, 6, 70, 80, graph);
  ExpectRect(*graph->Style, {5, 6, 70, 80}, "no margins");

  EXPECT_THROW(exact.CalculateSize(5, 6, 70, 80, nullptr), NilObjectException);
}

// ------------------------------------------------------------------ chart

// The chart as the chart control sets it up.
std::shared_ptr<Chart123> ControlChart() {
  auto c = std::make_shared<Chart123>();
  c->ChartTheme->SetBlueTheme();
  c->ChartTitle->Text = std::string(39, ' ');
  c->ChartTitle->Visible = true;
  c->ChartLegend->Align = 3;
  c->ChartLegend->Visible = true;
  return c;
}

TEST(ChartLayout, ScoreHistoryChart) {
  auto c = ControlChart();
  c->ChartType = 10;
  DrawChart(*c, 622, 332);
  ExpectRect(*c->Style, {0, 0, 622, 332}, "chart");
  ExpectRect(*c->BackGround, {0, 0, 622, 332}, "background");
  ExpectRect(*c->ChartTitle, {2, 2, 622, 60}, "title");
  EXPECT_EQ(c->ChartTitle->fontsize, 20);
  ExpectRect(*c->ChartLegend, {32.9, 300.12, 556.2, 29.88}, "legend");
  EXPECT_EQ(c->ChartLegend->fontsize, 5);
  EXPECT_FLOAT_EQ(c->ChartLegend->BorderSpaceHorz, 10);
  ExpectRect(*c->ChartGraph->Style, {73.18, 64.3812, 540.64, 198.3576}, "plot");

  // Nothing builds up from one draw to the next.
  DrawChart(*c, 622, 332);
  ExpectRect(*c->ChartLegend, {32.9, 300.12, 556.2, 29.88}, "legend again");
  ExpectRect(*c->ChartGraph->Style, {73.18, 64.3812, 540.64, 198.3576}, "plot again");
}

TEST(ChartLayout, TitleAndLegendBands) {
  // With the grid's margins and axes off, the plot rectangle is the room
  // the title and legend leave.
  struct Case {
    std::string title;
    bool titleVisible, legendVisible;
    int align;
    Rect plot;
  } cases[] = {
      {std::string(39, ' '), true, false, 3, {2, 62, 618, 268}},
      {"", true, false, 3, {2, 2, 618, 328}},
      {"Scores", false, false, 3, {2, 2, 618, 328}},
      {"", true, true, 0, {85.97, 2, 534.03, 328}},
      {"", true, true, 1, {2, 2, 534.03, 328}},
      {"", true, true, 2, {2, 31.88, 618, 298.12}},
      {"", true, true, 3, {2, 2, 618, 298.12}},
      {"", true, true, 7, {2, 2, 618, 328}},
  };
  for (const Case& k : cases) {
    auto c = ControlChart();
    c->ChartType = 1;
    c->ChartTitle->Text = k.title;
    c->ChartTitle->Visible = k.titleVisible;
    c->ChartLegend->Visible = k.legendVisible;
    c->ChartLegend->Align = k.align;
    c->ChartGrid->Style->BorderSpaceHorz = 0;
    c->ChartGrid->Style->BorderSpaceVert = 0;
    c->ChartGrid->xAxis->Visible = false;
    c->ChartGrid->yAxis->Visible = false;
    DrawChart(*c, 622, 332);
    SCOPED_TRACE("title '" + k.title + "' align " + std::to_string(k.align));
    const ThemeStyle& plot = *c->ChartGraph->Style;
    ExpectRect(plot, k.plot, "plot");
  }
}

TEST(ChartLayout, LegendSidesAndOtherAlignments) {
  auto c = ControlChart();
  c->ChartTitle->Text = "";
  c->ChartLegend->Align = 1;
  DrawChart(*c, 622, 332);
  // 15 % of the width, less 10 %, at the right of the free room.
  ExpectRect(*c->ChartLegend, {2 + 618 - 83.97, 18.4, 83.97, 295.2}, "right legend");
  EXPECT_EQ(c->ChartLegend->fontsize, 10);  // only top and bottom legends set it

  c->ChartLegend->Align = 9;
  DrawChart(*c, 622, 332);
  ExpectRect(*c->ChartLegend, {2, 2, 618, 328}, "no side");
}

TEST(ChartLayout, OffsetMovesOnlyTheChartRectangle) {
  auto c = ControlChart();
  c->ChartType = 10;
  DrawChart(*c, 622, 332, 10, 20);
  ExpectRect(*c->BackGround, {10, 20, 622, 332}, "background");
  ExpectRect(*c->ChartTitle, {2, 2, 622, 60}, "title");
  ExpectRect(*c->ChartGraph->Style, {73.18, 64.3812, 540.64, 198.3576}, "plot");
}

TEST(ChartLayout, InvisibleGridKeepsTheLastPlotRectangle) {
  auto c = ControlChart();
  c->ChartGrid->Style->Visible = false;
  DrawChart(*c, 622, 332);
  ExpectRect(*c->ChartGraph->Style, {0, 0, 0, 0}, "before any layout");
  c->ChartGrid->Style->Visible = true;
  DrawChart(*c, 622, 332);
  c->ChartGrid->Style->Visible = false;
  DrawChart(*c, 300, 200);
  EXPECT_NEAR(c->ChartGraph->Style->width, 540.64 + 30, 1e-3);  // type 1: no 3D room
}

TEST(ChartTheming, RowsTakeTheirOwnOrNumberedStyles) {
  auto c = ControlChart();
  c->ChartData->AddRow("Ventilation", "", {40});
  c->ChartData->AddRow("Pumps", "row9", {55});
  c->ChartData->AddRow("Ladders", "", {61});
  c->MultiChartData->AddRow("a", "", {1});
  c->MultiChartData->AddRow("b", "", {2});
  DrawChart(*c, 622, 332);
  EXPECT_EQ(c->ChartData->RowStyle[0]->FillColor, RGB(104, 174, 246));  // row1
  EXPECT_EQ(c->ChartData->RowStyle[1]->FillColor, RGB(47, 131, 195));   // row9
  EXPECT_EQ(c->ChartData->RowStyle[2]->FillColor, RGB(121, 150, 181));  // row3
  // The second table counts from row6, themed even without a second plot.
  EXPECT_EQ(c->MultiChartData->RowStyle[0]->FillColor, RGB(86, 182, 80));
  EXPECT_EQ(c->MultiChartData->RowStyle[1]->FillColor, RGB(250, 182, 222));
  EXPECT_EQ(c->ChartGraph->ChartData, c->ChartData);

  // A changed style name shows at the next draw.
  c->ChartData->RowStyleName[0] = "row10";
  DrawChart(*c, 622, 332);
  EXPECT_EQ(c->ChartData->RowStyle[0]->FillColor, RGB(249, 72, 72));

  // A row without a style record stops the draw.
  c->ChartData->SetRows(3);
  EXPECT_THROW(DrawChart(*c, 622, 332), NilObjectException);
}

TEST(ChartDraw, PlotOptionsAndSecondPass) {
  auto c = ControlChart();
  c->Style->Gradient = true;
  c->Style->Shadow = true;
  c->Style->FillTransparent = 60;
  c->Style->FillColor = RGB(1, 2, 3);
  c->MultiChartData->AddRow("a", "", {3, -9});
  c->MultiChartData->AddRow("b", "", {4, 2});
  DrawChart(*c, 622, 332);
  const ThemeStyle& plot = *c->ChartGraph->Style;
  EXPECT_TRUE(plot.Gradient);
  EXPECT_TRUE(plot.Shadow);
  EXPECT_EQ(plot.FillTransparent, 60);
  EXPECT_EQ(plot.FillColor, RGB(0, 0, 0));  // nothing else is copied
  EXPECT_EQ(c->MultiChartData->StackedMaxValue, 0);  // no second pass yet
  EXPECT_EQ(c->ChartGraph->ChartData, c->ChartData);

  c->MultiChartType = 5;
  DrawChart(*c, 622, 332);
  EXPECT_EQ(c->MultiChartData->StackedMaxValue, 7);
  EXPECT_EQ(c->MultiChartData->StackedMinValue, -7);
  EXPECT_EQ(c->ChartGraph->ChartData, c->MultiChartData);
}

TEST(ChartDraw, ClearsTwiceTheSizeAndDrawsBackgroundAndTitle) {
  auto pic = std::make_shared<platform::Picture>(200, 120, 24);
  auto g = pic->NewGraphics();
  g->SetForeColor(RGB(0, 0, 0));
  g->FillRect(0, 0, 200, 120);
  Chart123 c;
  c.ChartTitle->Visible = false;
  c.Draw(*g, 0, 0, 80, 50);
  EXPECT_EQ(pic->Pixel(150, 90), RGB(255, 255, 255));  // inside twice the size
  EXPECT_EQ(pic->Pixel(170, 110), RGB(0, 0, 0));

  c.BackGround->FillStyle = 1;
  c.BackGround->FillColor = RGB(200, 30, 30);
  c.ChartTitle->Visible = true;
  c.ChartTitle->Text = "MMMM";
  c.Draw(*g, 0, 0, 200, 120);
  EXPECT_EQ(pic->Pixel(5, 110), RGB(200, 30, 30));
  // The title, 20 pixels high and bold, centred in its 60-pixel band.
  int ink = 0;
  for (int y = 15; y < 45; ++y)
    for (int x = 70; x < 130; ++x)
      if (pic->Pixel(x, y) == RGB(0, 0, 0)) ++ink;
  EXPECT_GT(ink, 50);
  auto title = std::dynamic_pointer_cast<platform::StringShape>(c.DrawChartTitle()->Item(0));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->X, 100);
  EXPECT_EQ(title->Y, 30);
  EXPECT_TRUE(title->Bold);
  EXPECT_EQ(title->TextSize, 20);
}

TEST(ChartDraw, MissingPartsRaiseTheNilObjectError) {
  auto c = ControlChart();
  c->ChartData = nullptr;
  EXPECT_THROW(DrawChart(*c, 100, 100), NilObjectException);
  auto d = ControlChart();
  d->ChartGraph = nullptr;
  EXPECT_THROW(DrawChart(*d, 100, 100), NilObjectException);
}

TEST(PlotDispatch, TypeCodesAndDepthShifts) {
  Chart123Graph graph;
  platform::Picture pic(10, 10, 24);
  auto g = pic.NewGraphics();
  EXPECT_FALSE(graph._Untitled_Action());
  for (int type : {14, 15, 16}) {
    graph.Draw(*g, type);
    EXPECT_EQ(graph.X3D, -6) << type;
    EXPECT_EQ(graph.Y3D, 12) << type;
    graph.Draw(*g, type - 9);  // the flat line, area and stacked area
    EXPECT_EQ(graph.X3D, 0) << type;
    EXPECT_EQ(graph.Y3D, 0) << type;
  }
  platform::Group2DPtr first = graph.Draw(*g, 0);
  platform::Group2DPtr second = graph.Draw(*g, 18);
  platform::Group2DPtr third = graph.Draw(*g, -3);
  ASSERT_TRUE(first && second && third);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Count() + second->Count() + third->Count(), 0);
  EXPECT_EQ(graph.ChartObjs, third);
}

}  // namespace
