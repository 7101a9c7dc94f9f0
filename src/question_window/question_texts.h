#pragma once
// One question of the question window's list as a value: its texts as the
// window's fields hold them while a walk stands on it (question_window/
// frmMain_place.h). Printed sheets and the review read these instead of the
// window's fields.

#include <string>

namespace ui {

struct QuestionTexts {
  std::string number;  // the walk's running number (txtN), where the walk writes one
  std::string question, a, b, c, d;
  std::string answer;  // the correct letter, A to D as typed
  std::string chapter, notes, teach, picture;
};

}  // namespace ui
