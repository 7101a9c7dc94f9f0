#include "database.h"
#include "change_stamp.h"
#include "file_identity.h"
#include "journal.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

#include "text.h"
#include "user_action.h"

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

namespace platform {

namespace {

bool readOnlyConnections = false;
const char kRowidColumn[] = "__rowid__";

std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

struct Token {
  enum Type { Word, Name, Punct, Other } type;
  std::string text;  // words upper-cased; quoted names unquoted
  size_t begin, end;
};

// The statement's top-level tokens; what lies inside parentheses is skipped
// (the parentheses themselves are kept as Punct tokens).
std::vector<Token> TopLevelTokens(const std::string& s) {
  std::vector<Token> out;
  int depth = 0;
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
      if (depth == 0) out.push_back({Token::Punct, "(", begin, i + 1});
      ++depth;
      ++i;
      continue;
    }
    if (c == ')') {
      if (depth > 0) --depth;
      ++i;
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

size_t HeaderSize(size_t n) { return n * 5; }

Cell CellAt(const std::string& row, size_t n, size_t i) {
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

SqlValue CellValue(const Cell& c) {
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

std::string ValueText(const SqlValue& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto n = std::get_if<int64_t>(&v)) return std::to_string(*n);
  if (auto d = std::get_if<double>(&v)) return Str(*d);
  if (auto c = std::get_if<Color>(&v)) return std::to_string(c->rgb);
  return "";
}

// A colour stored as text: decimal, "&hRRGGBB" or "#RRGGBB".
Color TextColor(const std::string& text) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '#') t = "&h" + t.substr(1);
  return Color(uint32_t(ToInteger(Val(t)) & 0xFFFFFF));
}

// Waiting for a lock another connection holds. One user action waits
// kBusyWaitPerActionMs in all, whatever number of statements it runs: once
// that is spent, the action's later statements give up at once, so a locked
// bank costs an action one short wait before it is reported, not one per write.
int BusyWait(void*, int) {
  using Clock = std::chrono::steady_clock;
  static uint64_t action = 0;
  static Clock::duration waited{};
  const uint64_t now = CurrentUserAction();
  if (now != action) {
    action = now;
    waited = Clock::duration::zero();
  }
  if (waited >= std::chrono::milliseconds(kBusyWaitPerActionMs)) return 0;
  const Clock::time_point before = Clock::now();
  sqlite3_sleep(10);
  waited += Clock::now() - before;
  return 1;
}

}  // namespace

// The file as it was opened
// --------------------------
// A bank deleted, renamed over by another file or overwritten in place while
// the program runs must not take the program's writes: they would land in a
// file that is gone, or in another bank whose rows only look like the ones
// shown. A file is known by where it lies on disk (device and inode) and by
// the change counter in its header, which SQLite moves at every commit. The
// first connection of the process to a path takes them down; after each of
// the process's own commits the counter is taken again. Each later connection
// and each commit compares them with the file now at that path, and with the
// file the connection itself has open: a new connection does not open another
// file, and a commit that would go to one is rolled back by the commit hook.
// Both fail with SQLITE_READONLY_DBMOVED, SQLite's own code for a file moved
// while open, which it returns itself for a write through a handle whose file
// was deleted or renamed over. In WAL mode the counter in the file lags behind
// the commits, so there (and across a change into it) only the place on disk
// counts.
// (Only a transaction so large that SQLite writes pages before its commit
// can show a counter of its own making before the commit; the program's
// page cache is sized to hold a whole bank, so that does not happen.)
// The place and the header are read without opening the file beside SQLite
// (file_identity.h).

void AcceptDatabaseFile(const std::string& path) {
  if (!KnownFile(path, nullptr)) return;
  const FileStamp now = StampOf(path);
  if (!now.exists) return ForgetFile(path);
  RememberFile(path, now);
  RememberWrittenBack(path, now.image);
}

void SetConnectionsReadOnly(bool readOnly) { readOnlyConnections = readOnly; }

// ---------------------------------------------------------------- RecordSet

RecordSet::~RecordSet() = default;

void RecordSet::MoveFirst() {
  pos_ = 0;
  pending_.clear();
  editing_ = false;
  ReadUpToCurrent();
}

void RecordSet::MoveLast() {
  pos_ = RecordCount() - 1;
  pending_.clear();
  editing_ = false;
  ReadUpToCurrent();
}

void RecordSet::MoveNext() {
  if (pos_ < RecordCount()) ++pos_;
  pending_.clear();
  editing_ = false;
  ReadUpToCurrent();
}

namespace {
// Rows read per page of a paged record set: a cursor that is stepped through
// a question list rarely goes further than a few pages. The first page is
// short: an opening shows one row.
constexpr int kPageRows = 128;
constexpr int kFirstPageRows = 16;
}  // namespace

void RecordSet::ReadUpToCurrent() {
  while (total_ >= 0 && pos_ >= int(rows_.size()) && pos_ < total_) {
    if (!db_ || !db_->Ready()) {
      total_ = int(rows_.size());
      return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_->db_, pageSql_.c_str(), int(pageSql_.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
      db_->SetSqliteError("");
      sqlite3_finalize(stmt);
      total_ = int(rows_.size());
      return;
    }
    const int values = int(pageParams_.size());
    const int pageRows = rows_.empty() ? kFirstPageRows : kPageRows;
    BindAll(stmt, pageParams_, 0, values);
    sqlite3_bind_int64(stmt, values + 1, rowids_.empty() ? INT64_MIN : rowids_.back());
    sqlite3_bind_int64(stmt, values + 2, pageRows);
    const size_t before = rows_.size();
    RowWriter writer(columns_.size());
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      writer.Reset();
      for (int i = 1, n = sqlite3_column_count(stmt); i < n; ++i) writer.AddColumn(stmt, i);
      rows_.push_back(writer.Row());
      rowids_.push_back(sqlite3_column_int64(stmt, 0));
    }
    if (rc != SQLITE_DONE) db_->SetSqliteError("");
    sqlite3_finalize(stmt);
    // Rows deleted since the count: the set ends where the table does.
    if (rc != SQLITE_DONE || rows_.size() == before || rows_.size() - before < size_t(pageRows))
      total_ = std::min(total_, int(rows_.size()));
  }
}

void RecordSet::MovePrevious() {
  if (pos_ >= 0) --pos_;
  pending_.clear();
  editing_ = false;
}

int RecordSet::Column(const std::string& name) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (EqualsIgnoreCase(columns_[i], name)) return int(i);
  return -1;
}

bool RecordSet::HasField(const std::string& name) const { return Column(name) >= 0; }

namespace {
std::string CellText(const Cell& c) {
  if (c.type == kText) return std::string(c.data, c.size);
  return ValueText(CellValue(c));
}
}  // namespace

std::string RecordSet::Field(const std::string& name) const {
  int c = Column(name);
  if (c < 0 || pos_ < 0 || pos_ >= int(rows_.size())) return "";
  return CellText(CellAt(rows_[size_t(pos_)], columns_.size(), size_t(c)));
}

int64_t RecordSet::IntField(const std::string& name) const {
  int c = Column(name);
  if (c < 0 || pos_ < 0 || pos_ >= int(rows_.size())) return 0;
  const SqlValue v = CellValue(CellAt(rows_[size_t(pos_)], columns_.size(), size_t(c)));
  if (auto n = std::get_if<int64_t>(&v)) return *n;
  if (auto k = std::get_if<Color>(&v)) return int64_t(k->rgb);
  return ToInteger(Val(ValueText(v)));
}

Color RecordSet::ColorField(const std::string& name) const {
  int c = Column(name);
  if (c < 0 || pos_ < 0 || pos_ >= int(rows_.size())) return Color();
  const SqlValue v = CellValue(CellAt(rows_[size_t(pos_)], columns_.size(), size_t(c)));
  if (auto k = std::get_if<Color>(&v)) return *k;
  if (auto n = std::get_if<int64_t>(&v)) return Color(uint32_t(*n & 0xFFFFFF));
  return TextColor(ValueText(v));
}

std::string RecordSet::FieldName(int index) const {
  if (index < 1 || index > int(columns_.size())) return "";
  return columns_[size_t(index - 1)];
}

std::string RecordSet::IdxField(int index) const {
  if (index < 1 || index > int(columns_.size()) || pos_ < 0 || pos_ >= int(rows_.size())) return "";
  return CellText(CellAt(rows_[size_t(pos_)], columns_.size(), size_t(index - 1)));
}

void RecordSet::Edit() {
  editing_ = true;
  pending_.clear();
}

namespace {
void SetPending(std::vector<std::pair<int, SqlValue>>& pending, int column, SqlValue v) {
  for (auto& p : pending)
    if (p.first == column) {
      p.second = std::move(v);
      return;
    }
  pending.emplace_back(column, std::move(v));
}
}  // namespace

void RecordSet::SetField(const std::string& name, const std::string& value) {
  editing_ = true;
  SetPending(pending_, Column(name), value);
}

void RecordSet::SetIntField(const std::string& name, int64_t value) {
  editing_ = true;
  SetPending(pending_, Column(name), value);
}

void RecordSet::SetColorField(const std::string& name, Color value) {
  editing_ = true;
  SetPending(pending_, Column(name), value);
}

bool RecordSet::CurrentRowWritable(const char* what) {
  if (!db_) return false;
  if (pos_ < 0 || pos_ >= int(rows_.size())) {
    db_->SetError(SQLITE_NOTFOUND, std::string(what) + ": no current row");
    return false;
  }
  if (table_.empty() || rowids_[size_t(pos_)] == kNoRowid) {
    db_->SetError(SQLITE_MISUSE, std::string(what) + ": the record set has no source table row");
    return false;
  }
  return true;
}

bool RecordSet::RowCondition(const std::vector<std::string>& columns, std::string& sql, SqlParams& params) const {
  sql += " WHERE rowid = ?";
  params.push_back(rowids_[size_t(pos_)]);
  const std::string& row = rows_[size_t(pos_)];
  for (const std::string& name : columns) {
    const int c = Column(name);
    if (c < 0 || origins_[size_t(c)].empty()) {
      db_->SetError(SQLITE_ERROR, "the row check names " + name + ", not a column of table " + table_);
      return false;
    }
    sql += " AND " + QuoteName(origins_[size_t(c)]) + " IS ?";
    params.push_back(CellValue(CellAt(row, columns_.size(), size_t(c))));
  }
  return true;
}

bool RecordSet::Update() { return UpdateRow({}); }

bool RecordSet::UpdateIfStill(const std::vector<std::string>& columns) { return UpdateRow(columns); }

bool RecordSet::UpdateRow(const std::vector<std::string>& columns) {
  if (!CurrentRowWritable("Update")) return false;
  if (pending_.empty() && columns.empty()) {
    editing_ = false;
    db_->ClearError();
    return true;
  }
  std::string sql = "UPDATE main." + QuoteName(table_) + " SET ";
  SqlParams params;
  for (size_t i = 0; i < pending_.size(); ++i) {
    int c = pending_[i].first;
    if (c < 0 || origins_[size_t(c)].empty()) {
      db_->SetError(SQLITE_ERROR, "Update: a field is not a column of table " + table_);
      return false;
    }
    if (i) sql += ", ";
    sql += QuoteName(origins_[size_t(c)]) + " = ?";
    params.push_back(pending_[i].second);
  }
  // Nothing to write but the check: the row is set to itself.
  if (pending_.empty()) sql += "rowid = rowid";
  if (!RowCondition(columns, sql, params)) return false;
  int changed = db_->RunChange(sql, params);
  if (changed < 0) return false;
  if (changed == 0) {
    db_->SetError(SQLITE_NOTFOUND, "Update: the row no longer exists in table " + table_);
    return false;
  }
  // The row held in memory takes the written values.
  const size_t n = columns_.size();
  std::string& row = rows_[size_t(pos_)];
  std::vector<SqlValue> values;
  values.reserve(n);
  for (size_t i = 0; i < n; ++i) values.push_back(CellValue(CellAt(row, n, i)));
  for (auto& p : pending_) values[size_t(p.first)] = p.second;
  RowWriter writer(n);
  for (const SqlValue& v : values) writer.Add(v);
  row = writer.Row();
  pending_.clear();
  editing_ = false;
  return true;
}

bool RecordSet::DeleteRecord() { return DeleteRow({}); }

bool RecordSet::DeleteRecordIfStill(const std::vector<std::string>& columns) { return DeleteRow(columns); }

bool RecordSet::DeleteRow(const std::vector<std::string>& columns) {
  if (!CurrentRowWritable("DeleteRecord")) return false;
  SqlParams params;
  std::string where;
  if (!RowCondition(columns, where, params)) return false;
  int changed = db_->RunChange("DELETE FROM main." + QuoteName(table_) + where, params);
  if (changed < 0) return false;
  if (changed == 0) {
    db_->SetError(SQLITE_NOTFOUND, "DeleteRecord: the row no longer exists in table " + table_);
    return false;
  }
  rows_.erase(rows_.begin() + pos_);
  rowids_.erase(rowids_.begin() + pos_);
  if (total_ > 0) --total_;
  pending_.clear();
  editing_ = false;
  ReadUpToCurrent();
  return true;
}

void RecordSet::Arrange(const std::vector<int>& order) {
  if (total_ >= 0) {
    pos_ = total_ - 1;
    ReadUpToCurrent();
    total_ = -1;
  }
  std::vector<std::string> rows;
  std::vector<int64_t> rowids;
  rows.reserve(order.size());
  rowids.reserve(order.size());
  for (int i : order) {
    if (i < 0 || i >= int(rows_.size())) continue;
    rows.push_back(rows_[size_t(i)]);
    rowids.push_back(rowids_[size_t(i)]);
  }
  rows_ = std::move(rows);
  rowids_ = std::move(rowids);
  pageSql_.clear();
  pageParams_.clear();
  pending_.clear();
  editing_ = false;
  pos_ = 0;
}

void RecordSet::Close() {
  rows_.clear();
  rowids_.clear();
  pending_.clear();
  editing_ = false;
  pos_ = 0;
  total_ = -1;
  pageSql_.clear();
  db_.reset();
}

// --------------------------------------------------------------- Connection

std::shared_ptr<Connection> Connection::New() { return std::shared_ptr<Connection>(new Connection()); }

Connection::~Connection() { Close(); }

void Connection::SetError(int code, const std::string& message) {
  errorCode_ = code == 0 ? SQLITE_ERROR : code;
  errorMessage_ = message;
}

void Connection::SetSqliteError(const std::string& context) {
  // A file put in the bank's place makes SQLite fail in ways of its own (a
  // damaged page, a constraint) before any commit is tried; the reason the
  // user needs is that the file is not the one opened.
  if (refusedCommit_ || (db_ && !StillTheFileOpened())) {
    refusedCommit_ = false;
    SetError(SQLITE_READONLY_DBMOVED, "The database file is no longer the one opened: " + path_);
    return;
  }
  int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE;
  std::string msg = db_ ? sqlite3_errmsg(db_) : "not connected";
  SetError(code, context.empty() ? msg : context + ": " + msg);
}

Connection::Failure Connection::LastFailure() const {
  if (errorCode_ == SQLITE_READONLY_DBMOVED) return PlaceOf(path_).exists ? Failure::Replaced : Failure::Deleted;
  switch (errorCode_ & 0xff) {
    case SQLITE_OK:
      return Failure::None;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Failure::ReadOnly;
    case SQLITE_CANTOPEN:
      // Once connected, a file that cannot be opened is the journal beside
      // the bank: its folder may not be written.
      return db_ ? Failure::ReadOnly : Failure::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Locked;
    case SQLITE_FULL:
      return Failure::DiskFull;
    case SQLITE_NOTFOUND:  // no current row, or the row is gone
      return Failure::NoRow;
    default:
      return Failure::Other;
  }
}

void Connection::ClearError() {
  errorCode_ = 0;
  errorMessage_.clear();
}

bool Connection::Ready() {
  if (db_) return true;
  SetError(SQLITE_MISUSE, "The database is not connected");
  return false;
}

// A bank in write-ahead-log mode (see journal.h) commits without waiting for
// the disk on every connection: the mode is kept in the file, the
// synchronous level is each connection's own. The log is written back into
// the file only when the program says so (Connection::WriteBackLog): never by
// SQLite on its own, after so many pages or when a connection closes, so that
// the program can check first that the file is still its bank.
namespace {
bool InLogMode(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  bool wal = false;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* mode = sqlite3_column_text(st, 0);
    wal = mode && EqualsIgnoreCase(reinterpret_cast<const char*>(mode), "wal");
  }
  sqlite3_finalize(st);
  return wal;
}

bool FollowWriteAheadLog(sqlite3* db) {
  const bool wal = InLogMode(db);
  if (wal) sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  return wal;
}

bool Writable(sqlite3* db) { return db && !readOnlyConnections && sqlite3_db_readonly(db, "main") == 0; }

// The files the program put in the log's mode: it puts them back into it
// when it opens them again after its last connection had written them back
// and left them in the rollback journal's mode.
std::set<std::string>& LogModeFiles() {
  static std::set<std::string> files;
  return files;
}

// The program's open connections, so that the last one closed writes its
// file back and all can be closed when the program ends.
std::set<Connection*>& LiveConnections() {
  static std::set<Connection*> live;
  return live;
}

const char kReplacedInPlace[] = "The question bank was replaced by another file while the program ran";

// A file in the log's mode that this process may not write beside: no -shm
// there, and none can be made (a folder that cannot be written, or the
// program's connections read-only). Every connection of the process to it
// is then opened so.
bool ReadOnlyInLogMode(const std::string& path) {
  const FileStamp place = PlaceOf(path);
  if (!place.exists || PlaceOf(path + "-shm").exists) return false;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (!readOnlyConnections && ::access(folder.c_str(), W_OK) == 0) return false;
  const FileStamp stamp = StampOf(path);
  return stamp.header && stamp.wal;
}

// "file:" and the path with every byte that could be read as part of the URI
// escaped, then "?immutable=1".
std::string ImmutableUri(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}
}  // namespace

bool UseWriteAheadLog(Connection& connection) {
  sqlite3* db = connection.handle();
  if (!Writable(db)) return false;
  LogModeFiles().insert(connection.DatabaseFile());
  if (InLogMode(db)) return FollowWriteAheadLog(db);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  FollowWriteAheadLog(db);
  // The header now says so: that is the file as the program knows it.
  AcceptDatabaseFile(connection.DatabaseFile());
  return true;
}

bool Connection::Connect() {
  Close();
  FileStamp opened;
  const bool known = KnownFile(path_, &opened);
  const FileStamp place = PlaceOf(path_);
  if (!place.exists) {
    if (known) SetError(SQLITE_READONLY_DBMOVED, "The database file was deleted since it was opened: " + path_);
    else SetError(SQLITE_CANTOPEN, "The database file does not exist: " + path_);
    return false;
  }
  const std::string replaced = "The database file was replaced or changed since it was opened: " + path_;
  if (known && (place.device != opened.device || place.inode != opened.inode)) {
    SetError(SQLITE_READONLY_DBMOVED, replaced);
    return false;
  }
  if (std::string why = DamagedFile(path_); !why.empty()) {
    SetError(SQLITE_NOTADB, "Cannot open the database: " + why);
    return false;
  }
  sqlite3* db = nullptr;
  // The program has one thread: no mutex around every call into SQLite. A
  // file in the log's mode in a folder that cannot be written (a read-only
  // medium) can have no -shm beside it, without which SQLite refuses even a
  // read: it is opened as a file nobody changes, read-only.
  const bool immutable = ReadOnlyInLogMode(path_);
  int rc = immutable ? sqlite3_open_v2(ImmutableUri(path_).c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                     : sqlite3_open_v2(path_.c_str(), &db,
                                       (readOnlyConnections ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                                           SQLITE_OPEN_NOMUTEX,
                                       nullptr);
  if (rc != SQLITE_OK) {
    SetError(rc, std::string("Cannot open the database: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_busy_handler(db, BusyWait, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  // A double-quoted word is a name, never a string literal: a misspelt column
  // in "..." is then an error instead of a silently constant value.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // Opening is lazy: read the schema now so that a file that is not a
  // database (or is encrypted) fails here and not at the first query.
  char* err = nullptr;
  rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    SetError(rc, std::string("Cannot read the database: ") + (err ? err : sqlite3_errstr(rc)));
    sqlite3_free(err);
    sqlite3_close_v2(db);
    return false;
  }
  // The header is read through the handle just opened: the file it has open,
  // without a descriptor of our own beside it.
  const FileStamp now = StampThroughHandle(db, PlaceOf(path_));
  if (known && !SameFile(opened, now)) {
    SetError(SQLITE_READONLY_DBMOVED, replaced);
    sqlite3_close_v2(db);
    return false;
  }
  db_ = db;
  static int64_t openings = 0;
  handleNumber_ = ++openings;
  closedByEncrypt_ = false;
  const bool wal = FollowWriteAheadLog(db_);
  if (!known) {
    RememberFile(path_, now);
    RememberWrittenBack(path_, now.image);
  }
  device_ = now.device;
  inode_ = now.inode;
  NoteConnection(db_, now);
  LiveConnections().insert(this);
  sqlite3_commit_hook(db_, CommitHook, this);
  SizePageCache();
  if (!wal && LogModeFiles().count(path_)) UseWriteAheadLog(*this);
  ClearError();
  return true;
}

// A commit goes through only to the file this connection opened, while it is
// still the one the process knows at that path.
int Connection::CommitHook(void* self) {
  auto* connection = static_cast<Connection*>(self);
  if (!connection->StillTheFileOpened()) {
    connection->refusedCommit_ = true;
    return 1;  // rolled back
  }
  connection->committed_ = true;
  connection->wrote_ = true;
  return 0;
}

bool Connection::StillTheFileOpened() const {
  const FileStamp place = PlaceOf(path_);
  if (!place.exists || place.device != device_ || place.inode != inode_) return false;
  FileStamp opened;
  return !KnownFile(path_, &opened) || SameFile(opened, StampThroughHandle(db_, place));
}

// After a statement: the counter of a commit of our own is taken down.
void Connection::AfterStatement() {
  if (committed_ && db_ && sqlite3_get_autocommit(db_)) {
    committed_ = false;
    if (KnownFile(path_, nullptr)) RememberFile(path_, StampThroughHandle(db_, PlaceOf(path_)));
  }
}

// SQLite's default page cache (2 MB) is smaller than a large bank, so every
// scan of the whole bank would read it again from the system. The cache is
// sized for the whole file, within a bound; pages take memory only once they
// are read. Every window has a connection of its own, and on a bank of
// hundreds of thousands of questions each would fill its cache: the bound
// keeps them together within the program's memory (pages beyond it come
// back from the system's file cache).
int64_t PageCacheKiB(const std::string& path) {
  constexpr int64_t kMinKiB = 2048, kMaxKiB = 24 * 1024;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(std::filesystem::path(path), ec);
  return ec ? kMinKiB : std::clamp<int64_t>(int64_t(bytes / 1024) * 5 / 4 + 256, kMinKiB, kMaxKiB);
}

void Connection::SizePageCache() {
  cacheKiB_ = PageCacheKiB(path_);
  SetCacheKiB(cacheKiB_);
}

void Connection::SetCacheKiB(int64_t kib) {
  const std::string pragma = "PRAGMA cache_size = -" + std::to_string(kib);
  sqlite3_exec(db_, pragma.c_str(), nullptr, nullptr, nullptr);
}

void Connection::ReleaseCache() {
  if (db_) sqlite3_db_release_memory(db_);
}

// The pass keeps a few hundred pages: the table's and index's inner pages,
// which every row's lookup passes through, stay among them.
RecordSetPtr Connection::SQLSelectPassing(const std::string& sql, const SqlParams& params) {
  constexpr int64_t kPassingKiB = 2048;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(std::filesystem::path(path_), ec);
  if (!db_ || ec || int64_t(bytes / 1024) <= cacheKiB_) return SQLSelect(sql, params);
  SetCacheKiB(kPassingKiB);
  RecordSetPtr rows = SQLSelect(sql, params);
  ReleaseCache();
  SetCacheKiB(cacheKiB_);
  return rows;
}

bool Connection::ReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void Connection::Close() {
  FinalizeKept();
  if (!db_) return;
  LiveConnections().erase(this);
  // The last connection of the process to its file writes the log back and
  // leaves the file in the rollback journal's mode: the file alone is then
  // the whole bank, to be copied or moved while the program does not run.
  bool settled = false;
  // A window that wrote to the bank writes its log back as it goes.
  if (wrote_) WriteBackLog();
  ForgetConnection(db_);
  const FileStamp place{true, device_, inode_};
  if (!HasConnectionOn(place) && Writable(db_) && InLogMode(db_)) {
    NoteConnection(db_, place);  // read through this handle until it closes
    settled = WriteBackLog() == WriteBack::Done &&
              sqlite3_exec(db_, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    ForgetConnection(db_);
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
  if (settled) AcceptDatabaseFile(path_);
}

void CloseAllConnections() {
  while (!LiveConnections().empty()) (*LiveConnections().begin())->Close();
}

Connection::WriteBack Connection::WriteBackLog() {
  if (!Ready()) return WriteBack::Failed;
  if (!Writable(db_) || !InLogMode(db_)) return WriteBack::NotInLog;
  // A file put in the bank's place, or copied over it, must not take the
  // program's log: SQLite would write the log's pages into another bank, now
  // or, from the log left beside it, when the file is next opened.
  const FileStamp place = PlaceOf(path_);
  std::string image;
  const bool moved = !place.exists || place.device != device_ || place.inode != inode_;
  if (moved || (WrittenBack(path_, &image) && StampThroughHandle(db_, place).image != image)) {
    // From now on no connection opens the file there and no commit reaches it.
    RememberFile(path_, FileStamp{true, 0, 0});
    for (const char* side : {"-wal", "-shm"}) ::unlink((path_ + side).c_str());
    if (moved) SetSqliteError("");
    else SetError(SQLITE_READONLY_DBMOVED, kReplacedInPlace);
    return WriteBack::Replaced;
  }
  // An empty log holds nothing to write back. A checkpoint would still start
  // it anew, which every other connection takes for a change of the file:
  // each figure kept while the bank is unchanged would be counted again.
  std::error_code ec;
  if (std::filesystem::file_size(path_ + "-wal", ec) == 0 && !ec) {
    RememberWrittenBack(path_, StampThroughHandle(db_, place).image);
    wrote_ = false;
    return WriteBack::Done;
  }
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr);
  bool busy = false;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      busy = sqlite3_column_int(st, 0) != 0;
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
    SetSqliteError("");
    return WriteBack::Failed;
  }
  RememberWrittenBack(path_, StampThroughHandle(db_, place).image);
  if (!busy && rc == SQLITE_OK) wrote_ = false;
  // Another program reading an older state holds back the rest: written back
  // at the next time.
  return busy || rc != SQLITE_OK ? WriteBack::Busy : WriteBack::Done;
}

RecordSetPtr Connection::SQLSelect(const std::string& sql, const SqlParams& params) {
  if (!Ready()) return nullptr;
  std::string table;
  size_t insertAt = 0;
  sqlite3_stmt* stmt = nullptr;
  bool withRowid = false;
  const char* tail = nullptr;
  std::string rewritten;
  if (SingleTableSelect(sql, &table, &insertAt)) {
    rewritten = sql.substr(0, insertAt) + " rowid AS " + kRowidColumn + "," + sql.substr(insertAt);
    if (sqlite3_prepare_v2(db_, rewritten.c_str(), int(rewritten.size()), &stmt, &tail) == SQLITE_OK && stmt &&
        OnlyBlanksAndSemicolons(tail)) {
      withRowid = true;
    } else {
      sqlite3_finalize(stmt);
      stmt = nullptr;
    }
  }
  if (!stmt) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &stmt, &tail) != SQLITE_OK) {
      SetSqliteError("");
      sqlite3_finalize(stmt);
      return nullptr;
    }
    if (!stmt) {
      SetError(SQLITE_MISUSE, "SQLSelect: no statement");
      return nullptr;
    }
    if (!OnlyBlanksAndSemicolons(tail)) {
      sqlite3_finalize(stmt);
      SetError(SQLITE_MISUSE, "SQLSelect: one statement only");
      return nullptr;
    }
  }
  int count = sqlite3_bind_parameter_count(stmt);
  if (size_t(count) != params.size()) {
    sqlite3_finalize(stmt);
    SetError(SQLITE_RANGE, "SQLSelect: " + std::to_string(params.size()) + " values for " + std::to_string(count) +
                               " parameters");
    return nullptr;
  }
  if (BindAll(stmt, params, 0, count) != SQLITE_OK) {
    SetSqliteError("SQLSelect");
    sqlite3_finalize(stmt);
    return nullptr;
  }

  RecordSetPtr rs(new RecordSet());
  rs->db_ = shared_from_this();
  int first = withRowid ? 1 : 0;
  int n = sqlite3_column_count(stmt);
  for (int i = first; i < n; ++i) {
    const char* name = sqlite3_column_name(stmt, i);
    rs->columns_.push_back(name ? name : "");
    const char* origin = sqlite3_column_origin_name(stmt, i);
    const char* originTable = sqlite3_column_table_name(stmt, i);
    const char* originDb = sqlite3_column_database_name(stmt, i);
    bool fromTable = withRowid && origin && originTable && EqualsIgnoreCase(originTable, table) && originDb &&
                     std::string(originDb) == "main";
    rs->origins_.push_back(fromTable ? origin : "");
  }
  if (withRowid) rs->table_ = table;
  int rc;
  RowWriter writer(size_t(n - first));
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    writer.Reset();
    for (int i = first; i < n; ++i) writer.AddColumn(stmt, i);
    rs->rows_.push_back(writer.Row());
    rs->rowids_.push_back(withRowid && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 0)
                                                                                        : kNoRowid);
  }
  AfterStatement();
  if (rc != SQLITE_DONE) {
    SetSqliteError("");
    sqlite3_finalize(stmt);
    return nullptr;
  }
  sqlite3_finalize(stmt);
  rs->pos_ = 0;
  ClearError();
  return rs;
}

// The text of a value as a record set holds it: whole numbers in SQLite's
// decimal form, which is std::to_string's; reals and blobs as their text.
// The column is looked up once, as RowWriter::AddColumn does.
std::string_view Connection::Row::IdxField(int index) const {
  if (index < 1 || index > count_) return {};
  sqlite3_value* value = sqlite3_column_value(stmt_, index - 1);
  const unsigned char* p = sqlite3_value_text(value);
  if (!p) return {};
  return {reinterpret_cast<const char*>(p), size_t(sqlite3_value_bytes(value))};
}

bool Connection::ReadRows(const std::string& sql, const SqlParams& params, const std::function<void(const Row&)>& row) {
  if (!Ready()) return false;
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  const int prepared = sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &raw, &tail);
  // Finalized however the read ends, also when a row's reader throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
  if (prepared != SQLITE_OK) {
    SetSqliteError("");
    return false;
  }
  if (!raw) {
    SetError(SQLITE_MISUSE, "ReadRows: no statement");
    return false;
  }
  if (!OnlyBlanksAndSemicolons(tail)) {
    SetError(SQLITE_MISUSE, "ReadRows: one statement only");
    return false;
  }
  const int count = sqlite3_bind_parameter_count(raw);
  if (size_t(count) != params.size()) {
    SetError(SQLITE_RANGE, "ReadRows: " + std::to_string(params.size()) + " values for " + std::to_string(count) +
                               " parameters");
    return false;
  }
  if (BindAll(raw, params, 0, count) != SQLITE_OK) {
    SetSqliteError("ReadRows");
    return false;
  }
  const Row current(raw, sqlite3_column_count(raw));
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) row(current);
  AfterStatement();
  if (rc != SQLITE_DONE) {
    SetSqliteError("");
    return false;
  }
  ClearError();
  return true;
}

RecordSetPtr Connection::SQLSelectPaged(const std::string& sql, const SqlParams& params) {
  if (!Ready()) return nullptr;
  std::string table;
  size_t insertAt = 0;
  if (!SingleTableSelect(sql, &table, &insertAt)) return SQLSelect(sql, params);
  // Only "SELECT <columns> FROM <table> [[AS] alias] [WHERE <condition>]":
  // the page statement adds its own condition on the rowid, ORDER BY and LIMIT.
  std::vector<Token> t = TopLevelTokens(sql);
  while (!t.empty() && t.back().type == Token::Punct && t.back().text == ";") t.pop_back();
  size_t from = 0;
  while (from < t.size() && !IsWord(t[from], "FROM")) ++from;
  size_t rest = from + 2;
  if (rest + 1 < t.size() && t[rest].type == Token::Punct && t[rest].text == ".") rest += 2;  // main.<table>
  if (rest < t.size() && IsWord(t[rest], "AS")) ++rest;
  if (rest < t.size() && (t[rest].type == Token::Word || t[rest].type == Token::Name) && !IsWord(t[rest], "WHERE") &&
      !IsWord(t[rest], "ORDER") && !IsWord(t[rest], "LIMIT") && !IsWord(t[rest], "INDEXED") && !IsWord(t[rest], "NOT"))
    ++rest;
  std::string condition;
  if (rest < t.size() && IsWord(t[rest], "WHERE") && rest + 1 < t.size()) {
    for (size_t i = rest + 1; i < t.size(); ++i)
      if (IsWord(t[i], "ORDER") || IsWord(t[i], "LIMIT") || IsWord(t[i], "WINDOW")) return SQLSelect(sql, params);
    condition = sql.substr(t[rest + 1].begin, t.back().end - t[rest + 1].begin);
  } else if (rest != t.size()) {
    return SQLSelect(sql, params);
  }
  const std::string query = sql.substr(0, t.back().end);
  const std::string source = sql.substr(0, rest < t.size() ? t[rest].begin : t.back().end);
  const std::string page = source.substr(0, insertAt) + " rowid AS " + kRowidColumn + "," + source.substr(insertAt) +
                           (condition.empty() ? " WHERE" : " WHERE (" + condition + ") AND") +
                           " rowid > ? ORDER BY rowid LIMIT ?";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, page.c_str(), int(page.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
    // A view or a table without rowids: held whole.
    sqlite3_finalize(stmt);
    return SQLSelect(sql, params);
  }
  // The condition's values come first, then the page's two: only plain "?"
  // parameters keep that order.
  bool plain = sqlite3_bind_parameter_count(stmt) == int(params.size()) + 2;
  for (int i = 1; plain && i <= int(params.size()); ++i) plain = sqlite3_bind_parameter_name(stmt, i) == nullptr;
  if (!plain) {
    sqlite3_finalize(stmt);
    return SQLSelect(sql, params);
  }
  RecordSetPtr rs(new RecordSet());
  rs->db_ = shared_from_this();
  for (int i = 1, n = sqlite3_column_count(stmt); i < n; ++i) {
    const char* name = sqlite3_column_name(stmt, i);
    rs->columns_.push_back(name ? name : "");
    const char* origin = sqlite3_column_origin_name(stmt, i);
    const char* originTable = sqlite3_column_table_name(stmt, i);
    const char* originDb = sqlite3_column_database_name(stmt, i);
    const bool fromTable = origin && originTable && EqualsIgnoreCase(originTable, table) && originDb &&
                           std::string(originDb) == "main";
    rs->origins_.push_back(fromTable ? origin : "");
  }
  sqlite3_finalize(stmt);
  RecordSetPtr count = SQLSelect("SELECT count(*) FROM (" + query + ")", params);
  if (!count) return nullptr;
  rs->table_ = table;
  rs->pageSql_ = page;
  rs->pageParams_ = params;
  rs->total_ = int(count->IntField(count->FieldName(1)));
  rs->pos_ = 0;
  rs->ReadUpToCurrent();
  if (Error()) return nullptr;
  return rs;
}

bool Connection::SQLExecute(const std::string& sql, const SqlParams& params) {
  if (!Ready()) return false;
  const char* p = sql.c_str();
  const char* end = p + sql.size();
  size_t next = 0;
  bool any = false;
  while (p < end) {
    sqlite3_stmt* stmt = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(db_, p, int(end - p), &stmt, &rest) != SQLITE_OK) {
      SetSqliteError("");
      sqlite3_finalize(stmt);
      return false;
    }
    p = rest;
    if (!stmt) continue;  // blanks or a comment
    any = true;
    int count = sqlite3_bind_parameter_count(stmt);
    bool last = OnlyBlanksAndSemicolons(rest);
    if (next + size_t(count) > params.size() || (last && next + size_t(count) != params.size())) {
      sqlite3_finalize(stmt);
      SetError(SQLITE_RANGE, "SQLExecute: " + std::to_string(params.size()) + " values for the statement's parameters");
      return false;
    }
    if (BindAll(stmt, params, next, count) != SQLITE_OK) {
      SetSqliteError("SQLExecute");
      sqlite3_finalize(stmt);
      return false;
    }
    next += size_t(count);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    AfterStatement();
    if (rc != SQLITE_DONE) {
      SetSqliteError("");
      sqlite3_finalize(stmt);
      return false;
    }
    sqlite3_finalize(stmt);
  }
  if (!any) {
    SetError(SQLITE_MISUSE, "SQLExecute: no statement");
    return false;
  }
  if (next != params.size()) {
    SetError(SQLITE_RANGE, "SQLExecute: more values than parameters");
    return false;
  }
  ClearError();
  return true;
}

int Connection::RunChange(const std::string& sql, const SqlParams& params) {
  if (!Ready()) return -1;
  if (!RunKept(sql, params)) return -1;
  return sqlite3_changes(db_);
}

bool Connection::RunKept(const std::string& sql, const SqlParams& params) {
  // A bounded number of statements: the row writes use a handful.
  constexpr size_t kMostKept = 32;
  auto found = kept_.find(sql);
  sqlite3_stmt* stmt = found == kept_.end() ? nullptr : found->second;
  if (!stmt) {
    if (kept_.size() >= kMostKept) FinalizeKept();
    if (sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK ||
        !stmt) {
      SetSqliteError("");
      sqlite3_finalize(stmt);
      return false;
    }
    kept_[sql] = stmt;
  }
  const int count = sqlite3_bind_parameter_count(stmt);
  if (size_t(count) != params.size()) {
    SetError(SQLITE_RANGE, "SQLExecute: " + std::to_string(params.size()) + " values for the statement's parameters");
    return false;
  }
  if (BindAll(stmt, params, 0, count) != SQLITE_OK) {
    SetSqliteError("SQLExecute");
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  AfterStatement();
  if (rc != SQLITE_DONE) SetSqliteError("");
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) return false;
  ClearError();
  return true;
}

void Connection::FinalizeKept() {
  for (auto& [sql, stmt] : kept_) sqlite3_finalize(stmt);
  kept_.clear();
  sqlite3_finalize(dataVersion_);
  dataVersion_ = nullptr;
}

bool Connection::InsertRecord(const std::string& table, const DatabaseRecord& record) {
  if (!Ready()) return false;
  if (table.empty()) {
    SetError(SQLITE_MISUSE, "InsertRecord: no table");
    return false;
  }
  std::string sql = "INSERT INTO " + QuoteName(table);
  SqlParams params;
  if (record.Columns().empty()) {
    sql += " DEFAULT VALUES";
  } else {
    std::string names, marks;
    for (const auto& [name, value] : record.Columns()) {
      if (!names.empty()) names += ", ", marks += ", ";
      names += QuoteName(name);
      marks += "?";
      params.push_back(value);
    }
    sql += " (" + names + ") VALUES (" + marks + ")";
  }
  return RunKept(sql, params);
}

bool Connection::Commit() {
  if (!Ready()) return false;
  if (transactions_ > 0) return true;  // the Transaction commits
  if (!sqlite3_get_autocommit(db_)) return SQLExecute("COMMIT");
  ClearError();
  return true;
}

// With no transaction open there is nothing to undo, and the last error
// stays to be read: a COMMIT that failed may have ended the transaction
// already (a commit refused by the hook is rolled back by SQLite itself).
bool Connection::Rollback() {
  if (!Ready()) return false;
  if (!sqlite3_get_autocommit(db_)) return SQLExecute("ROLLBACK");
  return true;
}

int64_t Connection::LastRowID() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Connection::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

// This connection's own writes are its total of changed rows; other
// connections' commits move PRAGMA data_version, which leaves out the
// connection's own.
bool ChangedSince(const Connection& connection, ChangeStamp& stamp) {
  ChangeStamp now{&connection};
  if (sqlite3* db = connection.handle()) {
    now.handle = connection.handleNumber_;
    now.own = sqlite3_total_changes64(db);
    sqlite3_stmt*& st = connection.dataVersion_;
    if (!st && sqlite3_prepare_v3(db, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      st = nullptr;
    }
    if (st && sqlite3_step(st) == SQLITE_ROW) now.others = sqlite3_column_int64(st, 0);
    if (st) sqlite3_reset(st);
  }
  const bool changed = now.own < 0 || now.others < 0 || stamp.connection != &connection ||
                       now.handle != stamp.handle || now.own != stamp.own || now.others != stamp.others;
  stamp = now;
  return changed;
}

bool Connection::Encrypt(const std::string& key) {
  bool wasConnected = Connected() || closedByEncrypt_;
  Close();
  bool ok = EncryptDatabaseFile(path_, key);
  // The encrypted (or decrypted) copy took the file's place: it is ours.
  if (ok) AcceptDatabaseFile(path_);
  std::string failure = ok ? "" : "The database file could not be " + std::string(key.empty() ? "decrypted" : "encrypted");
  if (wasConnected) closedByEncrypt_ = !Connect();  // succeeds only while the file is plain
  if (ok) ClearError();
  else SetError(SQLITE_ERROR, failure);
  return ok;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(const ConnectionPtr& db) : db_(db) {
  if (!db_ || !db_->Ready()) return;
  if (db_->transactions_ > 0 || !sqlite3_get_autocommit(db_->db_)) {
    began_ = true;  // joins the transaction under way
  } else {
    began_ = db_->SQLExecute("BEGIN IMMEDIATE");
    owner_ = began_;
    db_->transactionLost_ = false;
  }
  if (began_) ++db_->transactions_;
}

Transaction::~Transaction() {
  if (!began_ || done_) return;
  --db_->transactions_;
  if (!owner_) {
    db_->transactionLost_ = true;
    return;
  }
  // The error that ended the operation stays the connection's to report.
  const int code = db_->errorCode_;
  const std::string message = db_->errorMessage_;
  if (db_->db_ && !sqlite3_get_autocommit(db_->db_)) sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (code != 0) db_->SetError(code, message);
}

bool Transaction::Commit() {
  if (!began_ || done_) return false;
  done_ = true;
  --db_->transactions_;
  if (!owner_) return true;
  if (!db_->db_ || sqlite3_get_autocommit(db_->db_)) {
    // SQLite rolled the transaction back itself (a full disk, an I/O error).
    if (db_->errorCode_ == 0) db_->SetError(SQLITE_ABORT, "the transaction was rolled back");
    return false;
  }
  if (db_->transactionLost_) {
    sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (db_->errorCode_ == 0) db_->SetError(SQLITE_ABORT, "a part of the transaction failed");
    return false;
  }
  if (db_->SQLExecute("COMMIT")) return true;
  const int code = db_->errorCode_;
  const std::string message = db_->errorMessage_;
  if (!sqlite3_get_autocommit(db_->db_)) sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
  db_->SetError(code, message);
  return false;
}

}  // namespace platform
