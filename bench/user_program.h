// The installed program started and driven from outside as a user does: its
// process started with the user's environment and a home folder of the
// bench's, and its windows found and clicked on an X display through the X
// test extension. bench_user and launch_stress share it. Plain C++ and Xlib:
// neither program links Qt, so that neither keeps the program's files in the
// file cache.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <string>

namespace user_program {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d);

// Ends the bench program that cannot go on: each program defines it (its
// message on stderr, its own name first, and exit status 2).
[[noreturn]] void Fail(const std::string& what);

// ---------------------------------------------------------------- the program

struct Program {
  pid_t pid = 0;     // the program
  pid_t tracer = 0;  // strace, when the program runs under it
};

// The program at `program` started as a new process on the display, with
// the environment of this one but for HOME, which is `home`, and without the
// XDG folders and Qt platform a desktop may set; its output goes nowhere.
// With `trace`, it runs under strace, which logs every file it opens to
// `trace` (its threads slowed at every call).
Program Start(const std::string& program, const std::string& home, const std::string& trace);

// Whether the programs started from now on find a sound output: without
// one, no sound server answers them (as on a machine without sound).
void SetSoundOutput(bool on);

// The process runs: it exists and is no zombie (a child that has ended is
// reaped by the caller; a zombie counts as ended).
bool Alive(pid_t pid);

// ---------------------------------------------------------------- the display

// The display and its root window, once OpenDisplay has opened it.
extern Display* dpy;
extern Window root;

// Opens the display, ending the bench when there is none or it has no test
// extension. A window can go between the listing of the windows and a
// question about it: its error is no reason to stop, so every X error is
// ignored.
void OpenDisplay();

// The pointer moved to the screen's far corner, away from where windows
// open, and the display's queue flushed.
void PointerAway();

// The designs of the splash and the table of contents: their widths, by
// which they are found (the windows' design widths differ), and their
// heights, by which their controls' places are counted from their bottom (a
// window's menu bar lies above its controls).
constexpr int kSplashW = 850, kSplashH = 626;
constexpr int kHubW = 1280, kHubH = 778;

struct TopWindow {
  Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// The topmost shown window that `matches` its attributes.
template <typename Match>
TopWindow TopWhere(Match matches) {
  TopWindow found;
  Window rootReturn, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, root, &rootReturn, &parent, &children, &n)) return found;
  for (unsigned i = n; i-- > 0;) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable || !matches(a)) continue;
    found = {children[i], a.x, a.y, a.width, a.height};
    break;
  }
  if (children) XFree(children);
  return found;
}

// The topmost shown window of the given width.
TopWindow Top(int width);

// A click at a control's centre, in a window's design coordinates (the
// window's design height is counted from its bottom).
void Click(const TopWindow& w, int designHeight, int left, int top, int width, int height);

// The splash's "Launch Program" clicked.
void ClickLaunch(const TopWindow& splash);

// Asks every shown window to close, as its close box does.
void CloseWindows();

}  // namespace user_program
