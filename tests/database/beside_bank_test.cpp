// The files the program keeps beside the bank: named from the file SQLite
// opens, however the bank's path reaches it, and readable by no one the bank
// itself is not.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "platform/file_identity.h"
#include "platform/log_owner.h"
#include "support/bank.h"
#include "support/fakes.h"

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

// The record of whose log lies beside the bank, and the file of what no one
// answered, have the bank's own modes, whatever the umask: a bank kept from
// other users keeps them so.
TEST(BesideTheBank, TheFilesBesideItHaveTheBanksModes) {
  for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0644)}) {
    SCOPED_TRACE(mode);
    TempDocuments docs;
    ASSERT_EQ(::chmod(docs.BankPath().c_str(), mode), 0);
    const mode_t umask = ::umask(0);
    auto db = app::OpenBank();  // puts the bank in the log's mode and records it
    ASSERT_NE(db, nullptr);
    const std::string record = platform::LogOwnerRecord(docs.BankPath());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(record)));
    EXPECT_EQ(ModeOf(record), mode);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(record + ".new")));
    db.reset();
    platform::CloseAllConnections();
    app::KeepWhatNoOneAnswered({"Save the changes?"});
    EXPECT_EQ(ModeOf(docs.BankPath() + "-unanswered"), mode);
    ::umask(umask);
  }
}

namespace {

std::string Contents(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "";
}

void Plant(const std::string& path, const std::string& text) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text.data(), qint64(text.size()));
}

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// What another user may leave at a name beside the bank.
enum class Planted { Link, LinkToZero, Pipe, Huge };

const struct PlantedCase {
  Planted what;
  const char* name;
} kPlanted[] = {
    {Planted::Link, "a link to another file"},
    {Planted::LinkToZero, "a link to /dev/zero"},
    {Planted::Pipe, "a named pipe"},
    {Planted::Huge, "a huge file"},
};

// Plants `what` at `name`; the other file a link leads to is `target`.
void PlantAt(Planted what, const std::string& name, const std::string& target) {
  switch (what) {
    case Planted::Link:
      Plant(target, "another user's file\n");
      ASSERT_EQ(::symlink(target.c_str(), name.c_str()), 0);
      break;
    case Planted::LinkToZero:
      ASSERT_EQ(::symlink("/dev/zero", name.c_str()), 0);
      break;
    case Planted::Pipe:
      ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
      break;
    case Planted::Huge:
      Plant(name, "");
      ASSERT_EQ(::truncate(name.c_str(), off_t(1) << 32), 0);  // sparse: 4 GiB read as zeros
      break;
  }
}

// A start that met a link, a pipe or a huge file where it looks would block
// or read without end; the alarm ends such a test instead of hanging it.
struct Deadline {
  Deadline() { ::alarm(20); }
  ~Deadline() { ::alarm(0); }
};

}  // namespace

// The typing no one answered is told at the next start from the file beside
// the bank. Whatever stands at its name, the start neither follows it, nor
// waits on it, nor reads it without end, and tells nothing of it; the end
// replaces the name with a file of its own and writes through nothing.
TEST(BesideTheBank, TheUnansweredFileTakesNothingPlantedAtItsName) {
  Deadline deadline;
  for (const PlantedCase& c : kPlanted) {
    SCOPED_TRACE(c.name);
    TempDocuments docs;
    const std::string file = docs.BankPath() + "-unanswered", target = docs.Documents() + "/other";
    PlantAt(c.what, file, target);
    testing_support::F().messages.shown.clear();
    app::TellWhatNoOneAnswered();
    EXPECT_TRUE(testing_support::F().messages.shown.empty());
    if (c.what == Planted::Link) {
      EXPECT_EQ(Contents(target), "another user's file\n");
    }

    app::KeepWhatNoOneAnswered({"Save the changes?", "Clear the memory?"});
    EXPECT_FALSE(IsLink(file));
    if (c.what == Planted::Link) {
      EXPECT_EQ(Contents(target), "another user's file\n");
    }
    app::TellWhatNoOneAnswered();
    ASSERT_EQ(testing_support::F().messages.shown.size(), 1u);
    EXPECT_EQ(testing_support::F().messages.shown[0],
              std::string(app::kNoOneAnswered) + "\n\nSave the changes?\n\nClear the memory?");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  }
}

// The log's record is read before SQLite opens the bank, and written after
// each write-back: neither follows, waits on or reads whole what stands at
// its name, or at the name its new version is first written under.
TEST(BesideTheBank, TheLogsRecordTakesNothingPlantedAtItsName) {
  Deadline deadline;
  for (const PlantedCase& c : kPlanted) {
    for (const char* suffix : {"", ".new"}) {
      SCOPED_TRACE(std::string(c.name) + " at the record" + suffix);
      TempDocuments docs;
      docs.Exec("PRAGMA journal_mode = WAL");
      const std::string record = platform::LogOwnerRecord(docs.BankPath()), target = docs.Documents() + "/other";
      // A log with frames beside the bank in the log's mode: the record is read.
      Plant(docs.BankPath() + "-wal", std::string(4096, 'x'));
      PlantAt(c.what, record + suffix, target);
      if (*suffix == '\0') {
      EXPECT_FALSE(platform::AnotherCopysLogBeside(docs.BankPath()));
    }
      ::unlink((docs.BankPath() + "-wal").c_str());

      auto db = app::OpenBank();  // records the header
      ASSERT_NE(db, nullptr);
      EXPECT_FALSE(IsLink(record));
      EXPECT_EQ(Contents(record).rfind("bank header as its log expects it\n", 0), 0u);
      EXPECT_FALSE(QFile::exists(QString::fromStdString(record + ".new")));
      if (c.what == Planted::Link) {
      EXPECT_EQ(Contents(target), "another user's file\n");
    }
      db.reset();
      platform::CloseAllConnections();
    }
  }
}
