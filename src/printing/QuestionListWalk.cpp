#include "printing/QuestionListWalk.h"

#include "platform/text.h"
#include "question_window/frmMain.h"

namespace printing {

namespace {

// A window that holds no list walks as an empty one.
void First(class ui::frmMain& w) {
  if (w.rs) w.rs->MoveFirst();
  w.UpdateDisplay();
}

}  // namespace

void QuestionListWalk(const std::function<void(int number)>& work, bool numbered) {
  class ui::frmMain& w = ui::frmMain();
  First(w);
  int number = 0;
  while (w.rs && !w.rs->AtEnd()) {
    ++number;
    if (numbered) w.txtN().SetText(platform::Format(number, "0"));
    work(number);
    w.rs->MoveNext();
    w.UpdateDisplay();
    w.ProgressBar1().SetValue(int(platform::ToInteger(platform::Val(w.txtQNUM().Text()))));
  }
  First(w);
}

}  // namespace printing
