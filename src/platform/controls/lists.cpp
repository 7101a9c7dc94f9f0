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

// A text as the list shows it and gives it back: what is not UTF-8 in it
// is shown, and read back, as the replacement character.
std::string AsShown(const std::string& text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return text;
  return QString::fromStdString(text).toStdString();
}

// A list row that keeps its first cell's text itself, as the program gave
// it. A plain item keeps a cell's text in a list of values beside a list of
// its other roles, two blocks of their own for every row, and the text
// itself in a third: in a list of tens of thousands of rows those come to
// several megabytes, and making them is most of the time a long list takes
// to fill. Here the text is the program's own string, handed over without a
// copy; the view asks for it only for the rows it draws. The other cells,
// and every other role, are kept as a plain item keeps them.
// Why this way: docs/speed.md, "A list's rows held once (`RowItem`, `AddRows` taking its rows)".
class RowItem : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  RowItem() : QTreeWidgetItem(kType) {}
  explicit RowItem(std::string first) : QTreeWidgetItem(kType), first_(std::move(first)), set_(true) {}
  // The cells set, as a plain item counts them (columnCount).
  int Cells() const { return std::max(columnCount(), set_ ? 1 : 0); }
  const std::string& First() const { return first_; }
  QVariant data(int column, int role) const override {
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
      return set_ ? QVariant(QString::fromStdString(first_)) : QVariant();
    return QTreeWidgetItem::data(column, role);
  }
  void setData(int column, int role, const QVariant& value) override {
    if (column != 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) return QTreeWidgetItem::setData(column, role, value);
    std::string text = value.toString().toStdString();
    if (set_ && text == AsShown(first_)) return;
    first_ = std::move(text);
    set_ = true;  // set, though empty
    emitDataChanged();
  }

 private:
  std::string first_;
  bool set_ = false;
};

const RowItem* AsRow(const QTreeWidgetItem* item) {
  return item && item->type() == RowItem::kType ? static_cast<const RowItem*>(item) : nullptr;
}

int CellCount(const QTreeWidgetItem* item) {
  const RowItem* row = AsRow(item);
  return row ? row->Cells() : item->columnCount();
}

// A cell's text as the list gives it back.
std::string CellText(const QTreeWidgetItem* item, int column) {
  if (const RowItem* row = AsRow(item); row && column == 0) return AsShown(row->First());
  return item->text(column).toStdString();
}

// Items made without their list and handed over together: the list's model
// announces one insertion instead of one per row and per cell. Rows given
// up (release, the same rows) hand their first cells' texts to the items
// and let go of the rest as their items are made, so that a long list is
// not held twice while it fills.
// Why this way: docs/speed.md, "The hub listing its chapters in one change, and lists refilled as one change".
void AddItems(QTreeWidget* t, const std::vector<std::vector<std::string>>& rows,
              std::vector<std::vector<std::string>>* release) {
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string>& cells = rows[r];
    RowItem* item = cells.empty() ? new RowItem()
                    : release     ? new RowItem(std::move((*release)[r][0]))
                                  : new RowItem(cells[0]);
    for (size_t i = 1; i < cells.size(); ++i) item->setText(int(i), QS(cells[i]));
    if (release) std::vector<std::string>().swap((*release)[r]);
    items.append(item);
  }
  t->addTopLevelItems(items);
}

constexpr char Lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The order of n texts (textOf(i), a reference that stays valid) as Qt
// compares them without regard to case, equal texts keeping their order, or
// the order of their ties where given (ties[i]); dir < 0 the other way round.
// The answer is the texts' places in that order.
//
// Two texts of ASCII alone compare as Qt compares them (A to Z fold to a to
// z, nothing else folds) with their letters lowered, byte by byte: each is
// sorted under its first eight bytes lowered, side by side with the others
// (a long list compares each text some twenty times, mostly on those bytes),
// and read whole only where they are the same. Any other pair goes through
// Qt, each text of it made a QString once.
template <class TextOf>
std::vector<int> TextOrder(size_t n, int dir, const TextOf& textOf, const int64_t* ties = nullptr) {
  struct Key {
    uint64_t head = 0;  // ASCII: the first eight bytes lowered, the first highest
    int row = 0;
    int wide = -1;  // otherwise: the text's place in `wide`
  };
  std::vector<QString> wide;
  std::vector<Key> keys(n);
  for (size_t i = 0; i < n; ++i) {
    Key& k = keys[i];
    k.row = int(i);
    const std::string& text = textOf(i);
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      k.wide = int(wide.size());
      wide.push_back(QS(text));
      continue;
    }
    for (size_t j = 0; j < 8; ++j)
      k.head = k.head << 8 | static_cast<unsigned char>(j < text.size() ? Lowered(text[j]) : 0);
  }
  auto lowered = [](const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t j = 0; j < n; ++j)
      if (const char la = Lowered(a[j]), lb = Lowered(b[j]); la != lb)
        return static_cast<unsigned char>(la) < static_cast<unsigned char>(lb) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
  };
  auto qt = [&](const Key& k) { return k.wide >= 0 ? wide[size_t(k.wide)] : QString::fromLatin1(textOf(size_t(k.row))); };
  auto less = [&](const Key& a, const Key& b) {
    int r;
    if (a.wide >= 0 || b.wide >= 0) r = QString::compare(qt(a), qt(b), Qt::CaseInsensitive);
    else if (a.head != b.head) r = a.head < b.head ? -1 : 1;
    else r = lowered(textOf(size_t(a.row)), textOf(size_t(b.row)));
    if (r == 0) return ties && ties[a.row] < ties[b.row];
    return dir > 0 ? r < 0 : r > 0;
  };
  // Texts read through an index of them mostly come in order already: one
  // pass tells.
  if (!std::is_sorted(keys.begin(), keys.end(), less)) std::stable_sort(keys.begin(), keys.end(), less);
  std::vector<int> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = keys[i].row;
  return order;
}

}  // namespace

std::vector<int> ListedOrder(const std::vector<std::string>& texts, const std::vector<int64_t>& ties) {
  const bool tied = !ties.empty() && ties.size() == texts.size();
  return TextOrder(texts.size(), 1, [&](size_t i) -> const std::string& { return texts[i]; }, tied ? ties.data() : nullptr);
}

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
  RowItem* item = cells.empty() ? new RowItem() : new RowItem(cells[0]);
  for (size_t i = 1; i < cells.size(); ++i) item->setText(int(i), QS(cells[i]));
  TW(widget_)->addTopLevelItem(item);
}
void ListBox::AddRows(const std::vector<std::vector<std::string>>& rows) {
  ++revision_;
  if (rowsHeld_) return heldRows_.insert(heldRows_.end(), rows.begin(), rows.end()), void();
  SilentScope s(*this);
  AddItems(TW(widget_), rows, nullptr);
  LayOutNow();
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
  LayOutNow();
}
void ListBox::InsertRow(int row, const std::string& text) {
  TakeHeldRows();
  SilentScope s(*this);
  ++revision_;
  auto* item = new RowItem(text);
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
// Why this way: docs/speed.md, "The hub listing its chapters in one change, and lists refilled as one change".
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
  auto cellText = [&](int r, int c) -> const std::string& {
    static const std::string none;
    const std::vector<std::string>& cells = rows[size_t(r)];
    return c < int(cells.size()) ? cells[size_t(c)] : none;
  };
  auto differs = [&](int r) {
    QTreeWidgetItem* item = t->topLevelItem(r);
    const int columns = std::max(CellCount(item), int(rows[size_t(r)].size()));
    for (int c = 0; c < columns; ++c)
      if (CellText(item, c) != AsShown(cellText(r, c))) return true;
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
      const std::string& text = cellText(r, c);
      if (CellText(item, c) != AsShown(text)) item->setText(c, QS(text));
    }
  }
  while (t->topLevelItemCount() > after) delete t->takeTopLevelItem(t->topLevelItemCount() - 1);
  if (after > before) self->AddRows({rows.begin() + before, rows.end()});
  else LayOutNow();
}
std::string ListBox::Cell(int row, int column) const {
  if (rowsHeld_) {
    if (row < 0 || row >= int(heldRows_.size()) || column < 0) return "";
    const std::vector<std::string>& cells = heldRows_[size_t(row)];
    return column < int(cells.size()) ? cells[size_t(column)] : "";
  }
  auto* item = TW(widget_)->topLevelItem(row);
  return item && column >= 0 ? CellText(item, column) : "";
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
    static const std::string none;
    if (rowsHeld_) {
      order = TextOrder(heldRows_.size(), dir, [&](size_t i) -> const std::string& {
        const std::vector<std::string>& cells = heldRows_[i];
        return col >= 0 && size_t(col) < cells.size() ? cells[size_t(col)] : none;
      });
    } else {
      std::vector<std::string> texts(order.size());
      for (size_t i = 0; i < texts.size(); ++i) texts[i] = Cell(int(i), col);
      order = TextOrder(texts.size(), dir, [&](size_t i) -> const std::string& { return texts[i]; });
    }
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

std::vector<int> ListBox::Sort() {
  std::vector<int> order;
  if (sortColumn_ < 0) return order;
  SortOrder(order);
  ++revision_;
  const int n = int(order.size());
  if (rowsHeld_) {
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(order.size());
    for (int i : order) sorted.push_back(std::move(heldRows_[size_t(i)]));
    heldRows_ = std::move(sorted);
    return order;
  }
  // Rows already in order stay as they are.
  bool moved = false;
  for (int i = 0; i < n && !moved; ++i) moved = order[size_t(i)] != i;
  if (!moved) return order;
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
  return order;
}

ListBox::NewRows::~NewRows() { Clear(); }
void ListBox::NewRows::Add(std::string text) {
  auto row = std::make_unique<RowItem>(std::move(text));
  rows_.push_back(row.get());
  row.release();
}
void ListBox::NewRows::Clear() {
  for (QTreeWidgetItem* row : rows_) delete row;
  std::vector<QTreeWidgetItem*>().swap(rows_);
}

std::vector<int> ListBox::ListSorted(NewRows& rows, const std::vector<int64_t>& ties) {
  SetSortedColumn(0);
  SetColumnSortDirection(0, 1);
  const std::vector<QTreeWidgetItem*>& made = rows.rows_;
  auto textOf = [&](size_t i) -> const std::string& { return static_cast<const RowItem*>(made[i])->First(); };
  const bool tied = !ties.empty() && ties.size() == made.size();
  auto* t = TW(widget_);
  if (rowHolds_ == 0 && !rowsHeld_ && !IsWired("CompareRows") && t->topLevelItemCount() == 0) {
    ++revision_;
    moreRows_ = nullptr;
    std::vector<int> order = TextOrder(made.size(), 1, textOf, tied ? ties.data() : nullptr);
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(order.size()));
    for (int i : order) items.append(made[size_t(i)]);
    std::vector<QTreeWidgetItem*>().swap(rows.rows_);  // the list's own from here
    SilentScope s(*this);
    t->addTopLevelItems(items);
    return order;
  }
  // Otherwise as the rows' texts, in the order of their ties, through the
  // held rows.
  std::vector<int> tieOrder(made.size());
  for (size_t i = 0; i < tieOrder.size(); ++i) tieOrder[i] = int(i);
  if (tied) std::stable_sort(tieOrder.begin(), tieOrder.end(), [&](int a, int b) { return ties[size_t(a)] < ties[size_t(b)]; });
  std::vector<std::vector<std::string>> texts;
  texts.reserve(made.size());
  for (int i : tieOrder) texts.emplace_back().push_back(textOf(size_t(i)));
  rows.Clear();
  HoldRows();
  DeleteAllRows();
  AddRows(std::move(texts));
  std::vector<int> order = Sort();
  ReleaseRows();
  for (int& i : order) i = tieOrder[size_t(i)];
  return order;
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
