/*
 * Keeps each control's place and text size in unscaled design units and lays the controls out
 * again when the window's size changes. The two change hooks divide by the current scale to record
 * a design value; the resize multiplies by the new scale to get pixels.
 */
#include "scaling.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ScalingWindow::ControlBoundsChanged(Control& c) {
  if (applying_) return;
  // Code that moves a control moves its design place too.
  bool known = design_.count(&c) > 0;
  Design& d = design_[&c];
  d.left = c.Left() / sx_;
  d.top = c.Top() / sy_;
  d.width = c.Width() / sx_;
  d.height = c.Height() / sy_;
  // Later bounds changes leave the text size alone; ControlFontChanged updates it.
  if (!known) d.textSize = c.TextSize() / std::min(sx_, sy_);
}

void ScalingWindow::PlaceAt(Control& c, double left, double top) {
  auto it = design_.find(&c);
  const double width = it != design_.end() ? it->second.width : c.Width() / sx_;
  const double height = it != design_.end() ? it->second.height : c.Height() / sy_;
  c.SetBounds(int(std::lround(left * sx_)), int(std::lround(top * sy_)), int(std::lround(width * sx_)),
              int(std::lround(height * sy_)));
  // Exactly, not as the rounded pixels give it back.
  design_[&c] = Design{left, top, width, height, design_[&c].textSize};
}

void ScalingWindow::ControlFontChanged(Control& c) {
  if (applying_) return;
  auto it = design_.find(&c);
  if (it != design_.end()) it->second.textSize = c.TextSize() / std::min(sx_, sy_);
}

void ScalingWindow::ContentResized(bool) {
  const WindowRecord& r = Record();
  if (r.width <= 0 || r.height <= 0) return;
  double sx = double(Width()) / r.width, sy = double(Height()) / r.height;
  if (sx <= 0 || sy <= 0) return;
  if (sx == sx_ && sy == sy_) return;
  sx_ = sx;
  sy_ = sy;
  // The smaller scale keeps text from outgrowing the tighter direction: scales 2 and 1.5 turn size
  // 10 into 15.
  double fs = std::min(sx, sy);
  // While this is set both hooks return at once, so rounded pixels can't replace the design values
  // and drift builds up over no number of resizes.
  applying_ = true;
  for (auto& c : Controls()) {
    auto it = design_.find(c.get());
    if (it == design_.end()) continue;
    const Design& d = it->second;
    c->SetBounds(int(std::lround(d.left * sx)), int(std::lround(d.top * sy)), int(std::lround(d.width * sx)),
                 int(std::lround(d.height * sy)));
    // Text size 0 is the system size and stays so.
    if (d.textSize > 0) c->SetTextSize(d.textSize * fs);
  }
  applying_ = false;
  Refresh();
}

}  // namespace platform
