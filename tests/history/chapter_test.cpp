// Choosing a chapter in the chapter table: its last sessions listed and
// charted, its statistics, the table of contents pointed at it, the headline.

#include "app/settings.h"
#include "history.h"

namespace history_test {
namespace {

TEST_F(HistoryTest, ChoosingAChapterListsAndChartsItsTenNewestSessions) {
  History& w = Open();
  F().speech.calls.clear();
  Choose(w, "Ventilation");

  EXPECT_EQ(F().speech.calls.at(0).text, " ");
  EXPECT_TRUE(F().speech.calls.at(0).interrupt);
  EXPECT_EQ(w.txtK().Text(), "Ventilation");
  EXPECT_EQ(w.txtCount3().Text(), "12");  // the chapter's, no longer the total
  EXPECT_TRUE(w.cmdClearChapter().Enabled());
  EXPECT_EQ(w.lblName().Text(),
            "This table shows the testing results for the last 10 sessions for the currently displayed chapter.");

  // Sessions 3 to 12 of the chapter, the newest (number 1) last.
  EXPECT_EQ(w.List2().Heading(0), "#");
  EXPECT_EQ(w.List2().Heading(1), "Chapter Name");
  EXPECT_EQ(w.List2().Heading(2), "Score");
  EXPECT_EQ(w.List2().Heading(3), "Date");
  ASSERT_EQ(w.List2().ListCount(), 10);
  EXPECT_EQ(Column(w.List2(), 0), (Cells{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_EQ(Row(w.List2(), 0), (Cells{"10", "Ventilation", "60", "02/03/2026"}));
  EXPECT_EQ(Row(w.List2(), 9), (Cells{"1", "Ventilation", "65", "02/12/2026"}));
  EXPECT_EQ(w.lblGraph().Text(), "Last 10 Sessions For Chapter Ventilation For  Alex");
  Charted c = Chart(w);
  EXPECT_EQ(c.type, 10);
  EXPECT_EQ(c.titles, (Cells{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_EQ(c.values, (std::vector<double>{60, 70, 80, 90, 100, 100, 95, 85, 75, 65}));

  // Statistics of the chapter; the oldest listed session is left in the scratch fields.
  EXPECT_EQ(w.txtCount2().Text(), "12");
  EXPECT_EQ(w.txtNum().Text(), "10");
  EXPECT_EQ(w.txtHighScore().Text(), "100");
  EXPECT_EQ(w.txtAllSessions().Text(), "75");
  EXPECT_EQ(w.txtLast10().Text(), "82");
  EXPECT_EQ(w.txtLast5().Text(), "84");

  // The chapter's totals, with its own study time, counted as the table of
  // contents counts them; the table of contents keeps its own chapter.
  Hub& h = ui::frmContents();
  EXPECT_EQ(h.txtK().Text(), "Hose");
  EXPECT_EQ(h.txtChapter().Text(), "Hose");
  EXPECT_EQ(h.txtLastScore().Text(), "85");
  EXPECT_EQ(w.staCount().Text(),
            "Ventilation has 2 questions.\r\r0  Incorrectly Answered Questions.\r2  Correctly Answered Questions.\r"
            "------------------------------------\r2  Total Questions Answered.\r\r0 Unanswered Questions.\r\r"
            "100%  From All Questions Answered\r\rStudy Time: 12 Hours & 0 Minutes\r\r"
            "There are 10 Questions in Vardenmoor Drillmate Version 4.0\r\r");
  EXPECT_FALSE(w.staCount().Visible());
  EXPECT_EQ(w.lblTitle().Text(), "Chapter Results - Ventilation For Alex\n Between 02/01/2026 And 12/13/2026");
  EXPECT_EQ(w.txtCoach().Text().rfind("Statistics For Chapter - Ventilation", 0), 0u);
}

struct SmallChapterCase {
  const char* chapter;
  Cells numbers, names, scores;
  const char* caption;
};

TEST_F(HistoryTest, FewerSessionsAreAllListedWithACaptionThatCountsThem) {
  AddChapter("Salvage", "90");
  AddSessions("salvage", {"90"});
  const SmallChapterCase cases[] = {
      {"Hose", {"3", "2", "1"}, {"Hose", "HOSE", "Hose"}, {"70", "85", "90"},
       "Last 3 Sessions For Chapter Hose For  Alex"},
      {"Officer's Duties",
       {"3", "2", "1"},
       {"Officer's Duties", "officer's duties", "Officer's Duties"},
       {"60", "70", "85"},
       "Last 3 Sessions For Chapter Officer's Duties For  Alex"},
      {"Salvage", {"1"}, {"salvage"}, {"90"}, "Only Session For Chapter Salvage For  Alex"},
  };
  History& w = Open();
  for (const SmallChapterCase& c : cases) {
    SCOPED_TRACE(c.chapter);
    Choose(w, c.chapter);
    EXPECT_EQ(Column(w.List2(), 0), c.numbers);
    EXPECT_EQ(Column(w.List2(), 1), c.names);
    EXPECT_EQ(Column(w.List2(), 2), c.scores);
    EXPECT_EQ(w.lblGraph().Text(), c.caption);
    EXPECT_EQ(Chart(w).titles, c.numbers);
    EXPECT_EQ(w.txtCount3().Text(), std::to_string(c.numbers.size()));
    EXPECT_EQ(w.staCount().Text().rfind(std::string(c.chapter) + " has ", 0), 0u);
    EXPECT_EQ(ui::frmContents().txtK().Text(), "Hose");
  }
}

// Over 80 is refreshed on a choice; the two upper bands keep the last listed
// chapter's counts.
TEST_F(HistoryTest, AChoiceRefreshesAllButTheTwoUpperBands) {
  History& w = Open();  // Ventilation, listed last: 2 in 70-79, 4 in 80-99, 2 perfect
  Choose(w, "Hose");
  EXPECT_EQ(w.txtOver80().Text(), "1");
  EXPECT_EQ(w.txtOver90().Text(), "4");
  EXPECT_EQ(w.txt100().Text(), "2");
  EXPECT_EQ(w.txtLowScore().Text(), "70");
  EXPECT_EQ(w.txtHighScore().Text(), "85");
}

TEST_F(HistoryTest, AnEmptyNameLeavesTheBlanksOfTheCaptionAndHeadline) {
  History& w = Open();
  app::User().name = "";
  Choose(w, "Hose");
  EXPECT_EQ(w.lblGraph().Text(), "Last 3 Sessions For Chapter Hose For  ");
  EXPECT_EQ(w.lblTitle().Text(), "Chapter Results - Hose For \n Between 01/05/2026 And 12/13/2026");
}

TEST_F(HistoryTest, AChapterWithoutSessionsHasNothingToListOrChart) {
  AddChapter("Rescue", "72");
  History& w = Open();
  Choose(w, "Rescue");
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.List2().Heading(2), "Score");
  EXPECT_EQ(w.lblGraph().Text(), "No Results To Graph Alex");
  EXPECT_EQ(Chart(w).type, 10);
  EXPECT_TRUE(Chart(w).titles.empty());
  EXPECT_EQ(w.txtListCount().Text(), "0");
  EXPECT_EQ(w.lblTitle().Text(), "Chapter Results - Rescue For Alex");
  EXPECT_EQ(w.txtCount3().Text(), "0");
}

TEST_F(HistoryTest, ChoosingNoRowOnlyResetsTheKeyAndTheTotal) {
  History& w = Open();
  Choose(w, "Hose");
  const Cells sessions = Column(w.List2(), 2);
  const std::string title = w.lblTitle().Text(), coach = w.txtCoach().Text();
  w.List1().SetListIndex(-1);
  EXPECT_EQ(w.txtK().Text(), "");
  EXPECT_EQ(w.txtCount3().Text(), "");
  EXPECT_TRUE(w.cmdClearChapter().Enabled());
  EXPECT_EQ(Column(w.List2(), 2), sessions);
  EXPECT_EQ(Chart(w).titles, (Cells{"3", "2", "1"}));
  EXPECT_EQ(w.lblTitle().Text(), title);
  EXPECT_EQ(w.txtCoach().Text(), coach);
  EXPECT_EQ(ui::frmContents().txtK().Text(), "Hose");
}

TEST_F(HistoryTest, TheTableOfContentsKeepsItsOwnChapterAfterExit) {
  History& w = Open();
  Choose(w, "Officer's Duties");
  F().speech.calls.clear();
  F().speech.stops.clear();
  w.cmdExit().Push();
  EXPECT_FALSE(IsOpen<History>());
  // Its own speech stopped by the close, nothing said.
  EXPECT_TRUE(F().speech.calls.empty());
  EXPECT_EQ(F().speech.stops, std::vector<std::string>{"frmRemember"});
  Hub& h = ui::frmContents();
  EXPECT_EQ(h.txtK().Text(), "Hose");
  EXPECT_EQ(h.txtChapter().Text(), "Hose");
  EXPECT_EQ(h.List1().Text(), "Hose");
  EXPECT_TRUE(h.Visible());  // neither hidden nor shown by the history
  // A new window starts from its layout and lists afresh.
  platform::DoEvents();
  History& again = ui::frmRemember();
  EXPECT_EQ(again.txtK().Text(), "All");
  EXPECT_EQ(again.List2().Heading(2), "Avg. Score");
}

// A drill handed off from here adds a session: the chapter chosen again is
// described by its sessions as they are now, in every figure on the screen.
// So is a chapter deleted meanwhile, which has none left.
TEST_F(HistoryTest, AfterAHandedOffDrillEveryFigureDescribesTheSameSessions) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  History& w = Open();
  Choose(w, "Hose");
  ASSERT_EQ(w.txtCount3().Text(), "3");
  w.PushButton2().Push();  // its missed question
  Main& q = ui::frmMain();
  ASSERT_EQ(q.txtCount().Text(), "1");
  q.optA().SetValue(true);  // wrong: a session of 0
  q.cmdExit().Push();

  Choose(w, "Hose");
  EXPECT_EQ(w.List2().ListCount(), 4);
  EXPECT_EQ(w.lblGraph().Text(), "Last 4 Sessions For Chapter Hose For  Alex");
  EXPECT_EQ(w.txtCount3().Text(), "4");
  const std::string coach = Shown(w.txtCoach().Text());
  EXPECT_NE(coach.find("The number of times you accessed this chapter: 4 times."), std::string::npos) << coach;
  EXPECT_NE(coach.find("Lowest Score: 0%."), std::string::npos) << coach;
  EXPECT_NE(coach.find("Sessions You Scored Under 50%: 1."), std::string::npos) << coach;

  // Deleted through the hub meanwhile: its questions, its row, its sessions.
  docs.Exec("DELETE FROM Questions WHERE Chapter = 'Officer''s Duties'; DELETE FROM Chapters WHERE Chapter = "
            "'Officer''s Duties'; DELETE FROM Remember WHERE UPPER(Chapter) = 'OFFICER''S DUTIES'");
  Choose(w, "Officer's Duties");
  EXPECT_EQ(w.lblGraph().Text(), "No Results To Graph Alex");
  EXPECT_EQ(w.txtCount3().Text(), "0");
  EXPECT_NE(Shown(w.txtCoach().Text()).find("accessed this chapter: 0 times."), std::string::npos);
}

// With no chapter chosen, the drill of missed questions is of the whole bank.
TEST_F(HistoryTest, TheDrillHandedOffWithNoChapterChosenIsOfAllChapters) {
  History& w = Open();
  Choose(w, "Hose");
  w.List1().SetListIndex(-1);
  ASSERT_EQ(w.txtK().Text(), "");
  w.PushButton2().Push();
  EXPECT_TRUE(F().messages.shown.empty());
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "All");
  EXPECT_EQ(ui::frmMain().txtCount().Text(), "2");  // the bank's missed questions
}

}  // namespace
}  // namespace history_test
