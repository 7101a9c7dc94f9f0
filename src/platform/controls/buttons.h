#pragma once
// Push buttons, check boxes, radio buttons and segmented controls.
#include <string>
#include <vector>

#include "control_base.h"

namespace platform {

class PushButton : public Control {
 public:
  PushButton(Window& w, std::string name) : Control(w, Kind::PushButton, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  // Runs the Action handler at once, to its end, whether visible, hidden or disabled.
  void Push();
  bool Default() const { return default_; }
  bool Cancel() const { return cancel_; }
  bool AnswersWindowKey(int qtKey) const override;
  void AnswerWindowKey() override { Push(); }
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool default_ = false, cancel_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& w, std::string name) : Control(w, Kind::CheckBox, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  bool Value() const;
  void SetValue(bool v);  // silent
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class RadioButton : public Control {
 public:
  RadioButton(Window& w, std::string name) : Control(w, Kind::RadioButton, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  bool Value() const;
  // True clears the other radio buttons of the same parent and runs the Action
  // handler when the button was not already selected; false just clears it.
  void SetValue(bool v);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Select(bool fire);
  friend class RadioHooks;
};

class SegmentedControl : public Control {
 public:
  SegmentedControl(Window& w, std::string name) : Control(w, Kind::SegmentedControl, std::move(name)) {}
  int Count() const;
  std::string Segment(int i) const;
  int Selected() const { return selected_; }
  // Selecting a segment from code runs the Action handler with its index in row.
  void SetSelected(int i);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Rebuild();
  std::vector<std::string> segments_;
  int selected_ = -1;
};

}  // namespace platform
