// The question window's ways to the teaching text, the picture and the video
// of a question: the teaching-text window, "Copy" from the notes and the
// picture and video window. Each stores its own column of its own question
// and nothing else: typing in the editor's fields stays the draft's, asked
// about on its ways out.

#include <typeinfo>

#include "app/bank_file.h"
#include "app/bank_reports.h"
#include "platform/dialogs.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/frmTeach.h"

namespace ui {

namespace editing {

namespace {

// The condition that a row is the question held (as SameQuestion tells):
// its row, its ID and its question text as held.
std::string HeldQuestion(const BankQuestion& q, platform::SqlParams& params) {
  params.emplace_back(*q.row);
  params.emplace_back(q.id);
  params.emplace_back(q.held.question);
  return " WHERE rowid = ? AND ifnull(ID, '') = ? AND ifnull(Question, '') = ?";
}

}  // namespace

bool WriteColumnOf(const platform::ConnectionPtr& db, const BankQuestion& q, const char* column,
                   const std::string& value, const std::string* held, const std::string& what) {
  if (!db || q.None()) return false;
  platform::SqlParams params{value};
  platform::SqlParams questionParams;
  const std::string question = HeldQuestion(q, questionParams);
  std::string sql = std::string("UPDATE Questions SET ") + column + " = ?" + question;
  params.insert(params.end(), questionParams.begin(), questionParams.end());
  if (held) {
    sql += std::string(" AND ifnull(") + column + ", '') = ?";
    params.emplace_back(*held);
  }
  if (!db->SQLExecute(sql, params)) return app::StoredOrTold(false, db, what);
  if (db->Changes() == 0) {
    // The row is gone, or holds another question by now (one saved after a
    // deletion takes its rowid and ID): as deleted.
    platform::RecordSetPtr there =
        held ? db->SQLSelect("SELECT QNUM, Chapter FROM Questions" + question, questionParams) : nullptr;
    if (there && !there->AtEnd())
      TellChanged(there->Field("QNUM"), there->Field("Chapter"), ColumnNotStored(what));
    else
      platform::MsgBox(what + " could not be stored: its question is no longer in the question bank.");
    return false;
  }
  return true;
}

void TellSideWindowsStored(int64_t row, const bank::Question& before, const bank::Question& now) {
  if (platform::Registry::Find(typeid(class frmTeach))) frmTeach().QuestionStored(row, before, now);
  if (platform::Registry::Find(typeid(class frmImage))) frmImage().QuestionStored(row, before, now);
}

bool WriteColumnWithoutQuestionWindow(const BankQuestion& q, const char* column, const std::string& value,
                                      const std::string& what) {
  if (q.None()) return false;
  platform::ConnectionPtr db = app::OpenBank();
  if (!db) return app::TellChangeRefused(what + " could not be stored", nullptr);
  return WriteColumnOf(db, q, column, value, nullptr, what);
}

}  // namespace editing

// The window shows the teaching text of the question shown now, also when it
// was open already, and belongs to that question from now on; typing for
// another question is asked about first. A new question's fields still hold
// the texts of the question before it: its window shows none.
void frmMain::cmdTeach_Action(platform::PushButton&) {
  frmTeach().ShowFor(editing::ShownQuestion(*this), Mode() == EditorMode::New ? std::string() : draft_.loaded.teach,
                     editing::ShownQuestionName(*this));
}

// The part of the notes selected becomes the teaching text of the question
// shown at once, and stays on the clipboard. Only the teaching text is
// stored: typing in the other fields stays on screen, still to be saved.
// With nothing selected nothing is stored: an empty teaching text would
// throw away the one the question has.
void frmMain::cmdCopy_Action(platform::PushButton&) {
  if (editing::RefuseNoBankQuestion(*this)) return;
  const std::string selected = txtNotes().SelText();
  if (selected.empty()) {
    platform::MsgBox("Please select the part of the notes that is to become the teaching text, then push \"Copy\".");
    return;
  }
  platform::SetClipboardText(selected);
  const editing::BankQuestion q = editing::ShownQuestion(*this);
  const std::string text = platform::Trim(platform::ClipboardText());
  if (StoreColumnOf(q, "Teach", text, "The teaching text")) SideColumnStored(q, "Teach", text);
}

void frmMain::SideColumnStored(const editing::BankQuestion& q, const char* column, const std::string& value) {
  const editing::BankQuestion shown = editing::ShownQuestion(*this);
  if (shown.None() || shown.row != q.row || shown.id != q.id) return;
  const std::string c = column;
  DraftColumnStored(column, value);
  if (c == "Teach") {
    cmdTeach2().SetVisible(!value.empty());
    return;
  }
  // The button that plays the file shows, or goes when the name is empty.
  // The file stored shows at once, in place of one showing, and one taken off
  // shows no longer: the buttons themselves would hide what shows (and the
  // player's, ask about typing before it reads the fields again), which a
  // store has no reason to do.
  platform::PushButton& button = c == "Picture" ? cmdPicture() : cmdVideo();
  button.SetVisible(!value.empty());
  if (c == "Picture") {
    if (!value.empty())
      ShowPicture();
    else
      Canvas4().SetVisible(false);
  } else if (!value.empty()) {
    PlayVideo();
  } else if (mov1().Visible()) {
    HideVideo();
  }
}

// An open window of the question shown only comes to the front; one that
// belongs to another question takes this one, so that the window the user
// brings up is always the question's on screen.
void frmMain::cmdImage_Action(platform::PushButton&) {
  const bool open = platform::Registry::Find(typeid(class frmImage)) != nullptr;
  class frmImage& m = frmImage();
  const editing::BankQuestion shown = editing::ShownQuestion(*this);
  if (open && (m.question.row != shown.row || m.question.id != shown.id)) m.ReadQuestionShown();
  m.Show();
}

}  // namespace ui
