// The walk itself: its steps, each followed by the checks, and what every
// part of it uses (its log, the windows on show, a restart).

#include "walk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/start.h"
#include "platform/application.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

namespace {

// Holds back the timer events of every QTimer but the one let through.
class TimerGate : public QObject {
 public:
  explicit TimerGate(QObject* allowed) : allowed_(allowed) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    return e->type() == QEvent::Timer && o != allowed_ && qobject_cast<QTimer*>(o) != nullptr;
  }

 private:
  QObject* allowed_;
};

}  // namespace

// Failures of the running test so far.
int Failures() {
  const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
  return n;
}

RandomWalk::RandomWalk(uint32_t seed, int steps)
    : seed_(seed), steps_(steps), rng_(seed), popupRng_(seed ^ 0x9E3779B9u), texts_(HostileTexts()) {
  trace_ = soak::EnvNumber("DRILLMATE_SOAK_TRACE", 0) != 0;
}

void RandomWalk::Run() {
  testing_support::TempDocuments docs("");
  bank_ = docs.BankPath();
  ASSERT_TRUE(soak::CopySampleBank(bank_)) << "no sample bank to copy";
  // Another program (an older version) made a chapter under the whole
  // bank's name, with two questions of its own.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(bank_.c_str(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(
        db,
        "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('9001', 'all ', 'E', '', '');"
        "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, X, Remember) "
        "SELECT CAST(max(CAST(ID AS INTEGER)) + 1 AS TEXT), 'A chapter named after the whole bank: pick B', 'B', '1', "
        "'a', 'b', 'c', 'd', 'all ', CAST(max(CAST(Call AS INTEGER)) + 1 AS TEXT), 'X', 'X' FROM Questions;"
        "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, X, Remember) "
        "SELECT CAST(max(CAST(ID AS INTEGER)) + 1 AS TEXT), 'Its second question: pick C', 'C', '2', "
        "'a', 'b', 'c', 'd', 'all ', CAST(max(CAST(Call AS INTEGER)) + 1 AS TEXT), '', 'R' FROM Questions;",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
  }
  // Every tenth seed walks a bank as another program may leave it: questions
  // anywhere between the rowids' 64-bit ends, at 0 and below it, and no
  // Recall row.
  if (seed_ % 10 == 0) docs.Exec(testing_support::QuestionsAtTheRowidEnds("Fire Behavior", 900000) + "DELETE FROM Recall");

  // Dialogs nobody scripted are answered at random; a file dialog may pick
  // a picture, a movie, a sound, a file that is not there, or cancel.
  auto pick = [this](int n) { return Pick(n); };
  F().messages.pick = pick;
  F().system.pick = pick;
  F().saveFiles.pick = pick;
  F().saveFiles.folder = docs.Documents();
  const std::string app = DRILLMATE_APP_DIR;
  F().system.anyFiles = {app + "/Resources/TQS8-Splash1.jpg", app + "/Pictures/none.jpg", app + "/splash1.aif",
                         docs.Documents() + "/missing.mov", bank_};

  // Context menus and any modal dialog of Qt's own are answered while they
  // run: a menu picks an item or is dismissed; a dialog outside the seams
  // is a fault.
  QTimer popups;
  popups.setInterval(5);
  QObject::connect(&popups, &QTimer::timeout, [this]() { AnswerPopups(); });
  popups.start();

  // The program's timers fire only when the walk says so, never by the
  // wall clock, so that a seed takes the same road on any machine. SQLite's
  // random() (the random tests' order) is seeded too.
  TimerGate gate(&popups);
  qApp->installEventFilter(&gate);
  sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, int(seed_), nullptr);


  // Only what this walk shows is its business (the fakes live as long as the test).
  markRows_ = Whole(soak::Value(bank_, "SELECT count(*) FROM Mark"));
  shownSeen_ = F().messages.shown.size();
  askedSeen_ = F().messages.asked.size();
  failuresAtStart_ = Failures();
  KnowHighScores(StoredSessions());
  Start();
  for (step_ = 1; step_ <= steps_; ++step_) {
    const auto t0 = std::chrono::steady_clock::now();
    const Stored storedBefore = StoredSessions();
    const OnShow shownBefore = ShownQuestion();
    const std::set<std::string> chaptersBefore = ChaptersOf(answeredRows_);
    const StoreTargets targets = StoreTargetsBefore();
    Act();
    platform::DoEvents();
    CheckMessages();
    RecordAnswers(shownBefore);
    CheckStoredSessions(storedBefore, chaptersBefore);
    CheckDrill();
    CheckHubCounts();
    CheckHubSelection();
    if (HasFailure()) break;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (trace_ && ms > 100) std::printf("  (%.0f ms)\n", ms);
    if (ms > slowestMs_) {
      slowestMs_ = ms;
      slowest_ = history_.empty() ? "" : history_.back();
    }
    if (step_ % 50 == 0 || step_ == steps_) CheckBank();
    CheckEditedBank();
    CheckTeachingAndPictures(targets);
    if (HasFailure()) break;
    for (platform::Window* w : platform::Registry::Open()) reached_.insert(w->ClassName());
  }
  popups.stop();
  platform::Registry::CloseAll();
  qApp->removeEventFilter(&gate);
  platform::DoEvents();
  CheckBank();
}

void RandomWalk::Log(const std::string& what) {
  std::ostringstream s;
  s << "step " << step_ << ": " << what;
  history_.push_back(s.str());
  if (history_.size() > 25) history_.pop_front();
  if (trace_) {
    std::printf("%s\n", s.str().c_str());
    std::fflush(stdout);
  }
}

std::string RandomWalk::Recent() const {
  std::string out = "seed " + std::to_string(seed_) + ", the last actions:\n";
  for (const std::string& h : history_) out += "  " + h + "\n";
  return out;
}

// The program as it starts: the application's bar and the splash.
void RandomWalk::Start() {
  F().quit.statuses.clear();
  app::Startup();
  platform::DoEvents();
}

std::vector<platform::Window*> RandomWalk::ShownWindows() const {
  std::vector<platform::Window*> out;
  for (platform::Window* w : platform::Registry::Open())
    if (Shown(w)) out.push_back(w);
  return out;
}

// The program quit or closed its last window: the user starts it again.
bool RandomWalk::Restart() {
  bool quit = !F().quit.statuses.empty();
  if (!quit && !ShownWindows().empty()) return false;
  Log(quit ? "the program quit; started again" : "no window left; started again");
  ++restarts_;
  platform::Registry::CloseAll();
  platform::DoEvents();
  Start();
  return true;
}

}  // namespace soak::walk
