#pragma once
// A window that rescales every control's position, size and text size in
// proportion to its own size (its design size being the window record's).

#include <map>

#include "window.h"

namespace platform {

class ScalingWindow : public Window {
 public:
  using Window::Window;
  // 0: controls move in place while they stay visible (the only mode used).
  int ResizeMode() const { return resizeMode_; }
  void SetResizeMode(int m) { resizeMode_ = m; }
  // Moves a control to a place given in design coordinates (those of the
  // window record's size), where it stays through later resizes.
  void PlaceAt(Control& c, double left, double top);
  void ControlBoundsChanged(Control& c) override;
  void ControlFontChanged(Control& c) override;
  void ContentResized(bool final) override;

 private:
  struct Design {
    double left, top, width, height, textSize;
  };
  std::map<const Control*, Design> design_;
  double sx_ = 1, sy_ = 1;
  bool applying_ = false;
  int resizeMode_ = 0;
};

}  // namespace platform
