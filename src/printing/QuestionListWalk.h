#pragma once
// The walk every question sheet makes over the question window's current
// list: the first row is loaded into the question window before the first
// item, each item is printed from the window's fields, and the progress bar
// follows the question number of the row loaded after each step. Afterwards
// the window is back on the question it showed before, with its progress bar
// as it was: its position label and its cursor over the session marks never
// moved, so the next answer marks the question on screen.

#include <functional>

namespace printing {

// `work` runs once per row with the row loaded and its running number (1, 2,
// 3 ...). With `numbered` the number is also written into frmMain.txtN
// before the work, as the numbered sheets read it back from there.
void QuestionListWalk(const std::function<void(int number)>& work, bool numbered = true);

}  // namespace printing
