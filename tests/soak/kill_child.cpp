// The child's start and its reports, and the parent's spawn and kill.

#include "kill_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/frmSplash.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "support/fakes.h"

// Runs one gtest case in a second process of the same binary, gathers the lines it writes to a
// pipe, and ends it with SIGKILL. Spawn passes the folder, descriptor and seed in environment
// variables, which Child's initialisers read back on the other side. Child::Start has to succeed
// before a child test uses the windows; Report then feeds the buffer that SpawnAndKill fills in
// the parent.
extern "C" char** environ;

using testing_support::F;

namespace soak::kills {

void Report(int fd, const std::string& line) {
  std::string l = line + "\n";
  const char* p = l.data();
  size_t left = l.size();
  // One write may take only part of the line, so the rest is sent from where it stopped.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) _exit(3);  // the parent is gone
    p += n;
    left -= size_t(n);
  }
}

void Child::Start() {
  // A failed assertion returns from Start alone, so the child tests check HasFatalFailure right
  // after the call.
  ASSERT_TRUE(docs && fd >= 0) << "run only by the kill test";
  F().folders.documents = docs;
  app::Startup();
  ui::frmSplash().cmdLaunch().Push();
  platform::DoEvents();
  ASSERT_TRUE(ui::frmContents().Visible());
}

Spawned Spawn(const char* childTest, const std::string& documents, int64_t seed,
              const std::vector<std::string>& extraEnv) {
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const int childFd = 100;  // where the child finds its end of the pipe
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) envText.push_back(*e);
  envText.push_back("DRILLMATE_KILL_DOCS=" + documents);
  envText.push_back("DRILLMATE_KILL_FD=" + std::to_string(childFd));
  envText.push_back("DRILLMATE_KILL_SEED=" + std::to_string(seed));
  envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
  // Pointers are taken only once envText has stopped growing, since a later push_back could move
  // the strings.
  std::vector<char*> env;
  for (auto& t : envText) env.push_back(t.data());
  env.push_back(nullptr);
  std::string self = "/proc/self/exe", filter = std::string("--gtest_filter=") + childTest,
              disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};

  // Everything that allocates is built before the fork, because a heap lock held by another thread
  // would stay locked in the child.
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "no fork";
    ::close(pipefd[0]);
    ::close(pipefd[1]);
    return {};
  }
  if (pid == 0) {
    ::dup2(pipefd[1], childFd);  // dup2 clears close-on-exec on the copy
    ::execve("/proc/self/exe", argv, env.data());
    _exit(127);
  }
  ::close(pipefd[1]);
  // With the parent's write end closed, read sees end of file once the child is gone.
  return {pid, pipefd[0]};
}

bool SpawnAndKill(const char* childTest, const std::string& documents, int64_t seed, std::mt19937& rng, int maxLines,
                  std::string& buffer, const std::vector<std::string>& extraEnv, bool untilDone,
                  const std::string& bank) {
  const Spawned child = Spawn(childTest, documents, seed, extraEnv);
  // Pid 0 must not get past here: kill would then signal the parent's own process group.
  if (child.pid <= 0) return false;
  const pid_t pid = child.pid;
  const int pipefd[1] = {child.fd};

  // Killed after a random number of reports and a random pause.
  const int afterLines = std::uniform_int_distribution<int>(0, maxLines)(rng);
  // If afterLines is 0 and untilDone is off, nothing is read first and the kill comes about 0 to
  // 40 ms after the spawn.
  const int pauseUs = std::uniform_int_distribution<int>(0, 40000)(rng);
  int lines = 0;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while ((untilDone || lines < afterLines) && !ended) {
    if (untilDone && buffer.find("DONE\n") != std::string::npos) break;
    pollfd p{pipefd[0], POLLIN, 0};
    if (std::chrono::steady_clock::now() > deadline) break;
    // A silent second returns to the loop's head, so the deadline is still checked.
    if (::poll(&p, 1, 1000) <= 0) continue;
    char chunk[4096];
    ssize_t n = ::read(pipefd[0], chunk, sizeof chunk);
    if (n <= 0) {
      ended = true;
      break;
    }
    buffer.append(chunk, size_t(n));
    // One chunk may hold several lines: with afterLines 5, the count can go from 3 to 7.
    lines = int(std::count(buffer.begin(), buffer.end(), '\n'));
    // Now and then another program reads the bank beside the child.
    if (!bank.empty() && std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
      const std::string read = soak::ReadAsAnotherProgram(bank);
      EXPECT_TRUE(read.size() > 3 && read.substr(read.size() - 3) == " ok")
          << "kill " << seed << ": another program reading the bank found " << read;
    }
  }
  // The child works on during the pause, so the kill can also fall between two reports.
  if (!untilDone) std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Reports written during the pause are still in the pipe and count as made.
  char chunk[4096];
  ssize_t n;
  while ((n = ::read(pipefd[0], chunk, sizeof chunk)) > 0) buffer.append(chunk, size_t(n));
  ::close(pipefd[0]);

  // A child that sent itself SIGKILL also passes here, as untilDone needs.
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(killed) << "kill " << seed << ": the child ended by itself (status " << status << ") after " << lines
                      << " of " << afterLines << " reports:\n"
                      << buffer.substr(buffer.size() > 2000 ? buffer.size() - 2000 : 0);
  return killed;
}

int Failures() {
  const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  // Fatal and non-fatal failures both count; callers compare the number before and after a kill.
  for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
  return n;
}

}  // namespace soak::kills
