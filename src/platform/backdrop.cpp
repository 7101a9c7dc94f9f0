#include "backdrop.h"

#include <QChildEvent>
#include <QEvent>
#include <QHideEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "after_paint.h"
#include "graphics.h"
#include "guard.h"
#include "picture.h"
#include "window_core.h"

namespace platform {

namespace {
// Set while a window's mouse-down handler runs for a right-button press.
bool contextualClick = false;
}  // namespace

bool IsContextualClick() { return contextualClick; }

// The window's content paints its whole area itself, background included,
// so that the frame's own background is not painted under it first.
class ContentWidget : public QWidget {
 public:
  ContentWidget(Window& w, QWidget* parent) : QWidget(parent), w_(w) { setAttribute(Qt::WA_OpaquePaintEvent); }

  // A control that paints the window under itself does so only while no
  // other control lies under it: each control shown or hidden, moved or
  // resized is watched for the ones it overlaps.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ChildAdded)
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) child->installEventFilter(this);
    return QWidget::event(e);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (underneath_.empty() || !o->isWidgetType() || o->parent() != this) return false;
    auto* w = static_cast<QWidget*>(o);
    QRect changed = w->geometry();
    switch (e->type()) {
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        break;
      case QEvent::Move:
        changed |= QRect(static_cast<QMoveEvent*>(e)->oldPos(), changed.size());
        break;
      case QEvent::Resize:
        changed |= QRect(changed.topLeft(), static_cast<QResizeEvent*>(e)->oldSize());
        break;
      default:
        return false;
    }
    for (const QPointer<QWidget>& c : underneath_)
      if (c && c != w && c->geometry().intersects(changed)) FollowContentUnderneath(c);
    return false;
  }
  void WatchUnderneath(QWidget* child) {
    for (const QPointer<QWidget>& c : underneath_)
      if (c == child) return;
    std::erase_if(underneath_, [](const QPointer<QWidget>& c) { return c.isNull(); });
    underneath_.push_back(child);
  }

  // The window's colour (its own, or the frame's it inherits), over it the
  // backdrop stretched over the whole window, and what the window draws.
  void PaintBackground(QPainter& p) {
    // An opaque backdrop hides the colour: it is not painted under it.
    const PicturePtr b = w_.Backdrop();
    if (!b || b->image().isNull() || !b->Opaque()) p.fillRect(rect(), palette().brush(backgroundRole()));
    // Pictures, the backdrop and what the window draws, are stretched smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (b) {
      if (b->image().size() == size()) p.drawImage(0, 0, b->image());
      else if (keepStretched_) p.drawImage(0, 0, Stretched(b->image()));
      else p.drawImage(rect(), b->image());
    }
    Graphics g(&p, width(), height());
    Guarded([&]() {
      w_.Event_Paint(g);
      return false;
    });
  }

 protected:
  // The backdrop is kept stretched for the frames of the window's opening,
  // which paint all of it; the later paints are small, and the copy costs
  // megabytes.
  void showEvent(QShowEvent*) override {
    keepStretched_ = true;
    AfterFirstPaint(w_, [this] { LetGoOfStretched(); });
  }
  void hideEvent(QHideEvent*) override { LetGoOfStretched(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintBackground(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    QPoint pos = e->position().toPoint();
    contextualClick = e->button() == Qt::RightButton;
    Guarded([&]() { return w_.Event_MouseDown(pos.x(), pos.y()); });
    contextualClick = false;
  }
  void resizeEvent(QResizeEvent*) override {
    w_.ContentResized(true);
    w_.KeepFocusInside();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!w_.KeyNotTaken(e->key())) QWidget::keyPressEvent(e);
  }

 private:
  // The backdrop stretched to the window's size: each paint of the opening
  // copies its part, where stretching the picture again for each control
  // over it cost more than all the rest the window paints.
  void LetGoOfStretched() {
    keepStretched_ = false;
    stretched_ = QImage();
  }
  const QImage& Stretched(const QImage& image) {
    if (stretched_.size() != size() || stretchedFrom_ != image.cacheKey()) {
      stretched_ = QImage(size(), image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
      stretched_.fill(Qt::transparent);
      QPainter q(&stretched_);
      q.setRenderHint(QPainter::SmoothPixmapTransform);
      q.drawImage(stretched_.rect(), image);
      stretchedFrom_ = image.cacheKey();
    }
    return stretched_;
  }

  Window& w_;
  std::vector<QPointer<QWidget>> underneath_;  // the controls that paint the window under them
  QImage stretched_;
  qint64 stretchedFrom_ = 0;
  bool keepStretched_ = false;
};

bool ContentUnderneath(const QWidget* child) {
  const QWidget* parent = child->parentWidget();
  if (!dynamic_cast<const ContentWidget*>(parent)) return false;
  // A control lower in the stacking order that overlaps the child shows
  // through it too.
  const QRect area = child->geometry();
  for (const QObject* o : parent->children()) {
    if (o == child) break;
    const auto* sibling = qobject_cast<const QWidget*>(o);
    if (sibling && !sibling->isWindow() && sibling->isVisibleTo(parent) && sibling->geometry().intersects(area)) return false;
  }
  return true;
}

void FollowContentUnderneath(QWidget* child) {
  if (auto* content = dynamic_cast<ContentWidget*>(child->parentWidget())) content->WatchUnderneath(child);
  child->setAttribute(Qt::WA_OpaquePaintEvent, !child->autoFillBackground() && ContentUnderneath(child));
}

void PaintContentUnderneath(const QWidget* child, QPainter& p) {
  auto* content = dynamic_cast<ContentWidget*>(child->parentWidget());
  if (!content) return;
  p.save();
  p.translate(-child->pos());
  content->PaintBackground(p);
  p.restore();
}

QWidget* MakeContentWidget(Window& w, QWidget* parent) { return new ContentWidget(w, parent); }

}  // namespace platform
