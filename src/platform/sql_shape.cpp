#include "sql_shape.h"

#include "text.h"

// How a record set finds its rows in the source table
// ---------------------------------------------------
// SQLSelect looks at the top level of the statement (outside strings, quoted
// names, comments and parentheses). When it is a plain single-table query —
// "SELECT [ALL] <columns> FROM <table> [[AS] alias] [WHERE ...] [ORDER BY ...]
// [LIMIT ...]" without DISTINCT, GROUP BY, an aggregate column, joins, a
// compound operator or a sub-query in FROM — it runs "SELECT rowid AS __rowid__, <columns> FROM ..."
// instead: the same rows in the same order, each with its rowid, which the
// record set keeps apart from its fields. Edit/Update/DeleteRecord then go by
// that rowid. If the rewritten statement does not prepare (a view, a WITHOUT
// ROWID table, a column that shadows rowid), the user's statement runs as it
// is and the record set cannot be edited. Each field's column in the source
// table comes from sqlite3_column_origin_name (Debian's SQLite has
// SQLITE_ENABLE_COLUMN_METADATA), so "SELECT Chapter AS c" updates Chapter.

namespace platform::database_internal {

std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// The statement's top-level tokens; what lies inside parentheses is skipped:
// a group is one Punct token "(" that ends after its closing parenthesis, so
// that a text cut at a token's end never splits one.
std::vector<Token> TopLevelTokens(const std::string& s) {
  std::vector<Token> out;
  int depth = 0;
  size_t group = 0;  // the open group's token
  size_t i = 0, n = s.size();
  while (i < n) {
    char c = s[i];
    size_t begin = i;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      ++i;
      continue;
    }
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      i = e == std::string::npos ? n : e + 2;
      continue;
    }
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      char close = c == '[' ? ']' : c;
      std::string text;
      ++i;
      while (i < n) {
        if (s[i] == close) {
          if (close != ']' && i + 1 < n && s[i + 1] == close) {
            text += close;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += s[i++];
      }
      if (depth == 0) out.push_back({c == '\'' ? Token::Other : Token::Name, text, begin, i});
      continue;
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (unsigned char)c >= 0x80) {
      while (i < n && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z') || (s[i] >= '0' && s[i] <= '9') ||
                       s[i] == '_' || s[i] == '$' || (unsigned char)s[i] >= 0x80))
        ++i;
      if (depth == 0) out.push_back({Token::Word, UpperASCII(s.substr(begin, i - begin)), begin, i});
      continue;
    }
    if (c == '(') {
      if (depth == 0) {
        group = out.size();
        out.push_back({Token::Punct, "(", begin, i + 1});
      }
      ++depth;
      ++i;
      continue;
    }
    if (c == ')') {
      ++i;
      if (depth > 0 && --depth == 0) out[group].end = i;
      continue;
    }
    ++i;
    if (depth == 0) out.push_back({c == ',' || c == ';' || c == '.' ? Token::Punct : Token::Other, std::string(1, c), begin, i});
  }
  return out;
}

bool IsWord(const Token& t, const char* w) { return t.type == Token::Word && t.text == w; }

// For a plain single-table SELECT: the source table, and where to insert the
// rowid column (just after SELECT [ALL]). False for anything else.
bool SingleTableSelect(const std::string& sql, std::string* table, size_t* insertAt) {
  std::vector<Token> t = TopLevelTokens(sql);
  while (!t.empty() && t.back().type == Token::Punct && t.back().text == ";") t.pop_back();
  if (t.size() < 4 || !IsWord(t[0], "SELECT")) return false;
  size_t k = 1;
  if (IsWord(t[1], "DISTINCT")) return false;
  if (IsWord(t[1], "ALL")) k = 2;
  *insertAt = t[k - 1].end;
  static const char* const kRefused[] = {"GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "JOIN",
                                         "NATURAL", "WINDOW", "VALUES", "DISTINCT"};
  size_t from = 0;
  for (size_t i = 1; i < t.size(); ++i) {
    if (t[i].type == Token::Punct && t[i].text == ";") return false;  // a second statement
    for (const char* w : kRefused)
      if (IsWord(t[i], w)) return false;
    if (from == 0 && IsWord(t[i], "FROM")) from = i;
  }
  if (from == 0 || from + 1 >= t.size()) return false;
  // An aggregate's row is no row of the table (its rowid would be any row's),
  // and a rowid beside count(*) would make SQLite read every row instead of
  // counting the table's pages.
  static const char* const kAggregates[] = {"COUNT", "SUM", "TOTAL", "AVG", "MIN", "MAX", "GROUP_CONCAT"};
  for (size_t i = 1; i + 1 < from; ++i)
    for (const char* w : kAggregates)
      if (IsWord(t[i], w) && t[i + 1].type == Token::Punct && t[i + 1].text == "(") return false;
  size_t i = from + 1;
  auto isName = [&](size_t j) { return j < t.size() && (t[j].type == Token::Word || t[j].type == Token::Name); };
  if (!isName(i)) return false;  // a sub-query or a table function
  std::string name = t[i].type == Token::Word ? sql.substr(t[i].begin, t[i].end - t[i].begin) : t[i].text;
  ++i;
  if (i + 1 < t.size() && t[i].type == Token::Punct && t[i].text == ".") {
    if (!EqualsIgnoreCase(name, "main") || !isName(i + 1)) return false;
    name = t[i + 1].type == Token::Word ? sql.substr(t[i + 1].begin, t[i + 1].end - t[i + 1].begin) : t[i + 1].text;
    i += 2;
  }
  if (i < t.size() && t[i].type == Token::Punct && t[i].text == "(") return false;  // table-valued function
  // Optional alias, then nothing but WHERE / ORDER / LIMIT / INDEXED BY / NOT INDEXED.
  if (i < t.size() && IsWord(t[i], "AS")) i += 2;
  else if (i < t.size() && t[i].type != Token::Punct && !IsWord(t[i], "WHERE") && !IsWord(t[i], "ORDER") &&
           !IsWord(t[i], "LIMIT") && !IsWord(t[i], "INDEXED") && !IsWord(t[i], "NOT"))
    ++i;
  if (i < t.size() && !(IsWord(t[i], "WHERE") || IsWord(t[i], "ORDER") || IsWord(t[i], "LIMIT") ||
                        IsWord(t[i], "INDEXED") || IsWord(t[i], "NOT")))
    return false;
  *table = name;
  return true;
}

bool OnlyBlanksAndSemicolons(const char* p) {
  for (; *p; ++p)
    if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') return false;
  return true;
}

}  // namespace platform::database_internal
