#pragma once
// What the question window's editing and answering controls show in each
// editor mode and each answer mode, as tables of rows (control, visible,
// enabled) that frmMain::ApplyControlStates applies in their order. A row
// names a control of the window or an entry of its menu bar.

#include <span>
#include <string>

#include "question_window/frmMain_editing_draft.h"

namespace ui::control_states {

// Keep: the road leaves the flag as the layout or an earlier road set it.
enum class Flag : char { Keep, On, Off };

struct Row {
  const char* control;
  Flag visible;
  Flag enabled;
  // Set when the mode is chosen only: the window's opening leaves the
  // control as it was built.
  bool chosenOnly = false;
};
using Table = std::span<const Row>;

// A row of this name stands for every field the editor unlocks (the column
// table's editable columns): the correct letter, hidden while a question is
// drilled, among them.
inline constexpr const char* kEditableFields = "editable fields";

// ---- the editor's modes

// What a mode offers as it begins: the lock, the unlock, "New".
Table Begins(EditorMode mode);
// What a key in an editable field changes: the question can then only be
// left by storing it (or, new, by saving it).
Table Typing(EditorMode mode);
// The stored question shown again, its typing stored or thrown away: the
// ways off the question open, nothing to update. Locked or Unlocked.
Table AfterStore(EditorMode mode);
// What the controls show in a mode with typing pending or none: Typing(mode)
// while the fields differ from the question as loaded; otherwise every way
// off the question open, nothing to store.
Table Pending(EditorMode mode, bool typing);
// A new question given up or saved: its teaching-text and spelling buttons.
Table NewEnds();
// A new question saved: the ways off it open, and, unlike AfterStore, "Update"
// enabled and ">Next>" left as it was.
Table NewSaved();
// The window's opening: locked, whatever the menu bar (which outlives
// windows) showed last.
Table Opens();
// The opening on a chapter without questions, which goes on to "New": the
// fields unlocked, without the buttons that Unlock adds.
Table OpensOnEmptyChapter();

// ---- the answer modes

// The mode's table, for choosing it from the Options menu and, without its
// chosenOnly rows, for the window's opening. A mode outside the five (a
// settings row written elsewhere) opens with every mode offered.
Table AnswerMode(const std::string& mode);

}  // namespace ui::control_states
