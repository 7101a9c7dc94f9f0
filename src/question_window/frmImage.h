#pragma once
// The picture and video window: attaches a picture and a video, by file name,
// to the question shown in the question window when it opened, or takes them
// off, storing that column of that question alone. It writes through the
// question window's list and connection, or, once that window has closed,
// through a connection of its own for each write.

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/window.h"
#include "question_window/frmMain_editing.h"

namespace ui {

class frmImage : public platform::Window {
 public:
  explicit frmImage(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmImage"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;
  // Belongs from now on to the question the question window shows, with its
  // names read again (nothing is typed here that could be lost).
  void ReadQuestionShown();

  // The file chosen in this window's last open-file dialog; "" when cancelled.
  std::string mFile;
  // The bank's question the window was opened for: its row, and its ID as
  // the check that the row still holds it. Its changes go there, also after
  // the question window has moved on or closed. No row when the question
  // window showed no question of the bank (a saved list's copy, a new
  // question, none): nothing is then changed from this window, whatever the
  // question window shows by then, and its buttons say why.
  editing::BankQuestion question;
  // A store of the question window changed that question: the window holds
  // it as it is now (editing::TellSideWindowsStored).
  void QuestionStored(int64_t row, const bank::Question& before, const bank::Question& now);

  // Controls, in creation order.
  platform::Canvas& Canvas3() const { return Get<platform::Canvas>("Canvas3"); }
  platform::TextField& txtImage() const { return Get<platform::TextField>("txtImage"); }
  platform::PushButton& cmdLoad() const { return Get<platform::PushButton>("cmdLoad"); }
  platform::Canvas& Canvas1() const { return Get<platform::Canvas>("Canvas1"); }
  platform::PushButton& cmdDelete() const { return Get<platform::PushButton>("cmdDelete"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::PushButton& cmdLoadVideo() const { return Get<platform::PushButton>("cmdLoadVideo"); }
  platform::TextField& txtVideo() const { return Get<platform::TextField>("txtVideo"); }
  platform::Label& StaticText2() const { return Get<platform::Label>("StaticText2"); }
  platform::MoviePlayer& mov1() const { return Get<platform::MoviePlayer>("mov1"); }
  platform::PushButton& cmdDeleteVideo() const { return Get<platform::PushButton>("cmdDeleteVideo"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }

  void cmdLoad_Action(platform::PushButton&);
  void cmdDelete_Action(platform::PushButton&);
  void cmdLoadVideo_Action(platform::PushButton&);
  void cmdDeleteVideo_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);

  // Registered for a menu command named "Untitled", which no menu bar has.
  bool _Untitled_Action();
};

class frmImage& frmImage();

}  // namespace ui
