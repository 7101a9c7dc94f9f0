// The pie chart, flat and 3D, and the scatter chart.

#include <algorithm>

#include "charts/Chart123Graph.h"
#include "charts/NilObject.h"
#include "charts/PlotShapes.h"
#include "charts/modThemeStyle.h"

namespace charts {

using modThemeStyle::GetDarkerColor;
using modThemeStyle::Int32;
using platform::RGB;
using plot::Single;

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
}  // namespace

void Chart123Graph::DrawPieChart(bool threeD) {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);
  const int32_t P = data.Columns();

  // The 3D pie is a stack of darker copies under the top face.
  const int32_t depth = threeD ? (P == 1 ? 12 : 8) : 0;
  const float margin = threeD ? 14 : 5;

  // Several pies share the plot in a grid two cells across or two down.
  int32_t across = 1;
  float cellWidth = st.width, cellHeight = st.height;
  float diameter = st.height < st.width ? st.height : st.width;
  if (P >= 2) {
    const int32_t half = P % 2 == 0 ? P / 2 : (P + 1) / 2;
    const bool tall = st.width < st.height;
    across = tall ? 2 : half;
    const int32_t down = tall ? half : 2;
    cellWidth = Single(double(st.width) / across);
    cellHeight = Single(double(st.height) / down);
    diameter = cellWidth < cellHeight ? Single(double(cellWidth) - margin) : Single(double(cellHeight) - margin);
  }
  // A cell smaller than the margin leaves no pie, rather than one the size
  // of the overlap.
  diameter = std::max(diameter, 0.0f);

  // The running angle goes on through every layer and every pie: a full
  // column brings it back to where it started.
  double running = 0;
  int32_t cellColumn = 0, cellRow = 0;
  for (int32_t j = 0; j <= P - 1; ++j) {
    const float x = Single(double(st.x) + double(cellWidth) * cellColumn + double(cellWidth) / 2);
    const float y = Single(double(st.y) + double(cellHeight) * cellRow + double(cellHeight) / 2 - depth);
    if (++cellColumn == across) {
      cellColumn = 0;
      ++cellRow;
    }

    double total = 0;
    for (int32_t k = 0; k <= data.Rows(); ++k) total += plot::Value(data, k, j);

    for (int32_t n = depth; n >= 0; --n) {
      for (int32_t k = 0; k <= data.Rows(); ++k) {
        const double value = plot::Value(data, k, j);
        const platform::Color colour = plot::RowStyleOf(data, k).FillColor;
        auto arc = std::make_shared<platform::ArcShape>();
        // A column that adds up to 0 has no shares: its slices sweep nothing
        // instead of an undefined angle.
        double sweep = 0;
        if (total != 0 && value != 0) {
          const double p = value / total * 100;
          sweep = kTwoPi / (100 / p);
        }
        arc->ArcAngle = sweep;
        arc->StartAngle = running - kHalfPi;
        running += arc->ArcAngle;
        arc->Width = diameter;
        arc->Height = diameter;
        if (n == 0) {
          arc->X = x;
          arc->Y = y;
          arc->FillColor = colour;
        } else {
          arc->X = double(x) + n / 1.5;
          arc->Y = double(y) + n;
          arc->FillColor = GetDarkerColor(colour, -45);
          // The layers lie a pixel apart: their outlines would paint the
          // whole rim black instead of in the darker shade.
          arc->Border = 0;
        }
        arc->Fill = st.FillTransparent;
        group.Append(arc);
      }
    }
  }
}

void Chart123Graph::DrawScatterChart() {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  Need(ChartObjs);
  // The two values are pixel positions in the chart's drawing, unscaled.
  for (int32_t i = 0; i <= data.Rows(); ++i) {
    const int32_t x = Int32(plot::Value(data, i, 0));
    const int32_t y = Int32(plot::Value(data, i, 1));
    modThemeStyle::DrawDataPoint(ChartObjs, plot::RowPointer(data, i), plot::RowStyleOf(data, i).FillColor,
                                 RGB(255, 255, 255), x, y, 12, 12, "");
  }
}

}  // namespace charts
