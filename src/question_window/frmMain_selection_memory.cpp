// Wiping the answer memories again: the Question Memory (X, with Remember
// and the high scores), the Elephant memory, the Snoop memory and the
// answered markers. Each reset is a chapter operation of this window
// (app/chapter_change.h): one transaction, all of its rows or none, in
// the window that runs it, which stays open. The chapter resets leave the
// drilled list as it is; "Clear Question Markers" drills the whole bank
// afterwards. Saved lists (Clone) and the E column are never touched.

#include <functional>
#include <string>

#include "bank/keys.h"
#include "app/chapter_change.h"
#include "platform/seams.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_selection.h"

namespace ui {

using namespace selection;

namespace {

using chapter_change::Operation;

const char* const kQuestionMemory =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* const kElephantMemory =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";
// The closing message of every reset: the table of contents shows the new
// statistics once the question window is closed.
const char* const kExitForChanges = "Please exit out of chapter for changes to take effect.";
const char* const kNotForAllChapters =
    "Cannot Reset A Chapter When Selecting All Chapters. Nothing was reset. Select a single chapter to use this "
    "feature";

bool Confirm(const std::string& firstLine, const std::string& explanation) {
  return platform::AskYesNo(firstLine + "\r\r" + explanation);
}

// The reset after the window's draft and the user's Yes, and its closing
// message once it is done; a failure is told by the operation.
void Reset(Main& w, Operation operation, const std::string& key, const std::function<bool()>& confirm) {
  if (chapter_change::Run(w, operation, {key, key}, confirm).Done()) platform::MsgBox(kExitForChanges);
}

void WholeBankReset(Main& w, Operation operation, const std::string& question, const std::string& explanation) {
  Reset(w, operation, bank::kWholeBank, [&] { return Confirm(question, explanation); });
}

// A chapter reset: the questions of the window's chapter key. With all
// chapters loaded there is no chapter to reset, and the student is told so
// after the Yes.
void ChapterReset(Main& w, Operation operation, const std::string& question, const std::string& explanation) {
  const std::string key = w.txtK().Text();
  Reset(w, operation, key, [&] {
    if (!Confirm(question, explanation)) return false;
    if (!bank::IsWholeBankKey(key)) return true;
    platform::MsgBox(kNotForAllChapters);
    return false;
  });
}

}  // namespace

// ---------------------------------------------------------------- the memory panel's buttons

void frmMain::cmdClearSnoop_Action(platform::PushButton&) {
  WholeBankReset(*this, Operation::ClearSnoop, "Are you sure you want to reset the Snoop Memory? ",
                 "The Snoop Memory keeps track of your answer choices for each question.");
}

// The button also forgets every chapter's high score.
void frmMain::cmdClearMemory_Action(platform::PushButton&) {
  WholeBankReset(*this, Operation::ClearMemoryAndScores,
                 "Are you sure you want to delete the Question Memory For The Entire Database? ", kQuestionMemory);
}

void frmMain::cmdClearElephant_Action(platform::PushButton&) {
  WholeBankReset(*this, Operation::ClearElephant,
                 "Are you sure you want to delete the Elephant Memory For The Entire Database? ", kElephantMemory);
}

// ---------------------------------------------------------------- the Questions menu's resets

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
  ChapterReset(*this, Operation::ClearMemory, "Are you sure you want to delete the Question Memory For This Chapter? ",
               kQuestionMemory);
  return false;
}

// Unlike the panel's button, the chapters keep their high scores.
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
  WholeBankReset(*this, Operation::ClearMemory,
                 "Are you sure you want to delete the Question Memory For The Entire Database? ", kQuestionMemory);
  return false;
}

bool frmMain::_ClearElephantChapter_Action() {
  ChapterReset(*this, Operation::ClearElephant, "Are you sure you want to delete the Elephant Memory For This Chapter? ",
               kElephantMemory);
  return false;
}

bool frmMain::_ClearAllElephantMemory_Action() {
  WholeBankReset(*this, Operation::ClearElephant,
                 "Are you sure you want to delete the Elephant Memory For The Entire Database? ", kElephantMemory);
  return false;
}

// Every question counts as unanswered again; asked nothing, and the whole
// bank is drilled afterwards, before the closing message: a session over
// "All", as every whole-bank drill is, while the list keeps the window's
// key. A question unanswered is missed by no answer, so the missed memory
// goes with the markers: the figures, the missed lists and drills, and the
// printed results all count missed questions among the answered ones.
bool frmMain::_ClearMarkers_Action() {
  if (!chapter_change::Run(*this, Operation::ClearMarkers, {bank::kWholeBank, bank::kWholeBank}).Done()) return false;
  if (platform::RecordSetPtr questions = Select(*this, "SELECT * FROM Questions"))
    LoadDrillList(questions, txtK().Text(), 1, drill::kAll);
  platform::MsgBox(kExitForChanges);
  return false;
}

}  // namespace ui
