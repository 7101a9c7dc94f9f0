#pragma once
// A plot object set up as the chart's layout leaves it before a plot: a data
// table with styled rows, a plot rectangle, the plot switches and the two
// axis areas, plus helpers that pick shapes out of the group it returns.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "charts/Chart123Data.h"
#include "charts/Chart123Graph.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/shapes.h"

namespace chartdraw_test {

using platform::Color;
using platform::PointF;
using platform::RGB;

// Row colours far enough from the channel limits that every shade differs.
inline Color RowColour(int r) {
  static const Color colours[] = {RGB(51, 102, 204), RGB(200, 60, 60), RGB(60, 160, 90), RGB(220, 170, 40),
                                  RGB(120, 80, 170)};
  return colours[r % 5];
}

struct Plot {
  charts::Chart123Graph graph;
  std::shared_ptr<charts::Chart123Data> data = std::make_shared<charts::Chart123Data>();
  std::shared_ptr<platform::Picture> picture = std::make_shared<platform::Picture>(8, 8, 24);
  std::unique_ptr<platform::Graphics> g = picture->NewGraphics();

  // The plot rectangle of the worked examples: (100, 50), 400 by 200; the
  // axis areas where the layout puts them for it.
  explicit Plot(float x = 100, float y = 50, float width = 400, float height = 200) {
    graph.ChartData = data;
    graph.Style->x = x;
    graph.Style->y = y;
    graph.Style->width = width;
    graph.Style->height = height;
    graph.xAxis = std::make_shared<charts::ThemeStyle>();
    graph.xAxis->x = x;
    graph.xAxis->y = y + height + 20;
    graph.yAxis = std::make_shared<charts::ThemeStyle>();
    graph.yAxis->x = x - 25;
    graph.yAxis->y = y;
  }

  // Appends rows of values, each styled as the theme would: its own colour,
  // a border colour, opacity 100.
  Plot& Rows(const std::vector<std::vector<double>>& rows) {
    for (const auto& values : rows) {
      int32_t r = data->AddRow("R" + std::to_string(data->Rows() + 2), "", values);
      data->RowStyle[size_t(r)]->FillColor = RowColour(r);
      data->RowStyle[size_t(r)]->BorderColor = RGB(1, 2, 3);
    }
    for (int c = 0; c < data->Columns(); ++c) data->ColumnTitle[size_t(c)] = "C" + std::to_string(c + 1);
    data->CalculateStackedMinMax();
    return *this;
  }

  platform::Group2DPtr Draw(int type) { return graph.Draw(*g, type); }
};

template <class T>
std::vector<std::shared_ptr<T>> All(const platform::Group2DPtr& group) {
  std::vector<std::shared_ptr<T>> out;
  for (int i = 0; i < group->Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<T>(group->Item(i))) out.push_back(s);
  return out;
}

template <class T>
std::shared_ptr<T> At(const platform::Group2DPtr& group, int i) {
  auto s = std::dynamic_pointer_cast<T>(group->Item(i));
  EXPECT_TRUE(s) << "item " << i << " is not of the expected kind";
  return s;
}

// The kinds of the group's shapes in order, one letter each: B bar (rounded
// rectangle), F figure, T text, A arc, O oval.
inline std::string Kinds(const platform::Group2DPtr& group) {
  std::string out;
  for (int i = 0; i < group->Count(); ++i) {
    platform::Shape* s = group->Item(i).get();
    if (dynamic_cast<platform::RoundRectShape*>(s)) out += 'B';
    else if (dynamic_cast<platform::FigureShape*>(s)) out += 'F';
    else if (dynamic_cast<platform::StringShape*>(s)) out += 'T';
    else if (dynamic_cast<platform::ArcShape*>(s)) out += 'A';
    else if (dynamic_cast<platform::OvalShape*>(s)) out += 'O';
    else out += '?';
  }
  return out;
}

inline int CountOf(const std::string& kinds, char kind) {
  int n = 0;
  for (char k : kinds) n += k == kind;
  return n;
}

// Points compared to a tolerance that absorbs the Single rounding of scales.
inline void ExpectPoints(const std::vector<PointF>& actual, const std::vector<PointF>& expected, double tol = 1e-3) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, tol) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, tol) << "point " << i;
  }
}

inline void ExpectAt(const platform::Shape& s, double x, double y, double tol = 1e-3) {
  EXPECT_NEAR(s.X, x, tol);
  EXPECT_NEAR(s.Y, y, tol);
}

}  // namespace chartdraw_test
