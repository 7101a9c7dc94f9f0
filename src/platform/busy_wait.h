#pragma once
// How a connection waits for a bank that another program holds locked
// (kBusyWaitPerActionMs in connection.h). For the database's own code.

namespace platform::database_internal {

// SQLite's busy handler: 1 to wait and try again, 0 to give up.
int BusyWait(void*, int);

}  // namespace platform::database_internal
