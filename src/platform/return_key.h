#pragma once
// Return in a one-line field that belongs to a panel or an operation. A field
// lying in a panel of a window with a default button would otherwise hand the
// key on to that button (">Next>"), which acts on something the user was not
// looking at (for that reason the table of contents has none). Such a field's key handler gives the key its
// panel's own meaning instead, and the key ends there.

#include "control.h"

namespace platform {

// Return, or the keypad's Enter, as a key handler receives them.
bool IsReturnKey(const EventArgs& a);

// For the key handler of such a field: Return or Enter pushes the panel's
// button `commit` when the user could push it (shown and enabled), and does
// nothing without one. True for Return and Enter (the key is taken, whatever
// happened), false for every other key, which the field types as usual.
bool ReturnCommits(const EventArgs& a, PushButton* commit = nullptr);

}  // namespace platform
