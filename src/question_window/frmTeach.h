#pragma once
// The teaching-text window: a small editor for the teaching text of the
// question shown in the question window when "Teach" opened it. "Save"
// stores the text into that question's teaching text alone, also after the
// question window has moved on or closed; typing is never dropped without
// the user's word. Opened on no question of the bank (a saved list's copy, a
// new question), it only shows the text, and stores nothing ever.

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/window.h"
#include "question_window/frmMain_editing.h"

namespace ui {

class frmTeach : public platform::Window {
 public:
  explicit frmTeach(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmTeach"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;
  void Event_Close() override;
  // The close box asks about typing first (LetGo).
  bool CancelClose() override;
  ~frmTeach() override;

  // Shows the window with a question's teaching text; it belongs to that
  // question (or to none) from now on, named in the title (`name`:
  // "Question 3 of Pumps"). Typing for another question is stored or given
  // up on the user's word first; when it stays (the store failed), so does
  // the window's question. For the same question the typing stays as it is.
  void ShowFor(const editing::BankQuestion& q, const std::string& text, const std::string& name);

  // Whether the text differs from the teaching text the window was given.
  bool HasTyping() const;
  // The one rule for every road that closes the window or gives it another
  // question: with typing, the user is asked to save it; Yes stores it into
  // the window's question, No gives it up (the text as given comes back).
  // True when no typing is left; false when the store failed (the user was
  // told why) and the typing stays.
  bool LetGo();

  // The bank's question the window was opened for: its row, and its ID as
  // the check that the row still holds it. No row when the question window
  // showed no question of the bank (an empty list, a saved list's copy, a
  // new question): the text is then read-only, and Save says why it stores
  // nothing, whatever the question window shows by then.
  editing::BankQuestion question;
  // A store of the question window changed that question: the window holds
  // it as it is now (editing::TellSideWindowsStored).
  void QuestionStored(int64_t row, const bank::Question& before, const bank::Question& now);
  // The teaching text the window was given for that question, or last
  // stored there: typing is what differs from it.
  std::string loaded;
  // The question as the user knows it, "Question 3 of Pumps" ("" for none).
  std::string questionName;

  // Controls, in creation order.
  platform::GroupBox& GroupBox2() const { return Get<platform::GroupBox>("GroupBox2"); }
  platform::TextArea& txtTeach() const { return Get<platform::TextArea>("txtTeach"); }
  platform::GroupBox& GroupBox1() const { return Get<platform::GroupBox>("GroupBox1"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::PushButton& cmdPaste() const { return Get<platform::PushButton>("cmdPaste"); }
  platform::PushButton& cmdSave() const { return Get<platform::PushButton>("cmdSave"); }
  platform::PushButton& cmdCancel() const { return Get<platform::PushButton>("cmdCancel"); }

  void cmdRead_Action(platform::PushButton&);
  void cmdPaste_Action(platform::PushButton&);
  void cmdSave_Action(platform::PushButton&);
  void cmdCancel_Action(platform::PushButton&);

 private:
  // Save's work: true when the text was stored (the window stays open).
  bool Store();
};

class frmTeach& frmTeach();

}  // namespace ui
