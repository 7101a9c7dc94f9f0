#pragma once
// What the user waits for ends when the screen shows the result: these wait
// until the windows an operation changed have been painted, their last frame
// included, and their frames handed to the display (an X server, or the
// offscreen platform's buffers).
//
// The watch is one event filter whose work per event is a few comparisons;
// under callgrind it switches collection off while it runs, so that the
// instructions counted are the program's.

#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

namespace speed {

// Watches every paint of the application's windows from now on.
void InstallPaintWatch();

// Whether callgrind is collecting now: the watch then keeps its own work out
// of the count, and the work timers run while UntilPainted waits for nothing
// more of what the user waits for.
void SetCollecting(bool collecting);

// Processes events until what the last operation changed is on screen: every
// shown window is exposed, `awaited` holds (the work the user waits for that
// the program does after its first frames, such as figures counted a piece at
// a time, is done), and neither a paint nor a handler of any length has run
// for a quiet period after that. Returns when the last frame was done, or
// when `awaited` was first seen to hold if no frame came after it: the time
// the user waited for ends there. An operation whose result was already on
// screen ends when it is called.
std::chrono::steady_clock::time_point UntilPainted(const std::function<bool()>& awaited = nullptr);

// The area painted since the last ResetPaintedArea in `window` (the regions
// of its widgets' paint events, a widget under another counted too), as a
// multiple of the window's area.
void ResetPaintedArea();
double PaintedArea(const QWidget* window);
// The same of the window most painted since ResetPaintedArea (0: none).
double LargestPaintedArea();

// Processes events until `window` has shown its first frame since the last
// ResetPaintedArea and the display has taken it (the soonest a user can see
// the window and click it); returns when that frame was done.
std::chrono::steady_clock::time_point UntilFirstFrame(const QWidget* window);
// The same without waiting for the display: returns as soon as the frame is
// done, before the program goes on with anything else.
std::chrono::steady_clock::time_point UntilFrameDone(const QWidget* window);

}  // namespace speed
