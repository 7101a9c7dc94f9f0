#pragma once
// The plot object of a chart: turns the chart's data table into a group of
// vector shapes for one chart type code. Before each plot the chart hands it
// the data table and the plot options, and the plot-area layout the plot
// rectangle (in Style) and the two axis areas (shared with the grid).
//
// Chart type codes: 1 column, 2 stacked column, 3 bar, 4 stacked bar, 5 line,
// 6 area, 7 stacked area, 8 pie, 9 scatter, 10 3D column, 11 3D stacked
// column, 12 3D bar, 13 3D stacked bar, 14 3D line, 15 3D area, 16 3D stacked
// area, 17 3D pie; any other code draws no plot.

#include <cstdint>
#include <memory>

#include "charts/Chart123Data.h"
#include "charts/ThemeStyle.h"
#include "platform/shapes.h"

namespace platform {
class Graphics;
}

namespace charts {

class Chart123Grid;
class Chart123Theme;

class Chart123Graph {
 public:
  // Gives the plot object its own plot style with the defaults.
  Chart123Graph();
  virtual ~Chart123Graph() = default;

  Chart123DataPtr ChartData;  // the table being plotted, shared with the chart
  platform::Group2DPtr ChartObjs;  // the group being built; each Draw starts a new one
  std::shared_ptr<Chart123Grid> ChartGrid;  // declared for the owner; never set
  // The plot rectangle, and the Gradient, Shadow and FillTransparent switches.
  ThemeStylePtr Style;
  float GroupSize = 0;  // declared for the owner; never set
  int32_t X3D = 0;  // depth shifts of the 3D line and area charts
  int32_t Y3D = 0;
  std::shared_ptr<Chart123Theme> ChartTheme;  // declared for the owner; never set
  ThemeStylePtr xAxis;  // the grid's own axis areas, set by its layout
  ThemeStylePtr yAxis;

  // Does nothing and returns false.
  virtual bool _Untitled_Action();
  // A new group holding the plot of the chart type code.
  virtual platform::Group2DPtr Draw(platform::Graphics& g, int32_t type);

 private:
  // The plot of each chart type, appended to ChartObjs (Chart123Graph_*.cpp).
  void DrawColumnChart(bool threeD);
  void DrawLineChart();
  void DrawAreaChart();
  void DrawBarChart(bool threeD);
  void DrawStackedColumnChart(bool threeD);
  void DrawStackedBarChart(bool threeD);
  void DrawStackedAreaChart();
  void DrawScatterChart();
  // The 3D faces of a bar already placed and appended.
  void MakeRect3D(const std::shared_ptr<platform::RoundRectShape>& bar, float slotSize, bool innerSegment);
  void MakeRect3DHorz(const std::shared_ptr<platform::RoundRectShape>& bar, float slotSize, bool innerSegment);
  // Pixels per unit of the stacked values for a size in pixels.
  double GetStackedScale(float size, bool unused);
  void DrawPieChart(bool threeD);

  platform::Graphics* gChart = nullptr;  // the target of the current Draw
};

using Chart123GraphPtr = std::shared_ptr<Chart123Graph>;

}  // namespace charts
