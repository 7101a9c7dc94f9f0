#pragma once
// Progress painted while one long piece of SQL runs. A chapter grown over the
// years has its questions spread through the whole bank, and renaming,
// merging, copying or deleting it rewrites a page for nearly every question:
// at a few hundred thousand questions that takes longer than a user waits
// without a sign. From 100 ms into the work, a strip across the foot of the
// front window shows it going on, painted from SQLite's progress handler
// about every tenth of a second, and the mouse shows the busy cursor.
//
// Nothing else runs meanwhile: no event is taken, so no handler of the
// program runs inside the work (and its one transaction), and what the user
// clicks or types waits until it ends, as before.

#include <chrono>

class QWidget;

namespace platform {

class Connection;

// Why this way: docs/speed.md, "Progress painted while a long operation runs".
class LongWork {
 public:
  explicit LongWork(Connection& db);
  ~LongWork();
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;

  // The work is over (before a message about it, say): the strip goes.
  void End();

  // How many times the strip was painted so far.
  int Paints() const { return paints_; }

  // How long the work runs before the strip shows (tests set 0).
  static std::chrono::milliseconds& ShowAfter();

 private:
  static int Tick(void* self);
  void Paint();

  Connection& db_;
  std::chrono::steady_clock::time_point start_, lastPaint_;
  // A child of the front window while shown; the window cannot go while
  // the work runs, since no event is taken.
  QWidget* strip_ = nullptr;
  bool busyCursor_ = false;
  int paints_ = 0;
};

}  // namespace platform
