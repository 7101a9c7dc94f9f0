#include "change_stamp.h"

#include <sqlite3.h>

namespace platform {

// This connection's own writes are its total of changed rows; other
// connections' commits move PRAGMA data_version, which leaves out the
// connection's own.
bool ChangedSince(const Connection& connection, ChangeStamp& stamp) {
  ChangeStamp now;
  now.connection = &connection;
  if (sqlite3* db = connection.handle()) {
    now.handle = connection.handleNumber_;
    now.own = sqlite3_total_changes64(db);
    now.others = connection.DataVersion();
  }
  const bool changed = !now.own || !now.others || stamp.connection != &connection ||
                       now.handle != stamp.handle || now.own != stamp.own || now.others != stamp.others;
  stamp = now;
  // Within a transaction of the connection's own, what is read sees its
  // writes before they are committed, and a rollback moves no counter: the
  // next look counts as a change, whatever happens meanwhile.
  if (sqlite3* db = connection.handle(); db && !sqlite3_get_autocommit(db)) stamp.own.reset();
  return changed;
}

namespace {
std::function<void()>& OwnCommitListener() {
  static std::function<void()> told;
  return told;
}
}  // namespace

void WhenOwnCommit(std::function<void()> told) { OwnCommitListener() = std::move(told); }

void TellOwnCommit() {
  if (const auto& told = OwnCommitListener()) told();
}

}  // namespace platform
