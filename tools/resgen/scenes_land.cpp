// Land, fire and night scenes: apples, dunes, cherry blossom, the quill and the fire.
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

namespace {

// The outline runs clockwise from the dimple at the stem, and the left half mirrors the right, so
// a control point changed on one side needs its twin changed too. With r = 100 the path starts 72
// above c; the bottom edge lies 95 below at the lobes and 91.5 midway between them.
QPainterPath appleShape(QPointF c, double r)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r * 0.72);
    path.cubicTo(c.x() + r * 0.45, c.y() - r * 1.05, c.x() + r * 1.1, c.y() - r * 0.8, c.x() + r * 1.0, c.y() - r * 0.05);
    path.cubicTo(c.x() + r * 0.95, c.y() + r * 0.7, c.x() + r * 0.5, c.y() + r * 1.0, c.x() + r * 0.2, c.y() + r * 0.95);
    path.quadTo(c.x(), c.y() + r * 0.88, c.x() - r * 0.2, c.y() + r * 0.95);
    path.cubicTo(c.x() - r * 0.5, c.y() + r * 1.0, c.x() - r * 0.95, c.y() + r * 0.7, c.x() - r * 1.0, c.y() - r * 0.05);
    path.cubicTo(c.x() - r * 1.1, c.y() - r * 0.8, c.x() - r * 0.45, c.y() - r * 1.05, c.x(), c.y() - r * 0.72);
    return path;
}

// Paints shadow, body, highlight, stem and leaf in that order. c is the middle of the body, not
// the point where the apple rests, and every offset is a multiple of r, so one radius scales the
// whole fruit. The caller gets its own pen and brush back at the end.
void apple(QPainter &p, QPointF c, double r, const QColor &skin)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Soft shadow on the ground.
    glow(p, c + QPointF(r * 0.15, r * 0.95), r * 0.9, QColor(40, 70, 20, 90));
    // The bright spot sits up and left of the centre. The lower right edge is roughly 1.5 r away
    // from it, beyond the 1.35 r radius, so that rim keeps the darkest colour and the apple looks
    // round.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.35);
    g.setColorAt(0.0, skin.lighter(170));
    g.setColorAt(0.25, skin.lighter(115));
    g.setColorAt(0.7, skin);
    g.setColorAt(1.0, skin.darker(200));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(appleShape(c, r));
    // Highlight.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(c.x() - r * 0.62, c.y() - r * 0.55, r * 0.32, r * 0.45));
    // Stem and leaf.
    p.setPen(QPen(QColor(90, 55, 25), r * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -r * 0.68), c + QPointF(r * 0.12, -r * 1.05));
    p.setPen(Qt::NoPen);
    QPainterPath leaf;
    const QPointF s = c + QPointF(r * 0.1, -r * 0.95);
    const QPointF e = s + QPointF(r * 0.6, -r * 0.25);
    leaf.moveTo(s);
    leaf.quadTo(s + QPointF(r * 0.25, -r * 0.35), e);
    leaf.quadTo(s + QPointF(r * 0.35, r * 0.1), s);
    QLinearGradient lg(s, e);
    lg.setColorAt(0, QColor(60, 140, 40));
    lg.setColorAt(1, QColor(130, 200, 70));
    p.setBrush(lg);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(40, 100, 30), r * 0.02));
    p.drawLine(s, e);
    p.restore();
}

// Moves the origin to c and turns the axes by turn degrees, so everything is laid out around (0,
// 0) with r as the rough petal length. The middle disc goes on last because it hides the point
// where the filaments meet.
void blossom(QPainter &p, QPointF c, double r, double turn, const QColor &petal)
{
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.save();
        // Each petal turns from the blossom's own axes, so the inner save and restore must wrap
        // the turn. Petal 2 lies at 144 degrees; without them the turns would add up to 0 + 72 +
        // 144 = 216.
        p.rotate(i * 72.0);
        QRadialGradient g(QPointF(0, -r * 0.55), r * 0.7);
        g.setColorAt(0.0, QColor(255, 245, 250));
        g.setColorAt(1.0, petal);
        p.setBrush(g);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(-r * 0.55, -r * 0.35, -r * 0.45, -r * 1.05, -r * 0.08, -r * 0.98);
        leaf.lineTo(0, -r * 0.88);
        leaf.lineTo(r * 0.08, -r * 0.98);
        leaf.cubicTo(r * 0.45, -r * 1.05, r * 0.55, -r * 0.35, 0, 0);
        p.drawPath(leaf);
        p.restore();
    }
    p.setPen(QPen(QColor(170, 40, 90), std::max(0.6, r * 0.04)));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * r * 0.38);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 60));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawEllipse(QPointF(std::cos(a), std::sin(a)) * r * 0.38, r * 0.06, r * 0.06);
    }
    p.setBrush(QColor(190, 50, 100));
    p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
    p.restore();
}

// Draws one limb, then calls itself for two thinner, shorter children that start at its end. depth
// counts down and the recursion stops only at exactly 0, so it must start at 0 or more; a start of
// 6 draws 1 + 2 + 4 + ... + 64 = 127 limbs. Blossoms aren't drawn here: their places are added to
// tips, which is not cleared, so several trees can share one list.
void branch(QPainter &p, Rng &rng, QPointF from, double angle, double length, double thickness, int depth,
            double scale, std::vector<QPointF> &tips)
{
    const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF bendAt = (from + to) / 2 + QPointF(rng.range(-0.12, 0.12), rng.range(-0.12, 0.12)) * length;
    QPainterPath limb;
    limb.moveTo(from);
    limb.quadTo(bendAt, to);
    p.setPen(QPen(QColor(58, 30, 28), thickness, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(limb);
    // Blossoms sit along the young twigs, not only at their ends.
    if (depth <= 3) {
        // The points lie near the straight line between the limb's ends, not on the bent curve. In
        // a tree started at depth 6, depths 3 to 0 hold 120 limbs, which gives 360 points.
        for (double t : {0.35, 0.7, 1.0})
            tips.push_back(from + (to - from) * t + QPointF(rng.range(-8, 8), rng.range(-8, 8)) * scale);
    }
    if (depth == 0)
        return;
    // One child carries on roughly straight, the other forks off; both droop a little.
    const double side = rng.unit() < 0.5 ? -1.0 : 1.0;
    branch(p, rng, to, angle + rng.range(-0.15, 0.15) + 0.06, length * rng.range(0.72, 0.85), thickness * 0.7,
           depth - 1, scale, tips);
    branch(p, rng, to, angle + side * rng.range(0.4, 0.75) + 0.06, length * rng.range(0.55, 0.75), thickness * 0.6,
           depth - 1, scale, tips);
}

} // namespace

QImage appleScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, img.rect(), {{0.0, QColor(246, 252, 232)}, {0.55, QColor(214, 238, 172)}, {1.0, QColor(150, 204, 96)}});
    // Broad beams of light from the top left.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QPainterPath ray;
        // Each beam widens from 0.07 w at the top to 0.15 w at the foot, still less than the 0.16
        // w between beams, so they never overlap and their faint white doesn't build up. The last
        // foot runs from 0.99 w to 1.14 w and is mostly cut off by the edge.
        const double x0 = w * (0.05 + i * 0.16);
        ray.moveTo(x0, 0);
        ray.lineTo(x0 + w * 0.07, 0);
        ray.lineTo(x0 + w * 0.45, h);
        ray.lineTo(x0 + w * 0.3, h);
        ray.closeSubpath();
        p.setBrush(QColor(255, 255, 240, 38));
        p.drawPath(ray);
    }
    // A fresh red band across the top with a thin white rule.
    fillVertical(p, QRectF(0, 0, w, h * 0.035), {{0.0, QColor(196, 24, 40)}, {1.0, QColor(150, 14, 30)}});
    p.fillRect(QRectF(0, h * 0.035, w, std::max(1.0, h * 0.004)), QColor(255, 255, 255, 200));
    // Grass line at the bottom.
    Rng rng(0xA991E2);
    p.setBrush(QColor(104, 168, 62));
    p.drawPath(bandBelow(w, h, [&](double x) { return h * 0.9 + std::sin(x / w * 9) * h * 0.012; }));
    p.setPen(QPen(QColor(70, 130, 40, 150), std::max(1.0, w / 900)));
    for (int i = 0; i < 500; ++i) {
        const double x = rng.unit() * w;
        const double y = h * 0.9 + rng.unit() * h * 0.1;
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-4, 4), y - rng.range(6, 16) * h / 778));
    }
    p.setPen(Qt::NoPen);
    // Apples resting in the bottom right corner.
    const double r = h * 0.085;
    apple(p, QPointF(w * 0.80, h * 0.86), r * 1.1, QColor(200, 28, 36));
    apple(p, QPointF(w * 0.90, h * 0.88), r, QColor(120, 190, 60));
    apple(p, QPointF(w * 0.71, h * 0.9), r * 0.9, QColor(214, 52, 40));
    grain(p, img.rect(), 0xA9911, 0.08);
    return img;
}

// Paints the sky and sun, then five dunes from far to near. Each dune is filled from its ridge to
// the bottom edge and hides the lower part of the one behind, so the loop order matters. The light
// parameter is only read at the top; inside the column loop the same name means a brightness from
// 0 to 1.
QImage duneScene(QSize size, DuneLight light)
{
    const bool morning = light == DuneLight::Morning;
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(morning ? 0xD0E2 : 0xD0E3);
    const double horizon = h * 0.42;
    // The sky reaches 0.1 h below the horizon to stay behind the farthest ridge, whose dips can go
    // down to about 0.461 h while the fill ends at 0.52 h.
    if (morning)
        fillVertical(p, QRectF(0, 0, w, horizon + h * 0.1), {{0.0, QColor(150, 196, 236)}, {0.8, QColor(246, 226, 196)}, {1.0, QColor(252, 236, 210)}});
    else
        fillVertical(p, QRectF(0, 0, w, horizon + h * 0.1), {{0.0, QColor(214, 228, 240)}, {0.8, QColor(250, 240, 222)}, {1.0, QColor(255, 244, 228)}});
    glow(p, QPointF(w * (morning ? 0.2 : 0.82), h * 0.16), h * 0.3, QColor(255, 246, 220, 160));

    const QColor farSand = morning ? QColor(236, 196, 150) : QColor(240, 214, 176);
    const QColor nearSand = morning ? QColor(226, 150, 80) : QColor(224, 178, 118);
    const int layers = 5;
    for (int i = 0; i < layers; ++i) {
        const double t = double(i) / (layers - 1);
        const double base = horizon + (h - horizon) * (0.05 + 0.8 * t);
        const double amp = h * (0.03 + 0.07 * t);
        const double ph = rng.range(0, 6.28), ph2 = rng.range(0, 6.28);
        const double freq = rng.range(1.2, 2.2);
        // The two sine weights add up to 1, so the bracket ranges from -0.4 to 1.6: the ridge dips
        // at most 0.4 amp below base and rises at most 1.6 amp above it. x may lie outside the
        // image, which the slope below relies on at both edges.
        auto ridge = [&](double x) {
            const double u = x / w;
            return base - amp * (std::sin(u * freq * 6.28 + ph) * 0.7 + std::sin(u * freq * 2.3 * 6.28 + ph2) * 0.3 + 0.6);
        };
        const QColor sand = mix(farSand, nearSand, t);
        const double dir = morning ? -1.0 : 1.0; // which way the lit slopes face
        const double depth = h * (0.12 + 0.1 * t);
        const double step = 2.0;
        p.setPen(Qt::NoPen);
        for (double x = 0; x < w; x += step) {
            const double top = ridge(x);
            // y grows downwards, so a positive slope falls to the right and faces a sun on the
            // right.
            const double slope = (ridge(x + step) - ridge(x - step)) / (2 * step);
            // Flat sand gets 0.5, and a slope of 1/6 either way already reaches full light or full
            // shade. In the morning the sun stands on the left, so dir flips the sign and
            // left-facing slopes brighten.
            const double light = std::clamp(0.5 + dir * slope * 3.0, 0.0, 1.0);
            const QColor face = mix(sand.darker(150), sand.lighter(118), light);
            QLinearGradient g(0, top, 0, top + depth);
            g.setColorAt(0.0, face);
            g.setColorAt(1.0, sand.darker(118));
            // The extra 0.5 lets each column overlap the next, so antialiased edges leave no
            // seams. Below top + depth the gradient holds its last colour down to the bottom.
            p.fillRect(QRectF(x, top, step + 0.5, h - top), g);
        }
        // Wind ripples.
        p.save();
        p.setClipPath(bandBelow(w, h, ridge));
        QColor ripple = sand.darker(130);
        ripple.setAlpha(45);
        p.setPen(QPen(ripple, std::max(0.8, h / 778 * 1.2)));
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k < 10; ++k) {
            // Ripples are copies of the ridge pushed down in even steps, 0.007 h apart on the
            // farthest dune and 0.021 h on the nearest, which adds perspective.
            const double off = k * h * 0.014 * (0.5 + t);
            const double wob = rng.range(0, 6.28);
            p.drawPath(curve(w, [&](double x) { return ridge(x) + off + std::sin(x / w * 60 + wob) * h * 0.002; }));
        }
        // Lifts the clip before the crest is drawn; it would cut off the half of that line that
        // lies above the ridge.
        p.restore();
        p.setPen(QPen(sand.lighter(125), std::max(1.0, h / 778 * 2)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(w, ridge));
    }
    grain(p, QRectF(0, horizon, w, h - horizon), morning ? 0xD0E4 : 0xD0E5, 0.2);
    return img;
}

QImage fireScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xF14E);
    fillVertical(p, img.rect(), {{0.0, QColor(8, 4, 6)}, {0.5, QColor(40, 8, 6)}, {1.0, QColor(120, 24, 6)}});
    // Smoke drifting through the upper part.
    QImage smoke = colorize(noise(QSize(int(w), int(h * 0.6)), 0xF14F, 8, 4),
                            {{0.0, QColor(8, 4, 6)}, {0.7, QColor(30, 18, 18)}, {1.0, QColor(70, 46, 40)}});
    smoke = smoke.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter fade(&smoke);
        // DestinationIn keeps the smoke's colour and multiplies its opacity by the mask, which is
        // why the image needed an alpha channel first. About 71% is left at the top, 35% halfway
        // and nothing at the bottom, so the smoke ends without an edge at 0.6 h.
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, 0, smoke.height());
        mask.setColorAt(0.0, QColor(0, 0, 0, 180));
        mask.setColorAt(1.0, QColor(0, 0, 0, 0));
        fade.fillRect(smoke.rect(), mask);
    }
    p.drawImage(QPointF(0, 0), smoke);
    glow(p, QPointF(w * 0.5, h * 1.05), h * 0.9, QColor(255, 110, 20, 120));
    const double scale = h / 778;
    for (int i = 0; i < 34; ++i) {
        const double x = rng.unit() * w;
        // The anchor lies at 1.02 h, just outside the picture. The larger flames go first, so the
        // smaller batch of the next loop lands in front.
        drawFlame(p, QPointF(x, h * 1.02), rng.range(90, 180) * scale, rng.range(260, 560) * scale,
                  rng.range(-60, 60) * scale, true, 0.5);
    }
    for (int i = 0; i < 28; ++i) {
        const double x = rng.unit() * w;
        drawFlame(p, QPointF(x, h * 1.02), rng.range(50, 110) * scale, rng.range(120, 300) * scale,
                  rng.range(-40, 40) * scale, true, 0.6);
    }
    // Embers rising.
    for (int i = 0; i < 160; ++i) {
        const QPointF c(rng.unit() * w, h * rng.range(0.05, 0.75));
        const double r = rng.range(0.8, 2.6) * scale;
        glow(p, c, r * 4, QColor(255, 140, 30, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 120, 200 + rng.below(55)));
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage fireGlowScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xF14F0);
    fillVertical(p, img.rect(), {{0.0, QColor(255, 250, 242)}, {0.6, QColor(255, 234, 208)}, {1.0, QColor(255, 204, 160)}});
    glow(p, QPointF(w * 0.5, h * 1.1), h * 0.8, QColor(255, 170, 90, 90));
    const double scale = h / 778;
    for (int i = 0; i < 26; ++i)
        drawFlame(p, QPointF(rng.unit() * w, h * 1.02), rng.range(90, 170) * scale, rng.range(160, 360) * scale,
                  rng.range(-40, 40) * scale, false, 0.3);
    return img;
}

// The mood settles the sky and five colours first; the later steps are shared, apart from the
// stars and moon at night and the low glow otherwise. The ink line goes on before the hills, and
// the quill after everything but the grain.
QImage quillScene(QSize size, QuillMood mood)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The mood's numeric value is part of the seed, here and in the grain below, so reordering the
    // enum would reshuffle the stars and stones.
    Rng rng(0x9011 + std::uint32_t(mood));
    const double horizon = h * 0.8;
    QColor hill, stone, vane, shaft, ink;
    // There is no default, so a new mood needs its own case that paints the sky and sets all five
    // colours. The gradients stay flat from 0.8 down, matching the horizon.
    switch (mood) {
    case QuillMood::Night:
        fillVertical(p, img.rect(), {{0.0, QColor(6, 10, 30)}, {0.55, QColor(20, 36, 86)}, {0.8, QColor(48, 64, 120)}, {1.0, QColor(48, 64, 120)}});
        hill = QColor(10, 16, 36);
        stone = QColor(22, 30, 56);
        vane = QColor(200, 212, 236);
        shaft = QColor(236, 240, 250);
        ink = QColor(180, 200, 255, 110);
        break;
    case QuillMood::Dawn:
        fillVertical(p, img.rect(), {{0.0, QColor(214, 224, 242)}, {0.6, QColor(238, 232, 236)}, {0.8, QColor(250, 236, 220)}, {1.0, QColor(250, 236, 220)}});
        hill = QColor(176, 188, 206);
        stone = QColor(140, 150, 170);
        vane = QColor(90, 100, 140);
        shaft = QColor(50, 56, 80);
        ink = QColor(60, 70, 110, 90);
        break;
    case QuillMood::Parchment:
        fillVertical(p, img.rect(), {{0.0, QColor(250, 242, 222)}, {0.8, QColor(236, 218, 182)}, {1.0, QColor(236, 218, 182)}});
        hill = QColor(210, 188, 150);
        stone = QColor(168, 146, 112);
        vane = QColor(120, 82, 56);
        shaft = QColor(70, 46, 30);
        ink = QColor(90, 60, 40, 90);
        break;
    }
    const bool night = mood == QuillMood::Night;
    if (night) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 420; ++i) {
            const QPointF c(rng.unit() * w, rng.unit() * horizon);
            const double r = rng.range(0.4, 1.6) * h / 778;
            p.setBrush(QColor(255, 255, 245, 70 + rng.below(185)));
            p.drawEllipse(c, r, r);
            // Stars 0, 40, 80 and so on up to 400 get a cross of light, eleven in all. The pen has
            // to be switched off again, or the stars that follow would get an outline.
            if (i % 40 == 0) {
                p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
                p.drawLine(c - QPointF(r * 5, 0), c + QPointF(r * 5, 0));
                p.drawLine(c - QPointF(0, r * 5), c + QPointF(0, r * 5));
                p.setPen(Qt::NoPen);
            }
        }
        const QPointF moon(w * 0.16, h * 0.2);
        glow(p, moon, h * 0.22, QColor(200, 210, 255, 70));
        QPainterPath disc, bite;
        disc.addEllipse(moon, h * 0.065, h * 0.065);
        bite.addEllipse(moon + QPointF(h * 0.03, -h * 0.015), h * 0.06, h * 0.06);
        p.setBrush(QColor(248, 244, 220));
        p.drawPath(disc.subtracted(bite));
    } else {
        glow(p, QPointF(w * (mood == QuillMood::Dawn ? 0.2 : 0.8), horizon), h * 0.45, QColor(255, 236, 200, 150));
    }

    // A flowing ink line across the sky, as if just written by the quill.
    const bool mirror = mood == QuillMood::Parchment;
    // Flips positions on parchment, so the nib at 0.88 w moves to 0.12 w. The ink line, stones and
    // quill go through it; the hills don't.
    auto mx = [&](double x) { return mirror ? w - x : x; };
    QPainterPath stroke;
    stroke.moveTo(mx(w * 0.05), h * 0.55);
    stroke.cubicTo(mx(w * 0.25), h * 0.3, mx(w * 0.35), h * 0.75, mx(w * 0.5), h * 0.5);
    stroke.cubicTo(mx(w * 0.58), h * 0.38, mx(w * 0.62), h * 0.62, mx(w * 0.7), h * 0.72);
    p.setPen(QPen(ink, 3.0 * h / 778, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);

    // Hills with a ring of standing stones.
    p.setPen(Qt::NoPen);
    p.setBrush(hill);
    p.drawPath(bandBelow(w, h, [&](double x) { return horizon - std::sin(x / w * 3.1 + 0.4) * h * 0.05 - std::sin(x / w * 9) * h * 0.01; }));
    p.setBrush(stone);
    for (int i = 0; i < 7; ++i) {
        const double x = mx(w * (0.2 + i * 0.055));
        // Uses the hill formula without its small ripple of 0.01 h and adds 0.01 h instead, so a
        // stone's foot is never above the hill line and no gap shows. A change to the hill curve
        // needs the same change here.
        const double ground = horizon - std::sin(x / w * 3.1 + 0.4) * h * 0.05 + h * 0.01;
        const double tall = h * rng.range(0.05, 0.11);
        const double half = w * rng.range(0.007, 0.012);
        const double lean = rng.range(-0.2, 0.2) * half;
        QPainterPath block;
        block.moveTo(x - half, ground);
        block.lineTo(x - half * 0.8 + lean, ground - tall * 0.85);
        block.quadTo(x + lean, ground - tall * 1.05, x + half * 0.8 + lean, ground - tall * 0.8);
        block.lineTo(x + half, ground);
        block.closeSubpath();
        p.drawPath(block);
    }
    // The quill itself, large on the right-hand side.
    const QPointF nib(mx(w * 0.88), h * 0.95);
    const QPointF tip(mx(w * 0.6), h * 0.06);
    QColor v = vane;
    v.setAlpha(night ? 215 : 200);
    drawQuill(p, nib, tip, w * 0.085, v, shaft);
    grain(p, img.rect(), 0x9015 + std::uint32_t(mood), night ? 0.06 : 0.12);
    return img;
}

QImage cherryScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xC4E77);
    fillVertical(p, img.rect(), {{0.0, QColor(110, 34, 72)}, {0.55, QColor(180, 76, 120)}, {1.0, QColor(226, 140, 172)}});
    // Out-of-focus blossoms far behind.
    for (int i = 0; i < 60; ++i)
        glow(p, QPointF(rng.unit() * w, rng.unit() * h), h * rng.range(0.02, 0.07), QColor(255, 200, 225, 60 + rng.below(50)));
    const double s = h / 778;
    std::vector<QPointF> tips;
    // Both trees start 10 pixels outside the picture, one heading right and one left. Each adds
    // 360 points to tips, and blossoms are drawn only after both, so they lie over all the wood.
    branch(p, rng, QPointF(-10, h * 0.3), -0.2, 190 * s, 30 * s, 6, s, tips);
    branch(p, rng, QPointF(w + 10, h * 0.1), kPi + 0.25, 170 * s, 26 * s, 6, s, tips);
    for (const QPointF &t : tips) {
        const int n = 1 + rng.below(2);
        for (int k = 0; k < n; ++k) {
            const QPointF at = t + QPointF(rng.range(-14, 14), rng.range(-12, 12)) * s;
            // The petals repeat every 72 degrees, so a wider range of turns would add nothing to
            // them. Two out of three blossoms take the deeper pink.
            blossom(p, at, rng.range(10, 18) * s, rng.range(0, 72),
                    rng.below(3) ? QColor(246, 160, 196) : QColor(255, 212, 228));
        }
    }
    // Falling petals.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.save();
        p.translate(rng.unit() * w, h * rng.range(0.3, 1.0));
        p.rotate(rng.range(0, 180));
        p.setBrush(QColor(255, 214, 230, 150 + rng.below(100)));
        p.drawEllipse(QPointF(0, 0), rng.range(4, 8) * s, rng.range(2, 4) * s);
        p.restore();
    }
    return img;
}

} // namespace resgen
