#pragma once
// The skill sheets: sixteen practical-exam stations, the sheet of the one
// chosen shown as a picture, and a print of it.

#include "platform/control.h"
#include "platform/window.h"

namespace ui {

class frmSkill : public platform::Window {
 public:
  explicit frmSkill(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmSkill"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;

  // Controls, in creation order.
  // hidden: the file name of the chosen station's sheet, which the canvas and the print open
  platform::TextField& txtImage() const { return Get<platform::TextField>("txtImage"); }
  platform::Canvas& Canvas1() const { return Get<platform::Canvas>("Canvas1"); }
  platform::SpellCheckTextArea& EditField1() const { return Get<platform::SpellCheckTextArea>("EditField1"); }
  platform::Canvas& Canvas4() const { return Get<platform::Canvas>("Canvas4"); }
  platform::TextField& txtTitle() const { return Get<platform::TextField>("txtTitle"); }
  platform::ListBox& List1() const { return Get<platform::ListBox>("List1"); }
  platform::PushButton& PushButton1() const { return Get<platform::PushButton>("PushButton1"); }
  platform::PushButton& cmdPrint() const { return Get<platform::PushButton>("cmdPrint"); }

  void List1_Change(platform::ListBox&);
  void cmdPrint_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);
};

class frmSkill& frmSkill();

}  // namespace ui
