// The bank's opening and its identity: where the bank is, which file the
// program holds, and a connection to it checked whole (see bank_file.h).

#include "app/bank_file.h"

#include <sys/stat.h>

#include <memory>
#include <optional>

#include "app/bank_beside.h"
#include "app/bank_file_shared.h"
#include "app/bank_indexes.h"
#include "app/bank_reports.h"
#include "platform/file_identity.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/log_owner.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace app {

std::string bank_file::indexesWantedFor;
std::string bank_file::readOnlyToldFor;
std::string bank_file::logUnreadToldFor;

std::string bank_file::NamedBankFolder() {
  return platform::Child(platform::DocumentsFolder(), "Quillstone Data");
}

using namespace bank_file;

namespace {

// The program's tables; a bank without one of them is not a bank.
constexpr const char* kTables[] = {"Questions", "Chapters", "Settings1", "Mark",  "Clone",
                                   "Remember",  "Recall",   "Terms",     "Vocab"};

}  // namespace

bool bank_file::HoldsTheProgramsTables(platform::Connection& db) {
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

namespace {

// The file whose tables were found whole, by its identity on the disk and
// its schema's version: a file put in its place, or a table dropped or
// added, is checked again.
struct FileIdentity {
  std::string path;
  uint64_t device = 0, inode = 0;
  std::string schema;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> checkedFile;

std::optional<FileIdentity> IdentityOf(platform::Connection& db) {
  struct stat st {};
  if (::stat(db.DatabaseFile().c_str(), &st) != 0) return std::nullopt;
  auto version = db.SQLSelect("PRAGMA schema_version");
  if (!version || version->RecordCount() != 1) return std::nullopt;
  version->MoveFirst();
  return FileIdentity{db.DatabaseFile(), uint64_t(st.st_dev), uint64_t(st.st_ino), version->IdxField(1)};
}

bool CheckedFile(platform::Connection& db) {
  const auto id = IdentityOf(db);
  return id && checkedFile == id;
}

void RememberChecked(platform::Connection& db) { checkedFile = IdentityOf(db); }

// SQLite's code for a file moved while open (SQLITE_READONLY_DBMOVED): the
// connection's failure is then a bank replaced or deleted.
constexpr int kFileMoved = 1032;

std::string BankName() { return platform::Child(NamedBankFolder(), "TQS8D.rsd"); }

// The bank as the program took its lock on it: its name, the real path the
// name led to then, and the file's place on disk.
struct {
  std::string name, path;
  platform::FileStamp place;
} fixedBank;

bool Fixed(const std::string& name) { return !fixedBank.path.empty() && fixedBank.name == name; }

}  // namespace

// The file as SQLite names it: a link in its place (or a linked folder) is
// followed, so that the locks, the log, its record and the notices all
// belong to the one file SQLite opens. Once the program holds its lock, the
// file it locked.
std::string BankPath() {
  const std::string name = BankName();
  return Fixed(name) ? fixedBank.path : platform::RealPath(name);
}

void FixBank() {
  const std::string name = BankName();
  const std::string path = platform::RealPath(name);
  const platform::FileStamp place = platform::PlaceOf(path);
  fixedBank = {name, place.exists ? path : std::string(), place};
}

bool BankNameLeadsElsewhere() {
  const std::string name = BankName();
  if (!Fixed(name) || platform::RealPath(name) == fixedBank.path) return false;
  return !platform::SamePlace(platform::PlaceOf(name), fixedBank.place);
}

void ReadOnlyBankTold() { readOnlyToldFor = BankPath(); }

void TellReadOnlyStart(const std::string& why) {
  const std::string bank = BankPath();
  readOnlyToldFor = bank;
  // Nothing has the bank open yet: the log beside it is looked at as the
  // first opening will look at it.
  if (!platform::AnotherCopysLogBeside(bank)) return platform::MsgBox(why);
  logUnreadToldFor = bank;
  platform::MsgBox(why + " The log file \"" + bank.substr(bank.rfind('/') + 1) +
                   "-wal\" beside it belongs to another copy and is left in place, unread: the program shows the "
                   "question bank without it.");
}

namespace {

// Checks a connected bank's tables and indexes on the first connection to a
// file of the process (again only for another file, or after its tables
// changed), not on each. False when the bank is not whole.
bool CheckFirstOpening(platform::Connection& db) {
  if (CheckedFile(db)) return true;
  if (!HoldsTheProgramsTables(db)) return false;
  // Building them now would hold this opening (the first Launch) for most
  // of a second on a large bank: they wait until the user does nothing.
  if (!db.ReadOnly() && LacksAnIndex(db)) indexesWantedFor = BankPath();
  // Only a bank found whole is switched: a damaged one is left as it is.
  platform::UseWriteAheadLog(db);
  RememberChecked(db);
  return true;
}

// The last connection opened ahead, and its file as it was then.
struct {
  std::weak_ptr<platform::Connection> db;
  std::optional<FileIdentity> file;
} openedAhead;

// Kept past the statics' destruction, as the index builder's connection is.
platform::ConnectionPtr& handedOver = *new platform::ConnectionPtr;

}  // namespace

platform::ConnectionPtr OpenBankAhead() {
  if (BankNameLeadsElsewhere() || platform::LogPutAsidePending(BankPath())) return nullptr;
  auto db = platform::Connection::New();
  db->SetDatabaseFile(BankPath());
  if (!db->Connect() || db->ReadOnly() || platform::LogPutAsidePending(BankPath())) return nullptr;
  if (!CheckFirstOpening(*db)) return nullptr;
  openedAhead = {db, IdentityOf(*db)};
  return db;
}

void HandOverBank(platform::ConnectionPtr db) { handedOver = std::move(db); }

// A file deleted or put in the bank's place, or whose tables changed, since
// the connection was opened ahead is not taken: the window's own opening
// checks it and tells the user.
platform::ConnectionPtr TakeHandedOverBank() {
  platform::ConnectionPtr db = std::move(handedOver);
  handedOver.reset();
  if (!db || !db->Connected() || db->Error() || openedAhead.db.lock() != db || !openedAhead.file ||
      IdentityOf(*db) != openedAhead.file)
    return nullptr;
  BuildMissingIndexesWhenIdle();
  return db;
}

platform::ConnectionPtr OpenBank() {
  auto db = platform::Connection::New();
  db->SetDatabaseFile(BankPath());
  // The bank's name made to lead to another file since the program took its
  // lock: that file is not opened (this copy holds no lock on it), and the
  // user hears so as of a bank replaced.
  if (BankNameLeadsElsewhere()) {
    db->SetError(kFileMoved, "The bank's name leads to another file than the one opened: " + BankPath());
    if (FirstReportOfAction())
      platform::MsgBox("The question bank can no longer be used: " + WriteFailureReason(db.get()) + ".");
    return nullptr;
  }
  const bool connected = db->Connect();
  // A log that another copy of the bank left beside it was put aside as this
  // connection opened the bank: the user hears once where it went. (The
  // splash tells of one its own connection put aside.)
  TellOfTheLogBesideTheBank();
  if (connected && db->ReadOnly() && readOnlyToldFor != BankPath()) {
    readOnlyToldFor = BankPath();
    platform::MsgBox(kBankIsReadOnly);
  }
  if (!connected) {
    // The caller says that the bank cannot be opened; the user hears first
    // why, when the file was taken away or swapped while the program ran.
    using F = platform::Connection::Failure;
    if ((db->LastFailure() == F::Deleted || db->LastFailure() == F::Replaced) && FirstReportOfAction())
      platform::MsgBox("The question bank can no longer be used: " + WriteFailureReason(db.get()) + ".");
    return nullptr;
  }
  // Every window opens its own connection.
  if (!CheckFirstOpening(*db)) return nullptr;
  BuildMissingIndexesWhenIdle();
  return db;
}

platform::ConnectionPtr OpenBankOrQuit() {
  platform::ConnectionPtr db = OpenBank();
  if (db) return db;
  platform::MsgBox("Cannot open the database.  Aborting.");
  // The program's end, as Exit's: typing in the editor asked about, the
  // session stored. Typing the user keeps keeps the program running.
  if (platform::MayQuit()) platform::Quit(0);
  return nullptr;
}

}  // namespace app
