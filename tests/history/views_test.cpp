// The window's layout, its three views, reading aloud, the drill hand-off
// and the study clock.

#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "history.h"

namespace history_test {
namespace {

TEST_F(HistoryTest, WorkingFieldsStayBeyondTheEdgesAtEverySize) {
  History& w = Open();
  EXPECT_EQ(w.Title(), "Untitled");
  EXPECT_EQ(w.Width(), 1277);
  EXPECT_EQ(w.Height(), 765);
  const char* outside[] = {"txtCount", "txtCount2", "txt3", "txt2", "txt1", "cmdNext", "txtMe", "txtColNum",
                           "txtListCount", "txtTitle", "txtE", "txtHighScore", "txtLowScore", "lblLast10211111",
                           "txt100", "txtSession"};
  for (auto [width, height] : {std::pair{1277, 765}, std::pair{1600, 900}, std::pair{900, 600}}) {
    w.SetSize(width, height);
    platform::DoEvents();
    for (const char* name : outside) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(width));
      platform::Control& c = *w.Find(name);
      EXPECT_TRUE(c.Visible());
      EXPECT_TRUE(c.Left() >= w.Width() || c.Top() >= w.Height());
    }
  }
  w.SetSize(1600, 900);
  platform::DoEvents();
  EXPECT_NEAR(w.cmdExit().Left(), 1196 * 1600 / 1277, 1);
}

// The user picks a chapter, sorts the table by "Avg. All" and asks for
// coaching: the chapter picked is still the one assessed.
TEST_F(HistoryTest, SortingByAHeadingKeepsTheChosenChapterForCoachMe) {
  History& w = Open();
  w.Show();
  platform::DoEvents();
  auto* tree = static_cast<QTreeWidget*>(w.List1().widget());
  QTreeWidgetItem* row = nullptr;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (tree->topLevelItem(i)->text(0) == "Ventilation") row = tree->topLevelItem(i);
  ASSERT_TRUE(row);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
  ASSERT_EQ(w.List1().Text(), "Ventilation");
  QToolButton* coachMe = nullptr;
  for (QToolButton* b : w.Seg1().widget()->findChildren<QToolButton*>())
    if (b->text() == "Coach Me") coachMe = b;
  ASSERT_TRUE(coachMe);
  QTest::mouseClick(coachMe, Qt::LeftButton);
  const std::string assessed = w.txtCoach().Text();
  ASSERT_NE(assessed.find("Ventilation"), std::string::npos);

  QHeaderView* heading = tree->header();
  ASSERT_EQ(w.List1().Heading(5), "Avg. All");
  QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                    QPoint(heading->sectionViewportPosition(5) + 10, heading->height() / 2));
  EXPECT_EQ(w.List1().SortedColumn(), 5);
  EXPECT_EQ(w.List1().Text(), "Ventilation");
  QTest::mouseClick(coachMe, Qt::LeftButton);
  EXPECT_EQ(w.txtCoach().Text(), assessed);
}

TEST_F(HistoryTest, TheListsHeadingsAndColumns) {
  History& w = Open();
  const Cells headings = {"Chapter Name", "Low Score",     "High Score",   "Avg. Last 10",
                          "Avg. Last 5",  "Avg. All",      "Under 50%",    "Under 70%",
                          "70 -79%",      "80 -\u00A099%", "Perfect 100%", "# Sessions"};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(w.List1().Heading(c), headings[size_t(c)]);
  EXPECT_NE(w.List1().Heading(9), "80 - 99%");  // the blank is a no-break space
  EXPECT_EQ(w.List1().ColumnAlignment(0), 0);
  for (int c = 1; c < 12; ++c) EXPECT_EQ(w.List1().ColumnAlignment(c), 3);
  EXPECT_EQ(w.List2().Heading(0), "#");
  EXPECT_EQ(w.List2().ColumnAlignment(1), 0);
  for (int c : {0, 2, 3}) EXPECT_EQ(w.List2().ColumnAlignment(c), 3);
  EXPECT_EQ(w.Label6().Text(), "Click On A Chapter Cell Above To See More Detailed Statistics\r");
  EXPECT_EQ(w.Seg1().Count(), 3);
  EXPECT_EQ(w.Seg1().Segment(2), "View Statistics");
  EXPECT_EQ(w.Seg1().Selected(), 0);
  EXPECT_EQ(w.lblGraph().Parent(), &w.Chart123Canvas1());
  EXPECT_FALSE(w.Timer100().Running());
  // "Print" has no handler.
  w.cmdPrint().Push();
  EXPECT_TRUE(F().printer.calls.empty());
}

TEST_F(HistoryTest, TheSegmentsShowOneViewEach) {
  History& w = Open();
  auto shown = [&] {
    std::string s;
    if (w.Chart123Canvas1().Visible()) s += "chart ";
    if (w.lblGraph().Visible()) s += "caption ";
    if (w.txtCoach().Visible()) s += "coaching ";
    if (w.staCount().Visible()) s += "statistics ";
    return s;
  };
  EXPECT_EQ(shown(), "chart caption ");
  w.Seg1().SetSelected(2);
  EXPECT_EQ(shown(), "statistics ");
  w.Seg1().SetSelected(1);
  EXPECT_EQ(shown(), "coaching ");
  w.Seg1().SetSelected(0);
  EXPECT_EQ(shown(), "chart caption ");

  // A refresh while "View Statistics" is chosen shows the new text at once.
  w.Seg1().SetSelected(2);
  Choose(w, "Hose");
  EXPECT_TRUE(w.staCount().Visible());
  EXPECT_EQ(w.staCount().Text().rfind("Hose has 4 questions.", 0), 0u);
  EXPECT_EQ(w.staCount().Left(), 726);
  // The statistics view is of this window's chapter, whatever the table of
  // contents chooses meanwhile.
  Hub& h = ui::frmContents();
  h.List1().SetListIndex(4);
  ASSERT_EQ(h.txtK().Text(), "Ventilation");
  w.Seg1().SetSelected(2);
  EXPECT_EQ(w.staCount().Text().rfind("Hose has 4 questions.", 0), 0u);
}

// The score history counts its chapters on its own: the table of contents
// keeps the chapter it highlights, with its statistics, and its "Load
// Chapter" drills that one; the history's own drill button drills what the
// history names.
TEST_F(HistoryTest, TheTableOfContentsKeepsItsSelectionThroughTheScoreHistory) {
  Hub& h = OpenHub();
  h.List1().SetListIndex(4);
  ASSERT_EQ(h.List1().Text(), "Ventilation");
  const std::string statistics = h.staCount().Text();
  auto expectHubUnmoved = [&] {
    EXPECT_EQ(h.List1().Text(), "Ventilation");
    EXPECT_EQ(h.txtChapter().Text(), "Ventilation");
    EXPECT_EQ(h.txtK().Text(), "Ventilation");
    EXPECT_EQ(h.staCount().Text(), statistics);
  };
  h.cmdCharts().Push();
  History& w = Settled(ui::frmRemember());
  expectHubUnmoved();
  EXPECT_NE(w.lblTitle().Text().find("  -  71%"), std::string::npos) << w.lblTitle().Text();  // the whole record's
  Choose(w, "Officer's Duties");
  w.Seg1().SetSelected(2);
  EXPECT_EQ(w.staCount().Text().rfind("Officer's Duties has 2 questions.", 0), 0u);
  EXPECT_NE(w.staCount().Text().find("Study Time: 1 Hours & 5 Minutes"), std::string::npos);
  expectHubUnmoved();

  // The history's drill: the chapter it names, whatever the hub highlights.
  w.PushButton2().Push();
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Officer's Duties");
  expectHubUnmoved();
  w.cmdWorst().Push();
  w.PushButton2().Push();
  EXPECT_EQ(ui::frmMain().txtK().Text(), "All");
  EXPECT_EQ(ui::frmMain().txtCount().Text(), "2");  // the bank's missed questions
  expectHubUnmoved();

  h.cmdLoadChapter().Push();
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Ventilation");
}

// The statistics text keeps its design place at any size, also when it is
// placed while the window is not at its design size.
TEST_F(HistoryTest, TheStatisticsTextKeepsItsPlaceThroughResizes) {
  History& w = Open();
  w.SetSize(1277 / 2, 765 / 2);
  w.Seg1().SetSelected(2);
  Choose(w, "Hose");
  EXPECT_NEAR(w.staCount().Left(), 726 / 2.0, 1);
  EXPECT_NEAR(w.staCount().Top(), 391 / 2.0, 1);
  w.SetSize(1277, 765);
  EXPECT_EQ(w.staCount().Left(), 726);
  EXPECT_EQ(w.staCount().Top(), 391);
  w.SetSize(1277 * 2, 765 * 2);
  EXPECT_EQ(w.staCount().Left(), 726 * 2);
  EXPECT_EQ(w.staCount().Top(), 391 * 2);
}

TEST_F(HistoryTest, ReadQueuesTheCoachingBehindWhatIsBeingSaid) {
  History& w = Open();
  w.cmdRead().Push();  // the chart is shown; the hidden coaching is read
  ASSERT_EQ(F().speech.calls.size(), 1u);
  EXPECT_EQ(F().speech.calls[0].text, w.txtCoach().Text());
  EXPECT_FALSE(F().speech.calls[0].interrupt);
  EXPECT_EQ(F().speech.calls[0].text.rfind("Summary And Recommendations For Alex", 0), 0u);
}

// The drill of missed questions: the question window is shown, then asked.
TEST_F(HistoryTest, LoadIncorrectlyAnsweredQuestionsHandsOverToTheQuestionWindow) {
  History& w = Open();
  Choose(w, "Officer's Duties");
  w.PushButton2().Push();
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_TRUE(ui::frmMain().Visible());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Officer's Duties");
  EXPECT_EQ(ui::frmMain().txtCount().Text(), "1");  // its missed question
  EXPECT_TRUE(IsOpen<History>());
  EXPECT_EQ(w.txtK().Text(), "Officer's Duties");
}

// A question window opened earlier on another chapter ends its session, and
// a new one drills the chapter chosen here.
TEST_F(HistoryTest, LoadIncorrectlyAnsweredQuestionsDrillsTheChosenChapterInAnOpenWindow) {
  Hub& h = OpenHub();
  h.txtK().SetText("Hose");
  h.txtChapter().SetText("Hose");
  Main& q = ui::frmMain();
  q.Show();
  ASSERT_EQ(q.txtChapter().Text(), "Hose");
  h.cmdCharts().Push();
  History& w = ui::frmRemember();
  Choose(w, "Officer's Duties");
  w.PushButton2().Push();
  EXPECT_TRUE(q.IsClosed());
  Main& drill = ui::frmMain();
  EXPECT_EQ(drill.txtK().Text(), "Officer's Duties");
  EXPECT_EQ(drill.txtCount().Text(), "1");
  EXPECT_EQ(drill.txtQuestion().Text(), "Each person reports to only one supervisor under the principle of");
  EXPECT_TRUE(F().messages.shown.empty());
}

struct ClockCase {
  const char *seconds, *minutes, *hours;
  const char *seconds2, *minutes2, *hours2;
};

TEST_F(HistoryTest, TheStudyClockAdvancesOneSecondPerTick) {
  History& w = Open();
  // As laid out the timer is off, and nothing starts it: the clock stands.
  w.Timer100().Fire();
  EXPECT_EQ(w.txtSeconds().Text(), "0");
  // Were it started, each tick would step the clock once.
  w.Timer100().SetMode(2);
  const ClockCase cases[] = {
      {"", "", "", "1", "", ""},       {"59", "12", "0", "0", "13", "0"}, {"59", "59", "2", "0", "0", "3"},
      {"5", "60", "1", "6", "0", "2"}, {"60", "3", "0", "61", "3", "0"},  {"abc", "", "", "1", "", ""},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(std::string(c.seconds) + ":" + c.minutes + ":" + c.hours);
    w.txtSeconds().SetText(c.seconds);
    w.txtMinutes().SetText(c.minutes);
    w.txtHours().SetText(c.hours);
    w.Timer100().Fire();
    EXPECT_EQ(w.txtSeconds().Text(), c.seconds2);
    EXPECT_EQ(w.txtMinutes().Text(), c.minutes2);
    EXPECT_EQ(w.txtHours().Text(), c.hours2);
  }
}

}  // namespace
}  // namespace history_test
