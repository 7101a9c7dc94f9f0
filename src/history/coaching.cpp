/*
 * Composes two coaching texts by appending sentence after sentence to one string, choosing the
 * wording from the figures passed in. The whole-record text takes its verdicts from two threshold
 * tables, one on the score and one on study hours combined with the score, and then names the
 * weakest chapters. The chapter text compares recent averages and weighs poor sessions against
 * good ones, and hands back the size of the trend beside the text. Nothing is kept between calls,
 * so the result depends on the record alone.
 */
#include "history/coaching.h"

#include <algorithm>
#include <cstdint>

#include "platform/text.h"

namespace history {

namespace {

constexpr const char* CR = "\r";
constexpr const char* PARAGRAPH = "\r\r";

// Figures steer the text as whole numbers; empty or non-numeric text is 0.
int64_t Whole(const std::string& text) { return platform::StoredNumber(text); }

// The score verdict. The bands run without gaps, so that 70, 79, 80, 89 and
// 90 get the verdict of the scores around them.
const char* ScoreVerdict(int64_t s) {
  // The limits are tested in rising order and each test relies on the ones before it having
  // returned, so a new band must go in at its place. A score of 79 fails the test for 69 and stops
  // at the one for 79, while 80 goes on to the next. Each text opens with the percent sign because
  // the caller writes the score directly in front of it.
  if (s <= 49)
    return "% is just terrible.  Unless you begin studying sincerely soon, passing a promotional or certification "
           "exam maybe impossible.";
  if (s <= 59)
    return "% is just not a good score at all.  Unless you begin studying sincerely soon, passing a promotional or "
           "certification exam maybe impossible.";
  if (s <= 69)
    return "% is just not good enough a score to pass a promotional or certification exam.  You need to spend more "
           "time studying.";
  if (s <= 79)
    return "% is borderline in my opinion.  You may barely pass, but you certainly will not excel on your exam.  You "
           "need to get this score at least over 80%.  Working a little harder will go along way in achieving "
           "success.  Simply put, your reap what you sow.";
  if (s <= 89)
    return "% is a commendable score.  You should pass your certification or promotional exam without any "
           "propblems.  I would strive to increase your score to over 90% so you provide yourself with a solid "
           "safety net";
  // Reached by every score from 90 up; there is no upper limit.
  return "% is a superior score.  You should excel on your certification or promotional exam without any propblems. "
         "This is the kind of score that will get you promoted, or put you at the top of your class in a "
         "certification exam.";
}

// The two halves of a sentence that the caller joins around the hours figure, which is why leadIn
// ends and afterHours begins with a space. Both point to string literals, so the struct can be
// returned by value and nothing has to be freed.
struct TimeVerdict {
  const char* leadIn;
  const char* afterHours;
};

// The study-time verdict by whole hours and whether the score reached 80.
// A single hour counts with the few hours up to five.
TimeVerdict StudyTimeVerdict(int64_t h, bool good) {
  // Takes in study time below one full hour as well: 45 minutes arrives as 0 hours and gets this
  // verdict, as does an hours text that is empty or not numeric.
  if (h <= 0)
    return good ? TimeVerdict{"Spending only ",
                              " hours is basically like not studying at all. But looking at your score, it looks like "
                              "your off to a good start. Keep going with the software and put more time in."}
                : TimeVerdict{"Spending ",
                              " hours is basically like not studying at all. You need to put in at least 20 hours or "
                              "more using this product, if you want to do well on your exam. What you put into this "
                              "for effort will reflect in the final outcome."};
  if (h <= 5)
    return good ? TimeVerdict{"Spending only ",
                              " hours is probably not enough time to ensure that you have a full grasp of the material "
                              "needed to excel on your exam. But looking at your score, it looks like your off to a "
                              "good start. Keep going with the software and put more time in."}
                : TimeVerdict{"Spending ",
                              " hours is probably not enough time to ensure that you have a full grasp of the material "
                              "needed to excel on your exam. You need to put in at least 20 hours or more using this "
                              "product, if you want to do well on your exam. What you put into this for effort will "
                              "reflect in the final outcome."};
  if (h <= 10)
    return good ? TimeVerdict{"Spending ",
                              " hours shows that you have real dedication towards learning the material. Looking at "
                              "your score, it indicates that you are progressing extremely well.  Keep trying and "
                              "watch your score improve"}
                : TimeVerdict{"Spending ",
                              " hours shows that you have real dedication towards learning the material.   But your "
                              "score indicates that your level of competence is not sufficient to score well on your "
                              "exam.  Don't give up.  Keep trying and watch your score improve."};
  if (h <= 15)
    return good ? TimeVerdict{"Spending ",
                              " hours shows shows genuine dedication towards learning the material.  Looking at your "
                              "score, it indicates that you are progressing extremely well.  Keep trying and watch your "
                              "score improve"}
                : TimeVerdict{"Spending ",
                              " hours shows shows genuine dedication towards learning the material.   But your score "
                              "indicates that your level of competence is not sufficient to score well on your exam.  "
                              "Don't give up.  Keep trying and watch your score improve."};
  // What is left is 16 hours or more. As in the bands above, the score only picks between two
  // wordings: 20 hours with a score of 85 gives the first, 20 hours with 60 the second.
  return good ? TimeVerdict{"Spending ",
                            " hours shows genuine dedication towards learning the material.  Looking at your score, it "
                            "indicates that you are moving closer to mastering this material.  Keep trying and watch "
                            "your score improve"}
              : TimeVerdict{"Spending ",
                            " hours shows your superior dedication to excel on your exam.   But your score indicates "
                            "that your level of competence is not sufficient to score well on your exam.  You have "
                            "spent a lot of time studying. Don't give up.  Keep trying and watch your score improve."};
}

// One chapter gives "this chapter", three give "these 3 chapters". A count of 0 would read "these
// 0 chapters", so the caller leaves the line out when it has listed nothing.
std::string ClosingLine(size_t chapters) {
  const std::string which = chapters == 1 ? "this chapter" : "these " + platform::Str(int64_t(chapters)) + " chapters";
  return "I would concentrate on " + which + " right now and make sure you master the information contained in them.";
}

}  // namespace

std::string WholeRecordAssessment(const WholeRecord& r) {
  // These three numbers only steer the choices below; the sentences themselves use the texts from
  // the record.
  const int64_t u = Whole(r.unanswered);
  const int64_t s = Whole(r.score);
  const int64_t h = Whole(r.hours);

  std::string t = "Summary And Recommendations For " + r.name + PARAGRAPH;
  t += "Since you began using this software app, you have completed " + r.sessions +
       " sessions, and have spent a total of " + r.hours + " hours and " + r.minutes + " minutes studying. ";
  t += "Of the " + r.totalQuestions + " questions in the application, you have answered a total of " + r.totalAnswered +
       " questions. In doing so, you have answered " + r.incorrect + " questions incorrectly and " + r.correct +
       " questions correctly. ";
  t += "Based on the questions that you did answer, your overall score is " + r.score + "%, ";
  if (u >= 1) t += "however, you have " + r.unanswered + " questions you still need to answer. ";
  t += PARAGRAPH;

  // A score of "85" followed by its verdict reads "85% is a commendable score." A space added
  // between the two would part the figure from its percent sign.
  t += r.score + ScoreVerdict(s) + PARAGRAPH;
  // The limit of 80 is also where ScoreVerdict turns from borderline to commendable, so the two
  // paragraphs agree about what a good score is. If one limit moves, the other has to follow.
  const TimeVerdict time = StudyTimeVerdict(h, s >= 80);
  t += time.leadIn + r.hours + time.afterHours + PARAGRAPH;

  // A perfect score replaces the whole chapter list together with its closing line, whatever the
  // weakest list holds.
  if (s == 100) {
    t += "Your score is absolutely perfect!  Great Job!";
    t += CR;
  } else {
    t += "Your top 5 worst scoring chapters in order are: ";
    t += PARAGRAPH;
    // Never more rows than the list holds, whatever the count says.
    const int64_t listed = std::clamp<int64_t>(Whole(r.listed), 0, 5);
    // The count was clamped to 0 to 5 before this cast, since a negative number cast to size_t
    // would become huge. A listed text of "8" with three rows gives min(5, 3) = 3; an empty text
    // gives 0, and no row is read.
    const size_t k = std::min(size_t(listed), r.weakest.size());
    // The rows are taken in the order they were passed and are not sorted here, so the caller must
    // supply them lowest average first. Index 0 is printed as "1)".
    for (size_t i = 0; i < k; ++i)
      t += platform::Str(int64_t(i) + 1) + ") " + r.weakest[i].first + " - " + r.weakest[i].second + " %" + CR;
    // The rows end with one CR each, so the extra CR sets the closing line off as a paragraph of
    // its own.
    if (k > 0) t += CR + ClosingLine(k);
  }
  t += PARAGRAPH;
  t += "Just a reminder, you can improve your score significantly by concentrating on the questions you incorrectly "
       "answered.  You can load these by clicking the Load Incorrectly Answered Questions button below.";
  t += PARAGRAPH;
  return t;
}

// The cells are picked by position, so the column order described at ChapterRow is a contract with
// whoever fills the row: a shifted column would still compile and put figures under the wrong
// sentences.
ChapterAssessment ChapterAssessmentOf(const ChapterRecord& r) {
  const ChapterRow& c = r.row;
  ChapterAssessment out;
  // An alias for the text inside the result, so every append below lands directly in what is
  // returned.
  std::string& t = out.text;
  t = "Statistics For Chapter - " + c[0] + PARAGRAPH;
  t += "You have spent a total of " + r.hours + " hours and " + r.minutes + " minutes studying this chapter. " +
       PARAGRAPH;
  t += "The number of times you accessed this chapter: " + c[11] + " times. " + PARAGRAPH;
  t += "Lowest Score: " + c[1] + "%." + CR;
  t += "Highest Score: " + c[2] + "%." + CR;
  // The average over all sessions sits in column 5 but is printed ahead of columns 3 and 4; the
  // order of the sentences is not the order of the cells.
  t += "Your Overall Average Score Is: " + c[5] + "%." + PARAGRAPH;
  t += "Average Score For The Last 10 Sessions: " + c[3] + "%." + CR;
  t += "Average Score For The Last 5 Sessions: " + c[4] + "%." + PARAGRAPH;

  const int64_t last10 = Whole(c[3]), last5 = Whole(c[4]);
  // Each branch subtracts the smaller average from the larger, so trend never carries a sign.
  // Averages of 65 over ten sessions and 72 over five give "7" with the improvement sentence;
  // swapped, they give "7" with the decline sentence. The direction is told by the text alone, and
  // equal averages leave trend empty.
  if (last5 > last10) {
    out.trend = platform::Str(last5 - last10);
    t += "You have improved during the last 5 sessions by: " + out.trend + "%." + PARAGRAPH;
  } else if (last5 == last10) {
    t += "Your average score for the last 5 sessions is the same as it was for the last 10 sessions.";
    t += PARAGRAPH;
  } else {
    out.trend = platform::Str(last10 - last5);
    t += "Your average score for this chapter has gone down over the last 5 sessions by: " + out.trend + "%." +
         PARAGRAPH;
    t += "I would recommend that you reveiw this chapter a few more times to increase the last 5 session score. ";
    t += PARAGRAPH;
  }

  // Compares the two texts, not their numeric values, so both counts have to be formatted alike:
  // "25" matches "25" but not "025". The closing advice uses this result again.
  const bool answeredAll = r.questions == r.answered;
  t += "There are " + r.questions + " questions in this chapter." + CR;
  // The literal is wrapped in std::string because two character pointers cannot be joined with +.
  if (answeredAll)
    t += std::string("You have answered all of them at least once.") + PARAGRAPH;
  else
    t += "You have answered a total of " + r.answered + " questions." + PARAGRAPH;
  t += "Incorrectly answered questions =  " + r.incorrect + CR;
  t += "Correctly answered questions = " + r.correct + CR;
  // Both branches end in a blank line: the line before already closed with one CR, so the other
  // branch needs just one more. An empty count is read as 0 and leaves the sentence out.
  if (Whole(r.unanswered) >= 1)
    t += "You still have " + r.unanswered + " questions you still need to answer. " + PARAGRAPH;
  else
    t += CR;
  t += "Based on the questions that you did answer and what is stored in the Question Memory, your overall score is " +
       r.score + "%. " + PARAGRAPH;
  t += "Lets look at some other statistics. ";
  t += PARAGRAPH;
  t += "Sessions You Scored Under 50%: " + c[6] + "." + CR;
  t += "Sessions You Scored Under 70%: " + c[7] + "." + CR;
  t += "Sessions You Scored 70 - 79%: " + c[8] + "." + CR;
  t += "Sessions You Scored 80 - 99%: " + c[9] + "." + CR;
  t += "Sessions You Scored 100%: " + c[10] + "." + PARAGRAPH;

  // The two lowest bands are added, which is right only as long as a session is counted in one of
  // them and not in both. Counts of "2" and "3" make 5 weak sessions.
  const int64_t weak = Whole(c[6]) + Whole(c[7]);
  // Reported in its own sentence below, but left out of the closing comparison: borderline
  // sessions tip the advice neither way.
  const int64_t borderline = Whole(c[8]);
  const int64_t excelled = Whole(c[9]) + Whole(c[10]);
  t += "There are " + platform::Str(weak) + " sessions in this chapter that you were very weak in." + PARAGRAPH;
  t += "You were borderline in " + platform::Str(borderline) + " sessions." + PARAGRAPH;
  t += "You excelled in " + platform::Str(excelled) + " sessions." + PARAGRAPH;

  // The order of the tests matters: the one that also asks for answeredAll must precede the plain
  // "more good than poor" test, or it would never be reached. With 5 weak and 7 excelled sessions
  // the chapter is called mastered if all its questions were answered; otherwise the user is sent
  // back to the unanswered ones. The last branch takes ties, including 0 against 0 when no session
  // falls into these bands.
  if (excelled < weak)
    t += "Unfortunately, you had more poor sessions than good sessions, therefore we would recommend that you spend "
         "more time on this chapter?";
  else if (excelled > weak && answeredAll)
    t += "You have more sessions were you excelled than sessions in which you did poorly, and since you have answered "
         "all the questions in this chapter, you have basically mastered this chapter and can move on to another one.";
  else if (excelled > weak)
    t += "You still have questions in this chapter that have been unanswered.  You should go back and complete the "
         "chapter.  You can load unanswered questions from the Table Of Contents window.";
  else
    t += "You have an equal number of good sessions as poor sessions.  You may want to spend a bit more time working "
         "on this chapter.";
  t += PARAGRAPH;
  return out;
}

}  // namespace history
