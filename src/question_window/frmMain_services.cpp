#include <typeinfo>

#include "bank/question.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "question_window/question_window.h"

// The question window's services to the other windows: the display of the
// current question, and the key its list is drilled under. The selection services (FindNew, CallRandomChapter ...)
// are in frmMain_selection*.cpp, the appearance's in frmMain_appearance.cpp.

namespace ui {

// Copies the current row of the list, and the session mark of the Mark
// cursor's row, into the window's fields. Without a current row (an empty
// list, or a walk past an end) the fields come out empty.
void frmMain::UpdateDisplay() {
  ShowRowTexts();
  CallFonts();
  DraftShowsStored();
  // The light compares with the letter as loaded, taken just now.
  GetLights();
}

void frmMain::ShowRowTexts() {
  if (rowFields_.empty())
    for (const bank::QuestionColumn& c : bank::QuestionColumns())
      if (c.uses & bank::kShown) rowFields_.push_back({&Get<platform::TextField>(c.field), c.column, 0});
  if (rs && rowFieldsOf_.lock() != rs) {
    for (RowField& f : rowFields_) {
      f.index = 0;
      for (int i = 1; i <= rs->FieldCount() && !f.index; ++i)
        if (platform::EqualsIgnoreCase(rs->FieldName(i), f.column)) f.index = i;
    }
    rowFieldsOf_ = rs;
  }
  for (const RowField& f : rowFields_) f.field->SetText(rs && f.index ? rs->IdxField(f.index) : std::string());
  txtCount().SetText(platform::Format(rs ? rs->RecordCount() : 0, "0"));
  if (wq && !wq->BOF() && !wq->AtEnd()) {
    lblX().SetText(wq->Field("XX"));
    txtKey().SetText(wq->Field("ID"));
  } else {
    // A position beyond the Mark table keeps its session mark in the window.
    const int position = int(platform::ToInteger(platform::Val(txtSet().Text())));
    lblX().SetText(marksBeyondTable_.count(position) ? "X" : "");
    txtKey().SetText("");
  }
}

}  // namespace ui

namespace ui::question_window {

std::optional<std::string> ListKey() {
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  if (!open || open->IsClosed()) return std::nullopt;
  return static_cast<class frmMain*>(open)->txtK().Text();
}

}  // namespace ui::question_window
