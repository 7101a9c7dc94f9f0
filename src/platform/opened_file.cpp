#include "opened_file.h"

#include <sqlite3.h>

#include "connection.h"
#include "file_identity.h"

namespace platform {

// The file as it was opened
// --------------------------
// A bank deleted, renamed over by another file or overwritten in place while
// the program runs must not take the program's writes: they would land in a
// file that is gone, or in another bank whose rows only look like the ones
// shown. A file is known by where it lies on disk (device and inode) and by
// the change counter in its header, which SQLite moves at every commit. The
// first connection of the process to a path takes them down; after each of
// the process's own commits the counter is taken again. Each later connection
// and each commit compares them with the file now at that path, and with the
// file the connection itself has open: a new connection does not open another
// file, and a commit that would go to one is rolled back by the commit hook.
// Both fail with SQLITE_READONLY_DBMOVED, SQLite's own code for a file moved
// while open, which it returns itself for a write through a handle whose file
// was deleted or renamed over. In WAL mode the counter in the file lags behind
// the commits, so there (and across a change into it) only the place on disk
// counts.
// (Only a transaction so large that SQLite writes pages before its commit
// can show a counter of its own making before the commit; the program's
// page cache is sized to hold a whole bank, so that does not happen.)
// The place and the header are read without opening the file beside SQLite
// (file_identity.h).

void AcceptDatabaseFile(const std::string& path) {
  if (!KnownFile(path, nullptr)) return;
  const FileStamp now = StampOf(path);
  if (!now.exists) return ForgetFile(path);
  RememberFile(path, now);
  RememberWrittenBack(path, now.image);
}

// A commit goes through only to the file this connection opened, while it is
// still the one the process knows at that path.
int Connection::CommitHook(void* self) {
  auto* connection = static_cast<Connection*>(self);
  if (!connection->StillTheFileOpened()) {
    connection->refusedCommit_ = true;
    return 1;  // rolled back
  }
  connection->committed_ = true;
  connection->wrote_ = true;
  return 0;
}

bool Connection::StillTheFileOpened() const {
  const FileStamp place = PlaceOf(path_);
  if (!place.exists || place.device != device_ || place.inode != inode_) return false;
  FileStamp opened;
  return !KnownFile(path_, &opened) || SameFile(opened, StampThroughHandle(db_, place));
}

// After a statement: the counter of a commit of our own is taken down.
void Connection::AfterStatement() {
  if (committed_ && db_ && sqlite3_get_autocommit(db_)) {
    committed_ = false;
    if (KnownFile(path_, nullptr)) RememberFile(path_, StampThroughHandle(db_, PlaceOf(path_)));
  }
}

}  // namespace platform
