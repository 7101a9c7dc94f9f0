#pragma once
// Texts the drill's handlers compare with: the answer modes, the chapter key
// of the whole bank, the session-mark cursor's query. Every comparison of
// these is of whole texts without regard to letter case.

#include <string>

#include "bank/keys.h"
#include "bank/questions.h"
#include "platform/database.h"
#include "platform/text.h"

namespace ui::drill {

inline constexpr const char* kUseAnswerButton = "Use Answer Button";
inline constexpr const char* kBypassAnswerButton = "Bypass Answer Button";
inline constexpr const char* kTurboAnswer = "Turbo-Answer";
inline constexpr const char* kDontTell = "Don't Tell Me How I'm Doing";
inline constexpr const char* kShowOnlyCorrect = "Show Only Correct Answer";

inline constexpr const char* kAll = bank::kWholeBank;
inline constexpr const char* kMarkQuery = "select ID, Key, XX from Mark ORDER BY rowid";
inline constexpr const char* kWholeBankQuery = bank::kWholeBankQuery;
// The same columns shuffled: the whole bank's statement with its order
// replaced, so that a column added to the one is in the other.
inline const std::string kWholeBankShuffled = [] {
  std::string select = kWholeBankQuery;
  return select.replace(select.rfind(" ORDER BY rowid"), std::string::npos, " order by random() ");
}();
inline constexpr const char* kChapterQuery = bank::kChapterQuery;

inline bool Is(const std::string& text, const char* value) { return platform::EqualsIgnoreCase(text, value); }

// How the session knows the question answered on the current row of a list
// at this position: a question of the bank by its row, which no other
// question holds while it is in the bank (two questions may share an ID,
// and a deleted question's answers leave the session with it); a saved
// list's copy by "#" and its position in the list, so that each copy keeps
// its own chapter.
inline std::string AnswerKey(const platform::RecordSet& rows, int position) {
  if (const std::optional<int64_t> row = rows.Rowid(); row && Is(rows.SourceTable(), "Questions"))
    return "row " + std::to_string(*row);
  return "#" + std::to_string(position);
}

}  // namespace ui::drill
