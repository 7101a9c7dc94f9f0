#include "spares.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "connection.h"
#include "window_core.h"

namespace platform {

// ---------------------------------------------------------------- spares
//
// A spare is made while the program is idle: once no frame has been painted
// and no input has come for a quiet spell, so that the frames of what the
// user just did (a window's opening, a click) are on screen first. It is
// made in slices of a few milliseconds, back to the event loop between them:
// input that comes meanwhile is handled at once, and the making waits for the
// next quiet spell. An access to the class before the spare is finished takes
// it as it stands and makes the rest of its controls itself.

namespace {
struct SpareEntry {
  const std::type_info* type;
  std::unique_ptr<Window> w;
  bool made;  // every control made; false while the idle maker works on it
};
std::vector<SpareEntry>& SpareEntries() {
  static std::vector<SpareEntry> e;
  return e;
}
SpareEntry* EntryOf(const std::type_info& type) {
  for (auto& e : SpareEntries())
    if (*e.type == type) return &e;
  return nullptr;
}
std::vector<std::pair<const std::type_info*, std::function<std::unique_ptr<Window>()>>>& ReadyClasses() {
  static std::vector<std::pair<const std::type_info*, std::function<std::unique_ptr<Window>()>>> r;
  return r;
}

std::function<void(std::chrono::nanoseconds, int64_t)>& PieceWatch() {
  static std::function<void(std::chrono::nanoseconds, int64_t)> watch;
  return watch;
}


// No frame and no input for this long: the program is idle (a user's next
// click comes later than this after what they clicked is on screen).
constexpr int kQuietMs = 100;
// The longest slice of making; input waits at most this long for it.
constexpr std::chrono::milliseconds kSlice(4);

// A piece of idle work: a spare to make, or work of the program's own.
struct IdleJob {
  const std::type_info* spare = nullptr;  // the class whose spare is made; null for work
  std::function<std::unique_ptr<Window>()> make;  // how a spare not kept ready is begun
  std::function<bool()> work;  // one piece of the work; true when it is done
  int quietMs = kQuietMs;      // how long no input must have come first (and no frame for kQuietMs)
};

// Why this way: docs/speed.md, "The spare windows, made ahead in idle slices".
class IdleMaker : public QObject {
 public:
  // The classes whose spare is wanted, and the work, in the order asked.
  void Want(const std::type_info& type, std::function<std::unique_ptr<Window>()> make = nullptr) {
    for (const IdleJob& j : wanted_)
      if (j.spare && *j.spare == type) return;
    wanted_.push_back({&type, std::move(make), nullptr, kQuietMs});
    Watch();
  }
  void Do(std::function<bool()> work, int quietMs) {
    wanted_.push_back({nullptr, nullptr, std::move(work), std::max(quietMs, kQuietMs)});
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
    if (busy_) {
      busy_ = false;
      quiet_.start(kQuietMs);
      return;
    }
    const auto end = std::chrono::steady_clock::now() + kSlice;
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
      const bool work = !job.spare;
      const bool watched = bool(PieceWatch());
      const std::chrono::nanoseconds began = watched ? ThreadTime() : std::chrono::nanoseconds(0);
      const int64_t fetched = watched ? Connection::PagesFetchedByAll() : 0;
      const bool done = work ? job.work() : MakeSome(*job.spare, end, job.make);
      if (watched && PieceWatch()) PieceWatch()(ThreadTime() - began, Connection::PagesFetchedByAll() - fetched);
      if (!done) wanted_.insert(wanted_.begin() + std::min<ptrdiff_t>(at, ptrdiff_t(wanted_.size())), std::move(job));
      // A piece of work is one piece however long it took: input comes next.
      if (work || std::chrono::steady_clock::now() >= end) break;
    }
    if (wanted_.empty()) return Stop();
    slice_.start(0);
  }

  // Works on the class's spare until `end`; true when there is nothing more
  // to do for it (made, not wanted any more, or failed).
  static bool MakeSome(const std::type_info& type, std::chrono::steady_clock::time_point end,
                       const std::function<std::unique_ptr<Window>()>& make) {
    return Spares::MakeSome(type, [end] { return std::chrono::steady_clock::now() >= end; }, make);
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

void PrepareLater(const std::type_info& type) {
  if (QCoreApplication::closingDown()) return;
  Maker().Want(type);
}
}  // namespace

void Spares::Make(const std::type_info& type, const std::function<std::unique_ptr<Window>()>& make) {
  MakeSome(type, nullptr, make);
}

bool Spares::MakeSome(const std::type_info& type, const std::function<bool()>& timeUp,
                      const std::function<std::unique_ptr<Window>()>& make) {
  if (Registry::Find(type)) return true;
  SpareEntry* entry = EntryOf(type);
  if (entry && entry->made) return true;
  if (!entry) {
    std::function<std::unique_ptr<Window>()> maker = make;
    for (auto& [t, m] : ReadyClasses())
      if (!maker && *t == type) maker = m;
    if (!maker) return true;
    std::unique_ptr<Window> w;
    // A failure here is the opening's to report, when the user asks for it.
    try {
      w = maker();
    } catch (...) {
      return true;
    }
    if (!w) return true;
    w->spare_ = true;
    SpareEntries().push_back({&type, std::move(w), false});
    entry = &SpareEntries().back();
  }
  bool done = false;
  try {
    done = entry->w->MakeSomeControls(timeUp);
  } catch (...) {
    done = false;
    entry = nullptr;
  }
  if (!entry) {
    // A window whose tables fail leaves no spare.
    if (std::unique_ptr<Window> w = Take(type)) w->closed_ = true;
    return true;
  }
  if (done) entry->made = true;
  return done;
}

std::unique_ptr<Window> Spares::Take(const std::type_info& type) {
  auto& e = SpareEntries();
  for (auto it = e.begin(); it != e.end(); ++it)
    if (*it->type == type) {
      std::unique_ptr<Window> w = std::move(it->w);
      e.erase(it);
      w->spare_ = false;
      return w;
    }
  return nullptr;
}

bool Spares::Pending() { return Maker().Waiting(); }

void Spares::MakeWhenIdle(const std::type_info& type, std::function<std::unique_ptr<Window>()> make) {
  if (QCoreApplication::closingDown() || Registry::Find(type)) return;
  Maker().Want(type, std::move(make));
}

void WhenIdle(std::function<bool()> piece, int quietMs) {
  if (QCoreApplication::closingDown()) return;
  Maker().Do(std::move(piece), quietMs);
}

namespace {
void NextSoon(std::shared_ptr<std::function<bool()>> piece) {
  // Posted, so that input that came meanwhile goes first.
  QTimer::singleShot(0, qApp, [piece] {
    if (QCoreApplication::closingDown()) return;
    const bool watched = bool(PieceWatch());
    const std::chrono::nanoseconds began = watched ? ThreadTime() : std::chrono::nanoseconds(0);
    const int64_t fetched = watched ? Connection::PagesFetchedByAll() : 0;
    const bool done = (*piece)();
    if (watched && PieceWatch()) PieceWatch()(ThreadTime() - began, Connection::PagesFetchedByAll() - fetched);
    if (!done) NextSoon(piece);
  });
}
}  // namespace

void Soon(std::function<bool()> piece) {
  if (QCoreApplication::closingDown()) return;
  NextSoon(std::make_shared<std::function<bool()>>(std::move(piece)));
}

void WatchIdlePieces(std::function<void(std::chrono::nanoseconds, int64_t)> watch) { PieceWatch() = std::move(watch); }

bool Spares::Has(const std::type_info& type) {
  const SpareEntry* e = EntryOf(type);
  return e && e->made;
}

void Spares::KeepReady(const std::type_info& type, std::function<std::unique_ptr<Window>()> make) {
  bool known = false;
  for (auto& r : ReadyClasses())
    if (*r.first == type) known = true;
  if (!known) ReadyClasses().emplace_back(&type, std::move(make));
  PrepareLater(type);
}

void Spares::Closed(const std::type_info& type) {
  for (auto& r : ReadyClasses())
    if (*r.first == type) return PrepareLater(type);
}

void Spares::Clear() {
  Maker().Forget();
  ReadyClasses().clear();
  // Taken out first: a dying window must not find itself listed.
  auto all = std::move(SpareEntries());
  SpareEntries().clear();
  for (auto& e : all) e.w->closed_ = true;
  all.clear();
}

std::chrono::nanoseconds ThreadTime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace platform
