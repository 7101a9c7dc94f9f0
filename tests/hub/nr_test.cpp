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
  // The chapter, not the whole bank; the hub shows what it showed.
  EXPECT_EQ(w.txtK().Text(), "NR - All Categories");
  EXPECT_EQ(w.txtChapter().Text(), "Ladders");
  EXPECT_TRUE(w.Visible());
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
  EXPECT_EQ(w.txtK().Text(), "NR - Trauma");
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
