#include "review/frmReview.h"

#include <algorithm>

#include "app/bank.h"
#include "contents/frmContents.h"
#include "platform/dialogs.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace ui {

class frmReview& frmReview() { return platform::Instance<class frmReview>(); }

namespace {

constexpr const char* kAllEntries = "select * from Recall";
constexpr const char* kEntryByTitle = "SELECT * FROM Recall WHERE UPPER(Chapter) = ?";

bool HasRow(const platform::RecordSetPtr& rs) { return rs && !rs->BOF() && !rs->AtEnd(); }

// Takes a row out of the list and leaves no row selected (a plain removal
// would hand the selection to a neighbour without its Change handler).
void RemoveListRow(platform::ListBox& list, int row) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i)
    if (i != row) rows.push_back(list.List(i));
  list.DeleteAllRows();
  for (const std::string& r : rows) list.AddRow(r);
  if (!rows.empty()) list.ScrollToRow(std::min(row, int(rows.size()) - 1));
}

}  // namespace

void frmReview::RegisterHandlers() {
  On("List1_Change", &frmReview::List1_Change);
  On("txtDef_KeyUp", &frmReview::txtDef_KeyUp);
  On("txtTerm_KeyUp", &frmReview::txtTerm_KeyUp);
  On("GroupBox1_KeyDown", &frmReview::GroupBox1_KeyDown);
  On("cmdUnlock_Action", &frmReview::cmdUnlock_Action);
  On("cmdNew_Action", &frmReview::cmdNew_Action);
  On("cmdSave_Action", &frmReview::cmdSave_Action);
  On("cmdDelete_Action", &frmReview::cmdDelete_Action);
  On("PushButton1_Action", &frmReview::PushButton1_Action);
  On("cmdExit_Action", &frmReview::cmdExit_Action);
  On("cmdRead_Action", &frmReview::cmdRead_Action);
}

bool frmReview::Connect() {
  TQS8D = app::OpenBank();
  if (TQS8D) return true;
  platform::MsgBox("Cannot open the database.  Aborting.");
  platform::Quit(0);
  return false;
}

void frmReview::SetEditing(bool newOn, bool saveOn, bool deleteOn) {
  cmdNew().SetEnabled(newOn);
  cmdSave().SetEnabled(saveOn);
  cmdDelete().SetEnabled(deleteOn);
}

// Every entry in table order, unsorted; the first row is shown although no
// list row is selected. The fields are writable before anything is unlocked.
void frmReview::Event_Open() {
  if (!Connect()) return;
  txtDef().SetReadOnly(false);
  txtTerm().SetReadOnly(false);
  rs = TQS8D->SQLSelect(kAllEntries);
  if (rs) {
    for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) List1().AddRow(rs->Field("Chapter"));
    rs->MoveFirst();
  }
  UpDateDisplay();
  txtCount().SetText(platform::Format(rs ? rs->RecordCount() : 0, "0"));
}

// Without a current row (a title that no longer matches, an empty table) the
// fields show nothing.
void frmReview::UpDateDisplay() {
  const std::string title = rs ? rs->Field("Chapter") : "";
  const std::string text = rs ? rs->Field("Time") : "";
  txtTerm().SetText(title);
  lblTerm().SetText(title);
  txtDef().SetText(text);
  lblDef().SetText(text);
}

// Titles match without regard to case; of several equal titles the first in
// table order is shown.
void frmReview::List1_Change(platform::ListBox&) {
  cmdDelete().SetEnabled(true);
  if (!Connect()) return;
  txtK().SetText(List1().Text());
  rs = TQS8D->SQLSelect(kEntryByTitle, {platform::UpperASCII(txtK().Text())});
  if (rs) rs->MoveFirst();
  UpDateDisplay();
}

void frmReview::txtDef_KeyUp(platform::SpellCheckTextArea&, platform::EventArgs&) {
  lblDef().SetText(txtDef().Text());
  SetEditing(false, true, false);
}

void frmReview::txtTerm_KeyUp(platform::SpellCheckTextArea&, platform::EventArgs&) {
  lblTerm().SetText(txtTerm().Text());
}

// Keys pressed while the button group has the focus pass on.
bool frmReview::GroupBox1_KeyDown(platform::GroupBox&, platform::EventArgs&) { return false; }

void frmReview::cmdUnlock_Action(platform::PushButton&) {
  const bool unlocking = cmdUnlock().Caption() == "Unlock";
  txtTerm().SetReadOnly(!unlocking);
  txtDef().SetReadOnly(!unlocking);
  cmdUnlock().SetCaption(unlocking ? "Lock" : "Unlock");
  SetEditing(unlocking, unlocking, unlocking);
}

// Only prepares the fields: nothing is stored until Update, and the count
// is raised at once.
void frmReview::cmdNew_Action(platform::PushButton&) {
  txtCount().SetText(platform::Format(double(platform::ToInteger(platform::Val(txtCount().Text())) + 1), "0"));
  SetEditing(false, true, false);
  txtTerm().SetFocus();
  txtTerm().SetText("");
  txtDef().SetText("");
  lblTerm().SetText("");
  lblDef().SetText("");
  txtLook().SetText("New");
}

// Stored trimmed; the list shows the title as typed.
bool frmReview::InsertEntry() {
  platform::DatabaseRecord row;
  row.Column("Chapter", platform::Trim(txtTerm().Text()));
  row.Column("Time", platform::Trim(txtDef().Text()));
  if (!app::Saved(TQS8D->InsertRecord("Recall", row), TQS8D, "The entry")) return false;
  TQS8D->Commit();
  List1().AddRow(txtTerm().Text());
  return true;
}

// Once New was pressed every Update inserts, for as long as the window lives.
// Otherwise the entry last chosen is changed; its list row keeps its old title.
void frmReview::cmdSave_Action(platform::PushButton&) {
  if (platform::EqualsIgnoreCase(txtLook().Text(), "New")) {
    if (!TQS8D) return;
    rs = TQS8D->SQLSelect(kAllEntries);
    if (rs) rs->MoveFirst();
    // Not stored: the fields stay open with what was typed, to try again.
    if (!InsertEntry()) return;
    SetEditing(true, false, true);
    return;
  }
  SetEditing(true, false, true);
  if (!TQS8D) return;
  if (!HasRow(rs)) {
    // No entry stands behind the fields (its title no longer matches, it was
    // just deleted, the table was empty): what the user typed is kept as a
    // new entry rather than lost or written over another row. Later Updates
    // change that new row.
    if (!InsertEntry()) return;
    rs = TQS8D->SQLSelect(kAllEntries);
    if (rs) rs->MoveLast();
    txtCount().SetText(platform::Format(rs ? rs->RecordCount() : 0, "0"));
    return;
  }
  rs->Edit();
  rs->SetField("Chapter", platform::Trim(txtTerm().Text()));
  rs->SetField("Time", platform::Trim(txtDef().Text()));
  app::Saved(rs->Update(), TQS8D, "The entry");
  TQS8D->Commit();
}

// Deletes the first entry whose title matches the title field now, and only
// that one.
void frmReview::cmdDelete_Action(platform::PushButton&) {
  if (!platform::AskYesNo("Do you really want to delete definition " + txtTerm().Text() + "? ")) return;
  if (!TQS8D) return;
  bool deleted = false;
  rs = TQS8D->SQLSelect(kEntryByTitle, {platform::UpperASCII(txtTerm().Text())});
  if (rs) {
    rs->MoveFirst();
    if (!rs->AtEnd()) {
      // A delete that failed leaves the entry listed.
      if (!(deleted = rs->DeleteRecord())) {
        app::ReportFailedWrite("The entry could not be deleted", TQS8D.get());
        return;
      }
      TQS8D->Commit();
    }
  }
  if (List1().ListIndex() >= 0) {
    RemoveListRow(List1(), List1().ListIndex());
  } else if (deleted) {
    // Nothing selected (after Unlock): the deleted entry's own row goes.
    for (int i = 0; i < List1().ListCount(); ++i)
      if (platform::EqualsIgnoreCase(List1().List(i), txtTerm().Text())) {
        RemoveListRow(List1(), i);
        break;
      }
  }
  rs = TQS8D->SQLSelect(kAllEntries);
  txtCount().SetText(platform::Format(rs ? rs->RecordCount() : 0, "0"));
  // The fields may still show the deleted entry: an Update now must not
  // write it over the table's first row (the user's name and settings).
  if (rs) {
    rs->MoveLast();
    rs->MoveNext();
  }
  cmdDelete().SetEnabled(false);
}

// The text area's own paste, at its selection; the label copy and the
// buttons stay as they are.
void frmReview::PushButton1_Action(platform::PushButton&) {
  if (!txtDef().ReadOnly()) txtDef().SetSelText(platform::ClipboardText());
}

void frmReview::cmdExit_Action(platform::PushButton&) {
  platform::Speak(" ", true);
  Close();
  frmContents().Show();
}

// The fields as they stand, typed text not yet stored included.
void frmReview::cmdRead_Action(platform::PushButton&) {
  platform::Speak(" ", true);
  platform::Speak(txtTerm().Text() + " !", false);
  platform::Speak(txtDef().Text() + " .", false);
}

}  // namespace ui
