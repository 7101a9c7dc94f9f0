#pragma once
// The plot-area layout of a chart: the per-type flags, the plot rectangle and
// the two axis areas inside the room the chart's layout leaves for the plot,
// and the grid's own drawing (background, alternating bands, grid lines and
// a labelled value axis).

#include <cstdint>
#include <memory>

#include "charts/Chart123Data.h"
#include "charts/ThemeStyle.h"
#include "platform/shapes.h"

namespace charts {

class Chart123Graph;

class Chart123Grid {
 public:
  Chart123Grid();
  virtual ~Chart123Grid() = default;

  // Direction of the value axis: 1 vertical (values grow upwards, horizontal
  // bands, labels at the left), 0 horizontal (bar charts).
  int32_t RowDirection = 0;
  platform::Color AltColor{0};  // fill of the alternating bands
  Chart123DataPtr ChartData;  // whose extremes scale the value labels
  int32_t GridIntervalCount = 8;  // kept for the owner; nothing reads it
  ThemeStylePtr Style;  // the plot area: rectangle, margins, fill and border
  int32_t Intervals = 0;  // divisions of the value axis
  bool ThreeD = false;
  int32_t AltColorTransparent = 100;  // opacity of the bands in percent
  bool StackedValue = false;  // the value axis follows the stacked extremes
  ThemeStylePtr xAxis;  // band under the plot area
  ThemeStylePtr yAxis;  // band left of the plot area
  bool HideGrid = false;  // pie charts: no grid and no axes

  // The grid's own drawing: a new group with background, bands, grid lines
  // and value axis. The plot rectangle in Style is left as the layout set
  // it, so drawing again draws the same.
  virtual platform::Group2DPtr Draw();
  // Sets the flags of a chart type code.
  virtual void Setup(int32_t type);
  // Lays out the plot area in the given rectangle and hands the plot
  // rectangle and the axis areas to the plot object.
  virtual void CalculateSize(float x, float y, float width, float height,
                             const std::shared_ptr<Chart123Graph>& graph);

 private:
  void DrawGrid();
  void DrawBackground();
  void DrawYAxis();

  platform::Group2DPtr GridObjs;
};

using Chart123GridPtr = std::shared_ptr<Chart123Grid>;

}  // namespace charts
