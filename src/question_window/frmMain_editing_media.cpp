// The question window's ways to the teaching text, the picture and the video
// of the question shown: the teaching-text window, "Copy" from the notes and
// the picture and video window.

#include <typeinfo>

#include "platform/dialogs.h"
#include "platform/window.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/frmTeach.h"

namespace ui {

// The window shows the teaching text of the question shown now, also when it
// was open already, and belongs to that question from now on; typing for
// another question is asked about first.
void frmMain::cmdTeach_Action(platform::PushButton&) {
  frmTeach().ShowFor(editing::ShownQuestionID(*this), txtTeach().Text(), editing::ShownQuestionName(*this));
}

// The part of the notes selected becomes the teaching text at once, and stays
// on the clipboard. With nothing selected the teaching text becomes empty and
// the clipboard keeps what it held.
void frmMain::cmdCopy_Action(platform::PushButton&) {
  txtTeach().SetText("");
  const std::string selected = txtNotes().SelText();
  if (!selected.empty()) {
    platform::SetClipboardText(selected);
    txtTeach().SetSelText(platform::ClipboardText());
  }
  cmdSave2().SetVisible(true);
  cmdSave2().SetEnabled(true);
  cmdSave2().Push();
  cmdTeach2().SetVisible(true);
}

bool frmMain::StoreTeachingText(const std::string& text) {
  cmdTeach2().SetVisible(!text.empty());
  txtTeach().SetText(text);
  cmdSave2().SetVisible(true);
  cmdSave2().SetEnabled(true);
  return editing::StoreShownQuestion(*this, editing::Store::Update);
}

namespace {

// The name goes into the question's field, the question shown is stored as
// "Update" stores it, and the button that plays the file shows it, or goes
// when the name is empty.
void MediaStored(class frmMain& w, platform::TextField& field, platform::PushButton& button, const std::string& name) {
  field.SetText(name);
  w.cmdSave2().SetEnabled(true);
  w.cmdSave2().Push();
  button.SetVisible(!name.empty());
  if (!name.empty()) button.Push();
}

}  // namespace

void frmMain::PictureStored(const std::string& name) { MediaStored(*this, txtImage(), cmdPicture(), name); }
void frmMain::VideoStored(const std::string& name) { MediaStored(*this, txtVideo(), cmdVideo(), name); }

// An open window of the question shown only comes to the front; one that
// belongs to another question takes this one, so that the window the user
// brings up is always the question's on screen.
void frmMain::cmdImage_Action(platform::PushButton&) {
  const bool open = platform::Registry::Find(typeid(class frmImage)) != nullptr;
  class frmImage& m = frmImage();
  if (open && m.questionId != editing::ShownQuestionID(*this)) m.ReadQuestionShown();
  m.Show();
}

}  // namespace ui
