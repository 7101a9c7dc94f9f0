#pragma once
// A question of the bank as a value, and the one table of its columns: the
// question window's field that shows each, which stores write it, what "New"
// puts in it and "Save" inserts, what a saved list's copy, a transferred
// copy and a chapter's copy take, which fields the editor unlocks and the
// spell check reads. Every road that reads, shows, stores or copies a
// question goes by this table.
//
// Adding a column: a column of Questions (and of Clone, where a saved list
// takes it) in data/schema.sql; a row of this table, with a member of
// Question for it (or none: the value is then held by the column's name in
// Question::more); the layout row of its field in the question window and
// its typed accessor (frmMain_controls.h). That is all: the window wires an
// editable field's typing to the pending edit, and gives the chosen
// typeface to a kTypeface field, from this table; the window's layout and
// wiring tests read the tables. The statements that keep their own text
// (the whole bank's select in bank/questions.h, the saved lists' in
// frmMain_selection.h) name it too: the tests of the column table fail until
// they do.
//
// A bank written by an older version may lack a column added later: the
// program creates no table and no column, so a Question read from a row
// without it holds it empty, and every statement that names it fails and
// says so, as any refused write does (Update, Save, the transfer, a saved
// list's save, the whole bank's list). A version that adds a column ships
// it in its banks and brings older banks up to it before they are used.

#include <map>
#include <string>
#include <vector>

#include "platform/database.h"

namespace bank {

struct QuestionColumn;

// Why this way: docs/reliability.md, "A bank of an older version that lacks a question column added later is used as it is".
struct Question {
  std::string id;
  std::string question, a, b, c, d;
  std::string answer;    // the correct letter, A to D, as stored: read it through StoredLetter
  std::string chapter;
  std::string qnum;      // its number in its chapter
  std::string call;      // its number in the bank
  std::string level;     // FF: 1 or 2
  std::string notes;     // Memo
  std::string x;         // "X" while missed
  std::string elephant;  // "X" once ever missed
  std::string e;         // "X" once missed; kNoResult before any result
  std::string snoop;     // the letter last chosen
  std::string remember;  // "X" answered, "R" not yet
  std::string teach, picture, video;
  std::string xx;        // the session mark
  // The columns whose row in the table names no member, by column name.
  std::map<std::string, std::string> more;

  bool operator==(const Question&) const = default;

  // The value of a column of the table.
  const std::string& Of(const QuestionColumn& column) const;
  std::string& Of(const QuestionColumn& column);

  // Read by the table from the current row of a record set over Questions
  // (or over a saved list, whose copies have the same columns).
  static Question FromRow(const platform::RecordSet& row);
};

// The questions of one record set's rows, its fields for the table's columns
// looked up once: a walk over a list of thousands reads every row.
// Why this way: docs/speed.md, "Walks read their questions from the rows".
class QuestionRows {
 public:
  explicit QuestionRows(const platform::RecordSet& rows);
  // The question on the record set's current row; every column empty with
  // no current row.
  Question Read() const;
  // One column of it, named by where a Question holds it.
  std::string Read(std::string Question::*value) const;
  // The record set's field (1-based) of that column; 0 where the set lacks it.
  int FieldOf(std::string Question::*value) const;
  int FieldOf(const QuestionColumn& column) const;

 private:
  const platform::RecordSet& rows_;
  std::vector<int> fields_;  // 1-based, in the table's order; 0 where the set lacks the column
};

// The correct letter a question's answer column holds, as every judgement
// reads it (the drill, its light and spoken verdict, the review, the prints
// and the reports): the stored text without the blanks around it, since a
// bank written by another program may hold " A" or "c ". Compared with a
// choice's letter without regard to case.
std::string StoredLetter(const std::string& answer);

// What the program does with a column, besides reading it into a Question.
enum Use : unsigned {
  kShown = 1u << 0,         // the question window shows it in its field
  kUpdate = 1u << 1,        // "Update" stores its field
  kHiddenUpdate = 1u << 2,  // the hidden second update button stores its field
  kSavedList = 1u << 3,     // a saved list's copy takes it
  kChapterCopy = 1u << 4,   // a chapter's copy takes it (with an ID and a Call of its own)
  kSave = 1u << 5,          // "Save" inserts its field (with an ID and a chapter of its own)
  kTransfer = 1u << 6,      // the transfer's copy takes its field (numbered in its chapter and the bank)
  kEditable = 1u << 7,      // the editor unlocks its field, and shows it while unlocked
  kSpelled = 1u << 8,       // the spell check reads its field
  kTypeface = 1u << 9,      // its field shows the typeface, size and colour the user chose
};

struct QuestionColumn {
  const char* column;             // in Questions
  std::string Question::*value;   // where a Question holds it; nullptr: in Question::more
  const char* field;              // the question window's field that shows or stores it
  unsigned uses;                  // Use flags
  const char* onNew;              // what "New" puts in the field; nullptr leaves it
};

const std::vector<QuestionColumn>& QuestionColumns();

// A row added at the end of the table for as long as this lives: how the
// tests walk a column added later over every road without a build of its
// own. Its value is held in Question::more.
class AddedQuestionColumn {
 public:
  explicit AddedQuestionColumn(const QuestionColumn& column);
  ~AddedQuestionColumn();
  AddedQuestionColumn(const AddedQuestionColumn&) = delete;
  AddedQuestionColumn& operator=(const AddedQuestionColumn&) = delete;
};

// The columns of one use, in the table's order.
std::vector<std::string> ColumnsFor(Use use);

}  // namespace bank
