#pragma once
// The figures the windows show of the question bank: a chapter's counts and
// missed questions, and the whole bank's. Plain functions over a connection,
// knowing no window; the windows only show what they return. The study time
// is in bank/study_time.h, the statistics text composed from them in
// bank/statistics.h.
//
// What they read is kept in one cache until the bank changes (bank/kept.h):
// the figures of the chapter (or of "All") last asked for, and the bank's
// size and the whole bank's counts whatever is asked, cost no query again
// while nothing was written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/connection.h"
#include "platform/read_ahead.h"

namespace bank::figures {

// A chapter's questions, or the whole bank's. A question counts as correctly
// answered when it is answered and not missed.
struct Counts {
  int questions = 0;  // of the chapter; of the bank for "All"
  int unanswered = 0, answered = 0, correct = 0, missed = 0;
  int bankQuestions = 0;  // the bank's size
};

// Missed questions (X marked), in table order, as the lists show them.
struct MissedQuestions {
  std::vector<std::string> questions;
  std::vector<std::string> ids;  // each question's ID, beside its text: a list row opens its own question
  std::vector<int64_t> rows;     // and its row (rowid), which the ID checks: a bank may share an ID
  int64_t last = 0;  // the place (rowid) of the last one, for the next page
};

// The whole bank's missed questions run to tens of thousands, a large
// chapter's to thousands: they are read a page at a time, as the user
// scrolls to them. A page fills the list about three times over: each
// question listed is a row of the table read, where it lies, and the first
// page is read before the window's first frame.
constexpr int kMissedPage = 25;

// On a bank without the program's counting indexes the figures are counted
// in one pass over the table, in pieces of this many rows each (a few
// milliseconds, however large the bank and wherever its rowids lie).
constexpr int kRowsPerPiece = 2'000;

// With the program's indexes a figure ahead of the user is read in pieces of
// at most this many index entries each (a few milliseconds on a loaded
// machine, at any bank size).
constexpr int kEntriesPerPiece = 12'500;
// The bank's size alone is a count of an index's entries that SQLite takes
// from its pages without reading each entry, several times as fast as a
// walk: a window the user waits for counts it at once when the table's
// rowids span at most this many (a few milliseconds).
constexpr int64_t kEntriesCountedAtOnce = 250'000;
// A window opening reads the figures left a piece at a time for at most
// this long before its first frame; the rest follow it.
constexpr int kFirstFrameMs = 5;

struct Figures {
  Counts counts;
  // The first page of the chapter's missed questions, or of the whole
  // bank's for "All". Null when they were only counted.
  std::shared_ptr<const MissedQuestions> missed;
};

// The figures of a chapter (its name in any case) or of the whole bank for
// "All"; the missed questions read only when `listMissed`, counted
// otherwise. Nullopt when the bank could not be read.
std::optional<Figures> FiguresOf(platform::Connection& db, const std::string& key, bool listMissed);

// The next of the figures FiguresOf(db, key, true) reads that is not kept
// yet, read and kept a piece at a time (at most kEntriesPerPiece entries of
// an index, or kRowsPerPiece rows of the table, at any bank size), so that
// work done ahead of the user can let input in between them. True when none is left to read (or one
// could not be read, which FiguresOf then tries again). A window the user
// waits for (`waited`) takes the bank's size in one count when the table's
// rowids span at most kEntriesCountedAtOnce: one piece in place of several.
bool ReadNextFigureOf(platform::Connection& db, const std::string& key, bool waited = false);

// On a bank whose rowids span more than kEntriesCountedAtOnce (two million
// questions), the bank's size is walked in pieces after a window's first
// frame, and the figures a Launch clicked at once waits for came some 70 ms
// after it. It is counted apart as well from the moment it is first wanted
// (the splash's opening, a walk's first piece): on a connection and a thread
// of their own (platform::CountApart), where SQLite counts a whole index
// from its pages, several times as fast as a walk, while the program's
// thread goes on with its own walk. The count is kept as the bank's size
// only when the connection saw no change of the bank from before it began
// until it came. Nothing on a bank counted at once, or without the markers'
// index (its size is a pass over the table there).
// Why this way: docs/speed.md, "The bank's size counted apart on a bank of millions".
void CountBankSizeApart(platform::Connection& db);

// The statements that read the pages FiguresOf(db, key, true) reads first
// (the bank's size, the counts and the first missed questions of a chapter
// or of the whole bank), for reading them ahead on a cold start
// (platform::ReadAhead). None on a bank without the program's indexes, where
// they would read the whole file.
platform::PagesAhead PagesOfFiguresOf(platform::Connection& db, const std::string& key);

// Whether FiguresOf(db, key, true) would read all the bank's rows for a
// figure it does not keep yet: a bank without the program's indexes, where
// each figure is a pass over the whole table.
bool ReadsEveryRow(platform::Connection& db, const std::string& key);

// The number of questions of a chapter (its name in any case), or of the
// whole bank for "All": the figure the statistics keep, taken from whichever
// window's connection kept it while the bank is unchanged, and counted
// through `db` otherwise. So a list loaded, a chapter chosen, a deletion or
// a transfer counts the bank at most once per change of it. Nullopt when the
// bank could not be read.
// Why this way: docs/speed.md, "Statistics kept until the bank changes".
std::optional<int> QuestionsOf(platform::Connection& db, const std::string& key);

// The number of rows of the session marks' table, at most `upTo`: counted
// only that far, and once a count has found the table's end, kept as the
// figures are (adjusted by the program's own writes), so that a list of the
// whole bank loaded again counts none of its two million rows. Nullopt when
// the bank could not be read.
std::optional<int> MarkRowsOf(platform::Connection& db, int upTo);

// Whether the whole bank's counts are kept: FiguresOf(db, "All", false)
// would read nothing.
bool WholeBankCountsKept(platform::Connection& db);

// On a bank with the chapter index but without the chapters' counting index
// (a bank of an earlier version, until the program has built it), a
// chapter's counts would read each of its rows: the table of contents counts
// every chapter at once instead, while the user does nothing, in one pass
// over the table kept until the bank changes, and a chapter's counts are
// taken from it. This is the pass's next piece (kRowsPerPiece rows of the
// table, at any bank size); with `begin` false, a pass that a change of the
// bank dropped is not begun again. True when none is left to count: the
// pass is done or was dropped, the bank needs none, or could not be read.
bool CountEveryChapterNextPiece(platform::Connection& db, bool begin = true);

// The page of the missed questions of a chapter (its name in any case), or
// of the whole bank for "All", after the one at `after` (rowid); a full page
// is kMissedPage long. Read each time, not kept.
std::optional<MissedQuestions> MissedPageOf(platform::Connection& db, const std::string& key, int64_t after);

}  // namespace bank::figures
