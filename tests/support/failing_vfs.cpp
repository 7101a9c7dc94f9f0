/*
 * Puts a thin layer between SQLite and the unix VFS that passes calls on and, once armed, turns
 * chosen ones into errors. Open wraps each file so that SQLite calls the functions here, which
 * forward to the real file's methods; Write, Lock and ShmLock look at the code set by Fail first.
 * That code and the failure count are file-wide, shared by every connection. The object must exist
 * before the connections it is to affect are opened.
 */
#include "support/failing_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace testing_support {

namespace {

sqlite3_vfs* unixVfs = nullptr;
sqlite3_vfs failing{};
int failWith = 0;
int failures = 0;

// The real file lies right after this header, in the space SQLite gives.
struct File {
  // Must stay the first member: SQLite knows only a pointer to it, which Of casts back to the
  // whole File.
  sqlite3_file base;
  int flags;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real(); }

bool BusyFails() { return failWith == SQLITE_BUSY; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // Only the log and the main journal are hit, told by the flags kept from Open; writes to the
  // database file pass. A busy code is left to the lock functions.
  if (failWith != 0 && !BusyFails() && (Of(f)->flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL))) {
    ++failures;
    return failWith;
  }
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) {
  // Shared locks are still passed on, so reading can go on while writers are turned away.
  if (BusyFails() && level >= SQLITE_LOCK_RESERVED) {
    ++failures;
    return SQLITE_BUSY;
  }
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
// A writer in WAL mode takes its lock here in shared memory, not through Lock, so the refusal is
// needed in both. Releases and the other locks go through.
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  // The log's write lock is the first of its locks.
  if (BusyFails() && offset == 0 && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE)) {
    ++failures;
    return SQLITE_BUSY;
  }
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), o, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

const sqlite3_io_methods kMethods = {3,         Close,       Read,        Write,         Truncate,
                                     Sync,      FileSize,    Lock,        Unlock,        CheckReservedLock,
                                     FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                     ShmBarrier, ShmUnmap,   Fetch,       Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // SQLite closes a file only if its methods are set, so they stay null until the real open has
  // succeeded.
  file->base.pMethods = nullptr;
  file->flags = flags;
  const int rc = unixVfs->xOpen(unixVfs, name, file->real(), flags, outFlags);
  if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &kMethods;
  return rc;
}

}  // namespace

FailingVfs::FailingVfs() {
  unixVfs = sqlite3_vfs_find("unix");
  failing = *unixVfs;
  failing.zName = "failing-at-commit";
  // SQLite allocates this many bytes per file: the header here plus what the unix VFS needs behind
  // it.
  failing.szOsFile = int(sizeof(File)) + unixVfs->szOsFile;
  failing.xOpen = Open;
  failing.pAppData = nullptr;
  failWith = 0;
  failures = 0;
  sqlite3_vfs_register(&failing, 1);
}

FailingVfs::~FailingVfs() {
  failWith = 0;
  sqlite3_vfs_unregister(&failing);
  sqlite3_vfs_register(unixVfs, 1);
}

void FailingVfs::Fail(int code) {
  failWith = code;
  failures = 0;
}

int FailingVfs::Failures() const { return failures; }

}  // namespace testing_support
