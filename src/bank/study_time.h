#pragma once
// The study time the chapters' rows store, kept as the other figures are
// until the bank changes (bank/kept.h).

#include <memory>
#include <string>

#include "platform/connection.h"

namespace bank::figures {

// The study time of all chapters, summed as stored (empty when no chapter has
// a time), and the last chapter's own time as stored (empty without chapters).
struct StudyTime {
  std::string hours, minutes;
  std::string lastHours, lastMinutes;
};
StudyTime StudyTimeOfBank(platform::Connection& db);

// A chapter's study time as its row stores it; empty without a row.
struct ChapterTime {
  std::string hours, minutes;
};
// That of the chapter `upper` (its name upper-cased); null when the bank
// could not be read.
std::shared_ptr<const ChapterTime> StudyTimeOfChapter(platform::Connection& db, const std::string& upper);

}  // namespace bank::figures
