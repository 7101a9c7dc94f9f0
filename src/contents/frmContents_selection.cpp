// Choosing what the hub shows: a chapter of the list, or the whole bank
// through "Find All". The highlighted row, txtChapter, txtK and the
// statistics move together: every road that changes the selection comes here.

#include "bank/keys.h"
#include "contents/frmContents.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace ui {

using platform::EqualsIgnoreCase;

namespace {
bool OfferRename(const std::string& chapter) {
  return platform::AskYesNo("The chapter " + chapter + " bears the name of the whole question bank, " +
                            bank::kWholeBank +
                            ", so its drills, statistics and score history cannot be told from the whole bank's. "
                            "Would you like to give it another name now?");
}
}  // namespace

// The chapter clicked becomes the selection: key, name on show, the subject
// of chapter management, its high score, study time and statistics.
// Why this way: docs/reliability.md, "The table of contents acts on the chapter it highlights".
void frmContents::List1_Change(platform::ListBox&) {
  if (selecting_) return;
  const std::string chosen = List1().Text();  // "" when the click left no row selected
  txtChapter().SetText(chosen);
  txtNewChapter().SetText(chosen);
  cmdDelete().SetEnabled(!txtChapter().Text().empty());
  cmdLoadChapter().SetEnabled(!bank::IsWholeBankKey(txtChapter().Text()));
  txtK().SetText(chosen);
  txtNewMinutes().SetText("");
  txtNewHours().SetText("");
  GetLastScore();
  cmdGet().Push();
  // A chapter that another program (or an older version) named after the
  // whole bank cannot be drilled, counted or given a history of its own
  // until it has a name of its own: the rename is offered at once.
  if (!renameOffered_ && bank::IsWholeBankKey(chosen) && OfferRename(chosen)) cmdInput().Push();
}

// Accepted, the hub shows with the chapter's row chosen, as a click chooses
// it (without the offer again), and waits for the new name.
bool frmContents::RefuseChapterNamedAll(const std::string& chapter) {
  if (!bank::IsWholeBankKey(chapter)) return false;
  if (!OfferRename(chapter)) return true;
  int row = -1;
  for (int i = 0; i < List1().ListCount() && row < 0; ++i)
    if (List1().List(i) == chapter) row = i;
  for (int i = 0; i < List1().ListCount() && row < 0; ++i)
    if (EqualsIgnoreCase(List1().List(i), chapter)) row = i;
  if (row < 0) return true;  // gone meanwhile: nothing to rename
  if (List1().ListIndex() != row) {
    renameOffered_ = true;
    List1().SetListIndex(row);
    renameOffered_ = false;
  }
  Show();
  cmdInput().Push();
  return true;
}

bool frmContents::RefuseChosenChapterNamedAll() {
  if (List1().ListIndex() < 0 || !bank::IsWholeBankKey(txtK().Text())) return false;
  return RefuseChapterNamedAll(List1().Text());
}

void frmContents::List1_MouseEnter(platform::ListBox&) { List1().SetMouseCursor(2); }

// The whole bank: no row stays highlighted. The high score and the chapter's
// study time shown stay those of the chapter chosen before.
void frmContents::SelectWholeBank() {
  selecting_ = true;
  List1().SetListIndex(-1);
  selecting_ = false;
  cmdLoadChapter().SetEnabled(false);
  txtK().SetText(bank::kWholeBank);
  txtChapter().SetText(bank::kWholeBank);
  GetTotalTime();
  cmdGet().Push();
}

void frmContents::ChooseChapter(const std::string& key) {
  if (bank::IsWholeBankKey(key)) return SelectWholeBank();
  int row = -1;
  for (int i = 0; i < List1().ListCount() && row < 0 && !key.empty(); ++i)
    if (EqualsIgnoreCase(List1().List(i), key)) row = i;
  // Setting the list's row runs its change handler: the chapter is chosen
  // as a click chooses it, or nothing is.
  List1().SetListIndex(row);
}

// "Find All": the whole bank.
bool frmContents::Reset_MouseDown(platform::Label&, platform::EventArgs&) {
  SelectWholeBank();
  return false;
}

}  // namespace ui
