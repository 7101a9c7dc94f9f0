// Choosing which questions the window drills: the unanswered, missed and
// Elephant questions, one level, the chapter in table or random order, the
// marked new, updated and scenario questions, the question chosen in the
// table of contents' list, and the resumed last session.
//
// A drill replaces the list and shows its first row, with the position label
// and the session-mark cursor on position 1; the counters go on.

#include <algorithm>

#include "contents/frmContents.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/selection.h"

namespace ui {

using namespace selection;
using drill::Is;
using drill::kAll;

// ---------------------------------------------------------------- shared steps

namespace selection {

platform::RecordSetPtr Select(Main& w, const std::string& sql, const platform::SqlParams& params) {
  platform::RecordSetPtr result = w.TQS8D ? w.TQS8D->SQLSelect(sql, params) : nullptr;
  if (!result) platform::MsgBox(kNoRecordSet);
  return result;
}

bool Load(Main& w, const std::string& sql, const platform::SqlParams& params) {
  platform::RecordSetPtr result = Select(w, sql, params);
  if (!result) return false;
  w.rs = result;
  w.ShowPosition(1);
  return true;
}

}  // namespace selection

namespace {

// After a list was shown: an empty Chapter on screen means an empty list.
bool ShowsNothing(Main& w) { return w.txtChapter().Text().empty(); }

// Shows the message, then the table of contents, and closes the question
// window without ending its session. The caller touches the window no more.
void ReturnToContents(Main& w, const std::string& message) {
  platform::MsgBox(message);
  frmContents().Show();
  w.Close();
}

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// The selects, each for the chapter key (bound upper-cased) and for the whole bank.
const char* const kUnansweredChapter = "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'  And UPPER(Chapter) = ?";
const char* const kUnansweredBank = "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'  ";
const char* const kMissedChapter = "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ?";
const char* const kElephantChapter = "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'  And UPPER(Chapter) = ?";

// A drill over the window's chapter key, or over the whole bank. When it
// names a message, an empty list shows it and returns to the table of
// contents; the window is then closed.
void Drill(Main& w, bool wholeBank, const char* chapterSql, const char* bankSql, const char* emptyMessage) {
  const bool loaded = wholeBank ? Load(w, bankSql) : Load(w, chapterSql, {Upper(w.txtK().Text())});
  if (loaded && emptyMessage && ShowsNothing(w)) ReturnToContents(w, emptyMessage);
}

// The hub's own drills follow the hub's key: "All" drills the whole bank.
bool HubHasAll() { return Is(frmContents().txtK().Text(), kAll); }

}  // namespace

// ---------------------------------------------------------------- the hub's drills

void frmMain::cmdUnanswered_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  Drill(*this, HubHasAll(), kUnansweredChapter, kUnansweredBank, "You have no unanswered questions currently stored.");
}

void frmMain::cmdResume3_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  Drill(*this, HubHasAll(), kMissedChapter, "SELECT * FROM Questions WHERE UPPER(X) = 'X'  ", kNoIncorrect);
}

// An empty Elephant memory is no dead end: the whole chapter (or bank) is
// drilled instead, and the question window stays.
void frmMain::cmdElephant_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  const bool all = HubHasAll();
  const bool loaded = all ? Load(*this, "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'  ")
                          : Load(*this, kElephantChapter, {Upper(txtK().Text())});
  if (!loaded || !ShowsNothing(*this)) return;
  platform::MsgBox("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
  if (all)
    Load(*this, drill::kWholeBankQuery);
  else
    Load(*this, drill::kChapterQuery, {Upper(txtK().Text())});
  frmContents().Show();
}

// The marked groups come from the whole bank and open whatever they find.
void frmMain::FindNew() { Load(*this, "SELECT * FROM Questions WHERE  (Memo) Like '%NTQ%'"); }
void frmMain::FindChange() { Load(*this, "SELECT * FROM Questions WHERE  (Memo) Like '%CodeRQ%'"); }
void frmMain::FindScene() { Load(*this, "SELECT * FROM Questions WHERE  (Memo) Like '%SCQ%'"); }

// Walks on from the question on screen to the one chosen in the table of
// contents, the position label and the session marks with it. Nothing
// behind the current row is searched: without a match the list stands past
// its end and the fields come out empty.
void frmMain::cmdFindFast_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  const std::string wanted = frmContents().txtQuestion().Text();
  if (rs) {
    while (!rs->AtEnd() && !platform::EqualsIgnoreCase(rs->Field("Question"), wanted)) rs->MoveNext();
    if (!rs->BOF() && !rs->AtEnd()) return ShowPosition(rs->Position() + 1);
  }
  UpdateDisplay();
}

// ---------------------------------------------------------------- the Questions menu's drills

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, false, kMissedChapter, nullptr, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, true, nullptr, "SELECT * FROM Questions WHERE UPPER(X) = 'X'", kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, false, kElephantChapter, nullptr, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsAllElephant_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, true, nullptr, "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'", kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, Is(txtK().Text(), "ALL"), "SELECT * FROM Questions WHERE UPPER(FF) = '1'  And UPPER(Chapter) = ?",
        "SELECT * FROM Questions WHERE UPPER(FF) = '1'", "THERE ARE NO LEVEL 1 QUESTIONS.");
  return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, Is(txtK().Text(), "ALL"), "SELECT * FROM Questions WHERE UPPER(FF) = '2'  And UPPER(Chapter) = ?",
        "SELECT * FROM Questions WHERE UPPER(FF) = '2'", "THERE ARE NO LEVEL 2 QUESTIONS.");
  return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action() {
  if (!DraftMayLeave()) return false;
  Drill(*this, Is(txtK().Text(), kAll), drill::kChapterQuery, drill::kWholeBankQuery, nullptr);
  return false;
}

bool frmMain::_QuestionsOrderQuestions_Action() {
  if (!DraftMayLeave()) return false;
  const std::string bank = std::string(drill::kWholeBankQuery) + " ";
  Drill(*this, Is(txtK().Text(), kAll), "select * from Questions WHERE UPPER(Chapter) = ?", bank.c_str(), nullptr);
  return false;
}

// Every question of the chapter (or bank) once, in random order.
bool frmMain::_QuestionsRamdomizeQuestions_Action() {
  if (!DraftMayLeave()) return false;
  const std::string bank = std::string(drill::kWholeBankQuery) + " order by random() ";
  Drill(*this, Is(txtK().Text(), kAll), "select * from Questions WHERE UPPER(Chapter) = ? order by random()",
        bank.c_str(), nullptr);
  return false;
}

// ---------------------------------------------------------------- resuming the last session

// Puts back the counters of the session stored in the settings row, loads its
// chapter (or the whole bank) and goes to the question at which it ended:
// by its number in the chapter, or in the bank for "All", compared as text.
void frmMain::cmdResume2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (!platform::AskYesNo("Are you sure you would like to resume the last saved test? ")) {
    frmContents().Show();
    Close();
    return;
  }
  platform::RecordSetPtr settings = Select(*this, "select * from Settings1");
  if (!settings) return;
  rs2 = settings;
  rs2->MoveFirst();
  const std::string chapter = rs2->Field("Chapter");
  const bool all = Is(chapter, kAll);
  if (all ? !Load(*this, drill::kWholeBankQuery) : !Load(*this, drill::kChapterQuery, {Upper(chapter)})) return;

  txtCorrect().SetText(rs2->Field("Correct"));
  txtIncorrect().SetText(rs2->Field("Incorrect"));
  txtScore().SetText(rs2->Field("Score"));
  txtCount1().SetText(rs2->Field("Count"));
  txtQNUMLook().SetText(rs2->Field("Total"));
  txtChapterLook().SetText(chapter);
  txtK().SetText(all ? std::string(kAll) : chapter);

  const char* column = all ? "Call" : "QNUM";
  const std::string wanted = txtQNUMLook().Text();
  rs->MoveFirst();
  while (!rs->AtEnd() && rs->Field(column) != wanted) rs->MoveNext();
  // A question no longer in the list (deleted, renumbered, its chapter
  // renamed) resumes at the first one rather than on empty fields.
  if (rs->AtEnd()) rs->MoveFirst();
  // The position label and the session marks follow the question resumed, so
  // that stepping on ends at the list's true end.
  ShowPosition(rs->RecordCount() > 0 ? rs->Position() + 1 : 1);
  txtCount().SetText(platform::Format(rs->RecordCount(), "0"));
  // The bar is given the question's number; a bar cannot show a value beyond
  // its maximum (the size of the list the window opened on), so it grows.
  const int number = int(platform::ToInteger(platform::Val(all ? txtCall().Text() : txtQNUM().Text())));
  ProgressBar1().SetMaximum(std::max({ProgressBar1().Maximum(), rs->RecordCount(), number}));
  ProgressBar1().SetValue(number);
}

}  // namespace ui
