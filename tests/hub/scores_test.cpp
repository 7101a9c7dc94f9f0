// High scores and study time through the calls the question window makes at
// the end of a session, the study-time totals, and the study-time resets of
// the Options menu.

#include "app/menubars.h"
#include "hub.h"

using namespace hub_test;
using testing_support::F;

namespace {

TEST_F(HubTest, ABetterScoreIsStoredAsTheChaptersHighScore) {
  Hub& w = Open();
  Choose(w, "Ladders");  // no result yet: "E"
  // The question window hands over the better score, then asks to store it.
  w.txtLastScore().SetText(" 85 ");
  w.SaveLastScore();
  EXPECT_EQ(Chapters("Line", "Ladders"), "85");
  EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
  EXPECT_EQ(Chapters("Line", "Hose"), "80");

  // Choosing the chapter again shows it as its high score.
  Choose(w, "Hose");
  Choose(w, "Ladders");
  EXPECT_EQ(w.txtLastScore().Text(), "85");
  EXPECT_EQ(w.lblScore().Text(), "High Score -->");

  // Over the whole bank nothing is stored, yet the label says so.
  FindAll(w);
  w.txtLastScore().SetText("93");
  w.SaveLastScore();
  EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Chapters WHERE Line = '93'"), "0");
}

struct TimeCase {
  const char *hours, *minutes;             // stored for "Hose"
  const char *newHours, *newMinutes;       // the session's
  const char *sumHours, *sumMinutes;       // shown and stored
};

// A sum of exactly 60 minutes stays 60; 61 and more carry one hour.
const TimeCase kTimes[] = {
    {"1", "50", "0", "15", "2", "5"}, {"0", "45", "0", "15", "0", "60"}, {"", "", "0", "30", "0", "30"},
    {"1", "59", "1", "2", "3", "1"},  {"2", "0", "", "", "2", "0"},      {"1.5", "20", "0", "5", "1", "25"},
};

TEST_F(HubTest, TheSessionsTimeIsAddedToTheChapter) {
  for (const TimeCase& c : kTimes) {
    SCOPED_TRACE(std::string(c.hours) + " h " + c.minutes + " min + " + c.newHours + " h " + c.newMinutes + " min");
    docs.Exec(std::string("UPDATE Chapters SET Hours = '") + c.hours + "', Minutes = '" + c.minutes +
              "' WHERE Chapter = 'Hose'");
    Hub& w = Open();  // on "Hose", the last session's chapter
    w.txtNewHours().SetText(c.newHours);
    w.txtNewMinutes().SetText(c.newMinutes);
    w.AddTimes();
    EXPECT_EQ(w.txtHours().Text(), c.sumHours);
    EXPECT_EQ(w.txtMinutes().Text(), c.sumMinutes);
    EXPECT_EQ(Chapters("Hours", "Hose"), c.sumHours);
    EXPECT_EQ(Chapters("Minutes", "Hose"), c.sumMinutes);
    w.Close();
    platform::DoEvents();
  }
}

TEST_F(HubTest, AfterASessionOverAllChaptersNoTimeIsStored) {
  Hub& w = Open();
  FindAll(w);
  w.txtNewHours().SetText("0");
  w.txtNewMinutes().SetText("20");
  w.AddTimes();
  EXPECT_EQ(w.txtHours().Text(), "2");  // "Hose"'s 1 h 50 min shown, plus the session
  EXPECT_EQ(w.txtMinutes().Text(), "10");
  EXPECT_EQ(docs.Value("SELECT group_concat(Hours || ':' || Minutes, ' ') FROM Chapters WHERE Minutes <> ''"),
            "1:50 2:20");
}

struct TotalCase {
  std::vector<std::pair<const char*, const char*>> times;  // hours, minutes of each chapter
  const char *hours, *minutes;
};

// A chapter without minutes adds nothing; the running sum carries at 60.
const TotalCase kTotals[] = {
    {{{"1", "50"}, {"", ""}, {"2", "20"}}, "4", "10"},
    {{{"0", "60"}, {"0", "0"}}, "1", "0"},
    {{{"5", ""}, {"0", "30"}}, "0", "30"},
    {{}, "", ""},
};

TEST_F(HubTest, TheTotalStudyTimeSumsEveryChapter) {
  for (const TotalCase& c : kTotals) {
    SCOPED_TRACE(std::to_string(c.times.size()) + " chapters");
    docs.Exec("DELETE FROM Chapters");
    int id = 0;
    for (auto [h, m] : c.times) {
      const std::string n = std::to_string(++id);
      docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('" + n + "', 'C" + n + "', 'E', '" +
                h + "', '" + m + "')");
    }
    Hub& w = Open();
    FindAll(w);
    EXPECT_EQ(w.txtTotalHours().Text(), c.hours);
    EXPECT_EQ(w.txtTotalMinutes().Text(), c.minutes);
    // With no time stored anywhere the statistics say 0.
    auto said = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
    EXPECT_NE(w.staCount().Text().find("Study Time: " + said(c.hours) + " Hours & " + said(c.minutes) + " Minutes"),
              std::string::npos);
    w.Close();
    platform::DoEvents();
  }
}

// What the question window's Exit does with the hub, in its order.
TEST_F(HubTest, TheEndOfASessionStoresItsResultsAndShowsThemOnTheSessionsChapter) {
  Hub& w = Open();
  Choose(w, "Ladders");
  w.Hide();  // behind the question window
  // The session: 4 of 5 right on "Ladders", 20 minutes.
  docs.Exec(
      "UPDATE Settings1 SET Correct = '4', Incorrect = '1', Score = '80', Count = '5', Total = '1', "
      "Chapter = 'Ladders', balloon = '20:00'");
  w.txtLastScore().SetText("80");
  w.SaveLastScore();
  w.txtNewMinutes().SetText("20");
  w.txtNewHours().SetText("0");
  w.AddTimes();
  w.Show();
  w.GetScore();
  w.cmdGet().Push();

  EXPECT_EQ(Chapters("Line", "Ladders"), "80");
  EXPECT_EQ(Chapters("Minutes", "Ladders"), "20");
  EXPECT_EQ(Chapters("Hours", "Ladders"), "0");
  EXPECT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtChapterLook().Text(), "Ladders");
  EXPECT_EQ(w.staScores2().Text(), "Ladders\rSunday, December 13, 2026\r1:05:09 PM\r20:00\r4\r1\r80%\r5\r");
  EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
  EXPECT_EQ(w.txtLastScore().Text(), "80");
  EXPECT_NE(w.staCount().Text().find("Study Time: 0 Hours & 20 Minutes"), std::string::npos);
  EXPECT_TRUE(w.Visible());
}

TEST_F(HubTest, ResettingTheStudyTimeOfAllChaptersAsksFirst) {
  Hub& w = Open();
  const std::string question =
      "Do you really want to reset the Study Time Timer For All Chapters?  This process cannot be undone.";
  F().messages.Answer(false);
  ui::MenuBar1()["mnuDeleteStudyAllChapters"].Invoke();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{question});
  EXPECT_EQ(Chapters("Minutes", "Officer's Duties"), "20");

  F().messages.Answer(true);
  ui::MenuBar1()["mnuDeleteStudyAllChapters"].Invoke();
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Chapters WHERE Hours <> '' OR Minutes <> ''"), "0");
  // The labels keep what they showed until the next choice.
  EXPECT_EQ(w.txtHours().Text(), "1");
  EXPECT_EQ(w.txtTotalMinutes().Text(), "10");
  Choose(w, "Officer's Duties");
  EXPECT_EQ(w.txtHours().Text(), "");
  EXPECT_EQ(w.txtTotalHours().Text(), "");
}

TEST_F(HubTest, ResettingTheStudyTimeOfTheCurrentChapterAsksWithItsName) {
  Hub& w = Open();
  Choose(w, "Officer's Duties");
  F().messages.Answer(false);
  ui::MenuBar1()["mnuResetTimeCurrentChapter"].Invoke();
  EXPECT_EQ(Chapters("Hours", "Officer's Duties"), "2");

  F().messages.Answer(true);
  ui::MenuBar1()["mnuResetTimeCurrentChapter"].Invoke();
  EXPECT_EQ(Chapters("Hours", "Officer's Duties"), "");
  EXPECT_EQ(Chapters("Minutes", "Officer's Duties"), "");
  EXPECT_EQ(Chapters("Minutes", "Hose"), "50");
  EXPECT_EQ(w.txtMinutes().Text(), "20");

  // "All" names no chapter: asked all the same, nothing changes.
  FindAll(w);
  F().messages.Answer(true);
  ui::MenuBar1()["mnuResetTimeCurrentChapter"].Invoke();
  EXPECT_EQ(Chapters("Minutes", "Hose"), "50");
  EXPECT_EQ(F().messages.asked,
            (std::vector<std::string>{
                "Do you really want to reset the Study Time Timer For chapter Officer's Duties  This process cannot be "
                "undone.",
                "Do you really want to reset the Study Time Timer For chapter Officer's Duties  This process cannot be "
                "undone.",
                "Do you really want to reset the Study Time Timer For chapter All  This process cannot be undone."}));
}

}  // namespace
