#pragma once
// The walk every question sheet makes over the question window's current
// list: the first row is loaded into the question window before the first
// item, each item is printed from the window's fields, and the progress bar
// follows the question number of the row loaded after each step. The walk
// borrows the window's list (ui::BorrowedList): afterwards the window is back
// on the question it showed before, with its position, session marks,
// progress bar and fields as they were.

#include <functional>

#include "question_window/question_texts.h"

namespace printing {

// `work` runs once per row with the row loaded, its running number (1, 2,
// 3 ...) and its question's texts. With `numbered` the number is also
// written into frmMain.txtN before the work, and the texts' number is that.
void QuestionListWalk(const std::function<void(int number, const ui::QuestionTexts& question)>& work,
                      bool numbered = true);

// A sheet of the list's questions over an empty list would feed a blank
// sheet through the printer: it is refused with a word instead, before the
// print dialog. True when refused.
bool RefusesEmptyList();

}  // namespace printing
