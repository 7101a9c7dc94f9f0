// The table of contents' door for the windows below it (app/hub.h).

#include "app/hub.h"

#include "contents/frmContents.h"
#include "platform/spares.h"
#include "platform/window.h"
#include "question_window/question_window.h"

namespace app::hub {

namespace {
// Asks the registry for the window instead of going through ui::frmContents(). A null from Find
// passes through dynamic_cast as null, so the caller has to test the result.
class ui::frmContents* IfOpen() {
  return dynamic_cast<class ui::frmContents*>(platform::Registry::Find(typeid(class ui::frmContents)));
}
}  // namespace

void Show() { ui::frmContents().Show(); }

// A running drill gets the first chance: the table of contents is shown only when
// BackToRunningDrill returns false.
void BackToDrillOrShow() {
  if (!ui::question_window::BackToRunningDrill()) Show();
}

void PrepareWhenIdle() { platform::PrepareSpareWhenIdle<class ui::frmContents>(); }
platform::ConnectionPtr OpenBankAhead(std::string& key) { return ui::OpenBankForContents(key); }
bool CountAhead(platform::Connection& db, const std::string& key) { return ui::CountForContents(db, key); }

// When the registry has no contents window, IfOpen gives null and the call ends without reading
// anything.
void ReadFiguresAheadWhenIdle() {
  if (class ui::frmContents* hub = IfOpen()) hub->ReadFiguresAheadWhenIdle();
}

bool RefuseChapterNamedAll(const std::string& chapter) { return ui::frmContents().RefuseChapterNamedAll(chapter); }
void SessionEnded(const std::string& key, bool newHighScore) { ui::frmContents().SessionEnded(key, newHighScore); }
std::string QuestionWindowKey() { return ui::frmContents().QuestionWindowKey(); }

void LaunchQuestionWindow(const std::string& key, const std::function<void(class ui::frmMain&)>& drill) {
  ui::frmContents().LaunchQuestionWindow(key, drill);
}

std::string MissedQuestionChosen() { return ui::frmContents().txtQuestion().Text(); }
bool ReportWithQuestions() { return ui::frmContents().chkQuestions().Value(); }
std::string Key() { return ui::frmContents().txtK().Text(); }
std::shared_ptr<platform::Picture> SkinPicture() { return ui::frmContents().Backdrop(); }

// The call comes before the read because the returned string is whatever staCount holds at that
// moment.
std::string StatisticsAsTheBankIs() {
  class ui::frmContents& hub = ui::frmContents();
  hub.StatisticsAsTheBankIs();
  return hub.staCount().Text();
}

// frmRemember reads its statistics through this connection and tests the pointer for null before
// each use.
platform::ConnectionPtr FiguresBank() { return ui::frmContents().TQS8D; }

}  // namespace app::hub
