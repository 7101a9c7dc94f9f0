#include "printing/QuestionListWalk.h"

#include "platform/text.h"
#include "question_window/editing.h"
#include "question_window/frmMain.h"

namespace printing {

namespace {

// A window that holds no list walks as an empty one.
void First(class ui::frmMain& w) {
  if (w.rs) w.rs->MoveFirst();
  w.UpdateDisplay();
}

// Back on the row at `position` (0-based; the list's end when it was there).
void Return(class ui::frmMain& w, int position) {
  if (w.rs) {
    w.rs->MoveFirst();
    for (int i = 0; i < position && !w.rs->AtEnd(); ++i) w.rs->MoveNext();
  }
  w.UpdateDisplay();
}

}  // namespace

void QuestionListWalk(const std::function<void(int number)>& work, bool numbered) {
  // The walk loads every question into the editor's fields: typing there
  // is saved or given up first.
  if (!ui::editing::DraftMayLeaveIfOpen()) return;
  class ui::frmMain& w = ui::frmMain();
  const int shown = w.rs ? w.rs->Position() : 0;
  const int progress = w.ProgressBar1().Value();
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
  Return(w, shown);
  w.ProgressBar1().SetValue(progress);
}

}  // namespace printing
