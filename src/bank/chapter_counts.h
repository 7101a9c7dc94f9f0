#pragma once
// A chapter's counts: through the chapters' counting index, or without it
// from one pass over the table that counts every chapter at once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bank/counts.h"
#include "bank/kept.h"
#include "platform/connection.h"

namespace bank::figures {

// On a bank with the chapter index but without the chapters' counting index
// (a bank of an earlier version, until the program has built it), a
// chapter's counts read each of its rows through the chapter index, a page
// of the table apiece: at 200,000 questions in 60 chapters more than a frame
// for a click. While the user does nothing, the table of contents counts
// every chapter's groups of markers instead, in one pass over the table in
// pieces of kRowsPerPiece rows in rowid order, as the whole bank's pass
// does; kept on the shelf with how far it got, and dropped with the rest by
// a change of the bank. A chapter's counts come from it: from the whole
// pass once it is done (a chapter not in it has no questions), or from the
// part done and the chapter's rows after it, through the chapter index.
// Held through a pointer of its own so that a piece adds to it in place,
// however many chapters it holds.
struct EveryChapter {
  std::optional<int64_t> last;  // the last rowid read; none before the first piece
  bool done = false;
  std::map<std::string, ChapterMarkers> chapters;  // by UPPER(Chapter)
};
using EveryChapterHeld = std::shared_ptr<EveryChapter>;
inline constexpr BankFigure<EveryChapterHeld> kEveryChapter{"every chapter counted so far", OnOwnWrite::Adjusted};

// The pass kept on the shelf; null when none was begun.
std::shared_ptr<EveryChapter> EveryChapterOf(Kept::Shelf& kept);

// Whether the chapters' counts are read from the pass over every chapter:
// only without the chapters' counting index, and with the chapter index
// (without an index of the chapters, the subject's pass counts a chapter).
bool EveryChapterWanted(platform::Connection& db);

// The next piece of the pass over every chapter: the piece's rows grouped by
// their chapter's key and their two markers (a row without a chapter is
// counted in no chapter); false when the bank could not be read, and then
// nothing of the piece is added.
bool EveryChapterNextPiece(platform::Connection& db, EveryChapter& every);

// The counts of the chapter `upper` (its name upper-cased) in one statement:
// through its counting index; without it, from the pass over every chapter
// as far as it got (`every`), or through the chapter index.
std::optional<ChapterMarkers> ChapterCounts(platform::Connection& db, const std::string& upper,
                                            const std::shared_ptr<const EveryChapter>& every);

}  // namespace bank::figures
