#include "speed_paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace speed {

namespace {

// The question window's stopwatch repaints itself every second, whatever the
// user does: a paint that lies wholly within it (the field, or what lies
// behind it) is no operation's result and is not counted.
bool OnItsOwn(QObject* o, QEvent* e) {
  QWidget* w = static_cast<QWidget*>(o);
  const QWidget* clock = w->window()->findChild<QWidget*>(QStringLiteral("txtTimer2"));
  if (!clock || !clock->isVisible()) return false;
  const QRect painted(w->mapTo(w->window(), static_cast<QPaintEvent*>(e)->rect().topLeft()),
                      static_cast<QPaintEvent*>(e)->rect().size());
  const QRect clockRect(clock->mapTo(clock->window(), QPoint(0, 0)), clock->size());
  return clockRect.contains(painted);
}

// Counts paint events and remembers which windows they painted. A widget's
// paint event runs inside its window's backing-store sync, which flushes the
// frame before the event that caused it returns: once the event loop is back,
// a painted window's frame is on its way to the display.
// The frame ends with the first event of another kind after its paint
// events: work the program queued for after the paint is not counted.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      if (OnItsOwn(o, e)) return false;
      ++paints;
      inFrame = true;
      painted.insert(static_cast<QWidget*>(o)->window());
    } else if (inFrame) {
      inFrame = false;
      frameEnd = std::chrono::steady_clock::now();
      for (const QWidget* w : painted) shown.insert(w);
    }
    return false;
  }
  int paints = 0;
  bool inFrame = false;
  std::chrono::steady_clock::time_point frameEnd;
  std::set<const QWidget*> painted, shown;
};

PaintWatch* watch = nullptr;

bool AllExposed() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed()) return false;
  return true;
}

// One round of events; waits briefly for the display when a window is not
// exposed yet (an X server sends its expose event in its own time).
void Round(bool wait) {
  if (wait) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(2);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

constexpr int kTimeoutMs = 10000;
// Qt paints a changed window at its next frame, a few milliseconds after the
// change; this long without a paint, nothing more is coming.
constexpr std::chrono::milliseconds kQuiet(60);

}  // namespace

void InstallPaintWatch() {
  if (watch) return;
  watch = new PaintWatch;
  qApp->installEventFilter(watch);
}

std::chrono::steady_clock::time_point UntilPainted() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto last = start;  // the end of the last round that painted
  const int first = watch->paints;
  static const bool debug = qEnvironmentVariableIsSet("BENCH_PAINTS");
  for (;;) {
    const int before = watch->paints;
    Round(true);
    const auto now = Clock::now();
    if (watch->paints != before) last = watch->inFrame ? now : watch->frameEnd;
    else if (AllExposed() && now - last > kQuiet) {
      if (debug)
        std::fprintf(stderr, "paints %d in %.2f ms\n", watch->paints - first,
                     std::chrono::duration<double, std::milli>(last - start).count());
      return last;
    }
    if (now - start > std::chrono::milliseconds(kTimeoutMs)) {
      std::fprintf(stderr, "bench: the windows did not settle within %d ms\n", kTimeoutMs);
      return last;
    }
  }
}

void ResetPainted() {
  watch->painted.clear();
  watch->shown.clear();
}

std::optional<std::chrono::steady_clock::time_point> UntilWindowPainted(const QWidget* window, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!watch->shown.count(window)) {
    if (t.elapsed() > timeoutMs) return std::nullopt;
    Round(true);
  }
  return watch->frameEnd;
}

double PeakMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

}  // namespace speed
