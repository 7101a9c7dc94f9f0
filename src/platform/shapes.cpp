/*
 * Draws the chart shapes by turning their public fields into QPainter calls. A group passes its
 * own position down as an added offset, so nested groups add up. The box-like shapes share one
 * helper that finds the rectangle around the centre, and another that sets pen and brush before
 * drawing. Those settings stay on the painter, so each shape sets what it needs and relies on
 * nothing left by the one before.
 */
#include "shapes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "picture.h"
#include "text.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor WithOpacity(Color c, double percent) {
  double a = std::clamp(percent, 0.0, 100.0) / 100.0;
  // Percent becomes Qt's 0 to 255 alpha: 50 gives 127.5, rounded to 128.
  return QColor(c.Red(), c.Green(), c.Blue(), int(std::lround(a * 255)));
}

// The rectangle of a shape placed by its centre.
QRectF CentredRect(const Shape& s, double dx, double dy) {
  double w = std::fabs(s.Width), h = std::fabs(s.Height);
  return QRectF(s.X + dx - w / 2, s.Y + dy - h / 2, w, h);
}

// Pen and brush from the shape's border and fill; a zero opacity or width
// leaves that part out.
void UseColours(QPainter& p, const Shape& s, bool fill = true) {
  // The width needs its own test because Qt draws a pen of width 0 as a one-pixel line.
  if (s.Border > 0 && s.BorderWidth > 0) {
    QPen pen(WithOpacity(s.BorderColor, s.Border));
    pen.setWidthF(s.BorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (fill && s.Fill > 0)
    p.setBrush(WithOpacity(s.FillColor, s.Fill));
  else
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// ------------------------------------------------------------------ group

void Group2D::Append(ShapePtr shape) { items_.push_back(std::move(shape)); }

void Group2D::Insert(int index, ShapePtr shape) {
  // A negative index goes to the back, one past the end appends.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, std::move(shape));
}

ShapePtr Group2D::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[size_t(index)];
}

// A group at X 10 inside one at X 100 paints its shapes 110 to the right. Null entries are
// skipped.
void Group2D::Paint(QPainter& p, double dx, double dy) const {
  for (const ShapePtr& s : items_)
    if (s) s->Paint(p, dx + X, dy + Y);
}

// ------------------------------------------------------------------ figure

void FigureShape::AddLine(double x1, double y1, double x2, double y2) {
  PointF a{x1, y1}, b{x2, y2};
  // The start is added only when it differs from the last point: (0,0)-(10,0) then (10,0)-(10,5)
  // store three points. The comparison is exact, and a segment starting elsewhere is joined to the
  // last point by an extra edge.
  if (points_.empty() || !(points_.back() == a)) points_.push_back(a);
  points_.push_back(b);
}

void FigureShape::Paint(QPainter& p, double dx, double dy) const {
  if (points_.empty()) return;
  QPolygonF poly;
  for (const PointF& pt : points_) poly << QPointF(pt.x + X + dx, pt.y + Y + dy);
  // Two points enclose no area, so only the border is drawn.
  UseColours(p, *this, points_.size() > 2);
  p.drawPolygon(poly, Qt::WindingFill);
}

// ------------------------------------------------------------------ boxes

void RectShape::Paint(QPainter& p, double dx, double dy) const {
  UseColours(p, *this);
  p.drawRect(CentredRect(*this, dx, dy));
}

void RoundRectShape::Paint(QPainter& p, double dx, double dy) const {
  QRectF r = CentredRect(*this, dx, dy);
  UseColours(p, *this);
  // The corner oval's size is halved into a radius and held to half the side: a CornerWidth of 20
  // on a shape 12 wide gives 6.
  double rx = std::clamp(CornerWidth / 2, 0.0, r.width() / 2);
  double ry = std::clamp(CornerHeight / 2, 0.0, r.height() / 2);
  if (rx > 0 && ry > 0)
    p.drawRoundedRect(r, rx, ry);
  else
    p.drawRect(r);
}

void OvalShape::Paint(QPainter& p, double dx, double dy) const {
  UseColours(p, *this);
  p.drawEllipse(CentredRect(*this, dx, dy));
}

void ArcShape::Paint(QPainter& p, double dx, double dy) const {
  QRectF r = CentredRect(*this, dx, dy);
  // Qt counts degrees anticlockwise; ours grow clockwise on the screen.
  double start = -StartAngle * 180 / kPi, sweep = -ArcAngle * 180 / kPi;
  QPainterPath path;
  path.moveTo(r.center());
  // Since the path stands at the centre, arcTo first draws a straight edge to the arc's start, and
  // closing adds the edge back. Start 0 with an ArcAngle of pi/2 sweeps -90 degrees, from the
  // right down to the bottom.
  path.arcTo(r, start, sweep);
  path.closeSubpath();
  UseColours(p, *this);
  p.drawPath(path);
}

// ------------------------------------------------------------------ text

void StringShape::Paint(QPainter& p, double dx, double dy) const {
  if (Text.empty() || Fill <= 0) return;
  QFont f = QGuiApplication::font();
  // Small sizes are the chart's own choice; a size beyond reason (or not a
  // number) must not reach the conversion.
  f.setPixelSize(TextSize > 1 ? int(std::lround(std::min(TextSize, kLargestTextSize))) : 1);
  f.setBold(Bold);
  p.setFont(f);
  p.setPen(WithOpacity(FillColor, Fill));
  QString s = QString::fromStdString(Text);
  // Measured with the same font and alignment as the drawing below, so the box fits the text.
  QRectF box = QFontMetricsF(f).boundingRect(QRectF(), Qt::AlignCenter, s);
  p.save();
  // Moving the origin to the text's centre before rotating makes it turn about that centre; the
  // other order would swing it around the painter's origin.
  p.translate(X + dx, Y + dy);
  if (Rotation != 0) p.rotate(Rotation * 180 / kPi);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.drawText(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()), Qt::AlignCenter, s);
  p.restore();
}

// ------------------------------------------------------------------ picture

PixmapShape::PixmapShape(PicturePtr picture) : picture_(std::move(picture)) {
  // Without a picture the sizes stay 0 and no image is painted.
  if (picture_) {
    Width = SourceWidth = picture_->Width();
    Height = SourceHeight = picture_->Height();
  }
}

void PixmapShape::Paint(QPainter& p, double dx, double dy) const {
  QRectF r = CentredRect(*this, dx, dy);
  if (picture_ && Fill > 0) {
    p.save();
    // Set between save and restore, so that the picture's opacity doesn't also weaken the border
    // drawn afterwards.
    p.setOpacity(std::min(Fill, 100.0) / 100.0);
    p.drawImage(r, picture_->image(), QRectF(SourceLeft, SourceTop, SourceWidth, SourceHeight));
    p.restore();
  }
  // No brush, as a fill would cover the picture just drawn.
  UseColours(p, *this, false);
  if (p.pen().style() != Qt::NoPen) p.drawRect(r);
}

}  // namespace platform
