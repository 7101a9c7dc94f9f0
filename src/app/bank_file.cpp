#include "app/bank_file.h"

#include <cstdio>

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "bank/indexes.h"
#include "bank/session_record.h"
#include "bank/transaction.h"
#include "contents/frmContents.h"
#include "platform/build_apart.h"
#include "platform/file_beside.h"
#include "platform/file_identity.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/log_owner.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/idle.h"
#include "platform/text.h"
#include "platform/user_action.h"
#include "platform/guard.h"

namespace app {

namespace {

bool SaveInFirstRow(platform::Connection& db, const std::string& table, const std::string& column,
                    const platform::SqlValue& value) {
  if (!bank::IsPlainIdentifier(column)) {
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
  return true;
}

platform::RecordSetPtr FirstRow(platform::Connection& db, const std::string& table, const std::string& column) {
  if (!bank::IsPlainIdentifier(column)) {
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


bool LacksAnIndex(platform::Connection& db);

// The bank file whose first opening in this run found it whole and writable
// but without some of the program's indexes: they are built as the program
// ends.
std::string indexesWantedFor;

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

// The bank file whose read-only opening the user was told of in this run.
std::string readOnlyToldFor;

// SQLite's code for a file moved while open (SQLITE_READONLY_DBMOVED): the
// connection's failure is then a bank replaced or deleted.
constexpr int kFileMoved = 1032;

}  // namespace

namespace {
std::string NamedBankFolder() { return platform::Child(platform::DocumentsFolder(), "Quillstone Data"); }
std::string BankName() { return platform::Child(NamedBankFolder(), "TQS8D.rsd"); }

// The bank as the program took its lock on it: its name, the real path the
// name led to then, and the file's place on disk.
struct {
  std::string name, path;
  platform::FileStamp place;
} fixedBank;

bool Fixed(const std::string& name) { return !fixedBank.path.empty() && fixedBank.name == name; }

// The bank's file whose log left beside it by another copy the start told
// of, with its read-only opening.
std::string logUnreadToldFor;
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

namespace {
// The words for a write refused in one of the ways a connection tells a
// refusal; `otherwise` for any other.
std::string ReasonOf(platform::Connection::Failure failure, const std::string& otherwise) {
  using F = platform::Connection::Failure;
  switch (failure) {
    case F::ReadOnly:
      return "the question bank is read-only";
    case F::Locked:
      return "another program is using the question bank";
    case F::DiskFull:
      return "the disk is full";
    case F::DiskError:
      return "the disk reported an error as the question bank was written";
    case F::NoRow:
      return "its row is missing from the question bank";
    default:
      return otherwise;
  }
}
}  // namespace

std::string WriteFailureReason(const bank::Refusal& refusal) {
  using F = platform::Connection::Failure;
  switch (refusal.failure) {
    case F::Deleted:
      return "the question bank was deleted while the program was using it";
    case F::Replaced:
      return "the question bank was replaced or changed by another program while this one was using it";
    default:
      break;
  }
  if (!refusal.open) return "the question bank is not open";
  return ReasonOf(refusal.failure, "the question bank refused the change");
}

std::string WriteFailureReason(const platform::Connection* db) { return WriteFailureReason(bank::RefusalOf(db)); }

namespace {
// "<what> could not be saved: <reason>. <then>", once per action.
bool TellNotSaved(const bank::Refusal& refusal, const std::string& what, const std::string& then) {
  if (FirstReportOfAction())
    platform::MsgBox(what + " could not be saved: " + WriteFailureReason(refusal) + "." +
                     (then.empty() ? "" : " " + then));
  return false;
}
}  // namespace

bool StoredOrTold(bool ok, const platform::ConnectionPtr& db, const std::string& what, const std::string& then) {
  return ok || TellNotSaved(bank::RefusalOf(db), what, then);
}

bool RefusalToldBefore(const bank::Refusal& refusal) {
  return refusal.failure == platform::Connection::Failure::ReadOnly && readOnlyToldFor == BankPath();
}

bool RecordedOrTold(const bank::Refusal& refusal, const std::string& what, const std::string& then) {
  return !RefusalToldBefore(refusal) && TellNotSaved(refusal, what, then);
}

bool RecordedOrTold(bool ok, const platform::ConnectionPtr& db, const std::string& what, const std::string& then) {
  return ok || RecordedOrTold(bank::RefusalOf(db), what, then);
}

bool TellChangeRefused(const std::string& message, const bank::Refusal& refusal) {
  if (FirstReportOfAction()) platform::MsgBox(message + ": " + WriteFailureReason(refusal) + ".");
  return false;
}

bool TellChangeRefused(const std::string& message, const platform::Connection* db) {
  return TellChangeRefused(message, bank::RefusalOf(db));
}

bool AllOrNothing(const platform::ConnectionPtr& db, const std::string& failure, const std::function<bool()>& work) {
  const std::optional<bank::Refusal> refused = bank::AllOrNothing(db, work);
  return !refused || TellChangeRefused(failure, *refused);
}

std::string LogPutAsideMessage(const platform::LogPutAside& aside) {
  auto name = [](const std::string& path) { return "\"" + path.substr(path.rfind('/') + 1) + "\""; };
  const std::string where = aside.index.empty() ? name(aside.log) : name(aside.log) + " and " + name(aside.index);
  // Where the bank's name is a link, its log lay beside the file it leads
  // to, and the user is told that folder.
  const std::string folder = aside.log.substr(0, aside.log.rfind('/'));
  const std::string in = folder == platform::RealPath(NamedBankFolder())
                             ? " in the same folder."
                             : " in the folder \"" + folder + "\", where the question bank's file lies.";
  return "The log files beside the question bank belonged to another copy of it, so they were moved, unchanged, to " +
         where + in;
}

std::string LogNotReadMessage(platform::LogNotRead what) {
  const std::string bank = BankPath();
  const std::string log = "\"" + bank.substr(bank.rfind('/') + 1) + "-wal\"";
  if (what == platform::LogNotRead::AnotherCopys)
    return "The log file " + log + " beside the question bank belongs to another copy of it and could not be moved " +
           "away, so it was left in place, unread: the program shows the question bank without it, and stores " +
           "nothing.";
  return "The newest answers are in the log file " + log + " beside the question bank, which this copy cannot " +
         "read from there: they are not shown, and nothing you do will be stored. They are kept, and come back " +
         "when the program is started where it may write beside the bank.";
}

void TellOfTheLogBesideTheBank() {
  platform::LogPutAside aside;
  if (platform::TakeLogPutAside(BankPath(), &aside)) platform::MsgBox(LogPutAsideMessage(aside));
  const platform::LogNotRead what = platform::TakeLogNotRead(BankPath());
  // Another copy's log left unread was told with the start's read-only notice.
  if (what == platform::LogNotRead::AnotherCopys && logUnreadToldFor == BankPath()) return;
  if (what != platform::LogNotRead::None) platform::MsgBox(LogNotReadMessage(what));
}

void TellIfTheLatestAnswersStayBesideTheBank() {
  if (platform::LogNotWrittenBack(BankPath())) platform::MsgBox(kLatestAnswersBesideTheBank);
}

namespace {
// Beside the bank, named from its real path as SQLite names its own files.
std::string NoOneAnsweredFile() { return BankPath() + "-unanswered"; }
}  // namespace

void KeepWhatNoOneAnswered(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  std::string kept;
  for (const std::string& t : texts) kept += t + '\0';
  platform::WriteFileBeside(NoOneAnsweredFile(), kept, BankPath());
}

void TellWhatNoOneAnswered() {
  const std::string file = NoOneAnsweredFile();
  // A few boxes' texts; a name holding anything longer, or anything but a
  // file, is not the program's and is left alone.
  const std::optional<std::string> kept = platform::ReadFileBeside(file, 1 << 20);
  if (!kept) return;
  platform::RemoveFileBeside(file);
  if (kept->empty()) return;
  std::string told = kNoOneAnswered;
  for (size_t at = 0; at < kept->size();) {
    size_t end = kept->find('\0', at);
    if (end == std::string::npos) end = kept->size();
    if (end > at) told += "\n\n" + kept->substr(at, end - at);
    at = end + 1;
  }
  platform::MsgBox(told);
}

namespace {
std::string KeptSessionsFile() { return BankPath() + "-sessions"; }
// Far more than the answers of any session a user gives.
constexpr size_t kKeptSessionsLimit = size_t(1) << 26;

std::vector<bank::EndedSession> SessionsKeptBeside() {
  const std::optional<std::string> text = platform::ReadFileBeside(KeptSessionsFile(), kKeptSessionsLimit);
  if (!text) return {};
  std::optional<std::vector<bank::EndedSession>> sessions = bank::SessionsFromText(*text);
  return sessions ? std::move(*sessions) : std::vector<bank::EndedSession>{};
}
}  // namespace

bool KeepSessionsBesideTheBank(const std::vector<bank::EndedSession>& sessions) {
  // After those an earlier end kept there and no start has stored yet.
  std::vector<bank::EndedSession> kept = SessionsKeptBeside();
  kept.insert(kept.end(), sessions.begin(), sessions.end());
  return platform::WriteFileBeside(KeptSessionsFile(), bank::SessionsAsText(kept), BankPath());
}

void StoreSessionsKeptBesideTheBank(const platform::ConnectionPtr& db) {
  std::vector<bank::EndedSession> kept = SessionsKeptBeside();
  // (A file the program cannot read as its own is left as it is.)
  if (kept.empty()) return;
  std::optional<bank::Refusal> refused;
  size_t stored = 0;
  if (!db || !db->Connected()) refused = bank::Refusal{};
  while (!refused && stored < kept.size()) {
    bank::StoredSession ignored;
    refused = bank::StoreSession(db, kept[stored], ignored);
    if (!refused) ++stored;
  }
  if (stored == kept.size()) {
    platform::RemoveFileBeside(KeptSessionsFile());
    WriteBackBank(db);
    return;
  }
  // Those stored leave the file; the others wait for the next start.
  if (stored > 0) {
    kept.erase(kept.begin(), kept.begin() + std::ptrdiff_t(stored));
    platform::WriteFileBeside(KeptSessionsFile(), bank::SessionsAsText(kept), BankPath());
    WriteBackBank(db);
  }
  platform::MsgBox(std::string(kept.size() == 1 ? "A session" : "Sessions") +
                   " kept beside the question bank when the program last ended could not be saved: " +
                   WriteFailureReason(*refused) + ". " + (kept.size() == 1 ? "It stays" : "They stay") +
                   " there, and the program tries again when it next starts.");
}

void WriteBackBank(const platform::ConnectionPtr& db) {
  if (!db || db->WriteBackLog(platform::Connection::Wait::None) != platform::Connection::WriteBack::Replaced ||
      !FirstReportOfAction())
    return;
  if (db->LastFailure() == platform::Connection::Failure::Replaced && db->Connected() &&
      db->ErrorMessage().rfind("The question bank was replaced by another file", 0) == 0)
    platform::MsgBox(
        "The question bank was replaced by another file while the program ran. Nothing more is stored in it, "
        "and the file is left as it is.");
  else
    platform::MsgBox("This session could not be saved: " + WriteFailureReason(db.get()) + ".");
}

bool PrintedOrTold(platform::PrintPage& page, const std::string& what) {
  if (page.Finish()) return true;
  if (FirstReportOfAction()) platform::MsgBox(what + " could not be printed: " + page.Failure() + ".");
  return false;
}

namespace {


bool NameTaken(platform::Connection& db, const std::string& name) {
  auto rs = db.SQLSelect("SELECT count(*) AS Taken FROM sqlite_master WHERE UPPER(name) = UPPER(?)", {name});
  return !rs || rs->IntField("Taken") > 0;
}

// The program's index, found by what it is rather than by its name: an index
// of another table, of other columns or partial that bears the name is not
// it. When the bank has none, one is made under the name, or under the name
// with a number after it when another index (or a table) holds the name.
// Read-only, busy or without the table: the bank is used as it is, and no
// error is left behind.
// `failure` takes why the build failed (the statements after it forget).
std::string EnsureIndex(platform::Connection& db, const char* name, const char* definition,
                        platform::Connection::Failure* failure = nullptr) {
  std::string found = bank::IndexAs(db, definition);
  if (!found.empty()) return found;
  std::string free = name;
  for (int n = 2; n < 100 && NameTaken(db, free); ++n) free = name + std::to_string(n);
  if (db.SQLExecute("CREATE INDEX " + free + " " + definition)) return free;
  if (failure) *failure = db.LastFailure();
  return bank::IndexAs(db, definition);
}

bool LacksAnIndex(platform::Connection& db) {
  auto rs = db.SQLSelect("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
  if (!rs) return false;
  // The indexes' shapes, each as IndexAs compares them: one read of the schema for all.
  std::vector<std::string> shapes;
  for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext())
    if (const std::string name = rs->Field("name"); bank::IsPlainIdentifier(name)) {
      const std::string shape = bank::Shape(rs->Field("sql")), head = "CREATEINDEX" + bank::Shape(name);
      if (shape.rfind(head, 0) == 0) shapes.push_back(shape.substr(head.size()));
    }
  for (const bank::ProgramIndex& index : bank::kIndexes)
    if (std::find(shapes.begin(), shapes.end(), bank::Shape(index.definition)) == shapes.end()) return true;
  return false;
}

}  // namespace

namespace {

// The connection the bank's schema is read on while some indexes are left
// to build (which are missing, under which free name), on the program's
// thread. It stays open while a build runs apart, so that the program
// always has the file open then (the last connection of the program to
// close writes the log back and leaves the log's mode).
// Never destroyed with the program's statics: a connection closed from a
// static destructor would reach the registry of open files after it is gone.
// The program's end lets it go first (LetTheIndexesWait).
platform::ConnectionPtr& indexBuilder = *new platform::ConnectionPtr;
// Builds refused because another program was writing the bank; after a few
// the indexes wait for the next run.
int indexBuildsLocked = 0;
constexpr int kIndexBuildsLockedAtMost = 3;
// Counts the program's ends (LetTheIndexesWait): the end of a build begun
// before one is told after it, from the event loop, and asks for nothing.
int indexRun = 0;

void NoIndexesWanted() {
  indexesWantedFor.clear();
  indexBuilder.reset();
}

// The builder's connection, opened when none is; null when the bank is no
// longer the one the indexes are wanted for, cannot be opened or is no
// longer a whole one (left as it is: the user was told of it when it
// mattered), or no index is wanted.
platform::Connection* Builder() {
  if (indexesWantedFor.empty() || indexesWantedFor != BankPath()) {
    NoIndexesWanted();
    return nullptr;
  }
  if (!indexBuilder) {
    if (BankNameLeadsElsewhere()) {
      NoIndexesWanted();
      return nullptr;
    }
    indexBuilder = platform::Connection::New();
    indexBuilder->SetDatabaseFile(BankPath());
    if (!indexBuilder->Connect() || indexBuilder->ReadOnly() || !HoldsTheProgramsTables(*indexBuilder)) {
      NoIndexesWanted();
      return nullptr;
    }
  }
  return indexBuilder.get();
}

// The statement that makes the next index the bank lacks, under its name or
// a free one (as EnsureIndex names it); "" when none is left.
std::string NextIndexStatement(platform::Connection& db) {
  for (const bank::ProgramIndex& index : bank::kIndexes) {
    if (!bank::IndexAs(db, index.definition).empty()) continue;
    std::string free = index.name;
    for (int n = 2; n < 100 && NameTaken(db, free); ++n) free = index.name + std::to_string(n);
    return "CREATE INDEX " + free + " " + index.definition;
  }
  return "";
}

// How the build of `statement` apart ended, on the program's thread.
void IndexBuiltApart(int run, const std::string& statement, platform::BuiltApart how,
                     platform::Connection::Failure failure, const std::string& why) {
  using B = platform::BuiltApart;
  if (run != indexRun) return;
  switch (how) {
    case B::Done:
      // The next one at once: nothing of the user's waits for it. A build's
      // commit is a change of the bank to every other connection, which drops
      // the figures they keep: after the last one, the table of contents
      // reads the figures it shows again while the user does nothing, so
      // that its next click does not count the whole bank.
      // Why this way: docs/speed.md, "The program's indexes built while the user does nothing (built when it ends, before)".
      if (platform::Connection* db = Builder(); db && NextIndexStatement(*db).empty()) {
        NoIndexesWanted();
        if (auto* hub = dynamic_cast<class ui::frmContents*>(platform::Registry::Find(typeid(class ui::frmContents))))
          hub->ReadFiguresAheadWhenIdle();
        return;
      }
      BuildMissingIndexesWhenIdle(0);
      return;
    case B::GaveWay:
      // The user is at work: the same again after the next quiet second.
      BuildMissingIndexesWhenIdle();
      return;
    case B::Locked:
      // Another program writing the bank: tried again the next time the
      // user does nothing, a few times.
      if (++indexBuildsLocked < kIndexBuildsLockedAtMost) BuildMissingIndexesWhenIdle();
      else NoIndexesWanted();
      return;
    case B::NotInLog:
    case B::Stopped:
      NoIndexesWanted();
      return;
    case B::Failed:
      break;
  }
  // Another program may have made the index (or taken its name) meanwhile:
  // the schema says what is left.
  platform::Connection* db = Builder();
  if (db && NextIndexStatement(*db) != statement) {
    BuildMissingIndexesWhenIdle();
    return;
  }
  if (db && FirstReportOfAction())
    platform::MsgBox("The question bank's indexes could not be added: " + ReasonOf(failure, why) + ".");
  NoIndexesWanted();
}

// The next index the bank lacks, begun apart; true when there is nothing
// more to do now (none left, one begun, or the bank can take none).
// Why this way: docs/speed.md, "The program's indexes built while the user does nothing (built when it ends, before)".
bool BeginNextIndex() {
  if (platform::BuildingApart()) return true;  // its end asks for the next
  platform::Connection* db = Builder();
  if (!db) return true;
  const std::string statement = NextIndexStatement(*db);
  if (statement.empty()) {
    NoIndexesWanted();
    return true;
  }
  if (!platform::BuildApart(BankPath(), statement,
                            [run = indexRun, statement](platform::BuiltApart how, platform::Connection::Failure failure,
                                                        const std::string& why) {
                              IndexBuiltApart(run, statement, how, failure, why);
                            }))
    NoIndexesWanted();
  return true;
}

// The next index the bank lacks built on the builder's connection, on the
// program's thread; true when none is left (or the bank can no longer take
// them: the user is told why when a build fails for another reason than a
// busy bank, once).
bool BuildNextIndex() {
  platform::Connection* db = Builder();
  if (!db) return true;
  for (const bank::ProgramIndex& index : bank::kIndexes) {
    if (!bank::IndexAs(*db, index.definition).empty()) continue;
    auto failure = platform::Connection::Failure::None;
    if (!EnsureIndex(*db, index.name, index.definition, &failure).empty()) return false;
    if (failure == platform::Connection::Failure::Locked) {
      if (++indexBuildsLocked < kIndexBuildsLockedAtMost) return false;
      break;
    }
    TellChangeRefused("The question bank's indexes could not be added", db);
    break;
  }
  NoIndexesWanted();
  return true;
}

}  // namespace

void BuildMissingIndexesWhenIdle(int quietMs) {
  // Held by the work while it waits: asked once, and again once it is done
  // or was dropped (the program's windows all closed).
  static const auto waiting = std::make_shared<bool>();
  if (waiting.use_count() > 1 || platform::BuildingApart() || indexesWantedFor.empty() ||
      indexesWantedFor != BankPath())
    return;
  platform::WhenIdle(
      [held = waiting] {
        (void)held;
        return BeginNextIndex();
      },
      quietMs);
}

void BuildMissingIndexes() {
  platform::StopBuildingApart();
  while (!BuildNextIndex()) {
  }
}

void LetTheIndexesWait() {
  platform::StopBuildingApart();
  ++indexRun;
  NoIndexesWanted();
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
