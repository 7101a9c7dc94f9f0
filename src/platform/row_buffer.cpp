/*
 * Binds values of each kind to a statement and turns them into text or colours.
 */
#include "row_buffer.h"

#include "text.h"

namespace platform::database_internal {

// Stops at the first value SQLite refuses. SQLITE_TRANSIENT makes SQLite copy the text, so params
// may go away before the statement runs.
int BindAll(sqlite3_stmt* stmt, const SqlParams& params, size_t first, int count) {
  for (int i = 0; i < count; ++i) {
    const SqlValue& v = params[first + size_t(i)];
    int rc = SQLITE_OK;
    if (auto s = std::get_if<std::string>(&v))
      rc = sqlite3_bind_text64(stmt, i + 1, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (auto n = std::get_if<int64_t>(&v))
      rc = sqlite3_bind_int64(stmt, i + 1, *n);
    else if (auto d = std::get_if<double>(&v))
      rc = sqlite3_bind_double(stmt, i + 1, *d);
    else if (auto c = std::get_if<Color>(&v))
      rc = sqlite3_bind_int64(stmt, i + 1, int64_t(c->rgb));
    else
      rc = sqlite3_bind_null(stmt, i + 1);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// A colour becomes its decimal number, so 0x0000FF gives "255"; NULL becomes "".
std::string ValueText(const SqlValue& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto n = std::get_if<int64_t>(&v)) return std::to_string(*n);
  if (auto d = std::get_if<double>(&v)) return Str(*d);
  if (auto c = std::get_if<Color>(&v)) return std::to_string(c->rgb);
  return "";
}

Color TextColor(const std::string& text) {
  std::string t = Trim(text);
  // "#FF8000" is rewritten as "&hFF8000" so that Val reads it as hexadecimal, giving 16744448.
  if (!t.empty() && t[0] == '#') t = "&h" + t.substr(1);
  return Color(uint32_t(ToInteger(Val(t)) & 0xFFFFFF));
}

}  // namespace platform::database_internal
