#include "contents/frmContents.h"

// The table of contents' services to the other windows. They do nothing yet;
// the hub's statistics and session bookkeeping fill them.

namespace ui {

void frmContents::GetScore() {}
void frmContents::GetLastScore() {}
void frmContents::SaveLastScore() {}
void frmContents::AddTimes() {}
void frmContents::GetTotalTime() {}

}  // namespace ui
