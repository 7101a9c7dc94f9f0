// Starting the record over, for every chapter or the chosen one, and
// changing the first name the window addresses the user by. Each clearing is
// a chapter operation of this window (app/chapter_change.h), one
// transaction: a failed write or a kill leaves the record as it was.

#include "app/bank_reports.h"
#include "app/settings.h"
#include "bank/keys.h"
#include "app/chapter_change.h"
#include "history/frmRemember.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace ui {

namespace {

const std::string& Name() { return app::User().name; }

}  // namespace

// After Yes: no session left, and every chapter marked as without results.
// The chart and the texts keep showing the old record until the window is
// opened again. A write that fails is told and changes nothing.
void frmRemember::cmdErase_Action(platform::PushButton&) {
  platform::Speak(
      Name() + " are you sure you want to delete the saved results from all your sessions?  This action cannot be undone!",
      false);
  if (!platform::AskYesNo("Do you really want to delete all your session records?  This action cannot be undone! ")) {
    platform::Speak("Record Deletion has been cancelled " + Name(), false);
    platform::MsgBox("Record Deletion Has Been Cancelled " + Name());
    return;
  }
  // The sessions and the chapters' high scores go together, or neither.
  const std::string all = bank::kWholeBank;
  if (!chapter_change::Run(*this, chapter_change::Operation::EraseHistory, {all, all}).Done()) return;
  List2().DeleteAllRows();
  List1().DeleteAllRows();
  platform::MsgBox(
      "All data has been erased. You can now resume studying and the building a new database of test results");
  cmdWorst().SetEnabled(false);
}

// The chapter chosen in the chapter table. Nothing is rebuilt: the lists and
// texts show the old figures until the next overview, which leaves the
// chapter out. A write that fails is told and changes nothing.
void frmRemember::cmdClearChapter_Action(platform::PushButton&) {
  const int row = List1().ListIndex();
  if (row < 0 || txtK().Text().empty() || !platform::EqualsIgnoreCase(List1().Text(), txtK().Text())) {
    platform::MsgBox("Please choose a chapter in the list first.");
    return;
  }
  if (!platform::AskYesNo("Do you really want to reset your Studying Results for chapter   " + txtK().Text() +
                          " ?  This process cannot be undone."))
    return;
  txtNum().SetText(platform::Format(platform::Val(txtNum().Text()) - 1, "0"));
  // The chapter's mark and its sessions go together, or neither; only the
  // first matching chapter row is marked, and a chapter gone meanwhile has none.
  chapter_change::Run(*this, chapter_change::Operation::ClearChapterHistory, {txtK().Text(), txtK().Text()});
}

void frmRemember::cmdChangeName_Action(platform::PushButton&) {
  txtChangeName().SetVisible(true);
  txtChangeName().SetFocus();
}

// Return stores the name exactly as typed, blanks and all, and rebuilds the
// overview so that every title carries it. Every key still reaches the field.
bool frmRemember::txtChangeName_KeyDown(platform::TextField&, platform::EventArgs& a) {
  if (a.key != "\r") return false;
  const std::string name = txtChangeName().Text();
  app::User().name = name;
  // A bank without the first Recall row (one made elsewhere) gets none: the
  // name is shown for this run, and the user hears that it was not kept.
  if (TQS8D) app::StoredOrTold(app::SaveRecallSetting(*TQS8D, "Chapter", name), TQS8D, "Your name");
  txtChangeName().SetVisible(false);
  cmdWorst().Push();
  return false;
}

}  // namespace ui
