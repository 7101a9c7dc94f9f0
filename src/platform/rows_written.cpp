#include "rows_written.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <unordered_map>

#include "pragma_integer.h"
#include "text.h"

namespace platform {

namespace {

// Rows written beyond this are not listed: reading them one by one would
// cost more than the pass they spare.
constexpr size_t kRowsListed = 1000;

struct Watch {
  std::string table;
  std::vector<int64_t> rows;
  bool unknown = true;
  std::optional<int64_t> version;  // none: unknown
};

// Kept by SQLite's update hook, which calls it on the connection's own thread
// for each row its statements write.
void RowWritten(void* context, int, const char* database, const char* table, sqlite3_int64 rowid) {
  auto* w = static_cast<Watch*>(context);
  if (w->unknown || !database || std::strcmp(database, "main") != 0 || !table || !EqualsIgnoreCase(table, w->table))
    return;
  if (w->rows.size() >= kRowsListed) {
    w->rows.clear();
    w->unknown = true;
    return;
  }
  w->rows.push_back(rowid);
}

// Another connection's commits move it; the connection's own do not.
std::optional<int64_t> DataVersion(sqlite3* db) { return database_internal::PragmaInteger(db, "data_version"); }

}  // namespace

std::optional<std::vector<int64_t>> TakeRowsWritten(const Connection& connection, const std::string& table) {
  sqlite3* db = connection.handle();
  if (!db) return std::nullopt;
  // By handle: a handle that closed and another that took its address find
  // the hook gone, and know nothing.
  static auto* watches = new std::unordered_map<sqlite3*, std::unique_ptr<Watch>>;
  std::unique_ptr<Watch>& w = (*watches)[db];
  if (!w) w = std::make_unique<Watch>();
  const bool hooked = sqlite3_update_hook(db, RowWritten, w.get()) == w.get();
  const std::optional<int64_t> version = DataVersion(db);
  const bool known = hooked && !w->unknown && w->table == table && version && version == w->version;
  std::vector<int64_t> rows = std::move(w->rows);
  w->rows.clear();
  w->table = table;
  w->version = version;
  w->unknown = !version;
  if (!known) return std::nullopt;
  return rows;
}

}  // namespace platform
