#pragma once
// The bank's size and the whole bank's counts in one statement each, and the
// bank's size counted apart on a bank of millions.

#include <optional>
#include <string>

#include "bank/figures.h"
#include "bank/kept.h"
#include "platform/connection.h"

namespace bank::figures {

// The whole bank's counts, only with the markers' index: its entries grouped
// by their markers in one pass, as a chapter's are (the entries come in the
// groups' order, so nothing is sorted and no row of the table is read).
// Why this way: docs/speed.md, "The counting indexes (`QuestionsCounted`, `QuestionsCountedByChapter`, `QuestionsMissed`)".
std::optional<Counts> BankCounts(platform::Connection& db);

// The bank's size, counted over a whole index, whose pages are read once
// for it (and not kept in SQLite's cache).
// Why this way: docs/speed.md, "Passes give back the cache (`SQLSelectPassing`)".
std::optional<int> BankSize(platform::Connection& db);

// Whether the bank's size is one count of few enough entries to be one
// piece: no more than the span of the table's rowids, read at either end of
// the table (a bank whose rowids lie far apart counts in pieces).
// Why this way: docs/speed.md, "The bank's size counted at once when the table's rowids span little".
bool CountedAtOnce(platform::Connection& db);

// The index through which a count apart reads the bank's size: the one
// SQLite counts a whole table through (the narrowest by its reckoning, not
// always the markers' index); "" when it counts the table itself.
std::string IndexCountedApart(platform::Connection& db);

// Begins counting the bank's size apart (see CountBankSizeApart in
// figures.h), kept on `kept` when it comes; nothing when it is kept, is
// being counted, or is counted at once.
void CountApartOnShelf(platform::Connection& db, Kept::Shelf& kept);

// The bank's size being counted apart: kept while the count runs, so a
// change of the bank lets go of it, and a count that comes after that is
// not taken.
struct CountingApart {};
inline constexpr BankFigure<CountingApart> kCountingApart{"bank size counted apart", OnOwnWrite::Restarted};

}  // namespace bank::figures
