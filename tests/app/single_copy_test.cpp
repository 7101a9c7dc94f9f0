// One program per bank: a second copy on a bank that a running copy holds is
// told so and ends; a copy that was killed leaves nothing that stops the next.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/bank.h"
#include "app/start.h"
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
  explicit OtherCopy(const TempDocuments& docs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDocumentsVariable, QString::fromStdString(docs.Documents()));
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
}

// The lock is the bank's: a copy on another bank starts.
TEST(SingleCopy, AnotherBankIsNotHeld) {
  TempDocuments held;
  OtherCopy other(held);
  ASSERT_TRUE(other.Holding());
  TempDocuments mine;
  EXPECT_TRUE(app::OnlyCopyOnTheBank());
  EXPECT_TRUE(F().messages.shown.empty());
}

}  // namespace
