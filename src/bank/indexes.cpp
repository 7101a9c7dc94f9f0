#include "bank/indexes.h"

namespace bank {

// An index's definition as SQLite keeps it, with what does not change its
// meaning left out: blanks, the case of letters and the quotes around names
// (a string between single quotes is kept as it is).
std::string Shape(const std::string& sql) {
  std::string out;
  bool inString = false;
  for (char c : sql) {
    if (c == '\'') inString = !inString;
    if (inString || c == '\'') {
      out += c;
    } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '"' && c != '[' && c != ']' && c != '`') {
      out += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
  }
  return out;
}

// The name of an index of the bank made exactly as definition says ("ON
// <table> (<columns>) [WHERE ...]"): the same table, the same columns in the
// same order, and partial only where the definition is; its name is a plain
// identifier. "" when there is none.
std::string IndexAs(platform::Connection& db, const std::string& definition) {
  auto rs = db.SQLSelect("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
  if (!rs) return "";
  const std::string wanted = Shape(definition);
  for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
    // The name goes into statements (INDEXED BY): only a plain one, as the program's own are.
    const std::string name = rs->Field("name");
    if (IsPlainIdentifier(name) && Shape(rs->Field("sql")) == "CREATEINDEX" + Shape(name) + wanted) return name;
  }
  return "";
}

std::string ChapterCountIndex(platform::Connection& db) { return IndexAs(db, kChapterCountDefinition); }

std::string ChapterIndex(platform::Connection& db) { return IndexAs(db, kIndexes[0].definition); }

std::string CountedIndex(platform::Connection& db) { return IndexAs(db, kIndexes[4].definition); }

bool IsPlainIdentifier(const std::string& name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace bank
