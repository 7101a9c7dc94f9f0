/*
 * Steps a cursor through a query's rows, held as packed buffers, and writes edits of the current
 * row back by rowid. rows_ and rowids_ run in parallel, and pos_ indexes both. MoveFirst, MoveLast
 * and MoveNext end in ReadUpToCurrent, which fetches pages for a paged set, so the field readers
 * look only at memory. The setters gather values in pending_; UpdateRow and DeleteRow build one
 * statement, run it through the connection and then bring the held rows into line. Every move
 * clears pending_, so Update has to come before the cursor leaves the row.
 */
#include "record_set.h"

#include <sqlite3.h>

#include <algorithm>

#include "connection.h"
#include "row_buffer.h"
#include "sql_shape.h"
#include "text.h"

namespace platform {

using namespace database_internal;

RecordSet::~RecordSet() = default;

void RecordSet::MoveFirst() {
  pos_ = 0;
  pending_.clear();
  editing_ = false;
  ReadUpToCurrent();
}

// An empty set puts the cursor at -1, since RecordCount() is 0. A paged set reads all its
// remaining pages here.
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

// Reads on from the last row held until the current row is in memory. With 300 rows counted,
// MoveLast sets pos_ to 299 and the held rows grow to 16, 144, 272 and 300, the last page bringing
// 28 of 128. A set held whole has total_ at -1 and skips the loop.
void RecordSet::ReadUpToCurrent() {
  while (total_ >= 0 && pos_ >= int(rows_.size()) && pos_ < total_) {
    if (!db_ || !db_->Ready()) {
      // The count shrinks to the rows held, so AtEnd() agrees with what can be read and later
      // moves do not try again.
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
    // From the smallest rowid, then from the one after the last row read:
    // after the largest rowid there is none.
    const std::optional<int64_t> last = rowids_.empty() ? std::nullopt : rowids_.back();
    // Checked before the sum below, which would overflow.
    if (last && *last == INT64_MAX) {
      sqlite3_finalize(stmt);
      total_ = int(rows_.size());
      return;
    }
    // The two parameters after the query's own values are the lowest rowid wanted and the row
    // limit: with 2 values they are numbers 3 and 4.
    sqlite3_bind_int64(stmt, values + 1, last ? *last + 1 : INT64_MIN);
    sqlite3_bind_int64(stmt, values + 2, pageRows);
    const size_t before = rows_.size();
    RowWriter writer(columns_.size());
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      writer.Reset();
      // Column 0 is the rowid, so field i of the set is statement column i + 1. The writer's
      // header has room for columns_.size() values and no more.
      for (int i = 1, n = sqlite3_column_count(stmt); i < n; ++i) writer.AddColumn(stmt, i);
      rows_.push_back(writer.Row());
      rowids_.push_back(sqlite3_column_int64(stmt, 0));
    }
    // Rows read before a failed step stay in the set, and the count is cut to them below.
    if (rc != SQLITE_DONE) db_->SetSqliteError("");
    sqlite3_finalize(stmt);
    // Rows deleted since the count: the set ends where the table does.
    if (rc != SQLITE_DONE || rows_.size() == before || rows_.size() - before < size_t(pageRows))
      total_ = std::min(total_, int(rows_.size()));
  }
}

// Nothing is read here: pages come in from the start without gaps, so the rows before the cursor
// are already held. The cursor stops at -1, where BOF() holds.
void RecordSet::MovePrevious() {
  if (pos_ >= 0) --pos_;
  pending_.clear();
  editing_ = false;
}

// Where two columns share a name the first one wins; IdxField still reaches the other.
int RecordSet::Column(const std::string& name) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (EqualsIgnoreCase(columns_[i], name)) return int(i);
  return -1;
}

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

// A whole number or a colour is returned as it is; reals, text and NULL are turned into text first
// and then parsed.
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
  // Only the low 24 bits count: 0x1FF8000 gives 0xFF8000.
  if (auto n = std::get_if<int64_t>(&v)) return Color(uint32_t(*n & 0xFFFFFF));
  return TextColor(ValueText(v));
}

std::optional<int64_t> RecordSet::Rowid() const {
  if (!HasRowid()) return std::nullopt;
  return rowids_[size_t(pos_)];
}

bool RecordSet::HasRowid() const {
  return pos_ >= 0 && pos_ < int(rowids_.size()) && rowids_[size_t(pos_)].has_value();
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
// Keeps one entry per column, so a field set twice appears once in the UPDATE, with its last
// value.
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
  // An unknown name is not refused yet: it is kept under column -1, and the Update that follows
  // fails on it.
  if (Column(name) < 0) unknownField_ = name;
  SetPending(pending_, Column(name), value);
}

void RecordSet::SetColorField(const std::string& name, Color value) {
  editing_ = true;
  if (Column(name) < 0) unknownField_ = name;
  SetPending(pending_, Column(name), value);
}

bool RecordSet::CurrentRowWritable(const char* what) {
  // After Close there is no connection to hold an error, so false is all the caller gets.
  if (!db_) return false;
  if (pos_ < 0 || pos_ >= int(rows_.size())) {
    db_->SetError(SQLITE_NOTFOUND, std::string(what) + ": no current row");
    return false;
  }
  if (table_.empty() || !rowids_[size_t(pos_)]) {
    db_->SetError(SQLITE_MISUSE, std::string(what) + ": the record set has no source table row");
    return false;
  }
  return true;
}

// Appends to what the caller has begun, so params must already hold the values of the earlier
// question marks. An update of one field checked on Title binds the new value, the rowid, then
// Title as held in rows_, not as pending.
bool RecordSet::RowCondition(const std::vector<std::string>& columns, std::string& sql, SqlParams& params) const {
  sql += " WHERE rowid = ?";
  params.emplace_back(*rowids_[size_t(pos_)]);
  const std::string& row = rows_[size_t(pos_)];
  for (const std::string& name : columns) {
    const int c = Column(name);
    if (c < 0 || origins_[size_t(c)].empty()) {
      db_->SetError(SQLITE_ERROR, "the row check names " + name + ", not a column of table " + table_);
      return false;
    }
    // IS, unlike =, is true for two NULLs, so a field that was NULL when read and still is passes
    // the check.
    sql += " AND " + QuoteName(origins_[size_t(c)]) + " IS ?";
    params.push_back(CellValue(CellAt(row, columns_.size(), size_t(c))));
  }
  return true;
}

bool RecordSet::Update() { return UpdateRow({}); }

bool RecordSet::UpdateIfStill(const std::vector<std::string>& columns) { return UpdateRow(columns); }

// pending_ is cleared only once the write has succeeded; after a failure the values stay, and
// Update can be called again.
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
      // A field the rows lack is told in SQLite's own words, which name the
      // column (one a bank made before it was added lacks).
      db_->SetError(SQLITE_ERROR, c < 0 ? "Update: no such column: " + unknownField_
                                        : "Update: a field is not a column of table " + table_);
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
  // SQLite counts a matched row as changed even when its values stay the same, so 0 means no row
  // met the condition: the rowid is gone or a checked column differs.
  if (changed == 0) {
    db_->SetError(SQLITE_NOTFOUND, "Update: the row no longer exists in table " + table_);
    return false;
  }
  // The row held in memory takes the written values.
  const size_t n = columns_.size();
  // The buffer is rebuilt whole, because a value of another length moves the end offsets of those
  // after it.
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
  // pos_ stays and the next row slides under it. With 16 of 20 rows held, deleting at position 15
  // leaves 15 held and 19 counted, so ReadUpToCurrent fetches another page.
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
    // Standing on the last counted row makes ReadUpToCurrent fetch the rest. total_ may become -1
    // only after that, since -1 stops the reading.
    pos_ = total_ - 1;
    ReadUpToCurrent();
    total_ = -1;
  }
  std::vector<std::string> rows;
  std::vector<std::optional<int64_t>> rowids;
  rows.reserve(order.size());
  rowids.reserve(order.size());
  for (int i : order) {
    if (i < 0 || i >= int(rows_.size())) continue;
    // Copied, not moved, because a position may repeat: {2, 0, 2} gives three rows, two of them
    // with the same rowid.
    rows.push_back(rows_[size_t(i)]);
    rowids.push_back(rowids_[size_t(i)]);
  }
  rows_ = std::move(rows);
  rowids_ = std::move(rowids);
  query_.clear();
  pageSql_.clear();
  pageParams_.clear();
  pending_.clear();
  editing_ = false;
  pos_ = 0;
}

// Column names and the table name remain, so FieldCount() still answers while RecordCount() is 0.
void RecordSet::Close() {
  rows_.clear();
  rowids_.clear();
  pending_.clear();
  editing_ = false;
  pos_ = 0;
  total_ = -1;
  query_.clear();
  pageSql_.clear();
  db_.reset();
}

}  // namespace platform
