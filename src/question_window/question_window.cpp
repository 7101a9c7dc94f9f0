#include "question_window/question_window.h"

#include "platform/window.h"
#include "printing/question_list.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"

namespace ui::question_window {

bool QuestionWindowOpen() { return platform::Registry::Find(typeid(class frmMain)) != nullptr; }

bool DraftMayLeaveIfOpen() { return !QuestionWindowOpen() || frmMain().DraftMayLeave(); }

bool BackToRunningDrill() {
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  if (!open) return false;
  if (!open->Visible()) {
    open->Close();
    return false;
  }
  open->Show();
  return true;
}

}  // namespace ui::question_window

// The door of the windows below the question window to its list
// (printing/question_list.h).
namespace printing {

std::unique_ptr<ListWalk> BorrowQuestionList() { return std::make_unique<ui::BorrowedList>(ui::frmMain()); }

ListShown QuestionListShown() {
  class ui::frmMain& w = ui::frmMain();
  return {w.txtK().Text(), w.txtChapter().Text(), w.List() ? w.List()->RecordCount() : 0};
}

bool DraftMayLeave() { return ui::question_window::DraftMayLeaveIfOpen(); }
bool BackToRunningDrill() { return ui::question_window::BackToRunningDrill(); }

void FontsStored() {
  if (ui::question_window::QuestionWindowOpen()) ui::frmMain().CallFonts();
}

}  // namespace printing
