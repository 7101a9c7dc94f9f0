#pragma once
// What the question window's selections share: running a select on the
// window's connection and making its result the drilled list. Every value
// goes into the statements as a bound parameter; the chapter key is compared
// upper-cased.

#include <string>

#include "platform/database.h"
#include "platform/text.h"
#include "question_window/frmMain.h"

namespace ui::selection {

// The question window's class (the name frmMain alone is its accessor).
using Main = class ui::frmMain;

// Shown when the database gives no list at all (a damaged file, a missing
// table): the list on screen then stays as it was.
inline constexpr const char* kNoRecordSet = "Error: Record Set returns NIL";

// The saved lists' rows in stored order; the save also reads where each list
// resumes. They name every column a saved list's copy takes (the column
// table's), and a column added to it is added here too.
inline constexpr const char* kSavedRows =
    "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, Page, FF, "
    "Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total,  Score, D_Strip1, Video, Teach, Remember, XX from Clone ORDER BY rowid";
inline constexpr const char* kSavedRowsWithResume =
    "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, Page, FF, "
    "Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total,  Score, D_Strip1, Video, Teach, Remember, XX, MarkLast "
    "from Clone ORDER BY rowid";

// A text as UPPER(...) in SQLite compares it.
inline std::string Upper(const std::string& text) { return platform::UpperASCII(text); }

// Runs a select on the window's connection; null, after telling the user,
// when the database cannot answer.
platform::RecordSetPtr Select(Main& w, const std::string& sql, const platform::SqlParams& params = {});

// Whether a chapter of the bank bears the name (in any case): a drill
// continued under a chapter deleted since would store its session under a
// chapter that does not exist. False, after telling the user, when the
// database cannot answer.
bool ChapterExists(Main& w, const std::string& chapter);

// Makes the selection the window's list, under the window's chapter key, and
// shows its first row. False (the list on screen kept) when the database
// cannot answer.
bool Load(Main& w, const std::string& sql, const platform::SqlParams& params = {});
// The same under another key: the session drills that key from now on.
bool LoadAs(Main& w, const std::string& key, const std::string& sql, const platform::SqlParams& params = {});

}  // namespace ui::selection
