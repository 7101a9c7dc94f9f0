#pragma once
// The editor's draft: what the question fields hold and in which mode the
// editor is. The question window owns one (frmMain_editing_draft.cpp); its
// status label shows the mode, and every decision about the mode asks the
// draft, never the label's text.

#include <cstdint>
#include <optional>
#include <string>

#include "bank/question.h"

namespace ui {

// Locked: the question is drilled, its fields read-only. Unlocked: the
// stored question may be changed. New: the fields hold a question not yet in
// the bank, which only "Save" stores.
enum class EditorMode { Locked, Unlocked, New };

// The status label's text for a mode: "Locked", "Unlocked" or "New".
const char* ModeCaption(EditorMode mode);

// What the fields were loaded with, and the stored question they belong to.
// A store writes a column only where its field no longer shows what it
// showed once loaded: the user typed there (or the program set it, as an
// answer sets the session mark); every other column keeps the bytes stored,
// which a field may not give back as they are (a text area turns CR LF into
// LF and a no-break space into a blank, a field cannot hold invalid UTF-8).
struct Draft {
  EditorMode mode = EditorMode::Locked;
  // The stored question's ID (as `loaded.id`), or "" for a new one; the
  // chapter a new question goes to.
  std::string id, chapter;
  // The stored question's row in the list it was read from; none for a new
  // question, a row without one or none shown.
  std::optional<int64_t> row;
  // The question as read from its row by the column table. For a new
  // question: the question before it, with what "New" put in the fields
  // over it (its notes carried over from the notes last stored).
  bank::Question loaded;
  // What each field of the table showed once loaded, by its column: typing
  // is seen against it, never against the stored bytes.
  bank::Question shown;
  // The notes last stored by "Update" or "Save", as stored: "New" starts
  // from them.
  std::string notesStored;
};

}  // namespace ui
