/*
 * Declares a window whose controls are fetched by name and type at each access, so the class holds
 * no pointers to them. RegisterHandlers ties the button's action to cmdExit_Action, which closes
 * the box through the frmAbout() accessor.
 */
#pragma once
// The about box: a picture, seven lines of text and "OK". Modeless; one box
// at most, whichever Help menu asks for it.

#include "platform/control.h"
#include "platform/window.h"

namespace ui {

class frmAbout : public platform::Window {
 public:
  explicit frmAbout(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmAbout"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  platform::Canvas& Canvas1() const { return Get<platform::Canvas>("Canvas1"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::Label& StaticText2() const { return Get<platform::Label>("StaticText2"); }
  platform::Label& StaticText3() const { return Get<platform::Label>("StaticText3"); }
  platform::Label& StaticText4() const { return Get<platform::Label>("StaticText4"); }
  platform::Label& StaticText5() const { return Get<platform::Label>("StaticText5"); }
  platform::Label& StaticText6() const { return Get<platform::Label>("StaticText6"); }
  platform::Label& StaticText7() const { return Get<platform::Label>("StaticText7"); }

  void cmdExit_Action(platform::PushButton&);
};

// The word `class` is needed because the function hides the type of the same name. Call it anew
// instead of keeping the reference, which dangles once "OK" has destroyed the box.
class frmAbout& frmAbout();

}  // namespace ui
