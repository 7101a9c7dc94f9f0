#include "app/bank.h"

#include "platform/folders.h"

namespace app {

namespace {

bool SaveInFirstRow(platform::Connection& db, const std::string& table, const std::string& column,
                    const platform::SqlValue& value) {
  if (!IsPlainIdentifier(column)) {
    db.SetError(1, "Not a column name: " + column);
    return false;
  }
  // The first row in the table's own order; a missing row is never created.
  if (!db.SQLExecute("UPDATE " + table + " SET [" + column + "] = ? WHERE rowid = (SELECT min(rowid) FROM " +
                         table + ")",
                     {value}))
    return false;
  if (db.Changes() != 1) {
    db.SetError(12, "There is no " + table + " row");  // SQLITE_NOTFOUND
    return false;
  }
  return db.Commit();
}

platform::RecordSetPtr FirstRow(platform::Connection& db, const std::string& table, const std::string& column) {
  if (!IsPlainIdentifier(column)) {
    db.SetError(1, "Not a column name: " + column);
    return nullptr;
  }
  return db.SQLSelect("SELECT [" + column + "] FROM " + table + " ORDER BY rowid LIMIT 1");
}

}  // namespace

std::string BankPath() {
  return platform::Child(platform::Child(platform::DocumentsFolder(), "Quillstone Data"), "TQS8D.rsd");
}

platform::ConnectionPtr OpenBank() {
  auto db = platform::Connection::New();
  db->SetDatabaseFile(BankPath());
  if (!db->Connect()) return nullptr;
  EnsureChapterIndex(*db);
  return db;
}

void EnsureChapterIndex(platform::Connection& db) {
  auto present = [&db] {
    auto rs = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ?", {kChapterIndex});
    return rs && rs->RecordCount() > 0;
  };
  if (present()) return;
  if (!db.SQLExecute(std::string("CREATE INDEX IF NOT EXISTS ") + kChapterIndex +
                     " ON Questions (UPPER(Chapter))"))
    present();  // read-only, busy or without a Questions table: used as it is; no error is left behind
}

bool IsPlainIdentifier(const std::string& name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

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
  return rs ? rs->ColorField(column) : platform::Color();
}

std::string ReadRecallSetting(platform::Connection& db, const std::string& column) {
  auto rs = FirstRow(db, "Recall", column);
  return rs ? rs->IdxField(1) : "";
}

}  // namespace app
