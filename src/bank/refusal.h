#pragma once
// Why the bank refused a write, taken from the connection at the moment it
// failed (before anything else asks it): the value bank work returns, which
// the windows tell in their own words (app/refusals.h). Bank work tells the
// user nothing itself.

#include <string>

#include "platform/connection.h"

namespace bank {

struct Refusal {
  using Failure = platform::Connection::Failure;
  // No connection at all, or one that is no longer connected.
  bool open = false;
  Failure failure = Failure::Other;
  // The column a statement named that the bank's table lacks (a bank made
  // before the column was added), as SQLite names it; empty otherwise.
  std::string missingColumn;
};

// What db's last failure is (db may be null).
Refusal RefusalOf(const platform::Connection* db);
inline Refusal RefusalOf(const platform::ConnectionPtr& db) { return RefusalOf(db.get()); }

// After a statement that writes one row: true when it changed one. A
// trigger of another program may drop a write without an error
// (RAISE(IGNORE)); the write is then refused, with the connection's error
// (`what` its words), as a trigger's RAISE(ABORT) refuses it.
bool WroteOneRow(platform::Connection& db, const std::string& what);

}  // namespace bank
