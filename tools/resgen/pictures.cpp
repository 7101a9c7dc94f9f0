// Sample question pictures (labelled drawings of fire-service equipment) and
// the skill-station sheets of the skill-sheet window.
#include "catalogue.h"
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <vector>

namespace resgen {

namespace {

// The drawings below use fixed coordinates for this size, and so do the caption band and the frame
// in diagram(). Changing the size here alone would leave them at 400 by 300.
const QSize kDiagram(400, 300);
const QColor kInk(40, 36, 34);
const QColor kRed(196, 30, 28);

// Gives a drawing its shared paper, caption and frame. The callback paints first, and the band
// from y = 266 down and the frame then cover whatever strays under them. Pens, brushes and fonts
// may be left changed, since those used afterwards are set anew, but a callback must undo any
// transform or the caption and frame would move with it.
QImage diagram(const QString &caption, const std::function<void(QPainter &)> &draw)
{
    QImage img(kDiagram, QImage::Format_RGB32);
    img.fill(QColor(251, 250, 244));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    p.fillRect(QRectF(0, 266, 400, 34), QColor(120, 18, 16));
    p.setPen(Qt::white);
    p.setFont(font(17, true));
    p.drawText(QRectF(0, 266, 400, 34), Qt::AlignCenter, caption);
    p.setPen(QPen(QColor(120, 18, 16), 2));
    p.setBrush(Qt::NoBrush);
    // A pen of width 2 reaches 1 unit to either side of its line, so this inset makes the frame
    // fill the image edge exactly.
    p.drawRect(QRectF(1, 1, 398, 298));
    return img;
}

// A leader line from a point of the drawing to its name.
void label(QPainter &p, QPointF anchor, QPointF at, const QString &text)
{
    // Saving the state lets the drawing functions place labels without losing their own pen, brush
    // and font.
    p.save();
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.drawLine(anchor, at);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(anchor, 2.2, 2.2);
    p.setPen(kInk);
    p.setFont(font(12));
    // The name continues away from the drawing: left-aligned after the end of the line when that
    // lies right of the anchor or straight above or below it, right-aligned before it otherwise. A
    // line ending at x = 262 starts its text at 266, which leaves 134 units to the image edge, so
    // names must stay short.
    const bool right = at.x() >= anchor.x();
    const QRectF box = right ? QRectF(at.x() + 4, at.y() - 9, 140, 18) : QRectF(at.x() - 144, at.y() - 9, 140, 18);
    p.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
    p.restore();
}

// Shades an upright cylinder with its highlight at 30 percent from the left. x0 and x1 are painter
// coordinates, not relative to the shape, so a part elsewhere needs a brush of its own; beyond
// them the end colours continue. metal(108, 212, c) is brightest at x = 139.2.
QBrush metal(double x0, double x1, const QColor &c)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, c.darker(140));
    g.setColorAt(0.3, c.lighter(140));
    g.setColorAt(0.6, c);
    g.setColorAt(1.0, c.darker(170));
    return g;
}

// Parts are painted back to front and overlap by a unit or two, so no paper shows through at the
// joints: the barrel starts at x = 124 while the left outlet ends at 126. A new part has to go in
// at its depth, not at the end.
QImage hydrant()
{
    return diagram(QStringLiteral("Fire Hydrant"), [](QPainter &p) {
        const QColor body(200, 36, 30);
        p.setPen(QPen(QColor(120, 110, 100), 2));
        p.drawLine(QPointF(40, 250), QPointF(240, 250));
        p.setPen(QPen(body.darker(200), 1.2));
        // Flange and barrel share this brush, so their highlights line up although the flange is
        // wider.
        p.setBrush(metal(108, 212, body));
        p.drawRect(QRectF(108, 234, 104, 14));                           // flange
        p.drawRect(QRectF(124, 112, 72, 124));                           // barrel
        p.setBrush(metal(92, 128, body));
        p.drawRect(QRectF(92, 140, 34, 24));                             // left outlet
        p.setBrush(metal(194, 228, body));
        p.drawRect(QRectF(194, 140, 34, 24));                            // right outlet
        p.setBrush(metal(84, 96, body.darker(130)));
        p.drawRect(QRectF(84, 137, 10, 30));
        p.setBrush(metal(226, 238, body.darker(130)));
        p.drawRect(QRectF(226, 137, 10, 30));
        p.setBrush(metal(118, 202, body));
        p.drawRect(QRectF(116, 102, 88, 12));                            // bonnet ring
        QPainterPath dome;
        dome.moveTo(122, 103);
        // A cubic curve rises three quarters of the way towards its control points, so the dome
        // peaks at y = 75.25 and not at 66. That is just below the lower edge of the nut at about
        // 74.
        dome.cubicTo(122, 66, 198, 66, 198, 103);
        dome.closeSubpath();
        p.drawPath(dome);
        QPolygonF nut;
        for (int i = 0; i < 5; ++i) {
            // Starting at minus 90 degrees puts the first corner at the top, (160, 56); the others
            // follow in steps of 72 degrees.
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            nut << QPointF(160 + 12 * std::cos(a), 66 + 10 * std::sin(a));
        }
        p.setBrush(QColor(90, 90, 96));
        p.drawPolygon(nut);
        // The highlight sits 5 units up and to the left of the cap's own centre, which makes the
        // flat disc look domed.
        QRadialGradient cap(QPointF(155, 175), 24);
        cap.setColorAt(0, body.lighter(150));
        cap.setColorAt(1, body.darker(160));
        p.setBrush(cap);
        p.drawEllipse(QPointF(160, 180), 22, 22);                        // pumper outlet cap
        p.setBrush(QColor(90, 90, 96));
        p.drawRect(QRectF(153, 173, 14, 14));
        // Labels come last so that their lines and dots lie on top of the drawing. The anchors are
        // fixed numbers, so moving a part means moving its anchor too. The names share the column
        // x = 262 and lie at least 34 units apart, more than the 18 units a name takes.
        label(p, QPointF(166, 62), QPointF(262, 40), QStringLiteral("Operating nut"));
        label(p, QPointF(192, 88), QPointF(262, 76), QStringLiteral("Bonnet"));
        label(p, QPointF(230, 150), QPointF(262, 118), QStringLiteral("Hose outlet"));
        label(p, QPointF(178, 186), QPointF(262, 168), QStringLiteral("Pumper outlet"));
        label(p, QPointF(190, 218), QPointF(262, 206), QStringLiteral("Barrel"));
        label(p, QPointF(208, 242), QPointF(262, 240), QStringLiteral("Flange"));
    });
}

QImage ladder()
{
    return diagram(QStringLiteral("Extension Ladder"), [](QPainter &p) {
        const QColor bed(150, 150, 160), fly(200, 170, 90);
        p.setPen(QPen(QColor(120, 110, 100), 2));
        p.drawLine(QPointF(40, 252), QPointF(240, 252));
        // Draws one ladder section: rungs first, then the two beams over the rung ends. left and
        // right are the centre lines of beams 10 units wide.
        auto section = [&p](double left, double right, double top, double bottom, const QColor &c) {
            p.setPen(QPen(c.darker(160), 4, Qt::SolidLine, Qt::RoundCap));
            // Rungs are counted from the bottom, 18 units apart, and stop short of the top edge.
            // The bed section, from 248 up to 40, gets 11 rungs at y = 236 to 56; the fly section
            // gets 10, from 188 to 26.
            for (double y = bottom - 12; y > top + 4; y -= 18)
                p.drawLine(QPointF(left, y), QPointF(right, y));
            p.setPen(QPen(c.darker(130), 1));
            p.setBrush(metal(left - 5, left + 5, c));
            p.drawRect(QRectF(left - 5, top, 10, bottom - top));
            p.setBrush(metal(right - 5, right + 5, c));
            p.drawRect(QRectF(right - 5, top, 10, bottom - top));
        };
        // The bed section goes first so that the fly section lies in front of it. The beams just
        // touch: the bed's left one covers x = 85 to 95 and the fly's 95 to 105. The sections
        // overlap from y = 40 to 200, so lengthening either one changes how far the ladder looks
        // extended.
        section(90, 170, 40, 248, bed);
        section(100, 160, 14, 200, fly);
        // Butt spurs, pawls, pulley and halyard.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 76));
        // These are the centre lines of the bed's beams. The spurs start at the beam ends, y =
        // 248, and cross the ground line at 252, so the ladder appears to stand on the ground.
        for (double x : {90.0, 170.0}) {
            QPolygonF spur;
            spur << QPointF(x - 6, 248) << QPointF(x + 6, 248) << QPointF(x, 258);
            p.drawPolygon(spur);
        }
        // Placed across the lower ends of the fly beams, which are centred on x = 100 and 160 and
        // end at y = 200; if that section moves, these have to follow.
        p.drawRect(QRectF(93, 188, 14, 8));
        p.drawRect(QRectF(153, 188, 14, 8));
        p.setBrush(QColor(110, 110, 120));
        p.drawEllipse(QPointF(176, 44), 6, 6);
        p.setPen(QPen(QColor(180, 120, 40), 2));
        // The two runs of rope leave the pulley 4 units to either side of its centre at x = 176,
        // inside its radius of 6, so they seem to pass over it.
        p.drawLine(QPointF(180, 44), QPointF(182, 230));
        p.drawLine(QPointF(172, 44), QPointF(162, 196));
        label(p, QPointF(130, 22), QPointF(262, 22), QStringLiteral("Fly section"));
        label(p, QPointF(160, 60), QPointF(262, 58), QStringLiteral("Bed section"));
        label(p, QPointF(176, 44), QPointF(262, 94), QStringLiteral("Pulley"));
        label(p, QPointF(181, 150), QPointF(262, 130), QStringLiteral("Halyard"));
        label(p, QPointF(160, 192), QPointF(262, 170), QStringLiteral("Pawl (dog)"));
        label(p, QPointF(130, 224), QPointF(262, 206), QStringLiteral("Rung"));
        label(p, QPointF(170, 254), QPointF(262, 240), QStringLiteral("Butt spur"));
        // This name goes to the left because x = 40 lies left of the anchor; label() then
        // right-aligns it to end at x = 36.
        label(p, QPointF(88, 120), QPointF(40, 120), QStringLiteral("Beam"));
    });
}

QImage scba()
{
    return diagram(QStringLiteral("Self-Contained Breathing Apparatus"), [](QPainter &p) {
        // Drawn a little smaller and to the right, leaving room for the names on the left.
        p.save();
        // Qt applies the later call to a point first, so a point is scaled and then shifted: (62,
        // 110) lands on about (100.6, 108.8). Swapping the two calls would scale the shift as
        // well. Pen widths shrink by the same factor.
        p.translate(46, 12);
        p.scale(0.88, 0.88);
        // Backplate and harness.
        p.setPen(QPen(QColor(30, 30, 34), 1));
        p.setBrush(QColor(60, 60, 66));
        p.drawRoundedRect(QRectF(66, 40, 76, 200), 12, 12);
        p.setBrush(QColor(34, 34, 38));
        p.drawRoundedRect(QRectF(54, 56, 16, 150), 6, 6);
        p.drawRoundedRect(QRectF(138, 56, 16, 150), 6, 6);
        p.drawRect(QRectF(50, 200, 108, 14));
        // Cylinder.
        QPainterPath cyl;
        // The corner radius of 24 is half the width of 48, which turns both ends into half
        // circles.
        cyl.addRoundedRect(QRectF(80, 48, 48, 176), 24, 24);
        p.setBrush(metal(80, 128, QColor(220, 196, 70)));
        p.drawPath(cyl);
        p.setBrush(QColor(120, 120, 128));
        p.drawRect(QRectF(96, 222, 16, 16));                              // valve
        p.setBrush(QColor(170, 30, 30));
        p.drawEllipse(QPointF(104, 246), 9, 5);
        // Hoses to the gauge and regulator.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 34), 4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hose;
        hose.moveTo(112, 232);
        // The hose ends at (212, 150), under the regulator that is painted later and hides the
        // loose end. The straight hose on the left likewise disappears under the gauge.
        hose.cubicTo(190, 240, 200, 190, 212, 150);
        p.drawPath(hose);
        p.drawLine(QPointF(62, 200), QPointF(62, 120));
        p.setPen(QPen(QColor(30, 30, 34), 1));
        p.setBrush(QColor(245, 245, 240));
        p.drawEllipse(QPointF(62, 110), 12, 12);                          // gauge
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(62, 110), QPointF(68, 104));
        // Facepiece with regulator.
        p.setPen(QPen(QColor(30, 30, 34), 2));
        p.setBrush(QColor(40, 40, 44));
        p.drawEllipse(QRectF(178, 50, 76, 104));
        QRadialGradient lens(QPointF(206, 86), 40);
        lens.setColorAt(0, QColor(220, 240, 250));
        lens.setColorAt(1, QColor(120, 170, 200));
        p.setBrush(lens);
        p.drawEllipse(QRectF(186, 58, 60, 74));
        p.setBrush(QColor(90, 90, 96));
        // Comes after the lens and overlaps its lower edge by 2 units, so it looks mounted on the
        // front of the mask.
        p.drawRoundedRect(QRectF(198, 130, 36, 26), 6, 6);
        // Must be read before restore(), which discards it. The labels are drawn unscaled so that
        // their text keeps its normal size, while m.map() still brings their anchors onto the
        // shrunken drawing. Their end points are plain image coordinates.
        const QTransform m = p.transform();
        p.restore();
        // label() compares the mapped anchor with the end point: this one lands at x of about
        // 137.5, right of 72, so the name goes to the left and ends at x = 68.
        label(p, m.map(QPointF(104, 90)), QPointF(72, 36), QStringLiteral("Cylinder"));
        label(p, m.map(QPointF(62, 110)), QPointF(72, 150), QStringLiteral("Gauge"));
        label(p, m.map(QPointF(146, 90)), QPointF(292, 30), QStringLiteral("Harness"));
        label(p, m.map(QPointF(216, 76)), QPointF(292, 70), QStringLiteral("Facepiece"));
        label(p, m.map(QPointF(232, 144)), QPointF(292, 140), QStringLiteral("Regulator"));
        label(p, m.map(QPointF(186, 206)), QPointF(292, 196), QStringLiteral("Pressure hose"));
        label(p, m.map(QPointF(110, 230)), QPointF(292, 236), QStringLiteral("Cylinder valve"));
    });
}

QImage extinguisher()
{
    return diagram(QStringLiteral("Portable Fire Extinguisher"), [](QPainter &p) {
        p.save();
        // Shifts the drawing to make room for the names on its left. The coordinates below are
        // therefore 36 less in x than where they appear in the image.
        p.translate(36, 0);
        const QColor body(200, 30, 26);
        p.setPen(QPen(body.darker(200), 1.2));
        QPainterPath shell;
        shell.addRoundedRect(QRectF(120, 92, 76, 164), 30, 30);
        p.setBrush(metal(120, 196, body));
        p.drawPath(shell);
        p.setBrush(QColor(250, 248, 236));
        p.drawRect(QRectF(126, 150, 64, 50));                              // label band
        p.setPen(kInk);
        p.setFont(font(16, true));
        p.drawText(QRectF(126, 150, 64, 50), Qt::AlignCenter, QStringLiteral("ABC"));
        p.setPen(QPen(QColor(40, 40, 44), 1));
        p.setBrush(metal(146, 170, QColor(150, 150, 160)));
        p.drawRect(QRectF(146, 66, 24, 28));                               // valve
        // Handle and lever.
        p.setBrush(QColor(60, 60, 66));
        QPolygonF handle;
        // Starts at the left edge of the valve, x = 146, and the lever below starts at its right
        // edge, x = 170. Both have to move with the valve.
        handle << QPointF(146, 72) << QPointF(100, 78) << QPointF(100, 86) << QPointF(146, 82);
        p.drawPolygon(handle);
        QPolygonF lever;
        lever << QPointF(170, 62) << QPointF(220, 50) << QPointF(222, 58) << QPointF(170, 70);
        p.drawPolygon(lever);
        // Pin with its ring.
        p.setPen(QPen(QColor(230, 190, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(182, 78), 6, 6);
        // Joins the valve's edge at x = 170 to the ring, whose left side is at 182 - 6 = 176.
        p.drawLine(QPointF(170, 78), QPointF(176, 78));
        // Gauge.
        p.setPen(QPen(QColor(40, 40, 44), 1));
        p.setBrush(QColor(245, 245, 240));
        p.drawEllipse(QPointF(158, 104), 8, 8);
        p.setPen(QPen(QColor(40, 160, 60), 2));
        p.drawLine(QPointF(158, 104), QPointF(162, 99));
        // Hose and nozzle.
        p.setPen(QPen(QColor(30, 30, 34), 5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hose;
        hose.moveTo(146, 90);
        hose.cubicTo(96, 100, 90, 180, 100, 214);
        p.drawPath(hose);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 34));
        QPolygonF nozzle;
        // Widens from 12 to 20 units downwards and is painted after the hose, so it covers the
        // hose's end at (100, 214).
        nozzle << QPointF(94, 212) << QPointF(106, 212) << QPointF(110, 236) << QPointF(90, 236);
        p.drawPolygon(nozzle);
        // The same scheme as in scba(): anchors are given in the shifted coordinates and mapped,
        // names in image coordinates. The handle's anchor at x = 112 becomes 148, right of its
        // name at 122, so that name goes to the left.
        const QTransform m = p.transform();
        p.restore();
        label(p, m.map(QPointF(214, 54)), QPointF(276, 30), QStringLiteral("Operating lever"));
        label(p, m.map(QPointF(112, 80)), QPointF(122, 40), QStringLiteral("Carrying handle"));
        label(p, m.map(QPointF(186, 80)), QPointF(276, 76), QStringLiteral("Safety pin"));
        label(p, m.map(QPointF(164, 106)), QPointF(276, 112), QStringLiteral("Pressure gauge"));
        label(p, m.map(QPointF(96, 140)), QPointF(110, 140), QStringLiteral("Hose"));
        label(p, m.map(QPointF(98, 230)), QPointF(110, 236), QStringLiteral("Nozzle"));
        label(p, m.map(QPointF(194, 220)), QPointF(276, 220), QStringLiteral("Cylinder"));
    });
}

// The parts lie on their side and are symmetrical about y = 140, for example the shank from 108 to
// 172. A part changed in height must grow equally up and down, or the two halves no longer appear
// to share an axis.
QImage hoseCoupling()
{
    return diagram(QStringLiteral("Threaded Hose Couplings"), [](QPainter &p) {
        const QColor brass(200, 160, 70);
        const QColor jacket(210, 205, 190);
        p.setPen(QPen(jacket.darker(150), 1));
        // These gradients run from top to bottom because the cylinders lie horizontally; metal()
        // shades from left to right and would not suit them.
        QLinearGradient hoseFill(0, 112, 0, 168);
        hoseFill.setColorAt(0, jacket.lighter(110));
        hoseFill.setColorAt(0.5, jacket);
        hoseFill.setColorAt(1, jacket.darker(140));
        p.setBrush(hoseFill);
        // The hoses are painted first and end a few units inside the couplings: the left one at x
        // = 104, with its shank starting at 100, and the right one from 296, with its coupling
        // reaching 298.
        p.drawRect(QRectF(14, 116, 90, 48));
        p.drawRect(QRectF(296, 116, 90, 48));
        // One brush for the brass parts, from y = 100 to 180, so that the bright and dark bands
        // run through pieces of different height without a break.
        QLinearGradient metalV(0, 100, 0, 180);
        metalV.setColorAt(0, brass.lighter(140));
        metalV.setColorAt(0.5, brass);
        metalV.setColorAt(1, brass.darker(160));
        p.setPen(QPen(brass.darker(200), 1));
        p.setBrush(metalV);
        // Male coupling: shank, lugs and threads.
        p.drawRect(QRectF(100, 108, 46, 64));
        p.drawRect(QRectF(146, 118, 40, 44));
        p.drawRect(QRectF(112, 96, 12, 12));
        p.drawRect(QRectF(112, 172, 12, 12));
        p.setPen(QPen(brass.darker(220), 1.3));
        // Eight strokes from x = 150 to 185, each leaning 4 units to the right on its way down, so
        // they read as a screw thread and not as plain rings.
        for (double x = 150; x < 186; x += 5)
            p.drawLine(QPointF(x, 118), QPointF(x + 4, 162));
        // Female coupling: swivel with rocker lugs.
        p.setPen(QPen(brass.darker(200), 1));
        p.drawRect(QRectF(212, 104, 54, 72));
        p.drawRect(QRectF(266, 110, 32, 60));
        p.drawRoundedRect(QRectF(226, 90, 26, 14), 6, 6);
        p.drawRoundedRect(QRectF(226, 176, 26, 14), 6, 6);
        // Dashes follow the drafting custom for hidden edges. At y = 120 and 160 they mark a bore
        // about as wide as the male end, which runs from 118 to 162.
        p.setPen(QPen(brass.darker(220), 1, Qt::DashLine));
        p.drawLine(QPointF(214, 120), QPointF(262, 120));
        p.drawLine(QPointF(214, 160), QPointF(262, 160));
        p.setPen(QPen(QColor(90, 90, 96), 1.5, Qt::DashLine));
        // Lies on the common axis and bridges the gap between the male end at x = 186 and the
        // female one at 212, showing how the two go together.
        p.drawLine(QPointF(188, 140), QPointF(210, 140));
        label(p, QPointF(50, 160), QPointF(40, 222), QStringLiteral("Hose"));
        label(p, QPointF(122, 110), QPointF(90, 40), QStringLiteral("Male coupling"));
        label(p, QPointF(118, 100), QPointF(150, 60), QStringLiteral("Lugs"));
        label(p, QPointF(170, 158), QPointF(150, 220), QStringLiteral("Male threads"));
        label(p, QPointF(240, 108), QPointF(280, 60), QStringLiteral("Female coupling"));
        label(p, QPointF(240, 186), QPointF(256, 232), QStringLiteral("Rocker lugs"));
        label(p, QPointF(282, 168), QPointF(300, 210), QStringLiteral("Swivel"));
    });
}

QImage fireTriangle()
{
    return diagram(QStringLiteral("The Fire Triangle"), [](QPainter &p) {
        // The sides, their names and the base line are derived from these corners, but the
        // gradient, the flame and the hint at the top use numbers of their own and have to be
        // adjusted by hand.
        const QPointF top(200, 30), left(70, 240), right(330, 240);
        QPainterPath tri;
        tri.moveTo(top);
        tri.lineTo(right);
        tri.lineTo(left);
        tri.closeSubpath();
        QLinearGradient fill(0, 30, 0, 240);
        fill.setColorAt(0, QColor(255, 236, 200));
        fill.setColorAt(1, QColor(255, 210, 160));
        p.setBrush(fill);
        p.setPen(QPen(kRed, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tri);
        // The tip lands at (206, 98), inside the triangle. drawFlame() restores the painter, so
        // the font and pen set next are not affected by it.
        drawFlame(p, QPointF(200, 218), 70, 120, 6, false);
        p.setFont(font(18, true));
        p.setPen(kInk);
        // Writes a word along the side from a to b, centred on its middle. The offset is measured
        // across the side after rotation: negative lies above the text's own base line, positive
        // below.
        auto sideText = [&p](QPointF a, QPointF b, const QString &text, double offset) {
            const QPointF mid = (a + b) / 2;
            double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / kPi;
            // Turns text that would stand upside down, as happens when a lies to the right of b.
            // The three calls below run from left to right, at about -58, 58 and 0 degrees, so
            // none of them is turned.
            if (angle > 90 || angle < -90)
                angle += 180;
            p.save();
            p.translate(mid);
            p.rotate(angle);
            p.drawText(QRectF(-80, offset - 12, 160, 24), Qt::AlignCenter, text);
            p.restore();
        };
        // An offset of -20 puts the 24 unit high box 8 to 32 units outside the side, clear of the
        // 4 units by which the red stroke extends.
        sideText(left, top, QStringLiteral("HEAT"), -20);
        sideText(top, right, QStringLiteral("OXYGEN"), -20);
        // Goes below the base, centred on y = 258, between the side at 240 and the caption band
        // that starts at 266.
        sideText(left, right, QStringLiteral("FUEL"), 18);
        p.setFont(font(11));
        // Fits above the apex: the box ends at y = 22 and the rounded stroke reaches up to 26.
        p.drawText(QRectF(0, 4, 400, 18), Qt::AlignCenter, QStringLiteral("Take away any side and the fire goes out"));
    });
}

// Text for one sheet. The pointers refer to string literals, which live as long as the program, so
// nothing here owns or frees them. The text is later read as Latin-1, so characters outside that
// set would come out wrong.
struct Station {
    const char *file;
    const char *title;
    std::vector<const char *> steps;
};

// The list is built on the first call and then lives until the program ends, which lets
// skillSheets() hand out references to its entries. The order sets the station numbers. A sheet
// prints "of 16" as fixed text, so adding or removing an entry means changing that text as well.
// More than ten steps in an entry would make the rows thinner than in the present sheets.
const std::vector<Station> &stations()
{
    static const std::vector<Station> list = {
        {"Med.jpg", "Patient Assessment/Management - Medical",
         {"Takes or verbalizes body substance isolation precautions",
          "Confirms the scene is safe and the number of patients",
          "Forms a general impression and checks responsiveness",
          "Assesses airway, breathing and circulation",
          "Identifies a priority patient and decides on transport",
          "Takes the history of the present illness (OPQRST)", "Takes a SAMPLE history",
          "Performs a focused secondary assessment", "Takes baseline vital signs",
          "Reassesses the patient and states the interventions"}},
        {"Tra.jpg", "Patient Assessment/Management - Trauma",
         {"Takes or verbalizes body substance isolation precautions",
          "Confirms scene safety and the mechanism of injury", "Requests additional help if needed",
          "Considers stabilization of the spine",
          "Primary survey: airway, breathing, circulation and bleeding",
          "Rapid head-to-toe assessment for life threats",
          "Assesses head, neck, chest, abdomen, pelvis, limbs and back",
          "Takes baseline vital signs and a SAMPLE history", "Manages secondary injuries and wounds",
          "Reassesses the patient and reports"}},
        {"Card.jpg", "Cardiac Arrest Management/AED",
         {"Takes or verbalizes body substance isolation precautions",
          "Checks responsiveness, breathing and pulse", "Calls for an AED and additional help",
          "Starts high-quality chest compressions", "Turns on the AED and places the pads correctly",
          "Clears the patient and lets the AED analyse the rhythm",
          "Delivers a shock when advised, with everyone clear",
          "Resumes compressions at once after the shock",
          "Ventilates with a bag-valve mask and oxygen"}},
        {"Bag.jpg", "Bag Valve Mask - Apneic Patient",
         {"Takes or verbalizes body substance isolation precautions",
          "Checks responsiveness and breathing", "Opens the airway manually",
          "Inspects the mouth and suctions as needed", "Sizes and inserts an oropharyngeal airway",
          "Seals the mask and ventilates at the correct rate and volume",
          "Connects the reservoir and oxygen at 15 L/min", "Watches for chest rise and reassesses"}},
        {"Board.jpg", "Spinal Immobilization - Supine Patient",
         {"Takes or verbalizes body substance isolation precautions",
          "Has an assistant hold the head in line", "Checks movement, sensation and circulation in all limbs",
          "Applies a cervical collar of the correct size", "Log-rolls the patient onto the long board as a unit",
          "Centres the patient and pads the gaps", "Secures the torso, then the legs, then the head",
          "Rechecks movement, sensation and circulation"}},
        {"KED.jpg", "Spinal Immobilization - Seated Patient",
         {"Takes or verbalizes body substance isolation precautions",
          "Has an assistant hold the head in line", "Checks movement, sensation and circulation in all limbs",
          "Applies a cervical collar of the correct size", "Places the short immobilization device behind the patient",
          "Secures the device to the torso", "Pads behind the head as needed and secures the head",
          "Moves the patient to a long board as a unit", "Rechecks movement, sensation and circulation"}},
        {"LongBone.jpg", "Immobilization Skills - Long Bone Injury",
         {"Takes or verbalizes body substance isolation precautions", "Holds the injured limb steady by hand",
          "Checks movement, sensation and circulation below the injury", "Measures the splint against the uninjured limb",
          "Applies the splint, taking in the joints above and below", "Secures the limb and the hand or foot in a natural position",
          "Rechecks movement, sensation and circulation"}},
        {"JointInjury.jpg", "Immobilization Skills - Joint Injury",
         {"Takes or verbalizes body substance isolation precautions", "Holds the injured joint steady by hand",
          "Checks movement, sensation and circulation below the injury", "Chooses suitable splinting material",
          "Immobilizes the joint and the bones above and below it", "Rechecks movement, sensation and circulation"}},
        {"Traction.jpg", "Immobilization Skills - Traction Splints",
         {"Takes or verbalizes body substance isolation precautions", "Has an assistant hold the leg steady",
          "Checks movement, sensation and circulation in the foot", "Sets the splint to the length of the uninjured leg",
          "Applies the upper securing strap", "Applies the ankle hitch", "Applies mechanical traction",
          "Positions and fastens the support straps", "Rechecks the securing straps",
          "Rechecks movement, sensation and circulation"}},
        {"Bleeding.jpg", "Bleeding Control / Shock Management",
         {"Takes or verbalizes body substance isolation precautions", "Applies direct pressure to the wound",
          "Applies a pressure dressing and adds dressings as needed", "Applies a tourniquet when bleeding continues",
          "Positions the patient properly", "Gives high-concentration oxygen", "Keeps the patient warm",
          "States the need for immediate transport"}},
        {"Airway.jpg", "Airway, Oxygen And Ventilation Skills: Upper Airway Adjuncts And Suction",
         {"Takes or verbalizes body substance isolation precautions", "Sizes and inserts an oropharyngeal airway",
          "Removes the oropharyngeal airway", "Turns on and checks the suction unit",
          "Inserts the suction tip without suction", "Suctions while withdrawing the tip",
          "Sizes, lubricates and inserts a nasopharyngeal airway"}},
        {"Mouth.jpg", "Mouth To Mask With Supplemental Oxygen",
         {"Takes or verbalizes body substance isolation precautions", "Fits the one-way valve to the mask",
          "Opens the airway and seals the mask", "Ventilates at the correct volume and rate",
          "Connects the mask to oxygen at 15 L/min", "Keeps ventilating, watching for chest rise"}},
        {"O2.jpg", "Oxygen Administration",
         {"Takes or verbalizes body substance isolation precautions", "Fits the regulator to the cylinder and opens the valve",
          "Checks for leaks and reads the cylinder pressure", "Attaches a non-rebreather mask and fills the reservoir",
          "Sets the flow to 12-15 L/min and applies the mask", "On request removes the mask, closes the valve and bleeds the regulator"}},
        {"Edo.jpg", "Ventilation Management - Endotracheal",
         {"Takes or verbalizes body substance isolation precautions", "Opens the airway and inserts an adjunct",
          "Ventilates with a bag-valve mask and oxygen", "Has an assistant pre-oxygenate the patient",
          "Chooses, assembles and checks the equipment", "Positions the head, inserts the blade and sees the cords",
          "Passes the tube, inflates the cuff and removes the stylet",
          "Confirms placement by listening and a second device", "Secures the tube"}},
        {"Dual.jpg", "Ventilation Management - Dual Lumen Insertion",
         {"Takes or verbalizes body substance isolation precautions", "Ventilates with a bag-valve mask and oxygen",
          "Checks and prepares the dual-lumen device", "Positions the head and inserts the device to the correct depth",
          "Inflates both cuffs", "Ventilates through the first lumen and switches if needed",
          "Confirms placement and secures the device"}},
        {"Eso.jpg", "Ventilation Management - Esophageal Obturator Airway Insertion",
         {"Takes or verbalizes body substance isolation precautions", "Ventilates with a bag-valve mask and oxygen",
          "Checks the cuff and fits the mask to the tube", "Positions the head and inserts the tube, sealing the mask",
          "Inflates the cuff", "Ventilates and confirms chest rise and breath sounds", "Secures the device"}},
    };
    return list;
}

// A printable page: header band with the station, a line for names and the
// date, then one numbered box per step with space for the points awarded.
QImage skillSheet(int number, const Station &station)
{
    // The layout is in fixed units on this page: margins of 40 left and right, and columns for the
    // points at x = 600 to 680 and 680 to 760. Just the table in the middle depends on the number
    // of steps.
    const QSize size(800, 1000);
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(253, 252, 248));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    fillVertical(p, QRectF(0, 0, 800, 130), {{0.0, QColor(150, 22, 20)}, {1.0, QColor(100, 12, 12)}});
    p.setPen(QColor(255, 220, 180));
    p.setFont(font(16, true));
    p.drawText(QRectF(40, 14, 720, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRACTICAL SKILL SHEET"));
    // Uses the same box as the heading before it, aligned to the other side, so the two share one
    // line.
    p.drawText(QRectF(40, 14, 720, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Station %1 of 16").arg(number));
    p.setPen(Qt::white);
    p.setFont(font(26, true, true));
    // The box is 80 units high and wraps, so that a long title can run onto a second line inside
    // the 130 unit band.
    p.drawText(QRectF(40, 42, 720, 80), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromLatin1(station.title));

    p.setPen(kInk);
    p.setFont(font(15));
    const char *fields[] = {"Candidate", "Examiner", "Date"};
    for (int i = 0; i < 3; ++i) {
        // The fields start at x = 40, 285 and 530, and their lines end 225 further on, which
        // leaves 20 units between neighbours.
        const double x = 40 + i * 245;
        const QString name = QString::fromLatin1(fields[i]) + QLatin1Char(':');
        p.drawText(QRectF(x, 146, 120, 24), Qt::AlignLeft | Qt::AlignVCenter, name);
        // Measures the label in the font just set, so the writing line starts 8 units after the
        // word whatever its length.
        p.drawLine(QPointF(x + QFontMetricsF(p.font()).horizontalAdvance(name) + 8, 166), QPointF(x + 225, 166));
    }

    // Column heads.
    p.fillRect(QRectF(40, 190, 720, 30), QColor(230, 224, 214));
    p.setFont(font(14, true));
    p.drawText(QRectF(50, 190, 400, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Step"));
    p.drawText(QRectF(600, 190, 80, 30), Qt::AlignCenter, QStringLiteral("Possible"));
    p.drawText(QRectF(680, 190, 80, 30), Qt::AlignCenter, QStringLiteral("Awarded"));

    const int count = int(station.steps.size());
    // Rows are 62 units high unless that would take the table past y = 820. Six steps could have
    // 98.7 each and are held to 62; ten steps get 592 / 10 = 59.2. This keeps the total line clear
    // of the fixed box at y = 880.
    const double top = 228, rowH = std::min(62.0, (820.0 - top) / count);
    for (int i = 0; i < count; ++i) {
        // The 6 units taken off are the gap between rows, so a row box is 56 high, or 53.2 with
        // ten steps, and still holds the badge of 30.
        const QRectF row(40, top + i * rowH, 720, rowH - 6);
        // Pen, brush and font are set again in each pass because the steps below leave others
        // behind for the next row.
        p.setPen(QPen(QColor(180, 170, 156), 1));
        p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(247, 244, 238));
        p.drawRoundedRect(row, 6, 6);
        const QPointF badge(row.left() + 24, row.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(badge, 15, 15);
        p.setPen(Qt::white);
        p.setFont(font(14, true));
        p.drawText(QRectF(badge.x() - 15, badge.y() - 15, 30, 30), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(kInk);
        p.setFont(font(17));
        // The text runs from x = 90 to 590 and wraps there, ahead of the points column at 600.
        p.drawText(QRectF(row.left() + 50, row.top(), 500, row.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QString::fromLatin1(station.steps[i]));
        // A step is worth one point, which is why the total further down can simply be the number
        // of steps. Giving steps different values would require a real sum there.
        p.drawText(QRectF(600, row.top(), 80, row.height()), Qt::AlignCenter, QStringLiteral("1"));
        p.setPen(QPen(QColor(150, 140, 128), 1));
        p.setBrush(Qt::white);
        // The box for the points awarded is 36 wide from x = 702, so its centre at 720 is the
        // middle of the column from 680 to 760.
        p.drawRect(QRectF(702, row.center().y() - 12, 36, 24));
    }

    // With ten steps this is y = 830, so the total line ends at 860, 20 units above the box for
    // the critical criteria. With fewer steps it moves up along with the table.
    const double foot = top + count * rowH + 10;
    p.setPen(kInk);
    p.setFont(font(15, true));
    p.drawText(QRectF(40, foot, 560, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Total"));
    p.drawText(QRectF(600, foot, 80, 30), Qt::AlignCenter, QString::number(count));
    p.setPen(QPen(QColor(150, 140, 128), 1));
    p.setBrush(Qt::white);
    // Three units down centres the 24 unit box in the 30 unit line.
    p.drawRect(QRectF(702, foot + 3, 36, 24));

    const QRectF critical(40, 880, 720, 90);
    p.setPen(QPen(kRed, 1.5));
    p.setBrush(QColor(255, 246, 244));
    p.drawRoundedRect(critical, 8, 8);
    p.setPen(kRed);
    p.setFont(font(14, true));
    p.drawText(critical.adjusted(14, 6, -14, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Critical criteria"));
    p.setPen(kInk);
    p.setFont(font(13));
    // Starts 30 units below the top of the box, under the heading, and has 54 units of height for
    // two lines of 13 pixel text. A third criterion needs a taller box, which has just 30 units of
    // page left below it.
    p.drawText(critical.adjusted(14, 30, -14, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Failure to take or verbalize body substance isolation precautions.\n"
                              "Any action that endangers the patient, the crew or the candidate."));
    return img;
}

} // namespace

// Passes the functions themselves and does not call them, so no picture is painted here; the work
// happens when a job is run.
std::vector<PictureJob> questionPictures()
{
    return {
        {QStringLiteral("hydrant.jpg"), "JPG", hydrant},
        {QStringLiteral("ladder.jpg"), "JPG", ladder},
        {QStringLiteral("scba.jpg"), "JPG", scba},
        {QStringLiteral("extinguisher.jpg"), "JPG", extinguisher},
        {QStringLiteral("hose_coupling.jpg"), "JPG", hoseCoupling},
        {QStringLiteral("fire_triangle.jpg"), "JPG", fireTriangle},
    };
}

std::vector<PictureJob> skillSheets()
{
    std::vector<PictureJob> jobs;
    int number = 0;
    for (const Station &station : stations()) {
        // Counts before use, so the first station is number 1.
        ++number;
        jobs.push_back({QString::fromLatin1(station.file), "JPG",
                        [number, &station] { return skillSheet(number, station); }});
    }
    return jobs;
}

} // namespace resgen
