#pragma once
// A connection to an existing SQLite file: queries into record sets,
// statements, inserts, commit and the last error. Every value is bound as a
// parameter.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "layout.h"
#include "record_set.h"
#include "sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

struct ChangeStamp;
struct FileStamp;

// One row to insert: column names and values.
class DatabaseRecord {
 public:
  void Column(const std::string& name, const std::string& value) { cols_.emplace_back(name, value); }
  const std::vector<std::pair<std::string, SqlValue>>& Columns() const { return cols_; }

 private:
  std::vector<std::pair<std::string, SqlValue>> cols_;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  static std::shared_ptr<Connection> New();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The file to open; Connect opens it only when it exists (never creates it),
  // in autocommit with a busy timeout. False and an error when it fails, also
  // for a file that is not a whole SQLite database: no SQLite header, or
  // fewer bytes than the header's page count (a truncated file). The file is
  // known by its real path (RealPath in file_identity.h), the name SQLite
  // gives it, whatever link or folder the path given reaches it through.
  void SetDatabaseFile(const std::string& path);
  const std::string& DatabaseFile() const { return path_; }
  // Where on disk the file this connection has open lies (not there: none open).
  FileStamp OpenedPlace() const;
  bool Connect();
  bool Connected() const { return db_ != nullptr; }
  // The file is open for reading only (the file or its folder may not be
  // written, or every connection was made read-only).
  bool ReadOnly() const;
  void Close();

  // A query into a record set; nullptr (and an error) when it fails.
  RecordSetPtr SQLSelect(const std::string& sql, const SqlParams& params = {});
  // The same rows as SQLSelect, for a query of one table ("SELECT <columns>
  // FROM <table> [WHERE <condition>] [ORDER BY rowid]", no other order and
  // no LIMIT, values only as plain "?") in table order, which is counted at
  // once (or has the number of its rows given, `rows`, when the caller keeps
  // it; the set ends where its rows do all the same) but read a page
  // at a time as the cursor reaches it: a cursor over a large table of which
  // only the first rows are visited costs what those rows cost. Rows are read
  // when reached, so a row another connection changes meanwhile is seen as it
  // is then (and one that no longer meets the condition is not seen: the set
  // ends where its rows do). No statement stays open between moves (an open
  // read would hold the file against writers). Any other statement is
  // selected as SQLSelect does.
  // Why this way: docs/speed.md, "Paged record sets (`SQLSelectPaged`)".
  RecordSetPtr SQLSelectPaged(const std::string& sql, const SqlParams& params = {},
                              std::optional<int> rows = std::nullopt);
  // A query's rows read once, in order, without holding them: `row` is
  // called for each with its fields, each as the text a record set's field
  // gives. For a pass that takes what it needs of each row and keeps none of
  // them. False (and an error) when the query fails, also halfway, after the
  // rows before the failure.
  class Row {
   public:
    int FieldCount() const { return count_; }
    // 1-based, as RecordSet::IdxField; "" outside the range and for NULL.
    // Valid only while the row is read.
    std::string_view IdxField(int index) const;

   private:
    friend class Connection;
    Row(sqlite3_stmt* stmt, int count) : stmt_(stmt), count_(count) {}
    sqlite3_stmt* stmt_;
    int count_;
  };
  bool ReadRows(const std::string& sql, const SqlParams& params, const std::function<void(const Row&)>& row);
  // The same rows as SQLSelect, for a query that passes once over pages
  // spread through the file (rows scattered over a large table, each page
  // read once): the pages it leaves in the cache would not be read again
  // soon, so the cache's memory is given back.
  // Why this way: docs/speed.md, "Passes give back the cache (`SQLSelectPassing`)".
  RecordSetPtr SQLSelectPassing(const std::string& sql, const SqlParams& params = {});
  // A statement; false (and an error) when it fails.
  bool SQLExecute(const std::string& sql, const SqlParams& params = {});
  // Inserts one row and gives its rowid, as SQLite numbered it: the caller
  // names the new row by it, whatever other row shares its values. None
  // (and an error) when the insert failed, or when no row was inserted: a
  // trigger of another program may drop it without an error
  // (RAISE(IGNORE)), and SQLite's last inserted rowid is then another row's.
  std::optional<int64_t> InsertRecord(const std::string& table, const DatabaseRecord& record);
  // Writes are on disk when their statement returns (autocommit); writes
  // that belong together go through a Transaction (platform/transaction.h),
  // whose Commit commits them.
  int64_t LastRowID() const;
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int Changes() const;

  // The encryption operation of the old database class: Encrypt(key) encrypts
  // the file with key, Encrypt("") removes the encryption (see
  // EncryptDatabaseFile). The connection is closed around it and reconnected
  // afterwards; while the file is encrypted this layer cannot open it, so the
  // reconnect fails and the connection stays closed until Encrypt("").
  bool Encrypt(const std::string& key);

  bool Error() const { return errorCode_ != 0; }
  // What the last error means to the user: the file cannot be written, another
  // program holds it locked, the disk is full, the row to change is not there
  // (none current, or deleted meanwhile), the file is no longer the one opened
  // (deleted, or replaced or changed by another program; see "The file as it
  // was opened" in connection_opened_file.cpp), or anything else.
  // Why this way: docs/reliability.md, "A write refused as it is committed is told with its own cause".
  enum class Failure { None, ReadOnly, Locked, DiskFull, DiskError, NoRow, Deleted, Replaced, Other };
  Failure LastFailure() const;
  // What a SQLite result code tells, as LastFailure tells it for every
  // connection to the bank, the program's and the index builder's alike:
  // `path` the file (one moved while open is told deleted or replaced by
  // what is at its name now), `opened` whether the code came once the file
  // was open (a file that cannot be opened then is the journal beside it,
  // whose folder may not be written).
  static Failure FailureOfCode(int code, const std::string& path, bool opened);
  // The pages the program's open connections have fetched so far, from
  // SQLite's cache or the file: how much of the bank a piece of work went
  // through, whatever the machine's load.
  static int64_t PagesFetchedByAll();
  // Records an error found above this layer (a bad column name, a missing
  // row), so that callers see it like a failed statement's.
  void SetError(int code, const std::string& message);
  int ErrorCode() const { return errorCode_; }
  std::string ErrorMessage() const { return errorMessage_; }

  sqlite3* handle() const { return db_; }

  // Gives back the memory of the pages this connection has cached (they come
  // back from the file when read again): for a window that is about to close.
  void ReleaseCache();

  // Writes the write-ahead log back into the file. The file is checked first:
  // when it was deleted, renamed over, or had another file copied over it in
  // place since the program last saw it (another SQLite program's commits and
  // write-backs are not that: see "The file as it was opened" in
  // connection_opened_file.cpp), nothing is written into it, the log is
  // removed so that no later opening puts it there either, and from then on
  // the file there is refused as replaced (Failure::Replaced or Deleted; the message of a
  // file copied over in place is "The question bank was replaced by another
  // file while the program ran").
  // Wait::None writes back what it can at once and leaves the log in place
  // (a session's end: it never waits for another program); Wait::Bounded
  // waits about kBusyWaitPerActionMs for other programs' reads to end and
  // then empties the log (the program's end). Busy when another program's
  // read holds part of the log back (LogNotWrittenBack then tells whether
  // commits are still missing from the file); it is written back the next
  // time. NotInLog for a file in the rollback journal's mode or one this
  // process may not write. The last connection of the process to a file does
  // this with Wait::Bounded when it closes, and leaves the file in the
  // rollback journal's mode.
  enum class WriteBack { Done, Busy, NotInLog, Replaced, Failed };
  // Whether the file changed, as this connection sees it now, since the
  // process's own last commit or write-back to it (own_writes.h).
  bool ChangedSinceOwnWrites() const { return VersionMoved(true); }
  enum class Wait { None, Bounded };
  // Why this way: docs/reliability.md, "The bank file is SQLite's alone".
  WriteBack WriteBackLog(Wait wait = Wait::None);
  // After a large write of the program's own (a chapter renamed, thousands
  // of rows), the log is written back apart while the user is idle
  // (WriteBackApart in build_apart.h), so that the program's end, which
  // writes back what is left, has little left. A log of this many frames is
  // written back so.
  // Why this way: docs/speed.md, "Writes: kept statements, one transaction, the write-ahead log".
  static constexpr int kLogFramesWrittenBackApart = 2048;

 private:
  friend class RecordSet;
  Connection() = default;
  // SQLite's error of the call that just failed. Any later call on the
  // handle (a PRAGMA the program asks after every statement too) sets it
  // anew, so it is taken first, and the failure is told with its own cause.
  struct SqliteError {
    int code = 0;
    std::string message;
  };
  SqliteError TakeSqliteError() const;
  void SetSqliteError(const std::string& context);  // takes it now
  void SetSqliteError(const std::string& context, const SqliteError& error);
  void ClearError();
  bool Ready();
  // Runs one update/delete of the record set code; the rows it changed, -1 on error.
  int RunChange(const std::string& sql, const SqlParams& params);
  // One statement of the row writes (record-set updates and deletes,
  // InsertRecord), prepared once per connection and kept: an operation that
  // writes thousands of rows with the same statement prepares it once.
  // Why this way: docs/speed.md, "Writes: kept statements, one transaction, the write-ahead log".
  bool RunKept(const std::string& sql, const SqlParams& params);
  void FinalizeKept();
  std::unordered_map<std::string, sqlite3_stmt*> kept_;
  // "PRAGMA data_version", kept prepared: it is asked at every question shown.
  // Asking it makes the pager look whether another connection changed the
  // file. None when it cannot be asked.
  mutable sqlite3_stmt* dataVersion_ = nullptr;
  std::optional<int64_t> DataVersion() const;
  friend bool ChangedSince(const Connection& connection, ChangeStamp& stamp);
  friend class Transaction;
  friend bool UseWriteAheadLog(Connection& connection);
  // The file as it was opened; see connection_opened_file.cpp.
  static int CommitHook(void* self);
  bool CommitMayGo();
  // Connect: whether the file just opened may be taken for the bank the
  // process knows at the path (false: it is another file), and takes it down.
  bool TakeFileAtConnect(const FileStamp& now, bool known, bool firstOnFile);
  bool StillTheFileOpened() const;
  void AfterStatement();
  // Whether a header of the file other than the one the program last saw is
  // another SQLite program's doing. BeforeCommit: in the commit hook, from
  // this connection's own view (no statement may run there); Fresh: every
  // connection of the process to the file looks anew.
  enum class Look { BeforeCommit, Fresh };
  bool PeerWrote(const std::string& header, Look look);
  // The header is taken for the bank's (and recorded beside it in the log's mode).
  void TakeHeader(const std::string& header);
  // The pager's change count as this connection last took it, after asking
  // data_version so that the pager has looked at the file (peer_writes.h).
  uint32_t versionSeen_ = 0;
  void TakeVersion();
  bool VersionMoved(bool fresh) const;
  // Every connection of the process to the path takes its count anew: after
  // one of the process's own commits or write-backs, which move them all.
  static void TakeVersions(const std::string& path);
  // Each write-back leaves a header of its own in the file (log_owner.h).
  void MarkWriteBack();
  // Whether the file at the path is still the one whose log this is (at
  // `place` now); when not, the log is let go of and the error set.
  bool LogStillTheFiles(const FileStamp& place);
  // The frames in the log after this connection's last commit (SQLite's
  // log hook), and whether a write-back apart was asked since the log was
  // last started anew.
  static int LogGrew(void* self, sqlite3* db, const char* name, int frames);
  int logFrames_ = 0;
  bool writeBackAsked_ = false;
  void WriteBackApartWhenIdle();
  void WriteBackLogApart();
  uint64_t device_ = 0, inode_ = 0;  // the file this connection's handle is on
  int64_t handleNumber_ = 0;          // which opening of the process the handle is
  bool committed_ = false;            // a commit was let through by the hook
  bool wrote_ = false;                // committed since the log was last written back
  bool refusedCommit_ = false;        // the hook rolled one back
  std::string path_;
  std::string unexplained_;           // a header no peer's work explained, not looked at again
  sqlite3* db_ = nullptr;
  int transactions_ = 0;          // Transaction guards open on this connection
  bool transactionLost_ = false;  // a joined guard ended without its Commit
  bool closedByEncrypt_ = false;  // reconnect after the next Encrypt
  int errorCode_ = 0;
  std::string errorMessage_;
};
using ConnectionPtr = std::shared_ptr<Connection>;

// Closes every connection of the program (when it ends): the last one to a
// file writes its log back (see Connection::WriteBackLog).
void CloseAllConnections();

// True when the last write-back of the file at path left commits in its log
// that are not in the file (another program's read held them back): the
// file alone then lacks them, and the log beside it ("-wal") holds them.
bool LogNotWrittenBack(const std::string& path);

// Every connection opened from now on is read-only (tests: root writes a file
// whatever its mode, so a bank the user may not write is made this way; for
// everyone else SQLite opens such a file read-only by itself).
void SetConnectionsReadOnly(bool readOnly);

// A connection waits for a bank that another program holds locked, but one
// user action waits about this long in all: after that its statements fail
// at once with the lock's error, so that the window never freezes for long.
inline constexpr int kBusyWaitPerActionMs = 1000;

}  // namespace platform

// For the database's own code.
namespace platform::database_internal {

// Set by SetConnectionsReadOnly.
extern bool readOnlyConnections;
// The program's open connections.
std::set<Connection*>& LiveConnections();

}  // namespace platform::database_internal
