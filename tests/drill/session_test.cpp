// The clocks (stopwatch and study timer), the spoken verdict and reading
// aloud, the score and notes panels, the Help menu, and the end of a session
// with its rows in the bank and the return to the table of contents.

#include <QTest>

#include "app/frmAbout.h"
#include "drill_support.h"
#include "platform/application.h"

namespace drill_test {
namespace {

using platform::DoEvents;

constexpr int64_t kSecond = 1'000'000;

TEST_F(Drill, TheStopwatchShowsMinutesAndSecondsOfTheClock) {
  auto& w = Open();
  const int64_t start = F().clock.micros;
  auto after = [&](int64_t seconds) {
    F().clock.micros = start + seconds * kSecond;
    w.Timer1().Fire();
    return w.txtTimer2().Text();
  };
  const std::pair<int64_t, const char*> readings[] = {{0, "00:00"},     {59, "00:59"},    {60, "01:00"},
                                                      {3599, "59:59"},  {3600, "60:00"},  {3725, "62:05"},
                                                      {6000, "100:00"}, {75, "01:15"}};
  for (auto [seconds, text] : readings) EXPECT_EQ(after(seconds), text) << seconds;

  // Stopped at 75 seconds; ten minutes later it goes on from there.
  w.Show();
  w.OptionsStopStopwatch().Invoke();
  EXPECT_EQ(after(675), "01:15");
  w.OptionsStopStopwatch().Invoke();  // stopping a stopped watch changes nothing
  EXPECT_EQ(w.txtTimer2().Text(), "01:15");
  w.OptionsStartStopwatch().Invoke();
  EXPECT_EQ(after(680), "01:20");
  w.OptionsStartStopwatch().Invoke();  // starting a running watch changes nothing
  EXPECT_EQ(after(681), "01:21");

  // The menu's reset stops it at zero, running or not.
  w.OptionsResetStopwatch().Invoke();
  EXPECT_EQ(w.txtTimer2().Text(), "00:00");
  EXPECT_EQ(after(700), "00:00");
  w.OptionsStartStopwatch().Invoke();
  EXPECT_EQ(after(703), "00:03");

  // The right arrow stops a running watch at its reading, and zeroes it next;
  // then the left arrow starts it.
  QTest::mouseClick(w.PopupArrow2().widget(), Qt::LeftButton);
  EXPECT_EQ(after(710), "00:03");
  QTest::mouseClick(w.PopupArrow2().widget(), Qt::LeftButton);
  EXPECT_EQ(w.txtTimer2().Text(), "00:00");
  QTest::mouseClick(w.PopupArrow1().widget(), Qt::LeftButton);
  EXPECT_EQ(after(712), "00:02");
  // After a stop from the menu the left arrow first "stops" again, then starts.
  w.OptionsStopStopwatch().Invoke();
  QTest::mouseClick(w.PopupArrow1().widget(), Qt::LeftButton);
  EXPECT_EQ(after(720), "00:02");
  QTest::mouseClick(w.PopupArrow1().widget(), Qt::LeftButton);
  EXPECT_EQ(after(721), "00:03");
}

// The study time is the time that passed, also while a handler or a message
// box kept the timer from ticking.
TEST_F(Drill, TheStudyTimerCountsTheTimeThatPassedInTheTitle) {
  auto& w = Open("Pumps", kBypass);
  const int64_t start = F().clock.micros;
  const std::pair<int64_t, const char*> readings[] = {
      {1, "0 : 0 : 1"}, {60, "0 : 1 : 0"}, {75, "0 : 1 : 15"}, {3599, "0 : 59 : 59"}, {3600, "1 : 0 : 0"},
      {9000, "2 : 30 : 0"}};
  for (auto [seconds, title] : readings) {
    F().clock.micros = start + seconds * 1'000'000;
    w.Timer9().Fire();  // one tick, however long since the last
    EXPECT_EQ(w.Title(), std::string("Vardenmoor Version 4.0  - Study Timer:  ") + title);
  }
  w.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Hours || ':' || Minutes FROM Chapters WHERE Chapter = 'Pumps'"), "4:20");
}

TEST_F(Drill, TheVerdictIsSpokenForTheQuestionAnswered) {
  struct Case {
    const char* mode;
    char choice;
    std::vector<std::string> spoken;
  };
  const std::vector<std::string> readNext = {"! ",  Q(3, "Question"), "A!", "residual pressure.", "B!",
                                             "net pump discharge pressure.", "C!", "static pressure.", "D!",
                                             "flow pressure."};
  auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> wrong = {"Incorrect!", "The Correct Answer was C!", "positive-displacement pump"};
  const Case cases[] = {
      {kBypass, 'A', then({"! "}, wrong)},
      {kBypass, 'C', {"! ", "Correct!"}},
      // The next question is read first, then the verdict on the one answered.
      {kTurbo, 'A', then(then({"! "}, readNext), wrong)},
      {kDontTell, 'C', then(then({"! "}, readNext), {"Correct!"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.choice);
    auto& w = Open("Pumps", c.mode);
    w.Show();
    QTest::mouseClick(w.lblSpeak().widget(), Qt::LeftButton);  // "Use Voice Assist"
    ASSERT_TRUE(w.chkSpeak().Value());
    Spoken();
    (c.choice == 'A' ? w.optA() : w.optC()).SetValue(true);
    EXPECT_EQ(Spoken(), c.spoken);
    w.Close();
    DoEvents();
  }

  // Without voice assist only the stop of the answer button reaches speech.
  auto& w = Open("Pumps", kBypass);
  w.Show();
  QTest::mouseClick(w.lblSpeak().widget(), Qt::LeftButton);
  QTest::mouseClick(w.lblSpeak().widget(), Qt::LeftButton);
  EXPECT_FALSE(w.chkSpeak().Value());
  Spoken();
  w.optA().SetValue(true);
  EXPECT_EQ(Spoken(), std::vector<std::string>{"! "});
}

TEST_F(Drill, ReadingAloudInTheAnswerModes) {
  auto& w = Open("Pumps", kUse);
  w.cmdLast().Push();
  w.cmdPrevious().Push();  // question 5: choice D is "All the above."
  Spoken();
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! ", Q(5, "Question"), "A!", "primed.", "B!", "tight.", "C!",
                                                "cool.", "D!", "All the above.."}));
  w.cmdStop().Push();
  EXPECT_EQ(Spoken(), std::vector<std::string>{"! "});

  // Only the correct answer, after what is being said; "All the above." reads all four.
  w.RunMenuHandler("OptionShowCorrect");
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(),
            (std::vector<std::string>{Q(5, "Question"), "primed.", "tight.", "cool.", "All the above.."}));
  w.cmdNext().Push();  // question 7, correct letter A
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{Q(7, "Question"), "pressure surges."}));
}

TEST_F(Drill, CheatRevealsTheScoreAfterAQuestionAndNotesShowTheMemory) {
  auto& w = Open("Pumps", kDontTell);
  const std::string question =
      "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ";
  F().messages.Answer(false);
  w.cmdCheat().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{question});
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You are truly bold?"});
  EXPECT_FALSE(w.grp1().Visible());
  F().messages.Answer(true);
  w.cmdCheat().Push();
  EXPECT_EQ(F().messages.shown.back(), "I am disappointed");
  EXPECT_TRUE(w.grp1().Visible());
  EXPECT_EQ(w.cmdCheat().Caption(), "Hide score?");
  w.cmdCheat().Push();  // hides without asking
  EXPECT_EQ(F().messages.asked.size(), 2u);
  EXPECT_FALSE(w.grp1().Visible());
  EXPECT_EQ(w.cmdCheat().Caption(), "Cheat");

  w.cmdNotes().Push();
  EXPECT_TRUE(w.grpNotes().Visible());
  EXPECT_TRUE(w.grp2().Visible());
  EXPECT_FALSE(w.cmdCopy().Visible());  // the editor is locked
  EXPECT_EQ(w.txtNotes().Text(), Q(1, "Memo"));
  w.cmdNotes().Push();
  EXPECT_FALSE(w.grpNotes().Visible());
  EXPECT_FALSE(w.grp2().Visible());
}

TEST_F(Drill, HelpMenuAndReviewButton) {
  auto& w = Open("All", kUse);
  w.Show();
  for (auto* item : {&w.HelpQuillstoneWebsite(), &w.HelpDownloadQuillstoneUserGuide(), &w.Help_Videos()}) {
    ASSERT_TRUE(item->Available()) << item->Name();
    item->Invoke();
  }
  // The website item and the user guide item open the same address.
  ASSERT_EQ(F().system.urls.size(), 3u);
  EXPECT_EQ(F().system.urls[0], F().system.urls[1]);
  EXPECT_NE(F().system.urls[2], F().system.urls[0]);
  w.HelpAboutLanyard55().Invoke();
  EXPECT_TRUE(ui::frmAbout().Visible());

  w.cmdReview1().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{
                                    "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature"});
}

TEST_F(Drill, ExitStoresTheSessionAndReturnsToTheHub) {
  auto& w = Open("Pumps", kBypass);
  ui::frmContents().Hide();
  w.Show();
  w.optA().SetValue(true);  // question 1 wrong
  w.cmdNext().Push();
  Settle();
  w.optB().SetValue(true);  // question 3 right
  w.cmdNext().Push();
  Settle();
  w.optC().SetValue(true);  // question 4 right: 2 of 3
  ASSERT_EQ(w.txtScore().Text(), "66");
  F().clock.micros += 75 * kSecond;
  w.Timer1().Fire();
  F().clock.micros += (2 * 3600 + 30 * 60 - 75) * kSecond;
  w.Timer9().Fire();  // 2 hours 30 minutes of study
  w.cmdRead().Push();
  Spoken();

  // The reading stops with the session, without a word more.
  w.cmdExit().Push();
  EXPECT_TRUE(Spoken().empty());
  EXPECT_TRUE(F().speech.queue.empty());
  // The last session.
  const std::pair<const char*, const char*> settings[] = {
      {"Correct", "2"},   {"Incorrect", "1"},  {"Score", "66"},
      {"Count", "3"},     {"balloon", "150:00"}, {"Date1", "Sunday, December 13, 2026"},
      {"Time1", "1:05:09 PM"}, {"Total", "3"},  {"Chapter", "Pumps"}};
  for (auto [column, value] : settings)
    EXPECT_EQ(docs.Value(std::string("SELECT ") + column + " FROM Settings1"), value) << column;
  // A better score than the stored 60, and the study time, go to the chapter.
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "66");
  EXPECT_EQ(docs.Value("SELECT Hours || ':' || Minutes FROM Chapters WHERE Chapter = 'Pumps'"), "4:20");
  // The score history, and no session marks left.
  EXPECT_EQ(docs.Count("Remember"), 1);
  EXPECT_EQ(docs.Value("SELECT Score || '|' || Chapter || '|' || Date FROM Remember"), "66|Pumps|12/13/2026");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Mark WHERE XX <> ''"), "0");
  // Back at the hub, which shows the session's chapter.
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_TRUE(ui::frmContents().Visible());
  EXPECT_EQ(ui::frmContents().txtK().Text(), "Pumps");
  EXPECT_EQ(ui::frmContents().txtLastScore().Text(), "66");
}

// Questions that share an ID (a bank made elsewhere) are each answered in
// their own right, also after the list is read again in the same session.
TEST_F(Drill, QuestionsSharingAnIDCountEachAcrossTheListReadAgain) {
  docs.Exec("UPDATE Questions SET ID = '1' WHERE Chapter = 'Pumps'");
  auto& w = Open("Pumps", kBypass);
  w.optC().SetValue(true);  // Pumps 1: C, right
  w.QuestionsResetToDisplayBothLevels().Invoke();
  Settle();
  ASSERT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.lblX().Text(), "X") << "the question answered keeps its mark";
  w.cmdNext().Push();
  Settle();
  EXPECT_EQ(w.lblX().Text(), "") << "another question of the same ID is not answered yet";
  w.optB().SetValue(true);  // Pumps 2: B, right
  w.cmdNext().Push();
  Settle();
  w.optA().SetValue(true);  // Pumps 3: "c", wrong
  EXPECT_EQ(w.txtCount1().Text(), "3");
  w.FileExit().Invoke();
  EXPECT_EQ(docs.Value("SELECT Score || '|' || Count FROM Settings1"), "66|3");
}

// A session over the whole bank is stored under "All", with the number of the
// question shown in the bank; no chapter gets its score.
TEST_F(Drill, ExitAfterAllChaptersNamesTheQuestionShownAndCreditsNoChapter) {
  auto& w = Open("All", kUse);
  w.cmdNext().Push();  // Ladders 1, number 2 in the bank
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  ASSERT_TRUE(w.FileExit().Available());
  w.FileExit().Invoke();
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Total || '|' || Score || '|' || Count FROM Settings1"),
            "All|2|100|1");
  EXPECT_EQ(docs.Value("SELECT Score || '|' || Chapter FROM Remember"), "100|All");
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Ladders'"), "E");
  EXPECT_EQ(docs.Value("SELECT Line || '|' || Hours || '|' || Minutes FROM Chapters WHERE Chapter = 'Pumps'"),
            "60|1|50");
}

// The stored high score and the session score compare as numbers; "E" and
// empty count 0, and an equal score is not passed.
TEST_F(Drill, OnlyABetterScoreBecomesTheHighScore) {
  // Pumps answers C B c D A; each letter answers one question and steps on.
  const struct {
    const char *stored, *letters, *session;
    bool passed;
  } cases[] = {{"60", "CBA", "66", true}, {"66", "CBA", "66", false}, {"80", "CA", "50", false},
               {"E", "A", "0", true},     {"", "A", "0", true},        {"E", "", "", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " against " + c.letters);
    docs.Exec(std::string("UPDATE Chapters SET Line = '") + c.stored + "' WHERE Chapter = 'Pumps'");
    auto& w = Open("Pumps", kBypass);
    for (char letter : std::string(c.letters)) {
      (letter == 'A' ? w.optA() : letter == 'B' ? w.optB() : w.optC()).SetValue(true);
      w.cmdNext().Push();
    }
    w.cmdExit().Push();
    EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), c.passed ? c.session : c.stored);
    DoEvents();
  }
  // A session with nothing answered adds no row to the score history.
  EXPECT_EQ(docs.Count("Remember"), int(std::size(cases)) - 1);
}

// With visible controls only: the window drills Pumps while the hub, beside
// it, shows Ladders. The score of 50 is below Pumps' stored 80 and lowers
// nothing; the study time goes to Pumps.
TEST_F(Drill, TheHighScoreAndStudyTimeGoToTheChapterDrilled) {
  docs.Exec("UPDATE Chapters SET Line = '80' WHERE Chapter = 'Pumps'");
  auto& hub = ui::frmContents();
  hub.Show();
  hub.List1().SetListIndex(0);
  hub.cmdLoadChapter().Push();
  hub.Show();
  hub.List1().SetListIndex(1);
  ASSERT_EQ(hub.txtChapter().Text(), "Ladders");
  auto& w = ui::frmMain();
  ASSERT_EQ(w.txtK().Text(), "Pumps");
  w.optC().SetValue(true);  // question 1 right
  w.cmdAnswer2().Push();
  w.cmdNext().Push();
  w.optA().SetValue(true);  // question 3 wrong
  w.cmdAnswer2().Push();
  ASSERT_EQ(w.txtScore().Text(), "50");
  F().clock.micros += 15 * 60 * kSecond;
  w.cmdExit().Push();

  EXPECT_EQ(docs.Value("SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') FROM Chapters"),
            "Pumps:80:2:5 Ladders:E:: Empty Chapter:E::");
  EXPECT_EQ(hub.txtK().Text(), "Pumps");
  EXPECT_EQ(hub.txtLastScore().Text(), "80");
  EXPECT_EQ(hub.lblScore().Text(), "High Score -->");
}

// A chapter chosen in the window's own list is the chapter drilled: a better
// score and the study time go to it, and the chapter the window opened on
// keeps its own.
TEST_F(Drill, AfterAChapterChangeTheScoreAndTimeGoToTheNewChapter) {
  auto& hub = ui::frmContents();
  hub.Show();
  hub.List1().SetListIndex(0);  // Pumps, high score 60
  hub.cmdLoadChapter().Push();
  auto& w = ui::frmMain();
  ASSERT_EQ(w.txtK().Text(), "Pumps");
  w.cmb1().SetListIndex(2);  // Ladders
  w.optA().SetValue(true);   // Ladders 1 right
  w.cmdAnswer2().Push();
  ASSERT_EQ(w.txtScore().Text(), "100");
  F().clock.micros += 65 * 60 * kSecond;
  w.cmdExit().Push();

  EXPECT_EQ(docs.Value("SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') FROM Chapters"),
            "Pumps:60:1:50 Ladders:100:1:5 Empty Chapter:E::");
  EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Score FROM Settings1"), "Ladders|100");
  EXPECT_EQ(hub.txtK().Text(), "Ladders");
  EXPECT_EQ(hub.txtLastScore().Text(), "100");
}

// The score is the whole percent in whole numbers, the fraction dropped:
// 97 right of 97 is 100, 97 of 194 is 50. The chapter is larger than the
// Mark table, so every answer beyond its rows counts too.
TEST_F(Drill, TheScoreIsTheExactWholePercent) {
  std::string sql;
  for (int i = 1; i <= 194; ++i)
    sql += "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, X, Snoop, Remember) VALUES ('" +
           std::to_string(100 + i) + "', 'Big " + std::to_string(i) + "', 'A', '" + std::to_string(i) +
           "', 'a', 'b', 'c', 'd', 'Big', '" + std::to_string(100 + i) + "', '', '', 'R');";
  sql += "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('4', 'Big', 'E', '', '');";
  docs.Exec(sql);
  auto& w = Open("Big", kTurbo);
  for (int i = 1; i <= 194; ++i) {
    (i <= 97 ? w.optA() : w.optB()).SetValue(true);
    if (i == 97) {
      EXPECT_EQ(w.txtScore().Text(), "100");
    }
    DoEvents();
  }
  EXPECT_EQ(w.txtCorrect().Text(), "97");
  EXPECT_EQ(w.txtIncorrect().Text(), "97");
  EXPECT_EQ(w.txtCount1().Text(), "194");
  EXPECT_EQ(w.txtScore().Text(), "50");
  w.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Score || '|' || Count FROM Settings1"), "50|194");
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Big'"), "50");
}

// A drill that found nothing closes the window, and its session's end
// clears the marks; a new window's first answers count.
TEST_F(Drill, ANewWindowStartsWithClearSessionMarks) {
  auto& first = Open("Ladders", kBypass);
  first.optA().SetValue(true);  // Ladders 1, position 1
  ASSERT_EQ(MarkOf(1), "X");
  first.cmdResume3().Push();
  ASSERT_FALSE(QuestionWindowOpen());  // refused: nothing missed in Ladders
  EXPECT_EQ(MarkOf(1), "");
  DoEvents();

  auto& w = Open("Pumps", kBypass);
  EXPECT_EQ(MarkOf(1), "");
  EXPECT_EQ(w.lblX().Text(), "");
  w.optC().SetValue(true);  // right
  EXPECT_EQ(w.txtCorrect().Text(), "1");
  EXPECT_EQ(w.txtCount1().Text(), "1");
  EXPECT_EQ(w.txtScore().Text(), "100");
  EXPECT_EQ(MarkOf(1), "X");
}

}  // namespace
}  // namespace drill_test
