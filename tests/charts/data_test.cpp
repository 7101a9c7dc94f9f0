// The chart's data table: rows, columns, titles and the running extremes.

#include <gtest/gtest.h>

#include <memory>

#include <pugixml.hpp>

#include "charts/Chart123Data.h"

using charts::Chart123Data;

namespace {

// Every per-row array follows Rows, the titles follow Columns, and the
// values have one column more than Columns.
void ExpectShape(const Chart123Data& d) {
  size_t rows = size_t(d.Rows() + 1), cols = size_t(d.Columns() + 1);
  EXPECT_EQ(d.RowTitle.size(), rows);
  EXPECT_EQ(d.RowStyleName.size(), rows);
  EXPECT_EQ(d.RowStyle.size(), rows);
  EXPECT_EQ(d.RowDataPointer.size(), rows);
  EXPECT_EQ(d.ColumnTitle.size(), cols);
  ASSERT_EQ(d.ChartData.size(), rows);
  for (const auto& row : d.ChartData) EXPECT_EQ(row.size(), cols);
}

TEST(ChartData, NewTableAndFirstRow) {
  Chart123Data d;
  EXPECT_EQ(d.Rows(), -1);
  EXPECT_EQ(d.Columns(), -1);
  EXPECT_EQ(d.MaxValue, -100000.0);
  EXPECT_EQ(d.MinValue, 0.0);
  ExpectShape(d);

  EXPECT_EQ(d.AddRow("Hose lays", "", {5}), 0);
  EXPECT_EQ(d.Rows(), 0);
  EXPECT_EQ(d.Columns(), 1);
  EXPECT_EQ(d.MaxValue, 5);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.RowTitle[0], "Hose lays");
  EXPECT_EQ(d.RowDataPointer[0], 0);
  ASSERT_TRUE(d.RowStyle[0]);
  EXPECT_EQ(d.RowStyle[0]->FillTransparent, 100);  // a default record
  ExpectShape(d);
}

TEST(ChartData, ExtremesWidenAndTheLastRowDecidesColumns) {
  Chart123Data d;
  d.AddRow("a", "", {-3, 7});
  EXPECT_EQ(d.MaxValue, 7);
  EXPECT_EQ(d.MinValue, -3);
  EXPECT_EQ(d.AddRow("b", "s", {2}), 1);
  EXPECT_EQ(d.Columns(), 1);
  EXPECT_EQ(d.ChartData[0][1], 7);  // kept in the spare column
  EXPECT_EQ(d.RowStyleName[1], "s");
  EXPECT_NE(d.RowStyle[0], d.RowStyle[1]);
  ExpectShape(d);

  d.AddRow("c", "", {});  // no values: no column, extremes kept
  EXPECT_EQ(d.Columns(), 0);
  EXPECT_EQ(d.MaxValue, 7);
  ExpectShape(d);

  // Later changes or dropped rows leave the extremes as they were.
  d.ChartData[0][0] = 500;
  d.SetRows(0);
  EXPECT_EQ(d.MaxValue, 7);
  EXPECT_EQ(d.MinValue, -3);
  ExpectShape(d);
}

TEST(ChartData, AllNegativeValuesAndClear) {
  Chart123Data d;
  d.AddRow("a", "", {-5, -2});
  EXPECT_EQ(d.MaxValue, -2);
  EXPECT_EQ(d.MinValue, -5);
  d.StackedMaxValue = 9;
  d.Clear();
  EXPECT_EQ(d.Rows(), -1);
  EXPECT_EQ(d.Columns(), -1);
  EXPECT_EQ(d.MaxValue, 0);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.StackedMaxValue, 9);  // Clear leaves the stacked extremes
  ExpectShape(d);
  d.AddRow("a", "", {-5, -2});
  EXPECT_EQ(d.MaxValue, 0);  // after Clear the maximum never falls below 0

  d.AddRow("b", "", {100});
  d.AddRow("c", "", {120});
  d.AddRow("d", "", {100});
  EXPECT_EQ(d.MaxValue, 120);
}

TEST(ChartData, GrowingRowsAndColumnsKeepsValues) {
  Chart123Data d;
  d.AddRow("a", "", {1, 2});
  d.SetColumns(4);
  d.SetRows(2);
  ExpectShape(d);
  EXPECT_EQ(d.ChartData[0][1], 2);
  EXPECT_EQ(d.ChartData[2][4], 0);
  EXPECT_EQ(d.RowTitle[2], "");
  EXPECT_EQ(d.RowStyle[2], nullptr);  // new rows get no style record
}

TEST(ChartData, Samples) {
  Chart123Data d;
  d.LoadSampleGroup();
  EXPECT_EQ(d.Rows(), 3);
  EXPECT_EQ(d.Columns(), 4);
  EXPECT_EQ(d.MaxValue, 120);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.RowTitle[1], "Business Loan");
  EXPECT_EQ(d.RowDataPointer[1], 1);
  EXPECT_EQ(d.RowDataPointer[3], 0);
  EXPECT_EQ(d.ChartData[2][2], 100);
  EXPECT_FALSE(d.ColumnTitle[3].empty());
  ExpectShape(d);
  d.CalculateStackedMinMax();
  EXPECT_EQ(d.StackedMaxValue, 355);
  EXPECT_EQ(d.StackedMinValue, 0);

  d.LoadSampleSimple();
  EXPECT_EQ(d.Rows(), 11);
  EXPECT_EQ(d.Columns(), 1);
  EXPECT_EQ(d.MaxValue, 152);
  EXPECT_EQ(d.RowTitle[10], "Nov");
  EXPECT_EQ(d.ColumnTitle[0], "");
  ExpectShape(d);
}

TEST(ChartData, StackedExtremesIncludeZero) {
  Chart123Data empty;
  empty.CalculateStackedMinMax();
  EXPECT_EQ(empty.StackedMaxValue, 0);
  EXPECT_EQ(empty.StackedMinValue, 0);

  Chart123Data d;
  d.AddRow("a", "", {-4, -1, 9});
  d.AddRow("b", "", {-2, -6});  // two columns now; the 9 sits in the spare one
  d.CalculateStackedMinMax();
  EXPECT_EQ(d.StackedMaxValue, 0);
  EXPECT_EQ(d.StackedMinValue, -7);
}

TEST(ChartData, XmlFormsDoNotReadOrWrite) {
  Chart123Data d;
  d.LoadSampleSimple();
  d.SaveXML("no/such/folder/table.xml");
  d.LoadXML("no/such/file.xml");
  EXPECT_EQ(d.Rows(), 11);
  d.LoadXML(std::make_shared<pugi::xml_document>());
  EXPECT_EQ(d.Rows(), -1);
  EXPECT_EQ(d.MaxValue, 0);
}

}  // namespace
