#include "speed_limits.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

const std::vector<Limit>& Limits() {
  static const std::vector<Limit> limits = {
      // The program's peak memory after a whole session.
      {"memory", "peak_mb", 100},
      {"memory", "peak_mb", 150, 20000},
      // Every click painted within a frame, the median and the worst run.
      {"next-painted", "median_ms", 16},
      {"next-painted-worst", "worst_ms", 16},
      {"answer-painted", "median_ms", 16},
      {"answer-painted-worst", "worst_ms", 16},
      {"stats-chapter-painted", "median_ms", 16},
      {"stats-chapter-painted-worst", "worst_ms", 16},
      {"click-after-launch-painted", "median_ms", 16},
      {"click-after-launch-painted-worst", "worst_ms", 16},
      // Every window and edit within 100 ms.
      {"open-chapter-painted", "median_ms", 100},
      {"open-chapter-after-launch-painted", "median_ms", 100},
      {"open-chapter-after-exit-painted", "median_ms", 100},
      {"open-all-painted", "median_ms", 100},
      {"open-all-uncached-painted", "median_ms", 100},
      {"exit-chapter-painted", "median_ms", 100},
      {"exit-all-painted", "median_ms", 100},
      {"open-terms-painted", "median_ms", 100},
      {"open-history-painted", "median_ms", 100},
      {"open-review-painted", "median_ms", 100},
      {"open-print-centre-painted", "median_ms", 100},
      {"delete-question-painted", "median_ms", 100},
      {"renumber-chapter-painted", "median_ms", 100},
      {"new-question-painted", "median_ms", 100},
      // Launch to the hub (bench_user).
      {"launch-to-hub-warm-painted", "median_ms", 100},
      {"launch-to-hub-cold-painted", "median_ms", 100},
      {"launch-to-hub-all-warm-painted", "median_ms", 100},
      {"launch-to-hub-all-cold-painted", "median_ms", 100},
      {"launch-to-hub-without-new-index-painted", "median_ms", 100},
      // Without the program's indexes the figures are a pass over the table:
      // within twice one bare pass where that alone exceeds the limit.
      {"launch-to-hub-without-indexes-painted", "median_ms", 100, 0, 0, 2},
      {"launch-to-hub-without-sound-painted", "median_ms", 100},
      {"launch-to-hub-cold-pages", "ratio", 2},
      {"start-to-splash-cold", "ms", 300},
      // "Launch Program" clicked on the splash's first frame (bench_user).
      {"launch-at-first-frame-warm-painted", "median_ms", 100},
      {"launch-at-first-frame-cold-painted", "median_ms", 100},
      {"launch-at-first-frame-all-warm-painted", "median_ms", 100},
      {"launch-at-first-frame-all-cold-painted", "median_ms", 100},
      // Without the indexes, to the figures (as above).
      {"launch-at-first-frame-without-indexes-painted", "median_ms", 100, 0, 0, 2},
      // The end, from the last window closed to the process gone, and the
      // starts made during it that were refused (bench_user).
      {"end-to-gone", "median_ms", 300},
      {"end-to-gone-without-indexes", "median_ms", 300},
      {"start-during-end", "refused", 0},
      // bench_user's further lines: the end after a drill of 300 answers,
      // after a chapter renamed, and while an index is built after the
      // user's idle second; a chapter clicked while it is built; each
      // window's first opening after a start (a single run each).
      {"end-to-gone-after-drill", "median_ms", 300},
      {"end-to-gone-after-rename", "median_ms", 300},
      {"end-to-gone-during-index-build", "median_ms", 300},
      {"end-to-gone-during-later-index-build", "median_ms", 300},
      {"click-during-index-build-painted", "median_ms", 16},
      {"click-during-index-build-without-indexes-painted", "median_ms", 16},
      {"first-opening-about", "ms", 100},
      {"first-opening-review", "ms", 100},
      {"first-opening-print", "ms", 100},
      {"first-opening-random-test", "ms", 100},
      {"first-opening-teach", "ms", 100},
      {"first-opening-images", "ms", 100},
      {"first-opening-terminology", "ms", 100},
      {"first-opening-vocabulary", "ms", 100},
      {"first-opening-skill-sheets", "ms", 100},
      {"first-opening-simulated-exam", "ms", 100},
      {"first-opening-score-history", "ms", 100},
      {"first-opening-worst-chapters", "ms", 100},
      // Above 200,000 questions (scripts/bench's third size): Launch, a
      // chapter click, Load Chapter and Load All, Exit, Terminology, the
      // score history with its figures, review mode, the editor's edits, the
      // end and a click during the index build keep their
      // limits where the least SQL itself is within them, and otherwise hold
      // within twice the least SQL. bench_user times the least SQL of a
      // Launch and of the end after a rename (bench_speed --bare-ms); a line
      // with no least SQL beside it keeps its limit.
      {"launch-to-hub-warm-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-to-hub-cold-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-to-hub-all-warm-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-to-hub-all-cold-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-to-hub-without-new-index-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-to-hub-without-indexes-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-to-hub-without-sound-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-at-first-frame-warm-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-at-first-frame-cold-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-at-first-frame-all-warm-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-at-first-frame-all-cold-painted", "median_ms", 100, 200000, 0, 2},
      {"launch-at-first-frame-without-indexes-painted", "median_ms", 100, 200000, 0, 2},
      {"stats-chapter-painted", "median_ms", 16, 200000, 0, 2},
      {"stats-chapter-painted-worst", "worst_ms", 16, 200000, 0, 2},
      {"open-chapter-painted", "median_ms", 100, 200000, 0, 2},
      {"open-chapter-after-launch-painted", "median_ms", 100, 200000, 0, 2},
      {"open-chapter-after-exit-painted", "median_ms", 100, 200000, 0, 2},
      {"open-all-painted", "median_ms", 100, 200000, 0, 2},
      {"open-all-uncached-painted", "median_ms", 100, 200000, 0, 2},
      {"exit-chapter-painted", "median_ms", 100, 200000, 0, 2},
      {"exit-all-painted", "median_ms", 100, 200000, 0, 2},
      {"open-review-painted", "median_ms", 100, 200000, 0, 2},
      {"delete-question-painted", "median_ms", 100, 200000, 0, 2},
      {"renumber-chapter-painted", "median_ms", 100, 200000, 0, 2},
      {"new-question-painted", "median_ms", 100, 200000, 0, 2},
      {"open-terms-painted", "median_ms", 100, 200000, 0, 2},
      {"open-history-painted", "median_ms", 100, 200000, 0, 2},
      {"end-to-gone", "median_ms", 300, 200000, 0, 2},
      {"end-to-gone-without-indexes", "median_ms", 300, 200000, 0, 2},
      {"end-to-gone-after-drill", "median_ms", 300, 200000, 0, 2},
      {"end-to-gone-after-rename", "median_ms", 300, 200000, 0, 2},
      {"end-to-gone-during-index-build", "median_ms", 300, 200000, 0, 2},
      {"end-to-gone-during-later-index-build", "median_ms", 300, 200000, 0, 2},
      {"click-during-index-build-painted", "median_ms", 16, 200000, 0, 2},
      {"click-during-index-build-without-indexes-painted", "median_ms", 16, 200000, 0, 2},
      // The longest piece of work the program's thread does on its own, from
      // its start to a Launch's hub with its figures and spare windows, in
      // the thread's processor time: within a frame (bench_speed).
      {"idle-piece-longest", "cpu_ms", 16},
      // Against the least SQL, in instructions: the score history refreshed
      // after another connection changed the bank, both sides counting (with
      // the bank unchanged the least SQL reads only whether it changed).
      {"history-refresh-uncached-instructions", "ratio", 2},
      // A long chapter's review and printing.
      {"review-chapter", "ms", 2000},
      {"print-test", "ms", 2000},
      // The chapter operations on a chapter spread through the bank: painted
      // within 100 ms where their least SQL takes a small part of it (20,000
      // questions); on a larger bank, where the least SQL itself takes about
      // 100 ms and the progress strip shows, within twice their least SQL.
      {"chapter-rename-painted", "median_ms", 100, 0, 20000},
      {"chapter-merge-painted", "median_ms", 100, 0, 20000},
      {"chapter-copy-painted", "median_ms", 100, 0, 20000},
      {"chapter-delete-painted", "median_ms", 100, 0, 20000},
      {"chapter-rename-ratio", "ratio", 2, 20000},
      {"chapter-merge-ratio", "ratio", 2, 20000},
      {"chapter-copy-ratio", "ratio", 2, 20000},
      {"chapter-delete-ratio", "ratio", 2, 20000},
      // An opening that shows the same at every size costs about the same:
      // its cost at this size over the smallest size's of the same run.
      {"stats-chapter-painted-growth", "ratio", 1.5},
      {"stats-chapter-instructions-growth", "ratio", 1.5},
      {"open-terms-painted-growth", "ratio", 1.5},
      {"open-terms-instructions-growth", "ratio", 1.5},
      // The score history to its first frame: its whole-bank score after it
      // is a count of the bank, whose least SQL grows with it (5.9 times from
      // 20,000 to 200,000), judged by open-history-painted.
      {"open-history-first-frame-painted-growth", "ratio", 1.5},
      {"open-history-first-frame-instructions-growth", "ratio", 1.5},
      {"open-review-painted-growth", "ratio", 1.5},
      {"open-review-instructions-growth", "ratio", 1.5},
      {"open-print-centre-painted-growth", "ratio", 1.5},
      {"open-print-centre-instructions-growth", "ratio", 1.5},
  };
  return limits;
}

const Limit* LimitOf(const std::string& operation, int questions) {
  const Limit* found = nullptr;
  for (const Limit& l : Limits())
    if (operation == l.operation && questions > l.above && (l.upTo == 0 || questions <= l.upTo) &&
        (!found || l.above > found->above))
      found = &l;
  return found;
}

void Target(const std::string& operation, int questions, double value, double bare) {
  const Limit* l = LimitOf(operation, questions);
  if (!l) {
    std::fprintf(stderr, "bench: no limit for the target %s at %d questions\n", operation.c_str(), questions);
    std::exit(1);
  }
  if (l->orTimesBare > 0 && bare > l->limit) {
    const double limit = l->orTimesBare * bare;
    std::printf("target %s %d %s=%.2f limit=%g holds=%s (%g times the least SQL's %.2f)\n", operation.c_str(),
                questions, l->figure, value, limit, value <= limit ? "yes" : "no", l->orTimesBare, bare);
    return;
  }
  std::printf("target %s %d %s=%.2f limit=%g holds=%s\n", operation.c_str(), questions, l->figure, value, l->limit,
              value <= l->limit ? "yes" : "no");
}

void TargetUnknown(const std::string& operation, int questions, const char* why) {
  const Limit* l = LimitOf(operation, questions);
  if (!l) {
    std::fprintf(stderr, "bench: no limit for the target %s at %d questions\n", operation.c_str(), questions);
    std::exit(1);
  }
  std::printf("target %s %d %s=unknown limit=%g holds=unknown (%s)\n", operation.c_str(), questions, l->figure,
              l->limit, why);
}

}  // namespace bench
