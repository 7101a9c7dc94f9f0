// The column and bar charts, flat and 3D, and the faces that make a bar a box.
//
// Geometry that the layout stores is rounded to Single where it is stored, as
// the layout does; positions handed to the shapes stay Double.

#include <cmath>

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

namespace {
// How far the 3D column and bar charts move their bars and titles: down and to
// the left onto the front of the grid's 3D box.
constexpr float kShiftX = -30, kShiftY = 20;
}  // namespace

void Chart123Graph::DrawColumnChart(bool threeD) {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);

  const int32_t P = data.Columns();
  const int32_t N = data.Rows() + 1;
  const float dx = threeD ? kShiftX : 0, dy = threeD ? kShiftY : 0;
  // Without columns or rows there is nothing to divide the width among.
  float L = st.width;
  if (P > 1) L = Single(threeD ? (double(st.width) - 20) / P : double(st.width) / P);
  const float K = P == 1 ? 0 : Single(double(L) * 0.1);
  const float U = N > 0 ? Single(double(Single(double(L) - double(K))) / N) : 0;
  const float G = Single(double(U) * 0.1);
  const float barWidth = Single(double(U) - double(G));
  const float s = Single(plot::ValueScale(Single(double(st.height) + dy), data.MaxValue - data.MinValue));
  float y0 = st.y;
  if (data.MinValue < 0) y0 = Single(double(st.y) + data.MinValue * s);

  for (int32_t i = 0; i <= data.Columns() - 1; ++i) {
    // The centre of the group's first slot.
    const float X0 = Single(((double(st.x) + double(U) / 2) + i * double(L)) + double(K) / 2);
    for (int32_t j = 0; j <= data.Rows(); ++j) {
      const double v = plot::Value(data, j, i);
      const ThemeStyle& row = plot::RowStyleOf(data, j);

      auto bar = std::make_shared<platform::RoundRectShape>();
      bar->Width = barWidth;
      const double h = v * s;
      bar->Height = h;
      // Flush with the right edge of its slot, standing on the zero line.
      bar->X = (double(X0) + j * double(U)) + double(G) / 2;
      bar->Y = (double(y0) + h / 2) + (double(st.height) - h);
      if (threeD) {
        bar->X += dx;
        bar->Y += dy;
      }
      bar->Border = st.FillTransparent;
      bar->FillColor = row.FillColor;
      bar->Fill = st.FillTransparent;
      bar->BorderColor = row.BorderColor;

      if (st.Shadow)
        modThemeStyle::ShadowRect(ChartObjs, Int32(bar->X), Int32(bar->Y), Int32(bar->Width), Int32(bar->Height));
      group.Append(bar);
      if (threeD) MakeRect3D(bar, U, false);
      if (st.Gradient)
        modThemeStyle::GradientRect(ChartObjs, bar->FillColor, GetDarkerColor(bar->FillColor, -60), Single(bar->X),
                                    Single(bar->Y), Single(bar->Width), Single(bar->Height), 0);

      // The value inside the bar near its far end.
      auto label = plot::Text(platform::Str(v), bar->X, bar->Y - h / 2);
      label->Fill = st.FillTransparent;
      label->Y += v < 0 ? -10 : 20;
      group.Append(label);

      if (P == 1) {
        const ThemeStyle& xa = Need(xAxis);
        auto title = plot::Text(data.RowTitle.at(size_t(j)), (double(xa.x) + j * double(U)) + double(U) / 2, xa.y);
        title->Fill = st.FillTransparent;
        title->X += dx;
        title->Y += dy;
        group.Append(title);
      }
    }
    if (P > 1) {
      const ThemeStyle& xa = Need(xAxis);
      auto title = plot::Text(plot::ColumnTitleOf(data, i), (double(xa.x) + i * double(L)) + double(L) / 2, xa.y);
      title->X += dx;
      title->Y += dy;
      group.Append(title);
    }
  }
}

void Chart123Graph::DrawBarChart(bool threeD) {
  if (!ChartData) return;  // no table given yet: nothing to plot
  const Chart123Data& data = *ChartData;
  platform::Group2D& group = Need(ChartObjs);
  const ThemeStyle& st = Need(Style);

  const int32_t P = data.Columns();
  const int32_t N = data.Rows() + 1;
  const float dx = threeD ? kShiftX : 0, dy = threeD ? kShiftY : 0;
  // Without columns or rows there is nothing to divide the height among.
  float G = st.height;
  if (P > 1) G = Single(threeD ? (double(st.height) - 15) / P : (double(st.height) - 5) / P);
  const float Q = P == 1 ? 0 : Single(double(G) * 0.1);
  const float S = N > 0 ? Single(double(Single(double(G) - double(Q))) / N) : 0;
  const float Z = Single(double(S) * 0.1);
  const float thickness = Single(double(S) - double(Z));
  const double K = plot::ValueScale(Single(double(st.width) - dx), data.MaxValue - data.MinValue);
  float B = st.x;
  if (data.MinValue < 0) B = Single(double(st.x) - data.MinValue * K);

  // The last column and the last row first, so that every bar lies over the
  // top face of the bar below it.
  for (int32_t c = P - 1; c >= 0; --c) {
    const float T = Single(((double(st.y) + double(S) / 2) + double(Single(c * double(G)))) + double(Q) / 2);
    const int32_t rows = data.Rows();
    for (int32_t r = rows; r >= 0; --r) {
      const double v = plot::Value(data, r, c);
      const ThemeStyle& row = plot::RowStyleOf(data, r);

      auto bar = std::make_shared<platform::RoundRectShape>();
      bar->Height = thickness;
      bar->Width = v * K;
      // Flush with the lower edge of its slot, running from the baseline.
      bar->Y = double(Single(double(T) + double(Single(r * double(S))))) + double(Z) / 2;
      bar->X = double(B) + bar->Width / 2;
      if (threeD) {
        bar->X += dx;
        bar->Y += dy;
      }
      bar->Border = st.FillTransparent;
      bar->FillColor = row.FillColor;
      bar->Fill = st.FillTransparent;
      bar->BorderColor = RGB(0, 0, 0);

      if (st.Shadow)
        modThemeStyle::ShadowRect(ChartObjs, Int32(bar->X), Int32(bar->Y), Int32(bar->Width), Int32(bar->Height));
      if (threeD && P > 1) bar->Y += double(G) * 0.2;
      group.Append(bar);
      if (threeD) MakeRect3DHorz(bar, S, false);
      if (st.Gradient)
        modThemeStyle::GradientRect(ChartObjs, row.GradientColor, bar->FillColor, Single(bar->X), Single(bar->Y),
                                    Single(bar->Width), Single(bar->Height), 1);

      // The value 15 inside the bar's far end, 3 above its lower edge.
      auto label = plot::Text(platform::Str(v), bar->X + bar->Width / 2, bar->Y + bar->Height / 2 - 3);
      label->Fill = st.FillTransparent;
      label->X += v < 0 ? 15 : -15;
      group.Append(label);

      if (P == 1) {
        const ThemeStyle& ya = Need(yAxis);
        auto title = plot::Text(data.RowTitle.at(size_t(r)), ya.x,
                                double(Single(double(ya.y) + double(Single(r * double(S))))) + double(S) / 2);
        title->Fill = st.FillTransparent;
        title->X += dx;
        title->Y += dy;
        group.Append(title);
      }
    }
    if (P > 1) {
      const ThemeStyle& ya = Need(yAxis);
      auto title = plot::Text(plot::ColumnTitleOf(data, c), ya.x,
                              double(Single(double(ya.y) + double(Single(c * double(G))))) + double(G) / 2);
      title->Fill = st.FillTransparent;
      title->Rotation = -1.57;
      title->X += dx;
      title->Y += dy;
      group.Append(title);
    }
  }
}

void Chart123Graph::MakeRect3D(const std::shared_ptr<platform::RoundRectShape>& bar, float slotSize,
                               bool innerSegment) {
  const platform::RoundRectShape& b = Need(bar);
  Need(ChartObjs);
  const float W = Single(b.Width);
  const float H = Single(std::fabs(b.Height));
  const float L = Single(b.X - double(W) / 2);
  const float T = Single(b.Y - double(H) / 2);
  // A bar that fills its whole slot (the stacked charts) gets the deeper box.
  const bool fillsSlot = double(slotSize) / b.Width == 1;
  const float dx = fillsSlot ? 15 : 10, dy = fillsSlot ? 18 : 12;
  const float R = Single(double(L) + double(W));
  const double B = double(T) + double(H);

  if (!innerSegment) {
    auto top = plot::Face({{L, T}, {double(L) + dx, double(T) - dy}, {double(L) + dx + W, double(T) - dy}, {R, T}});
    top->Border = b.Border;
    top->BorderColor = b.BorderColor;
    top->FillColor = GetDarkerColor(b.FillColor, 10);
    top->Fill = b.Fill;
    ChartObjs->Append(top);
    if (Need(Style).Gradient)
      modThemeStyle::GradientRectAngle(ChartObjs, Int32(dy), top->FillColor, GetDarkerColor(top->FillColor, -60),
                                       Int32(L), T, dx, W, 1);
  }
  auto side = plot::Face({{R, T}, {double(R) + dx, double(T) - dy}, {double(R) + dx, B - dy}, {R, B}});
  side->Border = b.Border;
  side->BorderColor = b.BorderColor;
  side->FillColor = GetDarkerColor(b.FillColor, -60);
  ChartObjs->Append(side);
}

void Chart123Graph::MakeRect3DHorz(const std::shared_ptr<platform::RoundRectShape>& bar, float slotSize,
                                   bool innerSegment) {
  const platform::RoundRectShape& b = Need(bar);
  Need(ChartObjs);
  const float W = Single(std::fabs(b.Width));
  const float H = Single(std::fabs(b.Height));
  const float L = Single(b.X - double(W) / 2);
  const float T = Single(b.Y - double(H) / 2);
  const float R = Single(double(W) + double(L));
  const double B = double(T) + double(H);
  // The sideways depth is fixed; the rise is a part of the bar's thickness.
  const double dx = 15;
  const int32_t u = Int32(double(slotSize) / b.Height == 1 ? b.Height / 4 : b.Height / 3);

  if (!innerSegment) {
    auto end = plot::Face({{R, T}, {R + dx, double(T) - u}, {R + dx, B - u}, {R, B}});
    end->Border = b.Border;
    end->BorderColor = b.BorderColor;
    end->FillColor = GetDarkerColor(b.FillColor, -30);
    ChartObjs->Append(end);
  }
  auto top = plot::Face({{L, T}, {L + dx, double(T) - u}, {L + dx + W, double(T) - u}, {R, T}});
  top->Border = b.Border;
  top->BorderColor = b.BorderColor;
  top->Fill = b.Fill;
  top->FillColor = GetDarkerColor(b.FillColor, 10);
  ChartObjs->Append(top);
  // The hatch covers the end face's place even where an inner segment has none.
  if (Need(Style).Gradient)
    modThemeStyle::GradientRectAngle(ChartObjs, u, b.FillColor, GetDarkerColor(b.FillColor, -50), Int32(R), T,
                                     Single(dx), H, 0);
}

}  // namespace charts
