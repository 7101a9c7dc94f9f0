// A drill killed at a random moment loses nothing it had shown as counted.
//
// A child process (this test binary again, running Kill.DISABLED_Child)
// launches the program, loads chapters and answers their questions through
// the windows, and reports on a pipe, one line each:
//   STARTED              the table of contents is up
//   LOADING              before "Load Chapter" is pushed (the session's marks
//                        are cleared from here on, so older ones are not owed)
//   A pos call letter ok  after the window shows the answer counted (its
//                        count went up): position pos, question Call, the
//                        letter chosen, ok 1 when right
//   EXITING              before "Exit" is pushed (which clears the marks)
//   EXITED               after "Exit" has returned and the hub is back
// A line is written only after what it reports is on screen, so everything
// reported is owed by the bank; a kill between the screen and the line only
// makes the parent expect less. The parent kills the child with SIGKILL after
// a random number of lines plus a random pause, then checks the bank: SQLite
// finds it sound, every reported answer of the last session is in Questions
// (its choice, its mark, its wrong-answer flag) and in Mark, and every
// finished session is in Remember.
//
//   DRILLMATE_KILLS       how many kills (50)
//   DRILLMATE_KILL_FIRST  the first kill's seed (1); kill N is rerun with
//                         DRILLMATE_KILL_FIRST=N DRILLMATE_KILLS=1

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/start.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"

extern "C" char** environ;

using testing_support::F;

namespace {

constexpr const char* kChildTest = "Kill.DISABLED_Child";

void Report(int fd, const std::string& line) {
  std::string l = line + "\n";
  const char* p = l.data();
  size_t left = l.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) _exit(3);  // the parent is gone
    p += n;
    left -= size_t(n);
  }
}

int Count(const std::string& text) { return std::atoi(text.c_str()); }

// The child: drills until it is killed (or has answered a great many).
TEST(Kill, DISABLED_Child) {
  const char* docs = std::getenv("DRILLMATE_KILL_DOCS");
  const int fd = int(soak::EnvNumber("DRILLMATE_KILL_FD", -1));
  ASSERT_TRUE(docs && fd >= 0) << "run only by the kill test";
  std::mt19937 rng(uint32_t(soak::EnvNumber("DRILLMATE_KILL_SEED", 1)));
  auto pick = [&rng](int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); };
  F().folders.documents = docs;

  app::Startup();
  ui::frmSplash().cmdLaunch().Push();
  platform::DoEvents();
  auto& hub = ui::frmContents();
  ASSERT_TRUE(hub.Visible());
  Report(fd, "STARTED");

  int answers = 0;
  while (answers < 2000) {
    ASSERT_GT(hub.List1().ListCount(), 0);
    const int row = pick(hub.List1().ListCount());
    Report(fd, "LOADING");
    hub.List1().SetListIndex(row);
    hub.cmdLoadChapter().Push();
    platform::DoEvents();
    if (!platform::Registry::Find(typeid(class ui::frmMain))) continue;  // nothing to drill there
    auto& q = ui::frmMain();
    const int n = Count(q.txtCount().Text());
    for (int i = 0; i < n; ++i) {
      const std::string pos = q.txtKey().Text(), call = q.txtCall().Text(), right = q.txtAnswer().Text();
      const int before = Count(q.txtCount1().Text());
      const char letter = char('A' + pick(4));
      platform::RadioButton* options[] = {&q.optA(), &q.optB(), &q.optC(), &q.optD()};
      options[letter - 'A']->SetValue(true);
      if (q.cmdAnswer2().Visible()) q.cmdAnswer2().Push();
      platform::DoEvents();
      if (Count(q.txtCount1().Text()) == before + 1) {
        const bool ok = right.size() == 1 && (right[0] == letter || right[0] == letter - 'A' + 'a');
        Report(fd, "A " + pos + " " + call + " " + letter + " " + (ok ? "1" : "0"));
        ++answers;
      }
      q.cmdNext().Push();
      // The answer area clears itself once the step has returned (a timer);
      // a user's next choice comes after that.
      for (int wait = 0; wait < 200 && (q.optA().Value() || q.optB().Value() || q.optC().Value() || q.optD().Value());
           ++wait)
        platform::DoEvents(5);
    }
    Report(fd, "EXITING");
    q.cmdExit().Push();
    platform::DoEvents();
    Report(fd, "EXITED");
  }
}

struct Answer {
  std::string pos, call;
  char letter;
  bool ok;
};

class KillRun {
 public:
  explicit KillRun(int64_t seed) : seed_(seed), rng_(uint32_t(seed)) {}

  void Run() {
    testing_support::TempDocuments docs("");
    bank_ = docs.BankPath();
    ASSERT_TRUE(soak::CopySampleBank(bank_));
    // Answers are given with the answer button.
    docs.Exec("UPDATE Settings1 SET state = 'Use Answer Button'");
    const int sessionsBefore = std::atoi(soak::Value(bank_, "SELECT count(*) FROM Remember").c_str());

    int pipefd[2];
    ASSERT_EQ(::pipe2(pipefd, O_CLOEXEC), 0);
    const int childFd = 100;  // where the child finds its end of the pipe
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.push_back(*e);
    envText.push_back("DRILLMATE_KILL_DOCS=" + docs.Documents());
    envText.push_back("DRILLMATE_KILL_FD=" + std::to_string(childFd));
    envText.push_back("DRILLMATE_KILL_SEED=" + std::to_string(seed_));
    std::vector<char*> env;
    for (auto& t : envText) env.push_back(t.data());
    env.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = std::string("--gtest_filter=") + kChildTest,
                disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(pipefd[1], childFd);  // dup2 clears close-on-exec on the copy
      ::execve("/proc/self/exe", argv, env.data());
      _exit(127);
    }
    ::close(pipefd[1]);

    // Killed after a random number of reports and a random pause.
    const int afterLines = std::uniform_int_distribution<int>(0, 40)(rng_);
    const int pauseUs = std::uniform_int_distribution<int>(0, 40000)(rng_);
    std::string buffer;
    int lines = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (lines < afterLines && !ended) {
      pollfd p{pipefd[0], POLLIN, 0};
      if (std::chrono::steady_clock::now() > deadline) break;
      if (::poll(&p, 1, 1000) <= 0) continue;
      char chunk[4096];
      ssize_t n = ::read(pipefd[0], chunk, sizeof chunk);
      if (n <= 0) {
        ended = true;
        break;
      }
      buffer.append(chunk, size_t(n));
      lines = int(std::count(buffer.begin(), buffer.end(), '\n'));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(pipefd[0], chunk, sizeof chunk)) > 0) buffer.append(chunk, size_t(n));
    ::close(pipefd[0]);

    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed) << "kill " << seed_ << ": the child ended by itself (status " << status
                        << ") after " << lines << " of " << afterLines << " reports:\n"
                        << buffer.substr(buffer.size() > 2000 ? buffer.size() - 2000 : 0);
    Check(buffer, sessionsBefore);
  }

  int Answers() const { return answers_; }
  int Lines() const { return lines_; }

 private:
  void Check(const std::string& buffer, int sessionsBefore) {
    std::map<std::string, Answer> byCall;  // the last answer to each question, this session
    std::map<std::string, Answer> byPos;
    int exits = 0;
    std::istringstream in(buffer);
    std::string line;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line cut short by the kill
      ++lines_;
      std::istringstream f(line);
      std::string kind;
      f >> kind;
      if (kind == "LOADING") {
        byCall.clear();
        byPos.clear();
      } else if (kind == "EXITING") {
        byPos.clear();  // the end of a session clears its marks
      } else if (kind == "EXITED") {
        ++exits;
      } else if (kind == "A") {
        Answer a;
        int ok = 0;
        f >> a.pos >> a.call >> a.letter >> ok;
        a.ok = ok == 1;
        byCall[a.call] = a;
        byPos[a.pos] = a;
        ++answers_;
      }
    }
    const std::string integrity = soak::IntegrityCheck(bank_);
    ASSERT_EQ(integrity, "ok") << "kill " << seed_;
    for (const auto& [call, a] : byCall) {
      const std::string got = soak::Value(
          bank_,
          "SELECT coalesce(Snoop,'') || '|' || coalesce(Remember,'') || '|' || coalesce(X,'') FROM Questions WHERE Call = ?",
          call);
      const std::string want = std::string(1, a.letter) + "|X|" + (a.ok ? "" : "X");
      EXPECT_EQ(got, want) << "kill " << seed_ << ": question " << call << " answered " << a.letter
                           << " (the child's reports are printed below)";
    }
    for (const auto& [pos, a] : byPos) {
      EXPECT_EQ(soak::Value(bank_, "SELECT XX FROM Mark WHERE ID = ?", pos), "X")
          << "kill " << seed_ << ": the mark of position " << pos;
    }
    const int sessions = std::atoi(soak::Value(bank_, "SELECT count(*) FROM Remember").c_str());
    EXPECT_GE(sessions, sessionsBefore + exits) << "kill " << seed_ << ": finished sessions";
    if (::testing::Test::HasFailure()) std::printf("kill %lld, the child's reports:\n%s\n", static_cast<long long>(seed_), buffer.c_str());
  }

  int64_t seed_;
  std::mt19937 rng_;
  std::string bank_;
  int answers_ = 0, lines_ = 0;
};

// Failures of the running test so far.
int Failures() {
  const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
  return n;
}

TEST(Kill, AnswersShownAsCountedSurviveSigkill) {
  const int64_t first = soak::EnvNumber("DRILLMATE_KILL_FIRST", 1);
  const int64_t kills = soak::EnvNumber("DRILLMATE_KILLS", 50);
  const bool keepGoing = soak::EnvNumber("DRILLMATE_SOAK_KEEP_GOING", 0) != 0;
  int64_t answers = 0, done = 0, failed = 0;
  for (int64_t k = first; k < first + kills; ++k) {
    const int before = Failures();
    KillRun run(k);
    run.Run();
    answers += run.Answers();
    ++done;
    if (Failures() > before) {
      ++failed;
      std::printf("kill %lld failed (rerun: DRILLMATE_KILL_FIRST=%lld DRILLMATE_KILLS=1)\n",
                  static_cast<long long>(k), static_cast<long long>(k));
      if (!keepGoing) break;
    }
    if (done % 50 == 0) {
      std::printf("kills so far: %lld, answers checked: %lld\n", static_cast<long long>(done),
                  static_cast<long long>(answers));
      std::fflush(stdout);
    }
  }
  std::printf("kills: %lld, failed: %lld, answers checked after them: %lld\n", static_cast<long long>(done),
              static_cast<long long>(failed), static_cast<long long>(answers));
}

}  // namespace
