// Moving through the list with the session marks in step, the end of the
// list, the contextual click, another chapter from the window's own list,
// and the question's picture, video and teaching-text buttons.

#include <QTest>

#include "app/menubars.h"
#include "app/pictures.h"
#include "drill_support.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/picture.h"

namespace drill_test {
namespace {

using platform::DoEvents;

TEST_F(Drill, OpensOnTheHubsChapterAtItsFirstQuestion) {
  auto& w = Open("pumps", kUse);  // the key matches without regard to case
  EXPECT_EQ(w.txtK().Text(), "pumps");
  EXPECT_EQ(w.txtQuestion().Text(), Q(1, "Question"));
  EXPECT_EQ(w.txtC().Text(), "positive-displacement pump");
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtCount().Text(), "5");
  EXPECT_EQ(w.txtSqlCall().Text(), "7");
  EXPECT_EQ(w.ProgressBar1().Maximum(), 5);
  EXPECT_EQ(w.txtKey().Text(), "1");
  EXPECT_EQ(w.lblX().Text(), "");
  for (auto* f : {&w.txtCorrect(), &w.txtIncorrect(), &w.txtCount1(), &w.txtScore()}) EXPECT_EQ(f->Text(), "0");
  EXPECT_EQ(w.lblDate().Text(), "Sunday, December 13, 2026");
  EXPECT_EQ(w.lblTime().Text(), "1:05:09 PM");
  EXPECT_EQ(w.txtTimer2().Text(), "00:00");
  ASSERT_EQ(w.cmb1().ListCount(), 4);
  EXPECT_EQ(w.cmb1().List(1), "Pumps");
  EXPECT_EQ(w.cmb1().List(3), "Empty Chapter");
  EXPECT_EQ(w.cmb1().Text(), "List Of Chapters");
  EXPECT_TRUE(w.RenumberQuestions().Visible());
  EXPECT_FALSE(w.RenumberDatabase().Visible());
  EXPECT_TRUE(w.OptionsReviewMode().Visible());
  EXPECT_TRUE(w.Visible());  // shown, as the hub shows it
  // While it is open the window takes a random test's count.
  ASSERT_EQ(app::GetRandomTestHost(), static_cast<app::RandomTestHost*>(&w));
  app::GetRandomTestHost()->SetInput("12");
  EXPECT_EQ(w.txtInput().Text(), "12");
  w.Close();
  EXPECT_EQ(app::GetRandomTestHost(), nullptr);
}

TEST_F(Drill, TheOpeningAppliesTheStoredAnswerMode) {
  struct Case {
    const char* mode;
    const char* hiddenItem;  // "" when all four are offered
    bool answerButton, cheat, score;
    std::vector<bool> choices;  // txtA to txtD
  };
  const Case cases[] = {
      {kUse, "mnuUserAnswerButton", true, false, true, {true, true, true, true}},
      {kBypass, "mnuBipassAnswerButton", false, false, true, {true, true, true, true}},
      {kTurbo, "OptionsTurboAnswer", false, false, true, {true, true, true, true}},
      {kDontTell, "OptionsDontTell", false, true, false, {true, true, true, true}},
      {kShowOnly, "", false, true, true, {false, false, true, false}},  // correct letter C
      {"", "", false, true, true, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto& w = Open("Pumps", c.mode);
    EXPECT_EQ(w.txtOption().Text(), c.mode);
    for (auto* item : {&w.mnuUserAnswerButton(), &w.mnuBipassAnswerButton(), &w.OptionsTurboAnswer(), &w.OptionsDontTell()})
      EXPECT_EQ(item->Visible(), item->Name() != c.hiddenItem) << item->Name();
    EXPECT_TRUE(w.OptionShowCorrect().Visible());
    EXPECT_EQ(w.cmdAnswer2().Visible(), c.answerButton);
    EXPECT_EQ(w.cmdCheat().Visible(), c.cheat);
    EXPECT_EQ(w.grp1().Visible(), c.score);
    EXPECT_EQ((std::vector<bool>{w.txtA().Visible(), w.txtB().Visible(), w.txtC().Visible(), w.txtD().Visible()}),
              c.choices);
    w.Close();
    DoEvents();
  }
}

TEST_F(Drill, ChoosingAModeStoresItAndSetsTheWindowAtOnce) {
  struct Case {
    const char* item;
    const char* mode;
    bool answerButton, cheat, score;
  };
  const Case cases[] = {
      {"mnuBipassAnswerButton", kBypass, false, false, true}, {"OptionsDontTell", kDontTell, false, true, false},
      {"OptionsTurboAnswer", kTurbo, false, false, true},     {"OptionShowCorrect", kShowOnly, false, false, true},
      {"mnuUserAnswerButton", kUse, true, false, true},
  };
  auto& w = Open("Pumps", kUse);
  w.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    platform::MenuItem& item = *ui::MenuBar2().Child(c.item);
    ASSERT_TRUE(item.Available());
    item.Invoke();
    EXPECT_EQ(docs.Value("SELECT state FROM Settings1"), c.mode);
    EXPECT_EQ(w.txtOption().Text(), c.mode);
    for (auto* other : {&w.mnuUserAnswerButton(), &w.mnuBipassAnswerButton(), &w.OptionsTurboAnswer(), &w.OptionsDontTell()})
      EXPECT_EQ(other->Visible(), other != &item) << other->Name();
    EXPECT_EQ(w.cmdAnswer2().Visible(), c.answerButton);
    EXPECT_EQ(w.cmdCheat().Visible(), c.cheat);
    EXPECT_EQ(w.grp1().Visible(), c.score);
    // Only the correct choice (C) in "Show Only Correct Answer"; all four otherwise.
    EXPECT_EQ(w.txtA().Visible(), std::string(c.mode) != kShowOnly);
    EXPECT_TRUE(w.txtC().Visible());
  }
}

// Without the settings row (a bank made elsewhere) none is made: the mode
// chosen holds for this run, and the user hears it was not kept.
TEST_F(Drill, AModeChosenWithoutTheSettingsRowHoldsAndIsToldNotKept) {
  auto& w = Open("Pumps", kUse);
  w.Show();
  docs.Exec("DELETE FROM Settings1");
  ui::MenuBar2().Child("OptionsTurboAnswer")->Invoke();
  EXPECT_EQ(w.txtOption().Text(), kTurbo);
  EXPECT_FALSE(w.cmdAnswer2().Visible());
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The answer mode could not be saved: its row is missing from the question bank."});
  EXPECT_EQ(docs.Count("Settings1"), 0);
}

TEST_F(Drill, StepsKeepTheSessionMarksInStep) {
  auto& w = Open("Pumps", kUse);
  auto at = [&](const char* set, int id, const char* key, const char* mark) {
    EXPECT_EQ(w.txtSet().Text(), set);
    EXPECT_EQ(w.txtQuestion().Text(), Q(id, "Question"));
    EXPECT_EQ(w.txtKey().Text(), key);
    EXPECT_EQ(w.lblX().Text(), mark);
    EXPECT_EQ(w.ProgressBar1().Value(), std::stoi(set));
  };
  w.cmdNext().Push();
  at("2", 3, "2", "");
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();  // position 2 answered
  EXPECT_EQ(MarkOf(2), "X");
  w.cmdNext().Push();
  at("3", 4, "3", "");
  w.cmdPrevious().Push();
  at("2", 3, "2", "X");
  w.cmdLast().Push();
  at("5", 7, "5", "");
  F().messages.shown.clear();
  w.cmdNext().Push();  // the last question stays
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"This is the last question."});
  at("5", 7, "5", "");
  w.cmdFirst().Push();
  at("1", 1, "1", "");
  w.cmdPrevious().Push();  // the first stays
  at("1", 1, "1", "");
  // Answering after the moves marks the position on screen.
  w.cmdLast().Push();
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  EXPECT_EQ(MarkOf(5), "X");
  EXPECT_EQ(w.txtCount1().Text(), "2");
}

// With all chapters loaded Last walks the session marks to the last position as well.
TEST_F(Drill, LastOverAllChaptersKeepsTheMarksInStep) {
  auto& w = Open("All", kUse);
  EXPECT_EQ(w.txtCount().Text(), "7");
  EXPECT_TRUE(w.RenumberDatabase().Visible());
  EXPECT_FALSE(w.RenumberQuestions().Visible());
  EXPECT_FALSE(w.OptionsReviewMode().Visible());
  EXPECT_FALSE(w.bar3().Visible());
  w.cmdNext().Push();
  w.cmdNext().Push();
  w.cmdLast().Push();
  EXPECT_EQ(w.txtSet().Text(), "7");
  EXPECT_EQ(w.txtKey().Text(), "7");
  w.optB().SetValue(true);
  w.cmdAnswer2().Push();
  EXPECT_EQ(MarkOf(7), "X");
  EXPECT_EQ(MarkOf(3), "");
}

// A bank that grew: the Mark table has rows for positions 1 to 3 only, the
// chapter five questions. The cursor never runs past the table's ends, the
// rows that exist stay in step, and answers beyond the table count once.
TEST_F(Drill, TheMarksStayInStepWhenTheMarkTableIsShorterThanTheList) {
  docs.Exec("DELETE FROM Mark WHERE CAST(ID AS INTEGER) > 3");
  auto& w = Open("Pumps", kBypass);
  auto at = [&](const char* set, int id, const char* key, const char* mark) {
    EXPECT_EQ(w.txtSet().Text(), set);
    EXPECT_EQ(w.txtQuestion().Text(), Q(id, "Question"));
    EXPECT_EQ(w.txtKey().Text(), key);
    EXPECT_EQ(w.lblX().Text(), mark);
  };
  for (int i = 0; i < 4; ++i) w.cmdNext().Push();
  at("5", 7, "", "");
  w.optA().SetValue(true);  // position 5, right: counted, kept without a Mark row
  Settle();
  EXPECT_EQ(w.txtCount1().Text(), "1");
  EXPECT_EQ(w.lblX().Text(), "X");
  w.optB().SetValue(true);  // answered again: counts nothing
  Settle();
  EXPECT_EQ(w.txtCorrect().Text(), "1");
  EXPECT_EQ(w.txtIncorrect().Text(), "0");
  EXPECT_EQ(w.txtCount1().Text(), "1");

  w.cmdPrevious().Push();
  at("4", 5, "", "");
  w.cmdPrevious().Push();
  at("3", 4, "3", "");
  w.optC().SetValue(true);  // position 3 marks Mark row 3
  Settle();
  EXPECT_EQ(MarkOf(3), "X");
  EXPECT_EQ(w.txtCount1().Text(), "2");
  w.cmdNext().Push();
  w.cmdNext().Push();
  at("5", 7, "", "X");
  w.cmdFirst().Push();
  at("1", 1, "1", "");
  w.cmdLast().Push();
  at("5", 7, "", "X");
  w.cmdPrevious().Push();
  w.cmdPrevious().Push();
  at("3", 4, "3", "X");
  EXPECT_EQ(docs.Value("SELECT group_concat(ID || XX, ',') FROM Mark"), "1,2,3X");
}

// A window that closed without its session end leaves marks behind (a NULL
// among them); the next window clears them as it opens, so that its first
// answer counts.
TEST_F(Drill, MarksLeftBehindAreClearedWhenTheWindowOpens) {
  docs.Exec("UPDATE Mark SET XX = 'X' WHERE ID IN ('1', '2'); UPDATE Mark SET XX = NULL WHERE ID = '3'");
  auto& w = Open("Pumps", kBypass);
  EXPECT_EQ(w.lblX().Text(), "");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Mark WHERE XX IS NOT ''"), "0");
  w.optA().SetValue(true);
  Settle();
  EXPECT_EQ(w.txtCount1().Text(), "1");
  EXPECT_EQ(MarkOf(1), "X");
}

// One answer's writes are one transaction: when the session mark cannot be
// written, the question's marks are not left half-stored either.
TEST_F(Drill, AnAnswerWhoseMarkFailsStoresNothing) {
  docs.Exec("CREATE TRIGGER NoMarks BEFORE UPDATE ON Mark BEGIN SELECT RAISE(ABORT, 'read only'); END;");
  auto& w = Open("Pumps", kBypass);
  w.optA().SetValue(true);  // question 1, wrong
  EXPECT_EQ(w.txtSA().Text(), "Incorrect");
  EXPECT_EQ(Q(1, "X") + Q(1, "Elephant") + Q(1, "E") + Q(1, "Snoop") + Q(1, "Remember"), "R");
  EXPECT_EQ(MarkOf(1), "");
  // The bank takes the next answer once the mark can be written again.
  docs.Exec("DROP TRIGGER NoMarks");
  w.cmdNext().Push();
  Settle();
  w.optA().SetValue(true);  // question 3, wrong
  EXPECT_EQ(Q(3, "X") + Q(3, "Snoop") + Q(3, "Remember"), "XAX");
  EXPECT_EQ(MarkOf(2), "X");
}

TEST_F(Drill, TheLastQuestionInDontTellRevealsTheScore) {
  auto& w = Open("Pumps", kDontTell);
  EXPECT_FALSE(w.grp1().Visible());
  w.cmdLast().Push();
  w.optB().SetValue(true);  // answers, then tries to step on
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"This is the last question."});
  EXPECT_TRUE(w.grp1().Visible());
  EXPECT_FALSE(w.cmdCheat().Visible());
  EXPECT_EQ(w.txtSet().Text(), "5");
}

TEST_F(Drill, AContextualClickOnTheBackgroundMovesOnWhileLocked) {
  auto& w = Open("Pumps", kUse);
  w.Show();
  const QPoint background(1000, 700);
  QTest::mouseClick(w.content(), Qt::LeftButton, {}, background);
  EXPECT_EQ(w.txtSet().Text(), "1");
  QTest::mouseClick(w.content(), Qt::RightButton, {}, background);
  EXPECT_EQ(w.txtSet().Text(), "2");
  w.QuestionsUnlockQuestions().Invoke();
  ASSERT_EQ(w.lblState().Text(), "Unlocked");
  QTest::mouseClick(w.content(), Qt::RightButton, {}, background);
  EXPECT_EQ(w.txtSet().Text(), "2");
}

// A press on a control is that control's alone: while locked, a contextual
// click on any control without a mouse handler of its own (a button, a field,
// a label, a group box, the answer canvas) stays on the question.
TEST_F(Drill, AContextualClickOnAnyControlStaysOnTheQuestionWhileLocked) {
  auto& w = Open("Pumps", kUse);
  w.Show();
  ASSERT_EQ(w.lblState().Text(), "Locked");
  int clicked = 0;
  for (const auto& c : w.Controls()) {
    QWidget* widget = c->widget();
    if (!widget || !widget->isVisibleTo(w.content()) || c->IsWired("MouseDown")) continue;
    SCOPED_TRACE(c->Name());
    QTest::mouseClick(widget, Qt::RightButton);
    ++clicked;
    EXPECT_EQ(w.txtSet().Text(), "1");
    EXPECT_EQ(w.txtQuestion().Text(), Q(1, "Question"));
  }
  EXPECT_GT(clicked, 30);
  EXPECT_EQ(w.lblState().Text(), "Locked");
  EXPECT_TRUE(F().messages.shown.empty());
}

// In Turbo-Answer a contextual click on a letter answers it, as a click does,
// and the answer's own step is the only one.
TEST_F(Drill, InTurboAContextualClickOnALetterAnswersAndStepsOnce) {
  auto& w = Open("Pumps", kTurbo);
  w.Show();
  QTest::mouseClick(w.lblA().widget(), Qt::RightButton);
  EXPECT_EQ(w.txtSet().Text(), "2");
  QTest::mouseClick(w.lblA().widget(), Qt::LeftButton);
  EXPECT_EQ(w.txtSet().Text(), "3");
}

TEST_F(Drill, AnotherChapterFromTheWindowsListStartsItsCountersAndMarksAfresh) {
  auto& w = Open("Pumps", kBypass);
  w.optC().SetValue(true);
  w.cmdNext().Push();
  Settle();
  ASSERT_EQ(MarkOf(1), "X");
  const std::string timer = w.txtTimer2().Text();

  w.cmb1().SetListIndex(0);  // the placeholder changes nothing
  EXPECT_EQ(w.txtK().Text(), "Pumps");
  EXPECT_EQ(w.txtCorrect().Text(), "1");

  w.cmb1().SetListIndex(2);  // Ladders
  EXPECT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(w.txtQuestion().Text(), Q(2, "Question"));
  EXPECT_EQ(w.txtCount().Text(), "2");
  EXPECT_EQ(w.ProgressBar1().Maximum(), 2);
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.txtKey().Text(), "1");
  for (auto* f : {&w.txtCorrect(), &w.txtIncorrect(), &w.txtCount1(), &w.txtScore()}) EXPECT_EQ(f->Text(), "0");
  EXPECT_EQ(MarkOf(1), "");
  EXPECT_EQ(w.lblX().Text(), "");
  EXPECT_EQ(Q(1, "Snoop"), "C");  // the answers stay in the bank
  EXPECT_EQ(w.txtTimer2().Text(), timer);
  // The first answer in the new chapter counts.
  w.optA().SetValue(true);
  EXPECT_EQ(w.txtCorrect().Text(), "1");
  EXPECT_EQ(w.txtCount1().Text(), "1");
}

TEST_F(Drill, PictureVideoAndTeachingTextOfTheQuestionOnScreen) {
  auto& w = Open("Pumps", kUse);
  EXPECT_FALSE(w.cmdPicture().Visible());
  EXPECT_FALSE(w.cmdVideo().Visible());
  EXPECT_FALSE(w.cmdTeach2().Visible());
  w.cmdNext().Push();
  w.cmdNext().Push();  // question 4: a picture and a teaching text
  EXPECT_TRUE(w.cmdPicture().Visible());
  EXPECT_TRUE(w.cmdTeach2().Visible());
  EXPECT_FALSE(w.cmdVideo().Visible());

  w.cmdPicture().Push();
  auto picture =
      platform::Picture::Open(platform::Child(platform::Child(platform::ApplicationFolder(), "Pictures"), "hydrant.jpg"));
  ASSERT_TRUE(picture);
  EXPECT_TRUE(w.Canvas4().Visible());
  EXPECT_EQ(w.Canvas4().Left(), 0);
  EXPECT_EQ(w.Canvas4().Top(), 0);
  EXPECT_EQ(w.Canvas4().Width(), picture->Width());
  EXPECT_EQ(w.Canvas4().Height(), picture->Height());
  w.cmdPicture().Push();
  EXPECT_FALSE(w.Canvas4().Visible());
  w.cmdPicture().Push();

  F().speech.calls.clear();
  w.cmdTeach2().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! ", "Cavitation damages the impeller."}));

  w.cmdNext().Push();  // question 5: a video; leaving question 4 hides its picture
  EXPECT_FALSE(w.Canvas4().Visible());
  EXPECT_FALSE(w.cmdPicture().Visible());
  EXPECT_FALSE(w.cmdTeach2().Visible());
  ASSERT_TRUE(w.cmdVideo().Visible());
  w.cmdVideo().Push();
  EXPECT_TRUE(w.mov1().Visible());
  EXPECT_EQ(w.mov1().Movie(),
            platform::Child(platform::Child(platform::ApplicationFolder(), "Video"), "sample_video.avi"));
  w.cmdVideo().Push();
  EXPECT_FALSE(w.mov1().Visible());
  EXPECT_EQ(F().media.calls.back(), "stop");

  // A picture name that would leave the folder opens nothing.
  w.txtImage().SetText("../Resources/radOn.jpg");
  w.cmdPicture().Push();
  EXPECT_FALSE(w.Canvas4().Visible());
}

}  // namespace
}  // namespace drill_test
