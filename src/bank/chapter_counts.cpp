#include "bank/chapter_counts.h"

#include <limits>

#include "bank/indexes.h"

namespace bank::figures {

std::shared_ptr<EveryChapter> EveryChapterOf(Kept::Shelf& kept) {
  auto held = kept.Find(kEveryChapter);
  return held ? *held : nullptr;
}

bool EveryChapterWanted(platform::Connection& db) {
  return bank::ChapterCountIndex(db).empty() && !bank::ChapterIndex(db).empty();
}

bool EveryChapterNextPiece(platform::Connection& db, EveryChapter& every) {
  int64_t rows = 0;
  std::optional<int64_t> last;
  std::map<std::string, ChapterMarkers> piece;
  const bool read = db.ReadRows(
      std::string("SELECT count(*), max(Place), Upper IS NOT NULL, Upper, typeof(Remember), CAST(Remember AS TEXT), "
                  "typeof(X), CAST(X AS TEXT) FROM (SELECT rowid AS Place, UPPER(Chapter) AS Upper, Remember, X "
                  "FROM Questions") +
          (every.last ? " WHERE rowid > ?1" : "") + " ORDER BY rowid LIMIT ?2) GROUP BY Upper, Remember, X",
      {every.last.value_or(0), int64_t(kRowsPerPiece)}, [&](const platform::Connection::Row& row) {
        const int n = CountIn(row, 1);
        const int64_t place = RowidIn(row, 2);
        rows += n;
        if (!last || place > *last) last = place;
        if (row.IdxField(3) == "1") AddGroup(piece[std::string(row.IdxField(4))], MarkersIn(row, 5), n);
      });
  if (!read) return false;
  for (const auto& [upper, markers] : piece) Merge(every.chapters[upper], markers);
  if (last) every.last = last;
  // An empty table is done after its first piece, which read nothing.
  if (!every.last) every.last = std::numeric_limits<int64_t>::min();
  every.done = rows < kRowsPerPiece;
  return true;
}

// Why this way: docs/speed.md, "No covering index for the chapter's counts (a decision)".
std::optional<ChapterMarkers> ChapterCounts(platform::Connection& db, const std::string& upper,
                                            const std::shared_ptr<const EveryChapter>& every) {
  const std::string index = bank::ChapterCountIndex(db);
  // Without the counting index, from the pass over every chapter as far as
  // it got; the missed questions' page is read through the chapter index,
  // as without the pass (no counting index named).
  if (index.empty() && every && every->last) {
    ChapterMarkers m;
    if (auto it = every->chapters.find(upper); it != every->chapters.end()) m = it->second;
    if (!every->done) {
      std::optional<ChapterMarkers> rest = GroupedInOnePass(db, ThroughChapterIndex(db),
                                                            " WHERE UPPER(Chapter) = ?1 AND rowid > ?2",
                                                            {upper, *every->last});
      if (!rest) return std::nullopt;
      Merge(m, *rest);
    }
    m.index.clear();
    return m;
  }
  // Through the chapter's counting index; without it, through the chapter index.
  std::optional<ChapterMarkers> m = GroupedInOnePass(
      db, index.empty() ? ThroughChapterIndex(db) : " INDEXED BY " + index, " WHERE UPPER(Chapter) = ?", {upper});
  if (m) m->index = index;
  return m;
}

}  // namespace bank::figures
