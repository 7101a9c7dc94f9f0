#include "peer_writes.h"

#include <sqlite3.h>

#include <cstring>

#include "big_endian.h"

namespace platform {

namespace {

constexpr int kLogHeaderBytes = 32;
constexpr int kFrameHeaderBytes = 24;
constexpr int kFileHeaderBytes = 100;

// The log SQLite has open for the connection; nullptr when it has none.
sqlite3_file* LogOf(sqlite3* db) {
  sqlite3_file* log = nullptr;
  if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
      !log->pMethods)
    return nullptr;
  return log;
}

// A log's header starts with one of two magic numbers (the checksums' byte order).
bool LooksLikeLogHeader(const unsigned char* h) {
  const uint32_t magic = BigEndian(h);
  return magic == 0x377f0682 || magic == 0x377f0683;
}

}  // namespace

uint32_t PagerVersion(sqlite3* db) {
  unsigned int version = 0;
  if (db) sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version);
  return version;
}

std::string LogHeaderThroughHandle(sqlite3* db) {
  sqlite3_file* log = LogOf(db);
  sqlite3_int64 size = 0;
  unsigned char h[kLogHeaderBytes] = {};
  if (!log || log->pMethods->xFileSize(log, &size) != SQLITE_OK || size < kLogHeaderBytes ||
      log->pMethods->xRead(log, h, kLogHeaderBytes, 0) != SQLITE_OK || !LooksLikeLogHeader(h))
    return "";
  return std::string(reinterpret_cast<const char*>(h), kLogHeaderBytes);
}

bool HeaderFromLog(sqlite3* db, const std::string& header) {
  sqlite3_file* log = LogOf(db);
  sqlite3_int64 size = 0;
  if (!log || log->pMethods->xFileSize(log, &size) != SQLITE_OK) return false;
  return HeaderFromLog(
      [log](void* buffer, int bytes, int64_t offset) {
        return log->pMethods->xRead(log, buffer, bytes, offset) == SQLITE_OK;
      },
      size, header);
}

// The log: its header, then frames of a 24-byte frame header (the page's
// number first, the round's salts at 8) and the page. Only the frame headers
// are read, and the first 100 bytes of the copies of page 1.
bool HeaderFromLog(const std::function<bool(void*, int, int64_t)>& read, int64_t size, const std::string& header) {
  if (header.size() != size_t(kFileHeaderBytes) || size < kLogHeaderBytes) return false;
  unsigned char h[kLogHeaderBytes] = {};
  if (!read(h, kLogHeaderBytes, 0) || !LooksLikeLogHeader(h)) return false;
  const uint32_t pageSize = BigEndian(h + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  const int64_t frame = kFrameHeaderBytes + int64_t(pageSize);
  unsigned char f[kFrameHeaderBytes] = {};
  char page[kFileHeaderBytes] = {};
  for (int64_t at = kLogHeaderBytes; at + frame <= size; at += frame) {
    if (!read(f, kFrameHeaderBytes, at)) return false;
    if (BigEndian(f) != 1 || std::memcmp(f + 8, h + 16, 8) != 0) continue;
    if (!read(page, kFileHeaderBytes, at + kFrameHeaderBytes)) return false;
    if (std::memcmp(page, header.data(), kFileHeaderBytes) == 0) return true;
  }
  return false;
}

}  // namespace platform
