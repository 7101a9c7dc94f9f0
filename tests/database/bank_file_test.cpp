// The bank file beside other programs. Another program's commits and
// write-backs through SQLite are a peer's work, never a replaced file, in the
// log's mode and outside it; a file copied over the bank in place is told,
// and takes nothing of the program's log.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/database.h"
#include "platform/journal.h"
#include "support/bank.h"

using platform::Connection;
using platform::ConnectionPtr;
using testing_support::TempDocuments;

namespace {

// Another program's connection to the bank. In this process: SQLite's own
// connections share their locks within a process, so it meets the program's
// as a connection of another process would.
class Outside {
 public:
  explicit Outside(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db_, 2000);
  }
  ~Outside() { sqlite3_close(db_); }
  Outside(const Outside&) = delete;
  Outside& operator=(const Outside&) = delete;
  void Run(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

QByteArray Bytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Written over the file in place (its inode stays), as `cp` does, by a
// process of its own: a descriptor of this process on the bank would drop
// the program's locks on it.
void CopyOverInPlace(const std::string& from, const std::string& to) {
  QProcess cp;
  cp.start("cp", {QString::fromStdString(from), QString::fromStdString(to)});
  ASSERT_TRUE(cp.waitForFinished(10000));
  ASSERT_EQ(cp.exitCode(), 0);
}

void Settle() { platform::CloseAllConnections(); }

}  // namespace

// While the program works in the log, another program commits and writes
// the log back in each of the ways SQLite peers do; the program's own
// commits before and after it, and the other program's later commit, all
// stay, and nothing is taken for another file.
TEST(BankFile, AnotherProgramsWritesInTheLogAreNotAReplacedFile) {
  struct Case {
    const char* name;
    std::function<void(Outside&, Connection&)> act;
  };
  const Case cases[] = {
      {"an insert, then a write-back that empties the log",
       [](Outside& o, Connection&) { o.Run("INSERT INTO Outside VALUES ('one'); PRAGMA wal_checkpoint(TRUNCATE)"); }},
      {"a large insert that SQLite writes back by itself",
       [](Outside& o, Connection&) {
         o.Run("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1200) "
               "INSERT INTO Outside SELECT randomblob(4000) FROM k");
       }},
      {"a VACUUM, written back", [](Outside& o, Connection&) { o.Run("VACUUM; PRAGMA wal_checkpoint"); }},
      {"a new table, written back", [](Outside& o, Connection&) { o.Run("CREATE TABLE Outside2 (x); PRAGMA wal_checkpoint"); }},
      {"the program's own change of the first page, written back by another program",
       [](Outside& o, Connection& program) {
         ASSERT_TRUE(program.SQLExecute("PRAGMA user_version = 7"));
         o.Run("PRAGMA wal_checkpoint");
       }},
      {"the same, and the log started anew by the program's next commit",
       [](Outside& o, Connection& program) {
         ASSERT_TRUE(program.SQLExecute("PRAGMA user_version = 8"));
         o.Run("PRAGMA wal_checkpoint(RESTART)");
         ASSERT_TRUE(program.SQLExecute("UPDATE Chapters SET Minutes = '9' WHERE Chapter = 'Hose'"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDocuments docs;
    docs.Exec("CREATE TABLE Outside (x)");
    {
      auto drill = docs.Connect();
      ASSERT_TRUE(platform::UseWriteAheadLog(*drill));
      auto hub = docs.Connect();
      ASSERT_TRUE(drill->SQLExecute("UPDATE Chapters SET Line = '1' WHERE Chapter = 'Hose'"));
      {
        Outside other(docs.BankPath());
        c.act(other, *drill);
        ASSERT_TRUE(hub->SQLExecute("UPDATE Chapters SET Hours = '2' WHERE Chapter = 'Hose'")) << hub->ErrorMessage();
        other.Run("INSERT INTO Outside VALUES ('later')");
        EXPECT_EQ(drill->WriteBackLog(), Connection::WriteBack::Done) << drill->ErrorMessage();
      }
      ASSERT_TRUE(drill->SQLExecute("UPDATE Chapters SET ID = 'after' WHERE Chapter = 'Hose'")) << drill->ErrorMessage();
      auto window = Connection::New();
      window->SetDatabaseFile(docs.BankPath());
      EXPECT_TRUE(window->Connect()) << window->ErrorMessage();
      EXPECT_EQ(drill->WriteBackLog(), Connection::WriteBack::Done) << drill->ErrorMessage();
    }
    Settle();
    EXPECT_EQ(docs.Value("SELECT ID || Line || Hours FROM Chapters WHERE Chapter = 'Hose'"), "after12");
    EXPECT_EQ(docs.Value("SELECT count(*) FROM Outside WHERE x = 'later'"), "1");
    EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(docs.Value("PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.BankPath() + "-wal")));
  }
}

// Another bank copied over the file in place while the program works in the
// log moves none of a peer's traces: the write-back tells it and writes
// nothing into it, and the log is not left for the next opening either. A
// commit of another program after the copy (which appends to the log, and
// is seen by every connection) does not make it a peer's work.
TEST(BankFile, ABankCopiedOverInPlaceIsToldAndTakesNothingOfTheLog) {
  for (const bool laterCommit : {false, true}) {
    SCOPED_TRACE(laterCommit ? "and another program commits after the copy" : "copied alone");
    // Another bank: its first page differs (here its user version), as
    // another file's does.
    TempDocuments other;
    other.Exec("PRAGMA journal_mode = WAL; UPDATE Chapters SET Line = '77'; PRAGMA user_version = 3; "
               "PRAGMA wal_checkpoint(TRUNCATE)");
    TempDocuments docs;
    {
      auto drill = docs.Connect();
      ASSERT_TRUE(platform::UseWriteAheadLog(*drill));
      ASSERT_TRUE(drill->SQLExecute("UPDATE Chapters SET Line = '1'"));
      CopyOverInPlace(other.BankPath(), docs.BankPath());
      if (laterCommit) Outside(docs.BankPath()).Run("UPDATE Chapters SET Hours = '3'");
      ASSERT_TRUE(drill->SQLExecute("UPDATE Chapters SET Minutes = '4'"));
      EXPECT_EQ(drill->WriteBackLog(), Connection::WriteBack::Replaced);
      EXPECT_EQ(drill->LastFailure(), Connection::Failure::Replaced);
      auto window = Connection::New();
      window->SetDatabaseFile(docs.BankPath());
      EXPECT_FALSE(window->Connect());
      EXPECT_EQ(window->LastFailure(), Connection::Failure::Replaced);
    }
    Settle();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.BankPath() + "-wal")));
    EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(docs.Value("SELECT group_concat(DISTINCT Line) FROM Chapters"), "77") << "nothing of the log went into it";
  }
}

// Outside the log's mode (a bank that may only be read, or a writable one
// that the program has not put in the log): another program's commit moves
// the header's change counter, which a commit of the program and a new
// window's connection take for a peer's work. A file copied over the bank
// while a transaction of the program holds it is no peer's work: the commit
// is rolled back and the file left as it came.
TEST(BankFile, OutsideTheLogAnotherProgramsCommitsAreNotAReplacedFile) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    TempDocuments docs;
    const std::string lineAndHours = docs.Value("SELECT Line || Hours FROM Chapters WHERE Chapter = 'Hose'");
    {
      std::unique_ptr<testing_support::ReadOnlyConnections> onlyRead;
      if (readOnly) onlyRead = std::make_unique<testing_support::ReadOnlyConnections>();
      auto hub = docs.Connect();
      ASSERT_NE(docs.Value("PRAGMA journal_mode"), "wal");
      Outside(docs.BankPath()).Run("UPDATE Chapters SET Minutes = '5' WHERE Chapter = 'Hose'");
      if (!readOnly) {
        EXPECT_TRUE(hub->SQLExecute("UPDATE Chapters SET Line = '6' WHERE Chapter = 'Hose'")) << hub->ErrorMessage();
        Outside(docs.BankPath()).Run("UPDATE Chapters SET Hours = '7' WHERE Chapter = 'Hose'");
      }
      auto window = Connection::New();
      window->SetDatabaseFile(docs.BankPath());
      ASSERT_TRUE(window->Connect()) << window->ErrorMessage();
      auto rs = window->SQLSelect("SELECT Minutes || Line || Hours AS Seen FROM Chapters WHERE Chapter = 'Hose'");
      ASSERT_NE(rs, nullptr);
      EXPECT_EQ(rs->Field("Seen"), readOnly ? "5" + lineAndHours : "567");
    }
    Settle();
  }

  TempDocuments other;
  other.Exec("UPDATE Chapters SET Line = '88'");
  TempDocuments docs;
  const QByteArray otherBytes = Bytes(other.BankPath());
  {
    auto hub = docs.Connect();
    ASSERT_TRUE(hub->SQLExecute("BEGIN IMMEDIATE"));
    ASSERT_TRUE(hub->SQLExecute("UPDATE Chapters SET Line = '9'"));
    CopyOverInPlace(other.BankPath(), docs.BankPath());
    EXPECT_FALSE(hub->SQLExecute("COMMIT"));
    EXPECT_EQ(hub->LastFailure(), Connection::Failure::Replaced);
  }
  Settle();
  EXPECT_EQ(Bytes(docs.BankPath()), otherBytes);
}
