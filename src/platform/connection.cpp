#include "connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "build_apart.h"
#include "busy_wait.h"
#include "connection_opened_file.h"
#include "encryption.h"
#include "file_identity.h"
#include "journal.h"
#include "log_owner.h"
#include "own_writes.h"
#include "peer_writes.h"
#include "text.h"

namespace platform {

namespace database_internal {
bool readOnlyConnections = false;
}  // namespace database_internal

using namespace database_internal;

namespace {
// Files beside which another copy's log lies that could not be put aside:
// every connection of the process reads the file alone until the last one
// closes (the next first opening looks again).
std::set<std::string>& FilesReadWithoutTheirLog() {
  static std::set<std::string> files;
  return files;
}
}  // namespace

void SetConnectionsReadOnly(bool readOnly) { readOnlyConnections = readOnly; }

// --------------------------------------------------------------- Connection

std::shared_ptr<Connection> Connection::New() { return std::shared_ptr<Connection>(new Connection()); }

Connection::~Connection() { Close(); }

void Connection::SetError(int code, const std::string& message) {
  errorCode_ = code == 0 ? SQLITE_ERROR : code;
  errorMessage_ = message;
}

Connection::SqliteError Connection::TakeSqliteError() const {
  if (!db_) return {SQLITE_MISUSE, "not connected"};
  return {sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)};
}

void Connection::SetSqliteError(const std::string& context) { SetSqliteError(context, TakeSqliteError()); }

void Connection::SetSqliteError(const std::string& context, const SqliteError& error) {
  // A file put in the bank's place makes SQLite fail in ways of its own (a
  // damaged page, a constraint) before any commit is tried; the reason the
  // user needs is that the file is not the one opened.
  if (refusedCommit_ || (db_ && !StillTheFileOpened())) {
    refusedCommit_ = false;
    SetError(SQLITE_READONLY_DBMOVED, "The database file is no longer the one opened: " + path_);
    return;
  }
  SetError(error.code, context.empty() ? error.message : context + ": " + error.message);
}

Connection::Failure Connection::LastFailure() const { return FailureOfCode(errorCode_, path_, db_ != nullptr); }

Connection::Failure Connection::FailureOfCode(int code, const std::string& path, bool opened) {
  if (code == SQLITE_READONLY_DBMOVED) return PlaceOf(path).exists ? Failure::Replaced : Failure::Deleted;
  switch (code & 0xff) {
    case SQLITE_OK:
      return Failure::None;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Failure::ReadOnly;
    case SQLITE_CANTOPEN:
      // Once connected, a file that cannot be opened is the journal beside
      // the bank: its folder may not be written.
      return opened ? Failure::ReadOnly : Failure::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Locked;
    case SQLITE_FULL:
      return Failure::DiskFull;
    case SQLITE_IOERR:
      return Failure::DiskError;
    case SQLITE_NOTFOUND:  // no current row, or the row is gone
      return Failure::NoRow;
    default:
      return Failure::Other;
  }
}

void Connection::ClearError() {
  errorCode_ = 0;
  errorMessage_.clear();
}

bool Connection::Ready() {
  if (db_) return true;
  SetError(SQLITE_MISUSE, "The database is not connected");
  return false;
}

namespace database_internal {
// The program's open connections, so that the last one closed writes its
// file back and all can be closed when the program ends.
std::set<Connection*>& LiveConnections() {
  static std::set<Connection*> live;
  return live;
}
}  // namespace database_internal

int64_t Connection::PagesFetchedByAll() {
  int64_t pages = 0;
  for (Connection* c : database_internal::LiveConnections()) {
    if (!c->db_) continue;
    for (int op : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
      int now = 0, highest = 0;
      if (sqlite3_db_status(c->db_, op, &now, &highest, 0) == SQLITE_OK) pages += now;
    }
  }
  return pages;
}

void Connection::SetDatabaseFile(const std::string& path) { path_ = RealPath(path); }

bool Connection::Connect() {
  Close();
  path_ = RealPath(path_);
  FileStamp opened;
  const bool known = KnownFile(path_, &opened);
  const FileStamp place = PlaceOf(path_);
  if (!place.exists) {
    if (known) SetError(SQLITE_READONLY_DBMOVED, "The database file was deleted since it was opened: " + path_);
    else SetError(SQLITE_CANTOPEN, "The database file does not exist: " + path_);
    return false;
  }
  const std::string replaced = "The database file was replaced or changed since it was opened: " + path_;
  if (known && !SamePlace(opened, place)) {
    SetError(SQLITE_READONLY_DBMOVED, replaced);
    return false;
  }
  // Before SQLite opens a file that no connection of the process has open, a
  // log beside it that belongs to another copy is put aside: SQLite would
  // play it into this file (log_owner.h). A copy that may only read the bank
  // leaves the folder as it is.
  const bool firstOnFile = !HasConnectionOn(place);
  if (firstOnFile) {
    FilesReadWithoutTheirLog().erase(path_);
    // A log that cannot be moved (a folder that cannot be changed, or a copy
    // that may only read) is left where it is, and SQLite must not read
    // through it: the file is read alone, as it is, read-only.
    if (AnotherCopysLogBeside(path_) && (readOnlyConnections || PutAsideAnotherCopysLog(path_).log.empty())) {
      FilesReadWithoutTheirLog().insert(path_);
      NoteLogNotRead(path_, LogNotRead::AnotherCopys);
    }
  }
  if (std::string why = DamagedFile(path_); !why.empty()) {
    SetError(SQLITE_NOTADB, "Cannot open the database: " + why);
    return false;
  }
  sqlite3* db = nullptr;
  // The program has one thread: no mutex around every call into SQLite. A
  // file in the log's mode in a folder that cannot be written (a read-only
  // medium) can have no -shm beside it, without which SQLite refuses even a
  // read: it is opened as a file nobody changes, read-only.
  const bool withoutLog = FilesReadWithoutTheirLog().count(path_) > 0;
  const bool immutable = withoutLog || ReadOnlyInLogMode(path_);
  // The bank's own log that such an opening cannot read holds the newest
  // answers: they are not shown, and the user hears so.
  if (immutable && !withoutLog && firstOnFile && LogWithFramesBeside(path_))
    NoteLogNotRead(path_, LogNotRead::OwnNewest);
  int rc = immutable ? sqlite3_open_v2(ImmutableUri(path_).c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                     : sqlite3_open_v2(path_.c_str(), &db,
                                       (readOnlyConnections ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                                           SQLITE_OPEN_NOMUTEX,
                                       nullptr);
  if (rc != SQLITE_OK) {
    SetError(rc, std::string("Cannot open the database: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    sqlite3_close_v2(db);
    return false;
  }
  // SQLite names its log after the file it opened: the program's name for
  // the file must be that one, or it would look for the log, keep its
  // record and put logs aside where SQLite has none.
  if (const char* named = sqlite3_db_filename(db, "main"); named && *named && path_ != named) {
    SetError(SQLITE_CANTOPEN, std::string("Cannot open the database: SQLite names it ") + named + ", not " + path_);
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_busy_handler(db, BusyWait, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  sqlite3_wal_hook(db, LogGrew, this);
  // A double-quoted word is a name, never a string literal: a misspelt column
  // in "..." is then an error instead of a silently constant value.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // Opening is lazy: read the schema now so that a file that is not a
  // database (or is encrypted) fails here and not at the first query.
  char* err = nullptr;
  rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    SetError(rc, std::string("Cannot read the database: ") + (err ? err : sqlite3_errstr(rc)));
    sqlite3_free(err);
    sqlite3_close_v2(db);
    return false;
  }
  // The header is read through the handle just opened: the file it has open,
  // without a descriptor of our own beside it.
  const FileStamp now = StampThroughHandle(db, PlaceOf(path_));
  db_ = db;
  if (!TakeFileAtConnect(now, known, firstOnFile)) {
    db_ = nullptr;
    FinalizeKept();
    SetError(SQLITE_READONLY_DBMOVED, replaced);
    sqlite3_close_v2(db);
    return false;
  }
  static int64_t openings = 0;
  handleNumber_ = ++openings;
  closedByEncrypt_ = false;
  const bool wal = FollowWriteAheadLog(db_);
  device_ = now.device;
  inode_ = now.inode;
  NoteConnection(db_, now);
  LiveConnections().insert(this);
  TakeVersion();
  sqlite3_commit_hook(db_, CommitHook, this);
  OwnWritesOpened(db_);
  if (!wal && LogModeFiles().count(path_)) UseWriteAheadLog(*this);
  ClearError();
  return true;
}

void Connection::ReleaseCache() {
  if (db_) sqlite3_db_release_memory(db_);
}

RecordSetPtr Connection::SQLSelectPassing(const std::string& sql, const SqlParams& params) {
  RecordSetPtr rows = SQLSelect(sql, params);
  ReleaseCache();
  return rows;
}

bool Connection::ReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void Connection::Close() {
  FinalizeKept();
  if (!db_) return;
  // The last connection of the process to its file writes the log back and
  // leaves the file in the rollback journal's mode: the file alone is then
  // the whole bank, to be copied or moved while the program does not run.
  bool settled = false;
  // A window that wrote to the bank writes its log back as it goes.
  if (wrote_) WriteBackLog(Wait::None);
  LiveConnections().erase(this);
  ForgetConnection(db_);
  const FileStamp place{true, device_, inode_};
  if (!HasConnectionOn(place) && Writable(db_) && InLogMode(db_)) {
    // A write-back apart holds the log while it runs: it ends first.
    FinishWritingBackApart();
    NoteConnection(db_, place);  // read through this handle until it closes
    LiveConnections().insert(this);
    settled = WriteBackLog(Wait::Bounded) == WriteBack::Done &&
              sqlite3_exec(db_, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    LiveConnections().erase(this);
    ForgetConnection(db_);
  }
  FinalizeKept();  // and what the write-back prepared
  OwnWritesClosed(db_);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  if (settled) {
    // Nothing lies beside the file now: no record of whose log it is either.
    AcceptDatabaseFile(path_);
    ForgetLogOwner(path_);
  }
}

bool Connection::Encrypt(const std::string& key) {
  bool wasConnected = Connected() || closedByEncrypt_;
  Close();
  bool ok = EncryptDatabaseFile(path_, key);
  // The encrypted (or decrypted) copy took the file's place: it is ours.
  if (ok) AcceptDatabaseFile(path_);
  std::string failure = ok ? "" : "The database file could not be " + std::string(key.empty() ? "decrypted" : "encrypted");
  if (wasConnected) closedByEncrypt_ = !Connect();  // succeeds only while the file is plain
  if (ok) ClearError();
  else SetError(SQLITE_ERROR, failure);
  return ok;
}

void CloseAllConnections() {
  while (!LiveConnections().empty()) (*LiveConnections().begin())->Close();
}

bool LogNotWrittenBack(const std::string& path) { return FilesWithUnwrittenLog().count(RealPath(path)) > 0; }

}  // namespace platform
