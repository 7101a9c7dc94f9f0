#include "question_window/frmMain.h"

// The question window's services to the other windows. They do nothing yet;
// the drill and the question selection fill them.

namespace ui {

void frmMain::UpdateDisplay() {}
void frmMain::FindNew() {}
void frmMain::FindChange() {}
void frmMain::FindScene() {}
void frmMain::CallRandomChapter() {}
void frmMain::CallRandomAll() {}
void frmMain::CallFonts() {}

}  // namespace ui
