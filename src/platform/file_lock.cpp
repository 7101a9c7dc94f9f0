#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// The system's own temporary folder, which every user shares, not the
// user's TMPDIR or runtime folder: those differ between users and sessions,
// and a lock there is met only by the copies that share them.
constexpr const char* kSharedFolder = P_tmpdir;

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

struct HeldLock {
  dev_t device = 0;
  ino_t inode = 0;
  int fd = -1;
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

void LetGo() {
  HeldLock& held = Held();
  if (held.fd >= 0) ::close(held.fd);  // the lock file's descriptor, never the locked file's
  held = {};
}

std::string LockFileOf(const struct stat& st) {
  char name[96];
  std::snprintf(name, sizeof name, "/drillmate-%llx-%llx.lock", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return LockFolder() + name;
}

// The lock file, opened for reading: a lock needs no more, so a lock file
// another user made (and owns) serves as well as one's own. A symbolic link
// in its place is refused. Made when missing, readable by everyone; a race
// with another copy making it at the same moment ends in opening theirs.
int OpenLockFile(const std::string& file) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = ::open(file.c_str(), kFlags);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int made = ::open(file.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    if (made >= 0) {
      ::fchmod(made, 0644);  // whatever the umask
      return made;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

void LetGoOfLock() { LetGo(); }

void SetLockFolder(const std::string& folder) { FolderOverride() = folder; }

std::string LockFolder() { return FolderOverride().empty() ? kSharedFolder : FolderOverride(); }

FileLock LockForThisProcess(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    return error == ENOENT || error == ENOTDIR ? FileLock::NoFile : FileLock::Unavailable;
  }
  HeldLock& held = Held();
  if (held.fd >= 0 && held.device == st.st_dev && held.inode == st.st_ino) return FileLock::Taken;
  LetGo();
  const int fd = OpenLockFile(LockFileOf(st));
  if (fd < 0) return FileLock::Unavailable;
  // flock belongs to this open file, is never inherited by a started program
  // (close-on-exec), and ends with the process, however it ends.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    ::close(fd);
    return error == EWOULDBLOCK ? FileLock::HeldElsewhere : FileLock::Unavailable;
  }
  held = {st.st_dev, st.st_ino, fd};
  return FileLock::Taken;
}

}  // namespace platform
