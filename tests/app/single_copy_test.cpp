// One program per bank: a second copy on a bank that a running copy holds is
// told so and ends, however it reaches the bank; a copy that was killed leaves
// nothing that stops the next; a copy that cannot take the lock at all says
// so and only reads the bank.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "app/bank_indexes.h"
#include "app/bank_reports.h"
#include "app/settings.h"
#include "app/start.h"
#include "bank/indexes.h"
#include "platform/database.h"
#include "platform/file_lock.h"
#include "platform/log_owner.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;
using testing_support::TempDocuments;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* kDocumentsVariable = "DRILLMATE_LOCK_DOCS";
constexpr const char* kEndsAfterVariable = "DRILLMATE_LOCK_ENDS_AFTER_MS";

// The other copy: this test binary again, holding the bank of the Documents
// folder it is given until it is killed.
TEST(SingleCopy, DISABLED_OtherCopy) {
  const QByteArray docs = qgetenv(kDocumentsVariable);
  ASSERT_FALSE(docs.isEmpty()) << "run only by the single-copy test";
  F().folders.documents = docs.toStdString();
  if (!app::OnlyCopyOnTheBank()) {
    std::printf("REFUSED\n");
    std::fflush(stdout);
    return;
  }
  // A copy whose windows are gone, which ends after so many milliseconds.
  const QByteArray endsAfter = qgetenv(kEndsAfterVariable);
  if (!endsAfter.isEmpty()) platform::SayThisProcessIsEnding();
  std::printf("HOLDING\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(endsAfter.isEmpty() ? std::chrono::milliseconds(60000)
                                                  : std::chrono::milliseconds(endsAfter.toInt()));
}

class OtherCopy {
 public:
  // how: what else differs in the other copy's start (its environment, its user).
  explicit OtherCopy(const TempDocuments& docs,
                     const std::function<void(QProcessEnvironment&, QProcess&)>& how = nullptr) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDocumentsVariable, QString::fromStdString(docs.Documents()));
    if (how) how(env, process_);
    process_.setProcessEnvironment(env);
    process_.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=SingleCopy.DISABLED_OtherCopy", "--gtest_also_run_disabled_tests"});
    while (!output_.contains("HOLDING") && !output_.contains("REFUSED") && process_.waitForReadyRead(30000))
      output_ += process_.readAllStandardOutput();
  }
  ~OtherCopy() { Kill(); }
  bool Holding() const { return output_.contains("HOLDING"); }
  bool Refused() const { return output_.contains("REFUSED"); }
  // SIGKILL: the process leaves its lock behind. Waited for, so that its
  // number no longer names a process.
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(30000);
  }

 private:
  QProcess process_;
  QByteArray output_;
};

TEST(SingleCopy, ASecondCopyIsToldAndEndsUntilTheFirstIsGone) {
  TempDocuments docs;
  OtherCopy other(docs);
  ASSERT_TRUE(other.Holding());

  EXPECT_FALSE(app::OnlyCopyOnTheBank());
  EXPECT_EQ(F().messages.shown, Strings{app::kBankAlreadyOpen});

  // Killed, the other copy's lock is stale: the next start has the bank.
  other.Kill();
  F().messages.shown.clear();
  EXPECT_TRUE(app::OnlyCopyOnTheBank());
  EXPECT_TRUE(F().messages.shown.empty());
  // And asking again from the copy that holds it changes nothing.
  EXPECT_TRUE(app::OnlyCopyOnTheBank());
  platform::LetGoOfLock();
}

// The lock is the bank's: a copy on another bank starts.
TEST(SingleCopy, AnotherBankIsNotHeld) {
  TempDocuments held;
  OtherCopy other(held);
  ASSERT_TRUE(other.Holding());
  TempDocuments mine;
  EXPECT_TRUE(app::OnlyCopyOnTheBank());
  EXPECT_TRUE(F().messages.shown.empty());
  platform::LetGoOfLock();
}

// The lock is the file's, not its path's or its starter's: a copy started
// with another runtime folder, or none, or on a hard link to the bank from
// another folder meets the running copy's lock. Another user's copy is met
// too, and this one opens the bank read-only.
TEST(SingleCopy, EveryWayToTheBankMeetsTheRunningCopy) {
  QTemporaryDir otherRuntime;
  ASSERT_TRUE(otherRuntime.isValid());
  struct Case {
    const char* name;
    std::function<void(QProcessEnvironment&, QProcess&)> how;
    bool hardLink = false;
  };
  const Case cases[] = {
      {"another runtime folder",
       [&](QProcessEnvironment& env, QProcess&) { env.insert("XDG_RUNTIME_DIR", otherRuntime.path()); }},
      {"no runtime folder", [](QProcessEnvironment& env, QProcess&) { env.remove("XDG_RUNTIME_DIR"); }},
      {"another temporary folder",
       [&](QProcessEnvironment& env, QProcess&) { env.insert("TMPDIR", otherRuntime.path()); }},
      {"a hard link from another folder", nullptr, true},
      {"another user",
       [](QProcessEnvironment& env, QProcess& process) {
         env.insert("HOME", "/");
         process.setChildProcessModifier([] {
           if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
         });
       }},
  };
  // Another user can start this test binary only where every folder above it
  // lets others through (a checkout in a private folder does not).
  bool othersReachTheBinary = true;
  for (QString dir = QFileInfo(QCoreApplication::applicationFilePath()).path(); dir != "/" && !dir.isEmpty();
       dir = QFileInfo(dir).path())
    if (!(QFileInfo(dir).permissions() & QFileDevice::ExeOther)) othersReachTheBinary = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "another user" && !othersReachTheBinary) {
      std::printf("another user: skipped, this test binary lies in a folder other users cannot enter\n");
      continue;
    }
    TempDocuments mine;
    // The other user reaches the bank through folders that it may read.
    for (QString dir = QString::fromStdString(mine.Documents()); dir != "/" && !dir.isEmpty();
         dir = QFileInfo(dir).path())
      if (QFileInfo(dir).path() == QDir::tempPath() || dir.startsWith(QDir::tempPath() + "/"))
        ::chmod(dir.toLocal8Bit().constData(), 0755);
    TempDocuments linked;
    if (c.hardLink) {
      ASSERT_EQ(::unlink(linked.BankPath().c_str()), 0);
      ASSERT_EQ(::link(mine.BankPath().c_str(), linked.BankPath().c_str()), 0);
    }
    OtherCopy other(c.hardLink ? linked : mine, c.how);
    ASSERT_TRUE(other.Holding());

    F().folders.documents = mine.Documents();
    F().messages.shown.clear();
    if (std::string(c.name) == "another user") {
      // Not a copy this user can go on in: kept apart, this one only reading.
      EXPECT_TRUE(app::OnlyCopyOnTheBank());
      EXPECT_EQ(F().messages.shown, Strings{app::kBankInUseByAnotherUser});
      platform::SetConnectionsReadOnly(false);
    } else {
      EXPECT_FALSE(app::OnlyCopyOnTheBank());
      EXPECT_EQ(F().messages.shown, Strings{app::kBankAlreadyOpen});
    }
    // And the other way round: the other copy gone, this one has the bank.
    other.Kill();
    F().messages.shown.clear();
    EXPECT_TRUE(app::OnlyCopyOnTheBank());
    EXPECT_TRUE(F().messages.shown.empty());
    platform::LetGoOfLock();
  }
}

// While this copy runs, an older copy of the bank written beside it is
// renamed over it (a file manager's "Replace", rsync, mv): the path now names
// another file, whose lock of its own nobody holds. A second start on the
// path is still refused (the log files beside the bank belong to the path,
// and the running copy's would be taken for its own), and the running copy
// finds at its next write that the path no longer names its file.
TEST(SingleCopy, ACopyRenamedOverTheRunningBankLetsNoSecondCopyStart) {
  TempDocuments docs;
  ASSERT_TRUE(app::OnlyCopyOnTheBank());
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  ASSERT_TRUE(app::SaveSetting(*db, "fontmain", "Courier")) << db->ErrorMessage();

  const std::string older = docs.Documents() + "/Quillstone Data/older.rsd";
  {
    QProcess cp;  // another program copies the bank: this one's locks on it stay
    cp.start("cp", {QString::fromStdString(docs.BankPath()), QString::fromStdString(older)});
    ASSERT_TRUE(cp.waitForFinished(10000));
  }
  ASSERT_EQ(::rename(older.c_str(), docs.BankPath().c_str()), 0);

  OtherCopy second(docs);
  EXPECT_TRUE(second.Refused());
  EXPECT_FALSE(second.Holding());
  EXPECT_FALSE(app::SaveSetting(*db, "fontmain", "Times"));
  EXPECT_EQ(app::WriteFailureReason(db.get()),
            "the question bank was replaced or changed by another program while this one was using it");

  // This copy gone, the next start on the path runs.
  db.reset();
  platform::CloseAllConnections();
  platform::LetGoOfLock();
  OtherCopy third(docs);
  EXPECT_TRUE(third.Holding());
}

// Any local user can put something else at a lock file's name in the shared
// folder (its name comes from the bank's place): a named pipe, whose opening
// would wait for a writer for ever, or a folder. The start neither hangs nor
// runs unguarded: it says why and opens the bank read-only.
TEST(SingleCopy, SomethingElseAtALockFilesNameOpensTheBankReadOnly) {
  TempDocuments docs;
  QTemporaryDir shared;
  ASSERT_TRUE(shared.isValid());
  platform::SetLockFolder(shared.path().toStdString());
  struct Restore {
    ~Restore() {
      platform::SetLockFolder("");
      platform::SetConnectionsReadOnly(false);
      platform::LetGoOfLock();
    }
  } restore;
  const std::vector<std::string> names = platform::LockFilesOf(docs.BankPath());
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(name + (pipe ? ": a named pipe" : ": a folder"));
      ASSERT_EQ(pipe ? ::mkfifo(name.c_str(), 0666) : ::mkdir(name.c_str(), 0777), 0);
      // Should the start block on the pipe, a writer comes after a while and
      // lets it go, and the test fails instead of hanging.
      std::atomic<bool> done{false}, rescued{false};
      std::thread rescue([&] {
        for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done || !pipe) return;
        rescued = true;
        const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      });
      F().messages.shown.clear();
      EXPECT_TRUE(app::OnlyCopyOnTheBank());
      done = true;
      rescue.join();
      EXPECT_FALSE(rescued) << "the start waited on the lock file";
      EXPECT_EQ(F().messages.shown, Strings{app::kBankOpensReadOnly});
      auto db = app::OpenBank();
      ASSERT_NE(db, nullptr);
      EXPECT_TRUE(db->ReadOnly());
      db.reset();
      platform::CloseAllConnections();
      platform::SetConnectionsReadOnly(false);
      ASSERT_EQ(pipe ? ::unlink(name.c_str()) : ::rmdir(name.c_str()), 0);
    }
  }
}

// No lock can be taken (here: the shared folder is missing): the copy does
// not run unguarded in silence. It says so once and opens the bank
// read-only; a write is refused with the reason, and the file stays as it was.
TEST(SingleCopy, ACopyThatCannotLockSaysSoAndOnlyReads) {
  TempDocuments docs;
  QTemporaryDir gone;
  ASSERT_TRUE(gone.isValid());
  platform::SetLockFolder(gone.path().toStdString() + "/missing");
  struct Restore {
    ~Restore() {
      platform::SetLockFolder("");
      platform::SetConnectionsReadOnly(false);
    }
  } restore;

  EXPECT_TRUE(app::OnlyCopyOnTheBank());
  EXPECT_EQ(F().messages.shown, Strings{app::kBankOpensReadOnly});
  const std::string before = testing_support::ReadFile(docs.BankPath());
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  EXPECT_FALSE(app::SaveSetting(*db, "fontmain", "Courier"));
  EXPECT_EQ(app::WriteFailureReason(db.get()), "the question bank is read-only");
  EXPECT_EQ(testing_support::ReadFile(docs.BankPath()), before);
}

// A copy whose windows are gone only finishes its work on the bank: a start
// meanwhile waits for it, and has the bank once it ended; a copy that is
// still ending after the wait turns the start away with that very reason.
TEST(SingleCopy, AStartWaitsForACopyThatIsEnding) {
  struct Case {
    const char* name;
    int endsAfterMs;
    bool started;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"ending within a second", 800, true, {}},
      {"still ending after the wait", 60000, false, {app::kBankStillClosing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDocuments docs;
    OtherCopy other(docs, [&](QProcessEnvironment& env, QProcess&) {
      env.insert(kEndsAfterVariable, QString::number(c.endsAfterMs));
    });
    ASSERT_TRUE(other.Holding());
    F().messages.shown.clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app::OnlyCopyOnTheBank(), c.started);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(F().messages.shown, c.told);
    if (!c.started) {
      EXPECT_GE(waited, app::kWaitForAnEndingCopyMs / 1000.0 - 0.1);
    }
    EXPECT_LT(waited, app::kWaitForAnEndingCopyMs / 1000.0 + 2);
    platform::LetGoOfLock();
  }
}

// Any local user can hold a lock file (it is in the folder all users share,
// and a lock needs only reading). A lock another user's process holds is
// not a copy this user can go on in: the start says that another user has
// the bank and opens it read-only, as when no lock can be taken at all.
TEST(SingleCopy, ALockHeldByAnotherUsersProcessOpensTheBankReadOnly) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can start a process of another user";
  TempDocuments docs;
  struct Restore {
    ~Restore() {
      platform::SetConnectionsReadOnly(false);
      platform::LetGoOfLock();
    }
  } restore;
  for (const std::string& name : platform::LockFilesOf(docs.BankPath())) {
    SCOPED_TRACE(name);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int fd = ::open(name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(3);
      if (::write(ready[1], "1", 1) != 1) ::_exit(4);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool holding = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    F().messages.shown.clear();
    if (holding) {
      EXPECT_TRUE(app::OnlyCopyOnTheBank());
      EXPECT_EQ(F().messages.shown, Strings{app::kBankInUseByAnotherUser});
      auto db = app::OpenBank();
      ASSERT_NE(db, nullptr);
      EXPECT_TRUE(db->ReadOnly());
      db.reset();
      platform::CloseAllConnections();
      platform::SetConnectionsReadOnly(false);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(holding) << "the other user's process could not take the lock";
  }
}

// The bank is the file the program locked: a name that is a link, made to
// lead to another bank while the program runs, is not followed there. Every
// later opening (a window's, the one ahead of a window, the index builder's)
// refuses that file, which this copy holds no lock on, and says so as of a
// bank replaced; nothing is written into it.
TEST(SingleCopy, ABankNameMadeToLeadElsewhereIsNotFollowed) {
  TempDocuments docs;
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const std::string first = elsewhere.path().toStdString() + "/first.rsd";
  const std::string second = elsewhere.path().toStdString() + "/second.rsd";
  // Both banks lack an index of the program's, which the program would build.
  docs.Exec(std::string("DROP INDEX IF EXISTS ") + bank::kChapterIndex);
  ASSERT_TRUE(QFile::copy(QString::fromStdString(docs.BankPath()), QString::fromStdString(second)));
  ASSERT_EQ(::rename(docs.BankPath().c_str(), first.c_str()), 0);
  ASSERT_EQ(::symlink(first.c_str(), docs.BankPath().c_str()), 0);
  struct Restore {
    ~Restore() {
      platform::CloseAllConnections();
      platform::LetGoOfLock();
    }
  } restore;
  ASSERT_TRUE(app::OnlyCopyOnTheBank());
  EXPECT_EQ(app::BankPath(), first);
  {
    auto db = app::OpenBank();
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(app::SaveSetting(*db, "fontmain", "Courier")) << db->ErrorMessage();
  }
  // Another bank put behind the name.
  const std::string secondBefore = testing_support::ReadFile(second);
  ASSERT_EQ(::unlink(docs.BankPath().c_str()), 0);
  ASSERT_EQ(::symlink(second.c_str(), docs.BankPath().c_str()), 0);

  F().messages.shown.clear();
  EXPECT_EQ(app::BankPath(), first);
  EXPECT_EQ(app::OpenBank(), nullptr);
  EXPECT_EQ(F().messages.shown,
            Strings{"The question bank can no longer be used: the question bank was replaced or changed by another "
                    "program while this one was using it."});
  EXPECT_EQ(app::OpenBankAhead(), nullptr);
  app::BuildMissingIndexes();
  EXPECT_EQ(testing_support::ReadFile(second), secondBefore) << "nothing written into the other bank";
}

// What a killed copy leaves beside a bank that was then changed (an older
// copy restored over it): its log with frames, the log's index and its
// record, none of which belongs to the file now there.
void MakeAnotherCopysLog(const std::string& bank) {
  auto copy = [](const std::string& from, const std::string& to) {
    QProcess cp;  // another program: a copy made here would drop the connection's locks
    cp.start("cp", {QString::fromStdString(from), QString::fromStdString(to)});
    ASSERT_TRUE(cp.waitForFinished(10000));
    ASSERT_EQ(cp.exitCode(), 0);
  };
  const std::string kept = bank + ".kept";
  {
    auto db = app::OpenBank();
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(app::SaveSetting(*db, "fontmain", "Courier")) << db->ErrorMessage();
    for (const char* side : {"-wal", "-shm", "-logowner"}) copy(bank + side, kept + side);
  }
  platform::CloseAllConnections();
  {
    auto other = platform::Connection::New();
    other->SetDatabaseFile(bank);
    ASSERT_TRUE(other->Connect());
    ASSERT_TRUE(other->SQLExecute("DELETE FROM Questions WHERE rowid % 2 = 0"));
  }
  platform::CloseAllConnections();
  for (const char* side : {"-wal", "-shm", "-logowner"}) copy(kept + side, bank + side);
}

// A start that may only read, with another copy's log beside the bank, says
// so in one message: why it only reads, and that the log stays unread.
TEST(SingleCopy, AReadOnlyStartWithAnotherCopysLogBesideSaysSoOnce) {
  TempDocuments docs;
  QTemporaryDir gone;
  ASSERT_TRUE(gone.isValid());
  platform::SetLockFolder(gone.path().toStdString() + "/missing");
  struct Restore {
    ~Restore() {
      platform::SetLockFolder("");
      platform::SetConnectionsReadOnly(false);
      platform::CloseAllConnections();
    }
  } restore;
  ASSERT_NO_FATAL_FAILURE(MakeAnotherCopysLog(docs.BankPath()));
  ASSERT_TRUE(platform::AnotherCopysLogBeside(docs.BankPath()));

  EXPECT_TRUE(app::OnlyCopyOnTheBank());
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  app::TellOfTheLogBesideTheBank();
  ASSERT_EQ(F().messages.shown.size(), 1u) << F().messages.shown.back();
  EXPECT_EQ(F().messages.shown.front().rfind(app::kBankOpensReadOnly, 0), 0u);
  EXPECT_NE(F().messages.shown.front().find("TQS8D.rsd-wal"), std::string::npos);
}

}  // namespace
