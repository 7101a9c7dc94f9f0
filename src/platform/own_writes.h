#pragma once
// The rows the program's own commits changed, through any of its connections,
// with a few watched columns as each row held them before the transaction and
// holds them after: for figures kept over a table that follow the program's
// own writes by adjusting what they counted, where counting again is a pass
// over every row. Anything else that changed the file (another program's
// commit, a write-back that started the log anew, a commit whose rows could
// not all be listed) makes the writes since unknown, and the figures are read
// again as before.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

class Connection;

// A value as SQLite stores it: typeof() ("null", "integer", "real", "text",
// "blob") and CAST(... AS TEXT).
struct StoredCell {
  std::string type, text;
  bool operator==(const StoredCell&) const = default;
};

// One row of a table written by the program: its watched columns (in the
// order they were watched) before and after; none where the row did not
// exist. A table watched without columns lists its rows alone.
struct OwnRowWrite {
  std::string table;  // as watched
  int64_t row = 0;
  std::optional<std::vector<StoredCell>> before, after;
};

// The columns of `table` (matched without regard to case) listed for each
// row the program writes; every other table's rows are listed without
// columns. Set once, before the first connection opens.
void WatchOwnWrites(const std::string& table, const std::vector<std::string>& columns);

// Where the program's own writes stood when taken: the writes since are
// asked from it.
struct OwnWritesMark {
  uint64_t commits = 0, unknown = 0;
  bool valid = false;
};
// Taken inside a transaction of the connection's own, a mark asks nothing:
// what was read then may hold writes the commit would add again.
OwnWritesMark OwnWritesNow(const Connection& connection);

// The rows the program's own commits to the connection's file wrote since
// `mark`, in commit order; nullopt where that could miss a change: the file
// was changed otherwise since (another program's commit, seen by this
// connection or at any of the process's commits), a commit wrote more rows
// than are worth listing, or its rows could not be read back.
std::optional<std::vector<OwnRowWrite>> OwnWritesSince(const Connection& connection, const OwnWritesMark& mark);

// For the connection: its hooks set as it opens and let go of as it closes;
// its commit let through (`sameFile`: nothing else changed the file since
// the process last looked, as the connection saw it as its write began); and
// once the statement that committed has ended, its rows read back as they
// now are (`known`: the file is the one the process knows).
void OwnWritesOpened(sqlite3* db);
void OwnWritesClosed(sqlite3* db);
void OwnWritesCommitting(sqlite3* db, const std::string& path, bool sameFile);
void OwnWritesCommitted(sqlite3* db, bool known);
// Something other than the program's own commits changed the file: the
// writes since every mark taken before are unknown.
void OwnWritesOtherChange();

}  // namespace platform
