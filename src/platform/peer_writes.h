#pragma once
// What another program's work on a bank through SQLite leaves for the
// program to see. Another program may read and write the bank beside us:
// it commits, and it writes the log back into the file (a backup script's
// checkpoint, the sqlite3 shell's own after a large change, a VACUUM). Each
// of those changes the file's header without the file being another one, so
// a changed header is taken for a file put in the bank's place only when
// none of these traces explains it (see "The file as it was opened" in
// connection_opened_file.cpp).
//
// Everything is read through the handles SQLite itself holds, never a
// descriptor of our own (file_identity.h says why).

#include <cstdint>
#include <functional>
#include <string>

struct sqlite3;

namespace platform {

// The pager's count of changes of the file: it moves at the connection's own
// commits and whenever a read of the connection begins on a file that
// another connection (of this process or another) changed since: a commit,
// or a write-back that started the log anew. A write-back that leaves the
// log as it is, and a file copied over the bank in place while it is in the
// log's mode, do not move it. Read without running a statement (the commit
// hook may run none).
uint32_t PagerVersion(sqlite3* db);

// The log's own header (its first 32 bytes: page size, checkpoint sequence,
// salts), read through the connection's handle of the log; "" when the file
// is not in the log's mode or its log is empty. Every write-back that starts
// the log anew, and every commit after one, changes it.
std::string LogHeaderThroughHandle(sqlite3* db);

// True when header (the file's first 100 bytes) is the first 100 bytes of a
// copy of page 1 in the connection's log, of the log's present round (its
// salts): writing that log back, whoever does it, puts exactly that header
// into the file.
bool HeaderFromLog(sqlite3* db, const std::string& header);

// The same for a log read by other means: read(buffer, bytes, offset) gives
// true when it read them all; size is the log's length.
bool HeaderFromLog(const std::function<bool(void*, int, int64_t)>& read, int64_t size, const std::string& header);

}  // namespace platform
