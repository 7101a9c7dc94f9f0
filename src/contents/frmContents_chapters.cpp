// Chapter management, the group below the chapter list: adding and deleting
// chapters, and the copy, rename and merge of the chapter chosen in the list
// (the source) into the chapter typed in txtRename (the destination). The
// handlers gather the user's choice and ask the user's questions; each
// operation is the bank's (contents/chapters.h), one transaction, run with
// the editor's draft, the running session, the question window's list and
// the hub's selection told around it (contents/chapter_change.h).

#include "app/bank.h"
#include "bank/keys.h"
#include "contents/chapter_change.h"
#include "contents/chapters.h"
#include "contents/frmContents.h"
#include "contents/frmContents_chapter_rows.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace ui {

using chapters::Outcome;
using platform::EqualsIgnoreCase;
using platform::Trim;

namespace {

constexpr const char* kNoChapterChosen = "There is no chapter selected. Please create or select a chapter first.";
constexpr const char* kNotStored = "The question bank could not be changed";
constexpr const char* kWholeBankName =
    "All is the name of the whole question bank, so no chapter can take it. Please type another name for the chapter.";

// The key selects the source's questions, txtChapter names it and
// txtNewChapter selects its row and history: they must name one chapter, as
// a click in the list leaves them. "Find All", a new chapter's Save or the
// window's opening can leave them apart; then no chapter counts as chosen.
bool SourceChosen(class frmContents& w) {
  const std::string& source = w.txtNewChapter().Text();
  return !source.empty() && EqualsIgnoreCase(source, w.txtK().Text()) &&
         EqualsIgnoreCase(source, w.txtChapter().Text());
}

// The chapter chosen, by its name as stored and its row in the bank: a name
// that is not UTF-8 is shown otherwise than it is stored, and the text shown
// would name no chapter. The name shown when the row no longer matches.
struct Source {
  std::string name;
  int64_t row = 0;
};
Source ChosenSource(class frmContents& w) {
  Source source{w.txtNewChapter().Text(), 0};
  const int chosen = w.List1().ListIndex();
  std::string stored;
  int64_t rowid = 0;
  if (chosen >= 0 && EqualsIgnoreCase(w.List1().List(chosen), source.name) &&
      chapter_rows::Find(w, chosen, rowid, stored))
    source = {stored, rowid};
  return source;
}

// A chapter name typed that the whole bank answers to ("All", in any case or
// spacing) is refused with the typing kept, to be corrected: a chapter under
// it would be taken for the whole bank by every list, figure and history row.
bool RefusedAsWholeBank(platform::TextField& typed) {
  if (!bank::IsWholeBankKey(typed.Text())) return false;
  platform::MsgBox(kWholeBankName);
  typed.SetFocus();
  return true;
}

// Whether the operation was carried out; a failed write is told at once,
// while the connection still holds the reason.
bool Told(const chapters::Result& r, const std::string& failure, class frmContents& w) {
  if (r.outcome == Outcome::Failed) app::ReportFailedWrite(failure, w.TQS8D.get());
  return r.Done();
}

// The destination's row in Chapters, its stored name into txtCheck. Names
// match without regard to case and surrounding blanks.
bool FindDestination(class frmContents& w) {
  const chapters::Result found = chapters::FindChapter(w.TQS8D, w.txtRename().Text());
  w.txtCheck().SetText(found.Done() ? found.name : "");
  return found.Done();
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

bool Merge(class frmContents& w);
bool Copy(class frmContents& w);

// A copy or merge whose destination does not exist offers to create it, and
// then runs once more, asking its own question. True when the offer was
// taken up (the run ends there), false when the user declined it.
bool CreateDestination(class frmContents& w, bool merge) {
  if (!platform::AskYesNo("You have no chapter named " + w.txtRename().Text() +
                          ".\rWould you like me to create it for you?"))
    return false;
  const std::string target = w.txtRename().Text();
  const chapters::Result added = chapters::AddChapter(w.TQS8D, target);
  if (added.Done()) chapter_change::Added(w, added.name);
  else if (added.outcome != Outcome::Taken && !Told(added, kNotStored, w)) return true;
  // A chapter that could not be stored is not offered again and again.
  if (!FindDestination(w)) return true;
  // Only questions really moved are announced: the second run may be declined.
  if (!(merge ? Merge(w) : Copy(w))) return true;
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
  if (RefusedAsWholeBank(w.txtRename())) return;
  if (platform::AskYesNo("Do you really want to rename chapter " + w.txtChapter().Text() + " to " +
                         w.txtRename().Text() + "? ")) {
    w.cmdDelete().SetEnabled(true);
    w.cmdNew().SetEnabled(true);
    w.cmdInput().SetEnabled(true);
    w.txtRename().SetVisible(false);
    w.cmdRename().SetVisible(false);
    const std::string failure = "Chapter " + w.txtChapter().Text() + " was not renamed";
    const chapters::Result renamed =
        FindDestination(w) ? chapters::Result{Outcome::Taken, w.txtCheck().Text(), 0}
                           : chapter_change::Rename(w, ChosenSource(w).name, w.txtRename().Text());
    if (renamed.outcome == Outcome::Taken)
      platform::MsgBox("You have a chapter named  " + renamed.name +
                       " If you would like to merge these chapters, please click on the Merge Button.");
    else
      Told(renamed, failure, w);
  }
  w.cmdCancel().Push();
}

// The destination typed for a merge or a copy, found in Chapters. A chapter
// without a name cannot be created, so nothing can go to it; a name no
// chapter bears is offered for creation, which runs the operation once more
// itself. Declining cancels: the group stays in its mode with the name typed.
bool DestinationExists(class frmContents& w, bool merge) {
  if (Trim(w.txtRename().Text()).empty()) {
    platform::MsgBox("Please type in your detination chapter.");
    w.txtRename().SetFocus();
    return false;
  }
  if (RefusedAsWholeBank(w.txtRename())) return false;
  if (FindDestination(w)) return true;
  CreateDestination(w, merge);
  return false;
}

// The source's questions go to the destination; its row, high score, study
// time and history stay, and it stays listed. A destination that does not
// exist is created first or the merge does not happen. True when questions
// were moved.
bool Merge(class frmContents& w) {
  if (!SourceChosen(w)) {
    platform::MsgBox("Please select a chapter from the list to move questions from");
    return false;
  }
  if (!DestinationExists(w, true)) return false;
  bool moved = false;
  if (platform::AskYesNo("Do you really want to merge chapter " + w.txtChapter().Text() + " with " +
                         w.txtRename().Text() + "? ")) {
    for (platform::PushButton* b : {&w.cmdDelete(), &w.cmdNew(), &w.cmdInput(), &w.cmdMerge(), &w.cmdCopy()})
      b->SetEnabled(true);
    w.txtRename().SetVisible(false);
    w.cmdRename().SetEnabled(false);
    moved = Told(chapter_change::Merge(w, ChosenSource(w).name, w.txtRename().Text()),
                 "The questions of " + w.txtChapter().Text() + " were not moved", w);
  }
  w.cmdCancel().Push();
  return moved;
}

// The copies get the source questions' texts, QNUM, notes, level, teaching
// text and Remember mark (chapters::CopyChapter). The question is asked
// before any check. True when the questions were copied.
bool Copy(class frmContents& w) {
  if (!platform::AskYesNo("Are you sure you want to copy the questions from " + w.txtChapter().Text() + " to " +
                          w.txtRename().Text() + "?"))
    return false;
  if (!SourceChosen(w)) {
    platform::MsgBox("Please select a chapter on the list to copy.");
    return false;
  }
  if (!DestinationExists(w, false)) return false;
  if (!Told(chapter_change::Copy(w, ChosenSource(w).name, w.txtRename().Text()),
            "The questions of " + w.txtChapter().Text() + " were not copied", w))
    return false;
  platform::MsgBox("Mission Accomplished\rAll questions have been copied from " + w.txtChapter().Text() + " to " +
                   w.txtRename().Text() + ".");
  w.cmdCancel().Push();
  return true;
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
  if (EqualsIgnoreCase(mode, "Copy")) Copy(*this);
  else if (EqualsIgnoreCase(mode, "Rename")) Rename(*this);
  else Merge(*this);
}

// The chapters in table order, none chosen.
void frmContents::LoadList() {
  List1().DeleteAllRows();
  rs = TQS8D ? TQS8D->SQLSelect("select ID, Chapter, Line from Chapters") : nullptr;
  AddChapterRows();
}

// The chapters of rs, a row each, added to the list in one change; how many.
size_t frmContents::AddChapterRows() {
  std::vector<std::vector<std::string>> chapters;
  for (; rs && !rs->AtEnd(); rs->MoveNext()) chapters.push_back({rs->Field("Chapter")});
  List1().AddRows(chapters);
  return chapters.size();
}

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
  platform::ConnectionPtr fresh = app::OpenBankOrQuit();
  if (!fresh) return;
  TQS8D = fresh;
  const chapters::Result added = chapters::AddChapter(TQS8D, txtNewChapter().Text());
  if (added.outcome == Outcome::NoName || added.outcome == Outcome::Taken || added.outcome == Outcome::WholeBank) {
    if (added.outcome == Outcome::NoName) platform::MsgBox("Please type the name of the new chapter in the box.");
    else if (added.outcome == Outcome::WholeBank) platform::MsgBox(kWholeBankName);
    else platform::MsgBox("You have a chapter named " + added.name + " already.");
    txtNewChapter().SetFocus();
    return;
  }
  if (!Told(added, kNotStored, *this)) return;
  txtNewChapter().SetText(added.name);
  chapter_change::Added(*this, added.name);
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
  const std::string failure = "Chapter " + txtChapter().Text() + " was not deleted";
  const Source source = ChosenSource(*this);
  Told(chapter_change::Delete(*this, source.name, source.row), failure, *this);
}

}  // namespace ui
