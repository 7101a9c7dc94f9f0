#pragma once
// A chart's data table: rows of Double values, one per column, a title per
// row and per column, a theme style name, a style record and a marker kind per
// row, and the extremes that the plots and the value axis scale by.
//
// Row and column indexes start at 0. `Rows` is the index of the last row (-1
// when empty); the value table always holds one column more than `Columns`.
// The extremes only widen as rows are added: values changed later, or rows
// dropped by lowering `Rows`, leave them as they were.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/ThemeStyle.h"

namespace pugi {
class xml_document;
}

namespace charts {

class Chart123Data {
 public:
  int32_t Rows() const { return mRows; }
  // Resizes the values and every per-row array, keeping what fits.
  void SetRows(int32_t n);
  int32_t Columns() const { return mColumns; }
  // Resizes the values and the column titles, keeping what fits.
  void SetColumns(int32_t n);

  // ChartData[row][column], bounds (Rows, Columns).
  std::vector<std::vector<double>> ChartData;
  std::vector<std::string> RowTitle;
  std::vector<std::string> ColumnTitle;
  double MaxValue = -100000.0;
  double MinValue = 0.0;  // never above 0
  // Marker kind per row: 0 oval, 1 rounded square, 3 dollar sign, else none.
  std::vector<int32_t> RowDataPointer;
  // Theme style per row; empty means "row" and a number from the row's index.
  std::vector<std::string> RowStyleName;
  std::vector<ThemeStylePtr> RowStyle;
  ThemeStylePtr ColumnThemeStyle;  // declared for the owner; nothing uses it
  // The extremes of the column sums, set only by CalculateStackedMinMax.
  double StackedMaxValue = 0.0;
  double StackedMinValue = 0.0;

  // Appends a row with a fresh style record; the number of values decides
  // Columns. Returns the new row's index.
  int32_t AddRow(const std::string& title, const std::string& styleName, const std::vector<double>& values);
  // Empties the table; both extremes become 0.
  void Clear();
  // Reading and writing tables is not supported: the file forms do nothing,
  // and taking a document only empties the table.
  void LoadXML(const std::string& file);
  void LoadXML(const std::shared_ptr<pugi::xml_document>& document);
  void SaveXML(const std::string& file);
  void LoadSampleGroup();
  void LoadSampleSimple();
  void CalculateStackedMinMax();

 private:
  int32_t mRows = -1;
  int32_t mColumns = -1;
};

using Chart123DataPtr = std::shared_ptr<Chart123Data>;

}  // namespace charts
