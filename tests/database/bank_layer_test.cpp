// The bank layer below the windows: the whole bank's key, a chapter's row,
// the numbers of a question about to be inserted, the last session, and the
// one transaction.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "app/bank_reports.h"
#include "bank/keys.h"
#include "bank/last_session.h"
#include "bank/questions.h"
#include "bank/transaction.h"
#include "platform/idle.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;
using testing_support::TempDocuments;

TEST(BankLayer, WholeBankKeyWhateverTheCaseAndSpaces) {
  const std::pair<const char*, bool> cases[] = {
      {"All", true}, {"ALL", true}, {" all ", true}, {"\tAll\r", true},
      {"", false},   {"Al", false}, {"All Chapters", false}, {"Hose", false}};
  for (const auto& [name, whole] : cases) EXPECT_EQ(bank::IsWholeBankKey(name), whole) << "[" << name << "]";
}

TEST(BankLayer, ChapterRowIsTheFirstOfItsNameInAnyCase) {
  TempDocuments docs;
  // A second row whose name differs only in case: the first one is the chapter's.
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('3', 'HOSE', '10', '', '')");
  auto db = docs.Connect();
  platform::RecordSetPtr row = bank::ChapterRow(db, "hose");
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->AtEnd());
  EXPECT_EQ(row->Field("Chapter"), "Hose");
  EXPECT_EQ(row->Field("Line"), "80");
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Chapters WHERE rowid = " + row->Field("ChapterRow")), "Hose");
  // Its row is the one written through it.
  row->Edit();
  row->SetField("Line", "90");
  ASSERT_TRUE(row->Update());
  EXPECT_EQ(docs.Value("SELECT group_concat(Line) FROM Chapters WHERE UPPER(Chapter) = 'HOSE'"), "90,10");

  for (const char* none : {"All", "", "Hoses"}) {
    platform::RecordSetPtr missing = bank::ChapterRow(db, none);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->AtEnd()) << none;
  }
  EXPECT_EQ(bank::ChapterRow(platform::ConnectionPtr(), "Hose"), nullptr);
}

TEST(BankLayer, NextNumbersGoPastEveryOneTaken) {
  TempDocuments docs;
  // Gaps, a number stored as text with leading zeros, a Call that is no
  // plain number, and a chapter whose numbers lag behind its count.
  docs.Exec("UPDATE Questions SET ID = '0040', Call = '12b' WHERE ID = '2'");
  docs.Exec("UPDATE Questions SET Call = '30' WHERE ID = '1'");
  docs.Exec("UPDATE Questions SET QNUM = '1' WHERE UPPER(Chapter) = 'HOSE'");
  auto db = docs.Connect();
  EXPECT_EQ(bank::NextCall(db), 31);
  EXPECT_EQ(bank::NextIDAndCall(db).id, 41);
  EXPECT_EQ(bank::NextIDAndCall(db).call, 31);
  const int64_t hose = std::stoll(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Hose'"));
  EXPECT_EQ(bank::NextQuestionNumber(db, " hose "), hose + 1);
  EXPECT_EQ(bank::NextQuestionNumber(db, "No Such Chapter"), 1);

  docs.Exec("DELETE FROM Questions");
  EXPECT_EQ(bank::NextCall(db), 1);
  EXPECT_EQ(bank::NextIDAndCall(db).id, 1);
  EXPECT_EQ(bank::NextIDAndCall(db).call, 1);
}

// The next numbers are kept on the connection and follow its own writes by
// the rows written, without a pass over every question; whatever those
// cannot vouch for is read again. After each write (the connection's own,
// another's, undone), they are the numbers a pass gives.
TEST(BankLayer, NextNumbersFollowEveryWriteWithoutAPassOverTheBank) {
  TempDocuments docs;
  docs.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
            "INSERT INTO Questions (ID, Question, Chapter, Call) "
            "SELECT 100 + i, 'Question ' || hex(randomblob(60)), 'Hose', 200 + i FROM n");
  auto db = docs.Connect();
  const auto bare = [&] {
    return bank::NextNumbers{
        std::stoll(docs.Value("SELECT max(max(CAST(ID AS INTEGER)), 0) + 1 FROM Questions")),
        std::stoll(docs.Value("SELECT ifnull(max(CASE WHEN Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' "
                              "THEN CAST(Call AS INTEGER) END), 0) + 1 FROM Questions"))};
  };
  const auto pagesOfNext = [&] {
    const int64_t before = platform::Connection::PagesFetchedByAll();
    const bank::NextNumbers next = bank::NextIDAndCall(db);
    const bank::NextNumbers want = bare();
    EXPECT_EQ(next.id, want.id);
    EXPECT_EQ(next.call, want.call);
    EXPECT_EQ(bank::NextCall(db), want.call);
    return platform::Connection::PagesFetchedByAll() - before;
  };
  const int64_t pass = pagesOfNext();
  ASSERT_GT(pass, 50);
  // The program's own inserts and answers: a few pages each.
  const auto insert = [&] {
    const bank::NextNumbers next = bank::NextIDAndCall(db);
    return db->SQLExecute("INSERT INTO Questions (ID, Question, Chapter, Call) VALUES (?, 'New', 'Hose', ?)",
                          {std::to_string(next.id), std::to_string(next.call)});
  };
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(insert()) << db->ErrorMessage();
    ASSERT_TRUE(db->SQLExecute("UPDATE Questions SET Remember = 'X' WHERE rowid = ?", {int64_t(7 + i)}));
    EXPECT_LT(pagesOfNext() * 10, pass);
  }
  // Writes that take a largest number away, or move it past the kept one.
  const char* const writes[] = {
      "DELETE FROM Questions WHERE rowid = (SELECT max(rowid) FROM Questions)",
      "UPDATE Questions SET Call = '12b' WHERE Call = (SELECT max(CAST(Call AS INTEGER)) FROM Questions)",
      "UPDATE Questions SET ID = '9' WHERE rowid = (SELECT max(rowid) FROM Questions)",
      "UPDATE Questions SET ID = '99999', Call = '0099999' WHERE rowid = 3",
      "UPDATE Questions SET Call = ID",  // more rows than are read one by one
      "DELETE FROM Questions WHERE rowid = 3",
  };
  for (const char* write : writes) {
    SCOPED_TRACE(write);
    ASSERT_TRUE(db->SQLExecute(write)) << db->ErrorMessage();
    pagesOfNext();
  }
  // Another connection's insert, and an insert of the connection's own undone.
  docs.Exec("INSERT INTO Questions (ID, Call) VALUES ('700000', '800000')");
  pagesOfNext();
  ASSERT_TRUE(db->SQLExecute("BEGIN"));
  ASSERT_TRUE(insert());
  ASSERT_TRUE(db->SQLExecute("INSERT INTO Questions (ID, Call) VALUES ('900000', '900000')"));
  EXPECT_EQ(bank::NextIDAndCall(db).id, 900001);
  ASSERT_TRUE(db->SQLExecute("ROLLBACK"));
  pagesOfNext();
  ASSERT_TRUE(db->SQLExecute("DELETE FROM Questions"));
  EXPECT_EQ(bank::NextIDAndCall(db).id, 1);
  EXPECT_EQ(bank::NextCall(db), 1);
}

// The first read of the next numbers on a connection is one pass over the
// bank (no index holds an ID or a Call): it costs about what the least SQL
// of the two largest numbers costs, in the processor time of the thread. A
// pass that packed each row's number into a text took four times as long.
// Both are read on a fresh connection, its schema read, in turns, and each
// judged by the least of its turns: the machine's other load stretches even
// the processor time, unevenly from one moment to the next.
TEST(BankLayer, TheNextNumbersFirstReadCostsAboutThePassOfTheLeastSQL) {
  TempDocuments docs;
  docs.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
            "INSERT INTO Questions (ID, Question, Chapter, Call) SELECT 100 + i, 'Q', 'Hose', 200 + i FROM n");
  const auto took = [&](std::chrono::nanoseconds& least, const std::function<void(const platform::ConnectionPtr&)>& read) {
    platform::ConnectionPtr fresh = docs.Connect();
    ASSERT_TRUE(fresh->ReadRows("SELECT count(*) FROM Questions WHERE rowid = 1", {}, [](const auto&) {}));
    const std::chrono::nanoseconds began = platform::ThreadTime();
    read(fresh);
    least = std::min(least, platform::ThreadTime() - began);
  };
  std::chrono::nanoseconds bare = std::chrono::nanoseconds::max(), program = bare;
  for (int turn = 0; turn < 5; ++turn) {
    took(bare, [](const platform::ConnectionPtr& db) {
      EXPECT_TRUE(db->SQLSelect("SELECT max(CAST(ID AS INTEGER)), max(CASE WHEN Call GLOB '[0-9]*' AND Call NOT GLOB "
                               "'*[^0-9]*' THEN CAST(Call AS INTEGER) END) FROM Questions"));
    });
    took(program, [](const platform::ConnectionPtr& db) {
      const bank::NextNumbers next = bank::NextIDAndCall(db);
      EXPECT_EQ(next.id, 60101);
      EXPECT_EQ(next.call, 60201);
    });
  }
  EXPECT_LT(program.count(), 2 * bare.count()) << program.count() / 1000 << " us against " << bare.count() / 1000;
}

TEST(BankLayer, LastSessionIsWrittenAndReadAsOne) {
  TempDocuments docs;
  auto db = docs.Connect();
  std::optional<bank::LastSession> read = bank::ReadLastSession(*db);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->chapter, "Hose");
  EXPECT_EQ(read->correct, "2");
  EXPECT_EQ(read->stopwatch, "02:30");
  EXPECT_EQ(read->shown, "3");

  const bank::LastSession last{"7", "3", "70", "10", "04:05", "Monday, December 14, 2026", "9:00:00 AM", "12",
                               bank::kWholeBank};
  ASSERT_TRUE(bank::WriteLastSession(*db, last)) << db->ErrorMessage();
  EXPECT_EQ(docs.Value("SELECT Correct || '/' || Incorrect || '/' || Score || '/' || Count || '/' || balloon || '/' "
                       "|| Total || '/' || Chapter FROM Settings1"),
            "7/3/70/10/04:05/12/All");
  read = bank::ReadLastSession(*db);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->date, last.date);
  EXPECT_EQ(read->time, last.time);
  EXPECT_EQ(read->chapter, "All");

  // A bank without its settings row: nothing to read, and a write that
  // fails instead of passing as stored.
  docs.Exec("DELETE FROM Settings1");
  read = bank::ReadLastSession(*db);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->chapter, "");
  EXPECT_FALSE(bank::WriteLastSession(*db, last));
  EXPECT_TRUE(db->Error());
}

TEST(BankLayer, AllOrNothingKeepsNoneOfAFailedOperation) {
  TempDocuments docs;
  auto db = docs.Connect();
  const bool done = app::AllOrNothing(db, "The chapter was not renamed", [&] {
    return db->SQLExecute("UPDATE Chapters SET Line = '1'") && db->SQLExecute("UPDATE NoSuchTable SET x = 1");
  });
  EXPECT_FALSE(done);
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Hose'"), "80");
  ASSERT_EQ(F().messages.shown.size(), 1u);
  EXPECT_EQ(F().messages.shown[0].rfind("The chapter was not renamed: ", 0), 0u) << F().messages.shown[0];

  // A guard opened inside joins the outer one, which decides.
  EXPECT_TRUE(app::AllOrNothing(db, "not stored", [&] {
    bank::Transaction inner(db);
    return inner.Began() && db->SQLExecute("UPDATE Chapters SET Line = '2'") && inner.Commit();
  }));
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Hose'"), "2");
  EXPECT_EQ(F().messages.shown.size(), 1u);
}
