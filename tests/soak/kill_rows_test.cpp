// An operation that changes many rows, killed at a chosen row, is all or
// nothing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "kill_child.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "review/frmReview.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

using testing_support::F;

namespace soak::kills {
namespace {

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
    if (op == "clearchapter") testing_support::ChooseRow(history.List1(), "Fire Behavior");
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
}  // namespace soak::kills
