#include "question_window/frmTeach.h"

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

void frmTeach::Event_Open() { txtTeach().SetFocus(); }

void frmTeach::ShowFor(const std::string& id, const std::string& text) {
  Show();
  txtTeach().SetText(text);
  questionId = id;
}

// After whatever is being spoken.
void frmTeach::cmdRead_Action(platform::PushButton&) { platform::Speak(txtTeach().Text(), false); }

// The clipboard's text at the insertion point, in place of the selection.
void frmTeach::cmdPaste_Action(platform::PushButton&) { txtTeach().SetSelText(platform::ClipboardText()); }

// The text, as typed, becomes the teaching text of the question the window
// was opened for. While the question window still shows it, the text goes
// into its fields and the question is stored as "Update" stores it; after a
// move only its teaching text is stored, and the question on screen stays as
// it is. When nothing can be stored the user is told why, and the window
// stays open with the text.
void frmTeach::cmdSave_Action(platform::PushButton&) {
  if (!question_window::QuestionWindowOpen()) {
    platform::MsgBox("The teaching text could not be stored: the question window has been closed.");
    return;
  }
  class frmMain& q = frmMain();
  if (q.Mode() == EditorMode::New) {
    platform::MsgBox(
        "The teaching text could not be stored while a new question is being composed.  Please save the new "
        "question first.");
    return;
  }
  if (!questionId.empty() && (questionId != q.draft().id || editing::SavedListLoaded(q))) {
    if (q.StoreColumnOf(questionId, "Teach", platform::Trim(txtTeach().Text()), "The teaching text")) Close();
    return;
  }
  // The store says itself why it refused (a saved list, a letter or level
  // to correct, a bank that cannot be written).
  if (q.StoreTeachingText(txtTeach().Text())) Close();
}

void frmTeach::cmdCancel_Action(platform::PushButton&) { Close(); }

}  // namespace ui
