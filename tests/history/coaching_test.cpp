// The written assessments: of the whole record and of one chapter, word for
// word as the window shows them, and how their verdicts follow the figures.

#include "history.h"
#include "history/coaching.h"

namespace history_test {
namespace {

using history::ChapterAssessmentOf;
using history::ChapterRecord;
using history::WholeRecord;
using history::WholeRecordAssessment;

// The paragraph that closes the whole-record assessment, whether the score is perfect or weak
// chapters are listed. It is spelled with the \r line ends that WholeRecordAssessment returns, so
// the builder tests compare it directly, while text read from the window goes through Shown first.
const std::string kReminder =
    "Just a reminder, you can improve your score significantly by concentrating on the questions you incorrectly "
    "answered.  You can load these by clicking the Load Incorrectly Answered Questions button below.\r\r";

// The figures must agree with each other: 2 incorrect and 5 correct make 7 answered, 5 of 7 is
// 71%, and 7 of 10 leaves 3 to answer. A change to the fixture's questions or sessions therefore
// moves several sentences at once.
TEST_F(HistoryTest, TheWholeRecordAssessmentWordForWord) {
  History& w = Open();
  // Right after opening no chapter has been picked yet, so this segment gives the assessment of
  // the whole record.
  w.Seg1().SetSelected(1);
  // The score of 71 picks the borderline paragraph, and 16 hours with a score below 80 picks the
  // study time paragraph. The chapters run from the lowest score up, and as three are listed, the
  // closing sentence says 3 although the heading speaks of a top 5.
  const std::string expected =
      "Summary And Recommendations For Alex\r\r"
      "Since you began using this software app, you have completed 18 sessions, and have spent a total of 16 hours "
      "and 15 minutes studying. Of the 10 questions in the application, you have answered a total of 7 questions. In "
      "doing so, you have answered 2 questions incorrectly and 5 questions correctly. Based on the questions that you "
      "did answer, your overall score is 71%, however, you have 3 questions you still need to answer. \r\r"
      "71% is borderline in my opinion.  You may barely pass, but you certainly will not excel on your exam.  You need "
      "to get this score at least over 80%.  Working a little harder will go along way in achieving success.  Simply "
      "put, your reap what you sow.\r\r"
      "Spending 16 hours shows your superior dedication to excel on your exam.   But your score indicates that your "
      "level of competence is not sufficient to score well on your exam.  You have spent a lot of time studying. "
      "Don't give up.  Keep trying and watch your score improve.\r\r"
      "Your top 5 worst scoring chapters in order are: \r\r"
      "1) Officer's Duties - 71 %\r2) Ventilation - 75 %\r3) Hose - 81 %\r\r"
      "I would concentrate on these 3 chapters right now and make sure you master the information contained in "
      "them.\r\r" +
      kReminder;
  EXPECT_TRUE(w.txtCoach().Visible());
  // The expected text uses \r, but the box gives its text back with \n, so a direct comparison
  // without Shown would fail.
  EXPECT_EQ(w.txtCoach().Text(), Shown(expected));
  // Rebuilt whole on every choice: nothing accumulates.
  w.Seg1().SetSelected(1);
  EXPECT_EQ(w.txtCoach().Text(), Shown(expected));
}

// Choosing a chapter is enough to write its assessment; the segment is not needed for the first
// text.
TEST_F(HistoryTest, TheChapterAssessmentWordForWord) {
  History& w = Open();
  Choose(w, "Ventilation");
  // The sentences can be checked against one another. The five bands 1, 3, 2, 4 and 2 add up to
  // the 12 sessions; the two lowest give 4 weak ones, the two highest give 6 excellent ones. As 6
  // is more than 4 and both questions are answered, the verdict is that the chapter is mastered.
  // The improvement of 2% is 84 less 82.
  const std::string expected =
      "Statistics For Chapter - Ventilation\r\r"
      "You have spent a total of 12 hours and 0 minutes studying this chapter. \r\r"
      "The number of times you accessed this chapter: 12 times. \r\r"
      "Lowest Score: 40%.\rHighest Score: 100%.\rYour Overall Average Score Is: 75%.\r\r"
      "Average Score For The Last 10 Sessions: 82%.\rAverage Score For The Last 5 Sessions: 84%.\r\r"
      "You have improved during the last 5 sessions by: 2%.\r\r"
      "There are 2 questions in this chapter.\rYou have answered all of them at least once.\r\r"
      "Incorrectly answered questions =  0\rCorrectly answered questions = 2\r\r"
      "Based on the questions that you did answer and what is stored in the Question Memory, your overall score is "
      "100%. \r\r"
      "Lets look at some other statistics. \r\r"
      "Sessions You Scored Under 50%: 1.\rSessions You Scored Under 70%: 3.\rSessions You Scored 70 - 79%: 2.\r"
      "Sessions You Scored 80 - 99%: 4.\rSessions You Scored 100%: 2.\r\r"
      "There are 4 sessions in this chapter that you were very weak in.\r\r"
      "You were borderline in 2 sessions.\r\r"
      "You excelled in 6 sessions.\r\r"
      "You have more sessions were you excelled than sessions in which you did poorly, and since you have answered "
      "all the questions in this chapter, you have basically mastered this chapter and can move on to another "
      "one.\r\r";
  EXPECT_EQ(w.txtCoach().Text(), Shown(expected));
  // The trend is also put in a box of its own, as the bare number without a percent sign.
  EXPECT_EQ(w.txtX().Text(), "2");
  // "Coach Me" on a chapter rebuilds the chapter's text from the figures as they stand.
  w.Seg1().SetSelected(1);
  EXPECT_EQ(w.txtCoach().Text(), Shown(expected));
  // With no chapter chosen there is nothing to assess.
  w.List1().SetListIndex(-1);
  // The same segment that gave the whole record after opening gives an empty text here: once a
  // chapter was chosen and then deselected, neither the whole record nor the former chapter's text
  // comes back.
  w.Seg1().SetSelected(1);
  EXPECT_EQ(w.txtCoach().Text(), "");
}

// A chapter with nothing answered has no score of its own: its assessment
// gives 0, not the score of the chapter chosen before it.
TEST_F(HistoryTest, AChapterWithNothingAnsweredQuotesNoOtherChaptersScore) {
  // This resets the answers but leaves the sessions in Remember alone, so Ventilation is still
  // listed and can be chosen with nothing answered.
  docs.Exec("UPDATE Questions SET Remember = 'R', X = '', Snoop = '' WHERE Chapter = 'Ventilation'");
  History& w = Open();
  const std::string score = "your overall score is ";
  // Hose goes first so that a score of 67 exists that could be carried over into the next
  // chapter's text.
  Choose(w, "Hose");
  // If 67% did not show here, its absence from Ventilation's text below would prove nothing, so
  // the test stops.
  ASSERT_NE(w.txtCoach().Text().find(score + "67%. "), std::string::npos) << w.txtCoach().Text();
  Choose(w, "Ventilation");
  const std::string text = w.txtCoach().Text();
  EXPECT_NE(text.find("You have answered a total of 0 questions."), std::string::npos) << text;
  EXPECT_NE(text.find(score + "0%. "), std::string::npos) << text;
  EXPECT_EQ(text.find("67%"), std::string::npos) << text;
}

// With nothing answered in the whole bank, the overall score is 0, not the
// score of the chapter the table of contents showed before.
TEST_F(HistoryTest, NothingAnsweredInTheWholeBankScoresZeroOverall) {
  // The order matters: the hub must have worked out 67 for Hose before the answers are reset,
  // otherwise there is no earlier score that could turn up in the history window.
  Hub& h = OpenHub();  // on "Hose", 67%
  ASSERT_EQ(h.txtDScoreAll().Text(), "67");
  docs.Exec("UPDATE Questions SET Remember = 'R', X = ''");
  h.cmdCharts().Push();
  History& w = Settled(ui::frmRemember());
  // With a start position of 0, rfind can match only at the very beginning, so comparing with 0
  // means "starts with". What follows the score in the title is left open.
  EXPECT_EQ(w.lblTitle().Text().rfind("Study Results For Alex  -  0%", 0), 0u) << w.lblTitle().Text();
  const std::string text = w.txtCoach().Text();
  EXPECT_NE(text.find("you have answered a total of 0 questions."), std::string::npos) << text;
  EXPECT_NE(text.find("your overall score is 0%"), std::string::npos) << text;
  EXPECT_EQ(text.find("67%"), std::string::npos) << text;
}

// ------------------------------------------------------------------ whole record

WholeRecord Record(const std::string& score, const std::string& hours = "3") {
  // Builds a record for the tests that need no window or bank. The counts agree, as 6 and 24 make
  // 30 answered and 10 more make 40, but the score is whatever the caller passes: the assessment
  // quotes it and does not work it out from the counts.
  WholeRecord r;
  r.name = "Sam";
  r.sessions = "4";
  // The default of 3 hours falls in the band from 1 to 5, whose wording the test of the closing
  // paragraphs searches for. Another default could break that test.
  r.hours = hours;
  r.minutes = "20";
  r.totalQuestions = "40";
  r.totalAnswered = "30";
  r.incorrect = "6";
  r.correct = "24";
  r.unanswered = "10";
  r.score = score;
  // The count of listed chapters is separate from the list itself, so tests can make the two
  // disagree.
  r.listed = "2";
  r.weakest = {{"Hose", "55"}, {"Pumps", "62"}};
  return r;
}

// Every score gets one verdict; the edges take their band's.
TEST(WholeRecordCoaching, EveryScoreGetsTheVerdictOfItsBand) {
  // The pairs sit on both sides of each edge: 49 and 50, 59 and 60, 69 and 70, 79 and 80, 89 and
  // 90. Moving a limit by one makes a case fail.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "% is just terrible."},
      {"49", "% is just terrible."},
      {"50", "% is just not a good score at all."},
      {"59", "% is just not a good score at all."},
      {"60", "% is just not good enough a score to pass a promotional or certification exam."},
      {"69", "% is just not good enough a score to pass a promotional or certification exam."},
      {"70", "% is borderline in my opinion."},
      {"78", "% is borderline in my opinion."},
      {"79", "% is borderline in my opinion."},
      {"80", "% is a commendable score."},
      {"89", "% is a commendable score.  You should pass your certification or promotional exam without any "
             "propblems.  I would strive to increase your score to over 90% so you provide yourself with a solid "
             "safety net\r\r"},
      {"90", "% is a superior score."},
      {"100", "% is a superior score."},
  };
  for (const auto& [score, verdict] : cases) {
    SCOPED_TRACE(score);
    const std::string text = WholeRecordAssessment(Record(score));
    // The leading paragraph break ties the match to the verdict paragraph, since the score is also
    // quoted earlier in the summary.
    EXPECT_NE(text.find(std::string("\r\r") + score + verdict), std::string::npos);
    // The search resumes 4 characters into the verdict, just past its own "% is", so any hit would
    // be a second verdict.
    EXPECT_EQ(text.find("% is", text.find(verdict) + 4), std::string::npos);  // one verdict only
  }
  // No score: the figure is left out and 0 decides.
  const std::string text = WholeRecordAssessment(Record(""));
  EXPECT_NE(text.find("your overall score is %, however"), std::string::npos);
  EXPECT_NE(text.find("\r\r% is just terrible."), std::string::npos);
}

TEST(WholeRecordCoaching, StudyTimeIsJudgedByWholeHoursAndWhetherTheScoreReached80) {
  // Hours, score and the start of the expected paragraph. The bands run up to 0, 1 to 5, 6 to 10,
  // 11 to 15, and from 16 on; a negative figure counts as no study. Within a band the score
  // decides the rest: at 79 the reader is told to put in more, at 80 the text turns to praise, and
  // in the two lowest bands it also gains the word "only".
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"0", "79", "Spending 0 hours is basically like not studying at all. You need to put in"},
      {"-2", "80", "Spending only -2 hours is basically like not studying at all. But looking at your score"},
      {"1", "50", "Spending 1 hours is probably not enough time to ensure"},
      {"2", "79", "Spending 2 hours is probably not enough time to ensure that you have a full grasp of the material "
                  "needed to excel on your exam. You need to put in"},
      {"5", "80", "Spending only 5 hours is probably not enough time"},
      {"6", "50", "Spending 6 hours shows that you have real dedication towards learning the material.   But"},
      {"10", "80", "Spending 10 hours shows that you have real dedication towards learning the material. Looking at "
                   "your score, it indicates that you are progressing extremely well.  Keep trying and watch your "
                   "score improve\r\r"},
      {"11", "50", "Spending 11 hours shows shows genuine dedication towards learning the material.   But"},
      {"15", "85", "Spending 15 hours shows shows genuine dedication towards learning the material.  Looking at"},
      {"16", "50", "Spending 16 hours shows your superior dedication to excel on your exam."},
      {"40", "95", "Spending 40 hours shows genuine dedication towards learning the material.  Looking at your score, "
                   "it indicates that you are moving closer to mastering this material."},
  };
  for (const auto& [hours, score, verdict] : cases) {
    SCOPED_TRACE(std::string(hours) + " h, " + score + "%");
    const std::string text = WholeRecordAssessment(Record(score, hours));
    EXPECT_NE(text.find(verdict), std::string::npos);
    // The search starts one character after the first "Spending", so it finds a second study time
    // paragraph if there is one. The summary's "have spent" does not match.
    EXPECT_EQ(text.find("Spending", text.find("Spending") + 1), std::string::npos);
  }
}

TEST(WholeRecordCoaching, TheUnansweredSentenceFollowsTheScoreOnlyWhenQuestionsRemain) {
  WholeRecord r = Record("75");
  EXPECT_NE(WholeRecordAssessment(r).find("score is 75%, however, you have 10 questions you still need to answer. \r\r"),
            std::string::npos);
  // Zero and blank both mean that nothing remains. The clause goes, but the comma and space after
  // the percent sign stay, as the expected text shows.
  for (const char* none : {"0", ""}) {
    r.unanswered = none;
    EXPECT_NE(WholeRecordAssessment(r).find("score is 75%, \r\r75% is borderline"), std::string::npos);
  }
  r.name = "";
  // An empty name leaves the space after "For" in the heading.
  EXPECT_EQ(WholeRecordAssessment(r).rfind("Summary And Recommendations For \r\rSince", 0), 0u);
}

TEST(WholeRecordCoaching, ThePerfectScoreOrTheWeakestChaptersThenTheReminder) {
  const std::string verdict = " hours is probably not enough time to ensure that you have a full grasp of the material "
                              "needed to excel on your exam. ";
  // Returns what follows the study time paragraph: it finds that paragraph by its wording, goes to
  // the paragraph break that ends it and skips the break's two characters. It works only for
  // records whose hours lie between 1 and 5, as Record's default does.
  auto tail = [&](const WholeRecord& r) {
    const std::string t = WholeRecordAssessment(r);
    return t.substr(t.find("\r\r", t.find(verdict)) + 2);
  };
  const std::string heading = "Your top 5 worst scoring chapters in order are: \r\r";
  const std::string closing = " right now and make sure you master the information contained in them.\r\r";

  WholeRecord r = Record("100");
  EXPECT_EQ(tail(r), "Your score is absolutely perfect!  Great Job!\r\r\r" + kReminder);

  // One point below perfect is enough to bring the chapter list back.
  r = Record("99");
  // The list still holds two chapters, so this shows that the count limits what is printed. With
  // one, the closing sentence turns to the singular.
  r.listed = "1";
  EXPECT_EQ(tail(r), heading + "1) Hose - 55 %\r\rI would concentrate on this chapter" + closing + kReminder);
  r.listed = "2";
  EXPECT_EQ(tail(r), heading + "1) Hose - 55 %\r2) Pumps - 62 %\r\rI would concentrate on these 2 chapters" + closing +
                         kReminder);

  // Never more than five, and never more than the list holds.
  r.weakest = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}, {"F", "6"}};
  // Six chapters are at hand, yet counts of 5, 6 and 60 all stop at E.
  for (const char* many : {"5", "6", "60"}) {
    r.listed = many;
    EXPECT_EQ(tail(r), heading + "1) A - 1 %\r2) B - 2 %\r3) C - 3 %\r4) D - 4 %\r5) E - 5 %\r\r"
                                 "I would concentrate on these 5 chapters" + closing + kReminder);
  }
  r.weakest.resize(3);
  // The count promises 4 but the list holds 3. The closing sentence gives the number printed, not
  // the count.
  r.listed = "4";
  EXPECT_EQ(tail(r), heading + "1) A - 1 %\r2) B - 2 %\r3) C - 3 %\r\rI would concentrate on these 3 chapters" +
                         closing + kReminder);
  // The count is still 4 here. With no chapter to print, the advice to concentrate is dropped and
  // only the heading and its blank lines remain. The window reaches this state when the name is
  // changed after everything was erased.
  r.weakest.clear();
  EXPECT_EQ(tail(r), heading + "\r\r" + kReminder);
  r = Record("50");
  // The reverse case: two chapters are in the list, but a blank count is taken as 0, so none is
  // printed.
  r.listed = "";
  EXPECT_EQ(tail(r), heading + "\r\r" + kReminder);
}

// ------------------------------------------------------------------ one chapter

ChapterRecord Chapter() {
  // A chapter with every question answered, from which the tests below change one thing at a time.
  // In the row, column 1 is the lowest score, column 3 the average of the last 10 sessions and
  // column 4 that of the last 5. The bands in columns 6 to 10 add up to 10, and 35 correct of 40
  // is 87.5, given as 88.
  ChapterRecord r;
  r.row = {"Pumps", "40", "90", "78", "85", "70", "2", "1", "4", "3", "0", "10"};
  r.hours = "2";
  r.minutes = "30";
  r.questions = "40";
  r.answered = "40";
  r.incorrect = "5";
  r.correct = "35";
  r.unanswered = "0";
  r.score = "88";
  return r;
}

TEST(ChapterCoaching, TheTrendComparesTheLastFiveWithTheLastTen) {
  ChapterRecord r = Chapter();
  auto a = ChapterAssessmentOf(r);
  EXPECT_NE(a.text.find("5 Sessions: 85%.\r\rYou have improved during the last 5 sessions by: 7%.\r\rThere are"),
            std::string::npos);
  EXPECT_EQ(a.trend, "7");

  // Swapping the two averages turns a gain of 85 less 78 into a loss of the same size. The trend
  // stays "7" without a sign, so the direction can be read only from the sentence.
  r.row[3] = "85";
  r.row[4] = "78";
  a = ChapterAssessmentOf(r);
  EXPECT_NE(a.text.find("Your average score for this chapter has gone down over the last 5 sessions by: 7%.\r\rI would "
                        "recommend that you reveiw this chapter a few more times to increase the last 5 session "
                        "score. \r\rThere are"),
            std::string::npos);
  EXPECT_EQ(a.trend, "7");

  r.row[4] = "85";
  a = ChapterAssessmentOf(r);
  EXPECT_NE(a.text.find("Your average score for the last 5 sessions is the same as it was for the last 10 "
                        "sessions.\r\rThere are"),
            std::string::npos);
  EXPECT_EQ(a.trend, "");  // txtX keeps what it held
}

TEST(ChapterCoaching, AnsweredQuestionsAndThoseStillToAnswer) {
  ChapterRecord r = Chapter();
  EXPECT_NE(ChapterAssessmentOf(r).text.find("There are 40 questions in this chapter.\rYou have answered all of them at "
                                             "least once.\r\rIncorrectly answered questions =  5\rCorrectly answered "
                                             "questions = 35\r\rBased on"),
            std::string::npos);
  r.answered = "35";
  // Deliberately not 40 less 35, which would be 5: the sentence quotes the record's own unanswered
  // figure instead of working it out.
  r.unanswered = "3";
  EXPECT_NE(ChapterAssessmentOf(r).text.find("You have answered a total of 35 questions.\r\r"), std::string::npos);
  EXPECT_NE(ChapterAssessmentOf(r).text.find(
                "= 35\rYou still have 3 questions you still need to answer. \r\rBased on the questions"),
            std::string::npos);
  // A blank score is quoted as a blank before the percent sign, unlike a blank band, which counts
  // as 0.
  r.row[1] = "";
  EXPECT_NE(ChapterAssessmentOf(r).text.find("Lowest Score: %.\r"), std::string::npos);
}

// One row of the verdict table. The counts and the verdict are pieces that must both occur in the
// text, and the answered figure is weighed against the 40 questions that Chapter sets.
struct VerdictCase {
  Cells bands;  // columns 6 to 10
  const char* answered;
  const char* counts;
  const char* verdict;
};

TEST(ChapterCoaching, TheVerdictWeighsWeakAgainstExcellentSessions) {
  // Columns 6 and 7 together are the weak sessions, column 8 the borderline ones, 9 and 10 the
  // excellent ones. The first case weighs 2 + 1 against 3 + 0, a tie; five borderline sessions
  // alone are a tie too, as they count for neither side. With 1 weak against 5 excellent, the
  // answered figure decides: 40 of 40 is mastered, 38 is not. The unanswered figure stays "0" in
  // both, so it does not drive that choice.
  const VerdictCase cases[] = {
      {{"2", "1", "4", "3", "0"}, "40", "There are 3 sessions in this chapter that you were very weak in.\r\rYou were "
                                        "borderline in 4 sessions.\r\rYou excelled in 3 sessions.\r\r",
       "You have an equal number of good sessions as poor sessions."},
      {{"0", "0", "5", "0", "0"}, "40", "very weak in.", "You have an equal number of good sessions as poor sessions."},
      {{"3", "2", "0", "1", "0"}, "40", "There are 5 sessions", "Unfortunately, you had more poor sessions than good "
                                                                "sessions, therefore we would recommend that you spend "
                                                                "more time on this chapter?\r\r"},
      {{"1", "0", "0", "4", "1"}, "40", "You excelled in 5 sessions.", "you have basically mastered this chapter"},
      {{"1", "0", "0", "4", "1"}, "38", "You excelled in 5 sessions.",
       "You still have questions in this chapter that have been unanswered.  You should go back and complete the "
       "chapter.  You can load unanswered questions from the Table Of Contents window.\r\r"},
      {{"", "", "", "", ""}, "40", "There are 0 sessions", "You have an equal number"},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(std::string(c.verdict).substr(0, 30));
    ChapterRecord r = Chapter();
    for (int i = 0; i < 5; ++i) r.row[size_t(6 + i)] = c.bands[size_t(i)];
    r.answered = c.answered;
    const std::string text = ChapterAssessmentOf(r).text;
    EXPECT_NE(text.find(c.counts), std::string::npos);
    EXPECT_NE(text.find(c.verdict), std::string::npos);
    // Whichever verdict is chosen, the text must end in a paragraph break.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\r");
  }
}

}  // namespace
}  // namespace history_test
