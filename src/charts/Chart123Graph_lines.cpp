// The line and area charts. One point per data column, spread from the left
// edge of the plot to its right edge; the 3D forms (X3D and Y3D set by Draw)
// hang faces from the line by the depth shift.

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

// The value geometry shared by the line and area charts: the largest value
// lies 5 % of the plot height below its top, the smallest (or 0) on its
// bottom edge.
struct ValueAxis {
  float s;  // point spacing
  float k;  // pixels per unit of value
  float t;  // reference top
  float z;  // y of the value 0

  // With a single column there is no segment and the spacing plays no part;
  // 0 keeps the lone point and title on the left edge.
  ValueAxis(const ThemeStyle& st, const Chart123Data& data)
      : s(data.Columns() >= 2 ? Single(double(st.width) / (data.Columns() - 1)) : 0),
        k(Single(plot::ValueScale(double(st.height) - double(st.height) * 0.05, data.MaxValue - data.MinValue))),
        t(data.MinValue < 0 ? Single(double(st.y) + data.MinValue * k) : st.y),
        z(Single(double(t) + double(st.height))) {}
};

void BlackOutline(platform::FigureShape& f) {
  f.BorderWidth = 1;
  f.Border = 100;
  f.BorderColor = RGB(0, 0, 0);
}

}  // namespace

void Chart123Graph::DrawLineChart() {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);
  const ValueAxis a(st, data);
  const bool threeD = Y3D != 0;
  int32_t titleX = 0, titleY = 0;

  for (int32_t r = 0; r <= data.Rows(); ++r) {
    const platform::Color colour = plot::RowStyleOf(data, r).FillColor;
    float x = st.x;
    if (threeD) {
      x = Single(double(st.x) - 15);
      titleX = -30;
      titleY = 20;
    }
    const int32_t lastSegment = data.Columns() - 2;
    for (int32_t c = 0; c <= lastSegment; ++c) {
      const double u = plot::Value(data, r, c) * a.k;
      const double w = plot::Value(data, r, c + 1) * a.k;
      const float x1 = x, y1 = Single(a.z - u);
      const float x2 = Single(double(x) + a.s), y2 = Single(a.z - w);
      auto seg = std::make_shared<platform::FigureShape>();
      if (threeD) {
        // The ribbon's outer ends stand upright; inner joins slant by X3D.
        int32_t startOffset = X3D, endOffset = X3D;
        if (c == 0)
          startOffset = 0;
        else if (c == lastSegment)
          endOffset = 0;
        seg->Fill = 100;
        BlackOutline(*seg);
        seg->FillColor = u < w ? colour : GetDarkerColor(colour, -20);
        seg->AddLine(x1, y1, Single(double(x1) + startOffset), Single(double(y1) + Y3D));
        seg->AddLine(Single(double(x1) + startOffset), Single(double(y1) + Y3D), Single(double(x2) + endOffset),
                     Single(double(y2) + Y3D));
        seg->AddLine(Single(double(x2) + endOffset), Single(double(y2) + Y3D), x2, y2);
        seg->AddLine(x2, y2, x1, y1);
      } else {
        seg->Border = 100;
        seg->BorderWidth = 1;
        seg->BorderColor = colour;
        seg->AddLine(x1, y1, x2, y2);
      }
      group.Append(seg);
      // The marker after the segment that starts at it lies over both
      // segments that meet there.
      if (!threeD)
        modThemeStyle::DrawDataPoint(ChartObjs, plot::RowPointer(data, r), colour, RGB(255, 255, 255), Int32(x1),
                                     Int32(a.z - u), 12, 12, "");
      x = x2;
    }
    if (!threeD) {
      const double v = plot::Value(data, r, data.Columns() - 1) * a.k;
      modThemeStyle::DrawDataPoint(ChartObjs, plot::RowPointer(data, r), colour, RGB(255, 255, 255), Int32(x),
                                   Int32(a.z - v), 12, 12, "");
    }
  }

  for (int32_t c = 0; c <= data.Columns() - 1; ++c) {
    const ThemeStyle& xa = Need(xAxis);
    group.Append(plot::Text(plot::ColumnTitleOf(data, c), double(xa.x) + double(a.s) * c + titleX,
                            double(xa.y) + titleY));
  }
}

void Chart123Graph::DrawAreaChart() {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);
  const ValueAxis a(st, data);
  const bool threeD = Y3D != 0;
  int32_t titleX = 0, titleY = 0;

  // From the last row to the first, so that row 0 lies in front.
  for (int32_t r = data.Rows(); r >= 0; --r) {
    const platform::Color colour = plot::RowStyleOf(data, r).FillColor;
    auto area = std::make_shared<platform::FigureShape>();
    int32_t stagger = 0;
    if (threeD) {
      // Row 0 moves 15 left and down, the last row not at all. A single row
      // is the last row: the stagger would divide by its index 0.
      const int32_t rows = data.Rows();
      if (rows > 0) stagger = Int32((15.0 / rows) * r - 15);
      titleX = -30;
      titleY = 20;
    }
    float x = Single(double(st.x) + stagger);
    const float floor = Single(double(a.z) - 1 - stagger);
    const int32_t m = group.Count();

    for (int32_t c = 0; c <= data.Columns() - 2; ++c) {
      const double u = plot::Value(data, r, c) * a.k;
      const double w = plot::Value(data, r, c + 1) * a.k;
      const float x1 = x, y1 = Single(a.z - u);
      const float x2 = Single(double(x) + a.s), y2 = Single(a.z - w);
      area->AddLine(x1, y1, x2, y2);
      if (threeD) {
        auto top = plot::Face({{x1, y1},
                               {Single(double(x1) + X3D), Single(double(y1) + Y3D)},
                               {Single(double(x2) + X3D), Single(double(y2) + Y3D)},
                               {x2, y2},
                               {x1, y1}});
        BlackOutline(*top);
        top->FillColor = GetDarkerColor(colour, u < w ? -15 : 20);
        top->Fill = st.FillTransparent;
        group.Append(top);
      }
      x = x2;
    }

    // Down the right end, along the floor and up the left end.
    const double lastValue = plot::Value(data, r, data.Columns() - 1) * a.k;
    const float xe = x, ye = Single(a.z - lastValue);
    const float xL = Single(double(st.x) + stagger + X3D);
    const float y0 = Single(double(a.t) + (double(st.height) - plot::Value(data, r, 0) * a.k));
    area->AddLine(xe, ye, xe, floor);
    area->AddLine(xe, floor, xL, floor);
    area->AddLine(xL, floor, xL, double(y0) + Y3D);
    area->Border = 100;
    area->BorderColor = RGB(0, 0, 0);
    area->FillColor = colour;
    area->Fill = st.FillTransparent;
    // Under the row's own top faces.
    group.Insert(m, area);

    if (threeD) {
      auto end = plot::Face({{Single(double(xe) + X3D), Single(double(ye) + Y3D)},
                             {xe, ye},
                             {xe, floor},
                             {Single(double(xe) + X3D), floor},
                             {Single(double(xe) + X3D), Single(double(ye) + Y3D)}});
      end->BorderWidth = 1;
      end->Border = st.FillTransparent;
      end->BorderColor = RGB(0, 0, 0);
      end->FillColor = GetDarkerColor(colour, 30);
      end->Fill = st.FillTransparent;
      group.Append(end);
    }
  }

  for (int32_t c = 0; c <= data.Columns() - 1; ++c) {
    const ThemeStyle& xa = Need(xAxis);
    auto title = plot::Text(plot::ColumnTitleOf(data, c), double(xa.x) + double(a.s) * c + titleX,
                            double(xa.y) + titleY);
    title->Fill = st.FillTransparent;
    group.Append(title);
  }
}

}  // namespace charts
