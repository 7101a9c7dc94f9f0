// The road of one answer: the choice judged and counted, its marks in the
// bank, the answer button in each answer mode, the session score, the letter
// label and the answer light.

#include <QTest>
#include <optional>

#include "app/menubars.h"
#include "app/pictures.h"
#include "drill_support.h"
#include "platform/application.h"

namespace drill_test {
namespace {

using platform::DoEvents;

// Position 1 of Pumps is question 1, correct letter C, never answered.
TEST_F(Drill, OneWrongAnswerInEachAnswerMode) {
  struct Case {
    const char* mode;
    bool pressAnswer;         // the student presses "Answer" himself
    const char* position;     // txtSet once the answer is over
    int shown;                // ID of the question on screen
    bool letterShown;         // the correct letter right after the answer
    bool verdictShown;        // the verdict right after the answer
    bool verdictAfterEvents;  // ... and once the event loop has run
    bool choiceAfterEvents;   // the choice still selected then
  };
  const Case cases[] = {
      {kUse, true, "1", 1, true, true, true, true},
      {kBypass, false, "1", 1, true, true, true, true},
      {kTurbo, false, "2", 3, false, true, true, false},
      {kDontTell, false, "2", 3, false, false, false, false},
      {kShowOnly, false, "1", 1, false, false, false, true},
      {"Some Other Mode", false, "1", 1, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A window closed without Exit leaves its session marks: start each case clean.
    docs.Exec("UPDATE Questions SET X = '', E = '', Elephant = '', Snoop = '', Remember = 'R' WHERE ID = '1'");
    docs.Exec("UPDATE Mark SET XX = ''");
    auto& w = Open("Pumps", c.mode);
    ASSERT_EQ(w.txtQuestion().Text(), Q(1, "Question"));

    w.optA().SetValue(true);
    if (c.pressAnswer) {
      EXPECT_EQ(w.txtCount1().Text(), "0");  // nothing counted before the button
      EXPECT_EQ(MarkOf(1), "");
      w.cmdAnswer2().Push();
    }
    EXPECT_EQ(w.txtSet().Text(), c.position);
    EXPECT_EQ(w.txtQuestion().Text(), Q(c.shown, "Question"));
    EXPECT_EQ(w.txtAnswer().Visible(), c.letterShown);
    EXPECT_EQ(w.txtSA().Visible(), c.verdictShown);
    EXPECT_EQ(w.txtSA().Text(), "Incorrect");
    EXPECT_EQ(w.txtIncorrect().Text(), "1");
    EXPECT_EQ(w.txtCorrect().Text(), "0");
    EXPECT_EQ(w.txtCount1().Text(), "1");
    EXPECT_EQ(w.txtScore().Text(), "0");
    // The answered question's marks, committed at once; its position counts as answered.
    EXPECT_EQ(Q(1, "X"), "X");
    EXPECT_EQ(Q(1, "Elephant"), "X");
    EXPECT_EQ(Q(1, "E"), "X");
    EXPECT_EQ(Q(1, "Snoop"), "A");
    EXPECT_EQ(Q(1, "Remember"), "X");
    EXPECT_EQ(MarkOf(1), "X");
    EXPECT_EQ(MarkOf(2), "");

    Settle();
    EXPECT_EQ(w.txtSA().Visible(), c.verdictAfterEvents);
    EXPECT_EQ(w.optA().Value(), c.choiceAfterEvents);
    EXPECT_EQ(w.txtSA().Text(), "Incorrect");  // hidden or not, the verdict stays
    w.Close();
    DoEvents();
  }
}

TEST_F(Drill, RightWrongAndAlreadyAnsweredAreCountedOncePerPosition) {
  auto& w = Open("Pumps", kBypass);

  w.optC().SetValue(true);  // right
  EXPECT_EQ(w.txtSA().Text(), "Correct");
  EXPECT_EQ(w.txtCorrect().Text(), "1");
  EXPECT_EQ(w.txtCount1().Text(), "1");
  EXPECT_EQ(w.txtScore().Text(), "100");
  EXPECT_EQ(w.lblX().Text(), "X");
  EXPECT_EQ(Q(1, "X"), "");
  EXPECT_EQ(Q(1, "Snoop"), "C");
  EXPECT_EQ(Q(1, "Remember"), "X");

  // Changing one's mind on an answered position rewrites the marks, counts nothing.
  w.optA().SetValue(true);
  EXPECT_EQ(w.txtSA().Text(), "Incorrect");
  EXPECT_EQ(w.txtCorrect().Text(), "1");
  EXPECT_EQ(w.txtIncorrect().Text(), "0");
  EXPECT_EQ(w.txtCount1().Text(), "1");
  EXPECT_EQ(w.txtScore().Text(), "100");
  EXPECT_EQ(Q(1, "X"), "X");
  EXPECT_EQ(Q(1, "Elephant"), "X");
  EXPECT_EQ(Q(1, "Snoop"), "A");

  w.cmdNext().Push();
  Settle();  // the choices are cleared before the student chooses again
  w.optA().SetValue(true);  // question 3, correct letter B
  EXPECT_EQ(w.txtIncorrect().Text(), "1");
  EXPECT_EQ(w.txtScore().Text(), "50");
  EXPECT_EQ(Q(3, "X"), "X");

  w.cmdNext().Push();
  Settle();
  // Question 4: the correct letter is stored as "c"; it was missed before.
  w.optC().SetValue(true);
  EXPECT_EQ(w.txtSA().Text(), "Correct");
  EXPECT_EQ(w.txtCorrect().Text(), "2");
  EXPECT_EQ(w.txtCount1().Text(), "3");
  EXPECT_EQ(w.txtScore().Text(), "66");
  EXPECT_EQ(Q(4, "X"), "");
  EXPECT_EQ(Q(4, "Elephant"), "X");  // a right answer leaves the Elephant memory
  EXPECT_EQ(Q(4, "E"), "X");
  EXPECT_EQ(Q(4, "Snoop"), "C");
  EXPECT_EQ(MarkOf(3), "X");
  EXPECT_EQ(MarkOf(4), "");
}

// Each choice is judged and marked; the answer counts once, with the last
// choice, when the button is pressed: the answers counted are always the
// right and the wrong ones together.
TEST_F(Drill, WithTheAnswerButtonTheLastChoiceCountsWhenItIsPressed) {
  auto& w = Open("Pumps", kUse);
  auto counts = [&] { return w.txtCount1().Text() + "=" + w.txtCorrect().Text() + "+" + w.txtIncorrect().Text(); };
  EXPECT_TRUE(w.cmdAnswer2().Visible());
  w.optA().SetValue(true);
  w.optB().SetValue(true);
  EXPECT_EQ(Q(1, "Snoop"), "B");
  EXPECT_EQ(Q(1, "X"), "X");
  EXPECT_FALSE(w.txtSA().Visible());
  EXPECT_EQ(counts(), "0=0+0");

  w.cmdAnswer2().Push();
  EXPECT_TRUE(w.txtAnswer().Visible());
  EXPECT_TRUE(w.txtSA().Visible());
  EXPECT_EQ(w.txtAnswer().Text(), "C");
  EXPECT_EQ(counts(), "1=0+1");
  w.cmdAnswer2().Push();  // a second press counts nothing more
  EXPECT_EQ(counts(), "1=0+1");
  w.optC().SetValue(true);  // judged and marked, counted no more
  EXPECT_EQ(w.txtSA().Text(), "Correct");
  EXPECT_EQ(counts(), "1=0+1");

  // A choice and Next without the button: nothing counted, the position stays open.
  w.cmdNext().Push();
  // The answer area clears once the step has returned (a shown window may
  // take a while to draw first).
  for (int i = 0; i < 100 && w.txtSA().Visible(); ++i) Settle();
  EXPECT_FALSE(w.txtSA().Visible());
  EXPECT_FALSE(w.optC().Value());
  w.optB().SetValue(true);  // right
  w.cmdNext().Push();
  EXPECT_EQ(counts(), "1=0+1");
  EXPECT_EQ(MarkOf(2), "");
  // The button pressed before any choice counts nothing and leaves the
  // position open: the choice made afterwards counts.
  w.cmdAnswer2().Push();
  EXPECT_EQ(counts(), "1=0+1");
  EXPECT_EQ(MarkOf(3), "");
  w.optC().SetValue(true);  // Pumps 4: "c", right
  w.cmdAnswer2().Push();
  EXPECT_EQ(counts(), "2=1+1");
  EXPECT_EQ(MarkOf(3), "X");
}

// The counts so far, then one answer: the score is the whole percent of the
// right ones, in whole numbers, so that no floating point falls short.
TEST_F(Drill, TheScoreIsTheWholePercentOfRightAnswers) {
  auto& w = Open("Pumps", kUse);
  struct Case {
    const char *right, *wrong;
    bool answerRight;
    const char* score;
  } cases[] = {{"0", "0", true, "100"}, {"0", "2", true, "33"}, {"1", "1", true, "66"},
               {"0", "3", false, "0"},  {"96", "0", true, "100"}, {"96", "97", true, "50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.right) + " of " + c.wrong);
    // The chapter loaded again as a continued session, its marks afresh: it
    // goes on from the counts given, as a resumed one does.
    ui::drill::Session::Current().Continue(w, [&w, &c]() -> std::optional<ui::drill::Session::Continuation> {
      w.cmb1().SetListIndex(2);
      w.cmb1().SetListIndex(1);
      return ui::drill::Session::Continuation{"Pumps", std::stoll(c.right), std::stoll(c.wrong), ""};
    });
    ASSERT_EQ(w.txtCount1().Text(), std::to_string(std::stoll(c.right) + std::stoll(c.wrong)));
    (c.answerRight ? w.optC() : w.optA()).SetValue(true);  // Pumps 1: C
    w.cmdAnswer2().Push();
    EXPECT_EQ(w.txtScore().Text(), c.score);
    EXPECT_EQ(w.txtCount1().Text(), std::to_string(std::stoll(c.right) + std::stoll(c.wrong) + 1));
  }
}

TEST_F(Drill, PressingTheLetterAAnswersAOnce) {
  auto& w = Open("Pumps", kBypass);
  w.Show();
  QTest::mouseClick(w.lblA().widget(), Qt::LeftButton);
  EXPECT_TRUE(w.optA().Value());
  EXPECT_EQ(w.radA().Backdrop(), app::radOn());
  EXPECT_EQ(w.radB().Backdrop(), app::radOff());
  EXPECT_EQ(w.txtIncorrect().Text(), "1");
  EXPECT_EQ(w.txtSA().Text(), "Incorrect");
  w.txtSA().SetText("");
  QTest::mouseClick(w.lblA().widget(), Qt::LeftButton);  // A is selected already
  EXPECT_EQ(w.txtSA().Text(), "");
  EXPECT_EQ(w.txtIncorrect().Text(), "1");
}

TEST_F(Drill, TheAnswerLightShowsTheLastChoiceOfTheQuestionOnScreen) {
  ASSERT_TRUE(app::green_glass() && app::red_glass() && app::blue_glass());
  docs.Exec("UPDATE Questions SET Answer = '' WHERE ID = '7'");
  auto& w = Open("Pumps", kBypass);
  auto light = [&] { return w.Light1().SourcePicture(); };
  EXPECT_EQ(light(), app::blue_glass());  // never answered
  w.cmdNext().Push();
  EXPECT_EQ(light(), app::green_glass());  // B chosen, B correct, in an earlier session
  w.cmdNext().Push();
  EXPECT_EQ(light(), app::red_glass());  // A chosen, "c" correct
  Settle();
  w.optC().SetValue(true);
  EXPECT_EQ(light(), app::green_glass());  // C against "c"
  // Both empty count as equal (the last question, never answered, stores no letter).
  w.cmdLast().Push();
  EXPECT_EQ(light(), app::green_glass());
}

// A bank written by another program may keep blanks around the letter: the
// letter is still that letter for the verdict, the counts, the marks, the
// light, the spoken verdict and "Show Only Correct Answer".
TEST_F(Drill, AStoredLetterWithBlanksAroundItIsThatLetter) {
  ASSERT_TRUE(app::green_glass() && app::red_glass());
  struct Case {
    const char* stored;  // as SQL
    bool letterA;        // the letter it stands for is A, else C
    bool chooseA;
    std::vector<std::string> spoken;  // after the stop of the answer
  };
  const std::vector<std::string> wrong = {"Incorrect!", "The Correct Answer was C!", "positive-displacement pump"};
  const Case cases[] = {
      {"' A'", true, true, {"Correct!"}},
      {"'a' || char(9)", true, true, {"Correct!"}},
      {"'  C '", false, false, {"Correct!"}},
      {"' C'", false, true, wrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    docs.Exec(std::string("UPDATE Questions SET Answer = ") + c.stored +
              ", X = '', E = '', Elephant = '', Snoop = '' WHERE ID = '1'");
    docs.Exec("UPDATE Mark SET XX = ''");
    auto& w = Open("Pumps", kBypass);
    QTest::mouseClick(w.lblSpeak().widget(), Qt::LeftButton);  // "Use Voice Assist"
    Spoken();
    (c.chooseA ? w.optA() : w.optC()).SetValue(true);
    const bool right = c.letterA == c.chooseA;
    EXPECT_EQ(w.txtSA().Text(), right ? "Correct" : "Incorrect");
    EXPECT_EQ(w.txtCorrect().Text(), right ? "1" : "0");
    EXPECT_EQ(w.txtIncorrect().Text(), right ? "0" : "1");
    EXPECT_EQ(Q(1, "X"), right ? "" : "X");
    EXPECT_EQ(Q(1, "E"), right ? "" : "X");
    EXPECT_EQ(w.Light1().SourcePicture(), right ? app::green_glass() : app::red_glass());
    std::vector<std::string> spoken = {"! "};
    spoken.insert(spoken.end(), c.spoken.begin(), c.spoken.end());
    EXPECT_EQ(Spoken(), spoken);
    // The choice the letter names is the one left in view.
    ui::MenuBar2().Child("OptionShowCorrect")->Invoke();
    EXPECT_EQ(w.txtA().Visible(), c.letterA);
    EXPECT_EQ(w.txtC().Visible(), !c.letterA);
    EXPECT_FALSE(w.txtB().Visible());
    w.Close();
    DoEvents();
  }
}

// An empty chapter turns the window into the editor of its first question and,
// once the opening is over, offers to add questions; No returns to the hub.
TEST_F(Drill, AnEmptyChapterOffersToAddQuestions) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    auto& w = Open("Empty Chapter", kBypass);
    EXPECT_EQ(w.txtCount().Text(), "0");
    EXPECT_EQ(w.ProgressBar1().Maximum(), 0);
    EXPECT_EQ(w.txtChapter().Text(), "Empty Chapter");
    EXPECT_EQ(w.txtQuestion().Text(), "");
    EXPECT_FALSE(w.txtQuestion().ReadOnly());
    EXPECT_TRUE(F().messages.asked.empty());  // not from inside the opening
    // A choice on the empty list judges nothing and counts nothing.
    w.optA().SetValue(true);
    EXPECT_EQ(w.txtIncorrect().Text(), "0");
    EXPECT_EQ(w.txtCount1().Text(), "0");
    EXPECT_EQ(MarkOf(1), "");
    // Moving on an empty list stays at its one empty place.
    w.cmdNext().Push();
    w.cmdLast().Push();
    EXPECT_EQ(w.txtSet().Text(), "1");

    ui::frmContents().Hide();
    F().messages.Answer(yes);
    DoEvents(50);
    ASSERT_EQ(F().messages.asked.size(), 1u);
    EXPECT_EQ(F().messages.asked[0], "There are no questions in Chapter Empty Chapter, would you like to add some?");
    EXPECT_EQ(QuestionWindowOpen(), yes);
    EXPECT_EQ(ui::frmContents().Visible(), !yes);
    F().messages.asked.clear();
    if (QuestionWindowOpen()) ui::frmMain().Close();
    DoEvents();
  }
}

}  // namespace
}  // namespace drill_test
