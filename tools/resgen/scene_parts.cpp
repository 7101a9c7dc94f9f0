/*
 * Builds wavy outlines and paints water, cloud and corner effects for a picture. bandBelow and
 * curve sample a height function into a path that the caller then fills or strokes, while
 * sparkles, cloud and vignette paint straight into the caller's painter. sparkles and cloud save
 * and restore the painter's state but advance the caller's Rng, so changing their number of draws
 * alters whatever is drawn from it afterwards.
 */
#include "scene_parts.h"

#include "paint_kit.h"

#include <QRadialGradient>

#include <cmath>

namespace resgen {

QImage blankCanvas(QSize size, const QColor &fill)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QPainterPath bandBelow(double width, double bottom, const std::function<double(double)> &f, int steps)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    // The steps + 1 samples include both ends; steps must be at least 1, or x becomes 0 / 0.
    for (int i = 0; i <= steps; ++i) {
        const double x = width * i / steps;
        path.lineTo(x, f(x));
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath curve(double width, const std::function<double(double)> &f, int steps)
{
    QPainterPath path;
    path.moveTo(0, f(0));
    for (int i = 1; i <= steps; ++i) {
        const double x = width * i / steps;
        path.lineTo(x, f(x));
    }
    return path;
}

void sparkles(QPainter &p, const QRectF &water, Rng &rng, int count, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const double depth = rng.unit();                // 0 = horizon, 1 = near
        // Squaring crowds strokes towards the top edge: depth 0.5 lands a quarter of the way down.
        const double y = water.top() + water.height() * depth * depth;
        const double x = water.left() + rng.unit() * water.width();
        const double len = 4 + depth * water.width() * 0.03 * rng.range(0.4, 1.4);
        QColor c = colour;
        c.setAlphaF(c.alphaF() * rng.range(0.3, 1.0));
        p.setPen(QPen(c, 0.6 + depth * 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

void cloud(QPainter &p, QPointF at, double size, const QColor &colour, Rng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF c = at + QPointF(rng.range(-1.2, 1.2) * size, rng.range(-0.25, 0.15) * size);
        const double r = size * rng.range(0.35, 0.7);
        QRadialGradient g(c, r);
        QColor inner = colour;
        QColor outer = colour;
        // Keeping the hue and dropping just the alpha lets the puff fade without a dark rim.
        outer.setAlpha(0);
        g.setColorAt(0.0, inner);
        g.setColorAt(1.0, outer);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.6, r * 0.6);
    }
    p.restore();
}

void vignette(QPainter &p, QSizeF size, int alpha)
{
    QRadialGradient g(QPointF(size.width() / 2, size.height() / 2), std::hypot(size.width(), size.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

} // namespace resgen
