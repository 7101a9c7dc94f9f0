// Whole charts rendered into pictures, styled as the chart control styles
// them, with the grid under the plot: the pixels show the
// plots where the shapes say they are. Each picture is also written to
// DRILLMATE_SCREENSHOT_DIR when that is set, for people to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <QDir>

#include "charts/Chart123.h"
#include "charts/modThemeStyle.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/shapes.h"

using namespace charts;
using platform::Color;
using platform::RGB;

namespace {

constexpr int kWidth = 622, kHeight = 332;  // the score history's chart control

// A chart as the chart control's Open handler leaves it.
std::unique_ptr<Chart123> StyledChart(int type, const Chart123DataPtr& data) {
  auto chart = std::make_unique<Chart123>();
  chart->ChartTheme->SetBlueTheme();
  chart->ChartType = type;
  chart->ChartData = data;
  chart->ChartGrid->ChartData = data;
  chart->ChartGrid->Intervals = 18;
  chart->ChartGrid->Style->FillColor = RGB(255, 255, 255);
  chart->ChartGrid->Style->BorderWidth = 2;
  chart->ChartGrid->AltColor = RGB(92, 197, 109);
  chart->ChartGrid->AltColorTransparent = 70;
  chart->BackGround->FillStyle = 2;
  chart->BackGround->FillColor = RGB(48, 97, 163);
  chart->BackGround->GradientColor = RGB(186, 204, 225);
  chart->ChartTitle->Text = std::string(39, ' ');
  chart->ChartLegend->Align = 3;
  chart->ChartLegend->FillStyle = 2;
  chart->ChartLegend->FillColor = RGB(48, 97, 163);
  chart->ChartLegend->GradientColor = RGB(186, 204, 225);
  chart->ChartLegend->BorderWidth = 2;
  chart->ChartLegend->BorderTransparent = 100;
  return chart;
}

// The chart as its control renders it, with the grid added under the plot:
// the plot's group is painted again over the grid.
std::shared_ptr<platform::Picture> Render(Chart123& chart, const std::string& name) {
  auto pic = std::make_shared<platform::Picture>(kWidth, kHeight, 24);
  {
    auto g = pic->NewGraphics();
    chart.Draw(*g, 0, 0, kWidth, kHeight);
    if (!chart.ChartGrid->HideGrid) {
      g->DrawObject(*chart.ChartGrid->Draw(), 0, 0);
      g->DrawObject(*chart.ChartGraph->ChartObjs, 0, 0);
    }
  }
  if (const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR"); dir && *dir) {
    QDir().mkpath(dir);
    pic->Save(std::string(dir) + "/chartdraw_" + name + ".png", "PNG");
  }
  return pic;
}

Chart123DataPtr WeakestChapters() {
  auto data = std::make_shared<Chart123Data>();
  const std::pair<const char*, double> rows[] = {{"Hazmat", 48}, {"Ladders", 61}, {"Pumps", 66},
                                                 {"Rescue", 70}, {"Hose", 77},    {"Ventilation", 83}};
  for (const auto& r : rows) data->AddRow(r.first, "", {r.second});
  data->ColumnTitle[0] = "Score";
  return data;
}

Chart123DataPtr Grouped() {
  auto data = std::make_shared<Chart123Data>();
  data->LoadSampleGroup();
  data->CalculateStackedMinMax();
  return data;
}

template <class T>
std::shared_ptr<T> Nth(const platform::Group2DPtr& group, int n) {
  for (int i = 0; i < group->Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<T>(group->Item(i)); s && n-- == 0) return s;
  return nullptr;
}

TEST(Rendering, ThreeDColumnChartOfTheWeakestChapters) {
  auto chart = StyledChart(10, WeakestChapters());
  auto pic = Render(*chart, "3d_column");
  auto bar = Nth<platform::RoundRectShape>(chart->ChartGraph->ChartObjs, 0);
  ASSERT_TRUE(bar);
  Color row1 = chart->ChartData->RowStyle[0]->FillColor;
  // The bar's front between its label and its foot, and its side face.
  int x = int(bar->X), y = int(bar->Y + std::fabs(bar->Height) / 4);
  EXPECT_EQ(pic->Pixel(x, y), row1);
  int sideX = int(bar->X + bar->Width / 2 + 5);
  EXPECT_EQ(pic->Pixel(sideX, y), modThemeStyle::GetDarkerColor(row1, -60));
  // The bar stands on the front edge of the grid's floor, 20 below the plot.
  const ThemeStyle& plot = *chart->ChartGraph->Style;
  EXPECT_NEAR(bar->Y + std::fabs(bar->Height) / 2, plot.y + plot.height + 20, 1.0);
}

TEST(Rendering, PieChartStartsAtTheTopAndRunsClockwise) {
  auto data = WeakestChapters();
  auto chart = StyledChart(8, data);
  auto pic = Render(*chart, "pie");
  auto first = Nth<platform::ArcShape>(chart->ChartGraph->ChartObjs, 0);
  ASSERT_TRUE(first);
  // Halfway along the first slice's sweep, halfway out from the centre.
  double mid = first->StartAngle + first->ArcAngle / 2, r = first->Width / 4;
  int x = int(first->X + r * std::cos(mid)), y = int(first->Y + r * std::sin(mid));
  EXPECT_EQ(pic->Pixel(x, y), data->RowStyle[0]->FillColor);
  EXPECT_GT(x, int(first->X));  // right of the top: clockwise
  EXPECT_LT(y, int(first->Y));
}

TEST(Rendering, ThreeDPieChart) {
  auto data = WeakestChapters();
  auto chart = StyledChart(17, data);
  auto pic = Render(*chart, "3d_pie");
  // The rim shows right of the top face in the darker shade of the slice
  // there: a quarter turn from the top lies in the second slice (48 + 61 of
  // 405).
  auto top = Nth<platform::ArcShape>(chart->ChartGraph->ChartObjs, 12 * 6);
  ASSERT_TRUE(top);
  int x = int(top->X + top->Width / 2 + 4), y = int(top->Y + 8);
  EXPECT_EQ(pic->Pixel(x, y), modThemeStyle::GetDarkerColor(data->RowStyle[1]->FillColor, -45));
  EXPECT_EQ(pic->Pixel(int(top->X + top->Width / 2 - 4), y), data->RowStyle[1]->FillColor);
}

TEST(Rendering, LineChart) {
  auto chart = StyledChart(5, Grouped());
  auto pic = Render(*chart, "line");
  // The first row's first marker: white inside, in the row colour around.
  auto marker = Nth<platform::OvalShape>(chart->ChartGraph->ChartObjs, 0);
  ASSERT_TRUE(marker);
  EXPECT_EQ(pic->Pixel(int(marker->X), int(marker->Y)), RGB(255, 255, 255));
  EXPECT_EQ(pic->Pixel(int(marker->X) - 5, int(marker->Y)), chart->ChartData->RowStyle[0]->FillColor);
}

TEST(Rendering, ThreeDLineAndAreaCharts) {
  for (int type : {14, 15, 6}) {
    auto chart = StyledChart(type, Grouped());
    Render(*chart, "type" + std::to_string(type));
    EXPECT_GT(chart->ChartGraph->ChartObjs->Count(), 0);
  }
}

TEST(Rendering, StackedBarCharts) {
  for (int type : {4, 13}) {
    SCOPED_TRACE(type);
    auto chart = StyledChart(type, Grouped());
    auto pic = Render(*chart, type == 4 ? "stacked_bar" : "3d_stacked_bar");
    // Each segment shows its row's colour a little right of its left end.
    for (int k = 0; k < 4; ++k) {
      auto seg = Nth<platform::RoundRectShape>(chart->ChartGraph->ChartObjs, k);
      ASSERT_TRUE(seg);
      int x = int(seg->X - seg->Width / 2 + 4), y = int(seg->Y + seg->Height / 4);
      EXPECT_EQ(pic->Pixel(x, y), chart->ChartData->RowStyle[size_t(k)]->FillColor) << k;
    }
  }
}

TEST(Rendering, OtherTypes) {
  for (int type : {1, 2, 3, 7, 11, 12, 16}) {
    auto chart = StyledChart(type, Grouped());
    Render(*chart, "type" + std::to_string(type));
    EXPECT_GT(chart->ChartGraph->ChartObjs->Count(), 0);
  }
}

}  // namespace
