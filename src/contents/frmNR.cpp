#include "contents/frmNR.h"

#include "app/bank_file.h"
#include "app/hub.h"
#include "bank/questions.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/question_window.h"

namespace ui {

class frmNR& frmNR() { return platform::Instance<class frmNR>(); }

namespace {

// The six category chapters in list order; each name is also its label's caption.
constexpr const char* kCategories[] = {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                                       "NR - Trauma",         "NR - Medical And OB-Gyn",
                                       "NR - EMS Operations", "NR - All Categories"};

// Scores are whole percents; "E" (no result) and the empty text count 0.
// Clamped when read, so that the sum of five cannot overflow.
int64_t Whole(const std::string& text) { return platform::StoredNumber(text); }

}  // namespace

void frmNR::RegisterHandlers() {
  On("List1_Change", &frmNR::List1_Change);
  On("List1_DoubleClick", &frmNR::List1_DoubleClick);
  On("cmdLaunch_Action", &frmNR::cmdLaunch_Action);
  On("cmdExit_Action", &frmNR::cmdExit_Action);
  On("cmdRead_Action", &frmNR::cmdRead_Action);
}

void frmNR::Event_Open() {
  txtK().SetText(app::hub::Key());
  for (const char* c : kCategories) List1().AddRow(c);
  GetScore();
}

// Each category's high score (Chapters.Line) as stored, beside its label.
// The average always divides by five, whatever has a score.
void frmNR::GetScore() {
  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;
  const std::pair<platform::Label*, platform::TextField*> categories[] = {
      {&txtAir(), &txt1()}, {&txtHeart(), &txt2()}, {&txtTra(), &txt3()},
      {&txtMed(), &txt4()}, {&txtEMS(), &txt5()},   {&txtAll(), &txtScore1()}};
  for (auto [label, score] : categories) {
    rs = bank::ChapterRow(TQS8D, label->Text());
    // A chapter without a row shows no score.
    score->SetText(rs ? platform::StoredFigure(rs->Field("Line")) : "");
  }

  int64_t sum = 0;
  for (platform::TextField* f : {&txt1(), &txt2(), &txt3(), &txt4(), &txt5()}) sum += Whole(f->Text());
  txtScore().SetText(platform::Format(double(sum / 5), "0"));

  // "E" for the all-categories test is not empty: it counts 0 and halves the average.
  const int64_t average = Whole(txtScore().Text());
  const int64_t total = txtScore1().Text().empty() ? average : (average + Whole(txtScore1().Text())) / 2;
  txtTotal().SetText(platform::Format(double(total), "0"));
}

void frmNR::List1_Change(platform::ListBox&) {
  txtChapter().SetText(List1().Text());
  txtK().SetText(List1().Text());
  GetScore();
}

// A running drill ends first, and the question window opens anew on the
// chapter chosen here. The hub stays as it was, its selection included.
void frmNR::Launch() {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  app::hub::LaunchQuestionWindow(txtChapter().Text(), nullptr);
  Close();
}

void frmNR::cmdLaunch_Action(platform::PushButton&) {
  if (txtChapter().Text().empty()) {
    platform::MsgBox("Please Select A Chapter");
    return;
  }
  Launch();
}

void frmNR::List1_DoubleClick(platform::ListBox&) { Launch(); }

void frmNR::cmdExit_Action(platform::PushButton&) {
  app::hub::Show();
  Close();
}

void frmNR::cmdRead_Action(platform::PushButton&) { platform::Speak(txtRead().Text(), false); }

}  // namespace ui
