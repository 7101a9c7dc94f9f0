// SQLite tells each row a statement is about to write (the pre-update hook,
// with the row's values before the write) on the connection's own thread:
// the program's connections all live on its thread, so nothing here is
// shared with another one. What a row holds after its transaction is read
// back once the commit's statement has ended, by rowid: a statement that
// failed halfway, or a savepoint rolled back, undid some of what the hook
// saw, and what the table holds then is the truth.

#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "own_writes.h"

#include <sqlite3.h>

#include <deque>
#include <map>
#include <string_view>
#include <memory>
#include <unordered_map>

#include "connection.h"
#include "peer_writes.h"
#include "pragma_integer.h"
#include "sql_shape.h"
#include "text.h"

namespace platform {

namespace {

using database_internal::PragmaInteger;
using database_internal::QuoteName;

// Rows written beyond this in one commit are not listed: reading them back
// one by one, and adjusting by each, costs more than counting again.
constexpr size_t kRowsListed = 1000;
// Commits kept for the marks still asking: a mark older than these finds
// its writes unknown.
constexpr size_t kCommitsKept = 256;

struct Watch {
  std::string table;
  std::vector<std::string> columns;
};
std::vector<Watch>& Watches() {
  static auto* watches = new std::vector<Watch>;
  return *watches;
}
const Watch* WatchOf(const char* table) {
  for (const Watch& w : Watches())
    if (EqualsIgnoreCase(w.table, table)) return &w;
  return nullptr;
}

struct Commit {
  uint64_t number = 0;
  std::string path;
  sqlite3* db = nullptr;
  bool complete = false, known = false;
  std::vector<OwnRowWrite> rows;
};

struct Journal {
  uint64_t commits = 0, unknown = 0;
  std::deque<Commit> kept;
};
Journal& TheJournal() {
  static auto* journal = new Journal;
  return *journal;
}

// A connection's rows written in the transaction under way, each with its
// watched columns as the transaction found them (at its first write).
struct Pending {
  sqlite3* db = nullptr;
  std::map<std::pair<std::string, int64_t>, std::optional<std::vector<StoredCell>>> rows;  // by table as watched
  bool unknown = false;
  // Each watched table's columns by position, as the schema held them when
  // read (a schema changed since lists nothing).
  std::map<std::string, std::vector<int>> positions;
  std::map<std::string, int> columnCount;
  std::optional<int64_t> schema;  // none: unknown
  uint64_t committing = 0;  // the commit let through, waiting for its read-back
  // The pager's count at which this connection last told another change.
  bool otherChangeTold = false;
  uint32_t otherChange = 0;
};
std::unordered_map<sqlite3*, std::unique_ptr<Pending>>& PendingByHandle() {
  static auto* pending = new std::unordered_map<sqlite3*, std::unique_ptr<Pending>>;
  return *pending;
}

std::optional<int64_t> SchemaVersion(sqlite3* db) { return PragmaInteger(db, "schema_version"); }

// The watched columns' positions in each watched table as the schema holds them.
void ReadPositions(Pending& p) {
  p.positions.clear();
  p.columnCount.clear();
  p.schema = SchemaVersion(p.db);
  for (const Watch& w : Watches()) {
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> names;
    if (sqlite3_prepare_v2(p.db, ("PRAGMA table_xinfo(" + QuoteName(w.table) + ")").c_str(), -1, &st,
                           nullptr) == SQLITE_OK && st)
      while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(st, 1);
        names.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
      }
    sqlite3_finalize(st);
    std::vector<int> positions;
    for (const std::string& column : w.columns)
      for (size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoreCase(names[i], column)) positions.push_back(int(i));
    if (positions.size() != w.columns.size() || names.empty()) continue;  // not this bank's table: nothing listed
    p.positions[w.table] = std::move(positions);
    p.columnCount[w.table] = int(names.size());
  }
}

StoredCell CellOf(sqlite3_value* v) {
  static const char* const kTypes[] = {"", "integer", "real", "text", "blob", "null"};
  const int type = v ? sqlite3_value_type(v) : SQLITE_NULL;
  StoredCell cell{kTypes[type >= 1 && type <= 5 ? type : 5], ""};
  if (type == SQLITE_BLOB) {
    const void* bytes = sqlite3_value_blob(v);
    if (bytes) cell.text.assign(static_cast<const char*>(bytes), size_t(sqlite3_value_bytes(v)));
  } else if (type == SQLITE_FLOAT) {
    // As CAST(... AS TEXT) writes a real.
    char* text = sqlite3_mprintf("%!.15g", sqlite3_value_double(v));
    if (text) cell.text = text;
    sqlite3_free(text);
  } else if (type != SQLITE_NULL) {
    const unsigned char* text = sqlite3_value_text(v);
    if (text) cell.text.assign(reinterpret_cast<const char*>(text), size_t(sqlite3_value_bytes(v)));
  }
  return cell;
}

void Touch(Pending& p, const std::string& table, int64_t row, std::optional<std::vector<StoredCell>> before) {
  if (p.unknown) return;
  const auto key = std::make_pair(table, row);
  if (p.rows.count(key)) return;  // the transaction's first write found the row as it was
  if (p.rows.size() >= kRowsListed) {
    p.unknown = true;
    p.rows.clear();
    return;
  }
  p.rows.emplace(key, std::move(before));
}

void BeforeWrite(void* context, sqlite3* db, int op, const char* database, const char* table, sqlite3_int64 oldRow,
                 sqlite3_int64 newRow) {
  auto& p = *static_cast<Pending*>(context);
  if (p.unknown || !database || std::string_view(database) != "main" || !table) return;
  const Watch* w = WatchOf(table);
  // Another table is listed once, by its name alone.
  if (!w) return Touch(p, UpperASCII(table), 0, std::vector<StoredCell>{});
  const std::string& name = w->table;
  std::optional<std::vector<StoredCell>> before;
  if (op != SQLITE_INSERT) {
    before.emplace();
    auto positions = p.positions.find(w->table);
    if (positions == p.positions.end() || sqlite3_preupdate_count(db) != p.columnCount[w->table]) {
      p.unknown = true;  // the table is not as its columns were read
      p.rows.clear();
      return;
    }
    for (int column : positions->second) {
      sqlite3_value* v = nullptr;
      if (sqlite3_preupdate_old(db, column, &v) != SQLITE_OK) {
        p.unknown = true;
        p.rows.clear();
        return;
      }
      before->push_back(CellOf(v));
    }
    Touch(p, name, oldRow, std::move(before));
  }
  // A row inserted, or one an update moved to another rowid, where no row
  // stood before.
  if (op == SQLITE_INSERT || (op == SQLITE_UPDATE && newRow != oldRow)) Touch(p, name, newRow, std::nullopt);
}

void RolledBack(void* context) {
  auto& p = *static_cast<Pending*>(context);
  p.rows.clear();
  p.unknown = false;
  // A commit the hook let through and that failed after it: nothing of it
  // reached the file.
  if (p.committing)
    for (Commit& c : TheJournal().kept)
      if (c.number == p.committing) {
        c.rows.clear();
        c.complete = c.known = true;
      }
  p.committing = 0;
}

Pending* PendingOf(sqlite3* db) {
  auto it = PendingByHandle().find(db);
  return it == PendingByHandle().end() ? nullptr : it->second.get();
}

// The rows of one table as they are now, read by rowid.
bool ReadBack(Pending& p, const std::string& table, std::vector<OwnRowWrite>& rows) {
  std::vector<size_t> ofTable;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].table == table) ofTable.push_back(i);
  if (ofTable.empty()) return true;
  const Watch* w = WatchOf(table.c_str());
  std::string sql = "SELECT rowid";
  if (w)
    for (const std::string& column : w->columns)
      sql += ", typeof(" + QuoteName(column) + "), CAST(" + QuoteName(column) + " AS TEXT)";
  sql += " FROM " + QuoteName(table) + " WHERE rowid IN (";
  for (size_t i = 0; i < ofTable.size(); ++i) sql += i ? ",?" : "?";
  sql += ")";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(p.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK || !st) {
    sqlite3_finalize(st);
    return false;
  }
  std::map<int64_t, size_t> byRow;
  for (size_t i = 0; i < ofTable.size(); ++i) {
    sqlite3_bind_int64(st, int(i + 1), rows[ofTable[i]].row);
    byRow[rows[ofTable[i]].row] = ofTable[i];
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto it = byRow.find(sqlite3_column_int64(st, 0));
    if (it == byRow.end()) continue;
    std::vector<StoredCell> after;
    for (size_t c = 0; w && c < w->columns.size(); ++c) {
      const unsigned char* text = sqlite3_column_text(st, int(2 + 2 * c));
      const int bytes = sqlite3_column_bytes(st, int(2 + 2 * c));
      const unsigned char* type = sqlite3_column_text(st, int(1 + 2 * c));
      after.push_back({type ? reinterpret_cast<const char*>(type) : "null",
                       text ? std::string(reinterpret_cast<const char*>(text), size_t(bytes)) : std::string()});
    }
    rows[it->second].after = std::move(after);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

}  // namespace

void WatchOwnWrites(const std::string& table, const std::vector<std::string>& columns) {
  for (Watch& w : Watches())
    if (EqualsIgnoreCase(w.table, table)) {
      w.columns = columns;
      return;
    }
  Watches().push_back({table, columns});
}

OwnWritesMark OwnWritesNow(const Connection& connection) {
  sqlite3* db = connection.handle();
  return {TheJournal().commits, TheJournal().unknown, db && sqlite3_get_autocommit(db) != 0};
}

void OwnWritesOtherChange() { ++TheJournal().unknown; }

void OwnWritesOpened(sqlite3* db) {
  auto& p = PendingByHandle()[db];
  p = std::make_unique<Pending>();
  p->db = db;
  ReadPositions(*p);
  sqlite3_preupdate_hook(db, BeforeWrite, p.get());
  sqlite3_rollback_hook(db, RolledBack, p.get());
}

void OwnWritesClosed(sqlite3* db) {
  if (!PendingByHandle().count(db)) return;
  sqlite3_preupdate_hook(db, nullptr, nullptr);
  sqlite3_rollback_hook(db, nullptr, nullptr);
  // A commit still waiting for its read-back is unknown; a later handle may
  // take this one's address.
  for (Commit& c : TheJournal().kept)
    if (c.db == db) c.db = nullptr;
  PendingByHandle().erase(db);
}

void OwnWritesCommitting(sqlite3* db, const std::string& path, bool sameFile) {
  Journal& j = TheJournal();
  Pending* p = PendingOf(db);
  Commit c;
  c.number = ++j.commits;
  c.path = path;
  c.db = db;
  c.known = p && !p->unknown && sameFile;
  if (c.known)
    for (auto& [key, before] : p->rows) c.rows.push_back({key.first, key.second, std::move(before), std::nullopt});
  if (!sameFile) ++j.unknown;
  if (p) {
    p->rows.clear();
    p->unknown = false;
    p->committing = c.number;
  }
  j.kept.push_back(std::move(c));
  while (j.kept.size() > kCommitsKept) j.kept.pop_front();
}

void OwnWritesCommitted(sqlite3* db, bool known) {
  Pending* p = PendingOf(db);
  if (!p || !p->committing) return;
  Commit* c = nullptr;
  for (Commit& k : TheJournal().kept)
    if (k.number == p->committing && k.db == db) c = &k;
  p->committing = 0;
  if (!c) return;
  c->complete = true;
  const uint32_t version = PagerVersion(db);
  // Read back only by the positions of a schema known to be the same.
  const std::optional<int64_t> schema = SchemaVersion(db);
  bool read = known && c->known && schema && schema == p->schema;
  for (const Watch& w : Watches())
    if (read) read = ReadBack(*p, w.table, c->rows);
  // The other tables' rows: listed, with nothing to read.
  for (OwnRowWrite& r : c->rows)
    if (!WatchOf(r.table.c_str())) r.after.emplace();
  // Read back from the file as the commit left it: another program's commit
  // in between shows as a look of the pager at a changed file.
  c->known = read && PagerVersion(db) == version;
  if (!c->known) {
    c->rows.clear();
    ++TheJournal().unknown;
  }
  const std::optional<int64_t> schemaNow = SchemaVersion(db);
  if (!schemaNow || schemaNow != p->schema) ReadPositions(*p);
}

std::optional<std::vector<OwnRowWrite>> OwnWritesSince(const Connection& connection, const OwnWritesMark& mark) {
  Journal& j = TheJournal();
  Pending* p = PendingOf(connection.handle());
  // Inside a transaction of its own the connection sees writes that are in
  // no commit yet.
  if (!p || !sqlite3_get_autocommit(p->db)) return std::nullopt;
  // Another program's change, seen by this connection for the first time:
  // every mark taken before it is let go of.
  if (connection.ChangedSinceOwnWrites()) {
    const uint32_t version = PagerVersion(p->db);
    if (!p->otherChangeTold || p->otherChange != version) {
      p->otherChangeTold = true;
      p->otherChange = version;
      ++j.unknown;
    }
  }
  if (!mark.valid || mark.unknown != j.unknown) return std::nullopt;
  if (mark.commits == j.commits) return std::vector<OwnRowWrite>{};
  if (j.kept.empty() || j.kept.front().number > mark.commits + 1) return std::nullopt;
  std::vector<OwnRowWrite> rows;
  for (const Commit& c : j.kept) {
    if (c.number <= mark.commits || c.path != connection.DatabaseFile()) continue;
    if (!c.complete || !c.known) return std::nullopt;
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
  }
  return rows;
}

}  // namespace platform
