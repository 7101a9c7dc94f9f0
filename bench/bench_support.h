#pragma once
// What every benchmark program shares: silent seams so that nothing leaves
// the process, and one generated large bank in a temporary Documents folder,
// built before the first benchmark runs (see bench_main.cpp).

#include <string>

#include "bench_seams.h"

namespace bench_support {

// The generated bank's shape: chapters are interleaved in table order, so a
// chapter's rows are spread over the whole Questions table as in a bank that
// grew over time.
inline constexpr int kChapters = 40;
inline constexpr int kQuestionsPerChapter = 250;
inline constexpr int kQuestions = kChapters * kQuestionsPerChapter;

// The name of chapter 1..kChapters, in mixed case so that the UPPER match works.
std::string ChapterName(int chapter);

// The bank file inside the temporary Documents folder.
std::string BankPath();

// Runs SQL on the bank outside the program's own connections (set-up and
// resets between measurements); aborts the program on error, since numbers
// measured on a broken bank would mislead.
void Exec(const std::string& sql);

}  // namespace bench_support
