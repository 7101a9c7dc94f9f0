// Opening the score history and rebuilding its overview: the chapter table,
// the weakest chapters and their chart, the totals and the titles.

#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "history.h"

namespace history_test {
namespace {

const Cells kHoseRow = {"Hose", "70", "85", "81", "81", "81", "0", "0", "1", "2", "0", "3"};
const Cells kOfficersRow = {"Officer's Duties", "60", "", "71", "71", "71", "0", "1", "1", "1", "0", "3"};
const Cells kVentilationRow = {"Ventilation", "40", "100", "82", "84", "75", "1", "3", "2", "4", "2", "12"};

TEST_F(HistoryTest, OpeningListsEveryChapterWithResultsAndItsWeakestFirst) {
  History& w = Open();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.txtTitle().Text(), "Lowest Scored Chapters For Alex");

  // "E" and "e" leave a chapter out, an empty high score does not.
  ASSERT_EQ(w.List1().ListCount(), 3);
  EXPECT_EQ(Row(w.List1(), 0), kHoseRow);
  EXPECT_EQ(Row(w.List1(), 1), kOfficersRow);
  EXPECT_EQ(Row(w.List1(), 2), kVentilationRow);

  // Averages lowest first, each with its listing number; the name as its
  // newest session stored it.
  ASSERT_EQ(w.List2().ListCount(), 3);
  EXPECT_EQ(Row(w.List2(), 0), (Cells{"2", "Officer's Duties", "71", "3"}));
  EXPECT_EQ(Row(w.List2(), 1), (Cells{"3", "Ventilation", "75", "12"}));
  EXPECT_EQ(Row(w.List2(), 2), (Cells{"1", "Hose", "81", "3"}));
  EXPECT_EQ(w.List2().Heading(2), "Avg. Score");
  EXPECT_EQ(w.List2().Heading(3), "Sessions");

  Charted c = Chart(w);
  EXPECT_EQ(c.type, 10);
  EXPECT_EQ(c.titles, (Cells{"2", "3", "1"}));
  EXPECT_EQ(c.values, (std::vector<double>{71, 75, 81}));
  EXPECT_TRUE(w.Chart123Canvas1().pblp);  // drawn
  EXPECT_EQ(w.txtListCount().Text(), "3");
  EXPECT_EQ(w.txtMe().Text(), "81");
  EXPECT_EQ(w.txtColNum().Text(), "1");

  // Sessions of unlisted chapters are not counted.
  EXPECT_EQ(w.txtCount3().Text(), "18");
  EXPECT_EQ(w.txtNum().Text(), "3");
  EXPECT_EQ(w.txtCount().Text(), "5");
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtSeconds().Text() + w.txtMinutes().Text() + w.txtHours().Text(), "000");
  EXPECT_FALSE(w.cmdClearChapter().Enabled());
  EXPECT_TRUE(w.cmdWorst().Enabled());

  EXPECT_EQ(w.lblName().Text(), "This is a list of the top 10 worst scoring chapters for Alex");
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For Alex");
  EXPECT_EQ(w.lblTitle().Text(), "Study Results For Alex  -  71%\n Between 01/05/2026 And 12/13/2026");

  // The statistics of "All" in the hidden statistics view; the hub keeps its chapter.
  Hub& h = ui::frmContents();
  EXPECT_EQ(h.txtK().Text(), "Hose");
  EXPECT_EQ(h.txtChapter().Text(), "Hose");
  EXPECT_EQ(w.staCount().Text(),
            "All has 10 questions.\r\r2  Incorrectly Answered Questions.\r5  Correctly Answered Questions.\r\r"
            "------------------------------------\r7  Total Questions Answered.\r\r3 Unanswered Questions.\r\r"
            "71%  From All Questions Answered\r\rStudy Time: 16 Hours & 15 Minutes\r\r"
            "There are 10 Questions in Vardenmoor Drillmate Version 4.0\r\r");
  EXPECT_EQ(w.staCount().Left(), 726);
  EXPECT_EQ(w.staCount().Top(), 391);
  EXPECT_FALSE(w.staCount().Visible());

  // The whole-record coaching is written, though hidden.
  EXPECT_FALSE(w.txtCoach().Visible());
  EXPECT_EQ(w.txtCoach().Text().rfind("Summary And Recommendations For Alex", 0), 0u);
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_TRUE(F().speech.calls.empty());
}

TEST_F(HistoryTest, TheNamePromptOpensTheWindowOnceTheNameIsStored) {
  docs.Exec("UPDATE Recall SET Chapter = ''");
  Hub& h = OpenHub();
  h.cmdCharts().Push();
  EXPECT_FALSE(IsOpen<History>());
  h.txtEnterName().SetText("Robin");
  h.cmdOK().Push();
  ASSERT_TRUE(IsOpen<History>());
  History& w = ui::frmRemember();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For Robin");
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Recall"), "Robin");
}

TEST_F(HistoryTest, WithNothingToListItSaysSoTwiceAndDrawsNoChart) {
  docs.Exec("UPDATE Chapters SET Line = 'E'");
  History& w = Open();
  EXPECT_EQ(w.List1().ListCount(), 0);
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_FALSE(w.cmdWorst().Enabled());
  EXPECT_EQ(w.lblGraph().Text(), "No Results To Graph Alex");
  ASSERT_EQ(F().speech.calls.size(), 1u);
  EXPECT_EQ(F().speech.calls[0].text,
            "Alex You have nothing to graph here yet.  Go back to the table of contents window and select a chapter "
            "to work on.");
  EXPECT_FALSE(F().speech.calls[0].interrupt);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"Alex You have nothing to graph here sport. Go back to the Table Of Contents "
                                     "window and select a chapter to work on."});
  // The chart stays as its control made it.
  EXPECT_EQ(Chart(w).type, 1);
  EXPECT_TRUE(Chart(w).titles.empty());
  EXPECT_EQ(w.txtCount3().Text(), "");
  EXPECT_EQ(w.txtK().Text(), "All");
  // No chapter counted: the coaching names none.
  const std::string coach = w.txtCoach().Text();
  EXPECT_NE(coach.find("you have completed  sessions"), std::string::npos);
  EXPECT_NE(coach.find("order are: \n\n\n\nJust a reminder"), std::string::npos);
}

TEST_F(HistoryTest, AnEmptyRecordHasNoPeriodInItsHeadline) {
  docs.Exec("DELETE FROM Remember");
  History& w = Open();
  EXPECT_EQ(w.lblTitle().Text(), "Study Results For Alex  -  71%");
  EXPECT_EQ(w.List1().ListCount(), 3);  // the chapters still have their high scores
}

// A chapter whose high score stands but that has no session: its own name,
// no average (0), and so first among the weakest.
TEST_F(HistoryTest, AChapterWithoutSessionsIsListedUnderItsOwnName) {
  AddChapter("Rescue", "72");
  History& w = Open();
  ASSERT_EQ(w.List1().ListCount(), 4);
  EXPECT_EQ(Row(w.List1(), 3), (Cells{"Rescue", "100", "72", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(Row(w.List2(), 0), (Cells{"4", "Rescue", "0", "0"}));
  EXPECT_EQ(w.txtCount3().Text(), "18");
}

TEST_F(HistoryTest, TheChartShowsTheTenWeakestOfFourteenChapters) {
  // Eleven more chapters, one session each, scored 50 .. 60, "Extra 1" weakest.
  for (int i = 1; i <= 11; ++i) {
    const std::string name = "Extra " + std::to_string(i);
    AddChapter(name, "60");
    AddSessions(name, {std::to_string(49 + i)});
  }
  History& w = Open();
  ASSERT_EQ(w.List2().ListCount(), 14);
  Charted c = Chart(w);
  ASSERT_EQ(c.titles.size(), 10u);
  EXPECT_EQ(c.titles.front(), "4");  // "Extra 1", the fourth chapter listed
  EXPECT_EQ(c.values.front(), 50);
  EXPECT_EQ(c.values.back(), 59);
  EXPECT_EQ(w.txtListCount().Text(), "14");
  EXPECT_EQ(w.txtMe().Text(), w.List2().Cell(9, 2));
  EXPECT_EQ(w.txtColNum().Text(), w.List2().Cell(9, 0));
  EXPECT_EQ(w.lblName().Text(), "This is a list of the top 10 worst scoring chapters for Alex");
  // Two pushes chart the same ten, not twenty.
  w.cmdGraph1().Push();
  EXPECT_EQ(Chart(w).titles.size(), 10u);
}

TEST_F(HistoryTest, ShowMeMyWorstChaptersRestoresTheOverviewAfterADrillDown) {
  History& w = Open();
  Choose(w, "Ventilation");
  ASSERT_EQ(w.List2().Heading(2), "Score");
  F().speech.calls.clear();
  w.cmdWorst().Push();

  EXPECT_TRUE(F().speech.calls.at(0).interrupt);
  EXPECT_EQ(F().speech.calls.at(0).text, " ");
  EXPECT_EQ(w.List2().Heading(2), "Avg. Score");
  EXPECT_EQ(w.List2().Heading(3), "Sessions");
  EXPECT_EQ(Column(w.List2(), 1), (Cells{"Officer's Duties", "Ventilation", "Hose"}));
  EXPECT_EQ(w.List1().ListCount(), 3);
  EXPECT_EQ(Chart(w).titles, (Cells{"2", "3", "1"}));
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtCount3().Text(), "18");
  EXPECT_FALSE(w.cmdClearChapter().Enabled());
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For Alex");
  // The rebuilt headline carries no score.
  EXPECT_EQ(w.lblTitle().Text(), "Study Results For Alex\n Between 01/05/2026 And 12/13/2026");
  EXPECT_EQ(w.staCount().Text().rfind("All has 10 questions.", 0), 0u);
  EXPECT_EQ(ui::frmContents().txtK().Text(), "Hose");
  EXPECT_EQ(w.txtCoach().Text().rfind("Summary And Recommendations For Alex", 0), 0u);
}

// After a change to the bank the whole bank is counted anew: the window's
// first frame does not wait for it. Its headline and the whole record's
// assessment follow, unless the user asked for something else first; an
// opening on figures still kept shows them in its first frame.
TEST_F(HistoryTest, TheWholeBanksFiguresFollowTheFirstFrameAfterAChange) {
  const std::string headline = "Study Results For Alex  -  71%\n Between 01/05/2026 And 12/13/2026";
  const std::string waiting = "Study Results For Alex\n Between 01/05/2026 And 12/13/2026";
  auto reopened = [&] {
    if (IsOpen<History>()) ui::frmRemember().cmdExit().Push();
    docs.Exec("UPDATE Settings1 SET balloon = balloon || ''");
    return &OpenFirstFrame();
  };

  History* w = reopened();
  EXPECT_TRUE(w->WholeBankFollows());
  EXPECT_EQ(w->lblTitle().Text(), waiting);
  EXPECT_EQ(w->txtCoach().Text(), "");
  Settled(*w);
  EXPECT_FALSE(w->WholeBankFollows());
  EXPECT_EQ(w->lblTitle().Text(), headline);
  EXPECT_EQ(w->txtCoach().Text().rfind("Summary And Recommendations For Alex", 0), 0u);
  EXPECT_EQ(w->staCount().Text().rfind("All has 10 questions.", 0), 0u);

  // The statistics view chosen before they came: counted for it, headline too.
  w = reopened();
  w->Seg1().SetSelected(2);
  EXPECT_FALSE(w->WholeBankFollows());
  EXPECT_EQ(w->lblTitle().Text(), headline);
  EXPECT_EQ(w->staCount().Text().rfind("All has 10 questions.", 0), 0u);

  // "Read" before they came reads the whole record's assessment.
  w = reopened();
  F().speech.calls.clear();
  w->cmdRead().Push();
  ASSERT_FALSE(F().speech.calls.empty());
  EXPECT_EQ(F().speech.calls.back().text.rfind("Summary And Recommendations For Alex", 0), 0u);
  EXPECT_EQ(w->lblTitle().Text(), headline);

  // A chapter chosen before they came keeps its own headline and figures.
  w = reopened();
  Choose(*w, "Ventilation");
  const std::string chapterTitle = w->lblTitle().Text(), chapterStatistics = w->staCount().Text();
  for (int i = 0; i < 50; ++i) platform::DoEvents(2);
  EXPECT_FALSE(w->WholeBankFollows());
  EXPECT_EQ(w->lblTitle().Text().rfind("Chapter Results - Ventilation For Alex", 0), 0u) << w->lblTitle().Text();
  EXPECT_EQ(w->lblTitle().Text(), chapterTitle);
  EXPECT_EQ(w->staCount().Text(), chapterStatistics);

  // Opened again with nothing changed since they came: they are kept, and
  // shown at once.
  Settled(*reopened());
  ui::frmRemember().cmdExit().Push();
  w = &OpenFirstFrame();
  EXPECT_FALSE(w->WholeBankFollows());
  EXPECT_EQ(w->lblTitle().Text(), headline);
}

// The whole bank's statistics are counted again for a rebuild after a
// write through any connection: the table of contents', the window's own,
// or another program's.
TEST_F(HistoryTest, ARebuildCountsAgainAfterAWriteThroughAnyConnection) {
  History& w = Open();
  struct Case {
    const char* through;
    std::function<void(const std::string&)> exec;
  };
  const Case cases[] = {
      {"the table of contents", [](const std::string& sql) { EXPECT_TRUE(ui::frmContents().TQS8D->SQLExecute(sql)); }},
      {"the window's own connection", [&](const std::string& sql) { EXPECT_TRUE(w.TQS8D->SQLExecute(sql)); }},
      {"another program", [&](const std::string& sql) { docs.Exec(sql); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.through);
    w.cmdWorst().Push();
    const std::string before = w.staCount().Text();
    const std::string missed = docs.Value("SELECT count(*) FROM Questions WHERE UPPER(X) = 'X'");
    // One question's memory turned over: one more or one fewer missed.
    c.exec("UPDATE Questions SET X = CASE WHEN UPPER(X) = 'X' THEN '' ELSE 'X' END "
           "WHERE rowid = (SELECT min(rowid) FROM Questions)");
    const std::string now = docs.Value("SELECT count(*) FROM Questions WHERE UPPER(X) = 'X'");
    ASSERT_NE(now, missed);
    w.cmdWorst().Push();
    EXPECT_NE(w.staCount().Text(), before);
    EXPECT_NE(w.staCount().Text().find("\r" + now + "  Incorrectly Answered Questions."), std::string::npos)
        << w.staCount().Text();
  }
}

TEST_F(HistoryTest, ARebuildWithoutItsBankSaysSoAndQuits) {
  History& w = Open();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(docs.BankPath())));
  w.cmdWorst().Push();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{testing_support::kBankDeletedUnderneath,
                                                          "Cannot open the database.  Aborting."}));
  EXPECT_EQ(F().quit.statuses.size(), 1u);
}

TEST_F(HistoryTest, AveragesAndNumbersSortAsNumbersTheOtherColumnsAsText) {
  History& w = Open();
  platform::ListBox& l = w.List2();
  l.DeleteAllRows();
  for (const Cells& r : std::vector<Cells>{{"10", "b", "100", "9"}, {"9", "a", "", "10"}, {"100", "c", "x", "2"},
                                           {"2", "d", "9", "1"}})
    l.AddRow(r);
  auto sortOn = [&](int column, int dir) {
    l.SetSortedColumn(column);
    l.SetColumnSortDirection(column, dir);
    l.Sort();
  };
  sortOn(0, 1);
  EXPECT_EQ(Column(l, 0), (Cells{"2", "9", "10", "100"}));
  // Empty and non-numeric scores count 0; equal ones keep their order.
  sortOn(2, 1);
  EXPECT_EQ(Column(l, 2), (Cells{"", "x", "9", "100"}));
  sortOn(3, 1);
  EXPECT_EQ(Column(l, 3), (Cells{"1", "10", "2", "9"}));
  w.CallSort();
  EXPECT_EQ(Column(l, 0), (Cells{"100", "10", "9", "2"}));
}

// A click on a heading re-sorts the list; the chart follows once a row is chosen.
TEST_F(HistoryTest, AHeadingClickReSortsAndARowChoiceChartsTheNewOrder) {
  History& w = Open();
  auto* tree = static_cast<QTreeWidget*>(w.List2().widget());
  QHeaderView* header = tree->header();
  const QPoint onNumber(header->sectionViewportPosition(0) + 5, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onNumber);
  EXPECT_EQ(Column(w.List2(), 0), (Cells{"1", "2", "3"}));
  EXPECT_EQ(Chart(w).titles, (Cells{"2", "3", "1"}));  // not yet redrawn
  w.List2().SetListIndex(2);
  EXPECT_EQ(Chart(w).titles, (Cells{"1", "2", "3"}));
  EXPECT_EQ(Row(w.List2(), 0), (Cells{"1", "Hose", "81", "3"}));  // the list itself is unchanged
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onNumber);
  EXPECT_EQ(Column(w.List2(), 0), (Cells{"3", "2", "1"}));
}

TEST_F(HistoryTest, NextMovesTheSelectionDownWithinTheList) {
  History& w = Open();
  w.Chart123Canvas1().iChart123->ChartType = 1;
  w.cmdNext().Push();
  EXPECT_EQ(w.List2().ListIndex(), 0);
  EXPECT_EQ(Chart(w).type, 10);  // redrawn by the change
  w.cmdNext().Push();
  EXPECT_EQ(w.List2().ListIndex(), 1);
  w.cmdNext().Push();
  w.cmdNext().Push();
  EXPECT_EQ(w.List2().ListIndex(), 2);  // the last row stays chosen
}

}  // namespace
}  // namespace history_test
