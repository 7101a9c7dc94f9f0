#pragma once

namespace app {

// Start-up, run inside the event loop's guard: the application's menu bar
// becomes MenuBar1, then the default window (the splash) is built, opened
// and shown. Reads no setting, no command line and no environment.
void Startup();

// The whole run: the application object, Startup, then the event loop until
// Quit. Returns the exit status.
int RunProgram(int argc, char** argv);

}  // namespace app
