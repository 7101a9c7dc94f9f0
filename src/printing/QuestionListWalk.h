#pragma once
// The walk every question sheet makes over a list of questions: each item is
// printed from its question as its row holds it, and the question window's
// progress bar follows the question number of the row after each step. The
// walk borrows the window's place (ui::BorrowedList) and writes none of its
// question fields: afterwards the window is on the question it showed before,
// with its position, session marks, progress bar and fields as they were.

#include <functional>

#include "question_window/question_texts.h"

namespace ui {
class BorrowedList;
}

namespace printing {

using QuestionWork = std::function<void(int number, const ui::QuestionTexts& question)>;

// `work` runs once per row of the question window's list, from its first,
// with its running number (1, 2, 3 ...) and its question's texts. With
// `numbered` the texts' number is the running number, and frmMain.txtN holds
// the last one afterwards; without, the texts carry what txtN holds.
void QuestionListWalk(const QuestionWork& work, bool numbered = true);
// The same over the rows a walk goes over (a report's own selection), from
// their first.
void QuestionListWalk(ui::BorrowedList& walk, const QuestionWork& work, bool numbered = true);

// A sheet of the list's questions over an empty list would feed a blank
// sheet through the printer: it is refused with a word instead, before the
// print dialog. True when refused.
bool RefusesEmptyList();

}  // namespace printing
