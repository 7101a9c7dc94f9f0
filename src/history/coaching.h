#pragma once
// The score history's written coaching: an assessment of the whole record
// and one of a single chapter, composed from figures given as the texts the
// window's fields and list cells hold. Lines break with CR alone, paragraphs
// with two; numbers are inserted as their texts and only tested as whole
// numbers (empty text counting 0).

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace history {

struct WholeRecord {
  std::string name;            // the user's first name
  std::string sessions;        // finished sessions of the listed chapters
  std::string hours, minutes;  // study time
  std::string totalQuestions, totalAnswered, incorrect, correct, unanswered;
  std::string score;           // overall score in whole percent
  std::string listed;          // how many chapters the overview listed
  // The weakest chapters as the list shows them, lowest average first: name
  // and average. Only the first five are named, and never more than `listed`.
  std::vector<std::pair<std::string, std::string>> weakest;
};

std::string WholeRecordAssessment(const WholeRecord& r);

// The cells of a chapter's row in the chapter table, columns 0 to 11: name,
// low, high, last-10, last-5 and all-sessions averages, the five band counts
// and the number of sessions.
using ChapterRow = std::array<std::string, 12>;

struct ChapterRecord {
  ChapterRow row;
  std::string hours, minutes;  // the chapter's stored study time
  std::string questions, answered, incorrect, correct, unanswered, score;
};

struct ChapterAssessment {
  std::string text;
  // The points between the last-10 and last-5 averages, when they differ.
  std::string trend;
};

ChapterAssessment ChapterAssessmentOf(const ChapterRecord& r);

}  // namespace history
