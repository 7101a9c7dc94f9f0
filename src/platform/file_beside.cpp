#include "file_beside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// A new file at `fresh`, never one that stood there: a name left by an
// earlier end that did not finish (or planted) is removed once, and the file
// is made again with O_EXCL, so whatever comes back at the name in between
// is refused rather than written through.
int MakeNew(const std::string& fresh) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(fresh.c_str(), flags, 0600);
  if (fd < 0 && errno == EEXIST && ::unlink(fresh.c_str()) == 0) fd = ::open(fresh.c_str(), flags, 0600);
  return fd;
}

}  // namespace

std::optional<std::string> ReadFileBeside(const std::string& path, size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 && uint64_t(st.st_size) <= limit) {
    // Read to one byte past the bound: a file that grew since fstat is not
    // taken either.
    std::string read(limit + 1, '\0');
    size_t done = 0;
    bool ok = true;
    while (done < read.size()) {
      const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      done += size_t(n);
    }
    if (ok && done <= limit) text = read.substr(0, done);
  }
  ::close(fd);
  return text;
}

bool WriteFileBeside(const std::string& path, const std::string& text, const std::string& modesOf) {
  const std::string fresh = path + ".new";
  const int fd = MakeNew(fresh);
  if (fd < 0) return false;
  struct stat bank {};
  const mode_t modes = ::stat(modesOf.c_str(), &bank) == 0 ? bank.st_mode & 0777 : 0600;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, modes) == 0 && WriteAll(fd, text) &&
            ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(fresh.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(fresh.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void RemoveFileBeside(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace platform
