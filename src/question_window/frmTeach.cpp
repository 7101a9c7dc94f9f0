#include "question_window/frmTeach.h"

#include "platform/dialogs.h"
#include "platform/speech.h"
#include "question_window/editing.h"
#include "question_window/frmMain.h"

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

// After whatever is being spoken.
void frmTeach::cmdRead_Action(platform::PushButton&) { platform::Speak(txtTeach().Text(), false); }

// The clipboard's text at the insertion point, in place of the selection.
void frmTeach::cmdPaste_Action(platform::PushButton&) { txtTeach().SetSelText(platform::ClipboardText()); }

// The text, as typed, becomes the teaching text of the question shown in the
// question window now, which stores its row. A question window closed in the
// meantime has no question to take it: the text is dropped with the window.
void frmTeach::cmdSave_Action(platform::PushButton&) {
  if (editing::QuestionWindowOpen()) {
    class frmMain& q = frmMain();
    q.cmdTeach2().SetVisible(!txtTeach().Text().empty());
    q.txtTeach().SetText(txtTeach().Text());
    q.cmdSave2().SetVisible(true);
    q.cmdSave2().SetEnabled(true);
    q.cmdSave2().Push();
  }
  Close();
}

void frmTeach::cmdCancel_Action(platform::PushButton&) { Close(); }

}  // namespace ui
