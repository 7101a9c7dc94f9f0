/*
 * Paints fixed pictures with QPainter and hands each back as a finished QImage. The public
 * functions share no state: they make their own image and painter, cover the background first,
 * then layer shapes from back to front, because later strokes simply paint over earlier ones.
 * Scattered details such as flames and glints come from a generator with a fixed seed, so adding
 * or removing one draw shifts the ones after it. Some layouts scale with the requested size, while
 * others place text and emblems at fixed pixels.
 */
#include "art.h"

#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <tuple>

namespace resgen {

namespace {

// The gradient lies in painter coordinates, not relative to the text, so top and bottom must match
// where the letters really land. The quick change between 0.45 and 0.55 gives the metallic edge:
// for 160 to 220 it falls between y 187 and 193.
QBrush goldText(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(255, 244, 190));
    g.setColorAt(0.45, QColor(250, 200, 70));
    g.setColorAt(0.55, QColor(220, 150, 30));
    g.setColorAt(1.0, QColor(255, 210, 110));
    return g;
}

// The width w spans both pages and the height follows from it: a book 70 wide is 43.4 high. The
// caller's pen, brush and render hints come back through save and restore.
void openBook(QPainter &p, QPointF centre, double w, const QColor &page, const QColor &line)
{
    const double h = w * 0.62;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(line, std::max(1.0, w / 40)));
    p.setBrush(page);
    // One leaf is described once and mirrored by the sign of side, so both pages meet exactly at
    // the centre line. Closing the path also strokes that edge, which draws the spine.
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(centre.x(), centre.y() - h * 0.38);
        leaf.quadTo(centre.x() + side * w * 0.25, centre.y() - h * 0.55, centre.x() + side * w * 0.5, centre.y() - h * 0.42);
        leaf.lineTo(centre.x() + side * w * 0.5, centre.y() + h * 0.45);
        leaf.quadTo(centre.x() + side * w * 0.25, centre.y() + h * 0.32, centre.x(), centre.y() + h * 0.5);
        leaf.closeSubpath();
        p.drawPath(leaf);
        // Four ruled lines run from 0.22 h above the centre to 0.26 h below it. Their outer ends
        // are raised slightly to follow the tilt of the page.
        for (int k = 0; k < 4; ++k) {
            const double y = centre.y() - h * 0.22 + k * h * 0.16;
            p.drawLine(QPointF(centre.x() + side * w * 0.1, y), QPointF(centre.x() + side * w * 0.4, y - h * 0.04));
        }
    }
    p.restore();
}

} // namespace

// Background, rule and flames follow the requested size, but emblem and text use fixed pixels. The
// text boxes reach x 830 and y 418, so a smaller image would cut them off.
QImage splashArt(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A new QImage has undefined pixels, so this fill has to cover the whole picture before
    // anything translucent is laid over it.
    fillVertical(p, img.rect(), {{0.0, QColor(14, 10, 26)}, {0.55, QColor(42, 10, 14)}, {1.0, QColor(92, 22, 6)}});
    grain(p, img.rect(), 0x5A1A5, 0.12);
    glow(p, QPointF(w * 0.68, h * 1.05), h * 0.7, QColor(255, 110, 20, 110));

    // Thin gold rule along the top, kept above the platform and build labels.
    p.fillRect(QRectF(w * 0.05, h * 0.07, w * 0.9, 2), QColor(200, 150, 60, 160));

    // Emblem on the left: helmet over a crossed pair of ladders.
    drawLadder(p, QPointF(55, 330), QPointF(280, 120), 30, 9, QColor(170, 170, 182));
    // Swapping the x values mirrors the first ladder, so the two cross at (167.5, 225). The helmet
    // is painted afterwards, centred close to that point, to sit in front of the crossing.
    drawLadder(p, QPointF(280, 330), QPointF(55, 120), 30, 9, QColor(150, 150, 162));
    glow(p, QPointF(168, 215), 150, QColor(255, 120, 40, 60));
    drawHelmet(p, QPointF(168, 215), 250, QColor(176, 26, 22), QColor(232, 196, 96));

    // Product name.
    outlinedText(p, QRectF(330, 140, 500, 80), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Vardenmoor"),
                 font(70, true, true), goldText(160, 220), QColor(30, 8, 4), 5);
    // Box and gradient are both the first line's moved down by 80. The gradient ends at 300, the
    // bottom of the box, because the text is bottom aligned; move one and the other must follow.
    outlinedText(p, QRectF(330, 220, 500, 80), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Drillmate"),
                 font(70, true, true), goldText(240, 300), QColor(30, 8, 4), 5);
    drawLadder(p, QPointF(360, 326), QPointF(800, 326), 26, 16, QColor(200, 200, 210));
    outlinedText(p, QRectF(330, 346, 500, 44), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Version 4.0"),
                 font(32, true), QBrush(QColor(255, 250, 240)), QColor(40, 10, 6), 4);
    outlinedText(p, QRectF(330, 392, 500, 26), Qt::AlignHCenter | Qt::AlignVCenter,
                 QStringLiteral("Fire Service Study Drills"), font(18, false), QBrush(QColor(255, 196, 140)),
                 QColor(30, 8, 4), 3);

    // Flames along the bottom, to the right of the player's box.
    Rng rng(0x5A1A6);
    // Flames start at x 330 to stay clear of the emblem, and their base lies 6 pixels below the
    // image so that no flat foot shows. They are painted after the text and may overlap its lower
    // part on a short image.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(330, w + 20);
        drawFlame(p, QPointF(x, h + 6), rng.range(50, 90), rng.range(70, 150), rng.range(-20, 20), true, 0.7);
    }
    // The sparks continue the sequence the flames used, so changing the number of flames, or of
    // draws per flame, moves the sparks as well.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.range(330, w), rng.range(h * 0.78, h * 0.95));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 110, 120 + rng.below(120)));
        const double r = rng.range(0.8, 2.0);
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage aboutArt(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img(size, QImage::Format_RGB32);
    // The format has no alpha, so this white stays visible outside the rounded corners of the
    // card.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(3, 3, w - 6, h - 6), 14, 14);
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0.0, QColor(24, 16, 30));
    bg.setColorAt(0.6, QColor(70, 14, 14));
    bg.setColorAt(1.0, QColor(130, 34, 8));
    p.fillPath(card, bg);
    p.save();
    // The clip cuts the flames off at the rounded edge, since their bases lie below the card and
    // their x positions reach its sides.
    p.setClipPath(card);
    Rng rng(0xAB0A7);
    for (int i = 0; i < 14; ++i)
        drawFlame(p, QPointF(rng.range(0, w), h + 4), rng.range(24, 44), rng.range(26, 60), rng.range(-8, 8), true);
    // The clip must be gone before the border is stroked; otherwise only the inner half of the 2
    // pixel line would appear.
    p.restore();
    p.setPen(QPen(QColor(220, 170, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);

    drawLadder(p, QPointF(30, 150), QPointF(110, 50), 14, 6, QColor(170, 170, 182));
    drawLadder(p, QPointF(110, 150), QPointF(30, 50), 14, 6, QColor(150, 150, 162));
    drawHelmet(p, QPointF(70, 96), 104, QColor(176, 26, 22), QColor(232, 196, 96));
    // The longer word decides the size so both lines match.
    const QString first = QStringLiteral("Vardenmoor");
    double pixels = 28;
    // Shrinks by one pixel at a time from 28 until the word fits. The limit is 10 pixels less than
    // the text box, which leaves room for the outline. At a width of 300 the word may take 150
    // pixels. The floor of 8 ends the loop even when nothing fits.
    while (pixels > 8 && QFontMetricsF(font(pixels, true, true)).horizontalAdvance(first) > w - 150)
        pixels -= 1;
    outlinedText(p, QRectF(128, 34, w - 140, 36), Qt::AlignHCenter | Qt::AlignBottom, first,
                 font(pixels, true, true), goldText(40, 70), QColor(30, 8, 4), 3);
    outlinedText(p, QRectF(128, 70, w - 140, 36), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Drillmate"),
                 font(pixels, true, true), goldText(76, 106), QColor(30, 8, 4), 3);
    drawLadder(p, QPointF(140, 118), QPointF(w - 16, 118), 12, 10, QColor(200, 200, 210));
    outlinedText(p, QRectF(128, 128, w - 140, 26), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Version 4.0"),
                 font(17, true), QBrush(QColor(255, 250, 240)), QColor(40, 10, 6), 2);
    return img;
}

// Builds the light from the back forward: shaded body with dark rim, glow in the lower half, then
// the reflections. The shades derive from colour, so a single base colour gives a matching light.
QImage glassLight(int diameter, const QColor &colour)
{
    const double d = diameter;
    QImage img(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    // The surround is left untouched by the later drawing, so it must be cleared here to come out
    // transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(d / 2, d / 2);
    // The inset of 1.5 leaves space for the outer half of the rim pen. The pen is d / 48 wide, so
    // its half fits up to a diameter of 144; at 96 it is 2 wide and needs 1 pixel.
    const double r = d / 2 - 1.5;

    // The third argument moves the focal point up and to the left inside the circle, so the
    // brightest spot is off centre and the disc reads as a sphere lit from there.
    QRadialGradient body(c, r, c + QPointF(-r * 0.3, -r * 0.35));
    body.setColorAt(0.0, colour.lighter(175));
    body.setColorAt(0.45, colour);
    body.setColorAt(0.85, colour.darker(170));
    body.setColorAt(1.0, colour.darker(260));
    p.setPen(QPen(colour.darker(300), std::max(1.0, d / 48)));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    // Light gathered in the lower half, as in a lit glass bead.
    QRadialGradient inner(c + QPointF(0, r * 0.45), r * 0.6);
    QColor lit = colour.lighter(190);
    lit.setAlpha(150);
    // Fading to the same colour at zero alpha lets the full disc be filled below: beyond 0.6 r the
    // gradient stays at its last stop and leaves the body as it was.
    QColor none = lit;
    none.setAlpha(0);
    inner.setColorAt(0.0, lit);
    inner.setColorAt(1.0, none);
    p.setPen(Qt::NoPen);
    p.setBrush(inner);
    p.drawEllipse(c, r, r);

    // Specular highlight.
    const QRectF shine(c.x() - r * 0.62, c.y() - r * 0.86, r * 1.24, r * 0.78);
    QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 230));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setBrush(gloss);
    p.drawEllipse(shine);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(QPointF(c.x() - r * 0.3, c.y() - r * 0.55), r * 0.12, r * 0.08);
    return img;
}

// Both states paint the same ring in the same place, and the chosen one only adds a dot. The two
// pictures can therefore be swapped without the ring moving.
QImage answerMark(QSize size, bool chosen)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The shorter side decides the radius, so the mark stays round in an oblong image. At 24 by 24
    // the ring has radius 10 and the dot 6.8.
    const double r = std::min(size.width(), size.height()) / 2.0 - 2.0;
    // Dark at the top and light at the bottom makes the circle look sunken.
    QLinearGradient well(c - QPointF(0, r), c + QPointF(0, r));
    well.setColorAt(0.0, QColor(214, 218, 224));
    well.setColorAt(1.0, QColor(255, 255, 255));
    p.setPen(QPen(QColor(110, 116, 128), 1.4));
    p.setBrush(well);
    p.drawEllipse(c, r, r);
    if (chosen) {
        QRadialGradient dot(c, r * 0.7, c - QPointF(r * 0.2, r * 0.25));
        dot.setColorAt(0.0, QColor(150, 230, 255));
        dot.setColorAt(0.6, QColor(20, 140, 235));
        dot.setColorAt(1.0, QColor(10, 80, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(c, r * 0.68, r * 0.68);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c - QPointF(r * 0.22, r * 0.28), r * 0.18, r * 0.12);
    }
    return img;
}

namespace {

// A soft white cloud of a few overlapping puffs.
void cloudPuff(QPainter &p, QPointF at, double size)
{
    // Each entry holds x offset, y offset and radius as fractions of size. For a size of 100 the
    // second puff lies 30 right and 5 down with radius 28. Only the first entry names the tuple
    // type; the others convert to it.
    for (const auto &[dx, dy, r] : {std::tuple{0.0, 0.0, 0.35}, {0.3, 0.05, 0.28}, {-0.3, 0.06, 0.25}, {0.1, -0.15, 0.25}})
        glow(p, at + QPointF(dx * size, dy * size), r * size, QColor(255, 255, 255, 150));
}

} // namespace

// Depth comes purely from paint order: sky, clouds, beams, sea, rocks, tower, then the lamp parts.
// Clouds and sea glints share one random sequence, so a change to the clouds moves the glints.
QImage lighthouseArt(QSize size)
{
    const double w = size.width(), h = size.height();
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x119E7);
    // A pale morning sky: the library writes the definition in black over it.
    fillVertical(p, img.rect(), {{0.0, QColor(196, 214, 236)}, {0.55, QColor(230, 234, 242)}, {0.78, QColor(250, 224, 204)}, {1.0, QColor(250, 224, 204)}});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i)
        cloudPuff(p, QPointF(rng.unit() * w, h * (0.08 + 0.35 * rng.unit())), w * rng.range(0.12, 0.22));
    const double cx = w * 0.55;
    const double lampY = h * 0.2;
    // Beams sweeping out from the lamp.
    for (int side : {-1, 1}) {
        // The far side of each triangle lies well outside the image, so only the two slanted edges
        // are seen. The gradient fades over one full width, so the beam is still visible at the
        // border: about alpha 93 on the right, where 0.45 w has passed.
        QPainterPath beam;
        beam.moveTo(cx, lampY);
        beam.lineTo(cx + side * w * 1.2, lampY - h * 0.12);
        beam.lineTo(cx + side * w * 1.2, lampY + h * 0.06);
        beam.closeSubpath();
        QLinearGradient g(cx, lampY, cx + side * w, lampY);
        g.setColorAt(0.0, QColor(255, 240, 170, 170));
        g.setColorAt(1.0, QColor(255, 240, 170, 0));
        p.setBrush(g);
        p.drawPath(beam);
    }
    // Sea.
    const double sea = h * 0.8;
    fillVertical(p, QRectF(0, sea, w, h - sea), {{0.0, QColor(150, 176, 206)}, {1.0, QColor(60, 84, 130)}});
    for (int i = 0; i < 50; ++i) {
        const double y = sea + rng.unit() * (h - sea);
        const double x = rng.unit() * w;
        p.setPen(QPen(QColor(255, 210, 170, 80 + rng.below(80)), 1));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(3, 12), y));
    }
    // The glints set a pen of their own; without this reset the rocks and the shapes after them
    // would be outlined in the last glint's colour.
    p.setPen(Qt::NoPen);
    // Rocks under the tower.
    p.setBrush(QColor(34, 30, 40));
    QPainterPath rock;
    rock.moveTo(w * 0.15, h);
    rock.quadTo(w * 0.25, h * 0.86, w * 0.45, h * 0.84);
    rock.lineTo(w * 0.7, h * 0.83);
    rock.quadTo(w * 0.9, h * 0.86, w * 1.0, h * 0.95);
    rock.lineTo(w, h);
    rock.closeSubpath();
    p.drawPath(rock);

    // Tower: a taper with red and white bands.
    const double base = h * 0.85, top = h * 0.27;
    const double bw = w * 0.2, tw = w * 0.12;
    QPainterPath tower;
    tower.moveTo(cx - bw / 2, base);
    tower.lineTo(cx - tw / 2, top);
    tower.lineTo(cx + tw / 2, top);
    tower.lineTo(cx + bw / 2, base);
    tower.closeSubpath();
    p.save();
    // With the taper as clip, bands and shading can be plain rectangles across the whole picture.
    p.setClipPath(tower);
    const int bands = 6;
    for (int i = 0; i < bands; ++i) {
        const double y0 = top + (base - top) * i / bands;
        // The extra pixel lets each band run under the next, which hides hairline seams at
        // fractional edges. Even bands are red, so the top one is red and the sixth is white.
        p.fillRect(QRectF(0, y0, w, (base - top) / bands + 1), i % 2 ? QColor(248, 244, 236) : QColor(226, 124, 118));
    }
    QLinearGradient shade(cx - bw / 2, 0, cx + bw / 2, 0);
    shade.setColorAt(0.0, QColor(255, 255, 255, 60));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(img.rect(), shade);
    p.restore();
    // Gallery, lamp room and roof.
    p.setBrush(QColor(120, 120, 134));
    p.drawRect(QRectF(cx - tw * 0.8, top - h * 0.012, tw * 1.6, h * 0.014));
    // The glow goes down before the lamp room so that the panes stay crisp on top of it.
    glow(p, QPointF(cx, lampY), w * 0.22, QColor(255, 240, 160, 200));
    p.setBrush(QColor(255, 246, 190));
    p.drawRect(QRectF(cx - tw * 0.42, lampY - h * 0.03, tw * 0.84, h * 0.06));
    p.setPen(QPen(QColor(120, 120, 134), 1.5));
    p.drawLine(QPointF(cx, lampY - h * 0.03), QPointF(cx, lampY + h * 0.03));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 134));
    QPainterPath roof;
    roof.moveTo(cx - tw * 0.6, lampY - h * 0.03);
    roof.quadTo(cx, lampY - h * 0.1, cx + tw * 0.6, lampY - h * 0.03);
    roof.closeSubpath();
    p.drawPath(roof);
    p.drawRect(QRectF(cx - 1, lampY - h * 0.11, 2, h * 0.03));
    // Door and windows.
    p.setBrush(QColor(50, 40, 40));
    p.drawRoundedRect(QRectF(cx - w * 0.025, base - h * 0.06, w * 0.05, h * 0.06), 3, 3);
    p.setBrush(QColor(150, 170, 196));
    for (double t : {0.35, 0.6})
        p.drawRect(QRectF(cx - w * 0.012, top + (base - top) * t, w * 0.024, h * 0.025));
    // Drawing has to be finished before the image is handed on, as Qt allows one active painter
    // per image. The area passed next ends at 0.83 h, the highest line of the rocks.
    p.end();
    // The term and its definition stand over all but the sea and the rocks.
    settleForText(img, QRect(0, 0, img.width(), int(h * 0.83)), TextInk::Black, 6);
    return img;
}

// The layout is measured in banner heights, so w must be clearly more than 1.15 h for any text
// space to remain. The book covers 0.2 h to 0.9 h, and the text starts at 1.05 h.
QImage bannerArt(QSize size, const QString &word, const QString &subtitle, const QColor &from, const QColor &to)
{
    const double w = size.width(), h = size.height();
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0.0, from);
    bg.setColorAt(1.0, to);
    p.fillRect(img.rect(), bg);
    fillVertical(p, QRectF(0, 0, w, h * 0.45), {{0.0, QColor(255, 255, 255, 60)}, {1.0, QColor(255, 255, 255, 0)}});
    p.setPen(QPen(QColor(255, 220, 140, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 6, 6);
    const double book = h * 0.7;
    openBook(p, QPointF(h * 0.55, h / 2), book, QColor(250, 246, 232), QColor(90, 60, 40));
    // At 400 by 60 the text runs from x 63 to 394. Without a subtitle the word is centred in the
    // full height; with one it keeps to the upper 70 percent.
    const QRectF text(h * 1.05, 0, w - h * 1.15, subtitle.isEmpty() ? h : h * 0.7);
    double size1 = h * (subtitle.isEmpty() ? 0.5 : 0.42);
    QFont f = font(size1, true, true);
    // The size is lowered inside the font call, so f and size1 stay in step. The test for 6 comes
    // before the subtraction, so a fractional start such as 25.2 can end at 5.2.
    while (QFontMetricsF(f).horizontalAdvance(word) > text.width() && size1 > 6)
        f = font(size1 -= 1, true, true);
    outlinedText(p, text, Qt::AlignHCenter | Qt::AlignVCenter, word, f, QBrush(QColor(255, 250, 236)),
                 QColor(30, 16, 10), 3);
    if (!subtitle.isEmpty())
        outlinedText(p, QRectF(text.left(), h * 0.62, text.width(), h * 0.3), Qt::AlignHCenter | Qt::AlignVCenter,
                     subtitle, font(h * 0.17), QBrush(QColor(255, 214, 160)), QColor(30, 16, 10), 2);
    return img;
}

} // namespace resgen
