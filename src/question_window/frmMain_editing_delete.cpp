// Deleting the question shown and numbering its chapter again without gaps,
// the Edit menu's two renumbering commands, and the reloads and counts the
// editor and the transfer panel use.

#include "contents/frmContents.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/editing.h"
#include "question_window/frmMain.h"

namespace ui {

using drill::Is;
using platform::Format;

namespace {

// The deletion and the question-number pass belong to one chapter: a list
// of the whole bank (a random test over all chapters can leave one loaded
// while the editor is unlocked) would number every chapter as one.
constexpr const char* kNotForAll =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a single "
    "chapter to edit add or delete questions.";

// Numbers the rows of the loaded list 1, 2, 3 ... in its order, each row
// written and committed by itself. The number travels through the field, which
// shows the last one written afterwards. False when a write failed; the
// rows before it keep their new numbers.
bool NumberingPass(class frmMain& w, const char* column, platform::TextField& carrier) {
  if (!w.rs) return true;
  int count = 0;
  for (w.rs->MoveFirst(); !w.rs->AtEnd(); w.rs->MoveNext()) {
    w.rs->Edit();
    ++count;
    carrier.SetText(platform::Str(count));
    w.rs->SetField(column, platform::Trim(carrier.Text()));
    if (!editing::Stored(w.rs->Update(), w.TQS8D)) return false;
    w.TQS8D->Commit();
  }
  return true;
}

// Call numbers the questions through the whole bank, and "New" and the
// transfer panel number a question after the bank's count: every Call above
// the deleted one moves down by one, so that the numbers stay unique and run
// without a gap. Numbering the chapter from 1 instead would repeat the
// numbers of other chapters. A Call that is no plain number is left alone.
void CloseCallGap(class frmMain& w, const std::string& call) {
  if (!w.TQS8D || call.empty() || call.find_first_not_of("0123456789") != std::string::npos) return;
  const int64_t gone = platform::ToInteger(platform::Val(call));
  editing::Stored(w.TQS8D->SQLExecute("UPDATE Questions SET Call = CAST(CAST(Call AS INTEGER) - 1 AS TEXT) "
                                      "WHERE Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' "
                                      "AND CAST(Call AS INTEGER) > ?",
                                      {gone}),
                  w.TQS8D);
  w.TQS8D->Commit();
}

void ShowFirst(class frmMain& w) {
  if (w.rs) w.rs->MoveFirst();
  editing::FollowMarks(w);
  w.UpdateDisplay();
}

}  // namespace

// Deletes the question shown, numbers the chapter's QNUM from 1, closes the
// gap its Call leaves in the bank's numbering, and returns to the position
// the question stood at, now its follower's.
void frmMain::cmdDelete_Action(platform::PushButton&) {
  if (Is(txtK().Text(), drill::kAll)) {
    platform::MsgBox(kNotForAll);
    return;
  }
  if (editing::RefuseSavedList(*this)) return;
  const std::string call = rs ? rs->Field("Call") : std::string();
  if (platform::AskYesNo("Do you really want to delete this question? ") &&
      editing::Stored(rs && !rs->AtEnd() && rs->DeleteRecord(), TQS8D)) {
    TQS8D->Commit();
    SetMouseCursor(1);
    CloseCallGap(*this, call);
    // The bank's count, which "New" numbers after, is one less now.
    cs = TQS8D->SQLSelect(drill::kWholeBankQuery);
    txtSqlCall().SetText(Format(cs ? cs->RecordCount() : 0, "0"));
    rs = editing::SelectChapter(TQS8D, txtK().Text());
    editing::FollowMarks(*this);
    UpdateDisplay();
    NumberingPass(*this, "QNUM", txtQNUM());
    ShowFirst(*this);
    SetMouseCursor(0);
    ReloadChapter();

    // txtSet still reads the position of the deleted question.
    const int64_t p = platform::ToInteger(platform::Val(txtSet().Text()));
    if (p == 0 || !rs) {
      ShowFirst(*this);
    } else {
      lblB().SetText(Format(double(p), "0"));
      ShowFirst(*this);
      int count = 0;
      while (!rs->AtEnd()) {
        ++count;
        txtSet().SetText(platform::Str(count));
        if (txtSet().Text() == lblB().Text()) break;
        rs->MoveNext();
        UpdateDisplay();
      }
    }
    editing::FollowMarks(*this);
    UpdateDisplay();
  }

  // Past the end of the list: its last question.
  if (!rs || rs->AtEnd()) {
    cmdFirst().Push();
    cmdLast().Push();
    UpdateDisplay();
  }
  if (txtChapter().Text().empty()) {
    if (platform::AskYesNo("There are no questions in Chapter " + txtK().Text() + ", would you like to add some?")) {
      txtChapter().SetText(txtK().Text());
      cmdNew().Push();
      txtQuestion().SetFocus();
    } else {
      frmContents().Show();
      Close();
    }
  }
}

// Numbers QNUM over the list loaded, in its order, and loads the whole chapter.
bool frmMain::_RenumberQuestions_Action() {
  if (Is(txtK().Text(), drill::kAll)) {
    platform::MsgBox(kNotForAll);
    return false;
  }
  if (editing::RefuseSavedList(*this)) return false;
  NumberingPass(*this, "QNUM", txtQNUM());
  ReloadChapter();
  txtSet().SetText("1");
  return false;
}

// Numbers Call over the list loaded, in its order, and loads the whole bank
// (or the chapter of the key).
bool frmMain::_RenumberDatabase_Action() {
  if (editing::RefuseSavedList(*this)) return false;
  SetMouseCursor(1);
  NumberingPass(*this, "Call", txtCall());
  ShowFirst(*this);
  SetMouseCursor(0);
  ReloadDatabase();
  txtSet().SetText("1");
  return false;
}

// The whole chapter of the key, its first question shown; txtSet is left as
// it was (the deletion goes back to that position).
void frmMain::ReloadChapter() {
  rs = editing::SelectChapter(TQS8D, txtK().Text());
  editing::FollowMarks(*this);
  UpdateDisplay();
}

void frmMain::ReloadDatabase() {
  if (Is(txtK().Text(), drill::kAll)) rs = TQS8D ? TQS8D->SQLSelect(drill::kWholeBankQuery) : nullptr;
  else rs = editing::SelectChapter(TQS8D, txtK().Text());
  editing::FollowMarks(*this);
  UpdateDisplay();
}

// The bank's questions into txtSqlCall and txtDatabaseCount, those of the
// transfer panel's chapter into txtQuestionCount.
void frmMain::GetDataBaseNumber() {
  cs = TQS8D ? TQS8D->SQLSelect(drill::kWholeBankQuery) : nullptr;
  txtSqlCall().SetText(Format(cs ? cs->RecordCount() : 0, "0"));
  txtDatabaseCount().SetText(txtSqlCall().Text());
  xc = editing::SelectChapter(TQS8D, txtSelectChapter().Text());
  txtQuestionCount().SetText(Format(xc ? xc->RecordCount() : 0, "0"));
}

}  // namespace ui
