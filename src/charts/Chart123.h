#pragma once
// The chart: its data table, plot-area layout, plot object, theme, a second
// data table and four style records. On every draw it lays these parts out
// afresh inside its rectangle and draws background, title and plot as groups
// of vector shapes; when a second chart type is set it draws a second plot
// over the first. The owner reads and writes the fields directly between draws.

#include <cstdint>
#include <memory>

#include "charts/Chart123Data.h"
#include "charts/Chart123Graph.h"
#include "charts/Chart123Grid.h"
#include "charts/Chart123Theme.h"
#include "charts/ThemeStyle.h"
#include "platform/shapes.h"

namespace platform {
class Graphics;
class Picture;
struct PrinterSetup;
class Window;
}  // namespace platform

namespace charts {

class Chart123 {
 public:
  // Makes every part and builds the theme "default"; chart type 1.
  Chart123();
  virtual ~Chart123() = default;

  Chart123DataPtr ChartData;
  int32_t ChartType = 1;
  Chart123GraphPtr ChartGraph;
  Chart123GridPtr ChartGrid;
  // The chart's rectangle, set by every Draw, and the plot's Gradient,
  // Shadow and FillTransparent switches.
  ThemeStylePtr Style;
  ThemeStylePtr ChartTitle;
  ThemeStylePtr BackGround;
  Chart123ThemePtr ChartTheme;
  ThemeStylePtr ChartLegend;  // laid out by every draw, drawn only by DrawLegend
  Chart123DataPtr MultiChartData;
  int32_t MultiChartType = 0;  // 0 or less: no second plot

  // Renders the whole chart into the rectangle of the target. The layout is
  // made as if the chart began at (0, 0); only Style and the background move.
  virtual void Draw(platform::Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height);
  // A new group holding the title text, centred in the title band.
  virtual platform::Group2DPtr DrawChartTitle();
  // Lays out background, title band, legend band and plot area in Style.
  virtual void CalculateSizes();
  // Fills every data row's style record from the theme.
  virtual void SetChartTheme();
  // Renders the chart into a new picture of that size and saves it where the
  // user chooses, as PNG or JPEG; a cancelled save dialog saves nothing.
  virtual void ExportChart(float width, float height);
  // Draws the legend's background and entry titles onto g, and returns the
  // group of entry markers, which it has drawn too.
  virtual platform::Group2DPtr DrawLegend(platform::Graphics& g);
  // Asks for a print job, with the print dialog opened on the page setup
  // and belonging to the parent window (either may be null), and draws the
  // chart at the page's size, once per copy asked for; a cancelled dialog
  // prints nothing. True when the job went to the printer or its file; false
  // when cancelled or failed; a failed job is told with its reason ("The
  // chart could not be printed: the disk is full.").
  virtual bool Print(const platform::PrinterSetup* setup, platform::Window* parent);
};

using Chart123Ptr = std::shared_ptr<Chart123>;

}  // namespace charts
