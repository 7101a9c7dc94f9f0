/*
 * Converts the text colour and the pixels of a screenshot to relative luminance and ranks their
 * contrast ratios, so that a test can judge legibility by one number. RectIn can supply the area
 * to measure from a control's position.
 */
#include "support/contrast.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace testing_support {

namespace {

double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(int r, int g, int b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

double ContrastUnder(const QImage& shot, const QRect& area, platform::Color text) {
  const double ink = Luminance(text.Red(), text.Green(), text.Blue());
  std::vector<double> ratios;
  const QRect inside = area & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb p = shot.pixel(x, y);
      ratios.push_back(Ratio(ink, Luminance(qRed(p), qGreen(p), qBlue(p))));
    }
  // An area wholly outside the shot gives 0, below any real ratio, whose least is 1.
  if (ratios.empty()) return 0;
  // Only this one rank is needed, so there is no full sort: of 200 ratios, index 20 ends up
  // holding the 21st smallest.
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
  return ratios[ratios.size() / 10];
}

QRect RectIn(const platform::Control& c, const QWidget* content) {
  const QWidget* w = c.widget();
  return QRect(w->mapTo(content, QPoint(0, 0)), w->size());
}

}  // namespace testing_support
