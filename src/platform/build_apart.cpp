#include "build_apart.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// The one build apart. Only the program's thread starts, stops and joins it;
// the worker and the program's thread share the flags below.
struct Apart {
  std::mutex mutex;
  std::condition_variable ended;
  std::thread thread;
  bool running = false;  // from the start until the worker let go of its connection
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

}  // namespace

bool BuildApart(const std::string& path, const std::string& sql, BuiltApartTold done) {
  Apart& a = TheBuild();
  if (QCoreApplication::closingDown() || a.stop) return false;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    if (a.running) return false;
    a.running = true;
    a.giveWay = false;
  }
  // The one before has ended: its thread is let go of before the next.
  if (a.thread.joinable()) a.thread.join();
  // The program's end stops a build and waits for it before the libraries go.
  static const bool stopAtTheEnd = [] {
    qAddPostRoutine(StopBuildingApart);
    return true;
  }();
  (void)stopAtTheEnd;
  a.thread = std::thread([&a, path, sql, done = std::move(done)]() mutable {
    const Ending e = Run(a, path, sql);
    {
      std::lock_guard<std::mutex> lock(a.mutex);
      a.running = false;
    }
    a.ended.notify_all();
    // Told on the program's thread, from its event loop; not at all once the
    // program ends.
    if (e.how != BuiltApart::Stopped && QCoreApplication::instance())
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [done = std::move(done), e, path] {
            done(e.how, Connection::FailureOfCode(e.code, path, e.opened), e.why);
          },
          Qt::QueuedConnection);
  });
  return true;
}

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

void StopBuildingApart() {
  Apart& a = TheBuild();
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    a.stop = true;
    if (a.db) sqlite3_interrupt(a.db);
  }
  if (a.thread.joinable()) a.thread.join();
  // A program that goes on (a test's next bank) may build again.
  a.stop = false;
}

}  // namespace platform
