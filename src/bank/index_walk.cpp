#include "bank/index_walk.h"

#include "bank/chapter_counts.h"
#include "bank/indexes.h"

namespace bank::figures {

namespace {

using platform::SqlParams;

// The first group of `through`'s entries (of the chapter `upper`, or all)
// after `after` (from the first without one); none past the last. False when
// the bank could not be read, or holds a marker no TEXT column holds.
bool NextGroup(platform::Connection& db, const std::string& through, const std::optional<std::string>& upper,
               const std::optional<Markers>& after, std::optional<Markers>& next) {
  next.reset();
  const auto first = [&](const std::string& where, const SqlParams& params) {
    return db.ReadRows(std::string("SELECT ") + kGroupMarkers + " INDEXED BY " + through + " WHERE " +
                           (upper ? "UPPER(Chapter) = ?1" : "1") + where + " ORDER BY Remember, X LIMIT 1",
                       params, [&next](const platform::Connection::Row& row) { next = MarkersIn(row, 1); });
  };
  const SqlParams start = upper ? SqlParams{*upper} : SqlParams{};
  if (!after) return first("", start);
  // The same Remember, a later X; else a later Remember.
  SqlParams params = start;
  std::string where;
  if (!Compared("Remember", after->first, params, where) || !Compared("X", after->second, params, where, Against::After) ||
      !first(where, params))
    return false;
  if (next) return true;
  params = start;
  where.clear();
  return Compared("Remember", after->first, params, where, Against::After) && first(where, params);
}

// The next piece of a walk over `through`'s entries (of the chapter `upper`,
// or all); false when the bank could not be read.
bool WalkNextPiece(platform::Connection& db, const std::string& through, const std::optional<std::string>& upper,
                   Walk& w) {
  w.counted.index = through;
  if (!w.group) {
    if (!NextGroup(db, through, upper, std::nullopt, w.group)) return false;
    w.done = !w.group;
  }
  for (int left = kEntriesPerPiece; !w.done && left > 0;) {
    SqlParams params = upper ? SqlParams{*upper} : SqlParams{};
    std::string where;
    if (!Compared("Remember", w.group->first, params, where) || !Compared("X", w.group->second, params, where))
      return false;
    if (w.last) {
      params.push_back(*w.last);
      where += " AND rowid > ?" + std::to_string(params.size());
    }
    const int limit = left;
    // The piece's last entry, `limit` entries on: stepping over entries is
    // cheaper than counting them. Without one the group ends within the
    // piece, and what is left of it is counted.
    const std::string from =
        " FROM Questions INDEXED BY " + through + " WHERE " + (upper ? "UPPER(Chapter) = ?1" : "1") + where;
    SqlParams stepped = params;
    stepped.push_back(int64_t(limit - 1));
    int n = 0;
    std::optional<int64_t> end;
    if (!db.ReadRows("SELECT rowid" + from + " ORDER BY rowid LIMIT 1 OFFSET ?" + std::to_string(stepped.size()),
                     stepped, [&](const platform::Connection::Row& row) { end = RowidIn(row, 1); }))
      return false;
    if (end) {
      n = limit;
      w.last = end;
    } else if (!db.ReadRows("SELECT count(*)" + from, params,
                            [&](const platform::Connection::Row& row) { n = CountIn(row, 1); })) {
      return false;
    }
    w.inGroup += n;
    left -= n;
    if (n == limit) continue;  // the piece's share read
    // The group is done: the next one, found in a step or two of the index.
    AddGroup(w.counted, *w.group, w.inGroup);
    const auto done = w.group;
    if (!NextGroup(db, through, upper, done, w.group)) return false;
    w.last.reset();
    w.inGroup = 0;
    w.done = !w.group;
    --left;
  }
  return true;
}

// A chapter through the chapter index alone (without its counting index), in
// pieces of kRowsPerPiece of its rows in rowid order, as the table's pass
// counts them.
bool ChapterRowsNextPiece(platform::Connection& db, const std::string& upper, Walk& w) {
  const std::string through = ThroughChapterIndex(db);
  ChapterMarkers piece;
  int64_t rows = 0;
  const bool read = db.ReadRows(
      std::string("SELECT count(*), max(Place), typeof(Remember), CAST(Remember AS TEXT), typeof(X), CAST(X AS TEXT) "
                  "FROM (SELECT rowid AS Place, Remember, X FROM Questions") +
          through + " WHERE UPPER(Chapter) = ?1" + (w.last ? " AND rowid > ?2" : "") +
          " ORDER BY rowid LIMIT ?3) GROUP BY Remember, X",
      {upper, w.last.value_or(0), int64_t(kRowsPerPiece)}, [&](const platform::Connection::Row& row) {
        const int n = CountIn(row, 1);
        const int64_t place = RowidIn(row, 2);
        rows += n;
        if (!w.last || place > *w.last) w.last = place;
        AddGroup(piece, MarkersIn(row, 3), n);
      });
  if (!read) return false;
  Merge(w.counted, piece);
  w.done = rows < kRowsPerPiece;
  return true;
}

}  // namespace

bool BankCountsNextPiece(platform::Connection& db, Kept::Shelf& kept, bool counts) {
  std::shared_ptr<const Walk> begun = kept.Find(kBankWalkSoFar);
  Walk w = begun ? *begun : Walk{};
  if (!WalkNextPiece(db, bank::CountedIndex(db), std::nullopt, w)) return false;
  if (!w.done) {
    kept.Put(kBankWalkSoFar, std::move(w));
    return true;
  }
  if (counts) kept.Put(kWholeBankCounts, Finished(w.counted.counts));
  kept.Put(kBankSize, w.counted.counts.questions);
  return true;
}

bool ChapterCountsNextPiece(platform::Connection& db, Kept::Shelf& kept, const std::string& upper) {
  std::shared_ptr<const Walk> begun = kept.FindOf(upper, kChapterWalkSoFar);
  Walk w = begun ? *begun : Walk{};
  const std::string byChapter = bank::ChapterCountIndex(db);
  // Without the counting index, taken from the pass over every chapter once it is done.
  if (const auto every = EveryChapterOf(kept); byChapter.empty() && every && every->done) {
    std::optional<ChapterMarkers> m = ChapterCounts(db, upper, every);
    if (!m) return false;
    kept.PutOf(upper, kChapterMarkers, std::move(*m));
    return true;
  }
  if (!(byChapter.empty() ? ChapterRowsNextPiece(db, upper, w) : WalkNextPiece(db, byChapter, upper, w)))
    return false;
  if (!w.done) {
    kept.PutOf(upper, kChapterWalkSoFar, std::move(w));
    return true;
  }
  w.counted.index = byChapter;
  kept.PutOf(upper, kChapterMarkers, std::move(w.counted));
  return true;
}

}  // namespace bank::figures
