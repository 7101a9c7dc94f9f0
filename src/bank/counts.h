#pragma once
// How the figures count questions: by their two markers as stored, a group
// of questions for each pair of them, and the counts kept of the whole bank
// and of a chapter.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bank/figures.h"
#include "bank/kept.h"
#include "platform/connection.h"

namespace bank::figures {

// The whole bank's figures are kept under its key upper-cased, as a
// chapter's are under its name.
const std::string& WholeBankShelf();

// A marker as the counting index holds it: its storage class ("null",
// "text" or "blob"; the columns are TEXT, so no number is stored) and its
// bytes.
struct StoredMarker {
  std::string type, bytes;

  // Whether it is the letter, in either case, as CAST(marker AS TEXT) IN
  // ('X', 'x') and UPPER(marker) = 'X' match it: a text or a blob of that
  // one byte.
  bool Is(char upper) const {
    return type != "null" && bytes.size() == 1 && (bytes[0] == upper || bytes[0] == upper - 'A' + 'a');
  }
  bool operator==(const StoredMarker&) const = default;
};

// A group's markers: Remember, X.
using Markers = std::pair<StoredMarker, StoredMarker>;

// The markers of a group as a statement reads them, after its count: their
// storage classes and their bytes, from the questions' table.
inline constexpr const char* kGroupMarkers =
    "typeof(Remember), CAST(Remember AS TEXT), typeof(X), CAST(X AS TEXT) FROM Questions";

// A count read as text.
int CountIn(const platform::Connection::Row& row, int field);
// A rowid read as text.
int64_t RowidIn(const platform::Connection::Row& row, int field);
// Both markers of a group, from a row of kGroupMarkers whose first field is
// `at`.
Markers MarkersIn(const platform::Connection::Row& row, int at);

// A chapter's counts, and the groups of markers its missed questions are in.
struct ChapterMarkers {
  Counts counts;
  std::vector<Markers> missedGroups;
  std::string index;  // the counting index they were counted through; "" for none
};

// Adds a group of `n` questions. A question is unanswered while Remember is
// R, answered once it is X, missed while X is X, and correctly answered when
// answered and not missed.
void AddGroup(ChapterMarkers& m, const Markers& markers, int n);
// Adds the counts of `c` (all but the bank's size), or takes them away
// (`sign` -1).
void Add(Counts& to, const Counts& c, int sign = 1);
// Adds the groups of `more` to `m`, each group of missed questions once.
void Merge(ChapterMarkers& m, const ChapterMarkers& more);
// The counts of the whole bank, its size theirs.
Counts Finished(Counts c);

// How a column is held against a marker: equal to it, or after it in an
// index's order (NULL, then texts by their bytes, then blobs).
enum class Against { Equal, After };

// Appends to `where` `column` equal to, or after, a marker as stored, its
// bytes bound as the next parameter (cast back to a blob for a blob); a NULL
// is matched by IS NULL, and everything but a NULL comes after one. False
// for a storage class no TEXT column holds.
bool Compared(const char* column, const StoredMarker& marker, platform::SqlParams& params, std::string& where,
              Against how = Against::Equal);

// The rows `where` picks (all of them when empty) grouped by their markers in
// one pass `through` an index: through a counting index, whose entries hold
// the markers and come in the groups' order, no row of the table is read;
// through another, the rows are read and sorted.
std::optional<ChapterMarkers> GroupedInOnePass(platform::Connection& db, const std::string& through,
                                               const std::string& where, const platform::SqlParams& params);

// Without the chapters' counting index, through the chapter index: SQLite
// would take the missed questions' index, which holds those of every chapter
// (a tenth of a large bank), or the markers' index for the groups' order,
// where the chapter's rows are fewer. Empty without a chapter index.
std::string ThroughChapterIndex(platform::Connection& db);

// The counts kept: the bank's size, whatever subject is asked for; the
// whole bank's counts; a chapter's counts with its groups of missed
// questions, kept for the chapter while others are chosen.
inline constexpr BankFigure<int> kBankSize{"bank size", OnOwnWrite::Adjusted};
inline constexpr BankFigure<Counts> kWholeBankCounts{"whole bank's counts", OnOwnWrite::Adjusted};
inline constexpr SubjectFigure<ChapterMarkers> kChapterMarkers{"chapter's counts", OnOwnWrite::Adjusted, true};

// The session marks' rows: all of them, or as many at least.
struct MarkRows {
  int rows = 0;
  bool all = false;
};
inline constexpr BankFigure<MarkRows> kMarkRows{"session marks' rows", OnOwnWrite::Adjusted};

}  // namespace bank::figures
