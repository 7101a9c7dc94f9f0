#pragma once
// What the broken-bank tests share: the main road a user takes (start,
// Launch, choose a chapter, Load Chapter, answer, Exit), timed step by step,
// and other programs beside the bank (a write lock held, the sqlite3 shell,
// a copy made by `cp`).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>
#include <typeinfo>

#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/guard.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/fakes.h"
#include "support/rows.h"

namespace broken_test {

using testing_support::F;

inline constexpr double kStepLimitSeconds = 3.0;
inline constexpr char kCannotOpen[] = "Cannot open the database.  Aborting.";

inline QByteArray Bytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Write(const std::string& path, const QByteArray& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

inline bool QuestionWindowOpen() { return platform::Registry::Find(typeid(class ui::frmMain)) != nullptr; }

// The steps as the event loop runs a user's actions: each handler under the
// platform's guard, then the events it left behind. The slowest step is kept.
class Road {
 public:
  void Step(const std::string& name, const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    platform::Guarded([&] {
      action();
      return false;
    });
    platform::DoEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, kStepLimitSeconds) << name;
    if (seconds > slowest) slowest = seconds;
  }

  // Start, Launch, choose "Pumps", Load Chapter; false where the program quit
  // or no drill opened.
  bool OpenPumps() {
    Step("start", [] { ui::frmSplash(); });
    Step("Launch", [] { ui::frmSplash().cmdLaunch().Push(); });
    if (!F().quit.statuses.empty()) return false;
    Step("choose a chapter", [] {
      testing_support::ChooseRow(ui::frmContents().List1(), "Pumps");
    });
    Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
    return F().quit.statuses.empty() && QuestionWindowOpen();
  }

  // The right answer to the first Pumps question.
  void AnswerC() { Answer('C'); }

  // The choice of that letter for the question shown, and on to the next.
  void Answer(char letter) {
    Step("answer", [letter] {
      auto& q = ui::frmMain();
      platform::RadioButton* options[] = {&q.optA(), &q.optB(), &q.optC(), &q.optD()};
      options[letter - 'A']->SetValue(true);
      q.cmdAnswer2().Push();
    });
  }
  void Next() {
    Step("Next", [] { ui::frmMain().cmdNext().Push(); });
  }

  // The road above, answered (the right "C") and left by Exit; it ends where
  // the program quits.
  void Walk() {
    if (!OpenPumps()) return;
    AnswerC();
    Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
    reachedTheEnd = !QuestionWindowOpen();
  }

  double slowest = 0;
  bool reachedTheEnd = false;
};

// Another program's write transaction on the bank, held until the object goes.
class OtherProgramsLock {
 public:
  explicit OtherProgramsLock(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE; UPDATE Chapters SET Line = Line;", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  ~OtherProgramsLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

// The sqlite3 shell reads the bank, as a backup tool or a curious user would.
inline std::string ReadByTheShell(const std::string& path, const std::string& sql) {
  QProcess shell;
  shell.start("sqlite3", {"-batch", "-init", "/dev/null", QString::fromStdString(path), QString::fromStdString(sql)});
  if (!shell.waitForFinished(10000)) return "no answer";
  return shell.readAllStandardOutput().trimmed().toStdString() + shell.readAllStandardError().trimmed().toStdString();
}

// Copies a file as another program does (a child process: a copy made by
// this process would drop the program's own locks on the bank).
inline void CopyAsAnotherProgram(const std::string& from, const std::string& to) {
  QProcess cp;
  cp.start("cp", {QString::fromStdString(from), QString::fromStdString(to)});
  ASSERT_TRUE(cp.waitForFinished(10000));
  ASSERT_EQ(cp.exitCode(), 0);
}

}  // namespace broken_test
