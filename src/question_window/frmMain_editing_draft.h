#pragma once
// The editor's draft: what the question fields hold and in which mode the
// editor is. The question window owns one (frmMain_editing_draft.cpp); its
// status label shows the mode, and every decision about the mode asks the
// draft, never the label's text.

#include <string>
#include <vector>

namespace ui {

// Locked: the question is drilled, its fields read-only. Unlocked: the
// stored question may be changed. New: the fields hold a question not yet in
// the bank, which only "Save" stores.
enum class EditorMode { Locked, Unlocked, New };

// The status label's text for a mode: "Locked", "Unlocked" or "New".
const char* ModeCaption(EditorMode mode);

// A new question and the chapter it goes to, or the stored question with
// this ID (a rowid may belong to another row by now); and the texts as
// loaded, against which unsaved typing is seen.
struct Draft {
  EditorMode mode = EditorMode::Locked;
  std::string id, chapter;
  std::vector<std::string> loaded;
};

}  // namespace ui
