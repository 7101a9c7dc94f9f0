#pragma once
// Work that may wait until a window is on screen: start-up work that the user
// need not wait for before the first window shows (a sound to start, a
// library to load).

#include <functional>

namespace platform {

class Window;

// Runs `work` once, after the window's first frame has been painted (and the
// frame of its activation, when it comes within a moment), from the
// event loop (never while a handler runs). Nothing runs when the window is
// closed first. Returns at once.
void AfterFirstPaint(Window& window, std::function<void()> work);

}  // namespace platform
