// The database layer on the generated bank: one chapter's questions by the
// program's own key match, and the whole bank, each selected into a record
// set and walked field by field as the windows do.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_support.h"
#include "platform/database.h"
#include "platform/text.h"

namespace {

using bench_support::ChapterName;

platform::ConnectionPtr Open(benchmark::State& state) {
  auto db = platform::Connection::New();
  db->SetDatabaseFile(bench_support::BankPath());
  if (!db->Connect()) state.SkipWithError("cannot open the generated bank");
  return db;
}

// Reads the fields a question's display reads, so the walk is not optimised away.
size_t Walk(platform::RecordSet& rs) {
  size_t bytes = 0;
  for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
    bytes += rs.Field("Question").size() + rs.Field("Answer").size() + rs.Field("A").size() +
             rs.Field("D").size() + rs.Field("Remember").size();
  return bytes;
}

// The chapter query with its key upper-cased in ASCII and bound, as the
// question window and the statistics run it.
void BM_SelectChapter(benchmark::State& state) {
  auto db = Open(state);
  const platform::SqlParams key = {platform::UpperASCII(ChapterName(17))};
  int rows = 0;
  for (auto _ : state) {
    auto rs = db->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", key);
    if (!rs) {
      state.SkipWithError("chapter select failed");
      break;
    }
    rows = rs->RecordCount();
    benchmark::DoNotOptimize(Walk(*rs));
  }
  if (rows != bench_support::kQuestionsPerChapter) state.SkipWithError("wrong chapter row count");
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_SelectChapter)->Unit(benchmark::kMillisecond);

// The chapter query alone, without the walk: the cost of filling the record set.
void BM_SelectChapterNoWalk(benchmark::State& state) {
  auto db = Open(state);
  const platform::SqlParams key = {platform::UpperASCII(ChapterName(17))};
  for (auto _ : state) {
    auto rs = db->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", key);
    benchmark::DoNotOptimize(rs.get());
  }
  state.SetItemsProcessed(state.iterations() * bench_support::kQuestionsPerChapter);
}
BENCHMARK(BM_SelectChapterNoWalk)->Unit(benchmark::kMillisecond);

// The whole bank, as the windows select it for "All" and for the bank's count.
void BM_SelectWholeBank(benchmark::State& state) {
  auto db = Open(state);
  int rows = 0;
  for (auto _ : state) {
    auto rs = db->SQLSelect(
        "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant, "
        "Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions");
    if (!rs) {
      state.SkipWithError("whole-bank select failed");
      break;
    }
    rows = rs->RecordCount();
    benchmark::DoNotOptimize(Walk(*rs));
  }
  if (rows != bench_support::kQuestions) state.SkipWithError("wrong bank row count");
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_SelectWholeBank)->Unit(benchmark::kMillisecond);

// The session-mark table, selected again after every answer in a drill.
void BM_SelectMarks(benchmark::State& state) {
  auto db = Open(state);
  for (auto _ : state) {
    auto rs = db->SQLSelect("select ID, Key, XX from Mark");
    benchmark::DoNotOptimize(rs ? rs->RecordCount() : 0);
  }
  state.SetItemsProcessed(state.iterations() * bench_support::kQuestions);
}
BENCHMARK(BM_SelectMarks)->Unit(benchmark::kMillisecond);

}  // namespace
