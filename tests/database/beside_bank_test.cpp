// The files the program keeps beside the bank: named from the file SQLite
// opens, however the bank's path reaches it, and readable by no one the bank
// itself is not.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/bank_file.h"
#include "platform/file_identity.h"
#include "platform/log_owner.h"
#include "support/bank.h"

using testing_support::TempDocuments;

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

}  // namespace

// The path as SQLite names the file: every link on the way followed, also
// one whose file is gone (the bank deleted while the program ran).
TEST(BesideTheBank, TheBanksRealPathIsTheOneSQLiteOpens) {
  TempDocuments docs;
  const std::string home = docs.Documents();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home + "/real/data")));
  ASSERT_EQ(::symlink((home + "/real/data").c_str(), (home + "/linked").c_str()), 0);
  ASSERT_TRUE(QFile::copy(QString::fromStdString(docs.BankPath()), QString::fromStdString(home + "/real/data/b.rsd")));
  ASSERT_EQ(::symlink("../real/data/b.rsd", (home + "/real/link.rsd").c_str()), 0);
  ASSERT_EQ(::symlink((home + "/real/none.rsd").c_str(), (home + "/dangling.rsd").c_str()), 0);
  const std::string file = home + "/real/data/b.rsd";
  struct Case {
    std::string given, real;
  };
  const Case cases[] = {
      {file, file},
      {home + "/linked/b.rsd", file},
      {home + "/real/link.rsd", file},
      {home + "/real/data/../data/./b.rsd", file},
      {home + "/dangling.rsd", home + "/real/none.rsd"},
      {home + "/missing/b.rsd", home + "/missing/b.rsd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(platform::RealPath(c.given), c.real);
    if (c.real != file) continue;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(c.given.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(platform::RealPath(c.given), sqlite3_db_filename(db, "main"));
    sqlite3_close(db);
    auto connection = platform::Connection::New();
    connection->SetDatabaseFile(c.given);
    ASSERT_TRUE(connection->Connect()) << connection->ErrorMessage();
    EXPECT_EQ(connection->DatabaseFile(), file);
  }
}

// The record of whose log lies beside the bank has the bank's own modes,
// whatever the umask: a bank kept from other users keeps its record so.
TEST(BesideTheBank, TheLogsRecordHasTheBanksModes) {
  for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0644)}) {
    SCOPED_TRACE(mode);
    TempDocuments docs;
    ASSERT_EQ(::chmod(docs.BankPath().c_str(), mode), 0);
    const mode_t umask = ::umask(0);
    auto db = app::OpenBank();  // puts the bank in the log's mode and records it
    ::umask(umask);
    ASSERT_NE(db, nullptr);
    const std::string record = platform::LogOwnerRecord(docs.BankPath());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(record)));
    EXPECT_EQ(ModeOf(record), mode);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(record + ".new")));
    db.reset();
    platform::CloseAllConnections();
  }
}
