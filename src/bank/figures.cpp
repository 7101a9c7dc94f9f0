#include "bank/figures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "bank/indexes.h"
#include "bank/keys.h"
#include "bank/questions.h"
#include "platform/build_apart.h"
#include "platform/file_identity.h"
#include "platform/text.h"

namespace bank::figures {

using platform::EqualsIgnoreCase;
using platform::Format;
using platform::RecordSetPtr;
using platform::SqlParams;

namespace {

// The whole bank's figures are kept under its key upper-cased, as a
// chapter's are under its name.
const std::string& WholeBankShelf() {
  static const std::string key = platform::UpperASCII(bank::kWholeBank);
  return key;
}

// A question counts as correctly answered when it is answered and not
// missed: the question memory can outlive the answered markers (they are
// cleared apart), and a missed question that counts as unanswered again must
// not make the correct count fall below zero. A marker matches in either
// case, as UPPER(Remember) = 'R' would; the text cast and the two letters
// cost a third of calling UPPER.

int CountField(const platform::RecordSet& rs, const char* name) { return int(rs.IntField(name)); }

// Without the chapters' counting index, through the chapter index: SQLite
// would take the missed questions' index, which holds those of every chapter
// (a tenth of a large bank), or the markers' index for the groups' order,
// where the chapter's rows are fewer.
std::string ThroughChapterIndex(platform::Connection& db) {
  const std::string index = bank::ChapterIndex(db);
  return index.empty() ? "" : " INDEXED BY " + index;
}

// A chapter's figures, its missed questions counted, from its questions
// grouped by their two markers: each figure is worked out once per pair of
// stored markers (a handful) instead of once per question, the group's count
// standing for its questions; a group holds one stored value of each, so
// each flag is what its rows would give. Each group comes with its markers
// as stored, which find its entries of the counting index again. Read
// through ReadRows, which makes no record set: a chapter is counted in one
// statement, a row for each pair of markers.
// Why this way: docs/speed.md, "A chapter counted from its groups of markers (December 16, 2026)".
constexpr const char* kGroupMarkers =
    "typeof(Remember), CAST(Remember AS TEXT), typeof(X), CAST(X AS TEXT) FROM Questions";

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
};

// A count read as text.
int CountIn(const platform::Connection::Row& row, int field) {
  return int(std::strtoll(std::string(row.IdxField(field)).c_str(), nullptr, 10));
}

// Both markers of a group, from a row of kGroupMarkers whose first field is
// `at`.
std::pair<StoredMarker, StoredMarker> MarkersIn(const platform::Connection::Row& row, int at) {
  auto text = [&row](int i) { return std::string(row.IdxField(i)); };
  return {{text(at), text(at + 1)}, {text(at + 2), text(at + 3)}};
}

// A chapter's counts, and the groups of markers its missed questions are in.
struct ChapterMarkers {
  Counts counts;
  std::vector<std::pair<StoredMarker, StoredMarker>> missedGroups;  // Remember, X
  std::string index;  // the counting index they were counted through; "" for none
};

// Adds a group of `n` questions. A question is unanswered while Remember is
// R, answered once it is X, missed while X is X, and correctly answered when
// answered and not missed.
void AddGroup(ChapterMarkers& m, const std::pair<StoredMarker, StoredMarker>& markers, int n) {
  const auto& [remember, x] = markers;
  Counts& c = m.counts;
  c.questions += n;
  if (remember.Is('R')) c.unanswered += n;
  if (remember.Is('X')) c.answered += n;
  if (remember.Is('X') && !x.Is('X')) c.correct += n;
  if (!x.Is('X')) return;
  c.missed += n;
  m.missedGroups.push_back(markers);
}

// How a column is held against a marker: equal to it, or after it in an
// index's order (NULL, then texts by their bytes, then blobs).
enum class Against { Equal, After };

// `column` equal to, or after, a marker as stored, its bytes bound as the
// next parameter (cast back to a blob for a blob); a NULL is matched by IS
// NULL, and everything but a NULL comes after one. False for a storage class
// no TEXT column holds.
bool Compared(const char* column, const StoredMarker& marker, SqlParams& params, std::string& where,
              Against how = Against::Equal) {
  const bool after = how == Against::After;
  where += std::string(" AND ") + column;
  if (marker.type == "null") {
    where += after ? " IS NOT NULL" : " IS NULL";
    return true;
  }
  if (marker.type != "text" && marker.type != "blob") return false;
  params.push_back(marker.bytes);
  const std::string value = "?" + std::to_string(params.size());
  where += std::string(after ? " > " : " = ") + (marker.type == "text" ? value : "CAST(" + value + " AS BLOB)");
  return true;
}

// The rows `where` picks (all of them when empty) grouped by their markers in
// one pass `through` an index: through a counting index, whose entries hold
// the markers and come in the groups' order, no row of the table is read;
// through another, the rows are read and sorted.
std::optional<ChapterMarkers> GroupedInOnePass(platform::Connection& db, const std::string& through,
                                               const std::string& where, const SqlParams& params) {
  ChapterMarkers m;
  if (!db.ReadRows(std::string("SELECT count(*), ") + kGroupMarkers + through + where + " GROUP BY Remember, X",
                   params, [&m](const platform::Connection::Row& row) {
                     AddGroup(m, MarkersIn(row, 2), CountIn(row, 1));
                   }))
    return std::nullopt;
  return m;
}

// Adds the groups of `more` to `m`, each group of missed questions once.
void Merge(ChapterMarkers& m, const ChapterMarkers& more);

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
const char* const kEveryChapter = "every chapter counted so far";
const char* const kMarkRows = "session marks' rows";
// The session marks' rows: all of them, or as many at least.
struct MarkRows {
  int rows = 0;
  bool all = false;
};

std::shared_ptr<EveryChapter> EveryChapterOf(Kept::Shelf& kept) {
  auto held = kept.Find<EveryChapterHeld>(kEveryChapter);
  return held ? *held : nullptr;
}

// Whether the chapters' counts are read from the pass over every chapter:
// only without the chapters' counting index, and with the chapter index
// (without an index of the chapters, the subject's pass counts a chapter).
bool EveryChapterWanted(platform::Connection& db) {
  return bank::ChapterCountIndex(db).empty() && !bank::ChapterIndex(db).empty();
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

// A page of missed questions, in the order read: a statement giving each
// one's place (rowid), ID and text.
std::optional<MissedQuestions> MissedRead(platform::Connection& db, const std::string& sql, const SqlParams& params) {
  MissedQuestions m;
  m.questions.reserve(size_t(kMissedPage));
  m.ids.reserve(size_t(kMissedPage));
  m.rows.reserve(size_t(kMissedPage));
  if (!db.ReadRows(sql, params, [&m](const platform::Connection::Row& row) {
        m.last = std::strtoll(std::string(row.IdxField(1)).c_str(), nullptr, 10);
        m.rows.push_back(m.last);
        m.ids.emplace_back(row.IdxField(2));
        m.questions.emplace_back(row.IdxField(3));
      }))
    return std::nullopt;
  return m;
}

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

// Whether two groups hold the same stored markers.
bool SameMarkers(const std::pair<StoredMarker, StoredMarker>& a, const std::pair<StoredMarker, StoredMarker>& b) {
  return a.first.type == b.first.type && a.first.bytes == b.first.bytes && a.second.type == b.second.type &&
         a.second.bytes == b.second.bytes;
}

void Add(Counts& to, const Counts& c) {
  to.questions += c.questions;
  to.unanswered += c.unanswered;
  to.answered += c.answered;
  to.correct += c.correct;
  to.missed += c.missed;
}

void Merge(ChapterMarkers& m, const ChapterMarkers& more) {
  Add(m.counts, more.counts);
  for (const auto& group : more.missedGroups)
    if (std::none_of(m.missedGroups.begin(), m.missedGroups.end(), [&](const auto& g) { return SameMarkers(g, group); }))
      m.missedGroups.push_back(group);
}

// The next piece of the pass over every chapter: the piece's rows grouped by
// their chapter's key and their two markers (a row without a chapter is
// counted in no chapter); false when the bank could not be read, and then
// nothing of the piece is added.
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
        const int64_t place = std::strtoll(std::string(row.IdxField(2)).c_str(), nullptr, 10);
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

// Whether the subject's figures are counted in a pass: the whole bank's
// without the markers' index, a chapter's without an index of the chapters.
bool CountedInAPass(platform::Connection& db, bool wholeBank) {
  if (wholeBank) return bank::CountedIndex(db).empty();
  return bank::ChapterCountIndex(db).empty() && bank::ChapterIndex(db).empty();
}

// The next piece of the subject's pass (`chapter`, its name upper-cased;
// none for the whole bank); false when the bank could not be read.
bool CountNextPiece(platform::Connection& db, const std::optional<std::string>& chapter, Pass& pass) {
  // The piece's rows grouped by whether they are the chapter's and by their
  // two markers. No arithmetic on rowids: the next piece starts after the
  // largest rowid read.
  const std::string after = pass.last ? " WHERE rowid > ?2" : "";
  const SqlParams params{chapter ? platform::SqlValue(*chapter) : platform::SqlValue(nullptr),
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
        const int64_t place = std::strtoll(std::string(row.IdxField(2)).c_str(), nullptr, 10);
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
    SqlParams range{pass.last.value_or(0), *last, int64_t(wanted)};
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
    }
    if (!found->questions.empty()) pass.missed.last = found->last;
  }
  Add(pass.bank, whole.counts);
  Merge(pass.chapter, piece);
  if (last) pass.last = last;
  pass.done = rows < kRowsPerPiece;
  return true;
}

Counts Finished(Counts c) {
  c.bankQuestions = c.questions;
  return c;
}

// Whether the figures a pass of the subject keeps are all kept.
bool PassKept(Kept::Shelf& kept, const std::string& subject, bool wholeBank) {
  if (!kept.FindOf<MissedQuestions>(subject, "missed")) return false;
  if (wholeBank) return kept.Find<Counts>("whole bank's counts") != nullptr;
  return kept.FindOf<ChapterMarkers>(subject, "markers") && kept.Find<int>("bank size");
}

std::optional<MissedQuestions> MissedPageOfBank(platform::Connection& db, std::optional<int64_t> after);
std::optional<MissedQuestions> MissedPageOfChapter(platform::Connection& db, const std::string& upper,
                                                   const ChapterMarkers& markers, std::optional<int64_t> after);

// One piece of the subject's pass, its figures kept once the last is
// counted; false when the bank could not be read.
bool CountNextPieceOf(platform::Connection& db, Kept::Shelf& kept, const std::string& subject, bool wholeBank) {
  // The counts kept (adjusted by the program's own writes), the page of
  // missed questions let go of: that page alone is read.
  std::shared_ptr<const ChapterMarkers> markers = wholeBank ? nullptr : kept.FindOf<ChapterMarkers>(subject, "markers");
  if (wholeBank ? kept.Find<Counts>("whole bank's counts") != nullptr : markers && kept.Find<int>("bank size")) {
    std::optional<MissedQuestions> page =
        wholeBank ? MissedPageOfBank(db, std::nullopt) : MissedPageOfChapter(db, subject, *markers, std::nullopt);
    if (!page) return false;
    kept.PutOf(subject, "missed", std::move(*page));
    return true;
  }
  std::shared_ptr<const Pass> begun = kept.FindOf<Pass>(subject, "counted so far");
  Pass pass = begun ? *begun : Pass{};
  if (!CountNextPiece(db, wholeBank ? std::nullopt : std::optional<std::string>(subject), pass)) return false;
  if (!pass.done) {
    kept.PutOf(subject, "counted so far", std::move(pass));
    return true;
  }
  kept.Put("whole bank's counts", Finished(pass.bank));
  kept.Put("bank size", pass.bank.questions);
  if (!wholeBank) kept.PutOf(subject, "markers", std::move(pass.chapter));
  kept.PutOf(subject, "missed", std::move(pass.missed));
  return true;
}

// The rest of a pass begun in pieces, at once (its figures asked for now);
// false when the bank could not be read.
bool CountTheRestOf(platform::Connection& db, Kept::Shelf& kept, const std::string& subject, bool wholeBank) {
  while (!PassKept(kept, subject, wholeBank))
    if (!CountNextPieceOf(db, kept, subject, wholeBank)) return false;
  return true;
}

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
  std::optional<std::pair<StoredMarker, StoredMarker>> group;  // the group counted; none before the first
  std::optional<int64_t> last;  // the last rowid counted in it
  int inGroup = 0;              // its entries counted so far
  bool done = false;
  ChapterMarkers counted;  // the groups done
};

// The first group of `through`'s entries (of the chapter `upper`, or all)
// after `after` (from the first without one); none past the last. False when
// the bank could not be read, or holds a marker no TEXT column holds.
bool NextGroup(platform::Connection& db, const std::string& through, const std::optional<std::string>& upper,
               const std::optional<std::pair<StoredMarker, StoredMarker>>& after,
               std::optional<std::pair<StoredMarker, StoredMarker>>& next) {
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
                     stepped, [&](const platform::Connection::Row& row) {
                       end = std::strtoll(std::string(row.IdxField(1)).c_str(), nullptr, 10);
                     }))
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
        const int64_t place = std::strtoll(std::string(row.IdxField(2)).c_str(), nullptr, 10);
        rows += n;
        if (!w.last || place > *w.last) w.last = place;
        AddGroup(piece, MarkersIn(row, 3), n);
      });
  if (!read) return false;
  Merge(w.counted, piece);
  w.done = rows < kRowsPerPiece;
  return true;
}

// The next piece of the whole bank's counts through the markers' index, kept
// once the last is counted (for a chapter, only the bank's size, as
// FiguresOf keeps it); false when the bank could not be read.
bool BankCountsNextPiece(platform::Connection& db, Kept::Shelf& kept, bool counts) {
  std::shared_ptr<const Walk> begun = kept.Find<Walk>("whole bank walked so far");
  Walk w = begun ? *begun : Walk{};
  if (!WalkNextPiece(db, bank::CountedIndex(db), std::nullopt, w)) return false;
  if (!w.done) {
    kept.Put("whole bank walked so far", std::move(w));
    return true;
  }
  if (counts) kept.Put("whole bank's counts", Finished(w.counted.counts));
  kept.Put("bank size", w.counted.counts.questions);
  return true;
}

// The same for a chapter's counts, through its counting index, or through
// the chapter index without it.
bool ChapterCountsNextPiece(platform::Connection& db, Kept::Shelf& kept, const std::string& upper) {
  std::shared_ptr<const Walk> begun = kept.FindOf<Walk>(upper, "walked so far");
  Walk w = begun ? *begun : Walk{};
  const std::string byChapter = bank::ChapterCountIndex(db);
  // Without the counting index, taken from the pass over every chapter once it is done.
  if (const auto every = EveryChapterOf(kept); byChapter.empty() && every && every->done) {
    std::optional<ChapterMarkers> m = ChapterCounts(db, upper, every);
    if (!m) return false;
    kept.PutOf(upper, "markers", std::move(*m));
    return true;
  }
  if (!(byChapter.empty() ? ChapterRowsNextPiece(db, upper, w) : WalkNextPiece(db, byChapter, upper, w)))
    return false;
  if (!w.done) {
    kept.PutOf(upper, "walked so far", std::move(w));
    return true;
  }
  w.counted.index = byChapter;
  kept.PutOf(upper, "markers", std::move(w.counted));
  return true;
}

// Only with the markers' index: its entries grouped by their markers in one
// pass, as a chapter's are (the entries come in the groups' order, so
// nothing is sorted and no row of the table is read).
// Why this way: docs/speed.md, "The counting indexes (`QuestionsCounted`, `QuestionsCountedByChapter`, `QuestionsMissed`)".
std::optional<Counts> BankCounts(platform::Connection& db) {
  const std::string index = bank::CountedIndex(db);
  if (index.empty()) return std::nullopt;
  const std::optional<ChapterMarkers> m = GroupedInOnePass(db, " INDEXED BY " + index, "", {});
  if (!m) return std::nullopt;
  return Finished(m->counts);
}

// The bank's size is a count of all the entries of an index: the markers'
// index has the fewest pages (less than half the chapter index's), so a
// Launch clicked at once reads half as much. SQLite counts a whole table
// through the index it deems narrowest (the chapter index) whatever the
// statement names: a condition true of every entry, read from the index,
// makes it count through the one named. Without it, SQLite's choice.
// Why this way: docs/speed.md, "The first figures' pages read ahead from the splash's opening".
constexpr const char* kEveryEntry = " WHERE +rowid IS NOT NULL";
std::string ThroughSmallestIndex(platform::Connection& db) {
  const std::string index = bank::CountedIndex(db);
  return index.empty() ? "" : " INDEXED BY " + index + kEveryEntry;
}

// The bank's size is counted over a whole index, whose pages are read once
// for it (and not kept in SQLite's cache).
// Why this way: docs/speed.md, "Passes give back the cache (`SQLSelectPassing`)".
std::optional<int> BankSize(platform::Connection& db) {
  RecordSetPtr rs = db.SQLSelectPassing("SELECT count(*) AS Questions FROM Questions" + ThroughSmallestIndex(db));
  if (!rs) return std::nullopt;
  return CountField(*rs, "Questions");
}

// Whether the bank's size is one count of few enough entries to be one
// piece: no more than the span of the table's rowids, read at either end of
// the table (a bank whose rowids lie far apart counts in pieces).
// Why this way: docs/speed.md, "The bank's size counted at once when the table's rowids span little".
bool CountedAtOnce(platform::Connection& db) {
  std::optional<int64_t> low, high;
  const bool read = db.ReadRows(
      "SELECT (SELECT min(rowid) FROM Questions), (SELECT max(rowid) FROM Questions)", {},
      [&](const platform::Connection::Row& row) {
        if (row.IdxField(1).empty() || row.IdxField(2).empty()) return;
        low = std::strtoll(std::string(row.IdxField(1)).c_str(), nullptr, 10);
        high = std::strtoll(std::string(row.IdxField(2)).c_str(), nullptr, 10);
      });
  if (!read) return false;
  // An empty table; else the span, halved first: no overflow at the rowids' ends.
  return !low || *high / 2 - *low / 2 < kEntriesCountedAtOnce / 2;
}

// The bank's size, counted apart while the program's thread walks it (see
// CountBankSizeApart in figures.h). Kept while the count runs: a change of
// the bank lets go of it, and a count that comes after that is not taken.
struct CountingApart {};
constexpr const char* kCountingApart = "bank size counted apart";

void CountApartOnShelf(platform::Connection& db, Kept::Shelf& kept) {
  if (kept.Find<int>("bank size") || kept.Find<CountingApart>(kCountingApart) || platform::CountingApart() ||
      CountedAtOnce(db))
    return;
  // Only in the log's mode (see platform::CountApart): a bank the program
  // has not switched yet is counted once it has.
  const platform::FileStamp place = db.OpenedPlace();
  if (!platform::StampThroughHandle(db.handle(), place).wal) return;
  kept.Put(kCountingApart, CountingApart{});
  std::weak_ptr<platform::Connection> connection = db.weak_from_this();
  platform::CountApart(db.DatabaseFile(), place, "SELECT count(*) FROM Questions",
                       [connection, asked = kept.Find<CountingApart>(kCountingApart)](std::optional<int64_t> n) {
                         const std::shared_ptr<platform::Connection> db = connection.lock();
                         if (!db || !db->Connected() || !n || *n < 0 || *n > std::numeric_limits<int>::max()) return;
                         // Taken only when this connection saw no change of the
                         // bank from before the count began until now: then the
                         // count is of the bank as the connection sees it.
                         Kept::Shelf& kept = KeptFigures().Of(*db);
                         if (kept.Find<CountingApart>(kCountingApart) != asked || kept.Find<int>("bank size")) return;
                         kept.Put("bank size", int(*n));
                       });
}

// A page of the whole bank's missed questions in table order, after the one
// at `after` (rowid; from the first, below every rowid, without one),
// through the missed questions' index when the bank has it, which holds them
// in that order.
std::optional<MissedQuestions> MissedPageOfBank(platform::Connection& db, std::optional<int64_t> after) {
  return MissedRead(db,
                    std::string("SELECT rowid, ID, Question FROM Questions WHERE UPPER(X) = 'X'") +
                        (after ? " And rowid > ?1" : "") + " ORDER BY rowid LIMIT ?2",
                    {after.value_or(0), int64_t(kMissedPage)});
}

// A page of a chapter's missed questions in table order, after the one at
// `after` (rowid; from the first without one). Through the chapter's counting index, each group of
// missed questions is a range of its entries in table order: a page reads
// at most a page's entries of each group and the rows of the page, whatever
// the chapter's size (a pass over the chapter's entries for its missed ones
// was most of a chapter's choice at 200,000 questions). Otherwise the
// chapter index holds the chapter's rows in table order, read until a page
// of them is missed.
std::optional<MissedQuestions> MissedPageOfChapter(platform::Connection& db, const std::string& upper,
                                                   const ChapterMarkers& markers, std::optional<int64_t> after) {
  if (markers.missedGroups.empty()) return MissedQuestions{};
  SqlParams params{upper, after.value_or(0), int64_t(kMissedPage)};
  const std::string afterPlace = after ? " AND rowid > ?2" : "";
  const std::string& index = markers.index;
  std::string groups;
  for (const auto& [remember, x] : markers.missedGroups) {
    std::string where;
    if (index.empty() || !Compared("Remember", remember, params, where) || !Compared("X", x, params, where)) {
      groups.clear();
      break;
    }
    // Each group's first page after `after`, in table order.
    groups += std::string(groups.empty() ? "" : " UNION ALL ") +
              "SELECT rowid FROM (SELECT rowid FROM Questions INDEXED BY " + index + " WHERE UPPER(Chapter) = ?1" +
              where + afterPlace + " ORDER BY rowid LIMIT ?3)";
  }
  if (!groups.empty())
    return MissedRead(db, "SELECT rowid, ID, Question FROM Questions WHERE rowid IN (" + groups + ") ORDER BY rowid LIMIT ?3",
                      params);
  return MissedRead(db,
                    "SELECT rowid, ID, Question FROM Questions" + ThroughChapterIndex(db) +
                        " WHERE UPPER(X) = 'X' And UPPER(Chapter) = ?1" + afterPlace + " ORDER BY rowid LIMIT ?3",
                    {upper, after.value_or(0), int64_t(kMissedPage)});
}

// A chapter's study time as its row stores it; empty without a row.
struct ChapterTime {
  std::string hours, minutes;
};
std::optional<ChapterTime> ChapterTimeOf(platform::Connection& db, const std::string& upper) {
  RecordSetPtr rs = bank::ChapterRow(db, upper);
  if (!rs) return std::nullopt;
  return ChapterTime{platform::StoredFigure(rs->Field("Hours")), platform::StoredFigure(rs->Field("Minutes"))};
}

// Stored times are decimal text; empty or no number counts 0. Clamped when
// read, so that sums of them cannot overflow, whatever a damaged bank holds.
std::optional<StudyTime> ReadStudyTime(platform::Connection& db) {
  RecordSetPtr chapters = db.SQLSelect("SELECT Minutes, Hours FROM Chapters ORDER BY rowid");
  if (!chapters) return std::nullopt;
  StudyTime t;
  int64_t m = 0, h = 0;
  bool counted = false;
  for (; !chapters->AtEnd(); chapters->MoveNext()) {
    t.lastMinutes = chapters->Field("Minutes");
    t.lastHours = chapters->Field("Hours");
    if (t.lastMinutes.empty()) continue;
    m += platform::StoredNumber(t.lastMinutes);
    h += platform::StoredNumber(t.lastHours);
    if (m >= 60) {
      m -= 60;
      ++h;
    }
    counted = true;
  }
  if (counted) {
    t.minutes = Format(double(m), "0");
    t.hours = Format(double(h), "0");
  }
  return t;
}

std::string Count(int n) { return Format(double(n), "0"); }

}  // namespace

// The shelves of connections closed and let go of go with them.
Kept::Shelf& Kept::Of(const platform::Connection& db) {
  std::erase_if(shelves_, [](const std::unique_ptr<Shelf>& s) { return s->connection_.expired(); });
  Shelf* shelf = nullptr;
  for (auto& s : shelves_)
    if (s->stamp_.connection == &db) shelf = s.get();
  if (!shelf && shelves_.size() >= kShelves) {
    auto least = std::min_element(shelves_.begin(), shelves_.end(),
                                  [](const auto& a, const auto& b) { return a->used_ < b->used_; });
    shelves_.erase(least);
  }
  if (!shelf) {
    shelves_.push_back(std::make_unique<Shelf>());
    shelf = shelves_.back().get();
    shelf->connection_ = db.weak_from_this();
  }
  shelf->used_ = ++asked_;
  shelf->FollowChanges(db);
  return *shelf;
}

std::vector<Kept::Shelf*> Kept::UnchangedShelves() {
  std::vector<Shelf*> unchanged;
  for (auto& s : shelves_) {
    const std::shared_ptr<const platform::Connection> db = s->connection_.lock();
    if (!db) continue;
    s->FollowChanges(*db);
    unchanged.push_back(s.get());
  }
  return unchanged;
}

// The program's own writes adjust the figures they change: at 2,000,000
// questions an answer would otherwise cost the next look at the hub a pass
// over an index for the bank's size (34 ms) and one for the whole bank's
// counts (150 ms), where its row alone tells what changed.
// Why this way: docs/speed.md, "Statistics kept until the bank changes".
void Kept::Shelf::FollowChanges(const platform::Connection& db) {
  if (platform::ChangedSince(db, stamp_)) {
    const std::optional<std::vector<platform::OwnRowWrite>> writes = platform::OwnWritesSince(db, mark_);
    if (!writes || !Adjust(*writes)) Clear();
  }
  mark_ = platform::OwnWritesNow(db);
}

namespace {

// The columns of the questions the figures count by, in this order.
[[maybe_unused]] const bool kQuestionsWatched = (platform::WatchOwnWrites("Questions", {"Chapter", "Remember", "X"}), true);
// The session marks' rows, each alone: the figure of them is their number.
[[maybe_unused]] const bool kMarksWatched = (platform::WatchOwnWrites("Mark", {}), true);

// Tables no figure reads: their writes (the settings row, the numbering of
// rows) leave every figure as it is.
bool ReadByNoFigure(const std::string& table) { return table == "SETTINGS1" || table == "SQLITE_SEQUENCE"; }

// A question's row as the figures count it: its chapter's key (none for
// NULL, which no chapter matches) and its two markers.
struct CountedRow {
  std::optional<std::string> chapter;
  StoredMarker remember, x;
  bool Missed() const { return x.Is('X'); }
};
std::optional<CountedRow> CountedRowOf(const std::vector<platform::StoredCell>& cells) {
  if (cells.size() != 3) return std::nullopt;
  CountedRow r;
  if (cells[0].type != "null") r.chapter = platform::UpperASCII(cells[0].text);
  r.remember = {cells[1].type, cells[1].text};
  r.x = {cells[2].type, cells[2].text};
  return r;
}

// Adds a row to the counts, or takes it away (`n` -1).
void AddRow(ChapterMarkers& m, const CountedRow& r, int n) {
  ChapterMarkers one;
  AddGroup(one, {r.remember, r.x}, 1);
  if (n > 0) return Merge(m, one);
  Counts& c = m.counts;
  c.questions -= one.counts.questions;
  c.unanswered -= one.counts.unanswered;
  c.answered -= one.counts.answered;
  c.correct -= one.counts.correct;
  c.missed -= one.counts.missed;
}

bool Sound(const Counts& c) {
  return c.questions >= 0 && c.unanswered >= 0 && c.answered >= 0 && c.correct >= 0 && c.missed >= 0;
}

}  // namespace

bool Kept::Shelf::Adjust(const std::vector<platform::OwnRowWrite>& writes) {
  if (writes.empty()) return true;
  // Work under way starts again: a walk in the index's order, or a count
  // apart, cannot tell which of the rows written it has seen.
  kept_.erase("whole bank walked so far");
  kept_.erase(kCountingApart);
  subjectKept_.erase("counted so far");
  subjectKept_.erase("walked so far");
  const bool wholeBankSubject = subject_ == WholeBankShelf();
  std::shared_ptr<const int> size = Find<int>("bank size");
  std::shared_ptr<const Counts> whole = Find<Counts>("whole bank's counts");
  std::shared_ptr<const ChapterMarkers> markers = wholeBankSubject ? nullptr : FindIn<ChapterMarkers>(subjectKept_, "markers");
  std::shared_ptr<const MissedQuestions> missed = FindIn<MissedQuestions>(subjectKept_, "missed");
  std::shared_ptr<EveryChapter> every = EveryChapterOf(*this);
  std::optional<int> newSize = size ? std::optional<int>(*size) : std::nullopt;
  ChapterMarkers newWhole, newMarkers;
  if (whole) newWhole.counts = *whole;
  if (markers) newMarkers = *markers;
  // The counts of chapters counted before the subject, as adjusted so far.
  std::map<std::string, ChapterMarkers> counted;
  const auto countedOf = [&](const std::string& chapter) -> ChapterMarkers* {
    if (auto it = counted.find(chapter); it != counted.end()) return &it->second;
    auto kept = FindIn<ChapterMarkers>(chapterCounts_, chapter);
    return kept ? &counted.emplace(chapter, *kept).first->second : nullptr;
  };
  bool otherTables = false, missedChanged = false;
  std::shared_ptr<const MarkRows> marks = Find<MarkRows>(kMarkRows);
  std::optional<MarkRows> newMarks = marks ? std::optional<MarkRows>(*marks) : std::nullopt;
  for (const platform::OwnRowWrite& w : writes) {
    if (w.table == "Mark") {
      if (newMarks) newMarks->rows += (w.after ? 1 : 0) - (w.before ? 1 : 0);
      continue;
    }
    if (w.table != "Questions") {
      otherTables = otherTables || !ReadByNoFigure(w.table);
      continue;
    }
    std::optional<CountedRow> before, after;
    if (w.before && !(before = CountedRowOf(*w.before))) return false;
    if (w.after && !(after = CountedRowOf(*w.after))) return false;
    if (newSize) *newSize += (after ? 1 : 0) - (before ? 1 : 0);
    const auto ours = [&](const std::optional<CountedRow>& r) {
      return r && (wholeBankSubject || r->chapter == subject_);
    };
    for (const auto& [row, n] : {std::pair{&before, -1}, std::pair{&after, 1}}) {
      if (!*row) continue;
      if (whole) AddRow(newWhole, **row, n);
      if (markers && ours(*row)) AddRow(newMarkers, **row, n);
      if ((*row)->chapter)
        if (ChapterMarkers* m = countedOf(*(*row)->chapter)) AddRow(*m, **row, n);
      // The pass over every chapter counts the rows up to where it got; the
      // rest it counts as they are when it comes to them.
      if (every && every->last && (every->done || w.row <= *every->last) && (*row)->chapter)
        AddRow(every->chapters[*(*row)->chapter], **row, n);
    }
    // The first page of missed questions lists those up to its last one:
    // a question there, or one that is or was missed before it, reads the
    // page again (it is a page of an index).
    if (missed && (missed->questions.size() < size_t(kMissedPage) || w.row <= missed->last) &&
        ((ours(before) && before->Missed()) || (ours(after) && after->Missed())))
      missedChanged = true;
  }
  if ((newSize && *newSize < 0) || (newMarks && newMarks->rows < 0) || !Sound(newWhole.counts) || !Sound(newMarkers.counts)) return false;
  if (every)
    for (const auto& [chapter, m] : every->chapters)
      if (!Sound(m.counts)) return false;
  for (const auto& [chapter, m] : counted)
    if (!Sound(m.counts)) return false;
  for (auto& [chapter, m] : counted) chapterCounts_[chapter] = std::make_shared<const ChapterMarkers>(std::move(m));
  if (newSize) Put("bank size", *newSize);
  if (newMarks) Put(kMarkRows, *newMarks);
  if (whole) Put("whole bank's counts", Finished(newWhole.counts));
  if (markers) subjectKept_["markers"] = std::make_shared<const ChapterMarkers>(std::move(newMarkers));
  if (missedChanged) subjectKept_.erase("missed");
  // Figures of the other tables (the study time, the score history) are
  // read again.
  if (otherTables) {
    std::erase_if(kept_, [](const auto& f) {
      return f.first != "bank size" && f.first != "whole bank's counts" && f.first != kEveryChapter &&
             f.first != kMarkRows;
    });
    std::erase_if(subjectKept_, [](const auto& f) { return f.first != "markers" && f.first != "missed"; });
  }
  return true;
}

Kept& KeptFigures() {
  static Kept kept;
  return kept;
}

std::optional<Figures> FiguresOf(platform::Connection& db, const std::string& key, bool listMissed) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  Figures f;
  if (bank::IsWholeBankKey(key)) {
    // Without the markers' index, the rest of a pass begun in pieces.
    if (CountedInAPass(db, true) &&
        (!kept.Find<Counts>("whole bank's counts") ||
         (listMissed && !kept.FindOf<MissedQuestions>(WholeBankShelf(), "missed"))) &&
        !CountTheRestOf(db, kept, WholeBankShelf(), true))
      return std::nullopt;
    auto counts = kept.Get<Counts>("whole bank's counts", [&] { return BankCounts(db); });
    if (!counts) return std::nullopt;
    f.counts = *counts;
    if (listMissed) {
      f.missed = kept.GetOf<MissedQuestions>(WholeBankShelf(), "missed",
                                             [&] { return MissedPageOfBank(db, std::nullopt); });
      if (!f.missed) return std::nullopt;
    }
    return f;
  }
  const std::string upper = platform::UpperASCII(key);
  // Without an index of the chapters, the rest of a pass begun in pieces.
  if (CountedInAPass(db, false) && !CountTheRestOf(db, kept, upper, false)) return std::nullopt;
  auto markers =
      kept.GetOf<ChapterMarkers>(upper, "markers", [&] { return ChapterCounts(db, upper, EveryChapterOf(kept)); });
  // The bank's size stays while the bank does, whatever is chosen.
  auto bank = markers ? kept.Get<int>("bank size", [&] { return BankSize(db); }) : nullptr;
  if (!markers || !bank) return std::nullopt;
  f.counts = markers->counts;
  f.counts.bankQuestions = *bank;
  if (!listMissed) {
    f.missed = kept.FindOf<MissedQuestions>(upper, "missed");
    return f;
  }
  f.missed = kept.GetOf<MissedQuestions>(upper, "missed",
                                         [&] { return MissedPageOfChapter(db, upper, *markers, std::nullopt); });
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
    if (auto size = kept.FindUnchanged<int>("bank size")) return *size;
    if (auto counts = kept.FindUnchanged<Counts>("whole bank's counts")) return counts->questions;
    auto size = kept.Of(db).Get<int>("bank size", [&] { return BankSize(db); });
    return size ? std::optional<int>(*size) : std::nullopt;
  }
  const std::string upper = platform::UpperASCII(key);
  if (auto markers = kept.FindOfUnchanged<ChapterMarkers>(upper, "markers")) return markers->counts.questions;
  // The pass over every chapter, which the table of contents' connection keeps.
  auto every = kept.FindUnchanged<EveryChapterHeld>(kEveryChapter);
  auto markers = kept.Of(db).GetOf<ChapterMarkers>(
      upper, "markers", [&] { return ChapterCounts(db, upper, every ? *every : nullptr); });
  return markers ? std::optional<int>(markers->counts.questions) : std::nullopt;
}

std::optional<int> MarkRowsOf(platform::Connection& db, int upTo) {
  // Kept by whichever window's connection counted it (the list before).
  if (auto rows = KeptFigures().FindUnchanged<MarkRows>(kMarkRows); rows && (rows->all || upTo < rows->rows))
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
  return KeptFigures().Of(db).Find<Counts>("whole bank's counts") != nullptr;
}

bool CountEveryChapterNextPiece(platform::Connection& db, bool begin) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  std::shared_ptr<EveryChapter> every = EveryChapterOf(kept);
  if ((every && every->done) || (!every && !begin) || !EveryChapterWanted(db)) return true;
  if (!every) {
    every = std::make_shared<EveryChapter>();
    kept.Put<EveryChapterHeld>(kEveryChapter, every);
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
    if (!kept.Find<Counts>("whole bank's counts")) return !BankCountsNextPiece(db, kept, true);
    kept.GetOf<MissedQuestions>(WholeBankShelf(), "missed", [&] { return MissedPageOfBank(db, std::nullopt); });
    return true;
  }
  const std::string upper = platform::UpperASCII(key);
  // Without an index of the chapters, or without the markers' index (the
  // bank's size would be a pass over the table in any case), the next piece
  // of the pass, which counts both.
  if (CountedInAPass(db, false) || CountedInAPass(db, true))
    return PassKept(kept, upper, false) || !CountNextPieceOf(db, kept, upper, false);
  auto markers = kept.FindOf<ChapterMarkers>(upper, "markers");
  if (!markers) return !ChapterCountsNextPiece(db, kept, upper);
  if (!kept.Find<int>("bank size")) {
    // Counted apart, or by another window's connection, meanwhile.
    platform::TellCountedApart();
    if (auto size = KeptFigures().FindUnchanged<int>("bank size")) {
      kept.Put("bank size", *size);
      return false;
    }
    if (!waited || !CountedAtOnce(db)) {
      CountApartOnShelf(db, kept);
      return !BankCountsNextPiece(db, kept, false);
    }
    const std::optional<int> size = BankSize(db);
    if (!size) return true;
    kept.Put("bank size", *size);
    return false;
  }
  kept.GetOf<MissedQuestions>(upper, "missed", [&] { return MissedPageOfChapter(db, upper, *markers, std::nullopt); });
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
  std::shared_ptr<const ChapterMarkers> markers = kept.FindOf<ChapterMarkers>(upper, "markers");
  if (!markers) {
    std::optional<ChapterMarkers> counted = ChapterCounts(db, upper, EveryChapterOf(kept));
    if (!counted) return std::nullopt;
    markers = std::make_shared<const ChapterMarkers>(std::move(*counted));
  }
  return MissedPageOfChapter(db, upper, *markers, after);
}

StudyTime StudyTimeOfBank(platform::Connection& db) {
  auto t = KeptFigures().Of(db).Get<StudyTime>("study time", [&] { return ReadStudyTime(db); });
  return t ? *t : StudyTime{};
}

Statistics Compose(const std::string& shown, bool all, const Counts& counts, const std::string& chapterHours,
                   const std::string& chapterMinutes, const std::string& totalHours, const std::string& totalMinutes) {
  Statistics st;
  // With nothing answered there is no score.
  const std::string score =
      counts.answered ? Format(double(counts.correct) / counts.answered * 100.0, "0") : "0";
  st.incorrect = Count(counts.missed);
  st.correct = Count(counts.correct);
  st.totalAnswered = Count(counts.answered);
  st.unanswered = Count(counts.unanswered);
  st.totalQuestions = Count(counts.bankQuestions);
  const std::string n = Count(all ? counts.bankQuestions : counts.questions);
  if (!all) st.chapterQuestions = n;
  std::string text = shown + " has " + n + (n == "1" ? " question." : " questions.") + "\r\r";
  text += st.incorrect + "  Incorrectly Answered Questions.\r";
  text += st.correct + "  Correctly Answered Questions." + (all ? "\r\r" : "\r");
  text += "------------------------------------\r";
  text += st.totalAnswered + "  Total Questions Answered.\r\r";
  text += st.unanswered + " Unanswered Questions.\r\r";
  // The overall score of nothing answered is 0, never an earlier run's.
  if (counts.answered != 0) text += score + "%  From All Questions Answered\r\r";
  st.scoreAll = counts.answered != 0 ? score : "0";
  // No time stored yet is no time spent: 0 hours and 0 minutes.
  auto orZero = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
  st.hours = orZero(bank::IsWholeBankKey(shown) ? totalHours : chapterHours);
  st.minutes = orZero(bank::IsWholeBankKey(shown) ? totalMinutes : chapterMinutes);
  text += "Study Time: " + st.hours + " Hours & " + st.minutes + " Minutes\r\r";
  text += "There are " + st.totalQuestions + " Questions in Vardenmoor Drillmate Version 4.0\r\r";
  st.text = text;
  return st;
}

Statistics StatisticsOf(platform::Connection& db, const std::string& key) {
  const bool all = bank::IsWholeBankKey(key);
  const std::optional<Figures> f = FiguresOf(db, key, false);
  if (!f) return {};
  ChapterTime chapter;
  if (!all) {
    const std::string upper = platform::UpperASCII(key);
    auto time =
        KeptFigures().Of(db).GetOf<ChapterTime>(upper, "time", [&] { return ChapterTimeOf(db, upper); });
    if (!time) return {};
    chapter = *time;
  }
  const StudyTime total = StudyTimeOfBank(db);
  return Compose(key, all, f->counts, chapter.hours, chapter.minutes, total.hours, total.minutes);
}

}  // namespace bank::figures
