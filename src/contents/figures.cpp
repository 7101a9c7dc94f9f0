#include "contents/figures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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

// The whole bank's counts, counted over the counting index
// (Remember, X), which holds both columns: the bank's size as SQLite counts a
// table (page by page, not row by row), and each marker's questions as a
// range of the index. Only text and blob markers can match, since the
// columns are TEXT: text markers are the index ranges themselves, and blob
// markers, which sort after all text, are cast as the sums above cast them
// (there are none unless another program wrote them). Without the index the
// ranges are read from the table.
// Why this way: docs/speed.md, "The counting indexes (`QuestionsCounted`, `QuestionsCountedByChapter`, `QuestionsMissed`)".
constexpr const char* kBankCounts =
    "SELECT Questions, Unanswered, Answered, Answered - AnsweredMissed AS Correct FROM (SELECT "
    "(SELECT count(*) FROM Questions INDEXED BY %s) AS Questions, "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('R', 'r')) + "
    "(SELECT count(*) FROM Questions WHERE Remember >= x'' AND CAST(Remember AS TEXT) IN ('R', 'r')) AS Unanswered, "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x')) + "
    "(SELECT count(*) FROM Questions WHERE Remember >= x'' AND CAST(Remember AS TEXT) IN ('X', 'x')) AS Answered, "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x') AND X IN ('X', 'x')) + "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x') AND X >= x'' AND CAST(X AS TEXT) IN ('X', 'x')) + "
    "(SELECT count(*) FROM Questions WHERE Remember >= x'' AND CAST(Remember AS TEXT) IN ('X', 'x') "
    "AND CAST(X AS TEXT) IN ('X', 'x')) AS AnsweredMissed)";

int CountField(const platform::RecordSet& rs, const char* name) { return int(rs.IntField(name)); }

Counts CountsIn(const platform::RecordSet& rs) {
  Counts c;
  c.questions = CountField(rs, "Questions");
  c.unanswered = CountField(rs, "Unanswered");
  c.answered = CountField(rs, "Answered");
  c.correct = CountField(rs, "Correct");
  return c;
}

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
// each sum is what the rows would give. Through the chapter's counting index
// when the bank has it: its entries come in the groups' order and hold the
// markers, so the count reads no row of the table (4.8 M instructions
// instead of 15.3 M for 3,334 questions, four sums per question); else the
// groups are sorted.
// Why this way: docs/speed.md, "A chapter counted from its groups of markers (December 16, 2026)".
constexpr const char* kChapterCounts =
    "SELECT sum(n) AS Questions, sum(n * (CAST(Remember AS TEXT) IN ('R', 'r'))) AS Unanswered, "
    "sum(n * (CAST(Remember AS TEXT) IN ('X', 'x'))) AS Answered, "
    "sum(n * (CAST(Remember AS TEXT) IN ('X', 'x') AND (X IS NULL OR CAST(X AS TEXT) NOT IN ('X', 'x')))) AS Correct, "
    "sum(n * (UPPER(X) = 'X')) AS Missed FROM (SELECT Remember, X, count(*) AS n FROM Questions";

// Why this way: docs/speed.md, "No covering index for the chapter's counts (a decision)".
std::optional<Counts> ChapterCounts(platform::Connection& db, const std::string& upper) {
  const std::string index = app::ChapterCountIndex(db);
  const std::string through = index.empty() ? ThroughChapterIndex(db) : " INDEXED BY " + index;
  RecordSetPtr rs =
      db.SQLSelect(std::string(kChapterCounts) + through + " WHERE UPPER(Chapter) = ? GROUP BY Remember, X)", {upper});
  if (!rs) return std::nullopt;
  Counts c = CountsIn(*rs);
  c.missed = CountField(*rs, "Missed");
  return c;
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
  std::shared_ptr<const CountedSoFar> begun = kept.FindOf<CountedSoFar>(WholeBankShelf(), "counted so far");
  CountedSoFar so = begun ? *begun : CountedSoFar{};
  while (!Counted(so))
    if (!CountNextRange(db, so)) return std::nullopt;
  return Finished(so.sum);
}

// One range of a count in pieces, the figures kept once the last is counted;
// false when the bank could not be read.
bool CountNextRangeOfBank(platform::Connection& db, Kept::Shelf& kept) {
  std::shared_ptr<const CountedSoFar> begun = kept.FindOf<CountedSoFar>(WholeBankShelf(), "counted so far");
  CountedSoFar so = begun ? *begun : CountedSoFar{};
  if (!CountNextRange(db, so)) return false;
  if (Counted(so))
    kept.PutOf(WholeBankShelf(), "counts", Finished(so.sum));
  else
    kept.PutOf(WholeBankShelf(), "counted so far", so);
  return true;
}

// Through the markers' index, as its ranges; without it, in ranges of rowids.
std::optional<Counts> WholeBankCounts(platform::Connection& db, Kept::Shelf& kept);

// Only with the markers' index.
std::optional<Counts> BankCounts(platform::Connection& db) {
  const std::string index = app::CountedIndex(db);
  if (index.empty()) return std::nullopt;
  std::string sql = kBankCounts;
  sql.replace(sql.find("%s"), 2, index);
  RecordSetPtr rs = db.SQLSelect(sql);
  RecordSetPtr missed = rs ? db.SQLSelect("SELECT count(*) AS Missed FROM Questions WHERE UPPER(X) = 'X'") : nullptr;
  if (!rs || !missed) return std::nullopt;
  Counts c = CountsIn(*rs);
  c.missed = CountField(*missed, "Missed");
  c.bankQuestions = c.questions;
  return c;
}

std::optional<Counts> WholeBankCounts(platform::Connection& db, Kept::Shelf& kept) {
  return app::CountedIndex(db).empty() ? BankCountsInRanges(db, kept) : BankCounts(db);
}

// The bank's size is a count of all the entries of an index: the markers'
// index has the fewest pages (less than half the chapter index's, which
// SQLite would choose), so a Launch clicked at once reads half as much.
// Without it, SQLite's choice.
// Why this way: docs/speed.md, "A click on the splash's first frame: the backdrop decoded on a thread, the bank's size over the smallest index, and a bank without indexes shown first".
std::string ThroughSmallestIndex(platform::Connection& db) {
  const std::string index = app::CountedIndex(db);
  return index.empty() ? "" : " INDEXED BY " + index;
}

// The bank's size is counted over a whole index, whose pages are read once
// for it (and not kept in SQLite's cache).
// Why this way: docs/speed.md, "Passes give back the cache (`SQLSelectPassing`)".
std::optional<int> BankSize(platform::Connection& db) {
  RecordSetPtr rs = db.SQLSelectPassing("SELECT count(*) AS Questions FROM Questions" + ThroughSmallestIndex(db));
  if (!rs) return std::nullopt;
  return CountField(*rs, "Questions");
}

// A chapter's missed questions in table order. Through the chapter's counting
// index, which holds their marker, only the missed questions' rows are read.
std::optional<MissedQuestions> MissedOf(platform::Connection& db, const std::string& upper) {
  RecordSetPtr rs;
  if (const std::string index = app::ChapterCountIndex(db); !index.empty())
    rs = db.SQLSelect("SELECT ID, Question FROM Questions INDEXED BY " + index +
                          " WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid",
                      {upper});
  else
    rs = db.SQLSelect("SELECT ID, Question FROM Questions" + ThroughChapterIndex(db) +
                          " WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid",
                      {upper});
  if (!rs) return std::nullopt;
  MissedQuestions m;
  m.questions.reserve(size_t(rs->RecordCount()));
  m.ids.reserve(size_t(rs->RecordCount()));
  for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
    m.questions.push_back(rs->Field("Question"));
    m.ids.push_back(rs->Field("ID"));
  }
  return m;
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
  RecordSetPtr chapters = db.SQLSelect("SELECT Minutes, Hours FROM Chapters");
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

Kept& KeptFigures() {
  static Kept kept;
  return kept;
}

std::optional<Figures> FiguresOf(platform::Connection& db, const std::string& key, bool listMissed) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  Figures f;
  if (bank::IsWholeBankKey(key)) {
    auto counts = kept.GetOf<Counts>(WholeBankShelf(), "counts", [&] { return WholeBankCounts(db, kept); });
    if (!counts) return std::nullopt;
    f.counts = *counts;
    if (listMissed) {
      f.missed = kept.GetOf<MissedQuestions>(WholeBankShelf(), "missed", [&] { return MissedPageOfBank(db, 0); });
      if (!f.missed) return std::nullopt;
    }
    return f;
  }
  const std::string upper = platform::UpperASCII(key);
  auto counts = kept.GetOf<Counts>(upper, "counts", [&] { return ChapterCounts(db, upper); });
  // The bank's size stays while the bank does, whatever is chosen.
  auto bank = counts ? kept.Get<int>("bank size", [&] { return BankSize(db); }) : nullptr;
  if (!counts || !bank) return std::nullopt;
  f.counts = *counts;
  f.counts.bankQuestions = *bank;
  // The missed questions listed are counted by listing them.
  f.missed = listMissed ? kept.GetOf<MissedQuestions>(upper, "missed", [&] { return MissedOf(db, upper); })
                        : kept.FindOf<MissedQuestions>(upper, "missed");
  if (f.missed) {
    f.counts.missed = int(f.missed->questions.size());
    return f;
  }
  if (listMissed) return std::nullopt;
  return f;
}

bool ReadsEveryRow(platform::Connection& db, const std::string& key) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  if (bank::IsWholeBankKey(key))
    return !kept.FindOf<Counts>(WholeBankShelf(), "counts") && app::CountedIndex(db).empty();
  const std::string upper = platform::UpperASCII(key);
  const bool byChapter = !app::ChapterCountIndex(db).empty() || !app::ChapterIndex(db).empty();
  if (!byChapter && (!kept.FindOf<Counts>(upper, "counts") || !kept.FindOf<MissedQuestions>(upper, "missed")))
    return true;
  return !kept.Find<int>("bank size") && !byChapter && app::CountedIndex(db).empty();
}

// Why this way: docs/speed.md, "The table of contents' bank opened while the splash stands, a piece at a time".
bool ReadNextFigureOf(platform::Connection& db, const std::string& key) {
  Kept::Shelf& kept = KeptFigures().Of(db);
  if (EqualsIgnoreCase(key, bank::kWholeBank)) {
    if (!kept.FindOf<Counts>(WholeBankShelf(), "counts")) {
      if (app::CountedIndex(db).empty()) return !CountNextRangeOfBank(db, kept);
      return !kept.GetOf<Counts>(WholeBankShelf(), "counts", [&] { return BankCounts(db); });
    }
    kept.GetOf<MissedQuestions>(WholeBankShelf(), "missed", [&] { return MissedPageOfBank(db, 0); });
    return true;
  }
  const std::string upper = platform::UpperASCII(key);
  if (!kept.FindOf<Counts>(upper, "counts"))
    return !kept.GetOf<Counts>(upper, "counts", [&] { return ChapterCounts(db, upper); });
  if (!kept.Find<int>("bank size")) return !kept.Get<int>("bank size", [&] { return BankSize(db); });
  kept.GetOf<MissedQuestions>(upper, "missed", [&] { return MissedOf(db, upper); });
  return true;
}

// In table order, each page after the last question listed (through the
// missed questions' index when the bank has it, which holds them in that
// order).
std::optional<MissedQuestions> MissedPageOfBank(platform::Connection& db, int64_t after) {
  RecordSetPtr page = db.SQLSelect(
      "SELECT rowid AS Place, ID, Question FROM Questions WHERE UPPER(X) = 'X' And rowid > ? ORDER BY rowid LIMIT ?",
      {after, int64_t(kMissedPage)});
  if (!page) return std::nullopt;
  MissedQuestions m;
  m.questions.reserve(size_t(page->RecordCount()));
  for (page->MoveFirst(); !page->AtEnd(); page->MoveNext()) {
    m.questions.push_back(page->Field("Question"));
    m.ids.push_back(page->Field("ID"));
    m.last = std::strtoll(page->Field("Place").c_str(), nullptr, 10);
  }
  return m;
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
