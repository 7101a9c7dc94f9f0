#pragma once
// Reading the bank's questions and chapters by their keys, and the numbers
// a question about to be inserted takes.

#include <cstdint>
#include <string>

#include "platform/database.h"

namespace bank {

// "No result yet": what a chapter's high score (Chapters.Line) and a
// question's result column (E) hold before anything was scored.
inline constexpr const char* kNoResult = "E";
// What the whole bank's memory reset leaves in every chapter's high score
// (Chapters.Line): no high score, but not "no result yet" either, so that the
// score history still lists the chapter with the sessions it had.
inline constexpr const char* kHighScoreReset = "";

// A chapter's questions, the key bound upper-cased.
inline constexpr const char* kChapterQuery = "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid";
// Names every column of the question's column table (bank/question.h); a
// column added there is added here too. The whole bank in table order, which
// no index (another program's included) may change.
inline constexpr const char* kWholeBankQuery =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
    "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions ORDER BY rowid";

// The list a drill opens on a key: the whole bank's questions for the whole
// bank's key (IsWholeBankKey), the chapter's otherwise, in table order. Its
// rows are read a page at a time as the list is walked, and it counts as
// many as the kept figure (figures::QuestionsOf). Nullptr when the bank
// could not be read.
platform::RecordSetPtr KeyList(platform::Connection& db, const std::string& key);

// The chapter's row: the first in table order whose name matches without
// regard to ASCII case (names that differ only in case are used through
// it), every column and its rowid as ChapterRow. No current row when none
// matches ("All" names no chapter); nullptr when the read failed.
platform::RecordSetPtr ChapterRow(platform::Connection& db, const std::string& name);
platform::RecordSetPtr ChapterRow(const platform::ConnectionPtr& db, const std::string& name);

// The chapter's questions in table order, the key compared upper-cased.
platform::RecordSetPtr ChapterQuestions(const platform::ConnectionPtr& db, const std::string& key);

// The Call for a question about to be inserted: one past the largest plain
// number any question's Call holds, so that no two questions share a Call
// (the bank's count would repeat one after a chapter was deleted).
int64_t NextCall(const platform::ConnectionPtr& db);

// The ID and the Call for a question about to be inserted, in one pass over
// the questions (no index holds either). The ID is one past the largest
// number any question's ID holds: every question has an ID of its own, since
// the editor knows the question it shows by its ID. The Call is NextCall's.
struct NextNumbers {
  int64_t id = 1, call = 1;
};
NextNumbers NextIDAndCall(const platform::ConnectionPtr& db);

// The number for a question about to become the chapter's last: one past its
// largest QNUM (and past its count, where numbers are missing), whatever list
// is loaded, so that no two questions of a chapter share a number.
int64_t NextQuestionNumber(const platform::ConnectionPtr& db, const std::string& chapter);

}  // namespace bank
