#pragma once
// The texts of one question of a walk (printing/question_list.h), as
// the question window's fields would show them: what the printed sheets, the
// reports and the review print and read.

#include <string>

namespace ui {

struct QuestionTexts {
  std::string number;  // the running number of a numbered walk; empty in another
  std::string question, a, b, c, d;
  std::string answer;  // the correct letter as every judgement reads it (bank::StoredLetter)
  std::string chapter, notes, teach, picture;
  std::string snoop;  // the letter last chosen
};

// The choices block, written once for every print: "A) " and choice A to
// "D) " and choice D, each line handed to `line` with the blank lines that
// follow it: none after A to C, `after` after D (which differs by print).
template <class Line>
void ChoiceLines(const QuestionTexts& q, int after, Line line) {
  line("A) " + q.a, 0);
  line("B) " + q.b, 0);
  line("C) " + q.c, 0);
  line("D) " + q.d, after);
}

}  // namespace ui
