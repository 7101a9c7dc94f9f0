#pragma once
// The list box: rows of cells, with optional headings that sort.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <map>
#include <memory>

#include "cell_texts.h"
#include "control_base.h"

class QFont;
class QPainter;
class QString;
class QTreeWidgetItem;

namespace platform {

class ListBox : public Control {
 public:
  ListBox(Window& w, std::string name) : Control(w, Kind::ListBox, std::move(name)) {}
  int ColumnCount() const { return columns_; }
  void SetColumnCount(int n);
  std::string ColumnWidths() const { return widths_; }
  void SetColumnWidths(const std::string& w);
  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool h);
  std::string Heading(int column) const;
  void SetHeading(int column, const std::string& text);

  int ListCount() const;
  void AddRow(const std::string& text);  // first cell; silent
  void AddRow(const std::vector<std::string>& cells);
  // Many rows at the end in one go (a list of thousands fills several times
  // faster than row by row); silent, as AddRow.
  void AddRows(const std::vector<std::vector<std::string>>& rows);
  // The same with rows the caller gives up: their texts are let go of as
  // they are listed, so that a long list is not held twice while it fills.
  void AddRows(std::vector<std::vector<std::string>>&& rows);
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  std::string List(int row) const { return Cell(row, 0); }
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  int LastIndex() const { return ListCount() - 1; }
  // Selected row, -1 for none. Setting it from code runs the Change handler.
  int ListIndex() const;
  void SetListIndex(int row);
  bool Selected(int row) const;
  std::string Text() const { return ListIndex() >= 0 ? Cell(ListIndex(), 0) : ""; }
  int SortedColumn() const { return sortColumn_; }
  void SetSortedColumn(int c) { sortColumn_ = c; }
  int ColumnSortDirection(int c) const;
  void SetColumnSortDirection(int c, int dir);  // 1 ascending, -1 descending, 0 none
  // Sorts the rows by the sorted column, asking the CompareRows handler first.
  // A click on a heading sorts by its column too: ascending first, and the
  // other way round when the column is clicked again. The answer is where
  // each row came from: the row now at i stood at answer[i] before (none
  // when the list has no sorted column).
  std::vector<int> Sort();
  // One-cell rows made as their texts come (a query's rows read one by
  // one), for ListSorted: each text goes straight into its row, so that a
  // long list is never held twice while it fills. Rows not listed are let go.
  class NewRows {
   public:
    NewRows() = default;
    NewRows(const NewRows&) = delete;
    NewRows& operator=(const NewRows&) = delete;
    ~NewRows();
    void Add(std::string text);
    void Clear();
    size_t Count() const { return rows_.size(); }

   private:
    friend class ListBox;
    std::vector<QTreeWidgetItem*> rows_;
  };
  // The rows replaced by the new rows, sorted ascending by their cell as
  // Sort sorts them (it stays the sorted column): the list shows the same as
  // after HoldRows, DeleteAllRows, AddRows, Sort and ReleaseRows, as one
  // change, silent as AddRows. A list empty and not held takes the rows as
  // they are, in their order. Rows whose texts compare alike keep the order
  // they were added in, or, given a tie for each row, the order of their
  // ties (a table's rows in table order, read in another order). The answer
  // is where each row came from: the row at i is the one added answer[i]-th
  // (from 0).
  std::vector<int> ListSorted(NewRows& rows, const std::vector<int64_t>& ties = {});
  // How a column's cells are aligned: 0 default (left), 1 left, 2 centred, 3 right.
  int ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, int align);
  int DefaultRowHeight() const;
  void ScrollToRow(int row);
  int MouseCursor() const { return cursor_; }
  void SetMouseCursor(int c);  // 0 arrow, 1 wait, 2 pointing hand, 3 I-beam
  // Moves on whenever a row is added, removed, changed or moved: a list
  // whose revision is the same still shows the rows it showed then.
  uint64_t Revision() const { return revision_; }
  // Rows filled in one operation: a list empty when held, or emptied while
  // held, is filled on a copy (rows added, cells set, the rows sorted) that
  // reads back as the list, and the list takes the result when the last
  // hold ends, as one change: rows that end as they were are left as they
  // are, not drawn again. Any other use of the rows takes them at once.
  void HoldRows();
  void ReleaseRows();
  // Rows listed as they come into view, for lists far longer than any
  // window: when the user scrolls to the last row listed, `more` adds the
  // next rows (silently, as AddRows) and answers whether any are left after
  // them. Emptying the list ends it; null: the list holds all its rows.
  void SetMoreRows(std::function<bool()> more) { moreRows_ = std::move(more); }
  bool HasMoreRows() const { return bool(moreRows_); }
  void ListMoreRows();
  // Draws the visible rows into a picture the list's size (as the screen shows them).
  PicturePtr Render();
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void ApplyWidths();
  int columns_ = 1;
  std::string widths_;
  bool hasHeading_ = false;
  int sortColumn_ = -1;
  std::map<int, int> sortDir_;
  std::map<int, int> columnAlign_;
  int cursor_ = 0;
  uint64_t revision_ = 0;
  friend class ListDelegate;

 private:
  void TakeHeldRows() const;
  // The rows laid out, and the scroll bars shown or hidden for them, at once.
  void LayOutNow() const;
  void SortOrder(std::vector<int>& order);
  int rowHolds_ = 0;
  std::function<bool()> moreRows_;
  mutable bool rowsHeld_ = false;  // heldRows_ stands for the list's rows
  mutable std::vector<std::vector<std::string>> heldRows_;
};

// The order in which a list sorts these texts (as ListSorted does, ties by
// `ties` when given): the text at place i of the order is texts[answer[i]].
std::vector<int> ListedOrder(const std::vector<std::string>& texts, const std::vector<int64_t>& ties = {});

}  // namespace platform
