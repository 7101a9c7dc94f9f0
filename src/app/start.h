#pragma once

namespace app {
// Start-up: the application object with MenuBar1 as its bar, the splash
// window as the default window, then the event loop until Quit.
int RunProgram(int argc, char** argv);
}  // namespace app
