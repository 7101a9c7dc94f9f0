#pragma once
// The values of a record set's rows as it holds them, and values bound into
// statements. For the database's own code.

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "sql_value.h"

namespace platform::database_internal {

// Binds count values of params, from the first, to the statement's
// parameters 1..count; SQLite's result code.
int BindAll(sqlite3_stmt* stmt, const SqlParams& params, size_t first, int count);

// How a record set holds its rows
// --------------------------------
// A row is one buffer: for n values, n end offsets (4 bytes each), then n
// type bytes, then the values' bytes one after another. Text (and blobs, and
// reals in SQLite's own text form) is stored as its bytes, whole numbers and
// reals set by Update as their 8 bytes, colours as their 4 bytes, NULL as
// nothing. A value is decoded only when a field is read.
enum CellType : char { kNull, kInteger, kText, kReal, kColor };

struct Cell {
  CellType type;
  const char* data;
  size_t size;
};

inline size_t HeaderSize(size_t n) { return n * 5; }

inline Cell CellAt(const std::string& row, size_t n, size_t i) {
  uint32_t end = 0, begin = 0;
  std::memcpy(&end, row.data() + 4 * i, 4);
  if (i > 0) std::memcpy(&begin, row.data() + 4 * (i - 1), 4);
  const size_t base = HeaderSize(n);
  return {CellType(row[4 * n + i]), row.data() + base + begin, size_t(end - begin)};
}

// Builds a row buffer value by value.
class RowWriter {
 public:
  explicit RowWriter(size_t n) : n_(n) { Reset(); }
  void Reset() {
    buf_.assign(HeaderSize(n_), '\0');
    i_ = 0;
  }
  void Add(CellType type, const void* data, size_t size) {
    if (size) buf_.append(static_cast<const char*>(data), size);
    const uint32_t end = uint32_t(buf_.size() - HeaderSize(n_));
    std::memcpy(&buf_[4 * i_], &end, 4);
    buf_[4 * n_ + i_] = type;
    ++i_;
  }
  void Add(const SqlValue& v) {
    if (auto s = std::get_if<std::string>(&v)) Add(kText, s->data(), s->size());
    else if (auto n = std::get_if<int64_t>(&v)) Add(kInteger, n, sizeof *n);
    else if (auto d = std::get_if<double>(&v)) Add(kReal, d, sizeof *d);
    else if (auto c = std::get_if<Color>(&v)) Add(kColor, &c->rgb, sizeof c->rgb);
    else Add(kNull, nullptr, 0);
  }
  // The column's value is read once through its sqlite3_value: each
  // sqlite3_column_* call looks the column up anew, and a large selection
  // reads hundreds of thousands of values. (Such a value is not safe to share
  // between threads; the program has one.)
  void AddColumn(sqlite3_stmt* stmt, int i) {
    sqlite3_value* value = sqlite3_column_value(stmt, i);
    switch (sqlite3_value_type(value)) {
      case SQLITE_NULL:
        return Add(kNull, nullptr, 0);
      case SQLITE_INTEGER: {
        const int64_t v = sqlite3_value_int64(value);
        return Add(kInteger, &v, sizeof v);
      }
      default: {  // text, blob, and reals in SQLite's own text form
        const unsigned char* p = sqlite3_value_text(value);
        const int size = sqlite3_value_bytes(value);
        return Add(kText, p, p ? size_t(size) : 0);
      }
    }
  }
  // A copy of exactly the row's size; the writer's own buffer is reused.
  std::string Row() const { return buf_; }

 private:
  size_t n_, i_ = 0;
  std::string buf_;
};

inline SqlValue CellValue(const Cell& c) {
  switch (c.type) {
    case kNull:
      return nullptr;
    case kInteger: {
      int64_t v;
      std::memcpy(&v, c.data, sizeof v);
      return v;
    }
    case kReal: {
      double v;
      std::memcpy(&v, c.data, sizeof v);
      return v;
    }
    case kColor: {
      uint32_t v;
      std::memcpy(&v, c.data, sizeof v);
      return Color(v);
    }
    default:
      return std::string(c.data, c.size);
  }
}

std::string ValueText(const SqlValue& v);
// A colour stored as text: decimal, "&hRRGGBB" or "#RRGGBB".
Color TextColor(const std::string& text);

}  // namespace platform::database_internal
