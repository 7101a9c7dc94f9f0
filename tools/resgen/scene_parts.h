// Pieces that several scenes draw: horizon bands, wave lines, clouds and
// glints on water.
#pragma once

#include "paint_kit.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <functional>

namespace resgen {

QImage blankCanvas(QSize size, const QColor &fill = Qt::black);

// A path along y = f(x) across the whole width, closed down to `bottom`.
QPainterPath bandBelow(double width, double bottom, const std::function<double(double)> &f, int steps = 160);

// The open line y = f(x) across the whole width.
QPainterPath curve(double width, const std::function<double(double)> &f, int steps = 160);

// Short bright strokes on water, denser and longer towards the viewer.
void sparkles(QPainter &p, const QRectF &water, Rng &rng, int count, const QColor &colour);

void cloud(QPainter &p, QPointF at, double size, const QColor &colour, Rng &rng);

// Darkens the corners.
void vignette(QPainter &p, QSizeF size, int alpha);

} // namespace resgen
