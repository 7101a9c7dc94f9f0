#include "app/bank.h"

#include "platform/folders.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "platform/user_action.h"
#include "platform/guard.h"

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

// The program's tables; a bank without one of them is not a bank.
constexpr const char* kTables[] = {"Questions", "Chapters", "Settings1", "Mark",  "Clone",
                                   "Remember",  "Recall",   "Terms",     "Vocab"};

// The schema names the program's tables, and the first page of each one
// reads: a file whose pages were overwritten fails here instead of showing
// empty lists later. Reads a few pages, whatever the size of the bank.
bool HoldsTheProgramsTables(platform::Connection& db) {
  auto names = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'table'");
  if (!names) return false;
  for (const char* table : kTables) {
    bool found = false;
    for (names->MoveFirst(); !names->AtEnd() && !found; names->MoveNext())
      found = platform::EqualsIgnoreCase(names->Field("name"), table);
    if (!found || !db.SQLSelect(std::string("SELECT 1 FROM main.[") + table + "] LIMIT 1")) return false;
  }
  return true;
}

// The action in which a failed write was last told.
uint64_t reportedInAction = 0;

// Code that runs outside any event handler (a test driving a window
// directly) belongs to no user action: each of its failures is told.
bool FirstReportOfAction() {
  if (platform::HandlerDepth() == 0) return true;
  const uint64_t action = platform::CurrentUserAction();
  if (action == reportedInAction) return false;
  reportedInAction = action;
  return true;
}

}  // namespace

std::string BankPath() {
  return platform::Child(platform::Child(platform::DocumentsFolder(), "Quillstone Data"), "TQS8D.rsd");
}

platform::ConnectionPtr OpenBank() {
  auto db = platform::Connection::New();
  db->SetDatabaseFile(BankPath());
  if (!db->Connect()) {
    // The caller says that the bank cannot be opened; the user hears first
    // why, when the file was taken away or swapped while the program ran.
    using F = platform::Connection::Failure;
    if ((db->LastFailure() == F::Deleted || db->LastFailure() == F::Replaced) && FirstReportOfAction())
      platform::MsgBox("The question bank can no longer be used: " + WriteFailureReason(db.get()) + ".");
    return nullptr;
  }
  if (!HoldsTheProgramsTables(*db)) return nullptr;
  EnsureChapterIndex(*db);
  EnsureMarkIndex(*db);
  return db;
}

std::string WriteFailureReason(const platform::Connection* db) {
  using F = platform::Connection::Failure;
  if (!db) return "the question bank is not open";
  switch (db->LastFailure()) {
    case F::Deleted:
      return "the question bank was deleted while the program was using it";
    case F::Replaced:
      return "the question bank was replaced or changed by another program while this one was using it";
    default:
      break;
  }
  if (!db->Connected()) return "the question bank is not open";
  switch (db->LastFailure()) {
    case F::ReadOnly:
      return "the question bank is read-only";
    case F::Locked:
      return "another program is using the question bank";
    case F::DiskFull:
      return "the disk is full";
    case F::NoRow:
      return "its row is missing from the question bank";
    default:
      return "the question bank refused the change";
  }
}

bool Saved(bool ok, const platform::ConnectionPtr& db, const std::string& what) {
  if (ok) return true;
  if (FirstReportOfAction()) platform::MsgBox(what + " could not be saved: " + WriteFailureReason(db.get()) + ".");
  return false;
}

bool ReportFailedWrite(const std::string& message, const platform::Connection* db) {
  if (FirstReportOfAction()) platform::MsgBox(message + ": " + WriteFailureReason(db) + ".");
  return false;
}

namespace {
void EnsureIndex(platform::Connection& db, const char* name, const char* definition) {
  auto present = [&db, name] {
    auto rs = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ?", {std::string(name)});
    return rs && rs->RecordCount() > 0;
  };
  if (present()) return;
  if (!db.SQLExecute(std::string("CREATE INDEX IF NOT EXISTS ") + name + " " + definition))
    present();  // read-only, busy or without the table: used as it is; no error is left behind
}
}  // namespace

void EnsureChapterIndex(platform::Connection& db) { EnsureIndex(db, kChapterIndex, "ON Questions (UPPER(Chapter))"); }

void EnsureMarkIndex(platform::Connection& db) { EnsureIndex(db, kMarkIndex, "ON Mark (XX) WHERE XX IS NOT ''"); }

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
