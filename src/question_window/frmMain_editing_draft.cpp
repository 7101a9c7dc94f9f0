// The editor's draft: whether the question fields hold a new question or a
// stored one, and whether they hold typing not yet saved. Every road that
// leaves the question shown or loads other texts into the fields asks it
// first, so that typing is stored where it belongs or given up on the
// user's word, never dropped in silence nor written over another question.

#include "platform/seams.h"
#include "platform/window.h"
#include "question_window/drill.h"
#include "question_window/editing.h"
#include "question_window/frmMain.h"

namespace ui {

using drill::Is;

namespace {

constexpr const char* kSaveNew =
    "The new question on screen has not been saved.  Do you want to save it now?  (No throws it away.)";
constexpr const char* kSaveChanges =
    "The question on screen has changes that are not saved.  Do you want to save them now?  (No throws them "
    "away.)";

std::vector<std::string> FieldTexts(class frmMain& w) {
  std::vector<std::string> texts;
  for (platform::TextField* f : editing::EditableFields(w)) texts.push_back(f->Text());
  return texts;
}

// New-entry mode ends: the editor is unlocked on the stored question again,
// every way out offered.
void EndNewEntry(class frmMain& w) {
  w.lblState().SetText("Unlocked");
  w.AddMode = false;
  w.UnlockStuff();
  w.cmdSave2().SetEnabled(false);
  w.cmdNext().SetVisible(true);
  w.cmdTeach().SetVisible(true);
  w.cmdSpell().SetVisible(true);
}

}  // namespace

namespace editing {

void DraftIsNew(class frmMain& w, const std::string& chapter) {
  w.draft.fresh = true;
  w.draft.id.clear();
  w.draft.chapter = chapter;
  w.draft.loaded = FieldTexts(w);
}

}  // namespace editing

// While locked nothing can be typed (the level check's "1" is no typing).
bool frmMain::DraftHasTyping() {
  if (Is(lblState().Text(), "Locked")) return false;
  return FieldTexts(*this) != draft.loaded;
}

void frmMain::DraftShowsStored() {
  draft.fresh = false;
  draft.chapter.clear();
  draft.id = AtQuestion() ? rs->Field("ID") : "";
  draft.loaded = FieldTexts(*this);
  if (Is(lblState().Text(), "New")) EndNewEntry(*this);
}

bool frmMain::DraftMayLeave() {
  if (!DraftHasTyping()) {
    // A new question not typed into is given up: the fields show the stored
    // question again, and a later Save cannot insert a copy of it.
    if (draft.fresh) UpdateDisplay();
    return true;
  }
  if (draft.fresh) {
    if (platform::AskYesNo(kSaveNew)) return SaveNewQuestion();
    UpdateDisplay();
    return true;
  }
  if (platform::AskYesNo(kSaveChanges)) return editing::StoreShownQuestion(*this, editing::Store::Update);
  // Thrown away on the user's word: the stored texts come back, and with
  // them every way out that the pending edit had closed.
  UpdateDisplay();
  if (Is(lblState().Text(), "Unlocked")) {
    UnlockStuff();
    cmdSave2().SetEnabled(false);
    cmdNext().SetVisible(true);
  }
  return true;
}

}  // namespace ui
