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
//   EXITED               after "Exit" has returned and the hub is back
// A line is written only after what it reports is on screen, so everything
// reported is owed by the bank; a kill between the screen and the line only
// makes the parent expect less. The parent kills the child with SIGKILL after
// a random number of lines plus a random pause, then checks the bank: SQLite
// finds it sound, every reported answer of the last session is in Questions
// (its choice, its mark, its wrong-answer flag) and in Mark, and every
// finished session is in Remember.
//
//   DRILLMATE_KILLS       how many kills (50)
//   DRILLMATE_KILL_FIRST  the first kill's seed (1); kill N is rerun with
//                         DRILLMATE_KILL_FIRST=N DRILLMATE_KILLS=1

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "review/frmReview.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

extern "C" char** environ;

using testing_support::F;

namespace {

constexpr const char* kChildTest = "Kill.DISABLED_Child";

void Report(int fd, const std::string& line) {
  std::string l = line + "\n";
  const char* p = l.data();
  size_t left = l.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) _exit(3);  // the parent is gone
    p += n;
    left -= size_t(n);
  }
}

int Count(const std::string& text) { return std::atoi(text.c_str()); }

// What both children start from: the bank's folder and the pipe to the
// parent as it passed them, a generator seeded as it said, and the table of
// contents on screen.
struct Child {
  const char* docs = std::getenv("DRILLMATE_KILL_DOCS");
  int fd = int(soak::EnvNumber("DRILLMATE_KILL_FD", -1));
  std::mt19937 rng{uint32_t(soak::EnvNumber("DRILLMATE_KILL_SEED", 1))};
  int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
  void Start() {
    ASSERT_TRUE(docs && fd >= 0) << "run only by the kill test";
    F().folders.documents = docs;
    app::Startup();
    ui::frmSplash().cmdLaunch().Push();
    platform::DoEvents();
    ASSERT_TRUE(ui::frmContents().Visible());
  }
};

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
    Report(fd, "EXITED");
  }
}

// Runs the child test in a process of its own on the Documents folder and
// kills it with SIGKILL after a random number (up to maxLines) of its report
// lines and a random pause; its reports go into buffer. False (and a test
// failure) when the child ended by itself.
//
// With untilDone the child is not killed after a number of lines: the parent
// waits until it ends (it kills itself) or reports DONE, and then kills it.
bool SpawnAndKill(const char* childTest, const std::string& documents, int64_t seed, std::mt19937& rng, int maxLines,
                  std::string& buffer, const std::vector<std::string>& extraEnv = {}, bool untilDone = false,
                  const std::string& bank = "") {
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return false;
  }
  const int childFd = 100;  // where the child finds its end of the pipe
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) envText.push_back(*e);
  envText.push_back("DRILLMATE_KILL_DOCS=" + documents);
  envText.push_back("DRILLMATE_KILL_FD=" + std::to_string(childFd));
  envText.push_back("DRILLMATE_KILL_SEED=" + std::to_string(seed));
  envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> env;
  for (auto& t : envText) env.push_back(t.data());
  env.push_back(nullptr);
  std::string self = "/proc/self/exe", filter = std::string("--gtest_filter=") + childTest,
              disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};

  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "no fork";
    return false;
  }
  if (pid == 0) {
    ::dup2(pipefd[1], childFd);  // dup2 clears close-on-exec on the copy
    ::execve("/proc/self/exe", argv, env.data());
    _exit(127);
  }
  ::close(pipefd[1]);

  // Killed after a random number of reports and a random pause.
  const int afterLines = std::uniform_int_distribution<int>(0, maxLines)(rng);
  const int pauseUs = std::uniform_int_distribution<int>(0, 40000)(rng);
  int lines = 0;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while ((untilDone || lines < afterLines) && !ended) {
    if (untilDone && buffer.find("DONE\n") != std::string::npos) break;
    pollfd p{pipefd[0], POLLIN, 0};
    if (std::chrono::steady_clock::now() > deadline) break;
    if (::poll(&p, 1, 1000) <= 0) continue;
    char chunk[4096];
    ssize_t n = ::read(pipefd[0], chunk, sizeof chunk);
    if (n <= 0) {
      ended = true;
      break;
    }
    buffer.append(chunk, size_t(n));
    lines = int(std::count(buffer.begin(), buffer.end(), '\n'));
    // Now and then another program reads the bank beside the child.
    if (!bank.empty() && std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
      const std::string read = soak::ReadAsAnotherProgram(bank);
      EXPECT_TRUE(read.size() > 3 && read.substr(read.size() - 3) == " ok")
          << "kill " << seed << ": another program reading the bank found " << read;
    }
  }
  if (!untilDone) std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  char chunk[4096];
  ssize_t n;
  while ((n = ::read(pipefd[0], chunk, sizeof chunk)) > 0) buffer.append(chunk, size_t(n));
  ::close(pipefd[0]);

  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(killed) << "kill " << seed << ": the child ended by itself (status " << status << ") after " << lines
                      << " of " << afterLines << " reports:\n"
                      << buffer.substr(buffer.size() > 2000 ? buffer.size() - 2000 : 0);
  return killed;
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
    Check(buffer, sessionsBefore);
  }

  int Answers() const { return answers_; }
  int Lines() const { return lines_; }

 private:
  void Check(const std::string& buffer, int sessionsBefore) {
    std::map<std::string, Answer> byCall;  // the last answer to each question, this session
    std::map<std::string, Answer> byPos;
    int exits = 0;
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
      EXPECT_GE(std::atoi(soak::Value(copy_, "SELECT count(*) FROM Remember").c_str()), sessionsBefore + exits)
          << "kill " << seed_ << ": the finished sessions in the bank file copied alone";
    }
    if (::testing::Test::HasFailure()) std::printf("kill %lld, the child's reports:\n%s\n", static_cast<long long>(seed_), buffer.c_str());
  }

  int64_t seed_;
  std::mt19937 rng_;
  std::string bank_, copy_;
  int answers_ = 0, lines_ = 0;
};

// Failures of the running test so far.
int Failures() {
  const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
  return n;
}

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

// ---------------------------------------------------------------- the editor's operations
//
// A child process edits the bank through the windows: it renames, merges,
// copies and deletes chapters in the table of contents, deletes questions,
// renumbers a chapter and copies questions with the transfer panel. Before
// each operation it copies the bank aside (SQLite's backup, into a file of
// its own that is complete before it is named) and reports
//   OP n file kind row target position   the operation about to run
//   DONE n                               after it has returned
// and is killed at a random moment. The parent then runs the reported
// operation itself on the copy, the same way, which gives the bank as the
// operation leaves it. The killed bank must pass the integrity check and be
// the copy (the old state) or that result (the new one), never a mix; once
// DONE was reported, the new one.
//
// The kills are counted and seeded as the drill's are (DRILLMATE_KILLS,
// DRILLMATE_KILL_FIRST); kill N is rerun with
//   DRILLMATE_KILL_FIRST=N DRILLMATE_KILLS=1 test_soak --gtest_filter=Kill.Editor*

constexpr const char* kEditorChild = "Kill.DISABLED_EditorChild";

struct EditorOp {
  std::string kind;
  int row = 0, targetRow = 0, position = 1;
  std::string target;
};

std::vector<std::string> Listed(class ui::frmContents& hub) {
  std::vector<std::string> out;
  for (int i = 0; i < hub.List1().ListCount(); ++i) out.push_back(hub.List1().List(i));
  return out;
}

// The question window on the chapter of the row, unlocked at a position;
// nullptr when the chapter has no questions to show.
class ui::frmMain* OpenChapter(class ui::frmContents& hub, int row, int position) {
  hub.List1().SetListIndex(row);
  hub.cmdLoadChapter().Push();
  platform::DoEvents();
  if (!platform::Registry::Find(typeid(class ui::frmMain))) return nullptr;
  auto& q = ui::frmMain();
  q._QuestionsUnlockQuestions_Action();
  q.ShowPosition(position);
  return &q;
}

// Runs the operation from the table of contents at rest, and brings it back
// there: the question window is closed without ending a session (Exit
// would write the session's history, which is no part of the operation).
void RunEditorOp(const EditorOp& op) {
  auto& hub = ui::frmContents();
  hub.cmdCancel().Push();
  if (op.kind == "rename" || op.kind == "merge" || op.kind == "copy") {
    hub.List1().SetListIndex(op.row);
    platform::PushButton& mode = op.kind == "rename"  ? hub.cmdInput()
                                 : op.kind == "merge" ? hub.cmdMerge()
                                                      : hub.cmdCopy();
    mode.Push();
    hub.txtRename().SetText(op.target);
    hub.cmdRename().Push();
  } else if (op.kind == "delete") {
    hub.List1().SetListIndex(op.row);
    hub.cmdDelete().Push();
  } else if (class ui::frmMain* q = OpenChapter(hub, op.row, op.position)) {
    if (op.kind == "qdelete") {
      q->cmdDelete().Push();
    } else if (op.kind == "renumber") {
      q->_RenumberQuestions_Action();
    } else if (op.kind == "transfer") {
      q->cmdTransfer().Push();
      q->List1().SetListIndex(op.targetRow);
      q->cmdAdd().Push();
    }
  }
  platform::DoEvents();
  if (platform::Registry::Find(typeid(class ui::frmMain))) ui::frmMain().Close();
  hub.cmdCancel().Push();
  hub.Show();
  platform::DoEvents();
}

// Every question (its identity, texts, chapter and numbers), every chapter
// row and every history row's chapter, in table order.
std::string BankDigest(const std::string& bank) {
  return soak::Value(bank,
                     "SELECT group_concat(x, char(10)) FROM (SELECT coalesce(ID,'') || '|' || coalesce(Question,'') "
                     "|| '|' || coalesce(Answer,'') || '|' || coalesce(A,'') || '|' || coalesce(B,'') || '|' || "
                     "coalesce(C,'') || '|' || coalesce(D,'') || '|' || coalesce(Memo,'') || '|' || coalesce(FF,'') "
                     "|| '|' || coalesce(Chapter,'') || '|' || coalesce(QNUM,'') || '|' || coalesce(Call,'') AS x "
                     "FROM Questions ORDER BY rowid)") +
         "\n--\n" +
         soak::Value(bank,
                     "SELECT group_concat(coalesce(Chapter,''), '|') FROM (SELECT Chapter FROM Chapters ORDER "
                     "BY rowid)") +
         "\n--\n" +
         soak::Value(bank,
                     "SELECT group_concat(coalesce(Chapter,''), '|') FROM (SELECT Chapter FROM Remember ORDER "
                     "BY rowid)");
}

bool CopyBank(const std::string& from, const std::string& to) {
  sqlite3* src = nullptr;
  sqlite3* dst = nullptr;
  bool ok = sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_open_v2(to.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_busy_timeout(src, 5000);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    if (b) sqlite3_backup_finish(b);
  }
  sqlite3_close(src);
  sqlite3_close(dst);
  return ok;
}

std::string OpLine(const EditorOp& op) {
  return op.kind + " " + std::to_string(op.row) + " " + std::to_string(op.targetRow) + " " +
         std::to_string(op.position) + " " + op.target;
}

EditorOp ParseOp(std::istringstream& f) {
  EditorOp op;
  f >> op.kind >> op.row >> op.targetRow >> op.position;
  std::getline(f, op.target);
  if (!op.target.empty() && op.target[0] == ' ') op.target.erase(0, 1);
  return op;
}

// The child: one random operation after another until it is killed.
TEST(Kill, DISABLED_EditorChild) {
  Child child;
  F().messages.pick = [](int) { return 1; };  // every question answered Yes
  child.Start();
  if (::testing::Test::HasFatalFailure()) return;
  const int fd = child.fd;
  auto pick = [&child](int n) { return child.Pick(n); };
  const std::string bank = std::string(child.docs) + "/Quillstone Data/TQS8D.rsd";
  auto& hub = ui::frmContents();
  static const char* const kKinds[] = {"rename", "merge", "copy", "delete", "qdelete", "renumber", "transfer"};
  for (int n = 1; n < 2000; ++n) {
    const std::vector<std::string> chapters = Listed(hub);
    if (chapters.size() < 2) break;
    EditorOp op;
    op.kind = kKinds[pick(int(std::size(kKinds)))];
    // Chapters are deleted less often, so that the bank does not run dry.
    if (op.kind == "delete" && pick(3) != 0) op.kind = "qdelete";
    op.row = pick(int(chapters.size()));
    op.targetRow = pick(int(chapters.size()));
    op.position = 1 + pick(8);
    op.target = op.kind == "rename" ? "Renamed " + std::to_string(n) : chapters[size_t(op.targetRow)];
    const std::string file = std::string(child.docs) + "/before-" + std::to_string(n % 2) + ".rsd";
    const std::string partial = file + ".part";
    std::remove(partial.c_str());
    ASSERT_TRUE(CopyBank(bank, partial));
    ASSERT_EQ(std::rename(partial.c_str(), file.c_str()), 0);
    Report(fd, "OP " + std::to_string(n) + " " + file + " " + OpLine(op));
    RunEditorOp(op);
    Report(fd, "DONE " + std::to_string(n));
  }
  // The bank ran out of chapters: nothing more to do than wait for the kill.
  for (;;) platform::DoEvents(50);
}

class EditorKillRun {
 public:
  explicit EditorKillRun(int64_t seed) : seed_(seed), rng_(uint32_t(seed)) {}

  void Run() {
    testing_support::TempDocuments docs("");
    const std::string bank = docs.BankPath();
    ASSERT_TRUE(soak::CopySampleBank(bank));
    std::string buffer;
    ASSERT_TRUE(SpawnAndKill(kEditorChild, docs.Documents(), seed_, rng_, 12, buffer));
    ASSERT_EQ(soak::IntegrityCheck(bank), "ok") << "kill " << seed_;

    // The last operation begun, and whether it was reported done.
    std::istringstream in(buffer);
    std::string line, file;
    EditorOp last;
    int begun = 0, done = 0;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line cut short by the kill
      std::istringstream f(line);
      std::string kind;
      int n = 0;
      f >> kind >> n;
      if (kind == "OP") {
        f >> file;
        last = ParseOp(f);
        begun = n;
      } else if (kind == "DONE") {
        done = n;
      }
    }
    if (begun == 0) return;  // killed before its first operation
    ++operations_;
    const std::string killed = BankDigest(bank);
    const std::string before = BankDigest(file);
    const std::string after = Replay(file, last);
    const bool isBefore = killed == before, isAfter = killed == after;
    EXPECT_TRUE(isAfter || (isBefore && done < begun))
        << "kill " << seed_ << ": after \"" << OpLine(last) << "\" (" << (done == begun ? "done" : "under way")
        << ") the bank is " << (isBefore ? "as before it" : "neither as before nor as after it")
        << "; the child's reports:\n"
        << buffer;
  }

  int Operations() const { return operations_; }

 private:
  // The operation run here, on a copy of the bank as it was before it.
  std::string Replay(const std::string& file, const EditorOp& op) {
    testing_support::TempDocuments replay("");
    std::remove(replay.BankPath().c_str());
    if (!CopyBank(file, replay.BankPath())) return "cannot copy " + file;
    auto previousPick = F().messages.pick;
    F().messages.pick = [](int) { return 1; };
    app::Startup();
    ui::frmSplash().cmdLaunch().Push();
    platform::DoEvents();
    RunEditorOp(op);
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.pick = previousPick;
    return BankDigest(replay.BankPath());
  }

  int64_t seed_;
  std::mt19937 rng_;
  int operations_ = 0;
};

TEST(Kill, EditorOperationsAreAllOrNothing) {
  const int64_t first = soak::EnvNumber("DRILLMATE_KILL_FIRST", 1);
  const int64_t kills = soak::EnvNumber("DRILLMATE_KILLS", 50);
  const bool keepGoing = soak::EnvNumber("DRILLMATE_SOAK_KEEP_GOING", 0) != 0;
  int64_t operations = 0, failed = 0;
  for (int64_t k = first; k < first + kills; ++k) {
    const int before = Failures();
    EditorKillRun run(k);
    run.Run();
    operations += run.Operations();
    if (Failures() > before) {
      ++failed;
      std::printf("editor kill %lld failed (rerun: DRILLMATE_KILL_FIRST=%lld DRILLMATE_KILLS=1)\n",
                  static_cast<long long>(k), static_cast<long long>(k));
      if (!keepGoing) break;
    }
  }
  std::printf("editor kills: %lld, failed: %lld, operations cut or checked: %lld\n", static_cast<long long>(kills),
              static_cast<long long>(failed), static_cast<long long>(operations));
}

// ---------------------------------------------------------------- a kill at a chosen row
//
// Every operation that changes many rows is one transaction: a process that
// is killed after any row it wrote, and before the operation returned,
// leaves the bank as it was before the operation (or, past its commit, as
// after it), never a part of each. A child process (Kill.DISABLED_RowChild)
// sets up one operation through the windows, reports ARMED, runs it, and
// kills itself with SIGKILL from SQLite's update hook (installed on every
// connection the process opens) at the chosen row written; it reports DONE
// when the operation returned first. The parent runs the same set-up, with
// and without the operation, in its own process on copies of the bank: the
// bank as before and as after it, and the rows it writes. Each operation is
// killed at its first row, its middle one and its last.
//
// The single-row saves of the terminology and review editors are here too:
// killed inside their one write, they leave the old state.

constexpr const char* kRowChild = "Kill.DISABLED_RowChild";

// The update hook's count, and the row at which it kills the process (0:
// never). Counting runs only while armed.
struct RowKill {
  bool armed = false;
  int64_t rows = 0, killAt = 0;
};
RowKill& Rows() {
  static RowKill r;
  return r;
}

void CountRow(void*, int, const char*, const char*, sqlite3_int64) {
  RowKill& r = Rows();
  if (!r.armed) return;
  if (++r.rows == r.killAt) ::kill(::getpid(), SIGKILL);
}

int HookConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_update_hook(db, &CountRow, nullptr);
  return SQLITE_OK;
}

// Every connection opened from now on counts the rows it writes.
void HookEveryConnection() {
  static const bool installed = [] {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&HookConnection));
    return true;
  }();
  (void)installed;
}

// What the bank holds besides the sample: sessions in the score history,
// study time and high scores for every chapter, a vocabulary list, a saved
// question list and a review entry, so that each operation has rows to
// change.
void Prepare(const testing_support::TempDocuments& docs) {
  docs.Exec("UPDATE Settings1 SET state = 'Use Answer Button'");
  docs.Exec(
      "INSERT INTO Remember (Score, Chapter, Date) VALUES ('70', 'Fire Behavior', '01/05/2026'), "
      "('80', 'Fire Behavior', '01/06/2026'), ('60', 'Building Construction', '01/07/2026'), "
      "('90', 'Fire Behavior', '01/08/2026'), ('50', 'Portable Extinguishers', '01/09/2026')");
  docs.Exec("UPDATE Chapters SET Line = '75', Hours = '1', Minutes = '30'");
  docs.Exec(
      "INSERT INTO Vocab (ID, Terms, Def, Extra) VALUES ('1', 'Aerial', 'a ladder on a truck', ''), "
      "('2', 'Backdraft', 'air let into a smouldering fire', ''), ('3', 'Cockloft', 'the space under a roof', ''), "
      "('4', 'Deluge', 'a large fixed nozzle', ''), ('5', 'Eductor', 'draws foam into a line', '')");
  docs.Exec(
      "INSERT INTO Clone (Bookmark, Question, Answer, Chapter, Call, QNUM, Date, Time, Score, Right, Wrong, MarkLast) "
      "VALUES ('1', 'First?', 'A', 'Fire Behavior', '1', '1', '12/01/2026', '1:00:00 PM', '50', '1', '1', '1'), "
      "('1', 'Second?', 'B', 'Fire Behavior', '2', '2', '', '', '', '', '', ''), "
      "('1', 'Third?', 'C', 'Fire Behavior', '3', '3', '', '', '', '', '', ''), "
      "('1', 'Fourth?', 'D', 'Fire Behavior', '4', '4', '', '', '', '', '', '')");
  docs.Exec("INSERT INTO Recall (ID, Chapter, Count, Time) VALUES ('2', 'Ventilation review', '', 'Open the roof.')");
}

// Every row of every table, in table order.
std::string WholeBank(const std::string& bank) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(bank.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open " + bank;
  }
  sqlite3_busy_timeout(db, 5000);
  auto rows = [db](const std::string& sql) {
    std::string out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      return "error: " + std::string(sqlite3_errmsg(db)) + "\n";
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      const int n = sqlite3_column_count(st);
      for (int i = 0; i < n; ++i) {
        const unsigned char* v = sqlite3_column_text(st, i);
        out += v ? reinterpret_cast<const char*>(v) : "NULL";
        out += i + 1 < n ? "|" : "\n";
      }
    }
    sqlite3_finalize(st);
    return out;
  };
  std::string out;
  std::istringstream tables(
      rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
  for (std::string table; std::getline(tables, table);)
    out += "== " + table + "\n" + rows("SELECT * FROM \"" + table + "\" ORDER BY rowid");
  sqlite3_close(db);
  return out;
}

// The rows one bank holds and the other not ("-" before, "+" now), each
// under its table, at most 40 of them.
std::string Difference(const std::string& was, const std::string& now) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string table;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("== ", 0) == 0) table = line.substr(3);
      else out.push_back(table + ": " + line);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> a = lines(was), b = lines(now);
  std::vector<std::string> gone, added;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(gone));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(added));
  std::string out;
  int shown = 0;
  for (const std::string& l : gone)
    if (shown++ < 40) out += "- " + l.substr(0, 120) + "\n";
  for (const std::string& l : added)
    if (shown++ < 40) out += "+ " + l.substr(0, 120) + "\n";
  return out;
}

const char* const kRowOps[] = {"erase",    "clearchapter", "vocabclear", "studytime",
                               "savelist", "deletelist",   "termsave",   "reviewsave"};

// The windows set up for the operation, from the table of contents at rest
// (every question answered Yes).
void SetUpRowOp(const std::string& op) {
  auto& hub = ui::frmContents();
  if (op == "erase" || op == "clearchapter") {
    hub.cmdCharts().Push();
    platform::DoEvents();
    auto& history = ui::frmRemember();
    if (op == "clearchapter")
      for (int i = 0; i < history.List1().ListCount(); ++i)
        if (history.List1().List(i) == "Fire Behavior") history.List1().SetListIndex(i);
  } else if (op == "vocabclear") {
    ui::frmVocab().Show();
  } else if (op == "savelist" || op == "deletelist") {
    hub.List1().SetListIndex(0);
    hub.cmdLoadChapter().Push();
    platform::DoEvents();
    if (op == "deletelist") {
      auto& q = ui::frmMain();
      q.cmdRecall().Push();
      q.List2().SetListIndex(0);
    }
  } else if (op == "termsave") {
    auto& terms = ui::frmTerms();
    terms.Show();
    terms.List1().SetListIndex(0);
    terms.txtDef().SetText("A changed definition");
  } else if (op == "reviewsave") {
    auto& review = ui::frmReview();
    review.Show();
    review.txtDef().SetText("A changed review text");
  }
  platform::DoEvents();
}

void RunRowOp(const std::string& op) {
  if (op == "erase") ui::frmRemember().cmdErase().Push();
  else if (op == "clearchapter") ui::frmRemember().cmdClearChapter().Push();
  else if (op == "vocabclear") ui::frmVocab().cmdClear().Push();
  else if (op == "studytime") ui::frmContents()._mnuDeleteStudyAllChapters_Action();
  else if (op == "savelist") ui::frmMain().cmdClone().Push();
  else if (op == "deletelist") ui::frmMain().cmdDelete2().Push();
  else if (op == "termsave") ui::frmTerms().cmdSave().Push();
  else if (op == "reviewsave") ui::frmReview().cmdSave().Push();
}

TEST(Kill, DISABLED_RowChild) {
  HookEveryConnection();
  Child child;
  F().messages.pick = [](int) { return 1; };
  child.Start();
  if (::testing::Test::HasFatalFailure()) return;
  const std::string op = std::getenv("DRILLMATE_KILL_OP") ? std::getenv("DRILLMATE_KILL_OP") : "";
  SetUpRowOp(op);
  Report(child.fd, "ARMED");
  Rows() = RowKill{true, 0, soak::EnvNumber("DRILLMATE_KILL_ROW", 0)};
  RunRowOp(op);
  Rows().armed = false;
  Report(child.fd, "DONE");
  for (;;) platform::DoEvents(50);
}

// The bank after the set-up, and the rows the operation wrote when `run`,
// from this process on a copy of the prepared sample bank.
std::string ReplayRowOp(const std::string& op, bool run, int64_t& rows) {
  testing_support::TempDocuments replay("");
  if (!soak::CopySampleBank(replay.BankPath())) return "no sample bank";
  Prepare(replay);
  auto previousPick = F().messages.pick;
  F().messages.pick = [](int) { return 1; };
  app::Startup();
  ui::frmSplash().cmdLaunch().Push();
  platform::DoEvents();
  SetUpRowOp(op);
  Rows() = RowKill{run, 0, 0};
  if (run) RunRowOp(op);
  rows = Rows().rows;
  Rows().armed = false;
  platform::DoEvents();
  const std::string bank = WholeBank(replay.BankPath());
  platform::Registry::CloseAll();
  platform::DoEvents();
  F().messages.pick = previousPick;
  return bank;
}

TEST(Kill, ManyRowChangesAreAllOrNothing) {
  HookEveryConnection();
  int kills = 0;
  for (const char* op : kRowOps) {
    SCOPED_TRACE(op);
    int64_t rows = 0, none = 0;
    const std::string before = ReplayRowOp(op, false, none);
    const std::string after = ReplayRowOp(op, true, rows);
    ASSERT_NE(before, after) << "the operation changes nothing";
    ASSERT_GE(rows, 1);
    std::vector<int64_t> at = {1, (rows + 1) / 2, rows};
    at.erase(std::unique(at.begin(), at.end()), at.end());
    for (int64_t row : at) {
      SCOPED_TRACE("killed at row " + std::to_string(row) + " of " + std::to_string(rows));
      testing_support::TempDocuments docs("");
      ASSERT_TRUE(soak::CopySampleBank(docs.BankPath()));
      Prepare(docs);
      std::string buffer;
      std::mt19937 rng(1);
      SpawnAndKill(kRowChild, docs.Documents(), 1, rng, 0, buffer,
                   {std::string("DRILLMATE_KILL_OP=") + op, "DRILLMATE_KILL_ROW=" + std::to_string(row)}, true);
      ++kills;
      EXPECT_NE(buffer.find("ARMED\n"), std::string::npos) << buffer;
      EXPECT_EQ(buffer.find("DONE\n"), std::string::npos) << "the operation returned before its row " << row;
      EXPECT_EQ(soak::IntegrityCheck(docs.BankPath()), "ok");
      const std::string killed = WholeBank(docs.BankPath());
      EXPECT_TRUE(killed == before || killed == after)
          << "the bank is neither as before the operation nor as after it; against before:\n"
          << Difference(before, killed);
    }
  }
  std::printf("row kills: %d\n", kills);
}

}  // namespace
