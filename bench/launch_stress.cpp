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

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
Bool XTestQueryExtension(Display*, int*, int*, int*, int*);
int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
}

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

Display* dpy = nullptr;
Window root = 0;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "launch_stress: %s\n", what.c_str());
  std::exit(2);
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The designs of the windows looked for: their widths, and the splash's
// height for its buttons' places (counted from its bottom).
constexpr int kSplashW = 850, kSplashH = 626;
constexpr int kHubW = 1280;

struct TopWindow {
  Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// The topmost shown window of the given width.
TopWindow Top(int width) {
  TopWindow found;
  Window rootReturn, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, root, &rootReturn, &parent, &children, &n)) return found;
  for (unsigned i = n; i-- > 0;) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable || a.width != width) continue;
    found = {children[i], a.x, a.y, a.width, a.height};
    break;
  }
  if (children) XFree(children);
  return found;
}

void Click(const TopWindow& w, int designHeight, int left, int top, int width, int height) {
  const int cx = w.x + left + width / 2, cy = w.y + (w.height - designHeight) + top + height / 2;
  XTestFakeMotionEvent(dpy, -1, cx, cy, 0);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XFlush(dpy);
}

// Asks every shown window to close, as its close box does.
void CloseWindows() {
  const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  const Atom remove = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  Window rootReturn, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, root, &rootReturn, &parent, &children, &n)) return;
  for (unsigned i = n; i-- > 0;) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable || a.override_redirect) continue;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = children[i];
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(remove);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, children[i], False, NoEventMask, &e);
  }
  if (children) XFree(children);
  XFlush(dpy);
}

bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

pid_t g_tracer = 0;

// The program has ended (reaped when it is this process's child).
bool Ended(pid_t pid) {
  int status = 0;
  if (!g_tracer) return ::waitpid(pid, &status, WNOHANG) == pid;
  return !Alive(pid);
}

// With `trace`, the program runs under strace, as the bench's first start
// does (its threads slowed at every call): `tracer` is strace's process.
pid_t Start(const std::string& program, const std::string& home, const std::string& trace, pid_t& tracer) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("HOME=", 0) == 0 || v.rfind("XDG_CONFIG_HOME=", 0) == 0 || v.rfind("XDG_DATA_HOME=", 0) == 0 ||
        v.rfind("XDG_CACHE_HOME=", 0) == 0 || v.rfind("QT_QPA_PLATFORM=", 0) == 0)
      continue;
    env.push_back(v);
  }
  env.push_back("HOME=" + home);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args;
  if (!trace.empty()) args = {"/usr/bin/strace", "-f", "-qq", "-e", "trace=open,openat", "-o", trace};
  args.push_back(program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  tracer = 0;
  if (trace.empty()) return pid;
  // strace's first children are its own tests of the system: the program is
  // the child that runs its executable.
  tracer = pid;
  char* real = ::realpath(program.c_str(), nullptr);
  const std::string executable = real ? real : program;
  std::free(real);
  for (auto until = Clock::now() + std::chrono::seconds(10); Clock::now() < until;) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child = 0; children >> child;) {
      char link[4096];
      const ssize_t n = ::readlink(("/proc/" + std::to_string(child) + "/exe").c_str(), link, sizeof link - 1);
      if (n > 0 && std::string(link, size_t(n)) == executable) return child;
    }
    ::usleep(1000);
  }
  Fail("the program did not start under strace");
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
  XSetErrorHandler(IgnoreError);
  dpy = XOpenDisplay(nullptr);
  if (!dpy) Fail("no display");
  root = DefaultRootWindow(dpy);
  int ev = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(dpy, &ev, &err, &major, &minor)) Fail("the display has no test extension");
  XTestFakeMotionEvent(dpy, -1, DisplayWidth(dpy, 0) - 1, DisplayHeight(dpy, 0) - 1, 0);
  XSync(dpy, False);

  const auto t0 = Clock::now();
  const char* trace = std::getenv("LAUNCH_STRESS_STRACE");
  const pid_t pid = Start(program, home, trace && *trace ? trace : "", g_tracer);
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
    Click(splash, kSplashH, 13, 585, 122, 21);  // "Launch Program"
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
