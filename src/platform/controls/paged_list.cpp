#include "paged_list.h"

#include <QAbstractListModel>
#include <QDropEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

#include "support.h"

namespace platform {

// The view asks the model for the rows it draws only (its rows are all of
// one height), and the model asks the list.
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
    const bool startsWith = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
    if (role != Qt::DisplayRole || hits != 1 || !startsWith || (flags & Qt::MatchCaseSensitive))
      return QAbstractListModel::match(start, role, value, hits, flags);
    const std::string prefix = value.toString().toStdString();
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

class PagedView : public QTreeView {
 public:
  using QTreeView::QTreeView;

 protected:
  // As the other lists: no repaint of every row when the window is
  // (de)activated where the palette shows both states alike.
  bool viewportEvent(QEvent* e) override {
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) &&
        viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive))
      return false;
    return QTreeView::viewportEvent(e);
  }
  // Text dropped on it changes nothing.
  void dropEvent(QDropEvent* e) override { e->ignore(); }
};

bool StartsWith(const std::string& text, const QString& prefix) {
  return QS(text).startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

PagedList::PagedList(Window& w, std::string name) : Control(w, Kind::ListBox, std::move(name)) {}
PagedList::~PagedList() = default;

QWidget* PagedList::MakeWidget(QWidget* parent) {
  auto* v = new PagedView(parent);
  model_ = new Model(*this, v);
  v->setModel(model_);
  v->setRootIsDecorated(false);
  v->setItemsExpandable(false);
  v->setUniformRowHeights(true);
  v->setHeaderHidden(true);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setAllColumnsShowFocus(true);
  v->header()->setStretchLastSection(true);
  QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, [this]() {
    if (!Silent()) FromUser(*this, "Change");
  });
  QObject::connect(v, &QTreeView::doubleClicked, [this]() { FromUser(*this, "DoubleClick"); });
  return v;
}

void PagedList::SetSource(std::shared_ptr<Source> source) {
  SilentScope s(*this);
  model_->Reset([&] {
    source_ = std::move(source);
    base_ = source_ ? std::max(0, source_->Count()) : 0;
    skip_.clear();
    kept_.clear();
    added_.clear();
    read_.clear();
    pagesRead_ = 0;
    Find(0);
  });
  static_cast<QTreeView*>(widget_)->scrollToTop();
}

void PagedList::DeleteAllRows() { SetSource(nullptr); }

int PagedList::ListCount() const { return base_ + int(kept_.size() + added_.size()); }

// Kept rows hold their list rows; the source's rows fill the rows between.
int PagedList::BasePlace(int row) const {
  int before = 0;
  for (const auto& [at, kept] : kept_) {
    if (at >= row) break;
    ++before;
  }
  return row - before;
}
int PagedList::ListRowOfBase(int place) const {
  int row = place;
  for (const auto& [at, kept] : kept_)
    if (at <= row) ++row;
  return row;
}

const PagedList::Row* PagedList::Find(int row) const {
  if (row < 0 || row >= ListCount()) return nullptr;
  if (row >= base_ + int(kept_.size())) return &added_[size_t(row - base_ - int(kept_.size()))];
  if (auto it = kept_.find(row); it != kept_.end()) return &it->second;
  const int place = BasePlace(row);
  auto it = read_.find(place);
  if (it != read_.end()) return &it->second;
  // A long visit keeps no more than a few thousand rows.
  if (read_.size() >= 64 * size_t(kPage)) read_.clear();
  const int first = place - place % kPage;
  std::vector<Row> rows = source_ ? source_->Rows(first, kPage, skip_) : std::vector<Row>{};
  ++pagesRead_;
  for (size_t i = 0; i < rows.size(); ++i) read_.emplace(first + int(i), std::move(rows[i]));
  it = read_.find(place);
  return it != read_.end() ? &it->second : nullptr;
}

std::string PagedList::List(int row) const {
  const Row* r = Find(row);
  return r ? r->text : "";
}
int64_t PagedList::RowKey(int row) const {
  const Row* r = Find(row);
  return r ? r->key : 0;
}

int PagedList::ListIndex() const {
  const QModelIndexList rows = static_cast<QTreeView*>(widget_)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
void PagedList::SetListIndex(int row) {
  {
    SilentScope s(*this);
    auto* v = static_cast<QTreeView*>(widget_);
    v->selectionModel()->clearSelection();
    if (row >= 0 && row < ListCount())
      v->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect);
  }
  Fire("Change");
}

void PagedList::LeftSource(int place) {
  std::map<int, Row> moved;
  for (auto& [at, r] : read_)
    if (at != place) moved.emplace_hint(moved.end(), at > place ? at - 1 : at, std::move(r));
  read_ = std::move(moved);
  --base_;
}

void PagedList::AddRow(const std::string& text, int64_t key) {
  SilentScope s(*this);
  model_->Adding(ListCount(), [&] {
    added_.push_back({text, key});
    if (key != 0) skip_.push_back(key);
  });
}

void PagedList::RemoveRow(int row) {
  const Row* r = Find(row);
  if (!r) return;
  const bool fromSource = row < base_ + int(kept_.size()) && !kept_.count(row);
  const int64_t key = r->key;
  SilentScope s(*this);
  model_->Removing(row, [&] {
    if (row >= base_ + int(kept_.size())) {
      added_.erase(added_.begin() + (row - base_ - int(kept_.size())));
      return;
    }
    const int place = BasePlace(row);
    kept_.erase(row);
    std::map<int, Row> moved;
    for (auto& [at, kept] : kept_) moved.emplace(at > row ? at - 1 : at, std::move(kept));
    kept_ = std::move(moved);
    if (fromSource) {
      skip_.push_back(key);
      LeftSource(place);
    }
  });
}

void PagedList::KeepRow(int row) {
  if (row < 0 || row >= base_ + int(kept_.size()) || kept_.count(row)) return;
  const Row* r = Find(row);
  if (!r) return;
  Row kept = *r;
  skip_.push_back(kept.key);
  LeftSource(BasePlace(row));
  kept_.emplace(row, std::move(kept));
}

int PagedList::RowOf(int64_t key, const std::string& text) const {
  if (key == 0) return -1;
  if (const int chosen = ListIndex(); chosen >= 0 && RowKey(chosen) == key) return chosen;
  for (const auto& [at, kept] : kept_)
    if (kept.key == key) return at;
  for (size_t i = 0; i < added_.size(); ++i)
    if (added_[i].key == key) return base_ + int(kept_.size() + i);
  if (std::find(skip_.begin(), skip_.end(), key) != skip_.end() || !source_) return -1;
  const int place = source_->PlaceOf(key, text, skip_);
  if (place < 0 || place >= base_) return -1;
  const int row = ListRowOfBase(place);
  return RowKey(row) == key ? row : -1;
}

int PagedList::FirstStartingWith(const std::string& prefix, int from) const {
  const QString p = QS(prefix);
  int best = -1;
  auto consider = [&](int row, const Row& r) {
    if (row >= from && (best < 0 || row < best) && StartsWith(r.text, p)) best = row;
  };
  for (const auto& [at, kept] : kept_) consider(at, kept);
  for (size_t i = 0; i < added_.size(); ++i) consider(base_ + int(kept_.size() + i), added_[i]);
  // The source's rows are in the list's order: the first one not before
  // the prefix is where the rows starting with it begin.
  int lo = 0, hi = base_;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (QString::compare(QS(List(ListRowOfBase(mid))), p, Qt::CaseInsensitive) < 0) lo = mid + 1;
    else hi = mid;
  }
  const int place = std::max(lo, BasePlace(from));
  if (place < base_) {
    const int row = ListRowOfBase(place);
    if (const Row* r = Find(row)) consider(row, *r);
  }
  return best;
}

void PagedList::ScrollToRow(int row) {
  if (row >= 0 && row < ListCount()) static_cast<QTreeView*>(widget_)->scrollTo(model_->index(row, 0));
}

void PagedList::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  auto* v = static_cast<QTreeView*>(widget_);
  if (k == "AcceptTextDrop") {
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
