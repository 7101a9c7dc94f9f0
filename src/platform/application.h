#pragma once
// The application object and the event loop.

#include <functional>

namespace platform {

class MenuBar;

class Application {
 public:
  Application(int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  MenuBar* GetMenuBar() const;
  void SetMenuBar(MenuBar* bar);
  // Runs the start-up routine (guarded), then the event loop until Quit.
  // Returns the exit status; every window left open is then released.
  static int Run(const std::function<void()>& startup);
  // What Run does once the loop has ended: a build and a count apart are
  // stopped (only their rollback waited for), then every window is closed,
  // its last writes stored, and every connection, the bank written back.
  static void CloseDown();
  // Keeps running when the last window closes (tests).
  static void KeepAliveWithoutWindows();
  // Fixes the screen's resolution so that sizes are the same everywhere (tests).
  static void FixResolution();

 private:
  struct Impl;
  Impl* impl_;
};

// Whether Run's event loop is running (it has not returned).
bool EventLoopRunning();

// Lets pending events run (tests and long loops).
void DoEvents(int milliseconds = 0);

// Ends the process with the status, once the program's own work is settled:
// every window and connection closed, the application object gone. What
// the process wrote is flushed; the libraries' own teardown is skipped.
[[noreturn]] void EndProcess(int status);

}  // namespace platform
