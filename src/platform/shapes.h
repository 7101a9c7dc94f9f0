#pragma once
// Vector shapes for the charts. A shape is a plain record of public fields
// that its builder sets directly; a group paints its shapes in the order they
// were added, later over earlier, and is drawn onto a Graphics with
// Graphics::DrawObject.
//
// Placement: rectangles, rounded rectangles, ovals, arcs, texts and pictures
// are placed by their centre point (X, Y); a figure keeps the position (0, 0)
// and its points are in the group's own coordinates, x to the right and y
// downwards. Opacity is a percentage, separate for the fill and the border
// (100 = opaque, 0 = invisible). A border of width 0 or opacity 0 is not drawn.
// Shapes are drawn without anti-aliasing, so that one-pixel lines stay one
// pixel wide; texts are smoothed.

#include <memory>
#include <string>
#include <vector>

#include "layout.h"

class QPainter;

namespace platform {

class Shape {
 public:
  virtual ~Shape() = default;

  double X = 0, Y = 0;
  // A negative width or height counts as its absolute value.
  double Width = 0, Height = 0;
  Color FillColor{0};
  double Fill = 100;  // fill opacity in percent
  Color BorderColor{0};
  double Border = 100;  // border opacity in percent
  double BorderWidth = 1;

  // Paints the shape with its position moved by (dx, dy).
  virtual void Paint(QPainter& p, double dx, double dy) const = 0;
};
using ShapePtr = std::shared_ptr<Shape>;

// Shapes painted in order; X and Y move every shape of the group.
class Group2D : public Shape {
 public:
  void Append(ShapePtr shape);
  // Inserts at a position: 0 is the back; the items from there on move up.
  // A position past the end appends.
  void Insert(int index, ShapePtr shape);
  int Count() const { return int(items_.size()); }
  ShapePtr Item(int index) const;
  void Paint(QPainter& p, double dx, double dy) const override;

 private:
  std::vector<ShapePtr> items_;
};
using Group2DPtr = std::shared_ptr<Group2D>;

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(const PointF& a, const PointF& b) { return a.x == b.x && a.y == b.y; }
};

// A polygon made of line segments; it closes from its last point back to its
// first. A segment that starts where the last one ended adds one corner.
class FigureShape : public Shape {
 public:
  void AddLine(double x1, double y1, double x2, double y2);
  const std::vector<PointF>& Points() const { return points_; }
  void Paint(QPainter& p, double dx, double dy) const override;

 private:
  std::vector<PointF> points_;
};

class RectShape : public Shape {
 public:
  void Paint(QPainter& p, double dx, double dy) const override;
};

// CornerWidth and CornerHeight are the size of the oval that rounds each corner.
class RoundRectShape : public Shape {
 public:
  double CornerWidth = 0, CornerHeight = 0;
  void Paint(QPainter& p, double dx, double dy) const override;
};

class OvalShape : public Shape {
 public:
  void Paint(QPainter& p, double dx, double dy) const override;
};

// A pie slice of the oval Width by Height centred on (X, Y). Angles are in
// radians from the positive x axis, growing clockwise on the screen; a
// negative ArcAngle sweeps the other way.
class ArcShape : public Shape {
 public:
  double StartAngle = 0;
  double ArcAngle = 0;
  void Paint(QPainter& p, double dx, double dy) const override;
};

// A text centred on (X, Y) in FillColor at the Fill opacity, TextSize pixels
// high in the system typeface, turned by Rotation radians (clockwise on the
// screen) about its centre.
class StringShape : public Shape {
 public:
  std::string Text;
  double TextSize = 12;
  bool Bold = false;
  double Rotation = 0;
  void Paint(QPainter& p, double dx, double dy) const override;
};

// The source area of a picture drawn into Width by Height centred on (X, Y)
// at the Fill opacity. A new shape shows the whole picture at its own size.
class PixmapShape : public Shape {
 public:
  explicit PixmapShape(PicturePtr picture);
  PicturePtr Image() const { return picture_; }
  double SourceLeft = 0, SourceTop = 0, SourceWidth = 0, SourceHeight = 0;
  void Paint(QPainter& p, double dx, double dy) const override;

 private:
  PicturePtr picture_;
};

}  // namespace platform
