// Saved question lists: "CL" stores the loaded list as copies in the Clone
// table under the next list number, with the session's results and the
// question on screen; "R" opens the panel `CanRecall` that lists the saved
// lists and loads or deletes them. A loaded list is drilled on its copies, so
// answers mark the Clone rows and leave the bank's questions alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bank_reports.h"
#include "bank/question.h"
#include "bank/transaction.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/frmMain_place.h"
#include "question_window/frmMain_selection.h"

namespace ui {

using namespace selection;
using drill::Session;

namespace {

// Each is followed by the reason.
const char* const kNotSaved = "The question list could not be saved";
const char* const kNotDeleted = "The saved session could not be deleted";

// The panel's row of a stored row: number, time, date, chapter, score.
std::vector<std::string> PanelRow(const platform::RecordSet& saved) {
  return {saved.Field("BookMark"), saved.Field("Time"), saved.Field("Date"), saved.Field("Chapter"),
          saved.Field("Score")};
}

// Deletes the rows of a selection, all of them or none (one transaction).
// False when the database refused a row; the user has been told.
bool DeleteRows(Main& w, const std::string& sql, const platform::SqlParams& params) {
  return app::AllOrNothing(w.TQS8D, kNotDeleted, [&w, &sql, &params] {
    platform::RecordSetPtr rows = Select(w, sql, params);
    if (!rows) return false;
    for (rows->MoveFirst(); !rows->AtEnd();)
      if (!rows->DeleteRecord()) return false;
    return true;
  });
}

// Nothing chosen in the panel: neither Load nor Delete has a list to act on.
void ChooseNoList(Main& w) {
  w.txtID().SetText("");
  w.txtChapter2().SetText("");
  w.cmdLoad().SetEnabled(false);
  w.cmdDelete2().SetEnabled(false);
}

// Whether the window drills the saved list of a number (any saved list for
// the empty number): its rows are Clone rows of that Bookmark.
bool DrillsSavedList(Main& w, const std::string& number) {
  const platform::RecordSet* list = w.List();
  if (!list || !platform::EqualsIgnoreCase(list->SourceTable(), "Clone") || list->RecordCount() == 0) return false;
  if (number.empty()) return true;
  if (!list->BOF() && !list->AtEnd()) return Upper(list->Field("Bookmark")) == Upper(number);
  // Off its rows (a walk past an end): the first row tells, and the list
  // stands where it stood.
  Main::KeptRow kept(w);
  kept->MoveFirst();
  return Upper(kept->Field("Bookmark")) == Upper(number);
}

// The list drilled was deleted: its rows are gone, and an answer would mark
// nothing. The chapter of its questions (or the whole bank) is drilled
// instead, from its first question.
void LeaveDeletedList(Main& w) {
  if (bank::IsWholeBankKey(w.txtK().Text())) Load(w, drill::kWholeBankQuery);
  else Load(w, drill::kChapterQuery, {Upper(w.txtK().Text())});
}

}  // namespace

// ---------------------------------------------------------------- saving

// Each question of the list is copied as its row holds it, with the list's
// figures as the window shows them; the window stays on the question it
// showed, under the same position.
void frmMain::cmdClone_Action(platform::PushButton&) {
  // The copies are the questions as the bank holds them: typing on screen
  // is saved or given up first.
  if (!DraftMayLeave()) return;
  SetMouseCursor(1);
  txtLastClone().SetText(txtCall().Text());
  lblB().SetText(platform::Format(platform::ToInteger(platform::Val(txtSet().Text())), "0"));

  // The number after that of the last stored row; 1 for an empty table.
  cl = Select(*this, kSavedRowsWithResume);
  if (!cl) {
    SetMouseCursor(0);
    return;
  }
  cl->MoveLast();
  txtCloneNum().SetText(cl->Field("BookMark"));
  txtCloneNum().SetText(platform::Format(platform::Val(txtCloneNum().Text()) + 1, "0"));

  auto field = [](platform::TextField& f) { return platform::Trim(f.Text()); };
  // The whole list or nothing of it: a list cut short is never left behind
  // as if it were saved.
  const bool saved = app::AllOrNothing(TQS8D, kNotSaved, [&] {
    BorrowedList walk(*this);
    for (walk.First(); !walk.AtEnd(); walk.Next()) {
      // The question as its row holds it; the list's own figures as the
      // window shows them.
      const bank::Question question = walk.Question();
      platform::DatabaseRecord copy;
      for (const bank::QuestionColumn& c : bank::QuestionColumns())
        if (c.uses & bank::kSavedList) copy.Column(c.column, platform::Trim(question.Of(c)));
      copy.Column("Right", field(txtCorrect()));
      copy.Column("Wrong", field(txtIncorrect()));
      copy.Column("Date", platform::Trim(lblDate().Text()));
      copy.Column("Time", platform::Trim(lblTime().Text()));
      copy.Column("Score", field(txtScore()));
      copy.Column("Bookmark", field(txtCloneNum()));
      copy.Column("MarkLast", field(txtLastClone()));
      if (!TQS8D->InsertRecord("Clone", copy)) return false;
    }
    return true;
  });
  if (saved) platform::MsgBox("Cloning Operation Completed");
  SetMouseCursor(0);
}

// ---------------------------------------------------------------- the panel

// One panel row per saved list: a list's rows are stored together, so a row
// is added wherever the number changes. The first stored row is added before
// the end is tested, so an empty table shows one row of empty cells.
void frmMain::cmdRecall_Action(platform::PushButton&) {
  cmdCancel1().Push();
  Canvas1().SetVisible(false);
  GroupBox14().SetVisible(false);
  cmdRecall().SetEnabled(false);
  cmdClone().SetEnabled(false);
  CanRecall().SetVisible(true);

  List2().DeleteAllRows();
  ChooseNoList(*this);
  const char* headings[] = {"ID", "Time", "Date", "Chapter", "Score"};
  for (int column = 0; column < 5; ++column) List2().SetHeading(column, headings[column]);
  platform::RecordSetPtr saved = Select(*this, kSavedRows);
  if (!saved) return;
  saved->MoveFirst();
  List2().AddRow(PanelRow(*saved));
  txtLook().SetText(saved->Field("BookMark"));
  for (; !saved->AtEnd(); saved->MoveNext()) {
    if (saved->Field("BookMark") != txtLook().Text()) List2().AddRow(PanelRow(*saved));
    txtLook().SetText(saved->Field("BookMark"));
  }
}

void frmMain::List2_Change(platform::ListBox& list) {
  const int row = list.ListIndex();
  if (row < 0) return ChooseNoList(*this);
  txtID().SetText(list.Cell(row, 0));
  txtChapter2().SetText(list.Cell(row, 3));
  const bool chosen = !txtChapter2().Text().empty();
  cmdLoad().SetEnabled(chosen);
  cmdDelete2().SetEnabled(chosen);
}

// The row of empty cells loads nothing: a double-click only pushes an enabled Load.
void frmMain::List2_DoubleClick(platform::ListBox&) {
  if (!DraftMayLeave()) return;
  if (!cmdLoad().Enabled()) return;
  Canvas1().SetVisible(true);
  cmdLoad().Push();
}

// The chapter's name shows the list chosen; nothing is done with what is
// typed over it, so Return does nothing here. The key ends in the panel:
// passed on, it would push the window's default button and step the drill
// behind the panel.
bool frmMain::txtChapter2_KeyDown(platform::TextField&, platform::EventArgs& a) { return platform::ReturnCommits(a); }

void frmMain::List2_MouseEnter(platform::ListBox& list) { list.SetMouseCursor(2); }
void frmMain::CanRecall_MouseEnter(platform::Canvas& panel) { panel.SetMouseCursor(0); }

void frmMain::cmdCancel2_Action(platform::PushButton&) {
  CanRecall().SetVisible(false);
  GroupBox14().SetVisible(true);
  Canvas1().SetVisible(true);
  cmdClone().SetEnabled(true);
  cmdRecall().SetEnabled(true);
}

// ---------------------------------------------------------------- loading and deleting

// The saved list becomes the drilled list under its questions' chapter, with
// the results it was saved with (its first row holds them and the resume
// point), at the question that was shown when it was saved. The position is
// the question's place in the saved list (not its number in the chapter), so
// that stepping on ends at the list's true end; a resume point no longer in
// the list resumes at its first question.
void frmMain::cmdLoad_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (!platform::AskYesNo("Are you sure you would like to resume Saved Session " + txtID().Text() + "? ")) return;
  // The session that was saved goes on: the running one ends first, with its
  // own answers, and the list is read after that.
  const bool continued = Session::Current().Continue(*this, [this]() -> std::optional<Session::Continuation> {
    platform::RecordSetPtr list =
        Select(*this, "SELECT * FROM Clone WHERE UPPER(Bookmark) = ? ORDER BY rowid", {Upper(txtID().Text())});
    if (!list) return std::nullopt;
    list->MoveFirst();
    const std::string right = list->Field("Right"), wrong = list->Field("Wrong");
    const std::string resume = list->Field("MarkLast");
    int position = 1;
    while (!list->AtEnd() && list->Field("Call") != resume) list->MoveNext();
    if (!list->AtEnd()) position = list->Position() + 1;
    list->MoveFirst();
    // The list's chapter, or "All" for a list of several: the key the
    // session's results go to.
    std::string chapter = list->Field("Chapter");
    for (; !list->AtEnd(); list->MoveNext())
      if (!platform::EqualsIgnoreCase(list->Field("Chapter"), chapter)) chapter = drill::kAll;
    // The copies of a chapter deleted since are still the user's list, but
    // no chapter takes their results: they are drilled as the whole bank's,
    // as are those of a chapter named after the whole bank.
    if (bank::IsWholeBankKey(chapter) || !ChapterExists(*this, chapter)) chapter = drill::kAll;
    list->MoveFirst();
    LoadDrillList(list, chapter, position);
    txtLastClone().SetText(resume);
    return Session::Continuation{chapter, platform::StoredNumber(right), platform::StoredNumber(wrong), ""};
  });
  if (!continued) return GoOnAfterAFailedContinue();
  CanRecall().SetVisible(false);
  GroupBox14().SetVisible(true);
  Canvas1().SetVisible(true);
  cmdRecall().SetEnabled(true);
  cmdClone().SetEnabled(true);
}

// The rows go through a selection of their own: the drilled list stays as it
// was, unless it is the saved list deleted.
void frmMain::cmdDelete2_Action(platform::PushButton&) {
  if (!platform::AskYesNo("Do you really want to delete Session ID " + txtID().Text() + "? ")) return;
  const bool loaded = DrillsSavedList(*this, txtID().Text());
  const bool deleted = DeleteRows(*this, "SELECT * FROM Clone WHERE UPPER(Bookmark) =  ?", {Upper(txtID().Text())});
  if (!deleted) return;  // nothing was deleted: the list drilled stays
  if (loaded) LeaveDeletedList(*this);
  if (List2().ListIndex() >= 0) List2().RemoveRow(List2().ListIndex());
  // The deleted list's number must not stay behind for Load or Delete.
  List2().SetListIndex(-1);
  ChooseNoList(*this);
}

void frmMain::cmdDeleteAll_Action(platform::PushButton&) {
  if (!platform::AskYesNo("Do you really want to delete all save Sessions? ")) return;
  const bool loaded = DrillsSavedList(*this, "");
  const bool deleted = DeleteRows(*this, kSavedRows, {});
  if (!deleted) return;  // nothing was deleted: the list drilled stays
  if (loaded) LeaveDeletedList(*this);
  List2().DeleteAllRows();
  ChooseNoList(*this);
}

}  // namespace ui
