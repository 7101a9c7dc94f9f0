/*
 * Stores a chart's values with the titles, styles and markers that run parallel to them. SetRows
 * and SetColumns keep these arrays in step, AddRow grows the table through both, and the sample
 * loaders empty it and then add their rows. MaxValue and MinValue follow each added row, while the
 * stacked extremes change only when CalculateStackedMinMax is called.
 */
#include "charts/Chart123Data.h"

namespace charts {

namespace {
// Resizes to the upper bound n (n + 1 entries, none for -1).
template <class T>
void ResizeTo(std::vector<T>& v, int32_t n) {
  v.resize(n < 0 ? 0 : size_t(n) + 1);
}
}  // namespace

// New rows get mColumns + 1 zero values, marker 0 and a null RowStyle; only AddRow supplies a
// style record.
void Chart123Data::SetRows(int32_t n) {
  mRows = n;
  ResizeTo(ChartData, n);
  for (auto& row : ChartData) ResizeTo(row, mColumns);
  ResizeTo(RowTitle, n);
  ResizeTo(RowStyle, n);
  ResizeTo(RowStyleName, n);
  ResizeTo(RowDataPointer, n);
}

void Chart123Data::SetColumns(int32_t n) {
  mColumns = n;
  for (auto& row : ChartData) ResizeTo(row, n);
  ResizeTo(ColumnTitle, n);
}

int32_t Chart123Data::AddRow(const std::string& title, const std::string& styleName,
                             const std::vector<double>& values) {
  SetRows(Rows() + 1);
  RowTitle[size_t(Rows())] = title;
  RowStyleName[size_t(Rows())] = styleName;
  RowStyle[size_t(Rows())] = std::make_shared<ThemeStyle>();
  int32_t k = int32_t(values.size()) - 1;
  // Columns becomes the number of values, so four values give Columns 4 and five entries in every
  // row. This applies to the whole table: a shorter row cuts the values of earlier rows beyond its
  // own length.
  SetColumns(k + 1);
  for (int32_t i = 0; i <= k; ++i) {
    double v = values[size_t(i)];
    // In a fresh table a first value of -5 makes MaxValue -5; after Clear it stays 0, since Clear
    // starts both extremes from 0.
    if (MaxValue < v) MaxValue = v;
    if (v < MinValue) MinValue = v;
    ChartData[size_t(Rows())][size_t(i)] = v;
  }
  return Rows();
}

void Chart123Data::Clear() {
  SetRows(-1);
  SetColumns(-1);
  MaxValue = 0.0;
  MinValue = 0.0;
}

void Chart123Data::LoadXML(const std::string&) {}

void Chart123Data::LoadXML(const std::shared_ptr<pugi::xml_document>&) { Clear(); }

void Chart123Data::SaveXML(const std::string&) {}

void Chart123Data::LoadSampleGroup() {
  std::vector<double> values(5, 0.0);
  Clear();
  struct Sample {
    const char* title;
    double v[4];
    int32_t pointer;
  };
  static const Sample rows[] = {
      {"Home Loan", {42, 100, 60, 30}, 0},
      {"Business Loan", {120, 115, 80, 70}, 1},
      {"Personal Loan", {110, 40, 100, 80}, 1},
      {"Credit Card", {50, 100, 80, 40}, 0},
  };
  for (const Sample& s : rows) {
    for (int i = 0; i < 4; ++i) values[size_t(i)] = s.v[i];
    int32_t r = AddRow(s.title, "", values);
    RowDataPointer[size_t(r)] = s.pointer;
  }
  // The title slots exist only once AddRow has set the columns.
  ColumnTitle[0] = "Harbour Bank";
  ColumnTitle[1] = "Fenwick Savings";
  ColumnTitle[2] = "Coldwater Credit";
  ColumnTitle[3] = "Ashgrove Trust";
  SetRows(3);
  // The five-entry buffer made AddRow set Columns to 5; 4 limits it to the named banks, and the
  // spare fifth entry stays 0.
  SetColumns(4);
}

void Chart123Data::LoadSampleSimple() {
  std::vector<double> values(1, 0.0);
  Clear();
  static const struct {
    const char* month;
    double value;
  } months[] = {{"Jan", 42}, {"Feb", 120}, {"Mar", 110}, {"Apr", 60}, {"May", 87},  {"Jun", 140},
                {"Jul", 116}, {"Aug", 120}, {"Sep", 91},  {"Oct", 136}, {"Nov", 152}, {"Dec", 59}};
  // Each month is a row of its own with a single column, not a column of one row.
  for (const auto& m : months) {
    values[0] = m.value;
    AddRow(m.month, "", values);
  }
}

void Chart123Data::CalculateStackedMinMax() {
  StackedMaxValue = 0.0;
  StackedMinValue = 0.0;
  // Stops before the extra column. In the grouped sample the sums are 322, 355, 320 and 220,
  // giving a maximum of 355 and a minimum of 0. Values of opposite sign cancel within a column.
  for (int32_t c = 0; c <= Columns() - 1; ++c) {
    double sum = 0;
    for (int32_t r = 0; r <= Rows(); ++r) sum += ChartData[size_t(r)][size_t(c)];
    if (StackedMaxValue < sum) StackedMaxValue = sum;
    if (sum < StackedMinValue) StackedMinValue = sum;
  }
}

}  // namespace charts
