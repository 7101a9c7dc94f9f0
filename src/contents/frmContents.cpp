#include "contents/frmContents.h"
#include "platform/change_stamp.h"

#include "app/bank_file.h"
#include "app/bank_reports.h"
#include "app/menubars.h"
#include "app/pictures.h"
#include "app/settings.h"
#include "app/skins.h"
#include "platform/after_paint.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/session.h"

namespace ui {

using platform::Color;
using platform::EventArgs;
using platform::RGB;

class frmContents& frmContents() { return platform::Instance<class frmContents>(); }

namespace {

constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr const char* kSkinPlaceholder = "Available Skins";

// The labels every scheme colours: those over the skin picture, and the four
// of the chapter-management group, which the mixed scheme sets apart.
constexpr const char* kSchemeLabels[] = {"lblChapter", "staCount", "staScores", "staScores2",   "lbl1",
                                         "lbl2",       "lbl3",     "lbl5",      "Reset",        "txtChk",
                                         "txtLastScore", "lblPercent", "lblScore"};
constexpr const char* kGroupSchemeLabels[] = {"lbl4", "lblSelect", "lblSource", "lblDes"};

}  // namespace

void frmContents::RegisterHandlers() {
  // The bar comes first, so that the frame is sized with it.
  SetMenuBar(&MenuBar1());

  On("txtEnterName_KeyDown", &frmContents::txtEnterName_KeyDown);
  On("txtNewChapter_KeyDown", &frmContents::txtNewChapter_KeyDown);
  On("txtRename_KeyDown", &frmContents::txtRename_KeyDown);
  On("cmdOK_Action", &frmContents::cmdOK_Action);
  On("cmdCharts_Action", &frmContents::cmdCharts_Action);
  On("cmdReport2_Action", &frmContents::cmdReport2_Action);
  On("cmdReLoad_Action", &frmContents::cmdReLoad_Action);
  On("cmdPrint_Action", &frmContents::cmdPrint_Action);
  On("cmbSkin_Change", &frmContents::cmbSkin_Change);
  On("cmdTerms_Action", &frmContents::cmdTerms_Action);
  On("cmdExit_Action", &frmContents::cmdExit_Action);
  On("PushButton1_Action", &frmContents::PushButton1_Action);
  On("cmdLoadChapter_Action", &frmContents::cmdLoadChapter_Action);
  On("cmdLoadAll_Action", &frmContents::cmdLoadAll_Action);
  On("PushButton2_Action", &frmContents::PushButton2_Action);
  On("List2_Open", &frmContents::List2_Open);
  On("List2_CellTextPaint", &frmContents::List2_CellTextPaint);
  On("List2_DoubleClick", &frmContents::List2_DoubleClick);
  On("List2_CellBackgroundPaint", &frmContents::List2_CellBackgroundPaint);
  On("List1_Change", &frmContents::List1_Change);
  On("List1_MouseEnter", &frmContents::List1_MouseEnter);
  On("List1_CellTextPaint", &frmContents::List1_CellTextPaint);
  On("List1_DoubleClick", &frmContents::List1_DoubleClick);
  On("List1_KeyDown", &frmContents::List1_KeyDown);
  On("List2_KeyDown", &frmContents::List2_KeyDown);
  On("List1_CellBackgroundPaint", &frmContents::List1_CellBackgroundPaint);
  On("Reset_KeyDown", &frmContents::Reset_KeyDown);
  On("Reset_MouseDown", &frmContents::Reset_MouseDown);
  On("cmdGet_Action", &frmContents::cmdGet_Action);
  On("cmdReview_Action", &frmContents::cmdReview_Action);
  On("cmdFindNew_Action", &frmContents::cmdFindNew_Action);
  On("cmdCancel_Action", &frmContents::cmdCancel_Action);
  On("cmdCopy_Action", &frmContents::cmdCopy_Action);
  On("cmdMerge_Action", &frmContents::cmdMerge_Action);
  On("cmdRename_Action", &frmContents::cmdRename_Action);
  On("cmdSave_Action", &frmContents::cmdSave_Action);
  On("cmdNew_Action", &frmContents::cmdNew_Action);
  On("cmdDelete_Action", &frmContents::cmdDelete_Action);
  On("cmdInput_Action", &frmContents::cmdInput_Action);
  On("Timer2_Action", &frmContents::Timer2_Action);
  On("cmdMistakes_Action", &frmContents::cmdMistakes_Action);
  On("cmdChange_Action", &frmContents::cmdChange_Action);
  On("cmdScene_Action", &frmContents::cmdScene_Action);
  On("cmdSkill_Action", &frmContents::cmdSkill_Action);
  On("cmdNR_Action", &frmContents::cmdNR_Action);
  On("cmdReset_Action", &frmContents::cmdReset_Action);

  AddMenuHandlers();
}

// ---------------------------------------------------------------- opening

void frmContents::Event_Open() {
  // Every control's position, size and font size follow the window's size.
  SetResizeMode(0);
  // Set while the window opens: its statistics may follow its first frame.
  struct Opening {
    bool& flag;
    explicit Opening(bool& f) : flag(f) { flag = true; }
    ~Opening() { flag = false; }
  } opening(opening_);

  TQS8D = app::TakeHandedOverBank();
  if (!TQS8D) TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;
  // A session stored on any road (another chapter or a saved list chosen in
  // the question window among them) is the last session shown here: the one
  // "Resume Test" goes on with.
  drill::Session::Current().WhenStored([] {
    if (platform::Window* hub = platform::Registry::Find(typeid(class frmContents)))
      static_cast<class frmContents*>(hub)->ShowLastSession();
  });
  platform::WhenOwnCommit([] {
    if (platform::Window* hub = platform::Registry::Find(typeid(class frmContents)))
      static_cast<class frmContents*>(hub)->FollowTheBank();
  });

  grpExamforge().SetVisible(true);
  txtWz().SetText("1");
  CallSettings2();

  // The chapters in table order, none selected.
  rs = TQS8D->SQLSelect("select * from Chapters ORDER BY rowid");
  txtDChapterCount().SetText(platform::Format(double(AddChapterRows()), "0"));

  // GetScore loads the last session and the stored skin name.
  GetTotalTime();
  GetLastScore();
  GetScore();

  // The popup keeps showing its placeholder row above the skins.
  for (const SkinStyle& s : SkinStyles()) cmbSkin().AddRow(s.name);

  // A stored name without a row leaves the backdrop and the layout's label colours.
  if (const SkinStyle* s = FindSkin(app::User().skin)) {
    SetBackdrop(s->contentsPicture ? s->contentsPicture() : nullptr);
    ApplyScheme(s->contentsLabelsAtOpen);
  }

  // The last session's chapter becomes the selection, its row highlighted,
  // with its high score and study time.
  ChooseChapter(txtChapterLook().Text());
  GetLastScore();

  // The first Recall row: the window-size mode, shown at the end of the
  // title and acted on by Timer2 once the event loop runs, and the user's name.
  rs = TQS8D->SQLSelect("select * from Recall");
  if (rs) rs->MoveFirst();
  app::User().windowSize = rs ? rs->Field("Count") : "";
  app::User().name = rs ? rs->Field("Chapter") : "";
  txtDetect().SetText(app::User().windowSize);
  SetTitle(Title() + " - " + app::User().windowSize);
  txtEnterName().SetText(app::User().name);
  EnableWindowSizeItems();

  cmdGet().Push();

  // From the moment the table of contents is on screen the question window
  // waits made ahead, so that a drill opens it without building it (its
  // backdrop decoded on a thread first: decoded in the slice that makes the
  // window, it held the program's thread for more than a frame); and the
  // backdrop of the printing centre and the simulated exam, the largest
  // picture of the windows opened from here or from a drill, is decoded on
  // a thread of its own, so that neither window's first opening decodes it.
  // Why this way: docs/speed.md, "The side windows' backdrop decoded ahead (December 17, 2026)".
  platform::AfterFirstPaint(*this, [] {
    app::DecodeAhead(app::QuillstoneNite);
    platform::KeepReady<class frmMain>();
    app::DecodeAhead(app::back1);
  });
}

// The window-size mode as stored, kept in the property Screen; the window
// itself goes by txtDetect.
void frmContents::CallSettings2() {
  rs = TQS8D->SQLSelect("select * from Recall");
  if (rs) rs->MoveFirst();
  Screen = rs ? rs->Field("Count") : "";
}

void frmContents::Timer2_Action(platform::Timer&) {
  if (app::User().Maximized()) Maximize();
}

// ---------------------------------------------------------------- skin

void frmContents::cmbSkin_Change(platform::PopupMenu&) {
  const std::string chosen = cmbSkin().Text();
  if (platform::EqualsIgnoreCase(chosen, kSkinPlaceholder)) return;

  if (const SkinStyle* s = FindSkin(chosen)) {
    SetBackdrop(s->contentsPicture ? s->contentsPicture() : nullptr);
    ApplyScheme(s->contentsLabelsAfterChoosing);
  }
  // The painters read the skin in use, so the repaint below shows the new
  // picture and list colours only once it is the new one.
  app::User().skin = chosen;
  txtSkin().SetText(chosen);
  // A store that fails is reported; the row keeps the previous name.
  if (TQS8D) app::StoredOrTold(app::SaveSetting(*TQS8D, "skin", platform::Trim(chosen)), TQS8D, "The skin");

  List1().Refresh();
  List2().Refresh();
  Refresh();
  // The question window paints the table of contents' skin: open beside it,
  // it shows the new picture at once and whole, not piece by piece as its
  // controls happen to be painted again.
  if (platform::Window* drill = platform::Registry::Find(typeid(class frmMain))) drill->Refresh();
}

void frmContents::Event_Paint(platform::Graphics& g) {
  const SkinStyle* s = FindSkin(app::User().skin);
  if (!s || !s->contentsPicture) return;
  platform::PicturePtr p = s->contentsPicture();
  // The backdrop is drawn stretched by the window itself before this handler
  // runs; the same picture need not be drawn twice.
  if (!p || p == Backdrop()) return;
  g.DrawPictureStretched(*p, 0, 0, g.Width(), g.Height());
}

// The controls have been rescaled already; the picture follows the new size.
void frmContents::Event_Resized() { Refresh(); }
void frmContents::Event_Resizing() { Refresh(); }

// ---------------------------------------------------------------- label schemes

void frmContents::ColorSchemeLabels(Color labels, Color groupLabels) {
  for (const char* name : kSchemeLabels) Get<platform::Label>(name).SetTextColor(labels);
  for (const char* name : kGroupSchemeLabels) Get<platform::Label>(name).SetTextColor(groupLabels);
}

void frmContents::CallWhite() { ColorSchemeLabels(kWhite, kWhite); }
void frmContents::CallBlack() { ColorSchemeLabels(kBlack, kBlack); }
// The four labels of the chapter-management group black, the others white.
void frmContents::CallMixColors() { ColorSchemeLabels(kWhite, kBlack); }

void frmContents::ApplyScheme(LabelScheme s) {
  switch (s) {
    case LabelScheme::White: return CallWhite();
    case LabelScheme::Black: return CallBlack();
    case LabelScheme::Mixed: return CallMixColors();
  }
}

// ---------------------------------------------------------------- chapter lists

// Every cell, and the empty area below the last row, takes the skin's row
// colour, or its selected-row colour on the selected row. A name without row
// colours fills nothing, yet the background counts as painted, so the list
// draws no selection of its own.
bool frmContents::PaintCellBackground(platform::ListBox& list, EventArgs& a) {
  const SkinStyle* s = FindSkin(app::User().skin);
  if (s && s->rowColor && s->selectedRowColor) {
    a.g->SetForeColor(a.row == list.ListIndex() ? *s->selectedRowColor : *s->rowColor);
    a.g->FillRect(0, 0, list.Width(), list.Height());
  }
  return true;
}

// Only the colour is chosen; the list draws the text in its own font.
bool frmContents::PaintCellText(EventArgs& a) {
  a.g->SetForeColor(ListTextColor(app::User().skin));
  return false;
}

bool frmContents::List1_CellBackgroundPaint(platform::ListBox& l, EventArgs& a) { return PaintCellBackground(l, a); }
bool frmContents::List2_CellBackgroundPaint(platform::ListBox& l, EventArgs& a) { return PaintCellBackground(l, a); }
bool frmContents::List1_CellTextPaint(platform::ListBox&, EventArgs& a) { return PaintCellText(a); }
bool frmContents::List2_CellTextPaint(platform::ListBox&, EventArgs& a) { return PaintCellText(a); }

void frmContents::List2_Open(platform::ListBox&) {}

// A key on "Find All" does nothing and reaches the label.
bool frmContents::Reset_KeyDown(platform::Label&, EventArgs&) { return false; }

// The grpExamforge commands, chapter management, are in frmContents_chapters.cpp.

// Return or Enter in the destination's name carries out the rename, merge or
// copy under way, as "Commit" does (nothing while no mode is chosen). The key
// ends in the group: passed on, it would push the window's default button,
// "New Questions", and start a drill instead.
bool frmContents::txtRename_KeyDown(platform::TextField&, EventArgs& a) {
  return platform::ReturnCommits(a, &cmdRename());
}

}  // namespace ui
