#pragma once
// The figures of a bank without the program's counting indexes, counted in
// one pass over the table a piece at a time.

#include <cstdint>
#include <optional>
#include <string>

#include "bank/counts.h"
#include "bank/figures.h"
#include "bank/kept.h"
#include "platform/connection.h"

namespace bank::figures {

// On a bank without the program's counting indexes each figure is a pass
// over every row of the table: at 200,000 questions half a second in one
// statement, which would hold the program's thread (a click on the splash's
// "Launch Program", the hub's first frames) behind a piece of idle work.
// The figures of a subject (the whole bank, or a chapter without an index of
// the chapters) are counted then in one pass over the table in pieces, each
// the next kRowsPerPiece rows in rowid order after the last one read (a few
// milliseconds at any bank size, wherever the rows lie: a bank made by
// another program may hold them anywhere between the 64-bit ends). A piece
// counts its rows by their markers, for the whole bank and for the chapter,
// and reads the subject's missed questions among them until the first page
// is full. How far the pass got is kept with the figures: a change to the
// bank empties both, and it starts again.
struct Pass {
  std::optional<int64_t> last;  // the last rowid read; none before the first piece
  bool done = false;
  Counts bank;             // the whole bank's counts so far
  ChapterMarkers chapter;  // the chapter's, when the subject is one
  MissedQuestions missed;  // the subject's first page of missed questions so far
};
inline constexpr SubjectFigure<Pass> kPassSoFar{"counted so far", OnOwnWrite::Restarted};

// Whether the subject's figures are counted in a pass: the whole bank's
// without the markers' index, a chapter's without an index of the chapters.
bool CountedInAPass(platform::Connection& db, bool wholeBank);

// Whether the figures a pass of the subject keeps are all kept.
bool PassKept(Kept::Shelf& kept, const std::string& subject, bool wholeBank);

// One piece of the subject's pass, its figures kept once the last is
// counted; false when the bank could not be read.
bool CountNextPieceOf(platform::Connection& db, Kept::Shelf& kept, const std::string& subject, bool wholeBank);

// The rest of a pass begun in pieces, at once (its figures asked for now);
// false when the bank could not be read.
bool CountTheRestOf(platform::Connection& db, Kept::Shelf& kept, const std::string& subject, bool wholeBank);

}  // namespace bank::figures
