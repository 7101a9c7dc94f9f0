#include "bank/transaction.h"

#include "platform/long_work.h"

namespace bank {

std::optional<Refusal> AllOrNothing(const platform::ConnectionPtr& db, const std::function<bool()>& work) {
  if (!db) return RefusalOf(nullptr);
  // Renumbering or clearing a large bank takes a while: the user sees it go
  // on (platform/long_work.h).
  platform::LongWork progress(*db);
  Transaction transaction(db);
  if (transaction.Began() && work() && transaction.Commit()) return std::nullopt;
  // Taken while the connection still holds the failure; the transaction is
  // rolled back when it goes out of scope.
  progress.End();
  return RefusalOf(db);
}

}  // namespace bank
