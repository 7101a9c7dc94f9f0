// What lies beside the bank and what the user is told of it: the bank's log
// (put aside, left unread, written back), the questions no one answered at
// a system's end, and the sessions the bank refused at the program's end.

#include "app/bank_beside.h"

#include <optional>
#include <vector>

#include "app/bank_file.h"
#include "app/bank_file_shared.h"
#include "app/bank_reports.h"
#include "bank/session_record.h"
#include "platform/file_beside.h"
#include "platform/file_identity.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/log_owner.h"
#include "platform/seams.h"

namespace app {

using namespace bank_file;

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

}  // namespace app
