#include "change_stamp.h"

#include <sqlite3.h>

namespace platform {

// This connection's own writes are its total of changed rows; other
// connections' commits move PRAGMA data_version, which leaves out the
// connection's own.
bool ChangedSince(const Connection& connection, ChangeStamp& stamp) {
  ChangeStamp now{&connection};
  if (sqlite3* db = connection.handle()) {
    now.handle = connection.handleNumber_;
    now.own = sqlite3_total_changes64(db);
    sqlite3_stmt*& st = connection.dataVersion_;
    if (!st && sqlite3_prepare_v3(db, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      st = nullptr;
    }
    if (st && sqlite3_step(st) == SQLITE_ROW) now.others = sqlite3_column_int64(st, 0);
    if (st) sqlite3_reset(st);
  }
  const bool changed = now.own < 0 || now.others < 0 || stamp.connection != &connection ||
                       now.handle != stamp.handle || now.own != stamp.own || now.others != stamp.others;
  stamp = now;
  return changed;
}

}  // namespace platform
