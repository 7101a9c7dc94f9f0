// The plot of each chart type. Until the chart types are drawn, every plot
// leaves the group empty, so a chart shows its background and title only.

#include "charts/Chart123Graph.h"
#include "charts/NilObject.h"

namespace charts {

void Chart123Graph::DrawColumnChart(bool) {}
void Chart123Graph::DrawLineChart() {}
void Chart123Graph::DrawAreaChart() {}
void Chart123Graph::DrawBarChart(bool) {}
void Chart123Graph::DrawStackedColumnChart(bool) {}
void Chart123Graph::DrawStackedBarChart(bool) {}
void Chart123Graph::DrawStackedAreaChart() {}
void Chart123Graph::DrawScatterChart() {}
void Chart123Graph::MakeRect3D(const std::shared_ptr<platform::RoundRectShape>&, float, bool) {}
void Chart123Graph::MakeRect3DHorz(const std::shared_ptr<platform::RoundRectShape>&, float, bool) {}
void Chart123Graph::DrawPieChart(bool) {}

double Chart123Graph::GetStackedScale(float size, bool) {
  const Chart123Data& data = Need(ChartData);
  return double(size) / (data.StackedMaxValue - data.StackedMinValue);
}

}  // namespace charts
