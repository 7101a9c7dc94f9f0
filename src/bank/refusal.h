#pragma once
// Why the bank refused a write, taken from the connection at the moment it
// failed (before anything else asks it): the value bank work returns, which
// the windows tell in their own words (app/refusals.h). Bank work tells the
// user nothing itself.

#include "platform/connection.h"

namespace bank {

struct Refusal {
  using Failure = platform::Connection::Failure;
  // No connection at all, or one that is no longer connected.
  bool open = false;
  Failure failure = Failure::Other;
};

// What db's last failure is (db may be null).
Refusal RefusalOf(const platform::Connection* db);
inline Refusal RefusalOf(const platform::ConnectionPtr& db) { return RefusalOf(db.get()); }

}  // namespace bank
