// The program as the user starts and drives it, measured from outside: the
// installed executable started as a new process on a display, clicked
// through the X test extension, its frames seen as the X server's damage,
// and its memory read from /proc. This process links no Qt, no media and no
// fonts, so that a cold start finds none of the program's files in the file
// cache: before each cold start the system's whole file cache is dropped
// where the machine allows it (as root), and every file the program opened
// in a first run is dropped from the cache (posix_fadvise) in any case, which
// works for every page no running process maps. What stays (pages another
// running program maps, such as the X server's or another user's Qt program)
// is measured and printed, and a start that could not be made cold says so.



//
//   bench_user QUESTIONS PROGRAM HOME BENCH_SPEED [RUNS]
//
// HOME is the home folder the program runs with (its Documents folder,
// HOME/Documents, holds the bank, which `BENCH_SPEED --bank` makes); after
// the first run `BENCH_SPEED --bare-pages HOME` counts the pages of the bank
// the least SQL of the launch reads cold, for the cold launch's target.
// BENCH_USER_TRACE=1 prints the windows, frames and steps as they come;
// BENCH_USER_MEMORY=1 prints the program's resident and peak memory after
// each step of the session. RUNS of 0 runs the session alone, for its memory.
// Prints
//   bench <operation> <questions> program_ms=<median> ...
//   bench memory <questions> peak_mb=<VmHWM of the program after a whole session>
//   target <what> <questions> <figure>=<value> limit=<limit> holds=<yes|no>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "speed_limits.h"
#include "user_program.h"

// The damage and test extensions' client calls (their libraries are
// installed without their headers).
extern "C" {
typedef XID Damage;
Bool XDamageQueryExtension(Display*, int*, int*);
Status XDamageQueryVersion(Display*, int*, int*);
Damage XDamageCreate(Display*, Drawable, int);
typedef struct {
  int type;
  unsigned long serial;
  Bool send_event;
  Display* display;
  Drawable drawable;
  Damage damage;
  int level;
  Bool more;
  Time timestamp;
  XRectangle area;
  XRectangle geometry;
} XDamageNotifyEvent;
int XTestFakeKeyEvent(Display*, unsigned int, Bool, unsigned long);
}

using namespace user_program;

[[noreturn]] void user_program::Fail(const std::string& what) {
  std::fprintf(stderr, "bench_user: %s\n", what.c_str());
  std::exit(2);
}

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---------------------------------------------------------------- the file cache

const long kPage = sysconf(_SC_PAGESIZE);

// Pages of a file in the file cache.
int64_t Resident(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st {};
  int64_t n = 0;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    void* map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (map != MAP_FAILED) {
      std::vector<unsigned char> in(size_t((st.st_size + kPage - 1) / kPage));
      if (::mincore(map, size_t(st.st_size), in.data()) == 0)
        for (unsigned char c : in) n += c & 1;
      ::munmap(map, size_t(st.st_size));
    }
  }
  ::close(fd);
  return n;
}

void Evict(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// Drops the system's whole file cache, as root can; false where the machine
// does not allow it (another user, a container).
bool DropCaches() {
  ::sync();
  const int fd = ::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, "3", 1) == 1;
  ::close(fd);
  return ok;
}

bool RegularFile(const std::string& path) {
  struct stat st {};
  return path.rfind("/proc/", 0) != 0 && path.rfind("/sys/", 0) != 0 && path.rfind("/dev/", 0) != 0 &&
         ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// What a running process has mapped and open now.
void Opened(pid_t pid, std::set<std::string>& files) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t slash = line.find('/');
    if (slash != std::string::npos) files.insert(line.substr(slash));
  }
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
  for (int fd = 0; fd < 1024; ++fd) {
    char target[4096];
    const ssize_t n = ::readlink((fds + std::to_string(fd)).c_str(), target, sizeof target - 1);
    if (n > 0) files.insert(std::string(target, size_t(n)));
  }
}

// The files opened under strace (every open that succeeded, of every thread).
void OpenedUnderTrace(const std::string& log, std::set<std::string>& files) {
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t q = line.find("open");
    if (q == std::string::npos || line.find("= -1") != std::string::npos) continue;
    const size_t a = line.find('"', q), b = a == std::string::npos ? a : line.find('"', a + 1);
    if (b != std::string::npos) files.insert(line.substr(a + 1, b - a - 1));
  }
}

// ---------------------------------------------------------------- the display

bool g_trace = std::getenv("BENCH_USER_TRACE") != nullptr;

// The frames drawn on the display, as its damage extension tells them.
struct Display_ {
  int damageEvent = 0;
  Clock::time_point lastDamage;
  int64_t damagedArea = 0;
  int damages = 0;
};
Display_ x;

// Every drawing on the open display told as damage; the bench ends where
// the display has no damage extension.
void WatchDamage() {
  int err = 0, major = 1, minor = 1;
  if (!XDamageQueryExtension(dpy, &x.damageEvent, &err)) Fail("the display has no damage extension");
  XDamageQueryVersion(dpy, &major, &minor);
  // Every drawing on the screen, in any window, as a rectangle.
  XDamageCreate(dpy, root, 0 /* raw rectangles */);
  XSync(dpy, False);
}

constexpr int kStopwatchWidth = 44, kStopwatchHeight = 17;

void Drain() {
  while (XPending(dpy)) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == x.damageEvent) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      // The question window's stopwatch (its 44 by 17 label) repaints itself
      // every second whatever the user does: no operation's frame, as
      // bench_speed leaves it out too.
      if (d.area.width == kStopwatchWidth && d.area.height == kStopwatchHeight) continue;
      x.lastDamage = Clock::now();
      if (g_trace)
        std::fprintf(stderr, "  damage %dx%d+%d+%d at %.1f\n", d.area.width, d.area.height, d.area.x, d.area.y,
                     Ms(x.lastDamage.time_since_epoch()) );
      x.damagedArea += int64_t(d.area.width) * d.area.height;
      ++x.damages;
    }
  }
}

// The topmost shown window of the given design size (its height with a
// menu bar above its controls, if it has one).
TopWindow TopSized(int width, int height) {
  return TopWhere([width, height](const XWindowAttributes& a) {
    return a.width == width && a.height >= height && a.height <= height + 60;
  });
}

void ListWindows() {
  Window rootReturn, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, root, &rootReturn, &parent, &children, &n)) return;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
    char* name = nullptr;
    XFetchName(dpy, children[i], &name);
    std::fprintf(stderr, "  window %lx %dx%d+%d+%d %s\n", children[i], a.width, a.height, a.x, a.y, name ? name : "");
    if (name) XFree(name);
  }
  if (children) XFree(children);
}

// A key pressed and let go, with Control held when `control`.
void Key(KeySym sym, bool control = false) {
  const unsigned ctrl = XKeysymToKeycode(dpy, XK_Control_L), key = XKeysymToKeycode(dpy, sym);
  if (control) XTestFakeKeyEvent(dpy, ctrl, True, 0);
  XTestFakeKeyEvent(dpy, key, True, 0);
  XTestFakeKeyEvent(dpy, key, False, 0);
  if (control) XTestFakeKeyEvent(dpy, ctrl, False, 0);
  XFlush(dpy);
}

// The open menu of a window's menu bar: a window of its own that bypasses
// the window manager, hanging from the bar (a tooltip hangs from the
// pointer, lower down).
TopWindow MenuOf(const TopWindow& w, int designHeight) {
  const int barBottom = w.y + (w.height - designHeight);
  return TopWhere([&](const XWindowAttributes& a) {
    return a.override_redirect && a.height > 30 && a.y >= w.y && a.y <= barBottom + 20 && a.x >= w.x - 20 &&
           a.x < w.x + w.width;
  });
}

// ---------------------------------------------------------------- the program

void Ready();

void Stop(const Program& p);

// Before a start: the pointer away from where windows open, and the screen
// quiet (the last program's windows gone).
void Ready() {
  PointerAway();
  for (auto quietSince = Clock::now(); Clock::now() - quietSince < std::chrono::milliseconds(200);) {
    const int before = x.damages;
    ::usleep(10000);
    Drain();
    if (x.damages != before) quietSince = Clock::now();
  }
}

// The question window's design: width, height.
constexpr int kMainW = 1277, kMainH = 765;

// Asks a window to close, as its close box does.
void CloseWindow(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &e);
  XFlush(dpy);
}

// The program quits as a user quits it, its windows closed (the bank is
// written back and closed as usual, so that the next start finds it as a
// user's next start does); one that does not end within ten seconds is
// ended. The splash has no close box: it is left by its Exit.
void Stop(const Program& p) {
  for (auto until = Clock::now() + std::chrono::seconds(10); Alive(p.pid) && Clock::now() < until;) {
    CloseWindows();
    if (const TopWindow splash = Top(kSplashW); splash.id) Click(splash, kSplashH, 780, 585, 60, 21);  // its Exit
    for (int i = 0; i < 50 && Alive(p.pid); ++i) {
      int status = 0;
      if (!p.tracer && ::waitpid(p.pid, &status, WNOHANG) == p.pid) break;
      ::usleep(10000);
    }
  }
  if (Alive(p.pid)) {
    std::fprintf(stderr, "bench_user: the program did not quit when its windows were closed\n");
    ::kill(p.pid, SIGKILL);
  }
  int status = 0;
  if (!p.tracer) {
    ::waitpid(p.pid, &status, 0);
    return;
  }
  // strace follows what the program started (a speech server that stays
  // behind): it is told to let go once the program has gone.
  const auto until = Clock::now() + std::chrono::seconds(3);
  while (::waitpid(p.tracer, &status, WNOHANG) == 0) {
    if (Clock::now() > until) {
      ::kill(p.tracer, SIGTERM);
      ::waitpid(p.tracer, &status, 0);
      return;
    }
    ::usleep(10000);
  }
}

// The main thread's state and its time on the processor so far, in ns.
char MainThread(pid_t pid, int64_t& ns) {
  const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
  std::ifstream stat(task + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t close = line.rfind(')');
  std::ifstream sched(task + "/schedstat");
  sched >> ns;
  return close == std::string::npos || close + 2 >= line.size() ? 'X' : line[close + 2];
}



// The program's threads but its main one: those whose work the user may
// wait for (a count whose figure a window shows, a library loaded, a
// picture decoded), or the index build alone, which runs on a thread named
// so and whose end no window waits for.
enum class Threads { AwaitedWork, IndexBuild };

// The time the program's threads of that kind have run so far, in ns.
int64_t OtherThreadsNs(pid_t pid, Threads which) {
  int64_t total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  if (DIR* d = ::opendir(tasks.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const pid_t tid = std::atoi(e->d_name);
      if (tid <= 0 || tid == pid) continue;
      std::string name;
      std::getline(std::ifstream(tasks + e->d_name + "/comm"), name);
      if ((name == "index build") != (which == Threads::IndexBuild)) continue;
      std::ifstream sched(tasks + e->d_name + "/schedstat");
      int64_t ns = 0;
      if (sched >> ns) total += ns;
    }
    ::closedir(d);
  }
  return total;
}

// Waits until the screen shows what the program last did: `ready` (a window
// shown) and, when `needFrame`, at least one frame drawn since (since
// `since` without `ready`), then a quiet period without drawing
// in which the program's main thread neither waited for the disk nor ran
// for more than a fifth of it (a handler that runs long is no quiet, however
// long ago the last frame was), and its other threads but the index build
// together ran no more than that either (a figure counted on a thread of its
// own is shown when it ends, however long after the last frame). Returns the
// time of the last frame.
// The first frame of what the last Settle waited for (the window it waited
// for drawn; a button's pressed look before it is not that frame).
Clock::time_point g_firstFrame;

Clock::time_point Settle(pid_t pid, Clock::time_point since, bool needFrame,
                         const std::function<bool()>& ready = nullptr, int quietMs = 250, int timeoutMs = 30000) {
  Drain();
  const int before = x.damages;
  g_firstFrame = Clock::time_point();
  Clock::time_point last = since;
  struct Sample {
    Clock::time_point at;
    int64_t ns, otherNs;
  };
  std::vector<Sample> samples;
  const auto quiet = std::chrono::milliseconds(quietMs);
  pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
  int readyAt = -1;  // the frames drawn before `ready` first held
  for (;;) {
    ::poll(&fd, 1, 5);
    const int drawn = x.damages;
    Drain();
    const auto now = Clock::now();
    if (x.damages != before) last = std::max(last, x.lastDamage);
    int64_t ns = 0;
    const char state = MainThread(pid, ns);
    const int64_t otherNs = OtherThreadsNs(pid, Threads::AwaitedWork);
    samples.push_back({now, ns, otherNs});
    // The main thread's time, and the other threads', over the last quiet period.
    const auto first = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return now - s.at <= quiet; });
    const bool covered = first != samples.begin();
    const double ran = covered ? double(ns - std::prev(first)->ns) / 1e6 : 1e9;
    const double othersRan = covered ? double(otherNs - std::prev(first)->otherNs) / 1e6 : 1e9;
    if (samples.size() > 4096) samples.erase(samples.begin(), samples.begin() + 2048);
    if (!Alive(pid)) Fail("the program ended");
    const bool isReady = !ready || ready();
    // The window may have been shown and drawn since the last look: the
    // frames of this look count as drawn after it.
    if (isReady && readyAt < 0) readyAt = ready ? drawn : before;
    const bool framed = !needFrame || (readyAt >= 0 && x.damages > readyAt);
    if (needFrame && framed && g_firstFrame == Clock::time_point()) g_firstFrame = x.lastDamage;
    if (isReady && framed && now - last > quiet && state != 'D' && ran < quietMs / 5.0 && othersRan < quietMs / 5.0)
      return last;
    if (now - since > std::chrono::milliseconds(timeoutMs)) {
      std::fprintf(stderr, "bench_user: the windows shown:\n");
      ListWindows();
      Fail("the program's windows did not settle (frames " + std::to_string(x.damages - before) + ", last " +
           std::to_string(int(Ms(now - last))) + " ms ago, main thread " + std::string(1, state) + " ran " +
           std::to_string(int(ran)) + " ms of the last " + std::to_string(quietMs) + ", its other threads " +
           std::to_string(int(othersRan)) + ", ready " +
           std::to_string(!ready || ready()) + ")");
    }
  }
}


std::function<bool()> Shows(int width) {
  return [width] { return Top(width).id != 0; };
}

struct StartRun {
  double splashMs = 0, hubMs = 0;
  double splashFirstMs = 0, hubFirstMs = 0;  // to the first frame
  int64_t bankPages = 0;
};

// A start: the process to the splash's last frame, then, half a second
// after it (a user's reaction at the soonest), the click on "Launch" to the
// table of contents' last frame.
StartRun StartAndLaunch(const Program& p, Clock::time_point started, const std::string& bank) {
  StartRun r;
  if (g_trace) std::fprintf(stderr, "start %d at %.1f\n", p.pid, Ms(started.time_since_epoch()));
  const auto splash = Settle(p.pid, started, true, Shows(kSplashW));
  r.splashMs = Ms(splash - started);
  r.splashFirstMs = Ms(g_firstFrame - started);
  ::usleep(500000);
  Settle(p.pid, Clock::now(), false);
  const TopWindow w = Top(kSplashW);
  const auto click = Clock::now();
  if (g_trace) std::fprintf(stderr, "click at %.1f\n", Ms(click.time_since_epoch()));
  ClickLaunch(w);
  const auto hub = Settle(p.pid, click, true, [] { return Top(kHubW).id && !Top(kSplashW).id; });
  r.hubMs = Ms(hub - click);
  r.hubFirstMs = Ms(g_firstFrame - click);
  r.bankPages = Resident(bank);
  return r;
}

int64_t StatusKb(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const size_t n = std::strlen(field);
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return std::strtoll(line.c_str() + n + 1, nullptr, 10);
  return 0;
}

int64_t PeakKb(pid_t pid) { return StatusKb(pid, "VmHWM"); }

bool g_stepMemory = std::getenv("BENCH_USER_MEMORY") != nullptr;

// The whole session's first opening of each window (and the score history's
// "Show Me My Worst Chapters", whose first click starts the speech engine),
// from the click to its last frame: a median over many re-openings hides it.
std::vector<std::pair<std::string, double>> g_firstOpenings;
void PrintFirstOpenings(int questions) {
  for (const auto& [what, ms] : g_firstOpenings) {
    std::string name = what;
    std::replace(name.begin(), name.end(), ' ', '-');
    std::printf("bench first-opening-%s %d program_ms=%.2f\n", name.c_str(), questions, ms);
  }
}

void StepMemory(pid_t pid, const char* step) {
  std::fprintf(stderr, "session %s rss_mb=%.1f anon_mb=%.1f file_mb=%.1f peak_mb=%.1f\n", step,
               StatusKb(pid, "VmRSS") / 1024.0, StatusKb(pid, "RssAnon") / 1024.0, StatusKb(pid, "RssFile") / 1024.0,
               PeakKb(pid) / 1024.0);
}

// The side windows' designs: width, height.
constexpr int kAboutW = 777, kAboutH = 597;
constexpr int kSkillW = 1194, kSkillH = 601;
constexpr int kNRW = 996, kNRH = 365;
constexpr int kReadW = 1019, kReadH = 667;
constexpr int kBuildW = 1280, kBuildH = 479;
constexpr int kInputW = 421, kInputH = 190;
constexpr int kTeachW = 700, kTeachH = 470;
constexpr int kImageW = 1084, kImageH = 694;
constexpr int kTermsW = 1115, kTermsH = 566;
constexpr int kVocabW = 703, kVocabH = 511;

// A control's place in its window's design.
struct Place {
  int left, top, width, height;
};

TopWindow Hub() { return TopSized(kHubW, kHubH); }
TopWindow QuestionWindow() { return Top(kMainW); }

// `answers` answers clicked in the question window, in turn, each handled
// and painted before the next.
void AnswerQuestions(pid_t pid, int answers) {
  const int tops[] = {201, 298, 397, 500};
  for (int i = 0; i < answers; ++i) {
    if (g_trace) std::fprintf(stderr, "answer %d\n", i + 1);
    Click(QuestionWindow(), kMainH, 39, tops[i % 4], 21, 28);
    Settle(pid, Clock::now(), false, nullptr, 30);
  }
}

// The program's message box: a window of its own, smaller than any of the
// program's windows.
TopWindow MessageBox() {
  return TopWhere([](const XWindowAttributes& a) { return !a.override_redirect && a.width < 700 && a.height < 300; });
}

// The message box answered with its default button ("Yes", "OK"): a click
// on it makes it the active window (there is no window manager), and Return
// pushes the default.
void AcceptMessage(pid_t pid) {
  Settle(pid, Clock::now(), false, [] { return MessageBox().id != 0; });
  const TopWindow box = MessageBox();
  Click(box, box.height, 4, 4, 2, 2);
  Settle(pid, Clock::now(), false, nullptr, 30);
  Key(XK_Return);
  // Gone, or another one in its place (the next question).
  Settle(pid, Clock::now(), false, [id = box.id] { return MessageBox().id != id; });
}

// Every message box that comes within the settling time answered with its
// default button, one after the other (an operation may ask, then tell).
void AcceptMessages(pid_t pid) {
  for (int i = 0; i < 8; ++i) {
    Settle(pid, Clock::now(), false);
    if (!MessageBox().id) return;
    AcceptMessage(pid);
  }
}

// The letters and blanks of `text` typed into the focused field.
void Type(const std::string& text) {
  for (char c : text) Key(c == ' ' ? XK_space : KeySym(XStringToKeysym(std::string(1, c).c_str())));
}

// The chapter of the hub's list at its fourth row chosen and renamed to
// `name` (lower-case letters and blanks) as a user does: "Rename", the new
// name typed, "Commit", the question answered "Yes".
void RenameChapter(pid_t pid, const std::string& name) {
  Click(Hub(), kHubH, 20, 80 + 60, 349, 20);  // a chapter of the list
  Settle(pid, Clock::now(), false);
  Click(Hub(), kHubH, 20, 720, 68, 20);  // Rename
  Settle(pid, Clock::now(), false);
  Click(Hub(), kHubH, 27, 650, 327, 24);  // the new name's field
  Settle(pid, Clock::now(), false, nullptr, 30);
  Type(name);
  Click(Hub(), kHubH, 223, 719, 73, 20);  // Commit
  AcceptMessage(pid);
  Settle(pid, Clock::now(), false);
}

// Whether the program's index build is at work: its thread ran for most of
// the last 20 ms.
bool BuildUnderWay(pid_t pid) {
  const int64_t before = OtherThreadsNs(pid, Threads::IndexBuild);
  ::usleep(20000);
  return OtherThreadsNs(pid, Threads::IndexBuild) - before > 10'000'000;
}

// Waits, up to five seconds, for the build of an index the bank lacks to be
// under way (the first after a second without input); whether it came.
bool WaitForIndexBuild(pid_t pid) {
  for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;)
    if (BuildUnderWay(pid)) return true;
  return false;
}

// The program's index build threads alive now (one at a time; each build
// runs on a thread of its own).
std::set<pid_t> BuildThreads(pid_t pid) {
  std::set<pid_t> found;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  if (DIR* d = ::opendir(tasks.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      std::string name;
      std::getline(std::ifstream(tasks + e->d_name + "/comm"), name);
      if (name == "index build") found.insert(std::atoi(e->d_name));
    }
    ::closedir(d);
  }
  return found;
}

// Waits for a build that is not the program's first: one under way, then,
// up to a minute later, another build's thread at work.
bool WaitForLaterIndexBuild(pid_t pid) {
  if (!WaitForIndexBuild(pid)) return false;
  const std::set<pid_t> first = BuildThreads(pid);
  for (auto until = Clock::now() + std::chrono::seconds(60); Clock::now() < until;) {
    if (!BuildUnderWay(pid)) continue;
    const std::set<pid_t> now = BuildThreads(pid);
    if (std::any_of(now.begin(), now.end(), [&](pid_t t) { return !first.count(t); })) return true;
  }
  return false;
}

// A whole session as a user has one, every window a user can open from the
// table of contents and the question window opened once and closed, 2,000
// answers in all:
// - the splash's sound heard; Launch; Help, "About Vardenmoor 4.0", closed by "OK";
// - a chapter chosen and loaded, 200 answers; review mode (closed by its
//   close box); the printing centre (close box); "Create Random Test -
//   Current Chapter" (Ctrl+R), its number entry closed by "Cancel"; the
//   editor (the question window unlocked by a click on "Locked"), its
//   teaching-text window ("Teach", closed by "Cancel") and its picture and
//   video window ("Images", closed by "OK"), and locked again; Exit;
// - the terminology library, its vocabulary list ("Create Custom Test",
//   closed by "Exit"), closed by "Exit";
// - the skill sheets, the first station's sheet shown, and the registry's
//   simulated exam, each closed by "Exit";
// - all chapters loaded, 1,800 answers, Exit;
// - the score history ("Tell Me How I'm Doing"; it speaks and spell-checks
//   its coaching text), "Show Me My Worst Chapters", "Read", Exit.
// The chapter-review editor ("Quillstone Chapter Review") is the one window
// left out: its button on the table of contents stays hidden, so no user
// reaches it. Each step waits for its window (a step that does not come
// within the settling time ends the bench). Returns the program's peak
// memory in MB, the highest of the readings after each step;
// BENCH_USER_MEMORY prints them, each step named.
double Session(const Program& p, int questions, const std::string& home) {
  int step = 0;
  // The kernel keeps the peak loosely (the resident count it reads is
  // approximate, and the peak is recorded when memory is given back), so
  // that a later reading can fall below an earlier one: the session's figure
  // is the highest reading after any step.
  int64_t peakKb = 0;
  // Returns the time from the step's start to its last frame.
  auto settle = [&](const char* what, const std::function<bool()>& ready = nullptr, int quietMs = 250) {
    ++step;
    if (g_trace) {
      std::fprintf(stderr, "session step %d %s\n", step, what);
      ListWindows();
    }
    const auto since = Clock::now();
    const double ms = Ms(Settle(p.pid, since, false, ready, quietMs) - since);
    peakKb = std::max(peakKb, PeakKb(p.pid));
    if (g_stepMemory) StepMemory(p.pid, ("step " + std::to_string(step) + " " + what).c_str());
    return ms;
  };
  // The first opening of a window after the start, timed on its own.
  auto first = [&](const char* what, double ms) { g_firstOpenings.emplace_back(what, ms); };
  auto shown = [](int w, int h) { return [w, h] { return TopSized(w, h).id != 0; }; };
  auto gone = [](int w, int h) { return [w, h] { return TopSized(w, h).id == 0; }; };
  // A side window opened by a click in another and seen.
  auto open = [&](const char* what, const TopWindow& from, int fromHeight, Place at, int w, int h) {
    Click(from, fromHeight, at.left, at.top, at.width, at.height);
    first(what, settle(what, shown(w, h)));
  };
  // Closed by its close box.
  auto closeBox = [&](const char* what, int w, int h) {
    CloseWindow(TopSized(w, h).id);
    settle(what, gone(w, h));
  };
  // Closed by the button a user pushes in it.
  auto closeBy = [&](const char* what, int w, int h, Place at) {
    Click(TopSized(w, h), h, at.left, at.top, at.width, at.height);
    settle(what, gone(w, h));
  };
  auto hub = Hub;
  auto question = QuestionWindow;

  settle("splash", Shows(kSplashW));
  // A user who does not click at once hears the splash's sound: the media
  // library and what it loads to play the sound are part of the session
  // measured. The click came before or after the sound was asked for, and
  // the peak moved by some 10 MB from run to run when the sound loaded the
  // movie backend. A machine where the library does not load within 5 s
  // goes on without it.
  const auto mediaLoaded = [&p] {
    std::set<std::string> files;
    Opened(p.pid, files);
    return std::any_of(files.begin(), files.end(),
                       [](const std::string& f) { return f.find("libdrillmate_media") != std::string::npos; });
  };
  for (int waited = 0; waited < 5000 && !mediaLoaded(); waited += 20) ::usleep(20000);
  settle("splash's sound");
  ClickLaunch(Top(kSplashW));
  settle("launch", Shows(kHubW));

  // "About Vardenmoor 4.0" is the last item of the table of contents' last
  // menu, Help: the bar's first menu is opened by a click on its title at the
  // bar's left end, the last one reached from it with the Left key (the
  // titles' places depend on the font), and its last item clicked.
  {
    const TopWindow w = hub();
    const int bar = w.height - kHubH;
    Click(w, kHubH, 0, -bar, 30, bar);  // File
    settle("menu File", [&] { return MenuOf(w, kHubH).id != 0; });
    const Window file = MenuOf(w, kHubH).id;
    Key(XK_Left);
    settle("menu Help", [&] {
      const Window m = MenuOf(w, kHubH).id;
      return m && m != file;
    });
    const TopWindow help = MenuOf(w, kHubH);
    Click(help, help.height, help.width / 2 - 5, help.height - 15, 10, 10);  // About Vardenmoor 4.0
    first("about", settle("about", shown(kAboutW, kAboutH)));
    closeBy("about closed", kAboutW, kAboutH, {686, 536, 71, 20});  // OK
  }

  auto answer = [&](int answers) {
    AnswerQuestions(p.pid, answers);
    settle("answered");
  };
  auto exitDrill = [&] {
    Click(question(), kMainH, 1205, 686, 55, 20);  // Exit
    settle("exit to the hub", [] { return !Top(kMainW).id && Top(kHubW).id; });
  };

  Click(hub(), kHubH, 20, 80 + 60, 349, 20);  // a chapter of the list
  settle("chapter");
  Click(hub(), kHubH, 412, 586, 127, 20);  // Load Chapter
  settle("load chapter", Shows(kMainW));
  answer(200);
  open("review", question(), kMainH, {835, 686, 64, 20}, kReadW, kReadH);  // Review
  closeBox("review closed", kReadW, kReadH);
  open("print", question(), kMainH, {903, 686, 69, 20}, kBuildW, kBuildH);  // Print
  // A test of the chapter printed with its answers: the printer dialog (with
  // no printer, Qt's offers a PDF file in the home folder) printed by Return.
  {
    const std::string pdf = home + "/print.pdf";
    ::unlink(pdf.c_str());
    Click(TopSized(kBuildW, kBuildH), kBuildH, 45, 87, 230, 24);  // Print Test With Answers
    settle("print with answers");
    Click(TopSized(kBuildW, kBuildH), kBuildH, 109, 195, 127, 21);  // Build Test
    auto dialog = [] {
      return TopWhere([](const XWindowAttributes& a) {
        return !a.override_redirect && a.width != kBuildW && a.width != kMainW && a.width < 1000;
      });
    };
    settle("printer dialog", [&] { return dialog().id != 0; });
    const TopWindow d = dialog();
    Click(d, d.height, 4, 4, 2, 2);
    settle("printer dialog active", nullptr, 30);
    Key(XK_Return);
    settle("test printed", [&] {
      struct stat st {};
      return dialog().id == 0 && ::stat(pdf.c_str(), &st) == 0 && st.st_size > 0;
    });
    ::unlink(pdf.c_str());
  }
  closeBox("print closed", kBuildW, kBuildH);
  // A shortcut works in the active window only, and a window closed leaves
  // none active (there is no window manager): a click on the empty right end
  // of the question window's menu bar makes it the active one again.
  {
    const TopWindow w = question();
    const int bar = w.height - kMainH;
    Click(w, kMainH, kMainW - 40, -bar, 20, bar);
    settle("question window active");
  }
  Key(XK_r, true);  // Create Random Test - Current Chapter
  first("random test", settle("random test", shown(kInputW, kInputH)));
  closeBy("random test cancelled", kInputW, kInputH, {225, 141, 73, 20});  // Cancel
  Click(question(), kMainH, 1114, 732, 65, 16);  // "Locked": the editor
  settle("unlocked");
  open("teach", question(), kMainH, {788, 640, 54, 20}, kTeachW, kTeachH);  // Teach
  closeBy("teach cancelled", kTeachW, kTeachH, {488, 380, 71, 20});     // Cancel
  open("images", question(), kMainH, {655, 640, 62, 20}, kImageW, kImageH);  // Images
  closeBy("images closed", kImageW, kImageH, {905, 640, 58, 20});        // OK
  Click(question(), kMainH, 1114, 732, 65, 16);  // "Unlocked": locked again
  settle("locked");
  exitDrill();

  open("terminology", hub(), kHubH, {1038, 722, 105, 21}, kTermsW, kTermsH);
  Click(TopSized(kTermsW, kTermsH), kTermsH, 351, 135, 282, 16);  // the list's first term
  settle("term");
  Key(XK_End);
  settle("terms at their end");
  open("vocabulary", TopSized(kTermsW, kTermsH), kTermsH, {415, 483, 155, 21}, kVocabW,
       kVocabH);                                                         // Create Custom Test
  closeBy("vocabulary closed", kVocabW, kVocabH, {574, 432, 57, 21});   // Exit
  closeBy("terminology closed", kTermsW, kTermsH, {996, 483, 71, 20});  // Exit

  open("skill sheets", hub(), kHubH, {752, 690, 229, 20}, kSkillW, kSkillH);
  Click(TopSized(kSkillW, kSkillH), kSkillH, 20, 121, 365, 18);  // the first station: its sheet
  settle("skill sheet");
  closeBy("skill sheets closed", kSkillW, kSkillH, {1102, 558, 72, 20});  // Exit
  open("simulated exam", hub(), kHubH, {752, 748, 229, 20}, kNRW, kNRH);
  closeBy("simulated exam closed", kNRW, kNRH, {887, 327, 61, 20});  // Exit

  // Each chapter operation, the bank's questions as they were at the end: a
  // chapter copied to a new one, which is renamed, merged into another new
  // one, and both deleted. Chosen on the list's second row, or at its end
  // (End on the list), where new chapters go.
  {
    auto choose = [&](bool last) {
      Click(hub(), kHubH, 20, 80 + 16, 349, 16);
      settle("chapter");
      if (!last) return;
      Key(XK_End);
      settle("last chapter");
    };
    auto operation = [&](const char* what, bool last, Place button, const char* destination) {
      choose(last);
      Click(hub(), kHubH, button.left, button.top, button.width, button.height);
      settle(what);
      if (destination) {
        Click(hub(), kHubH, 27, 650, 327, 24);  // the destination's field
        settle("destination field", nullptr, 30);
        Type(destination);
        Click(hub(), kHubH, 223, 719, 73, 20);  // Commit
      }
      AcceptMessages(p.pid);
      settle((std::string(what) + " done").c_str());
    };
    const Place copy{163, 720, 55, 20}, rename{20, 720, 68, 20}, merge{94, 720, 64, 20}, remove{246, 686, 114, 20};
    // Copied as often as makes a chapter of at least 2,000 questions (a
    // sixtieth of the bank each time), which is loaded, and a random test of
    // 2,000 of its questions reviewed whole (review mode takes one chapter).
    for (int i = 0; i * questions < 2000 * 60; ++i) operation("chapter copy", false, copy, "copied chapter");
    choose(true);
    Click(hub(), kHubH, 412, 586, 127, 20);  // Load Chapter
    settle("load copied chapter", Shows(kMainW));
    Key(XK_r, true);  // Create Random Test - Current Chapter
    settle("random test", shown(kInputW, kInputH));
    Click(TopSized(kInputW, kInputH), kInputH, 179, 84, 62, 20);  // the number
    settle("random test number", nullptr, 30);
    Key(XK_End);
    for (int i = 0; i < 6; ++i) Key(XK_BackSpace);
    Type("2000");
    closeBy("random test made", kInputW, kInputH, {123, 141, 73, 20});  // OK
    AcceptMessages(p.pid);
    Click(question(), kMainH, 835, 686, 64, 20);  // Review
    settle("review of 2,000", shown(kReadW, kReadH));
    closeBox("review of 2,000 closed", kReadW, kReadH);
    exitDrill();
    operation("chapter rename", true, rename, "renamed copy");
    operation("chapter merge", true, merge, "merged copy");
    operation("chapter delete", true, remove, nullptr);
    operation("chapter delete", true, remove, nullptr);
  }

  Click(hub(), kHubH, 556, 586, 127, 20);  // Load All Chapters
  settle("load all", Shows(kMainW));
  answer(1800);
  exitDrill();

  // The missed questions of "All" on the hub, scrolled to their end.
  Click(hub(), kHubH, 312, 24, 57, 15);  // Find All
  settle("find all");
  Click(hub(), kHubH, 725, 228, 519, 16);  // the missed list's first row
  settle("missed question");
  Key(XK_End);
  settle("missed list at its end");

  Click(hub(), kHubH, 470, 487, 167, 20);  // Tell Me How I'm Doing
  first("score history", settle("score history", Shows(kMainW)));
  Click(question(), kMainH, 22, 323, 210, 20);  // Show Me My Worst Chapters
  first("worst chapters", settle("worst chapters"));
  Click(question(), kMainH, 682, 725, 67, 20);  // Read
  settle("read");
  ::usleep(2000000);  // the speech goes on
  Click(question(), kMainH, 1196, 725, 61, 20);  // Exit
  settle("score history closed", [] { return !Top(kMainW).id && Top(kHubW).id; });
  if (g_stepMemory) StepMemory(p.pid, "end");
  return double(std::max(peakKb, PeakKb(p.pid))) / 1024.0;
}

// A start in which "Launch Program" is clicked as soon as the splash's first
// frame is on the screen (the window shown and drawn once), to the table of
// contents' last frame: whatever the program does after its first frame
// stands between the user's first click and its answer.
StartRun StartAndLaunchAtOnce(const Program& p, Clock::time_point started) {
  StartRun r;
  pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
  int shownAt = -1;
  for (;;) {
    ::poll(&fd, 1, 1);
    const int drawn = x.damages;
    Drain();
    if (shownAt < 0 && Top(kSplashW).id) shownAt = drawn;
    if (shownAt >= 0 && x.damages > shownAt) break;
    if (!Alive(p.pid)) Fail("the program ended");
    if (Clock::now() - started > std::chrono::seconds(30)) Fail("the splash did not show");
  }
  r.splashFirstMs = Ms(x.lastDamage - started);
  const TopWindow w = Top(kSplashW);
  const auto click = Clock::now();
  ClickLaunch(w);
  const auto hub = Settle(p.pid, click, true, [] { return Top(kHubW).id && !Top(kSplashW).id; });
  r.hubMs = Ms(hub - click);
  r.hubFirstMs = Ms(g_firstFrame - click);
  return r;
}

// The program's end: from the close request of its last window (the table
// of contents) to the process gone. With `second`, another start is made at once, as a user who starts
// the program again does: `started` says whether it was accepted, its
// "Launch Program" clicked as soon as its splash showed and its table of
// contents painted, each within ten seconds (a second copy refused, or one
// that never answers, is not).
struct EndRun {
  double endMs = 0;
  bool started = false;
};
EndRun EndAndStartAgain(const Program& p, const std::string& program, const std::string& home, bool second) {
  EndRun r;
  const auto t0 = Clock::now();
  CloseWindows();
  Program next;
  if (second) next = Start(program, home, "");
  for (;;) {
    int status = 0;
    if (::waitpid(p.pid, &status, WNOHANG) == p.pid || !Alive(p.pid)) break;
    if (Clock::now() - t0 > std::chrono::seconds(10)) {
      std::fprintf(stderr, "bench_user: the program did not end within 10 s of its windows' close; shown:\n");
      ListWindows();
      Stop(p);
      break;
    }
    ::usleep(500);
  }
  r.endMs = Ms(Clock::now() - t0);
  if (!second) return r;
  // The new copy's splash, then its Launch to the table of contents' first
  // frame (the old copy has gone: what shows is the new one's).
  const auto until = Clock::now() + std::chrono::seconds(10);
  bool splash = false;
  while (Clock::now() < until && Alive(next.pid) && !(splash = Top(kSplashW).id != 0)) {
    Drain();
    ::usleep(5000);
  }
  if (splash) {
    ClickLaunch(Top(kSplashW));
    int shownAt = -1;
    while (Clock::now() < until && Alive(next.pid)) {
      const int drawn = x.damages;
      Drain();
      if (shownAt < 0 && Top(kHubW).id && !Top(kSplashW).id) shownAt = drawn;
      if (shownAt >= 0 && x.damages > shownAt) {
        r.started = true;
        break;
      }
      ::usleep(5000);
    }
  }
  if (Alive(next.pid)) Stop(next);
  else ::waitpid(next.pid, nullptr, 0);
  return r;
}

// Runs bench_speed's --bank-state on the bank in HOME; its printed line.
std::string BankState(const std::string& benchSpeed, const std::string& home, const std::string& state) {
  const std::string cmd = "'" + benchSpeed + "' --bank-state '" + home + "' " + state;
  FILE* out = ::popen(cmd.c_str(), "r");
  if (!out) Fail("cannot run " + cmd);
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, out) != nullptr;
  if (::pclose(out) != 0) Fail("failed: " + cmd);
  std::string text = read ? line : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: bench_user QUESTIONS PROGRAM HOME BENCH_SPEED [RUNS]\n");
    return 2;
  }
  const int questions = std::atoi(argv[1]);
  const std::string program = argv[2], home = argv[3], benchSpeed = argv[4];
  const int runs = argc > 5 ? std::atoi(argv[5]) : 5;
  const std::string bank = home + "/Documents/Quillstone Data/TQS8D.rsd";
  if (::access(bank.c_str(), R_OK) != 0) Fail("no bank at " + bank);
  OpenDisplay();
  WatchDamage();
  if (runs == 0) {
    Ready();
    const Program p = Start(program, home, "");
    const double peak = Session(p, questions, home);
    Stop(p);
    std::printf("bench memory %d peak_mb=%.1f\n", questions, peak);
    PrintFirstOpenings(questions);
    bench::Target("memory", questions, peak);
    std::fflush(stdout);
    return 0;
  }

  // A first run finds every file a start opens: under strace when there is
  // one, and from what the program maps and holds open at its end.
  std::set<std::string> files;
  {
    const bool traced = std::system("command -v strace >/dev/null 2>&1") == 0;
    const std::string log = home + "/opened.log";
    Ready();
    const Program p = Start(program, home, traced ? log : "");
    StartAndLaunch(p, Clock::now(), bank);
    Opened(p.pid, files);
    Stop(p);
    if (traced) OpenedUnderTrace(log, files);
    files.insert(program);
  }
  // The least SQL's pages, on the bank as the program left it; that process
  // has ended before any file is dropped.
  if (std::system(("'" + benchSpeed + "' --bare-pages '" + home + "'").c_str()) != 0)
    Fail("the bare pages were not counted");
  // The least SQL's times of the lines judged against it above 200,000
  // questions: a Launch's reads (the last session a chapter, or "All"), and
  // the write-back an end does after a chapter's rename.
  if (std::system(("'" + benchSpeed + "' --bare-ms '" + home + "' >/dev/null").c_str()) != 0)
    Fail("the least SQL was not timed");
  std::map<std::string, double> bare;
  {
    std::ifstream in(home + "/bare_ms");
    std::string name;
    double ms = 0;
    while (in >> name >> ms) bare[name] = ms;
  }
  const double bareLaunch = bare.count("launch") ? bare["launch"] : -1,
               bareLaunchAll = bare.count("launch-all") ? bare["launch-all"] : -1,
               bareEndAfterRename = bare.count("end-after-rename") ? bare["end-after-rename"] : -1,
               barePass = bare.count("launch-without-indexes") ? bare["launch-without-indexes"] : -1;
  std::printf("bench bare %d launch_ms=%.2f launch_all_ms=%.2f end_after_rename_ms=%.2f launch_without_indexes_ms=%.2f\n",
              questions, bareLaunch, bareLaunchAll, bareEndAfterRename, barePass);
  // What every later run maps and holds open is added as it ends.
  std::vector<std::string> evicted;
  int64_t evictedPages = 0;
  auto listEvicted = [&] {
    evicted.clear();
    evictedPages = 0;
    for (const std::string& f : files)
      if (RegularFile(f)) {
        evicted.push_back(f);
        evictedPages += (int64_t(std::ifstream(f, std::ios::ate | std::ios::binary).tellg()) + kPage - 1) / kPage;
      }
  };
  listEvicted();

  // Cold: the system's file cache dropped where the machine allows it, and
  // the program's files dropped from it in any case; what stayed is counted.
  bool allDropped = true;
  std::vector<double> kept;
  auto coldStart = [&] {
    allDropped = DropCaches() && allDropped;
    ::sync();
    for (const std::string& f : evicted) Evict(f);
    int64_t stayed = 0;
    for (const std::string& f : evicted) stayed += Resident(f);
    kept.push_back(double(stayed * kPage) / (1024.0 * 1024.0));
  };
  struct Starts {
    std::vector<double> splash, hub, splashFirst, hubFirst, pages;
  };
  // `runs` starts, each cold (`cold`) or warm, launched to the hub.
  auto starts = [&](bool cold, int count) {
    Starts out;
    for (int i = 0; i < count; ++i) {
      if (cold) coldStart();
      Ready();
      const auto t0 = Clock::now();
      const Program p = Start(program, home, "");
      const StartRun r = StartAndLaunch(p, t0, bank);
      if (cold) Opened(p.pid, files);
      Stop(p);
      if (cold) listEvicted();
      out.splash.push_back(r.splashMs);
      out.hub.push_back(r.hubMs);
      out.splashFirst.push_back(r.splashFirstMs);
      out.hubFirst.push_back(r.hubFirstMs);
      out.pages.push_back(double(r.bankPages));
    }
    return out;
  };
  // Medians: to the last frame (the time judged), the worst run, and to the first frame.
  auto line = [&](const char* op, const std::vector<double>& v, const std::vector<double>& first) {
    std::printf("bench %s %d program_ms=%.2f worst_ms=%.2f first_frame_ms=%.2f\n", op, questions, Median(v),
                *std::max_element(v.begin(), v.end()), Median(first.empty() ? v : first));
  };
  // The lines of the first click and of the end (BENCH_USER_NEW_LINES=1
  // runs them alone, beside the warm Launch after a pause).
  auto newLines = [&] {
    // "Launch Program" clicked on the splash's first frame: cold and warm,
    // the last session a chapter and "All", and (warm) on a bank without any
    // of the program's indexes.
    auto atOnce = [&](bool cold, int count, const char* state) {
      Starts out;
      for (int i = 0; i < count; ++i) {
        if (state) BankState(benchSpeed, home, state);
        if (cold) coldStart();
        Ready();
        const auto t0 = Clock::now();
        const Program p = Start(program, home, "");
        const StartRun r = StartAndLaunchAtOnce(p, t0);
        Stop(p);
        out.hub.push_back(r.hubMs);
        out.hubFirst.push_back(r.hubFirstMs);
      }
      return out;
    };
    // What stayed cached in the cold starts since the `from`th.
    auto keptSince = [&](size_t from) { return Median(std::vector<double>(kept.begin() + long(from), kept.end())); };
    // On the bank with all its indexes: the Launches without them before
    // left them missing.
    BankState(benchSpeed, home, "indexes");
    size_t from = kept.size();
    const Starts onceCold = atOnce(true, runs, nullptr), onceWarm = atOnce(false, runs, nullptr);
    const double onceKept = keptSince(from);
    BankState(benchSpeed, home, "last-all");
    from = kept.size();
    const Starts onceAllCold = atOnce(true, runs, nullptr), onceAllWarm = atOnce(false, runs, nullptr);
    const double onceAllKept = keptSince(from);
    BankState(benchSpeed, home, "last-chapter");
    const Starts onceNoIndexes = atOnce(false, std::max(runs / 2, 1), "without-indexes");
    BankState(benchSpeed, home, "indexes");
    // Launch without a sound output: the splash's chime then has no sound
    // server to play through.
    user_program::SetSoundOutput(false);
    const Starts silent = starts(false, std::max(runs / 2, 1));
    user_program::SetSoundOutput(true);

    // The end, from the last window closed to the process gone: on the bank
    // as it is and on a bank without the program's indexes, just after the
    // Launch; after a drill of 300 answers, the question window open; after
    // a chapter renamed; while the index the bank lacks is built after the
    // user's quiet second (`build` counts the ends that found it under way);
    // during a later build, after the first, with a drill's answers written
    // (the first build on a bank just opened finds the log empty, and the
    // end has nothing to write back); and a start made during the end.
    enum class Before { Launch, StartAgain, Drill, Rename, IndexBuild, LaterIndexBuild };
    int renamed = 0;
    auto ends = [&](const char* state, Before before, int* build = nullptr) {
      std::vector<double> out;
      int refused = 0;
      for (int i = 0; i < std::max(runs / 2, 1); ++i) {
        if (state) BankState(benchSpeed, home, state);
        Ready();
        const Program p = Start(program, home, "");
        StartAndLaunch(p, Clock::now(), bank);
        if (before == Before::Drill || before == Before::LaterIndexBuild) {
          Click(Hub(), kHubH, 20, 80 + 60, 349, 20);  // a chapter of the list
          Settle(p.pid, Clock::now(), false);
          Click(Hub(), kHubH, 412, 586, 127, 20);  // Load Chapter
          Settle(p.pid, Clock::now(), true, Shows(kMainW));
          AnswerQuestions(p.pid, before == Before::Drill ? 300 : 100);
          // The question window has no close box: its Exit back to the hub.
          Click(QuestionWindow(), kMainH, 1205, 686, 55, 20);
          Settle(p.pid, Clock::now(), true, [] { return !Top(kMainW).id && Top(kHubW).id; });
          if (before == Before::LaterIndexBuild && WaitForLaterIndexBuild(p.pid)) ++*build;
        } else if (before == Before::Rename) {
          RenameChapter(p.pid, "renamed " + std::string(1, char('a' + renamed++ % 26)));
        } else if (before == Before::IndexBuild && WaitForIndexBuild(p.pid)) {
          ++*build;
        }
        const EndRun r = EndAndStartAgain(p, program, home, before == Before::StartAgain);
        out.push_back(r.endMs);
        refused += r.started ? 0 : 1;
      }
      return std::make_pair(out, refused);
    };
    const auto endKept = ends(nullptr, Before::Launch), endNoIndexes = ends("without-indexes", Before::Launch);
    BankState(benchSpeed, home, "indexes");
    const auto endAgain = ends(nullptr, Before::StartAgain);
    const auto endDrill = ends(nullptr, Before::Drill);
    const auto endRename = ends(nullptr, Before::Rename);
    int builds = 0;
    const auto endBuild = ends("without-indexes", Before::IndexBuild, &builds);
    int laterBuilds = 0;
    const auto endLaterBuild = ends("without-indexes", Before::LaterIndexBuild, &laterBuilds);
    BankState(benchSpeed, home, "indexes");

    // A chapter clicked while the bank's chapter counting index is built
    // (the one a bank of an earlier version lacks), to its last frame; and
    // the same on a bank without any of the program's indexes, whose first
    // builds run while the figures are still counted in passes over the
    // table. Beside it, for the diagnosis, another chapter clicked on the
    // same bank before the build begins (within the quiet second after the
    // Launch).
    struct DuringBuild {
      std::vector<double> click, clickFirst, before;
      int during = 0;
    };
    auto clicksDuringBuild = [&](const char* state) {
      DuringBuild d;
      for (int i = 0; i < runs; ++i) {
        BankState(benchSpeed, home, state);
        Ready();
        const Program p = Start(program, home, "");
        StartAndLaunch(p, Clock::now(), bank);
        {
          const auto click = Clock::now();
          Click(Hub(), kHubH, 20, 80 + 16 * (5 + i % 4), 349, 16);
          d.before.push_back(Ms(Settle(p.pid, click, true, nullptr, 100) - click));
        }
        if (WaitForIndexBuild(p.pid)) {
          const auto click = Clock::now();
          Click(Hub(), kHubH, 20, 80 + 16 * (1 + i % 4), 349, 16);  // a chapter of the list
          // Still under way once the click is answered: the click came during it.
          const auto last = Settle(p.pid, click, true, nullptr, 100);
          d.during += BuildUnderWay(p.pid) ? 1 : 0;
          d.click.push_back(Ms(last - click));
          d.clickFirst.push_back(Ms(g_firstFrame - click));
        }
        Stop(p);
      }
      BankState(benchSpeed, home, "indexes");
      return d;
    };
    const DuringBuild newIndexBuild = clicksDuringBuild("without-new-index"),
                      everyIndexBuild = clicksDuringBuild("without-indexes");

    // A cold line says how much of the program's files stayed cached anyway.
    auto coldLine = [&](const char* op, const Starts& st, double stayed) {
      std::printf("bench %s %d program_ms=%.2f worst_ms=%.2f first_frame_ms=%.2f still_cached_mb=%.1f "
                  "caches_dropped=%s\n",
                  op, questions, Median(st.hub), *std::max_element(st.hub.begin(), st.hub.end()), Median(st.hubFirst),
                  stayed, allDropped ? "yes" : "no");
    };
    coldLine("launch-at-first-frame", onceCold, onceKept);
    line("launch-at-first-frame-warm", onceWarm.hub, onceWarm.hubFirst);
    coldLine("launch-at-first-frame-all", onceAllCold, onceAllKept);
    line("launch-at-first-frame-all-warm", onceAllWarm.hub, onceAllWarm.hubFirst);
    line("launch-at-first-frame-without-indexes", onceNoIndexes.hub, onceNoIndexes.hubFirst);
    line("launch-to-hub-without-sound", silent.hub, silent.hubFirst);
    line("end-to-gone", endKept.first, {});
    line("end-to-gone-without-indexes", endNoIndexes.first, {});
    line("end-with-a-start-during-it", endAgain.first, {});
    std::printf("bench start-during-end %d refused=%d (each start launched to its table of contents)\n", questions,
                endAgain.second);
    line("end-to-gone-after-drill", endDrill.first, {});
    line("end-to-gone-after-rename", endRename.first, {});
    std::printf("bench end-to-gone-during-index-build %d program_ms=%.2f worst_ms=%.2f build_under_way=%d/%zu\n",
                questions, Median(endBuild.first), *std::max_element(endBuild.first.begin(), endBuild.first.end()),
                builds, endBuild.first.size());
    std::printf("bench end-to-gone-during-later-index-build %d program_ms=%.2f worst_ms=%.2f build_under_way=%d/%zu\n",
                questions, Median(endLaterBuild.first),
                *std::max_element(endLaterBuild.first.begin(), endLaterBuild.first.end()), laterBuilds,
                endLaterBuild.first.size());
    for (const auto& [name, d] : {std::pair{"click-during-index-build", &newIndexBuild},
                                  std::pair{"click-during-index-build-without-indexes", &everyIndexBuild}}) {
      if (!d->click.empty())
        std::printf("bench %s %d program_ms=%.2f worst_ms=%.2f first_frame_ms=%.2f still_under_way=%d/%zu\n", name,
                    questions, Median(d->click), *std::max_element(d->click.begin(), d->click.end()),
                    Median(d->clickFirst), d->during, d->click.size());
      std::printf("diagnosis %s %d before_ms=%.2f\n", name, questions, Median(d->before));
    }
    bench::Target("launch-at-first-frame-warm-painted", questions, Median(onceWarm.hub), bareLaunch);
    bench::Target("launch-to-hub-without-sound-painted", questions, Median(silent.hub), bareLaunch);
    bench::Target("launch-at-first-frame-all-warm-painted", questions, Median(onceAllWarm.hub), bareLaunchAll);
    // Without the indexes the figures are a pass over the whole bank: the
    // window's first frame answers the click, and the figures follow a piece
    // at a time; the line runs to them (the hub's last frame), within twice
    // one bare pass where that alone exceeds the limit.
    bench::Target("launch-at-first-frame-without-indexes-painted", questions, Median(onceNoIndexes.hub), barePass);
    // A cold target is judged only where the start really was cold.
    auto coldTarget = [&](const char* what, const Starts& st, double bareMs) {
      const bench::Limit* l = bench::LimitOf(what, questions);
      if (allDropped || !l)
        bench::Target(what, questions, Median(st.hub), bareMs);
      else
        std::printf("target %s %d %s=%.2f limit=%g holds=unknown (not cold)\n", what, questions, l->figure,
                    Median(st.hub), l->limit);
    };
    coldTarget("launch-at-first-frame-cold-painted", onceCold, bareLaunch);
    coldTarget("launch-at-first-frame-all-cold-painted", onceAllCold, bareLaunchAll);
    bench::Target("end-to-gone", questions, Median(endKept.first));
    bench::Target("end-to-gone-without-indexes", questions, Median(endNoIndexes.first));
    bench::Target("start-during-end", questions, endAgain.second);
    bench::Target("end-to-gone-after-drill", questions, Median(endDrill.first));
    bench::Target("end-to-gone-after-rename", questions, Median(endRename.first), bareEndAfterRename);
    // Judged only where an end found the build under way.
    if (builds > 0) bench::Target("end-to-gone-during-index-build", questions, Median(endBuild.first));
    else bench::TargetUnknown("end-to-gone-during-index-build", questions, "no build seen under way");
    if (laterBuilds > 0) bench::Target("end-to-gone-during-later-index-build", questions, Median(endLaterBuild.first));
    else bench::TargetUnknown("end-to-gone-during-later-index-build", questions, "no later build seen under way");
    // Without any index the chapter's figures are a pass over the table,
    // which the click does not wait for: its frame answers it, and the
    // figures follow a piece at a time.
    if (!newIndexBuild.click.empty())
      bench::Target("click-during-index-build-painted", questions, Median(newIndexBuild.click));
    else bench::TargetUnknown("click-during-index-build-painted", questions, "no build seen under way");
    if (!everyIndexBuild.clickFirst.empty())
      bench::Target("click-during-index-build-without-indexes-painted", questions, Median(everyIndexBuild.clickFirst));
    else bench::TargetUnknown("click-during-index-build-without-indexes-painted", questions, "no build seen under way");
  };
  if (std::getenv("BENCH_USER_NEW_LINES")) {
    const Starts warm = starts(false, runs);
    line("launch-to-hub-warm", warm.hub, warm.hubFirst);
    newLines();
    std::fflush(stdout);
    return 0;
  }
  const Starts cold = starts(true, runs), warm = starts(false, runs);
  double peak = 0;
  {
    Ready();
    const Program p = Start(program, home, "");
    peak = Session(p, questions, home);
    Stop(p);
  }
  // The last session on all chapters: the hub lists the whole bank's missed
  // questions as it opens.
  BankState(benchSpeed, home, "last-all");
  const Starts allCold = starts(true, runs), allWarm = starts(false, runs);
  BankState(benchSpeed, home, "last-chapter");
  // The first Launch on a bank without the chapters' counting index, and
  // without any of the program's seven indexes, warm. The program builds
  // them while the user does nothing, never as it ends: each start finds
  // them missing again.
  auto withoutIndexes = [&](const char* state) {
    Starts out;
    for (int i = 0; i < std::max(runs / 2, 1); ++i) {
      BankState(benchSpeed, home, state);
      const Starts one = starts(false, 1);
      out.hub.push_back(one.hub.front());
    }
    BankState(benchSpeed, home, "indexes");
    return out;
  };
  const Starts newIndex = withoutIndexes("without-new-index"), noIndexes = withoutIndexes("without-indexes");

  line("start-to-splash", cold.splash, cold.splashFirst);
  line("start-to-splash-warm", warm.splash, warm.splashFirst);
  line("launch-to-hub", cold.hub, cold.hubFirst);
  line("launch-to-hub-warm", warm.hub, warm.hubFirst);
  line("launch-to-hub-all", allCold.hub, allCold.hubFirst);
  line("launch-to-hub-all-warm", allWarm.hub, allWarm.hubFirst);
  line("launch-to-hub-without-new-index", newIndex.hub, {});
  line("launch-to-hub-without-indexes", noIndexes.hub, {});
  std::printf("bench launch-to-hub-pages %d program_pages=%.0f\n", questions, Median(cold.pages));
  std::printf("bench cold-start-files %d files=%zu mb=%.1f still_cached_mb=%.1f caches_dropped=%s\n", questions,
              evicted.size(), double(evictedPages * kPage) / (1024.0 * 1024.0), Median(kept),
              allDropped ? "yes" : "no");
  if (!allDropped)
    std::printf("note cold-start %d not cold: the system's file cache could not be dropped (not root, or not "
                "allowed here); only the program's own files were, and %.1f MB of them stayed cached (median)\n",
                questions, Median(kept));
  std::printf("bench memory %d peak_mb=%.1f\n", questions, peak);
  PrintFirstOpenings(questions);
  // Each window's first opening after the start, as every window's: a
  // single run each (a window opened again is the bench_speed lines').
  for (const auto& [what, ms] : g_firstOpenings) {
    std::string name = what;
    std::replace(name.begin(), name.end(), ' ', '-');
    bench::Target("first-opening-" + name, questions, ms);
  }

  bench::Target("memory", questions, peak);
  bench::Target("launch-to-hub-warm-painted", questions, Median(warm.hub), bareLaunch);
  bench::Target("launch-to-hub-cold-painted", questions, Median(cold.hub), bareLaunch);
  bench::Target("launch-to-hub-all-warm-painted", questions, Median(allWarm.hub), bareLaunchAll);
  bench::Target("launch-to-hub-all-cold-painted", questions, Median(allCold.hub), bareLaunchAll);
  bench::Target("launch-to-hub-without-new-index-painted", questions, Median(newIndex.hub));
  bench::Target("launch-to-hub-without-indexes-painted", questions, Median(noIndexes.hub), barePass);
  double barePages = 0;
  std::ifstream(home + "/bare_pages") >> barePages;
  if (barePages > 0)
    bench::Target("launch-to-hub-cold-pages", questions, Median(cold.pages) / barePages);
  else
    bench::TargetUnknown("launch-to-hub-cold-pages", questions, "no bare count");
  bench::Target("start-to-splash-cold", questions, Median(cold.splash));
  newLines();
  std::fflush(stdout);
  return 0;
}
