// The stacked charts: columns and bars, flat and 3D, and the stacked area.
// They scale by the extremes of the column sums, which the data table holds
// once CalculateStackedMinMax has run on it.

#include <vector>

#include "charts/Chart123Graph.h"
#include "charts/NilObject.h"
#include "charts/PlotShapes.h"
#include "charts/modThemeStyle.h"
#include "platform/text.h"

namespace charts {

using modThemeStyle::GetDarkerColor;
using modThemeStyle::Int32;
using platform::RGB;
using plot::Single;

double Chart123Graph::GetStackedScale(float size, bool) {
  const Chart123Data& data = Need(ChartData);
  // Extremes that were never computed (both 0) give no scale: the segments
  // are then drawn at length 0 instead of dividing by zero.
  return plot::ValueScale(size, data.StackedMaxValue - data.StackedMinValue);
}

void Chart123Graph::DrawStackedColumnChart(bool threeD) {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);
  const int32_t columns = data.Columns();

  // The running end of each stack, in pixels above the plot's bottom edge.
  std::vector<float> end(size_t(columns > 0 ? columns : 0), 0.0f);
  const float G = columns > 0 ? Single(double(st.width) / columns) : 0;
  const float K = Single(double(G) * 0.1);
  const float B = Single(double(G) - double(K));
  const float x1 = Single(double(st.x) + double(B) / 2);
  const double s = GetStackedScale(st.height, threeD);

  for (int32_t c = 0; c <= columns - 1; ++c) {
    for (int32_t r = 0; r <= data.Rows(); ++r) {
      const double v = plot::Value(data, r, c);
      const double h = v * s;
      const ThemeStyle& row = plot::RowStyleOf(data, r);

      auto bar = std::make_shared<platform::RoundRectShape>();
      bar->Width = B;
      bar->Height = h;
      bar->X = double(Single(double(x1) + double(Single(c * double(G))))) + double(K) / 2;
      bar->Y = double(st.y) + double(st.height) - double(end[size_t(c)]) - h / 2;
      bar->Border = 100;
      bar->FillColor = row.FillColor;
      bar->Fill = row.FillTransparent;
      bar->BorderColor = RGB(0, 0, 0);
      if (threeD) {
        bar->X -= 15;
        bar->Y += 20;
      }
      bar->CornerWidth = 0;
      bar->CornerHeight = 0;
      group.Append(bar);
      // Only the stack's last segment shows its top.
      if (threeD) MakeRect3D(bar, B, r != data.Rows());
      if (st.Gradient)
        modThemeStyle::GradientRect(ChartObjs, bar->FillColor, GetDarkerColor(bar->FillColor, -60), Single(bar->X),
                                    Single(bar->Y), B, Single(h), 0);

      group.Append(plot::Text(platform::Str(v), bar->X, bar->Y - h / 2 + 15));
      end[size_t(c)] = Single(double(end[size_t(c)]) + h);
    }
    const ThemeStyle& xa = Need(xAxis);
    auto title = plot::Text(plot::ColumnTitleOf(data, c),
                            double(Single(double(xa.x) + double(Single(c * double(G))))) + double(G) / 2, xa.y);
    if (threeD) {
      title->X -= 30;
      title->Y += 20;
    }
    group.Append(title);
  }
}

void Chart123Graph::DrawStackedBarChart(bool threeD) {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);
  const int32_t columns = data.Columns();

  // The running end of each stack, in pixels right of the plot's left edge.
  std::vector<float> end(size_t(columns > 0 ? columns : 0), 0.0f);
  // The stacks lie in whole-pixel bands; a bar takes the upper part of its band.
  const int32_t P = columns > 0 ? Int32(double(st.height) / columns) : 0;
  int32_t Q = Int32(P - P * 0.1);
  if (threeD) Q = Int32(Q - P * 0.2);
  const int32_t y0 = Int32(double(st.y) + Q / 2.0);
  const double s = GetStackedScale(st.width, threeD);

  for (int32_t c = 0; c <= columns - 1; ++c) {
    for (int32_t r = 0; r <= data.Rows(); ++r) {
      const double v = plot::Value(data, r, c);
      const double w = v * s;
      const ThemeStyle& row = plot::RowStyleOf(data, r);

      auto bar = std::make_shared<platform::RoundRectShape>();
      bar->Height = Q;
      bar->Width = w;
      bar->Y = y0 + c * P;
      bar->X = double(st.x) + w / 2 + double(end[size_t(c)]);
      bar->Border = 100;
      bar->FillColor = row.FillColor;
      bar->Fill = row.FillTransparent;
      bar->BorderColor = RGB(0, 0, 0);
      if (threeD) {
        bar->X -= 30;
        bar->Y += 20;
        bar->Y += P * 0.2;
      }
      group.Append(bar);
      // Only the stack's last segment shows its end.
      if (threeD) MakeRect3DHorz(bar, float(Q), r != data.Rows());
      if (st.Gradient)
        modThemeStyle::GradientRect(ChartObjs, GetDarkerColor(bar->FillColor, -60), bar->FillColor, Single(bar->X),
                                    Single(bar->Y), Single(w), float(Q), 1);

      group.Append(plot::Text(platform::Str(v), bar->X + w / 2 - 13, bar->Y));
      end[size_t(c)] = Single(double(end[size_t(c)]) + w);
    }
    const ThemeStyle& ya = Need(yAxis);
    auto title = plot::Text(plot::ColumnTitleOf(data, c), ya.x, double(ya.y) + c * P + P / 2.0);
    title->Rotation = -1.57;
    if (threeD) {
      title->X -= 30;
      title->Y += 20;
    }
    group.Append(title);
  }
}

void Chart123Graph::DrawStackedAreaChart() {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  Need(ChartObjs);
  ThemeStyle& st = Need(Style);
  const bool threeD = Y3D != 0;
  // The 3D form keeps room on the right for the side faces; the plot
  // rectangle stays narrowed until the layout sets it again.
  if (threeD) st.width = Single(double(st.width) - 8);

  const int32_t C = data.Columns();
  const int32_t R = data.Rows();
  // An area needs two points across; with fewer the spacing has no value.
  if (C < 2) return;

  const float L = Single(double(st.width) / (C - 1));
  const float s = Single(GetStackedScale(st.height, false));
  const double bottom = double(st.y) + double(st.height);
  const double d = threeD ? 15 : 0;  // the front plane lies this far left and down
  const double x0 = threeD ? double(st.x) - 15 : double(st.x);
  const double titleShift = threeD ? -30 : 0;
  auto xAt = [&](int32_t i) { return x0 + i * double(L); };
  auto yOf = [&](double t) { return bottom - t + d; };

  std::vector<float> height(size_t(C), 0.0f), base(size_t(C), 0.0f);
  const platform::Color white = RGB(255, 255, 255);
  auto black = [](platform::FigureShape& f) {
    f.BorderColor = RGB(0, 0, 0);
    f.BorderWidth = 1;
    f.Border = 100;
  };

  for (int32_t j = 0; j <= R; ++j) {
    const ThemeStyle& row = plot::RowStyleOf(data, j);
    const int32_t kind = plot::RowPointer(data, j);
    auto band = std::make_shared<platform::FigureShape>();
    double tR = 0;
    for (int32_t i = 0; i <= C - 2; ++i) {
      const double tL = plot::Value(data, j, i) * s + double(height[size_t(i)]);
      tR = plot::Value(data, j, i + 1) * s + double(height[size_t(i + 1)]);
      band->AddLine(xAt(i), yOf(tL), xAt(i + 1), yOf(tR));
      if (threeD && j == R) {
        // The top surface of the whole stack, from the back plane to the front.
        auto top = plot::Face({{xAt(i) + 15, bottom - tL},
                               {xAt(i + 1) + 15, bottom - tR},
                               {xAt(i + 1), yOf(tR)},
                               {xAt(i), yOf(tL)}});
        top->FillColor = GetDarkerColor(row.FillColor, tL < tR ? -15 : 20);
        top->Fill = row.FillTransparent;
        black(*top);
        ChartObjs->Append(top);
      }
      if (!threeD)
        modThemeStyle::DrawDataPoint(ChartObjs, kind, row.FillColor, white, Int32(xAt(i)), Int32(bottom - tL), 12,
                                     12, "");
      base[size_t(i)] = height[size_t(i)];
      height[size_t(i)] = Single(tL);
    }

    const int32_t last = C - 1;
    const double tLast = tR;
    if (!threeD)
      modThemeStyle::DrawDataPoint(ChartObjs, kind, row.FillColor, white, Int32(xAt(last)), Int32(bottom - tLast),
                                   12, 12, "");
    base[size_t(last)] = height[size_t(last)];
    height[size_t(last)] = Single(tLast);
    if (threeD) {
      auto side = plot::Face({{xAt(last), yOf(tLast)},
                              {xAt(last), yOf(base[size_t(last)])},
                              {xAt(last) + 15, bottom - base[size_t(last)]},
                              {xAt(last) + 15, bottom - tLast}});
      side->FillColor = GetDarkerColor(row.FillColor, 30);
      side->Fill = row.FillTransparent;
      black(*side);
      ChartObjs->Append(side);
    }

    // Close the band: along the baseline where nothing lies under its first
    // point, otherwise back along the top of the rows below it.
    double px = xAt(last), py = yOf(tLast);
    auto lineTo = [&](double x, double y) {
      band->AddLine(px, py, x, y);
      px = x;
      py = y;
    };
    if (base[0] == 0) {
      lineTo(xAt(last), bottom - 1 + d);
      lineTo(x0, bottom - 1 + d);
      lineTo(x0, yOf(plot::Value(data, j, 0) * s));
    } else {
      lineTo(xAt(last), yOf(base[size_t(last)]));
      for (int32_t i = C - 2; i >= 0; --i) lineTo(xAt(i), yOf(base[size_t(i)]));
      lineTo(x0, yOf(height[0]));
    }
    band->FillColor = row.FillColor;
    band->Fill = row.FillTransparent;
    band->BorderColor = RGB(0, 0, 0);
    band->Border = 100;
    // Behind everything drawn so far, so that row 0 ends up in front.
    ChartObjs->Insert(0, band);
  }

  for (int32_t k = 1; k <= C - 2; ++k) {
    auto line = std::make_shared<platform::FigureShape>();
    line->AddLine(xAt(k), yOf(height[size_t(k)]), xAt(k), bottom + d);
    black(*line);
    // Among the bands at the back; a group with fewer shapes takes it last.
    ChartObjs->Insert(4, line);
  }

  for (int32_t k = 0; k <= C - 1; ++k) {
    const ThemeStyle& xa = Need(xAxis);
    ChartObjs->Append(plot::Text(plot::ColumnTitleOf(data, k), double(xa.x) + k * double(L) + titleShift,
                                 double(xa.y) + d));
  }
}

}  // namespace charts
