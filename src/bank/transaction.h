#pragma once
// The program's one way to change many rows together: a platform::Transaction
// guard, held in a scope or, for the answer and its session mark, by the
// question window from the answer's handler to the mark's. It begins with
// BEGIN IMMEDIATE, so the bank is taken for writing before the first read of
// the operation and no write waits for another program halfway through;
// a guard opened inside another joins it, and the outer one decides.

#include <functional>
#include <optional>
#include <string>

#include "bank/refusal.h"
#include "platform/database.h"
#include "platform/transaction.h"

namespace bank {

using Transaction = platform::Transaction;

// Runs the work in one transaction: the bank gets all of its writes or none.
// The work returns false when a write failed, leaving the connection's error.
// Nothing when everything is stored; otherwise why nothing is (the
// transaction could not begin, the work failed or the commit did), taken
// while the connection still held the failure. The caller tells it.
// Why this way: docs/reliability.md, "Every change of many rows".
std::optional<Refusal> AllOrNothing(const platform::ConnectionPtr& db, const std::function<bool()>& work);

}  // namespace bank
