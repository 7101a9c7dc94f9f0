// A drill killed at a random moment loses nothing it had shown as counted.
//
// A child process (this test binary again, running Kill.DISABLED_Child)
// launches the program, loads chapters and answers their questions through
// the windows, and reports on a pipe, one line each:
//   STARTED              the table of contents is up
//   LOADING              before "Load Chapter" is pushed (the session's marks
//                        are cleared from here on, so older ones are not owed)
//   A pos call letter ok  after the window shows the answer counted (its
//                        count went up): position pos, question Call, the
//                        letter chosen, ok 1 when right
//   EXITING              before "Exit" is pushed (which clears the marks)
//   EXITED whole         after "Exit" has returned and the hub is back;
//                        whole 1 when the log was written back whole (0
//                        when the parent's read held part of it back)
// A line is written only after what it reports is on screen, so everything
// reported is owed by the bank; a kill between the screen and the line only
// makes the parent expect less. The parent kills the child with SIGKILL after
// a random number of lines plus a random pause, then checks the bank: SQLite
// finds it sound, every reported answer of the last session is in Questions
// (its choice, its mark, its wrong-answer flag) and in Mark, and every
// finished session is in Remember, after the program has started on the bank
// as the kill left it (its log is the bank's own) and ended.
//
//   DRILLMATE_KILLS       how many kills (50)
//   DRILLMATE_KILL_FIRST  the first kill's seed (1); kill N is rerun with
//                         DRILLMATE_KILL_FIRST=N DRILLMATE_KILLS=1

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "app/bank_file.h"
#include "contents/frmContents.h"
#include "kill_child.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/database.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::kills {
namespace {

constexpr const char* kChildTest = "Kill.DISABLED_Child";

int Count(const std::string& text) { return std::atoi(text.c_str()); }

// The child: drills until it is killed (or has answered a great many).
TEST(Kill, DISABLED_Child) {
  Child child;
  child.Start();
  if (::testing::Test::HasFatalFailure()) return;
  const int fd = child.fd;
  auto pick = [&child](int n) { return child.Pick(n); };
  auto& hub = ui::frmContents();
  Report(fd, "STARTED");

  int answers = 0;
  while (answers < 2000) {
    ASSERT_GT(hub.List1().ListCount(), 0);
    const int row = pick(hub.List1().ListCount());
    Report(fd, "LOADING");
    hub.List1().SetListIndex(row);
    hub.cmdLoadChapter().Push();
    platform::DoEvents();
    if (!platform::Registry::Find(typeid(class ui::frmMain))) continue;  // nothing to drill there
    auto& q = ui::frmMain();
    const int n = Count(q.txtCount().Text());
    for (int i = 0; i < n; ++i) {
      const std::string pos = q.txtKey().Text(), call = q.txtCall().Text(), right = q.txtAnswer().Text();
      const int before = Count(q.txtCount1().Text());
      const char letter = char('A' + pick(4));
      platform::RadioButton* options[] = {&q.optA(), &q.optB(), &q.optC(), &q.optD()};
      options[letter - 'A']->SetValue(true);
      if (q.cmdAnswer2().Visible()) q.cmdAnswer2().Push();
      platform::DoEvents();
      if (Count(q.txtCount1().Text()) == before + 1) {
        const bool ok = right.size() == 1 && (right[0] == letter || right[0] == letter - 'A' + 'a');
        Report(fd, "A " + pos + " " + call + " " + letter + " " + (ok ? "1" : "0"));
        ++answers;
      }
      q.cmdNext().Push();
      // The answer area clears itself once the step has returned (a timer);
      // a user's next choice comes after that.
      for (int wait = 0; wait < 200 && (q.optA().Value() || q.optB().Value() || q.optC().Value() || q.optD().Value());
           ++wait)
        platform::DoEvents(5);
    }
    Report(fd, "EXITING");
    q.cmdExit().Push();
    platform::DoEvents();
    Report(fd, std::string("EXITED ") + (platform::LogNotWrittenBack(app::BankPath()) ? "0" : "1"));
  }
}

struct Answer {
  std::string pos, call;
  char letter;
  bool ok;
};

class KillRun {
 public:
  explicit KillRun(int64_t seed) : seed_(seed), rng_(uint32_t(seed)) {}

  void Run() {
    testing_support::TempDocuments docs("");
    bank_ = docs.BankPath();
    ASSERT_TRUE(soak::CopySampleBank(bank_));
    // Answers are given with the answer button.
    docs.Exec("UPDATE Settings1 SET state = 'Use Answer Button'");
    const int sessionsBefore = std::atoi(soak::Value(bank_, "SELECT count(*) FROM Remember").c_str());

    std::string buffer;
    ASSERT_TRUE(SpawnAndKill(kChildTest, docs.Documents(), seed_, rng_, 40, buffer, {}, false, bank_));
    // The file alone, copied before anything opens it again, holds every
    // session that ended before the kill.
    copy_ = docs.Documents() + "/copy.rsd";
    ASSERT_TRUE(soak::CopyAsAnotherProgram(bank_, copy_));
    // The program starts on the bank as the kill left it, and ends: the log
    // beside it is the bank's own, and SQLite puts it back in as always.
    F().messages.shown.clear();
    ASSERT_NE(app::OpenBank(), nullptr) << "kill " << seed_;
    platform::CloseAllConnections();
    EXPECT_TRUE(F().messages.shown.empty()) << "kill " << seed_ << ": " << F().messages.shown.front();
    Check(buffer, sessionsBefore);
  }

  int Answers() const { return answers_; }
  int Lines() const { return lines_; }

 private:
  void Check(const std::string& buffer, int sessionsBefore) {
    std::map<std::string, Answer> byCall;  // the last answer to each question, this session
    std::map<std::string, Answer> byPos;
    int exits = 0;
    int writtenBack = 0;  // the sessions up to the last one whose end wrote the log back whole
    bool endingSession = false;  // killed while a session ended: the file may be half written back
    std::istringstream in(buffer);
    std::string line;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line cut short by the kill
      ++lines_;
      std::istringstream f(line);
      std::string kind;
      f >> kind;
      endingSession = kind == "EXITING";
      if (kind == "LOADING") {
        byCall.clear();
        byPos.clear();
      } else if (kind == "EXITING") {
        byPos.clear();  // the end of a session clears its marks
      } else if (kind == "EXITED") {
        ++exits;
        int whole = 0;
        f >> whole;
        if (whole == 1) writtenBack = exits;
      } else if (kind == "A") {
        Answer a;
        int ok = 0;
        f >> a.pos >> a.call >> a.letter >> ok;
        a.ok = ok == 1;
        byCall[a.call] = a;
        byPos[a.pos] = a;
        ++answers_;
      }
    }
    const std::string integrity = soak::IntegrityCheck(bank_);
    ASSERT_EQ(integrity, "ok") << "kill " << seed_;
    for (const auto& [call, a] : byCall) {
      const std::string got = soak::Value(
          bank_,
          "SELECT coalesce(Snoop,'') || '|' || coalesce(Remember,'') || '|' || coalesce(X,'') FROM Questions WHERE Call = ?",
          call);
      const std::string want = std::string(1, a.letter) + "|X|" + (a.ok ? "" : "X");
      EXPECT_EQ(got, want) << "kill " << seed_ << ": question " << call << " answered " << a.letter
                           << " (the child's reports are printed below)";
    }
    for (const auto& [pos, a] : byPos) {
      EXPECT_EQ(soak::Value(bank_, "SELECT XX FROM Mark WHERE ID = ?", pos), "X")
          << "kill " << seed_ << ": the mark of position " << pos;
    }
    const int sessions = std::atoi(soak::Value(bank_, "SELECT count(*) FROM Remember").c_str());
    EXPECT_GE(sessions, sessionsBefore + exits) << "kill " << seed_ << ": finished sessions";
    if (!endingSession) {
      EXPECT_EQ(soak::IntegrityCheck(copy_), "ok") << "kill " << seed_ << ": the bank file copied alone";
      // A session whose end met the parent's read (another program) in the
      // log is written into the file at the next session's end.
      EXPECT_GE(std::atoi(soak::Value(copy_, "SELECT count(*) FROM Remember").c_str()), sessionsBefore + writtenBack)
          << "kill " << seed_ << ": the finished sessions in the bank file copied alone";
    }
    if (::testing::Test::HasFailure()) std::printf("kill %lld, the child's reports:\n%s\n", static_cast<long long>(seed_), buffer.c_str());
  }

  int64_t seed_;
  std::mt19937 rng_;
  std::string bank_, copy_;
  int answers_ = 0, lines_ = 0;
};

TEST(Kill, AnswersShownAsCountedSurviveSigkill) {
  const int64_t first = soak::EnvNumber("DRILLMATE_KILL_FIRST", 1);
  const int64_t kills = soak::EnvNumber("DRILLMATE_KILLS", 50);
  const bool keepGoing = soak::EnvNumber("DRILLMATE_SOAK_KEEP_GOING", 0) != 0;
  int64_t answers = 0, done = 0, failed = 0;
  for (int64_t k = first; k < first + kills; ++k) {
    const int before = Failures();
    KillRun run(k);
    run.Run();
    answers += run.Answers();
    ++done;
    if (Failures() > before) {
      ++failed;
      std::printf("kill %lld failed (rerun: DRILLMATE_KILL_FIRST=%lld DRILLMATE_KILLS=1)\n",
                  static_cast<long long>(k), static_cast<long long>(k));
      if (!keepGoing) break;
    }
    if (done % 50 == 0) {
      std::printf("kills so far: %lld, answers checked: %lld\n", static_cast<long long>(done),
                  static_cast<long long>(answers));
      std::fflush(stdout);
    }
  }
  std::printf("kills: %lld, failed: %lld, answers checked after them: %lld\n", static_cast<long long>(done),
              static_cast<long long>(failed), static_cast<long long>(answers));
}

}  // namespace
}  // namespace soak::kills
