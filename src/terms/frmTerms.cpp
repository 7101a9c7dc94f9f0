// The terminology library: opening, showing a row, the list and the search,
// reading aloud and the way out. Editing is in frmTerms_edit.cpp.

#include "terms/frmTerms.h"

#include "app/bank.h"
#include "app/pictures.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "terms/frmVocab.h"

namespace ui {

using platform::EventArgs;

class frmTerms& frmTerms() { return platform::Instance<class frmTerms>(); }

void frmTerms::RegisterHandlers() {
  On("List1_Change", &frmTerms::List1_Change);
  On("txtSearch_KeyUp", &frmTerms::txtSearch_KeyUp);
  On("lblSearch_MouseDown", &frmTerms::lblSearch_MouseDown);
  On("txtTerm_KeyDown", &frmTerms::txtTerm_KeyDown);
  On("txtTerm_KeyUp", &frmTerms::txtTerm_KeyUp);
  On("txtDef_KeyUp", &frmTerms::txtDef_KeyUp);
  On("cmdNew_Action", &frmTerms::cmdNew_Action);
  On("cmdSave_Action", &frmTerms::cmdSave_Action);
  On("cmdDelete_Action", &frmTerms::cmdDelete_Action);
  On("cmdRead_Action", &frmTerms::cmdRead_Action);
  On("cmdCreate_Action", &frmTerms::cmdCreate_Action);
  On("cmdExit_Action", &frmTerms::cmdExit_Action);
  On("PushButton1_Action", &frmTerms::PushButton1_Action);
  On("GroupBox1_KeyDown", &frmTerms::GroupBox1_KeyDown);
}

bool frmTerms::Connect() {
  platform::ConnectionPtr db = app::OpenBank();
  if (!db) {
    platform::MsgBox("Cannot open the database.  Aborting.");
    platform::Quit(0);
    return false;
  }
  TQS8D = db;
  return true;
}

// Every query carries the row's rowid, so that the row shown is the row
// that Update changes and Delete removes.
void frmTerms::SelectAllTerms() {
  rs = TQS8D->SQLSelect("select rowid AS TermRow, ID, terms, def, chapter from Terms");
  if (rs) rs->MoveFirst();
}

int frmTerms::ListRowOf(int64_t row) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i] == row) return int(i);
  return -1;
}

void frmTerms::Event_Open() {
  SetResizeMode(0);
  if (!Connect()) return;
  SelectAllTerms();
  std::vector<std::pair<std::string, int64_t>> unsorted;
  if (rs)
    for (; !rs->AtEnd(); rs->MoveNext()) {
      List1().AddRow(rs->Field("terms"));
      unsorted.emplace_back(rs->Field("terms"), rs->IntField("TermRow"));
    }
  // The fields show the first row in table order, and no list row is chosen.
  if (rs) rs->MoveFirst();
  UpDateDisplay();
  List1().SetSortedColumn(0);
  List1().SetColumnSortDirection(0, 1);
  List1().Sort();
  // The sort is stable: rows of one exact text keep their table order, so
  // each sorted row takes the first row of its text not yet taken.
  rows_.clear();
  for (int i = 0; i < List1().ListCount(); ++i) {
    int64_t row = 0;
    for (auto& entry : unsorted)
      if (entry.second != 0 && entry.first == List1().List(i)) {
        row = entry.second;
        entry.second = 0;
        break;
      }
    rows_.push_back(row);
  }
  txtCount().SetText(platform::Str(rs ? rs->RecordCount() : 0));
}

void frmTerms::UpDateDisplay() {
  std::string term = rs ? rs->Field("terms") : "";
  std::string def = rs ? rs->Field("def") : "";
  txtTerm().SetText(term);
  txtDef().SetText(def);
  lblTerm().SetText(term);
  lblDef().SetText(def);
  rowShown_ = rs && !rs->AtEnd();
}

// A list row shows its own row, also when another row holds the same term in
// another case ("WYE" and "Wye"); choosing a term also ends the entry of a
// new one, so that Update changes what it shows.
void frmTerms::List1_Change(platform::ListBox&) {
  if (!Connect()) return;
  cmdDelete().SetEnabled(true);
  txtK().SetText(List1().Text());
  const int index = List1().ListIndex();
  const int64_t row = index >= 0 && index < int(rows_.size()) ? rows_[size_t(index)] : 0;
  rs = TQS8D->SQLSelect("SELECT rowid AS TermRow, * FROM Terms WHERE rowid = ?", {row});
  txtLook().SetText("");
  UpDateDisplay();
}

// The search text is the whole LIKE pattern: the user types % and _ himself.
void frmTerms::txtSearch_KeyUp(platform::TextField&) {
  if (!TQS8D) return;
  rs = TQS8D->SQLSelect("SELECT rowid AS TermRow, * FROM Terms WHERE UPPER(terms) Like ?",
                        {platform::UpperASCII(txtSearch().Text())});
  txtLook().SetText("");
  UpDateDisplay();
  lblSearch().SetText("Click To Clear");
}

// Clears the pattern only: the fields keep the last match.
bool frmTerms::lblSearch_MouseDown(platform::Label&, EventArgs&) {
  txtSearch().SetText("");
  lblSearch().SetText("Search");
  return false;
}

// Speaks the fields as they stand, typed text included.
void frmTerms::cmdRead_Action(platform::PushButton&) {
  platform::Speak(" ", true);
  platform::Speak(txtTerm().Text() + " !", false);
  platform::Speak(txtDef().Text() + " .", false);
}

void frmTerms::cmdCreate_Action(platform::PushButton&) { frmVocab().Show(); }

// Speech goes on; no other window is shown.
void frmTerms::cmdExit_Action(platform::PushButton&) { Close(); }

void frmTerms::PushButton1_Action(platform::PushButton&) { txtDef().SetSelText(platform::ClipboardText()); }

bool frmTerms::GroupBox1_KeyDown(platform::GroupBox&, EventArgs&) { return false; }

namespace {

// The picture stretched to the canvas's present size.
void StretchBackdrop(platform::Canvas& c, platform::PicturePtr source) {
  if (!source || c.Width() <= 0 || c.Height() <= 0) return;
  if (source->Width() == c.Width() && source->Height() == c.Height()) return c.SetBackdrop(source);
  auto p = std::make_shared<platform::Picture>(c.Width(), c.Height());
  p->NewGraphics()->DrawPictureStretched(*source, 0, 0, c.Width(), c.Height());
  c.SetBackdrop(p);
}

}  // namespace

// The controls have been scaled by now; the two pictures follow their canvases.
void frmTerms::Event_Resized() {
  StretchBackdrop(Canvas2(), app::Terminology());
  StretchBackdrop(Canvas1(), app::lighthouseTerms2());
}

}  // namespace ui
