#pragma once
// Whether a bank's file may have changed since a row of it was read, so that
// a row read before need not be read again while nothing changed.

#include <cstdint>
#include <functional>
#include <optional>

#include "connection.h"

namespace platform {

struct ChangeStamp {
  const Connection* connection = nullptr;
  // Each none until taken, and where it could not be read.
  std::optional<int64_t> handle, own, others;
};

// True when the file may have changed since the stamp was taken (by this
// connection or any other, in this process or another); takes the stamp
// anew. A new stamp, one taken on another connection or before the
// connection was opened again, and a connection that cannot tell count as
// changed.
// Why this way: docs/speed.md, "The change stamp".
bool ChangedSince(const Connection& connection, ChangeStamp& stamp);

// Told after each commit of the program's own to a bank, through any of its
// connections, once the statement that committed it has ended: a window
// that shows figures of the bank beside the one that wrote reads them
// again. One listener; nothing is told while it is empty.
void WhenOwnCommit(std::function<void()> told);
void TellOwnCommit();

}  // namespace platform
