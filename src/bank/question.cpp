#include "bank/question.h"

#include "platform/text.h"

namespace bank {

const std::vector<QuestionColumn>& QuestionColumns() {
  constexpr unsigned kStored = kShown | kUpdate | kHiddenUpdate;
  static const std::vector<QuestionColumn> columns = {
      {"ID", &Question::id, "", 0, nullptr},
      {"Question", &Question::question, "txtQuestion", kStored | kSavedList | kChapterCopy, ""},
      {"A", &Question::a, "txtA", kStored | kSavedList | kChapterCopy, ""},
      {"B", &Question::b, "txtB", kStored | kSavedList | kChapterCopy, ""},
      {"C", &Question::c, "txtC", kStored | kSavedList | kChapterCopy, ""},
      {"D", &Question::d, "txtD", kStored | kSavedList | kChapterCopy, ""},
      {"Answer", &Question::answer, "txtAnswer", kStored | kSavedList | kChapterCopy, ""},
      {"Chapter", &Question::chapter, "txtChapter", kStored | kSavedList, nullptr},
      {"QNUM", &Question::qnum, "txtQNUM", kStored | kSavedList | kChapterCopy, nullptr},
      {"Call", &Question::call, "txtCall", kStored | kSavedList, nullptr},
      {"FF", &Question::level, "txtLevel", kShown | kUpdate | kChapterCopy, "2"},
      {"Memo", &Question::notes, "txtNotes", kStored | kSavedList | kChapterCopy, nullptr},
      {"X", &Question::x, "txtX", kShown, nullptr},
      {"Elephant", &Question::elephant, "txtElephant", kShown, nullptr},
      {"E", &Question::e, "txtE", kShown, nullptr},
      {"Snoop", &Question::snoop, "txtSnoop", kShown, nullptr},
      {"Remember", &Question::remember, "txtRemember", kShown | kHiddenUpdate | kChapterCopy, "R"},
      {"Teach", &Question::teach, "txtTeach", kShown | kUpdate | kSavedList | kChapterCopy, nullptr},
      {"Picture", &Question::picture, "txtImage", kShown | kUpdate | kSavedList, nullptr},
      {"Video", &Question::video, "txtVideo", kShown | kSavedList, nullptr},
      {"XX", &Question::xx, "lblX", kUpdate, nullptr},
  };
  return columns;
}

Question Question::FromRow(const platform::RecordSet& row) { return QuestionRows(row).Read(); }

QuestionRows::QuestionRows(const platform::RecordSet& rows) : rows_(rows) {
  for (const QuestionColumn& c : QuestionColumns()) {
    int field = 0;
    for (int i = 1; i <= rows.FieldCount() && !field; ++i)
      if (platform::EqualsIgnoreCase(rows.FieldName(i), c.column)) field = i;
    fields_.push_back(field);
  }
}

Question QuestionRows::Read() const {
  Question q;
  const std::vector<QuestionColumn>& columns = QuestionColumns();
  for (size_t i = 0; i < columns.size(); ++i)
    if (fields_[i]) q.*columns[i].value = rows_.IdxField(fields_[i]);
  return q;
}

std::vector<std::string> ColumnsFor(Use use) {
  std::vector<std::string> out;
  for (const QuestionColumn& c : QuestionColumns())
    if (c.uses & use) out.push_back(c.column);
  return out;
}

std::string QuestionRows::Read(std::string Question::*value) const {
  const int field = FieldOf(value);
  return field ? rows_.IdxField(field) : std::string();
}

int QuestionRows::FieldOf(std::string Question::*value) const {
  const std::vector<QuestionColumn>& columns = QuestionColumns();
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].value == value) return fields_[i];
  return 0;
}

}  // namespace bank
