#include "after_paint.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "guard.h"
#include "window.h"

namespace platform {

namespace {

// Watches the window's first paint. A window is painted while its first
// expose event (or update request) is handled, so work posted from here runs
// once that event, its paint and its flush to the display are done.
class FirstPaint : public QObject {
 public:
  FirstPaint(QMainWindow* host, std::function<void()> work) : host_(host), work_(std::move(work)) {
    host->installEventFilter(this);
    if (QWindow* w = host->windowHandle()) w->installEventFilter(this);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (posted_ || !host_) return false;
    const bool painting = (e->type() == QEvent::Expose && o == host_->windowHandle() && host_->windowHandle()->isExposed()) ||
                          (e->type() == QEvent::UpdateRequest && o == host_.data());
    if (painting) {
      posted_ = true;
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    // A window built hidden gets its handle when it is shown.
    if (e->type() == QEvent::Show && o == host_.data())
      if (QWindow* w = host_->windowHandle()) w->installEventFilter(this);
    return false;
  }

 private:
  void Run() {
    // A handler still running (a modal box's loop): once it returns.
    if (HandlerDepth() > 0) {
      QTimer::singleShot(20, this, [this] { Run(); });
      return;
    }
    if (host_) {
      Guarded([this] {
        work_();
        return false;
      });
    }
    deleteLater();
  }

  // A QWidget pointer, not the window's own class: events still arrive while
  // the window is being destroyed, when it is no QMainWindow any more.
  QPointer<QWidget> host_;
  std::function<void()> work_;
  bool posted_ = false;
};

}  // namespace

void AfterFirstPaint(Window& window, std::function<void()> work) {
  // Owned by the host: a window closed first takes the work with it.
  auto* watch = new FirstPaint(window.host(), std::move(work));
  watch->setParent(window.host());
}

}  // namespace platform
