#pragma once
// What the question bank editor's files share: the fields the lock switches,
// the check of every write, the session-mark cursor kept at the list
// position, the store of the question shown, and the media file names.

#include <cstdint>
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

// Whether the bank still holds the question of the window's row `row` with
// the values the row holds now in each of these columns: as the window read
// them, with the window's own writes since (an answer's marks). When another
// program changed one of them, nothing is to be written over its change: the
// user is told, the question named, followed by `outcome` ("your changes were
// not stored.  ..."), and the result is false. A question no longer there
// as the row holds it (no row of its ID with its chapter and question text:
// deleted, or its chapter renamed) passes: the guarded write that follows
// finds it missing and says so as it always has.
bool StillAsHeld(class frmMain& w, const platform::RecordSet& row, const std::vector<std::string>& columns,
                 const std::string& outcome);
// Tells that: "Question <number> of chapter <chapter> was changed ... so "
// followed by the outcome.
void TellChanged(const std::string& number, const std::string& chapter, const std::string& outcome);
// The columns that guard a write of a question: its ID, chapter and question
// text, which name the question, then those given.
std::vector<std::string> GuardColumns(const std::vector<std::string>& columns);
// What the user is told after "so " when a change to the question was not
// stored, and when a deletion did not happen.
inline constexpr const char* kChangesKept =
    "your changes were not stored.  They are still on screen; please choose the chapter again to see the "
    "question as it is now.";
inline constexpr const char* kNotDeleted =
    "it was not deleted.  Please choose the chapter again to see the question as it is now.";
// The same for one column stored alone ("the picture" was not stored).
std::string ColumnNotStored(const std::string& what);

// The text a store writes into a column: its field's (the session mark's
// label for XX), trimmed of surrounding blanks.
std::string StoredFieldText(class frmMain& w, const bank::QuestionColumn& column);
std::string StoredFieldText(class frmMain& w, const std::string& column);

// Writes the window's fields into the current row, commits, reads the list
// again and returns to the question stored. False when nothing was stored:
// the fields hold a new question not yet saved, or the write failed (then
// the typed text stays on screen).
bool StoreShownQuestion(class frmMain& w, Store which);
// Its two halves, for a road that stores more in the same transaction: the
// write alone, and then the list read again (with the questions joining it)
// on the question stored, the editing buttons as after an update.
bool StoreFields(class frmMain& w, Store which);
void ReturnToStored(class frmMain& w, Store which, const std::vector<std::string>& joining);

// A media file named by the bank inside a folder of the application's
// folder; "" for an empty name and for one that would lead out of the folder.
std::string MediaFile(const std::string& folder, const std::string& name);

// A question of the bank once read, as a side window keeps it: its row
// (rowid), and its ID, which a store checks: SQLite hands a deleted row's
// rowid to the next row inserted, and a bank made elsewhere may give two
// questions one ID. None: no row, and nothing is ever stored for it.
struct BankQuestion {
  int64_t row = platform::kNoRowid;
  std::string id;
  bool None() const { return row == platform::kNoRowid; }
};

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
