#pragma once
// What the kill suites share: a child process (this test binary again, running
// one of the disabled child tests) starts the program and reports on a pipe;
// the parent spawns it and kills it with SIGKILL, then checks the bank.
// The families of kills, a file each: a drill killed at a random moment
// (kill_drill_test.cpp), the editor's operations killed at a random moment
// (kill_editor_test.cpp), an operation killed at a chosen row written
// (kill_rows_test.cpp), and the program ended by a signal as the system
// ends it (kill_signal_test.cpp).

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "soak_support.h"

namespace soak::kills {

// One line to the parent; a child whose parent is gone ends.
void Report(int fd, const std::string& line);

// What both children start from: the bank's folder and the pipe to the
// parent as it passed them, a generator seeded as it said, and the table of
// contents on screen.
struct Child {
  const char* docs = std::getenv("DRILLMATE_KILL_DOCS");
  int fd = int(soak::EnvNumber("DRILLMATE_KILL_FD", -1));
  std::mt19937 rng{uint32_t(soak::EnvNumber("DRILLMATE_KILL_SEED", 1))};
  int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
  void Start();
};

// The child test started in a process of its own on the Documents folder:
// its process and the parent's end of its report pipe (pid 0 when it could
// not start).
struct Spawned {
  int pid = 0;
  int fd = -1;
};
Spawned Spawn(const char* childTest, const std::string& documents, int64_t seed,
              const std::vector<std::string>& extraEnv = {});

// Runs the child test in a process of its own on the Documents folder and
// kills it with SIGKILL after a random number (up to maxLines) of its report
// lines and a random pause; its reports go into buffer. False (and a test
// failure) when the child ended by itself.
//
// With untilDone the child is not killed after a number of lines: the parent
// waits until it ends (it kills itself) or reports DONE, and then kills it.
bool SpawnAndKill(const char* childTest, const std::string& documents, int64_t seed, std::mt19937& rng, int maxLines,
                  std::string& buffer, const std::vector<std::string>& extraEnv = {}, bool untilDone = false,
                  const std::string& bank = "");

// Failures of the running test so far.
int Failures();

}  // namespace soak::kills
