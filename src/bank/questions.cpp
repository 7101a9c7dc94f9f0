#include "bank/questions.h"

#include <algorithm>

#include "platform/text.h"

namespace bank {

platform::RecordSetPtr ChapterRow(platform::Connection& db, const std::string& name) {
  platform::RecordSetPtr row = db.SQLSelect(
      "SELECT rowid AS ChapterRow, * FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1",
      {platform::UpperASCII(name)});
  if (row) row->MoveFirst();
  return row;
}

platform::RecordSetPtr ChapterRow(const platform::ConnectionPtr& db, const std::string& name) {
  return db ? ChapterRow(*db, name) : nullptr;
}

std::string HighScoreOf(const platform::ConnectionPtr& db, const std::string& chapter) {
  platform::RecordSetPtr row = ChapterRow(db, chapter);
  return row && !row->AtEnd() ? row->Field("Line") : std::string();
}

platform::RecordSetPtr ChapterQuestions(const platform::ConnectionPtr& db, const std::string& key) {
  if (!db) return nullptr;
  return db->SQLSelect(kChapterQuery, {platform::UpperASCII(key)});
}

namespace {
// The largest number an ID holds, and the largest plain number a Call holds.
constexpr const char* kTopID = "max(CAST(ID AS INTEGER))";
constexpr const char* kTopCall =
    "max(CASE WHEN Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' THEN CAST(Call AS INTEGER) END)";

int64_t After(const platform::RecordSet& top, const char* field) {
  return std::max<int64_t>(top.IntField(field), 0) + 1;
}
}  // namespace

int64_t NextCall(const platform::ConnectionPtr& db) {
  platform::RecordSetPtr top = db ? db->SQLSelect(std::string("SELECT ") + kTopCall + " AS Top FROM Questions") : nullptr;
  return top ? After(*top, "Top") : 1;
}

NextNumbers NextIDAndCall(const platform::ConnectionPtr& db) {
  platform::RecordSetPtr top =
      db ? db->SQLSelect(std::string("SELECT ") + kTopID + " AS TopID, " + kTopCall + " AS TopCall FROM Questions")
         : nullptr;
  return top ? NextNumbers{After(*top, "TopID"), After(*top, "TopCall")} : NextNumbers{};
}

int64_t NextQuestionNumber(const platform::ConnectionPtr& db, const std::string& chapter) {
  if (!db) return 1;
  platform::RecordSetPtr numbers = db->SQLSelect(
      "SELECT count(*) AS Questions, max(CAST(QNUM AS INTEGER)) AS Top FROM Questions WHERE UPPER(Chapter) = ?",
      {platform::UpperASCII(platform::Trim(chapter))});
  if (!numbers) return 1;
  return std::max<int64_t>({numbers->IntField("Questions"), numbers->IntField("Top"), 0}) + 1;
}

}  // namespace bank
