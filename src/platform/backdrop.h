#pragma once
// A window's content: its colour, over it its backdrop stretched over the
// whole window, and what the window draws.

class QWidget;

namespace platform {

class Window;

// The widget that shows the window's content, in the window's frame.
QWidget* MakeContentWidget(Window& w, QWidget* parent);

// Inside a window's Event_MouseDown: whether the press is a contextual click
// (the one that opens a context menu, the right button here).
bool IsContextualClick();

}  // namespace platform
