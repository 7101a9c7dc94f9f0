#include "build_apart.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <pthread.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "file_identity.h"

namespace platform {

namespace {

// The one build apart. Only the program's thread starts, stops and joins it;
// the worker and the program's thread share the flags below.
struct Apart {
  std::mutex mutex;
  std::condition_variable ended;
  std::thread thread;
  bool running = false;  // from the start until the worker let go of its connection
  uint64_t begun = 0;    // how many have begun
  std::function<void()> untold;  // how it ended, until told on the program's thread
  sqlite3* db = nullptr;  // while open; interrupted at the program's end
  std::atomic<bool> giveWay{false}, stop{false};
};

Apart& TheBuild() {
  static auto* build = new Apart;  // outlives the statics that might end the program
  return *build;
}

// SQLite's progress handler: non-zero stops the statement, which is then
// rolled back.
int Progress(void* context) {
  auto* a = static_cast<Apart*>(context);
  return a->giveWay.load(std::memory_order_relaxed) || a->stop.load(std::memory_order_relaxed) ? 1 : 0;
}

std::string Text(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::string value;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && st && sqlite3_step(st) == SQLITE_ROW)
    if (const unsigned char* t = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(t);
  sqlite3_finalize(st);
  return value;
}

struct Ending {
  BuiltApart how = BuiltApart::Failed;
  int code = SQLITE_OK;
  std::string why;
  bool opened = false;  // the code came once the file was open
};

Ending Run(Apart& a, const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    if (a.stop) return {BuiltApart::Stopped, SQLITE_OK, ""};
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      Ending e{BuiltApart::Failed, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
      sqlite3_close(db);
      return e;
    }
    a.db = db;
  }
  // As the program's own connections: the log is written back by the
  // program, never by this one, at a commit or as it closes.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  Ending e;
  e.opened = true;
  // Outside the log's mode a writer keeps the readers out while it writes
  // its pages: the program's reads would wait for the whole build.
  if (Text(db, "PRAGMA journal_mode") != "wal") {
    e.how = BuiltApart::NotInLog;
  } else {
    sqlite3_progress_handler(db, 1000, Progress, &a);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    if (rc == SQLITE_OK) {
      e.how = BuiltApart::Done;
      // What it wrote to the log is written back here, beside the program,
      // as far as no reader needs it: the program's end, which writes the
      // rest back, would copy it all otherwise. A passive write-back takes
      // no lock the program's reads or writes wait for.
      if (!a.stop && !a.giveWay) sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    else if (rc == SQLITE_INTERRUPT) e.how = a.stop ? BuiltApart::Stopped : BuiltApart::GaveWay;
    else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) e.how = BuiltApart::Locked;
    else e = {BuiltApart::Failed, rc, err ? err : sqlite3_errstr(rc), true};
    sqlite3_free(err);
  }
  std::lock_guard<std::mutex> lock(a.mutex);
  a.db = nullptr;
  sqlite3_close_v2(db);
  return e;
}

// Starts `work` on the thread of `a`: false while one runs there (or, with
// `heldUntilTold`, has ended and is not told yet) or once the program is
// ending. What `work` gives back is called on the program's thread, from its
// event loop, or before with `heldUntilTold` (Tell); not at all once the
// program ends. The thread carries `name` (at most 15 characters), so that
// the system's tools, and the bench, which tells a build from work a window
// waits for, see which work it is.
void Tell(Apart& a);

bool Begin(Apart& a, const char* name, bool heldUntilTold, std::function<std::function<void()>()> work) {
  if (QCoreApplication::closingDown() || a.stop) return false;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    if (a.running || a.untold) return false;
    a.running = true;
    ++a.begun;
    a.giveWay = false;
  }
  // The one before has ended: its thread is let go of before the next.
  if (a.thread.joinable()) a.thread.join();
  // The program's end stops the work apart and waits for it before the libraries go.
  static const bool stopAtTheEnd = [] {
    qAddPostRoutine([] {
      StopBuildingApart();
      StopCountingApart();
      FinishWritingBackApart();
    });
    return true;
  }();
  (void)stopAtTheEnd;
  a.thread = std::thread([&a, name, heldUntilTold, work = std::move(work)] {
    pthread_setname_np(pthread_self(), name);
    std::function<void()> tell = work();
    const bool told = bool(tell);
    {
      std::lock_guard<std::mutex> lock(a.mutex);
      a.running = false;
      if (heldUntilTold) a.untold = std::move(tell);
    }
    a.ended.notify_all();
    if (!told || !QCoreApplication::instance()) return;
    if (heldUntilTold) QMetaObject::invokeMethod(QCoreApplication::instance(), [&a] { Tell(a); }, Qt::QueuedConnection);
    else {
      // Qt lets go of its own hold on a queued call on this thread after
      // posting it, and that may be the last hold when the program's thread
      // has run the call already: what is told is owned here through a
      // pointer alone, and destroyed inside the call, on the program's thread.
      auto* held = new std::function<void()>(std::move(tell));
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [held] {
            const std::unique_ptr<std::function<void()>> owned(held);
            (*owned)();
          },
          Qt::QueuedConnection);
    }
  });
  return true;
}

// How the work apart ended, told now if it was not yet (on the program's thread).
void Tell(Apart& a) {
  std::function<void()> tell;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    tell = std::move(a.untold);
    a.untold = nullptr;
  }
  if (tell) tell();
}

void Stop(Apart& a) {
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    a.stop = true;
    if (a.db) sqlite3_interrupt(a.db);
  }
  if (a.thread.joinable()) a.thread.join();
  // What ended and was not told is not told now: the program is ending.
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    a.untold = nullptr;
  }
  // A program that goes on (a test's next bank) may start again.
  a.stop = false;
}

Apart& TheCount() {
  static auto* count = new Apart;  // outlives the statics that might end the program
  return *count;
}

// The number `sql` reads from the file at `path`, while that is the file at
// `place`; none when it cannot be read so, or outside the log's mode, where
// a reader keeps the program's commits waiting while it reads.
std::optional<int64_t> Count(Apart& a, const std::string& path, const FileStamp& place, const std::string& sql) {
  if (!place.exists || !SamePlace(PlaceOf(path), place)) return std::nullopt;
  sqlite3* db = nullptr;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    if (a.stop) return std::nullopt;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return std::nullopt;
    }
    a.db = db;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, 200);
  std::optional<int64_t> n;
  if (Text(db, "PRAGMA journal_mode") == "wal") {
    sqlite3_progress_handler(db, 1000, Progress, &a);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && st && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_type(st, 0) == SQLITE_INTEGER)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    // The file read is the one at the path (SQLite compares its handle's
    // file with the path's), and that is still the place given.
    int moved = 1;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved) n.reset();
  }
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    a.db = nullptr;
    sqlite3_close_v2(db);
  }
  if (a.stop || !SamePlace(PlaceOf(path), place)) return std::nullopt;
  return n;
}

Apart& TheWriteBack() {
  static auto* writeBack = new Apart;  // outlives the statics that might end the program
  return *writeBack;
}

// The passive write-back of the log into the file at `path`, while that is
// the file at `place`.
void WriteBack(Apart& a, const std::string& path, const FileStamp& place) {
  if (!place.exists || !SamePlace(PlaceOf(path), place)) return;
  sqlite3* db = nullptr;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return;
    }
    a.db = db;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  // Only the file the program has open: SQLite compares its handle's file
  // with the path's.
  int moved = 1;
  if (Text(db, "PRAGMA journal_mode") == "wal" &&
      sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && !moved &&
      SamePlace(PlaceOf(path), place))
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  std::lock_guard<std::mutex> lock(a.mutex);
  a.db = nullptr;
  sqlite3_close_v2(db);
}

}  // namespace

bool WriteBackApart(const std::string& path, const FileStamp& place) {
  Apart& a = TheWriteBack();
  return Begin(a, "write-back", false, [&a, path, place]() -> std::function<void()> {
    WriteBack(a, path, place);
    return nullptr;
  });
}

bool WritingBackApart() {
  Apart& a = TheWriteBack();
  std::lock_guard<std::mutex> lock(a.mutex);
  return a.running;
}

void FinishWritingBackApart() {
  Apart& a = TheWriteBack();
  if (a.thread.joinable()) a.thread.join();
}

bool BuildApart(const std::string& path, const std::string& sql, BuiltApartTold done) {
  Apart& a = TheBuild();
  return Begin(a, "index build", false, [&a, path, sql, done = std::move(done)]() mutable -> std::function<void()> {
    const Ending e = Run(a, path, sql);
    // Stopped, it is not told; what the caller gave to tell it with still
    // goes to the program's thread, to be destroyed there, where it was made.
    if (e.how == BuiltApart::Stopped) return [done = std::move(done)] {};
    return [done = std::move(done), e, path] { done(e.how, Connection::FailureOfCode(e.code, path, e.opened), e.why); };
  });
}

bool CountApart(const std::string& path, const FileStamp& place, const std::string& sql, CountedApartTold done) {
  Apart& a = TheCount();
  auto work = [&a, path, place, sql, done = std::move(done)]() mutable -> std::function<void()> {
    const std::optional<int64_t> n = Count(a, path, place, sql);
    if (a.stop) return [done = std::move(done)] {};
    return [done = std::move(done), n] { done(n); };
  };
  return Begin(a, "count apart", true, std::move(work));
}

bool CountingApart() {
  Apart& a = TheCount();
  std::lock_guard<std::mutex> lock(a.mutex);
  return a.running || a.untold;
}

uint64_t CountsApartBegun() {
  Apart& a = TheCount();
  std::lock_guard<std::mutex> lock(a.mutex);
  return a.begun;
}

void TellCountedApart() { Tell(TheCount()); }

void WaitForCountApart(std::chrono::milliseconds most) {
  Apart& a = TheCount();
  {
    std::unique_lock<std::mutex> lock(a.mutex);
    a.ended.wait_for(lock, most, [&a] { return !a.running; });
  }
  Tell(a);
}

void StopCountingApart() { Stop(TheCount()); }

bool BuildingApart() {
  Apart& a = TheBuild();
  std::lock_guard<std::mutex> lock(a.mutex);
  return a.running;
}

bool GiveWayToTheProgram() {
  Apart& a = TheBuild();
  std::unique_lock<std::mutex> lock(a.mutex);
  if (!a.running) return false;
  a.giveWay = true;
  // The statement stops at its next progress check and is rolled back;
  // the wait is bounded all the same, and the busy handler goes on waiting
  // as for any other holder of the lock.
  a.ended.wait_for(lock, std::chrono::milliseconds(200), [&a] { return !a.running; });
  return true;
}

void StopBuildingApart() { Stop(TheBuild()); }

}  // namespace platform
