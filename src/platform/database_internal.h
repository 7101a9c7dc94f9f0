#pragma once
// What the database's own sources share: the write-ahead log's handling
// (defined in journal.cpp), which the connection uses when it opens and
// closes a file, and whether every connection is read-only (connection.cpp).
// Nothing outside src/platform's database sources includes this.

#include <set>
#include <string>

struct sqlite3;

namespace platform {
class Connection;
}

namespace platform::database_internal {

// connection.cpp: set by SetConnectionsReadOnly.
extern bool readOnlyConnections;
// connection.cpp: the program's open connections.
std::set<Connection*>& LiveConnections();

// journal.cpp
bool InLogMode(sqlite3* db);
// Follows the file's mode: in the log, the synchronous level NORMAL. True in the log.
bool FollowWriteAheadLog(sqlite3* db);
bool Writable(sqlite3* db);
std::set<std::string>& LogModeFiles();
bool ReadOnlyInLogMode(const std::string& path);
std::string ImmutableUri(const std::string& path);
// The files whose last write-back left commits in the log (LogNotWrittenBack).
std::set<std::string>& FilesWithUnwrittenLog();

}  // namespace platform::database_internal
