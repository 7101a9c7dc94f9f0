#include "connection_opened_file.h"

#include <sqlite3.h>

#include "change_stamp.h"
#include "connection.h"
#include "file_identity.h"
#include "journal.h"
#include "log_owner.h"
#include "own_writes.h"
#include "peer_writes.h"

namespace platform {

// The file as it was opened
// --------------------------
// A bank deleted, renamed over by another file or overwritten in place while
// the program runs must not take the program's writes: they would land in a
// file that is gone, or in another bank whose rows only look like the ones
// shown, and in the log's mode the program's log would be written into that
// other file. A file is known by where it lies on disk (device and inode)
// and by its header. The first connection of the process to a path takes
// them down. Each later connection, each commit and each write-back compares
// them with the file now at that path and with the file the connection
// itself has open: a new connection does not open another file, a commit
// that would go to one is rolled back by the commit hook, and a write-back
// writes nothing into one. They fail with SQLITE_READONLY_DBMOVED, SQLite's
// own code for a file moved while open, which it returns itself for a write
// through a handle whose file was deleted or renamed over.
//
// Another program may read and write the bank beside us through SQLite: its
// commits and its write-backs change the header as well, and are never taken
// for another file. What decides is whether anything the program (or SQLite
// in it) still holds was made for the file as it was before:
// - In the log's mode the file changes only when a log is written back into
//   it (a checkpoint, by any program). A header that is a copy of page 1 in
//   the present round of the log is such a write-back of that log. A log
//   started anew by another program (its own header, the salts and the
//   checkpoint sequence, differs from the one the program last saw) holds
//   nothing from before, and every connection reads the file anew at its
//   next read, SQLite's own rule; so does an emptied log when another
//   connection's change was seen (PRAGMA data_version moved). A file copied
//   over the bank in place does none of this and is told; in this mode the
//   write-back decides, since until then the program's commits reach only
//   the log. The commit hook looks too, before the program's own commit can
//   start the log anew and take the copy of page 1 with it.
// - Outside the log's mode SQLite compares the header's change counter at the
//   start of every transaction and reads the file anew when it moved (the
//   pager's change count then moves), whoever moved it. A counter that moved
//   during a transaction was written over it (no other program can commit
//   while a transaction of ours holds the file): the commit is rolled back.
// - No program can take the file out of the log's mode while a connection of
//   the process has it open in that mode: a header in the other mode was
//   written over it.
// Every connection of the process takes the pager's count anew after each
// of the process's own commits and write-backs, which move them all.
// What remains: another program that starts the log anew in the moment
// between the program's own commit and its taking the counts and the log's
// header anew hides a copy written over the bank just before (a single
// commit's time, a few microseconds).
// The place and the header are read without opening the file beside SQLite
// (file_identity.h), the log through SQLite's own handle of it
// (peer_writes.h).

namespace {

using database_internal::LiveConnections;
using database_internal::Writable;

bool InLog(const std::string& header) { return header.size() > 19 && header[18] == 2 && header[19] == 2; }

// Outside the log's mode the header changes with the change counter: the
// program's own large transactions may write other parts of the first page
// before their commit, never the counter.
bool SameHeader(const std::string& seen, const std::string& now) {
  if (InLog(seen) || InLog(now) || seen.size() < 28 || now.size() < 28) return seen == now;
  return seen.compare(24, 4, now, 24, 4) == 0;
}

}  // namespace

void AcceptDatabaseFile(const std::string& path) {
  if (!KnownFile(path, nullptr)) return;
  const FileStamp now = StampOf(path);
  if (!now.exists) return ForgetFile(path);
  RememberFile(path, now);
  RememberHeader(path, now.image);
}

// A commit goes through only to the file this connection opened, while it is
// still the one the process knows at that path.
int Connection::CommitHook(void* self) {
  auto* connection = static_cast<Connection*>(self);
  if (!connection->CommitMayGo()) {
    connection->refusedCommit_ = true;
    return 1;  // rolled back
  }
  connection->committed_ = true;
  connection->wrote_ = true;
  OwnWritesCommitting(connection->db_, connection->path_, !connection->VersionMoved(false));
  return 0;
}

// Why this way: docs/reliability.md, "A bank deleted, or another file put in its place or copied over it, while the program runs".
bool Connection::CommitMayGo() {
  const FileStamp place = PlaceOf(path_);
  if (!place.exists || place.device != device_ || place.inode != inode_) return false;
  FileStamp opened;
  if (!KnownFile(path_, &opened)) return true;
  if (!SamePlace(opened, place)) return false;
  const FileStamp now = StampThroughHandle(db_, place);
  std::string seen;
  if (!now.header || !RememberedHeader(path_, &seen) || SameHeader(seen, now.image)) return true;
  if (now.image != unexplained_ && PeerWrote(now.image, Look::BeforeCommit)) {
    TakeHeader(now.image);
    return true;
  }
  unexplained_ = now.image;
  // In the log's mode the commit reaches the log alone, and the write-back
  // decides; outside it the commit would go into the file now there.
  return InLog(seen) && InLog(now.image);
}

bool Connection::TakeFileAtConnect(const FileStamp& now, bool known, bool firstOnFile) {
  if (!known) RememberFile(path_, now);
  std::string seen;
  if (!known || firstOnFile || !RememberedHeader(path_, &seen)) {
    // No connection of the process holds anything of the file: it is taken
    // as it is found (a log beside it was looked at before it was opened).
    RememberHeader(path_, now.image);
    RememberLogHeader(path_, LogHeaderThroughHandle(db_));
    unexplained_.clear();
    return true;
  }
  if (!now.header || SameHeader(seen, now.image)) return true;
  if (!PeerWrote(now.image, Look::Fresh)) return false;
  TakeHeader(now.image);
  return true;
}

FileStamp Connection::OpenedPlace() const { return db_ ? FileStamp{true, device_, inode_} : FileStamp{}; }

bool Connection::StillTheFileOpened() const {
  const FileStamp place = PlaceOf(path_);
  if (!place.exists || place.device != device_ || place.inode != inode_) return false;
  FileStamp opened;
  if (!KnownFile(path_, &opened)) return true;
  if (!SamePlace(opened, place)) return false;
  std::string seen;
  const FileStamp now = StampThroughHandle(db_, place);
  return !now.header || !RememberedHeader(path_, &seen) || !InLog(seen) || InLog(now.image);
}

// Why this way: docs/reliability.md, "Another program that reads and writes the bank through SQLite while the program runs is a peer".
bool Connection::PeerWrote(const std::string& header, Look look) {
  std::string seen;
  if (!RememberedHeader(path_, &seen)) return true;
  if (InLog(seen) && !InLog(header)) return false;
  // Whether a connection found the file changed by another as a read began.
  auto changedByAnother = [&] {
    if (look == Look::BeforeCommit) return VersionMoved(false);
    for (Connection* c : LiveConnections())
      if (c != this && c->db_ && c->path_ == path_ && c->VersionMoved(true)) return true;
    return LiveConnections().count(this) > 0 && VersionMoved(true);
  };
  if (!InLog(seen)) return changedByAnother();
  const std::string log = LogHeaderThroughHandle(db_);
  std::string logSeen;
  if (RememberedLogHeader(path_, &logSeen) && log != logSeen) return true;
  if (log.empty()) return changedByAnother();
  return HeaderFromLog(db_, header);
}

void Connection::TakeHeader(const std::string& header) {
  unexplained_.clear();
  std::string before;
  const bool changed = !RememberedHeader(path_, &before) || before != header;
  RememberHeader(path_, header);
  if (changed && InLog(header) && Writable(db_)) RecordLogOwner(path_, header);
}

std::optional<int64_t> Connection::DataVersion() const {
  sqlite3_stmt*& st = dataVersion_;
  if (!db_) return std::nullopt;
  if (!st && sqlite3_prepare_v3(db_, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    st = nullptr;
  }
  std::optional<int64_t> version;
  if (st && sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int64(st, 0);
  if (st) sqlite3_reset(st);
  return version;
}

void Connection::TakeVersion() {
  if (!db_) return;
  DataVersion();
  versionSeen_ = PagerVersion(db_);
}

bool Connection::VersionMoved(bool fresh) const {
  if (!db_) return false;
  if (fresh) DataVersion();
  return PagerVersion(db_) != versionSeen_;
}

void Connection::TakeVersions(const std::string& path) {
  for (Connection* c : LiveConnections())
    if (c->path_ == path) c->TakeVersion();
}

// After a statement: a commit of our own is the file as the process knows it.
void Connection::AfterStatement() {
  if (!committed_ || !db_ || !sqlite3_get_autocommit(db_)) return;
  committed_ = false;
  const bool known = KnownFile(path_, nullptr);
  OwnWritesCommitted(db_, known);
  if (!known) return;
  const FileStamp now = StampThroughHandle(db_, PlaceOf(path_));
  // In the log's mode the commit reached the log alone; outside it (the
  // switch into the log's mode too) it changed the file's header.
  std::string seen;
  if (now.header && (!RememberedHeader(path_, &seen) || !InLog(seen))) TakeHeader(now.image);
  RememberLogHeader(path_, LogHeaderThroughHandle(db_));
  TakeVersions(path_);
  TellOwnCommit();
  WriteBackApartWhenIdle();
}

}  // namespace platform
