#pragma once
// Everything that leaves the process goes through one of these seams. The
// running program installs the Qt implementations; tests install recording fakes.

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class MessageSeam {
 public:
  virtual ~MessageSeam() = default;
  // Information box with an OK button.
  virtual void MsgBox(const std::string& text) = 0;
  // Yes/No question with the question icon; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
};

class QuitSeam {
 public:
  virtual ~QuitSeam() = default;
  virtual void Quit(int status) = 0;
};

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int DayOfWeek() const;  // 1 Sunday .. 7 Saturday
  std::string LongDate() const;   // "Sunday, December 13, 2026"
  std::string LongTime() const;   // "1:05:09 PM"
  std::string ShortDate() const;  // "12/13/2026"
};

class ClockSeam {
 public:
  virtual ~ClockSeam() = default;
  virtual int64_t Microseconds() = 0;  // since an arbitrary start
  virtual DateTime Now() = 0;
};

// The installed seams. Each falls back to the Qt implementation.
MessageSeam& Messages();
void SetMessages(MessageSeam* seam);  // nullptr restores the default
QuitSeam& Quitter();
void SetQuitter(QuitSeam* seam);
ClockSeam& Clock();
void SetClock(ClockSeam* seam);

// The title of the message boxes: the program's name. Without it the window
// system would show the executable's file name.
void SetProgramName(const std::string& name);

// Shorthands used everywhere.
void MsgBox(const std::string& text);
bool AskYesNo(const std::string& text);
void Quit(int status = 0);
// How many quits have been asked for: a check that would quit sees whether
// another road has quit meanwhile.
uint64_t QuitsSoFar();
// Work that must be done before the program ends (a session to store): run
// once by the next Quit. An owner replaces its own work, and takes it back.
// Its `mayQuit` is asked first when the user quits (the Quit item, an Exit
// button, the last window's close box): false keeps the program running
// (typing the user chose to keep). Its `ready` is asked last, once every
// check has let the quit go on: it does the work ahead, and false (the work
// could not be done: a session the bank refused) keeps the program running.
void SetBeforeQuit(const void* owner, std::function<void()> work, std::function<bool()> mayQuit = nullptr,
                   std::function<bool()> ready = nullptr);
void ClearBeforeQuit(const void* owner);
// Typing beside the session's owner (a side window's) that must be stored
// or given up before the program ends: each check is asked by MayQuit after
// the owner's own, and false keeps the program running. An owner replaces
// its own check.
void AddQuitCheck(const void* owner, std::function<bool()> mayQuit);
void RemoveQuitCheck(const void* owner);
// Whether a quit the user asked for may go on (see SetBeforeQuit).
bool MayQuit();
int64_t Microseconds();
DateTime Now();

}  // namespace platform
