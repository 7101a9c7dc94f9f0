// Deleting the question shown and numbering its chapter again without gaps,
// the Edit menu's two renumbering commands, and the counts the editor and
// the transfer panel use. Each reads the list drilled again afterwards.

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/bank_reports.h"
#include "bank/questions.h"
#include "bank/transaction.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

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

// Numbers the questions of a chapter 1, 2, 3 ... in table order, in one
// statement (a write per row took a chapter of thousands longer than a click
// may). The chapter's rows in table order are its rows by rowid, as its
// select reads them. A row that holds its number already is not written: in
// a large bank each row of a chapter may lie on a page of its own, and after
// a deletion only the rows after it change. The field shows the last number
// afterwards, as a walk writing the numbers through it would leave it. False
// when the write failed; the caller's transaction undoes the rest.
// Why this way: docs/speed.md, "A deletion and a renumbering write only the numbers that change".
bool NumberChapter(class frmMain& w, const std::string& chapter, platform::TextField& carrier) {
  const std::string key = platform::UpperASCII(chapter);
  if (!w.TQS8D || !w.TQS8D->SQLExecute(
                      "UPDATE Questions SET QNUM = numbered.QNUM FROM (SELECT rowid AS Row, "
                      "CAST(row_number() OVER (ORDER BY rowid) AS TEXT) AS QNUM FROM Questions "
                      "WHERE UPPER(Chapter) = ?) AS numbered WHERE Questions.rowid = numbered.Row "
                      "AND Questions.QNUM IS NOT numbered.QNUM",
                      {key}))
    return false;
  // The last number is the chapter's count, read from the chapter index.
  platform::RecordSetPtr last =
      w.TQS8D->SQLSelect("SELECT count(*) AS Numbered FROM Questions WHERE UPPER(Chapter) = ?", {key});
  if (!last) return false;
  if (const int64_t numbered = last->IntField("Numbered"); numbered > 0) carrier.SetText(platform::Str(numbered));
  return true;
}

// The chapters of the list loaded, each once, in the order the list meets
// them. A chapter loaded as such is read page by page under the chapter
// query, whose value is its chapter: its rows need no reading to find it (in
// a large bank each may lie on a page of its own).
std::vector<std::string> ChaptersOfList(class frmMain& w) {
  std::vector<std::string> chapters;
  frmMain::KeptRow list(w);
  if (!list) return chapters;
  const platform::SqlParams& values = list->PagedQueryParams();
  if (list->PagedQuery() == drill::kChapterQuery && values.size() == 1 && std::holds_alternative<std::string>(values[0])) {
    chapters.push_back(std::get<std::string>(values[0]));
    return chapters;
  }
  std::set<std::string> seen;
  for (list->MoveFirst(); !list->AtEnd(); list->MoveNext()) {
    const std::string chapter = platform::UpperASCII(list->Field("Chapter"));
    if (seen.insert(chapter).second) chapters.push_back(chapter);
  }
  return chapters;
}

// Every chapter that has a question in the loaded list is numbered whole:
// a question's QNUM counts within its own chapter, whatever list (a search
// over several chapters, the missed questions of one) is loaded.
bool NumberChaptersOfList(class frmMain& w) {
  for (const std::string& chapter : ChaptersOfList(w))
    if (!NumberChapter(w, chapter, w.txtQNUM())) return false;
  return true;
}

// Numbers Call over the whole bank 1, 2, 3 ... in table order, so that every
// question keeps a Call of its own; one statement, as the chapter's numbers.
bool NumberBank(class frmMain& w) {
  if (!w.TQS8D || !w.TQS8D->SQLExecute(
                      "UPDATE Questions SET Call = numbered.Call FROM (SELECT rowid AS Row, "
                      "CAST(row_number() OVER (ORDER BY rowid) AS TEXT) AS Call FROM Questions) AS numbered "
                      "WHERE Questions.rowid = numbered.Row"))
    return false;
  if (const int numbered = w.TQS8D->Changes(); numbered > 0) w.txtCall().SetText(platform::Str(numbered));
  return true;
}

}  // namespace

// Deletes the question shown, numbers its chapter's QNUM from 1, and returns
// to the position the question stood at, now its follower's. The question's
// Call goes with it and leaves a gap: Call names a question through the
// whole bank (a stored session over all chapters and a saved list find their
// question by it, and "New" numbers after the largest), so the other
// questions keep theirs. Closing the gap rewrote every question after it,
// half of a large bank, far longer than a click may take; "Renumber
// Database" numbers the bank 1 to n again when the user asks.
void frmMain::cmdDelete_Action(platform::PushButton&) {
  if (bank::IsWholeBankKey(txtK().Text())) {
    platform::MsgBox(kNotForAll);
    return;
  }
  if (editing::RefuseSavedList(*this)) return;
  // The fields hold a new question: the one stored before it is not on
  // screen, and is not the user's to delete unseen.
  if (Mode() == EditorMode::New) {
    platform::MsgBox(
        "The question on screen is a new one and is not in the question bank, so there is nothing to "
        "delete.");
    return;
  }
  if (platform::AskYesNo("Do you really want to delete this question? ") && DeleteShownQuestion()) {
    SetMouseCursor(1);
    // The bank's count is one less now.
    ShowBankSize();
    // txtSet still reads the position of the deleted question, which its
    // follower now holds; past the list's end, the last question shows.
    ReloadNumberedList(int(std::clamp<int64_t>(platform::ToInteger(platform::Val(txtSet().Text())), 1, INT32_MAX)));
    // A narrower list emptied leaves the chapter's other questions: the
    // whole chapter is drilled, in the session running.
    if (rs && rs->RecordCount() == 0) {
      platform::RecordSetPtr chapter = bank::ChapterQuestions(TQS8D, txtK().Text());
      const drill::Session& session = drill::Session::Current();
      if (chapter && chapter->RecordCount() > 0)
        LoadDrillList(chapter, txtK().Text(), 1, session.HeldBy(*this) ? session.Key() : std::string());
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
  if (bank::IsWholeBankKey(txtK().Text())) {
    platform::MsgBox(kNotForAll);
    return false;
  }
  if (editing::RefuseSavedList(*this)) return false;
  if (!DraftMayLeave()) return false;
  app::AllOrNothing(TQS8D, "The questions were not renumbered", [this] { return NumberChaptersOfList(*this); });
  ReloadNumberedList(1);
  return false;
}

// Numbers Call over the whole bank, and shows the list's first question.
bool frmMain::_RenumberDatabase_Action() {
  if (editing::RefuseSavedList(*this)) return false;
  if (!DraftMayLeave()) return false;
  SetMouseCursor(1);
  app::AllOrNothing(TQS8D, "The questions were not renumbered", [this] { return NumberBank(*this); });
  ReloadList(std::nullopt, 1);
  SetMouseCursor(0);
  return false;
}

// The question shown leaves the bank with the renumbering of its own
// chapter, both or neither. Only the question the editor holds, as the user
// saw it, is deleted: a row that SQLite has given its rowid since is another
// question and stays, and a question another program has corrected since it
// was shown is not deleted unseen.
bool frmMain::DeleteShownQuestion() {
  if (!AtQuestion()) return false;
  const std::vector<std::string> shown = editing::StoredColumns(editing::Store::Update);
  if (!editing::StillAsHeld(*this, *rs, shown, editing::kNotDeleted)) return false;
  const std::string chapter = rs->Field("Chapter");
  const std::string answered = drill::AnswerKey(*rs, int(platform::ToInteger(platform::Val(txtSet().Text()))));
  const bool deleted = app::AllOrNothing(TQS8D, "The question was not deleted", [&] {
    KeptRow list(*this);
    return list->DeleteRecordIfStill(editing::GuardColumns(shown)) && NumberChapter(*this, chapter, txtQNUM());
  });
  // A question no longer in the bank has no answer in the session either.
  if (deleted) drill::Session::Current().Forget(answered);
  return deleted;
}

// The bank's questions into txtSqlCall and txtDatabaseCount, those of the
// transfer panel's chapter into txtQuestionCount.
void frmMain::GetDataBaseNumber() {
  ShowBankSize();
  txtDatabaseCount().SetText(txtSqlCall().Text());
  ShowTransferChapterSize();
}

}  // namespace ui
