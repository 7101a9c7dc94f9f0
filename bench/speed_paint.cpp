#include "speed_paint.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#if BENCH_HAS_XCB
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply
#endif
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace speed {

namespace {

using Clock = std::chrono::steady_clock;

bool collecting = false;

// Keeps the watch's own instructions, and what it runs outside the count,
// out of callgrind's count; nested, the outermost switches.
struct NotCounted {
  const bool was = collecting;
  NotCounted() {
    if (was) {
      CALLGRIND_TOGGLE_COLLECT;
      collecting = false;
    }
  }
  ~NotCounted() {
    if (was) {
      collecting = true;
      CALLGRIND_TOGGLE_COLLECT;
    }
  }
};

// The question window's stopwatch repaints itself every second, whatever the
// user does: a paint that lies wholly within it is no operation's result and
// is not counted. Each window's stopwatch is looked up once, when the window
// is shown.
struct WindowWatch {
  QPointer<QWidget> clock;
  bool looked = false;
  int64_t area = 0;  // painted since ResetPaintedArea
  bool shown = false;  // a frame done since ResetPaintedArea
};

// Whether a timer event to `o` runs work put off for later rather than the
// rest of what was just asked (an item view's layout of its new rows, say):
// the program's timers (its idle work, its Timer controls, the settling of a
// resize), a single shot after a delay (a closed window's deletion), Qt
// laying out a long text past its first screen a step at a time, and a text
// cursor's blinking.
bool RunsLater(QObject* o) {
  if (qobject_cast<QTimer*>(o)) return true;
  const char* name = o->metaObject()->className();
  return std::strcmp(name, "QSingleShotTimer") == 0 || std::strcmp(name, "QWidgetTextControl") == 0 ||
         std::strcmp(name, "QWidgetLineControl") == 0 || o->inherits("QAbstractTextDocumentLayout");
}

// Counts paint events and what they painted. A widget's paint event runs
// inside its window's backing-store sync, which flushes the frame before the
// event that caused it returns: the frame is done at the first event of
// another kind after its paint events, or when the event loop goes idle.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type type = e->type();
    // Under callgrind, work a timer runs later once nothing is awaited any
    // more is run here outside the count: how much of it falls before the
    // window's end depends on the machine, and the user does not wait for it.
    if (type == QEvent::Timer && collecting && !awaiting && RunsLater(o)) {
      NotCounted off;
      o->event(e);
      return true;
    }
    if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Expose && !inFrame) return false;
    NotCounted off;
    if (type == QEvent::Paint && o->isWidgetType()) {
      QWidget* w = static_cast<QWidget*>(o);
      QWidget* window = w->window();
      WindowWatch& ww = windows[window];
      if (!ww.looked) {
        ww.clock = window->findChild<QWidget*>(QStringLiteral("txtTimer2"));
        ww.looked = true;
      }
      const QRect rect = static_cast<QPaintEvent*>(e)->rect();
      if (ww.clock && ww.clock->isVisible()) {
        const QRect painted(w->mapTo(window, rect.topLeft()), rect.size());
        const QRect clockRect(ww.clock->mapTo(window, QPoint(0, 0)), ww.clock->size());
        if (clockRect.contains(painted)) return false;
      }
      ++paints;
      // What a paint event paints is its region (the painter is clipped to
      // it), not the rectangle around it: a widget whose opaque children
      // cover its middle paints only the border left around them.
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) ww.area += int64_t(r.width()) * r.height();
      inFrame = true;
      framed.insert(window);
      return false;
    }
    if (type == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
      QWidget* w = static_cast<QWidget*>(o);
      windows[w].looked = false;  // a window built anew at the same address
      if (w->windowHandle()) unexposed.push_back(w->windowHandle());
    } else if (type == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(o);
      if (window && window->isExposed()) std::erase(unexposed, QPointer<QWindow>(window));
    }
    if (inFrame && type != QEvent::Paint) EndFrame();
    return false;
  }

  void EndFrame() {
    inFrame = false;
    frameEnd = Clock::now();
    for (QWidget* w : framed) windows[w].shown = true;
    framed.clear();
  }

  bool AllExposed() {
    for (auto it = unexposed.begin(); it != unexposed.end();) {
      // A window closed or hidden before its expose waits for nothing.
      if (!*it || !(*it)->isVisible()) it = unexposed.erase(it);
      else return false;
    }
    return true;
  }

  int paints = 0;
  bool inFrame = false;
  // Whether UntilPainted still waits for work the user waits for.
  bool awaiting = false;
  Clock::time_point frameEnd;
  std::map<const QWidget*, WindowWatch> windows;
  std::set<QWidget*> framed;
  std::vector<QPointer<QWindow>> unexposed;

  // The event loop's last busy stretch: from its waking to its going idle
  // again, when that took longer than a timer's own round.
  Clock::time_point awake, busyEnd;
};

PaintWatch* watch = nullptr;

constexpr int kTimeoutMs = 10000;
// Qt paints a changed window at its next frame, a few milliseconds after the
// change; this long without a paint or a handler's work after the event loop
// went idle, nothing more is coming.
constexpr std::chrono::milliseconds kQuiet(60);
constexpr std::chrono::microseconds kBusy(1000);

}  // namespace

void InstallPaintWatch() {
  if (watch) return;
  watch = new PaintWatch;
  qApp->installEventFilter(watch);
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  QObject::connect(d, &QAbstractEventDispatcher::awake, watch, [] {
    NotCounted off;
    watch->awake = Clock::now();
  });
  QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, watch, [] {
    NotCounted off;
    const auto now = Clock::now();
    if (watch->inFrame) watch->EndFrame();
    if (now - watch->awake > kBusy) watch->busyEnd = now;
  });
}

void SetCollecting(bool on) { collecting = on; }

Clock::time_point UntilPainted(const std::function<bool()>& awaited) {
  const auto start = Clock::now();
  const int first = watch->paints;
  watch->busyEnd = start;
  watch->awake = start;
  Clock::time_point last = start;  // the end of the last frame
  // When what the user waits for was first seen done (the end at the latest
  // where it paints nothing new); unset while it is not.
  std::optional<Clock::time_point> done;
  static const bool debug = qEnvironmentVariableIsSet("BENCH_PAINTS");
  QTimer wake;
  wake.setSingleShot(true);
  for (;;) {
    Clock::time_point deadline;
    {
      NotCounted off;
      if (watch->paints != first && !watch->inFrame) last = std::max(last, watch->frameEnd);
      // Looked at between events, never inside a handler: the work it
      // waits for is done once its handler has returned.
      if (!done && (!awaited || awaited())) {
        done = Clock::now();
        if (awaited) last = std::max(last, *done);
      }
      watch->awaiting = !done;
      deadline = std::max(last, watch->busyEnd) + kQuiet;
      const auto now = Clock::now();
      if (done && now >= deadline && !watch->inFrame && watch->AllExposed()) {
        watch->awaiting = false;
        if (debug)
          std::fprintf(stderr, "paints %d in %.2f ms, awaited done at %.2f ms\n", watch->paints - first,
                       std::chrono::duration<double, std::milli>(last - start).count(),
                       std::chrono::duration<double, std::milli>(*done - start).count());
        return last;
      }
      if (now - start > std::chrono::milliseconds(kTimeoutMs)) {
        std::fprintf(stderr, "bench: %s within %d ms\n",
                     done ? "the windows did not settle" : "what the user waits for was not done", kTimeoutMs);
        watch->awaiting = false;
        return last;
      }
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
      wake.start(int(std::max<int64_t>(2, wait)));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

void ResetPaintedArea() {
  for (auto& [w, ww] : watch->windows) {
    ww.area = 0;
    ww.shown = false;
  }
}

double PaintedArea(const QWidget* window) {
  auto it = watch->windows.find(window);
  const int64_t whole = int64_t(window->width()) * window->height();
  return it == watch->windows.end() || whole == 0 ? 0 : double(it->second.area) / double(whole);
}

double LargestPaintedArea() {
  const QWidget* most = nullptr;
  int64_t area = 0;
  for (const auto& [w, ww] : watch->windows)
    if (ww.area > area && QApplication::topLevelWidgets().contains(const_cast<QWidget*>(w))) {
      most = w;
      area = ww.area;
    }
  return most ? PaintedArea(most) : 0;
}

namespace {

// Processes events until `done`, looking at it at least every `tickMs`, and
// for kTimeoutMs at the most.
void ProcessUntil(const std::function<bool()>& done, int tickMs) {
  const auto start = Clock::now();
  QTimer wake;
  wake.setSingleShot(true);
  while (!done() && Clock::now() - start < std::chrono::milliseconds(kTimeoutMs)) {
    wake.start(tickMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

// Processes events until the X server has taken every frame handed to it so
// far (a round trip's reply): only then is the window on the screen, where a
// user can see it and click it. Until then the program goes on with what it
// does between clicks, as it would.
void UntilTaken() {
#if BENCH_HAS_XCB
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;  // the offscreen platform: its buffers are the screen
  xcb_connection_t* c = x11->connection();
  const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
  xcb_flush(c);
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  ProcessUntil([&] { return xcb_poll_for_reply(c, cookie.sequence, &reply, &error) != 0; }, 1);
  std::free(reply);
  std::free(error);
#endif
}

}  // namespace

Clock::time_point UntilFrameDone(const QWidget* window) {
  ProcessUntil([window] { return watch->windows[window].shown; }, 2);
  return watch->frameEnd;
}

Clock::time_point UntilFirstFrame(const QWidget* window) {
  ProcessUntil([window] { return watch->windows[window].shown; }, 2);
  const auto frame = watch->frameEnd;
  UntilTaken();
  return frame;
}

}  // namespace speed

