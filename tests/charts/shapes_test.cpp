// The vector shapes, drawn into pictures and probed pixel by pixel.

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/shapes.h"

using namespace platform;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A white 24-bit picture with the shape drawn at (dx, dy).
std::shared_ptr<Picture> Render(const Shape& s, int w = 60, int h = 60, double dx = 0, double dy = 0) {
  auto pic = std::make_shared<Picture>(w, h, 24);
  auto g = pic->NewGraphics();
  g->DrawObject(s, dx, dy);
  return pic;
}

template <class T>
std::shared_ptr<T> Box(double x, double y, double w, double h, Color fill) {
  auto s = std::make_shared<T>();
  s->X = x;
  s->Y = y;
  s->Width = w;
  s->Height = h;
  s->FillColor = fill;
  s->Border = 0;
  return s;
}

const Color kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);

TEST(Shapes, FillOpacityInPercentWithHundredOpaque) {
  struct Case {
    double fill;
    Color expected;
  } cases[] = {{100, kRed}, {0, kWhite}, {150, kRed}};
  for (const Case& c : cases) {
    auto r = Box<RectShape>(20, 20, 10, 10, kRed);
    r->Fill = c.fill;
    EXPECT_EQ(Render(*r)->Pixel(20, 20), c.expected) << "fill " << c.fill;
  }
  auto half = Box<RectShape>(20, 20, 10, 10, kRed);
  half->Fill = 50;
  Color p = Render(*half)->Pixel(20, 20);
  EXPECT_EQ(p.Red(), 255);
  EXPECT_NEAR(p.Green(), 128, 2);
  EXPECT_NEAR(p.Blue(), 128, 2);
}

TEST(Shapes, BoxesArePlacedByTheirCentre) {
  // 10 by 6 centred on (20, 30): columns 15..24, rows 27..32.
  for (int kind = 0; kind < 3; ++kind) {
    ShapePtr s = kind == 0 ? ShapePtr(Box<RectShape>(20, 30, 10, 6, kBlue))
                 : kind == 1 ? ShapePtr(Box<RoundRectShape>(20, 30, 10, 6, kBlue))
                             : ShapePtr(Box<OvalShape>(20, 30, 10, 6, kBlue));
    auto pic = Render(*s);
    EXPECT_EQ(pic->Pixel(20, 30), kBlue) << kind;
    EXPECT_EQ(pic->Pixel(13, 30), kWhite) << kind;
    EXPECT_EQ(pic->Pixel(26, 30), kWhite) << kind;
    EXPECT_EQ(pic->Pixel(20, 25), kWhite) << kind;
    EXPECT_EQ(pic->Pixel(20, 34), kWhite) << kind;
  }
  // A negative height counts as its size: a bar hanging below a line.
  auto hanging = Box<RectShape>(20, 30, 10, -6, kBlue);
  EXPECT_EQ(Render(*hanging)->Pixel(20, 30), kBlue);
  // The target's offset moves the shape.
  EXPECT_EQ(Render(*Box<RectShape>(20, 30, 10, 6, kBlue), 60, 60, 10, 5)->Pixel(30, 35), kBlue);
}

TEST(Shapes, BordersNeedWidthAndOpacity) {
  auto framed = [](double width, double opacity) {
    auto r = Box<RectShape>(30, 30, 20, 20, kWhite);
    r->BorderColor = kBlue;
    r->BorderWidth = width;
    r->Border = opacity;
    return Render(*r)->Pixel(20, 30);  // on the left edge
  };
  EXPECT_EQ(framed(1, 100), kBlue);
  EXPECT_EQ(framed(0, 100), kWhite);
  EXPECT_EQ(framed(1, 0), kWhite);
}

TEST(Shapes, RoundedCornersLeaveTheCornerOut) {
  auto r = Box<RoundRectShape>(30, 30, 40, 40, kRed);
  r->CornerWidth = 20;
  r->CornerHeight = 20;
  auto pic = Render(*r);
  EXPECT_EQ(pic->Pixel(11, 11), kWhite);
  EXPECT_EQ(pic->Pixel(30, 11), kRed);
  EXPECT_EQ(pic->Pixel(30, 30), kRed);
}

TEST(Shapes, FigureClosesBackToItsFirstPoint) {
  FigureShape f;
  f.AddLine(10, 10, 40, 10);
  f.AddLine(40, 10, 10, 40);  // continues: one more corner, closing to (10, 10)
  ASSERT_EQ(f.Points().size(), 3u);
  EXPECT_EQ(f.Points()[2], (PointF{10, 40}));
  f.FillColor = kRed;
  f.BorderColor = kBlue;
  auto pic = Render(f);
  EXPECT_EQ(pic->Pixel(15, 15), kRed);      // inside the triangle
  EXPECT_EQ(pic->Pixel(35, 35), kWhite);    // beyond its long side
  EXPECT_EQ(pic->Pixel(10, 25), kBlue);     // the closing side is drawn

  // A single segment is a one-pixel line in the border colour.
  FigureShape line;
  line.AddLine(5, 20, 50, 20);
  line.BorderColor = kBlue;
  auto lp = Render(line);
  EXPECT_EQ(lp->Pixel(25, 20), kBlue);
  EXPECT_EQ(lp->Pixel(25, 19), kWhite);
  EXPECT_EQ(lp->Pixel(25, 21), kWhite);
}

TEST(Shapes, GroupPaintsInOrderAndInsertGoesBehind) {
  Group2D g;
  g.Append(Box<RectShape>(20, 20, 10, 10, kRed));
  g.Insert(0, Box<RectShape>(25, 20, 10, 10, kBlue));  // behind the red one
  g.Insert(99, Box<RectShape>(40, 40, 4, 4, kBlack));  // past the end: on top
  ASSERT_EQ(g.Count(), 3);
  EXPECT_EQ(std::dynamic_pointer_cast<RectShape>(g.Item(0))->FillColor, kBlue);
  EXPECT_EQ(g.Item(3), nullptr);
  auto pic = Render(g);
  EXPECT_EQ(pic->Pixel(22, 20), kRed);   // overlap: the later one on top
  EXPECT_EQ(pic->Pixel(28, 20), kBlue);
  EXPECT_EQ(pic->Pixel(40, 40), kBlack);

  // A group's own position moves its shapes, also inside another group.
  auto inner = std::make_shared<Group2D>();
  inner->Append(Box<RectShape>(10, 10, 4, 4, kRed));
  inner->X = 20;
  Group2D outer;
  outer.Append(inner);
  EXPECT_EQ(Render(outer, 60, 60, 0, 5)->Pixel(30, 15), kRed);
}

TEST(Shapes, ArcAnglesRunClockwiseFromTheRightInRadians) {
  // A quarter from the top (-pi/2) clockwise to the right.
  auto a = Box<ArcShape>(30, 30, 40, 40, kRed);
  a->StartAngle = -kPi / 2;
  a->ArcAngle = kPi / 2;
  auto pic = Render(*a);
  EXPECT_EQ(pic->Pixel(38, 22), kRed);    // upper right
  EXPECT_EQ(pic->Pixel(22, 22), kWhite);  // upper left
  EXPECT_EQ(pic->Pixel(38, 38), kWhite);  // lower right
  // A negative sweep runs the other way: the upper left quarter.
  a->ArcAngle = -kPi / 2;
  pic = Render(*a);
  EXPECT_EQ(pic->Pixel(22, 22), kRed);
  EXPECT_EQ(pic->Pixel(38, 22), kWhite);
}

// The bounding box of the pixels that are not white.
struct Extent {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};
Extent Ink(const Picture& p) {
  Extent e;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (!(p.Pixel(x, y) == kWhite)) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
  return e;
}

TEST(Shapes, TextIsCentredAndTurnsByItsRotation) {
  StringShape s;
  s.Text = "HHHHHHHH";
  s.TextSize = 16;
  s.X = 60;
  s.Y = 50;
  Extent flat = Ink(*Render(s, 120, 100));
  ASSERT_GT(flat.right, 0);
  EXPECT_NEAR((flat.left + flat.right) / 2.0, 60, 3);
  EXPECT_NEAR((flat.top + flat.bottom) / 2.0, 50, 4);
  EXPECT_GT(flat.Width(), 2 * flat.Height());

  s.Rotation = -1.57;  // upright, reading upwards
  Extent turned = Ink(*Render(s, 120, 100));
  EXPECT_GT(turned.Height(), 2 * turned.Width());
  EXPECT_NEAR((turned.top + turned.bottom) / 2.0, 50, 3);

  s.Fill = 0;
  EXPECT_EQ(Ink(*Render(s, 120, 100)).right, -1);
}

TEST(Shapes, PictureShowsItsSourceAreaAtTheShapeSize) {
  auto src = std::make_shared<Picture>(20, 10, 24);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) src->SetPixel(x, y, x < 10 ? kRed : kBlue);
  PixmapShape whole(src);
  EXPECT_EQ(whole.Width, 20);
  EXPECT_EQ(whole.SourceHeight, 10);
  whole.X = 30;
  whole.Y = 30;
  auto pic = Render(whole);
  EXPECT_EQ(pic->Pixel(22, 30), kRed);
  EXPECT_EQ(pic->Pixel(37, 30), kBlue);

  PixmapShape right(src);
  right.SourceLeft = 10;
  right.SourceWidth = 10;
  right.X = 30;
  right.Y = 30;
  right.Width = 40;  // the right half, stretched
  right.Height = 10;
  pic = Render(right);
  EXPECT_EQ(pic->Pixel(12, 30), kBlue);
  EXPECT_EQ(pic->Pixel(47, 30), kBlue);
  EXPECT_EQ(pic->Pixel(30, 20), kWhite);
}

TEST(Shapes, ClearRectWhitensOrMakesTransparent) {
  Picture rgb(10, 10, 24), argb(10, 10, 32);
  for (Picture* p : {&rgb, &argb}) {
    auto g = p->NewGraphics();
    g->SetForeColor(kBlack);
    g->FillRect(0, 0, 10, 10);
    g->ClearRect(0, 0, 5, 10);
  }
  EXPECT_EQ(rgb.Pixel(2, 2), kWhite);
  EXPECT_EQ(rgb.Pixel(7, 2), kBlack);
  EXPECT_EQ(qAlpha(argb.image().pixel(2, 2)), 0);
  EXPECT_EQ(qAlpha(argb.image().pixel(7, 2)), 255);
}

}  // namespace
