// Telling the user that a write failed (bank_reports.h): one reporter per
// kind of failure, each failure told once per user action.

#include "app/bank_reports.h"

#include <optional>

#include "app/bank_file.h"
#include "app/bank_file_shared.h"
#include "bank/transaction.h"
#include "platform/guard.h"
#include "platform/seams.h"
#include "platform/user_action.h"

namespace app {

using namespace bank_file;

namespace {
// The action in which a failed write was last told.
uint64_t reportedInAction = 0;
}  // namespace

// Asking uses up the action's turn: the first call in action 7 stores 7 and returns true, a second
// finds 7 and returns false, and action 8 is told again. So call it only when a message follows at
// once. The stored number is shared by every reporter, whatever kind of failure each tells.
bool bank_file::FirstReportOfAction() {
  if (platform::HandlerDepth() == 0) return true;
  const uint64_t action = platform::CurrentUserAction();
  if (action == reportedInAction) return false;
  reportedInAction = action;
  return true;
}

// Deleted and Replaced have no case here and come out as `otherwise`; WriteFailureReason words
// those two before it falls back on this.
std::string bank_file::ReasonOf(platform::Connection::Failure failure, const std::string& otherwise) {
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

std::string WriteFailureReason(const bank::Refusal& refusal) {
  using F = platform::Connection::Failure;
  // Tested ahead of `open`, so that a refusal that is both Deleted and not open names the
  // deletion, the more telling reason.
  switch (refusal.failure) {
    case F::Deleted:
      return "the question bank was deleted while the program was using it";
    case F::Replaced:
      return "the question bank was replaced or changed by another program while this one was using it";
    default:
      break;
  }
  if (!refusal.open) return "the question bank is not open";
  // A bank made before a column was added to its table.
  if (refusal.failure == F::Other && !refusal.missingColumn.empty())
    return "the question bank has no column \"" + refusal.missingColumn + "\"";
  return ReasonOf(refusal.failure, "the question bank refused the change");
}

// Reads the failure off the connection, so call it before another statement runs there and
// replaces what it holds.
std::string WriteFailureReason(const platform::Connection* db) { return WriteFailureReason(bank::RefusalOf(db)); }

namespace {
// "<what> could not be saved: <reason>. <then>", once per action.
bool TellNotSaved(const bank::Refusal& refusal, const std::string& what, const std::string& then) {
  // False comes back even when the box is held back, so a caller can return this result directly;
  // `then` is lost along with the box.
  if (FirstReportOfAction())
    platform::MsgBox(what + " could not be saved: " + WriteFailureReason(refusal) + "." +
                     (then.empty() ? "" : " " + then));
  return false;
}
}  // namespace

bool StoredOrTold(bool ok, const platform::ConnectionPtr& db, const std::string& what, const std::string& then) {
  return ok || TellNotSaved(bank::RefusalOf(db), what, then);
}

// The path is compared because the notice counts for one file only: being told of another bank
// silences nothing here.
bool RefusalToldBefore(const bank::Refusal& refusal) {
  return refusal.failure == platform::Connection::Failure::ReadOnly && readOnlyToldFor == BankPath();
}

// False either way. A refusal told before stops ahead of FirstReportOfAction, so it leaves the
// action's turn to a later, different failure.
bool RecordedOrTold(const bank::Refusal& refusal, const std::string& what, const std::string& then) {
  return !RefusalToldBefore(refusal) && TellNotSaved(refusal, what, then);
}

bool RecordedOrTold(bool ok, const platform::ConnectionPtr& db, const std::string& what, const std::string& then) {
  return ok || RecordedOrTold(bank::RefusalOf(db), what, then);
}

bool TellChangeRefused(const std::string& message, const bank::Refusal& refusal) {
  // RefusalToldBefore is not asked: a change refused on a bank already announced as read-only is
  // still told.
  if (FirstReportOfAction()) platform::MsgBox(message + ": " + WriteFailureReason(refusal) + ".");
  return false;
}

bool TellChangeRefused(const std::string& message, const platform::Connection* db) {
  return TellChangeRefused(message, bank::RefusalOf(db));
}

bool AllOrNothing(const platform::ConnectionPtr& db, const std::string& failure, const std::function<bool()>& work) {
  // An empty optional means that everything was stored; otherwise TellChangeRefused's constant
  // false becomes the result.
  const std::optional<bank::Refusal> refused = bank::AllOrNothing(db, work);
  return !refused || TellChangeRefused(failure, *refused);
}

}  // namespace app
