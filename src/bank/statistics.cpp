/*
 * Builds the statistics box's text and its separate figures for one chapter or the whole bank. The
 * counts and the study times are fetched first, then a composing step that touches no database
 * formats them, so the text and the single fields come from the same numbers. When the counts or a
 * chapter's time cannot be read, the result has every field empty, which differs from a bank with
 * nothing answered, where the figures read 0.
 */
#include "bank/statistics.h"

#include <optional>

#include "bank/keys.h"
#include "bank/study_time.h"
#include "platform/text.h"

namespace bank::figures {

namespace {

std::string Count(int n) { return platform::Format(double(n), "0"); }

}  // namespace

// Lines end with a carriage return alone. The percentage is of the questions answered, not of all
// questions: 3 correct of 4 answered gives 75, however many are unanswered.
Statistics Compose(const std::string& shown, bool all, const Counts& counts, const std::string& chapterHours,
                   const std::string& chapterMinutes, const std::string& totalHours, const std::string& totalMinutes) {
  Statistics st;
  // With nothing answered there is no score.
  const std::string score =
      counts.answered ? platform::Format(double(counts.correct) / counts.answered * 100.0, "0") : "0";
  st.incorrect = Count(counts.missed);
  st.correct = Count(counts.correct);
  st.totalAnswered = Count(counts.answered);
  st.unanswered = Count(counts.unanswered);
  st.totalQuestions = Count(counts.bankQuestions);
  const std::string n = Count(all ? counts.bankQuestions : counts.questions);
  // Stays empty for the whole bank, where totalQuestions holds the number.
  if (!all) st.chapterQuestions = n;
  std::string text = shown + " has " + n + (n == "1" ? " question." : " questions.") + "\r\r";
  text += st.incorrect + "  Incorrectly Answered Questions.\r";
  text += st.correct + "  Correctly Answered Questions." + (all ? "\r\r" : "\r");
  text += "------------------------------------\r";
  text += st.totalAnswered + "  Total Questions Answered.\r\r";
  text += st.unanswered + " Unanswered Questions.\r\r";
  // The overall score of nothing answered is 0, never an earlier run's.
  if (counts.answered != 0) text += score + "%  From All Questions Answered\r\r";
  st.scoreAll = counts.answered != 0 ? score : "0";
  // No time stored yet is no time spent: 0 hours and 0 minutes.
  auto orZero = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
  // The choice of time goes by the name in `shown`, that of the question count by `all`, so a
  // caller must pass the two in agreement.
  st.hours = orZero(bank::IsWholeBankKey(shown) ? totalHours : chapterHours);
  st.minutes = orZero(bank::IsWholeBankKey(shown) ? totalMinutes : chapterMinutes);
  text += "Study Time: " + st.hours + " Hours & " + st.minutes + " Minutes\r\r";
  text += "There are " + st.totalQuestions + " Questions in Vardenmoor Drillmate Version 4.0\r\r";
  st.text = text;
  return st;
}

Statistics StatisticsOf(platform::Connection& db, const std::string& key) {
  const bool all = bank::IsWholeBankKey(key);
  const std::optional<Figures> f = FiguresOf(db, key, false);
  if (!f) return {};
  // Left empty for the whole bank, where Compose takes the total instead.
  ChapterTime chapter;
  if (!all) {
    auto time = StudyTimeOfChapter(db, platform::UpperASCII(key));
    if (!time) return {};
    chapter = *time;
  }
  const StudyTime total = StudyTimeOfBank(db);
  return Compose(key, all, f->counts, chapter.hours, chapter.minutes, total.hours, total.minutes);
}

}  // namespace bank::figures
