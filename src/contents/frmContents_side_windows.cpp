// The hub's buttons to the side windows and the name prompt in front of the
// score history. The chapter-review editor's button stays hidden: its layout
// leaves no room to read what is edited.

#include "app/bank_reports.h"
#include "app/settings.h"
#include "contents/frmContents.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "history/frmRemember.h"
#include "platform/speech.h"
#include "review/frmReview.h"

namespace ui {

// "Tell Me How I'm Doing": without a name, asks for one in the prompt that
// lies over the "Print" button; with one, opens the score history.
void frmContents::cmdCharts_Action(platform::PushButton&) {
  // While the prompt is up, the name typed there is the one in use.
  if (txtEnterName().Visible()) app::User().name = txtEnterName().Text();
  if (app::User().name.empty()) {
    txtEnterName().SetText("");
    platform::Speak(
        "Greetings from Quillstone Software.  Before we start I would like to know your name.  Please enter one in the "
        "box I have provided you",
        false);
    txtEnterName().SetVisible(true);
    cmdOK().SetVisible(true);
    cmdReport2().SetVisible(false);
    txtEnterName().SetFocus();
    return;
  }
  // The first access builds the score history and runs its opening.
  frmRemember().ShowFor(app::User().name);
  cmdReport2().SetVisible(true);
}

// Return or Enter pushes "OK", which stores the name. The key ends here: it
// does not reach the field, nor push the window's default button, "New
// Questions".
bool frmContents::txtEnterName_KeyDown(platform::TextField&, platform::EventArgs& a) {
  if (a.key != "\r" && a.key != std::string(1, char(3))) return false;
  cmdOK().Push();
  return true;
}

// Stores the name exactly as typed (an empty one too, so that the prompt asks
// again next time). "Print" stays hidden until the score history is asked for
// again.
void frmContents::cmdOK_Action(platform::PushButton&) {
  app::User().name = txtEnterName().Text();
  platform::Speak("Thank you " + app::User().name + "_. I will make a note of that.", false);
  // Without the first Recall row the user hears that the name was not kept.
  if (TQS8D) app::StoredOrTold(app::SaveRecallSetting(*TQS8D, "Chapter", app::User().name), TQS8D, "Your name");
  cmdOK().SetVisible(false);
  txtEnterName().SetVisible(false);
  frmRemember().Show();
}

// "Try New Review Feature": the chapter-review editor, whose "Exit" shows the
// hub again.
void frmContents::cmdReview_Action(platform::PushButton&) {
  frmReview().Show();
  Hide();
}

void frmContents::cmdSkill_Action(platform::PushButton&) { frmSkill().Show(); }
void frmContents::cmdNR_Action(platform::PushButton&) { frmNR().Show(); }

}  // namespace ui
