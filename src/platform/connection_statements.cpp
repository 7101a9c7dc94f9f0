/*
 * Runs SQL text on an SQLite connection and turns the outcome into record sets, row callbacks,
 * change counts or new row ids. A run checks Ready(), prepares, compares the number of values with
 * the parameters, binds and steps; a failure is left in the connection's stored error, which a run
 * that succeeds clears. Selects on a single table are rewritten to carry the rowid as a hidden
 * first column, so a record set knows which table row each of its rows came from. SQLSelectPaged
 * keeps the SQL of one page instead of all rows and falls back to SQLSelect for shapes it can't
 * page. InsertRecord and RunChange go through RunKept, whose prepared statements stay in kept_
 * until FinalizeKept drops them.
 */
#include "connection.h"

#include <sqlite3.h>

#include "row_buffer.h"
#include "sql_shape.h"
#include "text.h"

namespace platform {

using namespace database_internal;

namespace {
const char kRowidColumn[] = "__rowid__";
}  // namespace

// Tries the statement with the rowid added first and, if that can't be prepared, the caller's own
// text. So a source without rowids is still read, only without row ids and without a table name.
// All rows are held in memory when this returns.
RecordSetPtr Connection::SQLSelect(const std::string& sql, const SqlParams& params) {
  if (!Ready()) return nullptr;
  std::string table;
  size_t insertAt = 0;
  sqlite3_stmt* stmt = nullptr;
  bool withRowid = false;
  const char* tail = nullptr;
  std::string rewritten;
  if (SingleTableSelect(sql, &table, &insertAt)) {
    // With insertAt 6, "SELECT a FROM t" becomes "SELECT rowid AS __rowid__, a FROM t".
    rewritten = sql.substr(0, insertAt) + " rowid AS " + kRowidColumn + "," + sql.substr(insertAt);
    // A failure of the rewritten text is not reported: the statement is dropped and the original
    // text is prepared below, which sets the error if it fails as well.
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
    // SQLite reports success but gives no statement when the text holds only blanks or comments.
    if (!stmt) {
      SetError(SQLITE_MISUSE, "SQLSelect: no statement");
      return nullptr;
    }
    // SQLite compiles just the first statement and points tail at what follows, so a second one
    // would otherwise be left out without a word.
    if (!OnlyBlanksAndSemicolons(tail)) {
      sqlite3_finalize(stmt);
      SetError(SQLITE_MISUSE, "SQLSelect: one statement only");
      return nullptr;
    }
  }
  int count = sqlite3_bind_parameter_count(stmt);
  // The number must match exactly. SQLite leaves a parameter without a value as NULL, so too few
  // values would give a wrong result rather than an error.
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
  // Index of the first column the caller asked for. With the rowid added, three wanted columns
  // make n 4, and columns 1 to 3 are copied.
  int first = withRowid ? 1 : 0;
  int n = sqlite3_column_count(stmt);
  for (int i = first; i < n; ++i) {
    const char* name = sqlite3_column_name(stmt, i);
    rs->columns_.push_back(name ? name : "");
    const char* origin = sqlite3_column_origin_name(stmt, i);
    const char* originTable = sqlite3_column_table_name(stmt, i);
    const char* originDb = sqlite3_column_database_name(stmt, i);
    // An origin is noted only for a column that comes straight from the selected table in the main
    // database. An expression has no origin name in SQLite and gets an empty text, which keeps
    // origins_ in step with columns_.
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
    // One entry is added for each row, also when the rowid is missing or is no integer, so that
    // rowids_ and rows_ share their index.
    rs->rowids_.push_back(withRowid && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER
                              ? std::optional<int64_t>(sqlite3_column_int64(stmt, 0))
                              : std::nullopt);
  }
  // The failure is copied before AfterStatement runs, so nothing done there on the connection can
  // replace the error that is reported.
  const SqliteError failed = rc != SQLITE_DONE ? TakeSqliteError() : SqliteError{};
  AfterStatement();
  if (rc != SQLITE_DONE) {
    SetSqliteError("", failed);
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
  // Fields count from 1 while SQLite's columns count from 0. An index outside 1 to count_ gives an
  // empty view.
  if (index < 1 || index > count_) return {};
  sqlite3_value* value = sqlite3_column_value(stmt_, index - 1);
  // The text is asked for before its length, because the call may convert the value and the byte
  // count must be that of the converted text. NULL gives an empty view. The view points into
  // SQLite's memory, so a reader must copy what it wants to keep beyond the row.
  const unsigned char* p = sqlite3_value_text(value);
  if (!p) return {};
  return {reinterpret_cast<const char*>(p), size_t(sqlite3_value_bytes(value))};
}

// Hands the rows to the callback one at a time without building a record set. A failure in the
// middle returns false after the earlier rows have already been delivered, so a caller that
// collects them must be ready to drop them.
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
  // One Row serves the whole read: it refers to the statement and not to values, so its fields
  // change with each step.
  const Row current(raw, sqlite3_column_count(raw));
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) row(current);
  const SqliteError failed = rc != SQLITE_DONE ? TakeSqliteError() : SqliteError{};
  AfterStatement();
  if (rc != SQLITE_DONE) {
    SetSqliteError("", failed);
    return false;
  }
  ClearError();
  return true;
}

// Returns a set that knows its total and the SQL of a page, with rows read only up to the current
// one. A caller that already knows the total passes it in rows and saves the count. Statements
// that can't be paged come back from SQLSelect as a whole set.
RecordSetPtr Connection::SQLSelectPaged(const std::string& sql, const SqlParams& params, std::optional<int> rows) {
  if (!Ready()) return nullptr;
  std::string table;
  size_t insertAt = 0;
  if (!SingleTableSelect(sql, &table, &insertAt)) return SQLSelect(sql, params);
  // Only "SELECT <columns> FROM <table> [[AS] alias] [WHERE <condition>]
  // [ORDER BY rowid]": the page statement adds its own condition on the
  // rowid, its ORDER BY rowid and LIMIT, so the table order a statement
  // asks for is the pages' own.
  std::vector<Token> t = TopLevelTokens(sql);
  while (!t.empty() && t.back().type == Token::Punct && t.back().text == ";") t.pop_back();
  // The statement as the caller wrote it, its order with it: a list read
  // again is read by it.
  const std::string query = t.empty() ? sql : sql.substr(0, t.back().end);
  // Index just past the word ROWID, leaving out a closing ASC. "SELECT a FROM t ORDER BY ROWID
  // ASC" has 8 tokens: ordered is 7, tokens 4 to 6 match and 4 tokens remain. A DESC does not
  // match, so the ORDER stays and sends the statement to SQLSelect.
  const size_t ordered = t.size() > 4 && IsWord(t.back(), "ASC") ? t.size() - 1 : t.size();
  if (ordered > 3 && IsWord(t[ordered - 3], "ORDER") && IsWord(t[ordered - 2], "BY") && IsWord(t[ordered - 1], "ROWID"))
    t.resize(ordered - 3);
  size_t from = 0;
  while (from < t.size() && !IsWord(t[from], "FROM")) ++from;
  // Walks past the table name, a database prefix and an alias, to stop at WHERE or at the end. In
  // "SELECT a FROM main.t AS x WHERE a > 1" from is 2 and rest goes 4, 6, 7, 8.
  size_t rest = from + 2;
  if (rest + 1 < t.size() && t[rest].type == Token::Punct && t[rest].text == ".") rest += 2;  // main.<table>
  if (rest < t.size() && IsWord(t[rest], "AS")) ++rest;
  // The listed words begin a clause and so can't be taken for an alias.
  if (rest < t.size() && (t[rest].type == Token::Word || t[rest].type == Token::Name) && !IsWord(t[rest], "WHERE") &&
      !IsWord(t[rest], "ORDER") && !IsWord(t[rest], "LIMIT") && !IsWord(t[rest], "INDEXED") && !IsWord(t[rest], "NOT"))
    ++rest;
  std::string condition;
  if (rest < t.size() && IsWord(t[rest], "WHERE") && rest + 1 < t.size()) {
    // These clauses would end up inside the parentheses put round the condition below, so such a
    // statement is read whole.
    for (size_t i = rest + 1; i < t.size(); ++i)
      if (IsWord(t[i], "ORDER") || IsWord(t[i], "LIMIT") || IsWord(t[i], "WINDOW")) return SQLSelect(sql, params);
    condition = sql.substr(t[rest + 1].begin, t.back().end - t[rest + 1].begin);
  } else if (rest != t.size()) {
    return SQLSelect(sql, params);
  }
  const std::string source = sql.substr(0, rest < t.size() ? t[rest].begin : t.back().end);
  // "SELECT a FROM t WHERE b = ?" becomes "SELECT rowid AS __rowid__, a FROM t WHERE (b = ?) AND
  // rowid >= ? ORDER BY rowid LIMIT ?". The parentheses keep an OR in the caller's condition from
  // reaching past the added one.
  const std::string page = source.substr(0, insertAt) + " rowid AS " + kRowidColumn + "," + source.substr(insertAt) +
                           (condition.empty() ? " WHERE" : " WHERE (" + condition + ") AND") +
                           " rowid >= ? ORDER BY rowid LIMIT ?";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, page.c_str(), int(page.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
    // A view or a table without rowids: held whole.
    sqlite3_finalize(stmt);
    return SQLSelect(sql, params);
  }
  // The condition's values come first, then the page's two: only plain "?"
  // parameters keep that order.
  bool plain = sqlite3_bind_parameter_count(stmt) == int(params.size()) + 2;
  // SQLite has no name for a plain "?", but gives one for "?1" or ":a".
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
  // The statement served to test the page text and read its columns; the set keeps the SQL and not
  // the statement.
  sqlite3_finalize(stmt);
  if (!rows) {
    RecordSetPtr count = SQLSelect("SELECT count(*) FROM (" + query + ")", params);
    if (!count) return nullptr;
    rows = int(count->IntField(count->FieldName(1)));
  }
  rs->table_ = table;
  rs->query_ = query;
  rs->pageSql_ = page;
  rs->pageParams_ = params;
  rs->total_ = std::max(*rows, 0);
  rs->pos_ = 0;
  // Only this read's own failure refuses the set, not one left by an earlier
  // statement; a set read whole clears it as well.
  ClearError();
  rs->ReadUpToCurrent();
  if (Error()) return nullptr;
  return rs;
}

// Runs the statements of the text in order, each taking its values from where the one before
// stopped: with 2 and 1 parameters they take values 0 to 1 and value 2. The first failure ends the
// run. Statements before it have taken effect and are not undone here, so a caller that needs all
// or nothing opens a transaction first.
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
    // Too few values are found at the statement that runs short, too many at the last one, in both
    // cases before that statement runs.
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
    // Result rows are stepped over, since a statement has done all its work only when SQLite
    // reports it done.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    const SqliteError failed = rc != SQLITE_DONE ? TakeSqliteError() : SqliteError{};
    AfterStatement();
    if (rc != SQLITE_DONE) {
      SetSqliteError("", failed);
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

// Returns -1 for a failure, so that 0 can mean the statement ran and changed no row.
int Connection::RunChange(const std::string& sql, const SqlParams& params) {
  if (!Ready()) return -1;
  if (!RunKept(sql, params)) return -1;
  return sqlite3_changes(db_);
}

// Keeps the prepared statement under its exact SQL text, so the next run with the same text needs
// only new values. After binding, each way out resets the statement and clears its values;
// otherwise it could hold its read open, and refuse new bindings, until the next use.
bool Connection::RunKept(const std::string& sql, const SqlParams& params) {
  // A bounded number of statements: the row writes use a handful.
  constexpr size_t kMostKept = 32;
  auto found = kept_.find(sql);
  sqlite3_stmt* stmt = found == kept_.end() ? nullptr : found->second;
  if (!stmt) {
    // A full cache is emptied at once instead of dropping single entries. This must come before
    // the preparation, as the new statement is entered afterwards.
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
  const SqliteError failed = rc != SQLITE_DONE ? TakeSqliteError() : SqliteError{};
  AfterStatement();
  if (rc != SQLITE_DONE) SetSqliteError("", failed);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) return false;
  ClearError();
  return true;
}

// Also ends the statement in dataVersion_, which does not live in kept_. SQLite refuses to close a
// connection with sqlite3_close while statements are open. Both places are left empty, so calling
// this twice does no harm.
void Connection::FinalizeKept() {
  for (auto& [sql, stmt] : kept_) sqlite3_finalize(stmt);
  kept_.clear();
  sqlite3_finalize(dataVersion_);
  dataVersion_ = nullptr;
}

// Names, marks and values are gathered in one loop, so the third mark always gets the third
// column's value. Columns a and b give "(a, b) VALUES (?, ?)" with the names quoted; the values
// themselves never enter the SQL text.
std::optional<int64_t> Connection::InsertRecord(const std::string& table, const DatabaseRecord& record) {
  if (!Ready()) return std::nullopt;
  if (table.empty()) {
    SetError(SQLITE_MISUSE, "InsertRecord: no table");
    return std::nullopt;
  }
  std::string sql = "INSERT INTO " + QuoteName(table);
  SqlParams params;
  // "() VALUES ()" is no valid SQLite, so a record without columns asks for a row of defaults.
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
  if (!RunKept(sql, params)) return std::nullopt;
  // An insert can succeed without adding a row, for instance when a trigger ignores it.
  // sqlite3_last_insert_rowid would then still give the id of an earlier insert.
  if (sqlite3_changes(db_) != 1) {
    SetError(SQLITE_CONSTRAINT_TRIGGER, "No row was inserted into " + table);
    return std::nullopt;
  }
  return sqlite3_last_insert_rowid(db_);
}

// Gives 0 without an open database, as SQLite does for a connection that has inserted nothing yet.
int64_t Connection::LastRowID() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Connection::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

}  // namespace platform
