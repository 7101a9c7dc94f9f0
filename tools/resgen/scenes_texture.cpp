// Texture-like scenes: linen, grey, plasma, stripes and paper.
#include "scene_parts.h"
#include "scenes.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen {

// Adds one brightness offset per pixel to a base colour, equally on red, green and blue. row and
// col hold one value for each pixel row and column, so a thread keeps its tone across the whole
// cloth.
QImage linenTexture(QSize size, bool light)
{
    const int w = size.width(), h = size.height();
    Rng rng(light ? 0x11EE2 : 0x11EE1);
    std::vector<int> row(h), col(w);
    for (int &v : row)
        v = int(rng.range(-22, 22));
    for (int &v : col)
        v = int(rng.range(-18, 18));
    // Slubs: thicker threads every now and then.
    for (int i = 0; i < h / 14; ++i) {
        // The inner check keeps the second row inside the image when the last one is picked. A row
        // picked twice is lifted twice: 26 + 26 = 52.
        const int y = rng.below(h);
        for (int k = 0; k < 2 && y + k < h; ++k)
            row[y + k] += 26;
    }
    const QImage fibre = noise(size, light ? 0x11EE4 : 0x11EE3, 220, 2);
    const QColor base = light ? QColor(176, 196, 226) : QColor(46, 80, 136);
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const uchar *f = fibre.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // Alternate which thread lies on top, as in a plain weave.
            const bool over = ((x >> 1) + (y >> 1)) & 1;
            // The shifts make weave cells of 2 by 2 pixels. With row[y] = 10, a fibre value of 178
            // and the row on top, shade is 10 + 5 + 6 = 21.
            const int shade = (over ? row[y] : col[x]) + (f[x] - 128) / 10 + (over ? 6 : -6);
            // The clamp matters on the light cloth: blue starts at 226, a slub can lift it past
            // 255, and qRgb would wrap it round to a dark value.
            line[x] = qRgb(std::clamp(base.red() + shade, 0, 255), std::clamp(base.green() + shade, 0, 255),
                           std::clamp(base.blue() + shade, 0, 255));
        }
    }
    QPainter p(&img);
    vignette(p, size, light ? 40 : 110);
    return img;
}

QImage grayTexture(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = colorize(noise(size, 0x62A7, 18, 6),
                          {{0.0, QColor(58, 60, 64)}, {0.5, QColor(100, 103, 108)}, {1.0, QColor(146, 150, 156)}});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x62A8);
    // Brushed streaks.
    for (int i = 0; i < 1400; ++i) {
        const double y = rng.unit() * h;
        const double x = rng.unit() * w;
        const int g = 60 + rng.below(130);
        // At alpha 22 a single streak barely shows; the brushed look builds up where many nearly
        // level lines overlap.
        p.setPen(QPen(QColor(g, g, g + 4, 22), rng.range(0.5, 1.6)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(40, 260) * w / 1280, y + rng.range(-1.5, 1.5)));
    }
    vignette(p, size, 120);
    return img;
}

QImage plasmaScene(QSize size)
{
    // Computed at quarter resolution: the field is smooth, so upscaling loses nothing.
    const int w = std::max(1, size.width() / 4), h = std::max(1, size.height() / 4);
    // The wavelengths below are in pixels of this small image, so a larger output shows more
    // waves, not larger ones.
    QImage small(w, h, QImage::Format_RGB32);
    const double cx = w * 0.55, cy = h * 0.45;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(small.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            // The third wave swirls round the centre. Its doubled angle hides the jump of atan2
            // from pi to -pi, and the r / 40 factor fades it out where all angles meet, which
            // would otherwise show as a hard point.
            double v = std::sin(x / 17.0) + std::sin(y / 11.0 + x / 29.0) + std::sin(r / 9.0 - a * 2.0) * std::min(1.0, r / 40.0)
                       + std::sin(std::hypot(x - w * 0.2, y - h * 0.8) / 13.0);
            // Four sines sum to between -4 and 4, mapped here to 0 to 1: a sum of 2 gives 0.75.
            v = v / 4.0 * 0.5 + 0.5;
            const double t = 2 * kPi * v;
            const double red = 0.45 + 0.35 * std::cos(t * 1.5 + 0.0);
            const double green = 0.22 + 0.2 * std::cos(t * 1.5 + 2.2);
            const double blue = 0.55 + 0.35 * std::cos(t * 1.5 + 4.2);
            line[x] = qRgb(int(std::clamp(red, 0.0, 1.0) * 255), int(std::clamp(green, 0.0, 1.0) * 255),
                           int(std::clamp(blue, 0.0, 1.0) * 255));
        }
    }
    QImage img = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    vignette(p, size, 90);
    return img;
}

QImage popcycleScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(236, 60, 110), QColor(246, 140, 30), QColor(30, 170, 160),
                              QColor(120, 70, 230), QColor(50, 120, 230), QColor(110, 180, 40)};
    const double band = h * 0.12;
    const double diag = std::hypot(w, h);
    p.save();
    p.translate(w / 2, h / 2);
    p.rotate(-28);
    int i = 0;
    // No corner is farther from the middle than diag / 2, so stripes of this span and length cover
    // the picture at any rotation; the extra band on each side is margin.
    for (double y = -diag / 2 - band; y < diag / 2 + band; y += band, ++i) {
        const QColor c = colours[i % 6];
        QLinearGradient g(0, y, 0, y + band);
        g.setColorAt(0.0, c.darker(125));
        g.setColorAt(0.35, c.lighter(118));
        g.setColorAt(0.5, c);
        g.setColorAt(1.0, c.darker(140));
        p.fillRect(QRectF(-diag / 2, y, diag, band), g);
        p.fillRect(QRectF(-diag / 2, y + band * 0.28, diag, std::max(1.0, band * 0.03)), QColor(255, 255, 255, 90));
    }
    p.restore();
    // Three ice pops in the bottom right corner.
    const double s = h / 778;
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(w * (0.74 + k * 0.08), h * (0.72 + (k % 2) * 0.04));
        p.rotate(-12 + k * 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(QRectF(-42 * s + 8 * s, -120 * s + 8 * s, 84 * s, 170 * s), 38 * s, 38 * s);
        p.setBrush(QColor(222, 190, 140));
        // The stick goes down before the body, which then covers its top 20 s.
        p.drawRoundedRect(QRectF(-9 * s, 30 * s, 18 * s, 110 * s), 8 * s, 8 * s);
        // Picks entries 1, 3 and 5, so the three pops differ. The 6 here and in the stripes must
        // match the length of colours.
        const QColor c = colours[(k * 2 + 1) % 6];
        QLinearGradient g(-42 * s, 0, 42 * s, 0);
        g.setColorAt(0.0, c.lighter(130));
        g.setColorAt(0.6, c);
        g.setColorAt(1.0, c.darker(150));
        p.setBrush(g);
        p.setPen(QPen(QColor(255, 255, 255, 200), 3 * s));
        p.drawRoundedRect(QRectF(-42 * s, -120 * s, 84 * s, 170 * s), 38 * s, 38 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawRoundedRect(QRectF(-30 * s, -100 * s, 14 * s, 110 * s), 7 * s, 7 * s);
        p.restore();
    }
    return img;
}

QImage paperTexture(QSize size, bool whiter)
{
    const double w = size.width(), h = size.height();
    const ColorStops stops = whiter ? ColorStops{{0.0, QColor(246, 246, 243)}, {1.0, QColor(255, 255, 253)}}
                                    : ColorStops{{0.0, QColor(236, 233, 224)}, {1.0, QColor(252, 251, 246)}};
    QImage img = colorize(noise(size, whiter ? 0x3A9E2 : 0x3A9E1, 40, 5), stops);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(whiter ? 0x3A9E4 : 0x3A9E3);
    // Scattered fibres in the sheet.
    for (int i = 0; i < int(w * h / 2500); ++i) {
        // One fibre for every 2500 square pixels keeps the density the same at any size: a sheet
        // of 1000 by 1000 gets 400.
        const QPointF a(rng.unit() * w, rng.unit() * h);
        const QPointF b = a + QPointF(rng.range(-14, 14), rng.range(-14, 14));
        const QPointF c = (a + b) / 2 + QPointF(rng.range(-5, 5), rng.range(-5, 5));
        QPainterPath fibre;
        fibre.moveTo(a);
        fibre.quadTo(c, b);
        p.setPen(QPen(QColor(170, 160, 140, whiter ? 14 : 24), 0.7));
        p.drawPath(fibre);
    }
    return img;
}

} // namespace resgen
