#pragma once
// The counts read ahead of the user a piece at a time through the program's
// counting indexes, so that no piece grows with the bank.

#include <cstdint>
#include <optional>
#include <string>

#include "bank/counts.h"
#include "bank/kept.h"
#include "platform/connection.h"

namespace bank::figures {

// With the program's indexes each figure is one statement, but a statement
// over a whole index grows with the bank (the markers' index at 2,000,000
// questions, a chapter of a bank with few chapters): work done ahead of the
// user (the splash's, the hub's and the score history's first figures) reads
// them in pieces of at most kEntriesPerPiece entries each instead. A piece
// counts the entries of one group of markers after the last rowid counted
// (the entries of a group come in rowid order), and the next group is the
// first entry after the last group in the index's order, so no piece reads
// more than its share of entries however many the bank holds. How far the
// walk got is kept with the figures: a change to the bank empties both.
// Why this way: docs/speed.md, "Every piece of work ahead of the user bounded, with the indexes too".
struct Walk {
  std::optional<Markers> group;  // the group counted; none before the first
  std::optional<int64_t> last;   // the last rowid counted in it
  int inGroup = 0;               // its entries counted so far
  bool done = false;
  ChapterMarkers counted;  // the groups done
};
inline constexpr BankFigure<Walk> kBankWalkSoFar{"whole bank walked so far", OnOwnWrite::Restarted};
inline constexpr SubjectFigure<Walk> kChapterWalkSoFar{"walked so far", OnOwnWrite::Restarted};

// The next piece of the whole bank's counts through the markers' index, kept
// once the last is counted (with `counts` false, only the bank's size, as
// FiguresOf keeps it for a chapter); false when the bank could not be read.
bool BankCountsNextPiece(platform::Connection& db, Kept::Shelf& kept, bool counts);

// The same for the counts of the chapter `upper` (its name upper-cased),
// through its counting index, or through the chapter index without it.
bool ChapterCountsNextPiece(platform::Connection& db, Kept::Shelf& kept, const std::string& upper);

}  // namespace bank::figures
