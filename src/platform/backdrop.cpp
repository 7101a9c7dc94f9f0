#include "backdrop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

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
// Why this way: docs/speed.md, "A window's background painted once".
class ContentWidget : public QWidget {
 public:
  ContentWidget(Window& w, QWidget* parent) : QWidget(parent), w_(w) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  // The window's colour (its own, or the frame's it inherits), over it the
  // backdrop stretched over the whole window, and what the window draws.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // An opaque backdrop hides the colour: it is not painted under it.
    const PicturePtr b = w_.Backdrop();
    if (!b || b->image().isNull() || !b->Opaque()) p.fillRect(rect(), palette().brush(backgroundRole()));
    // Pictures, the backdrop and what the window draws, are stretched smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The stretch is not kept between paints: a copy of each backdrop at its
    // window's size cost more memory than the few milliseconds it saved.
    // Why this way: docs/speed.md, "A backdrop stretched once for its window's size (removed)".
    if (b) {
      if (b->image().size() == size()) p.drawImage(0, 0, b->image());
      else p.drawImage(rect(), b->image());
    }
    Graphics g(&p, width(), height());
    Guarded([&]() {
      w_.Event_Paint(g);
      return false;
    });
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
  Window& w_;
};

QWidget* MakeContentWidget(Window& w, QWidget* parent) { return new ContentWidget(w, parent); }

}  // namespace platform
