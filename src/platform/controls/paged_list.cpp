/*
 * Shows a long list while holding only part of its rows: the view works out positions from row
 * numbers and asks the model for what it draws, and the model asks the list, which reads its
 * source by pages. Source rows with kept rows set among them come first, then the added rows. So a
 * source row has two numbers, its list row and its place in the source, and a change must keep
 * kept rows, read rows, skipped keys and the source's count in step. The widget makes the model,
 * so it must exist before rows are set, added or removed.
 */
#include "paged_list.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QDropEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "support.h"

namespace platform {

// The view asks the model for the rows it draws only, and the model asks
// the list.
class PagedList::Model : public QAbstractListModel {
 public:
  Model(PagedList& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_.ListCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return QS(list_.List(index.row()));
  }
  // Typing a row's first letters: the rows are in order, so the first row
  // that starts with them is found by halving, not by reading every row.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                        Qt::MatchFlags flags) const override {
    // The match type is a number in the low bits, not a set of flags: MatchEndsWith is 3 and would
    // pass a plain bit test for MatchStartsWith, which is 2. Hence the mask and the comparison.
    const bool startsWith = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
    // Halving answers one question only: the first row with a prefix, whatever its case. Other
    // searches go to Qt's own match, which reads row after row and so may page through the whole
    // source.
    if (role != Qt::DisplayRole || hits != 1 || !startsWith || (flags & Qt::MatchCaseSensitive))
      return QAbstractListModel::match(start, role, value, hits, flags);
    const std::string prefix = value.toString().toStdString();
    // An invalid start index has row -1, which becomes 0.
    int row = list_.FirstStartingWith(prefix, std::max(0, start.row()));
    if (row < 0 && (flags & Qt::MatchWrap)) row = list_.FirstStartingWith(prefix, 0);
    if (row < 0) return {};
    return {index(row, 0)};
  }
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }
  // The row must still be in the list at beginRemoveRows, where the selection model lets go of it,
  // and be gone by endRemoveRows, whose signal runs Relayout on the new count.
  void Removing(int row, const std::function<void()>& change) {
    beginRemoveRows({}, row, row);
    change();
    endRemoveRows();
  }
  void Adding(int row, const std::function<void()>& change) {
    beginInsertRows({}, row, row);
    change();
    endInsertRows();
  }

 private:
  PagedList& list_;
};

namespace {

// Rows of one height, one under the other, each as wide as the view: where a
// row is follows from its number, so that nothing is laid out per row (Qt's
// tree and list views lay out every row, some hundred to three hundred
// instructions each, and a list view reads the last row too). Rows are drawn
// as the other lists draw theirs: the style's row panel, then the delegate.
class PagedView : public QAbstractItemView {
 public:
  explicit PagedView(QWidget* parent) : QAbstractItemView(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  void Relayout() {
    updateGeometries();
    viewport()->update();
  }
  // With rows 20 high and the bar at 150, row 10 is at 10 * 20 - 150 = 50. This holds only while
  // the bar counts pixels, which MakeWidget sets.
  QRect visualRect(const QModelIndex& index) const override {
    if (!index.isValid()) return {};
    return QRect(0, index.row() * rowHeight_ - verticalOffset(), viewport()->width(), rowHeight_);
  }
  void scrollTo(const QModelIndex& index, ScrollHint hint) override {
    if (!index.isValid()) return;
    executeDelayedItemsLayout();  // the scroll bar's range as the rows now stand
    const int top = index.row() * rowHeight_, room = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
      case PositionAtTop: bar->setValue(top); break;
      case PositionAtBottom: bar->setValue(top + rowHeight_ - room); break;
      case PositionAtCenter: bar->setValue(top - (room - rowHeight_) / 2); break;
      default:
        // Moves no further than needed: with rows 20 high, room for 100 and the bar at 0, row 7
        // ends at 160, so the bar goes to 60 and the row sits at the bottom. The bar itself limits
        // values outside its range.
        if (top < bar->value()) bar->setValue(top);
        else if (top + rowHeight_ > bar->value() + room) bar->setValue(top + rowHeight_ - room);
    }
  }
  QModelIndex indexAt(const QPoint& p) const override {
    if (!model() || p.y() < 0 || p.x() < 0 || p.x() >= viewport()->width()) return {};
    // A point below the last row gives a row number past the end, for which the model returns an
    // invalid index.
    return model()->index((p.y() + verticalOffset()) / rowHeight_, 0);
  }

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override {
    // Without a current row this is -1, so moving down lands on row 0 and moving up is held at row
    // 0 by the clamp below.
    const int count = model()->rowCount(), current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int page = std::max(1, viewport()->height() / rowHeight_);
    int row = current;
    switch (action) {
      case MoveUp:
      case MovePrevious: row = current - 1; break;
      case MoveDown:
      case MoveNext: row = current + 1; break;
      case MovePageUp: row = current - page; break;
      case MovePageDown: row = current + page; break;
      case MoveHome: row = 0; break;
      case MoveEnd: row = count - 1; break;
      default: break;
    }
    // The inner max keeps the clamp's upper bound from falling below its lower one in an empty
    // list; index(0, 0) is then invalid, which means no row to go to.
    return model()->index(std::clamp(row, 0, std::max(0, count - 1)), 0);
  }
  int horizontalOffset() const override { return 0; }
  int verticalOffset() const override { return verticalScrollBar()->value(); }
  bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override {
    const int count = model()->rowCount();
    // With no rows the clamps below would have an upper bound of -1.
    if (count == 0) return;
    const int first = std::clamp((rect.top() + verticalOffset()) / rowHeight_, 0, count - 1);
    const int last = std::clamp((rect.bottom() + verticalOffset()) / rowHeight_, 0, count - 1);
    selectionModel()->select(QItemSelection(model()->index(first, 0), model()->index(last, 0)), command);
  }
  // The rows of a range lie one under the other, so the first and last rectangles united cover
  // those between without visiting them.
  QRegion visualRegionForSelection(const QItemSelection& selection) const override {
    QRegion region;
    for (const QItemSelectionRange& range : selection)
      region += visualRect(model()->index(range.top(), 0)).united(visualRect(model()->index(range.bottom(), 0)));
    return region;
  }
  void updateGeometries() override {
    // The rows' height as the delegate gives it for the first row.
    if (!model()) return QAbstractItemView::updateGeometries();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int count = model()->rowCount();
    // Never below 1, since the row arithmetic divides by it. Measuring asks for row 0's data,
    // which reads the source's first page again if it is no longer held.
    rowHeight_ = std::max(1, count > 0 ? itemDelegate()->sizeHint(option, model()->index(0, 0)).height()
                                       : option.fontMetrics.height());
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(rowHeight_);
    bar->setPageStep(viewport()->height());
    // The part that does not fit: 1000 rows of 20 in a view 400 high give a range of 0 to 19600. A
    // list shorter than the view gets 0 and cannot scroll.
    bar->setRange(0, std::max(0, count * rowHeight_ - viewport()->height()));
    QAbstractItemView::updateGeometries();
  }
  void paintEvent(QPaintEvent* e) override {
    if (!model()) return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const int count = model()->rowCount();
    // Only rows touching the area to repaint are asked for, which keeps reading down to the pages
    // on screen. With rows 20 high, the bar at 150 and an area from 0 to 99, these are rows 7 to
    // 12.
    const int first = std::max(0, (e->rect().top() + verticalOffset()) / rowHeight_);
    const int last = std::min(count - 1, (e->rect().bottom() + verticalOffset()) / rowHeight_);
    for (int row = first; row <= last; ++row) {
      const QModelIndex index = model()->index(row, 0);
      option.rect = visualRect(index);
      // Set afresh for each row, or the selected and focus flags of one row would carry over to
      // the next.
      option.state = state;
      if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
      if (focus && current == index) option.state |= QStyle::State_HasFocus;
      style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
      itemDelegate()->paint(&painter, option, index);
    }
  }
  // As the other lists: no repaint of every row when the window is
  // (de)activated where the palette shows both states alike.
  bool viewportEvent(QEvent* e) override {
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) &&
        viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive))
      return false;
    return QAbstractItemView::viewportEvent(e);
  }
  // Text dropped on it changes nothing.
  void dropEvent(QDropEvent* e) override { e->ignore(); }

 private:
  int rowHeight_ = 1;
};

// Ignores case just as the comparison in FirstStartingWith does; the two must agree, or the
// halving would stop at rows this test refuses.
bool StartsWith(const std::string& text, const QString& prefix) {
  return QS(text).startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

PagedList::PagedList(Window& w, std::string name) : Control(w, Kind::ListBox, std::move(name)) {}
PagedList::~PagedList() = default;

QWidget* PagedList::MakeWidget(QWidget* parent) {
  auto* v = new PagedView(parent);
  // The view is the model's parent and deletes it; model_ only points to it.
  model_ = new Model(*this, v);
  v->setModel(model_);
  v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows added or taken out move the rows after them and the scroll bar's end.
  QObject::connect(model_, &QAbstractItemModel::rowsInserted, v, [v] { v->Relayout(); });
  QObject::connect(model_, &QAbstractItemModel::rowsRemoved, v, [v] { v->Relayout(); });
  // Connected after setModel, because that call gives the view a new selection model. Changes made
  // by the program run inside a SilentScope and are not reported as the user's.
  QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, [this]() {
    if (!Silent()) FromUser(*this, "Change");
  });
  QObject::connect(v, &QAbstractItemView::doubleClicked, [this]() { FromUser(*this, "DoubleClick"); });
  return v;
}

void PagedList::SetSource(std::shared_ptr<Source> source) {
  SilentScope s(*this);
  model_->Reset([&] {
    source_ = std::move(source);
    // The count is read once here and from then on adjusted by LeftSource, not asked for again.
    // Without a source it is 0, which is how DeleteAllRows empties the list.
    base_ = source_ ? std::max(0, source_->Count()) : 0;
    skip_.clear();
    kept_.clear();
    added_.clear();
    read_.clear();
    pagesRead_ = 0;
    // Comes after the counter is cleared, so that this first page is counted, and before the reset
    // ends, so that the view finds row 0 already read when it measures it.
    Find(0);
  });
  static_cast<QAbstractItemView*>(widget_)->scrollToTop();
}

void PagedList::DeleteAllRows() { SetSource(nullptr); }

int PagedList::ListCount() const { return base_ + int(kept_.size() + added_.size()); }

// Kept rows hold their list rows; the source's rows fill the rows between.
int PagedList::BasePlace(int row) const {
  // Counts the kept rows above this one. With rows 2 and 3 kept, list row 4 is place 4 - 2 = 2.
  int before = 0;
  for (const auto& [at, kept] : kept_) {
    if (at >= row) break;
    ++before;
  }
  return row - before;
}
int PagedList::ListRowOfBase(int place) const {
  int row = place;
  // The reverse of BasePlace, relying on the map's ascending order: each kept row at or above the
  // row reached so far pushes it down by one. With rows 2 and 3 kept, place 2 becomes 3, then 4.
  for (const auto& [at, kept] : kept_)
    if (at <= row) ++row;
  return row;
}

// The pointer goes into the list's own containers and holds only until the next call that may read
// a page or change rows, since the rows read can be dropped at once. Copy what is needed longer.
const PagedList::Row* PagedList::Find(int row) const {
  if (row < 0 || row >= ListCount()) return nullptr;
  if (row >= base_ + int(kept_.size())) return &added_[size_t(row - base_ - int(kept_.size()))];
  if (auto it = kept_.find(row); it != kept_.end()) return &it->second;
  const int place = BasePlace(row);
  auto it = read_.find(place);
  if (it != read_.end()) return &it->second;
  // A long visit keeps no more than a few thousand rows.
  if (read_.size() >= 64 * size_t(kPage)) read_.clear();
  // Pages start at multiples of kPage: place 130 reads from 128.
  const int first = place - place % kPage;
  std::vector<Row> rows = source_ ? source_->Rows(first, kPage, skip_) : std::vector<Row>{};
  ++pagesRead_;
  // emplace leaves rows already held as they are. After LeftSource a page can be partly held:
  // places 64 to 127 read, then place 10 gone, leaves 63 to 126, and asking for 127 reads its page
  // again to fill the one gap.
  for (size_t i = 0; i < rows.size(); ++i) read_.emplace(first + int(i), std::move(rows[i]));
  it = read_.find(place);
  // Null when the source returned fewer rows than its count promised; callers treat it as no such
  // row.
  return it != read_.end() ? &it->second : nullptr;
}

std::string PagedList::List(int row) const {
  const Row* r = Find(row);
  return r ? r->text : "";
}
std::optional<int64_t> PagedList::RowKey(int row) const {
  const Row* r = Find(row);
  return r ? r->key : std::nullopt;
}

int PagedList::ListIndex() const {
  // Goes by the selection, not the current index, because SetListIndex(-1) clears only the
  // selection.
  const QModelIndexList rows = static_cast<QAbstractItemView*>(widget_)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
void PagedList::SetListIndex(int row) {
  {
    // The block ends the silence before Change is fired, so clearing and choosing together run the
    // handler once. It also runs when the row is out of range and nothing is chosen.
    SilentScope s(*this);
    auto* v = static_cast<QAbstractItemView*>(widget_);
    v->selectionModel()->clearSelection();
    if (row >= 0 && row < ListCount())
      v->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect);
  }
  Fire("Change");
}

// Renumbers the rows read to match a source that now leaves this one out: with place 10 gone, 11
// becomes 10 and 9 stays. Callers put the row's key in skip_ themselves, or later pages would be
// off by one against these.
void PagedList::LeftSource(int place) {
  std::map<int, Row> moved;
  for (auto& [at, r] : read_)
    if (at != place) moved.emplace_hint(moved.end(), at > place ? at - 1 : at, std::move(r));
  read_ = std::move(moved);
  --base_;
}

void PagedList::AddRow(const std::string& text, std::optional<int64_t> key) {
  SilentScope s(*this);
  // The new row's number is the count before the change. base_ and the rows read stay as they are,
  // so the key should be that of a row not counted among the source's places.
  model_->Adding(ListCount(), [&] {
    added_.push_back({text, key});
    if (key) skip_.push_back(*key);
  });
}

void PagedList::RemoveRow(int row) {
  const Row* r = Find(row);
  if (!r) return;
  const bool fromSource = row < base_ + int(kept_.size()) && !kept_.count(row);
  // Copied now, because the change below moves or erases the row that r points to.
  const std::optional<int64_t> key = r->key;
  SilentScope s(*this);
  model_->Removing(row, [&] {
    if (row >= base_ + int(kept_.size())) {
      // The key of an added or kept row stays in skip_, so the source does not bring the row back.
      added_.erase(added_.begin() + (row - base_ - int(kept_.size())));
      return;
    }
    const int place = BasePlace(row);
    kept_.erase(row);
    std::map<int, Row> moved;
    // Kept rows are filed by list row, so those below the removed one move up: with 3 and 8 kept,
    // removing 5 leaves 3 and 7.
    for (auto& [at, kept] : kept_) moved.emplace(at > row ? at - 1 : at, std::move(kept));
    kept_ = std::move(moved);
    if (fromSource) {
      if (key) skip_.push_back(*key);
      LeftSource(place);
    }
  });
}

// Moves a row from the source's share to the kept ones; the count and texts stay the same, so the
// model is not told. With 100 source rows and none kept, keeping row 5 leaves 99, and list row 6
// now reads place 5.
void PagedList::KeepRow(int row) {
  if (row < 0 || row >= base_ + int(kept_.size()) || kept_.count(row)) return;
  const Row* r = Find(row);
  if (!r) return;
  // A copy, since LeftSource rebuilds the map that r points into.
  Row kept = *r;
  if (kept.key) skip_.push_back(*kept.key);
  LeftSource(BasePlace(row));
  kept_.emplace(row, std::move(kept));
}

int PagedList::RowOf(int64_t key, const std::string& text) const {
  // The chosen row is tried first, which can spare the search through the source. A row without a
  // key never equals one.
  if (const int chosen = ListIndex(); chosen >= 0 && RowKey(chosen) == key) return chosen;
  for (const auto& [at, kept] : kept_)
    if (kept.key == key) return at;
  for (size_t i = 0; i < added_.size(); ++i)
    if (added_[i].key == key) return base_ + int(kept_.size() + i);
  // A skipped key found in neither group above belongs to a removed row, so the source need not be
  // asked.
  if (std::find(skip_.begin(), skip_.end(), key) != skip_.end() || !source_) return -1;
  const int place = source_->PlaceOf(key, text, skip_);
  if (place < 0 || place >= base_) return -1;
  const int row = ListRowOfBase(place);
  // The row shown at that place may have been read before the source changed, so its key is
  // checked before the row is trusted to be the right one.
  return RowKey(row) == key ? row : -1;
}

int PagedList::FirstStartingWith(const std::string& prefix, int from) const {
  const QString p = QS(prefix);
  int best = -1;
  auto consider = [&](int row, const Row& r) {
    // Keeps the lowest matching row at or after the start, whichever group it comes from and in
    // whatever order rows are offered.
    if (row >= from && (best < 0 || row < best) && StartsWith(r.text, p)) best = row;
  };
  // Kept and added rows need not fit the source's order, so they are tried one by one.
  for (const auto& [at, kept] : kept_) consider(at, kept);
  for (size_t i = 0; i < added_.size(); ++i) consider(base_ + int(kept_.size() + i), added_[i]);
  // The source's rows are in the list's order: the first one not before
  // the prefix is where the rows starting with it begin.
  int lo = 0, hi = base_;
  while (lo < hi) {
    // Each step reads at most one page, so 100,000 source rows take about 17 steps. This needs a
    // source sorted as this comparison sorts, ignoring case.
    const int mid = lo + (hi - lo) / 2;
    if (QString::compare(QS(List(ListRowOfBase(mid))), p, Qt::CaseInsensitive) < 0) lo = mid + 1;
    else hi = mid;
  }
  // If places 40 to 45 match, a start at place 42 tries 42, while a start at 50 tries 50, which
  // consider refuses. One try is enough, because matching rows stand together. A start among the
  // added rows gives a place of base_ or more and skips the source.
  const int place = std::max(lo, BasePlace(from));
  if (place < base_) {
    const int row = ListRowOfBase(place);
    if (const Row* r = Find(row)) consider(row, *r);
  }
  return best;
}

void PagedList::ScrollToRow(int row) {
  // Uses the default hint, so a row already in full view does not move the list.
  if (row >= 0 && row < ListCount()) static_cast<QAbstractItemView*>(widget_)->scrollTo(model_->index(row, 0));
}

void PagedList::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  auto* v = static_cast<QAbstractItemView*>(widget_);
  if (k == "AcceptTextDrop") {
    // Set on the viewport as well, since that is the widget the mouse is over during a drag.
    v->setAcceptDrops(AsBool(p));
    v->viewport()->setAcceptDrops(AsBool(p));
    return;
  }
  if (k == "ScrollbarHorizontal") {
    v->setHorizontalScrollBarPolicy(AsBool(p) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return;
  }
  // One column, no heading, one row chosen at a time: the only list it is.
  if (k == "ColumnCount" || k == "HasHeading" || k == "SelectionType" || k == "ScrollBarVertical" ||
      k == "AutoHideScrollbars" || k == "RequiresSelection" || k == "Border" || k == "Class")
    return;
  Control::ApplyProp(p);
}

}  // namespace platform
