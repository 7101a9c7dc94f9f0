// New questions and saving: "New" prepares an empty question numbered after
// the list and the bank, "Save" inserts it, "Update" stores the question
// shown.

#include <algorithm>

#include "app/bank_reports.h"
#include "bank/question.h"
#include "bank/questions.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

using drill::Is;
using platform::Format;
using platform::Trim;

namespace {

int64_t WholeNumber(const std::string& text) { return platform::ToInteger(platform::Val(text)); }

constexpr const char* kNewNotStored =
    "The question on screen is a new one and is not in the question bank yet.  Please push \"Save\" to store it.";
// Also after its chapter was renamed or merged: storing the chapter shown
// would put the question back under a name no chapter bears.
constexpr const char* kGone =
    "The question on screen no longer exists in the question bank as it was shown (its chapter may have been "
    "deleted, renamed or merged since), so your changes were not stored.  Please choose its chapter again.";

}  // namespace

namespace editing {

std::string FieldText(class frmMain& w, const bank::QuestionColumn& column) {
  platform::Control* control = *column.field ? w.Find(column.field) : nullptr;
  if (auto* field = dynamic_cast<platform::TextField*>(control)) return field->Text();
  if (auto* label = dynamic_cast<platform::Label*>(control)) return label->Text();
  return "";
}

bool FieldChanged(class frmMain& w, const bank::QuestionColumn& column) {
  if (!*column.field) return false;
  // The session mark's label shows the position's mark, not the column:
  // it is written where it differs from what the question stores.
  if (!(column.uses & bank::kShown)) return Trim(FieldText(w, column)) != w.draft().loaded.Of(column);
  return FieldText(w, column) != w.draft().shown.Of(column);
}

std::string StoredFieldText(class frmMain& w, const bank::QuestionColumn& column) {
  return FieldChanged(w, column) ? Trim(FieldText(w, column)) : w.draft().loaded.Of(column);
}

bool StoreFields(class frmMain& w, Store which) {
  // While a new question is composed the fields are not the current row's:
  // writing them there would overwrite the question shown before "New".
  if (w.Mode() == EditorMode::New) {
    platform::MsgBox(kNewNotStored);
    return false;
  }
  if (RefuseSavedList(w)) return false;
  frmMain::KeptRow row(w);
  if (!row || row->AtEnd() || row->BOF()) {
    platform::MsgBox("There is no question on screen to store.");
    return false;
  }
  // The fields belong to the question loaded into them, not to whatever
  // row the list stands on now.
  if (!row->Rowid() || row->Field("ID") != w.draft().id || row->Rowid() != w.draft().row) {
    platform::MsgBox(kGone);
    return false;
  }
  if (!AnswerAndLevelValid(w)) return false;
  const std::vector<std::string> columns = StoredColumns(which);
  // A correction another program made to the question (its answer letter, a
  // choice) since it was shown is not written over, in a column the user
  // did not touch either: the typing stays on screen to be made again on
  // the question as it is now.
  if (!StillAsHeld(w, *row, EveryColumn(*row), kChangesKept)) return false;
  w.lblB().SetText(Format(double(WholeNumber(w.txtQNUM().Text())), "0"));

  // Only what changed is written: a column the user did not touch keeps the
  // bytes stored, which its field may hold cut or rewritten.
  const bank::Question before = bank::Question::FromRow(*row);
  row->Edit();
  std::string notes;
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (std::find(columns.begin(), columns.end(), c.column) == columns.end()) continue;
    if (FieldChanged(w, c)) row->SetField(c.column, Trim(FieldText(w, c)));
    if (c.value == &bank::Question::notes) notes = StoredFieldText(w, c);
  }
  // Written only over the row that still holds this question, each column
  // written as the window's row holds it: SQLite hands a deleted row's rowid
  // to the next row inserted (a chapter copy, say), and the ID of the bank's
  // last question to the next one saved; and another program's change made
  // between the check above and this write is not written over either.
  if (!row->UpdateIfStill(GuardColumns(EveryColumn(*row)))) {
    if (w.TQS8D->LastFailure() == platform::Connection::Failure::NoRow)
      platform::MsgBox(kGone);
    else
      app::TellChangeRefused(kBankNotChanged, w.TQS8D.get());
    return false;
  }
  if (which == Store::Update) w.DraftNotesStored(notes);
  TellSideWindowsStored(*row->Rowid(), before, bank::Question::FromRow(*row));
  return true;
}

void ReturnToStored(class frmMain& w, Store which, const std::vector<int64_t>& joining) {
  const int64_t m = WholeNumber(w.txtQNUM().Text());
  // Back to the question stored, found by its row: copies of a question
  // share its number within a chapter, and another question may share its
  // ID.
  const std::optional<int64_t> stored = w.draft().row;
  if (which == Store::Update) w.SetMouseCursor(1);
  w.ReloadList(stored, 1, joining);
  w.SetMouseCursor(0);
  w.lblB().SetText(Format(double(m), "0"));
  w.ApplyControlStates(control_states::AfterStore(w.Mode()));
}

bool StoreShownQuestion(class frmMain& w, Store which) {
  if (!StoreFields(w, which)) return false;
  ReturnToStored(w, which, {});
  return true;
}

}  // namespace editing

// An empty question of the chapter shown, numbered after the chapter's
// questions and after the bank's. Its notes start from the notes last stored.
void frmMain::cmdNew_Action(platform::PushButton&) {
  // A saved list's rows are copies, and a question saved beside them would
  // have no place in the list: the bank's chapter is where questions are
  // added, as it is where they are changed and deleted.
  if (editing::RefuseSavedList(*this)) return;
  if (!DraftMayLeave()) return;
  // A choice made for the question shown before is no answer to the new one.
  verdict_.clear();
  SetEditorMode(EditorMode::New);
  ApplyControlStates(control_states::Begins(EditorMode::New));
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (c.onNew) Get<platform::TextField>(c.field).SetText(c.onNew);
  CallFonts();
  txtNotes().SetText(draft_.notesStored);
  ShowChoicesForMode();
  txtCount().SetText(Format(rs ? rs->RecordCount() : 0, "0"));
  // A window opened on an empty chapter shows no chapter: the key names it.
  const std::string chapter =
      txtChapter().Text().empty() && !bank::IsWholeBankKey(txtK().Text()) ? txtK().Text() : txtChapter().Text();
  // After the chapter's largest number: the list's count repeats a number
  // when a narrower list (one level, the missed questions) is loaded.
  txtQNUM().SetText(platform::Str(bank::NextQuestionNumber(TQS8D, chapter)));
  // After the bank's largest Call: its count would repeat a Call once a
  // chapter has been deleted.
  txtCall().SetText(platform::Str(bank::NextCall(TQS8D)));
  txtQuestion().SetFocus();
  txtRemember().SetText("R");
  if (cmdCopy().Visible()) cmdCopy().SetEnabled(false);
  DraftIsNew(chapter);
}

// Inserts the new question, which then shows as the last of its chapter (or
// of the whole bank, for "All"). The answer is a letter A to D and the level
// 1 or 2; anything else is refused before anything is stored.
void frmMain::cmdSave_Action(platform::PushButton&) { SaveNewQuestion(); }

bool frmMain::SaveNewQuestion() {
  if (Mode() != EditorMode::New) {
    platform::MsgBox("There is no new question on screen to save.  Please push \"New\" first.");
    return false;
  }
  if (!editing::AnswerAndLevelValid(*this)) return false;
  // A question goes only into a chapter that exists: one without its
  // Chapters row is in no chapter list.
  const std::string chapter = Trim(draft_.chapter);
  platform::RecordSetPtr row = bank::ChapterRow(TQS8D, chapter);
  if (!row) return app::TellChangeRefused(editing::kBankNotChanged, TQS8D.get());
  if (row->AtEnd()) {
    platform::MsgBox("There is no chapter named " + chapter +
                     " in the question bank any more, so the new question cannot be saved there.  Please choose a "
                     "chapter from the table of contents.");
    return false;
  }
  // Numbered as the chapter and the bank stand now, which another window or
  // program may have added to since "New".
  txtQNUM().SetText(platform::Str(bank::NextQuestionNumber(TQS8D, chapter)));
  const bank::NextNumbers next = bank::NextIDAndCall(TQS8D);
  txtCall().SetText(platform::Str(next.call));

  platform::DatabaseRecord r;
  r.Column("ID", platform::Str(next.id));
  r.Column("Chapter", chapter);
  std::string notes;
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (!(c.uses & bank::kSave)) continue;
    r.Column(c.column, editing::StoredFieldText(*this, c));
    if (c.value == &bank::Question::notes) notes = editing::StoredFieldText(*this, c);
  }
  // A failed insert keeps the new question on screen, still to be saved.
  const std::optional<int64_t> inserted = TQS8D ? TQS8D->InsertRecord("Questions", r) : std::nullopt;
  if (!inserted) return app::TellChangeRefused(editing::kBankNotChanged, TQS8D.get());
  DraftNotesStored(notes);
  SetEditorMode(EditorMode::Unlocked);
  ApplyControlStates(control_states::NewEnds());

  // The new question joins the list drilled, as its last position: by the
  // row its insert gave it, since another question may hold its ID.
  ReloadList(inserted, rs ? rs->RecordCount() + 1 : 1, {*inserted});
  ShowBankSize();

  ApplyControlStates(control_states::NewSaved());
  txtCount().SetText(Format(rs ? rs->RecordCount() : 0, "0"));
  if (cmdCopy().Visible()) cmdCopy().SetEnabled(true);
  return true;
}

void frmMain::cmdSave2_Action(platform::PushButton&) { editing::StoreShownQuestion(*this, editing::Store::Update); }

// Nothing shows or pushes this button; it stores like "Update" with the
// Remember mark in place of the teaching text, picture, level and mark.
void frmMain::cmdUpdate_Action(platform::PushButton&) {
  editing::StoreShownQuestion(*this, editing::Store::HiddenUpdate);
}

}  // namespace ui
