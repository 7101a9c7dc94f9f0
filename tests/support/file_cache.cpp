/*
 * Asks the kernel which pages of a file sit in its cache and turns the answer into shares. The
 * page numbers PagesOf reads from SQLite are the ones CachedOf takes, and Evict makes the next
 * reading start cold.
 */
#include "support/file_cache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace testing_support {

std::vector<bool> InCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const off_t size = ::lseek(fd, 0, SEEK_END);
  // Mapping alone reads nothing in, so measuring leaves the cache as it was.
  void* map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
  const long page = ::sysconf(_SC_PAGESIZE);
  // Rounded up, one byte per page: 10,000 bytes in 4,096-byte pages need 3.
  std::vector<unsigned char> in(size_t((size + page - 1) / page));
  ::mincore(map, size_t(size), in.data());
  ::munmap(map, size_t(size));
  ::close(fd);
  return std::vector<bool>(in.begin(), in.end());
}

double Cached(const std::string& path) {
  const std::vector<bool> in = InCache(path);
  return double(std::count(in.begin(), in.end(), true)) / double(in.size());
}

double CachedOf(const std::string& path, const std::vector<int64_t>& pages) {
  const std::vector<bool> in = InCache(path);
  size_t cached = 0;
  // Page 1 is entry 0; at() throws for a page past the file's end.
  for (int64_t p : pages) cached += in.at(size_t(p - 1)) ? 1 : 0;
  return double(cached) / double(pages.size());
}

std::vector<int64_t> PagesOf(sqlite3* db, const std::string& name) {
  std::vector<int64_t> pages;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(st) == SQLITE_ROW) pages.push_back(sqlite3_column_int64(st, 0));
  sqlite3_finalize(st);
  return pages;
}

void Evict(const std::string& path) {
  // Synced first, because DONTNEED leaves dirty pages cached.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

}  // namespace testing_support
