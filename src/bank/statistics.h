#pragma once
// The statistics text the windows show of a chapter or of the whole bank,
// composed from its figures (bank/figures.h) and its study time.

#include <string>

#include "bank/figures.h"
#include "platform/connection.h"

namespace bank::figures {

// The statistics of a selection: the text the statistics box shows and each
// figure in it as text.
struct Statistics {
  std::string text;
  std::string hours, minutes, totalQuestions, chapterQuestions, totalAnswered, incorrect, correct, unanswered,
      scoreAll;
};

// The statistics text from the counts. `shown` names the selection on the
// first line; `all` when it is the whole bank. The study time is the
// chapter's own, or the total when the name shown is "All".
Statistics Compose(const std::string& shown, bool all, const Counts& counts, const std::string& chapterHours,
                   const std::string& chapterMinutes, const std::string& totalHours, const std::string& totalMinutes);

// The statistics of a chapter, or of the whole bank for "All", with the
// chapter's own study time as stored. Empty when the bank could not be read.
Statistics StatisticsOf(platform::Connection& db, const std::string& key);

}  // namespace bank::figures
