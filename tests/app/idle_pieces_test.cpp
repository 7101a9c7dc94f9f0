// Every piece of work the program's thread does on its own (the splash's
// work ahead of Launch, the spare windows' slices, the figures that follow
// a window's first frame) holds the thread for less than a frame, on a bank
// large enough that its figures take many pieces.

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
// A frame, in the processor time of the program's thread: the machine's
// other load does not stretch it.
constexpr std::chrono::milliseconds kFrame(16);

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
  };
  std::vector<Piece> pieces;
  const char* when = "before Launch";
  platform::WatchIdlePieces(
      [&](std::chrono::nanoseconds took, int64_t pages) { pieces.push_back({took, pages, when}); });

  app::Startup();
  ASSERT_TRUE(IdleWorkDone());
  when = "after Launch";
  ui::frmSplash().cmdLaunch().Push();
  ASSERT_TRUE(IdleWorkDone());
  EXPECT_TRUE(platform::Spares::Has(typeid(class ui::frmMain)));
  platform::WatchIdlePieces(nullptr);

  ASSERT_FALSE(pieces.empty());
  const Piece longest =
      *std::max_element(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.took < b.took; });
  EXPECT_LT(longest.took, kFrame) << longest.when << ": " << longest.took.count() / 1000 << " us, " << longest.pages
                                  << " pages";
  platform::Registry::CloseAll();
}

}  // namespace
