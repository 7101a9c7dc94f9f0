#pragma once
// The drill's place lent to a walk. A walk over a list of questions (the
// printing centre's sheets, the review texts, the session reports, the
// chapter prints, saving a list) reads each question as a value from its row
// and writes none of the question window's fields. What it borrows is the
// drill's place: a walk over the window's own list moves the list's row,
// a chapter print moves the progress bar as it goes, and a report sets the chapter
// key and the session counters for its pages. The guard takes them when it is
// made and gives them back when it ends, whatever the walk did in between;
// the key and the counters show their own texts meanwhile. The drill then
// goes on at the question it showed, and typing not yet saved is still there.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bank/question.h"
#include "platform/control.h"
#include "platform/database.h"
#include "question_window/frmMain.h"
#include "printing/question_list.h"
#include "printing/question_texts.h"

namespace ui {

class frmMain;

// A walk over rows of questions read as values. Each text takes the form
// the question window's field for its column gives it, by the column table
// and the window's layout rows, open window or not: a print or a review
// reads the same texts from the bank as from a window's list.
// Why this way: docs/speed.md, "Walks read their questions from the rows".
class ListRowsWalk : public printing::ListWalk {
 public:
  // The walk goes over these rows, from the row they stand on (null: an
  // empty list).
  explicit ListRowsWalk(platform::RecordSetPtr rows);

  // The walk goes over another selection from now on, from its first row
  // (null: an empty list).
  void Walk(platform::RecordSetPtr rows);
  // The walk goes over a list walked before from row `row` (0-based) on: a
  // walk taken up again later, on the list it read, whatever the window
  // shows by then.
  void WalkFrom(platform::RecordSetPtr rows, int row) override;
  // The list walked and the row the walk stands on, to take it up again.
  const platform::RecordSetPtr& Rows() const override { return rows_; }
  int Row() const override;
  // The walked list's first row, or the next one.
  void First() override;
  void Next() override;
  bool AtEnd() const override;
  // The question the walk stands on, as its row holds it.
  bank::Question Question() const override;
  // Its texts as the window's fields would show them (the number left
  // empty), its letter as judged (bank::StoredLetter): what the prints and
  // the review take.
  QuestionTexts Texts() const override;
  // Only the texts named, the others left empty: a walk over thousands of
  // rows reads only the columns it shows.
  QuestionTexts Texts(std::initializer_list<std::string QuestionTexts::*> only) const override;

 private:
  void Read(platform::RecordSetPtr rows);

  platform::RecordSetPtr rows_;             // the rows walked
  std::optional<bank::QuestionRows> read_;  // over *rows_
  // Each text with the form of the field that shows its column and its
  // column of the rows walked (0: none), found once per selection.
  struct TextColumn {
    std::string QuestionTexts::*text;
    platform::TextForm form;
    int column;
  };
  std::vector<TextColumn> columns_;
};

// A walk that borrows the question window's place: it goes over the
// window's list, from the row it stands on, until it walks another.
class BorrowedList : public ListRowsWalk {
 public:
  explicit BorrowedList(class frmMain& w);
  ~BorrowedList() override;
  BorrowedList(const BorrowedList&) = delete;
  BorrowedList& operator=(const BorrowedList&) = delete;

 private:
  class frmMain& w_;
  platform::RecordSetPtr list_;
  int row_ = 0;
  int progress_ = 0, progressMaximum_ = 0;
  // The key and the counters a report sets, with the texts they had.
  std::vector<std::pair<platform::TextField*, std::string>> fields_;
};

}  // namespace ui
