// Random tests of a chosen size from the chapter, from the whole bank or from
// several chapters picked in the chapter chooser `canChapters`, and the
// search of the whole bank for a text.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/frmInput.h"
#include "app/hub.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_selection.h"

namespace ui {

using namespace selection;
using drill::Is;
using platform::EventArgs;

namespace {

const char* const kNotNumeric = "You must enter a numeric value.";

// The count of questions the number-entry dialog wrote, as a whole number.
int64_t CountOf(const std::string& text) { return platform::ToInteger(platform::Val(text)); }

// The number-entry dialog asks for the size; its "Ok" calls back.
void AskForCount(const char* mode) { frmInput().Ask("How Many Questions Would Like For This Test?", mode); }

}  // namespace

// ---------------------------------------------------------------- chapter and whole bank

bool frmMain::_RandomFromCurrent_Action() {
  if (!DraftMayLeave()) return false;
  AskForCount("1");
  return false;
}

bool frmMain::_RandomAll_Action() {
  if (!DraftMayLeave()) return false;
  AskForCount("2");
  return false;
}

// "Current Chapter" with all chapters loaded draws from the whole bank, as
// "All" means everywhere else in the window.
void frmMain::CallRandomChapter() {
  if (bank::IsWholeBankKey(txtK().Text())) {
    Load(*this, "select * from Questions order by random() limit ?", {CountOf(txtInput().Text())});
    return;
  }
  Load(*this, "select * from Questions WHERE UPPER(Chapter) = ? order by random() limit ?",
       {Upper(txtK().Text()), CountOf(txtInput().Text())});
}

// The session is one over the whole bank from now on.
void frmMain::CallRandomAll() {
  LoadAs(*this, drill::kAll, "select * from Questions order by random() limit ?", {CountOf(txtInput().Text())});
}

// ---------------------------------------------------------------- several chapters

// The chooser takes the question area's place.
bool frmMain::_RandomMultiple_Action() {
  if (!DraftMayLeave()) return false;
  cmdCancel2().Push();
  canChapters().SetVisible(true);
  Canvas1().SetVisible(false);
  cmdLoadList().Push();
  return false;
}

// Every chapter into the left list but those chosen before, which stay on
// the right: a chapter is chosen once.
void frmMain::cmdLoadList_Action(platform::PushButton&) {
  List11().DeleteAllRows();
  std::set<std::string> chosen;
  for (int row = 0; row < List12().ListCount(); ++row) chosen.insert(Upper(platform::Trim(List12().List(row))));
  if (platform::RecordSetPtr chapters = Select(*this, "select ID, Chapter, Line from Chapters ORDER BY rowid")) {
    for (chapters->MoveFirst(); !chapters->AtEnd(); chapters->MoveNext())
      if (!chosen.count(Upper(platform::Trim(chapters->Field("Chapter"))))) List11().AddRow(chapters->Field("Chapter"));
  }
  NZ = 0;
  txtCount2().SetText(platform::Format(NZ, "0"));
}

void frmMain::cmdClear_Action(platform::PushButton&) {
  List11().DeleteAllRows();
  List12().DeleteAllRows();
  // The list itself stays; its next display writes the true count again.
  txtCount().SetText("0");
  cmdLoadList().Push();
}

void frmMain::cmdCancel1_Action(platform::PushButton&) {
  canChapters().SetVisible(false);
  Canvas1().SetVisible(true);
  for (platform::Control* choice : {static_cast<platform::Control*>(&txtA()), static_cast<platform::Control*>(&txtB()),
                                    static_cast<platform::Control*>(&txtC()), static_cast<platform::Control*>(&txtD())})
    choice->SetVisible(true);
}

void frmMain::List11_Change(platform::ListBox& list) { txtList().SetText(list.Text()); }
void frmMain::List12_Change(platform::ListBox& list) { txtList().SetText(list.Text()); }

// A chapter moves by a double-click on its row. Without a selected row in
// the list clicked nothing moves, whatever the other list left in txtList.
// Once its row is gone nothing stays selected, so that the next double-click
// cannot move the chapter just moved a second time.
void frmMain::List11_DoubleClick(platform::ListBox& list) {
  if (txtList().Text().empty() || list.ListIndex() < 0) return;
  List12().AddRow(txtList().Text());
  list.RemoveRow(list.ListIndex());
  list.SetListIndex(-1);
  ++NZ;
  txtCount2().SetText(platform::Format(NZ, "0"));
}

void frmMain::List12_DoubleClick(platform::ListBox& list) {
  if (txtList().Text().empty() || list.ListIndex() < 0) return;
  List11().AddRow(txtList().Text());
  list.RemoveRow(list.ListIndex());
  list.SetListIndex(-1);
  --NZ;
  txtCount2().SetText(platform::Format(NZ, "0"));
}

void frmMain::List11_MouseEnter(platform::ListBox& list) { list.SetMouseCursor(2); }
void frmMain::List12_MouseEnter(platform::ListBox& list) { list.SetMouseCursor(2); }

// The right list takes dropped text, and a drop changes nothing: chapters
// move by double-click only.
void frmMain::List12_Open(platform::ListBox& list) { list.ApplyProp({"AcceptTextDrop", true}); }
void frmMain::List12_DropObject(platform::ListBox&, EventArgs&) {}

void frmMain::cmdHelp_Action(platform::PushButton& help) {
  if (Is(help.Caption(), "Help")) {
    platform::Speak(
        "To make a random test from multiple chapters, double click on a chapter title in the left list box and it "
        "will transfer to the right list box.",
        false);
    platform::Speak("Then enter the number of questions you would like to select from your chapters.", false);
    platform::Speak("Finally, click the Create Test Button.", false);
    help.SetCaption("Stop");
  } else if (Is(help.Caption(), "Stop")) {
    platform::Speak(" ", true);
    help.SetCaption("Help");
  }
}

// Return or Enter in the panel's fields pushes its own default button,
// "Create Test". The key is taken here, so that the window's default button
// does not run as well (over the new list, or over the drill behind the
// panel).
bool frmMain::txtNum_KeyDown(platform::TextField&, EventArgs& key) {
  return platform::ReturnCommits(key, &cmdCreate());
}
bool frmMain::txtCount2_KeyDown(platform::TextField&, EventArgs& key) {
  return platform::ReturnCommits(key, &cmdCreate());
}

// A chapter named after the whole bank is not drilled: its rename is offered
// instead, and the chooser stays as it is.
void frmMain::cmdCreate_Action(platform::PushButton&) {
  for (int row = 0; row < List12().ListCount(); ++row)
    if (app::hub::RefuseChapterNamedAll(List12().List(row))) return;
  if (!DraftMayLeave()) return;
  // The same test as the number-entry dialog's: a whole number of at least one
  // question (a negative LIMIT would mean no limit at all).
  const int64_t count = CountOf(txtNum().Text());
  if (!platform::IsNumeric(txtNum().Text()) || count < 1) {
    platform::MsgBox(platform::IsNumeric(txtNum().Text()) ? kWholeNumberNeeded : kNotNumeric);
    txtNum().SetText("");
    txtNum().SetFocus();
    return;
  }
  // The chosen chapters, trimmed, compared upper-cased, each once; none
  // chosen gives the one empty name, which matches nothing but questions
  // without a chapter.
  platform::SqlParams params;
  std::string marks;
  std::set<std::string> distinct;
  for (int row = 0; row < List12().ListCount(); ++row) {
    if (!distinct.insert(Upper(platform::Trim(List12().List(row)))).second) continue;
    params.push_back(Upper(platform::Trim(List12().List(row))));
    marks += marks.empty() ? "?" : ",?";
  }
  if (params.empty()) {
    params.push_back(std::string());
    marks = "?";
  }
  params.emplace_back(std::in_place_type<int64_t>, count);
  platform::RecordSetPtr test =
      Select(*this, "select * from questions where UPPER(chapter) in (" + marks + ")order by random() limit ?", params);
  if (!test) return;  // the list and the chooser stay as they were
  // A test of several chapters is a session over "All"; of one, however
  // often it is listed, of that chapter.
  LoadDrillList(test, txtK().Text(), 1,
                distinct.size() == 1 ? platform::Trim(List12().List(0)) : std::string(drill::kAll));
  Show();
  Canvas1().SetVisible(true);
  canChapters().SetVisible(false);
}

// ---------------------------------------------------------------- search

void frmMain::cmdSearch_Action(platform::PushButton&) {
  txtInput().SetVisible(true);
  cmdSearch().SetEnabled(false);
  txtInput().SetFocus();
  lblB().SetText(txtSet().Text());
}

// Return or Enter searches the question, the four choices and the notes of every
// question of the bank for the typed text (LIKE's % and _ act as wildcards).
// Nothing found: the chapter (or bank) is loaded again. Either way the list
// shows its first question; Timer5 pushes First once more afterwards. The
// key is taken, so that the window's default button does not step on.
bool frmMain::txtInput_KeyDown(platform::TextField&, EventArgs& key) {
  if (!platform::IsReturnKey(key)) return false;
  if (!DraftMayLeave()) return true;
  const std::string pattern = "%" + txtInput().Text() + "%";
  platform::RecordSetPtr found =
      Select(*this,
             "SELECT * FROM Questions WHERE (Question) Like ?  Or  (A) Like ? Or  (B) Like ? Or  (C) Like ? Or  (D) "
             "Like ? Or (Memo) Like ? ORDER BY rowid",
             {pattern, pattern, pattern, pattern, pattern, pattern});
  if (!found) return true;
  txtInput().SetText("");
  txtInput().SetVisible(false);
  cmdSearch().SetEnabled(true);
  if (found->RecordCount() > 0) {
    // Found only in the chapter drilled, the drill goes on in its session;
    // found across the bank, the session is one over "All". The list keeps
    // the window's key either way, so that the editor acts on its chapter.
    bool within = true;
    for (found->MoveFirst(); within && !found->AtEnd(); found->MoveNext())
      within = platform::EqualsIgnoreCase(found->Field("Chapter"), txtK().Text());
    found->MoveFirst();
    LoadDrillList(found, txtK().Text(), 1, within ? txtK().Text() : std::string(drill::kAll));
  } else if (bank::IsWholeBankKey(txtK().Text())) {
    Load(*this, drill::kWholeBankQuery);
  } else {
    Load(*this, drill::kChapterQuery, {Upper(txtK().Text())});
  }
  Timer5().SetMode(1);
  return true;
}

// Leaving the field closes it; the text stays for the next search.
void frmMain::txtInput_LostFocus(platform::TextField&) {
  txtInput().SetVisible(false);
  cmdSearch().SetEnabled(true);
}

}  // namespace ui
