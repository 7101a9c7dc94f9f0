/*
 * Paints complete pictures and textures in code and returns them as images of the requested size.
 * A scene works from back to front on one QPainter, so later shapes hide the unfinished edges of
 * earlier ones and the order of the steps matters. Positions are mostly fractions of width and
 * height, and many stroke widths are pixel values for a height of 778, scaled by h / 778. Random
 * detail comes from generators with fixed seeds, so adding, removing or moving one draw changes
 * everything drawn from that generator afterwards. The helpers in the unnamed namespace build
 * paths or paint motifs for several scenes, and the scenes that divide by w need a non-empty size.
 */
#include "scenes.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace resgen {

namespace {

// The fill is needed because a new QImage of a given size starts with undefined pixels, and a
// scene may leave gaps between its layers.
QImage canvasOf(QSize size, const QColor &fill = Qt::black)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// A path along y = f(x) across the whole width, closed down to `bottom`.
QPainterPath bandBelow(double width, double bottom, const std::function<double(double)> &f, int steps = 160)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    for (int i = 0; i <= steps; ++i) {
        // width is a double, so the division keeps its fraction: 160 steps over 1280 pixels sample
        // every 8 pixels. steps must be at least 1, since zero would divide zero by zero in the
        // first round.
        const double x = width * i / steps;
        path.lineTo(x, f(x));
    }
    // The last sample is already at x = width, so this adds a vertical right edge, and closing the
    // path along the bottom makes it fillable.
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

// Starts at f(0) and adds one point per step, leaving the path open so that a stroke gets no side
// or bottom edges. QPainter still fills an open path when a brush is set, so clear the brush first
// if a bare line is wanted.
QPainterPath curve(double width, const std::function<double(double)> &f, int steps = 160)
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
        // Squaring the depth compresses rows towards the horizon as perspective does: depth 0.5
        // lands a quarter of the way down, and half of the strokes fall in that top quarter.
        const double y = water.top() + water.height() * depth * depth;
        const double x = water.left() + rng.unit() * water.width();
        // At the horizon a stroke is exactly 4 pixels long. At depth 1 on water 1280 wide it gets
        // 4 + 38.4 * (0.4 to 1.4), about 19 to 58 pixels.
        const double len = 4 + depth * water.width() * 0.03 * rng.range(0.4, 1.4);
        QColor c = colour;
        // The colour's own alpha is the upper limit, so a caller passing 120 gets strokes between
        // about 36 and 120.
        c.setAlphaF(c.alphaF() * rng.range(0.3, 1.0));
        p.setPen(QPen(c, 0.6 + depth * 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

// Overlays nine soft, flattened puffs scattered around the given point, wider than high. Where
// puffs overlap their alpha adds up, which gives the cloud a denser middle. The painter's state is
// restored, but the Rng has moved on.
void cloud(QPainter &p, QPointF at, double size, const QColor &colour, Rng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF c = at + QPointF(rng.range(-1.2, 1.2) * size, rng.range(-0.25, 0.15) * size);
        const double r = size * rng.range(0.35, 0.7);
        // The gradient fades to nothing at r, so the outer part of the 1.6 r wide ellipse stays
        // invisible. Vertically the ellipse is cut at 0.6 r, where about 40 percent of the opacity
        // is left, which gives the puff a visible upper and lower edge.
        QRadialGradient g(c, r);
        QColor inner = colour;
        QColor outer = colour;
        // The outer stop keeps the cloud's own colour and loses just its alpha; fading to another
        // colour would tint the rim.
        outer.setAlpha(0);
        g.setColorAt(0.0, inner);
        g.setColorAt(1.0, outer);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.6, r * 0.6);
    }
    p.restore();
}

// Draws a trunk from root to crown and eight drooping fronds, all in one colour, so it reads as a
// silhouette. The bend point lies beside the midpoint by 12 percent of the height, to the right
// whenever the crown is above the root. scale sets trunk thickness and frond size but not the
// height, which comes from the two points.
void palm(QPainter &p, QPointF root, QPointF crown, double scale, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Trunk: a gently bent taper.
    const QPointF bend = (root + crown) / 2 + QPointF(-(crown.y() - root.y()) * 0.12, 0);
    QPainterPath trunk;
    // The outline runs up the left side and down the right, tapering from 0.14 scale at the root
    // to 0.05 at the crown. With a scale of 428 that is about 60 and 21 pixels.
    trunk.moveTo(root + QPointF(-scale * 0.07, 0));
    trunk.quadTo(bend + QPointF(-scale * 0.04, 0), crown + QPointF(-scale * 0.025, 0));
    trunk.lineTo(crown + QPointF(scale * 0.025, 0));
    trunk.quadTo(bend + QPointF(scale * 0.05, 0), root + QPointF(scale * 0.07, 0));
    trunk.closeSubpath();
    p.drawPath(trunk);
    // Fronds.
    const double angles[] = {-170, -140, -110, -75, -40, -10, 20, 160};
    // Angles are in degrees with y pointing down, so the negative ones point upwards.
    for (double a : angles) {
        const double rad = a * kPi / 180.0;
        // Adding 0.55 cancels the largest upward value of the sine term, so no tip ends above the
        // crown. At -75 degrees the tip is almost level with it, and at 20 degrees it hangs about
        // 0.74 of the frond length lower.
        const QPointF end = crown + QPointF(std::cos(rad), std::sin(rad) * 0.55 + 0.55) * scale * 0.62;
        // The control point has no such offset, so for steep angles it lies well above the crown.
        // That makes the frond rise first and then fall to its tip.
        const QPointF mid = crown + QPointF(std::cos(rad) * 0.55, std::sin(rad) * 0.6 - 0.12) * scale * 0.62;
        // This is the crown-to-tip vector turned by a right angle and cut to 8 percent. Bending
        // one edge by +n and the other by -n opens the leaf between two shared end points.
        const QPointF n = QPointF(-(end - crown).y(), (end - crown).x()) * 0.08;
        QPainterPath leaf;
        leaf.moveTo(crown);
        leaf.quadTo(mid + n, end);
        leaf.quadTo(mid - n, crown);
        p.drawPath(leaf);
        p.setPen(QPen(colour, scale * 0.006));
        for (int k = 1; k < 9; ++k) {
            const double t = k / 9.0;
            // This is the quadratic Bezier formula for the leaf's centre line, so the barbs start
            // on the spine at t = 1/9 to 8/9. It must use the same crown, mid and end as the leaf.
            const QPointF on = crown * (1 - t) * (1 - t) + mid * 2 * t * (1 - t) + end * t * t;
            // The barbs reach 1.4 n sideways, while the leaf is at most half of n wide on each
            // side, so they stick out and fray the edge. The small share of the frond's direction
            // tilts them towards the tip.
            p.drawLine(on, on + n * 1.4 + (end - crown) * 0.05);
            p.drawLine(on, on - n * 1.4 + (end - crown) * 0.05);
        }
        // Without this the next leaf would be filled with the barb pen still active and get an
        // outline.
        p.setPen(Qt::NoPen);
    }
    p.restore();
}

// Lays a transparent-to-black radial gradient over the whole picture, so it has to come after
// everything that should be darkened. It changes no painter state.
void vignette(QPainter &p, QSizeF size, int alpha)
{
    // The radius is half the diagonal, which puts stop 1.0 exactly on the corners. At 1280 by 778
    // it is 749 pixels, so darkening starts 412 pixels from the centre and the middle of the top
    // edge, 389 away, stays untouched.
    QRadialGradient g(QPointF(size.width() / 2, size.height() / 2), std::hypot(size.width(), size.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

// Traces the outline clockwise from the dip at the top, with coordinates in multiples of r. The
// left half repeats the right half's numbers with x negated and the order reversed, so a change on
// one side needs its mirror on the other. The last curve ends on the starting point, which closes
// the shape.
QPainterPath appleShape(QPointF c, double r)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r * 0.72);
    path.cubicTo(c.x() + r * 0.45, c.y() - r * 1.05, c.x() + r * 1.1, c.y() - r * 0.8, c.x() + r * 1.0, c.y() - r * 0.05);
    path.cubicTo(c.x() + r * 0.95, c.y() + r * 0.7, c.x() + r * 0.5, c.y() + r * 1.0, c.x() + r * 0.2, c.y() + r * 0.95);
    // The control point lies higher than both ends, which leaves a shallow dent in the base, about
    // 0.915 r below the centre in the middle.
    path.quadTo(c.x(), c.y() + r * 0.88, c.x() - r * 0.2, c.y() + r * 0.95);
    path.cubicTo(c.x() - r * 0.5, c.y() + r * 1.0, c.x() - r * 0.95, c.y() + r * 0.7, c.x() - r * 1.0, c.y() - r * 0.05);
    path.cubicTo(c.x() - r * 1.1, c.y() - r * 0.8, c.x() - r * 0.45, c.y() - r * 1.05, c.x(), c.y() - r * 0.72);
    return path;
}

void apple(QPainter &p, QPointF c, double r, const QColor &skin)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Soft shadow on the ground.
    glow(p, c + QPointF(r * 0.15, r * 0.95), r * 0.9, QColor(40, 70, 20, 90));
    // The gradient's centre sits up and to the left, so the light seems to come from there. The
    // far lower right edge is about 1.5 r away, beyond the 1.35 r radius, and therefore keeps the
    // darkest colour of the last stop.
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
    // s lies near the upper end of the stem, so the leaf seems to grow from it. The two curves
    // from s to e and back bulge to opposite sides, and the gradient and the vein below reuse the
    // same two points.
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

// Paints a five-petalled flower around c, turned by the given degrees. It works in coordinates
// local to the flower, so the sizes below are multiples of r from the origin. Unlike the other
// motifs here it doesn't switch on antialiasing, so the caller has to set that hint first.
void blossom(QPainter &p, QPointF c, double r, double turn, const QColor &petal)
{
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The inner save and restore undo the petal's rotation. Without them the angles would add
        // up, giving 0, 72, 216 degrees and so on instead of even steps of 72.
        p.save();
        p.rotate(i * 72.0);
        QRadialGradient g(QPointF(0, -r * 0.55), r * 0.7);
        g.setColorAt(0.0, QColor(255, 245, 250));
        g.setColorAt(1.0, petal);
        p.setBrush(g);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(-r * 0.55, -r * 0.35, -r * 0.45, -r * 1.05, -r * 0.08, -r * 0.98);
        // The tip steps back from 0.98 r to 0.88 r between the two sides, which cuts the small
        // notch in the petal.
        leaf.lineTo(0, -r * 0.88);
        leaf.lineTo(r * 0.08, -r * 0.98);
        leaf.cubicTo(r * 0.45, -r * 1.05, r * 0.55, -r * 0.35, 0, 0);
        p.drawPath(leaf);
        p.restore();
    }
    // The lower limit takes over when r is below 15, where 4 percent of it would give a line too
    // thin to show.
    p.setPen(QPen(QColor(170, 40, 90), std::max(0.6, r * 0.04)));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * r * 0.38);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 60));
    // The dots use the same angles and the same 0.38 r as the filaments above, so they sit on the
    // line ends. Change both loops together.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawEllipse(QPointF(std::cos(a), std::sin(a)) * r * 0.38, r * 0.06, r * 0.06);
    }
    // The centre disc is painted last to cover the point where the eight lines meet.
    p.setBrush(QColor(190, 50, 100));
    p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
    p.restore();
}

// Draws one bent limb and then calls itself for thinner, shorter limbs that start at its end,
// until depth reaches zero. End points of the outer limbs are appended to tips, which isn't
// cleared, so several trees can share one list. Angles are in radians and, with y pointing down,
// positive ones lead downwards on the screen. The number of limbs grows quickly: a start depth of
// 6 gives 112 to 312 tips.
void branch(QPainter &p, Rng &rng, QPointF from, double angle, double length, double thickness, int depth,
            double scale, std::vector<QPointF> &tips)
{
    const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF bendAt = (from + to) / 2 + QPointF(rng.range(-0.12, 0.12), rng.range(-0.12, 0.12)) * length;
    QPainterPath limb;
    limb.moveTo(from);
    limb.quadTo(bendAt, to);
    // Round caps hide the corner where children leave at another angle. Thickness falls to 0.66
    // per level, so a limb of 34 ends as twigs of about 2.8 after six levels.
    p.setPen(QPen(QColor(58, 30, 28), thickness, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(limb);
    // Depths 2, 1 and 0 are all recorded, so blossoms later spread over the last three
    // generations. This has to stay before the return below, or the outermost twigs would be left
    // out.
    if (depth <= 2)
        tips.push_back(to);
    if (depth == 0)
        return;
    // Thick limbs fork in two, and from depth 3 on there are two or three children, so the crown
    // gets denser towards the outside.
    const int children = depth > 3 ? 2 : 2 + rng.below(2);
    for (int i = 0; i < children; ++i) {
        // Even children turn to one side and odd ones to the other. A third child therefore shares
        // a side with the first, with its own random angle.
        const double spread = rng.range(0.25, 0.6) * (i % 2 ? 1 : -1);
        branch(p, rng, to, angle + spread, length * rng.range(0.62, 0.8), thickness * 0.66, depth - 1, scale,
               tips);
    }
}

} // namespace

// Paints a green backdrop with light beams, a red band at the top, grass and three apples. The
// grain goes on last, so it covers all of them alike.
QImage appleScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, img.rect(), {{0.0, QColor(246, 252, 232)}, {0.55, QColor(214, 238, 172)}, {1.0, QColor(150, 204, 96)}});
    // Broad beams of light from the top left.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QPainterPath ray;
        // A beam widens from 0.07 w at the top to 0.15 w at the bottom. Beams start 0.16 w apart,
        // so they don't overlap and their faint white keeps an even strength.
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
    // The rule is about 3 pixels high at h = 778, and the lower limit keeps it at one pixel in
    // small pictures.
    p.fillRect(QRectF(0, h * 0.035, w, std::max(1.0, h * 0.004)), QColor(255, 255, 255, 200));
    // Grass line at the bottom.
    Rng rng(0xA991E2);
    p.setBrush(QColor(104, 168, 62));
    p.drawPath(bandBelow(w, h, [&](double x) { return h * 0.9 + std::sin(x / w * 9) * h * 0.012; }));
    p.setPen(QPen(QColor(70, 130, 40, 150), std::max(1.0, w / 900)));
    // Blades start anywhere in the lowest tenth and lean up to 4 pixels to either side. Their
    // height of 6 to 16 pixels scales with the picture, while the lean doesn't.
    for (int i = 0; i < 500; ++i) {
        const double x = rng.unit() * w;
        const double y = h * 0.9 + rng.unit() * h * 0.1;
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-4, 4), y - rng.range(6, 16) * h / 778));
    }
    p.setPen(Qt::NoPen);
    // Apples resting in the bottom right corner.
    const double r = h * 0.085;
    // The largest apple comes first because both others overlap it. At 1280 by 778 the radii are
    // about 73, 66 and 60, and the neighbours' centres lie just 128 and 115 pixels to its sides.
    apple(p, QPointF(w * 0.80, h * 0.86), r * 1.1, QColor(200, 28, 36));
    apple(p, QPointF(w * 0.90, h * 0.88), r, QColor(120, 190, 60));
    apple(p, QPointF(w * 0.71, h * 0.9), r * 0.9, QColor(214, 52, 40));
    grain(p, img.rect(), 0xA9911, 0.08);
    return img;
}

// Paints one beach in five variants: the mood picks a row of settings and the code after the table
// is shared. The layers go sky, sun or moon, clouds, sea, reflection, sand, foam, grain and palms,
// and several rely on the next one to cover their lower edge.
QImage beachScene(QSize size, BeachMood mood)
{
    struct Style {
        ColorStops sky;
        QColor seaFar, seaNear, sandLight, sandDark;
        // These are fractions of the height, measured from the top. Both shore values have to be
        // larger than the horizon, or the sand would climb into the sky.
        double horizon, shoreLeft, shoreRight;
        int orb; // 0 none, 1 sun, 2 moon
        // Fractions of width and height. The value is used when orb is 1 or 2.
        QPointF orbAt;
        QColor orbColour;
        bool palm;
        QColor cloud;
        // Besides feeding the generator, the seed shifts the shoreline's wave and picks the grain,
        // so a new value changes the beach's shape too.
        std::uint32_t seed;
    };
    // The mood's numeric value is the index and nothing checks its range. The rows must therefore
    // stay in the order of the BeachMood enumerators, numbered from 0 to 4, and a new mood needs a
    // row of its own.
    const Style styles[] = {
        {{{0.0, QColor(38, 44, 96)}, {0.6, QColor(148, 86, 120)}, {1.0, QColor(240, 150, 110)}},
         QColor(70, 70, 120), QColor(30, 50, 90), QColor(170, 130, 110), QColor(90, 70, 80),
         0.5, 0.74, 0.66, 1, {0.3, 0.47}, QColor(255, 190, 120), false, QColor(240, 170, 170, 90), 0xBEAC1},
        {{{0.0, QColor(30, 110, 190)}, {1.0, QColor(150, 210, 235)}},
         QColor(20, 150, 170), QColor(10, 110, 140), QColor(235, 215, 165), QColor(190, 160, 110),
         0.42, 0.78, 0.7, 0, {0, 0}, Qt::white, true, QColor(255, 255, 255, 150), 0xBEAC2},
        {{{0.0, QColor(20, 80, 160)}, {1.0, QColor(110, 170, 220)}},
         QColor(30, 100, 160), QColor(16, 70, 120), QColor(220, 190, 140), QColor(160, 125, 85),
         0.38, 0.84, 0.8, 1, {0.78, 0.14}, QColor(255, 250, 215), false, QColor(255, 255, 255, 170), 0xBEAC3},
        {{{0.0, QColor(170, 210, 240)}, {1.0, QColor(236, 246, 252)}},
         QColor(120, 200, 215), QColor(80, 175, 195), QColor(252, 240, 212), QColor(232, 212, 170),
         0.36, 0.6, 0.55, 1, {0.18, 0.12}, QColor(255, 255, 235), true, QColor(255, 255, 255, 200), 0xBEAC4},
        {{{0.0, QColor(20, 16, 50)}, {0.55, QColor(70, 44, 100)}, {1.0, QColor(170, 100, 140)}},
         QColor(60, 50, 100), QColor(24, 24, 60), QColor(130, 110, 120), QColor(60, 50, 70),
         0.48, 0.8, 0.72, 2, {0.72, 0.18}, QColor(250, 245, 225), true, QColor(200, 170, 210, 70), 0xBEAC5},
    };
    const Style &s = styles[int(mood)];
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(s.seed);

    const double horizon = h * s.horizon;
    fillVertical(p, QRectF(0, 0, w, horizon), s.sky);
    const QPointF orb(w * s.orbAt.x(), h * s.orbAt.y());
    if (s.orb == 1) {
        // Wide faint glow, tight strong glow and solid disc are stacked in this order. In the
        // first row the disc reaches 0.515 h while the horizon is at 0.5 h, so the sea painted
        // later cuts it off and the sun appears to be setting.
        glow(p, orb, h * 0.3, QColor(s.orbColour.red(), s.orbColour.green(), s.orbColour.blue(), 110));
        glow(p, orb, h * 0.09, s.orbColour);
        p.setPen(Qt::NoPen);
        p.setBrush(s.orbColour);
        p.drawEllipse(orb, h * 0.045, h * 0.045);
    } else if (s.orb == 2) {
        glow(p, orb, h * 0.16, QColor(220, 220, 255, 60));
        QPainterPath moon;
        moon.addEllipse(orb, h * 0.05, h * 0.05);
        QPainterPath bite;
        // Subtracting a slightly smaller circle, moved right and up, leaves a crescent that is
        // thickest at the lower left, about 0.03 h. As the bite is removed from the path rather
        // than painted over, the sky shows through it.
        bite.addEllipse(orb + QPointF(h * 0.022, -h * 0.012), h * 0.045, h * 0.045);
        p.setPen(Qt::NoPen);
        p.setBrush(s.orbColour);
        p.drawPath(moon.subtracted(bite));
        for (int i = 0; i < 160; ++i) {
            p.setBrush(QColor(255, 255, 240, 60 + rng.below(180)));
            const double r = rng.range(0.4, 1.5) * h / 778;
            p.drawEllipse(QPointF(rng.unit() * w, rng.unit() * horizon * 0.9), r, r);
        }
    }
    // The clouds are painted before the sea, which hides any part hanging below the horizon.
    for (int i = 0; i < 5; ++i)
        cloud(p, QPointF(rng.unit() * w, horizon * rng.range(0.15, 0.7)), h * rng.range(0.05, 0.1), s.cloud, rng);

    // Sea.
    const QRectF sea(0, horizon, w, h - horizon);
    fillVertical(p, sea, {{0.0, s.seaFar}, {1.0, s.seaNear}});
    if (s.orb != 0) {
        // Reflection of the sun or moon, broken by the swell.
        for (int i = 0; i < 60; ++i) {
            // Rows are spaced by t squared, as in sparkles, and get wider, thicker and fainter
            // towards the viewer. At i = 30, t is 0.5: the line lies 17.5 percent down the sea,
            // has alpha 70 and extends at most 0.035 w to each side.
            const double t = i / 60.0;
            const double y = horizon + t * t * (h - horizon) * 0.7;
            const double half = w * (0.01 + t * 0.05) * rng.range(0.4, 1.0);
            QColor c = s.orbColour;
            c.setAlpha(int(140 * (1 - t)));
            p.setPen(QPen(c, 1 + t * 3));
            p.drawLine(QPointF(orb.x() - half, y), QPointF(orb.x() + half, y));
        }
    }
    // The strokes are spread over the whole sea area down to the bottom edge; those that land on
    // the beach vanish under the sand.
    sparkles(p, sea, rng, 420, QColor(255, 255, 255, 120));

    // Sand, with a wet band and foam along the shoreline.
    auto shore = [&](double x) {
        // A straight slope from the left to the right level plus a wave of 0.015 h. seed % 7 gives
        // the five rows the phases 3, 4, 5, 6 and 0, so their waves differ. Sand and foam all call
        // this function, which keeps them aligned.
        const double t = x / w;
        return h * (s.shoreLeft + (s.shoreRight - s.shoreLeft) * t) + std::sin(t * 7.0 + s.seed % 7) * h * 0.015;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(s.sandDark.darker(115));
    // The dark sand starts 0.012 h above the shoreline and the dry sand below starts 0.01 h under
    // it. The strip left between them, about 17 pixels at h = 778, is the wet band.
    p.drawPath(bandBelow(w, h, [&](double x) { return shore(x) - h * 0.012; }));
    // The light end is tied to shoreRight, which is the higher end of the shoreline in all five
    // rows.
    QLinearGradient sand(0, h * s.shoreRight, 0, h);
    sand.setColorAt(0.0, s.sandLight);
    sand.setColorAt(1.0, s.sandDark);
    p.setBrush(sand);
    p.drawPath(bandBelow(w, h, [&](double x) { return shore(x) + h * 0.01; }));
    for (int k = 0; k < 3; ++k) {
        // From k = 0 to 2 the lines are 7, 5 and 3 pixels wide at h = 778, with alpha 170, 125 and
        // 80. The strongest follows the upper edge of the wet band and the others lie further out,
        // each with a shifted ripple.
        p.setPen(QPen(QColor(255, 255, 255, 170 - k * 45), (3.5 - k) * h / 778 * 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(w, [&](double x) {
            return shore(x) - h * (0.012 + 0.02 * k) + std::sin(x / w * 40 + k) * h * 0.004;
        }));
    }
    // The rectangle starts a little above the higher shore level and runs past the bottom edge,
    // where the image clips it.
    grain(p, QRectF(0, h * std::min(s.shoreLeft, s.shoreRight) - h * 0.03, w, h), s.seed + 1, 0.22);
    if (s.palm) {
        const QColor silhouette = mood == BeachMood::Bright ? QColor(60, 110, 60) : QColor(16, 20, 30);
        // The roots lie at 1.02 h, below the picture, so the flat ends of the trunks stay out of
        // sight.
        palm(p, QPointF(w * 0.08, h * 1.02), QPointF(w * 0.15, h * 0.2), h * 0.55, silhouette);
        palm(p, QPointF(w * 0.93, h * 1.02), QPointF(w * 0.88, h * 0.34), h * 0.42, silhouette);
    }
    return img;
}

// Computes a woven cloth pixel by pixel. One random brightness is kept per row and one per column,
// and a checker of 2 by 2 pixel cells decides which of the two shows, as if that thread lay on
// top. Fine noise and a vignette break up the regular pattern. The light and the dark cloth use
// different seeds and so differ in more than colour.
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
        // The loop makes no rounds when h is below 14, so below() isn't asked for a number from an
        // empty range here.
        const int y = rng.below(h);
        // A slub is two rows thick; the second condition stops it from writing past the end of row
        // when y is the last one. Slubs that hit the same row add up.
        for (int k = 0; k < 2 && y + k < h; ++k)
            row[y + k] += 26;
    }
    // The loop below reads one byte per pixel from this image, so noise() has to return an 8-bit
    // image at least as large as size.
    const QImage fibre = noise(size, light ? 0x11EE4 : 0x11EE3, 220, 2);
    const QColor base = light ? QColor(176, 196, 226) : QColor(46, 80, 136);
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const uchar *f = fibre.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // Alternate which thread lies on top, as in a plain weave.
            const bool over = ((x >> 1) + (y >> 1)) & 1;
            // With row[y] = 10 and a noise value of 168, a pixel with the row on top gets 10 + 4 +
            // 6 = 20, so a base red of 176 becomes 196. The final 6 lifts rows above columns and
            // makes the weave visible.
            const int shade = (over ? row[y] : col[x]) + (f[x] - 128) / 10 + (over ? 6 : -6);
            // Clamping is needed because qRgb keeps just the low eight bits. A bright row can push
            // the light blue of 226 past 255, and it would then wrap round to almost black.
            line[x] = qRgb(std::clamp(base.red() + shade, 0, 255), std::clamp(base.green() + shade, 0, 255),
                           std::clamp(base.blue() + shade, 0, 255));
        }
    }
    QPainter p(&img);
    vignette(p, size, light ? 40 : 110);
    return img;
}

// Paints a rocky headland on the right above the sea. The cliff outline is used twice, first
// filled with a gradient and then as a clip for the rock detail. Turf, surf and foreground rocks
// follow without the clip because they reach beyond that outline.
QImage bluffScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xB10FF);
    const double horizon = h * 0.5;
    fillVertical(p, QRectF(0, 0, w, horizon), {{0.0, QColor(44, 92, 150)}, {0.7, QColor(120, 164, 204)}, {1.0, QColor(206, 222, 232)}});
    // Cloud centres stay in the left 60 percent, as the cliff takes up most of the right side.
    for (int i = 0; i < 6; ++i)
        cloud(p, QPointF(rng.unit() * w * 0.6, horizon * rng.range(0.12, 0.6)), h * rng.range(0.04, 0.08),
              QColor(255, 255, 255, 140), rng);

    // Distant headland in the haze.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 136, 160));
    QPainterPath far;
    far.moveTo(0, horizon);
    far.lineTo(0, horizon - h * 0.07);
    far.quadTo(w * 0.08, horizon - h * 0.09, w * 0.16, horizon - h * 0.03);
    far.lineTo(w * 0.22, horizon);
    far.closeSubpath();
    p.drawPath(far);

    const QRectF sea(0, horizon, w, h - horizon);
    fillVertical(p, sea, {{0.0, QColor(60, 110, 150)}, {1.0, QColor(22, 62, 96)}});
    sparkles(p, sea, rng, 380, QColor(255, 255, 255, 110));

    // The bluff: a headland on the right with layered rock.
    QPainterPath cliff;
    const QPointF rim[] = {{0.40, 1.0}, {0.44, 0.78}, {0.47, 0.6}, {0.5, 0.44}, {0.53, 0.33},
                           {0.58, 0.26}, {0.66, 0.22}, {0.78, 0.2}, {0.9, 0.18}, {1.0, 0.17}};
    cliff.moveTo(w * rim[0].x(), h * rim[0].y());
    // Points run from the foot at the bottom edge up to the right border. The horizontal jitter of
    // 3 pixels roughens the edge, and it doesn't scale with the picture.
    for (const QPointF &pt : rim)
        cliff.lineTo(w * pt.x() + rng.range(-3, 3), h * pt.y());
    cliff.lineTo(w, h);
    cliff.closeSubpath();
    QLinearGradient face(w * 0.42, 0, w, 0);
    face.setColorAt(0.0, QColor(214, 166, 110));
    face.setColorAt(0.3, QColor(176, 124, 76));
    face.setColorAt(1.0, QColor(96, 64, 44));
    p.setBrush(face);
    p.drawPath(cliff);
    p.save();
    // Strata, cracks and grain are drawn over generous areas and cut to the rock by this clip,
    // which lasts until the matching restore.
    p.setClipPath(cliff);
    for (int i = 0; i < 26; ++i) {
        // The 26 layers lie 0.03 h apart, from 0.22 h to 0.97 h. The last term in the curve tilts
        // them, so they are 0.015 h lower at the right border than in the middle of the picture.
        const double y0 = h * (0.22 + i * 0.03);
        const double phase = rng.range(0, 6.28);
        p.setPen(QPen(QColor(70, 44, 30, 90 + rng.below(70)), rng.range(1.0, 3.5) * h / 778));
        p.drawPath(curve(w, [&](double x) { return y0 + std::sin(x / w * 5 + phase) * h * 0.006 + (x - w * 0.5) / w * h * 0.03; }));
    }
    for (int i = 0; i < 40; ++i) {
        const double x = w * rng.range(0.45, 1.0);
        const double y = h * rng.range(0.25, 0.9);
        p.setPen(QPen(QColor(60, 36, 24, 120), 1.2 * h / 778));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-8, 8), y + h * rng.range(0.03, 0.1)));
    }
    grain(p, QRectF(0, 0, w, h), 0xB10F2, 0.35, 120);
    // This has to come before the turf, which rises above the cliff: at the right border its top
    // is at 0.165 h and the rim at 0.17 h.
    p.restore();

    // Turf on the crest.
    QPainterPath turf;
    turf.moveTo(w * 0.52, h * 0.34);
    turf.quadTo(w * 0.56, h * 0.255, w * 0.66, h * 0.215);
    turf.lineTo(w * 0.78, h * 0.195);
    turf.lineTo(w, h * 0.165);
    turf.lineTo(w, h * 0.2);
    turf.lineTo(w * 0.78, h * 0.225);
    turf.quadTo(w * 0.6, h * 0.25, w * 0.52, h * 0.34);
    QLinearGradient grass(0, h * 0.16, 0, h * 0.26);
    grass.setColorAt(0.0, QColor(120, 170, 70));
    grass.setColorAt(1.0, QColor(60, 100, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(turf);

    // Surf at the foot of the cliff and rocks in the foreground.
    p.setBrush(Qt::NoBrush);
    // Each further line moves left, away from the rock, and gets weaker: widths 8, 6, 4 and 2
    // pixels at h = 778, alpha 180 down to 75.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(255, 255, 255, 180 - k * 35), (4 - k) * h / 778 * 2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath surf;
        surf.moveTo(w * (0.38 - k * 0.04), h * (0.98 - k * 0.005));
        surf.quadTo(w * (0.42 - k * 0.02), h * (0.8 - k * 0.02), w * (0.455 - k * 0.01), h * (0.66 - k * 0.01));
        p.drawPath(surf);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const QPointF c(w * rng.range(0.0, 0.35), h * rng.range(0.9, 1.0));
        // The gradient's centre is raised by 0.02 h, so the tops look lit. Wider rocks extend past
        // its 0.07 h radius and stay dark there.
        QRadialGradient g(c - QPointF(0, h * 0.02), h * 0.07);
        g.setColorAt(0, QColor(90, 80, 76));
        g.setColorAt(1, QColor(30, 28, 30));
        p.setBrush(g);
        p.drawEllipse(c, h * rng.range(0.04, 0.09), h * rng.range(0.025, 0.05));
    }
    return img;
}

// Paints a cloudy sky, ten rows of waves from the horizon to the viewer and a sheet of foam along
// the bottom. The rows must be drawn from far to near, because the body of one covers the lower
// part of the row behind it.
QImage breakersScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xB4EA7);
    const double horizon = h * 0.26;
    // int() drops the fraction, so one extra row is added. At h = 778 the horizon is at 202.28 and
    // the sky gets 203 rows; without it a black line could show above the sea.
    p.drawImage(QPointF(0, 0), colorize(noise(QSize(int(w), int(horizon) + 1), 0xB4EA8, 10, 4),
                                        {{0.0, QColor(80, 100, 120)}, {0.6, QColor(150, 170, 186)}, {1.0, QColor(220, 228, 234)}}));
    fillVertical(p, QRectF(0, horizon, w, h - horizon), {{0.0, QColor(40, 96, 112)}, {0.5, QColor(16, 70, 90)}, {1.0, QColor(8, 44, 60)}});

    const int rows = 10;
    for (int r = 0; r < rows; ++r) {
        const double t = double(r + 1) / rows;
        // The exponent packs distant rows together. With t = 0.1 the row lies about 3 percent down
        // the sea, and with t = 1 it lies 92 percent down.
        const double y = horizon + (h - horizon) * std::pow(t, 1.5) * 0.92;
        const double amp = h * (0.004 + 0.03 * t * t);
        // Dividing by 0.4 + t lets far rows have more waves: k can reach 16 in the first row but
        // about 9.6 in the last.
        const double k = 6.0 + rng.range(0, 5) / (0.4 + t);
        const double ph = rng.range(0, 6.28);
        // Two sines with different frequencies keep the crest from looking regular. Their sum
        // peaks at 1.5 amp above y, which is why the gradient below starts there. Body, foam line
        // and spray all use this function, so they stay together.
        auto crest = [&](double x) {
            return y - amp * (std::sin(x / w * k * 6.28 / 3 + ph) + 0.5 * std::sin(x / w * k * 5.1 + ph * 1.7));
        };
        // Body of the wave: light teal at the crest darkening into the trough.
        QLinearGradient body(0, y - amp * 1.5, 0, y + h * 0.08 * t);
        body.setColorAt(0.0, QColor(120, 190, 190));
        body.setColorAt(0.35, QColor(36, 120, 130));
        body.setColorAt(1.0, QColor(10, 56, 74));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawPath(bandBelow(w, y + h * 0.1 * t, crest));
        // Foam line and spray.
        p.setPen(QPen(QColor(245, 250, 250, 200), 1 + t * 7 * h / 778, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(w, crest));
        p.setPen(Qt::NoPen);
        // Spray grows from about 56 drops in the farthest row to 200 in the nearest.
        for (int i = 0; i < int(40 + 160 * t); ++i) {
            const double x = rng.unit() * w;
            p.setBrush(QColor(255, 255, 255, 60 + rng.below(150)));
            const double rr = rng.range(0.5, 1.0 + 3.0 * t) * h / 778;
            // Drops start on the crest at their own x and rise up to 1.2 amp above it.
            p.drawEllipse(QPointF(x, crest(x) - rng.unit() * amp * 1.2), rr, rr);
        }
    }
    // Foam sheet washing in along the bottom.
    QImage foam = colorize(noise(QSize(int(w), int(h * 0.16)), 0xB4EA9, 30, 3),
                           {{0.0, QColor(20, 80, 96)}, {0.45, QColor(150, 200, 205)}, {1.0, QColor(250, 252, 252)}});
    p.setOpacity(0.85);
    // The strip is 0.16 h high and starts at 0.86 h, so it ends below the bottom edge and leaves
    // no gap.
    p.drawImage(QPointF(0, h * 0.86), foam);
    p.setOpacity(1.0);
    return img;
}

// Paints five ridges of sand from far to near under a low sun. Morning puts the sun on the left
// and the other light on the right, and the shadows fall the opposite way. A dune is filled,
// shaded and rippled inside its own outline, and then gets a bright crest line.
QImage duneScene(QSize size, DuneLight light)
{
    const bool morning = light == DuneLight::Morning;
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(morning ? 0xD0E2 : 0xD0E3);
    const double horizon = h * 0.42;
    if (morning)
        fillVertical(p, QRectF(0, 0, w, horizon + h * 0.1), {{0.0, QColor(150, 196, 236)}, {0.8, QColor(246, 226, 196)}, {1.0, QColor(252, 236, 210)}});
    else
        fillVertical(p, QRectF(0, 0, w, horizon + h * 0.1), {{0.0, QColor(214, 228, 240)}, {0.8, QColor(250, 240, 222)}, {1.0, QColor(255, 244, 228)}});
    // The side chosen here and dir in the loop belong together; changing one alone would put the
    // shadows on the sunny side.
    glow(p, QPointF(w * (morning ? 0.2 : 0.82), h * 0.16), h * 0.3, QColor(255, 246, 220, 160));

    const QColor farSand = morning ? QColor(236, 196, 150) : QColor(240, 214, 176);
    const QColor nearSand = morning ? QColor(226, 150, 80) : QColor(224, 178, 118);
    const int layers = 5;
    for (int i = 0; i < layers; ++i) {
        const double t = double(i) / (layers - 1);
        // The first base is 0.05 of the way down the ground and the last 0.85. The far ridge can
        // dip to about 0.04 h below the horizon, which is why the sky above was painted 0.1 h past
        // it.
        const double base = horizon + (h - horizon) * (0.05 + 0.8 * t);
        const double amp = h * (0.03 + 0.07 * t);
        const double ph = rng.range(0, 6.28), ph2 = rng.range(0, 6.28);
        const double freq = rng.range(1.2, 2.2);
        auto ridge = [&](double x) {
            const double u = x / w;
            // The two sines together stay between -1 and 1, so the ridge lies between 1.6 amp
            // above base and 0.4 amp below it. The gradient's start at base - amp * 1.6 depends on
            // this.
            return base - amp * (std::sin(u * freq * 6.28 + ph) * 0.7 + std::sin(u * freq * 2.3 * 6.28 + ph2) * 0.3 + 0.6);
        };
        const QColor sand = mix(farSand, nearSand, t);
        QLinearGradient g(0, base - amp * 1.6, 0, base + h * 0.25);
        g.setColorAt(0.0, sand.lighter(112));
        g.setColorAt(0.5, sand);
        g.setColorAt(1.0, sand.darker(135));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(bandBelow(w, h, ridge));
        // Lee side: a shadow just behind each crest on the side away from the sun.
        p.save();
        p.setClipPath(bandBelow(w, h, ridge));
        const double dir = morning ? 1.0 : -1.0;
        QColor shade = sand.darker(150);
        shade.setAlpha(120);
        p.setBrush(shade);
        // This is the ridge moved 0.05 w away from the sun and slightly down, filled to the
        // bottom. On slopes facing the sun the moved copy lies lower and leaves a lit strip; on
        // the other slopes it lies higher, so the shade begins right at the crest.
        p.drawPath(bandBelow(w, h, [&](double x) { return ridge(x - dir * w * 0.05) + amp * 0.25; }));
        // Wind ripples.
        QColor ripple = sand.darker(125);
        ripple.setAlpha(70);
        p.setPen(QPen(ripple, std::max(0.8, h / 778 * 1.2)));
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k < 14; ++k) {
            // Ripples follow the ridge at growing distances. The spacing is about 4.7 pixels in
            // the farthest dune and 14 in the nearest at h = 778, which adds to the depth.
            const double off = k * h * 0.012 * (0.5 + t);
            const double wob = rng.range(0, 6.28);
            p.drawPath(curve(w, [&](double x) { return ridge(x) + off + std::sin(x / w * 60 + wob) * h * 0.002; }));
        }
        // The clip ends here so that the crest line keeps its full width; inside the clip its
        // upper half would be cut off.
        p.restore();
        p.setPen(QPen(sand.lighter(125), std::max(1.0, h / 778 * 2)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(w, ridge));
    }
    grain(p, QRectF(0, horizon, w, h - horizon), morning ? 0xD0E4 : 0xD0E5, 0.2);
    return img;
}

// Layers smoke, a glow, two passes of flames and embers over a dark red gradient. Smoke comes
// before the flames so that it stays behind them.
QImage fireScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xF14E);
    fillVertical(p, img.rect(), {{0.0, QColor(8, 4, 6)}, {0.5, QColor(40, 8, 6)}, {1.0, QColor(120, 24, 6)}});
    // Smoke drifting through the upper part.
    QImage smoke = colorize(noise(QSize(int(w), int(h * 0.6)), 0xF14F, 8, 4),
                            {{0.0, QColor(8, 4, 6)}, {0.7, QColor(30, 18, 18)}, {1.0, QColor(70, 46, 40)}});
    p.setOpacity(0.7);
    p.drawImage(QPointF(0, 0), smoke);
    p.setOpacity(1.0);
    // The centre lies below the bottom edge, so just the upper part of the glow shows, like light
    // from a fire bed out of view.
    glow(p, QPointF(w * 0.5, h * 1.05), h * 0.9, QColor(255, 110, 20, 120));
    const double scale = h / 778;
    for (int i = 0; i < 34; ++i) {
        const double x = rng.unit() * w;
        drawFlame(p, QPointF(x, h * 1.02), rng.range(90, 180) * scale, rng.range(260, 560) * scale,
                  rng.range(-60, 60) * scale, true);
    }
    // The second pass uses smaller flames on top of the first, which fills the bottom with
    // overlapping tongues. Both passes start at 1.02 h to hide the bases.
    for (int i = 0; i < 28; ++i) {
        const double x = rng.unit() * w;
        drawFlame(p, QPointF(x, h * 1.02), rng.range(50, 110) * scale, rng.range(120, 300) * scale,
                  rng.range(-40, 40) * scale, true);
    }
    // Embers rising.
    for (int i = 0; i < 160; ++i) {
        const QPointF c(rng.unit() * w, h * rng.range(0.05, 0.75));
        const double r = rng.range(0.8, 2.6) * scale;
        // The halo is four times as wide as the ember and goes underneath, so the bright core
        // stays sharp.
        glow(p, c, r * 4, QColor(255, 140, 30, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 120, 200 + rng.below(55)));
        p.drawEllipse(c, r, r);
    }
    return img;
}

// Uses the coloured noise itself as the canvas, then adds 1400 faint streaks and darkens the
// corners.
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
        // With an alpha of 22 a single streak is hardly visible; the brushed look comes from many
        // overlapping. The extra 4 in blue keeps the greys cool, and g stays below 190, so it
        // can't overflow.
        p.setPen(QPen(QColor(g, g, g + 4, 22), rng.range(0.5, 1.6)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(40, 260) * w / 1280, y + rng.range(-1.5, 1.5)));
    }
    vignette(p, size, 120);
    return img;
}

// Paints a quill in front of hills with standing stones in one of three moods. The switch paints
// the sky and sets five colours that the shared code uses further down. Night adds stars and a
// moon, the others a glow on the horizon, and Parchment flips the ink line, stones and quill from
// right to left.
QImage quillScene(QSize size, QuillMood mood)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Adding the mood gives each variant its own sequence, so the stones differ in height and
    // width too.
    Rng rng(0x9011 + std::uint32_t(mood));
    const double horizon = h * 0.8;
    QColor hill, stone, vane, shaft, ink;
    // There is no default case. A new mood has to fill the sky and set all five colours, or the
    // background stays black and the colours are invalid.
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
            // Stars 0, 40 and so on up to 400, eleven in total, get a cross-shaped glint. The pen
            // must be removed again, or the following stars would be outlined.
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
        // The glow sits on the side away from the quill: left for Dawn, and right for Parchment,
        // where the quill is flipped to the left.
        glow(p, QPointF(w * (mood == QuillMood::Dawn ? 0.2 : 0.8), horizon), h * 0.45, QColor(255, 236, 200, 150));
    }

    // A flowing ink line across the sky, as if just written by the quill.
    const bool mirror = mood == QuillMood::Parchment;
    // Mirrors an x position, not a shape. A rectangle that starts at a mirrored x still extends to
    // the right and needs its width taken off to be a true mirror image.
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
        // Repeats the larger wave of the hill above so that the stones follow its slope; change
        // the two together. The rectangle below ends at 0.02 h under the horizon whatever the top
        // is, so the stones look sunk into the ground.
        const double top = horizon - std::sin(x / w * 3.1 + 0.4) * h * 0.05 - h * rng.range(0.05, 0.1);
        const double sw = w * rng.range(0.012, 0.022);
        p.drawRoundedRect(QRectF(x, top, sw, horizon - top + h * 0.02), sw * 0.4, sw * 0.4);
    }
    // Flipped, 0.295 w becomes 0.705 w, which is the right end of the slab. Subtracting its width
    // of 0.09 w makes it span 0.615 w to 0.705 w, the mirror of 0.295 w to 0.385 w.
    p.drawRect(QRectF(mx(w * 0.295) - (mirror ? w * 0.09 : 0), horizon - h * 0.13, w * 0.09, h * 0.018));

    // The quill itself, large on the right-hand side.
    const QPointF nib(mx(w * 0.88), h * 0.95);
    const QPointF tip(mx(w * 0.6), h * 0.06);
    QColor v = vane;
    v.setAlpha(night ? 215 : 200);
    drawQuill(p, nib, tip, w * 0.085, v, shaft);
    grain(p, img.rect(), 0x9015 + std::uint32_t(mood), night ? 0.06 : 0.12);
    return img;
}

// Computes a colour field from overlaid sine waves on a small image, scales it up and darkens the
// corners. It uses no random numbers, so the result depends on the size alone.
QImage plasmaScene(QSize size)
{
    // Computed at quarter resolution: the field is smooth, so upscaling loses nothing.
    const int w = std::max(1, size.width() / 4), h = std::max(1, size.height() / 4);
    // The quarter size is kept to at least one pixel, because sizes below 4 would otherwise divide
    // down to an empty image.
    QImage small(w, h, QImage::Format_RGB32);
    const double cx = w * 0.55, cy = h * 0.45;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(small.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            // The third term forms a spiral with two arms. Its angle factor must be a whole
            // number: atan2 jumps by a full turn on the left of the centre, and with a fraction
            // the jump would show as a seam.
            double v = std::sin(x / 17.0) + std::sin(y / 11.0 + x / 29.0) + std::sin(r / 9.0 - a * 2.0)
                       + std::sin(std::hypot(x - w * 0.2, y - h * 0.8) / 13.0);
            // Four sines add up to between -4 and 4, which this maps to 0 to 1.
            v = v / 4.0 * 0.5 + 0.5;
            const double t = 2 * kPi * v;
            // t * 1.5 runs through one and a half colour cycles, and the offsets keep the channels
            // out of step. Red ranges from 0.1 to 0.8, green from 0.02 to 0.42 and blue from 0.2
            // to 0.9.
            const double red = 0.45 + 0.35 * std::cos(t * 1.5 + 0.0);
            const double green = 0.22 + 0.2 * std::cos(t * 1.5 + 2.2);
            const double blue = 0.55 + 0.35 * std::cos(t * 1.5 + 4.2);
            line[x] = qRgb(int(std::clamp(red, 0.0, 1.0) * 255), int(std::clamp(green, 0.0, 1.0) * 255),
                           int(std::clamp(blue, 0.0, 1.0) * 255));
        }
    }
    // The aspect ratio is ignored because dividing by 4 drops remainders, and the result must
    // still have exactly the requested size. Smooth scaling may return another pixel format, hence
    // the conversion.
    QImage img = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    vignette(p, size, 90);
    return img;
}

// Fills the picture with slanted candy stripes and puts three ice pops on top. Both parts take
// their colours from the same list of six.
QImage popcycleScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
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
    // The stripes are as long as the diagonal and cover its full length plus a spare band on each
    // side. That fills the corners after rotation about the centre, whatever the angle.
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
        // The origin moves into the pop before it is tilted, so the shapes below turn around that
        // point. The tilts are -12, 0 and 12 degrees, and the middle pop sits 0.04 h lower.
        p.translate(w * (0.74 + k * 0.08), h * (0.72 + (k % 2) * 0.04));
        p.rotate(-12 + k * 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(QRectF(-42 * s + 8 * s, -120 * s + 8 * s, 84 * s, 170 * s), 38 * s, 38 * s);
        p.setBrush(QColor(222, 190, 140));
        // The stick starts at 30 s but the body drawn later reaches down to 50 s, so its upper end
        // is hidden and the two look joined.
        p.drawRoundedRect(QRectF(-9 * s, 30 * s, 18 * s, 110 * s), 8 * s, 8 * s);
        // Picks entries 1, 3 and 5, so the pops are orange, violet and green.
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

// Paints a sun sinking into the sea between dark headlands. The sky part comes first, then the sea
// covers the lower part of the sun, and the light path, headlands and gulls go on top.
QImage sunsetScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x5C5E7);
    const double horizon = h * 0.64;
    fillVertical(p, QRectF(0, 0, w, horizon),
                 {{0.0, QColor(30, 26, 78)}, {0.3, QColor(92, 44, 112)}, {0.6, QColor(196, 72, 92)}, {0.85, QColor(242, 140, 62)}, {1.0, QColor(255, 206, 120)}});
    // The centre is 0.01 h below the horizon, so slightly less than half of the disc remains
    // visible once the sea is painted.
    const QPointF sun(w * 0.58, horizon + h * 0.01);
    glow(p, sun, h * 0.55, QColor(255, 170, 80, 120));
    glow(p, sun, h * 0.18, QColor(255, 220, 140, 200));
    p.setPen(Qt::NoPen);
    QRadialGradient disc(sun, h * 0.085);
    disc.setColorAt(0, QColor(255, 250, 210));
    disc.setColorAt(1, QColor(255, 200, 90));
    p.setBrush(disc);
    p.drawEllipse(sun, h * 0.085, h * 0.085);
    // Long lit clouds.
    for (int i = 0; i < 12; ++i) {
        const double y = horizon * rng.range(0.2, 0.85);
        const double x = rng.unit() * w;
        const double len = w * rng.range(0.12, 0.35);
        const double th = h * rng.range(0.006, 0.018);
        QLinearGradient g(x - len / 2, 0, x + len / 2, 0);
        // Clouds lower in the sky, nearer the sun, turn orange and higher ones pink. Both ends of
        // the gradient repeat this colour with zero alpha, so the streak fades out without a grey
        // edge.
        const QColor lit = y > horizon * 0.6 ? QColor(255, 170, 120, 170) : QColor(230, 120, 150, 150);
        g.setColorAt(0, QColor(lit.red(), lit.green(), lit.blue(), 0));
        g.setColorAt(0.5, lit);
        g.setColorAt(1, QColor(lit.red(), lit.green(), lit.blue(), 0));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(x - len / 2, y, len, th), th / 2, th / 2);
    }
    // Sea with the sun's path of light.
    fillVertical(p, QRectF(0, horizon, w, h - horizon), {{0.0, QColor(150, 70, 90)}, {0.4, QColor(70, 36, 80)}, {1.0, QColor(24, 16, 46)}});
    for (int i = 0; i < 90; ++i) {
        const double t = rng.unit();
        // As t goes from 0 to 1 the strokes move from the horizon to the bottom edge, and their
        // greatest half-width grows from 0.015 w to 0.105 w. Their alpha falls from 200 to 60.
        const double y = horizon + t * t * (h - horizon);
        const double half = w * (0.015 + t * 0.09) * rng.range(0.2, 1.0);
        const double x = sun.x() + rng.range(-1, 1) * w * 0.02 * (1 + t * 3);
        p.setPen(QPen(QColor(255, 200, 120, int(200 * (1 - t * 0.7))), 1 + t * 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    }
    sparkles(p, QRectF(0, horizon, w, h - horizon), rng, 220, QColor(255, 180, 160, 70));
    // Headlands in silhouette.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 14, 36));
    QPainterPath left;
    left.moveTo(0, h);
    left.lineTo(0, horizon - h * 0.14);
    // The shore drops just below the horizon at 0.3 w and curves back to the bottom left corner,
    // where the path began, so it needs no explicit closing.
    left.cubicTo(w * 0.1, horizon - h * 0.16, w * 0.18, horizon - h * 0.05, w * 0.3, horizon + h * 0.005);
    left.lineTo(w * 0.3, horizon + h * 0.02);
    left.cubicTo(w * 0.2, horizon + h * 0.08, w * 0.1, h * 0.85, 0, h);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(w, horizon - h * 0.06);
    right.quadTo(w * 0.9, horizon - h * 0.07, w * 0.82, horizon + h * 0.003);
    right.lineTo(w, horizon + h * 0.01);
    right.closeSubpath();
    p.drawPath(right);
    // A few gulls.
    p.setPen(QPen(QColor(30, 16, 40), 2.2 * h / 778, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const QPointF c(w * rng.range(0.3, 0.5), h * rng.range(0.25, 0.42));
        const double s = h * rng.range(0.01, 0.018);
        QPainterPath gull;
        gull.moveTo(c - QPointF(s * 2, 0));
        // A gull is two arcs that meet at c, with control points raised by s, so both wings arch
        // upwards. The brush is off; otherwise the wings would be filled.
        gull.quadTo(c - QPointF(s, s), c);
        gull.quadTo(c + QPointF(s, -s), c + QPointF(s * 2, 0));
        p.drawPath(gull);
    }
    return img;
}

// Paints blossoming branches in front of a blurred pink background. All three trees are drawn
// first and collect their tips in one list; the blossoms follow from that list, so they lie on top
// of the wood.
QImage cherryScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = canvasOf(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xC4E77);
    fillVertical(p, img.rect(), {{0.0, QColor(110, 34, 72)}, {0.55, QColor(180, 76, 120)}, {1.0, QColor(226, 140, 172)}});
    // Out-of-focus blossoms far behind.
    for (int i = 0; i < 60; ++i)
        glow(p, QPointF(rng.unit() * w, rng.unit() * h), h * rng.range(0.02, 0.07), QColor(255, 200, 225, 60 + rng.below(50)));
    const double s = h / 778;
    std::vector<QPointF> tips;
    // All three limbs start 10 pixels outside the picture, which hides their cut ends. They grow
    // to the right, to the left and downwards, and a smaller depth gives a smaller tree.
    branch(p, rng, QPointF(-10, h * 0.12), 0.25, 260 * s, 34 * s, 6, s, tips);
    branch(p, rng, QPointF(w + 10, h * 0.04), kPi - 0.35, 220 * s, 28 * s, 5, s, tips);
    branch(p, rng, QPointF(w * 0.35, -10), kPi / 2 - 0.2, 120 * s, 16 * s, 4, s, tips);
    for (const QPointF &t : tips) {
        // Two to four blossoms per tip. The three trees yield 196 to 546 tips, so depth has a
        // strong effect on the running time here.
        const int n = 2 + rng.below(3);
        for (int k = 0; k < n; ++k) {
            const QPointF at = t + QPointF(rng.range(-26, 26), rng.range(-22, 22)) * s;
            // Turning by up to 72 degrees covers every position, since the flower looks the same
            // after a fifth of a turn. Two out of three blossoms get the deeper pink.
            blossom(p, at, rng.range(10, 18) * s, rng.range(0, 72),
                    rng.below(3) ? QColor(246, 160, 196) : QColor(255, 212, 228));
        }
    }
    // Falling petals.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.save();
        // Moving before rotating makes the petal spin on the spot; in the other order it would
        // swing around the picture's corner. Half a turn is enough for an ellipse.
        p.translate(rng.unit() * w, h * rng.range(0.3, 1.0));
        p.rotate(rng.range(0, 180));
        p.setBrush(QColor(255, 214, 230, 150 + rng.below(100)));
        p.drawEllipse(QPointF(0, 0), rng.range(4, 8) * s, rng.range(2, 4) * s);
        p.restore();
    }
    return img;
}

// Uses softly coloured noise as the sheet and draws short, curved fibres over it. The whiter paper
// has a narrower range of tones and fainter fibres.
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
        // The number of fibres follows the area, so the density stays the same at any size: 1280
        // by 778 gives 398.
        const QPointF a(rng.unit() * w, rng.unit() * h);
        const QPointF b = a + QPointF(rng.range(-14, 14), rng.range(-14, 14));
        // Moving the control point off the middle bends the fibre a little. The painter still has
        // its default empty brush, so the curve is stroked and not filled.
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
