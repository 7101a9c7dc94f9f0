/*
 * Supplies the drawing pieces that picture generators combine: seeded random numbers, colour
 * ramps, grey texture, and shapes painted through QPainter. Randomness flows one way: a seed
 * starts an Rng, noise() turns its draws into a grey image, and colorize() or grain() turns such
 * an image into colour. settleForText() works on finished pixels instead: it measures an area in
 * linear light and rewrites it in place. The painting functions leave the painter's state as they
 * found it, so what a caller sees depends on the order of calls alone.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen {

// Three xor-shifts scramble the state, and the new state is also the result. Zero would map to
// zero for ever, which is why the constructor replaces a zero seed; from a non-zero state the
// result is never 0. With state 1 the steps give 8193, 8193 and then 270369. Changing a shift
// changes the pictures made from a given seed.
std::uint32_t Rng::next()
{
    std::uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// Drops the low 8 bits and divides the other 24 by 2^24, so the largest result is 1 - 2^-24 and
// 1.0 itself cannot occur.
double Rng::unit() { return (next() >> 8) / double(1u << 24); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

// With n of zero or less it returns 0 without drawing a number, so the sequence does not advance.
// Otherwise the remainder keeps the result below n.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }

// Blends the four 8-bit channels, alpha included, each rounded to the nearest whole value. A t
// outside 0 to 1 is pulled to the nearer end; a channel going from 100 to 200 at t = 0.25 gives
// 125.
QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// Expects the stops in ascending order, since the first stop at or above t ends the search. Before
// the first stop and after the last one the end colours hold. Two stops at the same position make
// a hard step: t exactly there takes the earlier colour, anything just above moves on from the
// later one.
QColor rampAt(const ColorStops &stops, double t)
{
    if (stops.empty())
        return Qt::black;
    if (t <= stops.front().first)
        return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            const double local = span > 0 ? (t - stops[i - 1].first) / span : 1.0;
            return mix(stops[i - 1].second, stops[i].second, local);
        }
    }
    return stops.back().second;
}

// Stacks grids of random greys, doubling the cell count with each octave, and returns a Grayscale8
// image that colorize() can read without converting. The size must not be empty, because the row
// count divides by the width; grain() checks that before it calls. Draws run octave by octave and
// row by row, so a different cell count changes the texture for the same seed.
QImage noise(QSize size, std::uint32_t seed, int baseCells, int octaves)
{
    Rng rng(seed);
    QImage acc(size, QImage::Format_RGB32);
    acc.fill(QColor(128, 128, 128));
    {
        // The inner block ends the painter before the image is converted further down.
        QPainter p(&acc);
        double weight = 1.0;
        double total = 0.0;
        for (int o = 0; o < octaves; ++o) {
            const int cx = std::max(2, baseCells << o);
            // Rows follow the picture's aspect ratio so that the cells come out about square: 8
            // columns on a 400 by 200 image give 4 rows. At least 2 cells each way leave something
            // to blend between.
            const int cy = std::max(2, int(std::lround(double(cx) * size.height() / size.width())));
            QImage cells(cx, cy, QImage::Format_Grayscale8);
            for (int y = 0; y < cy; ++y) {
                uchar *line = cells.scanLine(y);
                for (int x = 0; x < cx; ++x)
                    line[x] = uchar(rng.below(256));
            }
            total += weight;
            // Painting with opacity weight / total keeps a running weighted average. The octaves
            // go on at 1, then 1/3, then 1/7, which leaves them in the final mix as 4/7, 2/7 and
            // 1/7. The first one covers the grey fill completely.
            p.setOpacity(weight / total);
            p.drawImage(QRect(QPoint(0, 0), size),
                        cells.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            weight *= 0.5;
        }
    }
    // Averaging octaves flattens the contrast; stretch back to the full range.
    QImage grey = acc.convertToFormat(QImage::Format_Grayscale8);
    int lo = 255, hi = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            lo = std::min<int>(lo, line[x]);
            hi = std::max<int>(hi, line[x]);
        }
    }
    // A flat image has hi equal to lo and stays as it is, which also avoids dividing by zero.
    // Otherwise lo goes to 0 and hi to 255; with lo 80 and hi 180 a level of 130 becomes 127. The
    // clamp concerns table entries outside lo to hi, which no pixel looks up.
    if (hi > lo) {
        std::array<uchar, 256> lut{};
        for (int v = 0; v < 256; ++v)
            lut[v] = uchar(std::clamp((v - lo) * 255 / (hi - lo), 0, 255));
        for (int y = 0; y < grey.height(); ++y) {
            uchar *line = grey.scanLine(y);
            for (int x = 0; x < grey.width(); ++x)
                line[x] = lut[line[x]];
        }
    }
    return grey;
}

// Evaluates the ramp 256 times, once for each grey level, and then looks pixels up, so the cost of
// rampAt() does not grow with the picture. rgb() drops the alpha of the stops, so the result is
// opaque.
QImage colorize(const QImage &grey, const ColorStops &stops)
{
    const QImage src = grey.format() == QImage::Format_Grayscale8
                           ? grey
                           : grey.convertToFormat(QImage::Format_Grayscale8);
    std::array<QRgb, 256> lut{};
    for (int v = 0; v < 256; ++v)
        lut[v] = rampAt(stops, v / 255.0).rgb();
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const uchar *in = src.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            line[x] = lut[in[x]];
    }
    return out;
}

// Overlay leaves a picture nearly unchanged where the texture is mid-grey, lightens it where the
// texture is lighter and darkens it where it is darker. The cell count scales with the width, so
// cells stay about 7 pixels wide: the default 180 applies at 1280 pixels and becomes 56 at 400.
void grain(QPainter &p, const QRectF &rect, std::uint32_t seed, double opacity, int cells)
{
    const QSize size = rect.size().toSize();
    if (size.isEmpty())
        return;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Overlay);
    p.setOpacity(opacity);
    p.drawImage(rect.topLeft(), noise(size, seed, std::max(4, cells * size.width() / 1280), 2));
    p.restore();
}

QImage calm(const QImage &source, const QColor &tint, double amount)
{
    // Shrinking to a quarter and enlarging again blurs away fine detail. The floor of 1 keeps
    // pictures under 4 pixels wide or high from becoming empty. The tint then covers the result
    // with opacity `amount`: 0 leaves the blurred picture, 1 with an opaque tint hides it.
    const QSize small(std::max(1, source.width() / 4), std::max(1, source.height() / 4));
    QImage soft = source.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    QPainter p(&soft);
    p.setOpacity(amount);
    p.fillRect(soft.rect(), tint);
    return soft;
}

namespace {

// sRGB in and out of linear light, where luminance and contrast are defined.
const std::array<double, 256> &linearOf()
{
    // Built once on first use, so that converting a pixel costs three table reads instead of three
    // calls to pow().
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// Inverse of linearOf(), on a 0 to 255 scale but not rounded, so the caller can blend first and
// round once.
double toSrgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return 255.0 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}

struct Linear {
    double r, g, b;
    // The weights add up to 1, so a grey of value g has luminance g, and adding the same amount to
    // the three channels raises the luminance by that amount. withLuminance() relies on this.
    double luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

Linear linear(QRgb px)
{
    const auto &t = linearOf();
    return {t[qRed(px)], t[qGreen(px)], t[qBlue(px)]};
}

// Luminance limits for a contrast ratio (L1 + 0.05) / (L2 + 0.05) against
// white (luminance 1) and black (0).
double darkEnoughForWhite(double ratio) { return 1.05 / ratio - 0.05; }
// For a ratio of 4.5 white text needs a background luminance of at most about 0.183 and black text
// at least 0.175.
double lightEnoughForBlack(double ratio) { return 0.05 * ratio - 0.05; }

// The colour with luminance `target`, keeping its hue where it can: scaled,
// and what a saturated channel cannot take added or taken as grey.
Linear withLuminance(Linear c, double target)
{
    auto clip = [](Linear x) {
        return Linear{std::clamp(x.r, 0.0, 1.0), std::clamp(x.g, 0.0, 1.0), std::clamp(x.b, 0.0, 1.0)};
    };
    const double l = c.luminance();
    // Near black there is no hue to scale and the division would blow up, so such a colour gets
    // its luminance purely as grey. Scaling down never clips: red with luminance 0.2126 brought to
    // 0.1 becomes 0.47 red, and nothing is left to add.
    if (l > 1e-4)
        c = clip({c.r * target / l, c.g * target / l, c.b * target / l});
    const double rest = target - c.luminance();
    return clip({c.r + rest, c.g + rest, c.b + rest});
}

// A soft limit: values on the near side of `knee` stay, values beyond it
// approach `limit` without reaching past it, with no kink at the knee.
double softLimit(double v, double knee, double limit)
{
    // The sign of span carries the direction, so one formula presses values down to an upper limit
    // or up to a lower one. The slope at the knee is 1, which joins the two pieces smoothly. With
    // knee 0.11 and limit 0.183, a value of 0.2 becomes about 0.16 and 1.0 ends just under 0.183.
    const double span = limit - knee;
    if (span == 0.0 || (v - knee) / span <= 0.0)
        return v;
    return knee + span * (1.0 - std::exp(-(v - knee) / span));
}

} // namespace

// Works in two passes: the first reads the luminance of the area and returns early if it already
// fits, the second rewrites the area and the feathered ring around it. The image must be in a
// format whose setPixel() takes a colour rather than a palette index. Rewritten pixels become
// opaque, as qRgb() sets full alpha.
void settleForText(QImage &img, const QRect &area, TextInk ink, int feather)
{
    const QRect inside = area & img.rect();
    if (inside.isEmpty())
        return;
    // 4.5 to 1 for one text colour; a middle tone cannot give both white and
    // black that much, so an area for either aims at about 3.6 to 1 for both.
    const double single = 4.5, both = 3.6;
    double low = 0.0, high = 1.0;
    switch (ink) {
    case TextInk::White: high = darkEnoughForWhite(single); break;
    case TextInk::Black: low = lightEnoughForBlack(single); break;
    case TextInk::Either:
        low = lightEnoughForBlack(both);
        high = darkEnoughForWhite(both);
        break;
    }

    std::vector<double> lums;
    lums.reserve(std::size_t(inside.width()) * std::size_t(inside.height()));
    Linear sum{0, 0, 0};
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const Linear c = linear(img.pixel(x, y));
            lums.push_back(c.luminance());
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    }
    // The area's own hue, which strongly toned pixels lean towards, so that
    // a white blossom darkened in a pink sky turns deep pink, not grey.
    const double sumLuminance = std::max(sum.luminance(), 1e-6);
    // Dividing by its own luminance gives the average colour a luminance of 1, so hue times target
    // has luminance target. The floor above keeps an all-black area from dividing by zero.
    const Linear hue{sum.r / sumLuminance, sum.g / sumLuminance, sum.b / sumLuminance};
    std::sort(lums.begin(), lums.end());
    // Takes the 2nd and 98th percentiles, so a few stray specks do not trigger a change: of 10000
    // sorted values these are numbers 200 and 9799. With fewer than 50 values they are the plain
    // minimum and maximum.
    const double darkest = lums[lums.size() / 50], brightest = lums[lums.size() - 1 - lums.size() / 50];
    if (darkest >= low && brightest <= high)
        return;

    // Tones inside the band stay; brighter and darker ones are pressed softly
    // towards its edges, so shapes stay visible, only quieter.
    const double upperKnee = high - 0.4 * (high - low);
    const double lowerKnee = std::min(upperKnee, low + 0.25 * (high - low));
    auto settle = [&](Linear c) {
        const double l = c.luminance();
        double target = l;
        // One-sided inks apply one limit. For either ink both run, and a tone pressed from above
        // stays over the upper knee, so the second limit leaves it alone.
        if (ink != TextInk::Black)
            target = softLimit(target, upperKnee, high);
        if (ink != TextInk::White)
            target = softLimit(target, lowerKnee, low);
        if (target == l)
            return c;
        // The further a tone moves, the more it takes on the area's hue, up to 70 percent. White
        // pressed from luminance 1 to 0.18 leans by about 0.57, while a tone barely past the knee
        // keeps its own colour.
        const double change = std::min(1.0, std::abs(target - l) / std::max(l, target)) * 0.7;
        const double k = l > 1e-4 ? target / l : 0.0;
        const Linear leaned{c.r * k + (hue.r * target - c.r * k) * change, c.g * k + (hue.g * target - c.g * k) * change,
                            c.b * k + (hue.b * target - c.b * k) * change};
        return withLuminance(leaned, target);
    };

    const QRect reach = area.adjusted(-feather, -feather, feather, feather) & img.rect();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        for (int x = reach.left(); x <= reach.right(); ++x) {
            const int dx = std::max({area.left() - x, 0, x - area.right()});
            const int dy = std::max({area.top() - y, 0, y - area.bottom()});
            const double d = std::hypot(dx, dy);
            // Pixels of the area itself have distance 0, and the second condition keeps them in
            // the loop even when feather is 0.
            if (d >= feather && d > 0)
                continue;
            const double t = feather > 0 ? d / feather : 0.0;
            // A smoothstep falloff that is flat at both ends, so neither edge of the ring shows:
            // with feather 20 the weight is 0.84 at 5 pixels and 0.5 at 10.
            const double weight = 1.0 - t * t * (3 - 2 * t);
            const QRgb old = img.pixel(x, y);
            const Linear c = settle(linear(old));
            // Blends in sRGB bytes. A tone that settle() did not touch converts back to its own
            // byte.
            auto blend = [weight](int was, double now) { return int(std::lround(was + (toSrgb(now) - was) * weight)); };
            img.setPixel(x, y, qRgb(blend(qRed(old), c.r), blend(qGreen(old), c.g), blend(qBlue(old), c.b)));
        }
    }
}

void fillVertical(QPainter &p, const QRectF &rect, const ColorStops &stops)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    p.fillRect(rect, g);
}

void glow(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    QRadialGradient g(centre, radius);
    QColor clear = colour;
    // The outer stop keeps the colour and loses just its alpha, so the glow fades out at the
    // radius without a visible rim or a shift in hue.
    clear.setAlpha(0);
    g.setColorAt(0.0, colour);
    g.setColorAt(1.0, clear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QFont font(double pixelSize, bool bold, bool serif)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Pixel sizes keep the layout independent of the screen's DPI, and Qt rejects sizes below 1.
    // The style hint above steers the substitute when the named family is missing.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    return f;
}

// Turns the flags into a baseline position and draws the text as a path. The text is neither
// wrapped nor clipped to the box, and flags without an alignment mean left and top.
void outlinedText(QPainter &p, const QRectF &box, int flags, const QString &text, const QFont &f,
                  const QBrush &fill, const QColor &outline, double outlineWidth)
{
    const QFontMetricsF fm(f);
    const double width = fm.horizontalAdvance(text);
    double x = box.left();
    if (flags & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (flags & Qt::AlignRight)
        x = box.right() - width;
    double y = box.top() + fm.ascent();
    // Centres the span from ascent to descent, not the baseline: ascent 20 and descent 6 put the
    // baseline 7 below the centre, so the text reaches 13 either way.
    if (flags & Qt::AlignVCenter)
        y = box.center().y() + (fm.ascent() - fm.descent()) / 2;
    else if (flags & Qt::AlignBottom)
        y = box.bottom() - fm.descent();

    QPainterPath path;
    path.addText(QPointF(x, y), f, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke straddles the contour and the fill goes on afterwards, so with an opaque fill
    // just the outer half of outlineWidth remains visible and the letters keep their weight.
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Closed flame shape with its base centred on the origin and its tip at (s, -h), since y grows
// downwards. The last curve rounds the base to 0.11 w below the origin.
static QPainterPath tongue(double w, double h, double s)
{
    QPainterPath path;
    path.moveTo(-w / 2, 0);
    path.cubicTo(-w / 2, -h * 0.35, -w * 0.12 + s * 0.3, -h * 0.55, s, -h);
    path.cubicTo(w * 0.22 + s * 0.3, -h * 0.62, w / 2, -h * 0.35, w / 2, 0);
    path.quadTo(0, w * 0.22, -w / 2, 0);
    return path;
}

// Layers a pale core, half as wide and 60 percent as high, over a red and orange body. Both
// gradients run from base to tip and end fully transparent, so the tips dissolve. The core's sway
// shrinks with its height, which keeps it leaning along the same line.
void drawFlame(QPainter &p, QPointF base, double width, double height, double sway, bool additive, double strength)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(base);
    p.setPen(Qt::NoPen);
    if (additive)
        p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Replaces the opacity the caller may have set instead of multiplying with it; restore()
    // brings the caller's value back.
    p.setOpacity(std::clamp(strength, 0.0, 1.0));

    QLinearGradient outer(0, 0, sway, -height);
    outer.setColorAt(0.0, QColor(255, 200, 60, 230));
    outer.setColorAt(0.35, QColor(255, 120, 20, 210));
    outer.setColorAt(0.75, QColor(200, 40, 0, 150));
    outer.setColorAt(1.0, QColor(120, 0, 0, 0));
    p.setBrush(outer);
    p.drawPath(tongue(width, height, sway));

    QLinearGradient inner(0, 0, sway * 0.6, -height * 0.6);
    inner.setColorAt(0.0, QColor(255, 255, 225, 240));
    inner.setColorAt(0.45, QColor(255, 225, 90, 200));
    inner.setColorAt(1.0, QColor(255, 150, 30, 0));
    p.setBrush(inner);
    p.drawPath(tongue(width * 0.5, height * 0.6, sway * 0.6));
    p.restore();
}

void drawQuill(QPainter &p, QPointF nib, QPointF tip, double vaneWidth, const QColor &vane,
               const QColor &shaft)
{
    const QPointF d = tip - nib;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF n(-d.y() / len, d.x() / len);
    // The shaft bows slightly; the vane rises quickly from the bare quill and
    // ends in a rounded tip.
    const double bow = vaneWidth * 0.35;
    // Maps t from 0 at the nib to 1 at the tip onto the bowed shaft. The sine is zero at both
    // ends, so the curve still starts and ends on the given points.
    auto at = [&](double t) { return nib + d * t + n * (bow * std::sin(kPi * t)); };
    // Width of the vane on its broad side: nothing up to t = 0.22, full rise by about 0.36, and
    // from about 0.65 a quarter ellipse down to zero at the tip. At t = 0.61 it is 0.9 of
    // vaneWidth.
    auto wideSide = [&](double t) {
        if (t < 0.22)
            return 0.0;
        const double u = (t - 0.22) / 0.78;
        const double rise = std::sqrt(std::min(1.0, u / 0.18));
        const double over = (u - 0.55) / 0.45;
        const double fall = u < 0.55 ? 1.0 : std::sqrt(std::max(0.0, 1.0 - over * over));
        return vaneWidth * rise * fall * (1.0 - 0.2 * u);
    };
    auto narrowSide = [&](double t) { return 0.55 * wideSide(t); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.moveTo(at(0.22));
    for (int i = 1; i <= 40; ++i) {
        const double t = 0.22 + 0.78 * i / 40.0;
        outline.lineTo(at(t) + n * wideSide(t));
    }
    // Returns along the narrow side. Both widths are zero at t = 0.22, so the outline closes on
    // its starting point.
    for (int i = 40; i >= 0; --i) {
        const double t = 0.22 + 0.78 * i / 40.0;
        outline.lineTo(at(t) - n * narrowSide(t));
    }
    outline.closeSubpath();

    QLinearGradient g(at(0.6) - n * vaneWidth * 0.6, at(0.6) + n * vaneWidth);
    g.setColorAt(0.0, vane.darker(130));
    g.setColorAt(0.45, vane);
    g.setColorAt(1.0, vane.lighter(135));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(outline);

    // Barbs: fine strokes sweeping from the shaft towards the tip.
    QColor barb = vane.darker(150);
    barb.setAlpha(110);
    p.setPen(QPen(barb, std::max(0.6, vaneWidth / 60.0)));
    for (int i = 0; i < 46; ++i) {
        const double t = 0.24 + 0.72 * i / 46.0;
        // The last barbs would run past the tip, 0.944 + 0.07 being above 1, so they are clamped
        // to it. The factor 0.97 below keeps strokes just inside the outline.
        const double t2 = std::min(1.0, t + 0.07);
        p.drawLine(at(t), at(t2) + n * wideSide(t2) * 0.97);
        p.drawLine(at(t), at(t2) - n * narrowSide(t2) * 0.97);
    }
    // A couple of splits in the vane make it read as a feather.
    p.setPen(QPen(vane.lighter(160), std::max(1.0, vaneWidth / 30.0)));
    for (double t : {0.48, 0.71}) {
        const double t2 = t + 0.08;
        p.drawLine(at(t) + n * wideSide(t) * 0.2, at(t2) + n * wideSide(t2));
    }

    // Shaft, thick at the nib and thinning towards the tip.
    const double base = std::max(1.5, vaneWidth / 9.0);
    QPainterPath spine;
    spine.moveTo(at(0.0) + n * base * 0.5);
    for (int i = 1; i <= 30; ++i) {
        const double t = i / 30.0;
        spine.lineTo(at(t) + n * base * 0.5 * (1.0 - t));
    }
    // Starts at 29 because the shaft has no width at t = 1, where both sides share one point.
    for (int i = 29; i >= 0; --i) {
        const double t = i / 30.0;
        spine.lineTo(at(t) - n * base * 0.5 * (1.0 - t));
    }
    spine.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(shaft);
    p.drawPath(spine);

    // Cut nib.
    QPainterPath point;
    // The cut point reaches 3 times base beyond `nib`: with a vaneWidth of 90 the base is 10 and
    // the drawing extends 30 further.
    point.moveTo(nib - d / len * base * 3.0);
    point.lineTo(at(0.0) + n * base * 0.7 + d / len * base * 2.0);
    point.lineTo(at(0.0) - n * base * 0.7 + d / len * base * 2.0);
    point.closeSubpath();
    p.setBrush(shaft.darker(200));
    p.drawPath(point);
    p.restore();
}

// Sizes and offsets are fractions of w around c, so the helmet scales as a whole. Brim, dome,
// ribs, shield and flame go on in that order, each over the one before.
void drawHelmet(QPainter &p, QPointF c, double w, const QColor &shell, const QColor &shield)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Brim, wider at the back, seen slightly from above.
    const QRectF brim(c.x() - w * 0.5, c.y() + w * 0.1, w, w * 0.3);
    QLinearGradient brimFill(brim.topLeft(), brim.bottomLeft());
    brimFill.setColorAt(0.0, shell.darker(150));
    brimFill.setColorAt(0.5, shell.darker(115));
    brimFill.setColorAt(1.0, shell.darker(220));
    p.setBrush(brimFill);
    p.drawEllipse(brim);
    p.setPen(QPen(shell.lighter(140), w * 0.012));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so 200 to 340
    // degrees highlights the lower, front edge of the brim.
    p.drawArc(brim.adjusted(w * 0.02, w * 0.02, -w * 0.02, -w * 0.02), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);

    // Dome.
    const QRectF domeBox(c.x() - w * 0.34, c.y() - w * 0.34, w * 0.68, w * 0.96);
    QPainterPath dome;
    dome.moveTo(domeBox.left(), domeBox.center().y());
    // The negative sweep takes the arc from the left over the top to the right; the curve after it
    // closes the dome with a slightly sagging lower edge.
    dome.arcTo(domeBox, 180, -180);
    dome.quadTo(c.x(), domeBox.center().y() + w * 0.08, domeBox.left(), domeBox.center().y());
    QRadialGradient domeFill(QPointF(c.x() - w * 0.12, c.y() - w * 0.2), w * 0.55);
    domeFill.setColorAt(0.0, shell.lighter(165));
    domeFill.setColorAt(0.35, shell);
    domeFill.setColorAt(1.0, shell.darker(190));
    p.setBrush(domeFill);
    p.drawPath(dome);

    // Ribs over the dome and the centre comb.
    p.setBrush(Qt::NoBrush);
    QColor rib = shell.darker(160);
    rib.setAlpha(170);
    for (double k : {-0.62, -0.3, 0.3, 0.62}) {
        QPainterPath r;
        r.moveTo(c.x() + k * w * 0.34, domeBox.center().y() + w * 0.03);
        r.quadTo(c.x() + k * w * 0.3, c.y() - w * 0.25, c.x() + k * w * 0.05, domeBox.top() + w * 0.02);
        p.setPen(QPen(rib, w * 0.012, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(r);
    }
    p.setPen(QPen(shell.lighter(130), w * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), domeBox.top() + w * 0.01), QPointF(c.x(), c.y() - w * 0.12));

    // Front shield with a small flame badge.
    const double sw = w * 0.3, sh = w * 0.34;
    const QPointF st(c.x(), c.y() - w * 0.14);
    QPainterPath badge;
    badge.moveTo(st.x() - sw / 2, st.y() + sh * 0.08);
    badge.quadTo(st.x() - sw * 0.25, st.y() - sh * 0.08, st.x(), st.y());
    badge.quadTo(st.x() + sw * 0.25, st.y() - sh * 0.08, st.x() + sw / 2, st.y() + sh * 0.08);
    badge.quadTo(st.x() + sw * 0.5, st.y() + sh * 0.7, st.x(), st.y() + sh);
    badge.quadTo(st.x() - sw * 0.5, st.y() + sh * 0.7, st.x() - sw / 2, st.y() + sh * 0.08);
    QLinearGradient badgeFill(st, st + QPointF(0, sh));
    badgeFill.setColorAt(0.0, shield.lighter(130));
    badgeFill.setColorAt(1.0, shield.darker(140));
    p.setBrush(badgeFill);
    p.setPen(QPen(shield.darker(220), w * 0.012));
    p.drawPath(badge);
    p.restore();
    // Called after restore() because drawFlame() saves its own state. The flame covers the shield
    // from 18 to 78 percent of its height.
    drawFlame(p, QPointF(st.x(), st.y() + sh * 0.78), sw * 0.42, sh * 0.6, sw * 0.04, false);
}

void drawLadder(QPainter &p, QPointF from, QPointF to, double width, int rungs, const QColor &colour)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0 || rungs < 1)
        return;
    // n already holds half the width, so plus and minus n give the two rails.
    const QPointF n = QPointF(-d.y() / len, d.x() / len) * (width / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double rail = std::max(2.0, width * 0.12);
    p.setPen(QPen(colour.darker(130), rail * 0.7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < rungs; ++i) {
        // Rungs sit in the middle of equal sections, so none falls on an end: four rungs lie at
        // 0.125, 0.375, 0.625 and 0.875. The rails drawn later cover their ends.
        const double t = (i + 0.5) / rungs;
        p.drawLine(from + d * t + n, from + d * t - n);
    }
    p.setPen(QPen(colour, rail, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + n, to + n);
    p.drawLine(from - n, to - n);
    p.setPen(QPen(colour.lighter(150), rail * 0.3, Qt::SolidLine, Qt::RoundCap));
    // Offsets of 1.05 and -0.95 shift both highlights to the same side of their rails, as if lit
    // from one direction.
    p.drawLine(from + n * 1.05, to + n * 1.05);
    p.drawLine(from - n * 0.95, to - n * 0.95);
    p.restore();
}

} // namespace resgen
