// The program's indexes built on a bank without them while the user does
// nothing: apart from the program's thread, which goes on answering, and
// never in the way of the program's own writes.

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/bank_file.h"
#include "bank/indexes.h"
#include "platform/application.h"
#include "platform/build_apart.h"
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

void GenerateWithoutIndexes(const TempDocuments& docs) {
  std::string drop;
  for (const char* index : {bank::kChapterIndex, bank::kMarkIndex, bank::kMissedIndex, "QuestionsCounted",
                            bank::kChapterCountIndex, "TermsByText", "RememberByChapter"})
    drop += std::string("DROP INDEX IF EXISTS ") + index + ";";
  docs.Exec(drop + "DELETE FROM Questions;" +
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kQuestions) +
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

}  // namespace
