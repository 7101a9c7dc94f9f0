// Moving through the loaded list with the session-mark cursor in step, the
// chapter chosen in the window's own list, the question's picture, video and
// teaching text, and reading the question aloud.

#include <algorithm>

#include "app/bank_file.h"
#include "app/hub.h"
#include "app/pictures.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

using namespace drill;
using platform::EventArgs;

// ---------------------------------------------------------------- the four moves

// What every move does before it moves: the correct letter goes, and a movie
// being left is taken off the screen.
void frmMain::LeaveQuestion() {
  txtAnswer().SetVisible(false);
  if (cmdVideo().Visible()) {
    Refresh();
    cmb1().SetFocus();
    cmdNext().SetFocus();
  }
}

// What every move does after it: the answer area is ready for a new answer
// (at once, or through Timer4 once the handler has returned) and the media
// buttons follow the question now on screen.
void frmMain::ArriveAtQuestion(bool clearNow) {
  ProgressBar1().SetValue(int(platform::ToInteger(platform::Val(txtSet().Text()))));
  if (clearNow) {
    for (platform::RadioButton* o : {&optA(), &optB(), &optC(), &optD()}) o->SetValue(false);
    txtAnswer().SetVisible(false);
    txtSA().SetVisible(false);
    for (platform::Canvas* m : {&radA(), &radB(), &radC(), &radD()}) m->SetBackdrop(app::radOff());
  }
  cmdTeach2().SetVisible(!draft_.loaded.teach.empty());
  if (chkSpeak().Value()) cmdRead().Push();
  Canvas4().SetVisible(false);
  cmdPicture().SetVisible(!draft_.loaded.picture.empty());
  mov1().SetVisible(false);
  cmdVideo().SetVisible(!draft_.loaded.video.empty());
  ShowChoicesForMode();
}

namespace {

// The position label as a number.
int PositionOf(const std::string& label) { return int(platform::ToInteger(platform::Val(label))); }

}  // namespace

void frmMain::cmdFirst_Action(platform::PushButton&) {
  if (DraftMayLeave()) ShowPosition(1);
}

void frmMain::cmdPrevious_Action(platform::PushButton&) {
  if (DraftMayLeave()) ShowPosition(std::max(PositionOf(txtSet().Text()) - 1, 1));
}

void frmMain::cmdNext_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  const int count = rs ? rs->RecordCount() : 0;
  // Compared as numbers: a label at or beyond the count is the list's end.
  const int position = PositionOf(txtSet().Text());
  if (count > 0 && position < count) {
    ShowPosition(position + 1, false);
  } else {
    LeaveQuestion();
    if (count > 0) {
      platform::MsgBox("This is the last question.");
      if (Is(txtOption().Text(), kDontTell)) {
        cmdCheat().SetVisible(false);
        grp1().SetVisible(true);
      }
    }
    ArriveAtQuestion(false);
  }
  // Turbo-Answer keeps the verdict beside the new question; the other modes
  // clear the answer area once the step, and the answer that caused it, are over.
  if (Is(txtOption().Text(), kTurboAnswer)) {
    for (platform::RadioButton* o : {&optA(), &optB(), &optC(), &optD()}) o->SetValue(false);
    txtAnswer().SetVisible(false);
    for (platform::Canvas* m : {&radA(), &radB(), &radC(), &radD()}) m->SetBackdrop(app::radOff());
  } else {
    Timer4().SetMode(1);
  }
}

// The list's own count, so that a label emptied or zeroed by another panel
// cannot leave the list's end behind.
void frmMain::cmdLast_Action(platform::PushButton&) {
  if (DraftMayLeave()) ShowPosition(rs ? rs->RecordCount() : 1);
}

// After a text search, First runs once more.
void frmMain::Timer5_Action(platform::Timer&) { cmdFirst().Push(); }

// A contextual click on the window's background moves on while questions are drilled.
bool frmMain::Event_MouseDown(int, int) {
  if (Mode() == EditorMode::Locked && platform::IsContextualClick()) cmdNext().Push();
  return false;
}

// ---------------------------------------------------------------- another chapter

// A new session on the chosen chapter: the running one ends with its time
// and answers credited to the chapter it drilled; the new list's counters
// start from zero. A chapter named after the whole bank is not drilled: its
// rename is offered, and the drill goes on.
void frmMain::cmb1_Change(platform::PopupMenu&) {
  const std::string chosen = cmb1().Text();
  if (Is(chosen, "List Of Chapters") || !TQS8D) return;
  if (app::hub::RefuseChapterNamedAll(chosen)) {
    cmb1().SetText(cmb1().List(0));
    return;
  }
  if (!DraftMayLeave()) return;
  ShowBankSize();
  LoadDrillList(ChapterList(chosen), chosen);
  QuestionsLockQuestions().SetVisible(false);
  cmdSave2().SetVisible(false);
  ApplyTypeface();
}

// ---------------------------------------------------------------- picture, video, teaching text

void frmMain::cmdPicture_Action(platform::PushButton&) {
  if (Canvas4().Visible()) {
    Canvas4().SetVisible(false);
    return;
  }
  ShowPicture();
}

// The picture the question names, over the question; a missing or unreadable
// picture leaves the canvas hidden (never showing the picture before it).
void frmMain::ShowPicture() {
  const std::string path = editing::MediaFile("Pictures", draft_.loaded.picture);
  platform::PicturePtr picture = path.empty() ? nullptr : platform::Picture::Open(path);
  if (!picture) {
    Canvas4().SetVisible(false);
    return;
  }
  Canvas4().SetBounds(0, 0, picture->Width(), picture->Height());
  Canvas4().SetVisible(true);
  Canvas4().SetBackdrop(picture);
}

bool frmMain::Canvas4_MouseDown(platform::Canvas&, EventArgs&) {
  Canvas4().SetVisible(false);
  return false;
}

void frmMain::cmdVideo_Action(platform::PushButton&) {
  if (mov1().Visible()) {
    HideVideo();
    cmb1().SetFocus();
    // The fields are read again from the list, which would drop typing not
    // yet saved: the draft is asked first, and a refused save keeps them.
    if (DraftMayLeave()) UpdateDisplay();
    cmdVideo().SetFocus();
    return;
  }
  PlayVideo();
}

void frmMain::HideVideo() {
  mov1().Stop();
  mov1().SetHeight(1);
  mov1().SetWidth(1);
  mov1().SetVisible(false);
  Refresh();
}

// The video the question names, in the player, from its start.
void frmMain::PlayVideo() {
  mov1().SetVisible(true);
  mov1().SetMovie(editing::MediaFile("Video", draft_.loaded.video));
}

void frmMain::cmdTeach2_Action(platform::PushButton&) {
  cmdStop().Push();
  platform::Speak(draft_.loaded.teach, false);
}

// ---------------------------------------------------------------- reading aloud

// The question as stored is read, not typing over it not yet stored.
void frmMain::cmdRead_Action(platform::PushButton&) {
  auto say = [](const std::string& t) { platform::Speak(t, false); };
  const std::string question = LoadedText(txtQuestion());
  const std::string choices[] = {LoadedText(txtA()), LoadedText(txtB()), LoadedText(txtC()), LoadedText(txtD())};
  if (Is(txtOption().Text(), kShowOnlyCorrect)) {
    // Only the question and its correct answer, after whatever is being said.
    say(question);
    const std::string letter = StoredLetter();
    if (platform::EqualsIgnoreCase(letter, "A")) say(choices[0] + ".");
    else if (platform::EqualsIgnoreCase(letter, "B")) say(choices[1] + ".");
    else if (platform::EqualsIgnoreCase(letter, "C")) say(choices[2] + ".");
    else if (platform::EqualsIgnoreCase(letter, "D")) {
      if (Is(choices[3], "All the above.")) {
        for (const std::string& choice : choices) say(choice + ".");
      } else {
        say(choices[3] + ".");
      }
    }
    return;
  }
  platform::Speak(" ", true);
  say(question);
  const char* letters[] = {"A!", "B!", "C!", "D!"};
  for (int i = 0; i < 4; ++i) {
    say(letters[i]);
    say(choices[i] + ".");
  }
}

void frmMain::cmdStop_Action(platform::PushButton&) { platform::Speak(" ", true); }

bool frmMain::lblSpeak_MouseDown(platform::Label&, EventArgs&) {
  chkSpeak().SetValue(!chkSpeak().Value());
  return false;
}

}  // namespace ui
