// The custom vocabulary list. Each list row stands for its own table row
// (Terms on the left, Vocab on the right), known by its row id, never by
// its text: terms that differ in case only are rows of their own.

#include "terms/frmVocab.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "app/bank_file.h"
#include "app/bank_reports.h"
#include "bank/transaction.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "printing/frmBuild.h"
#include "terms/frmTerms.h"
#include "terms/term_texts.h"

namespace ui {

using platform::Prop;

class frmVocab& frmVocab() { return platform::Instance<class frmVocab>(); }

namespace {

constexpr const char* kDirections[] = {
    "To create and save a custom vocabulary test, double click on a word in the left list box and it will be "
    "transfered to the right list box and be added to your test.",
    "To remove a word from the test, double click on the word you want to delete in the right list box.",
    "To start a new test, click on the clear list button and all words will be erased from your custom test.",
};

// The custom count as the student may have typed it, read as a number, plus
// the step; kept within the 32-bit count.
int32_t CountOf(const platform::TextField& field, int step) {
  int64_t n = platform::ToInteger(platform::Val(field.Text())) + step;
  if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return int32_t(n);
}

// The row behind a list row; none for a list row without one.
std::optional<int64_t> RowAt(const std::vector<int64_t>& rows, int index) {
  if (index < 0 || size_t(index) >= rows.size()) return std::nullopt;
  return rows[size_t(index)];
}

// Takes a list row out together with the row id behind it.
void RemoveListRow(platform::ListBox& list, std::vector<int64_t>& rows, int index) {
  list.RemoveRow(index);
  if (index >= 0 && size_t(index) < rows.size()) rows.erase(rows.begin() + index);
}

}  // namespace

void frmVocab::RegisterHandlers() {
  On("List1_Open", &frmVocab::List1_Open);
  On("List1_DoubleClick", &frmVocab::List1_DoubleClick);
  On("List1_Change", &frmVocab::List1_Change);
  On("cmdClear_Action", &frmVocab::cmdClear_Action);
  On("cmdPirint_Action", &frmVocab::cmdPirint_Action);
  On("List2_Change", &frmVocab::List2_Change);
  On("List2_DoubleClick", &frmVocab::List2_DoubleClick);
  On("cmdExit_Action", &frmVocab::cmdExit_Action);
  On("cmdHelp_Action", &frmVocab::cmdHelp_Action);
}

// Text dropped on the library list is taken by no handler, so it changes nothing.
void frmVocab::List1_Open(platform::PagedList& list) { list.ApplyProp(Prop("AcceptTextDrop", true)); }

void frmVocab::Event_Open() {
  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;
  // Only what the lists show is read: the texts of the terms and words, the
  // library's as they come into view.
  List1().SetSource(std::make_shared<TermTexts>(TQS8D));
  vocabRows_ = ListTextsSorted(List2(), *TQS8D, "select rowid, Terms from Vocab");
  txtCountWords().SetText(platform::Str(int64_t(List1().ListCount())));
  txtCount().SetText(platform::Str(int64_t(vocabRows_.size())));
}

void frmVocab::List1_Change(platform::PagedList&) { txtK().SetText(List1().Text()); }

void frmVocab::List2_Change(platform::ListBox&) {
  txtTerms1().SetText(List2().Text());
  txtK().SetText(List2().Text());
}

// Copies the library term of the row chosen, with its definition, into
// Vocab and moves it to the custom list, after a question when the list has
// the very same word already ("Wye" and "WYE" are two terms, both chosen
// without a question).
void frmVocab::List1_DoubleClick(platform::PagedList&) {
  const int index = List1().ListIndex();
  if (index < 0 || !TQS8D) return;
  txtK().SetText(List1().Text());
  const std::optional<int64_t> term = List1().RowKey(index);
  cs = term ? TQS8D->SQLSelect("SELECT rowid AS TermRow, * FROM Terms WHERE rowid = ?", {*term}) : nullptr;
  if (cs) cs->MoveFirst();
  if (!cs || cs->AtEnd()) {
    // The term left the library (deleted there while this window was open):
    // there is nothing to copy, and its row goes from the library list too.
    List1().RemoveRow(index);
    return;
  }
  const std::string word = platform::Trim(cs->Field("terms"));
  rs = TQS8D->SQLSelect("SELECT * FROM Vocab WHERE Terms = ?", {word});
  if (rs) rs->MoveFirst();
  txtCheck().SetText(rs && !rs->AtEnd() ? rs->Field("Terms") : "");
  if (!txtCheck().Text().empty()) {
    if (!platform::AskYesNo("You already have the word " + txtCheck().Text() +
                            " in your vocabulary test.  Do you want a duplicate word added?"))
      return;
  }
  txtTerms2().SetText(cs->Field("terms"));
  txtDef2().SetText(cs->Field("def"));

  // The lists and the count follow the bank: only a stored word moves.
  platform::DatabaseRecord row;
  row.Column("Terms", platform::Trim(txtTerms2().Text()));
  row.Column("Def", platform::Trim(txtDef2().Text()));
  const std::optional<int64_t> added = TQS8D->InsertRecord("Vocab", row);
  if (!added) {
    app::TellChangeRefused("The word could not be added to your vocabulary test", TQS8D.get());
    return;
  }
  List2().AddRow(txtTerms2().Text());
  vocabRows_.push_back(*added);
  List1().RemoveRow(index);

  N = CountOf(txtCount(), +1);
  txtCount().SetText(platform::Str(N));
}

// Deletes the Vocab row of the list row chosen and gives the word back to
// the end of the library list, standing for a library term of that text
// that the list does not show already. No question is asked.
void frmVocab::List2_DoubleClick(platform::ListBox&) {
  const int index = List2().ListIndex();
  if (index < 0 || !TQS8D) return;
  txtK().SetText(List2().Text());
  txtTerms1().SetText(List2().Text());
  const std::optional<int64_t> vocabRow = RowAt(vocabRows_, index);
  if (!vocabRow) return;
  rs = TQS8D->SQLSelect("SELECT * FROM Vocab WHERE rowid = ?", {*vocabRow});
  if (rs) rs->MoveFirst();
  // A removal that took no row out of Vocab moves no list row and leaves the
  // count alone; one the bank refused is told.
  if (!rs || rs->AtEnd()) return;
  if (!rs->DeleteRecord()) {
    app::TellChangeRefused("The word could not be removed from your vocabulary test", TQS8D.get());
    return;
  }

  std::optional<int64_t> term;
  if (platform::RecordSetPtr terms = TQS8D->SQLSelect("SELECT rowid AS TermRow, terms FROM Terms WHERE trim(terms) = ?",
                                                      {platform::Trim(txtTerms1().Text())})) {
    for (terms->MoveFirst(); !terms->AtEnd() && !term; terms->MoveNext()) {
      const int64_t candidate = terms->IntField("TermRow");
      if (List1().RowOf(candidate, terms->Field("terms")) < 0) term = candidate;
    }
  }
  List1().AddRow(txtTerms1().Text(), term);
  RemoveListRow(List2(), vocabRows_, index);
  txtCount().SetText(platform::Str(CountOf(txtCount(), -1)));
}

// The words go all together or not at all: when a row cannot be deleted the
// list and the count show what Vocab still holds, and the user is told; the
// library list keeps what it shows (words moved out this visit stay out).
void frmVocab::cmdClear_Action(platform::PushButton&) {
  if (!platform::AskYesNo("Do you really want to delete this vocabulary test ?  This process cannot be undone.")) return;
  if (!TQS8D) return;
  const bool cleared = app::AllOrNothing(TQS8D, "Your vocabulary test could not be cleared", [this] {
    rs = TQS8D->SQLSelect("select ID, Terms, Def, Extra from Vocab");
    if (!rs) return false;
    for (rs->MoveFirst(); !rs->AtEnd();)
      if (!rs->DeleteRecord()) return false;
    return true;
  });
  List2().DeleteAllRows();
  vocabRows_.clear();
  if (cleared) {
    txtCount().SetText("0");
    return;
  }
  vocabRows_ = ListTextsSorted(List2(), *TQS8D, "select rowid, Terms from Vocab");
  txtCount().SetText(platform::Str(int64_t(vocabRows_.size())));
}

// The printing centre reads the Vocab rows itself; nothing is handed over.
void frmVocab::cmdPirint_Action(platform::PushButton&) {
  frmBuild().Show();
  Close();
}

// "Stop" while the directions are (or may still be) spoken.
void frmVocab::cmdHelp_Action(platform::PushButton&) {
  if (cmdHelp().Caption() == "Help") {
    cmdHelp().SetCaption("Stop");
    for (const char* text : kDirections) platform::Speak(text, false);
  } else {
    platform::Speak(" ", true);
    cmdHelp().SetCaption("Help");
  }
}

void frmVocab::cmdExit_Action(platform::PushButton&) { Close(); }

}  // namespace ui
