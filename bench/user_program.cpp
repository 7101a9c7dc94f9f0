/*
 * Launches a program with a replaced home directory, optionally under strace, and drives its
 * windows as a user would through synthetic X input. Start builds the environment and arguments,
 * forks, and returns the process ids that Alive can later poll through /proc. The X functions
 * share one connection and root window, so OpenDisplay must run before them. SetSoundOutput
 * affects only programs started after it.
 */
#include "user_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

// The test extension's client calls (its library is installed without its
// header).
extern "C" {
Bool XTestQueryExtension(Display*, int*, int*, int*, int*);
int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
}

extern char** environ;

namespace user_program {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

namespace {
bool soundOutput = true;
}  // namespace

void SetSoundOutput(bool on) { soundOutput = on; }

Program Start(const std::string& program, const std::string& home, const std::string& trace) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    // Inherited entries must go before new ones are appended, since a lookup usually stops at the
    // first match. Without the XDG variables, their standard defaults fall under the new HOME.
    if (v.rfind("HOME=", 0) == 0 || v.rfind("XDG_CONFIG_HOME=", 0) == 0 || v.rfind("XDG_DATA_HOME=", 0) == 0 ||
        v.rfind("XDG_CACHE_HOME=", 0) == 0 || v.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
        (!soundOutput && v.rfind("PULSE_SERVER=", 0) == 0))
      continue;
    env.push_back(v);
  }
  env.push_back("HOME=" + home);
  // A sound server at a socket that no one listens on: the program finds no
  // sound output.
  if (!soundOutput) env.push_back("PULSE_SERVER=unix:" + home + "/no-sound-server");
  std::vector<std::string> args;
  if (!trace.empty()) args = {"strace", "-f", "-qq", "-e", "trace=open,openat", "-o", trace};
  args.push_back(program);
  // These pointers refer into args and env, so neither vector may change before the exec.
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  Program p;
  const pid_t pid = ::fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (trace.empty()) {
    p.pid = pid;
    return p;
  }
  // strace's first children are its own tests of the system: the program is
  // the child that runs its executable.
  p.tracer = pid;
  // The /proc exe link holds a resolved path, so a symlinked program name would not match it. If
  // resolving fails, the name is compared as given.
  char* real = ::realpath(program.c_str(), nullptr);
  const std::string executable = real ? real : program;
  std::free(real);
  for (auto until = Clock::now() + std::chrono::seconds(10); Clock::now() < until;) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child = 0; children >> child;) {
      char link[4096];
      const ssize_t n = ::readlink(("/proc/" + std::to_string(child) + "/exe").c_str(), link, sizeof link - 1);
      // readlink adds no terminator, so its result supplies the length.
      if (n > 0 && std::string(link, size_t(n)) == executable) {
        p.pid = child;
        return p;
      }
    }
    ::usleep(1000);
  }
  Fail("the program did not start under strace");
}

// A zombie counts as dead: an exited child keeps its /proc entry until its parent waits for it.
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The name in parentheses may itself contain parentheses, so the last one counts: in "42 (a) b)
  // S 1" it is at index 8 and the state at 10.
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

Display* dpy = nullptr;
Window root = 0;

namespace {

// Xlib's default handler exits the process, yet a window can vanish between being listed and being
// queried.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

void OpenDisplay() {
  XSetErrorHandler(IgnoreError);
  dpy = XOpenDisplay(nullptr);
  if (!dpy) Fail("no display");
  root = DefaultRootWindow(dpy);
  int ev = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(dpy, &ev, &err, &major, &minor)) Fail("the display has no test extension");
}

void PointerAway() {
  XTestFakeMotionEvent(dpy, -1, DisplayWidth(dpy, 0) - 1, DisplayHeight(dpy, 0) - 1, 0);
  XSync(dpy, False);
}

TopWindow Top(int width) {
  return TopWhere([width](const XWindowAttributes& a) { return a.width == width; });
}

void Click(const TopWindow& w, int designHeight, int left, int top, int width, int height) {
  // Extra window height shifts the target down, keeping it fixed to the bottom edge. For
  // ClickLaunch the offset is 13 + 61 = 74 across and 585 + 10 = 595 down, or 615 if the window is
  // 20 taller than designed.
  const int cx = w.x + left + width / 2, cy = w.y + (w.height - designHeight) + top + height / 2;
  XTestFakeMotionEvent(dpy, -1, cx, cy, 0);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XFlush(dpy);
}

void ClickLaunch(const TopWindow& splash) { Click(splash, kSplashH, 13, 585, 122, 21); }

void CloseWindows() {
  const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  const Atom remove = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  Window rootReturn, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, root, &rootReturn, &parent, &children, &n)) return;
  // XQueryTree lists windows bottom to top, so counting down asks the topmost first.
  for (unsigned i = n; i-- > 0;) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable || a.override_redirect) continue;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = children[i];
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    // This is a request the program handles itself, so its windows may still be open on return.
    e.xclient.data.l[0] = long(remove);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, children[i], False, NoEventMask, &e);
  }
  if (children) XFree(children);
  XFlush(dpy);
}

}  // namespace user_program
