#include "lists.h"

#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

#include "../graphics.h"
#include "support.h"

namespace platform {

// ------------------------------------------------------------------ the list's widget

namespace {

class ListWidget : public QTreeWidget {
 public:
  ListWidget(ListBox& box, QWidget* parent) : QTreeWidget(parent), box_(box) {}

  // Qt lays a view's rows out on a timer and shows or hides its scroll bar
  // from a queued call after that: rows added while the window is shown
  // came on screen one frame and their scroll bar the next. Both are done
  // as the rows change, and the frame that shows them shows the bar too.
  void LayOutNow() {
    executeDelayedItemsLayout();
    // Setting a policy lays the area's scroll bars and viewport out at once.
    setVerticalScrollBarPolicy(verticalScrollBarPolicy());
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QTreeWidget::paintEvent(e);
    // The area below the last row is painted by the cell-background handler too.
    if (!box_.IsWired("CellBackgroundPaint")) return;
    int rowH = box_.DefaultRowHeight();
    int y = 0;
    if (topLevelItemCount() > 0) {
      QRect last = visualItemRect(topLevelItem(topLevelItemCount() - 1));
      y = last.bottom() + 1;
      if (last.isEmpty()) y = 0;
    }
    QPainter p(viewport());
    int row = topLevelItemCount();
    while (y < viewport()->height()) {
      int x = 0;
      for (int c = 0; c < std::max(1, columnCount()); ++c) {
        int w = header()->sectionSize(c);
        if (c == columnCount() - 1) w = std::max(w, viewport()->width() - x);
        p.save();
        p.translate(x, y);
        p.setClipRect(0, 0, w, rowH);
        Graphics g(&p, w, rowH);
        EventArgs a;
        a.g = &g;
        a.row = row;
        a.column = c;
        FromUser(box_, "CellBackgroundPaint", a);
        p.restore();
        x += w;
      }
      y += rowH;
      ++row;
    }
  }
  // Owner-drawn rows are drawn cell by cell by the handlers alone, without the
  // style's row and selection painting underneath or on top.
  void drawRow(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    if (!box_.IsWired("CellBackgroundPaint")) return QTreeWidget::drawRow(p, opt, index);
    for (int c = 0; c < std::max(1, columnCount()); ++c) {
      QModelIndex cell = index.siblingAtColumn(c);
      QStyleOptionViewItem o = opt;
      o.rect = visualRect(cell);
      if (c == columnCount() - 1) o.rect.setRight(std::max(o.rect.right(), viewport()->width() - 1));
      itemDelegate()->paint(p, o, cell);
    }
  }
  // A view repaints its rows whenever its window is activated or deactivated,
  // for the selection's colours; where the palette gives both states the same
  // colours, that repaint shows nothing new.
  // Why this way: docs/speed.md, "A list does not repaint on activation".
  bool viewportEvent(QEvent* e) override {
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) &&
        viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive))
      return false;
    return QTreeWidget::viewportEvent(e);
  }
  QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
    auto* m = new QMimeData;
    if (!items.isEmpty()) m->setText(items.first()->text(0));
    return m;
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData()->hasText() && e->source() != this) e->acceptProposedAction();
    else QTreeWidget::dragEnterEvent(e);
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (e->mimeData()->hasText() && e->source() != this) e->acceptProposedAction();
    else QTreeWidget::dragMoveEvent(e);
  }
  void dropEvent(QDropEvent* e) override {
    if (e->mimeData()->hasText() && box_.IsWired("DropObject")) {
      EventArgs a;
      a.text = e->mimeData()->text().toStdString();
      a.action = int(e->dropAction());
      FromUser(box_, "DropObject", a);
      e->acceptProposedAction();
      return;
    }
    e->ignore();
  }
  void resizeEvent(QResizeEvent* e) override {
    QTreeWidget::resizeEvent(e);
    box_.SetColumnWidths(box_.ColumnWidths());
  }

 private:
  ListBox& box_;
};

}  // namespace

void ListBox::LayOutNow() const { static_cast<ListWidget*>(widget_)->LayOutNow(); }

class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(ListBox& box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    switch (box_.ColumnAlignment(index.column())) {
      case 2: o->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter; break;
      case 3: o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter; break;
      default: break;
    }
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    bool bg = box_.IsWired("CellBackgroundPaint");
    bool tx = box_.IsWired("CellTextPaint");
    if (!bg && !tx) return QStyledItemDelegate::paint(p, option, index);
    QRect r = option.rect;
    p->save();
    p->translate(r.topLeft());
    p->setClipRect(0, 0, r.width(), r.height());
    Graphics g(p, r.width(), r.height());
    EventArgs a;
    a.g = &g;
    a.row = index.row();
    a.column = index.column();
    bool bgDone = bg && FromUser(box_, "CellBackgroundPaint", a);
    if (!bgDone && !bg) {
      p->restore();
      QStyleOptionViewItem o = option;
      QStyledItemDelegate::paint(p, o, index);
      return;
    }
    QFontMetrics fm(option.font);
    int x = 2, y = (r.height() + fm.ascent() - fm.descent()) / 2;
    a.x = x;
    a.y = y;
    bool textDone = tx && FromUser(box_, "CellTextPaint", a);
    if (!textDone) {
      p->setFont(option.font);
      p->setPen(QColor(g.ForeColor().Red(), g.ForeColor().Green(), g.ForeColor().Blue()));
      // The texts of rows the list no longer holds are not kept.
      if (box_.Revision() != textsRevision_) {
        texts_.Forget();
        textsRevision_ = box_.Revision();
      }
      texts_.Draw(*p, option.font, index.data().toString(), x, y, r.width() - 4);
    }
    p->restore();
  }

 private:
  ListBox& box_;
  mutable CellTexts texts_;
  mutable uint64_t textsRevision_ = 0;
};

static QTreeWidget* TW(QWidget* w) { return static_cast<QTreeWidget*>(w); }

QWidget* ListBox::MakeWidget(QWidget* parent) {
  auto* t = new ListWidget(*this, parent);
  t->setRootIsDecorated(false);
  t->setItemsExpandable(false);
  t->setUniformRowHeights(true);
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setAllColumnsShowFocus(true);
  t->header()->setStretchLastSection(true);
  t->setItemDelegate(new ListDelegate(*this, t));
  QObject::connect(t, &QTreeWidget::itemSelectionChanged, [this]() {
    if (!Silent()) FromUser(*this, "Change");
  });
  QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
    if (moreRows_ && value >= TW(widget_)->verticalScrollBar()->maximum()) ListMoreRows();
  });
  QObject::connect(t, &QTreeWidget::itemDoubleClicked, [this]() { FromUser(*this, "DoubleClick"); });
  t->header()->setSectionsClickable(true);
  QObject::connect(t->header(), &QHeaderView::sectionClicked, [this](int column) {
    Guarded([this, column]() {
      SetColumnSortDirection(column, sortColumn_ == column && ColumnSortDirection(column) > 0 ? -1 : 1);
      sortColumn_ = column;
      Sort();
      return false;
    });
  });
  QObject::connect(t, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int column) {
    EventArgs a;
    a.row = TW(widget_)->indexOfTopLevelItem(item);
    a.column = column;
    FromUser(*this, "CellClick", a);
  });
  return t;
}

}  // namespace platform
