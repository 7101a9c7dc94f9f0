// Wiping the answer memories again: the Question Memory (X, with Remember
// and the high scores), the Elephant memory, the Snoop memory and the
// answered markers. The bank-wide resets are single statements; the chapter
// resets walk the chapter's questions as the window's list, committing each
// row. Saved lists (Clone) and the E column are never touched.

#include <initializer_list>
#include <string>
#include <utility>

#include "app/bank.h"
#include "platform/seams.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/selection.h"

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

bool Confirm(const std::string& firstLine, const std::string& explanation) {
  return platform::AskYesNo(firstLine + "\r\r" + explanation);
}

// The bank-wide statements, in order, under the wait cursor.
void RunStatements(Main& w, std::initializer_list<const char*> statements) {
  w.SetMouseCursor(1);
  bool done = w.TQS8D != nullptr;
  for (const char* sql : statements) {
    if (done) done = w.TQS8D->SQLExecute(sql);
  }
  w.SetMouseCursor(0);
  if (done) platform::MsgBox(kExitForChanges);
  else app::ReportFailedWrite(kResetFailed, w.TQS8D.get());
}

// The closing message of a reset: done, or refused by the database. A
// selection the database could not give has been reported already.
enum class Outcome { Done, Refused, NoList };
void Report(Outcome outcome, const platform::ConnectionPtr& db) {
  if (outcome == Outcome::Done) platform::MsgBox(kExitForChanges);
  else if (outcome == Outcome::Refused) app::ReportFailedWrite(kResetFailed, db.get());
}

// Walks a selection as the window's list, writing each row's new values and
// committing it; `show` shows each row once written. The list ends at its
// first row, shown.
Outcome Walk(Main& w, const std::string& sql, const platform::SqlParams& params,
             std::initializer_list<std::pair<const char*, const char*>> values, bool show) {
  if (!Load(w, sql, params)) return Outcome::NoList;
  bool done = true;
  for (w.rs->MoveFirst(); !w.rs->AtEnd(); w.rs->MoveNext()) {
    w.rs->Edit();
    for (const auto& [column, value] : values) w.rs->SetField(column, value);
    done = w.rs->Update() && done;
    w.TQS8D->Commit();
    if (show) w.UpdateDisplay();
  }
  w.rs->MoveFirst();
  w.UpdateDisplay();
  return done ? Outcome::Done : Outcome::Refused;
}

// A chapter walk: every question of the window's chapter key, whatever list
// was loaded, which the chapter in table order then replaces.
void ChapterWalk(Main& w, std::initializer_list<std::pair<const char*, const char*>> values, bool show) {
  w.SetMouseCursor(1);
  const Outcome outcome = Walk(w, drill::kChapterQuery, {Upper(w.txtK().Text())}, values, show);
  w.SetMouseCursor(0);
  Report(outcome, w.TQS8D);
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
  RunStatements(*this,
                {"update Questions set X=''", "update Chapters set Line=''", "update Questions set Remember='R'"});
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
    ChapterWalk(*this, {{"X", ""}, {"Remember", "R"}}, true);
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
    ChapterWalk(*this, {{"Elephant", ""}}, false);
  return false;
}

bool frmMain::_ClearAllElephantMemory_Action() {
  if (!DraftMayLeave()) return false;
  if (Confirm("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kElephantMemory))
    RunStatements(*this, {"update Questions set Elephant=''"});
  return false;
}

// Every question counts as unanswered again; asked nothing, and the whole
// bank is drilled afterwards.
bool frmMain::_ClearMarkers_Action() {
  if (!DraftMayLeave()) return false;
  Report(Walk(*this, "SELECT * FROM Questions", {}, {{"Remember", "R"}}, false), TQS8D);
  return false;
}

}  // namespace ui
