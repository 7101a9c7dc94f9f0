// The question editor's lock: unlocking and locking from the status label and
// the Questions menu, the pending edit that follows every change of the
// fields' text, the level check, the spell checker's marking and context menu, the
// spell check itself; and the helpers the editor's other files share.

#include "question_window/frmMain_editing.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "bank/question.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/spellcheck.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"

namespace ui {

using drill::Is;
using platform::EventArgs;

namespace editing {

std::vector<platform::TextField*> FieldsFor(class frmMain& w, bank::Use use) {
  std::vector<platform::TextField*> fields;
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (c.uses & use) fields.push_back(&w.Get<platform::TextField>(c.field));
  return fields;
}

std::vector<platform::TextField*> EditableFields(class frmMain& w) { return FieldsFor(w, bank::kEditable); }

std::vector<std::string> StoredColumns(Store which) {
  return bank::ColumnsFor(which == Store::Update ? bank::kUpdate : bank::kHiddenUpdate);
}

std::vector<std::string> GuardColumns(const std::vector<std::string>& columns) {
  std::vector<std::string> guard = {"ID", "Chapter", "Question"};
  for (const std::string& c : columns)
    if (std::find(guard.begin(), guard.end(), c) == guard.end()) guard.push_back(c);
  return guard;
}

std::vector<std::string> EveryColumn(const platform::RecordSet& row) {
  std::vector<std::string> every;
  const bank::QuestionRows fields(row);
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (fields.FieldOf(c)) every.push_back(c.column);
  return every;
}

// The question named as the user knows it: by its number in its chapter.
void TellChanged(const std::string& number, const std::string& chapter, const std::string& outcome) {
  const std::string n = platform::Trim(number);
  const std::string question = n.empty() ? std::string("A question") : "Question " + n;
  platform::MsgBox(question + " of chapter " + platform::Trim(chapter) +
                   " was changed in the question bank by another program since it was shown, so " + outcome);
}

bool StillAsHeld(class frmMain& w, const platform::RecordSet& row, const std::vector<std::string>& columns,
                 const std::string& outcome) {
  if (!w.TQS8D || !row.HasRowid()) return true;
  platform::RecordSetPtr bank = w.TQS8D->SQLSelect("SELECT * FROM Questions WHERE rowid = ?", {*row.Rowid()});
  // A read that fails decides nothing; the guarded write still does.
  if (!bank || bank->AtEnd()) return true;
  // Another question by now (SQLite gave the rowid of a deleted question to
  // a new one; its chapter was renamed): the guarded write finds the
  // question gone and says so.
  for (const char* name : {"ID", "Chapter", "Question"})
    if (bank->Field(name) != row.Field(name)) return true;
  bool same = true;
  for (const std::string& column : columns) same = same && bank->Field(column) == row.Field(column);
  if (same) return true;
  TellChanged(row.Field("QNUM"), row.Field("Chapter"), outcome);
  return false;
}

std::string ColumnNotStored(const std::string& what) {
  std::string thing = what;
  if (!thing.empty()) thing[0] = char(std::tolower(static_cast<unsigned char>(thing[0])));
  return thing + " was not stored.  Please choose the chapter again to see the question as it is now.";
}

bool SavedListLoaded(class frmMain& w) { return w.List() && Is(w.List()->SourceTable(), "Clone"); }

bool RefuseSavedList(class frmMain& w) {
  if (!SavedListLoaded(w)) return false;
  platform::MsgBox(
      "A saved question list is loaded, and its questions are copies.  Please choose a chapter from the chapter "
      "list to change its questions.");
  return true;
}

bool AnswerAndLevelValid(class frmMain& w) {
  const std::string answer = platform::Trim(w.txtAnswer().Text());
  if (answer.size() != 1 || std::string("ABCDabcd").find(answer[0]) == std::string::npos) {
    platform::MsgBox("Please enter a letter answer in the answer box.");
    w.txtAnswer().SetFocus();
    return false;
  }
  const std::string level = platform::Trim(w.txtLevel().Text());
  if (level != "1" && level != "2") {
    platform::MsgBox("You must enter a level of either 1 or 2.");
    w.txtLevel().SetFocus();
    return false;
  }
  return true;
}

std::string MediaFile(const std::string& folder, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return "";
  const std::string dir = platform::FindIgnoringCase(platform::Child(platform::ApplicationFolder(), folder));
  return platform::Child(dir, name);
}

// The fields belong to the question loaded into them: the list's row
// counts only while it is that question.
BankQuestion ShownQuestion(class frmMain& w) {
  const platform::RecordSet* list = w.List();
  if (w.Mode() == EditorMode::New || SavedListLoaded(w) || !list || list->BOF() || list->AtEnd() ||
      list->Field("ID") != w.draft().id || !list->HasRowid() || list->Rowid() != w.draft().row)
    return {};
  return {list->Rowid(), w.draft().id, bank::Question::FromRow(*list)};
}

bool SameQuestion(const bank::Question& a, const bank::Question& b) {
  return a.id == b.id && a.question == b.question;
}

std::string ShownQuestionName(class frmMain& w) {
  if (ShownQuestion(w).None()) return "";
  return "Question " + platform::Trim(w.txtQNUM().Text()) + " of " + platform::Trim(w.txtChapter().Text());
}

bool RefuseNoBankQuestion(class frmMain& w) {
  if (!ShownQuestion(w).None()) return false;
  if (RefuseSavedList(w)) return true;
  if (w.Mode() == EditorMode::New)
    platform::MsgBox(
        "The question on screen is a new one and is not in the question bank yet.  Please push \"Save\" to store "
        "it.");
  else
    platform::MsgBox("There is no question on screen to store.");
  return true;
}

}  // namespace editing

namespace {

constexpr const char* kNoEditingOfAll =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a single "
    "chapter to edit add or delete questions.";

// "Copy" goes with the notes panel: it shows only while the panel is open
// and the editor unlocked. The notes area's own flag stays set while its
// panel is hidden, so the panel decides whether the notes are on screen.
void ApplyCopyButton(class frmMain& w) {
  if (w.grpNotes().Visible() && w.txtNotes().Visible()) w.cmdCopy().SetVisible(w.Mode() == EditorMode::Unlocked);
}

// A field that gains the focus joins the checker's list (again, if it is on
// it already), and every field on the list gets its misspelled words marked.
void MarkOnFocus(platform::SpellCheckTextArea& area) {
  platform::SpellChecker::AddField(area);
  platform::SpellChecker::MarkFields();
}

constexpr const char* kSpellingLocked =
    "The questions are locked, so Spell Check can not correct them.  Please choose \"Unlock Questions\" from the "
    "Questions menu first.";

// Locked, the texts are the stored question's and nothing changes them: the
// check is refused before a correction is made, since no save or update is
// offered to store one. Unlocked or new, the dialog's replacements are set
// by code, which raises no text change: the ways off the question are
// derived again from what the fields now hold, and a correction is typing.
void SpellCheckQuestion(class frmMain& w) {
  if (w.Mode() == EditorMode::Locked) {
    platform::MsgBox(kSpellingLocked);
    return;
  }
  platform::RunSpellCheckDialog(editing::FieldsFor(w, bank::kSpelled));
  w.FollowDraft();
}

// A level typed that is not 1 or 2 is refused and becomes "1".
void CheckTypedLevel(class frmMain& w) {
  const char* refusal = nullptr;
  if (!platform::IsNumeric(w.txtLevel().Text())) {
    refusal = "You must enter either 1 or 2";
  } else {
    // A fraction between the two is no level either.
    const double level = platform::Val(w.txtLevel().Text());
    if (level < 1 || level > 2 || (level > 1 && level < 2)) refusal = "You must enter a level of either 1 or 2.";
  }
  if (!refusal) return;
  platform::MsgBox(refusal);
  w.txtLevel().SetText("1");
}

}  // namespace

// ---------------------------------------------------------------- the lock

// Locked, the correct letter stays shown, read-only; the navigation is left
// as it is either way.
void frmMain::SetEditorLock(EditorMode mode) {
  for (platform::TextField* f : editing::EditableFields(*this)) f->SetReadOnly(mode == EditorMode::Locked);
  SetEditorMode(mode);
  ApplyControlStates(control_states::Begins(mode));
  FollowDraft();
  ApplyCopyButton(*this);
  ShowChoicesForMode();
}

// With the whole bank loaded the label refuses in every state; in the state
// "New" it does nothing.
bool frmMain::lblState_MouseDown(platform::Label&, EventArgs&) {
  if (bank::IsWholeBankKey(txtK().Text())) {
    platform::MsgBox(kNoEditingOfAll);
    return false;
  }
  if (Mode() == EditorMode::Locked) SetEditorLock(EditorMode::Unlocked);
  else if (Mode() == EditorMode::Unlocked && DraftMayLeave())
    SetEditorLock(EditorMode::Locked);
  return false;
}

// A new question being composed is unlocked already: it stays in new-entry
// mode, so that its typing can only be saved as a new question.
bool frmMain::_QuestionsUnlockQuestions_Action() {
  if (bank::IsWholeBankKey(txtK().Text())) {
    platform::MsgBox(kNoEditingOfAll);
    return false;
  }
  if (Mode() != EditorMode::New) SetEditorLock(EditorMode::Unlocked);
  return false;
}

// Typing not saved is saved first or given up on the user's word; a new
// question being composed ends its new-entry mode, and the fields show the
// stored question again.
bool frmMain::_QuestionsLockQuestions_Action() {
  if (!DraftMayLeave()) return false;
  if (Mode() == EditorMode::New) UpdateDisplay();
  SetEditorLock(EditorMode::Locked);
  return false;
}

void frmMain::ShowChoicesForMode() {
  if (Is(txtOption().Text(), drill::kShowOnlyCorrect) && Mode() == EditorMode::Locked) CallAnswerShow();
  else ShowAllChoices();
}

// ---------------------------------------------------------------- the pending edit

// The pending edit is whether the fields differ from the question as
// loaded, taken again after the text changed, whatever changed it: a key, the
// Edit menu, a spelling correction, a drop. A key that changes nothing (an
// arrow, "x" then Backspace) leaves every way out open.
void frmMain::FollowDraft() { ApplyControlStates(control_states::Pending(Mode(), DraftHasTyping())); }

void frmMain::EditableField_TextChange(platform::Control&) { FollowDraft(); }

// Return in a one-line field the editor unlocks (the letter, the level)
// commits nothing and ends there: passed on, it would push the window's
// default button ("Teach") over the edit.
bool frmMain::EditableField_KeyDown(platform::TextField&, EventArgs& a) { return platform::ReturnCommits(a); }

// The level typed is 1 or 2. A refused text becomes "1"; it is stored with
// the next save or update only, which check it once more (a text such as
// "1." passes while it is typed). Locked, the field holds the stored level,
// which no key changes: nothing is checked, and a stored level other than 1
// or 2 is not rewritten. Whatever the branch, the ways off the question
// follow what the fields now hold: the "1" is set by code, which raises no
// change, and may undo the typing that closed them.
void frmMain::txtLevel_KeyUp(platform::TextField&, EventArgs&) {
  if (Mode() != EditorMode::Locked) CheckTypedLevel(*this);
  FollowDraft();
}

// ---------------------------------------------------------------- spelling

void frmMain::txtQuestion_GotFocus(platform::SpellCheckTextArea& a) { MarkOnFocus(a); }
void frmMain::txtA_GotFocus(platform::SpellCheckTextArea& a) { MarkOnFocus(a); }
void frmMain::txtB_GotFocus(platform::SpellCheckTextArea& a) { MarkOnFocus(a); }
void frmMain::txtD_GotFocus(platform::SpellCheckTextArea& a) { MarkOnFocus(a); }

// After the checker's own items for the word under the pointer come the Edit
// menu's Copy, Paste and Cut; the platform carries them out on the notes.
bool frmMain::txtNotes_SpellChecker_ConstructContextualMenu(platform::SpellCheckTextArea&, EventArgs& a) {
  if (a.menu) {
    a.menu->Append(EditCopy().Text());
    a.menu->Append(EditPaste().Text());
    a.menu->Append(EditCut().Text());
  }
  return true;
}

// Corrections stay in the fields until a save or an update stores them.
void frmMain::cmdSpell_Action(platform::PushButton&) { SpellCheckQuestion(*this); }

bool frmMain::_SpellCheck_Action() {
  SpellCheckQuestion(*this);
  return false;
}

}  // namespace ui
