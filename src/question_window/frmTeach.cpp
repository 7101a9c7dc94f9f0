#include "question_window/frmTeach.h"

#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/question_window.h"

namespace ui {

class frmTeach& frmTeach() {
  return platform::Instance<class frmTeach>();
}

void frmTeach::RegisterHandlers() {
  On("cmdRead_Action", &frmTeach::cmdRead_Action);
  On("cmdPaste_Action", &frmTeach::cmdPaste_Action);
  On("cmdSave_Action", &frmTeach::cmdSave_Action);
  On("cmdCancel_Action", &frmTeach::cmdCancel_Action);
}

namespace {

constexpr const char* kTitle = "Enter Teach Text";

// True whatever the question window shows next: only "Teach" on a question
// of the bank gives the window a question.
constexpr const char* kOfNoQuestion =
    "This teaching text belongs to no question of the question bank (the question window showed a saved list's "
    "copy or a new question when \"Teach\" was pushed), so nothing is stored from this window.  To change a "
    "question's teaching text, show the question from its chapter and push \"Teach\" there.";

}  // namespace

// The program does not end over typing not yet asked about.
void frmTeach::Event_Open() {
  txtTeach().SetFocus();
  platform::AddQuitCheck(this, [this] { return LetGo(); });
}

void frmTeach::Event_Close() { platform::RemoveQuitCheck(this); }

frmTeach::~frmTeach() { platform::RemoveQuitCheck(this); }

bool frmTeach::CancelClose() { return !LetGo(); }

void frmTeach::ShowFor(const editing::BankQuestion& q, const std::string& text, const std::string& name) {
  const bool same = q.row == question.row && q.id == question.id;
  if (same && HasTyping()) {
    Show();
    return;
  }
  if (!LetGo()) {
    Show();
    return;
  }
  Show();
  txtTeach().SetReadOnly(q.None());
  txtTeach().SetText(text);
  // As the field holds it: a text area gives some characters back otherwise
  // (line ends, no-break spaces), which is no typing.
  loaded = txtTeach().Text();
  question = q;
  questionName = name;
  SetTitle(name.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + name);
}

void frmTeach::QuestionStored(int64_t row, const bank::Question& before, const bank::Question& now) {
  if (question.row == row && editing::SameQuestion(question.held, before)) question.held = now;
}

// A window of no question has nothing that could be stored.
bool frmTeach::HasTyping() const { return !question.None() && txtTeach().Text() != loaded; }

bool frmTeach::LetGo() {
  if (!HasTyping()) return true;
  const std::string which = questionName.empty() ? std::string() : " for " + questionName;
  if (platform::AskYesNo("The teaching text you typed" + which +
                         " has not been saved.  Do you want to save it now?  (No throws it away.)"))
    return Store();
  txtTeach().SetText(loaded);
  loaded = txtTeach().Text();
  return true;
}

// After whatever is being spoken.
void frmTeach::cmdRead_Action(platform::PushButton&) { platform::Speak(txtTeach().Text(), false); }

// The clipboard's text at the insertion point, in place of the selection.
void frmTeach::cmdPaste_Action(platform::PushButton&) {
  if (question.None()) {
    platform::MsgBox(kOfNoQuestion);
    return;
  }
  txtTeach().SetSelText(platform::ClipboardText());
}

void frmTeach::cmdSave_Action(platform::PushButton&) {
  if (Store()) Close();
}

// The text, as typed, becomes the teaching text of the question the window
// was opened for, and only that column is stored: typing in the question
// window's fields stays there, to be saved or given up as on any way out.
// Where the question window shows that question, its teaching text (and its
// "T") follow. When nothing can be stored the user is told why, and the text
// stays.
bool frmTeach::Store() {
  const editing::BankQuestion q = question;
  if (q.None()) {
    platform::MsgBox(kOfNoQuestion);
    return false;
  }
  const std::string text = txtTeach().Text(), stored = platform::Trim(text);
  constexpr const char* what = "The teaching text";
  if (!question_window::QuestionWindowOpen()) {
    if (!editing::WriteColumnWithoutQuestionWindow(q, "Teach", stored, what)) return false;
  } else {
    class frmMain& w = frmMain();
    if (!w.StoreColumnOf(q, "Teach", stored, what)) return false;
    w.SideColumnStored(q, "Teach", stored);
  }
  loaded = text;
  return true;
}

// Giving the typing up, on the user's word.
void frmTeach::cmdCancel_Action(platform::PushButton&) { Close(); }

}  // namespace ui
