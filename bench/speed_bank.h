#pragma once
// The generated banks of bench_speed and what their statistics must show.

#include <string>

struct sqlite3;

namespace speed {

constexpr int kChapters = 60;
constexpr int kSessions = 5000;
constexpr int kChapterMeasured = 17;  // its statistics
constexpr int kChapterDrilled = 5;    // opened and drilled
constexpr int kChapterLarge = 1;      // the large chapter of a bank built with one
constexpr int kLargeChapterQuestions = 10000;

[[noreturn]] void Fail(const std::string& what, sqlite3* db = nullptr);

std::string ChapterName(int chapter);

// Questions 1..n: chapter (id-1) % 60 + 1, so that a chapter's rows are spread
// over the table as in a bank that grew chapter by chapter over the years.
// With one large chapter, every even question up to 20,000 is in chapter 1
// (10,000 questions) and the others spread over the other 59. A third of the questions,
// scattered, are answered; of those, three in ten are missed, a tenth of the
// bank, in every chapter. Every seventh row spells its chapter in capitals.
// Texts, pictures, videos, terms and copies as in the sample bank.
void BuildBank(const std::string& path, int questions, bool oneLargeChapter = false);

// What the statistics must show for a chapter (0: the whole bank).
struct Counts {
  int questions = 0, answered = 0, missed = 0, unanswered = 0;
};
Counts Expected(int questions, int chapter, bool oneLargeChapter = false);

}  // namespace speed
