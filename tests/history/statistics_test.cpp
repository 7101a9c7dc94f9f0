// A chapter's statistics over its sessions, as the chapter table and the
// averages list show them.

#include "history.h"

namespace history_test {
namespace {

struct StatisticsCase {
  const char* chapter;
  const char* storedAs;  // the chapter text of its sessions
  std::vector<std::string> scores;  // oldest first
  // Cells 1 and 3 to 11: low, last 10, last 5, all, the five bands, sessions.
  Cells expected;
  const char* why;
};

const StatisticsCase kCases[] = {
    {"Bands", "Bands", {"49", "50", "69", "70", "79", "80", "99", "100"},
     {"49", "74", "85", "74", "1", "2", "2", "2", "1", "8"}, "band edges; 596/8 and 428/5 lose their fractions"},
    {"Truncates", "Truncates", {"60", "70", "85"}, {"60", "71", "71", "71", "0", "1", "1", "1", "0", "3"},
     "215/3 is 71, not 72"},
    {"Single", "Single", {"100"}, {"100", "100", "100", "100", "0", "0", "0", "0", "1", "1"}, "one perfect session"},
    {"Old Blank", "Old Blank", {"", "90"}, {"0", "90", "90", "45", "1", "0", "0", "1", "0", "2"},
     "a blank score counts 0 over all, and ends the recent walks"},
    {"New Blank", "New Blank", {"90", ""}, {"0", "0", "0", "45", "1", "0", "0", "1", "0", "2"},
     "a blank newest session leaves nothing to average"},
    {"Mixed Case", "MIXED CASE", {"60", "80"}, {"60", "70", "70", "70", "0", "1", "0", "1", "0", "2"},
     "sessions match whatever their case"},
    {"Chief's Orders", "Chief's Orders", {"55", "65", "75", "85", "95", "45"},
     {"45", "70", "73", "70", "1", "2", "1", "2", "0", "6"}, "an apostrophe in the name"},
    {"Out Of Range", "Out Of Range", {"-5", "120", "75"}, {"0", "65", "65", "65", "1", "0", "1", "0", "0", "3"},
     "a negative score reads 0; one above 100 falls in no band"},
    {"Outsized", "Outsized", {"5000000000000000000", "1e19", "90"},
     {"90", "666666696", "666666696", "666666696", "0", "0", "0", "1", "0", "3"},
     "outsized scores read as the largest stored number: the averages stay above every score, no overflow"},
    {"Twelve", "Twelve", {"0", "0", "100", "100", "100", "100", "100", "50", "50", "50", "50", "50"},
     {"0", "75", "50", "62", "2", "5", "0", "0", "5", "12"},
     "the recent averages stop at the ten newest; the others take all twelve"},
};

TEST_F(HistoryTest, EachChapterRowCarriesItsSessionStatistics) {
  for (const StatisticsCase& c : kCases) {
    AddChapter(c.chapter, "50");
    AddSessions(c.storedAs, c.scores);
  }
  History& w = Open();
  for (const StatisticsCase& c : kCases) {
    SCOPED_TRACE(std::string(c.chapter) + ": " + c.why);
    int row = -1;
    for (int i = 0; i < w.List1().ListCount(); ++i)
      if (w.List1().List(i) == c.chapter) row = i;
    ASSERT_GE(row, 0);
    Cells cells = Row(w.List1(), row);
    EXPECT_EQ(cells[2], "50");  // the stored high score
    cells.erase(cells.begin() + 2);
    cells.erase(cells.begin());
    EXPECT_EQ(cells, c.expected);

    // Its averages-list row: same average over all sessions, same count; the
    // name as its newest session stored it.
    int averages = -1;
    for (int i = 0; i < w.List2().ListCount(); ++i)
      if (platform::EqualsIgnoreCase(w.List2().Cell(i, 1), c.chapter)) averages = i;
    ASSERT_GE(averages, 0);
    EXPECT_EQ(w.List2().Cell(averages, 1), c.storedAs);
    EXPECT_EQ(w.List2().Cell(averages, 2), c.expected[3]);
    EXPECT_EQ(w.List2().Cell(averages, 3), c.expected[9]);
  }
  // 18 from the fixture and 42 here.
  EXPECT_EQ(w.txtCount3().Text(), "60");
}

// The last-ten and last-five averages take the newest sessions, which are the
// last rows of the table whatever their dates.
TEST_F(HistoryTest, RecentAveragesTakeTheLastRowsOfTheTable) {
  AddChapter("Recent", "50");
  AddSessions("Recent", {"0", "0", "100", "100", "100", "100", "100", "50", "50", "50", "50", "50"});
  History& w = Open();
  Choose(w, "Recent");
  EXPECT_EQ(w.txtCount2().Text(), "12");
  EXPECT_EQ(w.txtAllSessions().Text(), "62");  // 750 / 12
  EXPECT_EQ(w.txtLast10().Text(), "75");       // the ten newest: 750 / 10
  EXPECT_EQ(w.txtLast5().Text(), "50");
  EXPECT_EQ(w.txtLowScore().Text(), "0");
}

}  // namespace
}  // namespace history_test
