#include "question_window/frmTeach.h"

#include "app/bank.h"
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

// With the question window closed the text goes into the bank's question by
// its ID, through a connection of its own for this one write.
bool StoreWithoutQuestionWindow(const std::string& id, const std::string& text) {
  if (id.empty()) {
    platform::MsgBox("The teaching text could not be stored: the question window has been closed.");
    return false;
  }
  platform::ConnectionPtr db = app::OpenBank();
  if (!db) return app::ReportFailedWrite("The teaching text could not be stored", nullptr);
  if (!db->SQLExecute("UPDATE Questions SET Teach = ? WHERE ID = ?", {text, id}))
    return app::Saved(false, db, "The teaching text");
  if (db->Changes() == 0) {
    platform::MsgBox("The teaching text could not be stored: its question is no longer in the question bank.");
    return false;
  }
  db->Commit();
  return true;
}

}  // namespace

// The program does not end over typing not yet asked about.
void frmTeach::Event_Open() {
  txtTeach().SetFocus();
  platform::AddQuitCheck(this, [this] { return LetGo(); });
}

void frmTeach::Event_Close() { platform::RemoveQuitCheck(this); }

frmTeach::~frmTeach() { platform::RemoveQuitCheck(this); }

bool frmTeach::CancelClose() { return !LetGo(); }

void frmTeach::ShowFor(const std::string& id, const std::string& text, const std::string& name) {
  if (id == questionId && HasTyping()) {
    Show();
    return;
  }
  if (!LetGo()) {
    Show();
    return;
  }
  Show();
  txtTeach().SetText(text);
  // As the field holds it: a text area gives some characters back otherwise
  // (line ends, no-break spaces), which is no typing.
  loaded = txtTeach().Text();
  questionId = id;
  questionName = name;
  SetTitle(name.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + name);
}

bool frmTeach::HasTyping() const { return txtTeach().Text() != loaded; }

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
void frmTeach::cmdPaste_Action(platform::PushButton&) { txtTeach().SetSelText(platform::ClipboardText()); }

void frmTeach::cmdSave_Action(platform::PushButton&) {
  if (Store()) Close();
}

// The text, as typed, becomes the teaching text of the question the window
// was opened for. While the question window still shows it, the text goes
// into its fields and the question is stored as "Update" stores it; after a
// move only its teaching text is stored, and the question on screen stays as
// it is; with the question window closed, the bank's question takes it. When
// nothing can be stored the user is told why, and the text stays.
bool frmTeach::Store() {
  const std::string text = txtTeach().Text();
  bool stored = false;
  if (!question_window::QuestionWindowOpen()) {
    stored = StoreWithoutQuestionWindow(questionId, platform::Trim(text));
  } else if (class frmMain& q = frmMain(); q.Mode() == EditorMode::New) {
    platform::MsgBox(
        "The teaching text could not be stored while a new question is being composed.  Please save the new "
        "question first.");
  } else if (!questionId.empty() && (questionId != q.draft().id || editing::SavedListLoaded(q))) {
    stored = q.StoreColumnOf(questionId, "Teach", platform::Trim(text), "The teaching text");
  } else {
    // The store says itself why it refused (a saved list, a letter or level
    // to correct, a bank that cannot be written).
    stored = q.StoreTeachingText(text);
  }
  if (stored) loaded = text;
  return stored;
}

// Giving the typing up, on the user's word.
void frmTeach::cmdCancel_Action(platform::PushButton&) { Close(); }

}  // namespace ui
