#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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
  std::string place;  // the canonical path the second lock is named after
  int fd = -1, placeFd = -1;
  int endingFd = -1;  // held once the process says it is ending
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

void LetGo() {
  HeldLock& held = Held();
  // The lock files' descriptors, never the locked file's.
  if (held.fd >= 0) ::close(held.fd);
  if (held.placeFd >= 0) ::close(held.placeFd);
  if (held.endingFd >= 0) ::close(held.endingFd);
  held = {};
}

std::string LockFileOf(const struct stat& st) {
  char name[96];
  std::snprintf(name, sizeof name, "/drillmate-%llx-%llx.lock", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return LockFolder() + name;
}

// The path as every way of naming it leads to it: its folder's canonical
// path (links and "." and ".." resolved) and the file's own name. "" when
// the folder cannot be resolved.
std::string CanonicalPlace(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char* resolved = ::realpath(folder.c_str(), nullptr);
  if (!resolved) return "";
  std::string place = resolved;
  std::free(resolved);
  return (place == "/" ? "" : place) + "/" + name;
}

// A path is any length: its lock is named after a 64-bit FNV-1a hash of it,
// the same in every process and every build. kind: "path", or "ending" for
// the lock a copy holds while it ends.
std::string PlaceLockFileOf(const std::string& place, const char* kind = "path") {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : place) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "/drillmate-%s-%016llx.lock", kind, static_cast<unsigned long long>(hash));
  return LockFolder() + name;
}

// The lock file, opened for reading: a lock needs no more, so a lock file
// another user made (and owns) serves as well as one's own. Only a regular
// file is taken: a symbolic link is refused, and anything else at the name
// (a named pipe, whose opening would wait for a writer for ever; a folder)
// is opened without waiting and refused. Made when missing, readable by
// everyone; a race with another copy making it at the same moment ends in
// opening theirs.
int OpenLockFile(const std::string& file) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  for (int attempt = 0; attempt < 5; ++attempt) {
    int fd = ::open(file.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(file.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
      if (fd >= 0) ::fchmod(fd, 0644);  // whatever the umask
      else if (errno == EEXIST) continue;
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  return -1;
}

// Takes the lock of one lock file: the descriptor that holds it, or -1 and why not.
int TakeLock(const std::string& file, FileLock* failure) {
  const int fd = OpenLockFile(file);
  if (fd < 0) {
    *failure = FileLock::Unavailable;
    return -1;
  }
  // flock belongs to this open file, is never inherited by a started program
  // (close-on-exec), and ends with the process, however it ends.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    ::close(fd);
    *failure = error == EWOULDBLOCK ? FileLock::HeldElsewhere : FileLock::Unavailable;
    return -1;
  }
  return fd;
}

// Whether a process of another user holds an flock on the file, as the
// system lists its locks ("<n>: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> ...").
// A process the list does not name (one of another PID namespace) is not
// taken for another user's.
bool LockedByAnotherUser(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  std::FILE* locks = std::fopen("/proc/locks", "re");
  if (!locks) return false;
  char line[256];
  bool other = false;
  while (!other && std::fgets(line, sizeof line, locks)) {
    char kind[16] = {}, id[64] = {};
    long pid = 0;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    // Waiting requests ("<n>: -> FLOCK ...") hold nothing.
    if (std::sscanf(line, "%*d: %15s %*s %*s %ld %63s", kind, &pid, id) != 3 || std::string(kind) != "FLOCK" ||
        std::sscanf(id, "%x:%x:%llu", &major, &minor, &inode) != 3)
      continue;
    if (inode != st.st_ino || major != ::major(st.st_dev) || minor != ::minor(st.st_dev) || pid <= 0) continue;
    struct stat process {};
    other = ::stat(("/proc/" + std::to_string(pid)).c_str(), &process) == 0 && process.st_uid != ::geteuid();
  }
  std::fclose(locks);
  return other;
}

}  // namespace

void LetGoOfLock() { LetGo(); }

LockHolder HolderOfLock(const std::string& path) {
  const std::vector<std::string> files = LockFilesOf(path);
  for (const std::string& file : files)
    if (LockedByAnotherUser(file)) return LockHolder::AnotherUser;
  if (files.size() < 2) return LockHolder::Running;
  const std::string place = CanonicalPlace(path);
  const int fd = ::open(PlaceLockFileOf(place, "ending").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return LockHolder::Running;
  // A shared lock is refused only while the ending copy holds its own.
  bool ending = false;
  while (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    ending = errno == EWOULDBLOCK;
    break;
  }
  ::close(fd);
  return ending ? LockHolder::Ending : LockHolder::Running;
}

void SayThisProcessIsEnding() {
  HeldLock& held = Held();
  if (held.fd < 0 || held.endingFd >= 0 || held.place.empty()) return;
  const int fd = OpenLockFile(PlaceLockFileOf(held.place, "ending"));
  if (fd < 0) return;
  // A start looking at the same moment holds it shared for an instant.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      held.endingFd = fd;
      return;
    }
    if (errno != EINTR && errno != EWOULDBLOCK) break;
    ::usleep(2000);
  }
  ::close(fd);
}

void SetLockFolder(const std::string& folder) { FolderOverride() = folder; }

std::string LockFolder() { return FolderOverride().empty() ? kSharedFolder : FolderOverride(); }

FileLock LockForThisProcess(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    return error == ENOENT || error == ENOTDIR ? FileLock::NoFile : FileLock::Unavailable;
  }
  const std::string place = CanonicalPlace(path);
  HeldLock& held = Held();
  if (held.fd >= 0 && held.device == st.st_dev && held.inode == st.st_ino && held.place == place)
    return FileLock::Taken;
  LetGo();
  if (place.empty()) return FileLock::Unavailable;
  FileLock failure = FileLock::Unavailable;
  const int fd = TakeLock(LockFileOf(st), &failure);
  if (fd < 0) return failure;
  const int placeFd = TakeLock(PlaceLockFileOf(place), &failure);
  if (placeFd < 0) {
    ::close(fd);
    return failure;
  }
  held = {st.st_dev, st.st_ino, place, fd, placeFd, -1};
  return FileLock::Taken;
}

std::vector<std::string> LockFilesOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  const std::string place = CanonicalPlace(path);
  std::vector<std::string> files{LockFileOf(st)};
  if (!place.empty()) files.push_back(PlaceLockFileOf(place));
  return files;
}

}  // namespace platform
