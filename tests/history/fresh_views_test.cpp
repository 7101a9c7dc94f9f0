// The views read the figures when they are asked for: after a drill or
// another program's writes since the window's last refresh, "View
// Statistics", "Coach Me" and "Read" tell the bank as it is now, never a copy
// kept from the opening or from the last chapter chosen.

#include "bank/statistics.h"
#include "history.h"

namespace history_test {
namespace {

// The same segment chosen again runs in full.
void ChooseView(History& w, int view) {
  w.Seg1().SetSelected(0);
  w.Seg1().SetSelected(view);
}

TEST_F(HistoryTest, EveryViewReadsTheFiguresAsTheBankHoldsThemNow) {
  History& w = Open();
  ChooseView(w, 2);
  const std::string before = w.staCount().Text();
  ChooseView(w, 1);
  ASSERT_NE(w.txtCoach().Text().find("you have completed 18 sessions"), std::string::npos);
  ASSERT_NE(w.txtCoach().Text().find("you have answered 2 questions incorrectly"), std::string::npos);
  ASSERT_NE(w.txtCoach().Text().find("1) Officer's Duties - 71 %"), std::string::npos);

  // Written beside the window (a drill's end, another program): the missed
  // questions answered right, and a poor session of Hose, now the weakest.
  docs.Exec("UPDATE Questions SET X = '' WHERE Chapter = 'Hose'");
  AddSessions("Hose", {"10"});

  ChooseView(w, 2);
  platform::ConnectionPtr db = docs.Connect();
  EXPECT_EQ(w.staCount().Text(), bank::figures::StatisticsOf(*db, "All").text);
  EXPECT_NE(w.staCount().Text(), before);
  ChooseView(w, 1);
  const std::string coaching = w.txtCoach().Text();
  EXPECT_NE(coaching.find("you have completed 19 sessions"), std::string::npos) << Shown(coaching);
  EXPECT_NE(coaching.find("you have answered 1 questions incorrectly"), std::string::npos) << Shown(coaching);
  EXPECT_NE(coaching.find("1) Hose - 63 %"), std::string::npos) << Shown(coaching);
  F().speech.calls.clear();
  w.cmdRead().Push();
  ASSERT_FALSE(F().speech.calls.empty());
  EXPECT_EQ(F().speech.calls.back().text, coaching);

  // A chapter chosen, then changed again: its coaching and its statistics
  // follow, though the averages list still shows what the choice listed.
  Choose(w, "Hose");
  ChooseView(w, 1);
  ASSERT_NE(w.txtCoach().Text().find("There are 1 sessions in this chapter that you were very weak in."),
            std::string::npos)
      << Shown(w.txtCoach().Text());
  AddSessions("Hose", {"5"});
  docs.Exec("UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID = '4'");
  ChooseView(w, 1);
  EXPECT_NE(w.txtCoach().Text().find("There are 2 sessions in this chapter that you were very weak in."),
            std::string::npos)
      << Shown(w.txtCoach().Text());
  ChooseView(w, 2);
  EXPECT_EQ(w.staCount().Text(), bank::figures::StatisticsOf(*db, "Hose").text);
}

}  // namespace
}  // namespace history_test
