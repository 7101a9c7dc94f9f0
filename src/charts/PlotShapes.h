#pragma once
// Helpers shared by the plot drawings of Chart123Graph: reading the data
// table, the value scale, and the shapes every plot makes (faces, texts).

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "charts/Chart123Data.h"
#include "charts/NilObject.h"
#include "charts/ThemeStyle.h"
#include "platform/shapes.h"

namespace charts::plot {

// The plots keep their geometry in Single precision where the layout stores
// it; this names the rounding where it happens.
inline float Single(double v) { return float(v); }

// The value at a row and column. A column outside the table reads 0, as the
// table's spare column does; a row outside it is an error.
inline double Value(const Chart123Data& data, int32_t row, int32_t column) {
  const std::vector<double>& values = data.ChartData.at(size_t(row));
  if (column < 0 || size_t(column) >= values.size()) return 0.0;
  return values[size_t(column)];
}

inline const ThemeStyle& RowStyleOf(const Chart123Data& data, int32_t row) {
  return Need(data.RowStyle.at(size_t(row)));
}

inline int32_t RowPointer(const Chart123Data& data, int32_t row) { return data.RowDataPointer.at(size_t(row)); }

inline const std::string& ColumnTitleOf(const Chart123Data& data, int32_t column) {
  return data.ColumnTitle.at(size_t(column));
}

// Pixels per unit of value for an extent spread over a range of values.
// A table without a range (no rows, or every value the same and not above
// 0) has no finite scale; its values are then drawn at length 0 rather than
// at infinite or undefined positions.
inline double ValueScale(double extent, double range) {
  if (!(range > 0)) return 0.0;
  double k = extent / range;
  return std::isfinite(k) ? k : 0.0;
}

// A polygon through the corners in order; it closes from the last corner
// back to the first by itself.
inline std::shared_ptr<platform::FigureShape> Face(std::initializer_list<platform::PointF> corners) {
  auto f = std::make_shared<platform::FigureShape>();
  const platform::PointF* prev = nullptr;
  for (const platform::PointF& p : corners) {
    if (prev) f->AddLine(prev->x, prev->y, p.x, p.y);
    prev = &p;
  }
  return f;
}

inline std::shared_ptr<platform::StringShape> Text(const std::string& text, double x, double y) {
  auto s = std::make_shared<platform::StringShape>();
  s->Text = text;
  s->X = x;
  s->Y = y;
  return s;
}

}  // namespace charts::plot
