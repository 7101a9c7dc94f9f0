#pragma once
// How a connection waits for a bank that another program holds locked
// (kBusyWaitPerActionMs in connection.h). For the database's own code.

#include <chrono>

namespace platform::database_internal {

// SQLite's busy handler: 1 to wait and try again, 0 to give up.
int BusyWait(void*, int);

// A busy handler that waits until the deadline it is given (a Deadline), for
// a wait of its own outside any user action (the write-back at the end).
struct Deadline {
  std::chrono::steady_clock::time_point until;
};
int BusyWaitUntil(void* deadline, int);

}  // namespace platform::database_internal
