// The terminology library's editing: typing into the two fields, New, Update
// and Delete. Texts are stored trimmed; the list shows what was typed.

#include "app/bank_reports.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "terms/frmTerms.h"

namespace ui {

using platform::EventArgs;

namespace {

constexpr const char* kNewMode = "New";
constexpr const char* kTerm = "The term";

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

// The count is of the terms stored: a new term counts once Update stores it,
// however often New was pushed before.
void frmTerms::cmdNew_Action(platform::PushButton&) {
  cmdNew().SetEnabled(false);
  cmdSave().SetEnabled(true);
  cmdDelete().SetEnabled(false);
  txtTerm().SetFocus();
  txtTerm().SetText("");
  txtDef().SetText("");
  lblTerm().SetText("");
  lblDef().SetText("");
  txtLook().SetText(kNewMode);
  // The emptied fields stand for no stored row, so Delete has none to take.
  rowShown_ = false;
}

void frmTerms::cmdSave_Action(platform::PushButton&) {
  if (!TQS8D) return;
  const std::string term = platform::Trim(txtTerm().Text());
  const std::string def = platform::Trim(txtDef().Text());
  const bool stored = rs && rowShown_ && !rs->AtEnd();
  // With no stored term behind the fields (a search that found nothing, a
  // term just deleted) what was typed is stored as a new term; an empty
  // term is refused with a word, never passed over in silence.
  if (!stored && term.empty()) {
    platform::MsgBox("Please type the term you want to store, then push Update.");
    txtTerm().SetFocus();
    return;
  }
  if (platform::EqualsIgnoreCase(txtLook().Text(), kNewMode) || !stored) {
    platform::DatabaseRecord row;
    row.Column("Terms", term);
    row.Column("Def", def);
    // A refused insert lists nothing and stays in new-entry mode, with what
    // was typed on screen and Update enabled to try again.
    const std::optional<int64_t> inserted = TQS8D->InsertRecord("Terms", row);
    if (!app::StoredOrTold(inserted.has_value(), TQS8D, kTerm)) return;
    // Listed at the end, not in its sorted place, until the window opens again.
    List1().AddRow(txtTerm().Text(), *inserted);
    // The new row becomes the shown one, so that a further Update changes
    // it rather than storing the term a second time.
    rs = TQS8D->SQLSelect("SELECT rowid AS TermRow, * FROM Terms WHERE rowid = ?", {*inserted});
    if (rs) rs->MoveFirst();
    rowShown_ = rs && !rs->AtEnd();
    txtLook().SetText("");
    ShowTermCount();
  } else {
    // The list keeps the old text of a changed term, in its place, until the
    // window opens again.
    List1().KeepRow(List1().RowOf(rs->IntField("TermRow"), rs->Field("terms")));
    // Only what the user changed is written: a field that still gives back
    // what it showed of its column leaves the stored bytes alone (an area
    // gives line breaks back as line feeds and no-break spaces as blanks).
    const bool termTyped = txtTerm().Text() != txtTerm().AsSet(rs->Field("terms"));
    const bool defTyped = txtDef().Text() != txtDef().AsSet(rs->Field("def"));
    if (termTyped || defTyped) {
      rs->Edit();
      if (termTyped) rs->SetField("Terms", term);
      if (defTyped) rs->SetField("Def", def);
      if (!app::StoredOrTold(rs->Update(), TQS8D, kTerm)) return;
    }
  }
  cmdSave().SetEnabled(false);
  cmdNew().SetEnabled(true);
  cmdDelete().SetEnabled(true);
}

// The row deleted is the row the fields show (the chosen list row's own row,
// a search's match, the term just stored), never another row of the same
// term; the list row that goes is that row's own. With no row shown there is
// nothing to delete.
void frmTerms::cmdDelete_Action(platform::PushButton&) {
  if (!TQS8D || !rs || !rowShown_ || rs->AtEnd()) return;
  if (!platform::AskYesNo("Do you really want to delete definition " + rs->Field("terms") + "? ")) return;
  // The row's place in the list is found while the row is still stored.
  const int listRow = List1().RowOf(rs->IntField("TermRow"), rs->Field("terms"));
  if (!rs->DeleteRecord()) {
    app::TellChangeRefused("The term could not be deleted", TQS8D.get());
    return;
  }
  if (listRow >= 0) List1().RemoveRow(listRow);
  SelectFirstTerm();
  rowShown_ = false;
  ShowTermCount();
  cmdDelete().SetEnabled(false);
}

}  // namespace ui
