#include "journal.h"

#include <sqlite3.h>

#include <cctype>
#include <set>

#include <unistd.h>

#include "file_identity.h"
#include "log_owner.h"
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

bool UseWriteAheadLog(Connection& connection) {
  sqlite3* db = connection.handle();
  if (!Writable(db)) return false;
  const std::string& path = connection.DatabaseFile();
  LogModeFiles().insert(path);
  if (!InLogMode(db)) {
    // A switch refused (another program holds the file) leaves the bank in
    // its own mode, working as before; the program tries again next time.
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // The header now says so: that is the file as the program knows it.
    connection.AfterStatement();
  }
  if (!FollowWriteAheadLog(db)) return false;
  // Beside the bank, the header its log expects to find (log_owner.h).
  const FileStamp now = StampThroughHandle(db, PlaceOf(path));
  if (now.header && now.wal) RecordLogOwner(path, now.image);
  return true;
}

}  // namespace platform
