// The end of a session and the hand-back to the table of contents, the score
// and notes panels, the side windows and the File and Help menus.

#include "app/bank.h"
#include "app/frmAbout.h"
#include "contents/frmContents.h"
#include "platform/dialogs.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "printing/frmBuild.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "review/frmRead.h"
#include "terms/frmTerms.h"

namespace ui {

using namespace drill;

namespace {

constexpr int kArrowCursor = 0;
constexpr int kWaitCursor = 1;

// The maker's pages that the Help menu opens. "Access Quillstone Website"
// leads to the user guide as well, as the window's Help menu always has.
constexpr const char* kUserGuide = "https://www.quillstone.example/downloads/drillmate-user-guide.pdf";
constexpr const char* kVideos = "https://www.quillstone.example/videos/";

}  // namespace

// ---------------------------------------------------------------- session end

void frmMain::cmdExit_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  EndSession();
  frmContents().Show();
  Close();
  // From here on only the table of contents: touching this window would build a new one.
  frmContents().GetScore();
  frmContents().cmdGet().Push();
}

void frmMain::EndSession() {
  SetMouseCursor(kWaitCursor);
  if (TQS8D) app::Saved(TQS8D->SQLExecute("update Mark set XX=''"), TQS8D, "This session");
  platform::Speak(" ", true);

  // The session becomes the last session of the settings row.
  rs2 = TQS8D ? TQS8D->SQLSelect("select * from Settings1") : nullptr;
  if (rs2) {
    rs2->MoveFirst();
    rs2->Edit();
    const bool all = Is(txtK().Text(), kAll);
    const std::pair<const char*, std::string> columns[] = {
        {"Correct", txtCorrect().Text()},
        {"Incorrect", txtIncorrect().Text()},
        {"Score", txtScore().Text()},
        {"Count", txtCount1().Text()},
        {"balloon", txtTimer2().Text()},
        {"Date1", lblDate().Text()},
        {"Time1", lblTime().Text()},
        {"Total", all ? txtCall().Text() : txtQNUM().Text()},
        {"Chapter", txtK().Text()},
    };
    for (auto& [column, value] : columns) rs2->SetField(column, platform::Trim(value));
    app::Saved(rs2->Update(), TQS8D, "This session");
    TQS8D->Commit();
  }

  // The high score and the study time belong to the chapter drilled, which
  // the hub selects now (as its reload of the last session below would): the
  // hub then holds that chapter's stored high score and time, whatever it had
  // selected, and whatever chapter the window opened on. Only a better score
  // than the one stored is passed ("E" and empty count 0), so a session never
  // lowers it.
  class frmContents& hub = frmContents();
  hub.txtK().SetText(txtK().Text());
  hub.txtChapter().SetText(txtK().Text());
  hub.GetLastScore();
  if (platform::Val(hub.txtLastScore().Text()) < platform::Val(txtScore().Text())) {
    hub.txtLastScore().SetText(txtScore().Text());
    hub.SaveLastScore();
  }
  hub.txtNewMinutes().SetText(txtMinutes().Text());
  hub.txtNewHours().SetText(txtHours().Text());
  hub.AddTimes();
  RememberScore();
  // The file alone now holds the session: it may be copied once it ends.
  app::WriteBackBank(TQS8D);
  SetMouseCursor(kArrowCursor);
}

void frmMain::RememberScore() {
  if (!TQS8D) return;
  platform::DatabaseRecord row;
  row.Column("Score", platform::Trim(txtScore().Text()));
  row.Column("Chapter", platform::Trim(txtChapter().Text()));
  row.Column("Date", platform::Now().ShortDate());
  app::Saved(TQS8D->InsertRecord("Remember", row), TQS8D, "This session");
  TQS8D->Commit();
}

// Nothing starts these timers.
void frmMain::Timer6_Action(platform::Timer&) { cmdExit().Push(); }
void frmMain::Timer7_Action(platform::Timer&) { cmdExit().Push(); }

// ---------------------------------------------------------------- score and notes panels

// The score panel's state is the button's caption: "Hide score?" while revealed.
void frmMain::cmdCheat_Action(platform::PushButton&) {
  if (cmdCheat().Caption() == "Hide score?") {
    grp1().SetVisible(false);
    cmdCheat().SetCaption("Cheat");
    return;
  }
  if (platform::AskYesNo(
          "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ")) {
    platform::MsgBox("I am disappointed");
    grp1().SetVisible(true);
    cmdCheat().SetCaption("Hide score?");
  } else {
    platform::MsgBox("You are truly bold?");
  }
}

void frmMain::cmdNotes_Action(platform::PushButton&) {
  if (grpNotes().Visible()) {
    grpNotes().SetVisible(false);
    grp2().SetVisible(false);
    cmdCopy().SetVisible(false);
    return;
  }
  grpNotes().SetVisible(true);
  grp2().SetVisible(true);
  cmdCopy().SetVisible(Is(lblState().Text(), "Unlocked"));
}

// ---------------------------------------------------------------- side windows

// The terminology library opens in front; the question window stays as it is.
void frmMain::cmdTerms_Action(platform::PushButton&) { frmTerms().Show(); }
// The printing centre opens in front; the question window stays shown behind it.
void frmMain::cmdBuild_Action(platform::PushButton&) { frmBuild().Show(); }

// Review mode; the question window stays open behind it.
void frmMain::cmdReview1_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (Is(txtK().Text(), kAll)) {
    platform::MsgBox("Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");
    return;
  }
  frmRead().Show();
}

// Hidden, and shown by nothing; it acts as "Review".
void frmMain::cmdReview_Action(platform::PushButton& b) { cmdReview1_Action(b); }

// "Review Chapter" does not refuse "All": the Open handler hides the item then.
bool frmMain::_OptionsReviewMode_Action() {
  if (!DraftMayLeave()) return false;
  frmRead().Show();
  return false;
}

// ---------------------------------------------------------------- File and Help menus

bool frmMain::_FileExit_Action() {
  cmdExit().Push();
  return false;
}

bool frmMain::_HelpQuillstoneWebsite_Action() {
  platform::ShowURL(kUserGuide);
  return false;
}

bool frmMain::_HelpDownloadQuillstoneUserGuide_Action() {
  platform::ShowURL(kUserGuide);
  return false;
}

bool frmMain::_Help_Videos_Action() {
  platform::ShowURL(kVideos);
  return false;
}

bool frmMain::_HelpAboutLanyard55_Action() {
  frmAbout().Show();
  return false;
}

}  // namespace ui
