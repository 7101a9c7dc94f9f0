#include "journal.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "busy_wait.h"
#include "database_internal.h"
#include "file_identity.h"
#include "log_owner.h"
#include "opened_file.h"
#include "peer_writes.h"
#include "text.h"

namespace platform {

namespace database_internal {

// A bank in write-ahead-log mode (see journal.h) commits without waiting for
// the disk on every connection: the mode is kept in the file, the
// synchronous level is each connection's own. The log is written back into
// the file only when the program says so (Connection::WriteBackLog): never by
// SQLite on its own, after so many pages or when a connection closes, so that
// the program can check first that the file is still its bank.
bool InLogMode(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  bool wal = false;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* mode = sqlite3_column_text(st, 0);
    wal = mode && EqualsIgnoreCase(reinterpret_cast<const char*>(mode), "wal");
  }
  sqlite3_finalize(st);
  return wal;
}

bool FollowWriteAheadLog(sqlite3* db) {
  const bool wal = InLogMode(db);
  if (wal) sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  return wal;
}

bool Writable(sqlite3* db) { return db && !readOnlyConnections && sqlite3_db_readonly(db, "main") == 0; }

// The files the program put in the log's mode: it puts them back into it
// when it opens them again after its last connection had written them back
// and left them in the rollback journal's mode.
std::set<std::string>& LogModeFiles() {
  static std::set<std::string> files;
  return files;
}

// A file in the log's mode that this process may not write beside: no -shm
// there, and none can be made (a folder that cannot be written, or the
// program's connections read-only). Every connection of the process to it
// is then opened so.
bool ReadOnlyInLogMode(const std::string& path) {
  const FileStamp place = PlaceOf(path);
  if (!place.exists || PlaceOf(path + "-shm").exists) return false;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (!readOnlyConnections && ::access(folder.c_str(), W_OK) == 0) return false;
  const FileStamp stamp = StampOf(path);
  return stamp.header && stamp.wal;
}

// "file:" and the path with every byte that could be read as part of the URI
// escaped, then "?immutable=1".
std::string ImmutableUri(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

std::set<std::string>& FilesWithUnwrittenLog() {
  static std::set<std::string> files;
  return files;
}

}  // namespace database_internal

using namespace database_internal;

namespace {
const char kReplacedInPlace[] = "The question bank was replaced by another file while the program ran";
}  // namespace

bool UseWriteAheadLog(Connection& connection) {
  sqlite3* db = connection.handle();
  if (!Writable(db)) return false;
  const std::string& path = connection.DatabaseFile();
  LogModeFiles().insert(path);
  if (!InLogMode(db)) {
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // The header now says so: that is the file as the program knows it.
    connection.AfterStatement();
  }
  if (!FollowWriteAheadLog(db)) return false;
  // Beside the bank, the header its log expects to find (log_owner.h).
  const FileStamp now = StampThroughHandle(db, PlaceOf(path));
  if (now.header && now.wal) RecordLogOwner(path, now.image);
  return true;
}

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
  // A file put in the bank's place, or copied over it, must not take the
  // program's log: SQLite would write the log's pages into another bank, now
  // or, from the log left beside it, when the file is next opened. Another
  // SQLite program's commits and write-backs are no such thing (see "The file
  // as it was opened" in opened_file.cpp).
  const FileStamp place = PlaceOf(path_);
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
    return WriteBack::Replaced;
  }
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

}  // namespace platform
