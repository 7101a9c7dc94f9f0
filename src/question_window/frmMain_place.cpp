// The drill's place: the list's row, the position label txtSet, the
// session-mark cursor, the progress bar and the answer area. Every road that
// moves within the list or replaces it comes here, so that they never part:
// a question shown under another question's number would count and mark
// the wrong position. Walks that borrow the list use the guard at the end.

#include "question_window/frmMain_place.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "app/bank_reports.h"
#include "bank/figures.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

using namespace drill;

namespace {

// The session marks' cursor over the Mark table. Row n belongs to position
// n, and the cursor never goes past the list: the table's rows are counted
// only up to the list's length, so that a chapter's opening reads as many
// Mark rows as the chapter has questions, not the whole table, and a list
// longer than the table (the whole bank's) counts it once while the bank is
// written only by the program (bank/figures.h). Null when the bank could
// not be read.
platform::RecordSetPtr SessionMarkRows(platform::Connection& db, int listRows) {
  const std::optional<int> rows = bank::figures::MarkRowsOf(db, listRows);
  if (!rows) return nullptr;
  return db.SQLSelectPaged(kMarkQuery, {}, *rows);
}

// A record set on a 0-based row: -1 before its first row, its count past the last.
void MoveTo(platform::RecordSet& r, int row) {
  if (row < 0) {
    r.MoveFirst();
    r.MovePrevious();
    return;
  }
  if (r.BOF() || r.AtEnd() || r.Position() > row) r.MoveFirst();
  while (r.Position() < row && !r.AtEnd()) r.MoveNext();
}

// The 0-based row a record set stands on, as MoveTo takes it.
int RowOf(const platform::RecordSet& r) { return r.BOF() && r.RecordCount() > 0 ? -1 : r.Position(); }

}  // namespace

// Row n of the Mark table belongs to position n. A step moves the cursor one
// row; only a jump walks, and never past the table's ends.
void frmMain::PlaceMarkCursor(int position) {
  if (!wq) return;
  const int count = wq->RecordCount();
  const int want = std::clamp(position - 1, 0, count);  // count: no row for the position
  const int at = wq->BOF() ? -1 : std::min(wq->Position(), count);
  if (at == want) return;
  if (want == at + 1) {
    wq->MoveNext();
  } else if (want == at - 1) {
    wq->MovePrevious();
  } else if (want == count) {
    wq->MoveLast();
    wq->MoveNext();
  } else {
    for (wq->MoveFirst(); wq->Position() < want;) wq->MoveNext();
  }
}

void frmMain::ShowPosition(int position, bool clearAnswerNow) {
  LeaveQuestion();
  verdict_.clear();
  const int count = rs ? rs->RecordCount() : 0;
  position = std::clamp(position, 1, std::max(count, 1));
  if (rs) MoveTo(*rs, position - 1);
  txtSet().SetText(platform::Format(position, "0"));
  PlaceMarkCursor(position);
  UpdateDisplay();
  ProgressBar1().SetMaximum(count);
  ArriveAtQuestion(clearAnswerNow);
}

// The session marks of the list in rs: a position is marked when the
// session this window holds has answered its question, so that no question
// counts twice in one session however often its list is loaded or read
// again; every other position counts once. A new session has answered
// nothing: every mark is cleared. Only rows whose mark changes are written,
// and nothing at all when none does (a read-only bank is then no reason for
// a message).
void frmMain::MarkSessionAnswers() {
  const drill::Session& session = drill::Session::Current();
  std::vector<bool> markAt;  // by 0-based position
  if (rs && session.HeldBy(*this) && session.HasAnswers()) {
    const int row = RowOf(*rs);
    int position = 1;
    for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext(), ++position)
      markAt.push_back(session.Answered(AnswerKey(*rs, position)));
    MoveTo(*rs, row);
  }
  marksBeyondTable_.clear();
  lblX().SetText("");
  if (!TQS8D) {
    wq = nullptr;
    return;
  }
  if (std::find(markAt.begin(), markAt.end(), true) == markAt.end()) {
    platform::RecordSetPtr marked = TQS8D->SQLSelect("select count(*) AS Marked from Mark where XX is not ''");
    if (marked && marked->IntField("Marked") > 0)
      app::RecordedOrTold(TQS8D->SQLExecute("update Mark set XX='' where XX is not ''"), TQS8D, "The session marks");
    wq = SessionMarkRows(*TQS8D, rs ? rs->RecordCount() : 0);
    return;
  }
  // The Mark rows of the list's positions, and the marked rows after them
  // (the partial index holds the few marked rows): a bank's Mark table has
  // a row for every question, and the rows past the list need no reading
  // unless they carry a mark to clear.
  struct MarkChange {
    platform::RecordSetPtr rows;
    int row;
    bool mark;
  };
  std::vector<MarkChange> changes;
  int rowsInTable = 0;
  platform::RecordSetPtr marks =
      TQS8D->SQLSelect("select rowid AS MarkRow, XX from Mark ORDER BY rowid LIMIT ?", {int64_t(markAt.size())});
  std::optional<int64_t> lastRow;  // none read yet: a Mark row may lie at any rowid
  if (marks) {
    for (marks->MoveFirst(); !marks->AtEnd(); marks->MoveNext(), ++rowsInTable) {
      const bool want = markAt[size_t(rowsInTable)];
      if (want != Is(marks->Field("XX"), "X") && (want || !marks->Field("XX").empty()))
        changes.push_back({marks, rowsInTable, want});
      lastRow = marks->IntField("MarkRow");
    }
  }
  platform::RecordSetPtr later = marks ? TQS8D->SQLSelect("select rowid AS MarkRow, XX from Mark WHERE XX IS NOT ''")
                                       : nullptr;
  if (later)
    for (later->MoveFirst(); !later->AtEnd(); later->MoveNext())
      if ((!lastRow || later->IntField("MarkRow") > *lastRow) && Is(later->Field("XX"), "X"))
        changes.push_back({later, later->Position(), false});
  if (!changes.empty()) {
    bank::Transaction transaction(TQS8D);
    bool ok = transaction.Began();
    for (const MarkChange& change : changes) {
      if (!ok) break;
      MoveTo(*change.rows, change.row);
      change.rows->Edit();
      change.rows->SetField("XX", change.mark ? "X" : "");
      ok = change.rows->Update();
    }
    if (!(ok && transaction.Commit())) app::StoredOrTold(false, TQS8D, "The session marks");
  }
  for (int p = rowsInTable; p < int(markAt.size()); ++p)
    if (markAt[size_t(p)]) marksBeyondTable_.insert(p + 1);
  wq = SessionMarkRows(*TQS8D, rs ? rs->RecordCount() : 0);
}

bool frmMain::HasQuestions() const { return rs && rs->RecordCount() > 0; }

// A session runs while a list with a question to drill is on the shown
// window: one loaded under another key ends the running session and starts
// one under its own; under the same key the session goes on, and its
// answers keep their marks. An empty list on the screen (a drill that found
// nothing) starts none. A window built hidden holds none; it starts its
// session when it shows.
void frmMain::StartListSession() {
  drill::Session& session = drill::Session::Current();
  if (!Visible()) return;
  if (HasQuestions()) session.Start(sessionKey_, *this);
  else if (!(session.HeldBy(*this) && session.Drills(sessionKey_))) session.End();
}

void frmMain::LoadDrillList(platform::RecordSetPtr rows, const std::string& key, int position,
                       const std::string& sessionKey) {
  rs = std::move(rows);
  sessionKey_ = sessionKey.empty() ? key : sessionKey;
  StartListSession();
  txtK().SetText(key);
  ApplyRenumberItems();
  MarkSessionAnswers();
  ShowPosition(position);
  // An empty list leaves the editor a new question of the chapter drilled,
  // never one without a chapter.
  if (!HasQuestions() && !bank::IsWholeBankKey(key)) txtChapter().SetText(key);
}

// Why this way: docs/reliability.md, "The editor's stores, deletions, renumberings and transfers read the list drilled again in place".
void frmMain::ReloadList(std::optional<int64_t> showRow, int position, const std::vector<int64_t>& joining) {
  // A saved list's rows are copies: the bank's changes are not theirs.
  if (!TQS8D || (rs && !Is(rs->SourceTable(), "Questions"))) return;
  const std::optional<int64_t> shownBefore = RowShown();

  // The list's questions in order, by their rows: two questions may share
  // an ID, and each keeps its own place. Those joining the list (a new
  // question saved, a copy made) come after them, by the rows their inserts
  // gave them.
  std::vector<int64_t> rows;
  if (rs)
    for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext())
      if (const std::optional<int64_t> row = rs->Rowid()) rows.push_back(*row);
  rows.insert(rows.end(), joining.begin(), joining.end());
  std::string rowList = "[";
  for (int64_t row : rows) rowList += (rowList.size() > 1 ? "," : "") + std::to_string(row);
  rowList += "]";

  // The same rows as the bank holds them now (a row deleted is left out),
  // each found by its rowid.
  platform::RecordSetPtr fresh = TQS8D->SQLSelect(
      "SELECT * FROM Questions WHERE rowid IN (SELECT value FROM json_each(?)) ORDER BY rowid", {rowList});
  if (!fresh) {
    app::StoredOrTold(false, TQS8D, "The question list");
    return;
  }
  std::map<int64_t, int> at;  // rowid -> row of fresh
  for (fresh->MoveFirst(); !fresh->AtEnd(); fresh->MoveNext())
    if (const std::optional<int64_t> row = fresh->Rowid()) at[*row] = fresh->Position();
  std::vector<int> order;
  std::set<int64_t> placed;
  for (int64_t row : rows)
    if (auto it = at.find(row); it != at.end() && placed.insert(row).second) order.push_back(it->second);
  fresh->Arrange(order);

  rs = std::move(fresh);
  ShowListAgain(showRow, position, shownBefore);
}

std::optional<int64_t> frmMain::RowShown() const {
  if (Mode() == EditorMode::New || !AtQuestion()) return std::nullopt;
  return rs->Rowid();
}

platform::RecordSetPtr frmMain::ChapterList(const std::string& key) {
  return TQS8D ? bank::KeyList(*TQS8D, key) : nullptr;
}

void frmMain::ReloadNumberedList(int position) {
  if (!TQS8D || !rs || rs->PagedQuery().empty() || !Is(rs->SourceTable(), "Questions")) {
    ReloadList(std::nullopt, position);
    return;
  }
  const std::optional<int64_t> shownBefore = RowShown();
  // A chapter or the whole bank as loaded is numbered by the kept figure.
  const std::string& query = rs->PagedQuery();
  const platform::SqlParams& params = rs->PagedQueryParams();
  platform::RecordSetPtr fresh;
  if (query == kWholeBankQuery && params.empty())
    fresh = ChapterList(kAll);
  else if (query == kChapterQuery && params.size() == 1 && std::holds_alternative<std::string>(params[0]))
    fresh = ChapterList(std::get<std::string>(params[0]));
  else
    fresh = TQS8D->SQLSelectPaged(query, params);
  if (!fresh) {
    app::StoredOrTold(false, TQS8D, "The question list");
    return;
  }
  rs = std::move(fresh);
  ShowListAgain(std::nullopt, position, shownBefore);
}

void frmMain::ShowListAgain(std::optional<int64_t> showRow, int position, std::optional<int64_t> shownBefore) {
  // A list that had no question to drill, and has one now (the editor's
  // first question of an empty chapter), starts the session it could not.
  if (!drill::Session::Current().HeldBy(*this)) StartListSession();
  // The questions answered in the session carry their marks on the
  // positions they now hold.
  MarkSessionAnswers();
  const int count = rs->RecordCount();
  // The question asked for, by its row (the question just stored or
  // inserted), where the list holds it.
  auto rowHere = [this] { return rs->Rowid(); };
  std::optional<int> wanted;
  if (showRow)
    for (rs->MoveFirst(); !rs->AtEnd() && !wanted; rs->MoveNext())
      if (rowHere() == showRow) wanted = rs->Position() + 1;
  if (wanted) position = *wanted;
  position = std::clamp(position, 1, std::max(count, 1));
  MoveTo(*rs, position - 1);

  // Another question on screen is a move to it; the question shown before,
  // or the one the caller returns to (a new question just saved), stays
  // with its answer area as it was.
  if (AtQuestion() && (wanted || (shownBefore && rowHere() == shownBefore))) {
    txtSet().SetText(platform::Format(position, "0"));
    PlaceMarkCursor(position);
    UpdateDisplay();
    ProgressBar1().SetMaximum(count);
    ProgressBar1().SetValue(position);
    cmdTeach2().SetVisible(!draft_.loaded.teach.empty());
    cmdPicture().SetVisible(!draft_.loaded.picture.empty());
    cmdVideo().SetVisible(!draft_.loaded.video.empty());
  } else {
    ShowPosition(position);
  }
}

void frmMain::RenameKey(const std::string& from, const std::string& to) {
  if (platform::EqualsIgnoreCase(txtK().Text(), from)) txtK().SetText(to);
  if (platform::EqualsIgnoreCase(sessionKey_, from)) sessionKey_ = to;
}

bool frmMain::ListHoldsChapter(const std::string& chapter, bool savedCopies) {
  if (!rs || !(Is(rs->SourceTable(), "Questions") || (savedCopies && Is(rs->SourceTable(), "Clone")))) return false;
  const int row = RowOf(*rs);
  bool holds = false;
  for (rs->MoveFirst(); !rs->AtEnd() && !holds; rs->MoveNext())
    holds = platform::EqualsIgnoreCase(rs->Field("Chapter"), chapter);
  MoveTo(*rs, row);
  return holds;
}

void frmMain::ReadListAgain() {
  if (!rs || !TQS8D) return;
  if (!Is(rs->SourceTable(), "Clone")) {
    ReloadList(AtQuestion() ? rs->Rowid() : std::nullopt,
               int(std::clamp<int64_t>(platform::ToInteger(platform::Val(txtSet().Text())), 1, INT32_MAX)));
    return;
  }
  // A saved list: its copies as stored now, in the same order and so on the
  // same positions, which keep their session marks. A list whose rows have
  // changed in number meanwhile is left as it is.
  const int row = RowOf(*rs);
  rs->MoveFirst();
  const std::string number = rs->AtEnd() ? std::string() : rs->Field("Bookmark");
  MoveTo(*rs, row);
  platform::RecordSetPtr fresh =
      TQS8D->SQLSelect("SELECT * FROM Clone WHERE UPPER(Bookmark) = ? ORDER BY rowid", {platform::UpperASCII(number)});
  if (!fresh || fresh->RecordCount() != rs->RecordCount()) return;
  rs = std::move(fresh);
  MoveTo(*rs, row);
  if (AtQuestion()) UpdateDisplay();
}

bool frmMain::StoreColumnOf(const editing::BankQuestion& q, const char* column, const std::string& value,
                            const std::string& what) {
  if (!TQS8D || q.None()) return false;
  // Through the list's own row of the question (its row and ID): a saved
  // list's rows are copies, and a row whose question was changed since the
  // list was read (its chapter renamed, say) is written in the bank alone.
  // Either way the column is written only while it holds what the list's
  // row holds: another program's change to it is not written over.
  bool held = false;
  std::string heldValue;
  if (rs && Is(rs->SourceTable(), "Questions")) {
    const int row = RowOf(*rs);
    auto holds = [&] {
      return !rs->BOF() && !rs->AtEnd() && rs->HasRowid() && rs->Rowid() == *q.row && rs->Field("ID") == q.id &&
             editing::SameQuestion(bank::Question::FromRow(*rs), q.held);
    };
    // The question shown first: the one a side window most often stores.
    if (!holds())
      for (rs->MoveFirst(); !rs->AtEnd() && !holds();) rs->MoveNext();
    bool stored = false, refused = false;
    if (holds()) {
      held = true;
      heldValue = rs->Field(column);
      if (!editing::StillAsHeld(*this, *rs, {column}, editing::ColumnNotStored(what))) {
        refused = true;
      } else {
        rs->Edit();
        rs->SetField(column, value);
        stored = rs->UpdateIfStill(editing::GuardColumns({column}));
      }
    }
    MoveTo(*rs, row);
    if (refused) return false;
    if (stored) return true;
    if (held && TQS8D->LastFailure() != platform::Connection::Failure::NoRow) return app::StoredOrTold(false, TQS8D, what);
  }
  return editing::WriteColumnOf(TQS8D, q, column, value, held ? &heldValue : nullptr, what);
}

// ---------------------------------------------------------------- the guards

frmMain::KeptRow::KeptRow(class frmMain& w) : list_(w.rs), row_(w.rs ? RowOf(*w.rs) : 0) {}

frmMain::KeptRow::~KeptRow() {
  if (list_) MoveTo(*list_, row_);
}

BorrowedList::BorrowedList(class frmMain& w)
    : ListRowsWalk(w.rs),
      w_(w),
      list_(w.rs),
      row_(w.rs ? RowOf(*w.rs) : 0),
      progress_(w.ProgressBar1().Value()),
      progressMaximum_(w.ProgressBar1().Maximum()) {
  for (platform::TextField* f :
       {&w.txtK(), &w.txtCorrect(), &w.txtIncorrect(), &w.txtScore(), &w.txtCount1()}) {
    fields_.emplace_back(f, f->Text());
    f->HoldDisplay();
  }
}

BorrowedList::~BorrowedList() {
  if (list_) MoveTo(*list_, row_);
  for (auto& [field, text] : fields_) {
    if (field->Text() != text) field->SetText(text);
    field->ReleaseDisplay();
  }
  w_.ProgressBar1().SetMaximum(progressMaximum_);
  w_.ProgressBar1().SetValue(progress_);
}

ListRowsWalk::ListRowsWalk(platform::RecordSetPtr rows) { Read(std::move(rows)); }

void ListRowsWalk::Read(platform::RecordSetPtr rows) {
  read_.reset();
  columns_.clear();
  rows_ = std::move(rows);
  if (!rows_) return;
  read_.emplace(*rows_);
  using T = QuestionTexts;
  // Each text a walk hands on, by the column it shows.
  const std::pair<std::string T::*, const char*> texts[] = {
      {&T::question, "Question"}, {&T::a, "A"},          {&T::b, "B"},        {&T::c, "C"},
      {&T::d, "D"},               {&T::answer, "Answer"}, {&T::chapter, "Chapter"}, {&T::notes, "Memo"},
      {&T::teach, "Teach"},       {&T::picture, "Picture"}, {&T::snoop, "Snoop"}};
  for (auto [text, name] : texts)
    for (const bank::QuestionColumn& c : bank::QuestionColumns())
      if (c.column == std::string(name)) columns_.push_back({text, frmMain::FieldForm(c.field), read_->FieldOf(c)});
}

void ListRowsWalk::Walk(platform::RecordSetPtr rows) {
  Read(std::move(rows));
  First();
}

void ListRowsWalk::WalkFrom(platform::RecordSetPtr rows, int row) {
  Read(std::move(rows));
  if (rows_) MoveTo(*rows_, row);
}

int ListRowsWalk::Row() const { return rows_ ? RowOf(*rows_) : 0; }

void ListRowsWalk::First() {
  if (rows_) rows_->MoveFirst();
}

void ListRowsWalk::Next() {
  if (rows_) rows_->MoveNext();
}

bool ListRowsWalk::AtEnd() const { return !rows_ || rows_->AtEnd(); }

bank::Question ListRowsWalk::Question() const { return read_ ? read_->Read() : bank::Question{}; }

QuestionTexts ListRowsWalk::Texts() const {
  using T = QuestionTexts;
  return Texts({&T::question, &T::a, &T::b, &T::c, &T::d, &T::answer, &T::chapter, &T::notes, &T::teach, &T::picture,
                &T::snoop});
}

QuestionTexts ListRowsWalk::Texts(std::initializer_list<std::string QuestionTexts::*> only) const {
  QuestionTexts texts;
  if (!read_) return texts;
  for (std::string QuestionTexts::*text : only)
    for (const TextColumn& c : columns_)
      if (c.text == text) {
        const std::string stored = c.column ? rows_->IdxField(c.column) : std::string();
        // The letter is judged as stored, never as its one-character field
        // would cut it (" A" to " ").
        texts.*text = text == &QuestionTexts::answer ? bank::StoredLetter(stored) : c.form.Of(stored);
      }
  return texts;
}

}  // namespace ui
