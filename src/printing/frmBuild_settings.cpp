// "Titles And Typefaces": the title of the printed sheets, the typeface, the
// printer and screen font sizes and the two print colours. The sheets read the
// fields, so what is typed prints at once; the settings row keeps typeface,
// sizes and colours for the next time.

#include "app/bank_reports.h"
#include "platform/dialogs.h"
#include "platform/seams.h"
#include "printing/frmBuild.h"
#include "printing/question_list.h"

namespace ui {

namespace {
constexpr const char* kPrintSettings = "The print settings";
}  // namespace

void frmBuild::optDefaultTitle_Action(platform::RadioButton&) { txtTestTitle().SetText(printing::QuestionListShown().chapter); }

void frmBuild::optCustomTitle_Action(platform::RadioButton&) {
  txtTestTitle().SetText("");
  txtTestTitle().SetFocus();
}

// The swatches open the pickers through their hidden buttons; the key goes on.
bool frmBuild::recTitleColor_MouseDown(platform::Rectangle&, platform::EventArgs&) {
  cmdTitleColor().Push();
  return false;
}
bool frmBuild::recTextColor_MouseDown(platform::Rectangle&, platform::EventArgs&) {
  cmdTextColor().Push();
  return false;
}
bool frmBuild::recTextColor_KeyDown(platform::Rectangle&, platform::EventArgs&) {
  cmdTextColor().Push();
  return false;
}

void frmBuild::popFont_Open(platform::PopupMenu& pop) {
  for (const std::string& family : platform::FontFamilies()) pop.AddRow(family);
}

// The screen size goes with the typeface. The first row, "Change Font", is
// the popup's caption and no typeface: choosing it changes nothing.
void frmBuild::popFont_Change(platform::PopupMenu& pop) {
  if (pop.ListIndex() <= 0) return;
  txtFont().SetText(pop.Text());
  StoreSettings({{"fontmain", txtFont().Text()}, {"fontbold", txtFontSize().Text()}});
}

void frmBuild::cmdRestore_Action(platform::PushButton&) {
  StoreSettings({{"fontmain", "System"}, {"fontbold", "0"}, {"fontItal", "10"}});
  txtFont().SetText("System");
  txtFontSize().SetText("0");
  txtPrintFont().SetText("10");
}

// Leaving the screen-size field stores nothing: "Change" does.
void frmBuild::txtFontSize_LostFocus(platform::TextField&) {}

// Stored as typed: what a sheet or the question window makes of a size that
// is not a number is theirs.
void frmBuild::cmdChange_Action(platform::PushButton&) {
  StoreSettings({{"fontmain", txtFont().Text()}, {"fontbold", txtFontSize().Text()}, {"fontItal", txtPrintFont().Text()}});
}

void frmBuild::cmdTitleColor_Action(platform::PushButton&) { PickColor(recTitleColor(), "fontColor"); }
void frmBuild::cmdTextColor_Action(platform::PushButton&) { PickColor(recTextColor(), "backcolor"); }

// rs may hold a term test's rows, so the settings row is selected anew. A
// write the bank refuses (no settings row, a read-only file) is reported with
// its reason: the fields keep what the user chose, but it is not stored.
void frmBuild::StoreSettings(const std::vector<std::pair<std::string, std::string>>& columns) {
  if (!TQS8D) return;
  rs = TQS8D->SQLSelect("select * from Settings1");
  bool stored = false;
  if (rs) {
    rs->MoveFirst();
    rs->Edit();
    for (const auto& [column, value] : columns) rs->SetField(column, value);
    stored = rs->Update();
  }
  app::StoredOrTold(stored, TQS8D, kPrintSettings);
}

// The picker starts on black, not on the swatch's colour; a cancel changes nothing.
void frmBuild::PickColor(platform::Rectangle& swatch, const char* column) {
  if (!TQS8D) return;
  rs = TQS8D->SQLSelect("select * from Settings1");
  if (rs) {
    rs->MoveFirst();
    rs->Edit();
  }
  platform::Color chosen(0);
  if (!platform::SelectColor(chosen, "Choose a color")) return;
  swatch.SetFillColor(chosen);
  bool stored = false;
  if (rs) {
    rs->SetColorField(column, swatch.FillColor());
    stored = rs->Update();
  }
  app::StoredOrTold(stored, TQS8D, kPrintSettings);
}

}  // namespace ui
