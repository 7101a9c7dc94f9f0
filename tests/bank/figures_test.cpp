// The figures of a chapter and of the whole bank, computed over the "hub"
// fixture without a window, and the cache that keeps them until the bank
// changes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bank/indexes.h"
#include "bank/figures.h"
#include "bank/statistics.h"
#include "bank/study_time.h"
#include "platform/text.h"
#include "support/bank.h"

namespace {

using namespace bank::figures;
using Strings = std::vector<std::string>;

// The statements a connection runs, as SQLite is given them.
int Traced(unsigned, void* context, void*, void* sql) {
  static_cast<Strings*>(context)->push_back(static_cast<const char*>(sql));
  return 0;
}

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
  platform::ConnectionPtr db = docs.Connect();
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

// The program's own writes, through any of its connections, adjust the
// figures kept, and nothing counts the bank again; a write of another
// program, or one the rows of which are too many to list, has them counted
// again. Whichever way, they are the figures a fresh count gives.
TEST_F(FiguresTest, TheProgramsOwnWritesAdjustTheFiguresKept) {
  ASSERT_TRUE(db);
  platform::ConnectionPtr window = docs.Connect();  // another window's connection
  ASSERT_TRUE(window);
  auto own = [](platform::ConnectionPtr& c, std::vector<const char*> sql) {
    return [&c, sql] {
      for (const char* s : sql) ASSERT_TRUE(c->SQLExecute(s)) << s;
    };
  };
  const std::string many =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) INSERT INTO Questions "
      "(ID, Question, Chapter, Remember, X) SELECT 100 + i, 'q', 'Hose', 'R', '' FROM n";
  struct Case {
    const char* what;
    std::function<void()> write;
    bool countedAgain;
  };
  const Case cases[] = {
      {"answered right in the drill's window", own(window, {"UPDATE Questions SET Remember = 'X', X = '' WHERE ID = '4'"}), false},
      {"missed, in lower case, through the same connection", own(db, {"UPDATE Questions SET Remember = 'x', X = 'x' WHERE ID = '1'"}), false},
      {"a blob and a number for markers", own(window, {"UPDATE Questions SET X = CAST('X' AS BLOB), Remember = 7 WHERE ID = '3'"}), false},
      {"added and deleted", own(window, {"INSERT INTO Questions (ID, Question, Chapter, Remember, X) VALUES ('8', 'q', 'hose', 'X', 'X')",
                                         "DELETE FROM Questions WHERE ID = '2'"}), false},
      {"moved to another chapter, and to none", own(db, {"UPDATE Questions SET Chapter = 'Ladders' WHERE ID = '8'",
                                                          "UPDATE Questions SET Chapter = NULL WHERE ID = '1'"}), false},
      {"a savepoint rolled back inside a transaction",
       own(window, {"BEGIN", "UPDATE Questions SET X = 'X' WHERE ID = '4'", "SAVEPOINT s",
                    "UPDATE Questions SET Chapter = 'Hose', X = '' WHERE ID = '8'", "DELETE FROM Questions WHERE ID = '3'",
                    "ROLLBACK TO s", "COMMIT"}),
       false},
      {"the session marks and the settings", own(window, {"UPDATE Mark SET XX = 'X'", "UPDATE Settings1 SET Chapter = 'Hose'"}), false},
      {"a transaction rolled back", own(window, {"BEGIN", "DELETE FROM Questions", "ROLLBACK"}), false},
      {"another program's answer", [this] { docs.Exec("UPDATE Questions SET X = '' WHERE ID = '4'"); }, true},
      {"more rows than are worth listing", [&] { ASSERT_TRUE(window->SQLExecute(many)); }, true},
  };
  auto counts = [](platform::Connection& c, const char* key) {
    const std::optional<Figures> f = FiguresOf(c, key, true);
    EXPECT_TRUE(f);
    return f ? std::vector<int>{f->counts.questions, f->counts.unanswered, f->counts.answered, f->counts.correct,
                                f->counts.missed, f->counts.bankQuestions, int(f->missed->questions.size())}
             : std::vector<int>{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ladders counted before Hose was chosen: its counts are kept apart
    // from the chosen chapter's and follow the writes all the same.
    counts(*db, "All");
    counts(*db, "Ladders");
    counts(*db, "Hose");
    c.write();
    Strings run;
    sqlite3_trace_v2(db->handle(), SQLITE_TRACE_STMT, Traced, &run);
    const std::vector<int> hose = counts(*db, "Hose"), ladders = counts(*db, "Ladders"), all = counts(*db, "All");
    sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
    const bool counted = std::any_of(run.begin(), run.end(), [](const std::string& sql) {
      const std::string upper = platform::UpperASCII(sql);
      return upper.find("COUNT(") != std::string::npos && upper.find("QUESTIONS") != std::string::npos;
    });
    EXPECT_EQ(counted, c.countedAgain);
    platform::ConnectionPtr fresh = docs.Connect();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(hose, counts(*fresh, "Hose"));
    EXPECT_EQ(ladders, counts(*fresh, "Ladders"));
    EXPECT_EQ(all, counts(*fresh, "All"));
  }
}

// Without the markers' index the whole bank is counted a bounded number of
// rows per piece of the splash's idle work; with the indexes, the whole bank
// and a large chapter are walked through them a bounded number of entries
// per piece. The figures are those counted through the index in one
// statement, with markers in either case, as blobs, numbers or NULL, and
// rowids apart; a change to the bank between two pieces starts the count
// again.
TEST_F(FiguresTest, TheWholeBankAndAChapterAreCountedInBoundedPieces) {
  ASSERT_TRUE(db);
  docs.Exec(
      "INSERT INTO Questions (rowid, ID, Question, Chapter, Remember, X) "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
      "SELECT 100 + 3 * i, 1000 + i, 'Bulk ' || i, 'Bulk', "
      "CASE i % 6 WHEN 0 THEN 'R' WHEN 1 THEN 'x' WHEN 2 THEN 'X' WHEN 3 THEN CAST('X' AS BLOB) WHEN 4 THEN 'r' END, "
      "CASE i % 7 WHEN 0 THEN 'X' WHEN 1 THEN 'x' WHEN 2 THEN CAST('x' AS BLOB) WHEN 3 THEN 3 WHEN 4 THEN '' END FROM n");
  docs.Exec("DROP INDEX IF EXISTS QuestionsCounted");
  ASSERT_EQ(bank::CountedIndex(*db), "");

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
    EXPECT_NE(bank::CountedIndex(*db), "");
    const std::vector<int> c = counts();
    docs.Exec("DROP INDEX QuestionsCounted");
    return c;
  };

  // The bank's rows a piece at a time, the last one short; the first page
  // of missed questions is read among them.
  const int pieces = 60'007 / kRowsPerPiece + 1;
  EXPECT_EQ(countInPieces(), pieces);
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
  }), pieces + 3);
  const std::vector<int> restarted = counts();
  EXPECT_EQ(restarted, throughTheIndex());
  EXPECT_EQ(restarted[1], atOnce[1] + 1);  // the question answered in between is unanswered now

  // With the indexes: the first page of missed questions and the counts, as
  // one statement over each index reads them, in a piece per share of
  // entries (and one for the missed questions).
  docs.Exec("CREATE INDEX QuestionsCounted ON Questions (Remember, X)");
  ASSERT_NE(bank::ChapterCountIndex(*db), "");
  for (const char* key : {"All", "Bulk"}) {
    SCOPED_TRACE(key);
    const auto figures = [&] {
      const std::optional<Figures> f = FiguresOf(*db, key, true);
      return f && f->missed ? std::make_pair(std::vector<int>{f->counts.questions, f->counts.unanswered,
                                                              f->counts.answered, f->counts.correct,
                                                              f->counts.missed, f->counts.bankQuestions},
                                             f->missed->questions)
                            : std::make_pair(std::vector<int>{}, Strings{});
    };
    const auto inOneStatement = figures();
    docs.Exec("UPDATE Questions SET Remember = Remember WHERE rowid = 103");  // nothing kept
    int pieces = 0;
    while (!ReadNextFigureOf(*db, key) && pieces <= 100) ++pieces;
    // The whole bank's 60,007 entries, and for the chapter its 60,000 first.
    EXPECT_GE(pieces, (key == std::string("All") ? 1 : 2) * (60'000 / kEntriesPerPiece));
    EXPECT_LE(pieces, (key == std::string("All") ? 1 : 2) * (60'007 / kEntriesPerPiece + 1));
    EXPECT_EQ(figures(), inOneStatement);
  }
  // A window the user waits for takes the bank's size in one count while
  // the table's rowids span few; one far from the others, it walks it too.
  for (const bool far : {false, true}) {
    SCOPED_TRACE(far ? "far" : "near");
    if (far) docs.Exec("UPDATE Questions SET rowid = 1099511627776 WHERE rowid = 106");
    const std::optional<Figures> inOneStatement = FiguresOf(*db, "Bulk", false);
    ASSERT_TRUE(inOneStatement);
    docs.Exec("UPDATE Questions SET Remember = Remember WHERE rowid = 103");  // nothing kept
    int pieces = 0;
    while (!ReadNextFigureOf(*db, "Bulk", true) && pieces <= 100) ++pieces;
    const int shares = 60'000 / kEntriesPerPiece;
    if (far) EXPECT_GE(pieces, 2 * shares);
    else EXPECT_LE(pieces, shares + 2);
    const std::optional<Figures> waited = FiguresOf(*db, "Bulk", false);
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->counts.bankQuestions, 60'007);
    EXPECT_EQ(waited->counts.bankQuestions, inOneStatement->counts.bankQuestions);
  }
}

// The missed questions' texts of `where` in table order, as another program
// reads them.
Strings MissedInTableOrder(const testing_support::TempDocuments& docs, const std::string& where,
                           const std::string& column = "Question") {
  const std::string all = docs.Value("SELECT group_concat(" + column + ", '|') FROM (SELECT " + column +
                                     " FROM Questions WHERE UPPER(X) = 'X'" + where + " ORDER BY rowid)");
  Strings texts;
  for (size_t from = 0; !all.empty() && from <= all.size();) {
    const size_t bar = std::min(all.find('|', from), all.size());
    texts.push_back(all.substr(from, bar - from));
    from = bar + 1;
  }
  return texts;
}

// How many pieces the idle work takes to read the figures of `key`; past
// `most` it stops counting (a count that would never end).
int PiecesOf(platform::Connection& db, const std::string& key, int most) {
  int pieces = 0;
  while (!ReadNextFigureOf(db, key) && pieces <= most) ++pieces;
  return pieces;
}

// A bank made by another program may hold its questions at any rowid: far
// apart, at 0, below it, at the 64-bit ends. Each is counted and its missed
// questions listed, in table order, with and without the program's indexes,
// on a bank that may be written and on one that may only be read; the idle
// work reads them in a few pieces.
TEST_F(FiguresTest, QuestionsAtAnyRowidAreCountedAndListed) {
  const int64_t lowest = std::numeric_limits<int64_t>::min(), highest = std::numeric_limits<int64_t>::max();
  const std::vector<std::vector<int64_t>> layouts = {
      {-(int64_t(1) << 40), -1, 0, int64_t(1) << 40, int64_t(1) << 50},
      {lowest, highest},
  };
  for (const auto& rowids : layouts) {
    testing_support::TempDocuments bank("hub");
    std::string trace;
    for (int64_t r : rowids) {
      trace += std::to_string(r) + " ";
      bank.Exec("INSERT INTO Questions (rowid, ID, Question, Chapter, Remember, X) VALUES (" + std::to_string(r) +
                ", 'F" + std::to_string(r) + "', 'Far question " + std::to_string(r) + "', 'Far', 'X', 'X')");
    }
    SCOPED_TRACE(trace);
    for (bool indexes : {true, false}) {
      if (!indexes)
        bank.Exec("DROP INDEX QuestionsByChapter; DROP INDEX QuestionsMissed; DROP INDEX QuestionsCounted;"
                  "DROP INDEX QuestionsCountedByChapter");
      for (bool readOnly : {false, true}) {
        SCOPED_TRACE(std::string(indexes ? "with indexes" : "without indexes") + (readOnly ? ", read-only" : ""));
        std::optional<testing_support::ReadOnlyConnections> onlyRead;
        if (readOnly) onlyRead.emplace();
        platform::ConnectionPtr conn = bank.Connect();
        ASSERT_TRUE(conn);
        const int n = int(rowids.size());
        struct Subject {
          const char* key;
          int questions, missed;
          std::string where;
        };
        for (const Subject& s : {Subject{"All", 7 + n, 2 + n, ""}, Subject{"Far", n, n, " AND Chapter = 'Far'"}}) {
          SCOPED_TRACE(s.key);
          // Before anything waits for them: a count that would not end stops here.
          ASSERT_LE(PiecesOf(*conn, s.key, 10), 3);
          const std::optional<Figures> f = FiguresOf(*conn, s.key, true);
          ASSERT_TRUE(f);
          EXPECT_EQ(f->counts.questions, s.questions);
          EXPECT_EQ(f->counts.missed, s.missed);
          EXPECT_EQ(f->counts.answered, s.key == std::string("All") ? 4 + n : n);
          EXPECT_EQ(f->counts.bankQuestions, 7 + n);
          ASSERT_TRUE(f->missed);
          EXPECT_EQ(f->missed->questions, MissedInTableOrder(bank, s.where));
          // Each with its row, which opens it whatever ID it shares.
          Strings rows;
          for (int64_t row : f->missed->rows) rows.push_back(std::to_string(row));
          EXPECT_EQ(rows, MissedInTableOrder(bank, s.where, "rowid"));
        }
      }
    }
  }
}

// Without the program's indexes every piece of the idle work reads a bounded
// number of rows, for a chapter as for the whole bank, so that none holds
// the program's thread longer at a larger bank: the pieces grow with the
// bank. Its figures and its first page of missed questions are those read
// through the indexes.
TEST_F(FiguresTest, WithoutTheIndexesEveryPieceReadsABoundedNumberOfRows) {
  ASSERT_TRUE(db);
  const int rows = 2 * kRowsPerPiece + kRowsPerPiece / 2;
  docs.Exec(
      "INSERT INTO Questions (ID, Question, Chapter, Remember, X) "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) + ") "
      "SELECT 1000 + i, 'Bulk ' || i, CASE WHEN i % 2 THEN 'Hose' ELSE 'Bulk' END, "
      "CASE WHEN i % 3 THEN 'R' ELSE 'X' END, CASE WHEN i % 1000 = 7 THEN 'X' ELSE '' END FROM n");
  const auto figures = [&](const char* key) {
    const std::optional<Figures> f = FiguresOf(*db, key, true);
    return f && f->missed ? std::make_pair(std::vector<int>{f->counts.questions, f->counts.unanswered,
                                                            f->counts.answered, f->counts.correct, f->counts.missed,
                                                            f->counts.bankQuestions},
                                           f->missed->questions)
                          : std::make_pair(std::vector<int>{}, Strings{});
  };
  for (const char* key : {"Hose", "All"}) {
    SCOPED_TRACE(key);
    const auto throughTheIndexes = figures(key);
    docs.Exec("DROP INDEX QuestionsByChapter; DROP INDEX QuestionsMissed; DROP INDEX QuestionsCounted;"
              "DROP INDEX QuestionsCountedByChapter");
    EXPECT_TRUE(ReadsEveryRow(*db, key));
    ASSERT_EQ(PiecesOf(*db, key, 100), (rows + 7) / kRowsPerPiece + 1);
    EXPECT_FALSE(ReadsEveryRow(*db, key));
    EXPECT_EQ(figures(key), throughTheIndexes);
    docs.Exec("CREATE INDEX QuestionsByChapter ON Questions (UPPER(Chapter));"
              "CREATE INDEX QuestionsMissed ON Questions (UPPER(X)) WHERE UPPER(X) = 'X';"
              "CREATE INDEX QuestionsCounted ON Questions (Remember, X);"
              "CREATE INDEX QuestionsCountedByChapter ON Questions (UPPER(Chapter), Remember, X)");
  }
}

// On a bank with the chapter index but without the chapters' counting index
// (a bank of an earlier version), every chapter is counted in one pass over
// the table, a share of rows per piece, and each chapter's figures are those
// the counting index gives: markers in either case, as blobs, numbers or
// NULL, a chapter's name in another case, rows without a chapter. Asked for
// before the pass is done, the part counted and the chapter's rows after it
// give the same; a change of the bank drops the pass, which is not begun
// again until asked.
TEST_F(FiguresTest, WithoutTheChaptersCountingIndexEveryChapterIsCountedInOnePass) {
  ASSERT_TRUE(db);
  const int rows = 5 * kRowsPerPiece / 2;
  docs.Exec(
      "INSERT INTO Questions (ID, Question, Chapter, Remember, X) "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) + ") "
      "SELECT 1000 + i, 'Bulk ' || i, CASE i % 5 WHEN 0 THEN 'Hose' WHEN 1 THEN 'hose' WHEN 2 THEN 'Bulk' "
      "WHEN 3 THEN 'Ladders' END, "
      "CASE i % 6 WHEN 0 THEN 'R' WHEN 1 THEN 'x' WHEN 2 THEN 'X' WHEN 3 THEN CAST('X' AS BLOB) WHEN 4 THEN 'r' END, "
      "CASE i % 7 WHEN 0 THEN 'X' WHEN 1 THEN 'x' WHEN 2 THEN CAST('x' AS BLOB) WHEN 3 THEN 3 WHEN 4 THEN '' END FROM n");
  const Strings keys = {"Hose", "bulk", "Ladders", "OFFICER'S DUTIES", "Empty", "No Such Chapter"};
  const auto figures = [&](const std::string& key) {
    const std::optional<Figures> f = FiguresOf(*db, key, true);
    const std::optional<int> n = QuestionsOf(*db, key);
    return f && f->missed && n ? std::make_pair(std::vector<int>{f->counts.questions, f->counts.unanswered,
                                                                 f->counts.answered, f->counts.correct,
                                                                 f->counts.missed, f->counts.bankQuestions, *n},
                                                f->missed->questions)
                               : std::make_pair(std::vector<int>{}, Strings{});
  };
  std::vector<std::pair<std::vector<int>, Strings>> throughTheIndex;
  for (const std::string& key : keys) throughTheIndex.push_back(figures(key));
  EXPECT_TRUE(CountEveryChapterNextPiece(*db));  // with the index, nothing to count

  docs.Exec("DROP INDEX QuestionsCountedByChapter");
  ASSERT_EQ(bank::ChapterCountIndex(*db), "");
  // The pages a chapter's counts go through, once the bank's size is kept.
  const auto pagesOfCounts = [&](const char* key) {
    EXPECT_TRUE(FiguresOf(*db, "Ladders", false));
    const int64_t before = platform::Connection::PagesFetchedByAll();
    EXPECT_TRUE(FiguresOf(*db, key, false));
    return platform::Connection::PagesFetchedByAll() - before;
  };
  const int64_t rowByRow = pagesOfCounts("bulk");
  const auto expectAsTheIndex = [&](const char* when) {
    SCOPED_TRACE(when);
    for (size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE(keys[i]);
      EXPECT_EQ(figures(keys[i]), throughTheIndex[i]);
    }
  };
  // A piece's share of rows each, the last one short; asked for after the
  // first piece, the rest of each chapter is read through the chapter index.
  int pieces = 0;
  while (!CountEveryChapterNextPiece(*db) && pieces <= 100) {
    if (++pieces == 1) expectAsTheIndex("after a piece");
  }
  EXPECT_EQ(pieces, (rows + 7) / kRowsPerPiece);
  EXPECT_TRUE(CountEveryChapterNextPiece(*db));  // done
  const int64_t fromThePass = pagesOfCounts("bulk");
  EXPECT_LT(fromThePass * 10, rowByRow);  // no row of the chapter read
  expectAsTheIndex("after the pass");

  // A change drops the pass: not begun again by the work that counted it,
  // begun when asked, and counted with the change.
  docs.Exec("UPDATE Questions SET X = 'X' WHERE ID = '4'");
  EXPECT_TRUE(CountEveryChapterNextPiece(*db, false));
  pieces = 0;
  while (!CountEveryChapterNextPiece(*db) && pieces <= 100) ++pieces;
  EXPECT_EQ(pieces, (rows + 7) / kRowsPerPiece);
  const auto hose = figures("Hose");
  ASSERT_FALSE(hose.first.empty());
  EXPECT_EQ(hose.first[4], throughTheIndex[0].first[4] + 1);
  docs.Exec("CREATE INDEX QuestionsCountedByChapter ON Questions (UPPER(Chapter), Remember, X)");
  EXPECT_EQ(figures("Hose"), hose);
}

}  // namespace
