#pragma once

// The question window's door for the other areas: what the table of
// contents, the printing centre, the review and the score history ask of it
// without building one. Asking the accessor frmMain() builds a window (and
// runs its opening) when none is open, so these look in the registry first.

#include <optional>
#include <string>

namespace ui::question_window {

// Whether the question window is open.
bool QuestionWindowOpen();

// For the roads that other windows start (the hub's launches and prints, the
// printing and review walks): the question window's DraftMayLeave when it is
// open; true when it is not.
bool DraftMayLeaveIfOpen();

// Brings a shown question window (a drill running) to the front and returns
// true; false when none is shown.
bool BackToRunningDrill();

// The key the open question window's list is drilled under (a chapter, or
// "All"; "" before a list is loaded); none when no question window is open.
std::optional<std::string> ListKey();

// The session reports the table of contents prints: an open question
// window's own, which give its fields back as they were; with none open,
// from the bank, the texts in the forms the window's fields would give them,
// and no window built. The last session's report is of its own chapter.
void PrintLastSessionReport();
void PrintMissedQuestions(const std::string& key);

}  // namespace ui::question_window
