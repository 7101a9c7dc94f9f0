#include "bank/transaction.h"

#include "app/bank.h"
#include "platform/long_work.h"

namespace bank {

bool AllOrNothing(const platform::ConnectionPtr& db, const std::string& failure, const std::function<bool()>& work) {
  if (!db) return app::ReportFailedWrite(failure, nullptr);
  // Renumbering or clearing a large bank takes a while: the user sees it go
  // on (platform/long_work.h).
  platform::LongWork progress(*db);
  Transaction transaction(db);
  if (transaction.Began() && work() && transaction.Commit()) return true;
  // Told while the connection still holds the failure; the transaction is
  // rolled back when it goes out of scope.
  progress.End();
  return app::ReportFailedWrite(failure, db.get());
}

}  // namespace bank
