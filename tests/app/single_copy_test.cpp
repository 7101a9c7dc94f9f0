// One program per bank: a second copy on a bank that a running copy holds is
// told so and ends, however it reaches the bank; a copy that was killed leaves
// nothing that stops the next; a copy that cannot take the lock at all says
// so and only reads the bank.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "app/bank.h"
#include "app/start.h"
#include "platform/database.h"
#include "platform/file_lock.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;
using testing_support::TempDocuments;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* kDocumentsVariable = "DRILLMATE_LOCK_DOCS";

// The other copy: this test binary again, holding the bank of the Documents
// folder it is given until it is killed.
TEST(SingleCopy, DISABLED_OtherCopy) {
  const QByteArray docs = qgetenv(kDocumentsVariable);
  ASSERT_FALSE(docs.isEmpty()) << "run only by the single-copy test";
  F().folders.documents = docs.toStdString();
  ASSERT_TRUE(app::OnlyCopyOnTheBank());
  std::printf("HOLDING\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::seconds(60));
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
    while (!output_.contains("HOLDING") && process_.waitForReadyRead(30000)) output_ += process_.readAllStandardOutput();
  }
  ~OtherCopy() { Kill(); }
  bool Holding() const { return output_.contains("HOLDING"); }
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
// with another runtime folder, or none, by another user, or on a hard link to
// the bank from another folder meets the running copy's lock.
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
    EXPECT_FALSE(app::OnlyCopyOnTheBank());
    EXPECT_EQ(F().messages.shown, Strings{app::kBankAlreadyOpen});
    // And the other way round: the other copy gone, this one has the bank.
    other.Kill();
    F().messages.shown.clear();
    EXPECT_TRUE(app::OnlyCopyOnTheBank());
    EXPECT_TRUE(F().messages.shown.empty());
    platform::LetGoOfLock();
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

}  // namespace
