#pragma once
// One running program per file: a lock that belongs to the file itself (its
// device and inode), kept while the process that took it runs. Every way of
// reaching the file meets the same lock: another path, a link, a hard link,
// another user, another runtime folder. A process that ends in any way,
// killed too, leaves nothing that stops the next one: the system lets go of
// a dead process's lock.
//
// The file itself is never opened: closing any descriptor of a file drops all
// of the process's POSIX locks on it, and SQLite relies on those. The lock is
// a small file of its own in a folder every user of the machine shares,
// named after the file's device and inode.

#include <string>

namespace platform {

enum class FileLock {
  Taken,          // this process holds the lock of the file: taken now, or held already
  HeldElsewhere,  // another running process holds it
  Unavailable,    // no lock could be taken (the shared folder or the lock file refused)
  NoFile,         // there is no file at path: nothing to lock
};

// Takes the lock of the file at path for this process, without waiting.
// Taking the lock of another file lets go of the one held before.
FileLock LockForThisProcess(const std::string& path);

// Lets go of the lock this process holds, if any. The program keeps its lock
// until it ends; tests let go, since a file made later may get the inode of
// one deleted.
void LetGoOfLock();

// The folder the locks live in; every user of the machine shares it. Tests
// point it elsewhere to see a lock that cannot be taken; "" restores it.
void SetLockFolder(const std::string& folder);
std::string LockFolder();

}  // namespace platform
