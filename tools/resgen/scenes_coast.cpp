// Sea and shore scenes: the beaches, the bluff, the breakers and the sunset.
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

// Draws one flat-coloured palm. Screen y grows downward, so crown.y() has to be smaller than
// root.y() for a tree that stands upright. The distance between the two points sets the height,
// while scale sets trunk thickness and frond length separately. Pen, brush and render hints are
// put back before returning.
void palm(QPainter &p, QPointF root, QPointF crown, double scale, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Trunk: a gently bent taper.
    const QPointF bend = (root + crown) / 2 + QPointF(-(crown.y() - root.y()) * 0.12, 0);
    // bend shifts the curve's control point right by 12% of the trunk's height. With root at 1.02h
    // and crown at 0.2h, that is 0.82h * 0.12, about 0.1h. The outline goes up the left side and
    // down the right, narrowing from 0.14 of scale at the root to 0.05 at the crown.
    QPainterPath trunk;
    trunk.moveTo(root + QPointF(-scale * 0.07, 0));
    trunk.quadTo(bend + QPointF(-scale * 0.04, 0), crown + QPointF(-scale * 0.025, 0));
    trunk.lineTo(crown + QPointF(scale * 0.025, 0));
    trunk.quadTo(bend + QPointF(scale * 0.05, 0), root + QPointF(scale * 0.07, 0));
    trunk.closeSubpath();
    p.drawPath(trunk);
    // Fronds: drooping blades whose edges break into leaflets.
    const double angles[] = {-170, -140, -110, -75, -40, -10, 20, 160};
    for (double a : angles) {
        const double rad = a * kPi / 180.0;
        // The added 0.55 cancels the most negative sine term, so no tip ends above the crown. At
        // -75 degrees the tip is about level with it, while mid lies about 0.7 of the frond length
        // higher, which gives the rise and droop.
        const QPointF end = crown + QPointF(std::cos(rad), std::sin(rad) * 0.55 + 0.55) * scale * 0.62;
        const QPointF mid = crown + QPointF(std::cos(rad) * 0.55, std::sin(rad) * 0.6 - 0.12) * scale * 0.62;
        // Point on the quadratic curve from crown (t = 0) to tip (t = 1), with mid as its control
        // point.
        auto on = [&](double t) { return crown * (1 - t) * (1 - t) + mid * 2 * t * (1 - t) + end * t * t; };
        const QPointF dir = end - crown;
        // The normal below divides by this length. An angle of -90 in the table would fold the tip
        // back onto the crown and leave no direction to work with, so keep new angles away from
        // it.
        const double dl = std::hypot(dir.x(), dir.y());
        const QPointF n = QPointF(-dir.y(), dir.x()) / dl;
        QPolygonF blade;
        const int teeth = 22;
        // One side is traced from crown to tip and the other from tip back to crown, so the points
        // form a single closed outline. Running both sides the same way would make the blade cross
        // itself.
        for (int side : {1, -1}) {
            for (int k = 0; k <= teeth; ++k) {
                const int j = side > 0 ? k : teeth - k;
                const double t = double(j) / teeth;
                // Odd steps reach full width and even steps 45% of it, which cuts the leaflets.
                // The sine closes the blade at both ends. The factor 1.05 brings it to zero just
                // before the tip, and min() stops it there, since a negative width would swap the
                // two sides.
                const double width = scale * 0.075 * std::sin(kPi * std::min(1.0, t * 1.05)) * (j % 2 ? 1.0 : 0.45);
                // Odd points also slide 2% of the frond's length towards the tip, so the leaflets
                // slant forward.
                blade << on(t) + n * (side * width) + dir * (j % 2 ? 0.02 : 0.0);
            }
        }
        p.drawPolygon(blade);
    }
    p.restore();
}

} // namespace

// Paints back to front: sky, orb, clouds, sea, sand, foam, palms. Later layers hide the overhang
// of earlier ones, so the order matters. Random values come from one sequence seeded per mood, so
// a repeated call gives the same picture, and an added or removed draw changes whatever is placed
// after it.
QImage beachScene(QSize size, BeachMood mood)
{
    struct Style {
        ColorStops sky;
        QColor seaFar, seaNear, sandLight, sandDark;
        // Fractions of the picture height measured from the top, so a smaller shore value means
        // the sand begins higher up.
        double horizon, shoreLeft, shoreRight;
        int orb; // 0 none, 1 sun, 2 moon
        // Fractions of width and height. They have no effect on the picture when orb is 0.
        QPointF orbAt;
        QColor orbColour;
        bool palm;
        QColor cloud;
        std::uint32_t seed;
    };
    // Rows are picked by the enum's integer value, so they must stay in the order of BeachMood:
    // Dusk, Tropic, Noon, Bright, Evening. A new mood needs a row at the matching position, as the
    // lookup has no range check.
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
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(s.seed);

    const double horizon = h * s.horizon;
    fillVertical(p, QRectF(0, 0, w, horizon), s.sky);
    // The orb may dip below the horizon, because the sea is painted later and covers it. For Dusk
    // the centre is at 0.47h and the radius 0.045h, so the disc reaches 0.515h and the part under
    // the horizon at 0.5h is hidden.
    const QPointF orb(w * s.orbAt.x(), h * s.orbAt.y());
    if (s.orb == 1) {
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
        // The bite is slightly smaller than the moon and moved up and to the right by about
        // 0.025h. It clears the upper right edge completely and leaves a crescent at the lower
        // left, about 0.03h thick at its widest.
        bite.addEllipse(orb + QPointF(h * 0.022, -h * 0.012), h * 0.045, h * 0.045);
        p.setPen(Qt::NoPen);
        p.setBrush(s.orbColour);
        p.drawPath(moon.subtracted(bite));
        for (int i = 0; i < 160; ++i) {
            p.setBrush(QColor(255, 255, 240, 60 + rng.below(180)));
            // The factor h / 778 keeps pixel sizes in proportion: it is 1 at a height of 778 and
            // 0.5 at 389. The same factor is used for pens and dots in the other scenes.
            const double r = rng.range(0.4, 1.5) * h / 778;
            p.drawEllipse(QPointF(rng.unit() * w, rng.unit() * horizon * 0.9), r, r);
        }
    }
    // Clouds come after the orb so they can drift across it, and before the sea so that the water
    // covers whatever hangs below the horizon.
    for (int i = 0; i < 5; ++i)
        cloud(p, QPointF(rng.unit() * w, horizon * rng.range(0.15, 0.7)), h * rng.range(0.05, 0.1), s.cloud, rng);

    // Sea.
    const QRectF sea(0, horizon, w, h - horizon);
    fillVertical(p, sea, {{0.0, s.seaFar}, {1.0, s.seaNear}});
    if (s.orb != 0) {
        // Reflection of the sun or moon, broken by the swell.
        for (int i = 0; i < 60; ++i) {
            const double t = i / 60.0;
            // Squaring t crowds the lines near the horizon, as perspective would. Halfway through
            // the loop t is 0.5 and the line lies 0.25 * 0.7, or 17.5%, of the way down the sea.
            // Lines also grow wider and fainter as they come nearer.
            const double y = horizon + t * t * (h - horizon) * 0.7;
            const double half = w * (0.01 + t * 0.05) * rng.range(0.4, 1.0);
            QColor c = s.orbColour;
            c.setAlpha(int(140 * (1 - t)));
            p.setPen(QPen(c, 1 + t * 3));
            p.drawLine(QPointF(orb.x() - half, y), QPointF(orb.x() + half, y));
        }
    }
    sparkles(p, sea, rng, 420, QColor(255, 255, 255, 120));

    // Sand, with a wet band and foam along the shoreline.
    auto shore = [&](double x) {
        const double t = x / w;
        // A straight slope between the two shore heights plus a gentle wave of 0.015h. The seed's
        // remainder by 7 shifts the wave, so the moods don't share one outline; for Dusk it is 3.
        // Wet sand, dry sand and foam are all measured from this curve and move together.
        return h * (s.shoreLeft + (s.shoreRight - s.shoreLeft) * t) + std::sin(t * 7.0 + s.seed % 7) * h * 0.015;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(s.sandDark.darker(115));
    // The dark band starts 0.012h above the shoreline and runs to the bottom. The dry sand then
    // covers it from 0.01h below the line, leaving a wet strip 0.022h high. The dry sand has to be
    // drawn second.
    p.drawPath(bandBelow(w, h, [&](double x) { return shore(x) - h * 0.012; }));
    QLinearGradient sand(0, h * s.shoreRight, 0, h);
    sand.setColorAt(0.0, s.sandLight);
    sand.setColorAt(1.0, s.sandDark);
    p.setBrush(sand);
    p.drawPath(bandBelow(w, h, [&](double x) { return shore(x) + h * 0.01; }));
    for (int k = 0; k < 3; ++k) {
        // Each line further out to sea is fainter and thinner: alpha 170, 125, 80 and, at a height
        // of 778, widths of 7, 5 and 3 pixels. The empty brush matters, because an open curve
        // would otherwise be filled.
        p.setPen(QPen(QColor(255, 255, 255, 170 - k * 45), (3.5 - k) * h / 778 * 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(w, [&](double x) {
            return shore(x) - h * (0.012 + 0.02 * k) + std::sin(x / w * 40 + k) * h * 0.004;
        }));
    }
    // Starts a little above the higher end of the shore so the sloping sand is covered throughout.
    // The rectangle runs past the bottom edge, where the image cuts it off.
    grain(p, QRectF(0, h * std::min(s.shoreLeft, s.shoreRight) - h * 0.03, w, h), s.seed + 1, 0.22);
    if (s.palm) {
        const QColor silhouette = mood == BeachMood::Bright ? QColor(60, 110, 60) : QColor(16, 20, 30);
        // The roots sit at 1.02h, just below the picture, so the flat cut ends of the trunks stay
        // out of view.
        palm(p, QPointF(w * 0.08, h * 1.02), QPointF(w * 0.15, h * 0.2), h * 0.55, silhouette);
        palm(p, QPointF(w * 0.93, h * 1.02), QPointF(w * 0.88, h * 0.34), h * 0.42, silhouette);
    }
    return img;
}

// Sky, distant land and sea go down first, and the cliff is laid over their right side. Turf, surf
// and rocks follow because they overlap the cliff or the water. The cliff outline, turf and surf
// use separately written coordinates, so reshaping one means adjusting the others.
QImage bluffScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xB10FF);
    const double horizon = h * 0.5;
    fillVertical(p, QRectF(0, 0, w, horizon), {{0.0, QColor(44, 92, 150)}, {0.7, QColor(120, 164, 204)}, {1.0, QColor(206, 222, 232)}});
    // Cloud centres stay in the left 60% of the width, since the bluff takes up much of the right.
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
    // The cliff's outline as fractions of width and height, climbing from the bottom edge at 0.40
    // across to the right-hand side. The loop jitters x by up to 3 pixels at any picture size and
    // leaves the heights exact.
    const QPointF rim[] = {{0.40, 1.0}, {0.44, 0.78}, {0.47, 0.6}, {0.5, 0.44}, {0.53, 0.33},
                           {0.58, 0.26}, {0.66, 0.22}, {0.78, 0.2}, {0.9, 0.18}, {1.0, 0.17}};
    cliff.moveTo(w * rim[0].x(), h * rim[0].y());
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
    // Strata, cracks and grain are drawn across more than the rock, and this clip trims them to
    // the cliff. It must be lifted by the restore() below before the turf, which rises slightly
    // above the cliff's edge.
    p.setClipPath(cliff);
    for (int i = 0; i < 26; ++i) {
        const double y0 = h * (0.22 + i * 0.03);
        const double phase = rng.range(0, 6.28);
        p.setPen(QPen(QColor(70, 44, 30, 90 + rng.below(70)), rng.range(1.0, 3.5) * h / 778));
        // Layers start from 0.22h down to 0.97h. The last term tilts each one, from 0.015h higher
        // at the left edge to 0.015h lower at the right.
        p.drawPath(curve(w, [&](double x) { return y0 + std::sin(x / w * 5 + phase) * h * 0.006 + (x - w * 0.5) / w * h * 0.03; }));
    }
    for (int i = 0; i < 40; ++i) {
        const double x = w * rng.range(0.45, 1.0);
        const double y = h * rng.range(0.25, 0.9);
        p.setPen(QPen(QColor(60, 36, 24, 120), 1.2 * h / 778));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-8, 8), y + h * rng.range(0.03, 0.1)));
    }
    grain(p, QRectF(0, 0, w, h), 0xB10F2, 0.35, 120);
    p.restore();

    // Turf on the crest.
    QPainterPath turf;
    // Traced along the top edge to the right, then back along the underside to the starting point.
    // At 0.78w the cliff's rim is at 0.2h and the turf spans 0.195h to 0.225h, so it hides the rim
    // line.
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

    // Surf hugging the foot of the cliff, then rocks in the foreground.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const double t = rng.unit();
        const double y = h * (0.5 + 0.5 * t);
        const double edge = w * (0.5 - 0.1 * t);   // the cliff's seaward edge at this height
        const double r = h * (0.004 + 0.012 * t) * rng.range(0.5, 1.5);
        p.setBrush(QColor(255, 255, 255, 90 + rng.below(120)));
        // Blobs spread only seaward of the edge, and both their size and their spread grow with t.
        // At t = 0.5 the height is 0.75h and the edge 0.45w, close to the rim point at 0.44, 0.78.
        p.drawEllipse(QPointF(edge - rng.unit() * w * 0.03 * (0.3 + t), y), r * 2.2, r);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const QPointF c(w * rng.range(0.0, 0.35), h * rng.range(0.9, 1.0));
        // The gradient's centre is raised by 0.02h, so each rock looks lit from above.
        QRadialGradient g(c - QPointF(0, h * 0.02), h * 0.07);
        g.setColorAt(0, QColor(90, 80, 76));
        g.setColorAt(1, QColor(30, 28, 30));
        p.setBrush(g);
        p.drawEllipse(c, h * rng.range(0.04, 0.09), h * rng.range(0.025, 0.05));
    }
    return img;
}

// Builds the sea from eleven overlapping swells, painted from the horizon towards the viewer, then
// adds a foam sheet and haze on top.
QImage breakersScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0xB4EA7);
    const double horizon = h * 0.26;
    // The extra pixel row makes up for rounding the horizon down, so no gap shows between sky and
    // water.
    p.drawImage(QPointF(0, 0), colorize(noise(QSize(int(w), int(horizon) + 1), 0xB4EA8, 10, 4),
                                        {{0.0, QColor(80, 100, 120)}, {0.6, QColor(150, 170, 186)}, {1.0, QColor(220, 228, 234)}}));
    fillVertical(p, QRectF(0, horizon, w, h - horizon), {{0.0, QColor(40, 96, 112)}, {0.5, QColor(16, 70, 90)}, {1.0, QColor(8, 44, 60)}});

    const int rows = 11;
    for (int r = 0; r < rows; ++r) {
        const double t = double(r + 1) / rows;
        // The power of 1.5 packs swells together far away and spreads them out nearby. The sixth
        // row has t of about 0.55 and lands near 0.53h, and the last row lies near 0.93h.
        const double y = horizon + (h - horizon) * std::pow(t, 1.5) * 0.9;
        const double amp = h * (0.003 + 0.032 * t * t);
        // Distant rows can get more waves across the width: k may reach about 13 in the first row
        // but about 7.9 in the last.
        const double k = 5.0 + rng.range(0, 4) / (0.4 + t);
        const double ph = rng.range(0, 6.28);
        auto crest = [&](double x) {
            // The two sines add up to 1.5 at most, so the crest stays within 1.5 * amp of y. The
            // gradient's start and the lift calculation both rely on that factor, so changing a
            // sine's weight means changing them too.
            return y - amp * (std::sin(x / w * k * 6.28 / 3 + ph) + 0.5 * std::sin(x / w * k * 5.1 + ph * 1.7));
        };
        // Each swell covers the one behind it down to the bottom, so no band has a hard lower edge.
        QLinearGradient body(0, y - amp * 1.5, 0, y + h * 0.12 * t + amp);
        body.setColorAt(0.0, QColor(110, 184, 186));
        body.setColorAt(0.3, QColor(34, 116, 128));
        body.setColorAt(1.0, QColor(10, 54, 72));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawPath(bandBelow(w, h, crest));
        // Whitecaps where the swell peaks, with spray thrown off them.
        const double step = 3.0;
        // Random values are drawn just for points that pass the lift test, so their number depends
        // on the picture's width. The swells after the first therefore take different shapes at
        // different sizes.
        for (double x = 0; x < w; x += step) {
            const double cy = crest(x);
            const double lift = (y - cy) / (amp * 1.5);   // 1 at the highest peaks
            if (lift < 0.45)
                continue;
            // Opacity ramps up from the cut-off: a lift of 0.7 gives 0.25 * 2 * 220 = 110, and
            // from 0.95 upwards it is the full 220.
            const int alpha = int(std::clamp((lift - 0.45) * 2.0, 0.0, 1.0) * 220);
            p.setBrush(QColor(245, 250, 250, alpha));
            const double r = (1.0 + 6.0 * t) * h / 778 * rng.range(0.6, 1.2);
            p.drawEllipse(QPointF(x, cy + r * 0.3), r * 1.6, r);
            // Spray is likelier on near swells: about 1% per whitecap in the first row and 12% in
            // the last.
            if (rng.unit() < 0.12 * t) {
                p.setBrush(QColor(255, 255, 255, 80 + rng.below(140)));
                const double sr = rng.range(0.6, 2.0) * h / 778;
                p.drawEllipse(QPointF(x + rng.range(-6, 6), cy - rng.unit() * amp * 1.5), sr, sr);
            }
        }
        // Faint streaks of foam down the face of the swell.
        p.setPen(QPen(QColor(220, 240, 240, 40), std::max(1.0, 2.0 * t * h / 778)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(w, [&](double x) { return crest(x) + amp * 0.6 + h * 0.006 * t; }));
        p.setPen(Qt::NoPen);
    }
    // Foam sheet washing in along the bottom, fading out towards the sea.
    QImage foam = colorize(noise(QSize(int(w), int(h * 0.2)), 0xB4EA9, 30, 3),
                           {{0.0, QColor(30, 96, 110)}, {0.45, QColor(160, 206, 210)}, {1.0, QColor(250, 252, 252)}})
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter fade(&foam);
        // DestinationIn keeps the foam's colours and multiplies its alpha by the mask's, so the
        // mask's black never shows. This needs an image with an alpha channel, hence the
        // conversion above. The inner block ends this painter before the foam is drawn onto the
        // picture.
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, 0, foam.height());
        mask.setColorAt(0.0, QColor(0, 0, 0, 0));
        mask.setColorAt(0.5, QColor(0, 0, 0, 200));
        mask.setColorAt(1.0, QColor(0, 0, 0, 235));
        fade.fillRect(foam.rect(), mask);
    }
    // Placed by the foam's real height, which was rounded down, so it meets the bottom edge
    // exactly.
    p.drawImage(QPointF(0, h - foam.height()), foam);
    // Haze along the horizon.
    fillVertical(p, QRectF(0, horizon - h * 0.015, w, h * 0.03),
                 {{0.0, QColor(220, 228, 234, 0)}, {0.5, QColor(220, 228, 234, 120)}, {1.0, QColor(220, 228, 234, 0)}});
    return img;
}

// Paints the sky, sun and clouds first, then lets the sea cut off the sun before the light path,
// headlands and gulls go on top.
QImage sunsetScene(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img = blankCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x5C5E7);
    const double horizon = h * 0.64;
    fillVertical(p, QRectF(0, 0, w, horizon),
                 {{0.0, QColor(30, 26, 78)}, {0.3, QColor(92, 44, 112)}, {0.6, QColor(196, 72, 92)}, {0.85, QColor(242, 140, 62)}, {1.0, QColor(255, 206, 120)}});
    // The centre is 0.01h below the horizon. With a radius of 0.085h, the sea painted later leaves
    // 0.075h of the disc showing.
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
        // Clouds in the lower 40% of the sky, nearer the sun, turn orange, and higher ones pink.
        // The gradient fades both ends to nothing, so no cloud has a hard edge.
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
        // Squaring t gathers the glints near the horizon. Towards the viewer they get longer,
        // thicker and fainter, and stray up to 0.08w from the sun's centre line instead of 0.02w.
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
    // The shape continues below the horizon to the bottom left corner, so it reads as near land,
    // while the right headland stops close to the horizon and looks further off.
    left.moveTo(0, h);
    left.lineTo(0, horizon - h * 0.14);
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
        // Two arcs meet at c, the body, with control points s above it. The wingspan is 4 * s, or
        // 0.04h to 0.072h. The empty brush set above keeps the wings as bare strokes.
        gull.moveTo(c - QPointF(s * 2, 0));
        gull.quadTo(c - QPointF(s, s), c);
        gull.quadTo(c + QPointF(s, -s), c + QPointF(s * 2, 0));
        p.drawPath(gull);
    }
    return img;
}

} // namespace resgen
