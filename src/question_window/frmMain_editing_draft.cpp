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

// What the fields of the table show now, by column; with `use`, only the
// columns of that use.
bank::Question FieldTexts(class frmMain& w, unsigned use = 0) {
  bank::Question texts;
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (*c.field && (!use || (c.uses & use))) texts.Of(c) = editing::FieldText(w, c);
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

// The mode is New already: "New" set it before preparing the fields, which
// now hold what the new question starts from (the notes last stored carried
// over as they were stored).
void frmMain::DraftIsNew(const std::string& chapter) {
  draft_.id.clear();
  draft_.row.reset();
  draft_.chapter = chapter;
  draft_.shown = FieldTexts(*this);
  const std::string notes = draft_.notesStored;
  draft_.loaded = draft_.shown;
  draft_.loaded.notes = notes;
}

std::string frmMain::LoadedText(platform::TextField& field) {
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (field.Name() == c.field) return draft_.shown.Of(c);
  return field.Text();
}

// While locked no road changes the texts: the fields are read-only, Spell
// Check is refused and the level is not checked.
bool frmMain::DraftHasTyping() {
  if (Mode() == EditorMode::Locked) return false;
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if ((c.uses & bank::kEditable) && editing::FieldText(*this, c) != draft_.shown.Of(c)) return true;
  return false;
}

// New-entry mode, if it was on, ends: the editor is unlocked on the stored
// question again, every way out offered.
void frmMain::DraftShowsStored() {
  draft_.chapter.clear();
  draft_.loaded = AtQuestion() ? bank::Question::FromRow(*rs) : bank::Question{};
  draft_.id = draft_.loaded.id;
  draft_.row = AtQuestion() ? rs->Rowid() : std::nullopt;
  draft_.shown = FieldTexts(*this);
  if (Mode() != EditorMode::New) return;
  SetEditorMode(EditorMode::Unlocked);
  ApplyControlStates(control_states::AfterStore(EditorMode::Unlocked));
  ApplyControlStates(control_states::NewEnds());
}

void frmMain::DraftColumnStored(const char* column, const std::string& value) {
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (c.column != std::string(column)) continue;
    draft_.loaded.Of(c) = value;
    auto* field = dynamic_cast<platform::TextField*>(Find(c.field));
    if (!field) return;
    const std::string typing = field->Text();
    const bool typed = typing != draft_.shown.Of(c);
    field->SetText(value);
    draft_.shown.Of(c) = field->Text();
    if (typed) field->SetText(typing);
    FollowDraft();
    return;
  }
}

void frmMain::DraftNotesStored(const std::string& notes) { draft_.notesStored = notes; }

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
