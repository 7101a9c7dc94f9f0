#include "pragma_integer.h"

#include <sqlite3.h>

#include <string>

namespace platform::database_internal {

std::optional<int64_t> PragmaInteger(sqlite3* db, const char* name) {
  if (!db || !name) return std::nullopt;
  const std::string sql = std::string("PRAGMA ") + name;
  sqlite3_stmt* st = nullptr;
  std::optional<int64_t> value;
  if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st, nullptr) == SQLITE_OK && st &&
      sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER)
    value = sqlite3_column_int64(st, 0);
  // Also reached after a failed prepare, where st is null and finalizing does nothing.
  sqlite3_finalize(st);
  return value;
}

}  // namespace platform::database_internal
