#pragma once
// One running program per file and per path: a lock that belongs to the file
// itself (its device and inode), and one that belongs to its path (the
// canonical path of its folder and the file's name), both kept while the
// process that took them runs. Every way of reaching the file meets the
// first: another path, a link, a hard link, another user, another runtime
// folder (who holds it is asked of the system's list of locks: another
// user's process is not a copy this user can go on in). The second is met by a start on the same path when another file
// was put there meanwhile (a file manager's "Replace", rsync or mv of an
// older copy over the bank while a copy runs): SQLite's log files beside a
// bank belong to its path, and a second copy on that path would take the
// running copy's log for its own. A process that ends in any way, killed
// too, leaves nothing that stops the next one: the system lets go of a dead
// process's locks.
//
// The file itself is never opened: closing any descriptor of a file drops all
// of the process's POSIX locks on it, and SQLite relies on those. Each lock
// is a small file of its own in a folder every user of the machine shares,
// named after the file's device and inode, or after its path. Any local user
// can make a file of that name first: only a regular file is taken, opened
// without waiting (a named pipe there would hold an opening for ever).

#include <string>
#include <vector>

namespace platform {

enum class FileLock {
  Taken,          // this process holds the lock of the file: taken now, or held already
  HeldElsewhere,  // another running process holds it
  Unavailable,    // no lock could be taken (the shared folder or the lock file refused)
  NoFile,         // there is no file at path: nothing to lock
};

// Takes the locks of the file at path (its file's and its path's) for this
// process, without waiting; HeldElsewhere when another process holds either.
// Taking the locks of another file or path lets go of the ones held before.
// Why this way: docs/reliability.md, "One copy per bank file and per bank path".
FileLock LockForThisProcess(const std::string& path);

// The lock files of the file now at path: its file's and its path's, in the
// lock folder (empty when there is no file).
std::vector<std::string> LockFilesOf(const std::string& path);

// Who holds the lock of the file at path, as far as the system tells.
enum class LockHolder {
  Running,      // a copy of the program in its session (or a process that says nothing)
  Ending,       // a copy of the program whose windows are gone: it only finishes its work on the file
  AnotherUser,  // a process of another user of the machine
};
LockHolder HolderOfLock(const std::string& path);

// Says to later starts that this process, which holds the lock, is ending:
// its windows are gone, and a start waits a moment for it instead of being
// turned away. Held until the process lets go of its lock or ends.
void SayThisProcessIsEnding();

// Lets go of the lock this process holds, if any. The program keeps its lock
// until it ends; tests let go, since a file made later may get the inode of
// one deleted.
void LetGoOfLock();

// The folder the locks live in; every user of the machine shares it. Tests
// point it elsewhere to see a lock that cannot be taken; "" restores it.
void SetLockFolder(const std::string& folder);
std::string LockFolder();

}  // namespace platform
