// The bank's size counted apart from the program's thread on a bank whose
// rowids lie far apart: read only from the file the program has open, only
// in the log's mode, and taken only while the bank is as it was when the
// count began.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "bank/bank_size.h"
#include "bank/figures.h"
#include "bank/indexes.h"
#include "platform/build_apart.h"
#include "platform/file_identity.h"
#include "platform/read_ahead.h"
#include "support/file_cache.h"
#include "support/bank.h"

namespace {

using testing_support::TempDocuments;

// What a count apart told, waited for on the program's thread (none: it
// could not be started, or told nothing within ten seconds).
std::optional<std::optional<int64_t>> CountedApart(const std::string& path, const platform::FileStamp& place) {
  std::optional<std::optional<int64_t>> told;
  if (!platform::CountApart(path, place, "SELECT count(*) FROM Questions", [&](std::optional<int64_t> n) { told = n; }))
    return std::nullopt;
  for (int i = 0; i < 10'000 && !told; ++i) {
    platform::TellCountedApart();
    if (!told) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return told;
}

// Told that nothing could be counted.
const std::optional<std::optional<int64_t>> kNothing{std::optional<int64_t>()};

TEST(CountApart, CountsOnlyTheFileTheProgramHasOpenAndOnlyInTheLogsMode) {
  TempDocuments docs, other;
  docs.Exec("PRAGMA journal_mode = WAL");
  platform::ConnectionPtr db = docs.Connect();
  platform::ConnectionPtr otherDb = other.Connect();
  ASSERT_TRUE(db && otherDb);
  const int questions = docs.Count("Questions");
  ASSERT_GT(questions, 0);

  // The bank in the log's mode, at the place the program has it open.
  EXPECT_EQ(CountedApart(docs.BankPath(), db->OpenedPlace()), std::optional<int64_t>(questions));
  // Told only once: the next count may begin.
  EXPECT_FALSE(platform::CountingApart());
  // Another file at the path than the one the program has open (a link
  // pointed elsewhere, a file copied over it): nothing.
  EXPECT_EQ(CountedApart(docs.BankPath(), otherDb->OpenedPlace()), kNothing);
  EXPECT_EQ(CountedApart(docs.BankPath(), platform::FileStamp{}), kNothing);
  // A bank outside the log's mode, where its reader would keep the
  // program's commits waiting: nothing.
  ASSERT_EQ(other.Value("PRAGMA journal_mode"), "delete");
  EXPECT_EQ(CountedApart(other.BankPath(), otherDb->OpenedPlace()), kNothing);
}

// A bank of 100,000 questions in the log's mode, with the program's indexes
// and one question far from the others: the table's rowids span too much
// for the bank's size to be one count on the program's thread, which walks
// it in pieces instead.
class BankSizeApartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string indexes;
    for (const bank::ProgramIndex& index : bank::kIndexes)
      indexes += std::string("CREATE INDEX IF NOT EXISTS ") + index.name + " " + index.definition + ";";
    docs.Exec("PRAGMA journal_mode = WAL; DELETE FROM Questions;"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
              "INSERT INTO Questions (ID, Question, Chapter, X, Remember) "
              "SELECT i, 'Question ' || i, 'Chapter ' || (i % 10), CASE WHEN i % 7 = 0 THEN 'X' ELSE '' END, "
              "CASE WHEN i % 3 = 0 THEN 'X' ELSE 'R' END FROM n;"
              "INSERT INTO Questions (rowid, ID, Question, Chapter) VALUES (1099511627776, 'F', 'Far', 'Chapter 1');" +
              indexes);
    db = docs.Connect();
    ASSERT_TRUE(db);
  }

  // The pieces ReadNextFigureOf takes from now until the figures are read.
  int PiecesLeft() {
    int pieces = 0;
    while (!bank::figures::ReadNextFigureOf(*db, "Chapter 1", true) && pieces <= 100) ++pieces;
    return pieces;
  }
  // Reads pieces until a count apart has begun (a piece may see it end
  // too); false when none began.
  bool ReadUntilCountedApart() {
    const uint64_t before = platform::CountsApartBegun();
    for (int pieces = 0; pieces <= 100; ++pieces) {
      if (platform::CountsApartBegun() != before) return true;
      if (bank::figures::ReadNextFigureOf(*db, "Chapter 1", true)) return platform::CountsApartBegun() != before;
    }
    return false;
  }
  int BankSize() {
    const std::optional<bank::figures::Figures> f = bank::figures::FiguresOf(*db, "Chapter 1", false);
    return f ? f->counts.bankQuestions : -1;
  }

  TempDocuments docs;
  platform::ConnectionPtr db;
};

TEST_F(BankSizeApartTest, TheCountApartSparesTheWalkAndIsTakenOnlyWhileTheBankIsUnchanged) {
  // The count ends while the program's thread does something else; what is
  // left of the walk then is a piece or two, not the 100,000 entries'.
  ASSERT_TRUE(ReadUntilCountedApart());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LE(PiecesLeft(), 2);
  EXPECT_EQ(BankSize(), 100'001);

  // Another program adds a question after the count has read the bank and
  // before it is told: it is not taken, and the size is the bank's now.
  docs.Exec("UPDATE Questions SET Remember = Remember WHERE rowid = 1");  // nothing kept
  ASSERT_TRUE(ReadUntilCountedApart());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  docs.Exec("INSERT INTO Questions (ID, Question, Chapter) VALUES ('N', 'New', 'Chapter 2')");
  PiecesLeft();
  EXPECT_EQ(BankSize(), 100'002);
  EXPECT_EQ(docs.Count("Questions"), 100'002);
}

TEST_F(BankSizeApartTest, AColdStartReadsTheBanksSizeFromOneIndexOnly) {
  // The count apart goes through the index SQLite counts with, which here is
  // not the markers' index.
  const std::string apart = bank::figures::IndexCountedApart(*db);
  ASSERT_FALSE(apart.empty());
  ASSERT_NE(apart, bank::kCountedIndex);
  const std::vector<int64_t> markers = testing_support::PagesOf(db->handle(), bank::kCountedIndex),
                             counted = testing_support::PagesOf(db->handle(), apart);
  docs.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  const std::string path = docs.BankPath();
  testing_support::Evict(path);
  if (testing_support::Cached(path) > 0.2) GTEST_SKIP() << "this file system keeps the file's pages in memory";

  // As the splash does: the first figures' pages read ahead, the figures
  // read a piece at a time.
  platform::ReadAhead(path, bank::figures::PagesOfFiguresOf(*db, "Chapter 1"));
  for (int pieces = 0; !bank::figures::ReadNextFigureOf(*db, "Chapter 1") && pieces < 1000; ++pieces) {
  }
  for (int i = 0; i < 500 && (platform::ReadingAhead() || platform::CountingApart()); ++i)
    platform::WaitForCountApart(std::chrono::milliseconds(10));
  EXPECT_EQ(BankSize(), 100'001);
  // The bank's size read from the disk once: one of the two indexes of the
  // whole bank, not both.
  EXPECT_LT(testing_support::CachedOf(path, markers) + testing_support::CachedOf(path, counted), 1.2)
      << testing_support::CachedOf(path, markers) << " " << testing_support::CachedOf(path, counted);
}

}  // namespace
