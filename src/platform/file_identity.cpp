/*
 * Tells which file on disk a path or an SQLite connection means, and keeps in process-wide maps
 * what is known of it. Places come from stat as device and inode, and the connections noted under
 * a place decide how a header is read: through SQLite's handle when there is one, else straight
 * from the file. NoteConnection therefore has to run before other code stamps or checks the same
 * file, and ForgetConnection before the handle stops being usable. The remembered stamps and
 * headers are keyed by the path string exactly as given, so callers must use one spelling, such as
 * RealPath's.
 */
#include "file_identity.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "big_endian.h"

namespace platform {

namespace {

// The header: the first 100 bytes of the file.
constexpr int kHeaderBytes = 100;

// h must hold at least kHeaderBytes bytes. Bytes 18 and 19 are SQLite's write and read format
// versions; 2 in both means write-ahead logging, 1 the rollback journal.
void TakeHeader(const unsigned char* h, FileStamp& stamp) {
  stamp.header = true;
  stamp.image.assign(reinterpret_cast<const char*>(h), kHeaderBytes);
  stamp.wal = h[18] == 2 && h[19] == 2;
}

using Place = std::pair<uint64_t, uint64_t>;

// A multimap, because several connections may have the same file open and each is forgotten on its
// own.
std::multimap<Place, sqlite3*>& Connections() {
  static std::multimap<Place, sqlite3*> connections;
  return connections;
}

// With several connections on the place, whichever one find meets will do, since they all read the
// same file.
sqlite3* ConnectionOn(const FileStamp& place) {
  const auto found = Connections().find({place.device, place.inode});
  return found == Connections().end() ? nullptr : found->second;
}

std::map<std::string, FileStamp>& OpenedFiles() {
  static std::map<std::string, FileStamp> files;
  return files;
}

std::map<std::string, std::string>& SeenHeaders() {
  static std::map<std::string, std::string> headers;
  return headers;
}

std::map<std::string, std::string>& SeenLogHeaders() {
  static std::map<std::string, std::string> headers;
  return headers;
}

// A null value only asks whether the key is there; on a miss, value is left untouched.
bool Find(const std::map<std::string, std::string>& map, const std::string& key, std::string* value) {
  const auto found = map.find(key);
  if (found == map.end()) return false;
  if (value) *value = found->second;
  return true;
}

// "bank.db" gives ".", "/bank.db" gives "/", and "/a/bank.db" gives "/a".
std::string FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string RealPath(const std::string& path) {
  if (path.empty()) return path;
  std::string current = path;
  // As many links as the system itself follows (SYMLOOP_MAX is 40 on Linux).
  for (int links = 0; links < 40; ++links) {
    if (char* resolved = ::realpath(current.c_str(), nullptr)) {
      std::string real = resolved;
      std::free(resolved);
      return real;
    }
    // The file is not there: its folder resolves, and its name may still be
    // a link whose target was deleted.
    const std::string name = NamePart(current);
    char* folder = ::realpath(FolderPart(current).c_str(), nullptr);
    if (!folder || name.empty() || name == "." || name == "..") {
      std::free(folder);
      return path;
    }
    // Only the root folder has its end at index 1; it already ends in a slash, so none is added.
    const std::string real = std::string(folder) + (folder[1] == 0 ? "" : "/") + name;
    std::free(folder);
    char target[4096];
    // readlink writes no terminating zero, so the text is built from the length n. Zero or less
    // means the name is missing or is no link, and the path found so far is the answer.
    const ssize_t n = ::readlink(real.c_str(), target, sizeof target - 1);
    if (n <= 0) return real;
    const std::string next(target, size_t(n));
    current = next[0] == '/' ? next : FolderPart(real) + "/" + next;
  }
  return path;
}

FileStamp PlaceOf(const std::string& path) {
  FileStamp stamp;
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
  stamp.exists = true;
  stamp.device = uint64_t(st.st_dev);
  stamp.inode = uint64_t(st.st_ino);
  return stamp;
}

// A file shorter than the header makes xRead return a short-read error rather than SQLITE_OK, so
// the place comes back with header still false.
FileStamp StampThroughHandle(sqlite3* db, FileStamp place) {
  sqlite3_file* file = nullptr;
  unsigned char h[kHeaderBytes] = {};
  if (db && sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
      file->pMethods && file->pMethods->xRead(file, h, int(sizeof h), 0) == SQLITE_OK)
    TakeHeader(h, place);
  return place;
}

FileStamp StampOf(const std::string& path) {
  FileStamp stamp = PlaceOf(path);
  if (!stamp.exists) return stamp;
  if (sqlite3* db = ConnectionOn(stamp)) return StampThroughHandle(db, stamp);
  // No connection of the process has this file open: reading it drops no lock.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return stamp;
  unsigned char h[kHeaderBytes] = {};
  if (::pread(fd, h, sizeof h, 0) == ssize_t(sizeof h)) TakeHeader(h, stamp);
  ::close(fd);
  return stamp;
}

// Two stamps of missing files do not match, although their device and inode are both zero.
bool SamePlace(const FileStamp& a, const FileStamp& b) {
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

void NoteConnection(sqlite3* db, const FileStamp& place) {
  if (db && place.exists) Connections().emplace(Place{place.device, place.inode}, db);
}

// The map is keyed by place, so the whole of it is searched for the handle; erase gives the next
// valid iterator, which is why the loop advances only otherwise.
void ForgetConnection(sqlite3* db) {
  for (auto it = Connections().begin(); it != Connections().end();) {
    if (it->second == db) it = Connections().erase(it);
    else ++it;
  }
}

bool HasConnectionOn(const FileStamp& place) { return place.exists && ConnectionOn(place) != nullptr; }

bool FileInUseByDatabase(const std::string& path) { return HasConnectionOn(PlaceOf(path)); }

// SQLite takes an empty file for an empty database and reads a truncated one
// until the first missing page; neither is a bank.
std::string DamagedFile(const std::string& path) {
  namespace fs = std::filesystem;
  const FileStamp place = PlaceOf(path);
  if (!place.exists) return "cannot read the file";
  if (HasConnectionOn(place)) return "";
  std::error_code ec;
  const uintmax_t size = fs::file_size(fs::path(path), ec);
  if (ec) return "cannot read the file";
  unsigned char h[100] = {};
  if (size < sizeof h) return "the file is too short";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot read the file";
  const bool read = ::pread(fd, h, sizeof h, 0) == ssize_t(sizeof h);
  ::close(fd);
  if (!read) return "the file is too short";
  // The length 16 takes in the zero byte after the text, which is part of SQLite's signature.
  if (std::string(reinterpret_cast<const char*>(h), 16) != std::string("SQLite format 3", 16))
    return "the file is not an SQLite database";
  uint32_t pageSize = BigEndian(h + 16, 2);
  // 65536 does not fit in the two-byte field, so the format stores it as 1.
  if (pageSize == 1) pageSize = 65536;
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
  // 992.
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "the file's page size is not valid";
  // A journal or log beside it may hold pages still to be put back or
  // written: SQLite's own recovery settles the size then.
  for (const char* side : {"-journal", "-wal"})
    if (fs::file_size(fs::path(path + side), ec) > 0 && !ec) return "";
  // The page count is valid only while its check field matches the change
  // counter (older writers did not keep it).
  const uint32_t pages = BigEndian(h + 28, 4);
  // The product is taken in uintmax_t, as 32 bits could overflow. Ten pages of 4096 need 40960
  // bytes; a longer file passes here.
  if (pages != 0 && BigEndian(h + 92, 4) == BigEndian(h + 24, 4) && size < uintmax_t(pages) * pageSize)
    return "the file is shorter than its pages";
  if (size % pageSize != 0) return "the file ends inside a page";
  return "";
}

bool KnownFile(const std::string& path, FileStamp* stamp) {
  const auto found = OpenedFiles().find(path);
  if (found == OpenedFiles().end()) return false;
  if (stamp) *stamp = found->second;
  return true;
}

void RememberFile(const std::string& path, const FileStamp& stamp) { OpenedFiles()[path] = stamp; }

// Drops all three records of the path together, so no old header is compared with a later file
// there; noted connections stay.
void ForgetFile(const std::string& path) {
  OpenedFiles().erase(path);
  SeenHeaders().erase(path);
  SeenLogHeaders().erase(path);
}

void RememberHeader(const std::string& path, const std::string& image) { SeenHeaders()[path] = image; }

bool RememberedHeader(const std::string& path, std::string* image) { return Find(SeenHeaders(), path, image); }

void RememberLogHeader(const std::string& path, const std::string& header) { SeenLogHeaders()[path] = header; }

bool RememberedLogHeader(const std::string& path, std::string* header) { return Find(SeenLogHeaders(), path, header); }

}  // namespace platform
