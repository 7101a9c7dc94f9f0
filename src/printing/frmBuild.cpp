// The printing centre's opening, its test options and "Build Test ", and Exit.

#include "printing/frmBuild.h"

#include "app/bank_file.h"
#include "app/hub.h"
#include "app/settings.h"
#include "bank/keys.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "printing/question_list.h"

namespace ui {

class frmBuild& frmBuild() { return platform::Instance<class frmBuild>(); }

void frmBuild::RegisterHandlers() {
  On("optNoAnswers_Action", &frmBuild::optNoAnswers_Action);
  On("optAnswers_Action", &frmBuild::optAnswers_Action);
  On("optNotes_Action", &frmBuild::optNotes_Action);
  On("optNotesAnswers_Action", &frmBuild::optNotesAnswers_Action);
  On("cmdAnswers_Action", &frmBuild::cmdAnswers_Action);
  On("cmdBuild_Action", &frmBuild::cmdBuild_Action);
  On("cmdAnswerSheet_Action", &frmBuild::cmdAnswerSheet_Action);
  On("cmdCorrection_Action", &frmBuild::cmdCorrection_Action);
  On("cmdExit_Action", &frmBuild::cmdExit_Action);
  On("cmdPrintPictures_Action", &frmBuild::cmdPrintPictures_Action);
  On("cmCustomTest_Action", &frmBuild::cmCustomTest_Action);
  On("cmdCustomJeopardy_Action", &frmBuild::cmdCustomJeopardy_Action);
  On("cmdGlossary_Action", &frmBuild::cmdGlossary_Action);
  On("cmdTermTest_Action", &frmBuild::cmdTermTest_Action);
  On("cmdRanJep_Action", &frmBuild::cmdRanJep_Action);
  On("cmdFlash1_Action", &frmBuild::cmdFlash1_Action);
  On("cmdFlash2_Action", &frmBuild::cmdFlash2_Action);
  On("cmdRead_Action", &frmBuild::cmdRead_Action);
  On("optDefaultTitle_Action", &frmBuild::optDefaultTitle_Action);
  On("optCustomTitle_Action", &frmBuild::optCustomTitle_Action);
  On("recTitleColor_MouseDown", &frmBuild::recTitleColor_MouseDown);
  On("recTextColor_KeyDown", &frmBuild::recTextColor_KeyDown);
  On("recTextColor_MouseDown", &frmBuild::recTextColor_MouseDown);
  On("popFont_Open", &frmBuild::popFont_Open);
  On("popFont_Change", &frmBuild::popFont_Change);
  On("cmdRestore_Action", &frmBuild::cmdRestore_Action);
  On("txtFontSize_LostFocus", &frmBuild::txtFontSize_LostFocus);
  On("cmdChange_Action", &frmBuild::cmdChange_Action);
  On("cmdTitleColor_Action", &frmBuild::cmdTitleColor_Action);
  On("cmdTextColor_Action", &frmBuild::cmdTextColor_Action);
  On("PushButton1_Action", &frmBuild::PushButton1_Action);
}

void frmBuild::Event_Open() {
  // Every control's position, size and font size follow the window's size.
  SetResizeMode(0);

  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;

  const printing::ListShown list = printing::QuestionListShown();
  const std::string& key = list.key;
  txtTestTitle().SetText(bank::IsWholeBankKey(key) ? "All Chapters" : key);

  rs = TQS8D->SQLSelect("select * from Settings1");
  if (rs) {
    rs->MoveFirst();
    recTitleColor().SetFillColor(rs->ColorField("fontColor"));
    recTextColor().SetFillColor(rs->ColorField("backcolor"));
    txtFont().SetText(rs->Field("fontmain"));
    txtFontSize().SetText(rs->Field("fontbold"));
    txtPrintFont().SetText(rs->Field("fontItal"));
  }

  txtCount().SetText(platform::Format(list.questions, "0"));

  if (app::User().Maximized())
    Maximize();
  else
    Restore();
}

// The scaling kit has moved the controls; the stretched backdrop follows.
void frmBuild::Event_Resized() { Refresh(); }
void frmBuild::Event_Resizing() { Refresh(); }

// Any test option makes "Build Test " usable for the rest of the window's life.
void frmBuild::optNoAnswers_Action(platform::RadioButton&) { cmdBuild().SetEnabled(true); }
void frmBuild::optAnswers_Action(platform::RadioButton&) { cmdBuild().SetEnabled(true); }
void frmBuild::optNotes_Action(platform::RadioButton&) { cmdBuild().SetEnabled(true); }
void frmBuild::optNotesAnswers_Action(platform::RadioButton&) { cmdBuild().SetEnabled(true); }

void frmBuild::cmdBuild_Action(platform::PushButton&) {
  if (optNotes().Value()) PrintNotesNoAnswers();
  if (optNotesAnswers().Value()) PrintAnswersAndNotes();
  if (optAnswers().Value()) PrintAnswers();
  if (optNoAnswers().Value()) PrintQuestions();
}

// The typeface, screen size and text colour stored here reach the question
// window's fields before it comes back to the front.
// After the drill ended (or when none ran) no drill starts: the table of
// contents comes to the front.
void frmBuild::cmdExit_Action(platform::PushButton&) {
  printing::FontsStored();
  if (!printing::BackToRunningDrill()) app::hub::Show();
  Close();
}

printing::PrintPageLayout::Settings frmBuild::PageSettings(platform::TextField& pageField) const {
  printing::PrintPageLayout::Settings s = PageSettings();
  s.page_field = &pageField;
  return s;
}

printing::PrintPageLayout::Settings frmBuild::PageSettings() const {
  printing::PrintPageLayout::Settings s;
  s.title = [this] { return txtTestTitle().Text(); };
  s.title_color = [this] { return recTitleColor().FillColor(); };
  s.text_color = [this] { return recTextColor().FillColor(); };
  return s;
}

double frmBuild::BodySize() const { return platform::Val(txtPrintFont().Text()); }

}  // namespace ui
