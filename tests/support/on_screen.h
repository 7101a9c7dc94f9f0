#pragma once
// What a window shows on the screen against a fresh paint of it: a control
// that kept an older picture (a skin chosen since, say) shows as a difference,
// where grabbing the widget alone would paint it anew and hide the fault.

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace testing_support {

// The pixels of a shown top-level window whose colour on the screen differs
// from a fresh paint of the window by more than a few steps (smoothing may
// round a stretched picture differently from one paint to the next).
inline int PixelsUnlikeAFreshPaint(QWidget* window) {
  const QImage shown =
      window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != fresh.size()) return fresh.width() * fresh.height();
  int unlike = 0;
  for (int y = 0; y < fresh.height(); ++y)
    for (int x = 0; x < fresh.width(); ++x) {
      const QRgb a = shown.pixel(x, y), b = fresh.pixel(x, y);
      const int worst = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
      if (worst > 8) ++unlike;
    }
  return unlike;
}

}  // namespace testing_support
