#pragma once
// A window's content: its colour, over it its backdrop stretched over the
// whole window, and what the window draws; and the controls that lie straight
// on it and paint it under themselves, so that the window does not paint it
// first under them (the content underneath).

class QPainter;
class QWidget;

namespace platform {

class Window;

// The widget that shows the window's content, in the window's frame.
QWidget* MakeContentWidget(Window& w, QWidget* parent);

// Whether a see-through control lies straight on its window's content with
// nothing else under it, so that it can paint what shows through itself;
// and that painting, in the child's coordinates.
bool ContentUnderneath(const QWidget* child);
void PaintContentUnderneath(const QWidget* child, QPainter& p);
// Makes the child opaque while it lies bare on the window's content, and
// keeps it so as the controls around it change.
void FollowContentUnderneath(QWidget* child);

// Inside a window's Event_MouseDown: whether the press is a contextual click
// (the one that opens a context menu, the right button here).
bool IsContextualClick();

}  // namespace platform
