#pragma once
// The drill's place lent to a walk. A walk over the question window's list
// (the printing centre's sheets, the review texts, the session reports, the
// chapter prints, saving a list) reads each question through the window's
// fields, so it moves the list. It borrows the window's place through this
// guard: the list and its row, the position label, the session-mark cursor,
// the progress bar, the chapter key, the counters and the editor's fields are
// taken when the guard is made and given back when it ends, whatever the walk
// did in between. The drill then goes on at the question it showed, and
// typing not yet saved is still there.

#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/database.h"
#include "question_window/frmMain.h"
#include "question_window/question_texts.h"

namespace ui {

class frmMain;

class BorrowedList {
 public:
  explicit BorrowedList(class frmMain& w);
  ~BorrowedList();
  BorrowedList(const BorrowedList&) = delete;
  BorrowedList& operator=(const BorrowedList&) = delete;

  // The walk goes over another selection from now on (null: an empty list).
  void Walk(platform::RecordSetPtr rows);
  // The walked list's first row, its current one, or the next one, in the
  // window's fields.
  void First();
  void Here();
  void Next();
  bool AtEnd() const;
  // The question the walk stands on, as the window's fields hold it.
  QuestionTexts Question() const;

 private:
  class frmMain& w_;
  platform::RecordSetPtr list_;
  int row_ = 0;
  int progress_ = 0, progressMaximum_ = 0;
  std::string position_, mark_;
  std::vector<std::pair<platform::TextField*, std::string>> fields_;
  // What the editor's fields held (the walk's displays take it for the
  // questions they pass): given back with the fields.
  Draft draft_;
  // The window's text fields keep the walk's texts without showing them.
  std::vector<platform::TextField*> held_;
  // The fields a question's texts are read from, looked up once: a walk
  // over a list of thousands reads every row.
  struct TextFields {
    platform::TextField *number, *question, *a, *b, *c, *d, *answer, *chapter, *notes, *teach, *picture;
  } texts_;
};

}  // namespace ui
