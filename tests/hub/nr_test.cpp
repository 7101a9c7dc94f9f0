// The simulated-exam launcher: its categories and their high scores, the
// average and total, and the launch of a category chapter.

#include "contents/frmNR.h"
#include "hub.h"

using namespace hub_test;
using testing_support::F;

namespace {

const char* kCategories[] = {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                             "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"};

Launcher& OpenLauncher(Hub& w) {
  w.cmdNR().Push();
  return ui::frmNR();
}

TEST_F(HubTest, TheLauncherListsTheSixCategoriesWithTheirHighScores) {
  Hub& w = Open();
  Launcher& nr = OpenLauncher(w);
  EXPECT_TRUE(nr.Visible());
  EXPECT_EQ(nr.Title(), "National Registry Simulated Exam");
  EXPECT_EQ(nr.Width(), 996);
  EXPECT_EQ(nr.Height(), 365);
  EXPECT_FALSE(nr.Resizeable());
  ASSERT_EQ(nr.List1().ListCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(nr.List1().List(i), kCategories[i]);
  EXPECT_EQ(nr.List1().ListIndex(), -1);
  EXPECT_EQ(nr.txtChapter().Text(), "");
  EXPECT_EQ(nr.txtK().Text(), "Hose");  // the hub's key
  // 80, 75, 90, 60 and 71 average 75 (376 / 5); with 88 over all categories
  // the total is 81 ((75 + 88) / 2).
  std::vector<std::string> scores;
  for (auto* f : {&nr.txt1(), &nr.txt2(), &nr.txt3(), &nr.txt4(), &nr.txt5(), &nr.txtScore1()})
    scores.push_back(f->Text());
  EXPECT_EQ(scores, (std::vector<std::string>{"80", "75", "90", "60", "71", "88"}));
  EXPECT_EQ(nr.txtScore().Text(), "75");
  EXPECT_EQ(nr.txtTotal().Text(), "81");
  EXPECT_TRUE(w.Visible());
}

struct ScoreCase {
  std::vector<const char*> lines;  // Chapters.Line of the six, nullptr: no row
  const char *average, *total;
};

// The average always divides by five; "E" and the empty text count 0, but an
// all-categories "E" is not empty and halves the average.
const ScoreCase kScores[] = {
    {{"E", "E", "E", "E", "E", "E"}, "0", "0"},
    {{"80", "75", "90", "60", "71", ""}, "75", "75"},
    {{"80", "75", "90", "60", "71", "E"}, "75", "37"},
    {{"", "E", "90", "60", "71", "88"}, "44", "66"},
    {{"100", "100", "100", "100", "99", "100"}, "99", "99"},
    {{nullptr, "75", "90", "60", "71", "88"}, "59", "73"},
};

TEST_F(HubTest, TheAverageAndTheTotalOfTheCategories) {
  Hub& w = Open();
  for (const ScoreCase& c : kScores) {
    SCOPED_TRACE(std::string(c.average) + " / " + c.total);
    for (int i = 0; i < 6; ++i) {
      docs.Exec(std::string("DELETE FROM Chapters WHERE Chapter = '") + kCategories[i] + "'");
      if (c.lines[i])
        docs.Exec(std::string("INSERT INTO Chapters (Chapter, Line) VALUES ('") + kCategories[i] + "', '" +
                  c.lines[i] + "')");
    }
    Launcher& nr = OpenLauncher(w);
    std::vector<std::string> scores;
    for (auto* f : {&nr.txt1(), &nr.txt2(), &nr.txt3(), &nr.txt4(), &nr.txt5(), &nr.txtScore1()})
      scores.push_back(f->Text());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(scores[i], c.lines[i] ? c.lines[i] : "");
    EXPECT_EQ(nr.txtScore().Text(), c.average);
    EXPECT_EQ(nr.txtTotal().Text(), c.total);
    nr.Close();
    platform::DoEvents();
  }
}

TEST_F(HubTest, LaunchingAChapterHandsItToTheQuestionWindow) {
  Hub& w = Open();
  Choose(w, "Ladders");
  Launcher& nr = OpenLauncher(w);
  nr.cmdLaunch().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Please Select A Chapter"});
  EXPECT_TRUE(IsOpen<Launcher>());
  EXPECT_FALSE(IsOpen<Main>());

  // A selection reads the scores afresh: a drill may have stored one meanwhile.
  docs.Exec("UPDATE Chapters SET Line = '92' WHERE Chapter = 'NR - All Categories'");
  nr.List1().SetListIndex(5);
  EXPECT_EQ(nr.txtChapter().Text(), "NR - All Categories");
  EXPECT_EQ(nr.txtK().Text(), "NR - All Categories");
  EXPECT_EQ(nr.txtScore1().Text(), "92");
  // Clearing the selection refuses the launch again.
  nr.List1().SetListIndex(-1);
  nr.cmdLaunch().Push();
  EXPECT_EQ(F().messages.shown.size(), 2u);

  nr.List1().SetListIndex(5);
  nr.cmdLaunch().Push();
  EXPECT_FALSE(IsOpen<Launcher>());
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_TRUE(ui::frmMain().Visible());
  // The chapter, not the whole bank; the hub keeps its selection.
  EXPECT_EQ(ui::frmMain().txtK().Text(), "NR - All Categories");
  EXPECT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtChapter().Text(), "Ladders");
  EXPECT_EQ(w.List1().Text(), "Ladders");
  EXPECT_TRUE(w.Visible());
}

// A launched category is the chapter drilled: its stored high score is the
// one compared with, whatever chapter the hub shows, so a lower session
// score leaves it and a better one replaces it.
TEST_F(HubTest, ALaunchedDrillNeverLowersTheCategorysHighScore) {
  docs.Exec(
      "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, X, Snoop, Remember) VALUES "
      "('101', 'Trauma 1', 'A', '1', 'a', 'b', 'c', 'd', 'NR - Trauma', '101', '', '', 'R'), "
      "('102', 'Trauma 2', 'A', '2', 'a', 'b', 'c', 'd', 'NR - Trauma', '102', '', '', 'R')");
  Hub& w = Open();
  Choose(w, "Ladders");  // high score "E"
  struct Session {
    std::vector<char> choices;
    const char *score, *stored;
  };
  for (const Session& s : {Session{{'A', 'B'}, "50", "90"}, Session{{'A', 'A'}, "100", "100"}}) {
    SCOPED_TRACE(s.score);
    Launcher& nr = OpenLauncher(w);
    nr.List1().SetListIndex(2);  // NR - Trauma, 90 stored
    nr.cmdLaunch().Push();
    Main& q = ui::frmMain();
    for (size_t i = 0; i < s.choices.size(); ++i) {
      if (i) q.cmdNext().Push();
      (s.choices[i] == 'A' ? q.optA() : q.optB()).SetValue(true);
      q.cmdAnswer2().Push();
    }
    ASSERT_EQ(q.txtScore().Text(), s.score);
    q.cmdExit().Push();
    EXPECT_EQ(Chapters("Line", "NR - Trauma"), s.stored);
    EXPECT_EQ(Chapters("Line", "Ladders"), "E");
    platform::DoEvents();
  }
}

TEST_F(HubTest, TheLaunchersDoubleClickExitAndRead) {
  Hub& w = Open();
  Launcher& nr = OpenLauncher(w);
  nr.cmdRead().Push();
  ASSERT_EQ(F().speech.calls.size(), 1u);
  EXPECT_EQ(F().speech.calls[0].text, nr.txtRead().Text());
  EXPECT_FALSE(F().speech.calls[0].interrupt);
  EXPECT_NE(nr.txtRead().Text().find("National Registry"), std::string::npos);

  w.Hide();
  nr.cmdExit().Push();
  EXPECT_FALSE(IsOpen<Launcher>());
  EXPECT_TRUE(w.Visible());

  Launcher& again = OpenLauncher(w);
  again.List1().SetListIndex(2);
  again.List1().Fire("DoubleClick");
  EXPECT_FALSE(IsOpen<Launcher>());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "NR - Trauma");
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_TRUE(ui::frmMain().Visible());
}

TEST(Launcher, WithoutTheBankItSaysSoAndQuits) {
  testing_support::TempDocuments docs("hub");
  ui::frmContents();  // the bank is there while the hub opens
  testing_support::TempDocuments gone("hub", testing_support::TempDocuments::Variant::NoFile);
  ui::frmNR();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Cannot open the database.  Aborting."});
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

}  // namespace
