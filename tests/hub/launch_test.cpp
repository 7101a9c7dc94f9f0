// The hub's launch buttons: the drills it opens in the question window, the
// ones it refuses, the printed results and quitting.

#include <QTest>

#include <memory>
#include <set>

#include "bank/indexes.h"
#include "hub.h"

using namespace hub_test;
using platform::PushButton;
using testing_support::F;

namespace {

TEST_F(HubTest, LoadChapterOpensTheQuestionWindowOnTheChapterAndHidesTheHub) {
  Hub& w = Open();
  Choose(w, "Ladders");
  w.txtNewMinutes().SetText("12");  // a session's time, not to be added again
  w.cmdLoadChapter().Push();
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_TRUE(ui::frmMain().Visible());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtNewMinutes().Text(), "");
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(F().messages.shown.empty());
}

struct Refusal {
  const char* setUp;  // SQL run before the hub opens
  const char* button;
  const char* message;
};

// Each refusal shows its message and opens nothing.
const Refusal kRefusals[] = {
    {"UPDATE Settings1 SET Chapter = ''", "cmdLoadChapter",
     "There is no chapter selected. Please create or select a chapter first."},
    {"DELETE FROM Questions", "cmdLoadAll",
     "Does not appear to be any questions available.  Please make sure you have created a chapter and have added "
     "questions."},
    {"UPDATE Questions SET Remember = 'X' WHERE Chapter = 'Hose'", "PushButton1",
     "There are no unanswered questions for Hose ."},
};

TEST_F(HubTest, RefusedDrillsSaySoAndOpenNothing) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(std::string(r.button) + " after " + r.setUp);
    testing_support::TempDocuments fresh("hub");
    fresh.Exec(r.setUp);
    F().messages.shown.clear();
    Hub& w = Open();
    w.Get<PushButton>(r.button).Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{r.message});
    EXPECT_FALSE(IsOpen<Main>());
    EXPECT_TRUE(w.Visible());
    w.Close();
    platform::DoEvents();
  }
}

TEST_F(HubTest, ARefusedLoadAllLeavesTheWholeBankChosen) {
  docs.Exec("DELETE FROM Questions");
  Hub& w = Open();
  w.cmdLoadAll().Push();
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtChapter().Text(), "All");
  EXPECT_EQ(w.staCount().Text().substr(0, 20), "All has 0 questions.");
  EXPECT_FALSE(w.cmdLoadChapter().Enabled());
  Choose(w, "Hose");
  EXPECT_TRUE(w.cmdLoadChapter().Enabled());
}

struct Drill {
  const char* button;
  std::vector<std::string> pushes;  // the question window's buttons, in order
  bool hubShown;
};

// The question window is shown before its button is pushed; the unanswered
// and Elephant drills hide the hub, the others leave it beside the question
// window. They all replace a question window that was there built hidden,
// which holds no session.
const Drill kDrills[] = {
    {"PushButton1", {"cmdUnanswered shown"}, false}, {"PushButton2", {"cmdElephant shown"}, false},
    {"cmdMistakes", {"cmdResume3 shown"}, true},     {"cmdReLoad", {}, true},
    {"cmdFindNew", {}, true},                        {"cmdChange", {}, true},
    {"cmdScene", {}, true},                          {"cmdLoadAll", {}, false},
};

TEST_F(HubTest, SpecialDrillsShowTheQuestionWindowAndPushItsButton) {
  // Every road replaces the hidden window, which holds no session and is no drill.
  const std::set<std::string> launches = {"PushButton1", "PushButton2", "cmdMistakes", "cmdLoadAll",
                                          "cmdReLoad",   "cmdFindNew",  "cmdChange",   "cmdScene"};
  for (const Drill& d : kDrills) {
    SCOPED_TRACE(d.button);
    Hub& w = Open();
    Main& built = ui::frmMain();
    const bool launch = launches.count(d.button) > 0;
    std::vector<std::string> pushes;
    // A launch's new window is probed as the platform builds it.
    std::unique_ptr<QuestionWindowProbe> probe;
    if (!launch) probe = std::make_unique<QuestionWindowProbe>(built);
    if (std::string(d.button) == "cmdReLoad") F().messages.Answer(true);  // "resume the last saved test?"
    w.Get<PushButton>(d.button).Push();
    ASSERT_TRUE(IsOpen<Main>());
    Main& q = ui::frmMain();
    EXPECT_EQ(&q == &built, !launch);
    if (probe) {
      EXPECT_EQ(probe->pushes, d.pushes);
    }
    EXPECT_TRUE(q.Visible());
    EXPECT_EQ(w.Visible(), d.hubShown);
    EXPECT_TRUE(F().messages.shown.empty());
    q.Close();
    w.Close();
    platform::DoEvents();
  }
}

// A drill that finds nothing shows the hub and closes the question window; the
// hub must not hide itself afterwards and leave no window on the screen. (The
// questions were answered after the hub last counted them.)
TEST_F(HubTest, ADrillThatClosesTheQuestionWindowLeavesTheHubShown) {
  Hub& w = Open();
  Choose(w, "Hose");
  // The figures read after the click's frame, and the hub's own writes
  // followed: another program's is not seen until the next count.
  for (int i = 0; i < 400 && w.StatisticsFollow(); ++i) platform::DoEvents(5);
  ASSERT_NE(w.txtUn().Text(), "0");
  docs.Exec("UPDATE Questions SET Remember = 'X'");
  w.PushButton1().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You have no unanswered questions currently stored."});
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(IsOpen<Main>());
}

TEST_F(HubTest, ADoubleClickOnAChapterOpensItAndOnAMissedQuestionGoesToIt) {
  Hub& w = Open();
  Choose(w, "Hose");
  w.txtNewHours().SetText("1");
  w.List1().Fire("DoubleClick");
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_TRUE(ui::frmMain().Visible());
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.txtNewHours().Text(), "");

  w.Show();
  QuestionWindowProbe probe(ui::frmMain());
  // The empty row after a question, and no row at all, open nothing.
  w.List2().SetListIndex(1);
  w.List2().Fire("DoubleClick");
  w.List2().SetListIndex(-1);
  w.List2().Fire("DoubleClick");
  EXPECT_TRUE(probe.pushes.empty());
  w.List2().SetListIndex(0);
  w.List2().Fire("DoubleClick");
  EXPECT_EQ(w.txtQuestion().Text(), "Closing a nozzle suddenly can cause");
  // The session of the window before was ended; a new one shows the question.
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_EQ(ui::frmMain().txtQuestion().Text(), "Closing a nozzle suddenly can cause");
  EXPECT_TRUE(ui::frmMain().Visible());
  EXPECT_TRUE(w.Visible());
}

// Return in a list acts on the row chosen in it, as a double click does, and
// never reaches a button of the window ("New Questions", "Scenario
// Questions"), which would drill something the user was not looking at and
// end the drill running.
TEST_F(HubTest, ReturnInAListDrillsItsChosenRowOrNothing) {
  Hub& w = Open();
  auto returnIn = [](platform::ListBox& list) {
    list.SetFocus();
    QTest::keyClick(list.widget(), Qt::Key_Return);
  };
  w.List1().SetListIndex(-1);
  returnIn(w.List1());
  EXPECT_FALSE(IsOpen<Main>());

  Choose(w, "Hose");
  w.List2().SetListIndex(0);
  returnIn(w.List2());
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Hose");
  EXPECT_EQ(ui::frmMain().txtQuestion().Text(), "Closing a nozzle suddenly can cause");

  w.Show();
  Choose(w, "Ladders");
  returnIn(w.List1());
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Ladders");
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

// Two missed questions with the same text (a chapter copied into another
// is one way), and with the same ID too (a bank made elsewhere): each row
// opens its own question, not the first of that text or that ID.
TEST_F(HubTest, AMissedQuestionRowOpensItsOwnQuestionAmongEqualTextsAndIDs) {
  const std::string text = "Closing a nozzle suddenly can cause";
  docs.Exec("CREATE TABLE Twin AS SELECT * FROM Questions WHERE Question = '" + text + "'");
  docs.Exec("UPDATE Twin SET ID = '900', QNUM = '99', Call = '900', A = 'the twin'");
  docs.Exec("INSERT INTO Questions SELECT * FROM Twin");
  docs.Exec("DROP TABLE Twin");
  const std::string id = docs.Value("SELECT ID FROM Questions WHERE A = 'cavitation'");
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "one ID" : "two IDs");
    if (shared) docs.Exec("UPDATE Questions SET ID = '" + id + "' WHERE ID = '900'");
    Hub& w = Open();
    Choose(w, "Hose");
    std::vector<int> rows;
    for (int i = 0; i < w.List2().ListCount(); ++i)
      if (w.List2().List(i) == text) rows.push_back(i);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [row, choice] : {std::pair{rows[1], "the twin"}, std::pair{rows[0], "cavitation"}}) {
      SCOPED_TRACE(choice);
      w.List2().SetListIndex(row);
      w.List2().Fire("DoubleClick");
      ASSERT_TRUE(IsOpen<Main>());
      EXPECT_EQ(ui::frmMain().txtQuestion().Text(), text);
      EXPECT_EQ(ui::frmMain().txtA().Text(), choice);
      w.Show();
    }
    // The twin's row is gone by the time it is chosen: told, not taken
    // for the other question of its ID.
    if (shared) {
      docs.Exec("DELETE FROM Questions WHERE A = 'the twin'");
      w.List2().SetListIndex(rows[1]);
      w.List2().Fire("DoubleClick");
      ASSERT_TRUE(IsOpen<Main>());
      EXPECT_EQ(F().messages.shown.back(),
                "The question you chose is no longer in the question bank as it was listed (it may have been deleted "
                "or changed since).");
      EXPECT_EQ(ui::frmMain().txtSet().Text(), "1");
    }
    platform::Registry::CloseAll();
    platform::DoEvents();
  }
}

// "Hose" has one missed question (2), answered right in a drill of its
// missed questions beside the hub; "Print Test Results" clicked at once
// reports the session just ended with the figures the bank holds, and the
// hub shows them too.
TEST_F(HubTest, PrintTestResultsReportsTheLastSessionsChapter) {
  Hub& w = AnswerHosesMissedQuestionRightBesideTheHub();
  if (HasFailure()) return;
  w.chkQuestions().SetValue(true);
  const int dialogs = F().printer.dialogs;
  w.cmdPrint().Push();
  // Printed by the question window, built for the print only and closed
  // again: a print is no drill, and leaves no session behind.
  EXPECT_EQ(F().printer.dialogs, dialogs + 1);
  EXPECT_FALSE(IsOpen<Main>());
  std::string printed;
  for (const testing_support::PrintCall& c : F().printer.Strings()) printed += c.text + "\n";
  EXPECT_NE(printed.find("Chapter Name: Hose"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Since Last Reset: 0"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Closing a nozzle suddenly"), std::string::npos) << printed;
  EXPECT_TRUE(w.chkQuestions().Value());
  EXPECT_EQ(w.txtN().Text(), "0");
  EXPECT_EQ(w.txtDScoreAll().Text(), "100");
  EXPECT_EQ(w.staCount().Text().find("0  Incorrectly Answered Questions."), w.staCount().Text().find("\r\r") + 2);
  // The hub keeps the chapter chosen.
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_EQ(w.txtChapter().Text(), "Hose");
  EXPECT_EQ(w.List1().Text(), "Hose");
  EXPECT_TRUE(w.Visible());
}

TEST_F(HubTest, PrintHasTheHiddenQuestionWindowPrintTheMissedQuestionsOfTheSelection) {
  Hub& w = Open();
  Choose(w, "Officer's Duties");
  Main& q = ui::frmMain();
  QuestionWindowProbe probe(q);
  // Each page is titled with the key printed.
  auto printedTitle = [](const std::string& key) {
    for (const auto& c : F().printer.Strings())
      if (c.text == key) return true;
    return false;
  };
  w.cmdReport2().Push();
  EXPECT_TRUE(printedTitle("Officer's Duties"));
  EXPECT_EQ(q.txtK().Text(), "Officer's Duties");
  EXPECT_FALSE(q.IsClosed());  // it was open before the print: it stays
  EXPECT_FALSE(q.Visible());
  EXPECT_TRUE(w.Visible());

  // "Find All": the whole bank's; the question window keeps its own key.
  FindAll(w);
  w.cmdReport2().Push();
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_TRUE(printedTitle("All"));
  EXPECT_EQ(q.txtK().Text(), "Officer's Duties");
  EXPECT_TRUE(probe.pushes.empty());
}

// A question window built only for the print is not left behind, hidden with
// the printed list, for the next drill to bring back.
TEST_F(HubTest, AQuestionWindowBuiltForPrintIsClosedAgain) {
  Hub& w = Open();
  w.cmdReport2().Push();
  EXPECT_FALSE(IsOpen<Main>());
  Choose(w, "Ladders");
  w.cmdLoadChapter().Push();
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Ladders");
}

TEST_F(HubTest, ExitQuitsAtOnce) {
  Hub& w = Open();
  w.cmdExit().Push();
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
  EXPECT_TRUE(F().messages.asked.empty());
}

// "Resume Test" goes on with the session the hub shows when it is clicked,
// with its chapter, its counts and its question. A drill of another chapter
// beside the hub is stored first, as Exit stores it, and the hub then shows
// it: the next Resume goes on with that one. Clicked during the very session
// the hub shows (its own continuation), Resume goes on with every answer
// given so far.
TEST_F(HubTest, ResumeGoesOnWithTheSessionTheHubShows) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  Hub& w = Open();
  auto shown = [&] { return w.txtChapterLook().Text() + " " + w.txtCorrect().Text() + "/" + w.txtIncorrect().Text(); };
  auto drilled = [](Main& q) { return q.txtK().Text() + " " + q.txtCorrect().Text() + "/" + q.txtIncorrect().Text(); };
  auto answer = [](Main& q) {
    q.optA().SetValue(true);
    q.cmdNext().Push();
  };
  auto resume = [&] {
    F().messages.Answer(true);
    w.cmdReLoad().Push();
  };
  ASSERT_EQ(shown(), "Hose 2/1");
  Choose(w, "Officer's Duties");
  w.cmdMistakes().Push();
  Main& q = ui::frmMain();
  ASSERT_TRUE(q.Visible());
  answer(q);
  const std::string officers = drilled(q);
  ASSERT_EQ(officers, "Officer's Duties 0/1");

  resume();
  EXPECT_EQ(drilled(q), "Hose 2/1");
  EXPECT_EQ(q.txtQNUM().Text(), "3");
  EXPECT_EQ(docs.Value("SELECT group_concat(Chapter || ':' || Score, ' ') FROM Remember"), "Officer's Duties:0");
  EXPECT_EQ(shown(), officers);

  answer(q);
  const std::string hose = drilled(q);
  ASSERT_NE(hose, "Hose 2/1");
  resume();
  EXPECT_EQ(drilled(q), officers);
  EXPECT_EQ(shown(), hose);

  // Nothing answered in that one: the hub still shows Hose's.
  resume();
  EXPECT_EQ(drilled(q), hose);
  answer(q);
  const std::string more = drilled(q);
  resume();
  EXPECT_EQ(drilled(q), more);
  EXPECT_EQ(shown(), more);
  EXPECT_EQ(docs.Value("SELECT group_concat(Chapter, ' ') FROM Remember"), "Officer's Duties Hose Hose");

  // The chapter renamed beside its continuation: Resume again still goes on
  // with every answer given so far, under the new name.
  answer(q);
  Choose(w, "Hose");
  w.cmdInput().Push();
  w.txtRename().SetText("Hoses");
  F().messages.Answer(true);
  w.cmdRename().Push();
  const std::string renamed = drilled(q);
  ASSERT_EQ(renamed.rfind("Hoses ", 0), 0u) << renamed;
  resume();
  EXPECT_EQ(drilled(q), renamed);
}

// A session ended in the question window (another chapter chosen there) is
// the last session the hub shows beside it, and the one Resume goes on with.
// Two stored sessions that started within the same second with the same
// counts are still told apart: Resume pressed during the continuation of
// one goes on with the other when the hub shows the other.
TEST_F(HubTest, ResumeGoesOnWithASessionStoredInTheQuestionWindow) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  Hub& w = Open();
  auto shown = [&] { return w.txtChapterLook().Text() + " " + w.txtCorrect().Text() + "/" + w.txtIncorrect().Text(); };
  auto drilled = [](Main& q) { return q.txtK().Text() + " " + q.txtCorrect().Text() + "/" + q.txtIncorrect().Text(); };
  auto answer = [](Main& q, bool a = true) {
    (a ? q.optA() : q.optB()).SetValue(true);
    q.cmdNext().Push();
  };
  auto resume = [&] {
    F().messages.Answer(true);
    w.cmdReLoad().Push();
  };
  Choose(w, "Officer's Duties");
  w.cmdMistakes().Push();
  Main& q = ui::frmMain();
  ASSERT_TRUE(q.Visible() && w.Visible());
  answer(q);
  const std::string officers = drilled(q);
  ASSERT_EQ(officers, "Officer's Duties 0/1");

  testing_support::ChooseRow(q.cmb1(), "Ladders");
  ASSERT_EQ(q.txtK().Text(), "Ladders");
  EXPECT_EQ(shown(), officers);
  answer(q, false);
  const std::string ladders = drilled(q);
  ASSERT_EQ(ladders, "Ladders 0/1");  // the same counts, in the same second

  resume();
  EXPECT_EQ(drilled(q), officers);
  EXPECT_EQ(shown(), ladders);
  answer(q);
  ASSERT_NE(drilled(q), officers);
  resume();
  EXPECT_EQ(drilled(q), ladders);
  EXPECT_EQ(docs.Value("SELECT group_concat(Chapter, ' ') FROM Remember"),
            "Officer's Duties Ladders Officer's Duties");
}

// On a bank without the program's indexes the hub's first frame comes
// before its figures. Every handler that reads the figures shown reads them
// first: the prints' closing page holds the statistics, "Print Test
// Results" sees the missed count, "Load Unanswered Questions Only" the
// unanswered one.
TEST_F(HubTest, EveryReaderOfTheFiguresShownReadsThemFirst) {
  struct Reader {
    const char* name;
    std::function<void(Hub&)> read;
    std::function<void(Hub&)> check;
  };
  auto printedStatistics = [](Hub& w) {
    ASSERT_FALSE(w.staCount().Text().empty());
    const auto drawn = F().printer.Strings();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, w.staCount().Text()) << "the closing page holds the statistics";
  };
  const Reader readers[] = {
      {"Print", [](Hub& w) { w.cmdReport2().Push(); }, printedStatistics},
      {"the question window's print of the missed questions", [](Hub&) { ui::frmMain().cmdReport2().Push(); },
       printedStatistics},
      {"Print Test Results",
       [](Hub& w) {
         w.chkQuestions().SetValue(true);
         w.cmdPrint().Push();
       },
       [](Hub& w) { EXPECT_TRUE(w.chkQuestions().Value()) << "the missed count was there"; }},
      {"Load Unanswered Questions Only", [](Hub& w) { w.PushButton1().Push(); },
       [](Hub&) { EXPECT_EQ(ui::frmMain().txtK().Text(), "Hose"); }},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    for (const char* index : {bank::kChapterIndex, bank::kMarkIndex, bank::kMissedIndex, "QuestionsCounted",
                              bank::kChapterCountIndex, "TermsByText", "RememberByChapter"})
      docs.Exec(std::string("DROP INDEX IF EXISTS ") + index);
    Hub& w = Open();
    ASSERT_EQ(w.txtK().Text(), "Hose");
    ASSERT_TRUE(w.staCount().Text().empty()) << "the first frame comes before the figures";
    reader.read(w);
    reader.check(w);
    if (IsOpen<Main>()) ui::frmMain().Close();
    w.Close();
  }
}

}  // namespace
