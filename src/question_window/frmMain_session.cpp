// Exit, which ends the session and hands back to the table of contents, the score
// and notes panels, the side windows and the File and Help menus.

#include "app/frmAbout.h"
#include "app/hub.h"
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
  if (DraftMayLeave()) LeaveToContents();
}

void frmMain::LeaveToContents() {
  // The session's key (a list over the whole bank drilled under a chapter's
  // key is a session over "All"); the window's, when it drilled nothing.
  const drill::Session& session = drill::Session::Current();
  const std::string key = session.HeldBy(*this) ? session.Key() : txtK().Text();
  const drill::Stored stored = EndSession(drill::IfRefused::StayOpen);
  // Refused by the bank: the window stays on the session (the user was told).
  if (session.HeldBy(*this)) return;
  // This window closes once the table of contents shows: the pages its
  // connection cached are given back before the table of contents lists.
  if (TQS8D) TQS8D->ReleaseCache();
  // The table of contents selects the chapter (or "All") of the session just
  // ended, stored or not (one with nothing answered leaves the last session
  // an older one): it shows that chapter's statistics, never the ones it had
  // behind this window, and its buttons act on that chapter.
  app::hub::SessionEnded(key, stored.newHighScore);
  // From here on only the table of contents: touching this window would build
  // a new one.
  Close();
}

drill::Stored frmMain::EndSession(drill::IfRefused ifRefused) {
  drill::Session& session = drill::Session::Current();
  if (!session.HeldBy(*this)) return {};
  SetMouseCursor(kWaitCursor);
  const drill::Stored stored = session.End(ifRefused);
  SetMouseCursor(kArrowCursor);
  return stored;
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
  cmdCopy().SetVisible(Mode() == EditorMode::Unlocked);
}

// ---------------------------------------------------------------- side windows

// The terminology library opens in front; the question window stays as it is.
void frmMain::cmdTerms_Action(platform::PushButton&) { frmTerms().Show(); }
// The printing centre opens in front; the question window stays shown behind it.
void frmMain::cmdBuild_Action(platform::PushButton&) { frmBuild().Show(); }

// Review mode; the question window stays open behind it.
void frmMain::cmdReview1_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (bank::IsWholeBankKey(txtK().Text())) {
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
