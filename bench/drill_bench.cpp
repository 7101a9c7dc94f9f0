// The drill on the generated bank: opening the question window as the table
// of contents opens it, and one step of a drill in Turbo-Answer (the stored
// answer mode), where a choice judges the answer, writes its marks, moves the
// session-mark cursor and steps to the next question. Also a plain Next.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/control.h"
#include "question_window/frmMain.h"

namespace {

using bench_support::ChapterName;

// The key as the table of contents hands it over: its chapter key, the
// chapter shown and the chapter's high score.
class ui::frmMain& OpenOn(const std::string& key) {
  auto& hub = ui::frmContents();
  hub.txtK().SetText(key);
  hub.txtChapter().SetText(key);
  hub.txtLastScore().SetText("70");
  return ui::frmMain();
}

void Close(class ui::frmMain& w) {
  w.Close();
  platform::DoEvents();
}

int ExpectedCount(const std::string& key) {
  return key == "All" ? bench_support::kQuestions : bench_support::kQuestionsPerChapter;
}

// Opening the window: the chapter list, the whole bank's count, the
// selection, the session marks, the settings row and the first question.
void BM_OpenQuestionWindow(benchmark::State& state, const std::string& key) {
  for (auto _ : state) {
    auto& w = OpenOn(key);
    state.PauseTiming();
    const bool ok = w.txtCount().Text() == std::to_string(ExpectedCount(key));
    Close(w);
    state.ResumeTiming();
    if (!ok) {
      state.SkipWithError("the window did not load the selection");
      break;
    }
  }
}
BENCHMARK_CAPTURE(BM_OpenQuestionWindow, chapter, ChapterName(5))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenQuestionWindow, all, std::string("All"))->Unit(benchmark::kMillisecond);

// One answer and the step it causes. At the end of the list (outside the
// measurement) the drill starts again from the first question with the
// session marks cleared, so every measured step answers a fresh position.
void BM_DrillAnswerStep(benchmark::State& state, const std::string& key) {
  // An earlier run's marks would make the answers count nothing.
  bench_support::Exec("UPDATE Mark SET XX = ''");
  auto& w = OpenOn(key);
  if (w.txtOption().Text() != "Turbo-Answer") state.SkipWithError("the bank's answer mode is not Turbo-Answer");
  platform::RadioButton* choices[] = {&w.optA(), &w.optB(), &w.optC(), &w.optD()};
  const int before = bench_support::MessagesShown();
  int64_t n = 0;
  for (auto _ : state) {
    if (w.txtSet().Text() == w.txtCount().Text()) {
      state.PauseTiming();
      bench_support::Exec("UPDATE Mark SET XX = ''");
      w.cmdFirst().Push();
      platform::DoEvents();
      state.ResumeTiming();
    }
    // Each letter in turn: right about one answer in four, as a guessing student.
    choices[n++ % 4]->SetValue(true);
  }
  if (bench_support::MessagesShown() != before) state.SkipWithError("the drill showed a message");
  // An answer that did not step would measure a cheaper path than it names.
  if (w.txtCount1().Text() == "0" || (state.iterations() > 1 && w.txtSet().Text() == "1"))
    state.SkipWithError("the answers did not count or step");
  state.SetItemsProcessed(state.iterations());
  Close(w);
}
BENCHMARK_CAPTURE(BM_DrillAnswerStep, chapter, ChapterName(5))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrillAnswerStep, all, std::string("All"))->Unit(benchmark::kMicrosecond);

// A step without an answer: what moving through the list costs by itself.
void BM_DrillNext(benchmark::State& state, const std::string& key) {
  auto& w = OpenOn(key);
  for (auto _ : state) {
    if (w.txtSet().Text() == w.txtCount().Text()) {
      state.PauseTiming();
      w.cmdFirst().Push();
      platform::DoEvents();
      state.ResumeTiming();
    }
    w.cmdNext().Push();
  }
  state.SetItemsProcessed(state.iterations());
  Close(w);
}
BENCHMARK_CAPTURE(BM_DrillNext, chapter, ChapterName(5))->Unit(benchmark::kMicrosecond);

}  // namespace
