// The program ended by the system, as a logout, a shutdown or a closed
// terminal end it (SIGTERM, SIGHUP, SIGINT), is ended as its own end ends
// it: the running session stored, the bank written back whole with nothing
// left beside it, and whatever it could not ask about told at the next start.
//
// A child process (this test binary again, running Kill.DISABLED_SignalledChild)
// runs the real program, its event loop and its end included, launches a
// chapter and answers three questions through the windows, reporting each
// answer as the drill child of kill_drill_test.cpp does, then:
//   drill      reports READY and waits, drilling; the parent signals it;
//   typing     types into the unlocked editor first (a change not saved);
//   modal      reports ASKING and shows a real question box, which the
//              parent's signal meets open (a nested event loop);
//   menu       reports ASKING with the notes' popup menu open, inside the
//              handler that opened it (a nested event loop of its own);
//   operation  signals itself as the hub's chapter copy begins, inside the
//              handler that runs it (a long operation takes no events);
//   twice      signals itself twice at once (Ctrl+C pressed twice): the
//              second ends the process;
//   display    the program on an X server of the parent's, which the parent
//              ends: Qt ends the process from inside its event loop;
//   message    pushes Exit on a full disk, whose message the signal meets
//              open after the disk has room again: the end stores the
//              session, and the next start tells nothing of the message;
//   refused    no signal: the bank refuses every write from then on and the
//              hub's Exit is pressed; the program must end all the same, and
//              the next start store the session it kept beside the bank.
// A case may name a second signal, which the parent sends right after the
// first (a logout's SIGTERM and SIGHUP): it must not cut the end short.
// The parent then checks the bank like a kill's: whole, every answer shown as
// counted in it, and the session stored (its history row, its last session),
// with no log, log index or log record left beside the file.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "app/frmSplash.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "kill_child.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/guard.h"
#include "platform/seams.h"
#include "platform/system_end.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/failing_vfs.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::kills {
namespace {

constexpr const char* kChild = "Kill.DISABLED_SignalledChild";
constexpr const char* kTyped = "Typed as the system ended the program";
constexpr const char* kCopy = "Copied as the system ended the program";

int Count(const std::string& text) { return std::atoi(text.c_str()); }

// Runs inside the program's event loop: the chapter launched, three answers
// given, and the situation the signal meets.
void Drive(int fd, const std::string& mode, int sig, testing_support::FailingVfs* vfs) {
  ui::frmSplash().cmdLaunch().Push();
  platform::DoEvents();
  auto& hub = ui::frmContents();
  class ui::frmMain* q = nullptr;
  for (int row = 0; row < hub.List1().ListCount() && !q; ++row) {
    hub.List1().SetListIndex(row);
    hub.cmdLoadChapter().Push();
    platform::DoEvents();
    if (platform::Registry::Find(typeid(class ui::frmMain)) && Count(ui::frmMain().txtCount().Text()) >= 3)
      q = &ui::frmMain();
  }
  if (!q) return Report(fd, "NOTHING TO DRILL");
  Report(fd, "CHAPTER " + q->txtK().Text());
  for (int i = 0; i < 3; ++i) {
    const std::string pos = q->txtKey().Text(), call = q->txtCall().Text(), right = q->txtAnswer().Text();
    const int before = Count(q->txtCount1().Text());
    const char letter = char('A' + i % 4);
    platform::RadioButton* options[] = {&q->optA(), &q->optB(), &q->optC(), &q->optD()};
    options[letter - 'A']->SetValue(true);
    if (q->cmdAnswer2().Visible()) q->cmdAnswer2().Push();
    platform::DoEvents();
    if (Count(q->txtCount1().Text()) != before + 1) return Report(fd, "NOT COUNTED");
    const bool ok = right.size() == 1 && (right[0] == letter || right[0] == letter - 'A' + 'a');
    Report(fd, "A " + pos + " " + call + " " + letter + " " + (ok ? "1" : "0"));
    q->cmdNext().Push();
    for (int wait = 0; wait < 200 && (q->optA().Value() || q->optB().Value() || q->optC().Value() || q->optD().Value());
         ++wait)
      platform::DoEvents(5);
  }
  if (mode == "typing") {
    q->_QuestionsUnlockQuestions_Action();
    q->txtQuestion().SetText(kTyped);
    Report(fd, "ID " + q->txtID().Text());
  }
  if (mode == "drill" || mode == "typing") return Report(fd, "READY");
  if (mode == "menu") {
    // The notes' menu, opened as a right-click opens it (from a guarded
    // handler); the parent hears once it is on the screen.
    auto* seen = new QTimer(qApp);
    QObject::connect(seen, &QTimer::timeout, [fd, seen] {
      if (!QApplication::activePopupWidget()) return;
      seen->stop();
      Report(fd, "ASKING");
    });
    seen->start(20);
    QTimer::singleShot(0, [q] {
      QWidget* w = q->txtNotes().widget();
      auto* text = qobject_cast<QTextEdit*>(w);
      if (!text) text = w->findChild<QTextEdit*>();
      emit text->customContextMenuRequested(QPoint(5, 5));
    });
    return;
  }
  if (mode == "display") return Report(fd, "READY");
  if (mode == "message") {
    // Exit refused by a full disk, its message open; the disk has room again
    // when the signal comes, and the end stores the session.
    platform::SetMessages(nullptr);
    QTimer::singleShot(0, [fd, q, vfs] {
      vfs->Fail(SQLITE_FULL);
      QTimer::singleShot(100, [fd, vfs] {
        vfs->Fail(0);
        Report(fd, "ASKING");
      });
      q->cmdExit().Push();
    });
    return;
  }
  if (mode == "refused") {
    vfs->Fail(SQLITE_FULL);
    QTimer::singleShot(0, [fd] {
      Report(fd, "QUITTING");
      ui::frmContents().cmdExit().Push();
    });
    return;
  }
  if (mode == "modal") {
    // The question box of a real handler, shown by Qt, open when the signal comes.
    platform::SetMessages(nullptr);
    QTimer::singleShot(0, [fd, q] {
      Report(fd, "ASKING");
      q->cmdClearMemory().Push();
    });
    return;
  }
  // A chapter copy from the hub beside the drill, the signal arriving as the
  // handler that runs it begins (or twice at once).
  QTimer::singleShot(0, [fd, mode, sig, &hub] {
    hub.cmdCancel().Push();
    hub.List1().SetListIndex(0);
    hub.cmdCopy().Push();
    hub.txtRename().SetText(kCopy);
    Report(fd, "OPERATING " + hub.List1().List(0));
    platform::Guarded([&] {
      ::kill(::getpid(), sig);
      if (mode == "twice") ::kill(::getpid(), sig);
      hub.cmdRename().Push();
      return false;
    });
    Report(fd, "OPERATED");
  });
}

// The child: the real program, from its start to its end.
TEST(Kill, DISABLED_SignalledChild) {
  const char* docs = std::getenv("DRILLMATE_KILL_DOCS");
  const int fd = int(soak::EnvNumber("DRILLMATE_KILL_FD", -1));
  const char* mode = std::getenv("DRILLMATE_SIGNAL_MODE");
  const int sig = int(soak::EnvNumber("DRILLMATE_SIGNAL", SIGTERM));
  ASSERT_TRUE(docs && fd >= 0 && mode) << "run only by the signal test";
  F().folders.documents = docs;
  F().messages.pick = [](int) { return 1; };  // the user answers Yes
  platform::SetQuitter(nullptr);              // the program's own end
  // Every connection of the program's goes through it, failing once armed.
  std::optional<testing_support::FailingVfs> vfs;
  if (std::string(mode) == "refused" || std::string(mode) == "message") vfs.emplace();
  QTimer::singleShot(0, [fd, m = std::string(mode), sig, &vfs] { Drive(fd, m, sig, vfs ? &*vfs : nullptr); });
  const int status = app::RunOnTheApplication();
  Report(fd, "ENDED " + std::to_string(status) + " " + std::to_string(platform::Unanswered().size()));
  platform::EndProcess(status);
}

struct Case {
  const char* mode;
  int sig;
  int then = 0;  // sent right after sig
};

// An X server of the test's own, for a child whose display goes away.
struct OwnDisplay {
  pid_t pid = 0;
  int fd = -1;  // kept open while the server runs: it may write its number in pieces
  std::string name;
  OwnDisplay() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[1], 50);  // a number the pipe's own cannot be: dup2 then clears close-on-exec
      ::execlp("Xvfb", "Xvfb", "-displayfd", "50", "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
               static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(fds[1]);
    fd = fds[0];
    std::string number;
    pollfd p{fd, POLLIN, 0};
    char chunk[32];
    ssize_t n = 0;
    while (pid > 0 && number.find('\n') == std::string::npos && ::poll(&p, 1, 20000) > 0 &&
           (n = ::read(fd, chunk, sizeof chunk)) > 0)
      number.append(chunk, size_t(n));
    if (number.find('\n') != std::string::npos) name = ":" + number.substr(0, number.find('\n'));
  }
  void End() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    ::close(fd);
    pid = 0;
  }
  ~OwnDisplay() { End(); }
};

class SignalRun {
 public:
  SignalRun(const Case& c, int64_t seed) : c_(c), seed_(seed) {}

  void Run() {
    testing_support::TempDocuments docs("");
    bank_ = docs.BankPath();
    ASSERT_TRUE(soak::CopySampleBank(bank_));
    docs.Exec("UPDATE Settings1 SET state = 'Use Answer Button'");
    const int sessionsBefore = Sessions();
    const std::string mode = c_.mode;
    std::vector<std::string> env = {"DRILLMATE_SIGNAL_MODE=" + mode, "DRILLMATE_SIGNAL=" + std::to_string(c_.sig)};
    std::optional<OwnDisplay> display;
    if (mode == "display") {
      display.emplace();
      ASSERT_FALSE(display->name.empty()) << "no X server of the test's own";
      env.push_back("DRILLMATE_TEST_DISPLAY=" + display->name);
    }
    const Spawned child = Spawn(kChild, docs.Documents(), seed_, env);
    ASSERT_GT(child.pid, 0);
    // The parent signals once the child says it is where the signal should
    // find it; the operation's child signals itself.
    const std::string waitFor = mode == "modal" || mode == "menu" || mode == "message" ? "ASKING\n" : "READY\n";
    const bool parentSignals =
        mode == "drill" || mode == "typing" || mode == "modal" || mode == "menu" || mode == "display" ||
        mode == "message";
    bool signalled = !parentSignals, ended = false;
    std::chrono::steady_clock::time_point signalledAt = std::chrono::steady_clock::now();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
      pollfd p{child.fd, POLLIN, 0};
      if (::poll(&p, 1, 200) > 0) {
        char chunk[4096];
        const ssize_t n = ::read(child.fd, chunk, sizeof chunk);
        if (n <= 0) ended = true;
        else buffer_.append(chunk, size_t(n));
      }
      if (!signalled && buffer_.find(waitFor) != std::string::npos) {
        if (mode == "modal") ::usleep(300000);  // the box opens
        if (mode == "display")
          display->End();
        else
          ::kill(child.pid, c_.sig);
        if (c_.then) ::kill(child.pid, c_.then);
        signalled = true;
        signalledAt = std::chrono::steady_clock::now();
      }
    }
    if (!ended) ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.fd);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - signalledAt).count();
    ASSERT_TRUE(ended) << Trace() << "the child did not end";
    if (mode == "twice") {
      // The second signal ends the process at once, by that signal.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c_.sig) << Trace() << "status " << status;
    } else if (mode == "display") {
      // Ended where Qt ends it, past the end run in its place.
      EXPECT_TRUE(WIFEXITED(status)) << Trace() << "status " << status;
      EXPECT_LT(seconds, 15.0) << Trace();
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Trace() << "status " << status;
      EXPECT_NE(buffer_.find("ENDED 0 "), std::string::npos) << Trace();
      // Within a few seconds (the sanitizers' build is slower than the program).
      EXPECT_LT(seconds, 15.0) << Trace();
    }
    Check(sessionsBefore, docs);
  }

 private:
  std::string Trace() const {
    return std::string("mode ") + c_.mode + ", signal " + std::to_string(c_.sig) +
           (c_.then ? " then " + std::to_string(c_.then) : "") + ": ";
  }
  int Sessions() const { return std::atoi(soak::Value(bank_, "SELECT count(*) FROM Remember").c_str()); }

  void Check(int sessionsBefore, testing_support::TempDocuments& docs) {
    const std::string mode = c_.mode;
    const bool twice = mode == "twice";
    // The program starts on the bank as the end left it, and ends, as after a kill.
    if (twice) {
      F().messages.shown.clear();
      ASSERT_NE(app::OpenBank(), nullptr);
      platform::CloseAllConnections();
    } else {
      // A disk still full at the end cannot take the bank back out of the
      // log's mode, and the log owner's record stays with it.
      for (const char* beside : {"-wal", "-shm", "-logowner", "-journal"}) {
        if (mode != "refused" || std::string(beside) != "-logowner") {
          EXPECT_NE(::access((bank_ + beside).c_str(), F_OK), 0) << Trace() << beside << " left beside the bank";
        }
      }
    }
    ASSERT_EQ(soak::IntegrityCheck(bank_), "ok") << Trace();
    std::istringstream in(buffer_);
    std::string line, chapter, typedId;
    int answers = 0, right = 0;
    while (std::getline(in, line)) {
      std::istringstream f(line);
      std::string kind;
      f >> kind;
      if (kind == "CHAPTER") std::getline(f >> std::ws, chapter);
      if (kind == "ID") f >> typedId;
      if (kind != "A") continue;
      std::string pos, call;
      char letter = 0;
      int ok = 0;
      f >> pos >> call >> letter >> ok;
      ++answers;
      right += ok;
      EXPECT_EQ(soak::Value(bank_,
                            "SELECT coalesce(Snoop,'') || '|' || coalesce(Remember,'') || '|' || coalesce(X,'') FROM "
                            "Questions WHERE Call = ?",
                            call),
                std::string(1, letter) + "|X|" + (ok ? "" : "X"))
          << Trace() << "question " << call;
    }
    ASSERT_EQ(answers, 3) << Trace() << buffer_;
    if (twice) return;
    if (mode == "refused") {
      // Kept beside the bank at the end, stored by the next start, which
      // then has nothing to tell.
      const std::string kept = app::BankPath() + "-sessions";
      F().folders.documents = docs.Documents();
      EXPECT_EQ(::access(kept.c_str(), F_OK), 0) << Trace() << "no session kept beside the bank";
      EXPECT_EQ(Sessions(), sessionsBefore) << Trace();
      F().messages.shown.clear();
      app::StoreSessionsKeptBesideTheBank(app::OpenBank());
      platform::CloseAllConnections();
      EXPECT_TRUE(F().messages.shown.empty()) << Trace() << F().messages.shown.front();
      EXPECT_NE(::access(kept.c_str(), F_OK), 0) << Trace() << "the kept session's file stays";
    }
    // The session, stored as Exit stores it.
    EXPECT_EQ(Sessions(), sessionsBefore + 1) << Trace();
    EXPECT_EQ(soak::Value(bank_, "SELECT Chapter || '|' || Count || '|' || Correct FROM Settings1"),
              chapter + "|3|" + std::to_string(right))
        << Trace();
    EXPECT_EQ(soak::Value(bank_, "SELECT Chapter || ':' || Score FROM Remember ORDER BY rowid DESC LIMIT 1"),
              chapter + ":" + std::to_string(100 * right / 3))
        << Trace();
    if (mode == "operation") {
      // The copy ran whole before the end: every question of its source copied.
      const std::string source = buffer_.substr(buffer_.find("OPERATING ") + 10);
      EXPECT_EQ(soak::Value(bank_, "SELECT count(*) FROM Questions WHERE Chapter = ?", kCopy),
                soak::Value(bank_, "SELECT count(*) FROM Questions WHERE Chapter = ?", source.substr(0, source.find('\n'))))
          << Trace();
    }
    // What no one was there to answer is told at the next start, once.
    F().folders.documents = docs.Documents();
    F().messages.shown.clear();
    app::TellWhatNoOneAnswered();
    app::TellWhatNoOneAnswered();
    if (mode == "typing" || mode == "modal") {
      ASSERT_EQ(F().messages.shown.size(), 1u) << Trace();
      const std::string& told = F().messages.shown[0];
      EXPECT_EQ(told.rfind(app::kNoOneAnswered, 0), 0u) << Trace() << told;
      EXPECT_NE(told.find(mode == "typing" ? "has changes that are not saved" : "Question Memory For The Entire Database"),
                std::string::npos)
          << Trace() << told;
    } else {
      EXPECT_TRUE(F().messages.shown.empty()) << Trace() << F().messages.shown.front();
    }
    // Typing given up was not stored over the question.
    if (mode == "typing") {
      EXPECT_NE(soak::Value(bank_, "SELECT Question FROM Questions WHERE ID = ?", typedId), kTyped) << Trace();
    }
    if (::testing::Test::HasFailure()) std::printf("%s the child's reports:\n%s\n", Trace().c_str(), buffer_.c_str());
  }

  Case c_;
  int64_t seed_;
  std::string bank_, buffer_;
};

TEST(Kill, SignalledEndsStoreTheSession) {
  const Case cases[] = {
      {"drill", SIGTERM},     {"drill", SIGHUP},     {"drill", SIGINT},   {"typing", SIGTERM}, {"typing", SIGHUP},
      {"operation", SIGTERM}, {"operation", SIGINT}, {"modal", SIGTERM},  {"twice", SIGINT},
      // A logout's pair, the second arriving as the end runs.
      {"drill", SIGTERM, SIGHUP}, {"operation", SIGTERM, SIGHUP}, {"menu", SIGTERM}, {"display", 0},
      // The hub's Exit on a bank that refuses every write.
      {"refused", 0},
      // Exit's message of a full disk open when the end comes, the disk freed.
      {"message", SIGTERM},
  };
  int64_t seed = 1;
  for (const Case& c : cases) {
    SignalRun run(c, seed++);
    run.Run();
  }
}

}  // namespace
}  // namespace soak::kills
