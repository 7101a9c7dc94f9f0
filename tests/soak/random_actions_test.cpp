// Random user actions over every window the program opens, seeded and
// repeatable: pushes, menu items, list and popup rows, hostile typing, clicks,
// resizes, close boxes, timers and dialogs answered at random. The bank must
// stay sound, no message may show what only a developer should read, and
// after every step the drill must hold together: the question shown is the
// list's row at the position label, the session-mark cursor stands there,
// the counts add up, the table of contents' counts are possible ones, and a
// session is recorded only when it ends with an answer counted, to the
// chapter it drilled: the walk keeps its own record of the questions
// answered, from the bank, to check that.
//
//   DRILLMATE_SOAK_SEEDS   how many seeds (20)
//   DRILLMATE_SOAK_FIRST   the first seed (1); a failing seed N is rerun with
//                          DRILLMATE_SOAK_FIRST=N DRILLMATE_SOAK_SEEDS=1
//   DRILLMATE_SOAK_STEPS   actions per seed (1000)
//   DRILLMATE_SOAK_TRACE   1 prints every action as it is taken
//   DRILLMATE_SOAK_KEEP_GOING  1 goes on past a failing seed (the long run)
//
// The walk is spread over files of its own: walk.h (its state), walk.cpp
// (its steps), walk_actions.cpp, walk_roads.cpp, walk_checks.cpp and
// walk_record.cpp. Here are the test and what it reports.

#include <gtest/gtest.h>

#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "soak_support.h"
#include "walk.h"

namespace soak::walk {
namespace {

// The windows a walk can reach from the splash.
const char* const kAllWindows[] = {"frmSplash", "frmContents", "frmMain",   "frmAbout", "frmInput",
                                   "frmRemember", "frmReview", "frmRead",   "frmVocab", "frmTerms",
                                   "frmBuild",  "frmTeach",    "frmImage",  "frmSkill", "frmNR"};

// The roads that leave a running drill from elsewhere, as the walk counts them.
const char* const kAllRoads[] = {"hub: Resume Test",
                                 "hub: New Questions",
                                 "hub: Updated Questions",
                                 "hub: Scenario Questions",
                                 "hub: Print Test Results",
                                 "hub: Reset Stats",
                                 "hub: Load Chapter of another chapter",
                                 "hub: rename of the chapter drilled",
                                 "hub: merge of the chapter drilled",
                                 "hub: delete of the chapter drilled",
                                 "score history: Load Incorrectly Answered Questions Only",
                                 "launcher: Launch Chapter",
                                 "question window: saved list loaded",
                                 "question window: a transfer from a saved copy",
                                 "question window: chapter list",
                                 "vocabulary list printed",
                                 "printing centre: Exit after the drill",
                                 "review: Read after the drill",
                                 "review: Exit after the drill",
                                 "hub: Reset Stats beside a hidden window",
                                 "hub: Resume Test during a resumed session",
                                 "question window: the chapter drilled chosen again",
                                 "question window: saved list loaded after its chapter was renamed",
                                 "hub: rename beside a whole-bank drill",
                                 "hub: rename beside a drill of several chapters",
                                 "question window: editor Update after a rename beside a drill of several chapters",
                                 "score history: Clear Chapter during a resumed session",
                                 "hub: a chapter named after the whole bank refused",
                                 "question window: a copy into the whole bank's name refused",
                                 "question window: random test of a chapter chosen again",
                                 "side windows: Teach again on another question",
                                 "side windows: Images on another question",
                                 "side windows: the teaching text's close box",
                                 "side windows: the question window's Exit",
                                 "side windows: the editor's Delete of its question",
                                 "side windows: the program's end",
                                 "side windows: a delete of the chapter drilled",
                                 "side windows on a saved list's copy: Save after the list changed",
                                 "side windows on a saved list's copy: Delete Image after the list changed",
                                 "side store with typing in the editor: the teaching text",
                                 "side store with typing in the editor: Delete Image",
                                 "side store with typing in the editor: Copy from the notes",
                                 "keys that change nothing, then the lock label",
                                 "keys that change nothing, then Lock Questions",
                                 "keys that change nothing, then another chapter",
                                 "keys that change nothing, then >Next>",
                                 "keys that change nothing, then Exit",
                                 "hub: Load Chapter of a chapter named after the whole bank",
                                 "hub: double click on a chapter named after the whole bank",
                                 "hub: Load Unanswered Questions Only of a chapter named after the whole bank",
                                 "hub: Load Questions From Elephant Memory of a chapter named after the whole bank",
                                 "hub: Load Incorrect Questions Only of a chapter named after the whole bank",
                                 "hub: missed question of a chapter named after the whole bank",
                                 "question window: an answer with the answer letter retyped",
                                 "question window: Spell Check while locked",
                                 "question window: Update beside long and odd-byte columns",
                                 "question window: shared IDs with the list read again",
                                 "side windows: Save across a delete and a new question",
                                 "review: scrolled to its end"};

// The offscreen platform says so each time a window comes to the front.
QtMessageHandler previousHandler = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support raise()") || message.contains("does not support grabbing")) return;
  if (previousHandler) previousHandler(type, context, message);
}

TEST(RandomActions, EveryWindowSurvivesSeededRandomUse) {
  previousHandler = qInstallMessageHandler(QuietRaise);
  const int64_t first = soak::EnvNumber("DRILLMATE_SOAK_FIRST", 1);
  const int64_t seeds = soak::EnvNumber("DRILLMATE_SOAK_SEEDS", 20);
  const int steps = int(soak::EnvNumber("DRILLMATE_SOAK_STEPS", 1000));
  // The long run goes on past a failing seed and lists the failures at the end.
  const bool keepGoing = soak::EnvNumber("DRILLMATE_SOAK_KEEP_GOING", 0) != 0;
  std::string failed;
  std::set<std::string> reached;
  std::map<std::string, int> roads;
  int64_t total = 0, sessions = 0;
  for (int64_t seed = first; seed < first + seeds; ++seed) {
    std::printf("seed %lld: %d steps (rerun: DRILLMATE_SOAK_FIRST=%lld DRILLMATE_SOAK_SEEDS=1)\n",
                static_cast<long long>(seed), steps, static_cast<long long>(seed));
    std::fflush(stdout);
    const auto t0 = std::chrono::steady_clock::now();
    const int failuresBefore = Failures();
    RandomWalk walk(uint32_t(seed), steps);
    walk.Run();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int taken = 0;
    for (const auto& [road, n] : walk.Roads()) taken += n;
    std::printf(
        "seed %lld: %.1f s, %zu windows, %d restarts, %d sessions stored, %d roads taken, slowest step %.0f ms (%s)\n",
        static_cast<long long>(seed), s, walk.Reached().size(), walk.Restarts(), walk.SessionsChecked(), taken,
        walk.SlowestMs(), walk.Slowest().c_str());
    std::fflush(stdout);
    reached.insert(walk.Reached().begin(), walk.Reached().end());
    for (const auto& [road, n] : walk.Roads()) roads[road] += n;
    sessions += walk.SessionsChecked();
    if (Failures() > failuresBefore) {
      failed += " " + std::to_string(seed);
      if (!keepGoing) break;
    } else {
      total += steps;
    }
  }
  if (!failed.empty()) std::printf("soak: failed seeds:%s\n", failed.c_str());
  std::string missed;
  for (const char* w : kAllWindows)
    if (!reached.count(w)) missed += std::string(" ") + w;
  std::printf("soak: %lld seeds, %lld steps in clean seeds; windows reached: %zu; never reached:%s\n",
              static_cast<long long>(seeds), static_cast<long long>(total), reached.size(),
              missed.empty() ? " none" : missed.c_str());
  std::string taken, untaken;
  int reachedRoads = 0;
  for (const char* r : kAllRoads) {
    if (!roads.count(r)) {
      untaken += std::string(" \"") + r + "\"";
      continue;
    }
    ++reachedRoads;
    taken += std::string(taken.empty() ? "" : ", ") + r + " " + std::to_string(roads.at(r));
  }
  std::printf("soak: %lld sessions stored and checked; roads that end a running drill reached: %d of %zu (%s); never "
              "reached:%s\n",
              static_cast<long long>(sessions), reachedRoads, std::size(kAllRoads), taken.c_str(),
              untaken.empty() ? " none" : untaken.c_str());
  qInstallMessageHandler(previousHandler);
}

}  // namespace
}  // namespace soak::walk
