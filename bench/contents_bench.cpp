// The table of contents' statistics on the generated bank: the selection's
// counts, missed-question list and score light rebuilt by cmdGet, for one
// chapter, for "All", and for every chapter in turn as the score history
// refreshes them.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "contents/frmContents.h"

namespace {

using bench_support::ChapterName;

// Sets the selection as the score history does before it pushes cmdGet.
void Select(class ui::frmContents& hub, const std::string& key) {
  hub.txtChapter().SetText(key);
  hub.txtK().SetText(key);
}

// Questions of the chapter (0 for the whole bank) answered in the generated
// bank: every ID not divisible by three.
int Answered(int chapter) {
  int n = 0;
  for (int id = 1; id <= bench_support::kQuestions; ++id)
    if ((chapter == 0 || (id - 1) % bench_support::kChapters + 1 == chapter) && id % 3 != 0) ++n;
  return n;
}

void Check(benchmark::State& state, class ui::frmContents& hub, int chapter) {
  if (hub.txtDTotalQuestions().Text() != std::to_string(bench_support::kQuestions) ||
      hub.txtCC().Text() != std::to_string(Answered(chapter)))
    state.SkipWithError("statistics do not match the generated bank");
}

// About two thirds of a chapter's 250 questions are answered.
void BM_StatisticsChapter(benchmark::State& state) {
  auto& hub = ui::frmContents();
  Select(hub, ChapterName(17));
  for (auto _ : state) hub.cmdGet().Push();
  Check(state, hub, 17);
}
BENCHMARK(BM_StatisticsChapter)->Unit(benchmark::kMillisecond);

// "All": every count over the whole bank and a missed list of a third of it.
void BM_StatisticsAll(benchmark::State& state) {
  auto& hub = ui::frmContents();
  Select(hub, "All");
  for (auto _ : state) hub.cmdGet().Push();
  Check(state, hub, 0);
}
BENCHMARK(BM_StatisticsAll)->Unit(benchmark::kMillisecond);

// One refresh of the score history's statistics: every chapter with its
// stored high score and study time, then "All".
void BM_StatisticsEveryChapter(benchmark::State& state) {
  auto& hub = ui::frmContents();
  for (auto _ : state) {
    for (int c = 1; c <= bench_support::kChapters; ++c) {
      Select(hub, ChapterName(c));
      hub.GetLastScore();
      hub.cmdGet().Push();
    }
    Select(hub, "All");
    hub.cmdGet().Push();
  }
  state.SetItemsProcessed(state.iterations() * (bench_support::kChapters + 1));
}
BENCHMARK(BM_StatisticsEveryChapter)->Unit(benchmark::kMillisecond);

}  // namespace
