#pragma once
// The end the system asks for: SIGTERM (what a logout or a shutdown sends),
// SIGHUP (a closed terminal), SIGINT (Ctrl+C), and the desktop session
// manager's request to save before the session ends. Each ends the program
// as its own end does: what its quit checks and its work before quitting
// store (the running session), then Quit, after which the bank is written
// back and the lock let go.
//
// The signal handler only wakes the program (a byte down a pipe of its own,
// read by the event loop). The end itself runs once no handler of the
// program is running: a modal box open at that moment is closed as if
// cancelled (a question is answered No, and kept for the next start; a
// message, already on screen, is not kept), a popup menu closed as if nothing
// was chosen, a drag cancelled, and a long operation, which takes no events,
// finishes first. Another signal while the end runs does not cut it short
// (a logout sends SIGTERM and SIGHUP together): only Ctrl+C pressed again,
// or any signal once the end has run for a few seconds, ends the process at
// once, by that signal.
//
// The display's loss (the X server ended, a remote display dropped) reaches
// the program as no event: Qt says so and ends the process through exit().
// The end runs as Qt says it, as on a signal and with no one to ask, and the
// process ends there.
//
// No one is there to answer a question from then on: each question is
// answered No without being shown and each message is kept unshown
// (Unanswered), so that the program can tell them at its next start. Where
// the session manager lets the program ask, the quit checks ask the user
// first (typing to save), and a check that keeps the program running cancels
// the logout.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Installs the signal handlers and the session manager's request. Once, with
// the application object made.
void EndWhenTheSystemAsks();

// The program's work after its event loop has returned (the bank's last
// write-back, the lock let go, what no one answered kept): run once, by the
// caller of the loop, or by the end on the display's loss, after which the
// loop never returns.
void SetWorkAfterTheLoop(std::function<void()> work);
void RunWorkAfterTheLoop();

// The system has asked the program to end (the end may still be waiting for
// a handler to return).
bool EndAskedBySystem();
// Asks for the end from inside the program, as a signal would (the session
// manager's request, tests).
void AskForEndAsTheSystemWould();

// The questions answered No and the messages not shown since the system
// asked for the end, in their order.
const std::vector<std::string>& Unanswered();
// Called by MsgBox and AskYesNo: true (and the text kept) when no one is
// there to answer it.
bool NoOneToAsk(const std::string& text);

}  // namespace platform
