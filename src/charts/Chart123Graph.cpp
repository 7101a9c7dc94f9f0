/*
 * Picks the plot method for a chart type number after resetting the state those methods share, and
 * returns the group ChartObjs.
 */
#include "charts/Chart123Graph.h"

namespace charts {

Chart123Graph::Chart123Graph() : Style(std::make_shared<ThemeStyle>()) {}

bool Chart123Graph::_Untitled_Action() { return false; }

platform::Group2DPtr Chart123Graph::Draw(platform::Graphics& g, int32_t type) {
  // A new group each time, so a plot returned earlier is left alone; an unknown type returns it
  // empty, not null.
  ChartObjs = std::make_shared<platform::Group2D>();
  gChart = &g;
  // Cleared so that a flat chart does not inherit the shift of an earlier 3D one.
  X3D = 0;
  Y3D = 0;
  switch (type) {
    case 1: DrawColumnChart(false); break;
    case 2: DrawStackedColumnChart(false); break;
    case 3: DrawBarChart(false); break;
    case 4: DrawStackedBarChart(false); break;
    case 5: DrawLineChart(); break;
    case 6: DrawAreaChart(); break;
    case 7: DrawStackedAreaChart(); break;
    case 8: DrawPieChart(false); break;
    case 9: DrawScatterChart(); break;
    case 10: DrawColumnChart(true); break;
    case 11: DrawStackedColumnChart(true); break;
    case 12: DrawBarChart(true); break;
    case 13: DrawStackedBarChart(true); break;
    // The 3D line and area charts are the flat ones with a depth shift.
    case 14: X3D = -6; Y3D = 12; DrawLineChart(); break;
    case 15: X3D = -6; Y3D = 12; DrawAreaChart(); break;
    case 16: X3D = -6; Y3D = 12; DrawStackedAreaChart(); break;
    case 17: DrawPieChart(true); break;
    default: break;
  }
  return ChartObjs;
}

}  // namespace charts
