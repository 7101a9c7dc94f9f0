/*
 * Turns the rows of Remember into session lists by chapter, and those into averages, low scores
 * and band counts. Sessions come from one pass over the whole table or from a query for a single
 * chapter; both hand their rows to the same collector newest first, an order it depends on. What
 * is read stays on the connection's shelf of kept figures, and a chapter's lookup prefers the
 * whole-table result when it is there. The overview loads that result first, so that its loop need
 * not query the sessions chapter by chapter.
 */
#include "bank/score_history.h"

#include <algorithm>

#include "bank/questions.h"
#include "bank/kept.h"
#include "platform/text.h"

namespace bank::history {

namespace {

using bank::figures::BankFigure;
using bank::figures::OnOwnWrite;
using bank::figures::SubjectFigure;

// The sessions are read again after a write to the record.
constexpr BankFigure<EveryChapter> kEveryChapterSessions{"sessions of every chapter", OnOwnWrite::ReadAgain};
constexpr SubjectFigure<ChapterSessions> kChapterSessions{"sessions", OnOwnWrite::ReadAgain};
constexpr BankFigure<Overview> kOverview{"overview of the record", OnOwnWrite::ReadAgain};

// The whole part of an average. Nothing counted has no average; it shows 0,
// as any missing figure of the window counts.
int64_t Average(int64_t sum, int64_t count) { return count > 0 ? platform::ToInteger(double(sum) / double(count)) : 0; }

// `upper` must already be in upper case, since only the column's side is folded in the query.
// Columns are found by name, the first match winning, so their order in the table does not matter.
std::optional<ChapterSessions> ReadChapter(platform::Connection& db, const std::string& upper) {
  platform::RecordSetPtr rows = db.SQLSelect("SELECT * FROM Remember WHERE UPPER(Chapter) = ? ORDER BY rowid", {upper});
  if (!rows) return std::nullopt;
  int chapter = 0, date = 0, score = 0;
  for (int i = 1; i <= rows->FieldCount(); ++i) {
    const std::string name = rows->FieldName(i);
    if (platform::EqualsIgnoreCase(name, "Chapter") && !chapter) chapter = i;
    else if (platform::EqualsIgnoreCase(name, "Date") && !date) date = i;
    else if (platform::EqualsIgnoreCase(name, "Score") && !score) score = i;
  }
  ChapterSessions s;
  s.whole.reserve(size_t(rows->RecordCount()));
  // Rows come in ascending rowid order, so walking back from the last one gives AddOlder the
  // newest first.
  for (rows->MoveLast(); !rows->BOF(); rows->MovePrevious())
    s.AddOlder(rows->IdxField(chapter), rows->IdxField(date), rows->IdxField(score));
  return s;
}

std::optional<EveryChapter> ReadEveryChapter(platform::Connection& db) {
  EveryChapter every;
  // Each spelling of a chapter's name is matched to its chapter once.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
  };
  // The pointers lead into `every`; an unordered_map keeps its elements in place when it grows, so
  // they stay valid while chapters are added.
  std::unordered_map<std::string, ChapterSessions*, Hash, std::equal_to<>> spelled;
  // The newest first, as a chapter's sessions take them.
  const bool read = db.ReadRows(
      "SELECT Chapter, Date, Score FROM Remember WHERE Chapter IS NOT NULL ORDER BY rowid DESC", {},
      [&](const platform::Connection::Row& row) {
        const std::string_view chapter = row.IdxField(1);
        auto it = spelled.find(chapter);
        if (it == spelled.end())
          it = spelled.emplace(std::string(chapter), &every[platform::UpperASCII(std::string(chapter))]).first;
        it->second->AddOlder(chapter, row.IdxField(2), row.IdxField(3));
      });
  // A pass that broke off is dropped whole, so that partial sessions are never kept as the full
  // record.
  if (!read) return std::nullopt;
  return every;
}

}  // namespace

void ChapterSessions::AddOlder(std::string_view chapter, std::string_view date, std::string_view score) {
  const int64_t n = platform::StoredNumber(score);
  whole.push_back(n);
  if (newest.size() < kNewestKept) newest.push_back({std::string(chapter), std::string(date), std::string(score), n});
  // Overwritten on each call, so the last call, the oldest session, leaves its date. After 12
  // sessions `whole` has 12 scores, `newest` the first 10 and this the twelfth's date.
  firstDate.assign(date);
}

std::shared_ptr<const ChapterSessions> SessionsOf(platform::Connection& db, const std::string& chapter) {
  bank::figures::Kept::Shelf& kept = bank::figures::KeptFigures().Of(db);
  const std::string upper = platform::UpperASCII(chapter);
  if (auto every = kept.Find(kEveryChapterSessions)) {
    // A chapter without rows is no failure: it gets this empty object, not null. Being static, it
    // outlives every pointer handed out.
    static const ChapterSessions none;
    auto it = every->find(upper);
    // Shares the ownership of the whole table's sessions.
    return it == every->end() ? std::shared_ptr<const ChapterSessions>(every, &none)
                              : std::shared_ptr<const ChapterSessions>(every, &it->second);
  }
  return kept.GetOf(upper, kChapterSessions, [&] { return ReadChapter(db, upper); });
}

std::shared_ptr<const EveryChapter> SessionsOfEveryChapter(platform::Connection& db) {
  return bank::figures::KeptFigures().Of(db).Get(kEveryChapterSessions, [&] { return ReadEveryChapter(db); });
}

// `last` points into s.newest, so `s` must outlive the result. With scores 80, 71, empty, 90 the
// walk stops at the third: `last` is that session, and the average is 151 / 2, shown as 75.
Recent RecentAverage(const ChapterSessions& s, size_t most) {
  Recent r;
  int64_t sum = 0, count = 0;
  for (size_t i = 0; i < most && i < s.newest.size(); ++i) {
    r.last = &s.newest[i];
    if (r.last->score.empty()) break;
    sum += r.last->whole;
    ++count;
  }
  r.average = Average(sum, count);
  return r;
}

ChapterFigures FiguresOf(const ChapterSessions& s) {
  ChapterFigures f;
  f.sessions = int64_t(s.Count());
  // Goes through every session, those without a score included, whereas last10 and last5 end at
  // the first such one. Scores 45, 70 and 100 give a low of 45, an average of 71 (215 / 3) and one
  // session each in the first, third and fifth bands.
  int64_t sum = 0;
  for (int64_t score : s.whole) {
    sum += score;
    f.low = std::min(f.low, score);
    for (size_t b = 0; b < kBands.size(); ++b)
      if (score >= kBands[b].first && score <= kBands[b].second) ++f.bands[b];
  }
  f.average = Average(sum, f.sessions);
  f.last10 = RecentAverage(s, 10).average;
  f.last5 = RecentAverage(s, 5).average;
  return f;
}

namespace {

std::optional<Overview> ReadOverview(platform::Connection& db) {
  // Every chapter's sessions in one pass; each chapter's are taken from them.
  if (!SessionsOfEveryChapter(db)) return std::nullopt;
  platform::RecordSetPtr chapters = db.SQLSelect("select Chapter, Line from Chapters ORDER BY rowid");
  if (!chapters) return std::nullopt;
  Overview o;
  for (chapters->MoveFirst(); !chapters->AtEnd(); chapters->MoveNext()) {
    if (platform::EqualsIgnoreCase(chapters->Field("Line"), bank::kNoResult)) continue;
    const std::string chapter = chapters->Field("Chapter");
    const std::shared_ptr<const ChapterSessions> s = SessionsOf(db, chapter);
    if (!s) continue;
    const ChapterFigures f = FiguresOf(*s);
    o.weakestFirst.push_back({s->newest.empty() ? chapter : s->newest.front().chapter, f.average, f.sessions});
    o.sessions += f.sessions;
  }
  // The sort must be stable: chapters with equal averages keep the rowid order in which they were
  // listed.
  std::stable_sort(o.weakestFirst.begin(), o.weakestFirst.end(),
                   [](const ListedChapter& a, const ListedChapter& b) { return a.average < b.average; });
  return o;
}

}  // namespace

std::shared_ptr<const Overview> OverviewOf(platform::Connection& db) {
  return bank::figures::KeptFigures().Of(db).Get(kOverview, [&] { return ReadOverview(db); });
}

}  // namespace bank::history
