#include "bank/refusal.h"

namespace bank {

Refusal RefusalOf(const platform::Connection* db) {
  if (!db) return Refusal{};
  return Refusal{.open = db->Connected(), .failure = db->LastFailure()};
}

}  // namespace bank
