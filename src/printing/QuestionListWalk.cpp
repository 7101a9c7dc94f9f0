#include "printing/QuestionListWalk.h"

#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"
#include "question_window/question_window.h"

namespace printing {

void QuestionListWalk(const std::function<void(int number, const ui::QuestionTexts& question)>& work,
                      bool numbered) {
  // The walk loads every question into the editor's fields: typing there
  // is saved or given up first.
  if (!ui::question_window::DraftMayLeaveIfOpen()) return;
  class ui::frmMain& w = ui::frmMain();
  ui::BorrowedList walk(w);
  int number = 0;
  for (walk.First(); !walk.AtEnd();) {
    ++number;
    if (numbered) w.txtN().SetText(platform::Format(number, "0"));
    work(number, walk.Question());
    walk.Next();
    w.ProgressBar1().SetValue(int(platform::ToInteger(platform::Val(w.txtQNUM().Text()))));
  }
}

bool RefusesEmptyList() {
  class ui::frmMain& w = ui::frmMain();
  if (w.List() && w.List()->RecordCount() > 0) return false;
  platform::MsgBox("There are no questions to print.  Please choose a chapter that has questions.");
  return true;
}

}  // namespace printing
