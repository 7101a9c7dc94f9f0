#include "printing/QuestionListWalk.h"

#include "platform/seams.h"
#include "platform/text.h"
#include "printing/question_list.h"

namespace printing {

void QuestionListWalk(const QuestionWork& work, bool numbered) {
  // The sheet prints the questions as the bank holds them: typing on screen
  // is saved or given up first.
  if (!DraftMayLeave()) return;
  std::unique_ptr<ListWalk> walk = BorrowQuestionList();
  QuestionListWalk(*walk, work, numbered);
}

void QuestionListWalk(ListWalk& walk, const QuestionWork& work, bool numbered) {
  int number = 0;
  for (walk.First(); !walk.AtEnd(); walk.Next()) {
    ++number;
    ui::QuestionTexts question = walk.Texts();
    if (numbered) question.number = platform::Format(number, "0");
    work(number, question);
  }
}

bool RefusesEmptyList() {
  if (QuestionListShown().questions > 0) return false;
  platform::MsgBox("There are no questions to print.  Please choose a chapter that has questions.");
  return true;
}

}  // namespace printing
