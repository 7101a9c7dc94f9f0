#include "log_owner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>

#include "file_beside.h"
#include "file_identity.h"
#include "peer_writes.h"
#include "seams.h"

namespace platform {

namespace {

constexpr int kHeaderBytes = 100;
constexpr int64_t kLogHeaderBytes = 32;
const char kRecordFirstLine[] = "bank header as its log expects it";

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

bool FromHex(const std::string& text, std::string* bytes) {
  auto value = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  if (text.size() % 2 != 0) return false;
  bytes->clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = value(text[i]), low = value(text[i + 1]);
    if (high < 0 || low < 0) return false;
    *bytes += char(high * 16 + low);
  }
  return true;
}

// The recorded header; false when there is no record or it cannot be read.
bool RecordedHeader(const std::string& path, std::string* header) {
  // Two short lines; anything longer is not a record.
  const std::optional<std::string> text = ReadFileBeside(LogOwnerRecord(path), 1024);
  if (!text) return false;
  const std::string first = std::string(kRecordFirstLine) + "\n";
  if (text->compare(0, first.size(), first) != 0) return false;
  std::string second = text->substr(first.size());
  if (!second.empty() && second.back() == '\n') second.pop_back();
  return FromHex(second, header) && header->size() == size_t(kHeaderBytes);
}

// The first 100 bytes of the file, read while no connection has it open;
// whether another program has it open is asked of the system's locks on it.
// A connection of SQLite in the log's mode holds a shared lock on the file
// for as long as it is open, and locks on the log's index.
struct FileLook {
  bool read = false, inUse = false;
  std::string header;
};

bool Locked(int fd, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

FileLook Look(const std::string& path) {
  FileLook look;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return look;
  // SQLite's locks lie in the 512 bytes from the first gigabyte on.
  look.inUse = Locked(fd, 0x40000000, 512);
  char h[kHeaderBytes] = {};
  struct stat st {};
  look.read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, h, sizeof h, 0) == ssize_t(sizeof h) &&
              std::string(h, 16) == std::string("SQLite format 3", 16);
  if (look.read) look.header.assign(h, sizeof h);
  ::close(fd);
  const int index = ::open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (index >= 0) {
    look.inUse = look.inUse || Locked(index, 0, 0);
    ::close(index);
  }
  return look;
}

// Whether the header is one that writing back part of the log beside the
// file leaves in it.
bool HeaderFromLogFile(const std::string& log, int64_t size, const std::string& header) {
  const int fd = ::open(log.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool found = HeaderFromLog(
      [fd](void* buffer, int bytes, int64_t offset) { return ::pread(fd, buffer, size_t(bytes), offset) == bytes; },
      size, header);
  ::close(fd);
  return found;
}

// "<name>.<year>-<month>-<day>-<hhmmss>", with a number after it when that is taken.
std::string AsideName(const std::string& file, const std::string& date) {
  std::string name = file + "." + date;
  for (int n = 2; ::access(name.c_str(), F_OK) == 0 && n < 1000; ++n) name = file + "." + date + "-" + std::to_string(n);
  return name;
}

std::map<std::string, LogPutAside>& PutAsideNotices() {
  static std::map<std::string, LogPutAside> notices;
  return notices;
}

}  // namespace

std::string LogOwnerRecord(const std::string& path) { return RealPath(path) + "-logowner"; }

void RecordLogOwner(const std::string& path, const std::string& header) {
  const std::string record = LogOwnerRecord(path);
  // The record tells of the bank: it may be read by whom the bank may be,
  // and no one else (a bank kept 0600 keeps its record so).
  if (header.size() != size_t(kHeaderBytes) ||
      !WriteFileBeside(record, std::string(kRecordFirstLine) + "\n" + Hex(header) + "\n", RealPath(path)))
    ::unlink(record.c_str());
}

void ForgetLogOwner(const std::string& path) { ::unlink(LogOwnerRecord(path).c_str()); }

bool LogWithFramesBeside(const std::string& path) {
  struct stat st {};
  // A log without a frame puts nothing into the file.
  return ::stat((RealPath(path) + "-wal").c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kLogHeaderBytes;
}

bool AnotherCopysLogBeside(const std::string& named) {
  // SQLite's log lies beside the file a link leads to.
  const std::string path = RealPath(named);
  const std::string log = path + "-wal";
  struct stat st {};
  if (!LogWithFramesBeside(path) || ::stat(log.c_str(), &st) != 0) return false;
  const FileLook file = Look(path);
  if (!file.read || file.inUse) return false;
  const bool inLog = file.header[18] == 2 && file.header[19] == 2;
  if (inLog) {
    std::string recorded;
    if (!RecordedHeader(path, &recorded)) return false;
    if (recorded == file.header || HeaderFromLogFile(log, int64_t(st.st_size), file.header)) return false;
  }
  // A file in the rollback journal's mode has no log of its own: no program
  // leaves that mode with a log beside it.
  return true;
}

LogPutAside PutAsideAnotherCopysLog(const std::string& named) {
  const std::string path = RealPath(named);
  const std::string log = path + "-wal", index = path + "-shm";
  if (!AnotherCopysLogBeside(path)) return {};
  const DateTime now = Now();
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  LogPutAside aside;
  aside.log = AsideName(log, date);
  if (::rename(log.c_str(), aside.log.c_str()) != 0) return {};
  if (::access(index.c_str(), F_OK) == 0) {
    aside.index = AsideName(index, date);
    if (::rename(index.c_str(), aside.index.c_str()) != 0) aside.index.clear();
  }
  PutAsideNotices()[path] = aside;
  return aside;
}

bool TakeLogPutAside(const std::string& path, LogPutAside* aside) {
  const auto found = PutAsideNotices().find(RealPath(path));
  if (found == PutAsideNotices().end()) return false;
  if (aside) *aside = found->second;
  PutAsideNotices().erase(found);
  return true;
}

bool LogPutAsidePending(const std::string& path) { return PutAsideNotices().count(RealPath(path)) != 0; }

namespace {
std::map<std::string, LogNotRead>& NotReadNotices() {
  static std::map<std::string, LogNotRead> notices;
  return notices;
}
}  // namespace

void NoteLogNotRead(const std::string& path, LogNotRead what) {
  if (what == LogNotRead::None) NotReadNotices().erase(RealPath(path));
  else NotReadNotices()[RealPath(path)] = what;
}

LogNotRead TakeLogNotRead(const std::string& path) {
  const auto found = NotReadNotices().find(RealPath(path));
  if (found == NotReadNotices().end()) return LogNotRead::None;
  const LogNotRead what = found->second;
  NotReadNotices().erase(found);
  return what;
}

}  // namespace platform
