// Chapter management, the group below the chapter list: adding and deleting
// chapters, and the copy, rename and merge of the chapter chosen in the list
// (the source) into the chapter typed in txtRename (the destination). Each
// operation runs in one transaction through the window's connection, so that
// a failed write or a kill leaves the bank as it was before, never a chapter
// half renamed, merged, copied or deleted; the statistics stay as they are
// until the next choice in the list.

#include <typeinfo>

#include "app/bank.h"
#include "contents/chapter_rows.h"
#include "contents/frmContents.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/editing.h"
#include "question_window/frmMain.h"
#include "question_window/session.h"

namespace ui {

using platform::EqualsIgnoreCase;
using platform::Trim;

namespace {

constexpr const char* kQuestionsOf = "SELECT * FROM Questions WHERE UPPER(Chapter) = ?";
constexpr const char* kChapterRowOf = "SELECT * FROM Chapters WHERE UPPER(Chapter) =  ?";
constexpr const char* kHistoryToRename = "SELECT * FROM Remember WHERE UPPER(Chapter) =  ?";
constexpr const char* kHistoryToDelete = "SELECT * FROM Remember WHERE UPPER(Chapter) = ?";
constexpr const char* kNoChapterChosen = "There is no chapter selected. Please create or select a chapter first.";

// Whether the last pass over the score history went through to its end.
bool historyDone = true;
// Whether the last copy or merge wrote its rows; a creation's closing message
// speaks of questions copied or merged only then.
bool moved = false;

platform::RecordSetPtr Select(class frmContents& w, const char* sql, const std::string& name) {
  return w.TQS8D ? w.TQS8D->SQLSelect(sql, {platform::UpperASCII(name)}) : nullptr;
}

// The key selects the source's questions, txtChapter names it and
// txtNewChapter selects its row and history: they must name one chapter, as
// a click in the list leaves them. "Find All", a new chapter's Save or the
// window's opening can leave them apart; then no chapter counts as chosen.
bool SourceChosen(class frmContents& w) {
  const std::string& source = w.txtNewChapter().Text();
  return !source.empty() && EqualsIgnoreCase(source, w.txtK().Text()) &&
         EqualsIgnoreCase(source, w.txtChapter().Text());
}

// The chapter column of every row gets the name. False when a write failed
// (or the selection did); the caller's transaction then undoes the rest.
bool MoveRows(const platform::RecordSetPtr& rows, const std::string& name) {
  if (!rows) return false;
  for (; !rows->AtEnd(); rows->MoveNext()) {
    rows->Edit();
    rows->SetField("Chapter", name);
    if (!rows->Update()) return false;
  }
  return true;
}

// Every row of the selection, from the first.
bool DeleteRows(const platform::RecordSetPtr& rows) {
  if (!rows) return false;
  rows->MoveFirst();
  while (!rows->AtEnd())
    if (!rows->DeleteRecord()) return false;
  return true;
}

// The destination's row in Chapters, its stored name into txtCheck. Names
// match without regard to case and surrounding blanks.
bool FindDestination(class frmContents& w) {
  platform::RecordSetPtr found = Select(w, kChapterRowOf, Trim(w.txtRename().Text()));
  const bool exists = found && !found->AtEnd();
  w.txtCheck().SetText(exists ? found->Field("Chapter") : "");
  return exists;
}

void EnterMode(class frmContents& w, const char* mode) {
  w.lblSelect().SetText(mode);
  w.lblSource().SetText("Source Chapter");
  w.txtRename().SetVisible(true);
  w.txtRename().SetFocus();
  w.lblDes().SetVisible(true);
  w.cmdRename().SetVisible(true);
  w.cmdRename().SetEnabled(true);
  for (platform::PushButton* b : {&w.cmdNew(), &w.cmdDelete(), &w.cmdInput(), &w.cmdMerge(), &w.cmdCopy()})
    b->SetEnabled(false);
}

// A copy or merge whose destination does not exist offers to create it with
// the add-chapter buttons, and then runs once more inside this run. False
// when the user declines.
bool CreateDestination(class frmContents& w, platform::PushButton& mode, bool merge) {
  if (!platform::AskYesNo("You have no chapter named " + w.txtRename().Text() +
                          ".\rWould you like me to create it for you?"))
    return false;
  const std::string target = w.txtRename().Text();
  w.cmdNew().SetEnabled(true);
  w.cmdSave().SetEnabled(true);
  w.cmdNew().Push();
  w.txtNewChapter().SetText(target);
  w.cmdSave().Push();
  mode.SetEnabled(true);
  w.cmdInput().SetEnabled(true);
  w.txtNewChapter().SetText(w.txtChapter().Text());
  // A chapter that could not be stored is not offered again and again.
  if (!FindDestination(w)) return true;
  moved = false;
  mode.Push();
  w.cmdRename().Push();
  // The nested run asked its own question; only questions really moved are announced.
  if (!moved) return true;
  const std::string created = " Chapter " + target + " has been created.\rAll " + w.txtChapter().Text();
  if (merge) platform::MsgBox(created + " questions have been merged with " + target + " questions.");
  else platform::MsgBox(created + " questions have been copied to " + target);
  return true;
}

void Rename(class frmContents& w) {
  if (!SourceChosen(w)) {
    platform::MsgBox("Please select a chapter on the list to rename.");
    return;
  }
  if (Trim(w.txtRename().Text()).empty()) {
    platform::MsgBox("Please type your new chapter name in the box.");
    w.txtRename().SetFocus();
    return;
  }
  if (platform::AskYesNo("Do you really want to rename chapter " + w.txtChapter().Text() + " to " +
                         w.txtRename().Text() + "? ")) {
    w.cmdDelete().SetEnabled(true);
    w.cmdNew().SetEnabled(true);
    w.cmdInput().SetEnabled(true);
    w.txtRename().SetVisible(false);
    w.cmdRename().SetVisible(false);
    if (FindDestination(w)) {
      platform::MsgBox("You have a chapter named  " + w.txtCheck().Text() +
                       " If you would like to merge these chapters, please click on the Merge Button.");
      w.cmdCancel().Push();
      return;
    }
    const std::string target = Trim(w.txtRename().Text());
    // The questions, the score history and the chapter row, all or none.
    const bool renamed =
        editing::AllOrNothing(w.TQS8D, "Chapter " + w.txtChapter().Text() + " was not renamed", [&w, &target] {
          if (!MoveRows(Select(w, kQuestionsOf, w.txtK().Text()), target)) return false;
          w.RenameRemember();
          if (!historyDone) return false;
          // The last session stored follows the name (Resume and the reports look it up by it).
          if (!w.TQS8D->SQLExecute("UPDATE Settings1 SET Chapter = ? WHERE UPPER(Chapter) = ?",
                                   {target, platform::UpperASCII(w.txtNewChapter().Text())}))
            return false;
          platform::RecordSetPtr row = Select(w, kChapterRowOf, w.txtNewChapter().Text());
          if (!row) return false;
          if (row->AtEnd()) return true;
          row->Edit();
          row->SetField("Chapter", target);
          return row->Update();
        });
    if (renamed) {
      // A drill of the chapter goes on under its new name.
      const std::string from = w.txtNewChapter().Text();
      if (drill::Session::Current().Drills(from))
        if (platform::Window* open = platform::Registry::Find(typeid(class frmMain)))
          static_cast<class frmMain*>(open)->RenameKey(from, target);
      drill::Session::Current().RenameChapter(from, target);
      w.LoadList();
      // The chapter stays chosen under its new name.
      w.SelectChapter(target);
    }
  }
  w.cmdCancel().Push();
}

// The source's questions go to the destination; its row, high score, study
// time and history stay, and it stays listed. A destination that does not
// exist is created first or the merge does not happen.
void Merge(class frmContents& w) {
  if (!SourceChosen(w)) {
    platform::MsgBox("Please select a chapter from the list to move questions from");
    return;
  }
  // A chapter without a name cannot be created, so nothing can move to it.
  if (Trim(w.txtRename().Text()).empty()) {
    platform::MsgBox("Please type in your detination chapter.");
    w.txtRename().SetFocus();
    return;
  }
  // Declining the creation cancels the merge: nothing moves to a name that
  // no chapter bears. The group stays in Merge mode with the name typed, as
  // a declined copy does.
  if (!FindDestination(w)) {
    CreateDestination(w, w.cmdMerge(), true);
    return;
  }
  if (platform::AskYesNo("Do you really want to merge chapter " + w.txtChapter().Text() + " with " +
                         w.txtRename().Text() + "? ")) {
    for (platform::PushButton* b : {&w.cmdDelete(), &w.cmdNew(), &w.cmdInput(), &w.cmdMerge(), &w.cmdCopy()})
      b->SetEnabled(true);
    w.txtRename().SetVisible(false);
    w.cmdRename().SetEnabled(false);
    const std::string target = Trim(w.txtRename().Text());
    // A drill of the chapter ends first, its results still to the chapter.
    const std::string from = w.txtK().Text();
    if (drill::Session::Current().Drills(from)) w.CloseQuestionWindow();
    // A list beside that holds its questions reads them again after the
    // move, its unsaved typing asked about first.
    class frmMain* beside = w.QuestionListHolding(from);
    if (beside && !beside->DraftMayLeave()) {
      w.cmdCancel().Push();
      return;
    }
    moved = editing::AllOrNothing(w.TQS8D, "The questions of " + w.txtChapter().Text() + " were not moved",
                                  [&w, &target] { return MoveRows(Select(w, kQuestionsOf, w.txtK().Text()), target); });
    if (moved) {
      drill::Session::Current().MoveChapter(from, target);
      if (beside) beside->ReadListAgain();
    }
  }
  w.cmdCancel().Push();
}

}  // namespace

// ---------------------------------------------------------------- the modes

void frmContents::cmdCopy_Action(platform::PushButton&) { EnterMode(*this, "Copy"); }
void frmContents::cmdInput_Action(platform::PushButton&) { EnterMode(*this, "Rename"); }
void frmContents::cmdMerge_Action(platform::PushButton&) { EnterMode(*this, "Merge"); }

// Back to rest; a chapter being added can still be saved.
void frmContents::cmdCancel_Action(platform::PushButton&) {
  for (platform::PushButton* b : {&cmdNew(), &cmdDelete(), &cmdInput(), &cmdMerge(), &cmdCopy()}) b->SetEnabled(true);
  txtRename().SetText("");
  cmdRename().SetVisible(false);
  txtRename().SetVisible(false);
  lblDes().SetVisible(false);
  lblSelect().SetText("");
  lblSource().SetText("Source");
  List1().SetFocus();
}

// "Commit": carries out the mode.
void frmContents::cmdRename_Action(platform::PushButton&) {
  const std::string mode = lblSelect().Text();
  if (EqualsIgnoreCase(mode, "Copy")) CallCopy();
  else if (EqualsIgnoreCase(mode, "Rename")) Rename(*this);
  else Merge(*this);
}

void frmContents::CheckList() { FindDestination(*this); }

// The copies get the source questions' texts, QNUM, notes, level, teaching
// text and Remember mark; no picture, video or other answer mark. The rows
// the copy inserts are not visited, so a chapter copied into itself doubles once.
void frmContents::CallCopy() {
  if (!platform::AskYesNo("Are you sure you want to copy the questions from " + txtChapter().Text() + " to " +
                          txtRename().Text() + "?"))
    return;
  if (!SourceChosen(*this)) {
    platform::MsgBox("Please select a chapter on the list to copy.");
    return;
  }
  if (Trim(txtRename().Text()).empty()) {
    platform::MsgBox("Please type in your detination chapter.");
    txtRename().SetFocus();
    return;
  }
  if (!FindDestination(*this)) {
    CreateDestination(*this, cmdCopy(), false);
    return;
  }
  const std::string target = Trim(txtRename().Text());
  // All the copies or none, so that a copy tried again after a failure does
  // not double the questions copied the first time.
  const bool copied =
      editing::AllOrNothing(TQS8D, "The questions of " + txtChapter().Text() + " were not copied", [this, &target] {
        rs = Select(*this, kQuestionsOf, txtK().Text());
        if (!rs) return false;
        // Each copy is a question of its own: a new ID, and a Call after the
        // bank's largest, so that no two questions share one.
        int64_t id = editing::NextQuestionID(TQS8D), call = editing::NextCall(TQS8D);
        for (; !rs->AtEnd(); rs->MoveNext()) {
          platform::DatabaseRecord r;
          r.Column("ID", platform::Str(id++));
          r.Column("Call", platform::Str(call++));
          for (const char* column : {"Question", "Answer", "QNUM", "A", "B", "C", "D"})
            r.Column(column, rs->Field(column));
          r.Column("Chapter", target);
          for (const char* column : {"Memo", "Remember", "Teach", "FF"}) r.Column(column, rs->Field(column));
          if (!TQS8D->InsertRecord("Questions", r)) return false;
        }
        return true;
      });
  if (!copied) return;
  moved = true;
  platform::MsgBox("Mission Accomplished\rAll questions have been copied from " + txtChapter().Text() + " to " +
                   txtRename().Text() + ".");
  cmdCancel().Push();
}

void frmContents::RenameRemember() {
  historyDone = MoveRows(Select(*this, kHistoryToRename, txtNewChapter().Text()), Trim(txtRename().Text()));
}

// The chapters in table order, none chosen.
void frmContents::LoadList() {
  List1().DeleteAllRows();
  rs = TQS8D ? TQS8D->SQLSelect("select ID, Chapter, Line from Chapters") : nullptr;
  ListChapters();
}

// The chapters of rs, a row each, added to the list in one change; how many.
size_t frmContents::ListChapters() {
  std::vector<std::vector<std::string>> chapters;
  for (; rs && !rs->AtEnd(); rs->MoveNext()) chapters.push_back({rs->Field("Chapter")});
  List1().AddRows(chapters);
  return chapters.size();
}

void frmContents::CallMessage() { platform::MsgBox("Cannot Delete Or Rename A Core Chapter"); }

// ---------------------------------------------------------------- add and delete

void frmContents::cmdNew_Action(platform::PushButton&) {
  txtNewChapter().SetText("");
  txtNewChapter().SetEnabled(true);
  cmdNew().SetEnabled(false);
  cmdSave().SetEnabled(true);
  cmdDelete().SetEnabled(false);
  txtNewChapter().SetFocus();
  lblSource().SetText("Enter New Chapter Name Below");
}

// Return or Enter in the new chapter's name saves the chapter while a new one
// is being named. The key ends here: passed on, it would push the window's
// default button, "New Questions".
bool frmContents::txtNewChapter_KeyDown(platform::TextField&, platform::EventArgs& a) {
  if (a.key != "\r" && a.key != std::string(1, char(3))) return false;
  if (cmdSave().Enabled()) cmdSave().Push();
  return true;
}

// A chapter without results ("E"), listed under its name as stored, so that
// choosing the new row finds the chapter. A name is needed, and one that a
// chapter bears already (in any case) is refused. The window works through a
// new connection from here on.
void frmContents::cmdSave_Action(platform::PushButton&) {
  platform::ConnectionPtr fresh = app::OpenBank();
  if (!fresh) {
    platform::MsgBox("Cannot open the database.  Aborting.");
    platform::Quit(0);
    return;
  }
  TQS8D = fresh;
  const std::string name = Trim(txtNewChapter().Text());
  if (name.empty()) {
    platform::MsgBox("Please type the name of the new chapter in the box.");
    txtNewChapter().SetFocus();
    return;
  }
  platform::RecordSetPtr taken = Select(*this, kChapterRowOf, name);
  if (!taken) {
    editing::Stored(false, TQS8D);
    return;
  }
  if (!taken->AtEnd()) {
    platform::MsgBox("You have a chapter named " + taken->Field("Chapter") + " already.");
    txtNewChapter().SetFocus();
    return;
  }
  platform::DatabaseRecord r;
  r.Column("Chapter", name);
  r.Column("Line", "E");
  if (!editing::Stored(TQS8D->InsertRecord("Chapters", r), TQS8D)) return;
  TQS8D->Commit();
  txtNewChapter().SetText(name);
  List1().AddRow(name);
  cmdSave().SetEnabled(false);
  cmdNew().SetEnabled(true);
  cmdDelete().SetEnabled(true);
}

// The chapter chosen, its questions and its score history; names match
// without regard to case.
void frmContents::cmdDelete_Action(platform::PushButton&) {
  if (!SourceChosen(*this)) {
    platform::MsgBox(kNoChapterChosen);
    return;
  }
  if (!platform::AskYesNo("Do you really want to delete chapter " + txtChapter().Text() +
                          "? This process will remove not only the chapter, but all the questions associated with "
                          "this chapter.  This process cannot be undone."))
    return;
  // The chapter is the row chosen in the list, found by its row in the bank
  // and deleted with its questions and history under the name as stored: a
  // name that is not UTF-8 is shown otherwise than it is stored.
  const int chosen = List1().ListIndex();
  const bool listed = chosen >= 0 && EqualsIgnoreCase(List1().List(chosen), txtNewChapter().Text());
  int64_t rowid = 0;
  std::string stored;
  const bool byRow = listed && chapter_rows::Find(*this, chosen, rowid, stored);
  const std::string name = byRow ? stored : txtNewChapter().Text();
  const std::string key = byRow ? stored : txtK().Text();
  // A drill of the chapter ends first: its results go nowhere else.
  if (drill::Session::Current().Drills(key)) CloseQuestionWindow();
  // A list beside that holds its questions (the whole bank, a random test)
  // drops them after the delete, its unsaved typing asked about first.
  class frmMain* beside = QuestionListHolding(key);
  if (beside && !beside->DraftMayLeave()) return;
  // The history, the questions and the chapter row, all or none: a failure
  // leaves the chapter listed with its questions, and it can be tried again.
  const bool deleted =
      editing::AllOrNothing(TQS8D, "Chapter " + txtChapter().Text() + " was not deleted", [&, this] {
        historyDone = DeleteRows(Select(*this, kHistoryToDelete, name));
        if (!historyDone || !DeleteRows(Select(*this, kQuestionsOf, key))) return false;
        platform::RecordSetPtr row = byRow ? TQS8D->SQLSelect("SELECT * FROM Chapters WHERE rowid = ?", {rowid})
                                           : Select(*this, kChapterRowOf, name);
        if (!row) return false;
        return row->AtEnd() || row->DeleteRecord();
      });
  if (!deleted) return;
  drill::Session::Current().ForgetChapter(key);
  if (beside) beside->ReadListAgain();
  if (listed) List1().RemoveRow(chosen);
  // The chapter is gone: no chapter is chosen.
  SelectChapter("");
  cmdDelete().SetEnabled(false);
}

void frmContents::DeleteRemember() {
  historyDone = DeleteRows(Select(*this, kHistoryToDelete, txtNewChapter().Text()));
}

}  // namespace ui
