#pragma once
// Start-up as the user waits for it: the program as a new process, from the
// exec to the splash's first painted frame, and from the click on "Launch"
// to the table of contents' first painted frame. Cold runs first drop the
// files of the program (its executable, libraries, plugins, fonts and its
// application folder) from the system's file cache, as after a reboot, as far
// as an unprivileged process can; warm runs follow each other.

#include <string>

namespace speed {

struct StartupFigures {
  double splashCold = 0, splashWarm = 0;  // ms, medians
  double hubCold = 0, hubWarm = 0;
  bool ok = false;
};

// Runs `runs` cold and `runs` warm start-ups of this executable in its
// start-up mode on the bank in `documents`.
StartupFigures MeasureStartups(const std::string& self, const std::string& documents, int runs);

// The start-up mode itself (the new process): starts the program as its main
// does, with the real sound, speech and spell checker, and prints its
// figures for MeasureStartups. The exit status is non-zero on failure.
int RunStartupChild(int argc, char** argv, const std::string& documents);

}  // namespace speed
