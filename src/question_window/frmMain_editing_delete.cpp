// Deleting the question shown and numbering its chapter again without gaps,
// the Edit menu's two renumbering commands, and the counts the editor and
// the transfer panel use. Each reads the list drilled again afterwards.

#include <algorithm>
#include <climits>
#include <set>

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

// Numbers the questions of a chapter 1, 2, 3 ... in table order. The number
// travels through the field, which shows the last one written afterwards.
// False when a write failed; the caller's transaction undoes the rest.
bool NumberChapter(class frmMain& w, const std::string& chapter, platform::TextField& carrier) {
  platform::RecordSetPtr rows = editing::SelectChapter(w.TQS8D, chapter);
  if (!rows) return false;
  int count = 0;
  for (; !rows->AtEnd(); rows->MoveNext()) {
    rows->Edit();
    carrier.SetText(platform::Str(++count));
    rows->SetField("QNUM", platform::Trim(carrier.Text()));
    if (!rows->Update()) return false;
  }
  return true;
}

// Every chapter that has a question in the loaded list is numbered whole:
// a question's QNUM counts within its own chapter, whatever list (a search
// over several chapters, the missed questions of one) is loaded.
bool NumberChaptersOfList(class frmMain& w) {
  if (!w.rs) return true;
  std::set<std::string> done;
  for (w.rs->MoveFirst(); !w.rs->AtEnd(); w.rs->MoveNext()) {
    const std::string chapter = w.rs->Field("Chapter");
    if (!done.insert(platform::UpperASCII(chapter)).second) continue;
    if (!NumberChapter(w, chapter, w.txtQNUM())) return false;
  }
  return true;
}

// Numbers Call over the whole bank 1, 2, 3 ... in table order, so that every
// question keeps a Call of its own.
bool NumberBank(class frmMain& w) {
  platform::RecordSetPtr rows = w.TQS8D ? w.TQS8D->SQLSelect(drill::kWholeBankQuery) : nullptr;
  if (!rows) return false;
  int count = 0;
  for (; !rows->AtEnd(); rows->MoveNext()) {
    rows->Edit();
    w.txtCall().SetText(platform::Str(++count));
    rows->SetField("Call", platform::Trim(w.txtCall().Text()));
    if (!rows->Update()) return false;
  }
  return true;
}

// Call numbers the questions through the whole bank, and "New" and the
// transfer panel number a question after the bank's largest Call: every Call
// above the deleted one moves down by one, so that the numbers stay unique
// and run without a gap. Numbering the chapter from 1 instead would repeat
// the numbers of other chapters. A Call that is no plain number is left alone.
bool CloseCallGap(class frmMain& w, const std::string& call) {
  if (call.empty() || call.find_first_not_of("0123456789") != std::string::npos) return true;
  const int64_t gone = platform::ToInteger(platform::Val(call));
  return w.TQS8D->SQLExecute(
      "UPDATE Questions SET Call = CAST(CAST(Call AS INTEGER) - 1 AS TEXT) "
      "WHERE Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' "
      "AND CAST(Call AS INTEGER) > ?",
      {gone});
}

}  // namespace

// Deletes the question shown, numbers its chapter's QNUM from 1, closes the
// gap its Call leaves in the bank's numbering, and returns to the position
// the question stood at, now its follower's.
void frmMain::cmdDelete_Action(platform::PushButton&) {
  if (Is(txtK().Text(), drill::kAll)) {
    platform::MsgBox(kNotForAll);
    return;
  }
  if (editing::RefuseSavedList(*this)) return;
  // The fields hold a new question: the one stored before it is not on
  // screen, and is not the user's to delete unseen.
  if (draft.fresh) {
    platform::MsgBox(
        "The question on screen is a new one and is not in the question bank, so there is nothing to "
        "delete.");
    return;
  }
  if (platform::AskYesNo("Do you really want to delete this question? ") && DeleteShownQuestion()) {
    SetMouseCursor(1);
    // The bank's count is one less now.
    cs = TQS8D->SQLSelectPaged(drill::kWholeBankQuery);  // counted, not read
    txtSqlCall().SetText(Format(cs ? cs->RecordCount() : 0, "0"));
    // txtSet still reads the position of the deleted question, which its
    // follower now holds; past the list's end, the last question shows.
    ReloadList("", int(std::clamp<int64_t>(platform::ToInteger(platform::Val(txtSet().Text())), 1, INT32_MAX)));
    // A narrower list emptied leaves the chapter's other questions: the
    // whole chapter is drilled, in the session running.
    if (rs && rs->RecordCount() == 0) {
      platform::RecordSetPtr chapter = editing::SelectChapter(TQS8D, txtK().Text());
      const drill::Session& session = drill::Session::Current();
      if (chapter && chapter->RecordCount() > 0)
        LoadList(chapter, txtK().Text(), 1, session.HeldBy(*this) ? session.Key() : std::string());
    }
    SetMouseCursor(0);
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
      LeaveToContents();  // as Exit leaves: the session ends first
    }
  }
}

// Numbers QNUM within each chapter of the list loaded, and shows the list's
// first question.
bool frmMain::_RenumberQuestions_Action() {
  if (Is(txtK().Text(), drill::kAll)) {
    platform::MsgBox(kNotForAll);
    return false;
  }
  if (editing::RefuseSavedList(*this)) return false;
  if (!DraftMayLeave()) return false;
  editing::AllOrNothing(TQS8D, "The questions were not renumbered", [this] { return NumberChaptersOfList(*this); });
  ReloadList("", 1);
  return false;
}

// Numbers Call over the whole bank, and shows the list's first question.
bool frmMain::_RenumberDatabase_Action() {
  if (editing::RefuseSavedList(*this)) return false;
  if (!DraftMayLeave()) return false;
  SetMouseCursor(1);
  editing::AllOrNothing(TQS8D, "The questions were not renumbered", [this] { return NumberBank(*this); });
  ReloadList("", 1);
  SetMouseCursor(0);
  return false;
}

// The question shown leaves the bank with the renumbering of its own chapter
// and the closing of its Call's gap, all or none. Only the question the
// editor holds, as the user saw it, is deleted: a row that SQLite has given
// its rowid since is another question and stays, and a question another
// program has corrected since it was shown is not deleted unseen.
bool frmMain::DeleteShownQuestion() {
  if (!AtQuestion()) return false;
  const std::vector<std::string> shown = editing::StoredColumns(editing::Store::Update);
  if (!editing::StillAsHeld(*this, *rs, shown, editing::kNotDeleted)) return false;
  const std::string call = rs->Field("Call"), chapter = rs->Field("Chapter"), id = rs->Field("ID");
  const bool deleted = editing::AllOrNothing(TQS8D, "The question was not deleted", [&] {
    return rs->DeleteRecordIfStill(editing::GuardColumns(shown)) && CloseCallGap(*this, call) &&
           NumberChapter(*this, chapter, txtQNUM());
  });
  // A question no longer in the bank has no answer in the session either.
  if (deleted) drill::Session::Current().Forget(id);
  return deleted;
}

// The bank's questions into txtSqlCall and txtDatabaseCount, those of the
// transfer panel's chapter into txtQuestionCount.
void frmMain::GetDataBaseNumber() {
  cs = TQS8D ? TQS8D->SQLSelectPaged(drill::kWholeBankQuery) : nullptr;  // counted, not read
  txtSqlCall().SetText(Format(cs ? cs->RecordCount() : 0, "0"));
  txtDatabaseCount().SetText(txtSqlCall().Text());
  xc = editing::SelectChapter(TQS8D, txtSelectChapter().Text());
  txtQuestionCount().SetText(Format(xc ? xc->RecordCount() : 0, "0"));
}

}  // namespace ui
