/*
 * Keeps the table of question columns and walks it to turn record set rows into Question values. A
 * QuestionRows matches the table's columns to field numbers once, and its reads then copy by
 * number through Question::Of, which picks a member or the map. The table can grow and shrink at
 * its end, so the reads stop at the shorter of the two lists.
 */
#include "bank/question.h"

#include "platform/text.h"

namespace bank {

namespace {

std::vector<QuestionColumn>& Table() {
  constexpr unsigned kStored = kShown | kUpdate | kHiddenUpdate;
  // A question's own texts: every store and every copy takes them, and the
  // editor unlocks them.
  constexpr unsigned kText = kStored | kSavedList | kChapterCopy | kSave | kTransfer | kEditable;
  // The order counts: QuestionRows pairs its field numbers with these rows by position. FF takes
  // kText without kHiddenUpdate, so it keeps the other uses, kEditable included.
  static std::vector<QuestionColumn> columns = {
      {"ID", &Question::id, "", 0, nullptr},
      {"Question", &Question::question, "txtQuestion", kText | kSpelled | kTypeface, ""},
      {"A", &Question::a, "txtA", kText | kSpelled | kTypeface, ""},
      {"B", &Question::b, "txtB", kText | kSpelled | kTypeface, ""},
      {"C", &Question::c, "txtC", kText | kSpelled | kTypeface, ""},
      {"D", &Question::d, "txtD", kText | kSpelled | kTypeface, ""},
      {"Answer", &Question::answer, "txtAnswer", kText, ""},
      {"Chapter", &Question::chapter, "txtChapter", kStored | kSavedList, nullptr},
      {"QNUM", &Question::qnum, "txtQNUM", kStored | kSavedList | kChapterCopy | kSave, nullptr},
      {"Call", &Question::call, "txtCall", kStored | kSavedList | kSave, nullptr},
      {"FF", &Question::level, "txtLevel", kText & ~kHiddenUpdate, "2"},
      {"Memo", &Question::notes, "txtNotes", kText | kSpelled | kTypeface, nullptr},
      {"X", &Question::x, "txtX", kShown, nullptr},
      {"Elephant", &Question::elephant, "txtElephant", kShown, nullptr},
      {"E", &Question::e, "txtE", kShown, nullptr},
      {"Snoop", &Question::snoop, "txtSnoop", kShown, nullptr},
      {"Remember", &Question::remember, "txtRemember", kShown | kHiddenUpdate | kChapterCopy | kSave, "R"},
      {"Teach", &Question::teach, "txtTeach", kShown | kUpdate | kSavedList | kChapterCopy | kTransfer, nullptr},
      {"Picture", &Question::picture, "txtImage", kShown | kUpdate | kSavedList | kTransfer, nullptr},
      {"Video", &Question::video, "txtVideo", kShown | kSavedList | kTransfer, nullptr},
      {"XX", &Question::xx, "lblX", kUpdate, nullptr},
  };
  return columns;
}

}  // namespace

const std::vector<QuestionColumn>& QuestionColumns() { return Table(); }

AddedQuestionColumn::AddedQuestionColumn(const QuestionColumn& column) {
  QuestionColumn added = column;
  // Without a member of its own the value goes to Question::more under the column's name, even if
  // the row passed in named a member.
  added.value = nullptr;
  // Growing the vector may move its rows, so no reference or iterator into the table may be held
  // across this.
  Table().push_back(added);
}

// Takes off whatever row is last, so objects that overlap must end in the reverse order of their
// making, as nested scopes do.
AddedQuestionColumn::~AddedQuestionColumn() { Table().pop_back(); }

const std::string& Question::Of(const QuestionColumn& column) const {
  if (column.value) return this->*column.value;
  // Reading a column that is not held adds nothing to the map; the shared empty string outlives
  // the call, so the reference stays good.
  static const std::string kNone;
  const auto held = more.find(column.column);
  return held == more.end() ? kNone : held->second;
}

std::string& Question::Of(const QuestionColumn& column) {
  // Asking for a column that is not held creates an empty entry, and operator== then tells this
  // Question from one without the entry.
  return column.value ? this->*column.value : more[column.column];
}

Question Question::FromRow(const platform::RecordSet& row) { return QuestionRows(row).Read(); }

// Keeps a reference to the record set, which must outlive this object.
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
  // A row added to the table after this was made is not read.
  for (size_t i = 0; i < fields_.size() && i < columns.size(); ++i)
    if (fields_[i]) q.Of(columns[i]) = rows_.IdxField(fields_[i]);
  return q;
}

std::string StoredLetter(const std::string& answer) { return platform::Trim(answer); }

std::vector<std::string> ColumnsFor(Use use) {
  std::vector<std::string> out;
  // For kSpelled this gives Question, A, B, C, D and Memo.
  for (const QuestionColumn& c : QuestionColumns())
    if (c.uses & use) out.push_back(c.column);
  return out;
}

std::string QuestionRows::Read(std::string Question::*value) const {
  const int field = FieldOf(value);
  return field ? rows_.IdxField(field) : std::string();
}

// A null value gives 0; unchecked, it would match the first column that has no member.
int QuestionRows::FieldOf(std::string Question::*value) const {
  const std::vector<QuestionColumn>& columns = QuestionColumns();
  for (size_t i = 0; i < fields_.size() && i < columns.size(); ++i)
    if (value && columns[i].value == value) return fields_[i];
  return 0;
}

int QuestionRows::FieldOf(const QuestionColumn& column) const {
  const std::vector<QuestionColumn>& columns = QuestionColumns();
  // The name is compared as well as the address, so a copy of a table row finds its field too.
  for (size_t i = 0; i < fields_.size() && i < columns.size(); ++i)
    if (&columns[i] == &column || columns[i].column == std::string(column.column)) return fields_[i];
  return 0;
}

}  // namespace bank
