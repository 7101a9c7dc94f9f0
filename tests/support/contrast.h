#pragma once
// How well a text stands out from what lies under it on screen, measured as
// the contrast ratio of the accessibility guidelines (1 to 21).

#include <QImage>
#include <QRect>

#include "platform/controls/control_base.h"
#include "platform/layout.h"

class QWidget;

namespace testing_support {

// The ratio between the text colour and the pixels of `area`, taken at the
// tenth percentile from the worst: a few stray pixels (a frame line, a check
// box) do not count, a busy or ill-matched patch does.
double ContrastUnder(const QImage& shot, const QRect& area, platform::Color text);

// A control's rectangle in the coordinates of `content`.
QRect RectIn(const platform::Control& c, const QWidget* content);

}  // namespace testing_support
