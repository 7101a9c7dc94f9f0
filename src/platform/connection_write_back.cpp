// The write-back of the log into the file, and the mark each write-back
// leaves in the file's header (journal.h: the log's mode).

#include "connection.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include <unistd.h>

#include "build_apart.h"
#include "busy_wait.h"
#include "file_identity.h"
#include "idle.h"
#include "journal.h"
#include "log_owner.h"
#include "peer_writes.h"

namespace platform {

using namespace database_internal;

namespace {
const char kReplacedInPlace[] = "The question bank was replaced by another file while the program ran";
}  // namespace

// Each write-back leaves a header of its own in the file. The change counter
// in the header moves only with a commit that changes the first page, which
// most commits (an answer) leave alone; setting the file's user version to
// the value it has rewrites that page, unchanged but for the counter. So a
// copy of the bank taken before a write-back never has the header of the
// bank after it, and the record of whose log lies beside the bank tells the
// two apart (log_owner.h). It never waits: while another program writes, the
// write-back goes without it.
void Connection::MarkWriteBack() {
  if (transactions_ > 0 || !sqlite3_get_autocommit(db_)) return;
  const int code = errorCode_;
  const std::string message = errorMessage_;
  sqlite3_busy_handler(db_, nullptr, nullptr);
  if (SQLExecute("BEGIN IMMEDIATE")) {
    sqlite3_stmt* st = nullptr;
    int64_t version = 0;
    bool read = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW;
    if (read) version = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    const bool marked = read && SQLExecute("PRAGMA user_version = " + std::to_string(version)) && SQLExecute("COMMIT");
    if (!marked && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_busy_handler(db_, BusyWait, nullptr);
  errorCode_ = code;
  errorMessage_ = message;
}

Connection::WriteBack Connection::WriteBackLog(Wait wait) {
  if (!Ready()) return WriteBack::Failed;
  if (!Writable(db_) || !InLogMode(db_)) return WriteBack::NotInLog;
  const FileStamp place = PlaceOf(path_);
  if (!LogStillTheFiles(place)) return WriteBack::Replaced;
  // An empty log holds nothing to write back. A checkpoint would still start
  // it anew, which every other connection takes for a change of the file:
  // each figure kept while the bank is unchanged would be counted again.
  std::error_code ec;
  if (std::filesystem::file_size(path_ + "-wal", ec) == 0 && !ec) {
    wrote_ = false;
    FilesWithUnwrittenLog().erase(path_);
    return WriteBack::Done;
  }
  if (wrote_) MarkWriteBack();
  // Another program reading an older state holds back the rest: without a
  // wait it is written back the next time; at the program's end the
  // write-back waits for such a read a little while, then gives up.
  int logged = -1, written = -1;
  Deadline deadline{std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyWaitPerActionMs)};
  if (wait == Wait::Bounded) sqlite3_busy_handler(db_, BusyWaitUntil, &deadline);
  const int rc = sqlite3_wal_checkpoint_v2(
      db_, "main", wait == Wait::Bounded ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, &logged, &written);
  if (wait == Wait::Bounded) sqlite3_busy_handler(db_, BusyWait, nullptr);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
    SetSqliteError("");
    FilesWithUnwrittenLog().insert(path_);
    return WriteBack::Failed;
  }
  // The file as the write-back left it is the bank's, and every connection's
  // count moved with it.
  const FileStamp now = StampThroughHandle(db_, place);
  if (now.header) TakeHeader(now.image);
  RememberLogHeader(path_, LogHeaderThroughHandle(db_));
  TakeVersions(path_);
  const bool whole = logged >= 0 && written >= logged;
  if (whole) {
    wrote_ = false;
    FilesWithUnwrittenLog().erase(path_);
  } else {
    FilesWithUnwrittenLog().insert(path_);
  }
  return whole && rc == SQLITE_OK ? WriteBack::Done : WriteBack::Busy;
}

// A file put in the bank's place, or copied over it, must not take the
// program's log: SQLite would write the log's pages into another bank, now
// or, from the log left beside it, when the file is next opened. Another
// SQLite program's commits and write-backs are no such thing (see "The file
// as it was opened" in connection_opened_file.cpp).
bool Connection::LogStillTheFiles(const FileStamp& place) {
  const bool moved = !place.exists || place.device != device_ || place.inode != inode_;
  bool replaced = moved;
  FileStamp opened;
  if (!moved && KnownFile(path_, &opened) && !SamePlace(opened, place)) {
    replaced = true;  // found so before
  } else if (!moved) {
    const FileStamp now = StampThroughHandle(db_, place);
    std::string seen;
    if (now.header && RememberedHeader(path_, &seen) && seen != now.image) {
      if (PeerWrote(now.image, Look::Fresh)) TakeHeader(now.image);
      else replaced = true;
    }
  }
  if (replaced) {
    // From now on no connection opens the file there and no commit reaches it.
    RememberFile(path_, FileStamp{true, 0, 0});
    for (const char* side : {"-wal", "-shm"}) ::unlink((path_ + side).c_str());
    ForgetLogOwner(path_);
    FilesWithUnwrittenLog().erase(path_);
    if (moved) SetSqliteError("");
    else SetError(SQLITE_READONLY_DBMOVED, kReplacedInPlace);
    return false;
  }
  return true;
}

// Why this way: docs/speed.md, "Writes: kept statements, one transaction, the write-ahead log".
int Connection::LogGrew(void* self, sqlite3*, const char*, int frames) {
  auto* connection = static_cast<Connection*>(self);
  connection->logFrames_ = frames;
  // Started anew: a later large write is written back apart again.
  if (frames < kLogFramesWrittenBackApart) connection->writeBackAsked_ = false;
  return SQLITE_OK;
}

void Connection::WriteBackApartWhenIdle() {
  if (logFrames_ < kLogFramesWrittenBackApart || writeBackAsked_) return;
  writeBackAsked_ = true;
  WhenIdle([connection = weak_from_this()] {
    if (const std::shared_ptr<Connection> db = connection.lock()) db->WriteBackLogApart();
    return true;
  });
}

void Connection::WriteBackLogApart() {
  if (!Ready() || !Writable(db_) || !InLogMode(db_) || transactions_ > 0 || !sqlite3_get_autocommit(db_)) return;
  if (!LogStillTheFiles(PlaceOf(path_))) return;
  if (wrote_) MarkWriteBack();
  WriteBackApart(path_, FileStamp{true, device_, inode_});
}

}  // namespace platform
