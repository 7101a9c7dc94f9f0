#pragma once
// How a bank's commits reach the disk.

#include <set>
#include <string>

#include "connection.h"

struct sqlite3;

namespace platform {

// Puts the connection's file in write-ahead-log mode with synchronous=NORMAL.
// A commit in the rollback journal waits for the disk three times over (the
// journal, the file, the journal's removal): tens of milliseconds on a busy
// disk. In the log a commit is one append to the -wal file beside the file,
// handed to the system: it survives the process being killed at any moment,
// and a power cut leaves the file whole (at worst without the commits since
// the log was last written back). The mode is kept in the file, so every
// later connection follows it (Connect sets its synchronous level); the last
// connection to close writes the log back and removes it. False, and nothing
// changed, for a file this process may not write.
// Why this way: docs/speed.md, "Writes: kept statements, one transaction, the write-ahead log".
bool UseWriteAheadLog(Connection& connection);

}  // namespace platform

// The log's handling that the connection uses when it opens, writes back and
// closes a file. For the database's own code.
namespace platform::database_internal {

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
