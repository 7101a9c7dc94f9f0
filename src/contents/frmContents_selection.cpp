// Choosing what the hub shows: a chapter of the list, or the whole bank
// through "Find All".

#include "contents/frmContents.h"
#include "platform/text.h"

namespace ui {

// The chapter clicked becomes the selection: key, name on show, the subject
// of chapter management, its high score, study time and statistics.
void frmContents::List1_Change(platform::ListBox&) {
  const std::string chosen = List1().Text();  // "" when the click left no row selected
  txtChapter().SetText(chosen);
  txtNewChapter().SetText(chosen);
  cmdDelete().SetEnabled(!txtChapter().Text().empty());
  cmdLoadChapter().SetEnabled(!platform::EqualsIgnoreCase(txtChapter().Text(), "All"));
  txtK().SetText(chosen);
  txtNewMinutes().SetText("");
  txtNewHours().SetText("");
  GetLastScore();
  cmdGet().Push();
}

void frmContents::List1_MouseEnter(platform::ListBox&) { List1().SetMouseCursor(2); }

// "Find All": the whole bank. The high score and the chapter's study time
// shown stay those of the chapter chosen before.
bool frmContents::Reset_MouseDown(platform::Label&, platform::EventArgs&) {
  cmdLoadChapter().SetEnabled(false);
  txtK().SetText("All");
  txtChapter().SetText("All");
  GetTotalTime();
  cmdGet().Push();
  return false;
}

}  // namespace ui
