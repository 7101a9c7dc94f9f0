#pragma once
// The texts of one question of a walk (question_window/frmMain_place.h), as
// the question window's fields would show them: what the printed sheets, the
// reports and the review print and read.

#include <string>

namespace ui {

struct QuestionTexts {
  std::string number;  // the running number of a numbered walk; what txtN holds in another
  std::string question, a, b, c, d;
  std::string answer;  // the correct letter, A to D as typed
  std::string chapter, notes, teach, picture;
  std::string snoop;  // the letter last chosen
};

}  // namespace ui
