// A drill killed at a random moment leaves its log beside the bank; the user
// then restores an older copy of the bank over the file and starts the
// program. The killed run's log is never played into the copy: the copy is
// as restored and whole, the log lies aside whole, and the user is told
// where. The copy is, turn about, one in the rollback journal's mode with
// the bank's own pages, and one in the log's mode (as a copy taken while the
// program runs is) whose pages differ (a quarter of its questions removed,
// then VACUUM), into which the log's pages would write damage. Every third
// kill the bank's name is a link to the file in another folder (the log lies
// beside the file, and is put aside there); every third after it the program
// starts as a copy that may only read (another user holds the bank, or the
// folder cannot be changed): the log cannot be moved, stays in place whole
// and unread, and the program reads the copy alone.
//
// The drilling child is Kill.DISABLED_Child (kill_drill_test.cpp); the
// program's start after the kill runs in this process.
//
//   DRILLMATE_KILLS       how many kills (50)
//   DRILLMATE_KILL_FIRST  the first kill's seed (1); kill N is rerun with
//                         DRILLMATE_KILL_FIRST=N DRILLMATE_KILLS=1

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "kill_child.h"
#include "platform/database.h"
#include "platform/log_owner.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::kills {
namespace {

// What the bank holds of drills: every question's choice and markers, and the
// finished sessions.
std::string DrillState(const std::string& bank) {
  return soak::Value(bank,
                     "SELECT (SELECT count(*) FROM Questions) || ':' || (SELECT group_concat(coalesce(Snoop, '') || "
                     "coalesce(Remember, '') || coalesce(X, ''), ',') FROM Questions) || ':' || (SELECT count(*) "
                     "FROM Remember)");
}

bool Run(const std::string& sql, const std::string& path) {
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

class RestoreRun {
 public:
  explicit RestoreRun(int64_t seed) : seed_(seed), rng_(uint32_t(seed)) {}

  void Run() {
    testing_support::TempDocuments docs("");
    const std::string bank = docs.BankPath();
    ASSERT_TRUE(soak::CopySampleBank(bank));
    const bool throughLink = seed_ % 3 == 1, readOnlyStart = seed_ % 3 == 2;
    std::string real = bank;  // the file SQLite opens, and beside which its log lies
    if (throughLink) {
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(docs.Documents() + "/elsewhere")));
      real = docs.Documents() + "/elsewhere/bank.rsd";
      ASSERT_EQ(std::rename(bank.c_str(), real.c_str()), 0);
      ASSERT_TRUE(QFile::link(QString::fromStdString(real), QString::fromStdString(bank)));
    }
    docs.Exec("UPDATE Settings1 SET state = 'Use Answer Button'");
    // The copy the user will restore, kept outside the bank's folder.
    const std::string older = docs.Documents() + "/older.rsd";
    ASSERT_TRUE(soak::CopyAsAnotherProgram(bank, older));
    const bool inLog = seed_ % 2 == 0;
    if (inLog) {
      ASSERT_TRUE(kills::Run("DELETE FROM Questions WHERE rowid % 4 = 0; VACUUM; PRAGMA journal_mode = WAL", older));
    }
    const std::string restored = DrillState(older);

    std::string buffer;
    ASSERT_TRUE(SpawnAndKill("Kill.DISABLED_Child", docs.Documents(), seed_, rng_, 40, buffer));
    const std::string log = real + "-wal";
    const bool logLeft = QFileInfo(QString::fromStdString(log)).size() > 32;
    const std::string killedLogBytes = testing_support::ReadFile(log);
    ASSERT_TRUE(soak::CopyAsAnotherProgram(older, bank));  // through the link, where there is one
    const QDir folder = QFileInfo(QString::fromStdString(real)).dir();
    const QString name = QFileInfo(QString::fromStdString(real)).fileName();

    // The program starts on the restored copy, and ends.
    F().messages.shown.clear();
    if (readOnlyStart) {
      const std::string fileBytes = testing_support::ReadFile(real);
      {
        testing_support::ReadOnlyConnections readOnly;
        app::ReadOnlyBankTold();
        auto db = app::OpenBank();
        ASSERT_NE(db, nullptr) << "kill " << seed_;
        auto state = db->SQLSelect(
            "SELECT (SELECT count(*) FROM Questions) || ':' || (SELECT group_concat(coalesce(Snoop, '') || "
            "coalesce(Remember, '') || coalesce(X, ''), ',') FROM Questions) || ':' || (SELECT count(*) "
            "FROM Remember), (SELECT integrity_check FROM pragma_integrity_check)");
        ASSERT_TRUE(state && state->RecordCount() == 1) << "kill " << seed_;
        state->MoveFirst();
        EXPECT_EQ(state->IdxField(1), restored) << "kill " << seed_ << ": the program read more than the copy";
        EXPECT_EQ(state->IdxField(2), "ok") << "kill " << seed_;
        db.reset();
        platform::CloseAllConnections();
      }
      EXPECT_EQ(testing_support::ReadFile(real), fileBytes) << "kill " << seed_ << ": the copy was changed";
      EXPECT_EQ(testing_support::ReadFile(log), killedLogBytes) << "kill " << seed_ << ": the log was not left whole";
      if (logLeft) {
        ++leftInPlace_;
        EXPECT_EQ(F().messages.shown, std::vector<std::string>{app::LogNotReadMessage(platform::LogNotRead::AnotherCopys)})
            << "kill " << seed_;
      } else {
        EXPECT_TRUE(F().messages.shown.empty()) << "kill " << seed_ << ": " << F().messages.shown.front();
      }
      if (::testing::Test::HasFailure())
        std::printf("kill %lld (a start that may only read), the child's reports:\n%s\n",
                    static_cast<long long>(seed_), buffer.c_str());
      return;
    }
    ASSERT_NE(app::OpenBank(), nullptr) << "kill " << seed_;
    platform::CloseAllConnections();

    EXPECT_EQ(soak::IntegrityCheck(bank), "ok") << "kill " << seed_;
    EXPECT_EQ(DrillState(bank), restored) << "kill " << seed_ << ": the copy is not as restored";
    const QStringList aside = folder.entryList({name + "-wal.*"}, QDir::Files);
    if (logLeft) {
      ++putAside_;
      ASSERT_EQ(aside.size(), 1) << "kill " << seed_ << ": " << folder.entryList().join(", ").toStdString();
      EXPECT_EQ(testing_support::ReadFile(folder.filePath(aside.front()).toStdString()), killedLogBytes)
          << "kill " << seed_ << ": the log aside is not whole";
      ASSERT_EQ(F().messages.shown.size(), 1u) << "kill " << seed_;
      EXPECT_EQ(F().messages.shown.front().rfind("The log files beside the question bank belonged to another copy", 0),
                0u)
          << F().messages.shown.front();
    } else {
      EXPECT_TRUE(aside.empty()) << "kill " << seed_;
      EXPECT_TRUE(F().messages.shown.empty()) << "kill " << seed_ << ": " << F().messages.shown.front();
    }
    if (::testing::Test::HasFailure())
      std::printf("kill %lld (%s), the child's reports:\n%s\n", static_cast<long long>(seed_),
                  inLog ? "a copy in the log's mode with other pages" : "a copy in the rollback journal's mode",
                  buffer.c_str());
  }

  int PutAside() const { return putAside_; }
  int LeftInPlace() const { return leftInPlace_; }

 private:
  int64_t seed_;
  std::mt19937 rng_;
  int putAside_ = 0;
  int leftInPlace_ = 0;
};

TEST(Kill, ARestoredCopyNeverTakesTheKilledRunsLog) {
  const int64_t first = soak::EnvNumber("DRILLMATE_KILL_FIRST", 1);
  const int64_t kills = soak::EnvNumber("DRILLMATE_KILLS", 50);
  const bool keepGoing = soak::EnvNumber("DRILLMATE_SOAK_KEEP_GOING", 0) != 0;
  int64_t done = 0, failed = 0, aside = 0, left = 0;
  for (int64_t k = first; k < first + kills; ++k) {
    const int before = Failures();
    RestoreRun run(k);
    run.Run();
    aside += run.PutAside();
    left += run.LeftInPlace();
    ++done;
    if (Failures() > before) {
      ++failed;
      std::printf("restore kill %lld failed (rerun: DRILLMATE_KILL_FIRST=%lld DRILLMATE_KILLS=1)\n",
                  static_cast<long long>(k), static_cast<long long>(k));
      if (!keepGoing) break;
    }
  }
  std::printf("restore kills: %lld, failed: %lld, logs put aside: %lld, left in place unread: %lld\n",
              static_cast<long long>(done), static_cast<long long>(failed), static_cast<long long>(aside),
              static_cast<long long>(left));
}

}  // namespace
}  // namespace soak::kills
