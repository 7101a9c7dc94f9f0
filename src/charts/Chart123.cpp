/*
 * Lays a chart out inside a rectangle and draws it from its parts. Draw stores the rectangle in
 * Style, gives the data rows their theme styles, has CalculateSizes share out the room, and then
 * draws background, title and plot in that order, each over the last. The parts are shared state:
 * a layout stays in their records until the next Draw, and DrawLegend relies on it. ExportChart
 * and Print run the same Draw on a picture of their own size.
 */
#include "charts/Chart123.h"

#include <string>

#include "app/printed.h"
#include "charts/NilObject.h"
#include "charts/modThemeStyle.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/savefile.h"

namespace charts {

using modThemeStyle::Int32;

Chart123::Chart123()
    : ChartData(std::make_shared<Chart123Data>()),
      ChartGraph(std::make_shared<Chart123Graph>()),
      ChartGrid(std::make_shared<Chart123Grid>()),
      Style(std::make_shared<ThemeStyle>()),
      ChartTitle(std::make_shared<ThemeStyle>()),
      BackGround(std::make_shared<ThemeStyle>()),
      ChartTheme(std::make_shared<Chart123Theme>()),
      ChartLegend(std::make_shared<ThemeStyle>()),
      MultiChartData(std::make_shared<Chart123Data>()) {
  ChartTheme->SetDefaultTheme();
}

void Chart123::Draw(platform::Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) {
  // The cleared rectangle starts at the origin, not at (x, y), and is twice the chart's size each
  // way: 600 by 400 for a chart of 300 by 200. Whatever the target already held there is lost.
  g.ClearRect(0, 0, 2 * width, 2 * height);
  // CalculateSizes reads this rectangle from Style, so it has to be stored before that call.
  ThemeStyle& style = Need(Style);
  style.x = float(x);
  style.y = float(y);
  style.width = float(width);
  style.height = float(height);
  Need(ChartGrid).Setup(ChartType);
  SetChartTheme();
  CalculateSizes();

  if (Need(BackGround).Visible) {
    auto group = std::make_shared<platform::Group2D>();
    modThemeStyle::DrawFill(group, BackGround);
    g.DrawObject(*group, 0, 0);
  }
  if (Need(ChartTitle).Visible) g.DrawObject(*DrawChartTitle(), 0, 0);

  Chart123Graph& graph = Need(ChartGraph);
  // Set again on every draw, because a second plot leaves the graph pointing at MultiChartData.
  // The three switches below are likewise overwritten from Style, so setting them on the graph's
  // own style has no lasting effect.
  graph.ChartData = ChartData;
  ThemeStyle& plot = Need(graph.Style);
  plot.Gradient = style.Gradient;
  plot.Shadow = style.Shadow;
  plot.FillTransparent = style.FillTransparent;
  g.DrawObject(Need(graph.Draw(g, ChartType)), 0, 0);

  if (MultiChartType > 0) {
    // The second plot reuses the first one's layout, flags and options.
    Need(MultiChartData).CalculateStackedMinMax();
    graph.ChartData = MultiChartData;
    g.DrawObject(Need(graph.Draw(g, MultiChartType)), 0, 0);
  }
}

void Chart123::SetChartTheme() {
  Chart123Theme& theme = Need(ChartTheme);
  const Chart123Data& data = Need(ChartData);
  // Rows() is the index of the last row, hence the <=; an empty table gives -1 and the loop does
  // not run.
  for (int32_t i = 0; i <= data.Rows(); ++i) {
    std::string name = data.RowStyleName[size_t(i)];
    // The made-up name stays local and RowStyleName remains empty, so an unnamed row takes its
    // style by its present position: index 0 uses "row1", index 5 uses "row6". From its sixth
    // unnamed row on, the first table therefore shares names with the second.
    if (name.empty()) name = "row" + std::to_string(i + 1);
    theme.SetThemeStyle(name, data.RowStyle[size_t(i)]);
  }
  // The second table's rows take the styles from "row6" on.
  const Chart123Data& multi = Need(MultiChartData);
  for (int32_t j = 0; j <= multi.Rows(); ++j) {
    std::string name = multi.RowStyleName[size_t(j)];
    if (name.empty()) name = "row" + std::to_string(j + 6);
    theme.SetThemeStyle(name, multi.RowStyle[size_t(j)]);
  }
}

void Chart123::CalculateSizes() {
  const ThemeStyle& style = Need(Style);
  // A margin of 2 on each side: a chart 400 by 300 starts with 396 by 296 free. From here on,
  // left, top, freeWidth and freeHeight describe the room not yet taken, and each part below cuts
  // its share off.
  float left = 2, top = 2;
  float freeWidth = float(double(style.width) - 4);
  float freeHeight = float(double(style.height) - 4);

  ThemeStyle& back = Need(BackGround);
  back.x = style.x;
  back.y = style.y;
  back.width = style.width;
  back.height = style.height;

  ThemeStyle& title = Need(ChartTitle);
  // Blanks count as text here, so a title of spaces still reserves the band of 60. A visible title
  // with no text reserves nothing.
  if (!title.Text.empty() && title.Visible) {
    title.height = 60;
    title.width = style.width;
    title.fontsize = 20;
    title.x = 2;
    title.y = 2;
    freeHeight = float(double(freeHeight) - 60);
    top = float(double(top) + 60);
  }

  ThemeStyle& legend = Need(ChartLegend);
  if (legend.Visible) {
    // Start again from the whole free rectangle: the previous draw left the legend narrowed to its
    // band, and each case below resets only one of its dimensions.
    legend.x = left;
    legend.y = top;
    legend.width = freeWidth;
    legend.height = freeHeight;
    legend.BorderSpaceHorz = 10;
    legend.BorderSpaceVert = 10;
    switch (legend.Align) {
      case 0:
        // The band is a share of the chart's full width, not of the free width: 60 for a chart 400
        // wide. The width is read again after BufferObject, so the room taken is whatever that
        // call leaves.
        legend.width = float(double(style.width) * 0.15);
        modThemeStyle::BufferObject(ChartLegend);
        legend.x = left;
        left = float(double(left) + double(legend.width));
        freeWidth = float(double(freeWidth) - double(legend.width));
        break;
      case 1:
        legend.width = float(double(style.width) * 0.15);
        modThemeStyle::BufferObject(ChartLegend);
        // Placed from the right edge of the free area, so it must be worked out before freeWidth
        // shrinks on the next line.
        legend.x = float(double(left) + double(freeWidth) - double(legend.width));
        freeWidth = float(double(freeWidth) - double(legend.width));
        break;
      case 2:
        legend.height = float(double(style.height) * 0.1);
        modThemeStyle::BufferObject(ChartLegend);
        legend.y = top;
        top = float(double(top) + double(legend.height));
        // Only the top and bottom bands derive the font size from their height, a height of 30
        // giving 6; the side bands leave it as the owner set it.
        legend.fontsize = Int32(double(legend.height) * 0.2);
        freeHeight = float(double(freeHeight) - double(legend.height));
        break;
      case 3:
        legend.height = float(double(style.height) * 0.1);
        modThemeStyle::BufferObject(ChartLegend);
        // With a title on a chart 300 high, top is 62 and freeHeight 236; a legend height of 30
        // puts the band at 268 and leaves 206 for the plot.
        legend.y = float(double(top) + double(freeHeight) - double(legend.height));
        legend.fontsize = Int32(double(legend.height) * 0.2);
        freeHeight = float(double(freeHeight) - double(legend.height));
        break;
      default:
        // The legend keeps the whole free rectangle and takes no room.
        break;
    }
  }

  Chart123Grid& grid = Need(ChartGrid);
  // Has to come last, since title and legend must have taken their room before the grid receives
  // what is left.
  if (Need(grid.Style).Visible) grid.CalculateSize(left, top, freeWidth, freeHeight, ChartGraph);
}

platform::Group2DPtr Chart123::DrawChartTitle() {
  const ThemeStyle& title = Need(ChartTitle);
  auto group = std::make_shared<platform::Group2D>();
  auto text = std::make_shared<platform::StringShape>();
  // Half the band's own width and height, without adding title.x or title.y: a band 400 by 60
  // gives (200, 30).
  text->X = double(title.width) / 2;
  text->Y = double(title.height) / 2;
  text->Text = title.Text;
  text->Bold = true;
  text->TextSize = title.fontsize;
  group->Append(text);
  return group;
}

// Works from the rectangle that CalculateSizes left in ChartLegend, so a Draw or CalculateSizes
// must come first. With an Align outside 0 to 3 only the background is drawn and the returned
// group is empty.
platform::Group2DPtr Chart123::DrawLegend(platform::Graphics& g) {
  const ThemeStyle& legend = Need(ChartLegend);
  const Chart123Data& data = Need(ChartData);
  bool across = legend.Align == 2 || legend.Align == 3;
  bool down = legend.Align == 0 || legend.Align == 1;
  // Margin and step between entries; the step is only needed with entries.
  float m = 0, s = 0;
  // A twentieth of the band's length is margin and the rest is split evenly among the entries.
  // With four rows in a band 400 wide, m is 20 and s is (400 - 20) / 4 = 95. Rows() + 1 is the
  // number of entries, and the check for -1 keeps the division from being by zero.
  if (across) m = float(double(legend.width) * 0.05);
  if (down) m = float(double(legend.height) * 0.05);
  if ((across || down) && data.Rows() >= 0)
    s = float((double(across ? legend.width : legend.height) - double(m)) / (data.Rows() + 1));

  auto background = std::make_shared<platform::Group2D>();
  modThemeStyle::DrawFill(background, ChartLegend);
  g.DrawObject(*background, 0, 0);

  // Markers are gathered here while the titles go straight onto g, so that one DrawObject at the
  // end puts all of them on top.
  auto markers = std::make_shared<platform::Group2D>();
  auto marker = [&](int32_t i, float cx, float cy) {
    modThemeStyle::DrawDataPoint(markers, data.RowDataPointer[size_t(i)], platform::RGB(0, 0, 0),
                                 Need(data.RowStyle[size_t(i)]).FillColor, Int32(cx), Int32(cy), 15, 15, "");
  };
  if (across) {
    float cy = float(double(legend.y) + double(legend.height) / 2);
    float cx = float(double(legend.x) + double(m) / 2);
    for (int32_t i = 0; i <= data.Rows(); ++i) {
      marker(i, cx, cy);
      g.DrawString(data.RowTitle[size_t(i)], Int32(double(cx) + 15), Int32(double(cy) + 5), Int32(s));
      cx = float(double(cx) + double(s));
    }
  } else if (down) {
    // Half a margin plus half a step centres each marker in its slot: four rows in a band 200 high
    // give m = 10 and s = 47.5, so the first lies 28.75 below the top.
    float cy = float(double(legend.y) + double(m) / 2 + double(s) / 2);
    float cx = float(double(legend.x) + 15);
    for (int32_t i = 0; i <= data.Rows(); ++i) {
      marker(i, cx, cy);
      // The title starts at the marker's centre; the marker is drawn over it.
      g.DrawString(data.RowTitle[size_t(i)], Int32(cx), Int32(cy), Int32(legend.width));
      cy = float(double(cy) + double(s));
    }
  }
  g.DrawObject(*markers, 0, 0);
  return markers;
}

void Chart123::ExportChart(float width, float height) {
  auto picture = std::make_shared<platform::Picture>(Int32(width), Int32(height), 24);
  {
    // The inner scope destroys the graphics before the picture is passed on. This Draw also leaves
    // the chart's parts laid out at the export size until the next one.
    auto g = picture->NewGraphics();
    Draw(*g, 0, 0, Int32(width), Int32(height));
  }
  platform::ExportPicture(*picture, "Export Chart", "Chart");
}

bool Chart123::Print(const platform::PrinterSetup* setup, platform::Window* parent) {
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog(setup, parent);
  if (!page) return false;
  // Rendered once at the page's size; the copies below reuse this picture.
  auto picture = std::make_shared<platform::Picture>(page->Width(), page->Height(), 24);
  {
    auto g = picture->NewGraphics();
    Draw(*g, 0, 0, page->Width(), page->Height());
  }
  // Every copy goes onto the same page at the same place.
  int copies = page->Copies();
  for (int i = 0; i <= copies - 1; ++i) page->DrawPicture(*picture, 0, 0);
  // A job that fails is told with its reason, as every other print is.
  return app::PrintedOrTold(*page, "The chart");
}

}  // namespace charts
