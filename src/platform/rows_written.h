#pragma once
// The rows of a table that a connection wrote itself: for a figure kept over
// the table and brought up to date by reading those rows alone, where
// reading it whole is a pass over every row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "connection.h"

namespace platform {

// The rows of `table` (their rowids, repeats left in) that `connection`
// inserted, changed or deleted since the last call for it, including writes
// a rollback undid since. Nullopt where that could miss a change: at the
// first call, once the connection opened its file again, when another
// connection (of this process or another) committed meanwhile, when more
// rows were written than are worth reading one by one, or when the last call
// watched another table. A statement that empties a table whole writes no
// row here: a caller keeps a row of its own to check.
std::optional<std::vector<int64_t>> TakeRowsWritten(const Connection& connection, const std::string& table);

}  // namespace platform
