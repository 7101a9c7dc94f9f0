#pragma once
// The teaching-text window: a small editor for the teaching text of the
// question shown in the question window when "T" opened it. "Save" stores
// the text into that question, also after the question window has moved on.

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/window.h"

namespace ui {

class frmTeach : public platform::Window {
 public:
  explicit frmTeach(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmTeach"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;
  // Shows the window with a question's teaching text; it belongs to that
  // question (its ID, or "") from now on.
  void ShowFor(const std::string& id, const std::string& text);

  // The bank's question (its ID) the window was opened for; "" when the
  // question window showed none (an empty list, a saved list's copy), and
  // Save then stores into the question shown, which says why it cannot.
  std::string questionId;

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
};

class frmTeach& frmTeach();

}  // namespace ui
