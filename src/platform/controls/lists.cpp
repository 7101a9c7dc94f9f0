#include "lists.h"

#include <QDropEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "../graphics.h"
#include "../picture.h"
#include "support.h"

namespace platform {

// ------------------------------------------------------------------ ListBox

static QTreeWidget* TW(QWidget* w) { return static_cast<QTreeWidget*>(w); }

namespace {

// A list row that keeps its first cell's text itself. A plain item keeps a
// cell's text in a list of values beside a list of its other roles, two
// blocks of their own for every row: in a list of tens of thousands of rows
// those come to several megabytes. The other cells, and every other role,
// are kept as a plain item keeps them.
class RowItem : public QTreeWidgetItem {
 public:
  RowItem() = default;
  explicit RowItem(QTreeWidget* view) : QTreeWidgetItem(view) {}
  // The cells set, as a plain item counts them (columnCount).
  int Cells() const { return std::max(columnCount(), first_.isNull() ? 0 : 1); }
  QVariant data(int column, int role) const override {
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) return first_.isNull() ? QVariant() : first_;
    return QTreeWidgetItem::data(column, role);
  }
  void setData(int column, int role, const QVariant& value) override {
    if (column != 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) return QTreeWidgetItem::setData(column, role, value);
    QString text = value.toString();
    if (text.isNull()) text = QStringLiteral("");  // set, though empty
    if (!first_.isNull() && text == first_) return;
    first_ = std::move(text);
    emitDataChanged();
  }

 private:
  QString first_;  // null until set
};

int CellCount(const QTreeWidgetItem* item) {
  const auto* row = dynamic_cast<const RowItem*>(item);
  return row ? row->Cells() : item->columnCount();
}

// Items made without their list and handed over together: the list's model
// announces one insertion instead of one per row and per cell. Rows given
// up (release, the same rows) are emptied as their items are made, so that
// the items take the memory the texts leave.
void AddItems(QTreeWidget* t, const std::vector<std::vector<std::string>>& rows,
              std::vector<std::vector<std::string>>* release) {
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string>& cells = rows[r];
    auto* item = new RowItem();
    for (size_t i = 0; i < cells.size(); ++i) item->setText(int(i), QS(cells[i]));
    if (release) std::vector<std::string>().swap((*release)[r]);
    items.append(item);
  }
  t->addTopLevelItems(items);
}

}  // namespace

void ListBox::SetColumnCount(int n) {
  columns_ = std::max(1, n);
  TW(widget_)->setColumnCount(columns_);
  ApplyWidths();
}

void ListBox::SetColumnWidths(const std::string& w) {
  widths_ = w;
  ApplyWidths();
}

void ListBox::ApplyWidths() {
  auto* t = TW(widget_);
  int total = t->viewport()->width() > 0 ? t->viewport()->width() : width_;
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : widths_) {
    if (ch == ',') {
      parts.push_back(cur);
      cur.clear();
    } else if (ch != ' ') {
      cur += ch;
    }
  }
  if (!widths_.empty()) parts.push_back(cur);
  std::vector<int> widths(columns_, -1);
  int used = 0, stars = 0;
  for (int c = 0; c < columns_; ++c) {
    std::string s = c < int(parts.size()) ? parts[c] : "*";
    if (s.empty() || s == "*") {
      ++stars;
      continue;
    }
    double v = atof(s.c_str());
    widths[c] = s.back() == '%' ? int(total * v / 100.0) : int(v);
    used += widths[c];
  }
  int rest = std::max(0, total - used);
  for (int c = 0; c < columns_; ++c) {
    if (widths[c] < 0) widths[c] = stars ? rest / stars : 0;
    t->header()->resizeSection(c, widths[c]);
  }
}

void ListBox::SetHasHeading(bool h) {
  hasHeading_ = h;
  TW(widget_)->setHeaderHidden(!h);
}
std::string ListBox::Heading(int column) const {
  auto* hi = TW(widget_)->headerItem();
  return hi ? hi->text(column).toStdString() : "";
}
void ListBox::SetHeading(int column, const std::string& text) {
  if (column < 0) return;
  TW(widget_)->headerItem()->setText(column, QS(text));
}

int ListBox::ListCount() const { return rowsHeld_ ? int(heldRows_.size()) : TW(widget_)->topLevelItemCount(); }
void ListBox::AddRow(const std::string& text) { AddRow(std::vector<std::string>{text}); }
void ListBox::AddRow(const std::vector<std::string>& cells) {
  ++revision_;
  if (rowsHeld_) return heldRows_.push_back(cells);
  SilentScope s(*this);
  auto* item = new RowItem(TW(widget_));
  for (size_t i = 0; i < cells.size(); ++i) item->setText(int(i), QS(cells[i]));
}
void ListBox::AddRows(const std::vector<std::vector<std::string>>& rows) {
  ++revision_;
  if (rowsHeld_) return heldRows_.insert(heldRows_.end(), rows.begin(), rows.end()), void();
  SilentScope s(*this);
  AddItems(TW(widget_), rows, nullptr);
}
void ListBox::AddRows(std::vector<std::vector<std::string>>&& rows) {
  ++revision_;
  if (rowsHeld_) {
    if (heldRows_.empty()) heldRows_ = std::move(rows);
    else heldRows_.insert(heldRows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    return;
  }
  SilentScope s(*this);
  AddItems(TW(widget_), rows, &rows);
}
void ListBox::InsertRow(int row, const std::string& text) {
  TakeHeldRows();
  SilentScope s(*this);
  ++revision_;
  auto* item = new RowItem();
  item->setText(0, QS(text));
  TW(widget_)->insertTopLevelItem(std::clamp(row, 0, ListCount()), item);
}
void ListBox::RemoveRow(int row) {
  TakeHeldRows();
  SilentScope s(*this);
  ++revision_;
  if (row >= 0 && row < ListCount()) delete TW(widget_)->takeTopLevelItem(row);
}
void ListBox::DeleteAllRows() {
  ++revision_;
  moreRows_ = nullptr;
  if (rowHolds_ > 0) {
    rowsHeld_ = true;
    heldRows_.clear();
    return;
  }
  SilentScope s(*this);
  TW(widget_)->clear();
}
void ListBox::ListMoreRows() {
  if (!moreRows_) return;
  TakeHeldRows();
  // Kept apart: the handler may set the next one, or empty the list.
  std::function<bool()> more = std::move(moreRows_);
  moreRows_ = nullptr;
  if (more() && !moreRows_) moreRows_ = std::move(more);
}
void ListBox::HoldRows() {
  if (rowHolds_++ == 0 && !rowsHeld_ && TW(widget_)->topLevelItemCount() == 0) rowsHeld_ = true;
}
void ListBox::ReleaseRows() {
  if (rowHolds_ > 0 && --rowHolds_ == 0) TakeHeldRows();
}
// The list emptied and refilled as one change: nothing stays chosen and the
// first row is at the top, as after emptying it; when most rows come back
// as they were, those are left as they are and only the cells that differ
// are set. Otherwise the list is emptied and filled anew, which costs less
// than changing or removing row after row, and is drawn once.
void ListBox::TakeHeldRows() const {
  if (!rowsHeld_) return;
  rowsHeld_ = false;
  std::vector<std::vector<std::string>> rows = std::move(heldRows_);
  heldRows_.clear();
  auto* self = const_cast<ListBox*>(this);
  SilentScope s(*self);
  auto* t = TW(widget_);
  const int before = t->topLevelItemCount(), after = int(rows.size());
  const int kept = std::min(before, after);
  auto cellText = [&](int r, int c) {
    const std::vector<std::string>& cells = rows[size_t(r)];
    return c < int(cells.size()) ? QS(cells[size_t(c)]) : QString();
  };
  auto differs = [&](int r) {
    QTreeWidgetItem* item = t->topLevelItem(r);
    const int columns = std::max(CellCount(item), int(rows[size_t(r)].size()));
    for (int c = 0; c < columns; ++c)
      if (item->text(c) != cellText(r, c)) return true;
    return false;
  };
  // Changes beyond a few rows in eight: filled anew.
  int changes = std::abs(before - after);
  for (int r = 0; r < kept && changes <= kept / 8; ++r) changes += differs(r) ? 1 : 0;
  if (after == 0 || changes > kept / 8) {
    t->clear();
    self->AddRows(std::move(rows));
    return;
  }
  t->selectionModel()->clear();
  t->scrollToTop();
  for (int r = 0; r < kept; ++r) {
    QTreeWidgetItem* item = t->topLevelItem(r);
    const int columns = std::max(CellCount(item), int(rows[size_t(r)].size()));
    for (int c = 0; c < columns; ++c) {
      const QString text = cellText(r, c);
      if (item->text(c) != text) item->setText(c, text);
    }
  }
  while (t->topLevelItemCount() > after) delete t->takeTopLevelItem(t->topLevelItemCount() - 1);
  if (after > before) self->AddRows({rows.begin() + before, rows.end()});
}
std::string ListBox::Cell(int row, int column) const {
  if (rowsHeld_) {
    if (row < 0 || row >= int(heldRows_.size()) || column < 0) return "";
    const std::vector<std::string>& cells = heldRows_[size_t(row)];
    return column < int(cells.size()) ? cells[size_t(column)] : "";
  }
  auto* item = TW(widget_)->topLevelItem(row);
  return item ? item->text(column).toStdString() : "";
}
void ListBox::SetCell(int row, int column, const std::string& text) {
  ++revision_;
  if (rowsHeld_) {
    if (row < 0 || row >= int(heldRows_.size()) || column < 0) return;
    std::vector<std::string>& cells = heldRows_[size_t(row)];
    if (column >= int(cells.size())) cells.resize(size_t(column) + 1);
    cells[size_t(column)] = text;
    return;
  }
  SilentScope s(*this);
  if (auto* item = TW(widget_)->topLevelItem(row)) item->setText(column, QS(text));
}
int ListBox::ListIndex() const {
  TakeHeldRows();
  auto sel = TW(widget_)->selectedItems();
  return sel.isEmpty() ? -1 : TW(widget_)->indexOfTopLevelItem(sel.first());
}
void ListBox::SetListIndex(int row) {
  TakeHeldRows();
  {
    SilentScope s(*this);
    auto* t = TW(widget_);
    t->clearSelection();
    if (auto* item = t->topLevelItem(row)) {
      item->setSelected(true);
      t->setCurrentItem(item);
    }
  }
  Fire("Change");
}
bool ListBox::Selected(int row) const {
  TakeHeldRows();
  auto* item = TW(widget_)->topLevelItem(row);
  return item && item->isSelected();
}
int ListBox::ColumnSortDirection(int c) const {
  auto it = sortDir_.find(c);
  return it == sortDir_.end() ? 0 : it->second;
}
void ListBox::SetColumnSortDirection(int c, int dir) { sortDir_[c] = dir; }
int ListBox::ColumnAlignment(int column) const {
  auto it = columnAlign_.find(column);
  return it == columnAlign_.end() ? 0 : it->second;
}
void ListBox::SetColumnAlignment(int column, int align) {
  columnAlign_[column] = align;
  Refresh();
}

// The rows' order by the sorted column, asking the CompareRows handler first.
void ListBox::SortOrder(std::vector<int>& order) {
  const int col = sortColumn_;
  const int dir = ColumnSortDirection(col) < 0 ? -1 : 1;
  order.resize(size_t(ListCount()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  if (!IsWired("CompareRows")) {
    // Each cell's text prepared once, not at every comparison: a list of
    // tens of thousands of rows compares each row some twenty times. Two
    // texts of ASCII alone compare as Qt compares them without regard to
    // case (A to Z fold to a to z, nothing else folds) with their letters
    // lowered, byte by byte; any other pair goes through Qt.
    struct Key {
      bool ascii = true;
      std::string lowered;  // ASCII: the text with A to Z lowered
      QString text;         // otherwise
    };
    std::vector<Key> keys(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      Key& k = keys[i];
      k.lowered = Cell(int(i), col);
      for (char& c : k.lowered) {
        if (static_cast<unsigned char>(c) >= 0x80) {
          k.ascii = false;
          break;
        }
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
      }
      if (!k.ascii) {
        k.text = QS(Cell(int(i), col));
        k.lowered.clear();
      }
    }
    auto text = [&](int row) { return keys[size_t(row)].ascii ? QS(Cell(row, col)) : keys[size_t(row)].text; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const Key &ka = keys[size_t(a)], &kb = keys[size_t(b)];
      const int r = ka.ascii && kb.ascii ? ka.lowered.compare(kb.lowered)
                                         : QString::compare(text(a), text(b), Qt::CaseInsensitive);
      return dir > 0 ? r < 0 : r > 0;
    });
    return;
  }
  auto less = [&](int a, int b) {
    EventArgs args;
    args.row = a;
    args.row2 = b;
    args.column = col;
    int r;
    if (Fire("CompareRows", args)) {
      r = args.result;
    } else {
      r = QString::compare(QS(Cell(a, col)), QS(Cell(b, col)), Qt::CaseInsensitive);
    }
    return dir > 0 ? r < 0 : r > 0;
  };
  std::stable_sort(order.begin(), order.end(), less);
}

void ListBox::Sort() {
  if (sortColumn_ < 0) return;
  std::vector<int> order;
  SortOrder(order);
  ++revision_;
  const int n = int(order.size());
  if (rowsHeld_) {
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(order.size());
    for (int i : order) sorted.push_back(std::move(heldRows_[size_t(i)]));
    heldRows_ = std::move(sorted);
    return;
  }
  // Rows already in order stay as they are.
  bool moved = false;
  for (int i = 0; i < n && !moved; ++i) moved = order[size_t(i)] != i;
  if (!moved) return;
  SilentScope s(*this);
  auto* t = TW(widget_);
  // Taking the rows out drops the selection; the rows selected before are
  // selected again wherever they move, and no Change runs: the choice is the same.
  const QList<QTreeWidgetItem*> selected = t->selectedItems();
  QTreeWidgetItem* current = t->currentItem();
  std::vector<QTreeWidgetItem*> items;
  for (int i = 0; i < n; ++i) items.push_back(t->topLevelItem(i));
  while (t->topLevelItemCount()) t->takeTopLevelItem(0);
  for (int i : order) t->addTopLevelItem(items[size_t(i)]);
  if (current) t->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* item : selected) item->setSelected(true);
  if (current) t->scrollToItem(current);
}

void ListBox::SetMouseCursor(int c) {
  cursor_ = c;
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::WaitCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
  widget_->setCursor(shapes[std::clamp(c, 0, 3)]);
}
int ListBox::DefaultRowHeight() const {
  auto* t = TW(widget_);
  if (t->topLevelItemCount() > 0) {
    int h = t->visualItemRect(t->topLevelItem(0)).height();
    if (h > 0) return h;
  }
  return QFontMetrics(t->font()).height() + 4;
}
void ListBox::ScrollToRow(int row) {
  TakeHeldRows();
  if (auto* item = TW(widget_)->topLevelItem(row)) TW(widget_)->scrollToItem(item);
}
PicturePtr ListBox::Render() {
  TakeHeldRows();
  return std::make_shared<Picture>(widget_->grab().toImage());
}

void ListBox::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "ColumnCount") return SetColumnCount(AsInt(p));
  if (k == "ColumnWidths") return SetColumnWidths(AsText(p));
  if (k == "HasHeading") return SetHasHeading(AsBool(p));
  if (k == "InitialValue") {
    // Tab-separated headings when the list has a heading, else initial rows.
    std::vector<std::string> rows = SplitRows(AsText(p));
    if (hasHeading_ && !rows.empty()) {
      QStringList heads = QS(rows[0]).split('\t');
      for (int c = 0; c < heads.size(); ++c) SetHeading(c, heads[c].toStdString());
    } else {
      for (auto& r : rows) AddRow(r);
    }
    return;
  }
  if (k == "GridLinesHorizontal" || k == "GridLinesVertical") return;
  if (k == "EnableDrag") {
    TW(widget_)->setDragEnabled(AsBool(p));
    return;
  }
  if (k == "EnableDragReorder") {
    if (AsBool(p)) TW(widget_)->setDragDropMode(QAbstractItemView::InternalMove);
    return;
  }
  if (k == "AcceptTextDrop") {
    TW(widget_)->setAcceptDrops(AsBool(p));
    TW(widget_)->viewport()->setAcceptDrops(AsBool(p));
    return;
  }
  if (k == "SelectionType") {
    TW(widget_)->setSelectionMode(AsInt(p) == 1 ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    return;
  }
  if (k == "ScrollbarHorizontal") {
    // Without one, columns wider than the list are cut at its right edge.
    TW(widget_)->setHorizontalScrollBarPolicy(AsBool(p) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return;
  }
  if (k == "ScrollBarVertical" || k == "DefaultRowHeight" || k == "_ScrollWidth" ||
      k == "HeadingIndex" || k == "Hierarchical" || k == "RequiresSelection" || k == "ColumnsResizable" ||
      k == "AutoHideScrollbars" || k == "Border")
    return;
  Control::ApplyProp(p);
}

}  // namespace platform
