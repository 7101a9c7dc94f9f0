#pragma once
// What the question bank editor's files share: the fields the lock switches,
// the check of every write, the session-mark cursor kept at the list
// position, the store of the question shown, and the media file names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bank/question.h"
#include "platform/control.h"
#include "platform/database.h"

namespace ui {
class frmMain;
}

namespace ui::editing {

// The fields of the columns of one use, in the column table's order.
std::vector<platform::TextField*> FieldsFor(class frmMain& w, bank::Use use);
// The fields the editor unlocks: question, choices, answer letter, level
// and notes.
std::vector<platform::TextField*> EditableFields(class frmMain& w);

// What the editor's refused stores tell (app::TellChangeRefused), so that a
// change that failed never looks stored.
inline constexpr const char* kBankNotChanged = "The question bank could not be changed";

// Whether the list loaded is a saved question list: its rows are the Clone
// copies, not the bank's questions, and the editor does not write them.
bool SavedListLoaded(class frmMain& w);
// Says why nothing is edited while a saved list is loaded; true when it did.
bool RefuseSavedList(class frmMain& w);

// The answer letter is A to D and the level 1 or 2; otherwise the user is
// told, the focus goes to the field, and the result is false.
bool AnswerAndLevelValid(class frmMain& w);

// Which columns a store of the question shown writes: those of "Update", or
// those of the hidden second update button.
enum class Store { Update, HiddenUpdate };
std::vector<std::string> StoredColumns(Store which);

// Whether the bank's row of the window's row `row` still holds the question
// the window read, in each of these columns as the row holds it (as read,
// with the window's own writes since, such as an answer's marks); a store of
// the question shown checks every column (EveryColumn), a side window's
// store the one it writes. A question another program changed since is not
// written over: the user is
// told, the question named, followed by `outcome` ("your changes were not
// stored.  ..."), and the result is false. A row that holds another
// question by now (its ID, chapter or question text differ: SQLite gave a
// deleted question's rowid to a new one, or the chapter was renamed) or no
// question passes: the guarded write that follows finds it missing and
// says so as it always has.
bool StillAsHeld(class frmMain& w, const platform::RecordSet& row, const std::vector<std::string>& columns,
                 const std::string& outcome);
// Tells that: "Question <number> of chapter <chapter> was changed ... so "
// followed by the outcome.
void TellChanged(const std::string& number, const std::string& chapter, const std::string& outcome);
// The columns that guard a write of a question (UpdateIfStill): its ID,
// chapter and question text, which name the question, then those given.
std::vector<std::string> GuardColumns(const std::vector<std::string>& columns);
// Every column of the table that a record set holds.
std::vector<std::string> EveryColumn(const platform::RecordSet& row);
// What the user is told after "so " when a change to the question was not
// stored, and when a deletion did not happen.
inline constexpr const char* kChangesKept =
    "your changes were not stored.  They are still on screen; please choose the chapter again to see the "
    "question as it is now.";
inline constexpr const char* kNotDeleted =
    "it was not deleted.  Please choose the chapter again to see the question as it is now.";
// The same for one column stored alone ("the picture" was not stored).
std::string ColumnNotStored(const std::string& what);

// What the field of a column (the session mark's label for XX) shows now;
// "" for a column without one.
std::string FieldText(class frmMain& w, const bank::QuestionColumn& column);
// Whether that field shows other than it showed once loaded: the user typed
// there, or the program set it (an answer's Remember mark); for the session
// mark's label, which shows the position's mark, whether it differs from
// what the question stores.
bool FieldChanged(class frmMain& w, const bank::QuestionColumn& column);
// The value a store or a copy gives a column: where its field changed, the
// field's text trimmed of surrounding blanks; otherwise the value loaded,
// byte for byte, which no field has cut or rewritten.
std::string StoredFieldText(class frmMain& w, const bank::QuestionColumn& column);

// Writes the window's fields into the current row, commits, reads the list
// again and returns to the question stored. False when nothing was stored:
// the fields hold a new question not yet saved, or the write failed (then
// the typed text stays on screen).
bool StoreShownQuestion(class frmMain& w, Store which);
// Its two halves, for a road that stores more in the same transaction: the
// write alone, and then the list read again (with the questions joining it,
// by their rows) on the question stored, the editing buttons as after an
// update.
bool StoreFields(class frmMain& w, Store which);
void ReturnToStored(class frmMain& w, Store which, const std::vector<int64_t>& joining);

// A media file named by the bank inside a folder of the application's
// folder; "" for an empty name and for one that would lead out of the folder.
std::string MediaFile(const std::string& folder, const std::string& name);

// A question of the bank once read, as a side window keeps it: its row
// (rowid), and its ID, which a store checks: SQLite hands a deleted row's
// rowid to the next row inserted, and a bank made elsewhere may give two
// questions one ID. Every rowid SQLite can hold is a row: "no question" is
// no row at all, never a number set aside for it. None: nothing is ever
// stored for it.
struct BankQuestion {
  std::optional<int64_t> row;
  std::string id;
  // The question as it was read (the list's row when the side window took
  // it, with this program's stores since): a store checks that the row
  // still holds this question, not merely its rowid and ID, which a
  // question saved after a deletion can take.
  bank::Question held;
  bool None() const { return !row; }
};

// Whether two readings are of one question: its ID and its question text.
// Another program's correction of a choice or the answer letter leaves the
// question what it was; a question saved after a deletion, which takes its
// rowid and ID, is another. The drill's marks, the numbers and the
// chapter's name change under other roads of this program.
bool SameQuestion(const bank::Question& a, const bank::Question& b);
// A store of the question window wrote the question `before` at this row:
// every side window that holds it holds it as it is now.
void TellSideWindowsStored(int64_t row, const bank::Question& before, const bank::Question& now);

// The bank's question the fields show: none while a new question is
// composed, for a saved list's copy and with no question on screen. A side
// window opened now belongs to this question.
BankQuestion ShownQuestion(class frmMain& w);
// That question as the user knows it, "Question 3 of Pumps"; "" with none.
std::string ShownQuestionName(class frmMain& w);

// Says why the question on screen is no question of the bank that can be
// changed (a saved list's copy, a new question, none on screen); true when
// it did.
bool RefuseNoBankQuestion(class frmMain& w);

// Stores one column (a constant name: "Teach", "Picture", "Video") of a
// question of the bank through this connection, by its row, while the row
// still holds that question (its ID) and, with `held`, still holds that
// value in the column (another program's change to it is not written
// over). False when nothing was stored, after telling the user why (what:
// "The teaching text").
bool WriteColumnOf(const platform::ConnectionPtr& db, const BankQuestion& q, const char* column,
                   const std::string& value, const std::string* held, const std::string& what);
// The same for a side window whose question window has closed: through a
// connection of its own for this one write.
bool WriteColumnWithoutQuestionWindow(const BankQuestion& q, const char* column, const std::string& value,
                                      const std::string& what);

}  // namespace ui::editing
