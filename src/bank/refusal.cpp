#include "bank/refusal.h"

namespace bank {

namespace {
// SQLite's words for a column the table lacks: "no such column: Video" (a
// read or an UPDATE), "table Questions has no column named Video" (an INSERT).
std::string MissingColumnOf(const platform::Connection& db) {
  if ((db.ErrorCode() & 0xff) != 1) return "";  // SQLITE_ERROR
  const std::string message = db.ErrorMessage();
  for (const std::string lead : {"no such column: ", " has no column named "}) {
    const size_t at = message.find(lead);
    if (at != std::string::npos) return message.substr(at + lead.size());
  }
  return "";
}
}  // namespace

Refusal RefusalOf(const platform::Connection* db) {
  if (!db) return Refusal{};
  return Refusal{.open = db->Connected(), .failure = db->LastFailure(), .missingColumn = MissingColumnOf(*db)};
}

bool WroteOneRow(platform::Connection& db, const std::string& what) {
  if (db.Changes() == 1) return true;
  db.SetError(1811, what);  // SQLITE_CONSTRAINT_TRIGGER
  return false;
}

}  // namespace bank
