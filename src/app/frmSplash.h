#pragma once
// The splash window: the program's default window. It shows the splash
// picture and plays the splash sound, sets up the spell checker, opens its
// own connection to the bank, and hands over to the table of contents by
// "Launch Program" or by itself after 15 seconds.

#include "platform/control.h"
#include "platform/database.h"
#include "platform/window.h"

namespace ui {

class frmSplash : public platform::Window {
 public:
  explicit frmSplash(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmSplash"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  platform::PushButton& cmdLaunch() const { return Get<platform::PushButton>("cmdLaunch"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::ImageWell& Canvas4() const { return Get<platform::ImageWell>("Canvas4"); }
  platform::Timer& Timer1() const { return Get<platform::Timer>("Timer1"); }
  platform::MoviePlayer& MoviePlayer1() const { return Get<platform::MoviePlayer>("MoviePlayer1"); }
  platform::Label& StaticText26() const { return Get<platform::Label>("StaticText26"); }
  platform::Label& StaticText21() const { return Get<platform::Label>("StaticText21"); }
  platform::PushButton& cmdEncrypt() const { return Get<platform::PushButton>("cmdEncrypt"); }
  platform::PushButton& PushButton1() const { return Get<platform::PushButton>("PushButton1"); }

  void cmdLaunch_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void Timer1_Action(platform::Timer&);
  void cmdEncrypt_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);
  void Event_Open() override;
  void PrepareLaunch();

  // The window's own connection to the bank, opened by the Open handler
  // whether or not the bank can be opened.
  platform::ConnectionPtr TQS8D;
  // The table of contents' connection, opened while the splash stands idle
  // (or as it opens, on a bank of millions) with the figures it shows first,
  // those of `contentsKey_`; handed over at Launch.
  platform::ConnectionPtr contentsBank_;
  std::string contentsKey_;
  bool bankOpened_ = false;
  // The stored skin's backdrop for the table of contents, decoded ahead.
  platform::PictureAccessor contentsPicture_ = nullptr;
  // The splash's sound, played once that work is done.
  std::string soundFile_;
};

class frmSplash& frmSplash();

}  // namespace ui
