#pragma once
// A query's rows held in memory, with a cursor, and edits of the current row
// by its rowid.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout.h"
#include "sql_value.h"

namespace platform {

class Connection;

class RecordSet {
 public:
  ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  int RecordCount() const { return total_ >= 0 ? total_ : int(rows_.size()); }
  // Before the first row / after the last row (true for both when empty).
  bool BOF() const { return pos_ < 0 || RecordCount() == 0; }
  bool AtEnd() const { return pos_ >= RecordCount() || RecordCount() == 0; }
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  int Position() const { return pos_; }  // 0-based current row

  // The current row's field by name, case-insensitively, as text; "" with no
  // current row, for an unknown name and for NULL.
  std::string Field(const std::string& name) const;
  int64_t IntField(const std::string& name) const;  // numeric conversion, empty = 0
  Color ColorField(const std::string& name) const;
  int FieldCount() const { return int(columns_.size()); }
  // Field names and fields by position are 1-based (1..FieldCount()), as the
  // old record sets' IdxField was; "" outside that range.
  std::string FieldName(int index) const;
  std::string IdxField(int index) const;
  // The source table found by SQLSelect ("" when the statement is not a
  // simple single-table SELECT; such record sets cannot be edited).
  const std::string& SourceTable() const { return table_; }
  // A set read page by page (SQLSelectPaged) stands for its query: the rows
  // not read yet are read as the bank holds them when they are reached. The
  // query and its values, to select the same rows again; "" for a set held
  // whole (and for one arranged, which is held whole from then on).
  const std::string& PagedQuery() const { return query_; }
  const SqlParams& PagedQueryParams() const { return pageParams_; }
  // The current row's rowid in the source table; absent without a current
  // row or without one in a table (an aggregate's row). Every int64 value is
  // a rowid some table may hold, so no number stands for "none".
  std::optional<int64_t> Rowid() const;
  bool HasRowid() const;

  // Editing the current row: Edit, SetField..., Update writes the changed
  // fields to the row with the same rowid in the source table (one UPDATE ...
  // WHERE rowid = ?, every value bound) and into the row held in memory.
  // SetField without Edit starts the edit too. Moving to another row drops
  // changes not yet written. Update is false (and the connection's error set)
  // without a current row, without a source table, for a field that is not a
  // column of the source table, or when the row no longer exists (no current
  // row and a row gone are Failure::NoRow).
  void Edit();
  void SetField(const std::string& name, const std::string& value);
  void SetColorField(const std::string& name, Color value);
  bool Update();
  // Deletes the current row from the source table by rowid; the current row
  // becomes the next one.
  bool DeleteRecord();
  // The same, provided the stored row still holds in these columns the
  // values this record set read (or last wrote). SQLite hands the rowid of a
  // deleted row to the next row inserted, so a row held in memory may name
  // another row by now: these write only the row that was read, and fail
  // with Failure::NoRow otherwise.
  bool UpdateIfStill(const std::vector<std::string>& columns);
  bool DeleteRecordIfStill(const std::vector<std::string>& columns);
  void Close();
  // Keeps the rows at these 0-based positions, in this order (a row may come
  // more than once); positions outside the set are skipped. The set is read
  // whole first, and then stands on its first row.
  void Arrange(const std::vector<int>& order);

 private:
  friend class Connection;
  RecordSet() = default;
  int Column(const std::string& name) const;
  // The rowid condition of a write, with the column check when one is given.
  bool CurrentRowWritable(const char* what);
  // False (and the connection's error) for a column the record set lacks.
  bool RowCondition(const std::vector<std::string>& columns, std::string& sql, SqlParams& params) const;
  bool UpdateRow(const std::vector<std::string>& columns);
  bool DeleteRow(const std::vector<std::string>& columns);
  // A record set read page by page (SQLSelectPaged) reads the pages up to the
  // current row.
  void ReadUpToCurrent();
  std::shared_ptr<Connection> db_;  // a record set keeps its connection alive
  std::string table_;               // source table ("" when not a single table)
  std::vector<std::string> columns_;
  std::vector<std::string> origins_;  // each field's column in table_ ("" for an expression)
  // Each row is one buffer holding all its values (see "How a record set
  // holds its rows" in row_buffer.h): a bank of tens of thousands of rows
  // costs one allocation per row, not one per value.
  std::vector<std::string> rows_;
  std::vector<std::optional<int64_t>> rowids_;  // none when the row has none
  std::vector<std::pair<int, SqlValue>> pending_;
  // The last field set that the rows do not have, named in the failed Update.
  std::string unknownField_;
  // Read page by page: the rows counted when selected (-1: all rows are held),
  // and the statement that reads the page after a rowid.
  int total_ = -1;
  std::string query_;
  std::string pageSql_;
  SqlParams pageParams_;
  bool editing_ = false;
  int pos_ = 0;
};
using RecordSetPtr = std::shared_ptr<RecordSet>;

}  // namespace platform
