#pragma once
// The picture and video window: attaches a picture and a video, by file name,
// to the question shown in the question window when it opened, or takes them
// off. It has no connection of its own: it writes through the question
// window's list and connection.

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/window.h"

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
  // The bank's question (its ID) the window was opened for: its changes go
  // there, also after the question window has moved on. "" when the
  // question window showed none; the question shown is then changed.
  std::string questionId;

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
