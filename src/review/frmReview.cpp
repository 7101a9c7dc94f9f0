#include "review/frmReview.h"

#include <algorithm>

#include "app/bank_file.h"
#include "app/bank_reports.h"
#include "app/hub.h"
#include "platform/dialogs.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace ui {

class frmReview& frmReview() { return platform::Instance<class frmReview>(); }

namespace {

// Every row with its rowid, so that a list row, Update and Delete reach the
// entry itself and not the first entry that shares its title.
constexpr const char* kAllEntries = "SELECT rowid AS RecallRow, * FROM Recall";
constexpr const char* kEntryByRow = "SELECT rowid AS RecallRow, * FROM Recall WHERE rowid = ?";

constexpr const char* kEntry = "The review entry";
constexpr const char* kNotDeleted = "The review entry could not be deleted";
constexpr const char* kSettingsNotDeleted =
    "This entry holds your name and settings.  It cannot be deleted.";
constexpr const char* kSettingsNotRetitled =
    "This entry holds your name and settings.  Its text was saved, but its title cannot be changed.";

bool HasRow(const platform::RecordSetPtr& rs) { return rs && !rs->BOF() && !rs->AtEnd(); }

// A title is one line: each line break becomes a blank, one for one, so
// that a position in the text stays where it was.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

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
  On("txtTerm_KeyDown", &frmReview::txtTerm_KeyDown);
  On("txtTerm_TextChange", &frmReview::txtTerm_TextChange);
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
  TQS8D = app::OpenBankOrQuit();
  return TQS8D != nullptr;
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
  rows_.clear();
  settingsRow_.reset();
  if (rs) {
    for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
      List1().AddRow(rs->Field("Chapter"));
      const int64_t row = rs->IntField("RecallRow");
      rows_.push_back(row);
      if (!settingsRow_ || row < *settingsRow_) settingsRow_ = row;
    }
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

std::optional<int64_t> frmReview::ShownRow() const {
  if (!HasRow(rs)) return std::nullopt;
  return rs->IntField("RecallRow");
}

int frmReview::ListRowOf(int64_t row) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i] == row) return int(i);
  return -1;
}

// A list row shows its own entry, also when other entries share its title.
// The settings row offers no Delete.
void frmReview::List1_Change(platform::ListBox&) {
  cmdDelete().SetEnabled(true);
  if (!Connect()) return;
  txtK().SetText(List1().Text());
  // The entry chosen is the one Update changes: new-entry mode ends, and
  // the count raised by New falls back to the entries stored.
  if (platform::EqualsIgnoreCase(txtLook().Text(), "New")) {
    txtLook().SetText("");
    txtCount().SetText(platform::Format(double(rows_.size()), "0"));
  }
  const int index = List1().ListIndex();
  // No list row chosen: no entry stands behind the fields.
  const std::optional<int64_t> row =
      index >= 0 && index < int(rows_.size()) ? std::optional<int64_t>(rows_[size_t(index)]) : std::nullopt;
  rs = row ? TQS8D->SQLSelect(kEntryByRow, {*row}) : nullptr;
  if (rs) rs->MoveFirst();
  UpDateDisplay();
  if (row && row == settingsRow_) cmdDelete().SetEnabled(false);
}

void frmReview::txtDef_KeyUp(platform::SpellCheckTextArea&, platform::EventArgs&) {
  lblDef().SetText(txtDef().Text());
  SetEditing(false, true, false);
}

void frmReview::txtTerm_KeyUp(platform::SpellCheckTextArea&, platform::EventArgs&) {
  lblTerm().SetText(txtTerm().Text());
}

// The title takes no line: Return and Enter type nothing into it.
bool frmReview::txtTerm_KeyDown(platform::SpellCheckTextArea&, platform::EventArgs& a) {
  return platform::IsReturnKey(a);
}

// What is pasted into the title (by key, menu or context menu) comes in on
// one line, the caret where the paste left it.
void frmReview::txtTerm_TextChange(platform::SpellCheckTextArea& title, platform::EventArgs&) {
  const std::string text = title.Text();
  if (text.find_first_of("\r\n") == std::string::npos) return;
  const int caret = title.SelStart();
  title.SetText(OneLine(text));
  title.SetSelStart(caret);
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
  // No stored entry stands behind the emptied fields any more.
  if (rs) {
    rs->MoveLast();
    rs->MoveNext();
  }
}

// Stored trimmed and on one line (a title shown from an older row may still
// hold a break); the list shows the title as typed. The new row becomes the
// entry shown, so that a further Update changes it rather than storing it
// again. A refused insert is reported and lists nothing.
bool frmReview::InsertEntry() {
  platform::DatabaseRecord row;
  row.Column("Chapter", platform::Trim(OneLine(txtTerm().Text())));
  row.Column("Time", platform::Trim(txtDef().Text()));
  const std::optional<int64_t> id = TQS8D->InsertRecord("Recall", row);
  if (!app::StoredOrTold(id.has_value(), TQS8D, kEntry)) return false;
  List1().AddRow(OneLine(txtTerm().Text()));
  rows_.push_back(*id);
  rs = TQS8D->SQLSelect(kEntryByRow, {*id});
  if (rs) rs->MoveFirst();
  return true;
}

// New-entry mode ends with the insert it made: later Updates change that
// entry, or whichever entry is chosen next. Otherwise the entry shown is
// changed; its list row keeps its old title. The settings row keeps its
// title, whatever is typed over it.
void frmReview::cmdSave_Action(platform::PushButton&) {
  if (!TQS8D) return;
  if (platform::EqualsIgnoreCase(txtLook().Text(), "New") || !HasRow(rs)) {
    // With no entry behind the fields (it was just deleted, the table was
    // empty) what the user typed is kept as a new entry rather than lost or
    // written over another row.
    if (!InsertEntry()) return;
    txtLook().SetText("");
    txtCount().SetText(platform::Format(double(rows_.size()), "0"));
    SetEditing(true, false, true);
    return;
  }
  const bool settings = ShownRow() == settingsRow_;
  // Only what the user changed is written: a field that still gives back
  // what it showed of its column leaves the stored bytes alone (an area
  // gives line breaks back as line feeds and no-break spaces as blanks).
  const bool titleTyped = txtTerm().Text() != txtTerm().AsSet(rs->Field("Chapter"));
  const bool textTyped = txtDef().Text() != txtDef().AsSet(rs->Field("Time"));
  const std::string title = platform::Trim(OneLine(txtTerm().Text()));
  const bool retitled = settings && titleTyped && title != rs->Field("Chapter");
  if ((titleTyped && !settings) || textTyped) {
    rs->Edit();
    if (titleTyped && !settings) rs->SetField("Chapter", title);
    if (textTyped) rs->SetField("Time", platform::Trim(txtDef().Text()));
    // A refused change leaves Update enabled, to store what was typed again.
    if (!app::StoredOrTold(rs->Update(), TQS8D, kEntry)) return;
  }
  SetEditing(true, false, true);
  if (retitled) {
    txtTerm().SetText(rs->Field("Chapter"));
    lblTerm().SetText(rs->Field("Chapter"));
    platform::MsgBox(kSettingsNotRetitled);
  }
}

// Deletes the entry behind the fields (the chosen list row's own entry, or
// the one just stored), never another that shares its title, and takes its
// own list row out. The settings row is not deleted.
void frmReview::cmdDelete_Action(platform::PushButton&) {
  if (!TQS8D || !HasRow(rs)) return;
  if (ShownRow() == settingsRow_) {
    platform::MsgBox(kSettingsNotDeleted);
    return;
  }
  if (!platform::AskYesNo("Do you really want to delete definition " + rs->Field("Chapter") + "? ")) return;
  const int64_t row = *ShownRow();
  if (!rs->DeleteRecord()) {
    app::TellChangeRefused(kNotDeleted, TQS8D.get());
    return;
  }
  const int listRow = ListRowOf(row);
  if (listRow >= 0) {
    RemoveListRow(List1(), listRow);
    rows_.erase(rows_.begin() + listRow);
  }
  rs = TQS8D->SQLSelect(kAllEntries);
  txtCount().SetText(platform::Format(rs ? rs->RecordCount() : 0, "0"));
  // The fields may still show the deleted entry: an Update now stores it as
  // a new entry rather than writing it over the table's first row.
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

// The close stops what this window was reading, and only that.
void frmReview::cmdExit_Action(platform::PushButton&) {
  Close();
  app::hub::Show();
}

// The fields as they stand, typed text not yet stored included.
void frmReview::cmdRead_Action(platform::PushButton&) {
  platform::Speak(" ", true);
  platform::Speak(txtTerm().Text() + " !", false);
  platform::Speak(txtDef().Text() + " .", false);
}

}  // namespace ui
