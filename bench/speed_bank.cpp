#include "speed_bank.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace speed {

void Fail(const std::string& what, sqlite3* db) {
  std::fprintf(stderr, "bench: %s%s%s\n", what.c_str(), db ? ": " : "", db ? sqlite3_errmsg(db) : "");
  std::exit(2);
}

std::string ChapterName(int chapter) {
  return std::string("Drill Chapter ") + (chapter < 10 ? "0" : "") + std::to_string(chapter);
}

namespace {


std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Question {
  int chapter;
  bool answered, missed;
};
// A grown bank's answers are scattered: which questions were answered and
// missed does not follow the chapters, so every chapter has answered,
// missed and unanswered questions.
uint32_t Mix(uint32_t id) {
  id ^= id >> 16;
  id *= 0x7feb352dU;
  id ^= id >> 15;
  id *= 0x846ca68bU;
  return id ^ (id >> 16);
}
Question Shape(int id, bool oneLarge) {
  const uint32_t h = Mix(uint32_t(id));
  const bool answered = h % 3 == 0;
  const bool inLarge = oneLarge && id % 2 == 0 && id <= 2 * kLargeChapterQuestions;
  const int chapter = !oneLarge ? (id - 1) % kChapters + 1 : inLarge ? kChapterLarge : (id / 2) % (kChapters - 1) + 2;
  return {chapter, answered, answered && (h >> 8) % 10 < 3};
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
    "What is",
    "When the incident commander asks for a report on the crews working with",
};
const char* const kTopics[] = {"a positive-pressure fan", "the relief valve", "a 1 3/4-inch attack line",
                               "the aerial device", "a self-contained breathing apparatus", "the water supply officer"};
const char* const kLetters[] = {"A", "B", "C", "D"};
// The sample bank's pictures and video, which the application folder holds.
const char* const kPictures[] = {"fire_triangle.jpg", "extinguisher.jpg", "ladder.jpg",
                                 "hose_coupling.jpg", "hydrant.jpg",      "scba.jpg"};

std::string Repeat(const std::string& unit, size_t length) {
  std::string s;
  while (s.size() < length) s += unit;
  s.resize(length);
  return s;
}

// The schema's statements, its tables apart from its indexes.
struct Schema {
  std::vector<std::string> tables, indexes;
};
Schema SplitSchema(const std::string& text) {
  Schema out;
  size_t from = 0;
  for (size_t end = text.find(';'); end != std::string::npos; end = text.find(';', end + 1)) {
    // A statement ends at a semicolon outside strings and comments.
    std::string statement = text.substr(from, end + 1 - from);
    if (!sqlite3_complete(statement.c_str())) continue;
    from = end + 1;
    size_t at = 0;
    for (;;) {
      at = statement.find_first_not_of(" \t\r\n", at);
      if (at == std::string::npos) break;
      if (statement.compare(at, 2, "--") == 0) at = statement.find('\n', at);
      else if (statement.compare(at, 2, "/*") == 0) at = statement.find("*/", at) + 2;
      else break;
    }
    std::string head = at == std::string::npos ? "" : statement.substr(at, 20);
    std::transform(head.begin(), head.end(), head.begin(), ::toupper);
    const bool index = head.rfind("CREATE INDEX", 0) == 0 || head.rfind("CREATE UNIQUE INDEX", 0) == 0;
    (index ? out.indexes : out.tables).push_back(statement);
  }
  return out;
}

void Exec(sqlite3* db, const std::string& sql, const char* what) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what, db);
}

}  // namespace

// The rows go in as one transaction into tables without indexes, and the
// program's indexes are made after them, each one sort of the table, not
// kept up row by row: a bank of 2,000,000 questions in minutes, not hours.
// No journal is kept and nothing waits for the disk: a bank half made is
// made again.
void BuildBank(const std::string& path, int questions, bool oneLarge) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Fail("create bank", db);
  const std::string text = ReadFile(std::string(DRILLMATE_SOURCE_DIR) + "/data/schema.sql");
  if (text.empty()) Fail("read schema");
  Exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -131072", "pragmas");
  // With every index of the program, as the shipped bank has them, made last.
  const Schema schema = SplitSchema(text);
  for (const std::string& table : schema.tables) Exec(db, table, "schema");
  Exec(db, "BEGIN", "begin");

  // Texts and extras in the sample bank's proportions: questions of 29 to
  // 170 characters (76 on average), choices of about 22, notes on half of
  // them (68 characters), teaching texts on one in sixteen (about 400),
  // level 2 on a third, a picture on one in 34 and a video on one in 200.
  // The sample bank holds no copied questions; a grown one does: one in a
  // hundred repeats the texts of a question of another chapter, as "Copy"
  // leaves them.
  sqlite3_stmt* q = nullptr;
  Prepare(db,
          "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
          "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
          "?9, ?16, ?1, ?10, '', ?10, ?11, ?12, ?10, ?13, '', '', ?17, ?14, ?15, '')",
          &q);
  for (int id = 1; id <= questions; ++id) {
    const Question s = Shape(id, oneLarge);
    const uint32_t h = Mix(uint32_t(id) + 0x9e3779b9U);
    const int qnum = (id - 1) / kChapters + 1;
    const std::string answer = kLetters[id % 4];
    std::string chapter = ChapterName(s.chapter);
    if (id % 7 == 0) std::transform(chapter.begin(), chapter.end(), chapter.begin(), ::toupper);
    // A copy's texts are those of the question a chapter before it.
    const int text = h % 100 == 0 && id > 1 ? id - 1 : id;
    Bind(q, 1, std::to_string(id));
    Bind(q, 2, std::string(kStems[text % 6]) + " " + kTopics[text / 6 % 6] + " (" + std::to_string(text) + ")?");
    Bind(q, 3, answer);
    Bind(q, 4, std::to_string(qnum));
    for (int c = 0; c < 4; ++c)
      Bind(q, 5 + c, kTopics[(text + c) % 6]);
    Bind(q, 9, chapter);
    Bind(q, 10, s.missed ? "X" : "");
    Bind(q, 11, (h >> 4) % 2 == 0 ? Repeat("Review with the company officer before the next drill. ", 40 + (h >> 8) % 56) : "");
    Bind(q, 12, (h >> 12) % 3 == 0 ? "2" : "1");
    Bind(q, 13, !s.answered ? "" : s.missed ? kLetters[(id + 1) % 4] : answer);
    Bind(q, 14, (h >> 16) % 16 == 0 ? Repeat("See the training manual for the reasons behind this answer. ", 300 + (h >> 20) % 220) : "");
    Bind(q, 15, s.answered ? "X" : "R");
    Bind(q, 16, (h >> 24) % 34 == 0 ? kPictures[id % 6] : "");
    Bind(q, 17, (h >> 8) % 200 == 7 ? "sample_video.avi" : "");
    Step(db, q);
  }
  sqlite3_finalize(q);

  // Terms of the glossary, a third as many as questions, spread over the chapters.
  sqlite3_stmt* t = nullptr;
  Prepare(db, "INSERT INTO Terms (ID, terms, def, chapter) VALUES (?, ?, ?, ?)", &t);
  for (int i = 1; i <= questions * 32 / 100; ++i) {
    Bind(t, 1, std::to_string(i));
    Bind(t, 2, "Term " + std::to_string(i));
    Bind(t, 3, Repeat("What a crew member must know about this term. ", 50 + i % 50));
    Bind(t, 4, ChapterName(i % kChapters + 1));
    Step(db, t);
  }
  sqlite3_finalize(t);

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
      "INSERT INTO Recall (ID, Chapter, Count, Time) VALUES ('1', 'Alex', 'Normal', '');";
  Exec(db, rest, "settings");
  for (const std::string& index : schema.indexes) Exec(db, index, "index");
  Exec(db, "COMMIT", "commit");
  sqlite3_close(db);
  // On the disk before any start, as a user's bank is: written without a
  // sync, its pages would wait in the system's cache, and the program's
  // first switch of the bank to the log's mode, which syncs the file, would
  // write them all out on the program's thread.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) Fail("sync the bank", nullptr);
  ::close(fd);
}

Counts Expected(int questions, int chapter, bool oneLarge) {
  Counts c;
  for (int id = 1; id <= questions; ++id) {
    const Question s = Shape(id, oneLarge);
    if (chapter && s.chapter != chapter) continue;
    ++c.questions;
    c.answered += s.answered;
    c.unanswered += !s.answered;
    c.missed += s.missed;
  }
  return c;
}

}  // namespace speed
