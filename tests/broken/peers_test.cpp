// Other programs beside the bank, as users and their tools act on it: a
// SQLite program that writes the bank and writes its log back while a drill
// runs, a reader that holds a read open across a session's end and the
// program's end, and an older copy restored over the bank after a killed run
// left its log beside it.

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "platform/database.h"
#include "platform/log_owner.h"
#include "road.h"
#include "support/bank.h"
#include "support/fakes.h"

using namespace broken_test;
using testing_support::F;
using testing_support::TempDocuments;
using Strings = std::vector<std::string>;

namespace {

class Peers : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::Registry::CloseAll();
    platform::DoEvents();
    platform::CloseAllConnections();
    F().messages.shown.clear();
    F().quit.statuses.clear();
  }
};

void EndTheProgram() {
  platform::Registry::CloseAll();
  platform::DoEvents();
  platform::CloseAllConnections();
}

// What a drill leaves in the bank, read through SQLite (with its log): each
// question's choice and markers, and the finished sessions.
std::string DrillState(const std::string& bank) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(bank.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT (SELECT count(*) FROM Questions) || ':' || (SELECT group_concat(coalesce(Snoop, '') "
                           "|| coalesce(Remember, '') || coalesce(X, ''), ',') FROM Questions) || ':' || "
                           "(SELECT count(*) FROM Remember)",
                           -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The finished sessions in the bank file alone, copied without anything beside it.
std::string SessionsInTheFileAlone(const TempDocuments& docs) {
  const std::string alone = docs.Documents() + "/alone.rsd";
  QFile::remove(QString::fromStdString(alone));
  CopyAsAnotherProgram(docs.BankPath(), alone);
  return ReadByTheShell(alone, "SELECT count(*) FROM Remember");
}

// Another program's read transaction, held until End (a backup in progress,
// a `BEGIN; SELECT ...` left open in the sqlite3 shell). It never writes the
// log back itself, not even as it closes.
class HeldRead {
 public:
  explicit HeldRead(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM Questions;", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~HeldRead() { sqlite3_close(db_); }
  void End() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

double Seconds(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

}  // namespace

// While a drill runs, another program writes the bank through SQLite and
// writes the log back, in each of the ways such programs do; answers go on,
// the other program commits again, and Exit ends the session. Nothing is
// told and nothing is lost: the session, the answers before and after the
// other program's write, and its rows.
TEST_F(Peers, AnotherProgramsWritesDuringADrillAreNotAReplacedBank) {
  if (QStandardPaths::findExecutable("sqlite3").isEmpty()) GTEST_SKIP() << "the sqlite3 shell is not installed";
  struct Case {
    const char* name;
    const char* sql;
  };
  const Case cases[] = {
      {"an insert, then a write-back that empties the log",
       "INSERT INTO Outside VALUES ('first'); PRAGMA wal_checkpoint(TRUNCATE);"},
      {"a large insert that the shell writes back by itself",
       "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1200) "
       "INSERT INTO Outside SELECT hex(randomblob(2000)) FROM k;"},
      {"a VACUUM, written back", "VACUUM; PRAGMA wal_checkpoint;"},
      {"a new table, written back", "CREATE TABLE Outside2 (x); PRAGMA wal_checkpoint;"},
      {"the drill's own answers written back", "PRAGMA wal_checkpoint(RESTART);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TempDocuments docs("drill");
      docs.Exec("CREATE TABLE Outside (x)");
      Road road;
      ASSERT_TRUE(road.OpenPumps());
      road.Answer('C');
      road.Next();
      const std::string said = ReadByTheShell(docs.BankPath(), c.sql);
      EXPECT_EQ(said.find("rror"), std::string::npos) << said;
      road.Answer('B');
      road.Next();
      EXPECT_EQ(ReadByTheShell(docs.BankPath(), "INSERT INTO Outside VALUES ('later')"), "");
      road.Answer('A');  // Pumps 3 is "c": a wrong answer
      road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
      EXPECT_FALSE(QuestionWindowOpen());
      // And a new window on the bank after it.
      road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
      ASSERT_TRUE(QuestionWindowOpen());
      road.AnswerC();
      road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
      EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
      EndTheProgram();
      EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
      EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember"), "2");
      EXPECT_EQ(docs.Value("SELECT group_concat(Snoop || Remember || X, ',') FROM (SELECT * FROM Questions WHERE "
                           "Chapter = 'Pumps' ORDER BY rowid LIMIT 3)"),
                "CX,BX,AXX");
      EXPECT_EQ(docs.Value("SELECT count(*) FROM Outside WHERE x = 'later'"), "1");
      EXPECT_EQ(docs.Value("PRAGMA journal_mode"), "delete");
    }
    F().messages.shown.clear();
  }
}

// A reader holding a read transaction across a session's end: Exit does not
// wait for it, and the file alone lacks that session until the next
// session's end, once the reader has gone, writes everything back. Held
// across the program's end: the program waits for it a little while, then
// says where the latest answers are, and the next start and end put them
// into the file.
TEST_F(Peers, AReaderHoldingTheBankNeitherStallsAnExitNorLosesASession) {
  if (QStandardPaths::findExecutable("sqlite3").isEmpty()) GTEST_SKIP() << "the sqlite3 shell is not installed";
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  Road road;
  ASSERT_TRUE(road.OpenPumps());
  road.AnswerC();
  // An Exit that waited for the reader would take the busy wait longer than
  // one without a reader; on a busy machine both take their time.
  double exitHeld = 0;
  {
    HeldRead reader(bank);
    exitHeld = Seconds([&] { road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); }); });
    EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
    EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember"), "1");
    EXPECT_EQ(SessionsInTheFileAlone(docs), "0");
    reader.End();
  }
  road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
  road.AnswerC();
  const double exitFree = Seconds([&] { road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); }); });
  EXPECT_LT(exitHeld, exitFree + 0.75 * platform::kBusyWaitPerActionMs / 1000.0) << "Exit waited for the reader";
  EXPECT_EQ(SessionsInTheFileAlone(docs), "2");

  road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
  road.AnswerC();
  {
    HeldRead reader(bank);
    road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
    EXPECT_LT(Seconds(EndTheProgram), 2.5);
    app::TellIfTheLatestAnswersStayBesideTheBank();
    EXPECT_EQ(F().messages.shown, Strings{app::kLatestAnswersBesideTheBank});
    EXPECT_GT(QFileInfo(QString::fromStdString(bank + "-wal")).size(), 0);
    EXPECT_EQ(SessionsInTheFileAlone(docs), "2");
    reader.End();
  }
  F().messages.shown.clear();
  {
    auto again = app::OpenBank();
    ASSERT_NE(again, nullptr);
  }
  EndTheProgram();
  app::TellIfTheLatestAnswersStayBesideTheBank();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(SessionsInTheFileAlone(docs), "3");
  EXPECT_FALSE(Exists(bank + "-wal"));
  EXPECT_FALSE(Exists(platform::LogOwnerRecord(bank)));
}

// A drill's run is cut short while its log holds answers (here: the bank,
// its log and the record beside it are copied as they lie, which is what a
// kill leaves). The user restores an older copy of the bank and starts the
// program: the log is put aside, whole, and the user is told where; the
// copy is as restored and whole. With the bank itself left as the run left
// it, the log is the bank's own and its answers come back.
TEST_F(Peers, ALogLeftByACutShortRunIsNeverPlayedIntoARestoredCopy) {
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  const std::string kept = docs.Documents() + "/kept";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(kept)));
  const std::string older = kept + "/older.rsd", otherPages = kept + "/other-pages.rsd", inLog = kept + "/in-log.rsd",
                    killed = kept + "/killed";
  CopyAsAnotherProgram(bank, older);
  CopyAsAnotherProgram(bank, otherPages);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(otherPages.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM Questions WHERE rowid % 4 = 0; VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  Road road;
  ASSERT_TRUE(road.OpenPumps());
  road.AnswerC();
  road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  // A copy taken while the program runs, in the log's mode, as users may.
  CopyAsAnotherProgram(bank, inLog);
  road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
  road.AnswerC();
  road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
  road.Answer('A');  // wrong answers, which change what the bank holds of both questions
  road.Next();
  road.Answer('D');
  for (const char* side : {"", "-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(bank + side, killed + side);
  const std::string killedState = DrillState(bank);
  ASSERT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EndTheProgram();

  struct Case {
    const char* name;
    std::string file;
    bool own;
  };
  const Case cases[] = {
      {"the bank as the run left it", killed, true},
      {"an older copy in the rollback journal's mode", older, false},
      {"an older copy with other pages (a quarter of its questions removed, then VACUUM)", otherPages, false},
      {"an older copy taken while the program ran, in the log's mode", inLog, false},
  };
  QDir folder = QFileInfo(QString::fromStdString(bank)).dir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& f : folder.entryList(QDir::Files))
      if (f != "TQS8D.rsd") folder.remove(f);
    const std::string restored = c.own ? killedState : DrillState(c.file);
    CopyAsAnotherProgram(c.file, bank);
    for (const char* side : {"-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(killed + side, bank + side);

    Road start;
    start.Step("start", [] { ui::frmSplash(); });
    start.Step("Launch", [] { ui::frmSplash().cmdLaunch().Push(); });
    EndTheProgram();

    EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(DrillState(bank), restored);
    const QStringList aside = folder.entryList({"TQS8D.rsd-wal.*", "TQS8D.rsd-shm.*"}, QDir::Files);
    if (c.own) {
      EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
      EXPECT_TRUE(aside.empty()) << aside.join(", ").toStdString();
    } else {
      ASSERT_EQ(aside.size(), 2) << aside.join(", ").toStdString();
      const std::string log = folder.filePath(aside.filter("-wal.").front()).toStdString();
      const std::string index = folder.filePath(aside.filter("-shm.").front()).toStdString();
      EXPECT_EQ(F().messages.shown, Strings{app::LogPutAsideMessage({log, index})});
      EXPECT_EQ(Bytes(log), Bytes(killed + "-wal")) << "the log lies aside whole";
    }
    EXPECT_FALSE(Exists(bank + "-wal"));
    F().messages.shown.clear();
  }
}

// The bank's name may lead to its file through a link: a link to the file in
// another folder, or a linked folder. SQLite keeps the log beside the file
// the link leads to, and so must the program: after a killed run, the bank
// as the run left it gets its answers back, and an older copy with other
// pages restored through the link keeps its own state, the killed log put
// aside beside the file and told with that folder.
TEST_F(Peers, ABankReachedThroughALinkKeepsItsLogBesideItsFile) {
  enum class Link { ToTheFile, ToTheFolder };
  for (const Link link : {Link::ToTheFile, Link::ToTheFolder}) {
    SCOPED_TRACE(link == Link::ToTheFile ? "a link to the bank's file in another folder" : "a linked folder");
    TempDocuments docs("drill");
    const std::string bank = docs.BankPath();
    const QString named = QString::fromStdString(bank);
    const QString namedFolder = QFileInfo(named).absolutePath();
    const std::string elsewhere = docs.Documents() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(elsewhere)));
    std::string real;
    if (link == Link::ToTheFile) {
      real = elsewhere + "/bank.db";
      ASSERT_TRUE(QFile::rename(named, QString::fromStdString(real)));
      ASSERT_TRUE(QFile::link(QString::fromStdString(real), named));
    } else {
      real = elsewhere + "/data/TQS8D.rsd";
      ASSERT_TRUE(QDir().rename(namedFolder, QString::fromStdString(elsewhere + "/data")));
      ASSERT_TRUE(QFile::link(QString::fromStdString(elsewhere + "/data"), namedFolder));
    }
    ASSERT_EQ(app::BankPath(), real);
    const std::string kept = docs.Documents() + "/kept";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(kept)));
    const std::string otherPages = kept + "/other-pages.rsd", killed = kept + "/killed";
    CopyAsAnotherProgram(real, otherPages);
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open_v2(otherPages.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, "DELETE FROM Questions WHERE rowid % 4 = 0; VACUUM", nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    }

    Road road;
    ASSERT_TRUE(road.OpenPumps());
    road.AnswerC();
    road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
    road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
    road.Answer('A');
    road.Next();
    road.Answer('D');
    ASSERT_TRUE(Exists(real + "-wal") && Exists(real + "-logowner")) << "beside the file, as SQLite keeps its log";
    for (const char* side : {"", "-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(real + side, killed + side);
    const std::string killedState = DrillState(bank);
    ASSERT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
    EndTheProgram();

    QDir folder = QFileInfo(QString::fromStdString(real)).dir();
    const QString name = QFileInfo(QString::fromStdString(real)).fileName();
    for (const bool own : {true, false}) {
      SCOPED_TRACE(own ? "the bank as the run left it" : "an older copy with other pages");
      for (const QString& f : folder.entryList(QDir::Files))
        if (f != name) folder.remove(f);
      const std::string restored = own ? killedState : DrillState(otherPages);
      CopyAsAnotherProgram(own ? killed : otherPages, bank);  // through the link, as a user restores it
      for (const char* side : {"-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(killed + side, real + side);

      Road start;
      start.Step("start", [] { ui::frmSplash(); });
      start.Step("Launch", [] { ui::frmSplash().cmdLaunch().Push(); });
      EndTheProgram();

      EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
      EXPECT_EQ(DrillState(bank), restored);
      const QStringList aside = folder.entryList({name + "-wal.*", name + "-shm.*"}, QDir::Files);
      if (own) {
        EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
        EXPECT_TRUE(aside.empty()) << aside.join(", ").toStdString();
      } else {
        ASSERT_EQ(aside.size(), 2) << aside.join(", ").toStdString();
        const std::string log = folder.filePath(aside.filter("-wal.").front()).toStdString();
        const std::string index = folder.filePath(aside.filter("-shm.").front()).toStdString();
        ASSERT_EQ(F().messages.shown, Strings{app::LogPutAsideMessage({log, index})});
        EXPECT_EQ(Bytes(log), Bytes(killed + "-wal")) << "the log lies aside whole";
        const bool sameFolder = F().messages.shown.front().find("in the same folder.") != std::string::npos;
        EXPECT_EQ(sameFolder, link == Link::ToTheFolder) << F().messages.shown.front();
      }
      EXPECT_FALSE(Exists(real + "-wal"));
      // Nothing of the program's lies beside the link itself.
      if (link == Link::ToTheFile) {
        EXPECT_EQ(QDir(namedFolder).entryList(QDir::Files | QDir::System), QStringList{"TQS8D.rsd"});
      }
      F().messages.shown.clear();
    }
  }
}

// The splash's connection is the first to open the bank, and so the one that
// puts a killed run's log aside: the user hears where it went at the splash,
// also when he leaves there, and the next start has nothing to tell.
TEST_F(Peers, ALogPutAsideIsToldAtTheSplashWhereverTheUserGoes) {
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  const std::string older = docs.Documents() + "/older.rsd", killed = docs.Documents() + "/killed";
  CopyAsAnotherProgram(bank, older);
  Road road;
  ASSERT_TRUE(road.OpenPumps());
  road.AnswerC();
  for (const char* side : {"", "-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(bank + side, killed + side);
  EndTheProgram();

  for (const bool launch : {false, true}) {
    SCOPED_TRACE(launch ? "Launch" : "Exit at the splash");
    QDir folder = QFileInfo(QString::fromStdString(bank)).dir();
    for (const QString& f : folder.entryList(QDir::Files))
      if (f != "TQS8D.rsd") folder.remove(f);
    CopyAsAnotherProgram(older, bank);
    for (const char* side : {"-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(killed + side, bank + side);
    for (int start = 0; start < 2; ++start) {
      ui::frmSplash();
      if (launch) ui::frmSplash().cmdLaunch().Push();
      else ui::frmSplash().cmdExit().Push();
      EndTheProgram();
      if (start == 0) {
        const QStringList aside = folder.entryList({"TQS8D.rsd-wal.*", "TQS8D.rsd-shm.*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 2) << aside.join(", ").toStdString();
        EXPECT_EQ(F().messages.shown,
                  Strings{app::LogPutAsideMessage({folder.filePath(aside.filter("-wal.").front()).toStdString(),
                                                   folder.filePath(aside.filter("-shm.").front()).toStdString()})});
      } else {
        EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
      }
      F().messages.shown.clear();
      F().quit.statuses.clear();
    }
  }
}

// A log that cannot be put aside (a copy that may only read: another user
// holds the bank, or no lock can be taken; a folder that cannot be changed)
// is never read over a file it does not belong to: the bank is the file
// alone, read-only, and the hub shows the file's own figures, the log left
// in place, whole, and told of. The same for the bank's own log after its
// index ("-shm") was deleted, which a read-only opening cannot read: its
// newest answers are not shown, and the user hears where they are.
TEST_F(Peers, ALogThatCannotBeMovedIsNeverReadOverTheFile) {
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  const std::string kept = docs.Documents() + "/kept";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(kept)));
  const std::string otherPages = kept + "/other-pages.rsd", killed = kept + "/killed";
  CopyAsAnotherProgram(bank, otherPages);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(otherPages.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM Questions WHERE rowid % 4 = 0; VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  Road road;
  ASSERT_TRUE(road.OpenPumps());
  road.Answer('A');
  road.Next();
  road.Answer('D');
  for (const char* side : {"", "-wal", "-shm", "-logowner"}) CopyAsAnotherProgram(bank + side, killed + side);
  ASSERT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EndTheProgram();

  QDir folder = QFileInfo(QString::fromStdString(bank)).dir();
  auto restore = [&](const std::string& file, std::initializer_list<const char*> sides) {
    for (const QString& f : folder.entryList(QDir::Files))
      if (f != "TQS8D.rsd") folder.remove(f);
    CopyAsAnotherProgram(file, bank);
    for (const char* side : sides) CopyAsAnotherProgram(killed + side, bank + side);
  };
  auto hubFigures = [] {
    std::string figures;
    Road start;
    start.Step("start", [] { ui::frmSplash(); });
    start.Step("Launch", [&] {
      ui::frmSplash().cmdLaunch().Push();
      figures = ui::frmContents().staCount().Text();
    });
    EndTheProgram();
    return figures;
  };
  struct Case {
    const char* name;
    std::string file;
    std::initializer_list<const char*> sides;
    platform::LogNotRead told;
  };
  const Case cases[] = {
      {"an older copy with other pages, another copy's log beside it", otherPages, {"-wal", "-shm", "-logowner"},
       platform::LogNotRead::AnotherCopys},
      {"the bank as the run left it, its log's index deleted", killed, {"-wal", "-logowner"},
       platform::LogNotRead::OwnNewest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file's own figures: the hub on the file alone.
    restore(c.file, {});
    const std::string alone = hubFigures();
    F().messages.shown.clear();

    restore(c.file, c.sides);
    const QByteArray fileBefore = Bytes(bank), logBefore = Bytes(bank + "-wal");
    std::string figures;
    {
      // A copy that may only read, as a start tells it (another user has
      // the bank, or no lock can be taken).
      testing_support::ReadOnlyConnections readOnly;
      app::ReadOnlyBankTold();
      figures = hubFigures();
    }
    EXPECT_EQ(figures, alone);
    EXPECT_EQ(F().messages.shown, Strings{app::LogNotReadMessage(c.told)});
    EXPECT_EQ(Bytes(bank), fileBefore) << "the file stays as it was";
    EXPECT_EQ(Bytes(bank + "-wal"), logBefore) << "the log stays in place, whole";
    F().messages.shown.clear();
  }
}
