#include "idle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "connection.h"
#include "window_core.h"

namespace platform {

namespace {

std::function<void(std::chrono::nanoseconds, int64_t)>& PieceWatch() {
  static std::function<void(std::chrono::nanoseconds, int64_t)> watch;
  return watch;
}

// Whether what a piece belongs to is still there: a window until it is
// closed, an object until it is deleted. Empty for the program's own work.
using Tie = std::function<bool()>;

Tie TieTo(const Window& owner) {
  // The host goes with the window (its destructor deletes it), after the
  // window has marked itself closed.
  return [host = QPointer<QObject>(owner.host()), w = &owner] { return host && !w->IsClosed(); };
}

Tie TieTo(const QObject& owner) { return [alive = QPointer<const QObject>(&owner)] { return bool(alive); }; }

// No frame and no input for this long: the program is idle (a user's next
// click comes later than this after what they clicked is on screen).
constexpr int kQuietMs = 100;
// The longest slice of a spare's making; input waits at most this long for it.
constexpr std::chrono::milliseconds kSlice(4);

// How many runs of work the user waits for (Soon) are under way: idle work
// waits for them all, so that none of its slices stands between two of
// their pieces.
int soonUnderWay = 0;
struct SoonUnderWay {
  SoonUnderWay() { ++soonUnderWay; }
  ~SoonUnderWay() { --soonUnderWay; }
  SoonUnderWay(const SoonUnderWay&) = delete;
  SoonUnderWay& operator=(const SoonUnderWay&) = delete;
};

// A piece of idle work: a spare's slice, or work of the program's own.
struct IdleJob {
  const void* key = nullptr;  // the spare being made; null for work
  std::function<bool(const std::function<bool()>&)> slice;  // a spare's next slice
  Piece work;                  // one piece of the work; true when it is done
  Tie tie;                     // empty: the program's own
  int quietMs = kQuietMs;      // how long no input must have come first (and no frame for kQuietMs)
};

// Why this way: docs/speed.md, "The spare windows, made ahead in idle slices".
class IdleMaker : public QObject {
 public:
  void Want(const void* key, std::function<bool(const std::function<bool()>&)> slice) {
    for (const IdleJob& j : wanted_)
      if (j.key == key) return;
    wanted_.push_back({key, std::move(slice), nullptr, nullptr, kQuietMs});
    Watch();
  }
  void Do(Piece work, Tie tie, int quietMs) {
    wanted_.push_back({nullptr, nullptr, std::move(work), std::move(tie), std::max(quietMs, kQuietMs)});
    Watch();
  }
  void Forget() {
    wanted_.clear();
    Stop();
  }
  bool Waiting() const { return !wanted_.empty(); }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::UpdateRequest:
      case QEvent::Expose:
        busy_ = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::Shortcut:
        busy_ = true;
        inputSince_.start();
        break;
      default:
        break;
    }
    return false;
  }

  IdleMaker() {
    quiet_.setSingleShot(true);
    slice_.setSingleShot(true);
    QObject::connect(&quiet_, &QTimer::timeout, this, [this] { Step(); });
    QObject::connect(&slice_, &QTimer::timeout, this, [this] { Step(); });
  }

 private:
  void Watch() {
    if (watching_) return;
    qApp->installEventFilter(this);
    watching_ = true;
    busy_ = false;
    inputSince_.start();
    quiet_.start(kQuietMs);
  }

  void Stop() {
    quiet_.stop();
    slice_.stop();
    if (watching_) qApp->removeEventFilter(this);
    watching_ = false;
  }

  // One slice, when nothing happened since the last one (or the quiet spell
  // began) and the next piece's quiet spell is over; otherwise a new quiet
  // spell.
  void Step() {
    if (QCoreApplication::closingDown()) return Stop();
    // Work whose owner is gone is dropped unrun.
    std::erase_if(wanted_, [](const IdleJob& j) { return j.tie && !j.tie(); });
    if (wanted_.empty()) return Stop();
    if (busy_ || soonUnderWay > 0) {
      busy_ = false;
      quiet_.start(kQuietMs);
      return;
    }
    const auto end = std::chrono::steady_clock::now() + kSlice;
    const auto timeUp = [end] { return std::chrono::steady_clock::now() >= end; };
    while (!wanted_.empty()) {
      // The first piece whose quiet spell is over: one that wants a longer
      // spell holds back none that wants less.
      const qint64 idle = inputSince_.elapsed();
      auto next = std::find_if(wanted_.begin(), wanted_.end(), [idle](const IdleJob& j) { return idle >= j.quietMs; });
      if (next == wanted_.end()) {
        const auto soonest = std::min_element(wanted_.begin(), wanted_.end(),
                                              [](const IdleJob& a, const IdleJob& b) { return a.quietMs < b.quietMs; });
        quiet_.start(int(soonest->quietMs - idle));
        return;
      }
      // Taken out while it runs: a piece may ask for more work.
      const auto at = next - wanted_.begin();
      IdleJob job = std::move(*next);
      wanted_.erase(next);
      if (job.tie && !job.tie()) continue;
      const bool work = !job.key;
      const bool done = work ? RunWatched(job.work) : RunWatched([&] { return job.slice(timeUp); });
      if (!done) wanted_.insert(wanted_.begin() + std::min<ptrdiff_t>(at, ptrdiff_t(wanted_.size())), std::move(job));
      // A piece of work is one piece however long it took: input comes next.
      if (work || timeUp()) break;
    }
    if (wanted_.empty()) return Stop();
    slice_.start(0);
  }

  std::vector<IdleJob> wanted_;
  QTimer quiet_, slice_;
  QElapsedTimer inputSince_;  // since the last input the program saw
  bool watching_ = false;
  bool busy_ = false;  // a frame or input since the last step
};

IdleMaker& Maker() {
  static IdleMaker* m = new IdleMaker;  // lives as long as the application's objects
  return *m;
}

// A piece of work the user waits for, posted behind the repaints asked for
// until now.
class SoonEvent : public QEvent {
 public:
  explicit SoonEvent(std::function<void()> run) : QEvent(Kind()), run_(std::move(run)) {}
  static Type Kind() {
    static const auto type = Type(QEvent::registerEventType());
    return type;
  }
  void Run() { run_(); }

 private:
  std::function<void()> run_;
};

class SoonRunner : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != SoonEvent::Kind()) return QObject::event(e);
    static_cast<SoonEvent*>(e)->Run();
    return true;
  }
};

SoonRunner& Runner() {
  static SoonRunner* r = new SoonRunner;  // lives as long as the application's objects
  return *r;
}

// `underWay` is held until the run ends, done or dropped.
void NextSoon(std::shared_ptr<Piece> piece, Tie tie, std::shared_ptr<SoonUnderWay> underWay) {
  auto run = [piece, tie = std::move(tie), underWay = std::move(underWay)] {
    if (QCoreApplication::closingDown() || !tie()) return;
    if (!RunWatched(*piece)) NextSoon(piece, tie, underWay);
  };
  // Once the event being handled is done (a click, which may ask for its
  // repaints after it asked for the work), posted behind the repaints it
  // asked for: they are posted at low priority, and so is the piece. So the
  // frame of what was clicked comes before the first piece, and input that
  // came meanwhile goes first.
  QTimer::singleShot(0, &Runner(), [run = std::move(run)]() mutable {
    QCoreApplication::postEvent(&Runner(), new SoonEvent(std::move(run)), Qt::LowEventPriority);
  });
}

}  // namespace

void WhenIdle(const Window& owner, Piece piece, int quietMs) {
  if (QCoreApplication::closingDown()) return;
  Maker().Do(std::move(piece), TieTo(owner), quietMs);
}

void WhenIdle(const QObject& owner, Piece piece, int quietMs) {
  if (QCoreApplication::closingDown()) return;
  Maker().Do(std::move(piece), TieTo(owner), quietMs);
}

void WhenIdle(Piece piece, int quietMs) {
  if (QCoreApplication::closingDown()) return;
  Maker().Do(std::move(piece), nullptr, quietMs);
}

void Soon(const Window& owner, Piece piece) {
  if (QCoreApplication::closingDown()) return;
  NextSoon(std::make_shared<Piece>(std::move(piece)), TieTo(owner), std::make_shared<SoonUnderWay>());
}

bool IdleWorkPending() { return Maker().Waiting(); }

void WatchIdlePieces(std::function<void(std::chrono::nanoseconds, int64_t)> watch) { PieceWatch() = std::move(watch); }

bool RunWatched(const Piece& piece) {
  if (!PieceWatch()) return piece();
  const std::chrono::nanoseconds began = ThreadTime();
  const int64_t fetched = Connection::PagesFetchedByAll();
  const bool done = piece();
  if (PieceWatch()) PieceWatch()(ThreadTime() - began, Connection::PagesFetchedByAll() - fetched);
  return done;
}

std::chrono::nanoseconds ThreadTime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

namespace idle_detail {

void WhenIdleInSlices(const void* key, std::function<bool(const std::function<bool()>&)> slice) {
  if (QCoreApplication::closingDown()) return;
  Maker().Want(key, std::move(slice));
}

void ForgetAll() { Maker().Forget(); }

}  // namespace idle_detail

}  // namespace platform
