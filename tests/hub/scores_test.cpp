// High scores and study time as the end of a session stores them, the
// study-time totals, and the study-time resets of the Options menu.

#include <QFontMetrics>
#include <QWidget>

#include "app/menubars.h"
#include "hub.h"

using namespace hub_test;
using testing_support::F;

namespace {

// A drill of the chapter as the hub launches it, in "Bypass Answer Button"
// mode: each letter answers the question shown and steps on.
Main& Drill(Hub& w, const std::string& chapter, const std::string& letters) {
  w.Show();
  Choose(w, chapter);
  w.cmdLoadChapter().Push();
  Main& q = ui::frmMain();
  for (char letter : letters) {
    (letter == 'A' ? q.optA() : letter == 'B' ? q.optB() : letter == 'C' ? q.optC() : q.optD()).SetValue(true);
    q.cmdNext().Push();
  }
  return q;
}

constexpr int64_t kMinute = 60'000'000;

TEST_F(HubTest, ABetterScoreIsStoredAsTheChaptersHighScore) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  Hub& w = Open();
  struct Case {
    const char* chapter;
    const char* letters;
    const char* line;  // stored afterwards
  };
  const Case cases[] = {
      {"Hose", "BA", "80"},     // 50 does not beat 80
      {"Hose", "BCAD", "100"},  // 100 does
      {"Hose", "BCA", "100"},   // an equal or lower score leaves it
      {"Ladders", "B", "0"},    // a first session scored 0 replaces "E"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chapter) + " " + c.letters);
    Drill(w, c.chapter, c.letters).cmdExit().Push();
    EXPECT_EQ(Chapters("Line", c.chapter), c.line);
  }
  // The session's chapter is the hub's selection afterwards, with its high score.
  EXPECT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtLastScore().Text(), "0");
  // Over the whole bank no chapter gets a high score.
  w.Show();
  FindAll(w);
  w.cmdLoadAll().Push();
  Main& q = ui::frmMain();
  q.optB().SetValue(true);
  q.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(Line, ' ') FROM Chapters WHERE CAST(ID AS INTEGER) <= 4"), "100 0  E");
  EXPECT_EQ(docs.Value("SELECT Chapter || ':' || Score FROM Remember ORDER BY rowid DESC LIMIT 1"), "All:100");
}

struct TimeCase {
  const char *hours, *minutes;  // stored for "Hose"
  int sessionMinutes;           // the session's
  const char *sumHours, *sumMinutes;
};

// A sum of exactly 60 minutes stays 60; 61 and more carry one hour. Under a
// minute adds nothing.
const TimeCase kTimes[] = {
    {"1", "50", 15, "2", "5"}, {"0", "45", 15, "0", "60"}, {"", "", 30, "0", "30"},
    {"1", "59", 62, "3", "1"}, {"2", "0", 0, "2", "0"},    {"1.5", "20", 5, "1", "25"},
};

TEST_F(HubTest, TheSessionsTimeIsAddedToTheChapter) {
  for (const TimeCase& c : kTimes) {
    SCOPED_TRACE(std::string(c.hours) + " h " + c.minutes + " min + " + std::to_string(c.sessionMinutes) + " min");
    docs.Exec(std::string("UPDATE Chapters SET Hours = '") + c.hours + "', Minutes = '" + c.minutes +
              "' WHERE Chapter = 'Hose'");
    Hub& w = Open();
    Main& q = Drill(w, "Hose", "");
    F().clock.micros += c.sessionMinutes * kMinute;
    q.cmdExit().Push();
    EXPECT_EQ(Chapters("Hours", "Hose"), c.sumHours);
    EXPECT_EQ(Chapters("Minutes", "Hose"), c.sumMinutes);
    EXPECT_EQ(w.txtHours().Text(), c.sumHours);
    EXPECT_EQ(w.txtMinutes().Text(), c.sumMinutes);
    w.Close();
    platform::DoEvents();
  }
}

// Over the whole bank nothing was answered: the time goes to no chapter.
TEST_F(HubTest, AfterASessionOverAllChaptersWithoutAnswersNoTimeIsStored) {
  Hub& w = Open();
  const std::string times = docs.Value("SELECT group_concat(Hours || ':' || Minutes, ' ') FROM Chapters");
  FindAll(w);
  w.cmdLoadAll().Push();
  F().clock.micros += 20 * kMinute;
  ui::frmMain().cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(Hours || ':' || Minutes, ' ') FROM Chapters"), times);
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

// What the question window's Exit does with the hub.
TEST_F(HubTest, TheEndOfASessionStoresItsResultsAndShowsThemOnTheSessionsChapter) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  Hub& w = Open();
  // The session: "Ladders"'s one question answered right, over 20 minutes.
  Main& q = Drill(w, "Ladders", "A");
  F().clock.micros += 20 * kMinute;
  q.cmdExit().Push();

  EXPECT_EQ(Chapters("Line", "Ladders"), "100");
  EXPECT_EQ(Chapters("Minutes", "Ladders"), "20");
  EXPECT_EQ(Chapters("Hours", "Ladders"), "0");
  EXPECT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtChapterLook().Text(), "Ladders");
  EXPECT_EQ(w.staScores2().Text(), "Ladders\rSunday, December 13, 2026\r1:05:09 PM\r20:00\r1\r0\r100%\r1\r");
  EXPECT_EQ(w.txtLastScore().Text(), "100");
  EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
  EXPECT_NE(w.staCount().Text().find("Study Time: 0 Hours & 20 Minutes"), std::string::npos);
  EXPECT_TRUE(w.Visible());
  // The caption, the score and its sign are whole, side by side, in the font they are drawn with.
  int rightOfPrevious = 0;
  for (platform::Label* l : {&w.lblScore(), &w.txtLastScore(), &w.lblPercent()}) {
    const QWidget* shown = l->widget();
    const QString text = QString::fromStdString(l->Text()).trimmed();
    EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(text), shown->contentsRect().width()) << l->Name();
    EXPECT_GE(shown->x(), rightOfPrevious) << l->Name();
    rightOfPrevious = shown->x() + shown->width();
  }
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
