// The hub's opening, its chapter choice, and the statistics of a chapter or of
// the whole bank with the score light.

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "app/menubars.h"
#include "app/pictures.h"
#include "bank/figures.h"
#include "platform/text.h"
#include "hub.h"

using namespace hub_test;
using platform::PicturePtr;
using testing_support::F;

namespace {

const std::string kBankLine = "There are 7 Questions in Vardenmoor Drillmate Version 4.0\r\r";
const std::string kRule = "------------------------------------\r";

TEST_F(HubTest, OpensOnTheLastSessionsChapterWithItsScoresAndStatistics) {
  Hub& w = Open();
  // The chapters in table order.
  ASSERT_EQ(w.List1().ListCount(), 10);
  EXPECT_EQ(w.List1().List(0), "Hose");
  EXPECT_EQ(w.List1().List(2), "Officer's Duties");
  EXPECT_EQ(w.List1().List(9), "NR - All Categories");
  // The last session's chapter is the selection, its row highlighted, with
  // its high score and time.
  EXPECT_EQ(w.List1().ListIndex(), 0);
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_EQ(w.txtChapter().Text(), "Hose");
  EXPECT_EQ(w.lblScore().Text(), "High Score -->");
  EXPECT_EQ(w.txtLastScore().Text(), "80");
  EXPECT_TRUE(w.lblPercent().Visible());
  EXPECT_EQ(w.txtHours().Text(), "1");
  EXPECT_EQ(w.txtMinutes().Text(), "50");
  EXPECT_EQ(w.txtTotalHours().Text(), "4");
  EXPECT_EQ(w.txtTotalMinutes().Text(), "10");
  // The last-session summary, captions beside values.
  EXPECT_EQ(w.staScores().Text(),
            "Last Chapter Accessed -\rDate Of Access -\rTime Of Access -\rTime Duration -\r"
            "Number Of Questions Answered Correctly -\rNumber Of Questions Answered Incorrectly -\rScore -\r"
            "Last Question Answered -\r");
  EXPECT_EQ(w.staScores2().Text(), "Hose\rSunday, December 13, 2026\r1:05:09 PM\r02:30\r2\r1\r66%\r3\r");
  EXPECT_EQ(w.txtUser().Text(), "Alex Morgan");
  EXPECT_EQ(w.txtSkin().Text(), "Fire");
  EXPECT_EQ(w.Backdrop(), app::Fire());
  // The statistics of "Hose".
  EXPECT_EQ(w.staCount().Text(), "Hose has 4 questions.\r\r1  Incorrectly Answered Questions.\r"
                                 "2  Correctly Answered Questions.\r" +
                                     kRule + "3  Total Questions Answered.\r\r1 Unanswered Questions.\r\r"
                                             "67%  From All Questions Answered\r\r"
                                             "Study Time: 1 Hours & 50 Minutes\r\r" +
                                     kBankLine);
  ASSERT_EQ(w.List2().ListCount(), 2);
  EXPECT_EQ(w.List2().List(0), "Closing a nozzle suddenly can cause");
  EXPECT_EQ(w.List2().List(1), "");
  EXPECT_EQ(w.Light1().SourcePicture(), app::red_glass());
  EXPECT_TRUE(w.grpExamforge().Visible());
  EXPECT_TRUE(F().messages.shown.empty());
}

TEST_F(HubTest, TheSessionFieldsAreLeftAsTheDatabaseHasThem) {
  docs.Exec("UPDATE Settings1 SET First = '', User = '', Chapter = 'All'");
  Hub& w = Open();
  EXPECT_EQ(w.txtUser().Text(), " ");
  // A session over the whole bank: "All" names no chapter, so no high score.
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtChapter().Text(), "All");
  EXPECT_EQ(w.txtLastScore().Text(), "");
  EXPECT_EQ(w.lblScore().Text(), "");
  EXPECT_FALSE(w.lblPercent().Visible());
}

struct StatsCase {
  const char* chapter;  // nullptr: "Find All"
  std::string text;
  const char *missed, *unanswered, *answered, *correct;
  const char* chapterCount;  // nullptr: left as it was
  const char* scoreAll;      // the overall score; 0 with nothing answered
  std::vector<std::string> missedList;
  PicturePtr (*light)();
};

const std::string kOfficer = "Each person reports to only one supervisor under the principle of";
const std::string kNozzle = "Closing a nozzle suddenly can cause";

// Marks written in lower case count too; a name with a quote is a chapter like
// any other; a chapter without questions and the whole bank have their own forms.
const StatsCase kStats[] = {
    {"Officer's Duties",
     "Officer's Duties has 2 questions.\r\r1  Incorrectly Answered Questions.\r0  Correctly Answered Questions.\r" +
         kRule +
         "1  Total Questions Answered.\r\r1 Unanswered Questions.\r\r0%  From All Questions Answered\r\r"
         "Study Time: 2 Hours & 20 Minutes\r\r" +
         kBankLine,
     "1", "1", "1", "0", "2", "0", {kOfficer, ""}, &app::red_glass},
    {"Ladders",
     "Ladders has 1 question.\r\r0  Incorrectly Answered Questions.\r0  Correctly Answered Questions.\r" + kRule +
         "0  Total Questions Answered.\r\r1 Unanswered Questions.\r\rStudy Time: 0 Hours & 0 Minutes\r\r" + kBankLine,
     "0", "1", "0", "0", "1", "0", {}, &app::blue_glass},
    {"Empty",
     "Empty has 0 questions.\r\r0  Incorrectly Answered Questions.\r0  Correctly Answered Questions.\r" + kRule +
         "0  Total Questions Answered.\r\r0 Unanswered Questions.\r\rStudy Time: 0 Hours & 0 Minutes\r\r" + kBankLine,
     "0", "0", "0", "0", "0", "0", {}, &app::blue_glass},
    {nullptr,
     "All has 7 questions.\r\r2  Incorrectly Answered Questions.\r2  Correctly Answered Questions.\r\r" + kRule +
         "4  Total Questions Answered.\r\r3 Unanswered Questions.\r\r50%  From All Questions Answered\r\r"
         "Study Time: 4 Hours & 10 Minutes\r\r" +
         kBankLine,
     "2", "3", "4", "2", nullptr, "50", {kNozzle, "", kOfficer, ""}, &app::red_glass},
};

TEST_F(HubTest, StatisticsOfAChapterAndOfTheWholeBank) {
  Hub& w = Open();
  for (const StatsCase& c : kStats) {
    SCOPED_TRACE(c.chapter ? c.chapter : "Find All");
    // To see which fields a run leaves as they were.
    w.txtDQuestionsChapter().SetText("before");
    w.txtDScoreAll().SetText("before");
    if (c.chapter)
      Choose(w, c.chapter);
    else
      FindAll(w);
    EXPECT_EQ(w.staCount().Text(), c.text);
    EXPECT_EQ(w.txtN().Text(), c.missed);
    EXPECT_EQ(w.txtDIncorrect().Text(), c.missed);
    EXPECT_EQ(w.txtUn().Text(), c.unanswered);
    EXPECT_EQ(w.txtDUnanswered().Text(), c.unanswered);
    EXPECT_EQ(w.txtCC().Text(), c.answered);
    EXPECT_EQ(w.txtDTotalAnswered().Text(), c.answered);
    EXPECT_EQ(w.txtTC().Text(), c.correct);
    EXPECT_EQ(w.txtDCorrect().Text(), c.correct);
    EXPECT_EQ(w.txtDTotalQuestions().Text(), "7");
    EXPECT_EQ(w.txtDQuestionsChapter().Text(), c.chapterCount ? c.chapterCount : "before");
    EXPECT_EQ(w.txtDScoreAll().Text(), c.scoreAll);
    std::vector<std::string> rows;
    for (int i = 0; i < w.List2().ListCount(); ++i) rows.push_back(w.List2().List(i));
    EXPECT_EQ(rows, c.missedList);
    EXPECT_EQ(w.Light1().SourcePicture(), c.light());
  }
  // "Find All" counts the bank and the total time, yet leaves the high score
  // and the time shown of the chapter chosen before.
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtLastScore().Text(), "E");
  EXPECT_EQ(w.txtDHours().Text(), "4");
  EXPECT_EQ(w.txtDMinutes().Text(), "10");
  EXPECT_FALSE(w.cmdLoadChapter().Enabled());
  EXPECT_TRUE(F().messages.shown.empty());
}

// Counts are not read again while the bank stays as it was, so every way
// it can change must bring them back: a write while the hub's connection was
// closed and opened again (the new connection's counters start where the old
// one's were), one through the hub's own, one through another connection.
// The missed list, changed apart from the counts, is filled again.
TEST_F(HubTest, TheStatisticsFollowEveryChangeToTheBank) {
  Hub& w = Open();
  FindAll(w);
  ASSERT_EQ(w.txtN().Text(), "2");
  struct Change {
    const char* what;
    std::function<void()> make;
    const char* missed;
  };
  const Change changes[] = {
      {"while closed",
       [&] {
         w.TQS8D->Close();
         docs.Exec("UPDATE Questions SET X = 'X' WHERE Chapter = 'Hose'");
         ASSERT_TRUE(w.TQS8D->Connect());
       },
       "5"},
      {"the hub's own connection", [&] { ASSERT_TRUE(w.TQS8D->SQLExecute("UPDATE Questions SET X = ''")); }, "0"},
      {"another connection", [&] { docs.Exec("UPDATE Questions SET X = 'X'"); }, "7"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    w.cmdGet().Push();  // counted before the change
    c.make();
    w.cmdGet().Push();
    EXPECT_EQ(w.txtN().Text(), c.missed);
    EXPECT_EQ(w.List2().ListCount(), 2 * std::stoi(c.missed));
  }
  auto rows = [&w] {
    std::vector<std::string> shown;
    for (int i = 0; i < w.List2().ListCount(); ++i) shown.push_back(w.List2().List(i));
    return shown;
  };
  const std::vector<std::string> listed = rows();
  w.List2().RemoveRow(0);
  w.cmdGet().Push();
  EXPECT_EQ(rows(), listed);
}

// The hub shown beside a drill shows the bank as the drill's answers leave
// it, and its print closes with those figures: "Hose" has one missed
// question (2), answered right in a drill of its missed questions.
TEST_F(HubTest, BesideADrillTheHubShowsAndPrintsTheBankAsItIs) {
  Hub& w = AnswerHosesMissedQuestionRightBesideTheHub();
  if (HasFailure()) return;
  for (int i = 0; i < 50 && w.txtN().Text() != "0"; ++i) platform::DoEvents(10);
  EXPECT_EQ(w.txtN().Text(), "0");
  EXPECT_EQ(w.txtDScoreAll().Text(), "100");
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.Light1().SourcePicture(), app::green_glass());

  // A write the hub was not told of (another program's answer to question 4)
  // is read for the print.
  docs.Exec("UPDATE Questions SET Remember = 'X', X = '' WHERE ID = '4'");
  w.cmdReport2().Push();
  std::string printed;
  for (const testing_support::PrintCall& c : F().printer.Strings()) printed += c.text + "\n";
  EXPECT_NE(printed.find("0  Incorrectly Answered Questions.\r4  Correctly"), std::string::npos) << printed;
  EXPECT_NE(printed.find("100%  From All"), std::string::npos) << printed;
}

// The statements a connection runs, as SQLite is given them; and those of
// every connection opened while it is set (a window built meanwhile).
int Traced(unsigned, void* context, void*, void* sql) {
  static_cast<std::vector<std::string>*>(context)->push_back(static_cast<const char*>(sql));
  return 0;
}
std::vector<std::string>* tracedByEveryConnection = nullptr;
int TraceConnectionOpened(sqlite3* db, const char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Traced, tracedByEveryConnection);
  return SQLITE_OK;
}

// A drill of the whole bank answered, ended and loaded again: the hub's
// figures follow the answer and the session's end by adjusting what they
// counted, and the list's session marks take their length as kept, so that
// neither Exit nor the second "Load All Chapters" counts the bank's
// questions or its marks. The figures shown are the bank's all the same.
TEST_F(HubTest, ExitAndLoadAllAgainCountNeitherTheQuestionsNorTheMarks) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  Hub& w = Open();
  w.cmdLoadAll().Push();
  ASSERT_TRUE(IsOpen<Main>());
  Main& q = ui::frmMain();
  for (int i = 0; i < 3; ++i) platform::DoEvents(10);
  std::vector<std::string> run;
  for (sqlite3* db : {w.TQS8D->handle(), q.TQS8D->handle()}) sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Traced, &run);
  tracedByEveryConnection = &run;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&TraceConnectionOpened));
  const std::string answer = q.txtAnswer().Text();
  ASSERT_EQ(answer, "B");
  q.optB().SetValue(true);
  q.cmdExit().Push();
  for (int i = 0; i < 3; ++i) platform::DoEvents(10);
  ASSERT_TRUE(w.Visible());
  w.cmdLoadAll().Push();
  for (int i = 0; i < 3; ++i) platform::DoEvents(10);
  sqlite3_reset_auto_extension();
  for (platform::Connection* c : platform::database_internal::LiveConnections())
    if (c->handle()) sqlite3_trace_v2(c->handle(), 0, nullptr, nullptr);
  for (const std::string& sql : run) {
    const std::string upper = platform::UpperASCII(sql);
    // The marks set are counted through their index: a handful of rows.
    const bool marked = upper.find("WHERE XX IS NOT ''") != std::string::npos;
    EXPECT_FALSE(upper.find("COUNT(") != std::string::npos &&
                 (upper.find("QUESTIONS") != std::string::npos || (upper.find("MARK") != std::string::npos && !marked)))
        << sql;
  }
  ASSERT_FALSE(run.empty());
  ui::frmMain().cmdExit().Push();
  for (int i = 0; i < 3; ++i) platform::DoEvents(10);
  platform::ConnectionPtr fresh = docs.Connect();
  const std::optional<bank::figures::Figures> f = bank::figures::FiguresOf(*fresh, "All", false);
  ASSERT_TRUE(f);
  EXPECT_EQ(w.txtCC().Text(), std::to_string(f->counts.answered));
  EXPECT_EQ(w.txtN().Text(), std::to_string(f->counts.missed));
  EXPECT_EQ(w.txtUn().Text(), std::to_string(f->counts.unanswered));
}

// The bank's size is kept while the bank stays as it was, whatever is chosen,
// and counted again once it changed, also when only the choice changes then.
TEST_F(HubTest, TheBanksSizeFollowsTheBankWhateverIsChosen) {
  Hub& w = Open();
  FindAll(w);
  Choose(w, "Ladders");
  EXPECT_EQ(w.txtDTotalQuestions().Text(), "7");
  docs.Exec("DELETE FROM Questions WHERE Chapter = 'Officer''s Duties'");
  Choose(w, "Empty");
  EXPECT_EQ(w.txtDTotalQuestions().Text(), "5");
  EXPECT_NE(w.staCount().Text().find("There are 5 Questions"), std::string::npos);
  ASSERT_TRUE(w.TQS8D->SQLExecute("DELETE FROM Questions WHERE Chapter = 'Ladders'"));
  Choose(w, "Officer's Duties");
  EXPECT_EQ(w.txtDTotalQuestions().Text(), "4");
}

// A chapter "Drill" of 100 questions; `answered` of them answered, the first
// `missed` of them carrying the missed mark (more than answered is possible:
// the marks are reset apart).
void Marks(const testing_support::TempDocuments& docs, int answered, int missed) {
  docs.Exec("UPDATE Questions SET Remember = CASE WHEN CAST(QNUM AS INTEGER) <= " + std::to_string(answered) +
            " THEN 'X' ELSE 'R' END, X = CASE WHEN CAST(QNUM AS INTEGER) <= " + std::to_string(missed) +
            " THEN 'X' ELSE '' END WHERE Chapter = 'Drill'");
}

struct LightCase {
  int answered, missed;
  const char* score;  // txtDScoreAll after the run
  const char* correct;
  PicturePtr (*light)();
};

// Green above 80, yellow from 70 to 80, red below, blue with nothing answered.
const LightCase kLights[] = {
    {100, 0, "100", "100", &app::green_glass}, {100, 19, "81", "81", &app::green_glass},
    {100, 20, "80", "80", &app::yellow_glass}, {100, 21, "79", "79", &app::yellow_glass},
    {100, 30, "70", "70", &app::yellow_glass}, {100, 31, "69", "69", &app::red_glass},
    {100, 98, "2", "2", &app::red_glass},      {100, 99, "1", "1", &app::red_glass},
    {100, 100, "0", "0", &app::red_glass},     {8, 1, "88", "7", &app::green_glass},  // 87.5 rounds up
    {12, 3, "75", "9", &app::yellow_glass},    {10, 9, "10", "1", &app::red_glass},
    {20, 1, "95", "19", &app::green_glass},
    // More missed than answered (markers cleared apart from the memory): the
    // missed ones that count as unanswered are neither right nor wrong.
    {2, 3, "0", "0", &app::red_glass},     {1, 0, "100", "1", &app::green_glass},
    {0, 0, "0", "0", &app::blue_glass},  // nothing answered scores 0, not the earlier run's; the light is blue
    {0, 3, "0", "0", &app::blue_glass},
};

TEST_F(HubTest, TheScoreLightFollowsThePercentageScore) {
  docs.Exec(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
      "INSERT INTO Questions (ID, Question, Answer, QNUM, Chapter, X, Remember) "
      "SELECT 100 + i, 'Drill question ' || i, 'A', i, 'Drill', '', 'R' FROM n");
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('11', 'Drill', 'E', '', '')");
  Hub& w = Open();
  for (const LightCase& c : kLights) {
    SCOPED_TRACE(std::to_string(c.missed) + " missed of " + std::to_string(c.answered) + " answered");
    Marks(docs, c.answered, c.missed);
    Choose(w, "Drill");
    EXPECT_EQ(w.txtDScoreAll().Text(), c.score);
    EXPECT_EQ(w.txtTC().Text(), c.correct);
    EXPECT_EQ(w.Light1().SourcePicture(), c.light());
    bool scoreLine = w.staCount().Text().find("%  From All Questions Answered") != std::string::npos;
    EXPECT_EQ(scoreLine, c.answered != 0);
    w.List1().SetListIndex(-1);
  }
}

TEST_F(HubTest, ChoosingAChapterMakesItTheSelection) {
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('11', 'all', '', '', '')");
  Hub& w = Open();
  w.txtNewMinutes().SetText("15");
  w.txtNewHours().SetText("1");
  Choose(w, "Ladders");
  EXPECT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtChapter().Text(), "Ladders");
  EXPECT_EQ(w.txtNewChapter().Text(), "Ladders");
  EXPECT_TRUE(w.cmdLoadChapter().Enabled());
  EXPECT_TRUE(w.cmdDelete().Enabled());
  EXPECT_EQ(w.txtNewMinutes().Text(), "");
  EXPECT_EQ(w.txtNewHours().Text(), "");
  EXPECT_EQ(w.lblScore().Text(), "High Score -->");
  EXPECT_EQ(w.txtLastScore().Text(), "E");
  EXPECT_TRUE(w.lblPercent().Visible());

  // An empty high score hides the label and the percent sign.
  Choose(w, "Officer's Duties");
  EXPECT_EQ(w.lblScore().Text(), "");
  EXPECT_EQ(w.txtLastScore().Text(), "");
  EXPECT_FALSE(w.lblPercent().Visible());
  EXPECT_EQ(w.txtHours().Text(), "2");
  EXPECT_EQ(w.txtMinutes().Text(), "20");

  // A chapter named like the whole bank cannot be loaded as a chapter; its
  // rename is offered (declined here).
  F().messages.Answer(false);
  Choose(w, "all");
  EXPECT_FALSE(w.cmdLoadChapter().Enabled());
  EXPECT_EQ(F().messages.asked.size(), 1u);

  // A click that leaves no row selected: the empty key, which matches nothing.
  w.List1().SetListIndex(-1);
  EXPECT_EQ(w.txtK().Text(), "");
  EXPECT_EQ(w.txtChapter().Text(), "");
  EXPECT_EQ(w.txtNewChapter().Text(), "");
  EXPECT_FALSE(w.cmdDelete().Enabled());
  EXPECT_TRUE(w.cmdLoadChapter().Enabled());
  EXPECT_EQ(w.txtUn().Text(), "0");
  EXPECT_EQ(w.staCount().Text().substr(0, 23), " has 0 questions.\r\r0  I");
  EXPECT_EQ(w.Light1().SourcePicture(), app::blue_glass());
}

TEST_F(HubTest, TheChapterListShowsThePointingHand) {
  Hub& w = Open();
  w.List1().Fire("MouseEnter");
  EXPECT_EQ(w.List1().MouseCursor(), 2);
}

}  // namespace

// The missed questions of the whole bank, or of a chapter, are listed as the
// user scrolls to them: the list opens on its first rows, scrolling reaches
// the last missed question, in table order, and a double-click on a row
// listed late opens it. The count is of them all from the start.
TEST_F(HubTest, TheMissedQuestionsAreListedAsTheUserScrolls) {
  docs.Exec(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 260) "
      "INSERT INTO Questions (ID, Question, Chapter, X, Remember) "
      "SELECT 1000 + i, 'Missed question ' || i, 'Hose', CASE WHEN i % 3 = 0 THEN '' ELSE 'X' END, 'X' FROM n");
  struct Case {
    const char* shown;
    std::string where;  // of the missed questions listed
  };
  const Case cases[] = {{"All", "1"}, {"Hose", "UPPER(Chapter) = 'HOSE'"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const int missed = std::stoi(docs.Value("SELECT count(*) FROM Questions WHERE UPPER(X) = 'X' AND " + c.where));
    ASSERT_GT(missed, 150);
    Hub& w = Open();
    if (c.shown == std::string("All"))
      FindAll(w);
    else
      Choose(w, c.shown);
    EXPECT_EQ(w.txtN().Text(), std::to_string(missed));
    ASSERT_LT(w.List2().ListCount(), 2 * missed);
    EXPECT_EQ(w.List2().List(0), "Closing a nozzle suddenly can cause");
    EXPECT_EQ(w.List2().List(1), "");
    for (int tries = 0; w.List2().HasMoreRows() && tries < missed; ++tries)
      w.List2().ScrollToRow(w.List2().LastIndex());
    ASSERT_EQ(w.List2().ListCount(), 2 * missed);
    EXPECT_FALSE(w.List2().HasMoreRows());
    const int last = w.List2().LastIndex() - 1;
    EXPECT_EQ(w.List2().List(last), "Missed question 260");
    EXPECT_EQ(w.List2().List(last - 2), "Missed question 259");
    // Counting again keeps the rows listed, where the user scrolled them.
    w.cmdGet().Push();
    EXPECT_EQ(w.List2().ListCount(), 2 * missed);

    w.List2().SetListIndex(last);
    w.List2().Fire("DoubleClick");
    ASSERT_TRUE(IsOpen<Main>());
    EXPECT_EQ(ui::frmMain().txtQuestion().Text(), "Missed question 260");
    platform::Registry::CloseAll();
    platform::DoEvents();
  }
}
