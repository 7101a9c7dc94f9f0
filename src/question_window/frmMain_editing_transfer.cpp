// The transfer panel: a copy of the question shown goes to the end of a
// chapter picked from the panel's list. "Transport" opens and closes the
// panel, "Add" copies, "Update Database" stores the question shown and moves
// to the last question, "Cancel" closes.

#include <algorithm>

#include "app/bank_reports.h"
#include "bank/figures.h"
#include "bank/keys.h"
#include "bank/question.h"
#include "bank/questions.h"
#include "bank/transaction.h"
#include "platform/return_key.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

using platform::RGB;

namespace {

void ShowMessage(class frmMain& w, const char* text, platform::Color background) {
  w.txtMessage().SetText(text);
  w.txtMessage().SetBackColor(background);
}

constexpr platform::Color kChoose = RGB(255, 0, 0);
constexpr platform::Color kReady = RGB(64, 128, 0);
constexpr platform::Color kWorking = RGB(0, 128, 255);

}  // namespace

// Opens or closes the panel; either way the chapter list is filled afresh,
// with no row picked.
void frmMain::cmdTransfer_Action(platform::PushButton&) {
  List1().DeleteAllRows();
  grpExamforge().SetVisible(!grpExamforge().Visible());
  platform::RecordSetPtr chapters = TQS8D ? TQS8D->SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid") : nullptr;
  for (; chapters && !chapters->AtEnd(); chapters->MoveNext()) List1().AddRow(chapters->Field("Chapter"));
}

void frmMain::ShowTransferChapterSize() {
  // "All" names no chapter: its questions are those a chapter of that name
  // would hold, counted.
  const std::string chapter = txtSelectChapter().Text();
  std::optional<int> size;
  if (!TQS8D) size = 0;
  else if (!bank::IsWholeBankKey(chapter)) size = bank::figures::QuestionsOf(*TQS8D, chapter);
  else if (platform::RecordSetPtr rows = bank::ChapterQuestions(TQS8D, chapter)) size = rows->RecordCount();
  txtQuestionCount().SetText(platform::Format(size ? double(*size) : 0, "0"));
}

// The chapter picked, its questions and the bank's. A change that leaves no
// row picked keeps what the panel showed.
void frmMain::List1_Change(platform::ListBox&) {
  if (List1().ListIndex() < 0) return;
  ShowMessage(*this, "Ready", kReady);
  txtSelectChapter().SetText(List1().Text());
  ShowTransferChapterSize();
  txtDatabaseCount().SetText(txtSqlCall().Text());
  cmdAdd().SetEnabled(true);
}

// Inserts a copy of the question shown as the last of the chapter named in
// txtSelectChapter (picked or typed), numbered after that chapter and after
// the bank; then stores the question shown itself through "Update".
void frmMain::cmdAdd_Action(platform::PushButton&) {
  // A new question is copied only once it is a question of the bank.
  if (Mode() == EditorMode::New) {
    platform::MsgBox("Please save the new question before you copy it into another chapter.");
    return;
  }
  // A copy needs a chapter to go to.
  if (platform::Trim(txtSelectChapter().Text()).empty()) {
    ShowMessage(*this, "Choose Chapter", kChoose);
    return;
  }
  // The whole bank's name is no chapter's, even where another program made
  // a chapter of it: a copy under it would be taken for the whole bank's.
  if (bank::IsWholeBankKey(txtSelectChapter().Text())) {
    ShowMessage(*this, "Choose Chapter", kChoose);
    platform::MsgBox(
        "All is the name of the whole question bank, not of a chapter.  Please choose a chapter from the list.");
    return;
  }
  // A name typed that no chapter bears would put the copy where no chapter
  // list finds it.
  platform::RecordSetPtr chapter = bank::ChapterRow(TQS8D, platform::Trim(txtSelectChapter().Text()));
  if (!chapter || chapter->AtEnd()) {
    ShowMessage(*this, "Choose Chapter", kChoose);
    platform::MsgBox("There is no chapter named " + platform::Trim(txtSelectChapter().Text()) +
                     ".  Please choose a chapter from the list.");
    return;
  }
  // The copy is the named chapter's last question: numbered after that
  // chapter as it stands now (its count, and its largest number where copies
  // or deletions left gaps), not after the count shown when a row was
  // picked, which a name typed over the pick or a question stored since
  // leaves behind.
  platform::RecordSetPtr numbers = TQS8D->SQLSelect(
      "SELECT count(*) AS Questions, max(CAST(QNUM AS INTEGER)) AS Top FROM Questions WHERE UPPER(Chapter) = ?",
      {platform::UpperASCII(platform::Trim(txtSelectChapter().Text()))});
  if (!numbers) {
    app::TellChangeRefused("The question was not copied", TQS8D.get());
    return;
  }
  const int64_t questions = numbers->IntField("Questions");
  txtQuestionCount().SetText(platform::Format(questions, "0"));
  Timer2().SetMode(1);
  ShowMessage(*this, "Working", kWorking);
  // The copy's numbers, shown in the panel's hidden fields; the copy takes
  // the values themselves.
  const std::string qnum = platform::Str(std::max(questions, numbers->IntField("Top")) + 1);
  txtAddChapter().SetText(qnum);
  // After the bank's largest Call, so that the copy's Call is its own.
  const bank::NextNumbers next = bank::NextIDAndCall(TQS8D);
  const std::string call = platform::Str(next.call);
  txtAddData().SetText(call);

  using platform::Trim;
  // A new question of the named chapter, numbered there and in the bank,
  // holding what the question shown holds; the rest as "New" leaves it (not
  // yet answered).
  platform::DatabaseRecord r;
  r.Column("ID", platform::Str(next.id));
  r.Column("QNUM", qnum);
  r.Column("Call", call);
  r.Column("Chapter", Trim(txtSelectChapter().Text()));
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (c.uses & bank::kTransfer) r.Column(c.column, editing::StoredFieldText(*this, c));
    else if (c.onNew) r.Column(c.column, c.onNew);
  }
  // The copy and the store of the question shown go together, or neither:
  // a copy whose source could not be stored is not left behind. The copy is
  // checked as "Update" checks a question, also when its source is a saved
  // list's copy, which is not stored.
  const bool savedList = editing::SavedListLoaded(*this);
  if (!editing::AnswerAndLevelValid(*this)) return;
  // Told once, before anything is written, when another program has changed
  // the question shown: its store would be refused, and the copy with it.
  if (!savedList && AtQuestion() &&
      !editing::StillAsHeld(*this, *rs, editing::EveryColumn(*rs),
                            std::string("it was not copied, and ") + editing::kChangesKept))
    return;
  bool stored = true;
  std::optional<int64_t> copyRow;
  const bool copied = app::AllOrNothing(TQS8D, "The question was not copied", [&] {
    copyRow = TQS8D->InsertRecord("Questions", r);
    if (!copyRow) return false;
    // The rows of a saved list are copies themselves, and the bank's
    // question has nothing to store.
    if (!savedList) stored = editing::StoreFields(*this, editing::Store::Update);
    return stored;
  });
  // Back to the question stored; a copy into the chapter drilled joins the
  // list at its end, by the row its insert gave it.
  if (copied && !savedList) {
    const bool joins = bank::IsWholeBankKey(txtK().Text()) ||
                       platform::UpperASCII(Trim(txtK().Text())) == platform::UpperASCII(Trim(txtSelectChapter().Text()));
    editing::ReturnToStored(*this, editing::Store::Update,
                            joins && copyRow ? std::vector<int64_t>{*copyRow} : std::vector<int64_t>{});
  }
  GetDataBaseNumber();
}

// Return or Enter in the chapter's name copies the question into it, as
// "Add" does once a chapter was picked. The key ends in the panel: passed on,
// it would push ">Next>" (or whichever button is the window's default at the
// moment) and the copy would be of a question the user never chose.
bool frmMain::txtSelectChapter_KeyDown(platform::TextField&, platform::EventArgs& a) {
  return platform::ReturnCommits(a, &cmdAdd());
}

void frmMain::Timer2_Action(platform::Timer&) { ShowMessage(*this, "Ready", kReady); }

// Closes the panel; what it shows stays for the next opening.
void frmMain::cmdCancel_Action(platform::PushButton&) { grpExamforge().SetVisible(false); }

void frmMain::cmdUpdateDatabase_Action(platform::PushButton&) {
  if (editing::StoreShownQuestion(*this, editing::Store::Update)) cmdLast().Push();
}

}  // namespace ui
