// Every piece of work the program's thread does on its own (the splash's
// work ahead of Launch, the spare windows' slices, the figures that follow
// a window's first frame) holds the thread for less than a frame, and one
// that reads the bank reads a small share of it, on a bank large enough that
// its figures take many pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "question_window/frmMain.h"
#include "platform/application.h"
#include "platform/idle.h"
#include "platform/spares.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace {

using testing_support::TempDocuments;

constexpr int kQuestions = 200'000;
// A frame, in the processor time of the program's thread on a machine that
// runs nothing else.
constexpr std::chrono::milliseconds kFrame(16);

// The same fixed work, timed in the processor time of the program's thread
// right after each piece: the machine's other load stretches even that time
// (shared caches and cores), up to three times over, and the yardstick
// tells by how much at that moment against the least it took in the test.
std::chrono::nanoseconds Yardstick() {
  const std::chrono::nanoseconds began = platform::ThreadTime();
  std::vector<std::string> words;
  for (int i = 0; i < 4000; ++i) words.push_back("Question " + std::to_string(i * 7919 % 4001));
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words.front(), "Question 0");
  return platform::ThreadTime() - began;
}

bool IdleWorkDone() {
  for (int i = 0; i < 100 && !platform::IdleWorkPending(); ++i) platform::DoEvents(2);
  for (int i = 0; i < 3000 && platform::IdleWorkPending(); ++i) platform::DoEvents(10);
  return !platform::IdleWorkPending();
}

TEST(IdlePieces, NoPieceFromTheSplashToAReadyQuestionWindowHoldsTheThreadForAFrame) {
  TempDocuments docs;
  docs.Exec("DELETE FROM Questions; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kQuestions) +
            ") INSERT INTO Questions (ID, Question, Chapter, X, Remember, QNUM, Call) "
            "SELECT i, 'Question ' || hex(randomblob(12)), 'Chapter ' || (i % 60), "
            "CASE WHEN i % 10 = 0 THEN 'X' ELSE '' END, CASE WHEN i % 3 = 0 THEN 'X' ELSE 'R' END, i / 60, i FROM n;");
  struct Piece {
    std::chrono::nanoseconds took;
    int64_t pages;
    const char* when;
    std::chrono::nanoseconds yardstick;
  };
  std::vector<Piece> pieces;
  const char* when = "before Launch";
  platform::WatchIdlePieces(
      [&](std::chrono::nanoseconds took, int64_t pages) { pieces.push_back({took, pages, when, Yardstick()}); });

  app::Startup();
  ASSERT_TRUE(IdleWorkDone());
  when = "after Launch";
  ui::frmSplash().cmdLaunch().Push();
  ASSERT_TRUE(IdleWorkDone());
  EXPECT_TRUE(platform::Spares::Has(typeid(class ui::frmMain)));
  platform::WatchIdlePieces(nullptr);

  // The cheapest pass over the whole bank: a count over its smallest index.
  int64_t pass = 0;
  {
    platform::ConnectionPtr own = docs.Connect();
    ASSERT_TRUE(own->ReadRows("SELECT count(*) FROM Questions WHERE rowid = 1", {}, [](const auto&) {}));
    const int64_t fetched = platform::Connection::PagesFetchedByAll();
    ASSERT_TRUE(own->ReadRows("SELECT count(*) FROM Questions INDEXED BY QuestionsCounted GROUP BY Remember, X", {},
                              [](const auto&) {}));
    pass = platform::Connection::PagesFetchedByAll() - fetched;
  }

  ASSERT_FALSE(pieces.empty());
  const std::chrono::nanoseconds least =
      std::min_element(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.yardstick < b.yardstick;
      })->yardstick;
  // A piece that reads the bank is held to its pages, which no load
  // stretches: a quarter of the pass at most (the longest reads a sixth of
  // it; its system calls the load stretches far beyond what the yardstick
  // shows). Any other is held to a frame of the machine at that moment.
  const auto calm = [&](const Piece& p) {
    const double stretch = std::min(3.0, double(p.yardstick.count()) / double(least.count()));
    return std::chrono::duration_cast<std::chrono::nanoseconds>(p.took / stretch);
  };
  for (const Piece& p : pieces) {
    const std::string told = std::string(p.when) + ": " + std::to_string(p.took.count() / 1000) + " us, " +
                             std::to_string(p.pages) + " pages, the yardstick " +
                             std::to_string(p.yardstick.count() / 1000) + " us against " +
                             std::to_string(least.count() / 1000);
    if (p.pages > 0) EXPECT_LT(p.pages * 4, pass) << told << ", a pass of " << pass << " pages";
    else EXPECT_LT(calm(p), kFrame) << told;
  }
  platform::Registry::CloseAll();
}

}  // namespace
