// The editor's draft: whether the question fields hold a new question or a
// stored one, and whether they hold typing not yet saved. Every road that
// leaves the question shown or loads other texts into the fields asks it
// first, so that typing is stored where it belongs or given up on the
// user's word, never dropped in silence nor written over another question.

#include "platform/seams.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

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

}  // namespace

const char* ModeCaption(EditorMode mode) {
  switch (mode) {
    case EditorMode::Locked: return "Locked";
    case EditorMode::Unlocked: return "Unlocked";
    case EditorMode::New: return "New";
  }
  return "";
}

void frmMain::SetEditorMode(EditorMode mode) {
  draft_.mode = mode;
  lblState().SetText(ModeCaption(mode));
}

// The mode is New already: "New" set it before preparing the fields.
void frmMain::DraftIsNew(const std::string& chapter) {
  draft_.id.clear();
  draft_.chapter = chapter;
  draft_.loaded = FieldTexts(*this);
}

// A field the editor does not type into holds its loaded text still.
std::string frmMain::LoadedText(platform::TextField& field) {
  const std::vector<platform::TextField*> fields = editing::EditableFields(*this);
  for (size_t i = 0; i < fields.size() && i < draft_.loaded.size(); ++i)
    if (fields[i] == &field) return draft_.loaded[i];
  return field.Text();
}

// While locked no road changes the texts: the fields are read-only, Spell
// Check is refused and the level is not checked.
bool frmMain::DraftHasTyping() {
  if (Mode() == EditorMode::Locked) return false;
  return FieldTexts(*this) != draft_.loaded;
}

// New-entry mode, if it was on, ends: the editor is unlocked on the stored
// question again, every way out offered.
void frmMain::DraftShowsStored() {
  draft_.chapter.clear();
  draft_.id = AtQuestion() ? rs->Field("ID") : "";
  draft_.loaded = FieldTexts(*this);
  if (Mode() != EditorMode::New) return;
  SetEditorMode(EditorMode::Unlocked);
  ApplyControlStates(control_states::AfterStore(EditorMode::Unlocked));
  ApplyControlStates(control_states::NewEnds());
}

void frmMain::DraftColumnStored(platform::TextField& field, const std::string& value) {
  const std::vector<platform::TextField*> fields = editing::EditableFields(*this);
  for (size_t i = 0; i < fields.size() && i < draft_.loaded.size(); ++i) {
    if (fields[i] != &field) continue;
    const bool typed = field.Text() != draft_.loaded[i];
    const std::string typing = field.Text();
    field.SetText(value);
    draft_.loaded[i] = field.Text();
    if (typed) field.SetText(typing);
    FollowDraft();
    return;
  }
  field.SetText(value);
}

// Why this way: docs/reliability.md, "Typing in the editor not yet saved is asked about".
bool frmMain::DraftMayLeave() {
  if (!DraftHasTyping()) {
    // A new question not typed into is given up: the fields show the stored
    // question again, and a later Save cannot insert a copy of it. Whatever
    // a change that came to nothing had closed opens again.
    if (Mode() == EditorMode::New) UpdateDisplay();
    FollowDraft();
    return true;
  }
  if (Mode() == EditorMode::New) {
    if (platform::AskYesNo(kSaveNew)) return SaveNewQuestion();
    UpdateDisplay();
    return true;
  }
  if (platform::AskYesNo(kSaveChanges)) return editing::StoreShownQuestion(*this, editing::Store::Update);
  // Thrown away on the user's word: the stored texts come back, and with
  // them every way out that the pending edit had closed.
  UpdateDisplay();
  if (Mode() == EditorMode::Unlocked) ApplyControlStates(control_states::AfterStore(EditorMode::Unlocked));
  return true;
}

}  // namespace ui
