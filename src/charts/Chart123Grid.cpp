/*
 * Turns a chart type code into drawing flags, divides a rectangle between the plot and its two
 * axes, and builds the shapes of the background, bands, grid lines and value labels. Setup comes
 * first, because CalculateSize reads the HideGrid and ThreeD flags it sets; Draw comes last,
 * because it reads the rectangles that CalculateSize stored in the style records. Those records
 * are the only link between layout and drawing: no coordinates are passed to Draw. While drawing,
 * the helpers append to one shared group, so their call order is the order of the shapes in it.
 */
#include "charts/Chart123Grid.h"

#include <cmath>

#include "charts/Chart123Graph.h"
#include "charts/NilObject.h"
#include "charts/modThemeStyle.h"
#include "platform/text.h"

namespace charts {

namespace {

// The 3D box: walls, floor and axis twins lie 30 pixels left and 20 down.
constexpr float kDepthX = -30, kDepthY = 20;

// Gives out a new shape on each call, because a figure collects the points added to it and each
// grid line needs its own.
std::shared_ptr<platform::FigureShape> BlackLine() {
  auto line = std::make_shared<platform::FigureShape>();
  line->BorderWidth = 1;
  line->Border = 100;
  line->BorderColor = platform::RGB(0, 0, 0);
  return line;
}

// A one-pixel bar of the axis colour, placed by its centre.
std::shared_ptr<platform::RectShape> AxisRule(double x, double y, double width, double height, platform::Color c) {
  auto r = std::make_shared<platform::RectShape>();
  // With no border the bar covers just the given width and height around its centre.
  r->BorderWidth = 0;
  r->Width = width;
  r->Height = height;
  r->X = x;
  r->Y = y;
  r->FillColor = c;
  return r;
}

}  // namespace

// The three style records exist from the start, so layout and drawing can ask for them at once.
// ChartData is not created here and must be set before Draw, since the value axis needs it even
// when there are no intervals to label.
Chart123Grid::Chart123Grid()
    : Style(std::make_shared<ThemeStyle>()), xAxis(std::make_shared<ThemeStyle>()), yAxis(std::make_shared<ThemeStyle>()) {}

void Chart123Grid::Setup(int32_t type) {
  HideGrid = false;
  struct Flags {
    bool stacked, hide;
    int32_t direction;
    bool threeD;
  };
  static const Flags table[] = {
      {false, false, 1, false},  // 1 column
      {true, false, 1, false},   // 2 stacked column
      {false, false, 0, false},  // 3 bar
      {true, false, 0, false},   // 4 stacked bar
      {false, false, 1, false},  // 5 line
      {false, false, 1, false},  // 6 area
      {true, false, 1, false},   // 7 stacked area
      {false, true, 1, false},   // 8 pie
      {false, false, 1, false},  // 9 scatter
      {false, false, 1, true},   // 10 3D column
      {true, false, 1, true},    // 11 3D stacked column
      {false, false, 0, true},   // 12 3D bar
      {true, false, 0, true},    // 13 3D stacked bar
      {false, false, 1, true},   // 14 3D line
      {false, false, 1, true},   // 15 3D area
      {true, false, 1, true},    // 16 3D stacked area
      {false, true, 1, true},    // 17 3D pie
  };
  // Codes count from 1 and the table from 0, so code 12 reads entry 11: horizontal values, 3D, not
  // stacked. A code outside 1 to 17 gets the flags of a plain column chart instead of reading past
  // the table.
  Flags f = type >= 1 && type <= 17 ? table[type - 1] : Flags{false, false, 1, false};
  StackedValue = f.stacked;
  HideGrid = f.hide;
  RowDirection = f.direction;
  ThreeD = f.threeD;
}

void Chart123Grid::CalculateSize(float x, float y, float width, float height,
                                 const std::shared_ptr<Chart123Graph>& graph) {
  ThemeStyle& style = Need(Style);
  float w = width, h = height;
  // The margin is a percentage of the whole side, and half of it goes to each edge. With a width
  // of 400 and BorderSpaceHorz 10, m is 40: the width becomes 360 and x moves right by 20.
  double m = double(w) * (double(style.BorderSpaceHorz) / 100);
  w = float(double(w) - m);
  x = float(double(x) + m / 2);
  m = double(h) * (double(style.BorderSpaceVert) / 100);
  h = float(double(h) - m);
  y = float(double(y) + m / 2);

  ThemeStyle& plot = Need(Need(graph).Style);
  // Without a grid the plot takes the whole rectangle inside the margins. The early return leaves
  // the grid's own Style and the axis records as they were.
  if (HideGrid) {
    plot.x = x;
    plot.y = y;
    plot.width = w;
    plot.height = h;
    return;
  }
  // Keeps room at the left for the walls and labels that 3D drawing shifts that way. The 30 here
  // must match kDepthX, or the shifted parts no longer fit the room.
  if (ThreeD) {
    x = float(double(x) + 30);
    w = float(double(w) - 30);
  }
  ThemeStyle& ya = Need(yAxis);
  ThemeStyle& xa = Need(xAxis);
  // The axis area starts 10 pixels in but the plot moves by only 35, so the two overlap by 10:
  // from x = 100 the axis covers 110 to 145 and the plot starts at 135.
  if (ya.Visible) {
    ya.x = float(double(x) + 10);
    ya.y = y;
    ya.width = 35;
    ya.height = h;
    x = float(double(x) + double(ya.width));
    w = float(double(w) - double(ya.width));
  }
  // Must follow the y axis step, because the x axis starts at the x and width left over from it.
  // With y = 0 and h = 300 the axis starts at 285 and the plot ends at 265. The y axis is
  // shortened by the same 35, so that it ends level with the plot; the zero line is measured from
  // that end.
  if (xa.Visible) {
    xa.height = 35;
    xa.y = float((double(y) + double(h)) - 15);
    xa.x = x;
    xa.width = w;
    h = float(double(h) - double(xa.height));
    ya.height = float(double(ya.height) - double(xa.height));
  }
  style.x = plot.x = x;
  style.y = plot.y = y;
  style.width = plot.width = w;
  style.height = plot.height = h;
  graph->xAxis = xAxis;
  graph->yAxis = yAxis;
}

platform::Group2DPtr Chart123Grid::Draw() {
  // A new group for each draw leaves a group returned earlier untouched.
  GridObjs = std::make_shared<platform::Group2D>();
  DrawBackground();
  DrawGrid();
  return GridObjs;
}

void Chart123Grid::DrawBackground() {
  ThemeStyle& style = Need(Style);
  style.FillStyle = 1;
  if (style.FillTransparent > 0) modThemeStyle::DrawFill(GridObjs, Style);
}

void Chart123Grid::DrawGrid() {
  ThemeStyle& s = Need(Style);
  // Both offsets are 0 in a flat chart, so the coordinate sums below serve flat and 3D drawing
  // alike.
  float dx = ThreeD ? kDepthX : 0, dy = ThreeD ? kDepthY : 0;
  float extent = RowDirection == 1 ? s.height : s.width;
  // Without an interval there is no step: no bands, lines or labels.
  float step = Intervals >= 1 ? float(double(extent) / Intervals) : 0;

  for (int32_t i = 0; i <= Intervals - 1; ++i) {
    // Only odd intervals get a band. They are counted from the bottom, or from the right in bar
    // charts, so the interval at that edge stays plain.
    if (i % 2 == 0) continue;
    auto band = std::make_shared<platform::RoundRectShape>();
    band->FillColor = AltColor;
    band->Fill = AltColorTransparent;
    std::shared_ptr<platform::FigureShape> side;
    if (RowDirection == 1) {
      // Bands are placed by their centre. With s.y = 0, height 240, step 30 and no border, i = 1
      // gives Y = 210 - 15 = 195, a band from 180 to 210.
      band->X = double(s.x) + double(s.width) / 2;
      band->Y = double(s.y) + (double(s.height) - i * double(step)) + double(s.BorderWidth) / 2 - double(step) / 2;
      band->Height = step;
      band->Width = double(s.width) - s.BorderWidth;
      if (ThreeD) {
        side = std::make_shared<platform::FigureShape>();
        float top = float(band->Y - double(step) / 2);
        // Three edges of a slanted strip on the left wall. With s.x = 100, top = 180 and step 30
        // they run from (70, 200) to (100, 180), down to (100, 210) and out to (70, 230).
        side->AddLine(double(s.x) + dx, double(top) + dy, s.x, top);
        side->AddLine(s.x, top, s.x, double(top) + step);
        side->AddLine(s.x, double(top) + step, double(s.x) + dx, double(top) + step + dy);
      }
    } else {
      band->X = double(s.x) + (double(s.width) - i * double(step)) - double(step) / 2;
      band->Y = double(s.y) + double(s.height) / 2;
      band->Height = double(s.height) - s.BorderWidth;
      band->Width = step;
      if (ThreeD) {
        side = std::make_shared<platform::FigureShape>();
        float left = float(band->X - double(step) / 2);
        double bottom = double(s.y) + double(s.height);
        // The same strip laid on the floor: it leaves the bottom edge of the plot at both ends of
        // the band and runs left and down.
        side->AddLine(double(left) + dx, bottom + dy, left, bottom);
        side->AddLine(left, bottom, double(left) + step, bottom);
        side->AddLine(double(left) + step, bottom, double(left) + step + dx, bottom + dy);
      }
    }
    if (side) {
      // The wall or floor band is drawn whatever the bands' opacity.
      side->FillColor = AltColor;
      side->Fill = AltColorTransparent;
      GridObjs->Append(side);
    }
    if (AltColorTransparent > 0) GridObjs->Append(band);
  }

  // Eight intervals need nine lines, hence the inclusive end. The test on Intervals is needed as
  // well, because with 0 the inclusive end alone would still let one line through.
  for (int32_t i = 0; Intervals >= 1 && i <= Intervals; ++i) {
    auto line = BlackLine();
    auto slant = BlackLine();
    if (RowDirection == 1) {
      float u = float(double(s.y) + double(step) * i);
      line->AddLine(s.x, u, double(s.x) + s.width, u);
      // Carries the grid line on from the back wall to the front edge of the side wall, so that it
      // meets the label there.
      slant->AddLine(s.x, u, double(s.x) + dx, double(u) + dy);
    } else {
      float v = float(double(s.x) + double(step) * i);
      double bottom = double(s.y) + double(s.height);
      line->AddLine(v, s.y, v, bottom);
      slant->AddLine(v, bottom, double(v) + dx, bottom + dy);
    }
    GridObjs->Append(line);
    if (ThreeD) GridObjs->Append(slant);
  }
  DrawYAxis();
}

// The axis narrows the rectangle it draws in by a pixel at the left and at
// the bottom; it does so on a copy, so the plot area that the layout set stays
// as it is and every further draw gives the same picture.
void Chart123Grid::DrawYAxis() {
  ThemeStyle s = Need(Style);
  const Chart123Data& data = Need(ChartData);
  const ThemeStyle& xa = Need(xAxis);
  const ThemeStyle& ya = Need(yAxis);
  float dx = ThreeD ? kDepthX : 0, dy = ThreeD ? kDepthY : 0;
  float extent = RowDirection == 1 ? s.height : s.width;
  float step = Intervals >= 1 ? float(double(extent) / Intervals) : 0;

  // Base line; in 3D its twin is the front edge of the floor.
  double baseX = double(s.x) + double(s.width) / 2, baseY = double(s.y) + double(s.height) - 1;
  GridObjs->Append(AxisRule(baseX, baseY, s.width, 1, s.BorderColor));
  if (ThreeD) GridObjs->Append(AxisRule(baseX + dx, baseY + dy, s.width, 1, s.BorderColor));

  // The side line is centred half a pixel left of the narrowed edge: from x = 100, s.x becomes 101
  // and the centre 100.5, so the bar covers 100 to 101.
  s.x = float(double(s.x) + 1);
  s.width = float(double(s.width) - 1);

  double sideX = double(s.x) - 0.5, sideY = double(s.y) + double(s.height) / 2;
  GridObjs->Append(AxisRule(sideX, sideY, 1, s.height, s.BorderColor));
  if (ThreeD) GridObjs->Append(AxisRule(sideX + dx, sideY + dy, 1, s.height, s.BorderColor));

  // Read again because the width has just changed. In bar charts the scale therefore rests on one
  // pixel less than step does.
  extent = RowDirection == 1 ? s.height : s.width;
  double range = StackedValue ? data.StackedMaxValue - data.StackedMinValue : data.MaxValue - data.MinValue;
  // Pixels per unit of value. A range of 0 gives infinity or NaN in floating point, which the test
  // below turns away.
  float scale = float(double(extent) / range);
  // A table without a range of values (empty, or all values equal) has no
  // scale to label: the labels would divide by zero.
  if (Intervals >= 1 && range > 0 && std::isfinite(scale) && scale != 0) {
    const int32_t n = Intervals;
    // With negative values the labels start at the minimum, so the first interval edge needs one
    // too; otherwise they count up from 0 and start at the first step. For -40 to 40 on a height
    // of 240 with 8 intervals, step is 30 and scale 3, so k = 0 gives -40, k = 4 gives 0 and k = 8
    // gives 40.
    bool negative = data.MinValue < 0;
    for (int32_t k = negative ? 0 : 1; k <= n; ++k) {
      double value = negative ? data.MinValue + double(step) * k / double(scale) : double(step) * k / double(scale);
      auto label = std::make_shared<platform::StringShape>();
      if (RowDirection == 1) {
        label->X = ya.x;
        // Screen y grows downwards, so the highest value, k = n, lies at the top of the axis area.
        label->Y = double(ya.y) + double(step) * (n - k);
      } else {
        label->X = double(xa.x) + double(step) * k;
        label->Y = xa.y;
      }
      label->X += dx;
      label->Y += dy;
      // The magnitude is formatted alone and the minus sign is put in front afterwards.
      label->Text = platform::Format(std::fabs(value), "#");
      if (negative && value < 0) label->Text = "-" + label->Text;
      GridObjs->Append(label);
    }

    if (negative) {
      auto label = std::make_shared<platform::StringShape>();
      // Distance in pixels from the minimum to value 0: with scale 3 and a minimum of -40 it is
      // 120, measured up from the bottom of the y axis area or right from the start of the x axis
      // area.
      double zeroAt = double(scale) * std::fabs(data.MinValue);
      std::shared_ptr<platform::RectShape> rule;
      if (RowDirection == 1) {
        float zero = float((double(ya.y) + double(ya.height)) - zeroAt);
        label->X = ya.x;
        label->Y = zero;
        rule = AxisRule(double(s.x) + double(s.width) / 2, double(zero) + 1, s.width, 1, s.BorderColor);
      } else {
        // Value 0 lies as far right of the first label as the scale puts it.
        double x = double(xa.x) + zeroAt;
        label->X = x;
        label->Y = xa.y;
        rule = AxisRule(x, double(s.y) + double(s.height) / 2, 1, s.height, s.BorderColor);
      }
      GridObjs->Append(rule);
      // The twin is derived from the finished rule, so it follows either direction without a
      // second calculation.
      if (ThreeD) GridObjs->Append(AxisRule(rule->X + dx, rule->Y + dy, rule->Width, rule->Height, s.BorderColor));
      label->X += dx;
      label->Y += dy;
      label->Text = platform::Format(0, "#");
      GridObjs->Append(label);
    }
  }
  s.height = float(double(s.height) - 1);
}

}  // namespace charts
