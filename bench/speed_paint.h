#pragma once
// What the user waits for ends when the screen shows the result: these wait
// until the windows an operation changed have been painted and their frames
// handed to the display (an X server, or the offscreen platform's buffers).

#include <chrono>
#include <cstdint>
#include <optional>

class QWidget;

namespace speed {

// Watches every paint of the application's windows from now on.
void InstallPaintWatch();

// Processes events until what the last operation changed is on screen: every
// visible window is exposed and no further paint comes (Qt paints a changed
// window at its next frame, not at once). Returns when the last paint was
// done: the time the user waited for ends there. An operation whose result
// was already on screen (the same texts again) ends when it is called.
std::chrono::steady_clock::time_point UntilPainted();

// Processes events until `window` has been painted at least once since the
// last call of ResetPainted (a window just shown: until its first frame);
// returns when that frame was done, nothing when it takes longer than
// timeoutMs.
void ResetPainted();
std::optional<std::chrono::steady_clock::time_point> UntilWindowPainted(const QWidget* window, int timeoutMs);

// Peak resident memory of the process so far (VmHWM), in MB.
double PeakMb();

}  // namespace speed
