// One start of the installed program, launched as a user launches it, and
// watched for a hang: the program started on a display, "Launch Program"
// clicked through the X test extension (as soon as the splash shows, or after
// a pause), the table of contents awaited, then every window closed and the
// process's end awaited. scripts/launch-stress runs it many times, each with
// a sound server started fresh and under load; it is no ctest test.
//
//   launch_stress PROGRAM HOME PAUSE_MS [HANG_MS] [STACKS_FILE]
//
// PAUSE_MS is the pause between the splash's first frame and the click (0:
// at once). A start hangs when the table of contents is not shown, with the
// splash gone, within HANG_MS (4000) of the click, or when the process has
// not ended within HANG_MS of its windows' close requests; the stacks of all
// its threads are then written to STACKS_FILE (by gdb, or from /proc where
// gdb is missing) before it is killed. Prints one line:
//   launch pause_ms=<..> splash_ms=<..> hub_ms=<..> end_ms=<..> result=<ok|hang-launch|hang-end|...>
// and exits 0 for a sound start, 1 for a hang, 2 when it could not run.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "user_program.h"

using namespace user_program;

[[noreturn]] void user_program::Fail(const std::string& what) {
  std::fprintf(stderr, "launch_stress: %s\n", what.c_str());
  std::exit(2);
}

namespace {

pid_t g_tracer = 0;

// The program has ended (reaped when it is this process's child).
bool Ended(pid_t pid) {
  int status = 0;
  if (!g_tracer) return ::waitpid(pid, &status, WNOHANG) == pid;
  return !Alive(pid);
}

// Every thread's stack, by gdb where there is one, else each thread's state
// and kernel wait from /proc.
void Stacks(pid_t pid, const std::string& file) {
  if (file.empty()) return;
  const std::string p = std::to_string(pid);
  if (std::system("command -v gdb >/dev/null 2>&1") == 0) {
    std::system(("gdb -p " + p + " -batch -ex 'thread apply all bt' >'" + file + "' 2>&1").c_str());
    return;
  }
  std::system(("for t in /proc/" + p + "/task/*; do echo \"== $t $(cat $t/comm) $(cat $t/wchan)\"; cat $t/stack; done >'" +
               file + "' 2>&1")
                  .c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: launch_stress PROGRAM HOME PAUSE_MS [HANG_MS] [STACKS_FILE]\n");
    return 2;
  }
  const std::string program = argv[1], home = argv[2];
  const int pauseMs = std::atoi(argv[3]);
  const int hangMs = argc > 4 ? std::atoi(argv[4]) : 4000;
  const std::string stacks = argc > 5 ? argv[5] : "";
  OpenDisplay();
  PointerAway();

  const auto t0 = Clock::now();
  const char* trace = std::getenv("LAUNCH_STRESS_STRACE");
  const Program started = Start(program, home, trace && *trace ? trace : "");
  const pid_t pid = started.pid;
  g_tracer = started.tracer;
  std::string result = "ok";
  double splashMs = -1, hubMs = -1, endMs = -1;
  auto hang = [&](const char* what) {
    result = what;
    if (g_tracer) {
      // strace ended lets go of the program, so that gdb can take it (a
      // strace asked to end may wait for ever to let go of a thread).
      ::kill(g_tracer, SIGKILL);
      ::waitpid(g_tracer, nullptr, 0);
      g_tracer = 0;
      ::usleep(200000);
    }
    Stacks(pid, stacks);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  };
  // The splash.
  TopWindow splash;
  while (!(splash = Top(kSplashW)).id) {
    if (Ended(pid)) {
      result = "ended-before-splash";
      break;
    }
    if (Clock::now() - t0 > std::chrono::seconds(30)) {
      hang("hang-splash");
      break;
    }
    ::usleep(1000);
  }
  if (result == "ok") {
    splashMs = Ms(Clock::now() - t0);
    if (pauseMs > 0) ::usleep(useconds_t(pauseMs) * 1000);
    splash = Top(kSplashW);
    const auto click = Clock::now();
    bool slowTaken = false;
    ClickLaunch(splash);
    for (;;) {
      if (Top(kHubW).id && !Top(kSplashW).id) {
        hubMs = Ms(Clock::now() - click);
        break;
      }
      if (Ended(pid)) {
        result = "ended-at-launch";
        break;
      }
      // A Launch slower than a second: the threads' stacks as it waits
      // (LAUNCH_STRESS_SLOW_STACKS names the file), the program left running.
      if (const char* slow = std::getenv("LAUNCH_STRESS_SLOW_STACKS");
          slow && *slow && !g_tracer && !slowTaken && Clock::now() - click > std::chrono::milliseconds(1000)) {
        slowTaken = true;
        Stacks(pid, slow);
      }
      if (Clock::now() - click > std::chrono::milliseconds(hangMs)) {
        hang("hang-launch");
        break;
      }
      ::usleep(1000);
    }
  }
  if (result == "ok") {
    // The hub is shown: its close box, as a user closes it at once.
    const auto close = Clock::now();
    CloseWindows();
    for (;;) {
      if (Ended(pid)) {
        endMs = Ms(Clock::now() - close);
        break;
      }
      if (Clock::now() - close > std::chrono::milliseconds(hangMs)) {
        hang("hang-end");
        break;
      }
      ::usleep(1000);
    }
  }
  if (g_tracer) ::waitpid(g_tracer, nullptr, 0);
  std::printf("launch pause_ms=%d splash_ms=%.0f hub_ms=%.0f end_ms=%.0f result=%s\n", pauseMs, splashMs, hubMs,
              endMs, result.c_str());
  std::fflush(stdout);
  return result == "ok" ? 0 : result.rfind("hang", 0) == 0 ? 1 : 2;
}
