#pragma once
// The walk every question sheet makes over a list of questions: each item is
// printed from its question as its row holds it. The walk borrows an open
// question window's place (printing/question_list.h) and writes none of its
// fields: afterwards the window is on the question it showed before, with
// its position, session marks, progress bar and fields as they were.

#include <functional>

#include "printing/question_texts.h"

namespace printing {

class ListWalk;

using QuestionWork = std::function<void(int number, const ui::QuestionTexts& question)>;

// `work` runs once per row of the list (BorrowQuestionList), from its first,
// with its running number (1, 2, 3 ...) and its question's texts. With
// `numbered` the texts' number is the running number; without, it is empty.
void QuestionListWalk(const QuestionWork& work, bool numbered = true);
// The same over the rows a walk goes over (a report's own selection), from
// their first.
void QuestionListWalk(ListWalk& walk, const QuestionWork& work, bool numbered = true);

// A sheet of the list's questions over an empty list would feed a blank
// sheet through the printer: it is refused with a word instead, before the
// print dialog. True when refused.
bool RefusesEmptyList();

}  // namespace printing
