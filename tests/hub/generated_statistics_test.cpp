// The statistics of a generated bank against counts made here, row by row,
// without SQL: every chapter (its name spelt in any case) and "All", with
// marks in either case, blank, NULL, stored as blobs or near misses such as
// " X". Also the program's indexes: a bank without them counts the same, and
// gets them while the user does nothing, not when the hub opens it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <algorithm>
#include <optional>
#include <random>

#include "app/bank_file.h"
#include "app/bank_indexes.h"
#include "bank/figures.h"
#include "bank/indexes.h"
#include "hub.h"
#include "platform/idle.h"
#include "platform/spares.h"

using namespace hub_test;
using testing_support::F;

namespace {

struct Row {
  std::string question, chapter;
  const char* x;  // nullptr: NULL
  const char* remember;
};

struct Expected {
  int questions = 0, missed = 0, unanswered = 0, answered = 0, correct = 0;
  std::vector<std::string> missedList;
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// A mark written as "b:..." is stored as a blob of those bytes, as another
// program may write it; the program's SQL casts it to the same text.
bool IsBlob(const char* v) { return v && std::string(v).rfind("b:", 0) == 0; }
std::string Text(const char* v) { return IsBlob(v) ? std::string(v + 2) : std::string(v); }
std::string Quoted(const char* v) {
  if (!v) return "NULL";
  if (!IsBlob(v)) return "'" + std::string(v) + "'";
  static const char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : Text(v)) hex += {kHex[c >> 4], kHex[c & 15]};
  return "X'" + hex + "'";
}

class GeneratedBankTest : public HubTest {
 protected:
  const std::vector<std::string> chapters = {"Hose", "Ladders", "Officer's Duties", "Empty", "Pump Operations",
                                             "Fire Behavior"};
  std::vector<Row> rows;

  // Interleaved rows over the chapters, the marks drawn from what a bank holds.
  void Generate(int n) {
    docs.Exec("DELETE FROM Questions");
    const char* marks[] = {"X", "x", "", nullptr, " X", "XX", "b:X", "b:x", "b:Y"};
    const char* remembers[] = {"R", "r", "X", "x", "", nullptr, "Y", "b:R", "b:x", "b:Y"};
    std::mt19937 random(20261213);
    std::string sql = "BEGIN;";
    for (int i = 0; i < n; ++i) {
      std::string chapter = chapters[size_t(random() % chapters.size())];
      if (chapter == "Empty") chapter = "Pump Operations";  // "Empty" keeps no question
      if (random() % 4 == 0) chapter = Upper(chapter);
      else if (random() % 5 == 0)
        for (char& c : chapter) c = char(std::tolower(static_cast<unsigned char>(c)));
      Row r{"Question " + std::to_string(i + 1), chapter, marks[random() % 9], remembers[random() % 10]};
      rows.push_back(r);
      sql += "INSERT INTO Questions (ID, Question, Chapter, X, Remember) VALUES ('" + std::to_string(i + 1) + "', '" +
             r.question + "', '" + platform::EscapeSQLData(r.chapter) + "', " + Quoted(r.x) + ", " +
             Quoted(r.remember) + ");";
    }
    docs.Exec(sql + "COMMIT;");
  }

  void DropAllIndexes() {
    for (const char* index : {bank::kChapterIndex, bank::kMarkIndex, bank::kMissedIndex, "QuestionsCounted",
                              bank::kChapterCountIndex, "TermsByText", "RememberByChapter"})
      docs.Exec(std::string("DROP INDEX IF EXISTS ") + index);
  }

  // The counts for a chapter key, or for every row with "All".
  Expected Count(const std::string& key) const {
    Expected e;
    for (const Row& r : rows) {
      if (key != "All" && Upper(r.chapter) != Upper(key)) continue;
      ++e.questions;
      const bool missed = r.x && Upper(Text(r.x)) == "X";
      if (missed) {
        ++e.missed;
        e.missedList.push_back(r.question);
        e.missedList.push_back("");
      }
      if (r.remember && Upper(Text(r.remember)) == "R") ++e.unanswered;
      if (r.remember && Upper(Text(r.remember)) == "X") ++e.answered;
      // Answered and not missed: a missed question can count as unanswered
      // (its markers cleared apart), and then it is neither.
      if (r.remember && Upper(Text(r.remember)) == "X" && !missed) ++e.correct;
    }
    return e;
  }

  void ExpectStatistics(Hub& w, const std::string& key) {
    SCOPED_TRACE(key);
    w.txtChapter().SetText(key);
    w.txtK().SetText(key);
    w.cmdGet().Push();
    // Without the indexes, a large bank's figures follow the click: a
    // reader of them waits for them.
    w.StatisticsNow();
    const Expected e = Count(key);
    EXPECT_EQ(w.txtDTotalQuestions().Text(), std::to_string(rows.size()));
    if (key != "All") {
      EXPECT_EQ(w.txtDQuestionsChapter().Text(), std::to_string(e.questions));
    }
    EXPECT_EQ(w.txtN().Text(), std::to_string(e.missed));
    EXPECT_EQ(w.txtUn().Text(), std::to_string(e.unanswered));
    EXPECT_EQ(w.txtCC().Text(), std::to_string(e.answered));
    EXPECT_EQ(w.txtTC().Text(), std::to_string(e.correct));
    const std::string score =
        e.answered ? platform::Format(double(e.correct) / e.answered * 100.0, "0") : std::string("0");
    EXPECT_EQ(w.txtXX().Text(), score);
    const std::string count = std::to_string(key == "All" ? int(rows.size()) : e.questions);
    EXPECT_EQ(w.staCount().Text().substr(0, key.size() + 5 + count.size()), key + " has " + count);
    // The whole bank's are listed as the user scrolls to them.
    for (int pages = 0; w.List2().HasMoreRows() && pages <= int(rows.size()); ++pages)
      w.List2().ScrollToRow(w.List2().LastIndex());
    std::vector<std::string> list;
    for (int i = 0; i < w.List2().ListCount(); ++i) list.push_back(w.List2().List(i));
    EXPECT_EQ(list, e.missedList);
  }
};

TEST_F(GeneratedBankTest, EveryChapterAndAllCountAsTheRowsDo) {
  Generate(600);
  Hub& w = Open();
  for (const std::string& chapter : chapters) {
    ExpectStatistics(w, chapter);
    ExpectStatistics(w, Upper(chapter));
  }
  ExpectStatistics(w, "All");
  ExpectStatistics(w, "No Such Chapter");
  // A bank without the chapters' counting index (one that could not be
  // written) counts the same through the chapter index.
  docs.Exec(std::string("DROP INDEX ") + bank::kChapterCountIndex);
  // The pages a chapter's counts go through, once the bank's size is kept.
  const auto pagesOfCounts = [&] {
    EXPECT_TRUE(bank::figures::FiguresOf(*w.TQS8D, "Ladders", false));
    const int64_t before = platform::Connection::PagesFetchedByAll();
    EXPECT_TRUE(bank::figures::FiguresOf(*w.TQS8D, "Hose", false));
    return platform::Connection::PagesFetchedByAll() - before;
  };
  const int64_t rowByRow = pagesOfCounts();
  for (const std::string& chapter : chapters) ExpectStatistics(w, chapter);
  // Meanwhile the hub counts every chapter while the user does nothing: a
  // chapter's counts then read none of its rows, and are the same.
  for (int i = 0; i < 200 && platform::Spares::Pending(); ++i) platform::DoEvents(10);
  const int64_t fromThePass = pagesOfCounts();
  EXPECT_LT(fromThePass * 4, rowByRow);
  for (const std::string& chapter : chapters) ExpectStatistics(w, chapter);
  EXPECT_TRUE(F().messages.shown.empty());
}

// A chapter of several pages of missed questions, their markers of every
// kind, opens on its first page and lists the rest in table order as the
// user scrolls: through the chapters' counting index, where each group of
// markers is a range of its own, and through the chapter index.
TEST_F(GeneratedBankTest, AChaptersMissedQuestionsAreListedAPageAtATimeInTableOrder) {
  Generate(4000);
  Hub& w = Open();
  for (const char* through : {"the counting index", "the chapter index"}) {
    SCOPED_TRACE(through);
    if (through == std::string("the chapter index")) docs.Exec(std::string("DROP INDEX ") + bank::kChapterCountIndex);
    for (const std::string& chapter : {std::string("Hose"), std::string("Fire Behavior")}) {
      SCOPED_TRACE(chapter);
      const int missed = Count(chapter).missed;
      ASSERT_GT(missed, 2 * bank::figures::kMissedPage);
      w.txtChapter().SetText(chapter);
      w.txtK().SetText(chapter);
      w.cmdGet().Push();
      EXPECT_EQ(w.List2().ListCount(), 2 * bank::figures::kMissedPage);
      EXPECT_TRUE(w.List2().HasMoreRows());
      EXPECT_EQ(w.txtN().Text(), std::to_string(missed)) << "counted whole from the start";
      ExpectStatistics(w, chapter);
    }
  }
  EXPECT_TRUE(F().messages.shown.empty());
}

// A bank without the program's indexes is counted the same without them.
// They are built once the user has done nothing for a while, one at a time
// with input handled between them, and never by the program's end (a start
// that follows it is not kept waiting).
TEST_F(GeneratedBankTest, ABankWithoutTheIndexesCountsTheSameAndGetsThemWhileTheUserDoesNothing) {
  Generate(200);
  DropAllIndexes();
  const std::string indexes = "SELECT count(*) FROM sqlite_master WHERE type = 'index'";
  ASSERT_EQ(docs.Value(indexes), "0");
  Hub& w = Open();
  // The hub opens, and counts, without building them.
  EXPECT_EQ(docs.Value(indexes), "0");
  ExpectStatistics(w, "Hose");
  ExpectStatistics(w, "All");
  EXPECT_EQ(docs.Value(indexes), "0");
  // Not while the user keeps typing.
  QElapsedTimer typing;
  typing.start();
  while (typing.elapsed() < 1500) {
    QCoreApplication::postEvent(w.host(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    platform::DoEvents(20);
  }
  EXPECT_EQ(docs.Value(indexes), "0");
  // Once the user stops: the chapter's, the marks', the score history's, the missed questions', the counted
  // markers', the chapters' counted markers' and the terms'.
  for (int i = 0; i < 800 && docs.Value(indexes) != "7"; ++i) platform::DoEvents(10);
  EXPECT_EQ(docs.Value(indexes), "7");
  // Each build's commit is a change of the bank to the hub's connection: the
  // figures it shows ("All") are read again once the last is built, so that
  // the next click does not count the whole bank.
  for (int i = 0; i < 200 && !bank::figures::WholeBankCountsKept(*w.TQS8D); ++i) platform::DoEvents(10);
  EXPECT_TRUE(bank::figures::WholeBankCountsKept(*w.TQS8D));
  EXPECT_EQ(docs.Value(std::string("SELECT sql LIKE '%UPPER(Chapter)%' FROM sqlite_master WHERE name = '") +
                       bank::kChapterIndex + "'"),
            "1");
  EXPECT_EQ(docs.Value(std::string("SELECT sql LIKE '%WHERE XX IS NOT ''''%' FROM sqlite_master WHERE name = '") +
                       bank::kMarkIndex + "'"),
            "1");
  ExpectStatistics(w, "Hose");
  ExpectStatistics(w, "All");
  // No row changed.
  EXPECT_EQ(docs.Count("Questions"), 200);
  EXPECT_TRUE(F().messages.shown.empty());

  // The program's end builds none: those not built wait for the next run.
  platform::Registry::CloseAll();
  DropAllIndexes();
  ASSERT_NE(app::OpenBank(), nullptr);
  platform::Registry::CloseAll();
  app::LetTheIndexesWait();
  platform::DoEvents(1500);
  EXPECT_EQ(docs.Value(indexes), "0");
}

// Without the indexes each figure is a pass over every row: the hub opens
// without waiting for them, and they follow while the user does nothing,
// as counted with the indexes. A handler that reads them has them first.
TEST_F(GeneratedBankTest, WithoutTheIndexesTheHubShowsAtOnceAndItsFiguresFollow) {
  Generate(200);
  for (const std::string key : {"Hose", "All"}) {
    SCOPED_TRACE(key);
    DropAllIndexes();
    docs.Exec("UPDATE Settings1 SET Chapter = '" + key + "'");
    Hub& w = Open();
    EXPECT_EQ(w.txtK().Text(), key);
    EXPECT_EQ(w.txtDTotalQuestions().Text(), "");
    EXPECT_EQ(w.staCount().Text(), "");
    for (int i = 0; i < 500 && w.txtDTotalQuestions().Text().empty(); ++i) platform::DoEvents(10);
    const Expected e = Count(key);
    EXPECT_EQ(w.txtDTotalQuestions().Text(), std::to_string(rows.size()));
    EXPECT_EQ(w.txtN().Text(), std::to_string(e.missed));
    EXPECT_EQ(w.txtUn().Text(), std::to_string(e.unanswered));
    EXPECT_EQ(w.txtCC().Text(), std::to_string(e.answered));
    platform::Registry::CloseAll();
  }
  // "Unanswered" clicked before they came reads them as they are.
  DropAllIndexes();
  docs.Exec("UPDATE Questions SET Remember = 'X'");
  docs.Exec("UPDATE Settings1 SET Chapter = 'Hose'");
  Hub& w = Open();
  ASSERT_EQ(w.txtUn().Text(), "");
  w.PushButton1().Push();
  EXPECT_EQ(w.txtUn().Text(), "0");
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"There are no unanswered questions for Hose ."});
  platform::Registry::CloseAll();
}

// Without the indexes, the hub opens at once and its figures follow in one
// pass over the table, no idle work between its pieces; a click on another
// chapter reads no piece of the pass in its handler: its frame comes first,
// and the chapter's figures follow in pieces, the chapter chosen last
// counted first. Told in the pages fetched against one pass over the table,
// whatever the machine's load.
TEST_F(GeneratedBankTest, WithoutTheIndexesAClickShowsAtOnceAndTheChosenChaptersFiguresFollow) {
  const int questions = 30'000;
  Generate(questions);
  DropAllIndexes();
  docs.Exec("UPDATE Settings1 SET Chapter = 'Hose'");
  // Each piece of the program's thread, the pages it fetched; and its frames.
  std::vector<int64_t> pieces;
  platform::WatchIdlePieces([&](std::chrono::nanoseconds, int64_t pages) { pieces.push_back(pages); });
  struct FrameWatch : QObject {
    std::vector<int64_t>* pieces = nullptr;
    std::optional<size_t> framed;  // the pieces before the first frame watched
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::UpdateRequest && !framed) framed = pieces->size();
      return false;
    }
  } frames;
  frames.pieces = &pieces;
  Hub& w = Open();
  for (int i = 0; i < 2000 && w.StatisticsFollow(); ++i) platform::DoEvents(5);
  ASSERT_FALSE(w.StatisticsFollow());
  const std::vector<int64_t> launch = std::move(pieces);
  pieces.clear();
  const int64_t beforePass = platform::Connection::PagesFetchedByAll();
  EXPECT_TRUE(w.TQS8D->ReadRows("SELECT count(*), max(X), max(Remember) FROM Questions NOT INDEXED", {},
                                [](const platform::Connection::Row&) {}));
  const int64_t pass = platform::Connection::PagesFetchedByAll() - beforePass;
  const int64_t piece = pass * bank::figures::kRowsPerPiece / questions;
  // About one pass; among its pieces, only the work after the first frame
  // reads none: no idle work came between them.
  int64_t launched = 0;
  for (int64_t pages : launch) launched += pages;
  EXPECT_LT(launched, pass * 3 / 2) << launched << " pages for the figures, " << pass << " for a pass";
  const auto lastRead = std::find_if(launch.rbegin(), launch.rend(), [](int64_t p) { return p > 0; }).base();
  EXPECT_LE(std::count(launch.begin(), lastRead, 0), 1) << launch.size() << " pieces";

  w.host()->installEventFilter(&frames);
  const auto clicked = [&](const std::string& chapter) {
    const int64_t before = platform::Connection::PagesFetchedByAll();
    Choose(w, chapter);
    return platform::Connection::PagesFetchedByAll() - before;
  };
  const int64_t ladders = clicked("Ladders");
  EXPECT_LT(ladders * 2, piece) << ladders << " pages for the click, " << piece << " for a piece";
  EXPECT_TRUE(w.StatisticsFollow());
  EXPECT_EQ(w.staCount().Text(), "");
  EXPECT_EQ(w.List2().ListCount(), 0);  // the chapter before's missed questions are not this one's
  // Another click before they came: its own figures are the ones that follow.
  platform::DoEvents(0);
  const int64_t fire = clicked("Officer's Duties");
  EXPECT_LT(fire * 2, piece);
  for (int i = 0; i < 2000 && w.StatisticsFollow(); ++i) platform::DoEvents(5);
  ASSERT_FALSE(w.StatisticsFollow());
  w.host()->removeEventFilter(&frames);
  platform::WatchIdlePieces(nullptr);
  ASSERT_TRUE(frames.framed);
  EXPECT_TRUE(std::all_of(pieces.begin(), pieces.begin() + long(*frames.framed), [](int64_t p) { return p == 0; }))
      << "a piece of the pass before the click's frame";
  const Expected e = Count("Officer's Duties");
  EXPECT_EQ(w.txtDQuestionsChapter().Text(), std::to_string(e.questions));
  EXPECT_EQ(w.txtN().Text(), std::to_string(e.missed));
  EXPECT_EQ(w.txtUn().Text(), std::to_string(e.unanswered));
  EXPECT_EQ(w.txtCC().Text(), std::to_string(e.answered));
  EXPECT_EQ(w.staCount().Text().rfind("Officer's Duties has " + std::to_string(e.questions), 0), 0u);
  EXPECT_TRUE(F().messages.shown.empty());
  platform::Registry::CloseAll();
  // An index begun meanwhile is not left building into the next test's bank.
  app::LetTheIndexesWait();
}

// An index that bears the name of the chapters' counting index but is made
// otherwise (on another table, partial, of other columns) is not counted
// through: the counts come without it, right, and the program's own index is
// made under a name that is free when they are built.
TEST_F(GeneratedBankTest, AnIndexMadeOtherwiseUnderTheCountingIndexsNameIsNotCountedThrough) {
  Generate(200);
  const char* const others[] = {
      "ON Remember (UPPER(Chapter), Score, Date)",
      "ON Questions (UPPER(Chapter), Remember, X) WHERE X = 'X'",
      "ON Questions (QNUM)",
  };
  Hub& w = Open();
  for (const char* other : others) {
    SCOPED_TRACE(other);
    docs.Exec(std::string("DROP INDEX IF EXISTS ") + bank::kChapterCountIndex + "; DROP INDEX IF EXISTS " +
              bank::kChapterCountIndex + "2; CREATE INDEX " + bank::kChapterCountIndex + " " + other);
    ExpectStatistics(w, "Hose");
    ExpectStatistics(w, "Ladders");
    ASSERT_NE(app::OpenBank(), nullptr);
    app::BuildMissingIndexes();
    EXPECT_EQ(docs.Value("SELECT count(*) FROM sqlite_master WHERE name = '" + std::string(bank::kChapterCountIndex) +
                         "2' AND sql LIKE '%ON Questions (UPPER(Chapter), Remember, X)'"),
              "1");
    auto db = app::OpenBank();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(bank::ChapterCountIndex(*db), std::string(bank::kChapterCountIndex) + "2");
    ExpectStatistics(w, "Hose");
    ExpectStatistics(w, "Pump Operations");
  }
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

}  // namespace
