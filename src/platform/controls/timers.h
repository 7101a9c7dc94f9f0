#pragma once
// Timers: controls without a widget that run their Action after a period.
#include <string>
#include <vector>

#include "control_base.h"

namespace platform {

class Timer : public Control {
 public:
  Timer(Window& w, std::string name) : Control(w, Kind::Timer, std::move(name)) {}
  ~Timer() override;
  int Mode() const { return mode_; }
  void SetMode(int m);  // 0 off, 1 once, 2 repeating; setting restarts the count
  int Period() const { return period_; }
  void SetPeriod(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  void Reset();
  // Fires as if the period had elapsed: runs the Action (a single shot turns off).
  void Fire();
  bool Running() const;
  void Stop();
  void WindowClosing() override { Stop(); }
  void WindowOpening() override { Restart(); }
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Restart();
  QTimer* timer_ = nullptr;
  int mode_ = 0, period_ = 1000;
  bool enabled_ = true;
  bool stopped_ = false;
};

}  // namespace platform
