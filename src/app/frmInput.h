#pragma once
// The number-entry dialog: asks for one number and hands it to the window
// that asked. Mode "1" (txtTrace) starts a random test of the current
// chapter, "2" of the whole bank. A movable modal dialog; Show does not wait
// for it to close.

#include <string>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/window.h"

namespace ui {

// A count of questions that is a number, but no whole number of at least one
// ("0", "-5", "0.4"): said as such, not as a text that is no number.
inline constexpr const char* kWholeNumberNeeded = "Please enter a whole number of 1 or more.";

class frmInput : public platform::Window {
 public:
  explicit frmInput(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmInput"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  // hidden: the mode Ask was given, "1" a random test of the chapter, "2" of the whole bank
  platform::TextField& txtTrace() const { return Get<platform::TextField>("txtTrace"); }
  platform::PushButton& cmdOK() const { return Get<platform::PushButton>("cmdOK"); }
  platform::PushButton& cmdCancel() const { return Get<platform::PushButton>("cmdCancel"); }
  platform::TextField& txtInput() const { return Get<platform::TextField>("txtInput"); }
  platform::Label& lblTitle() const { return Get<platform::Label>("lblTitle"); }

  void cmdOK_Action(platform::PushButton&);
  void cmdCancel_Action(platform::PushButton&);
  void Event_Open() override;
  // Shows the dialog with its prompt, in a mode.
  void Ask(const std::string& prompt, const std::string& mode);

  // A fresh connection on every "Ok"; nothing runs on it.
  platform::ConnectionPtr TQS8D;
};

class frmInput& frmInput();

}  // namespace ui
