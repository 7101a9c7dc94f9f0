// The hub's buttons to its side windows: the name prompt in front of the
// score history, the statistics reset, the skill sheets and the simulation
// test.

#include <QTest>

#include "app/settings.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "hub.h"

using namespace hub_test;
using testing_support::F;

namespace {

std::vector<std::string> Spoken() {
  std::vector<std::string> texts;
  for (const auto& c : F().speech.calls) {
    EXPECT_FALSE(c.interrupt) << c.text;
    texts.push_back(c.text);
  }
  return texts;
}

TEST_F(HubTest, TheNamePromptAsksOnceAndStoresTheNameAsTyped) {
  docs.Exec("UPDATE Recall SET Chapter = ''");
  Hub& w = Open();
  EXPECT_EQ(w.txtEnterName().Text(), "");
  w.cmdCharts().Push();
  EXPECT_EQ(Spoken(), std::vector<std::string>{"Greetings from Quillstone Software.  Before we start I would like to "
                                               "know your name.  Please enter one in the box I have provided you"});
  EXPECT_TRUE(w.txtEnterName().Visible());
  EXPECT_TRUE(w.cmdOK().Visible());
  EXPECT_FALSE(w.cmdReport2().Visible());  // it lies under the prompt
  platform::DoEvents();
  EXPECT_TRUE(w.txtEnterName().HasFocus());

  // Return in the field pushes "OK"; the blanks are kept.
  QTest::keyClicks(w.txtEnterName().widget(), " Pat ");
  QTest::keyClick(w.txtEnterName().widget(), Qt::Key_Return);
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Recall"), " Pat ");
  EXPECT_EQ(Spoken().back(), "Thank you  Pat _. I will make a note of that.");
  EXPECT_FALSE(w.txtEnterName().Visible());
  EXPECT_FALSE(w.cmdOK().Visible());
  EXPECT_FALSE(w.cmdReport2().Visible());  // until the score history is asked for again

  // With a name, no question: "Print" comes back.
  w.cmdCharts().Push();
  EXPECT_TRUE(w.cmdReport2().Visible());
  EXPECT_FALSE(w.txtEnterName().Visible());
  EXPECT_EQ(F().speech.calls.size(), 2u);
}

TEST_F(HubTest, AnEmptyNameIsStoredEmptySoThePromptAsksAgain) {
  Hub& w = Open();  // the stored name is "Alex"
  app::User().name = "";
  w.cmdCharts().Push();
  w.cmdOK().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Recall"), "");
  w.cmdCharts().Push();
  EXPECT_TRUE(w.txtEnterName().Visible());
}

struct ResetCase {
  const char* key;
  bool yes;
  const char* question;
  const char* resetWhere;  // the rows that end with X empty and Remember "R"
};

const char* kWhy =
    "\r\rThe Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* kChapterQuestion = "Are you sure you want to delete the Question Memory For This Chapter? ";
const char* kBankQuestion = "Are you sure you want to delete the Question Memory For The Entire Database? ";

const ResetCase kResets[] = {
    {"Hose", true, kChapterQuestion, "Chapter = 'Hose'"},
    {"Officer's Duties", true, kChapterQuestion, "Chapter = 'Officer''s Duties'"},
    {"aLL", true, kBankQuestion, "1"},
    {"Hose", false, kChapterQuestion, "0"},
    {"", true, kChapterQuestion, "0"},
};

TEST_F(HubTest, ResetStatsClearsTheQuestionMemoryOfTheSelection) {
  const std::string rows = "SELECT group_concat(ID || ':' || X || Remember || Elephant || E || Snoop, ',') FROM Questions";
  for (const ResetCase& c : kResets) {
    SCOPED_TRACE(std::string("'") + c.key + (c.yes ? "' Yes" : "' No"));
    testing_support::TempDocuments fresh("hub");
    const std::string others = fresh.Value(rows + " WHERE NOT (" + c.resetWhere + ")");
    Hub& w = Open();
    Main& q = ui::frmMain();  // a session beside the hub, one question answered
    q.Show();
    q.optB().SetValue(true);  // Hose 1, answered right as before: its row stays as it was
    q.cmdAnswer2().Push();
    ASSERT_EQ(q.txtCount1().Text(), "1");
    const std::string drilled = q.txtK().Text();
    const std::string sessions = fresh.Value("SELECT count(*) FROM Remember");
    w.txtK().SetText(c.key);
    w.staCount().SetText("stale");
    F().messages.asked.clear();
    F().messages.Answer(c.yes);
    w.cmdReset().Push();
    EXPECT_EQ(F().messages.asked, std::vector<std::string>{c.question + std::string(kWhy)});
    EXPECT_EQ(fresh.Value("SELECT count(*) FROM Questions WHERE (" + std::string(c.resetWhere) +
                          ") AND NOT (X = '' AND Remember = 'R')"),
              "0");
    // Nothing else changes: the other rows, the Elephant marks, the high
    // scores but the session's own (100 beats Hose's 80).
    EXPECT_EQ(fresh.Value(rows + " WHERE NOT (" + c.resetWhere + ")"), others);
    EXPECT_EQ(fresh.Value("SELECT count(*) FROM Questions WHERE Elephant <> ''"), "3");
    EXPECT_EQ(fresh.Value("SELECT group_concat(Line, ' ') FROM Chapters WHERE CAST(ID AS INTEGER) <= 4"),
              "100 E  E");
    // Whatever the answer: the question window closed as its Exit closes it,
    // its session stored, and the statistics recounted for the key.
    EXPECT_TRUE(q.IsClosed());
    EXPECT_EQ(fresh.Value("SELECT count(*) FROM Remember"), std::to_string(std::stoi(sessions) + 1));
    EXPECT_EQ(fresh.Value("SELECT Chapter FROM Settings1"), drilled);
    EXPECT_NE(w.staCount().Text(), "stale");
    EXPECT_EQ(w.txtK().Text(), c.key);
    w.Close();
    platform::DoEvents();
  }
}

// The chapter's rows are reset together or not at all: a write refused
// halfway leaves every row as it was, and the user is told.
TEST_F(HubTest, AResetRefusedHalfwayChangesNoRow) {
  const std::string hose = "SELECT group_concat(ID || ':' || X || Remember, ',') FROM Questions WHERE Chapter = 'Hose'";
  docs.Exec(
      "CREATE TRIGGER Refuse BEFORE UPDATE ON Questions "
      "WHEN OLD.rowid = (SELECT max(rowid) FROM Questions WHERE Chapter = 'Hose') "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const std::string before = docs.Value(hose);
  ASSERT_NE(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Hose' AND X = 'X'"), "0");
  Hub& w = Open();  // on "Hose"
  F().messages.Answer(true);
  w.cmdReset().Push();
  EXPECT_EQ(docs.Value(hose), before);
  ASSERT_EQ(F().messages.shown.size(), 1u);
  EXPECT_EQ(F().messages.shown[0].rfind("The question memory could not be saved: ", 0), 0u) << F().messages.shown[0];
  EXPECT_EQ(w.txtN().Text(), docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Hose' AND X = 'X'"));
}

TEST_F(HubTest, AfterAResetTheChaptersStatisticsStartAgain) {
  Hub& w = Open();  // on "Hose"
  F().messages.Answer(true);
  w.cmdReset().Push();
  EXPECT_EQ(w.txtN().Text(), "0");
  EXPECT_EQ(w.txtUn().Text(), "4");
  EXPECT_EQ(w.txtCC().Text(), "0");
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.txtLastScore().Text(), "80");
  // No question window was open, and none is built to be closed.
  EXPECT_FALSE(IsOpen<Main>());
}

TEST_F(HubTest, TheSideWindowsOpenBesideTheHub) {
  Hub& w = Open();
  w.cmdNR().Push();
  ASSERT_TRUE(IsOpen<Launcher>());
  EXPECT_TRUE(ui::frmNR().Visible());
  w.cmdSkill().Push();
  ASSERT_TRUE(IsOpen<Sheets>());
  EXPECT_TRUE(ui::frmSkill().Visible());
  EXPECT_TRUE(w.Visible());
  // A second push brings the same launcher to the front, its selection kept.
  ui::frmNR().List1().SetListIndex(2);
  w.cmdNR().Push();
  EXPECT_EQ(ui::frmNR().txtChapter().Text(), "NR - Trauma");
}

}  // namespace
