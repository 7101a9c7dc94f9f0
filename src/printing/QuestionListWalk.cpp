#include "printing/QuestionListWalk.h"

#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"
#include "question_window/question_window.h"

namespace printing {

void QuestionListWalk(const QuestionWork& work, bool numbered) {
  // The sheet prints the questions as the bank holds them: typing on screen
  // is saved or given up first.
  if (!ui::question_window::DraftMayLeaveIfOpen()) return;
  ui::BorrowedList walk(ui::frmMain());
  QuestionListWalk(walk, work, numbered);
}

void QuestionListWalk(ui::BorrowedList& walk, const QuestionWork& work, bool numbered) {
  class ui::frmMain& w = ui::frmMain();
  const std::string unnumbered = numbered ? std::string() : w.txtN().Text();
  int number = 0;
  for (walk.First(); !walk.AtEnd();) {
    ++number;
    ui::QuestionTexts question = walk.Texts();
    question.number = numbered ? platform::Format(number, "0") : unnumbered;
    work(number, question);
    walk.Next();
    w.ProgressBar1().SetValue(int(platform::ToInteger(platform::Val(walk.Question().qnum))));
  }
  if (numbered && number > 0) w.txtN().SetText(platform::Format(number, "0"));
}

bool RefusesEmptyList() {
  class ui::frmMain& w = ui::frmMain();
  if (w.List() && w.List()->RecordCount() > 0) return false;
  platform::MsgBox("There are no questions to print.  Please choose a chapter that has questions.");
  return true;
}

}  // namespace printing
