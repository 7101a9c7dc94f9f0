// The question window's appearance: the skin's pictures (set when the window
// opens, painted on every paint, fitted to the question canvas on every
// resize), the label colour schemes, and the typeface, size and text colour
// of the question, the four choices and the notes with the typeface panel.

#include <memory>
#include <string>

#include "app/bank_file.h"
#include "app/bank_reports.h"
#include "app/settings.h"
#include "app/skins.h"
#include "platform/change_stamp.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"

namespace ui {

using platform::Color;
using platform::EventArgs;
using platform::RGB;

namespace {

constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);

// The labels that stand on the skin's picture, and whether the mixed scheme
// makes them white (true) or black. The answer letters, the date caption and
// the typeface panel's captions keep their own colours under every scheme.
struct SchemeLabel {
  const char* name;
  bool whiteInMix;
};
constexpr SchemeLabel kSchemeLabels[] = {
    // top bar
    {"lblChapter", true}, {"lblChapter1", true}, {"lblChapter2", true}, {"lblChapter3", true},
    {"lblFont", true}, {"lblLevel", true}, {"lblCount", true}, {"lblTCount", true},
    // score box
    {"lblCorrect", true}, {"lblIncorrect", true}, {"lblCount2", true}, {"lblScore", true},
    // memory box
    {"sta11", true}, {"sta12", true}, {"lblSnoop", true},
    // status bar
    {"txtOption", false}, {"txtTimer2", false}, {"lbl2", false}, {"lblDate", false}, {"lblTime", false},
    {"lblQuillstone", false}, {"lblX", true}, {"lblState", false}, {"lblB", false}, {"txtSet", false},
    // speech controls
    {"lblSpeak", false},
    // question transfer panel
    {"lblExamforge", true}, {"lblChapterName", true}, {"lblQuestionCount", false}, {"lblDatabaseCount", false},
    // multi-chapter random test panel
    {"staChap", true}, {"staI", true}, {"staC", true}, {"staQ", false},
    // saved sessions panel
    {"staID", true}, {"sta15", true},
};

void ColorSchemeLabels(class frmMain& w, Color whiteInMix, Color blackInMix) {
  for (const SchemeLabel& l : kSchemeLabels) w.Get<platform::Label>(l.name).SetTextColor(l.whiteInMix ? whiteInMix : blackInMix);
}

// A picture of the skin table; nullptr where the skin has none.
platform::PicturePtr Take(platform::PictureAccessor picture) { return picture ? picture() : nullptr; }

const char* const kSettingsQuery = "select * from Settings1";
const char* const kTypefacePrompt = "Select A New Type Face";
const char* const kAppearance = "The appearance settings";

// Defaults stores and then pushes Ok, which stores again: one refused user
// action is reported once.
bool reportedInThisAction = false;
// A pick in the box's list reports its text twice (the text changes, then
// the row is activated): a typeface whose write was refused and reported is
// not tried and reported again until the panel is opened anew.
std::string refusedTypeface;

// Reports a write the bank refused (no settings row, a read-only file), with
// the reason, so that it is not passed off as stored; what the user chose
// stays on screen.
void ReportIfNotStored(bool stored, const platform::ConnectionPtr& db) {
  if (stored || reportedInThisAction) return;
  reportedInThisAction = true;
  app::StoredOrTold(false, db, kAppearance);
}

// The settings row as the display last read it (the window is a single
// instance), and the bank's state then.
struct ShownSettings {
  std::weak_ptr<platform::RecordSet> row;
  platform::ChangeStamp stamp;
} shownSettings;

// Showing the panel loads, applies and stores nothing; the prompt is no
// typeface, and setting it from code runs no change handler.
void ShowTypefacePanel(class frmMain& w) {
  refusedTypeface.clear();
  w.canFont().SetVisible(true);
  w.cmb2().SetText(kTypefacePrompt);
}

}  // namespace

// ---------------------------------------------------------------- skin

// The skin the window opened with: its backdrops and label colours stay
// until the window is opened again, whatever the table of contents chooses.
void frmMain::GetColors() {
  const SkinStyle* s = FindSkin(txtSkin().Text());
  if (!s) return;
  SetBackdrop(Take(s->questionBackdrop));
  // The resource picture itself, at its own size; the first resize fits it.
  Canvas1().SetBackdrop(s->canvasAtOpen);
  switch (s->questionLabels) {
    case LabelScheme::White: return CallWhite();
    case LabelScheme::Black: return CallBlack();
    case LabelScheme::Mixed: return CallMixColors();
  }
}

// The painted picture follows the table of contents' current skin at every
// paint, so a skin chosen there while a drill runs shows at the next paint.
void frmMain::Event_Paint(platform::Graphics& g) {
  const SkinStyle* s = FindSkin(app::User().skin);
  if (!s) return;
  platform::PicturePtr p = Take(s->questionPainted);
  // The platform has already stretched the backdrop over the window; the
  // same picture need not be drawn twice.
  if (!p || p == Backdrop()) return;
  g.DrawPictureStretched(*p, 0, 0, g.Width(), g.Height());
}

// The controls have their new sizes when these run.
void frmMain::Event_Resized() {
  DrawMyCanvas();
  Refresh();
}
void frmMain::Event_Resizing() { DrawMyCanvas(); }

// A new picture of the canvas's size with the skin's canvas picture stretched
// into it; the canvas owns it, and the previous one is dropped.
void frmMain::DrawMyCanvas() {
  const SkinStyle* s = FindSkin(app::User().skin);
  if (!s) return;
  platform::PicturePtr source = Take(s->canvasAfterResize);
  const int w = Canvas1().Width(), h = Canvas1().Height();
  // A missing picture file or a collapsed canvas leaves the canvas as it is.
  if (!source || w <= 0 || h <= 0) return;
  // A resize made by the program runs both resize handlers: the canvas that
  // still shows this picture fitted to this size is left as it is.
  const platform::PicturePtr shown = fitted_.lock();
  if (shown && shown == Canvas1().Backdrop() && fittedFrom_.lock() == source && shown->Width() == w &&
      shown->Height() == h)
    return;
  // Over an opaque picture nothing of the canvas shows through: the fitted
  // one is opaque too, and the canvas hides what lies under it.
  auto fitted = std::make_shared<platform::Picture>(w, h, source->Opaque() ? 24 : 32);
  fitted->NewGraphics()->DrawPictureStretched(*source, 0, 0, w, h);
  Canvas1().SetBackdrop(fitted);
  fitted_ = fitted;
  fittedFrom_ = source;
}

// ---------------------------------------------------------------- label schemes

void frmMain::CallWhite() { ColorSchemeLabels(*this, kWhite, kWhite); }
void frmMain::CallBlack() { ColorSchemeLabels(*this, kBlack, kBlack); }
void frmMain::CallMixColors() { ColorSchemeLabels(*this, kWhite, kBlack); }

// ---------------------------------------------------------------- typeface, size and colour

// The stored appearance, as it stands at every display: a typeface or colour
// stored elsewhere (the printing centre) shows with the next question. The
// row is read again only when the bank changed since the last display read
// it (a step without an answer writes nothing).
void frmMain::CallFonts() {
  const bool changed = TQS8D && platform::ChangedSince(*TQS8D, shownSettings.stamp);
  if (TQS8D && (changed || !rs2 || rs2 != shownSettings.row.lock())) {
    rs2 = TQS8D->SQLSelect(kSettingsQuery);
    shownSettings.row = rs2;
  }
  if (rs2) rs2->MoveFirst();
  recTextColor().SetFillColor(rs2 ? rs2->ColorField("backcolor") : kBlack);
  txtFont().SetText(rs2 ? rs2->Field("fontmain") : "");
  txtFontSize().SetText(rs2 ? rs2->Field("fontbold") : "");
  ApplyTypeface();
}

bool frmMain::lblFont_MouseDown(platform::Label&, EventArgs&) {
  ShowTypefacePanel(*this);
  return false;
}

bool frmMain::_ChangeType_Action() {
  ShowTypefacePanel(*this);
  return false;
}

void frmMain::cmb2_Open(platform::ComboBox& box) {
  for (const std::string& family : platform::FontFamilies()) box.AddRow(family);
}

// A typeface picked or typed is stored at once, with the size as it stands;
// the fields take it at Ok or with the next question.
void frmMain::cmb2_Change(platform::ComboBox&) {
  if (!refusedTypeface.empty() && cmb2().Text() == refusedTypeface) return;
  txtFont().SetText(cmb2().Text());
  if (!TQS8D) return;
  reportedInThisAction = false;
  rs2 = TQS8D->SQLSelect(kSettingsQuery);
  bool stored = false;
  if (rs2) {
    rs2->MoveFirst();
    rs2->Edit();
    rs2->SetField("fontmain", txtFont().Text());
    if (platform::IsReadableTextSize(platform::Val(txtFontSize().Text()))) rs2->SetField("fontbold", txtFontSize().Text());
    stored = rs2->Update();
  }
  refusedTypeface = stored ? std::string() : txtFont().Text();
  ReportIfNotStored(stored, TQS8D);
}

// Return or Enter takes the typeface typed, a listed one in the list's own
// spelling, one not listed as it stands (the system shows its nearest face,
// as for a stored one missing on this machine). The key ends here: passed
// on, it would push ">Next>" behind the panel.
bool frmMain::cmb2_KeyDown(platform::ComboBox&, EventArgs& a) {
  if (a.key != "\r" && a.key != std::string(1, char(3))) return false;
  const std::string typed = platform::Trim(cmb2().Text());
  if (typed.empty() || typed == kTypefacePrompt) return true;
  for (int row = 0; row < cmb2().ListCount(); ++row)
    if (platform::EqualsIgnoreCase(cmb2().List(row), typed)) {
      cmb2().SetText(cmb2().List(row));
      break;
    }
  // A listed name typed exactly was picked already, as the list reports it.
  if (cmb2().Text() != txtFont().Text()) cmb2_Change(cmb2());
  return true;
}

// Return or Enter in the typeface's name applies and stores it, as Ok does
// (and as Return in the size does). The key ends here: passed on, it would
// push the window's default button and step the drill on.
bool frmMain::txtFont_KeyDown(platform::TextField&, EventArgs& a) { return platform::ReturnCommits(a, &cmdOk()); }

// Return or Enter confirms the size. The key ends here: passed on, it would
// also push the window's default button, ">Next>", and leave the question.
bool frmMain::txtFontSize_KeyDown(platform::TextField&, EventArgs& a) {
  if (a.key != "\r" && a.key != std::string(1, char(3))) return false;
  cmdOk().Push();
  return true;
}

// Values the row holds already are not written again: the push of Ok when
// the window opens stores nothing, so a bank that cannot be written is not
// reported before the user has changed anything.
void frmMain::cmdOk_Action(platform::PushButton&) {
  // A size outside the readable range is refused: the panel stays open on the
  // size field, and nothing is applied or stored.
  if (!platform::IsReadableTextSize(platform::Val(txtFontSize().Text()))) {
    // The user is told which sizes are taken; the stored size that the
    // window's opening applies is refused without a word.
    if (canFont().Visible())
      platform::MsgBox("Please type a size from " + platform::Str(platform::kSmallestTextSize) + " to " +
                       platform::Str(platform::kLargestTextSize) + ", or 0 for the system size.");
    txtFontSize().SetFocus();
    txtFontSize().SelectAll();
    return;
  }
  canFont().SetVisible(false);
  ApplyTypeface();
  if (!TQS8D) return;
  rs2 = TQS8D->SQLSelect(kSettingsQuery);
  bool stored = false;
  if (rs2) {
    rs2->MoveFirst();
    if (rs2->Field("fontmain") == txtFont().Text() && rs2->Field("fontbold") == txtFontSize().Text() &&
        rs2->ColorField("backcolor") == recTextColor().FillColor()) {
      reportedInThisAction = false;
      return;
    }
    rs2->Edit();
    rs2->SetField("fontmain", txtFont().Text());
    rs2->SetField("fontbold", txtFontSize().Text());
    rs2->SetColorField("backcolor", recTextColor().FillColor());
    stored = rs2->Update();
  }
  ReportIfNotStored(stored, TQS8D);
  reportedInThisAction = false;
}

// The system typeface at the system size in black, and the printer size 10.
void frmMain::cmdDefaults_Action(platform::PushButton&) {
  recTextColor().SetFillColor(kBlack);
  reportedInThisAction = false;
  if (rs2 && TQS8D) {
    rs2->Edit();
    rs2->SetColorField("backcolor", recTextColor().FillColor());
    rs2->SetField("fontmain", "System");
    rs2->SetField("fontbold", "0");
    rs2->SetField("fontItal", "10");
    ReportIfNotStored(rs2->Update(), TQS8D);
  } else if (TQS8D) {
    ReportIfNotStored(false, TQS8D);
  }
  txtFont().SetText("System");
  txtFontSize().SetText("0");
  cmdOk().Push();
}

// The swatch is hidden for good once the window has opened, so this way to
// the colour picker stays closed; the printing centre offers the colour.
bool frmMain::recTextColor_MouseDown(platform::Rectangle&, EventArgs&) {
  cmdColor().Push();
  return false;
}

void frmMain::cmdColor_Action(platform::PushButton&) {
  Color chosen = kBlack;
  if (!platform::SelectColor(chosen, "Choose a color")) return;
  recTextColor().SetFillColor(chosen);
  if (!TQS8D) return;
  reportedInThisAction = false;
  bool stored = false;
  if (rs2) {
    rs2->Edit();
    rs2->SetColorField("backcolor", recTextColor().FillColor());
    stored = rs2->Update();
  }
  ReportIfNotStored(stored, TQS8D);
}

}  // namespace ui
