// Small drawing toolkit shared by the picture generators: a seeded random
// source (so every build produces the same bytes), texture noise, colour
// ramps and a few shapes that several pictures reuse.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace resgen {

inline constexpr double kPi = std::numbers::pi;

// xorshift32: tiny, fast and identical on every platform.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    double unit();                        // [0, 1)
    double range(double lo, double hi);   // [lo, hi)
    int below(int n);                     // [0, n)

private:
    std::uint32_t state_;
};

using ColorStops = std::vector<std::pair<double, QColor>>;

QColor mix(const QColor &a, const QColor &b, double t);
QColor rampAt(const ColorStops &stops, double t);

// Grey fractal noise (RGB32), built from upscaled random grids so that the
// smoothing is done by Qt's optimised scaler rather than per pixel here.
QImage noise(QSize size, std::uint32_t seed, int baseCells, int octaves);

// Maps the grey level of every pixel through a colour ramp.
QImage colorize(const QImage &grey, const ColorStops &stops);

// Blends an overlay texture over a rectangle, keeping the picture's hues.
void grain(QPainter &p, const QRectF &rect, std::uint32_t seed, double opacity, int cells = 180);

// A lighter, calmer copy of a picture: softened and washed towards a tint.
QImage calm(const QImage &source, const QColor &tint, double amount);

// The text colour that a window lays over part of a picture: white, black, or
// either of them (a window that shows white labels at first and black ones
// later over the same picture).
enum class TextInk { White, Black, Either };

// Presses the tones of the area that are too bright for white text, too dark
// for black text, or either, softly into the band where the text reads, and
// leaves the others; an area that is fine already stays as it is. The change
// fades out over `feather` pixels around the area, so it looks like a shade,
// not a patch.
void settleForText(QImage &img, const QRect &area, TextInk ink, int feather);

void fillVertical(QPainter &p, const QRectF &rect, const ColorStops &stops);
void glow(QPainter &p, QPointF centre, double radius, const QColor &colour);

QFont font(double pixelSize, bool bold = false, bool serif = false);

// Text with a dark outline so it stays readable on busy backgrounds.
void outlinedText(QPainter &p, const QRectF &box, int flags, const QString &text,
                  const QFont &f, const QBrush &fill, const QColor &outline, double outlineWidth);

// Shared motifs.
// `strength` scales the flame's opacity; additive flames brighten what they overlap.
void drawFlame(QPainter &p, QPointF base, double width, double height, double sway, bool additive,
               double strength = 1.0);
void drawQuill(QPainter &p, QPointF nib, QPointF tip, double vaneWidth, const QColor &vane,
               const QColor &shaft);
void drawHelmet(QPainter &p, QPointF centre, double width, const QColor &shell,
                const QColor &shield);
void drawLadder(QPainter &p, QPointF from, QPointF to, double width, int rungs, const QColor &colour);

} // namespace resgen
