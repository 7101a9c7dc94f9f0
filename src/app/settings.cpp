// The settings rows: a setting is saved the moment it changes, in the row
// that is there (see settings.h).

#include "app/settings.h"

#include "bank/indexes.h"

namespace app {

namespace {

bool SaveInFirstRow(platform::Connection& db, const std::string& table, const std::string& column,
                    const platform::SqlValue& value) {
  // A column name cannot be bound as a "?" parameter, so it is joined into the statement's text
  // and has to pass this check first. The table name is not checked: the functions below pass only
  // "Settings1" or "Recall".
  if (!bank::IsPlainIdentifier(column)) {
    db.SetError(1, "Not a column name: " + column);
    return false;
  }
  // The first row in the table's own order; a missing row is never created.
  if (!db.SQLExecute("UPDATE " + table + " SET [" + column + "] = ? WHERE rowid = (SELECT min(rowid) FROM " +
                         table + ")",
                     {value}))
    return false;
  // On an empty table min(rowid) is NULL, the WHERE matches nothing and the UPDATE still succeeds
  // with 0 changes. Without this test the caller would take the setting as saved.
  if (db.Changes() != 1) {
    db.SetError(12, "There is no " + table + " row");  // SQLITE_NOTFOUND
    return false;
  }
  return true;
}

platform::RecordSetPtr FirstRow(platform::Connection& db, const std::string& table, const std::string& column) {
  if (!bank::IsPlainIdentifier(column)) {
    db.SetError(1, "Not a column name: " + column);
    return nullptr;
  }
  // The same row that SaveInFirstRow updates, the one with the lowest rowid, so a saved value is
  // the one read back.
  return db.SQLSelect("SELECT [" + column + "] FROM " + table + " ORDER BY rowid LIMIT 1");
}

}  // namespace

bool SaveSetting(platform::Connection& db, const std::string& column, const std::string& value) {
  return SaveInFirstRow(db, "Settings1", column, value);
}

bool SaveColorSetting(platform::Connection& db, const std::string& column, platform::Color value) {
  return SaveInFirstRow(db, "Settings1", column, value);
}

bool SaveRecallSetting(platform::Connection& db, const std::string& column, const std::string& value) {
  return SaveInFirstRow(db, "Recall", column, value);
}

std::string ReadSetting(platform::Connection& db, const std::string& column) {
  auto rs = FirstRow(db, "Settings1", column);
  return rs ? rs->IdxField(1) : "";
}

platform::Color ReadColorSetting(platform::Connection& db, const std::string& column) {
  auto rs = FirstRow(db, "Settings1", column);
  // Without a record set the caller gets a default Color, which it cannot tell from a stored
  // colour of the same value.
  return rs ? rs->ColorField(column) : platform::Color();
}

std::string ReadRecallSetting(platform::Connection& db, const std::string& column) {
  auto rs = FirstRow(db, "Recall", column);
  return rs ? rs->IdxField(1) : "";
}

UserSettings& User() {
  static UserSettings settings;
  return settings;
}

// "Max" and "max" both count; any other text does not, including the empty one held before the
// settings are read.
bool UserSettings::Maximized() const { return platform::EqualsIgnoreCase(windowSize, "Max"); }

}  // namespace app
