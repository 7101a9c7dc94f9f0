#include "bank/table_pass.h"

#include "bank/indexes.h"
#include "bank/missed_pages.h"

namespace bank::figures {

namespace {

// The next piece of the subject's pass (`chapter`, its name upper-cased;
// none for the whole bank); false when the bank could not be read.
bool CountNextPiece(platform::Connection& db, const std::optional<std::string>& chapter, Pass& pass) {
  // The piece's rows grouped by whether they are the chapter's and by their
  // two markers. No arithmetic on rowids: the next piece starts after the
  // largest rowid read.
  const std::string after = pass.last ? " WHERE rowid > ?2" : "";
  const platform::SqlParams params{chapter ? platform::SqlValue(*chapter) : platform::SqlValue(nullptr),
                                   pass.last.value_or(0), int64_t(kRowsPerPiece)};
  int64_t rows = 0;
  std::optional<int64_t> last;
  ChapterMarkers whole, piece;
  const bool read = db.ReadRows(
      "SELECT count(*), max(Place), Ours, typeof(Remember), CAST(Remember AS TEXT), typeof(X), CAST(X AS TEXT) "
      "FROM (SELECT rowid AS Place, UPPER(Chapter) = ?1 AS Ours, Remember, X FROM Questions" +
          after + " ORDER BY rowid LIMIT ?3) GROUP BY Ours, Remember, X",
      params, [&](const platform::Connection::Row& row) {
        const int n = CountIn(row, 1);
        const int64_t place = RowidIn(row, 2);
        rows += n;
        if (!last || place > *last) last = place;
        const auto markers = MarkersIn(row, 4);
        AddGroup(whole, markers, n);
        if (row.IdxField(3) == "1") AddGroup(piece, markers, n);
      });
  if (!read) return false;
  // The subject's missed questions among the piece's rows while the first
  // page is not full: a range of rowids the piece has just read.
  const int missedHere = chapter ? piece.counts.missed : whole.counts.missed;
  const int wanted = kMissedPage - int(pass.missed.questions.size());
  if (last && wanted > 0 && missedHere > 0) {
    platform::SqlParams range{pass.last.value_or(0), *last, int64_t(wanted)};
    if (chapter) range.push_back(*chapter);
    std::optional<MissedQuestions> found = MissedRead(
        db,
        "SELECT rowid, ID, Question FROM Questions WHERE" + std::string(pass.last ? " rowid > ?1 AND" : "") +
            " rowid <= ?2 AND UPPER(X) = 'X'" + (chapter ? " AND UPPER(Chapter) = ?4" : "") +
            " ORDER BY rowid LIMIT ?3",
        range);
    if (!found) return false;
    for (size_t i = 0; i < found->questions.size(); ++i) {
      pass.missed.questions.push_back(std::move(found->questions[i]));
      pass.missed.ids.push_back(std::move(found->ids[i]));
      pass.missed.rows.push_back(found->rows[i]);
    }
    if (!found->questions.empty()) pass.missed.last = found->last;
  }
  Add(pass.bank, whole.counts);
  Merge(pass.chapter, piece);
  if (last) pass.last = last;
  pass.done = rows < kRowsPerPiece;
  return true;
}

}  // namespace

bool CountedInAPass(platform::Connection& db, bool wholeBank) {
  if (wholeBank) return bank::CountedIndex(db).empty();
  return bank::ChapterCountIndex(db).empty() && bank::ChapterIndex(db).empty();
}

bool PassKept(Kept::Shelf& kept, const std::string& subject, bool wholeBank) {
  if (!kept.FindOf(subject, kMissed)) return false;
  if (wholeBank) return kept.Find(kWholeBankCounts) != nullptr;
  return kept.FindOf(subject, kChapterMarkers) && kept.Find(kBankSize);
}

bool CountNextPieceOf(platform::Connection& db, Kept::Shelf& kept, const std::string& subject, bool wholeBank) {
  // The counts kept (adjusted by the program's own writes), the page of
  // missed questions let go of: that page alone is read.
  std::shared_ptr<const ChapterMarkers> markers = wholeBank ? nullptr : kept.FindOf(subject, kChapterMarkers);
  if (wholeBank ? kept.Find(kWholeBankCounts) != nullptr : markers && kept.Find(kBankSize)) {
    std::optional<MissedQuestions> page =
        wholeBank ? MissedPageOfBank(db, std::nullopt) : MissedPageOfChapter(db, subject, *markers, std::nullopt);
    if (!page) return false;
    kept.PutOf(subject, kMissed, std::move(*page));
    return true;
  }
  std::shared_ptr<const Pass> begun = kept.FindOf(subject, kPassSoFar);
  Pass pass = begun ? *begun : Pass{};
  if (!CountNextPiece(db, wholeBank ? std::nullopt : std::optional<std::string>(subject), pass)) return false;
  if (!pass.done) {
    kept.PutOf(subject, kPassSoFar, std::move(pass));
    return true;
  }
  kept.Put(kWholeBankCounts, Finished(pass.bank));
  kept.Put(kBankSize, pass.bank.questions);
  if (!wholeBank) kept.PutOf(subject, kChapterMarkers, std::move(pass.chapter));
  kept.PutOf(subject, kMissed, std::move(pass.missed));
  return true;
}

bool CountTheRestOf(platform::Connection& db, Kept::Shelf& kept, const std::string& subject, bool wholeBank) {
  while (!PassKept(kept, subject, wholeBank))
    if (!CountNextPieceOf(db, kept, subject, wholeBank)) return false;
  return true;
}

}  // namespace bank::figures
