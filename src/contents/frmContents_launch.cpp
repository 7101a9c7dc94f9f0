// The hub's launch buttons and list double-clicks: drills in the question
// window, the printed results, the terminology library and quitting. None of
// them touches the bank; the drills report and undo empty results themselves.

#include <typeinfo>

#include "bank/keys.h"
#include "bank/questions.h"
#include "contents/frmContents.h"
#include "contents/frmContents_chapter_rows.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/question_window.h"
#include "question_window/session.h"
#include "terms/frmTerms.h"

namespace ui {

using platform::EqualsIgnoreCase;

// Built hidden on the hub's key (or the launch's), so that the drill runs
// its query before anything shows: a drill that finds nothing says so and
// closes the window, which never held a session; one that finds questions
// is shown with them, and its session starts then. A window built hidden
// before (to report) holds no session and is not made a
// drill: it is closed, and a new one opens.
class frmMain& frmContents::OpenQuestionWindow(const Drill& drill) {
  if (platform::Window* open = platform::Registry::Find(typeid(class frmMain)))
    if (!open->Visible()) open->Close();
  class frmMain& q = frmMain();
  if (drill) drill(q);
  if (!q.IsClosed()) q.Show();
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

// With the high score and study time the bank holds for the session's
// chapter now, before the hub shows.
void frmContents::SessionEnded(const std::string& key, bool newHighScore) {
  GetScore();
  ChooseChapter(key);
  GetLastScore();
  if (newHighScore && platform::EqualsIgnoreCase(txtK().Text(), key)) ShowNewHighScore();
  ShowStatistics();
  Show();
}

// The last session's panel, the high score and the statistics, read again
// after a session's end; the selection stays the user's.
void frmContents::ReadSessionsAgain() {
  const std::string minutes = txtNewMinutes().Text(), hours = txtNewHours().Text();
  GetScore();
  txtNewMinutes().SetText(minutes);
  txtNewHours().SetText(hours);
  GetLastScore();
  ShowStatistics();
}

class frmMain& frmContents::LaunchQuestionWindow(const Drill& drill) {
  CloseQuestionWindow();
  return OpenQuestionWindow(drill);
}

namespace {
// The key a question window built while this lasts opens on.
struct LaunchingOn {
  std::optional<std::string>& key;
  LaunchingOn(std::optional<std::string>& k, const std::string& value) : key(k) { key = value; }
  ~LaunchingOn() { key.reset(); }
};
}  // namespace

class frmMain& frmContents::LaunchQuestionWindow(const std::string& key, const Drill& drill) {
  CloseQuestionWindow();
  LaunchingOn launching(launchKey_, key);
  return OpenQuestionWindow(drill);
}

// A drill that finds nothing shows the hub and closes the question window;
// hiding the hub then would leave no window on the screen.
void frmContents::HideBehind(class frmMain& q) {
  if (!q.IsClosed()) Hide();
}

void frmContents::cmdLoadChapter_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  if (txtChapter().Text().empty()) {
    platform::MsgBox("There is no chapter selected. Please create or select a chapter first.");
    return;
  }
  if (chapter_rows::RefuseUnreadable(*this) || RefuseChosenChapterNamedAll()) return;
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
  if (!question_window::DraftMayLeaveIfOpen()) return;
  {
    struct Later {
      bool& later;
      ~Later() { later = false; }
    } choosing{listLater_ = true};
    ChooseChapter(bank::kWholeBank);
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
  if (!question_window::DraftMayLeaveIfOpen()) return;
  if (chapter_rows::RefuseUnreadable(*this) || RefuseChosenChapterNamedAll()) return;
  class frmMain& q = LaunchQuestionWindow();
  txtNewMinutes().SetText("");
  txtNewHours().SetText("");
  HideBehind(q);
}

// The window has no default button: one would drill something the user was
// not looking at ("New Questions" over the whole bank) when Return is pressed
// on a chapter. Return in a list drills the row chosen in it, as a double
// click does, and does nothing while no row is chosen.
bool frmContents::List1_KeyDown(platform::ListBox&, platform::EventArgs& a) {
  if (!platform::IsReturnKey(a)) return false;
  if (List1().ListIndex() >= 0) List1_DoubleClick(List1());
  return true;
}

bool frmContents::List2_KeyDown(platform::ListBox&, platform::EventArgs& a) {
  if (!platform::IsReturnKey(a)) return false;
  if (List2().ListIndex() >= 0) List2_DoubleClick(List2());
  return true;
}

void frmContents::PushButton1_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen() || RefuseChosenChapterNamedAll()) return;
  StatisticsNow();
  if (txtUn().Text() == "0") {
    platform::MsgBox("There are no unanswered questions for " + txtK().Text() + " .");
    return;
  }
  HideBehind(LaunchQuestionWindow([](class frmMain& q) { q.DrillUnanswered(); }));
}

// An empty Elephant memory is reported by the drill, which loads the whole
// chapter instead.
void frmContents::PushButton2_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  if (chapter_rows::RefuseUnreadable(*this) || RefuseChosenChapterNamedAll()) return;
  HideBehind(LaunchQuestionWindow([](class frmMain& q) { q.DrillElephant(); }));
}

// The drills below leave the hub shown beside the question window.
// The question window's own drills ask its draft first.
void frmContents::cmdMistakes_Action(platform::PushButton&) {
  if (question_window::DraftMayLeaveIfOpen() && !RefuseChosenChapterNamedAll())
    LaunchQuestionWindow([](class frmMain& q) { q.DrillMissed(); });
}

// A drill on the screen is asked in its own window, and goes on there when
// the student declines. Otherwise the question comes before any window:
// declined, nothing opens. Answered Yes, the session the hub shows goes on,
// with its stored counts; a drill running beside it is stored first, as
// Exit stores it (frmMain::ContinueLastSession).
void frmContents::cmdReLoad_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  if (open && open->Visible()) {
    if (static_cast<class frmMain*>(open)->ResumeLastSession()) ReadSessionsAgain();
    return;
  }
  if (!platform::AskYesNo(frmMain::kResumeQuestion)) return;
  LaunchQuestionWindow([](class frmMain& q) {
    if (!q.ContinueLastSession()) q.Close();
  });
  ReadSessionsAgain();
}

// The whole bank's marked questions: the running session ends first, and the
// drill is a session over "All".
// One that finds nothing leaves the window open with empty fields, and no
// session: there is nothing to drill.
void frmContents::cmdFindNew_Action(platform::PushButton&) {
  if (question_window::DraftMayLeaveIfOpen()) LaunchQuestionWindow([](class frmMain& q) { q.FindNew(); });
}
void frmContents::cmdChange_Action(platform::PushButton&) {
  if (question_window::DraftMayLeaveIfOpen()) LaunchQuestionWindow([](class frmMain& q) { q.FindChange(); });
}
void frmContents::cmdScene_Action(platform::PushButton&) {
  if (question_window::DraftMayLeaveIfOpen()) LaunchQuestionWindow([](class frmMain& q) { q.FindScene(); });
}

// A double-click on a missed question opens the question window on the
// hub's chapter at that question; the empty rows between the questions open
// nothing.
// The row opens its own question, by its row with its ID as the check:
// after a chapter copy two questions have the same text, and a bank made
// elsewhere may give two questions one ID.
void frmContents::List2_DoubleClick(platform::ListBox&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  const std::string question = List2().Text();
  if (question.empty() || RefuseChosenChapterNamedAll()) return;
  const int row = List2().ListIndex();
  const bool listed = row >= 0 && size_t(row) < missedIds_.size() && size_t(row) < missedRows_.size();
  const std::string id = listed ? missedIds_[size_t(row)] : std::string();
  const std::optional<int64_t> rowid = listed ? missedRows_[size_t(row)] : std::nullopt;
  txtQuestion().SetText(question);
  LaunchQuestionWindow([rowid, id, question](class frmMain& q) { q.FindQuestionFast(rowid, id, question); });
}

// The last session's report. A running session ends first, so that the
// report is of it; the question window is closed with it. The report is
// printed from the bank, on the last session's chapter, with no question
// window built: a print starts no drill, and holds no session. The hub's
// selection stays as it is.
void frmContents::cmdPrint_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  CloseQuestionWindow();
  StatisticsNow();
  if (txtN().Text().empty()) chkQuestions().SetValue(false);
  question_window::PrintLastSessionReport();
}

// The missed questions of the selection, printed from the bank with no
// question window built. A drill running in an open question window keeps
// its own key.
void frmContents::cmdReport2_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  question_window::PrintMissedQuestions(bank::IsWholeBankKey(txtK().Text()) ? std::string(bank::kWholeBank)
                                                                            : txtK().Text());
}

// The hub stays as it is behind the library.
void frmContents::cmdTerms_Action(platform::PushButton&) { frmTerms().Show(); }

// Quitting: typing in the editor is asked about first, and a running
// session is stored (both the question window's, see SetBeforeQuit).
void frmContents::cmdExit_Action(platform::PushButton&) {
  if (platform::MayQuit()) platform::Quit(0);
}

}  // namespace ui
