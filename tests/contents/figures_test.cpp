// The figures of a chapter and of the whole bank, computed over the "hub"
// fixture without a window, and the cache that keeps them until the bank
// changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/bank.h"
#include "contents/figures.h"
#include "support/bank.h"

namespace {

using namespace ui::figures;
using Strings = std::vector<std::string>;

const std::string kNozzle = "Closing a nozzle suddenly can cause";
const std::string kOfficer = "Each person reports to only one supervisor under the principle of";

struct FiguresCase {
  const char* key;
  int questions, unanswered, answered, correct, missed;
  Strings missedList;
  const char *hours, *minutes, *scoreAll;  // the statistics' study time and score
};

// Marks in lower case count too; the key matches in any case; "All" is the
// whole bank with its total study time; a chapter without questions or
// without a row has nothing, and no study time.
const FiguresCase kCases[] = {
    {"Hose", 4, 1, 3, 2, 1, {kNozzle}, "1", "50", "67"},
    {"OFFICER'S DUTIES", 2, 1, 1, 0, 1, {kOfficer}, "2", "20", "0"},
    {"Ladders", 1, 1, 0, 0, 0, {}, "0", "0", "0"},
    {"Empty", 0, 0, 0, 0, 0, {}, "0", "0", "0"},
    {"No Such Chapter", 0, 0, 0, 0, 0, {}, "0", "0", "0"},
    {"All", 7, 3, 4, 2, 2, {kNozzle, kOfficer}, "4", "10", "50"},
    {"all", 7, 3, 4, 2, 2, {kNozzle, kOfficer}, "4", "10", "50"},
};

class FiguresTest : public ::testing::Test {
 protected:
  testing_support::TempDocuments docs{"hub"};
  platform::ConnectionPtr db = app::OpenBank();
};

TEST_F(FiguresTest, ChaptersAndTheWholeBankAreCountedAsTheirQuestionsAreMarked) {
  ASSERT_TRUE(db);
  for (const FiguresCase& c : kCases) {
    SCOPED_TRACE(c.key);
    // Counted alone first, then listed: both ways give the same counts.
    for (bool listed : {false, true}) {
      const std::optional<Figures> f = FiguresOf(*db, c.key, listed);
      ASSERT_TRUE(f);
      EXPECT_EQ(f->counts.questions, c.questions);
      EXPECT_EQ(f->counts.unanswered, c.unanswered);
      EXPECT_EQ(f->counts.answered, c.answered);
      EXPECT_EQ(f->counts.correct, c.correct);
      EXPECT_EQ(f->counts.missed, c.missed);
      EXPECT_EQ(f->counts.bankQuestions, 7);
      ASSERT_EQ(f->missed != nullptr, listed);
      if (listed) {
        EXPECT_EQ(f->missed->questions, c.missedList);
      }
    }
    const Statistics st = StatisticsOf(*db, c.key);
    EXPECT_EQ(st.hours, c.hours);
    EXPECT_EQ(st.minutes, c.minutes);
    EXPECT_EQ(st.scoreAll, c.scoreAll);
    EXPECT_EQ(st.text.rfind(std::string(c.key) + " has " + std::to_string(c.questions) + " question", 0), 0u);
  }
  // The total study time; the last chapter row has none of its own.
  const StudyTime t = StudyTimeOfBank(*db);
  EXPECT_EQ(Strings({t.hours, t.minutes, t.lastHours, t.lastMinutes}), Strings({"4", "10", "", ""}));
}

// What was read is kept while the bank stays as it was (the same list comes
// back), and read again after any write: through another program's
// connection, or through the connection that reads them.
TEST_F(FiguresTest, FiguresAreKeptUntilTheBankChanges) {
  ASSERT_TRUE(db);
  const auto missed = [&](const char* key) {
    const std::optional<Figures> f = FiguresOf(*db, key, true);
    return f ? f->missed : std::make_shared<const MissedQuestions>();
  };
  for (const char* key : {"Hose", "All"}) {
    SCOPED_TRACE(key);
    const auto first = missed(key);
    EXPECT_EQ(missed(key), first);

    docs.Exec("UPDATE Questions SET X = 'X' WHERE ID = '4'");
    const auto afterOther = missed(key);
    EXPECT_NE(afterOther, first);
    EXPECT_EQ(afterOther->questions.size(), first->questions.size() + 1);
    EXPECT_EQ(missed(key), afterOther);

    ASSERT_TRUE(db->SQLExecute("UPDATE Questions SET X = '' WHERE ID = '4'"));
    EXPECT_EQ(missed(key)->questions, first->questions);
  }
  EXPECT_EQ(StudyTimeOfBank(*db).hours, "4");
  docs.Exec("UPDATE Chapters SET Hours = '5' WHERE Chapter = 'Hose'");
  EXPECT_EQ(StudyTimeOfBank(*db).hours, "8");

  // Read inside a transaction of the connection's own, the figures see its
  // writes before they are committed; rolled back, they are read again.
  for (const char* key : {"Hose", "All"}) {
    SCOPED_TRACE(key);
    const auto before = missed(key)->questions;
    ASSERT_TRUE(db->SQLExecute("BEGIN"));
    ASSERT_TRUE(db->SQLExecute("UPDATE Questions SET X = 'X' WHERE ID = '4'"));
    EXPECT_EQ(missed(key)->questions.size(), before.size() + 1);
    ASSERT_TRUE(db->SQLExecute("ROLLBACK"));
    EXPECT_EQ(missed(key)->questions, before);
  }
}

// Without the markers' index the whole bank is counted one range of rowids
// per piece of the splash's idle work. The figures are those counted through
// the index, with markers in either case, as blobs, numbers or NULL, and
// rowids far apart; a change to the bank between two pieces starts the count
// again.
TEST_F(FiguresTest, WithoutTheMarkersIndexTheWholeBankIsCountedInPieces) {
  ASSERT_TRUE(db);
  docs.Exec(
      "INSERT INTO Questions (rowid, ID, Question, Chapter, Remember, X) "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
      "SELECT 100 + 3 * i, 1000 + i, 'Bulk ' || i, 'Bulk', "
      "CASE i % 6 WHEN 0 THEN 'R' WHEN 1 THEN 'x' WHEN 2 THEN 'X' WHEN 3 THEN CAST('X' AS BLOB) WHEN 4 THEN 'r' END, "
      "CASE i % 7 WHEN 0 THEN 'X' WHEN 1 THEN 'x' WHEN 2 THEN CAST('x' AS BLOB) WHEN 3 THEN 3 WHEN 4 THEN '' END FROM n");
  docs.Exec("DROP INDEX IF EXISTS QuestionsCounted");
  ASSERT_EQ(app::CountedIndex(*db), "");

  const auto countInPieces = [&](const std::function<void(int)>& betweenPieces = {}) {
    int pieces = 0;
    while (!ReadNextFigureOf(*db, "All")) {
      ++pieces;
      if (betweenPieces) betweenPieces(pieces);
      if (pieces > 100) break;
    }
    return pieces;
  };
  const auto counts = [&] {
    const std::optional<Figures> f = FiguresOf(*db, "All", false);
    return f ? std::vector<int>{f->counts.questions, f->counts.unanswered, f->counts.answered, f->counts.correct,
                                f->counts.missed, f->counts.bankQuestions}
             : std::vector<int>{};
  };

  const auto throughTheIndex = [&] {
    docs.Exec("CREATE INDEX QuestionsCounted ON Questions (Remember, X)");
    EXPECT_NE(app::CountedIndex(*db), "");
    const std::vector<int> c = counts();
    docs.Exec("DROP INDEX QuestionsCounted");
    return c;
  };

  // The bank's ends and five ranges of rowids; the first page of missed
  // questions follows.
  EXPECT_EQ(countInPieces(), 6);
  EXPECT_EQ(counts(), throughTheIndex());

  // Asked for before the pieces were done (Launch clicked meanwhile): the
  // rest is counted then.
  docs.Exec("UPDATE Questions SET Remember = 'R' WHERE rowid = 103");
  std::vector<int> atOnce;
  countInPieces([&](int piece) {
    if (piece == 3) atOnce = counts();
  });
  EXPECT_EQ(atOnce, throughTheIndex());

  // A change between two pieces: counted again from the start, with it.
  docs.Exec("UPDATE Questions SET Remember = 'x' WHERE rowid = 106");
  EXPECT_EQ(countInPieces([&](int piece) {
    if (piece == 3) docs.Exec("UPDATE Questions SET Remember = 'R' WHERE rowid = 106");
  }), 9);
  const std::vector<int> restarted = counts();
  EXPECT_EQ(restarted, throughTheIndex());
  EXPECT_EQ(restarted[1], atOnce[1] + 1);  // the question answered in between is unanswered now
}

}  // namespace
