// The editor's operations, killed at a random moment, are all or nothing.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "kill_child.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::kills {
namespace {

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

}  // namespace
}  // namespace soak::kills
