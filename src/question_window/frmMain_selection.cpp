// Choosing which questions the window drills: the unanswered, missed and
// Elephant questions, one level, the chapter in table or random order, the
// marked new, updated and scenario questions, the question chosen in the
// table of contents' list, and the resumed last session.
//
// A drill replaces the list and shows its first row, with the position label
// and the session-mark cursor on position 1; the counters go on, and no
// position of the new list counts as answered yet.

#include "question_window/frmMain_selection.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/hub.h"
#include "bank/keys.h"
#include "bank/last_session.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"

namespace ui {

using namespace selection;
using drill::Is;
using drill::Session;
using drill::kAll;

// ---------------------------------------------------------------- shared steps

namespace selection {

platform::RecordSetPtr Select(Main& w, const std::string& sql, const platform::SqlParams& params) {
  platform::RecordSetPtr result = w.TQS8D ? w.TQS8D->SQLSelect(sql, params) : nullptr;
  if (!result) platform::MsgBox(kNoRecordSet);
  return result;
}

bool ChapterExists(Main& w, const std::string& chapter) {
  platform::RecordSetPtr row =
      Select(w, "SELECT 1 AS Found FROM Chapters WHERE UPPER(Chapter) = ? LIMIT 1", {Upper(chapter)});
  if (!row) return false;
  row->MoveFirst();
  return !row->AtEnd();
}

bool Load(Main& w, const std::string& sql, const platform::SqlParams& params) {
  return LoadAs(w, w.txtK().Text(), sql, params);
}

bool LoadAs(Main& w, const std::string& key, const std::string& sql, const platform::SqlParams& params) {
  platform::RecordSetPtr result = Select(w, sql, params);
  if (!result) return false;
  w.LoadDrillList(result, key);
  return true;
}

}  // namespace selection

namespace {

bool ShowsNothing(Main& w) { return !w.List() || w.List()->RecordCount() == 0; }

// Shows the message, then the table of contents, and closes the question
// window, which ends its session. The caller touches the window no more.
void ReturnToContents(Main& w, const std::string& message) {
  platform::MsgBox(message);
  app::hub::Show();
  w.Close();
}

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// The selects, each for the chapter key (bound upper-cased) and for the whole bank.
// Each in table order, which no index of the bank (another program's
// included) may change.
const char* const kUnansweredChapter =
    "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'  And UPPER(Chapter) = ? ORDER BY rowid";
const char* const kUnansweredBank = "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'   ORDER BY rowid";
const char* const kMissedChapter = "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid";
const char* const kElephantChapter =
    "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid";

// A drill of the table of contents over the window's chapter key, or over
// the whole bank. The window was opened for it: when the drill finds nothing
// it says so and returns to the table of contents.
void Drill(Main& w, bool wholeBank, const char* chapterSql, const char* bankSql, const char* emptyMessage) {
  platform::RecordSetPtr found = wholeBank ? Select(w, bankSql) : Select(w, chapterSql, {Upper(w.txtK().Text())});
  if (!found) return;
  if (found->RecordCount() == 0) return ReturnToContents(w, emptyMessage);
  w.LoadDrillList(found, w.txtK().Text());
}

// A filter of the Questions menu, in the middle of a session. One that finds
// nothing says so, and the student goes on with the list he was drilling.
// A filter over the whole bank is a session over "All"; the list keeps the
// window's key.
void Filter(Main& w, bool wholeBank, const char* chapterSql, const char* bankSql, const char* emptyMessage) {
  platform::RecordSetPtr found = wholeBank ? Select(w, bankSql) : Select(w, chapterSql, {Upper(w.txtK().Text())});
  if (!found) return;
  if (found->RecordCount() == 0 && emptyMessage) {
    platform::MsgBox(emptyMessage);
    return;
  }
  w.LoadDrillList(found, w.txtK().Text(), 1, wholeBank ? std::string(kAll) : std::string());
}

// The hub's own drills follow the key the window was launched on: "All"
// drills the whole bank.
bool HubHasAll(Main& w) { return bank::IsWholeBankKey(w.txtK().Text()); }

}  // namespace

// ---------------------------------------------------------------- the hub's drills

void frmMain::cmdUnanswered_Action(platform::PushButton&) { DrillUnanswered(); }
void frmMain::cmdResume3_Action(platform::PushButton&) { DrillMissed(); }
void frmMain::cmdElephant_Action(platform::PushButton&) { DrillElephant(); }

void frmMain::DrillUnanswered() {
  if (!DraftMayLeave()) return;
  Drill(*this, HubHasAll(*this), kUnansweredChapter, kUnansweredBank,
        "You have no unanswered questions currently stored.");
}

void frmMain::DrillMissed() {
  if (!DraftMayLeave()) return;
  Drill(*this, HubHasAll(*this), kMissedChapter, "SELECT * FROM Questions WHERE UPPER(X) = 'X'   ORDER BY rowid", kNoIncorrect);
}

// An empty Elephant memory is no dead end: the whole chapter (or bank) is
// drilled instead, and the question window stays.
void frmMain::DrillElephant() {
  if (!DraftMayLeave()) return;
  const bool all = HubHasAll(*this);
  const bool loaded = all ? Load(*this, "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'   ORDER BY rowid")
                          : Load(*this, kElephantChapter, {Upper(txtK().Text())});
  if (!loaded || !ShowsNothing(*this)) return;
  platform::MsgBox("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
  if (all)
    Load(*this, drill::kWholeBankQuery);
  else
    Load(*this, drill::kChapterQuery, {Upper(txtK().Text())});
  app::hub::Show();
}

// The marked groups come from the whole bank and open whatever they find: a
// session over "All". The list keeps the window's key, which the editor and
// the window's own filters act on.
namespace {
void LoadFromBank(Main& w, const char* sql) {
  if (platform::RecordSetPtr found = Select(w, sql)) w.LoadDrillList(found, w.txtK().Text(), 1, kAll);
}
}  // namespace
void frmMain::FindNew() { LoadFromBank(*this, "SELECT * FROM Questions WHERE  (Memo) Like '%NTQ%' ORDER BY rowid"); }
void frmMain::FindChange() { LoadFromBank(*this, "SELECT * FROM Questions WHERE  (Memo) Like '%CodeRQ%' ORDER BY rowid"); }
void frmMain::FindScene() { LoadFromBank(*this, "SELECT * FROM Questions WHERE  (Memo) Like '%SCQ%' ORDER BY rowid"); }

// The hidden button's way: by the text the table of contents handed over.
void frmMain::cmdFindFast_Action(platform::PushButton&) {
  FindQuestionFast(std::nullopt, "", app::hub::MissedQuestionChosen());
}

void frmMain::FindQuestionFast(std::optional<int64_t> row, const std::string& id, const std::string& wanted) {
  if (!DraftMayLeave()) return;
  if (!rs) return;
  const bool byRow = row.has_value();
  const int shown = int(platform::ToInteger(platform::Val(txtSet().Text())));
  int found = 0;
  {
    KeptRow list(*this);
    for (int pass = 0; pass < 2 && found == 0; ++pass) {
      int position = 1;
      for (list->MoveFirst(); !list->AtEnd() && found == 0; list->MoveNext(), ++position) {
        if ((pass == 1 || position >= shown) &&
            (byRow ? list->HasRowid() && list->Rowid() == *row && list->Field("ID") == id
                   : platform::EqualsIgnoreCase(list->Field("Question"), wanted)))
          found = position;
      }
    }
  }
  if (found > 0) {
    ShowPosition(found);
    return;
  }
  if (byRow)
    platform::MsgBox("The question you chose is no longer in the question bank as it was listed (it may have been "
                     "deleted or changed since).");
}

// ---------------------------------------------------------------- the Questions menu's drills

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, false, kMissedChapter, nullptr, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, true, nullptr, "SELECT * FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid", kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, false, kElephantChapter, nullptr, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsAllElephant_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, true, nullptr, "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X' ORDER BY rowid", kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, bank::IsWholeBankKey(txtK().Text()), "SELECT * FROM Questions WHERE UPPER(FF) = '1'  And UPPER(Chapter) = ? ORDER BY rowid",
         "SELECT * FROM Questions WHERE UPPER(FF) = '1' ORDER BY rowid", "THERE ARE NO LEVEL 1 QUESTIONS.");
  return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, bank::IsWholeBankKey(txtK().Text()), "SELECT * FROM Questions WHERE UPPER(FF) = '2'  And UPPER(Chapter) = ? ORDER BY rowid",
         "SELECT * FROM Questions WHERE UPPER(FF) = '2' ORDER BY rowid", "THERE ARE NO LEVEL 2 QUESTIONS.");
  return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, bank::IsWholeBankKey(txtK().Text()), drill::kChapterQuery, drill::kWholeBankQuery, nullptr);
  return false;
}

bool frmMain::_QuestionsOrderQuestions_Action() {
  if (!DraftMayLeave()) return false;
  const std::string bank = std::string(drill::kWholeBankQuery) + " ";
  Filter(*this, bank::IsWholeBankKey(txtK().Text()), "select * from Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", bank.c_str(),
         nullptr);
  return false;
}

// Every question of the chapter (or bank) once, in random order.
bool frmMain::_QuestionsRamdomizeQuestions_Action() {
  if (!DraftMayLeave()) return false;
  Filter(*this, bank::IsWholeBankKey(txtK().Text()), "select * from Questions WHERE UPPER(Chapter) = ? order by random()",
         drill::kWholeBankShuffled.c_str(), nullptr);
  return false;
}

// ---------------------------------------------------------------- resuming the last session

// Puts back the counters of the session stored in the settings row, loads its
// chapter (or the whole bank) and goes to the question at which it ended:
// by its number in the chapter, or in the bank for "All", compared as text.
// Declined, nothing changes: a running session goes on as it was.
void frmMain::cmdResume2_Action(platform::PushButton&) {
  if (DraftMayLeave()) ResumeLastSession();
}

bool frmMain::ResumeLastSession() {
  if (!platform::AskYesNo(kResumeQuestion)) return false;
  ContinueLastSession();
  return true;
}

// The session resumed is the one stored when Resume was chosen (the one the
// table of contents shows): it is read before the running drill ends and
// stores itself over it as Exit stores it. Only where the running drill is
// that session's own continuation (Resume chosen again) is it read again
// after that end, so that it goes on with every answer given so far.
bool frmMain::ContinueLastSession() {
  auto read = [this]() -> std::optional<bank::LastSession> {
    std::optional<bank::LastSession> last = TQS8D ? bank::ReadLastSession(*TQS8D) : std::nullopt;
    if (!last) platform::MsgBox(kNoRecordSet);
    return last;
  };
  const std::optional<bank::LastSession> chosen = read();
  if (!chosen) {
    GoOnAfterAFailedContinue();
    return false;
  }
  const bool again = Session::Current().Continues(*chosen);
  const bool continued = Session::Current().Continue(*this, [&]() -> std::optional<Session::Continuation> {
    const std::optional<bank::LastSession> last = again ? read() : chosen;
    if (!last) return std::nullopt;
    const std::string chapter = last->chapter;
    const bool all = bank::IsWholeBankKey(chapter);
    // A chapter deleted since leaves its last session on record, and nothing
    // to go on with.
    if (!all && !ChapterExists(*this, chapter)) {
      platform::MsgBox("The chapter of your last session, " + chapter + ", no longer exists.");
      return std::nullopt;
    }
    platform::RecordSetPtr list = all ? Select(*this, drill::kWholeBankQuery)
                                      : Select(*this, drill::kChapterQuery, {Upper(chapter)});
    if (!list) return std::nullopt;
    // The question resumed: the first whose number is the one stored. A
    // question no longer in the list (deleted, renumbered, its chapter
    // renamed) resumes at the first one rather than on empty fields. The
    // position is its place in the list, so that stepping on ends at the
    // list's true end.
    const char* column = all ? "Call" : "QNUM";
    const std::string wanted = last->shown;
    int position = 1;
    for (list->MoveFirst(); !list->AtEnd() && list->Field(column) != wanted;) list->MoveNext();
    if (!list->AtEnd()) position = list->Position() + 1;
    const std::string key = all ? std::string(kAll) : chapter;
    LoadDrillList(list, key, position);
    txtChapterLook().SetText(chapter);
    return Session::Continuation{key, platform::StoredNumber(last->correct), platform::StoredNumber(last->incorrect),
                                 Session::StampOf(*last)};
  });
  if (!continued) GoOnAfterAFailedContinue();
  return continued;
}

// Nothing could be read to continue, after the running session had ended:
// the list on screen is drilled on as a new session, from no answer.
void frmMain::GoOnAfterAFailedContinue() {
  if (!Visible() || Session::Current().HeldBy(*this)) return;
  const int64_t shown = platform::ToInteger(platform::Val(txtSet().Text()));
  LoadDrillList(rs, txtK().Text(), int(std::clamp<int64_t>(shown, 1, INT32_MAX)), sessionKey_);
}

}  // namespace ui
