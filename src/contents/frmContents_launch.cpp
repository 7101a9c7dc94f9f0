// The hub's launch buttons and list double-clicks: drills in the question
// window, the printed results, the terminology library and quitting. None of
// them touches the bank; the drills report and undo empty results themselves.

#include <typeinfo>

#include "contents/chapter_rows.h"
#include "contents/frmContents.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/editing.h"
#include "question_window/frmMain.h"
#include "question_window/session.h"
#include "terms/frmTerms.h"

namespace ui {

using platform::EqualsIgnoreCase;

// Shown before any of its buttons is pushed, so that a window built by this
// access has loaded the hub's key before a drill replaces its list. A window
// built hidden (to print, review or report) holds no session and is not
// made a drill: it is closed, and a new one opens on the hub's key.
class frmMain& frmContents::ShowQuestionWindow() {
  if (platform::Window* open = platform::Registry::Find(typeid(class frmMain)))
    if (!open->Visible()) open->Close();
  class frmMain& q = frmMain();
  q.Show();
  return q;
}

bool frmContents::CloseQuestionWindow() {
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  if (!open) return false;
  class frmMain& running = *static_cast<class frmMain*>(open);
  const bool held = drill::Session::Current().HeldBy(running);
  running.EndSession();
  running.Close();
  if (held) ReadSessionsAgain();
  return true;
}

// The last session's panel, the high score and the statistics, read again
// after a session's end; the selection stays the user's.
void frmContents::ReadSessionsAgain() {
  const std::string minutes = txtNewMinutes().Text(), hours = txtNewHours().Text();
  GetScore();
  txtNewMinutes().SetText(minutes);
  txtNewHours().SetText(hours);
  GetLastScore();
  cmdGet().Push();
}

class frmMain& frmContents::LaunchQuestionWindow() {
  CloseQuestionWindow();
  return ShowQuestionWindow();
}

class frmMain& frmContents::LaunchQuestionWindow(const std::string& key) {
  CloseQuestionWindow();
  struct Launching {
    std::optional<std::string>& k;
    ~Launching() { k.reset(); }
  } launching{launchKey_ = key};
  return ShowQuestionWindow();
}

// A drill that finds nothing shows the hub and closes the question window;
// hiding the hub then would leave no window on the screen.
void frmContents::HideBehind(class frmMain& q) {
  if (!q.IsClosed()) Hide();
}

void frmContents::cmdLoadChapter_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  if (txtChapter().Text().empty()) {
    platform::MsgBox("There is no chapter selected. Please create or select a chapter first.");
    return;
  }
  if (chapter_rows::RefuseUnreadable(*this)) return;
  class frmMain& q = LaunchQuestionWindow();
  txtNewMinutes().SetText("");
  txtNewHours().SetText("");
  HideBehind(q);
}

// Only an empty bank is refused: one whose questions are all answered is
// still there to be drilled. The question window comes in front of the hub:
// the whole bank's missed questions are read and listed when the hub shows
// again, not for a hub behind the window.
void frmContents::cmdLoadAll_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  {
    struct Later {
      bool& later;
      ~Later() { later = false; }
    } choosing{listLater_ = true};
    SelectChapter("All");
  }
  if (txtDTotalQuestions().Text() == "0") {
    ListMissedQuestionsIfShown();
    platform::MsgBox(
        "Does not appear to be any questions available.  Please make sure you have created a chapter and have added "
        "questions.");
    return;
  }
  HideBehind(LaunchQuestionWindow());
  ListMissedQuestionsIfShown();  // the hub stays in front when the drill has closed the window
}

// The first click of the double-click has chosen the chapter already.
void frmContents::List1_DoubleClick(platform::ListBox&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  if (chapter_rows::RefuseUnreadable(*this)) return;
  class frmMain& q = LaunchQuestionWindow();
  txtNewMinutes().SetText("");
  txtNewHours().SetText("");
  HideBehind(q);
}

void frmContents::PushButton1_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  if (txtUn().Text() == "0") {
    platform::MsgBox("There are no unanswered questions for " + txtK().Text() + " .");
    return;
  }
  class frmMain& q = LaunchQuestionWindow();
  q.cmdUnanswered().Push();
  HideBehind(q);
}

// An empty Elephant memory is reported by the drill, which loads the whole
// chapter instead.
void frmContents::PushButton2_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  if (chapter_rows::RefuseUnreadable(*this)) return;
  class frmMain& q = LaunchQuestionWindow();
  q.cmdElephant().Push();
  HideBehind(q);
}

// The drills below leave the hub shown beside the question window.
// The question window's own drills ask its draft first.
void frmContents::cmdMistakes_Action(platform::PushButton&) {
  if (editing::DraftMayLeaveIfOpen()) LaunchQuestionWindow().cmdResume3().Push();
}

// Declined, the resume changes nothing: a window opened only to ask is closed
// again. Answered Yes, the running session ends (stored after the resume has
// read the stored one) and the resumed one goes on with the stored counts.
void frmContents::cmdReLoad_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  const bool wasOpen = open && open->Visible();
  class frmMain& q = ShowQuestionWindow();
  if (!q.ResumeLastSession()) {
    if (!wasOpen && !q.IsClosed()) q.Close();
    return;
  }
  ReadSessionsAgain();
}

// The whole bank's marked questions: the running session ends first, and the
// drill is a session over "All".
void frmContents::cmdFindNew_Action(platform::PushButton&) {
  if (editing::DraftMayLeaveIfOpen()) LaunchQuestionWindow().FindNew();
}
void frmContents::cmdChange_Action(platform::PushButton&) {
  if (editing::DraftMayLeaveIfOpen()) LaunchQuestionWindow().FindChange();
}
void frmContents::cmdScene_Action(platform::PushButton&) {
  if (editing::DraftMayLeaveIfOpen()) LaunchQuestionWindow().FindScene();
}

// A double-click on a missed question opens the question window on the
// hub's chapter at that question; the empty rows between the questions open
// nothing.
void frmContents::List2_DoubleClick(platform::ListBox&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  const std::string question = List2().Text();
  if (question.empty()) return;
  txtQuestion().SetText(question);
  LaunchQuestionWindow().cmdFindFast().Push();
}

// The last session's report. A running session ends first, so that the
// report is of it; the question window then opens anew on the last
// session's chapter, a session with nothing answered, which records no
// score unless the student drills on. The hub's selection stays as it is.
void frmContents::cmdPrint_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  CloseQuestionWindow();
  if (txtN().Text().empty()) chkQuestions().SetValue(false);
  LaunchQuestionWindow(txtChapterLook().Text()).cmdReport().Push();
}

// The missed questions of the selection, printed by the question window
// without showing it. A question window built only for the print is closed
// again, so that the next drill builds one that loads its own key instead of
// bringing back the printed list.
// A drill running in the question window keeps its own key.
void frmContents::cmdReport2_Action(platform::PushButton&) {
  if (!editing::DraftMayLeaveIfOpen()) return;
  const std::string key = EqualsIgnoreCase(txtK().Text(), "All") ? std::string("All") : txtK().Text();
  const bool wasOpen = platform::Registry::Find(typeid(class frmMain)) != nullptr;
  class frmMain& q = frmMain();
  q.ReportMissedQuestions(key);
  if (!wasOpen && !q.IsClosed() && !q.Visible()) q.Close();
}

// The hub stays as it is behind the library.
void frmContents::cmdTerms_Action(platform::PushButton&) { frmTerms().Show(); }

// Quitting: typing in the editor is asked about first, and a running
// session is stored (both the question window's, see SetBeforeQuit).
void frmContents::cmdExit_Action(platform::PushButton&) {
  if (platform::MayQuit()) platform::Quit(0);
}

}  // namespace ui
