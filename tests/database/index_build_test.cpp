// The program's indexes built on a bank without them while the user does
// nothing: apart from the program's thread, which goes on answering, and
// never in the way of the program's own writes.

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/bank_file.h"
#include "app/bank_indexes.h"
#include "bank/figures.h"
#include "bank/indexes.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/build_apart.h"
#include "platform/idle.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace {

using testing_support::F;
using testing_support::TempDocuments;

// Large enough that one index takes far longer to build than a frame (half
// a second or more on a loaded machine, which held the program's thread all
// that time when it was built there), small enough to be made and indexed in
// seconds.
constexpr int kQuestions = 150'000;
constexpr int kProgramsIndexes = 7;
// A write of the program's own waits for no build: a frame, with room for a
// loaded machine under the sanitizers.
constexpr qint64 kWriteMs = 60;

const char* const kIndexes = "SELECT count(*) FROM sqlite_master WHERE type = 'index'";

void GenerateWithoutIndexes(const TempDocuments& docs, int questions = kQuestions) {
  std::string drop;
  for (const char* index : {bank::kChapterIndex, bank::kMarkIndex, bank::kMissedIndex, "QuestionsCounted",
                            bank::kChapterCountIndex, "TermsByText", "RememberByChapter"})
    drop += std::string("DROP INDEX IF EXISTS ") + index + ";";
  docs.Exec(drop + "DELETE FROM Questions;" +
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(questions) +
            ") INSERT INTO Questions (ID, Question, Chapter, X, Remember, QNUM, Call) "
            "SELECT i, 'Question ' || hex(randomblob(12)), 'Chapter ' || (i % 60), "
            "CASE WHEN i % 10 = 0 THEN 'X' ELSE '' END, CASE WHEN i % 3 = 0 THEN 'X' ELSE 'R' END, i / 60, i FROM n;");
  ASSERT_EQ(docs.Value(kIndexes), "0");
}

// The longest the program's thread went without running a 2 ms timer, the
// test's own reads and writes left out.
class ThreadWatch {
 public:
  ThreadWatch() {
    tick_.setInterval(2);
    QObject::connect(&tick_, &QTimer::timeout, [this] { longest_ = std::max(longest_, since_.restart()); });
    since_.start();
    tick_.start();
  }
  // What the test did itself since the last tick is not the program's.
  void LeaveOut() { since_.restart(); }
  qint64 LongestMs() const { return longest_; }

 private:
  QTimer tick_;
  QElapsedTimer since_;
  qint64 longest_ = 0;
};

TEST(IndexBuild, TheIndexesAreBuiltApartAndGiveWayToTheProgramsWrites) {
  TempDocuments docs;
  GenerateWithoutIndexes(docs);
  platform::ConnectionPtr db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  // The opening builds none; the user does nothing from here on.
  EXPECT_EQ(docs.Value(kIndexes), "0");
  ThreadWatch watch;
  QElapsedTimer waited, building, sinceRead;
  waited.start();
  sinceRead.start();
  qint64 longestBuild = 0;
  bool wrote = false;
  for (std::string built = "0"; built != std::to_string(kProgramsIndexes) && waited.elapsed() < 60'000;
       watch.LeaveOut()) {
    platform::DoEvents(10);
    watch.LeaveOut();
    // How long one build ran apart, as far as the test can tell.
    if (platform::BuildingApart()) {
      if (!building.isValid()) building.start();
      longestBuild = std::max(longestBuild, building.elapsed());
    } else {
      building.invalidate();
    }
    if (sinceRead.elapsed() > 200) {
      built = docs.Value(kIndexes);
      sinceRead.restart();
    }
    // An answer stored while an index is built: not refused, not kept
    // waiting for the build, which gives way and is taken up again.
    if (!wrote && platform::BuildingApart() && building.elapsed() > 50) {
      QElapsedTimer write;
      write.start();
      EXPECT_TRUE(db->SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X' WHERE rowid = 2")) << db->ErrorMessage();
      EXPECT_LT(write.elapsed(), kWriteMs);
      EXPECT_FALSE(platform::BuildingApart());
      wrote = true;
    }
  }
  EXPECT_TRUE(wrote);
  EXPECT_EQ(docs.Value(kIndexes), std::to_string(kProgramsIndexes));
  // The program's thread ran its timer all along: what held it was the
  // machine's own noise, not a build, which ran for far longer.
  EXPECT_LT(watch.LongestMs() * 3, longestBuild) << watch.LongestMs() << " ms held, builds of " << longestBuild << " ms";
  EXPECT_EQ(docs.Value("SELECT X || Remember FROM Questions WHERE rowid = 2"), "XX");
  EXPECT_EQ(docs.Count("Questions"), kQuestions);
  EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
  EXPECT_TRUE(F().messages.shown.empty());
  platform::Registry::CloseAll();
  app::LetTheIndexesWait();
}

// No piece of idle work holds the program's thread for a pass over the whole
// bank, at 200,000 questions, while the indexes are built apart and the
// splash's figures (the bank's opening, then a chapter's and the whole
// bank's, as the hub and the score history read them) are read ahead, on
// the bank without its indexes and again once it has them. Each piece is
// measured in the processor time it took on the program's thread, which
// another program's load does not stretch, against the cheapest pass over
// the whole bank there is: one statement over its smallest index.
TEST(IndexBuild, NoIdlePieceHoldsTheProgramsThreadForAWholeBankPass) {
  constexpr int kLargeBank = 200'000;
  TempDocuments docs;
  GenerateWithoutIndexes(docs, kLargeBank);
  struct Piece {
    std::chrono::nanoseconds took;
    int64_t pages;
  };
  std::vector<Piece> pieces;
  platform::WatchIdlePieces([&pieces](std::chrono::nanoseconds took, int64_t pages) { pieces.push_back({took, pages}); });
  platform::ConnectionPtr db = app::OpenBank();
  ASSERT_NE(db, nullptr);

  // The splash's work ahead, a piece at a time while the user does nothing:
  // the bank opened for the hub, then each figure of a chapter and of "All".
  const auto readAhead = [&] {
    platform::ConnectionPtr hub;
    bool done = false, kept = false;
    platform::WhenIdle([&, step = 0]() mutable {
      std::string key;
      if (step == 0) hub = ui::OpenBankForContents(key);
      if (!hub) return done = true;
      if (step == 1 && ui::CountForContents(*hub, "Chapter 7")) ++step;
      // Read as the last piece ends: a build committed after it is a change
      // of the bank, which drops what was kept.
      if (step == 2 && ui::CountForContents(*hub, "All")) {
        kept = bank::figures::WholeBankCountsKept(*hub);
        done = true;
      }
      if (step == 0) step = 1;
      return done;
    });
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 120'000) platform::DoEvents(10);
    ASSERT_TRUE(hub);
    EXPECT_TRUE(kept);
  };
  readAhead();
  QElapsedTimer waited;
  waited.start();
  while (docs.Value(kIndexes) != std::to_string(kProgramsIndexes) && waited.elapsed() < 120'000)
    platform::DoEvents(50);
  ASSERT_EQ(docs.Value(kIndexes), std::to_string(kProgramsIndexes));
  const size_t withoutIndexes = pieces.size();
  readAhead();
  platform::WatchIdlePieces(nullptr);

  // The cheapest pass over the whole bank, on a connection of its own as
  // the pieces' was, its schema read: over the table, as without the
  // indexes, and over the smallest index.
  const auto wholePass = [&](const std::string& sql) {
    platform::ConnectionPtr own = app::OpenBank();
    EXPECT_TRUE(own && own->ReadRows("SELECT count(*) FROM Questions WHERE rowid = 1", {}, [](const auto&) {}));
    const std::chrono::nanoseconds began = platform::ThreadTime();
    const int64_t fetched = platform::Connection::PagesFetchedByAll();
    EXPECT_TRUE(own && own->ReadRows(sql, {}, [](const platform::Connection::Row&) {}));
    return Piece{platform::ThreadTime() - began, platform::Connection::PagesFetchedByAll() - fetched};
  };
  const Piece overTheTable = wholePass("SELECT count(*), max(Remember), max(X) FROM Questions NOT INDEXED");
  const Piece overTheIndex = wholePass("SELECT count(*) FROM Questions INDEXED BY QuestionsCounted GROUP BY Remember, X");
  ASSERT_GT(withoutIndexes, size_t(kLargeBank / bank::figures::kRowsPerPiece));
  ASSERT_GT(pieces.size(), withoutIndexes + kLargeBank / bank::figures::kEntriesPerPiece);
  // Each piece goes through a small share of the pass over each: the pages
  // fetched tell it whatever the machine's load (a piece's processor time
  // grows several times over with a build running beside it), the time is
  // told beside them.
  const auto longest = [&](size_t from, size_t to) {
    return *std::max_element(pieces.begin() + std::ptrdiff_t(from), pieces.begin() + std::ptrdiff_t(to),
                             [](const Piece& a, const Piece& b) { return a.pages < b.pages; });
  };
  const auto told = [](const Piece& p) {
    return std::to_string(p.pages) + " pages in " + std::to_string(p.took.count() / 1000) + " us";
  };
  const Piece without = longest(0, withoutIndexes), with = longest(withoutIndexes, pieces.size());
  EXPECT_LT(without.pages * 5, overTheTable.pages)
      << "without the indexes, a piece of " << told(without) << ", a pass of " << told(overTheTable);
  EXPECT_LT(with.pages * 5, overTheIndex.pages)
      << "with them, a piece of " << told(with) << ", a pass of " << told(overTheIndex);
  db.reset();
  platform::Registry::CloseAll();
  app::LetTheIndexesWait();
}

// The program's end stops a build under way at once and leaves the bank as
// it was: the index comes with the next run.
TEST(IndexBuild, TheEndStopsABuildUnderWay) {
  TempDocuments docs;
  GenerateWithoutIndexes(docs);
  platform::ConnectionPtr db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  QElapsedTimer waited;
  waited.start();
  while (!platform::BuildingApart() && waited.elapsed() < 10'000) platform::DoEvents(5);
  ASSERT_TRUE(platform::BuildingApart());
  // Stopped within the end's time, whatever was left to build.
  QElapsedTimer end;
  end.start();
  platform::StopBuildingApart();
  EXPECT_LT(end.elapsed(), 300);
  EXPECT_FALSE(platform::BuildingApart());
  db.reset();
  app::LetTheIndexesWait();
  EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
  platform::DoEvents(50);
  EXPECT_TRUE(F().messages.shown.empty());
}

// The program's end during a later build, with answers written: the build
// is stopped before the last write-back, so that the log is written into the
// bank and goes, and the answer is in the file alone.
TEST(IndexBuild, TheEndDuringALaterBuildWritesTheBankBackWhole) {
  TempDocuments docs;
  GenerateWithoutIndexes(docs);
  platform::ConnectionPtr db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  // A later build under way, with one more to come after it: the one under
  // way may end while the indexes are counted, so it is looked at again.
  QElapsedTimer waited;
  waited.start();
  bool later = false;
  while (!later && waited.elapsed() < 60'000) {
    platform::DoEvents(5);
    if (!platform::BuildingApart()) continue;
    const int built = std::atoi(docs.Value(kIndexes).c_str());
    later = built >= 1 && built <= 5 && platform::BuildingApart();
  }
  ASSERT_TRUE(later);
  // The answer gives way to the build, which is taken up again.
  ASSERT_TRUE(db->SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X' WHERE rowid = 2")) << db->ErrorMessage();
  while (!platform::BuildingApart() && waited.elapsed() < 60'000) platform::DoEvents(5);
  ASSERT_TRUE(platform::BuildingApart());
  platform::Application::CloseDown();
  EXPECT_FALSE(platform::BuildingApart());
  for (const char* side : {"-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(docs.BankPath() + side)) << side << " left beside the bank";
  db.reset();
  app::LetTheIndexesWait();
  EXPECT_EQ(docs.Value("SELECT X || Remember FROM Questions WHERE rowid = 2"), "XX");
  EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
  EXPECT_TRUE(F().messages.shown.empty());
}

// What the caller gives a build to tell its end with is destroyed on the
// program's thread, whether the build is told or stopped.
TEST(IndexBuild, ABuildsCallbackGoesOnTheProgramsThread) {
  TempDocuments docs;
  platform::ConnectionPtr db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  struct Probe {
    std::thread::id* where = nullptr;
    ~Probe() {
      if (where) *where = std::this_thread::get_id();
    }
  };
  const char* const endless =
      "CREATE TABLE Endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n";
  for (const bool stopped : {true, false}) {
    SCOPED_TRACE(stopped ? "stopped" : "told");
    std::thread::id destroyed;
    bool told = false;
    {
      auto probe = std::make_shared<Probe>();
      probe->where = &destroyed;
      ASSERT_TRUE(platform::BuildApart(docs.BankPath(), stopped ? endless : "CREATE TABLE Quick (a)",
                                       [probe, &told](platform::BuiltApart, platform::Connection::Failure,
                                                      const std::string&) { told = true; }));
    }
    if (stopped) {
      QElapsedTimer waited;
      waited.start();
      while (waited.elapsed() < 50) platform::DoEvents(5);
      platform::StopBuildingApart();
    }
    QElapsedTimer waited;
    waited.start();
    while (destroyed == std::thread::id() && waited.elapsed() < 5000) platform::DoEvents(5);
    EXPECT_EQ(destroyed, std::this_thread::get_id());
    EXPECT_EQ(told, !stopped);
  }
  EXPECT_EQ(docs.Value("SELECT count(*) FROM sqlite_master WHERE name IN ('Endless', 'Quick')"), "1");
  db.reset();
  platform::Registry::CloseAll();
  app::LetTheIndexesWait();
}

}  // namespace
