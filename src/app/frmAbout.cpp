#include "app/frmAbout.h"

namespace ui {

class frmAbout& frmAbout() { return platform::Instance<class frmAbout>(); }

void frmAbout::RegisterHandlers() { On("cmdExit_Action", &frmAbout::cmdExit_Action); }

// "OK" closes and destroys the box; the next access builds a fresh one.
void frmAbout::cmdExit_Action(platform::PushButton&) { ui::frmAbout().Close(); }

}  // namespace ui
