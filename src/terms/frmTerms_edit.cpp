// The terminology library's editing: typing into the two fields, New, Update
// and Delete. Texts are stored trimmed; the list shows what was typed.

#include "app/bank.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "terms/frmTerms.h"

namespace ui {

using platform::EventArgs;

namespace {

constexpr const char* kNewMode = "New";

bool IsReturn(const std::string& key) { return key == "\r" || key == std::string(1, char(3)); }

}  // namespace

// The term field holds one line: Return and Enter type nothing into it.
bool frmTerms::txtTerm_KeyDown(platform::SpellCheckTextArea&, EventArgs& e) { return IsReturn(e.key); }

void frmTerms::txtTerm_KeyUp(platform::SpellCheckTextArea&) { lblTerm().SetText(txtTerm().Text()); }

void frmTerms::txtDef_KeyUp(platform::SpellCheckTextArea&) {
  lblDef().SetText(txtDef().Text());
  cmdNew().SetEnabled(false);
  cmdDelete().SetEnabled(false);
  cmdSave().SetEnabled(true);
}

// The count grows at once, before anything is stored.
void frmTerms::cmdNew_Action(platform::PushButton&) {
  txtCount().SetText(platform::Str(platform::ToInteger(platform::Val(txtCount().Text())) + 1));
  cmdNew().SetEnabled(false);
  cmdSave().SetEnabled(true);
  cmdDelete().SetEnabled(false);
  txtTerm().SetFocus();
  txtTerm().SetText("");
  txtDef().SetText("");
  lblTerm().SetText("");
  lblDef().SetText("");
  txtLook().SetText(kNewMode);
}

void frmTerms::cmdSave_Action(platform::PushButton&) {
  if (!TQS8D) return;
  const std::string term = platform::Trim(txtTerm().Text());
  const std::string def = platform::Trim(txtDef().Text());
  if (platform::EqualsIgnoreCase(txtLook().Text(), kNewMode)) {
    platform::DatabaseRecord row;
    row.Column("Terms", term);
    row.Column("Def", def);
    // Not stored: the fields keep what was typed and Update stays to try again.
    if (!app::Saved(TQS8D->InsertRecord("Terms", row), TQS8D, "The term")) return;
    TQS8D->Commit();
    List1().AddRow(txtTerm().Text());
    // The new row becomes the shown one, so that a further Update changes
    // it rather than storing the term a second time.
    rs = TQS8D->SQLSelect("SELECT * FROM Terms WHERE rowid = ?", {TQS8D->LastRowID()});
    if (rs) rs->MoveFirst();
    rowShown_ = rs && !rs->AtEnd();
    txtLook().SetText("");
  } else if (rs && rowShown_ && !rs->AtEnd()) {
    // The list keeps the old text of a changed term until the window opens again.
    rs->Edit();
    rs->SetField("Terms", term);
    rs->SetField("Def", def);
    if (!app::Saved(rs->Update(), TQS8D, "The term")) return;
    TQS8D->Commit();
  }
  cmdSave().SetEnabled(false);
  cmdNew().SetEnabled(true);
  cmdDelete().SetEnabled(true);
}

// The row deleted is the first in table order whose term equals the term
// field, whatever the list shows; the list row that goes is the one showing
// that term.
void frmTerms::cmdDelete_Action(platform::PushButton&) {
  if (!platform::AskYesNo("Do you really want to delete definition " + txtTerm().Text() + "? ")) return;
  if (!TQS8D) return;
  rs = TQS8D->SQLSelect("SELECT * FROM Terms WHERE UPPER(Terms) = ?", {platform::UpperASCII(txtTerm().Text())});
  if (rs && !rs->AtEnd()) {
    const std::string deleted = rs->Field("terms");
    if (!rs->DeleteRecord()) app::ReportFailedWrite("The term could not be deleted", TQS8D.get());
    else {
      TQS8D->Commit();
      auto shows = [&](int row) { return platform::EqualsIgnoreCase(platform::Trim(List1().List(row)), platform::Trim(deleted)); };
      int row = List1().ListIndex();
      if (row < 0 || !shows(row)) {
        row = -1;
        for (int i = 0; i < List1().ListCount() && row < 0; ++i)
          if (shows(i)) row = i;
      }
      if (row >= 0) List1().RemoveRow(row);
    }
  }
  SelectAllTerms();
  rowShown_ = false;
  txtCount().SetText(platform::Str(rs ? rs->RecordCount() : 0));
  cmdDelete().SetEnabled(false);
}

}  // namespace ui
