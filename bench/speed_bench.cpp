// Speed as the user waits for it, side by side with the floor: each operation
// of the program, driven through its windows and timed until its last frame
// is painted, and the same visible result computed bare through the SQLite C
// API on the same file in the same process with the least SQL that gives it
// (counts from the counting indexes alone, as index ranges or a chapter's
// entries of its covering index; only the rows shown; the history in one
// pass; figures the program keeps while the bank is unchanged read as kept,
// in a line of their own), so the ratio says how far the program is from the
// floor; each line says what its bare side reads. A change to the bank
// before a counted line is a real write of another connection, seen by the
// program's. Start-up and memory are measured on the program itself, by
// bench_user.
//
//   bench_speed QUESTIONS [OPERATION[,OPERATION...]]
//   bench_speed --bank QUESTIONS HOME      (a bank for bench_user)
//   bench_speed --bare-pages HOME          (the launch's least pages, for bench_user)
//   bench_speed --bare-ms HOME             (the least SQL's times of bench_user's lines)
//   bench_speed --bank-state HOME STATE    (the bank put in a state a start is measured from)
//
// With an operation only that one is measured (the others still run once,
// as its set-up); under callgrind --collect-atstart=no only its program side
// is collected.
// prints one line per operation
//   bench <operation> <questions> program_ms=<median> worst_ms=<worst> bare_ms=<median> ratio=<program/bare>
//         painted_area=<area painted, in window areas> bare_reads="<what the bare side reads>"
// and one line per target, with the figure it is judged on:
//   target <what> <questions> <figure>=<value> limit=<limit> holds=<yes|no>
// The ratios in instructions come from a run of this program under callgrind
// (when valgrind is installed) that counts each side of those operations;
// the paint watch keeps its own instructions out of the count.
// A measurement that did not do its work (a count that does not match the
// generated bank, a message shown) stops the program with an error instead.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QMainWindow>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <sqlite3.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(x)
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "bench_seams.h"
#include "bank/figures.h"
#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "platform/change_stamp.h"
#include "platform/control.h"
#include "platform/database.h"
#include "platform/idle.h"
#include "platform/media_qt.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/window.h"
#include "printing/frmBuild.h"
#include "question_window/frmMain.h"
#include "review/frmRead.h"
#include "terms/frmTerms.h"
#include "speed_bank.h"
#include "speed_limits.h"
#include "speed_paint.h"

namespace {

using speed::ChapterName;
using speed::Counts;
using speed::Expected;
using speed::Fail;
using speed::kChapterDrilled;
using speed::kChapterLarge;
using speed::kChapterMeasured;
using speed::kChapters;

// ---------------------------------------------------------------- bare SQLite

std::string g_bank;

void Bind(sqlite3_stmt* st, int i, const std::string& v) {
  sqlite3_bind_text(st, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
}

void Prepare(sqlite3* db, const char* sql, sqlite3_stmt** st) {
  if (sqlite3_prepare_v2(db, sql, -1, st, nullptr) != SQLITE_OK) Fail(sql, db);
}

void Step(sqlite3* db, sqlite3_stmt* st) {
  if (sqlite3_step(st) != SQLITE_DONE) Fail("write", db);
  sqlite3_reset(st);
}

void CloseBare(sqlite3* db) { sqlite3_close(db); }

// A connection as the program's: SQLite's own page cache, commits as
// durable as its own (synchronous=NORMAL in the write-ahead log), and no
// write-back of the log by SQLite after a commit (wal_autocheckpoint=0): the
// program writes the log back when a window that wrote closes, never inside
// a click, so a bare write that wrote the log back on its commit would time
// a write-back the program does not do then.
sqlite3* OpenBareFile(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    Fail("open bank", db);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail("read bank", db);
  return db;
}

sqlite3* OpenBare() { return OpenBareFile(g_bank); }

// Runs a statement with text parameters and reads every column of every row
// once (text as the program reads it); calls `row` with the statement on each row.
size_t Query(sqlite3* db, const char* sql, const std::vector<std::string>& params = {},
             const std::function<void(sqlite3_stmt*)>& row = nullptr) {
  sqlite3_stmt* st = nullptr;
  Prepare(db, sql, &st);
  for (size_t i = 0; i < params.size(); ++i) Bind(st, int(i + 1), params[i]);
  size_t bytes = 0;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
      if (sqlite3_column_type(st, c) == SQLITE_INTEGER) bytes += size_t(sqlite3_column_int64(st, c) != 0);
      else if (sqlite3_column_text(st, c)) bytes += size_t(sqlite3_column_bytes(st, c));
    }
    if (row) row(st);
  }
  if (rc != SQLITE_DONE) Fail(sql, db);
  sqlite3_finalize(st);
  return bytes;
}

int64_t Int(sqlite3_stmt* st, int c) { return sqlite3_column_int64(st, c); }
std::string Text(sqlite3_stmt* st, int c) {
  const unsigned char* t = sqlite3_column_text(st, c);
  return t ? reinterpret_cast<const char*>(t) : "";
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

void BareUnchanged(sqlite3* db);

// The whole bank's counts as index ranges over the counting index
// (Remember, X): its size, its unanswered, answered and answered-and-missed
// questions, and its missed ones through their partial index.
void BareBankCounts(sqlite3* db, Counts* c = nullptr) {
  int64_t questions = 0, unanswered = 0, answered = 0, answeredMissed = 0, missed = 0;
  auto one = [&](const char* sql, int64_t& to) { Query(db, sql, {}, [&](sqlite3_stmt* st) { to = Int(st, 0); }); };
  one("SELECT count(*) FROM Questions INDEXED BY QuestionsCounted WHERE +rowid IS NOT NULL", questions);
  one("SELECT count(*) FROM Questions WHERE Remember IN ('R', 'r')", unanswered);
  one("SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x')", answered);
  one("SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x') AND X IN ('X', 'x')", answeredMissed);
  one("SELECT count(*) FROM Questions WHERE UPPER(X) = 'X'", missed);
  if (questions == 0 || unanswered + answered > questions || missed > questions || answeredMissed > answered)
    Fail("the bank's counts");
  if (c) *c = Counts{int(questions), int(answered), int(missed), int(unanswered)};
}

// The statistics of a chapter key ("" for the whole bank) as the hub shows
// them, with the least SQL: a chapter's counts from its entries in the
// covering index (UPPER(Chapter), Remember, X) alone and only its missed
// questions' rows, in table order; the whole bank's as index ranges and the
// first page of its missed questions (the list shows a page). The bank's
// size is counted when the bank changed since the hub last showed it
// (`bankChanged`), otherwise read as kept (whether the bank changed).
Counts BareStatistics(sqlite3* db, const std::string& key, bool bankChanged = true) {
  Counts c;
  if (key.empty()) {
    BareBankCounts(db, &c);
    const std::string firstPage =
        "SELECT Question FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid LIMIT " + std::to_string(bank::figures::kMissedPage);
    Query(db, firstPage.c_str());
    Query(db, "SELECT Hours, Minutes FROM Chapters");
    return c;
  }
  if (bankChanged) Query(db, "SELECT count(*) FROM Questions INDEXED BY QuestionsCounted WHERE +rowid IS NOT NULL");
  else BareUnchanged(db);
  Query(db,
        "SELECT sum(n), sum(n * (Remember IN ('R', 'r'))), sum(n * (Remember IN ('X', 'x'))), "
        "sum(n * (X IN ('X', 'x'))) FROM (SELECT Remember, X, count(*) AS n FROM Questions INDEXED BY "
        "QuestionsCountedByChapter WHERE UPPER(Chapter) = ? GROUP BY Remember, X)",
        {Upper(key)}, [&](sqlite3_stmt* st) {
          c.questions = int(Int(st, 0));
          c.unanswered = int(Int(st, 1));
          c.answered = int(Int(st, 2));
          c.missed = int(Int(st, 3));
        });
  // The list shows the first page of them; the rest is read as it is scrolled to.
  const std::string firstPage =
      "SELECT Question FROM Questions INDEXED BY QuestionsCountedByChapter WHERE UPPER(Chapter) = ? "
      "AND X IN ('X', 'x') ORDER BY rowid LIMIT " + std::to_string(bank::figures::kMissedPage);
  Query(db, firstPage.c_str(), {Upper(key)});
  return c;
}

// What a display of kept figures reads: whether the bank changed since.
void BareUnchanged(sqlite3* db) { Query(db, "PRAGMA data_version"); }

// A change to the bank from another program (as a drill's answer changes
// it): a value written and written back, two commits (a write of the value a
// row holds already changes no page, and no connection would see it). The
// program's connection `seenBy` must see it, or the measurement after it
// would time the kept figures.
void ChangeBank(sqlite3* db, const platform::ConnectionPtr& seenBy) {
  if (!seenBy) Fail("no connection of the program to see the change");
  platform::ChangeStamp stamp;
  platform::ChangedSince(*seenBy, stamp);
  if (platform::ChangedSince(*seenBy, stamp)) Fail("the program's connection sees a change before any");
  const char* const writes[] = {
      "UPDATE Settings1 SET balloon = balloon || '.' WHERE rowid = (SELECT min(rowid) FROM Settings1)",
      "UPDATE Settings1 SET balloon = substr(balloon, 1, length(balloon) - 1) "
      "WHERE rowid = (SELECT min(rowid) FROM Settings1)"};
  for (const char* sql : writes)
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK || sqlite3_changes(db) != 1)
      Fail("change the bank", db);
  if (!platform::ChangedSince(*seenBy, stamp)) Fail("the program's connection did not see the change");
}

// The score history's overview: per listed chapter its sessions' low, last
// ten, last five, average and bands, from one pass over Remember; beside
// them the whole bank's figures, kept (counted) when the bank is unchanged
// (changed).
void BareHistory(sqlite3* db, bool counted) {
  std::map<std::string, std::vector<int64_t>> scores;
  Query(db, "SELECT Chapter, Score FROM Remember", {},
        [&](sqlite3_stmt* st) { scores[Upper(Text(st, 0))].push_back(Int(st, 1)); });
  int64_t check = 0;
  Query(db, "SELECT Chapter, Line FROM Chapters", {}, [&](sqlite3_stmt* st) {
    const auto& s = scores[Upper(Text(st, 0))];
    int64_t low = 100, sum = 0, bands[5] = {};
    for (int64_t v : s) {
      low = std::min(low, v);
      sum += v;
      ++bands[v < 50 ? 0 : v < 70 ? 1 : v < 80 ? 2 : v < 100 ? 3 : 4];
    }
    check += low + sum + bands[0] + bands[4];
  });
  if (check == 0) Fail("no sessions in the score history");
  if (counted) BareBankCounts(db);
  else BareUnchanged(db);
}

// Opening the question window as the user sees it: the chapter list, the
// settings, the list's count and its first question, read through the index.
// "Load All" counts the bank (it refuses a bank without unanswered
// questions) once, or reads the counts it kept while the bank is unchanged.
void BareOpen(const std::string& key, bool counted = true) {
  sqlite3* db = OpenBare();
  Query(db, "SELECT Chapter FROM Chapters");
  Query(db, "SELECT fontmain, fontbold, backcolor, state FROM Settings1 LIMIT 1");
  if (key.empty()) {
    // Its size and whether any question is unanswered ("Load All" refuses a
    // bank without), as index ranges.
    if (counted) {
      Query(db, "SELECT count(*) FROM Questions INDEXED BY QuestionsCounted WHERE +rowid IS NOT NULL");
      Query(db, "SELECT count(*) FROM Questions WHERE Remember IN ('R', 'r')");
    } else {
      BareUnchanged(db);
    }
    Query(db, "SELECT * FROM Questions LIMIT 1");
  } else {
    Query(db, "SELECT count(*) FROM Questions WHERE UPPER(Chapter) = ?", {Upper(key)});
    Query(db, "SELECT * FROM Questions WHERE UPPER(Chapter) = ? LIMIT 1", {Upper(key)});
  }
  Query(db, "SELECT ID, XX FROM Mark LIMIT 1");
  CloseBare(db);
}

// ---------------------------------------------------------------- timing

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Result {
  std::string operation;
  double program = 0, bare = 0, worst = 0;
  double area = 0;  // the painted area of the window most painted, in window areas (median)
};
std::vector<Result> g_results;
// What each line's bare side reads, printed with it.
std::map<std::string, std::string> g_reads;
void Reads(const std::string& operation, const std::string& what) { g_reads[operation] = what; }
// Measure only these operations (for profiling, and the largest bank); the
// others run once, untimed, as their set-up.
std::set<std::string> g_only;
bool Timed(const std::string& operation) { return g_only.empty() || g_only.count(operation) > 0; }

// Under callgrind for the instruction counts: these operations run twice and
// the second run of each side is counted and dumped on its own.
bool g_instructions = false;
const char* const kCounted[] = {"open-chapter", "open-all",     "launch-in-process", "history-refresh-uncached",
                                "stats-chapter", "open-terms",  "open-history",      "open-review", "open-print-centre"};
// Counted operations whose window shows first and completes its figures
// after its first frame: "<op>-first-frame" is the span to that frame too.
const char* const kFirstFrame[] = {"open-history"};
// The program's side of each counted operation, in instructions.
std::map<std::string, double> g_programInstructions;
bool Counted(const std::string& op) {
  return std::find(std::begin(kCounted), std::end(kCounted), op) != std::end(kCounted);
}

void Collect(bool on) {
  CALLGRIND_TOGGLE_COLLECT;
  speed::SetCollecting(on);
}

// Whether the work the user waits for that the program does after its first
// frames is done: the table of contents' figures, read a piece at a time on
// a bank without indexes, and the score history's whole-bank score. A line
// ends only when it is, and is painted.
bool NothingAwaited() {
  if (platform::Registry::Find(typeid(class ui::frmContents)) && ui::frmContents().StatisticsFollow()) return false;
  if (platform::Registry::Find(typeid(class ui::frmRemember)) && ui::frmRemember().WholeBankFollows()) return false;
  return true;
}

// Until the operation's result, and whatever the user waits for after its
// first frames, is on screen.
Clock::time_point UntilDone() { return speed::UntilPainted(NothingAwaited); }

// A pause before a click: the program does the idle work it has to do (the
// spare question window after the table of contents is painted and after
// each close), as it does while the user stops a moment. Nothing the user
// waits for is left to it: each line ends once that is done (UntilDone).
void Pause() {
  for (int i = 0; i < 1000 && platform::Spares::Pending(); ++i) platform::DoEvents(2);
}

// How a measured run begins: after a pause, as most lines are measured, or
// at once from the state `prepare` left (the line says what that is).
enum class Begin { AfterPause, AsPrepared };

// Runs `program` and `bare` `runs` times each, alternating; `prepare` runs
// before each program run outside the measurement. The program's time ends
// with the last frame of what it changed, and of the work the user waits for
// after it (UntilDone); for a window that completes its figures after its
// first frame (`firstFrameOf` gives it), "<operation>-first-frame" is the
// span to that frame. An operation the others add is printed too.
//
// Under callgrind the counted window runs from the click to that end; work
// put off to a timer (Qt laying out a long text past its first screen, idle
// work, a closed window's deletion) is left out of the count once nothing
// more is awaited (speed_paint.cpp), so that the count does not depend on
// how much of it falls inside the window.
void Measure(const std::string& operation, int runs, const std::function<void()>& prepare,
             const std::function<void()>& program, const std::function<void()>& bare,
             const std::function<void()>& after = nullptr, Begin begin = Begin::AfterPause,
             const std::function<const QWidget*()>& firstFrameOf = nullptr) {
  std::vector<double> p, b, area, first;
  if (!Timed(operation)) runs = 1;
  if (g_instructions) runs = Counted(operation) ? 2 : 1;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    if (begin == Begin::AfterPause) {
      Pause();
      speed::UntilPainted();
    }
    speed::ResetPaintedArea();
    // Under callgrind (--collect-atstart=no) only the program's side of the
    // profiled operation is collected.
    const bool profiled = (!g_only.empty() && Timed(operation)) || (g_instructions && Counted(operation) && i == runs - 1);
    if (profiled) Collect(true);
    // The dump's name must outlive the request (the macro keeps only its pointer).
    const std::string programDump = "program " + operation, bareDump = "bare " + operation,
                      firstDump = "program " + operation + "-first-frame";
    auto t0 = Clock::now();
    program();
    if (firstFrameOf) {
      first.push_back(Ms(speed::UntilFrameDone(firstFrameOf()) - t0));
      // The count to the first frame; the next dump holds the rest.
      if (profiled && g_instructions) CALLGRIND_DUMP_STATS_AT(firstDump.c_str());
    }
    p.push_back(Ms(UntilDone() - t0));
    if (profiled) Collect(false);
    area.push_back(speed::LargestPaintedArea());
    if (profiled && g_instructions) CALLGRIND_DUMP_STATS_AT(programDump.c_str());
    if (after) after();
    if (profiled && g_instructions) Collect(true);
    t0 = Clock::now();
    bare();
    b.push_back(Ms(Clock::now() - t0));
    if (profiled && g_instructions) {
      Collect(false);
      CALLGRIND_DUMP_STATS_AT(bareDump.c_str());
    }
  }
  if (std::getenv("BENCH_EACH_RUN") && Timed(operation)) {
    std::fprintf(stderr, "runs %s", operation.c_str());
    for (double v : p) std::fprintf(stderr, " %.2f", v);
    std::fprintf(stderr, "\n");
  }
  if (Timed(operation)) {
    g_results.push_back({operation, Median(p), Median(b), *std::max_element(p.begin(), p.end()), Median(area)});
    if (!first.empty())
      g_results.push_back({operation + "-first-frame", Median(first), 0, *std::max_element(first.begin(), first.end()), 0});
  }
}

const Result* Find(const std::string& op) {
  for (const Result& r : g_results)
    if (r.operation == op) return &r;
  return nullptr;
}

void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

void CheckStatistics(int questions, int chapter) {
  auto& hub = ui::frmContents();
  // An opening hub's figures left by the work ahead follow its first frame.
  hub.StatisticsNow();
  const Counts e = Expected(questions, chapter);
  Check(hub.txtDTotalQuestions().Text() == std::to_string(questions) &&
            hub.txtCC().Text() == std::to_string(e.answered) && hub.txtN().Text() == std::to_string(e.missed) &&
            hub.txtUn().Text() == std::to_string(e.unanswered) && (hub.List2().HasMoreRows() ? hub.List2().ListCount() < 2 * e.missed : hub.List2().ListCount() == 2 * e.missed),
        "the statistics of " + (chapter ? ChapterName(chapter) : std::string("All")) + " do not match the bank");
}

void CheckBare(const Counts& got, int questions, int chapter) {
  const Counts e = Expected(questions, chapter);
  Check(got.answered == e.answered && got.missed == e.missed && got.unanswered == e.unanswered,
        "the bare statistics do not match the bank");
}

void CloseAllWindows() {
  for (platform::Window* w : platform::Registry::Open()) w->Close();
  platform::DoEvents();
}

// The user's "Load Chapter" on a chapter chosen in the table of contents, or
// "Load All": the question window shows, the hub hides behind it.
void Choose(const std::string& chapter);

// A button of a shown window clicked as a user clicks it: the mouse pressed
// and released on it, through the application's event delivery.
void ClickButton(platform::PushButton& button) {
  QWidget* w = button.widget();
  Check(w && w->isVisible() && w->isEnabled(), "the button cannot be clicked");
  const QPoint at = w->rect().center(), global = w->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), QPointF(global), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
}

// A chapter's row chosen in the hub's list (when it is not the one chosen),
// then "Load Chapter" clicked; "Load All" clicked for the whole bank.
class ui::frmMain& OpenOn(const std::string& key) {
  auto& hub = ui::frmContents();
  if (key == "All") {
    ClickButton(hub.cmdLoadAll());
    return ui::frmMain();
  }
  if (hub.List1().Text() != key) Choose(key);
  ClickButton(hub.cmdLoadChapter());
  return ui::frmMain();
}

// Back to the table of contents, as before a load.
void CloseQuestionWindow() {
  if (platform::Window* w = platform::Registry::Find(typeid(class ui::frmMain))) w->Close();
  ui::frmContents().Show();
  platform::DoEvents();
  Pause();
}

// Rowids of a chapter's questions and of the marks, in table order, for the
// bare drill.
std::vector<int64_t> Rowids(sqlite3* db, const char* sql, const std::vector<std::string>& params = {}) {
  std::vector<int64_t> ids;
  Query(db, sql, params, [&](sqlite3_stmt* st) { ids.push_back(Int(st, 0)); });
  return ids;
}

// The rowids of a chapter's rows in a table with a Chapter column.
std::vector<int64_t> ChapterRowids(sqlite3* db, const std::string& chapter, const char* table = "Questions") {
  return Rowids(db, (std::string("SELECT rowid FROM ") + table + " WHERE UPPER(Chapter) = ?").c_str(), {Upper(chapter)});
}

// ---------------------------------------------------------------- operations

// Selects a chapter of the hub's list, as a click on its row does. The hub
// is taken through its accessor at each use, never kept from an earlier
// step: a step that closes it (a launch starting afresh, the closing of
// every window) deletes it once the events run, and a kept reference then
// reads freed memory.
void Choose(const std::string& chapter) {
  platform::ListBox& list = ui::frmContents().List1();
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == chapter) return list.SetListIndex(i);
  Fail("no chapter row " + chapter);
}

// A chapter's row of the hub's list clicked as a user clicks it: the mouse
// pressed and released on the row, through the application's event delivery
// (the list takes the focus, selects the row and the program's handler runs
// as it does for the user's click). The row is brought into view first, as
// a user scrolls to it before clicking.
void Click(const std::string& chapter) {
  platform::ListBox& list = ui::frmContents().List1();
  auto* view = qobject_cast<QAbstractItemView*>(list.widget());
  Check(view && view->model(), "the hub's list is no view");
  int row = -1;
  for (int i = 0; i < list.ListCount() && row < 0; ++i)
    if (list.List(i) == chapter) row = i;
  Check(row >= 0, "no chapter row " + chapter);
  const QModelIndex index = view->model()->index(row, 0);
  view->scrollTo(index);
  const QRect r = view->visualRect(index);
  Check(r.isValid() && r.center().y() < view->viewport()->height(), "the chapter row cannot be clicked");
  const QPoint at(std::min(r.center().x(), view->viewport()->width() - 2), r.center().y());
  const QPoint global = view->viewport()->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), QPointF(global), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &e);
  }
  Check(list.ListIndex() == row, "the click did not choose " + chapter);
}

// The chapter's line, minutes and hours the hub shows beside its statistics.
void BareChapterLine(sqlite3* db, const std::string& chapter) {
  Query(db, "SELECT Line, Minutes, Hours FROM Chapters WHERE UPPER(Chapter) = ?", {Upper(chapter)});
}

// The first of the chapters `stats-chapter` clicks, one a run.
constexpr int kFirstClicked = 31;

// A chapter chosen in the hub's list, its statistics painted; and the whole
// bank's through "Find All". Each counted (the other selection counted
// before) and again with the bank and the selection unchanged (kept).
void Statistics(int questions, sqlite3* bare) {
  const std::string measured = ChapterName(kChapterMeasured), other = ChapterName(kChapterMeasured + 1);
  Counts got;
  // Each run clicks a chapter counted for the first time (none of those the
  // other lines open, drill or edit): a chapter once counted keeps its
  // counts, adjusted by the program's own writes, and a click on it again
  // counts nothing.
  int run = 0, clicked = kChapterMeasured;
  Reads("stats-chapter",
        "the chapter's line; whether the bank changed; the chapter's entries of the counting index, "
        "grouped by their markers; its missed questions' rows");
  Measure(
      "stats-chapter", 21,
      [&] {
        clicked = kFirstClicked + run++ % 21;
        Choose(other);
      },
      [&] { Click(ChapterName(clicked)); },
      [&] {
        BareChapterLine(bare, ChapterName(clicked));
        got = BareStatistics(bare, ChapterName(clicked), false);
      });
  CheckStatistics(questions, clicked);
  CheckBare(got, questions, clicked);
  Click(measured);
  Reads("stats-chapter-cached", "whether the bank changed");
  Measure(
      "stats-chapter-cached", 21, nullptr, [] { ui::frmContents().cmdGet().Push(); }, [&] { BareUnchanged(bare); });
  CheckStatistics(questions, kChapterMeasured);

  auto all = [] {
    auto& h = ui::frmContents();
    h.txtChapter().SetText("All");
    h.txtK().SetText("All");
    h.cmdGet().Push();
  };
  // "All" chosen after a chapter, counted: another connection changed the
  // bank since (as a drill does), so the program counts what it shows.
  Reads("stats-all",
        "the bank's size and five index ranges (unanswered, answered, answered and missed, missed); the first page "
        "of missed questions; the chapters' study times");
  Measure(
      "stats-all", 11,
      [&] {
        Choose(measured);
        ChangeBank(bare, ui::frmContents().TQS8D);
      },
      all, [&] { got = BareStatistics(bare, ""); });
  CheckStatistics(questions, 0);
  CheckBare(got, questions, 0);
  // The same with the bank unchanged since "All" was last counted: the
  // figures kept.
  Reads("stats-all-cached", "whether the bank changed");
  Measure("stats-all-cached", 11, [&] { Choose(measured); }, all, [&] { BareUnchanged(bare); });
  CheckStatistics(questions, 0);
  Choose(measured);
}

// From the splash's Launch button to the table of contents with its
// statistics, in this process: its instructions and the area it paints (the
// time the user waits is measured on the program itself, by bench_user).
// The last session a chapter (`key`), or "All" ("").
void BareLaunch(sqlite3* db, const std::string& key = ChapterName(kChapterMeasured)) {
  Query(db, "SELECT Chapter FROM Chapters");
  Query(db, "SELECT skin, state, Chapter FROM Settings1 LIMIT 1");
  Query(db, "SELECT Chapter, Count FROM Recall LIMIT 1");
  if (!key.empty()) BareChapterLine(db, key);
  BareStatistics(db, key);
}

// The program started afresh, as a user starts it (no window or spare of
// the run before), the splash on screen, Launch pushed, and the table of
// contents' first frame painted: the moment a user can first click in it.
void StartAfreshAndLaunch() {
  CloseAllWindows();
  platform::Registry::CloseAll();
  platform::DoEvents();
  app::Startup();
  speed::UntilPainted();
  speed::ResetPaintedArea();
  ui::frmSplash().cmdLaunch().Push();
  speed::UntilFirstFrame(ui::frmContents().host());
}

void Launch(int questions) {
  Reads("launch-in-process",
        "the bank opened; the chapters, the settings and the last session; the chapter's line; the bank's size; "
        "the chapter's entries of the counting index; its missed questions' rows");
  // "Launch Program" clicked on the splash's first frame, to the table of
  // contents' figures painted: the program started afresh (no window, spare
  // or idle work of the run before), nothing of the work ahead of Launch done
  // untimed, so Launch does all of it as a user meets it who clicks at once.
  Measure(
      "launch-in-process", 9,
      [] {
        CloseAllWindows();
        platform::Registry::CloseAll();
        platform::DoEvents();
        Pause();
        speed::ResetPaintedArea();
        app::Startup();
        speed::UntilFirstFrame(ui::frmSplash().host());
      },
      [] { ui::frmSplash().cmdLaunch().Push(); },
      [&] {
        sqlite3* db = OpenBare();
        BareLaunch(db);
        CloseBare(db);
      },
      nullptr, Begin::AsPrepared);
  CheckStatistics(questions, kChapterMeasured);

  // A click on a chapter as soon as the table of contents shows: what the
  // program does once it is up (the spare question window) must wait for
  // the user's idle time, not delay that click. Each run starts as the
  // program does, without the windows and spares of the run before.
  if (g_instructions || !Timed("click-after-launch")) return;
  std::vector<double> click;
  const std::string other = ChapterName(kChapterMeasured + 1);
  for (int i = 0; i < 9; ++i) {
    StartAfreshAndLaunch();
    const auto t0 = Clock::now();
    Click(i % 2 ? ChapterName(kChapterMeasured) : other);
    click.push_back(Ms(UntilDone() - t0));
  }
  g_results.push_back({"click-after-launch", Median(click), 0, *std::max_element(click.begin(), click.end()), 0});
  Choose(ChapterName(kChapterMeasured));
}

// The question window opened on a chapter and on all chapters, the latter
// with the counts kept and after a change to the bank; and its "Exit" back
// to the table of contents after a few answers. "Load Chapter" also before
// the spare question window was made: at once after the table of contents
// shows, and at once after an Exit.
void Opening(int questions, sqlite3* bare) {
  const std::string drilled = ChapterName(kChapterDrilled);
  const std::string perChapter = std::to_string(Expected(questions, kChapterDrilled).questions);
  auto chapterLoaded = [&] {
    Check(ui::frmMain().txtCount().Text() == perChapter, "the window did not load the chapter");
  };
  const std::string openReads =
      "the chapters; the settings; the list's count and its first question through the chapter index; "
      "its first mark";
  Reads("open-chapter", openReads);
  Measure(
      "open-chapter", 15, CloseQuestionWindow, [&] { OpenOn(drilled); }, [&] { BareOpen(drilled); }, chapterLoaded);
  auto answerAFew = [](class ui::frmMain& w) {
    w.optA().SetValue(true);
    w.optB().SetValue(true);
    w.optC().SetValue(true);
  };
  auto backToHub = [&](bool all) {
    // The session's result stored, and the hub's statistics of the
    // selection the user comes back to, the bank changed by the session.
    Query(bare, "INSERT INTO Remember (Score, Chapter, Date) VALUES ('70', ?, '1/1/2026')", {all ? "All" : drilled});
    if (!all) BareChapterLine(bare, drilled);
    BareStatistics(bare, all ? "" : drilled);
  };
  auto closed = [] {
    Check(!platform::Registry::Find(typeid(class ui::frmMain)) || !ui::frmMain().host()->isVisible(),
          "the question window did not close");
  };
  Reads("exit-chapter",
        "a history row written; the chapter's line; the bank's size; the chapter's entries of the counting index; "
        "its missed questions' rows");
  Measure(
      "exit-chapter", 9,
      [&] {
        CloseQuestionWindow();
        // A few answers first, as a drill leaves the window.
        answerAFew(OpenOn(drilled));
      },
      [] { ui::frmMain().cmdExit().Push(); }, [&] { backToHub(false); }, closed);
  CloseQuestionWindow();

  // "Load Chapter" before the spare question window is made: right after
  // an Exit, and as soon as the table of contents shows after Launch.
  if (!g_instructions && Timed("open-chapter-after-exit")) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
      CloseQuestionWindow();
      answerAFew(OpenOn(drilled));
      Pause();
      speed::UntilPainted();
      ui::frmMain().cmdExit().Push();
      UntilDone();
      const auto t0 = Clock::now();
      OpenOn(drilled);
      times.push_back(Ms(UntilDone() - t0));
      chapterLoaded();
    }
    g_results.push_back({"open-chapter-after-exit", Median(times), 0, *std::max_element(times.begin(), times.end()), 0});
    CloseQuestionWindow();
  }
  if (!g_instructions && Timed("open-chapter-after-launch")) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
      StartAfreshAndLaunch();
      const auto t0 = Clock::now();
      OpenOn(drilled);
      times.push_back(Ms(UntilDone() - t0));
      chapterLoaded();
    }
    g_results.push_back(
        {"open-chapter-after-launch", Median(times), 0, *std::max_element(times.begin(), times.end()), 0});
    CloseQuestionWindow();
  }

  auto loaded = [&] {
    Check(ui::frmMain().txtCount().Text() == std::to_string(questions), "the window did not load All");
  };
  Reads("open-all", "the chapters; the settings; whether the bank changed; the first question; its first mark");
  Measure(
      "open-all", 9, CloseQuestionWindow, [&] { OpenOn("All"); }, [&] { BareOpen("", false); }, loaded);
  Reads("open-all-uncached",
        "the chapters; the settings; the bank's size and its unanswered questions as an index range; the first "
        "question; its first mark");
  Measure(
      "open-all-uncached", 9,
      [&] {
        CloseQuestionWindow();
        ChangeBank(bare, ui::frmContents().TQS8D);
      },
      [&] { OpenOn("All"); }, [&] { BareOpen("", true); }, loaded);
  Reads("exit-all",
        "a history row written; the bank's size and five index ranges; the first page of missed questions; the "
        "chapters' study times");
  Measure(
      "exit-all", 9,
      [&] {
        CloseQuestionWindow();
        answerAFew(OpenOn("All"));
      },
      [] { ui::frmMain().cmdExit().Push(); }, [&] { backToHub(true); }, closed);
  CloseQuestionWindow();
}

// The score history's overview rebuilt ("Show Me My Worst Chapters"): every
// listed chapter's figures from its sessions, and the whole bank's
// statistics, kept while the bank is unchanged (the least SQL then reads
// only whether it changed), and counted after a change.
void History(sqlite3* bare) {
  ui::frmRemember();
  Check(ui::frmRemember().List1().ListCount() == kChapters - kChapters / 10, "the score history lists no chapters");
  Reads("history-refresh", "whether the bank changed");
  Reads("history-refresh-uncached",
        "the sessions in one pass; the chapters' lines; the bank's size and five index ranges");
  Measure(
      "history-refresh", 7, nullptr, [] { ui::frmRemember().cmdWorst().Push(); }, [&] { BareUnchanged(bare); });
  Measure(
      "history-refresh-uncached", 7, [&] { ChangeBank(bare, ui::frmRemember().TQS8D); }, [] { ui::frmRemember().cmdWorst().Push(); },
      [&] { BareHistory(bare, true); });
  Check(ui::frmRemember().List1().ListCount() == kChapters - kChapters / 10, "the refresh lost chapters");
  ui::frmRemember().Close();
  platform::DoEvents();
}

// One answer in Turbo-Answer (the stored mode): judged, its marks written,
// the session mark set and the next question shown. Bare: the same writes
// in one transaction and the next question read. Then steps without answers.
void Drill(sqlite3* bare) {
  const std::string drilled = ChapterName(kChapterDrilled);
  const std::vector<int64_t> chapterRows = ChapterRowids(bare, drilled);
  const std::vector<int64_t> markRows = Rowids(bare, "SELECT rowid FROM Mark");
  sqlite3_exec(bare, "UPDATE Mark SET XX = ''", nullptr, nullptr, nullptr);
  auto& w = OpenOn(drilled);
  Check(w.txtOption().Text() == "Turbo-Answer", "the bank's answer mode is not Turbo-Answer");
  platform::RadioButton* choices[] = {&w.optA(), &w.optB(), &w.optC(), &w.optD()};
  int n = 0;
  size_t at = 0;
  auto restart = [&] {
    if (w.txtSet().Text() != w.txtCount().Text()) return;
    // The bare side writes the bank in this process as another program
    // would: the program goes on with it as another program left it.
    sqlite3_exec(bare, "UPDATE Mark SET XX = ''", nullptr, nullptr, nullptr);
    w.cmdFirst().Push();
  };
  Reads("answer", "the question's and the mark's rows written in one transaction; the next question; its mark");
  Reads("next", "the next question; its mark");
  Measure(
      "answer", 31, restart, [&] { choices[n++ % 4]->SetValue(true); },
      [&] {
        const int64_t q = chapterRows[at % chapterRows.size()], m = markRows[at % chapterRows.size()];
        const int64_t next = chapterRows[(at + 1) % chapterRows.size()];
        ++at;
        sqlite3_stmt* st = nullptr;
        sqlite3_exec(bare, "BEGIN", nullptr, nullptr, nullptr);
        Prepare(bare, "UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X', Snoop = 'B', Remember = 'X' WHERE rowid = ?",
                &st);
        sqlite3_bind_int64(st, 1, q);
        Step(bare, st);
        sqlite3_finalize(st);
        Prepare(bare, "UPDATE Mark SET XX = 'X' WHERE rowid = ?", &st);
        sqlite3_bind_int64(st, 1, m);
        Step(bare, st);
        sqlite3_finalize(st);
        if (sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Fail("commit", bare);
        Query(bare, "SELECT * FROM Questions WHERE rowid = ?", {std::to_string(next)});
        Query(bare, "SELECT ID, XX FROM Mark WHERE rowid = ?", {std::to_string(m + 1)});
      });
  Check(w.txtCount1().Text() != "0" && w.txtSet().Text() != "1", "the answers did not count or step");

  w.cmdFirst().Push();
  Measure(
      "next", 31,
      [&] {
        if (w.txtSet().Text() == w.txtCount().Text()) w.cmdFirst().Push();
      },
      [&] { w.cmdNext().Push(); },
      [&] {
        const int64_t next = chapterRows[at++ % chapterRows.size()];
        Query(bare, "SELECT * FROM Questions WHERE rowid = ?", {std::to_string(next)});
        Query(bare, "SELECT ID, XX FROM Mark WHERE rowid = ?", {std::to_string(at % markRows.size() + 1)});
      });
  CloseQuestionWindow();
}

// Review mode and "Build Test" to the PDF printer on a bank of the size
// measured whose one large chapter holds 10,000 questions (what these are
// judged on). Bare: the chapter's rows read once.
void LargeChapter(int bankSize, const std::string& documents) {
  const int questions = bankSize;
  CloseAllWindows();
  const std::string folder = documents + "/large";
  Check(QDir().mkpath(QString::fromStdString(folder + "/Quillstone Data")), "no folder for the large chapter's bank");
  g_bank = folder + "/Quillstone Data/TQS8D.rsd";
  speed::BuildBank(g_bank, questions, true);
  bench_support::SetDocuments(folder);
  app::Startup();
  ui::frmSplash().cmdLaunch().Push();
  const std::string large = ChapterName(kChapterLarge);
  const int inLarge = Expected(questions, kChapterLarge, true).questions;
  auto bareChapter = [&] {
    sqlite3* db = OpenBare();
    size_t bytes = Query(db, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(large)});
    Check(bytes > 0, "the large chapter is empty");
    CloseBare(db);
  };
  auto& w = OpenOn(large);
  Check(w.txtCount().Text() == std::to_string(inLarge), "the window did not load the large chapter");
  Reads("review-chapter", "the chapter's rows");
  Reads("print-test", "the chapter's rows");
  Measure(
      "review-chapter", 3,
      [] {
        if (platform::Window* r = platform::Registry::Find(typeid(class ui::frmRead))) r->Close();
        platform::DoEvents();
      },
      [&] { w.cmdReview1().Push(); }, bareChapter,
      [] { Check(!ui::frmRead().txtRead().Text().empty(), "review mode shows nothing"); });
  if (platform::Window* r = platform::Registry::Find(typeid(class ui::frmRead))) r->Close();

  const std::string pdf = folder + "/test.pdf";
  platform::SetPrinter(nullptr);  // the real printer, into a PDF file
  Measure(
      "print-test", 3,
      [&] {
        std::filesystem::remove(pdf);
        platform::PrintToPdf(pdf);
        w.cmdBuild().Push();
        ui::frmBuild().optNoAnswers().SetValue(true);
      },
      [] { ui::frmBuild().cmdBuild().Push(); }, bareChapter,
      [&] { Check(std::filesystem::file_size(pdf) > 0, "no test was printed"); });
  CloseAllWindows();
  // What follows works on the first bank again.
  bench_support::SetDocuments(documents);
  g_bank = documents + "/Quillstone Data/TQS8D.rsd";
}

// ---------------------------------------------------------------- report

// The figures of the operations whose instructions are counted, from a run
// of this program under callgrind on the same bank: "program <op>" and
// "bare <op>" dumps.
std::map<std::string, double> CountInstructions(const std::string& self, int questions, const std::string& documents) {
  std::map<std::string, double> ratio;
  if (std::system("command -v valgrind >/dev/null 2>&1") != 0) return ratio;
  const std::string out = documents + "/callgrind";
  QDir().mkpath(QString::fromStdString(out));
  const std::string cmd = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file='" + out +
                          "/cg.out' '" + self + "' " + std::to_string(questions) + " --instructions '" + documents +
                          "' >'" + out + "/log' 2>&1";
  if (std::system(cmd.c_str()) != 0) {
    std::fprintf(stderr, "bench: the instruction count failed; its output:\n");
    std::system(("tail -n 20 '" + out + "/log' >&2").c_str());
    return ratio;
  }
  std::map<std::string, double> counts;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    if (entry.path().filename().string().rfind("cg.out", 0) != 0) continue;
    std::ifstream in(entry.path());
    std::string line, name;
    double total = 0;
    while (std::getline(in, line)) {
      if (line.rfind("desc: Trigger: Client Request: ", 0) == 0) name = line.substr(31);
      else if (line.rfind("totals: ", 0) == 0 || line.rfind("summary: ", 0) == 0) total = std::strtod(line.c_str() + line.find(' '), nullptr);
    }
    if (!name.empty()) counts[name] = total;
  }
  for (const char* op : kFirstFrame) {
    const double f = counts["program " + std::string(op) + "-first-frame"];
    if (f > 0) g_programInstructions[std::string(op) + "-first-frame"] = f;
    counts["program " + std::string(op)] += f;
  }
  for (const char* op : kCounted) {
    const double p = counts["program " + std::string(op)], b = counts["bare " + std::string(op)];
    if (p > 0) g_programInstructions[op] = p;
    if (p > 0 && b > 0) ratio[op] = p / b;
    else std::fprintf(stderr, "bench: no instruction count of %s (program %.0f, bare %.0f)\n", op, p, b);
  }
  return ratio;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Every target of the table whose figure this program measures, by its name:
// "<op>-painted" is the operation's median to its last frame, "<op>-painted-worst"
// its worst run, "<op>-instructions" its instructions against the least SQL,
// "<op>-ratio" its median over its least SQL's, "<op>" its median. The
// others are bench_user's, and the growth lines (Growth).
void Targets(int questions, const std::map<std::string, double>& instructions) {
  std::set<std::string> done;
  for (const bench::Limit& l : bench::Limits()) {
    const std::string name = l.operation;
    if (!done.insert(name).second || EndsWith(name, "-growth")) continue;
    if (!bench::LimitOf(name, questions)) continue;  // judged at other sizes
    auto base = [&](const char* end) { return name.substr(0, name.size() - std::string(end).size()); };
    if (EndsWith(name, "-instructions")) {
      if (!Counted(base("-instructions"))) continue;
      auto it = instructions.find(base("-instructions"));
      if (it != instructions.end()) bench::Target(name, questions, it->second);
      else bench::TargetUnknown(name, questions, "no callgrind count");
    } else if (EndsWith(name, "-ratio")) {
      if (const Result* r = Find(base("-ratio")); r && r->bare > 0) bench::Target(name, questions, r->program / r->bare);
    } else if (EndsWith(name, "-painted-worst")) {
      if (const Result* r = Find(base("-painted-worst"))) bench::Target(name, questions, r->worst, r->bare);
    } else if (EndsWith(name, "-painted")) {
      if (const Result* r = Find(base("-painted"))) bench::Target(name, questions, r->program, r->bare);
    } else if (const Result* r = Find(name)) {
      bench::Target(name, questions, r->program);
    }
  }
}

// The growth lines: an opening's cost at this size over its cost at the
// smallest size of the same run of scripts/bench, in painted time and in
// instructions, where the window shows the same at both. Each size's figures
// go to the file BENCH_FIGURES names ("<questions> <figure> <operation>
// <value>" a line), which scripts/bench keeps for its run; the first size
// prints none.
void Growth(int questions) {
  const char* file = std::getenv("BENCH_FIGURES");
  if (!file) return;
  std::map<std::string, std::pair<int, double>> smallest;  // "<figure> <op>": the smallest size's
  {
    std::ifstream in(file);
    int n = 0;
    std::string figure, op;
    double value = 0;
    while (in >> n >> figure >> op >> value) {
      auto& s = smallest[figure + " " + op];
      if (n < questions && (s.first == 0 || n < s.first)) s = {n, value};
    }
  }
  std::ofstream out(file, std::ios::app);
  for (const bench::Limit& l : bench::Limits()) {
    const std::string name = l.operation;
    for (const char* figure : {"painted", "instructions"}) {
      const std::string end = std::string("-") + figure + "-growth";
      if (!EndsWith(name, end)) continue;
      const std::string op = name.substr(0, name.size() - end.size());
      double value = 0;
      if (std::string(figure) == "painted") {
        if (const Result* r = Find(op)) value = r->program;
      } else if (auto it = g_programInstructions.find(op); it != g_programInstructions.end()) {
        value = it->second;
      }
      if (value <= 0) continue;
      out << questions << ' ' << figure << ' ' << op << ' ' << value << '\n';
      const auto s = smallest.find(std::string(figure) + " " + op);
      if (s != smallest.end() && s->second.first > 0 && s->second.second > 0)
        bench::Target(name, questions, value / s->second.second);
    }
  }
}

void Report(int questions, const std::map<std::string, double>& instructions) {
  const char* order[] = {"stats-chapter", "stats-chapter-cached", "stats-all", "stats-all-cached", "history-refresh",
                         "history-refresh-uncached", "open-chapter", "exit-chapter", "open-chapter-after-exit",
                         "open-chapter-after-launch", "open-all", "open-all-uncached",
                         "exit-all", "answer", "next", "review-chapter", "print-test", "launch-in-process",
                         "click-after-launch", "open-terms", "open-history", "open-history-first-frame", "open-review",
                         "open-print-centre",
                         "delete-question", "new-question", "renumber-chapter", "chapter-rename", "chapter-merge", "chapter-copy",
                         "chapter-delete"};
  std::vector<const Result*> printed;
  for (const char* op : order)
    if (const Result* r = Find(op)) printed.push_back(r);
  for (const Result& r : g_results)
    if (std::find(printed.begin(), printed.end(), &r) == printed.end()) printed.push_back(&r);
  for (const Result* r : printed) {
    auto reads = g_reads.find(r->operation);
    std::printf("bench %s %d program_ms=%.2f worst_ms=%.2f bare_ms=%.2f ratio=%.2f painted_area=%.2f%s%s%s\n",
                r->operation.c_str(), questions, r->program, r->worst, r->bare, r->bare > 0 ? r->program / r->bare : 0.0,
                r->area, reads == g_reads.end() ? "" : " bare_reads=\"", reads == g_reads.end() ? "" : reads->second.c_str(),
                reads == g_reads.end() ? "" : "\"");
  }

  // What the user feels of an opening is its painted time: the area it
  // paints and its instructions against the least SQL are a diagnosis.
  for (const char* op : {"open-chapter", "launch-in-process"})
    if (const Result* r = Find(op)) std::printf("diagnosis %s-painted-area %d windows=%.2f\n", op, questions, r->area);
  for (const char* op : {"open-chapter", "launch-in-process", "open-history"}) {
    auto it = instructions.find(op);
    if (it != instructions.end()) std::printf("diagnosis %s-instructions %d ratio=%.2f\n", op, questions, it->second);
  }
  Targets(questions, instructions);
  Growth(questions);
  std::fflush(stdout);
}

void SideWindowsAndEdits(int questions, sqlite3* bare);
void RunChapterOperations(int questions);

// The pieces of work the program's thread does on its own from its start to
// a Launch's hub with its figures and spares made (the splash's work ahead,
// the hub's figures, the spare windows' slices), each in the thread's
// processor time: the longest before Launch and after it, against a frame.
void IdlePieces(int questions) {
  if (g_instructions || !Timed("idle-pieces")) return;
  CloseAllWindows();
  platform::Registry::CloseAll();
  platform::DoEvents();
  Pause();
  struct Longest {
    double ms = 0;
    int64_t pages = 0;
    int pieces = 0;
  } before, after;
  Longest* now = &before;
  platform::WatchIdlePieces([&](std::chrono::nanoseconds took, int64_t pages) {
    const double ms = std::chrono::duration<double, std::milli>(took).count();
    ++now->pieces;
    if (ms > now->ms) *now = {ms, pages, now->pieces};
  });
  auto idleDone = [] {
    for (int i = 0; i < 100 && !platform::IdleWorkPending(); ++i) platform::DoEvents(2);
    for (auto until = Clock::now() + std::chrono::seconds(60); platform::IdleWorkPending() && Clock::now() < until;)
      platform::DoEvents(10);
    Check(!platform::IdleWorkPending(), "the idle work did not end within a minute");
  };
  app::Startup();
  idleDone();
  now = &after;
  ui::frmSplash().cmdLaunch().Push();
  idleDone();
  platform::WatchIdlePieces(nullptr);
  std::printf("bench idle-pieces %d longest_before_launch_ms=%.2f pages=%lld pieces=%d longest_after_launch_ms=%.2f "
              "pages=%lld pieces=%d\n",
              questions, before.ms, static_cast<long long>(before.pages), before.pieces, after.ms,
              static_cast<long long>(after.pages), after.pieces);
  bench::Target("idle-piece-longest", questions, std::max(before.ms, after.ms));
}

void Run(int questions, const std::string& self, const std::string& documents) {
  sqlite3* bare = OpenBare();
  IdlePieces(questions);
  Launch(questions);
  Statistics(questions, bare);
  Opening(questions, bare);
  History(bare);
  Drill(bare);
  // Last: the edits change the bank that the measurements before it check.
  SideWindowsAndEdits(questions, bare);
  CloseBare(bare);
  if (!g_instructions) RunChapterOperations(questions);
  std::map<std::string, double> instructions;
  if (!g_instructions) {
    if (Timed("review-chapter") || Timed("print-test")) LargeChapter(questions, documents);
    if (g_only.empty()) {
      g_bank = documents + "/Quillstone Data/TQS8D.rsd";
      instructions = CountInstructions(self, questions, documents + "/counted");
    }
    Report(questions, instructions);
  }
}

// ---------------------------------------------------------------- the editor's chapter operations
//
// Rename, merge, copy and delete, in the table of contents, of a chapter of
// the bank as generated: a sixtieth of it, its questions spread through the
// table one in sixty, as a chapter grown over the years has them (a page of
// the table per question), with its score history. Bare: the least
// statements for the same result, each set-based, in one transaction, on a
// connection set up as the program's are. Between the runs the chapter is
// put back as it was, rowids and all, untimed.

constexpr int kChapterOperated = 29;
const char* const kRenamed = "Bench Renamed";
const char* const kBareName = "Bench Bare Name";
const char* const kMergeTarget = "Bench Merge Target";
const char* const kCopyTarget = "Bench Copy Target";

void Exec(sqlite3* db, const std::string& sql, const std::vector<std::string>& params = {}) {
  sqlite3_stmt* st = nullptr;
  Prepare(db, sql.c_str(), &st);
  for (size_t i = 0; i < params.size(); ++i) Bind(st, int(i + 1), params[i]);
  if (sqlite3_step(st) != SQLITE_DONE) Fail(sql, db);
  sqlite3_finalize(st);
}

const char* const kFirstChapterRow = "(SELECT rowid FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1)";

// The chapter's questions, its history, the last session and the saved
// lists that name it, and its row, under the new name.
void BareRename(sqlite3* db, const std::string& from, const std::string& to) {
  Exec(db, "BEGIN");
  for (const char* table : {"Questions", "Remember", "Settings1", "Clone"})
    Exec(db, std::string("UPDATE ") + table + " SET Chapter = ? WHERE UPPER(Chapter) = ?", {to, Upper(from)});
  Exec(db, std::string("UPDATE Chapters SET Chapter = ? WHERE rowid = ") + kFirstChapterRow, {to, Upper(from)});
  Exec(db, "COMMIT");
}

void BareMerge(sqlite3* db, const std::string& from, const std::string& to) {
  Exec(db, "BEGIN");
  Exec(db, "UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = ?", {to, Upper(from)});
  Exec(db, "COMMIT");
}

// The copies in one statement, each with an ID and a Call after the bank's
// largest, as the program gives them: the largest Call that is a plain
// number (another program's "12b" is none), in the same pass as the ID.
void BareCopy(sqlite3* db, const std::string& from, const std::string& to) {
  Exec(db, "BEGIN");
  std::string id, call;
  Query(db,
        "SELECT max(CAST(ID AS INTEGER)), max(CASE WHEN Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' THEN "
        "CAST(Call AS INTEGER) END) FROM Questions",
        {}, [&](sqlite3_stmt* st) {
    id = std::to_string(Int(st, 0));
    call = std::to_string(Int(st, 1));
  });
  Exec(db,
       "INSERT INTO Questions (ID, Call, Question, Answer, QNUM, A, B, C, D, Chapter, Memo, Remember, Teach, FF) "
       "SELECT CAST(?1 + n AS TEXT), CAST(?2 + n AS TEXT), Question, Answer, QNUM, A, B, C, D, ?3, Memo, Remember, "
       "Teach, FF FROM (SELECT row_number() OVER (ORDER BY rowid) AS n, * FROM Questions WHERE UPPER(Chapter) = ?4)",
       {id, call, to, Upper(from)});
  Exec(db, "COMMIT");
}

void BareDeleteChapter(sqlite3* db, const std::string& chapter) {
  Exec(db, "BEGIN");
  Exec(db, "DELETE FROM Remember WHERE UPPER(Chapter) = ?", {Upper(chapter)});
  Exec(db, "DELETE FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)});
  Exec(db, std::string("DELETE FROM Chapters WHERE rowid = ") + kFirstChapterRow, {Upper(chapter)});
  Exec(db, "COMMIT");
}

// QNUM 1, 2, 3 ... over the chapter in table order, in one statement that
// writes only the numbers that change.
void BareNumberAtOnce(sqlite3* db, const std::string& chapter) {
  Exec(db,
       "UPDATE Questions SET QNUM = n.QNUM FROM (SELECT rowid AS r, CAST(row_number() OVER (ORDER BY rowid) AS TEXT) "
       "AS QNUM FROM Questions WHERE UPPER(Chapter) = ?) AS n WHERE Questions.rowid = n.r AND Questions.QNUM IS NOT "
       "n.QNUM",
       {Upper(chapter)});
}

// What the question window shows of a chapter's list: its count and one question.
void BareChapterShown(sqlite3* db, const std::string& chapter, int position) {
  Query(db, "SELECT count(*) FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)});
  Query(db, "SELECT * FROM Questions WHERE UPPER(Chapter) = ? LIMIT 1 OFFSET ?",
        {Upper(chapter), std::to_string(std::max(position - 1, 0))});
}

// Answers every question Yes; a message other than the copy's report is an
// error path measured instead of the work.
class YesMessages : public platform::MessageSeam {
 public:
  void MsgBox(const std::string& text) override {
    if (text.rfind("Mission Accomplished", 0) != 0) Fail("a message during a chapter operation: " + text);
  }
  bool AskYesNo(const std::string&) override { return true; }
};

// The chapter is chosen before the operation, untimed, as a user has it
// chosen before asking for the operation.
void ChooseForOperation(const std::string& source) {
  ui::frmContents().cmdCancel().Push();
  Choose(source);
}

void HubOperation(platform::PushButton& (ui::frmContents::*mode)(), const std::string& target) {
  (ui::frmContents().*mode)().Push();
  ui::frmContents().txtRename().SetText(target);
  ui::frmContents().cmdRename().Push();
}

int ChapterSize(sqlite3* db, const std::string& chapter) {
  int n = 0;
  Query(db, "SELECT count(*) FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)},
        [&](sqlite3_stmt* st) { n = int(Int(st, 0)); });
  return n;
}

std::vector<std::string> ColumnsOf(sqlite3* db, const char* table);

void RunChapterOperations(int questions) {
  sqlite3* bare = OpenBare();
  platform::MessageSeam* previous = &platform::Messages();
  YesMessages yes;
  platform::SetMessages(&yes);
  const std::string chapter = ChapterName(kChapterOperated);
  const int inChapter = Expected(questions, kChapterOperated).questions;
  Check(ChapterSize(bare, chapter) == inChapter, "the operated chapter is not as generated");

  // The chapter kept aside, rows with their rowids, for the untimed restores;
  // the two empty chapters to merge and copy into.
  for (const char* table : {"Questions", "Remember", "Chapters"}) {
    std::string columns;
    for (const std::string& c : ColumnsOf(bare, table)) columns += ", \"" + c + "\"";
    Exec(bare, std::string("DROP TABLE IF EXISTS temp.kept_") + table);
    Exec(bare, std::string("CREATE TEMP TABLE kept_") + table + " AS SELECT rowid AS r" + columns + " FROM " + table +
                   " WHERE UPPER(Chapter) = ?",
         {Upper(chapter)});
  }
  for (const char* c : {kMergeTarget, kCopyTarget}) Exec(bare, "INSERT INTO Chapters (ID, Chapter, Line) VALUES ('', ?, 'E')", {c});
  auto restore = [&] {
    Exec(bare, "BEGIN");
    for (const char* table : {"Questions", "Remember", "Chapters"}) {
      std::string columns;
      for (const std::string& c : ColumnsOf(bare, table)) columns += ", \"" + c + "\"";
      Exec(bare, std::string("DELETE FROM ") + table + " WHERE rowid IN (SELECT r FROM temp.kept_" + table + ")");
      if (std::string(table) != "Chapters")
        for (const char* other : {kRenamed, kBareName, kMergeTarget, kCopyTarget})
          Exec(bare, std::string("DELETE FROM ") + table + " WHERE UPPER(Chapter) = ?", {Upper(other)});
      Exec(bare, std::string("INSERT INTO ") + table + " (rowid" + columns + ") SELECT r" + columns +
                     " FROM temp.kept_" + table);
    }
    Exec(bare, "DELETE FROM Chapters WHERE UPPER(Chapter) IN (?, ?)", {Upper(kRenamed), Upper(kBareName)});
    Exec(bare, "COMMIT");
  };

  ui::frmContents().Show();
  ui::frmContents().LoadList();
  const std::string each = "one transaction on a connection set up as the program's";
  Reads("chapter-rename", "the chapter's questions, history, last session and saved lists renamed, a statement "
                          "each, and its row; " + each);
  Reads("chapter-merge", "the chapter's questions moved in one statement; " + each);
  Reads("chapter-copy", "the bank's largest ID and plain-number Call in one pass; the copies inserted in one statement; " + each);
  Reads("chapter-delete", "the chapter's history, questions and row deleted, a statement each; " + each);
  auto reload = [&] {
    restore();
    ui::frmContents().LoadList();
    ChooseForOperation(chapter);
  };
  Measure(
      "chapter-rename", 5, reload, [&] { HubOperation(&ui::frmContents::cmdInput, kRenamed); },
      [&] { BareRename(bare, chapter, kBareName); },
      [&] {
        Check(ChapterSize(bare, kRenamed) == inChapter, "the rename did not move the chapter");
        restore();
      });
  Measure(
      "chapter-merge", 5, reload, [&] { HubOperation(&ui::frmContents::cmdMerge, kMergeTarget); },
      [&] { BareMerge(bare, chapter, kMergeTarget); },
      [&] {
        Check(ChapterSize(bare, kMergeTarget) == inChapter, "the merge did not move the chapter");
        restore();
      });
  Measure(
      "chapter-copy", 5, reload, [&] { HubOperation(&ui::frmContents::cmdCopy, kCopyTarget); },
      [&] { BareCopy(bare, chapter, kCopyTarget); },
      [&] {
        Check(ChapterSize(bare, kCopyTarget) == inChapter, "the copy did not copy the chapter");
        restore();
      });
  Measure(
      "chapter-delete", 5, reload,
      [] { ui::frmContents().cmdDelete().Push(); },
      [&] { BareDeleteChapter(bare, chapter); },
      [&] {
        Check(ChapterSize(bare, chapter) == 0, "the delete left questions");
        restore();
      });
  restore();
  Exec(bare, "DELETE FROM Chapters WHERE UPPER(Chapter) IN (?, ?)", {Upper(kMergeTarget), Upper(kCopyTarget)});
  ui::frmContents().LoadList();
  platform::SetMessages(previous);
  CloseBare(bare);
}

// ---------------------------------------------------------------- side windows and edits at the bank's size
//
// The windows a user opens beside the drill, on the bank as generated: the
// terminology library (a third as many terms as questions) from the table of
// contents; review mode and the printing centre from the question window on
// a chapter of the bank (a sixtieth of it); the score history from the table
// of contents, after a drill changed the bank. And in that chapter, unlocked,
// the deletion of the question half way down, and "Renumber Question
// Numbers" over numbers that are all out of place. Bare: what each window
// shows, read with the least SQL; the edits' writes as one statement each.
// The bank is put back between the runs, untimed.

constexpr int kChapterEdited = 23;

template <class W>
void CloseIfOpen() {
  if (platform::Window* w = platform::Registry::Find(typeid(W))) w->Close();
  platform::DoEvents();
}

std::vector<std::string> ColumnsOf(sqlite3* db, const char* table) {
  std::vector<std::string> names;
  Query(db, (std::string("PRAGMA table_info(") + table + ")").c_str(), {},
        [&](sqlite3_stmt* st) { names.push_back(Text(st, 1)); });
  return names;
}

// Whether the chapter's QNUMs run 1, 2, 3 ... in table order.
bool NumberedInOrder(sqlite3* db, const std::string& chapter) {
  int64_t wrong = -1;
  Query(db,
        "SELECT count(*) FROM (SELECT QNUM, row_number() OVER (ORDER BY rowid) AS n FROM Questions "
        "WHERE UPPER(Chapter) = ?) WHERE QNUM IS NOT CAST(n AS TEXT)",
        {Upper(chapter)}, [&](sqlite3_stmt* st) { wrong = Int(st, 0); });
  return wrong == 0;
}

void SideWindowsAndEdits(int questions, sqlite3* bare) {
  const std::string chapter = ChapterName(kChapterEdited);
  const int inChapter = Expected(questions, kChapterEdited).questions;
  const int terms = questions * 32 / 100;
  CloseQuestionWindow();

  Reads("open-terms", "the count of terms; a screen of them (40) sorted without regard to case; the first term's row");
  Reads("open-history",
        "the sessions in one pass; the chapters' lines; the bank's size and five index ranges (the program counts "
        "them after its first frame; its line ends when their score is painted)");
  Reads("open-review", "the chapter's texts through the chapter index");
  Reads("open-print-centre", "the print settings; the chapter's count, which it shows, through the chapter index");
  Reads("delete-question",
        "the question deleted and its chapter numbered in one statement that writes the numbers that change, one "
        "transaction; the list's count; the question shown");
  Reads("renumber-chapter",
        "the chapter numbered in one statement that writes the numbers that change, one transaction; the list's "
        "count; its first question");
  Measure(
      "open-terms", 5,
      [] {
        CloseIfOpen<class ui::frmTerms>();
        ui::frmContents().Show();
      },
      [] { ui::frmContents().cmdTerms().Push(); },
      [&] {
        // What the window shows: the count, a screen of the sorted terms
        // (through the texts' index) and the first term's row.
        Query(bare, "SELECT count(*) FROM Terms");
        Query(bare, "SELECT rowid, terms FROM Terms ORDER BY terms COLLATE NOCASE LIMIT 40");
        Query(bare, "SELECT * FROM Terms LIMIT 1");
      },
      [terms] {
        Check(ui::frmTerms().List1().ListCount() == terms && ui::frmTerms().txtCount().Text() == std::to_string(terms),
              "the terminology library does not list every term");
      });
  CloseIfOpen<class ui::frmTerms>();

  // The score history as a user opens it after a drill: the bank changed.
  // Its whole-bank figures are counted anew after its first frame; its line
  // ends when their score is painted in its headline. The floor counts them.
  Measure(
      "open-history", 5,
      [&] {
        CloseIfOpen<class ui::frmRemember>();
        ChangeBank(bare, ui::frmContents().TQS8D);
      },
      [] { ui::frmContents().cmdCharts().Push(); }, [&] { BareHistory(bare, true); },
      [] {
        // The whole bank's figures follow the first frame a piece at a time.
        for (int i = 0; i < 1000 && ui::frmRemember().WholeBankFollows(); ++i) platform::DoEvents(5);
        Check(ui::frmRemember().List1().ListCount() == kChapters - kChapters / 10, "the score history lists no chapters");
        Check(!ui::frmRemember().WholeBankFollows() &&
                  ui::frmRemember().lblTitle().Text().find('%') != std::string::npos,
              "the score history's headline did not get the whole bank's score");
      },
      Begin::AfterPause, [] { return static_cast<const QWidget*>(ui::frmRemember().host()); });
  CloseIfOpen<class ui::frmRemember>();

  OpenOn(chapter);
  Check(ui::frmMain().txtCount().Text() == std::to_string(inChapter), "the window did not load the edited chapter");
  Measure(
      "open-review", 5, [] { CloseIfOpen<class ui::frmRead>(); }, [] { ui::frmMain().cmdReview1().Push(); },
      [&] { Query(bare, "SELECT Question, Answer, A, B, C, D, Teach FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)}); },
      [] { Check(!ui::frmRead().txtRead().Text().empty(), "review mode shows nothing"); });
  CloseIfOpen<class ui::frmRead>();
  Measure(
      "open-print-centre", 5, [] { CloseIfOpen<class ui::frmBuild>(); }, [] { ui::frmMain().cmdBuild().Push(); },
      [&] {
        Query(bare, "SELECT fontColor, backcolor, fontmain, fontbold, fontItal FROM Settings1 LIMIT 1");
        Query(bare, "SELECT count(*) FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)});
      },
      [inChapter] {
        Check(ui::frmBuild().txtCount().Text() == std::to_string(inChapter), "the printing centre did not count the list");
      });
  CloseIfOpen<class ui::frmBuild>();
  CloseQuestionWindow();

  // The edits: the question deleted is put back with its rowid, and every
  // question's numbers as they were.
  platform::MessageSeam* previous = &platform::Messages();
  YesMessages yes;
  platform::SetMessages(&yes);
  const std::vector<int64_t> rows = ChapterRowids(bare, chapter);
  const int64_t victim = rows[rows.size() / 2];
  std::string columns;
  for (const std::string& c : ColumnsOf(bare, "Questions")) columns += ", \"" + c + "\"";
  Exec(bare, "DROP TABLE IF EXISTS temp.kept_question");
  Exec(bare, "DROP TABLE IF EXISTS temp.kept_numbers");
  Exec(bare, "CREATE TEMP TABLE kept_question AS SELECT rowid AS r" + columns + " FROM Questions WHERE rowid = ?",
       {std::to_string(victim)});
  Exec(bare, "CREATE TEMP TABLE kept_numbers AS SELECT rowid AS r, QNUM, Call FROM Questions");
  auto restore = [&] {
    Exec(bare, "BEGIN");
    Exec(bare, "INSERT INTO Questions (rowid" + columns + ") SELECT r" + columns +
                   " FROM temp.kept_question WHERE r NOT IN (SELECT rowid FROM Questions)");
    Exec(bare,
         "UPDATE Questions SET QNUM = k.QNUM, Call = k.Call FROM temp.kept_numbers AS k WHERE Questions.rowid = k.r "
         "AND (Questions.QNUM IS NOT k.QNUM OR Questions.Call IS NOT k.Call)");
    Exec(bare, "COMMIT");
  };
  const int position = int(rows.size() / 2) + 1;
  auto openChapter = [&] {
    CloseQuestionWindow();
    restore();
    auto& w = OpenOn(chapter);
    w._QuestionsUnlockQuestions_Action();
    w.ShowPosition(position);
  };
  Measure(
      "delete-question", 5, openChapter, [] { ui::frmMain().cmdDelete().Push(); },
      [&] {
        // The question gone and its chapter numbered, in one transaction
        // (its Call leaves a gap).
        Exec(bare, "BEGIN");
        Exec(bare, "DELETE FROM Questions WHERE rowid = ?", {std::to_string(victim)});
        BareNumberAtOnce(bare, chapter);
        Exec(bare, "COMMIT");
        BareChapterShown(bare, chapter, position);
      },
      [&] {
        int64_t left = -1;
        Query(bare, "SELECT count(*) FROM Questions WHERE rowid = ?", {std::to_string(victim)},
              [&](sqlite3_stmt* st) { left = Int(st, 0); });
        Check(left == 0 && ChapterSize(bare, chapter) == inChapter - 1 && NumberedInOrder(bare, chapter),
              "the question was not deleted, or the chapter not numbered");
        restore();
      });
  restore();

  // "New" in the editor shows the next Call, after the bank's largest: no
  // index holds the Calls, so the least SQL is a pass over every question.
  // The question window reads them at its first "New" and keeps them,
  // following its own writes; the line times a "New" after that one.
  Reads("new-question",
        "the bank's largest Call, a pass over every question (no index holds it); the chapter's largest number "
        "through the chapter index");
  Measure(
      "new-question", 5,
      [&] {
        openChapter();
        ui::frmMain().cmdNew().Push();
      },
      [] { ui::frmMain().cmdNew().Push(); },
      [&] {
        int64_t call = 0, number = 0;
        Query(bare,
              "SELECT max(CASE WHEN Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' THEN CAST(Call AS INTEGER) END) "
              "FROM Questions",
              {}, [&](sqlite3_stmt* st) { call = Int(st, 0); });
        Query(bare, "SELECT max(CAST(QNUM AS INTEGER)) FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)},
              [&](sqlite3_stmt* st) { number = Int(st, 0); });
        Check(call > 0 && number > 0, "the bank's largest Call or the chapter's largest number was not read");
      },
      [&] {
        Check(ui::frmMain().txtCall().Text() != "", "New showed no Call");
        CloseQuestionWindow();
      });

  // Every number out of place: the renumbering writes each row.
  auto scramble = [&] {
    Exec(bare, "UPDATE Questions SET QNUM = CAST(CAST(QNUM AS INTEGER) + 1 AS TEXT) WHERE UPPER(Chapter) = ?",
         {Upper(chapter)});
  };
  Measure(
      "renumber-chapter", 5,
      [&] {
        openChapter();
        scramble();
      },
      [] { ui::frmMain()._RenumberQuestions_Action(); },
      [&] {
        Exec(bare, "BEGIN");
        BareNumberAtOnce(bare, chapter);
        Exec(bare, "COMMIT");
        BareChapterShown(bare, chapter, 1);
      },
      [&] {
        Check(NumberedInOrder(bare, chapter), "the chapter was not numbered");
        scramble();
      });
  restore();
  CloseQuestionWindow();
  platform::SetMessages(previous);
}

// ---------------------------------------------------------------- for bench_user

// A bank of `questions` in HOME's Documents folder, where the program finds it.
int MakeBank(int questions, const std::string& home) {
  if (questions < kChapters) Fail("at least " + std::to_string(kChapters) + " questions");
  const std::string folder = home + "/Documents/Quillstone Data";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder + "/TQS8D.rsd");
  speed::BuildBank(folder + "/TQS8D.rsd", questions);
  return 0;
}

// The pages of the bank in HOME the least SQL of the launch reads from a
// cold file cache, written to HOME/bare_pages: on a page-for-page copy of
// the bank as the program left it, dropped from the cache first.
int BarePages(const std::string& home) {
  const std::string bank = home + "/Documents/Quillstone Data/TQS8D.rsd", copy = home + "/bare-copy.rsd";
  std::filesystem::remove(copy);
  sqlite3 *from = nullptr, *to = nullptr;
  if (sqlite3_open_v2(bank.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) Fail("open bank", from);
  if (sqlite3_open(copy.c_str(), &to) != SQLITE_OK) Fail("create copy", to);
  sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
  int rc = SQLITE_OK;
  for (int tries = 0; b && tries < 100; ++tries) {
    rc = sqlite3_backup_step(b, -1);
    if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
    sqlite3_sleep(50);
  }
  if (!b || rc != SQLITE_DONE) Fail("copy bank", to);
  sqlite3_backup_finish(b);
  sqlite3_close(from);
  sqlite3_close(to);
  auto resident = [&] {
    const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    const auto size = std::filesystem::file_size(copy);
    int64_t n = 0;
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    std::vector<unsigned char> in((size + 4095) / 4096);
    if (map != MAP_FAILED && ::mincore(map, size, in.data()) == 0)
      for (unsigned char c : in) n += c & 1;
    if (map != MAP_FAILED) ::munmap(map, size);
    ::close(fd);
    return n;
  };
  {
    const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
  }
  const int64_t before = resident();
  sqlite3* db = OpenBareFile(copy);
  BareLaunch(db);
  CloseBare(db);
  const int64_t pages = resident() - before;
  std::ofstream(home + "/bare_pages") << pages << "\n";
  std::filesystem::remove(copy);
  return 0;
}

// The least SQL of the lines bench_user times on the program, for the
// sizes judged against twice the least SQL (item: a third size): a Launch's
// reads on a connection opened afresh, the last session a chapter and
// "All" (medians of five, the file in the system's cache as for a warm
// start); and the end after a chapter rename, on a copy of the bank in the
// log's mode: the rename, then the log written back and the file left in
// the rollback journal's mode as the program's end leaves it (median of
// three); and a Launch's figures on a bank without the program's indexes,
// one pass over the table (median of three). Written to HOME/bare_ms, one
// "name ms" line each.
int BareMs(const std::string& home) {
  g_bank = home + "/Documents/Quillstone Data/TQS8D.rsd";
  auto launch = [&](const std::string& key) {
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
      const auto t0 = Clock::now();
      sqlite3* db = OpenBare();
      BareLaunch(db, key);
      CloseBare(db);
      ms.push_back(Ms(Clock::now() - t0));
    }
    return Median(ms);
  };
  const double chapter = launch(ChapterName(kChapterMeasured)), all = launch("");
  // Without the program's indexes a Launch's figures are one pass over the
  // table: the bank's size, the chapter's counts and the first page of its
  // missed questions (its first rows in the table's order).
  std::vector<double> passes;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = Clock::now();
    sqlite3* db = OpenBare();
    const std::string upper = Upper(ChapterName(kChapterMeasured));
    Query(db,
          "SELECT count(*), sum(UPPER(Chapter) = ?1), sum(UPPER(Chapter) = ?1 AND Remember IN ('R', 'r')), "
          "sum(UPPER(Chapter) = ?1 AND Remember IN ('X', 'x')), sum(UPPER(Chapter) = ?1 AND X IN ('X', 'x')) "
          "FROM Questions NOT INDEXED",
          {upper});
    Query(db,
          ("SELECT Question FROM Questions NOT INDEXED WHERE UPPER(Chapter) = ? AND X IN ('X', 'x') ORDER BY rowid "
           "LIMIT " + std::to_string(bank::figures::kMissedPage)).c_str(),
          {upper});
    CloseBare(db);
    passes.push_back(Ms(Clock::now() - t0));
  }
  const std::string copy = home + "/bare-end-copy.rsd";
  auto removeCopy = [&] {
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(copy + side);
  };
  removeCopy();
  std::filesystem::copy_file(g_bank, copy);
  std::vector<double> end;
  for (int i = 0; i < 3; ++i) {
    sqlite3* db = OpenBareFile(copy);
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) Fail("log mode", db);
    const std::string from = i % 2 ? "bare renamed" : ChapterName(kChapterMeasured + 2);
    BareRename(db, from, i % 2 ? ChapterName(kChapterMeasured + 2) : "bare renamed");
    const auto t0 = Clock::now();
    if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
      Fail("write the log back", db);
    if (sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
      Fail("rollback journal's mode", db);
    CloseBare(db);
    end.push_back(Ms(Clock::now() - t0));
  }
  removeCopy();
  std::ofstream out(home + "/bare_ms");
  out << "launch " << chapter << "\nlaunch-all " << all << "\nend-after-rename " << Median(end)
      << "\nlaunch-without-indexes " << Median(passes) << "\n";
  std::printf("bare launch %.2f ms, with \"All\" %.2f ms, without indexes %.2f ms; the end after a rename %.2f ms\n",
              chapter, all, Median(passes), Median(end));
  return 0;
}

// The bank in HOME put in a state a start is measured from: "last-all" (the
// last session was on all chapters), "last-chapter" (on the measured
// chapter, as generated), "without-new-index" (without the chapters'
// counting index, as a bank of a version before it), "without-indexes"
// (without any of the indexes the program makes). "indexes" makes those the
// bank lacks, as the program makes them while the user does nothing (a start
// that is stopped soon after its Launch leaves them missing), and prints how
// many of them the bank holds.
int BankState(const std::string& home, const std::string& state) {
  g_bank = home + "/Documents/Quillstone Data/TQS8D.rsd";
  sqlite3* db = OpenBare();
  const char* const programs[] = {"QuestionsByChapter", "MarksHeld",        "RememberByChapter",
                                  "QuestionsMissed",    "QuestionsCounted", "QuestionsCountedByChapter",
                                  "TermsByText"};
  if (state == "last-all" || state == "last-chapter") {
    Exec(db, "UPDATE Settings1 SET Chapter = ? WHERE rowid = (SELECT min(rowid) FROM Settings1)",
         {state == "last-all" ? std::string("All") : ChapterName(kChapterMeasured)});
  } else if (state == "without-new-index") {
    Exec(db, "DROP INDEX IF EXISTS QuestionsCountedByChapter");
  } else if (state == "without-indexes") {
    for (const char* index : programs) Exec(db, std::string("DROP INDEX IF EXISTS ") + index);
  } else if (state == "indexes") {
    const char* const definitions[] = {"QuestionsByChapter ON Questions (UPPER(Chapter))",
                                       "MarksHeld ON Mark (XX) WHERE XX IS NOT ''",
                                       "RememberByChapter ON Remember (UPPER(Chapter))",
                                       "QuestionsMissed ON Questions (UPPER(X)) WHERE UPPER(X) = 'X'",
                                       "QuestionsCounted ON Questions (Remember, X)",
                                       "QuestionsCountedByChapter ON Questions (UPPER(Chapter), Remember, X)",
                                       "TermsByText ON Terms (terms COLLATE NOCASE)"};
    for (const char* definition : definitions) Exec(db, std::string("CREATE INDEX IF NOT EXISTS ") + definition);
    int n = 0;
    for (const char* index : programs)
      Query(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {index},
            [&](sqlite3_stmt* st) { n += int(Int(st, 0)); });
    std::printf("%d\n", n);
  } else {
    Fail("no bank state " + state);
  }
  CloseBare(db);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform says so each time a window comes to the front.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && !text.contains("does not support raise()") && !text.contains("XDG_RUNTIME_DIR"))
      std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  // The banks of the program's own runs (bench_user), made by this program.
  if (argc > 3 && std::string(argv[1]) == "--bank") return MakeBank(std::atoi(argv[2]), argv[3]);
  if (argc > 2 && std::string(argv[1]) == "--bare-pages") return BarePages(argv[2]);
  if (argc > 2 && std::string(argv[1]) == "--bare-ms") return BareMs(argv[2]);
  if (argc > 3 && std::string(argv[1]) == "--bank-state") return BankState(argv[2], argv[3]);

  const int questions = argc > 1 ? std::atoi(argv[1]) : 20000;
  if (questions < kChapters) {
    std::fprintf(stderr, "usage: bench_speed QUESTIONS [OPERATION[,OPERATION...]] (at least %d questions)\n", kChapters);
    return 2;
  }
  // The instruction count mode, under callgrind, on the bank of a run.
  std::string counted;
  if (argc > 3 && std::string(argv[2]) == "--instructions") {
    g_instructions = true;
    counted = argv[3];
  } else if (argc > 2) {
    // One operation, or several separated by commas.
    std::stringstream list(argv[2]);
    for (std::string op; std::getline(list, op, ',');)
      if (!op.empty()) g_only.insert(op);
  }
  // On a display (scripts/bench starts Xvfb) the windows are painted for it;
  // without one, into the offscreen platform's buffers.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_SCALE_FACTOR", "1");
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();

  int status = 0;
  {
    platform::Application app(argc, argv);
    platform::Application::KeepAliveWithoutWindows();
    platform::Application::FixResolution();
    bench_support::InstallSeams(true);
    speed::InstallPaintWatch();

    QTemporaryDir documents;
    const std::string folder = g_instructions ? counted : documents.path().toStdString();
    if (!documents.isValid() || !QDir(QString::fromStdString(folder)).mkpath("Quillstone Data"))
      Fail("no temporary Documents folder");
    bench_support::SetDocuments(folder);
    g_bank = folder + "/Quillstone Data/TQS8D.rsd";
    if (!g_instructions) {
      speed::BuildBank(g_bank, questions);
      // The instruction count runs on the bank as built, before the drill's answers.
      const QString counted = QString::fromStdString(folder + "/counted");
      if (!QDir().mkpath(counted + "/Quillstone Data") ||
          !QFile::copy(QString::fromStdString(g_bank), counted + "/Quillstone Data/TQS8D.rsd"))
        Fail("cannot copy the bank");
    }

    Run(questions, self, folder);

    CloseAllWindows();
    platform::Registry::CloseAll();
    platform::DoEvents();
    if (bench_support::MessagesShown()) {
      std::fprintf(stderr, "bench: %d message(s) shown, first:", bench_support::MessagesShown());
      for (const std::string& t : bench_support::FirstMessages()) std::fprintf(stderr, " [%s]", t.c_str());
      std::fprintf(stderr, "\n");
      status = 1;
    }
    bench_support::InstallSeams(false);
  }
  return status;
}
