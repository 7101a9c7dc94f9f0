#include "question_window/question_window.h"

#include "platform/window.h"
#include "question_window/frmMain.h"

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
