#include "contents/figures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "app/bank.h"
#include "bank/keys.h"
#include "bank/questions.h"
#include "platform/text.h"

namespace ui::figures {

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
  const std::string index = app::ChapterIndex(db);
  return index.empty() ? "" : " INDEXED BY " + index;
}

// A chapter's figures, its missed questions counted, from its questions
// grouped by their two markers: each figure is worked out once per pair of
// stored markers (a handful) instead of once per question, the group's count
// standing for its questions; a group holds one stored value of each, so
// each flag is what its rows would give. Each group comes with its markers
// as stored, which find its entries of the counting index again. Read
// through ReadRows, which makes no record set: a chapter is counted in a
// few statements of one row each.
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

// `column` compared by `op` ("=" or ">") with a marker as stored, its bytes
// bound as the next parameter (cast back to a blob for a blob); a NULL is
// matched by IS NULL, and all that sorts after it is at least '' (text sorts
// after NULL, blobs after text). False for a storage class no TEXT column holds.
bool Compared(const char* column, const char* op, const StoredMarker& marker, SqlParams& params,
              std::string& where) {
  where += std::string(" AND ") + column;
  if (marker.type == "null") {
    where += op == std::string("=") ? " IS NULL" : " >= ''";
    return true;
  }
  if (marker.type != "text" && marker.type != "blob") return false;
  params.push_back(marker.bytes);
  const std::string value = "?" + std::to_string(params.size());
  where += std::string(" ") + op + " " + (marker.type == "text" ? value : "CAST(" + value + " AS BLOB)");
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

// Why this way: docs/speed.md, "No covering index for the chapter's counts (a decision)".
std::optional<ChapterMarkers> ChapterCounts(platform::Connection& db, const std::string& upper) {
  const std::string index = app::ChapterCountIndex(db);
  // Through the chapter's counting index; without it, through the chapter index.
  std::optional<ChapterMarkers> m = GroupedInOnePass(
      db, index.empty() ? ThroughChapterIndex(db) : " INDEXED BY " + index, " WHERE UPPER(Chapter) = ?", {upper});
  if (m) m->index = index;
  return m;
}

// The whole bank's counts with its missed questions counted.
// Without the markers' index the whole bank's figures read every row of the
// table, seven times over: at 200,000 questions half a second in one
// statement, which would hold a click on the splash's "Launch Program"
// behind a piece of its idle work. They are counted then in one pass over a
// range of rowids at a time (a few tens of milliseconds), each range a piece,
// and kept once the last range is counted. How far the count got is kept
// with the figures: a change to the bank empties both, and it starts again.
constexpr int64_t kRowsPerPiece = 40'000;
constexpr const char* kRangeCounts =
    "SELECT count(*) AS Questions, sum(CAST(Remember AS TEXT) IN ('R', 'r')) AS Unanswered, "
    "sum(CAST(Remember AS TEXT) IN ('X', 'x')) AS Answered, "
    "sum(CAST(Remember AS TEXT) IN ('X', 'x') AND (X IS NULL OR CAST(X AS TEXT) NOT IN ('X', 'x'))) AS Correct, "
    "sum(UPPER(X) = 'X') AS Missed, max(rowid) AS Last FROM Questions WHERE rowid >= ? AND rowid < ?";

struct CountedSoFar {
  int64_t next = std::numeric_limits<int64_t>::min();  // the first rowid not counted yet
  int64_t end = 0;                                        // past the last rowid of the bank
  Counts sum;
};

// Counts the next range; false when the bank could not be read.
bool CountNextRange(platform::Connection& db, CountedSoFar& so) {
  if (so.next == std::numeric_limits<int64_t>::min()) {
    RecordSetPtr ends = db.SQLSelect("SELECT ifnull(min(rowid), 0) AS First, ifnull(max(rowid), -1) AS Last FROM Questions");
    if (!ends) return false;
    so.next = ends->IntField("First");
    so.end = ends->IntField("Last") + 1;
    return true;
  }
  const int64_t to = so.end - so.next > kRowsPerPiece ? so.next + kRowsPerPiece : so.end;
  RecordSetPtr rs = db.SQLSelect(kRangeCounts, {so.next, to});
  if (!rs) return false;
  so.sum.questions += CountField(*rs, "Questions");
  so.sum.unanswered += CountField(*rs, "Unanswered");
  so.sum.answered += CountField(*rs, "Answered");
  so.sum.correct += CountField(*rs, "Correct");
  so.sum.missed += CountField(*rs, "Missed");
  so.next = to;
  return true;
}

bool Counted(const CountedSoFar& so) { return so.next != std::numeric_limits<int64_t>::min() && so.next >= so.end; }

Counts Finished(Counts c) {
  c.bankQuestions = c.questions;
  return c;
}

// The rest of a count begun in pieces, at once (one asked for now).
std::optional<Counts> BankCountsInRanges(platform::Connection& db, Kept::Shelf& kept) {
  std::shared_ptr<const CountedSoFar> begun = kept.Find<CountedSoFar>("whole bank counted so far");
  CountedSoFar so = begun ? *begun : CountedSoFar{};
  while (!Counted(so))
    if (!CountNextRange(db, so)) return std::nullopt;
  return Finished(so.sum);
}

// One range of a count in pieces, the figures kept once the last is counted;
// false when the bank could not be read.
bool CountNextRangeOfBank(platform::Connection& db, Kept::Shelf& kept) {
  std::shared_ptr<const CountedSoFar> begun = kept.Find<CountedSoFar>("whole bank counted so far");
  CountedSoFar so = begun ? *begun : CountedSoFar{};
  if (!CountNextRange(db, so)) return false;
  if (Counted(so))
    kept.Put("whole bank's counts", Finished(so.sum));
  else
    kept.Put("whole bank counted so far", so);
  return true;
}

// Through the markers' index, as its ranges; without it, in ranges of rowids.
std::optional<Counts> WholeBankCounts(platform::Connection& db, Kept::Shelf& kept);

// Only with the markers' index: its entries grouped by their markers in one
// pass, as a chapter's are (the entries come in the groups' order, so
// nothing is sorted and no row of the table is read).
// Why this way: docs/speed.md, "The counting indexes (`QuestionsCounted`, `QuestionsCountedByChapter`, `QuestionsMissed`)".
std::optional<Counts> BankCounts(platform::Connection& db) {
  const std::string index = app::CountedIndex(db);
  if (index.empty()) return std::nullopt;
  const std::optional<ChapterMarkers> m = GroupedInOnePass(db, " INDEXED BY " + index, "", {});
  if (!m) return std::nullopt;
  return Finished(m->counts);
}

std::optional<Counts> WholeBankCounts(platform::Connection& db, Kept::Shelf& kept) {
  return app::CountedIndex(db).empty() ? BankCountsInRanges(db, kept) : BankCounts(db);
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
  const std::string index = app::CountedIndex(db);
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

// A page of missed questions, in the order read: a statement giving each
// one's place (rowid), ID and text.
std::optional<MissedQuestions> MissedRead(platform::Connection& db, const std::string& sql, const SqlParams& params) {
  MissedQuestions m;
  m.questions.reserve(size_t(kMissedPage));
  m.ids.reserve(size_t(kMissedPage));
  if (!db.ReadRows(sql, params, [&m](const platform::Connection::Row& row) {
        m.last = std::strtoll(std::string(row.IdxField(1)).c_str(), nullptr, 10);
        m.ids.emplace_back(row.IdxField(2));
        m.questions.emplace_back(row.IdxField(3));
      }))
    return std::nullopt;
  return m;
}

// A page of the whole bank's missed questions in table order, after the one
// at `after` (rowid), through the missed questions' index when the bank has
// it, which holds them in that order.
std::optional<MissedQuestions> MissedPageOfBank(platform::Connection& db, int64_t after) {
  return MissedRead(
      db, "SELECT rowid, ID, Question FROM Questions WHERE UPPER(X) = 'X' And rowid > ? ORDER BY rowid LIMIT ?",
      {after, int64_t(kMissedPage)});
}

// A page of a chapter's missed questions in table order, after the one at
// `after` (rowid). Through the chapter's counting index, each group of
// missed questions is a range of its entries in table order: a page reads
// at most a page's entries of each group and the rows of the page, whatever
// the chapter's size (a pass over the chapter's entries for its missed ones
// was most of a chapter's choice at 200,000 questions). Otherwise the
// chapter index holds the chapter's rows in table order, read until a page
// of them is missed.
std::optional<MissedQuestions> MissedPageOfChapter(platform::Connection& db, const std::string& upper,
                                                   const ChapterMarkers& markers, int64_t after) {
  if (markers.missedGroups.empty()) return MissedQuestions{};
  SqlParams params{upper, after, int64_t(kMissedPage)};
  const std::string& index = markers.index;
  std::string groups;
  for (const auto& [remember, x] : markers.missedGroups) {
    std::string where;
    if (index.empty() || !Compared("Remember", "=", remember, params, where) || !Compared("X", "=", x, params, where)) {
      groups.clear();
      break;
    }
    // Each group's first page after `after`, in table order.
    groups += std::string(groups.empty() ? "" : " UNION ALL ") +
              "SELECT rowid FROM (SELECT rowid FROM Questions INDEXED BY " + index + " WHERE UPPER(Chapter) = ?1" +
              where + " AND rowid > ?2 ORDER BY rowid LIMIT ?3)";
  }
  if (!groups.empty())
    return MissedRead(db, "SELECT rowid, ID, Question FROM Questions WHERE rowid IN (" + groups + ") ORDER BY rowid LIMIT ?3",
                      params);
  return MissedRead(db,
                    "SELECT rowid, ID, Question FROM Questions" + ThroughChapterIndex(db) +
                        " WHERE UPPER(X) = 'X' And UPPER(Chapter) = ? AND rowid > ? ORDER BY rowid LIMIT ?",
                    {upper, after, int64_t(kMissedPage)});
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
  if (platform::ChangedSince(db, shelf->stamp_)) shelf->Clear();
  return *shelf;
}

std::vector<Kept::Shelf*> Kept::UnchangedShelves() {
  std::vector<Shelf*> unchanged;
  for (auto& s : shelves_) {
    const std::shared_ptr<const platform::Connection> db = s->connection_.lock();
    if (!db) continue;
    if (platform::ChangedSince(*db, s->stamp_)) s->Clear();
    else unchanged.push_back(s.get());
  }
  return unchanged;
}

Kept& KeptFigures() {
  static Kept kept;
  return kept;
}

std::optional<Figures> FiguresOf(platform::Connection& db, const std::string& key, bool listMissed) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  Figures f;
  if (bank::IsWholeBankKey(key)) {
    auto counts = kept.Get<Counts>("whole bank's counts", [&] { return WholeBankCounts(db, kept); });
    if (!counts) return std::nullopt;
    f.counts = *counts;
    if (listMissed) {
      f.missed = kept.GetOf<MissedQuestions>(WholeBankShelf(), "missed", [&] { return MissedPageOfBank(db, 0); });
      if (!f.missed) return std::nullopt;
    }
    return f;
  }
  const std::string upper = platform::UpperASCII(key);
  auto markers = kept.GetOf<ChapterMarkers>(upper, "markers", [&] { return ChapterCounts(db, upper); });
  // The bank's size stays while the bank does, whatever is chosen.
  auto bank = markers ? kept.Get<int>("bank size", [&] { return BankSize(db); }) : nullptr;
  if (!markers || !bank) return std::nullopt;
  f.counts = markers->counts;
  f.counts.bankQuestions = *bank;
  if (!listMissed) {
    f.missed = kept.FindOf<MissedQuestions>(upper, "missed");
    return f;
  }
  f.missed =
      kept.GetOf<MissedQuestions>(upper, "missed", [&] { return MissedPageOfChapter(db, upper, *markers, 0); });
  if (!f.missed) return std::nullopt;
  return f;
}

bool ReadsEveryRow(platform::Connection& db, const std::string& key) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  if (bank::IsWholeBankKey(key))
    return !kept.Find<Counts>("whole bank's counts") && app::CountedIndex(db).empty();
  const std::string upper = platform::UpperASCII(key);
  const bool byChapter = !app::ChapterCountIndex(db).empty() || !app::ChapterIndex(db).empty();
  if (!byChapter && (!kept.FindOf<ChapterMarkers>(upper, "markers") || !kept.FindOf<MissedQuestions>(upper, "missed")))
    return true;
  return !kept.Find<int>("bank size") && !byChapter && app::CountedIndex(db).empty();
}

// Why this way: docs/speed.md, "The first figures' pages read ahead from the splash's opening".
platform::PagesAhead PagesOfFiguresOf(platform::Connection& db, const std::string& key) {
  const std::string counted = app::CountedIndex(db);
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
  const std::string byChapter = app::ChapterCountIndex(db);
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
  auto markers = kept.Of(db).GetOf<ChapterMarkers>(upper, "markers", [&] { return ChapterCounts(db, upper); });
  return markers ? std::optional<int>(markers->counts.questions) : std::nullopt;
}

bool WholeBankCountsKept(platform::Connection& db) {
  return KeptFigures().Of(db).Find<Counts>("whole bank's counts") != nullptr;
}

// Why this way: docs/speed.md, "The table of contents' bank opened while the splash stands, a piece at a time".
bool ReadNextFigureOf(platform::Connection& db, const std::string& key) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  if (EqualsIgnoreCase(key, bank::kWholeBank)) {
    if (!kept.Find<Counts>("whole bank's counts")) {
      if (app::CountedIndex(db).empty()) return !CountNextRangeOfBank(db, kept);
      return !kept.Get<Counts>("whole bank's counts", [&] { return BankCounts(db); });
    }
    kept.GetOf<MissedQuestions>(WholeBankShelf(), "missed", [&] { return MissedPageOfBank(db, 0); });
    return true;
  }
  const std::string upper = platform::UpperASCII(key);
  auto markers = kept.FindOf<ChapterMarkers>(upper, "markers");
  if (!markers) return !kept.GetOf<ChapterMarkers>(upper, "markers", [&] { return ChapterCounts(db, upper); });
  if (!kept.Find<int>("bank size")) return !kept.Get<int>("bank size", [&] { return BankSize(db); });
  kept.GetOf<MissedQuestions>(upper, "missed", [&] { return MissedPageOfChapter(db, upper, *markers, 0); });
  return true;
}

std::optional<MissedQuestions> MissedPageOf(platform::Connection& db, const std::string& key, int64_t after) {
  if (bank::IsWholeBankKey(key)) return MissedPageOfBank(db, after);
  // The chapter's groups of markers as kept, or counted again and not kept:
  // the figures kept stay those of the subject last asked for.
  const std::string upper = platform::UpperASCII(key);
  std::shared_ptr<const ChapterMarkers> markers = KeptFigures().Of(db).FindOf<ChapterMarkers>(upper, "markers");
  if (!markers) {
    std::optional<ChapterMarkers> counted = ChapterCounts(db, upper);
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

}  // namespace ui::figures
