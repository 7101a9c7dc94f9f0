// A write that fails as it is committed is told with its own cause: a full
// disk, a disk error, a read-only file, another program holding the bank.
// SQLite's error is taken before the program asks the handle anything else.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/bank_file.h"
#include "app/bank_reports.h"
#include "platform/transaction.h"
#include "support/bank.h"
#include "support/failing_vfs.h"

using platform::Connection;
using testing_support::FailingVfs;
using testing_support::TempDocuments;

TEST(CommitFailures, EachIsToldWithItsCause) {
  TempDocuments docs("small");
  FailingVfs vfs;  // before the bank is opened: a connection keeps the file system it was opened with
  auto db = app::OpenBank();  // in the log's mode, as the program works
  ASSERT_NE(db, nullptr);
  const std::string before = docs.Value("SELECT group_concat(coalesce(X, ''), ',') FROM Questions");

  struct Case {
    int code;
    Connection::Failure failure;
    const char* reason;
  };
  const Case cases[] = {
      {SQLITE_FULL, Connection::Failure::DiskFull, "the disk is full"},
      {SQLITE_IOERR_WRITE, Connection::Failure::DiskError,
       "the disk reported an error as the question bank was written"},
      {SQLITE_READONLY, Connection::Failure::ReadOnly, "the question bank is read-only"},
      {SQLITE_BUSY, Connection::Failure::Locked, "another program is using the question bank"},
  };
  // Each road by which the program writes: a statement, a record set's row,
  // a transaction's commit (the editor's stores, a session's end).
  struct Road {
    const char* name;
    bool (*write)(const platform::ConnectionPtr&);
  };
  const Road roads[] = {
      {"a statement", [](const platform::ConnectionPtr& c) { return c->SQLExecute("UPDATE Questions SET X = 'X'"); }},
      {"a record set's row",
       [](const platform::ConnectionPtr& c) {
         auto rs = c->SQLSelect("SELECT X FROM Questions");
         if (!rs || rs->RecordCount() == 0) return true;  // fails the test below: nothing was refused
         rs->MoveFirst();
         rs->Edit();
         rs->SetField("X", "X");
         return rs->Update();
       }},
      {"a transaction",
       [](const platform::ConnectionPtr& c) {
         platform::Transaction transaction(c);
         return c->SQLExecute("UPDATE Questions SET X = 'X'") && transaction.Commit();
       }},
  };
  for (const Case& c : cases) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(road.name) + ", " + c.reason);
      vfs.Fail(c.code);
      EXPECT_FALSE(road.write(db));
      EXPECT_GT(vfs.Failures(), 0);
      vfs.Fail(0);
      EXPECT_EQ(db->LastFailure(), c.failure) << db->ErrorCode() << " " << db->ErrorMessage();
      EXPECT_EQ(app::WriteFailureReason(db.get()), c.reason);
      EXPECT_EQ(docs.Value("SELECT group_concat(coalesce(X, ''), ',') FROM Questions"), before);
    }
  }
  // The bank goes on working once the disk does.
  EXPECT_TRUE(db->SQLExecute("UPDATE Questions SET X = 'X'")) << db->ErrorMessage();
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE X = 'X'"), docs.Value("SELECT count(*) FROM Questions"));
}
