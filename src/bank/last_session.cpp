/*
 * Reads and rewrites the settings row that holds the last session. Both functions take the row
 * with the lowest rowid, so a later read finds what was written as long as that row stays first.
 */
#include "bank/last_session.h"

#include "bank/refusal.h"

namespace bank {

namespace {
constexpr int kRowMissing = 12;  // SQLITE_NOTFOUND: the row is missing
}

std::optional<LastSession> ReadLastSession(platform::Connection& db) {
  platform::RecordSetPtr row = db.SQLSelect(
      "SELECT Correct, Incorrect, Score, Count, balloon, Date1, Time1, Total, Chapter FROM Settings1 ORDER BY rowid "
      "LIMIT 1");
  if (!row) return std::nullopt;
  row->MoveFirst();
  // The values fill LastSession by position and are all text, so a reordered member would still
  // compile and take another column's value.
  return LastSession{row->Field("Correct"), row->Field("Incorrect"), row->Field("Score"),
                     row->Field("Count"),   row->Field("balloon"),   row->Field("Date1"),
                     row->Field("Time1"),   row->Field("Total"),     row->Field("Chapter")};
}

bool WriteLastSession(platform::Connection& db, const LastSession& last) {
  platform::RecordSetPtr settings = db.SQLSelect("SELECT rowid AS RowNumber FROM Settings1 ORDER BY rowid LIMIT 1");
  if (!settings) return false;
  settings->MoveFirst();
  // An UPDATE that matches no row still succeeds in SQLite, so the missing row is caught here and
  // given its own error.
  if (settings->AtEnd()) {
    db.SetError(kRowMissing, "no settings row");
    return false;
  }
  if (!db.SQLExecute(
          "UPDATE Settings1 SET Correct = ?, Incorrect = ?, Score = ?, Count = ?, balloon = ?, Date1 = ?, Time1 = ?, "
          "Total = ?, Chapter = ? WHERE rowid = ?",
          {last.correct, last.incorrect, last.score, last.count, last.stopwatch, last.date, last.time, last.shown,
           last.chapter, int64_t(settings->IntField("RowNumber"))}))
    return false;
  return WroteOneRow(db, "the settings row was not changed");
}

}  // namespace bank
