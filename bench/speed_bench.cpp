// Speed on a large bank, side by side with the floor: each operation of the
// program, driven through its windows, and the same result computed bare
// through the SQLite C API on the same file in the same process. The bare
// side is the least SQL that gives the result (counts by count(*), rows read
// once), so the ratio says how far the program is from the floor.
//
//   bench_speed QUESTIONS [OPERATION]
//
// With an operation only that one is measured (the others still run once,
// as its set-up); under callgrind --collect-atstart=no only its program side
// is collected.
// prints one line per operation
//   bench <operation> <questions> program_ms=<median> bare_ms=<median> ratio=<program/bare>
// and last the peak memory after opening a chapter:
//   bench memory <questions> peak_mb=<VmHWM>
// A measurement that did not do its work (a count that does not match the
// generated bank, a message shown) stops the program with an error instead.

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <sqlite3.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "bench_seams.h"
#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/media_qt.h"
#include "platform/seams.h"
#include "platform/window.h"
#include "question_window/frmMain.h"

namespace {

// ---------------------------------------------------------------- the bank

constexpr int kChapters = 60;
constexpr int kSessions = 5000;
constexpr int kChapterMeasured = 17;  // its statistics
constexpr int kChapterDrilled = 5;    // opened and drilled

[[noreturn]] void Fail(const std::string& what, sqlite3* db = nullptr) {
  std::fprintf(stderr, "bench: %s%s%s\n", what.c_str(), db ? ": " : "", db ? sqlite3_errmsg(db) : "");
  std::exit(2);
}

std::string ChapterName(int chapter) {
  return std::string("Drill Chapter ") + (chapter < 10 ? "0" : "") + std::to_string(chapter);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Questions 1..n: chapter (id-1) % 60 + 1, so that a chapter's rows are spread
// over the table as in a bank that grew chapter by chapter over the years.
// Every third question is answered; of those, three in ten are missed, a
// tenth of the bank. Every seventh row spells its chapter in capitals.
struct Question {
  int chapter;
  bool answered, missed;
};
Question Shape(int id) {
  const bool answered = id % 3 == 0;
  return {(id - 1) % kChapters + 1, answered, answered && (id / 3) % 10 < 3};
}

void Bind(sqlite3_stmt* st, int i, const std::string& v) {
  sqlite3_bind_text(st, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
}

void Prepare(sqlite3* db, const char* sql, sqlite3_stmt** st) {
  if (sqlite3_prepare_v2(db, sql, -1, st, nullptr) != SQLITE_OK) Fail(sql, db);
}

void Step(sqlite3* db, sqlite3_stmt* st) {
  if (sqlite3_step(st) != SQLITE_DONE) Fail("insert", db);
  sqlite3_reset(st);
}

const char* const kStems[] = {
    "Which statement best describes the purpose of",
    "During size-up the first-arriving officer should consider",
    "The minimum safe distance recommended when operating near",
    "According to standard operating guidelines, the crew assigned to",
};
const char* const kTopics[] = {"a positive-pressure fan", "the relief valve", "a 1 3/4-inch attack line",
                               "the aerial device", "a self-contained breathing apparatus", "the water supply officer"};
const char* const kLetters[] = {"A", "B", "C", "D"};

void BuildBank(const std::string& path, int questions) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Fail("create bank", db);
  const std::string schema = ReadFile(std::string(DRILLMATE_SOURCE_DIR) + "/data/schema.sql");
  if (schema.empty()) Fail("read schema");
  // The bank as an older file has it: the program adds its index itself.
  if (sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail("schema", db);
  sqlite3_exec(db, "DROP INDEX IF EXISTS QuestionsByChapter", nullptr, nullptr, nullptr);
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) Fail("begin", db);

  sqlite3_stmt* q = nullptr;
  Prepare(db,
          "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
          "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
          "?9, '', ?1, ?10, '', ?10, ?11, ?12, ?10, ?13, '', '', '', ?14, ?15, '')",
          &q);
  for (int id = 1; id <= questions; ++id) {
    const Question s = Shape(id);
    const int qnum = (id - 1) / kChapters + 1;
    const std::string answer = kLetters[id % 4];
    std::string chapter = ChapterName(s.chapter);
    if (id % 7 == 0) std::transform(chapter.begin(), chapter.end(), chapter.begin(), ::toupper);
    Bind(q, 1, std::to_string(id));
    Bind(q, 2, std::string(kStems[id % 4]) + " " + kTopics[id % 6] + " in situation " + std::to_string(id) + "?");
    Bind(q, 3, answer);
    Bind(q, 4, std::to_string(qnum));
    for (int c = 0; c < 4; ++c)
      Bind(q, 5 + c, std::string("Choice ") + kLetters[c] + ": " + kTopics[(id + c) % 6] + " at " +
                         std::to_string(50 + 25 * c) + " psi");
    Bind(q, 9, chapter);
    Bind(q, 10, s.missed ? "X" : "");
    Bind(q, 11, id % 7 == 0 ? "Review with the company officer." : "");
    Bind(q, 12, id % 5 == 0 ? "2" : "1");
    Bind(q, 13, !s.answered ? "" : s.missed ? kLetters[(id + 1) % 4] : answer);
    Bind(q, 14, id % 11 == 0 ? "See the training manual, section " + std::to_string(qnum) + "." : "");
    Bind(q, 15, s.answered ? "X" : "R");
    Step(db, q);
  }
  sqlite3_finalize(q);

  // Every tenth chapter has no result yet ("E") and stays out of the score history's lists.
  sqlite3_stmt* c = nullptr;
  Prepare(db, "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES (?, ?, ?, ?, ?)", &c);
  for (int i = 1; i <= kChapters; ++i) {
    Bind(c, 1, std::to_string(i));
    Bind(c, 2, ChapterName(i));
    Bind(c, 3, i % 10 == 0 ? "E" : std::to_string(60 + i % 40));
    Bind(c, 4, i % 10 == 0 ? "" : std::to_string(i % 5));
    Bind(c, 5, i % 10 == 0 ? "" : std::to_string((i * 7) % 60));
    Step(db, c);
  }
  sqlite3_finalize(c);

  // One position mark per question, for the largest list, the whole bank.
  sqlite3_stmt* m = nullptr;
  Prepare(db, "INSERT INTO Mark (ID, Key, XX) VALUES (?1, ?1, '')", &m);
  for (int i = 1; i <= questions; ++i) {
    Bind(m, 1, std::to_string(i));
    Step(db, m);
  }
  sqlite3_finalize(m);

  // Years of sessions, the chapters taken in turn.
  sqlite3_stmt* r = nullptr;
  Prepare(db, "INSERT INTO Remember (Score, Chapter, Date) VALUES (?, ?, ?)", &r);
  for (int i = 0; i < kSessions; ++i) {
    int chapter = i * 7 % kChapters + 1;
    if (chapter % 10 == 0) chapter = chapter - 1;
    Bind(r, 1, std::to_string(i * 37 % 101));
    Bind(r, 2, ChapterName(chapter));
    Bind(r, 3, std::to_string(i % 12 + 1) + "/" + std::to_string(i % 28 + 1) + "/" + std::to_string(2016 + i / 600));
    Step(db, r);
  }
  sqlite3_finalize(r);

  // Turbo-Answer: an answer steps to the next question by itself.
  const std::string rest =
      "INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, skin, state, Correct, Incorrect, "
      "Score, Count, Total, Chapter, Date1, Time1, balloon, First, User) VALUES ('System', '0', '10', 0, 0, 'Fire', "
      "'Turbo-Answer', '2', '1', '66', '3', '3', '" +
      ChapterName(kChapterMeasured) +
      "', 'Sunday, December 13, 2026', '1:05:09 PM', '02:30', 'Alex', 'Morgan');"
      "INSERT INTO Recall (ID, Chapter, Count, Time) VALUES ('1', 'Alex', 'Normal', '');"
      "COMMIT;";
  if (sqlite3_exec(db, rest.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail("settings", db);
  sqlite3_close(db);
}

// What the statistics must show for a chapter (0: the whole bank).
struct Counts {
  int questions = 0, answered = 0, missed = 0, unanswered = 0;
};
Counts Expected(int questions, int chapter) {
  Counts c;
  for (int id = 1; id <= questions; ++id) {
    const Question s = Shape(id);
    if (chapter && s.chapter != chapter) continue;
    ++c.questions;
    c.answered += s.answered;
    c.unanswered += !s.answered;
    c.missed += s.missed;
  }
  return c;
}

// ---------------------------------------------------------------- bare SQLite

std::string g_bank;

sqlite3* OpenBare() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(g_bank.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    Fail("open bank", db);
  sqlite3_busy_timeout(db, 5000);
  // The same page cache as the program's, so that both read the same way.
  sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail("read bank", db);
  return db;
}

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

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// The statistics of a chapter key ("" for the whole bank): the bank's size,
// the selection's counts, and the missed questions' texts.
Counts BareStatistics(sqlite3* db, const std::string& key) {
  Counts c;
  Query(db, "SELECT count(*) FROM Questions", {}, [&](sqlite3_stmt* st) { c.questions = int(Int(st, 0)); });
  const char* counts =
      key.empty() ? "SELECT sum(UPPER(Remember) = 'R'), sum(UPPER(Remember) = 'X') FROM Questions"
                  : "SELECT sum(UPPER(Remember) = 'R'), sum(UPPER(Remember) = 'X') FROM Questions WHERE UPPER(Chapter) = ?";
  const std::vector<std::string> params = key.empty() ? std::vector<std::string>{} : std::vector{Upper(key)};
  Query(db, counts, params, [&](sqlite3_stmt* st) {
    c.unanswered = int(Int(st, 0));
    c.answered = int(Int(st, 1));
  });
  const char* missed = key.empty() ? "SELECT Question FROM Questions WHERE UPPER(X) = 'X'"
                                   : "SELECT Question FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = ?";
  Query(db, missed, params, [&](sqlite3_stmt*) { ++c.missed; });
  return c;
}

// The score history's overview: per listed chapter its sessions' low, last
// ten, last five, average and bands, from the Remember rows read once.
void BareHistory(sqlite3* db) {
  std::map<std::string, std::vector<int64_t>> scores;
  Query(db, "SELECT Chapter, Score FROM Remember", {}, [&](sqlite3_stmt* st) {
    scores[Upper(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))].push_back(Int(st, 1));
  });
  int64_t check = 0;
  Query(db, "SELECT Chapter, Line FROM Chapters", {}, [&](sqlite3_stmt* st) {
    const auto& s = scores[Upper(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))];
    int64_t low = 100, sum = 0, bands[5] = {};
    for (int64_t v : s) {
      low = std::min(low, v);
      sum += v;
      ++bands[v < 50 ? 0 : v < 70 ? 1 : v < 80 ? 2 : v < 100 ? 3 : 4];
    }
    check += low + sum + bands[0] + bands[4];
  });
  if (check == 0) Fail("no sessions in the score history");
  BareStatistics(db, "");
}

// ---------------------------------------------------------------- timing

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Result {
  std::string operation;
  double program = 0, bare = 0;
};
std::vector<Result> g_results;
std::string g_only;  // measure only this operation (for profiling); the others run once, untimed

// Runs `program` and `bare` `runs` times each, alternating; `prepare` runs
// before each program run outside the measurement.
void Measure(const std::string& operation, int runs, const std::function<void()>& prepare,
             const std::function<void()>& program, const std::function<void()>& bare,
             const std::function<void()>& after = nullptr) {
  std::vector<double> p, b;
  if (!g_only.empty() && g_only != operation) runs = 1;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    // Under callgrind (--collect-atstart=no) only the program's side of the
    // profiled operation is collected.
    const bool profiled = g_only == operation;
    if (profiled) CALLGRIND_TOGGLE_COLLECT;
    auto t0 = Clock::now();
    program();
    p.push_back(Ms(Clock::now() - t0));
    if (profiled) CALLGRIND_TOGGLE_COLLECT;
    if (after) after();
    t0 = Clock::now();
    bare();
    b.push_back(Ms(Clock::now() - t0));
  }
  if (g_only.empty() || g_only == operation) g_results.push_back({operation, Median(p), Median(b)});
}

double PeakMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

void CheckStatistics(int questions, int chapter) {
  auto& hub = ui::frmContents();
  const Counts e = Expected(questions, chapter);
  Check(hub.txtDTotalQuestions().Text() == std::to_string(questions) &&
            hub.txtCC().Text() == std::to_string(e.answered) && hub.txtN().Text() == std::to_string(e.missed) &&
            hub.txtUn().Text() == std::to_string(e.unanswered) && hub.List2().ListCount() == 2 * e.missed,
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

// The key as the table of contents hands it to the question window.
class ui::frmMain& OpenOn(const std::string& key) {
  auto& hub = ui::frmContents();
  hub.txtK().SetText(key);
  hub.txtChapter().SetText(key);
  hub.txtLastScore().SetText("70");
  return ui::frmMain();
}

void CloseQuestionWindow() {
  if (platform::Window* w = platform::Registry::Find(typeid(class ui::frmMain))) w->Close();
  platform::DoEvents();
}

// Rowids of a chapter's questions and of the marks, in table order, for the
// bare drill.
std::vector<int64_t> Rowids(sqlite3* db, const char* sql, const std::vector<std::string>& params = {}) {
  std::vector<int64_t> ids;
  Query(db, sql, params, [&](sqlite3_stmt* st) { ids.push_back(Int(st, 0)); });
  return ids;
}

void Run(int questions) {
  sqlite3* bare = OpenBare();
  const std::string measured = ChapterName(kChapterMeasured), drilled = ChapterName(kChapterDrilled);
  // A fresh media implementation per start-up, so that nothing it learnt of
  // the splash sound in an earlier run is reused.
  std::unique_ptr<platform::MediaSeam> media;

  // Start-up to the splash on screen; its connection is its only bank work.
  // A program starts once: only the process's first start-up counts, with
  // nothing loaded yet (a second one in the same process finds its pictures
  // and fonts already loaded).
  Measure(
      "start-to-splash", 1,
      [&] {
        CloseAllWindows();
        media = platform::MakeQtMedia();
        bench_support::SetMovieSizes(media.get());
      },
      [] {
        app::Startup();
        platform::DoEvents();
      },
      [] { sqlite3_close(OpenBare()); });
  Check(platform::Registry::Find(typeid(class ui::frmSplash)) != nullptr, "no splash");

  // From the splash's Launch button to the table of contents with its statistics.
  Measure(
      "launch-to-hub", 9,
      [] {
        CloseAllWindows();
        app::Startup();
        platform::DoEvents();
      },
      [] {
        ui::frmSplash().cmdLaunch().Push();
        platform::DoEvents();
      },
      [&] {
        sqlite3* db = OpenBare();
        Query(db, "SELECT Chapter FROM Chapters");
        Query(db, "SELECT * FROM Settings1 LIMIT 1");
        Query(db, "SELECT * FROM Recall LIMIT 1");
        Query(db, "SELECT Line, Minutes, Hours FROM Chapters WHERE UPPER(Chapter) = ?", {Upper(measured)});
        BareStatistics(db, measured);
        sqlite3_close(db);
      });
  CheckStatistics(questions, kChapterMeasured);
  bench_support::SetMovieSizes(nullptr);
  media.reset();

  auto select = [](const std::string& key) {
    auto& hub = ui::frmContents();
    hub.txtChapter().SetText(key);
    hub.txtK().SetText(key);
  };

  select(measured);
  Counts got;
  Measure(
      "stats-chapter", 21, nullptr, [] { ui::frmContents().cmdGet().Push(); },
      [&] { got = BareStatistics(bare, measured); });
  CheckStatistics(questions, kChapterMeasured);
  CheckBare(got, questions, kChapterMeasured);

  // Opening the question window on a chapter: its connection, chapter list,
  // the bank's size, the chapter's questions, settings and first question.
  auto bareOpen = [&](const std::string& key) {
    sqlite3* db = OpenBare();
    Query(db, "SELECT ID, Chapter, Line FROM Chapters");
    Query(db, "SELECT count(*) FROM Questions");
    if (key.empty()) Query(db, "SELECT * FROM Questions");
    else Query(db, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(key)});
    Query(db, "SELECT * FROM Settings1 LIMIT 1");
    Query(db, "SELECT ID, XX FROM Mark LIMIT 1");
    sqlite3_close(db);
  };
  const std::string perChapter = std::to_string(Expected(questions, kChapterDrilled).questions);
  Measure(
      "open-chapter", 15, CloseQuestionWindow,
      [&] { OpenOn(drilled); }, [&] { bareOpen(drilled); },
      [&] { Check(ui::frmMain().txtCount().Text() == perChapter, "the window did not load the chapter"); });
  const double peak = PeakMb();
  CloseQuestionWindow();

  select("All");
  Measure(
      "stats-all", 11, nullptr, [] { ui::frmContents().cmdGet().Push(); }, [&] { got = BareStatistics(bare, ""); });
  CheckStatistics(questions, 0);
  CheckBare(got, questions, 0);

  // The score history's overview rebuilt ("Show Me My Worst Chapters"): every
  // listed chapter's figures from its sessions, and the whole bank's statistics.
  ui::frmRemember();
  Check(ui::frmRemember().List1().ListCount() == kChapters - kChapters / 10, "the score history lists no chapters");
  Measure(
      "history-refresh", 7, nullptr, [] { ui::frmRemember().cmdWorst().Push(); }, [&] { BareHistory(bare); });
  Check(ui::frmRemember().List1().ListCount() == kChapters - kChapters / 10, "the refresh lost chapters");
  ui::frmRemember().Close();
  platform::DoEvents();

  Measure(
      "open-all", 9, CloseQuestionWindow, [&] { OpenOn("All"); }, [&] { bareOpen(""); },
      [&] { Check(ui::frmMain().txtCount().Text() == std::to_string(questions), "the window did not load All"); });
  CloseQuestionWindow();

  // One answer in Turbo-Answer (the stored mode): judged, its marks written,
  // the session mark set and the next question shown. Bare: the same writes
  // in one transaction and the next question read.
  const std::vector<int64_t> chapterRows =
      Rowids(bare, "SELECT rowid FROM Questions WHERE UPPER(Chapter) = ?", {Upper(drilled)});
  const std::vector<int64_t> markRows = Rowids(bare, "SELECT rowid FROM Mark");
  {
    sqlite3_exec(bare, "UPDATE Mark SET XX = ''", nullptr, nullptr, nullptr);
    auto& w = OpenOn(drilled);
    Check(w.txtOption().Text() == "Turbo-Answer", "the bank's answer mode is not Turbo-Answer");
    platform::RadioButton* choices[] = {&w.optA(), &w.optB(), &w.optC(), &w.optD()};
    int n = 0;
    size_t at = 0;
    auto restart = [&] {
      if (w.txtSet().Text() != w.txtCount().Text()) return;
      sqlite3_exec(bare, "UPDATE Mark SET XX = ''", nullptr, nullptr, nullptr);
      w.cmdFirst().Push();
      platform::DoEvents();
    };
    Measure(
        "answer", 31, restart, [&] { choices[n++ % 4]->SetValue(true); },
        [&] {
          const int64_t q = chapterRows[at % chapterRows.size()], m = markRows[at % chapterRows.size()];
          const int64_t next = chapterRows[(at + 1) % chapterRows.size()];
          ++at;
          sqlite3_stmt* st = nullptr;
          sqlite3_exec(bare, "BEGIN", nullptr, nullptr, nullptr);
          Prepare(bare,
                  "UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X', Snoop = 'B', Remember = 'X' WHERE rowid = ?",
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

    // A step without an answer.
    w.cmdFirst().Push();
    platform::DoEvents();
    Measure(
        "next", 31,
        [&] {
          if (w.txtSet().Text() != w.txtCount().Text()) return;
          w.cmdFirst().Push();
          platform::DoEvents();
        },
        [&] { w.cmdNext().Push(); },
        [&] {
          const int64_t next = chapterRows[at++ % chapterRows.size()];
          Query(bare, "SELECT * FROM Questions WHERE rowid = ?", {std::to_string(next)});
          Query(bare, "SELECT ID, XX FROM Mark WHERE rowid = ?", {std::to_string(at % markRows.size() + 1)});
        });
    CloseQuestionWindow();
  }
  sqlite3_close(bare);

  const char* order[] = {"stats-chapter", "stats-all",   "history-refresh", "open-chapter",  "open-all",
                         "answer",        "next",        "start-to-splash", "launch-to-hub"};
  for (const char* op : order)
    for (const Result& r : g_results)
      if (r.operation == op)
        std::printf("bench %s %d program_ms=%.2f bare_ms=%.2f ratio=%.2f\n", op, questions, r.program, r.bare,
                    r.bare > 0 ? r.program / r.bare : 0.0);
  std::printf("bench memory %d peak_mb=%.1f\n", questions, peak);
  std::fflush(stdout);
}

// ---------------------------------------------------------------- the editor's chapter operations
//
// Rename, merge, copy and delete of a chapter of 2,000 questions in the table
// of contents, and in the question window the deletion of one of its
// questions (with the chapter renumbered and the bank's Calls closed up) and
// "Renumber Question Numbers". Bare: the same statements, row by row as the
// program writes them, in one transaction. Between the runs the bank is put
// back, untimed.

constexpr int kBigChapter = 2000;
const char* const kBig = "Bench Big Chapter";
const char* const kBigRenamed = "Bench Big Renamed";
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

// Every question of a chapter (or history row) gets its chapter column
// rewritten, row by row, as the program's record set writes them.
void BareMove(sqlite3* db, const char* table, const std::string& from, const std::string& to) {
  const std::vector<int64_t> rows =
      Rowids(db, (std::string("SELECT rowid FROM ") + table + " WHERE UPPER(Chapter) = ?").c_str(), {Upper(from)});
  sqlite3_stmt* st = nullptr;
  Prepare(db, (std::string("UPDATE ") + table + " SET Chapter = ? WHERE rowid = ?").c_str(), &st);
  for (int64_t r : rows) {
    Bind(st, 1, to);
    sqlite3_bind_int64(st, 2, r);
    Step(db, st);
  }
  sqlite3_finalize(st);
}

void BareRename(sqlite3* db, const std::string& from, const std::string& to) {
  Exec(db, "BEGIN");
  Query(db, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(from)});
  BareMove(db, "Questions", from, to);
  BareMove(db, "Remember", from, to);
  BareMove(db, "Chapters", from, to);
  Exec(db, "COMMIT");
}

void BareMerge(sqlite3* db, const std::string& from, const std::string& to) {
  Exec(db, "BEGIN");
  Query(db, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(from)});
  BareMove(db, "Questions", from, to);
  Exec(db, "COMMIT");
}

// The copies, one INSERT each, with the columns the program copies.
void BareCopy(sqlite3* db, const std::string& from, const std::string& to) {
  Exec(db, "BEGIN");
  sqlite3_stmt* ins = nullptr;
  Prepare(db,
          "INSERT INTO Questions (ID, Call, Question, Answer, QNUM, A, B, C, D, Chapter, Memo, Remember, Teach, FF) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          &ins);
  int64_t id = 0, call = 0;
  Query(db, "SELECT max(CAST(ID AS INTEGER)), max(CAST(Call AS INTEGER)) FROM Questions", {}, [&](sqlite3_stmt* st) {
    id = Int(st, 0);
    call = Int(st, 1);
  });
  Query(db,
        "SELECT Question, Answer, QNUM, A, B, C, D, Memo, Remember, Teach, FF FROM Questions WHERE UPPER(Chapter) = ?",
        {Upper(from)}, [&](sqlite3_stmt* st) {
          Bind(ins, 1, std::to_string(++id));
          Bind(ins, 2, std::to_string(++call));
          auto text = [st](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
          };
          for (int c = 0; c < 7; ++c) Bind(ins, 3 + c, text(c));
          Bind(ins, 10, to);
          for (int c = 7; c < 11; ++c) Bind(ins, 4 + c, text(c));
          Step(db, ins);
        });
  sqlite3_finalize(ins);
  Exec(db, "COMMIT");
}

void BareDeleteRows(sqlite3* db, const char* table, const std::string& chapter) {
  const std::vector<int64_t> rows =
      Rowids(db, (std::string("SELECT rowid FROM ") + table + " WHERE UPPER(Chapter) = ?").c_str(), {Upper(chapter)});
  sqlite3_stmt* st = nullptr;
  Prepare(db, (std::string("DELETE FROM ") + table + " WHERE rowid = ?").c_str(), &st);
  for (int64_t r : rows) {
    sqlite3_bind_int64(st, 1, r);
    Step(db, st);
  }
  sqlite3_finalize(st);
}

void BareDeleteChapter(sqlite3* db, const std::string& chapter) {
  Exec(db, "BEGIN");
  BareDeleteRows(db, "Remember", chapter);
  BareDeleteRows(db, "Questions", chapter);
  BareDeleteRows(db, "Chapters", chapter);
  Exec(db, "COMMIT");
}

// QNUM 1, 2, 3 ... over the chapter, row by row.
void BareNumber(sqlite3* db, const std::string& chapter) {
  const std::vector<int64_t> rows =
      Rowids(db, "SELECT rowid FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)});
  sqlite3_stmt* st = nullptr;
  Prepare(db, "UPDATE Questions SET QNUM = ? WHERE rowid = ?", &st);
  int n = 0;
  for (int64_t r : rows) {
    Bind(st, 1, std::to_string(++n));
    sqlite3_bind_int64(st, 2, r);
    Step(db, st);
  }
  sqlite3_finalize(st);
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

void Choose(class ui::frmContents& hub, const std::string& chapter) {
  for (int i = 0; i < hub.List1().ListCount(); ++i)
    if (hub.List1().List(i) == chapter) return hub.List1().SetListIndex(i);
  Fail("no chapter row " + chapter);
}

void HubOperation(platform::PushButton& (ui::frmContents::*mode)(), const std::string& source,
                  const std::string& target) {
  auto& hub = ui::frmContents();
  hub.cmdCancel().Push();
  Choose(hub, source);
  (hub.*mode)().Push();
  hub.txtRename().SetText(target);
  hub.cmdRename().Push();
}

int ChapterSize(sqlite3* db, const std::string& chapter) {
  int n = 0;
  Query(db, "SELECT count(*) FROM Questions WHERE UPPER(Chapter) = ?", {Upper(chapter)},
        [&](sqlite3_stmt* st) { n = int(Int(st, 0)); });
  return n;
}

void RunChapterOperations(int questions) {
  sqlite3* bare = OpenBare();
  platform::MessageSeam* previous = &platform::Messages();
  YesMessages yes;
  platform::SetMessages(&yes);

  // The big chapter at the end of the bank, with a history, and two empty
  // chapters to merge and copy into.
  Exec(bare, "BEGIN");
  sqlite3_stmt* q = nullptr;
  Prepare(bare,
          "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, Memo, FF, Remember) "
          "VALUES (?1, ?2, 'B', ?3, 'first choice', 'second choice', 'third choice', 'fourth choice', ?4, ?1, '', "
          "'1', 'R')",
          &q);
  for (int i = 1; i <= kBigChapter; ++i) {
    Bind(q, 1, std::to_string(questions + i));
    Bind(q, 2, "Big chapter question " + std::to_string(i) + "?");
    Bind(q, 3, std::to_string(i));
    Bind(q, 4, kBig);
    Step(bare, q);
  }
  sqlite3_finalize(q);
  for (const char* c : {kBig, kMergeTarget, kCopyTarget})
    Exec(bare, "INSERT INTO Chapters (ID, Chapter, Line) VALUES ('', ?, 'E')", {c});
  for (int i = 0; i < 50; ++i)
    Exec(bare, "INSERT INTO Remember (Score, Chapter, Date) VALUES ('70', ?, '1/1/2026')", {kBig});
  Exec(bare, "COMMIT");
  // The untimed restores work from a copy of the chapter kept aside.
  Exec(bare, "CREATE TEMP TABLE spare AS SELECT * FROM Questions WHERE Chapter = ?", {kBig});
  auto restore = [&] {
    if (ChapterSize(bare, kBig) == kBigChapter) return;
    Exec(bare, "BEGIN");
    Exec(bare, "DELETE FROM Questions WHERE UPPER(Chapter) = ?", {Upper(kBig)});
    Exec(bare, "INSERT INTO Questions SELECT * FROM temp.spare");
    Exec(bare, "DELETE FROM Chapters WHERE Chapter = ?", {kBig});
    Exec(bare, "INSERT INTO Chapters (ID, Chapter, Line) VALUES ('', ?, 'E')", {kBig});
    Exec(bare, "COMMIT");
  };

  auto& hub = ui::frmContents();
  hub.Show();
  hub.LoadList();
  std::vector<Result> results;
  auto measure = [&](const std::string& op, const std::function<void()>& prepare, const std::function<void()>& program,
                     const std::function<void()>& bareSide, const std::function<void()>& after) {
    g_results.clear();
    Measure(op, 5, prepare, program, bareSide, after);
    if (!g_results.empty()) results.push_back(g_results.back());
  };

  measure(
      "chapter-rename",
      [&] {
        if (ChapterSize(bare, kBareName) > 0) BareRename(bare, kBareName, kBig);
        hub.LoadList();
      },
      [] { HubOperation(&ui::frmContents::cmdInput, kBig, kBigRenamed); }, [&] { BareRename(bare, kBig, kBareName); },
      [&] {
        Check(ChapterSize(bare, kBigRenamed) == kBigChapter, "the rename did not move the chapter");
        BareRename(bare, kBigRenamed, kBig);
      });
  // The bare rename is undone before the next run.
  BareRename(bare, kBareName, kBig);
  hub.LoadList();

  measure(
      "chapter-merge",
      [&] {
        if (ChapterSize(bare, kBig) == 0) BareMerge(bare, kMergeTarget, kBig);
      },
      [] { HubOperation(&ui::frmContents::cmdMerge, kBig, kMergeTarget); },
      [&] { BareMerge(bare, kBig, kMergeTarget); },
      [&] {
        Check(ChapterSize(bare, kMergeTarget) == kBigChapter, "the merge did not move the chapter");
        BareMerge(bare, kMergeTarget, kBig);
      });
  if (ChapterSize(bare, kBig) == 0) BareMerge(bare, kMergeTarget, kBig);

  measure(
      "chapter-copy", [&] { Exec(bare, "DELETE FROM Questions WHERE Chapter = ?", {kCopyTarget}); },
      [] { HubOperation(&ui::frmContents::cmdCopy, kBig, kCopyTarget); }, [&] { BareCopy(bare, kBig, kCopyTarget); },
      [&] {
        Check(ChapterSize(bare, kCopyTarget) == kBigChapter, "the copy did not copy the chapter");
        Exec(bare, "DELETE FROM Questions WHERE Chapter = ?", {kCopyTarget});
      });
  Exec(bare, "DELETE FROM Questions WHERE Chapter = ?", {kCopyTarget});

  measure(
      "chapter-delete",
      [&] {
        restore();
        hub.LoadList();
      },
      [] {
        auto& h = ui::frmContents();
        h.cmdCancel().Push();
        Choose(h, kBig);
        h.cmdDelete().Push();
      },
      [&] { BareDeleteChapter(bare, kBig); },
      [&] {
        Check(ChapterSize(bare, kBig) == 0, "the delete left questions");
        restore();
      });
  restore();
  hub.LoadList();

  // In the question window, unlocked, half way down the chapter.
  auto openBig = [&] {
    CloseQuestionWindow();
    restore();
    auto& w = OpenOn(kBig);
    w._QuestionsUnlockQuestions_Action();
    w.ShowPosition(kBigChapter / 2);
  };
  measure(
      "question-delete", openBig, [] { ui::frmMain().cmdDelete().Push(); },
      [&] {
        Exec(bare, "BEGIN");
        const std::vector<int64_t> rows =
            Rowids(bare, "SELECT rowid FROM Questions WHERE UPPER(Chapter) = ?", {Upper(kBig)});
        Exec(bare, "DELETE FROM Questions WHERE rowid = ?", {std::to_string(rows[rows.size() / 2])});
        Exec(bare,
             "UPDATE Questions SET Call = CAST(CAST(Call AS INTEGER) - 1 AS TEXT) WHERE Call GLOB '[0-9]*' AND Call "
             "NOT GLOB '*[^0-9]*' AND CAST(Call AS INTEGER) > ?",
             {std::to_string(questions + kBigChapter / 2)});
        BareNumber(bare, kBig);
        Exec(bare, "COMMIT");
        Query(bare, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(kBig)});
      },
      [&] { Check(ChapterSize(bare, kBig) == kBigChapter - 1, "the question was not deleted"); });

  measure(
      "renumber-questions", openBig, [] { ui::frmMain()._RenumberQuestions_Action(); },
      [&] {
        Exec(bare, "BEGIN");
        Query(bare, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(kBig)});
        BareNumber(bare, kBig);
        Exec(bare, "COMMIT");
        Query(bare, "SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {Upper(kBig)});
      },
      nullptr);
  CloseQuestionWindow();

  for (const Result& r : results)
    std::printf("bench %s %d program_ms=%.2f bare_ms=%.2f ratio=%.2f\n", r.operation.c_str(), kBigChapter, r.program,
                r.bare, r.bare > 0 ? r.program / r.bare : 0.0);
  std::fflush(stdout);
  platform::SetMessages(previous);
  sqlite3_close(bare);
}

}  // namespace

int main(int argc, char** argv) {
  const int questions = argc > 1 ? std::atoi(argv[1]) : 20000;
  if (questions < kChapters) {
    std::fprintf(stderr, "usage: bench_speed QUESTIONS [OPERATION] (at least %d questions)\n", kChapters);
    return 2;
  }
  if (argc > 2) g_only = argv[2];
  // The offscreen platform says so each time a window comes to the front.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && !text.contains("does not support raise()") && !text.contains("XDG_RUNTIME_DIR"))
      std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_SCALE_FACTOR", "1");

  int status = 0;
  {
    platform::Application app(argc, argv);
    platform::Application::KeepAliveWithoutWindows();
    platform::Application::FixResolution();
    bench_support::InstallSeams(true);

    QTemporaryDir documents;
    if (!documents.isValid() || !QDir(documents.path()).mkpath("Quillstone Data")) Fail("no temporary Documents folder");
    bench_support::SetDocuments(documents.path().toStdString());
    g_bank = documents.path().toStdString() + "/Quillstone Data/TQS8D.rsd";
    BuildBank(g_bank, questions);

    Run(questions);
    RunChapterOperations(questions);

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
