// Wiping the answer memories again: the Question Memory (X, with Remember
// and the high scores), the Elephant memory, the Snoop memory and the
// answered markers. Each reset is one transaction: all of its rows or none.
// The chapter resets leave the drilled list as it is; "Clear Question
// Markers" drills the whole bank afterwards. Saved lists (Clone) and the E
// column are never touched.

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/bank_file.h"
#include "bank/questions.h"
#include "bank/transaction.h"
#include "platform/seams.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_selection.h"

namespace ui {

using namespace selection;

namespace {

const char* const kQuestionMemory =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* const kElephantMemory =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";
// The closing message of every reset: the table of contents shows the new
// statistics once the question window is closed.
const char* const kExitForChanges = "Please exit out of chapter for changes to take effect.";
// A reset that the database refused is not reported as done; the reason follows.
const char* const kResetFailed = "The memory could not be reset";
const char* const kNotForAllChapters =
    "Cannot Reset A Chapter When Selecting All Chapters. Nothing was reset. Select a single chapter to use this "
    "feature";

bool Confirm(const std::string& firstLine, const std::string& explanation) {
  return platform::AskYesNo(firstLine + "\r\r" + explanation);
}

// The statements, in order, as one transaction under the wait cursor. True
// when all of them went through.
bool RunAll(Main& w, std::initializer_list<const char*> statements, const platform::SqlParams& params = {}) {
  if (!w.TQS8D) return false;
  w.SetMouseCursor(1);
  bool done = false;
  {
    bank::Transaction transaction(w.TQS8D);
    done = transaction.Began();
    // The parameters go to the statements that take them.
    for (const char* sql : statements) {
      if (done) done = w.TQS8D->SQLExecute(sql, std::strchr(sql, '?') ? params : platform::SqlParams{});
    }
    if (done) done = transaction.Commit();
  }
  w.SetMouseCursor(0);
  return done;
}

// A reset's closing message: done, or refused by the database.
void Report(bool done, const platform::ConnectionPtr& db) {
  if (done) platform::MsgBox(kExitForChanges);
  else app::TellChangeRefused(kResetFailed, db.get());
}

void RunStatements(Main& w, std::initializer_list<const char*> statements) { Report(RunAll(w, statements), w.TQS8D); }

// A chapter reset: the questions of the window's chapter key. With all
// chapters loaded there is no chapter to reset, and the student is told so.
void ChapterReset(Main& w, const char* statement) {
  if (bank::IsWholeBankKey(w.txtK().Text())) {
    platform::MsgBox(kNotForAllChapters);
    return;
  }
  Report(RunAll(w, {statement}, {Upper(w.txtK().Text())}), w.TQS8D);
}

}  // namespace

// ---------------------------------------------------------------- the memory panel's buttons

void frmMain::cmdClearSnoop_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (!Confirm("Are you sure you want to reset the Snoop Memory? ",
               "The Snoop Memory keeps track of your answer choices for each question."))
    return;
  RunStatements(*this, {"update Questions set Snoop=''"});
}

// The button also forgets every chapter's high score.
void frmMain::cmdClearMemory_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (!Confirm("Are you sure you want to delete the Question Memory For The Entire Database? ", kQuestionMemory))
    return;
  Report(RunAll(*this, {"update Questions set X=''", "update Chapters set Line=?", "update Questions set Remember='R'"},
                {bank::kHighScoreReset}),
         TQS8D);
}

void frmMain::cmdClearElephant_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (!Confirm("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kElephantMemory))
    return;
  RunStatements(*this, {"update Questions set Elephant=''"});
}

// ---------------------------------------------------------------- the Questions menu's resets

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
  if (!DraftMayLeave()) return false;
  if (Confirm("Are you sure you want to delete the Question Memory For This Chapter? ", kQuestionMemory))
    ChapterReset(*this, "UPDATE Questions SET X = '', Remember = 'R' WHERE UPPER(Chapter) = ?");
  return false;
}

// Unlike the panel's button, the chapters keep their high scores.
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
  if (!DraftMayLeave()) return false;
  if (Confirm("Are you sure you want to delete the Question Memory For The Entire Database? ", kQuestionMemory))
    RunStatements(*this, {"update Questions set X=''", "update Questions set Remember='R'"});
  return false;
}

bool frmMain::_ClearElephantChapter_Action() {
  if (!DraftMayLeave()) return false;
  if (Confirm("Are you sure you want to delete the Elephant Memory For This Chapter? ", kElephantMemory))
    ChapterReset(*this, "UPDATE Questions SET Elephant = '' WHERE UPPER(Chapter) = ?");
  return false;
}

bool frmMain::_ClearAllElephantMemory_Action() {
  if (!DraftMayLeave()) return false;
  if (Confirm("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kElephantMemory))
    RunStatements(*this, {"update Questions set Elephant=''"});
  return false;
}

// Every question counts as unanswered again; asked nothing, and the whole
// bank is drilled afterwards: a session over "All", as every whole-bank
// drill is, while the list keeps the window's key. A question unanswered is
// missed by no answer, so the missed memory goes with the markers: the
// figures, the missed lists and drills, and the printed results all count
// missed questions among the answered ones.
bool frmMain::_ClearMarkers_Action() {
  if (!DraftMayLeave()) return false;
  const bool done = RunAll(*this, {"UPDATE Questions SET Remember = 'R', X = ''"});
  if (done)
    if (platform::RecordSetPtr bank = Select(*this, "SELECT * FROM Questions"))
      LoadDrillList(bank, txtK().Text(), 1, drill::kAll);
  Report(done, TQS8D);
  return false;
}

}  // namespace ui
