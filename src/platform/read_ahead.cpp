#include "read_ahead.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <mutex>

#include "big_endian.h"
#include "journal.h"
#include "row_buffer.h"

namespace platform {

namespace {

struct Reader {
  std::mutex mutex;
  sqlite3* db = nullptr;  // while open; interrupted at the program's end
  std::atomic<bool> stopped{false};
  std::future<void> done;
};

// The readers begun (only the program's thread changes the list).
std::list<Reader>& Readers() {
  static auto* readers = new std::list<Reader>;
  return *readers;
}

// The connection of a reader, open while `use` runs.
void WithConnection(Reader& r, const std::string& path, const std::function<void(sqlite3*)>& use) {
  sqlite3* db = nullptr;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.stopped) return;
    if (sqlite3_open_v2(database_internal::ImmutableUri(path).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return;
    }
    r.db = db;
  }
  // Its own cache stays small: the pages are wanted in the system's.
  sqlite3_exec(db, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
  use(db);
  std::lock_guard<std::mutex> lock(r.mutex);
  r.db = nullptr;
  sqlite3_close(db);
}

void RunStatement(sqlite3* db, const StatementAhead& s) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, s.sql.c_str(), int(s.sql.size()), &st, nullptr) == SQLITE_OK && st &&
      database_internal::BindAll(st, s.params, 0, int(s.params.size())) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
  }
  sqlite3_finalize(st);
}

int64_t Int(sqlite3* db, const char* sql, const std::string& text = "") {
  sqlite3_stmt* st = nullptr;
  int64_t value = 0;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && st &&
      (text.empty() || sqlite3_bind_text(st, 1, text.c_str(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK) &&
      sqlite3_step(st) == SQLITE_ROW)
    value = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return value;
}

// A descriptor of the file for reading its pages, opened once per file and
// never closed while the program runs: closing any descriptor of a file
// lets go of every lock the process holds on it (the locks of the program's
// own connections, which another program would then no longer respect).
int KeptOpen(const std::string& path) {
  static std::mutex mutex;
  static auto* kept = new std::map<std::pair<dev_t, ino_t>, int>;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  std::lock_guard<std::mutex> lock(mutex);
  const auto key = std::make_pair(st.st_dev, st.st_ino);
  if (auto it = kept->find(key); it != kept->end()) return it->second;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) (*kept)[key] = fd;
  return fd;
}

// A b-tree of the file, level by level from its root: the pages of a level
// are asked of the disk all at once (the system reads them side by side),
// then read, and the interior ones give the next level's. An index read
// page after page by SQLite waits for each page in turn.
// Why this way: docs/speed.md, "The first figures' pages read ahead from the splash's opening".
void ReadTree(const std::string& path, int64_t root, int64_t pageSize, const std::atomic<bool>& stopped) {
  const int fd = KeptOpen(path);
  if (fd < 0) return;
  const int64_t pages = ::lseek(fd, 0, SEEK_END) / pageSize;
  constexpr int kDeepest = 16;
  constexpr size_t kMostPages = 1 << 20;
  std::vector<unsigned char> page(static_cast<size_t>(pageSize));
  std::vector<int64_t> level{root}, next;
  for (int depth = 0; depth < kDeepest && !level.empty() && !stopped; ++depth) {
    for (int64_t p : level) ::posix_fadvise(fd, (p - 1) * pageSize, pageSize, POSIX_FADV_WILLNEED);
    next.clear();
    for (int64_t p : level) {
      if (stopped) break;
      if (::pread(fd, page.data(), size_t(pageSize), (p - 1) * pageSize) != pageSize) continue;
      // The first page holds the file's header before its b-tree's.
      const size_t at = p == 1 ? 100 : 0;
      const unsigned char kind = page[at];
      if (kind != 2 && kind != 5) continue;  // a leaf, or no b-tree page: nothing under it
      const size_t cells = size_t(page[at + 3]) << 8 | page[at + 4];
      // Each cell begins with the page of its child; the rightmost child is
      // in the page's header.
      for (size_t i = 0; i < cells; ++i) {
        const size_t pointer = at + 12 + 2 * i;
        if (pointer + 2 > page.size()) break;
        const size_t cell = size_t(page[pointer]) << 8 | page[pointer + 1];
        if (cell + 4 > page.size()) continue;
        const int64_t child = BigEndian(&page[cell]);
        if (child >= 1 && child <= pages) next.push_back(child);
      }
      const int64_t right = BigEndian(&page[at + 8]);
      if (right >= 1 && right <= pages) next.push_back(right);
      if (next.size() > kMostPages) break;
    }
    std::swap(level, next);
  }
}

}  // namespace

void ReadAhead(const std::string& path, PagesAhead ahead) {
  if ((ahead.indexes.empty() && ahead.statements.empty()) || QCoreApplication::closingDown()) return;
  // A program that ends while pages are read stops the reading and waits
  // for it before its libraries go.
  static const bool stopAtTheEnd = [] {
    qAddPostRoutine([] {
      for (Reader& r : Readers()) {
        {
          std::lock_guard<std::mutex> lock(r.mutex);
          r.stopped = true;
          if (r.db) sqlite3_interrupt(r.db);
        }
        if (r.done.valid()) r.done.wait();
      }
      Readers().clear();
    });
    return true;
  }();
  (void)stopAtTheEnd;
  // Readers that are done go.
  Readers().remove_if([](Reader& r) {
    return r.done.valid() && r.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  auto begin = [&path](std::function<void(Reader&, sqlite3*)> read) {
    Reader& r = Readers().emplace_back();
    r.done = std::async(std::launch::async, [&r, path, read = std::move(read)] {
      WithConnection(r, path, [&](sqlite3* db) { read(r, db); });
    });
  };
  if (!ahead.indexes.empty())
    begin([path, indexes = std::move(ahead.indexes)](Reader& r, sqlite3* db) {
      const int64_t pageSize = Int(db, "PRAGMA page_size");
      if (pageSize < 512) return;
      for (const std::string& index : indexes) {
        const int64_t root = Int(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name = ?", index);
        if (root > 0) ReadTree(path, root, pageSize, r.stopped);
      }
    });
  // Each statement on a thread of its own: the disk serves their reads side
  // by side, where one connection's reads wait one for the other.
  for (StatementAhead& s : ahead.statements)
    begin([s = std::move(s)](Reader&, sqlite3* db) { RunStatement(db, s); });
}

bool ReadingAhead() {
  for (Reader& r : Readers())
    if (r.done.valid() && r.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  return false;
}

}  // namespace platform
