// Chapter management, the group below the chapter list: adding and deleting
// chapters, and the copy, rename and merge of the chapter chosen in the list
// (the source) into the chapter typed in txtRename (the destination). The
// handlers gather the user's choice and ask the user's questions; each
// operation is the bank's (bank/chapters.h), one transaction, run with
// the editor's draft, the running session, the question window's list and
// the hub's selection told around it (app/chapter_change.h). The
// group's mode, which lblSelect shows, is frmContents::ChapterGroup, and
// what each mode shows is one table.

#include <iterator>

#include "app/bank_file.h"
#include "app/chapter_change.h"
#include "bank/chapters.h"
#include "bank/keys.h"
#include "contents/frmContents.h"
#include "contents/frmContents_chapter_rows.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace ui {

using bank::chapters::Outcome;
using platform::EqualsIgnoreCase;
using platform::Trim;

namespace {

constexpr const char* kNoChapterChosen = "There is no chapter selected. Please create or select a chapter first.";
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
  std::optional<int64_t> row;  // none when the name alone finds it
};
Source ChosenSource(class frmContents& w) {
  Source source{w.txtNewChapter().Text(), std::nullopt};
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

// The destination's row in Chapters, its stored name into txtCheck. Names
// match without regard to case and surrounding blanks.
bool FindDestination(class frmContents& w) {
  const bank::chapters::Result found = bank::chapters::FindChapter(w.TQS8D, w.txtRename().Text());
  w.txtCheck().SetText(found.Done() ? found.name : "");
  return found.Done();
}

// The operation on the chapter chosen, into the chapter typed; a failure
// is told there.
bank::chapters::Result RunOnChosen(class frmContents& w, chapter_change::Operation operation) {
  const Source source = ChosenSource(w);
  return chapter_change::Run(w, operation, {source.name, w.txtChapter().Text(), source.row, w.txtRename().Text()});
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
  const bank::chapters::Result added = chapter_change::Run(w, chapter_change::Operation::Add, {.to = target});
  if (!added.Done() && added.outcome != Outcome::Taken) return true;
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
    const bank::chapters::Result renamed = FindDestination(w) ? bank::chapters::Result{Outcome::Taken, w.txtCheck().Text(), 0}
                                                        : RunOnChosen(w, chapter_change::Operation::Rename);
    if (renamed.outcome == Outcome::Taken)
      platform::MsgBox("You have a chapter named  " + renamed.name +
                       " If you would like to merge these chapters, please click on the Merge Button.");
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
                         w.txtRename().Text() + "? "))
    moved = RunOnChosen(w, chapter_change::Operation::Merge).Done();
  w.cmdCancel().Push();
  return moved;
}

// The copies get the source questions' texts, QNUM, notes, level, teaching
// text and Remember mark (bank::chapters::CopyChapter). The question is asked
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
  if (!RunOnChosen(w, chapter_change::Operation::Copy).Done()) return false;
  platform::MsgBox("Mission Accomplished\rAll questions have been copied from " + w.txtChapter().Text() + " to " +
                   w.txtRename().Text() + ".");
  w.cmdCancel().Push();
  return true;
}

}  // namespace

// ---------------------------------------------------------------- the modes

namespace {

// What the group shows in each mode: lblSelect names it and lblSource says
// what the chosen chapter is. At rest the buttons that start something are
// enabled and the destination (its field, its label, "Commit") is hidden; in
// a mode the starters wait and the destination is asked for. While a new
// chapter is named, "Add New Chapter" and "Delete Chapter" wait and "Save"
// is offered; once it is saved they are back and "Save" waits. A row leaves
// what it does not name (nullptr, Leaves) as it was: a chapter being added
// can still be saved after Cancel.
enum class Sets { Leaves, On, Off };  // enabled, for buttons; shown, for the destination
enum class Focus { Stays, List, Destination, NewChapterName };
struct GroupState {
  frmContents::ChapterGroup group;
  const char* select;
  const char* source;
  Sets addAndDelete;  // kAddAndDelete enabled
  Sets modes;         // kModes enabled
  Sets save;          // cmdSave enabled
  Sets destination;   // kDestination shown (and "Commit" enabled with it); hidden, the name typed is cleared
  Focus focus;        // the new chapter's name is emptied and enabled before it takes the focus
};
using Group = frmContents::ChapterGroup;
constexpr GroupState kGroupStates[] = {
    {Group::Rest, "", "Source", Sets::On, Sets::On, Sets::Leaves, Sets::Off, Focus::List},
    {Group::Copy, "Copy", "Source Chapter", Sets::Off, Sets::Off, Sets::Leaves, Sets::On, Focus::Destination},
    {Group::Rename, "Rename", "Source Chapter", Sets::Off, Sets::Off, Sets::Leaves, Sets::On, Focus::Destination},
    {Group::Merge, "Merge", "Source Chapter", Sets::Off, Sets::Off, Sets::Leaves, Sets::On, Focus::Destination},
    {Group::Adding, nullptr, "Enter New Chapter Name Below", Sets::Off, Sets::Leaves, Sets::On, Sets::Leaves,
     Focus::NewChapterName},
    {Group::Added, nullptr, nullptr, Sets::On, Sets::Leaves, Sets::Off, Sets::Leaves, Focus::Stays},
};
constexpr const char* kAddAndDelete[] = {"cmdNew", "cmdDelete"};
constexpr const char* kModes[] = {"cmdInput", "cmdMerge", "cmdCopy"};
constexpr const char* kDestination[] = {"txtRename", "lblDes", "cmdRename"};

// One row per mode, in the order of ChapterGroup.
constexpr bool OneStateEach() {
  for (size_t i = 0; i < std::size(kGroupStates); ++i)
    if (size_t(kGroupStates[i].group) != i) return false;
  return std::size(kGroupStates) == size_t(Group::Added) + 1;
}
static_assert(OneStateEach(), "each mode of the chapter group has its row, in the order of ChapterGroup");

}  // namespace

// The mode's row of the table.
void frmContents::SetChapterGroup(ChapterGroup group) {
  const GroupState& state = kGroupStates[size_t(group)];
  if (state.select) lblSelect().SetText(state.select);
  if (state.source) lblSource().SetText(state.source);
  auto enable = [this](const auto& buttons, Sets sets) {
    if (sets != Sets::Leaves)
      for (const char* button : buttons) Get<platform::PushButton>(button).SetEnabled(sets == Sets::On);
  };
  enable(kAddAndDelete, state.addAndDelete);
  enable(kModes, state.modes);
  if (state.save != Sets::Leaves) cmdSave().SetEnabled(state.save == Sets::On);
  if (state.destination != Sets::Leaves)
    for (const char* control : kDestination) Get<platform::Control>(control).SetVisible(state.destination == Sets::On);
  // The mode "Commit" carries out goes with the destination: adding a
  // chapter leaves it.
  if (state.destination != Sets::Leaves) chapterGroup_ = group;
  if (state.destination == Sets::On) cmdRename().SetEnabled(true);
  if (state.destination == Sets::Off) txtRename().SetText("");
  switch (state.focus) {
    case Focus::List: List1().SetFocus(); break;
    case Focus::Destination: txtRename().SetFocus(); break;
    case Focus::NewChapterName:
      txtNewChapter().SetText("");
      txtNewChapter().SetEnabled(true);
      txtNewChapter().SetFocus();
      break;
    case Focus::Stays: break;
  }
}

void frmContents::cmdCopy_Action(platform::PushButton&) { SetChapterGroup(ChapterGroup::Copy); }
void frmContents::cmdInput_Action(platform::PushButton&) { SetChapterGroup(ChapterGroup::Rename); }
void frmContents::cmdMerge_Action(platform::PushButton&) { SetChapterGroup(ChapterGroup::Merge); }
void frmContents::cmdCancel_Action(platform::PushButton&) { SetChapterGroup(ChapterGroup::Rest); }

// "Commit": carries out the mode.
void frmContents::cmdRename_Action(platform::PushButton&) {
  switch (chapterGroup_) {
    case ChapterGroup::Copy: Copy(*this); break;
    case ChapterGroup::Rename: Rename(*this); break;
    case ChapterGroup::Merge: Merge(*this); break;
    case ChapterGroup::Rest: break;  // "Commit" is hidden at rest
    case ChapterGroup::Adding:
    case ChapterGroup::Added: break;  // never the mode: they leave it
  }
}

// The chapters in table order, none chosen.
void frmContents::LoadList() {
  List1().DeleteAllRows();
  rs = TQS8D ? TQS8D->SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid") : nullptr;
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

void frmContents::cmdNew_Action(platform::PushButton&) { SetChapterGroup(ChapterGroup::Adding); }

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
  const bank::chapters::Result added =
      chapter_change::Run(*this, chapter_change::Operation::Add, {.to = txtNewChapter().Text()});
  if (added.outcome == Outcome::NoName || added.outcome == Outcome::Taken || added.outcome == Outcome::WholeBank) {
    if (added.outcome == Outcome::NoName) platform::MsgBox("Please type the name of the new chapter in the box.");
    else if (added.outcome == Outcome::WholeBank) platform::MsgBox(kWholeBankName);
    else platform::MsgBox("You have a chapter named " + added.name + " already.");
    txtNewChapter().SetFocus();
    return;
  }
  if (!added.Done()) return;
  txtNewChapter().SetText(added.name);
  SetChapterGroup(ChapterGroup::Added);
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
  const Source source = ChosenSource(*this);
  chapter_change::Run(*this, chapter_change::Operation::Delete, {source.name, txtChapter().Text(), source.row});
}

}  // namespace ui
