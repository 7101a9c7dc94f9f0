#include "bank/figures.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "bank/bank_size.h"
#include "bank/chapter_counts.h"
#include "bank/counts.h"
#include "bank/index_walk.h"
#include "bank/indexes.h"
#include "bank/keys.h"
#include "bank/kept.h"
#include "bank/missed_pages.h"
#include "bank/table_pass.h"
#include "platform/build_apart.h"
#include "platform/text.h"

namespace bank::figures {

namespace {
// How long a piece waits for the bank's size counted apart: well within a
// frame, so input is never held.
constexpr int kCountWaitMs = 4;
}  // namespace

std::optional<Figures> FiguresOf(platform::Connection& db, const std::string& key, bool listMissed) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  Figures f;
  if (bank::IsWholeBankKey(key)) {
    // Without the markers' index, the rest of a pass begun in pieces.
    if (CountedInAPass(db, true) &&
        (!kept.Find(kWholeBankCounts) || (listMissed && !kept.FindOf(WholeBankShelf(), kMissed))) &&
        !CountTheRestOf(db, kept, WholeBankShelf(), true))
      return std::nullopt;
    auto counts = kept.Get(kWholeBankCounts, [&] { return BankCounts(db); });
    if (!counts) return std::nullopt;
    f.counts = *counts;
    if (listMissed) {
      f.missed = kept.GetOf(WholeBankShelf(), kMissed, [&] { return MissedPageOfBank(db, std::nullopt); });
      if (!f.missed) return std::nullopt;
    }
    return f;
  }
  const std::string upper = platform::UpperASCII(key);
  // Without an index of the chapters, the rest of a pass begun in pieces.
  if (CountedInAPass(db, false) && !CountTheRestOf(db, kept, upper, false)) return std::nullopt;
  auto markers = kept.GetOf(upper, kChapterMarkers, [&] { return ChapterCounts(db, upper, EveryChapterOf(kept)); });
  // The bank's size stays while the bank does, whatever is chosen.
  auto bank = markers ? kept.Get(kBankSize, [&] { return BankSize(db); }) : nullptr;
  if (!markers || !bank) return std::nullopt;
  f.counts = markers->counts;
  f.counts.bankQuestions = *bank;
  if (!listMissed) {
    f.missed = kept.FindOf(upper, kMissed);
    return f;
  }
  f.missed = kept.GetOf(upper, kMissed, [&] { return MissedPageOfChapter(db, upper, *markers, std::nullopt); });
  if (!f.missed) return std::nullopt;
  return f;
}

bool ReadsEveryRow(platform::Connection& db, const std::string& key) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  const bool all = bank::IsWholeBankKey(key);
  const std::string subject = all ? WholeBankShelf() : platform::UpperASCII(key);
  return CountedInAPass(db, all) && !PassKept(kept, subject, all);
}

// Why this way: docs/speed.md, "The first figures' pages read ahead from the splash's opening".
platform::PagesAhead PagesOfFiguresOf(platform::Connection& db, const std::string& key) {
  const std::string counted = bank::CountedIndex(db);
  if (counted.empty()) return {};
  // The bank's size, and the whole bank's counts, read every entry of the
  // markers' index.
  platform::PagesAhead ahead{{counted}, {}};
  const int64_t page = kMissedPage;
  if (bank::IsWholeBankKey(key)) {
    ahead.statements.push_back(
        {"SELECT rowid, ID, Question FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid LIMIT ?", {page}});
    return ahead;
  }
  const std::string byChapter = bank::ChapterCountIndex(db);
  if (key.empty() || byChapter.empty()) return ahead;
  // On a bank of millions the size is counted apart, through the index
  // SQLite counts with, which is read ahead in place of the markers'.
  if (!CountedAtOnce(db))
    if (std::string apart = IndexCountedApart(db); !apart.empty()) ahead.indexes = {std::move(apart)};
  // The chapter's entries of its counting index, and the rows of its first
  // missed questions.
  const std::string upper = platform::UpperASCII(key);
  ahead.statements.push_back(
      {"SELECT count(*) FROM Questions INDEXED BY " + byChapter + " WHERE UPPER(Chapter) = ?", {upper}});
  ahead.statements.push_back(
      {"SELECT rowid, ID, Question FROM Questions WHERE rowid IN (SELECT rowid FROM Questions INDEXED BY " + byChapter +
           " WHERE UPPER(Chapter) = ?1 AND UPPER(X) = 'X' ORDER BY rowid LIMIT ?2)",
       {upper, page}});
  return ahead;
}

std::optional<int> QuestionsOf(platform::Connection& db, const std::string& key) {
  Kept& kept = KeptFigures();
  if (bank::IsWholeBankKey(key)) {
    if (auto size = kept.FindUnchanged(kBankSize)) return *size;
    if (auto counts = kept.FindUnchanged(kWholeBankCounts)) return counts->questions;
    auto size = kept.Of(db).Get(kBankSize, [&] { return BankSize(db); });
    return size ? std::optional<int>(*size) : std::nullopt;
  }
  const std::string upper = platform::UpperASCII(key);
  if (auto markers = kept.FindOfUnchanged(upper, kChapterMarkers)) return markers->counts.questions;
  // The pass over every chapter, which the table of contents' connection keeps.
  auto every = kept.FindUnchanged(kEveryChapter);
  auto markers =
      kept.Of(db).GetOf(upper, kChapterMarkers, [&] { return ChapterCounts(db, upper, every ? *every : nullptr); });
  return markers ? std::optional<int>(markers->counts.questions) : std::nullopt;
}

std::optional<int> MarkRowsOf(platform::Connection& db, int upTo) {
  // Kept by whichever window's connection counted it (the list before).
  if (auto rows = KeptFigures().FindUnchanged(kMarkRows); rows && (rows->all || upTo < rows->rows))
    return std::min(rows->rows, upTo);
  // One row more than asked for: a count that stops short of it has found
  // the table's whole number, and one that reaches it knows as many rows at
  // least (a list as long as the table, the whole bank's, asks no more).
  platform::RecordSetPtr n = db.SQLSelect(
      "SELECT count(*) AS MarkRows FROM (SELECT 1 FROM Mark ORDER BY rowid LIMIT ?)", {int64_t(upTo) + 1});
  if (!n) return std::nullopt;
  const int64_t rows = n->IntField("MarkRows");
  // Counted inside a transaction of the connection's own, it may hold rows
  // not committed yet: not kept.
  if (platform::OwnWritesNow(db).valid && (rows <= upTo || upTo < std::numeric_limits<int>::max()))
    KeptFigures().PutUnchanged(db, kMarkRows,
                               MarkRows{int(std::min<int64_t>(rows, std::numeric_limits<int>::max())), rows <= upTo});
  return int(std::min<int64_t>(rows, upTo));
}

bool WholeBankCountsKept(platform::Connection& db) {
  return KeptFigures().Of(db).Find(kWholeBankCounts) != nullptr;
}

bool CountEveryChapterNextPiece(platform::Connection& db, bool begin) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  std::shared_ptr<EveryChapter> every = EveryChapterOf(kept);
  if ((every && every->done) || (!every && !begin) || !EveryChapterWanted(db)) return true;
  if (!every) {
    every = std::make_shared<EveryChapter>();
    kept.Put(kEveryChapter, every);
  }
  return !EveryChapterNextPiece(db, *every) || every->done;
}

// Why this way: docs/speed.md, "The table of contents' bank opened while the splash stands, a piece at a time".
bool ReadNextFigureOf(platform::Connection& db, const std::string& key, bool waited) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  if (bank::IsWholeBankKey(key)) {
    // Without the markers' index, the next piece of the pass.
    if (CountedInAPass(db, true))
      return PassKept(kept, WholeBankShelf(), true) || !CountNextPieceOf(db, kept, WholeBankShelf(), true);
    if (!kept.Find(kWholeBankCounts)) return !BankCountsNextPiece(db, kept, true);
    kept.GetOf(WholeBankShelf(), kMissed, [&] { return MissedPageOfBank(db, std::nullopt); });
    return true;
  }
  const std::string upper = platform::UpperASCII(key);
  // Without an index of the chapters, or without the markers' index (the
  // bank's size would be a pass over the table in any case), the next piece
  // of the pass, which counts both.
  if (CountedInAPass(db, false) || CountedInAPass(db, true))
    return PassKept(kept, upper, false) || !CountNextPieceOf(db, kept, upper, false);
  auto markers = kept.FindOf(upper, kChapterMarkers);
  if (!markers) return !ChapterCountsNextPiece(db, kept, upper);
  if (!kept.Find(kBankSize)) {
    // Counted apart, or by another window's connection, meanwhile.
    platform::TellCountedApart();
    if (auto size = KeptFigures().FindUnchanged(kBankSize)) {
      kept.Put(kBankSize, *size);
      return false;
    }
    if (!waited || !CountedAtOnce(db)) {
      CountApartOnShelf(db, kept);
      // A walk beside the count would read the markers' index as well, from
      // the disk on a cold start: the piece waits a moment for the count
      // instead, and the walk goes on only where no count runs.
      if (platform::CountingApart()) {
        platform::WaitForCountApart(std::chrono::milliseconds(kCountWaitMs));
        return false;
      }
      return !BankCountsNextPiece(db, kept, false);
    }
    const std::optional<int> size = BankSize(db);
    if (!size) return true;
    kept.Put(kBankSize, *size);
    return false;
  }
  kept.GetOf(upper, kMissed, [&] { return MissedPageOfChapter(db, upper, *markers, std::nullopt); });
  return true;
}

void CountBankSizeApart(platform::Connection& db) {
  if (db.Connected() && !bank::CountedIndex(db).empty()) CountApartOnShelf(db, KeptFigures().Of(db));
}

std::optional<MissedQuestions> MissedPageOf(platform::Connection& db, const std::string& key, int64_t after) {
  if (bank::IsWholeBankKey(key)) return MissedPageOfBank(db, after);
  // The chapter's groups of markers as kept, or counted again and not kept:
  // the figures kept stay those of the subject last asked for.
  const std::string upper = platform::UpperASCII(key);
  Kept::Shelf& kept = KeptFigures().Of(db);
  std::shared_ptr<const ChapterMarkers> markers = kept.FindOf(upper, kChapterMarkers);
  if (!markers) {
    std::optional<ChapterMarkers> counted = ChapterCounts(db, upper, EveryChapterOf(kept));
    if (!counted) return std::nullopt;
    markers = std::make_shared<const ChapterMarkers>(std::move(*counted));
  }
  return MissedPageOfChapter(db, upper, *markers, after);
}

}  // namespace bank::figures
