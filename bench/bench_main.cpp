// The main of every benchmark program: the application first (offscreen, with
// the tests' fixed resolution so that window sizes match), silent seams, the
// generated bank, and only then Google Benchmark's own run.

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "bench_seams.h"
#include "bench_support.h"
#include "platform/application.h"
#include "platform/database.h"
#include "platform/window.h"

namespace bench_support {

namespace {

// Ends the whole program with status 2, which sets a failed set-up apart from the 1 that main
// returns for bad flags or shown messages. A null db means the failure did not come from SQLite,
// so "?" is printed in place of its error text.
[[noreturn]] void Fail(const std::string& what, sqlite3* db) {
  std::fprintf(stderr, "bench: %s: %s\n", what.c_str(), db ? sqlite3_errmsg(db) : "?");
  std::exit(2);
}

// A file that cannot be opened yields an empty string, not an error; BuildBank tests for that
// before it runs the schema.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Question texts of a realistic length, varied so that no two rows are alike.
const char* const kStems[] = {
    "Which statement best describes the purpose of",
    "During size-up the first-arriving officer should consider",
    "The minimum safe distance recommended when operating near",
    "According to standard operating guidelines, the crew assigned to",
};
const char* const kTopics[] = {"a positive-pressure fan", "the relief valve", "a 1 3/4-inch attack line",
                               "the aerial device", "a self-contained breathing apparatus", "the water supply officer"};

// SQLITE_TRANSIENT makes SQLite copy the text during the call. The callers pass temporaries that
// are gone before Step runs, so a pointer kept without a copy would dangle.
void Bind(sqlite3_stmt* st, int i, const std::string& v) {
  sqlite3_bind_text(st, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
}

// The reset readies the statement for the next row but keeps its bindings, so a parameter not
// bound again would repeat the previous row's value.
void Step(sqlite3* db, sqlite3_stmt* st) {
  if (sqlite3_step(st) != SQLITE_DONE) Fail("insert", db);
  sqlite3_reset(st);
}

// The schema, then every row in one transaction through prepared statements.
// A third of the questions is unanswered, a third answered right, a third
// missed, so that the statistics and the missed-question list have real work.
void BuildBank(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Fail("create bank", db);
  const std::string schema = ReadFile(std::string(DRILLMATE_SOURCE_DIR) + "/data/schema.sql");
  if (schema.empty()) Fail("read schema", nullptr);
  if (sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail("schema", db);
  // Without this each INSERT would be a transaction of its own, with its own commit. The matching
  // COMMIT is the last statement of the settings SQL below.
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) Fail("begin", db);

  sqlite3_stmt* q = nullptr;
  // Numbered parameters let one value fill several columns: ?1 goes to ID and Call, ?10 to E, X
  // and Elephant.
  if (sqlite3_prepare_v2(db,
                         "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, "
                         "picbox, X, Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) VALUES "
                         "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, '', ?1, ?10, '', ?10, ?11, ?12, ?10, ?13, '', '', '', "
                         "?14, ?15, '')",
                         -1, &q, nullptr) != SQLITE_OK)
    Fail("prepare questions", db);
  const char* letters[] = {"A", "B", "C", "D"};
  for (int id = 1; id <= kQuestions; ++id) {
    // Deals the questions out to the chapters in turn: id 40 is question 1 of chapter 40, id 41 is
    // question 2 of chapter 1, and id 10000 is question 250 of chapter 40.
    const int chapter = (id - 1) % kChapters + 1;
    const int qnum = (id - 1) / kChapters + 1;
    const std::string answer = letters[id % 4];
    // As 3 and 40 share no factor, every chapter gets all three states, 83 or 84 questions of
    // each. The contents benchmark counts on this rule: its expected totals are the ids not
    // divisible by three.
    const int state = id % 3;  // 0 unanswered, 1 right, 2 missed
    const std::string missed = state == 2 ? "X" : "";
    // A missed question stores the letter after the right one, wrapping from D to A, so it can
    // never equal the answer. Id 5 has answer B and stores C; id 11 has D and stores A.
    const std::string snoop = state == 0 ? "" : state == 1 ? answer : letters[(id + 1) % 4];
    Bind(q, 1, std::to_string(id));
    // Stem and topic alone repeat every 12 ids; the id at the end is what keeps each text unique.
    Bind(q, 2, std::string(kStems[id % 4]) + " " + kTopics[id % 6] + " in situation " + std::to_string(id) + "?");
    Bind(q, 3, answer);
    Bind(q, 4, std::to_string(qnum));
    // Parameters 5 to 8 take choices A to D. Consecutive topics out of six keep the four
    // different, with pressures of 50, 75, 100 and 125 psi.
    for (int c = 0; c < 4; ++c)
      Bind(q, 5 + c, std::string("Choice ") + letters[c] + ": " + kTopics[(id + c) % 6] + " at " +
                         std::to_string(50 + 25 * c) + " psi");
    Bind(q, 9, ChapterName(chapter));
    Bind(q, 10, missed);
    Bind(q, 11, id % 7 == 0 ? "Review with the company officer." : "");
    Bind(q, 12, id % 5 == 0 ? "2" : "1");
    Bind(q, 13, snoop);
    Bind(q, 14, id % 11 == 0 ? "See the training manual, section " + std::to_string(qnum) + "." : "");
    Bind(q, 15, state == 0 ? "R" : "X");
    Step(db, q);
  }
  // Each statement is finalized before the connection closes, since sqlite3_close refuses while
  // one is still open.
  sqlite3_finalize(q);

  sqlite3_stmt* c = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES (?, ?, ?, ?, ?)", -1, &c,
                         nullptr) != SQLITE_OK)
    Fail("prepare chapters", db);
  for (int i = 1; i <= kChapters; ++i) {
    Bind(c, 1, std::to_string(i));
    Bind(c, 2, ChapterName(i));
    // Every fourth chapter gets "E" with blank times; the others get a number from 61 to 99.
    // Chapter 17, for example, gets 77, 2 hours and 59 minutes (119 % 60).
    Bind(c, 3, i % 4 == 0 ? "E" : std::to_string(60 + i % 40));
    Bind(c, 4, i % 4 == 0 ? "" : std::to_string(i % 5));
    Bind(c, 5, i % 4 == 0 ? "" : std::to_string((i * 7) % 60));
    Step(db, c);
  }
  sqlite3_finalize(c);

  // One Mark row per position of the largest list, the whole bank.
  sqlite3_stmt* m = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO Mark (ID, Key, XX) VALUES (?1, ?1, '')", -1, &m, nullptr) != SQLITE_OK)
    Fail("prepare marks", db);
  for (int i = 1; i <= kQuestions; ++i) {
    Bind(m, 1, std::to_string(i));
    Step(db, m);
  }
  sqlite3_finalize(m);

  // Turbo-Answer: an answer steps to the next question by itself.
  const char* rest =
      "INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, skin, state, Correct, Incorrect, "
      "Score, Count, Total, Chapter, Date1, Time1, balloon, First, User) VALUES ('System', '0', '10', 0, 0, 'Fire', "
      "'Turbo-Answer', '2', '1', '66', '3', '3', 'Drill Chapter 01', 'Sunday, December 13, 2026', '1:05:09 PM', "
      "'02:30', 'Alex', 'Morgan');"
      "INSERT INTO Recall (ID, Chapter, Count, Time) VALUES ('1', 'Alex', 'Normal', '');"
      "COMMIT;";
  // The statements run in order and stop at the first error, so COMMIT is reached only when both
  // inserts succeeded.
  if (sqlite3_exec(db, rest, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("settings", db);
  sqlite3_close(db);
}

}  // namespace

// Pads to two digits, so 5 gives "Drill Chapter 05" and names sort as text in chapter order.
std::string ChapterName(int chapter) {
  return std::string("Drill Chapter ") + (chapter < 10 ? "0" : "") + std::to_string(chapter);
}

// Worked out anew on each call from the current folder, so SetDocuments must come first.
std::string BankPath() { return Documents() + "/Quillstone Data/TQS8D.rsd"; }

void Exec(const std::string& sql) {
  sqlite3* db = nullptr;
  // Without the create flag a missing bank is an error here, not a new empty file.
  if (sqlite3_open_v2(BankPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Fail("open bank", db);
  // Waits up to two seconds for a lock held by another connection before giving up.
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql, db);
  sqlite3_close(db);
}

}  // namespace bench_support

int main(int argc, char** argv) {
  // Qt reads these while the application object is being constructed, so they must be set before
  // it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_SCALE_FACTOR", "1");
  // Takes the benchmark flags out of argv; whatever remains is refused before any bank is built.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  int status = 0;
  {
    platform::Application app(argc, argv);
    platform::Application::KeepAliveWithoutWindows();
    platform::Application::FixResolution();
    bench_support::InstallSeams(true);

    QTemporaryDir documents;
    // SQLite creates the bank file but not its folder, so the folder must exist before BuildBank.
    if (!documents.isValid() || !QDir(documents.path()).mkpath("Quillstone Data")) {
      std::fprintf(stderr, "bench: no temporary Documents folder\n");
      return 2;
    }
    bench_support::SetDocuments(documents.path().toStdString());
    bench_support::BuildBank(bench_support::BankPath());

    benchmark::RunSpecifiedBenchmarks();

    // Closing comes before the message check, so that a message shown while windows close is
    // counted too.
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
  benchmark::Shutdown();
  return status;
}
