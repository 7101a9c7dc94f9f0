#pragma once
// The list of questions the windows below the question window walk: the
// printing centre's sheets, the review and its print. While a question
// window is open it is the list that window shows; otherwise the list a
// question window would open on for the table of contents' key, read from
// the bank, with no window built, and its texts as the window would show
// them. The question window lies above these windows and defines this door
// (question_window/question_window.cpp); they reach its list only through
// here and write none of its fields.

#include <initializer_list>
#include <memory>
#include <string>

#include "bank/question.h"
#include "platform/database.h"
#include "printing/question_texts.h"

namespace printing {

// A walk over a list of questions, each read as a value from its row, the
// drill's place borrowed while the walk lasts (question_window/frmMain_place.h).
class ListWalk {
 public:
  virtual ~ListWalk() = default;
  // The walked list's first row, or the next one.
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool AtEnd() const = 0;
  // The question the walk stands on, as its row holds it.
  virtual bank::Question Question() const = 0;
  // Its texts as the question window's fields would show them (the number
  // left empty); with `only`, just the texts named.
  virtual ui::QuestionTexts Texts() const = 0;
  virtual ui::QuestionTexts Texts(std::initializer_list<std::string ui::QuestionTexts::*> only) const = 0;
  // The list walked and the row the walk stands on, to take the walk up
  // again later on the same list (WalkFrom), whatever the window shows by then.
  virtual const platform::RecordSetPtr& Rows() const = 0;
  virtual int Row() const = 0;
  virtual void WalkFrom(platform::RecordSetPtr rows, int row) = 0;
};

// The question window's list, from the row it stands on, the drill getting
// its place back when the walk is dropped; with no question window open,
// the list it would open on, from its first row.
std::unique_ptr<ListWalk> BorrowQuestionList();
// A walk taken up again on rows walked before (ListWalk::Rows and Row),
// whatever the question window shows by then; an open question window's
// place is borrowed while it lasts, as above.
std::unique_ptr<ListWalk> WalkAgain(platform::RecordSetPtr rows, int row);

// What the printing centre shows of the list: its key, the chapter of the
// question shown (over an empty list, the key), and how many questions it
// holds.
struct ListShown {
  std::string key;
  std::string chapter;
  int questions = 0;
};
ListShown QuestionListShown();

// Typing on the question window's screen saved or given up before a walk
// reads the bank: true when it may go on (or no question window is open).
bool DraftMayLeave();
// The question window to the front when a drill runs there, and true;
// false when none does.
bool BackToRunningDrill();
// The printing centre's typeface, screen size and text colour are stored:
// an open question window takes them.
void FontsStored();

}  // namespace printing
