// The terminology library: opening, showing a row, the list and the search,
// reading aloud and the way out. Editing is in frmTerms_edit.cpp.

#include "terms/frmTerms.h"

#include <charconv>
#include <string_view>

#include "app/bank_file.h"
#include "app/pictures.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "terms/frmVocab.h"
#include "terms/term_texts.h"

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
  platform::ConnectionPtr db = app::OpenBankOrQuit();
  if (!db) return false;
  TQS8D = db;
  return true;
}

// Every query carries the row's rowid, so that the row shown is the row
// that Update changes and Delete removes. Only the first row is read whole:
// the list holds the terms' texts, and a chosen term is read when chosen.
void frmTerms::SelectFirstTerm() {
  rs = TQS8D->SQLSelect("select rowid AS TermRow, ID, terms, def, chapter from Terms LIMIT 1");
  if (rs) rs->MoveFirst();
}

void frmTerms::ShowTermCount() {
  platform::RecordSetPtr count = TQS8D->SQLSelect("SELECT count(*) AS Terms FROM Terms");
  if (count) txtCount().SetText(platform::Str(count->IntField("Terms")));
}

// Why this way: docs/speed.md, "Terminology's rows made as the terms are read, from an index of the terms' texts".
std::vector<int64_t> ListTextsSorted(platform::ListBox& list, platform::Connection& db, const char* sql) {
  platform::ListBox::NewRows texts;
  std::vector<int64_t> tableRows;
  const bool read = db.ReadRows(sql, {}, [&](const platform::Connection::Row& r) {
    int64_t row = 0;
    const std::string_view id = r.IdxField(1);
    std::from_chars(id.data(), id.data() + id.size(), row);
    tableRows.push_back(row);
    texts.Add(std::string(r.IdxField(2)));
  });
  if (!read) {
    texts.Clear();
    tableRows.clear();
  }
  // The list takes the rows over and sorts them; it tells where each sorted
  // row was read, which gives its table row.
  const std::vector<int> from = list.ListSorted(texts, tableRows);
  std::vector<int64_t> sorted;
  sorted.reserve(from.size());
  for (int i : from) sorted.push_back(size_t(i) < tableRows.size() ? tableRows[size_t(i)] : 0);
  return sorted;
}

void frmTerms::Event_Open() {
  SetResizeMode(0);
  if (!Connect()) return;
  // The fields show the first row in table order, and no list row is chosen.
  SelectFirstTerm();
  UpDateDisplay();
  // The list counts the terms and reads the texts it shows as they come
  // into view, each with its Terms row.
  List1().SetSource(std::make_shared<TermTexts>(TQS8D));
  txtCount().SetText(platform::Str(int64_t(List1().ListCount())));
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
void frmTerms::List1_Change(platform::PagedList&) {
  if (!Connect()) return;
  cmdDelete().SetEnabled(true);
  txtK().SetText(List1().Text());
  const int index = List1().ListIndex();
  // No list row chosen, or one that stands for no term: no term stands
  // behind the fields.
  const std::optional<int64_t> term = index >= 0 ? List1().RowKey(index) : std::nullopt;
  rs = term ? TQS8D->SQLSelect("SELECT rowid AS TermRow, * FROM Terms WHERE rowid = ?", {*term}) : nullptr;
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
