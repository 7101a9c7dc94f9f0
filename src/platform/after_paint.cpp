#include "after_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "guard.h"
#include "idle.h"
#include "window.h"

namespace platform {

namespace {

// How long the work waits after the first frame for the window to become
// active, when the window system is slow to activate it or never does.
constexpr int kActivationWaitMs = 100;

// Watches the window's first paint. A window is painted while its first
// expose event (or update request) is handled. A window that is shown is
// also activated, a moment later, and its focused control then paints again:
// the work waits for that frame as well, so that the window's picture is
// complete before the work holds the event loop.
class FirstPaint : public QObject {
 public:
  FirstPaint(const Window& window, QMainWindow* host, std::function<void()> work)
      : window_(&window), host_(host), work_(std::move(work)) {
    host->installEventFilter(this);
    if (QWindow* w = host->windowHandle()) w->installEventFilter(this);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (queued_ || !host_) return false;
    const bool painting = (e->type() == QEvent::Expose && o == host_->windowHandle() && host_->windowHandle()->isExposed()) ||
                          (e->type() == QEvent::UpdateRequest && o == host_.data());
    if (painting && !painted_) {
      painted_ = true;
      if (host_->isActiveWindow()) Queue();
      else QTimer::singleShot(kActivationWaitMs, this, [this] { Queue(); });
    }
    if (painted_ && e->type() == QEvent::WindowActivate && o == host_.data()) Queue();
    // A window built hidden gets its handle when it is shown.
    if (e->type() == QEvent::Show && o == host_.data())
      if (QWindow* w = host_->windowHandle()) w->installEventFilter(this);
    return false;
  }

  bool event(QEvent* e) override {
    if (e->type() != RunEvent()) return QObject::event(e);
    Run();
    return true;
  }

 private:
  static QEvent::Type RunEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
  }

  // Once the event being handled (a paint, an activation, which sets the
  // focus and asks for its repaint only after it has been announced) is
  // done, the work is posted behind the repaints it asked for: they are
  // posted at low priority, and so is the work.
  void Queue() {
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] { QCoreApplication::postEvent(this, new QEvent(RunEvent()), Qt::LowEventPriority); });
  }

  void Run() {
    // A handler still running (a modal box's loop): once it returns.
    if (HandlerDepth() > 0) {
      QTimer::singleShot(20, this, [this] { Run(); });
      return;
    }
    // A window closed meanwhile (it is deleted only later) takes its work with it.
    if (host_ && !window_->IsClosed()) {
      // Watched as every piece of the program's thread is.
      RunWatched([this] {
        Guarded([this] {
          work_();
          return false;
        });
        return true;
      });
    }
    deleteLater();
  }

  // A QWidget pointer, not the window's own class: events still arrive while
  // the window is being destroyed, when it is no QMainWindow any more.
  // The window itself is read only while its host lives (it deletes its host).
  const Window* window_;
  QPointer<QWidget> host_;
  std::function<void()> work_;
  bool painted_ = false;
  bool queued_ = false;
};

}  // namespace

// Why this way: docs/speed.md, "Work put off until a window is on screen".
void AfterFirstPaint(Window& window, std::function<void()> work) {
  // Owned by the host: a window closed first takes the work with it.
  auto* watch = new FirstPaint(window, window.host(), std::move(work));
  watch->setParent(window.host());
}

}  // namespace platform
