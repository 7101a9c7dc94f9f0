#pragma once
// One integer a PRAGMA of SQLite gives (schema_version, data_version). For
// the database's own code.

#include <cstdint>
#include <optional>

struct sqlite3;

namespace platform::database_internal {

// The first column of the pragma's first row; none when it cannot be read
// (no handle, a statement that fails, no row). `name` is one of the
// program's own pragma names, never a value from outside.
std::optional<int64_t> PragmaInteger(sqlite3* db, const char* name);

}  // namespace platform::database_internal
