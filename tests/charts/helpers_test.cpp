// The drawing helpers: colour shift, gradients, shadow, markers, picture
// halving, the style fill and the margin shrink.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "charts/NilObject.h"
#include "charts/ThemeStyle.h"
#include "charts/modThemeStyle.h"
#include "platform/picture.h"
#include "platform/shapes.h"

using namespace charts;
using namespace charts::modThemeStyle;
using platform::Color;
using platform::RGB;

namespace {

// Fetches item i as the shape kind T. A shape of another kind fails the test with its index in the
// message and comes back as a null pointer, so the tests settle the count or the drawing order
// before they read a shape's fields.
template <class T>
std::shared_ptr<T> At(const platform::Group2DPtr& g, int i) {
  auto s = std::dynamic_pointer_cast<T>(g->Item(i));
  EXPECT_TRUE(s) << "item " << i << " is not of the expected kind";
  return s;
}

// Each check starts from an empty group, so counts and item indexes cover one helper's output
// alone.
platform::Group2DPtr NewGroup() { return std::make_shared<platform::Group2D>(); }

// One delta moves all three channels and is cut to what the tightest channel allows, so the
// differences between channels survive. For (200, 30, 100) and -45, green can only drop by 30,
// which gives (170, 0, 70). A black or white input at its limit allows no move at all.
TEST(Helpers, DarkerColorKeepsChannelsInRangeAndApart) {
  struct Case {
    Color in;
    int delta;
    Color out;
  } cases[] = {
      {RGB(250, 100, 20), 10, RGB(255, 105, 25)},  // cut to +5
      {RGB(30, 100, 200), -60, RGB(0, 70, 170)},   // cut to -30
      {RGB(51, 102, 204), -60, RGB(0, 51, 153)},
      {RGB(51, 102, 204), 10, RGB(61, 112, 214)},
      {RGB(0, 0, 0), -45, RGB(0, 0, 0)},
      {RGB(255, 255, 255), 30, RGB(255, 255, 255)},
      {RGB(200, 30, 100), -45, RGB(170, 0, 70)},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDarkerColor(c.in, c.delta), c.out) << c.in.rgb << " " << c.delta;
}

// Fractions are cut towards zero, so -7.5 gives -7 and not -8. NaN and values beyond the int range
// need defined results because a plain C++ cast leaves them undefined.
TEST(Helpers, Int32DropsTheFraction) {
  EXPECT_EQ(Int32(300.9), 300);
  EXPECT_EQ(Int32(-7.5), -7);
  EXPECT_EQ(Int32(5.976), 5);
  EXPECT_EQ(Int32(std::nan("")), 0);
  EXPECT_EQ(Int32(1e20), INT32_MAX);
}

TEST(Helpers, GradientRectRowsBlendFromTopToBottom) {
  auto g = NewGroup();
  // The rectangle is given by its centre: width 20 around 50 spans 40 to 60, and the lines stay
  // one unit inside, from 41 to 59.
  GradientRect(g, RGB(255, 0, 0), RGB(0, 0, 255), 50, 50, 20, 23, 0);
  ASSERT_EQ(g->Count(), 21);  // rows 40..60
  auto first = At<platform::FigureShape>(g, 0);
  ASSERT_EQ(first->Points().size(), 2u);
  EXPECT_EQ(first->Points()[0], (platform::PointF{41, 40}));
  EXPECT_EQ(first->Points()[1], (platform::PointF{59, 40}));
  EXPECT_EQ(At<platform::FigureShape>(g, 20)->Points()[0].y, 60);
  EXPECT_EQ(first->BorderColor, RGB(255, 0, 0));
  EXPECT_EQ(first->FillColor, RGB(255, 0, 0));
  EXPECT_EQ(first->Fill, 100);
  EXPECT_EQ(first->Border, 100);
  // The span is the height less 3, here 20, and row i takes i/20 of the way to the second colour.
  // Row 1 has red 255 - 12.75 and blue 12.75, both cut to whole numbers: 242 and 12.
  EXPECT_EQ(At<platform::FigureShape>(g, 1)->BorderColor, RGB(242, 0, 12));
  EXPECT_EQ(At<platform::FigureShape>(g, 10)->BorderColor, RGB(127, 0, 127));
  EXPECT_EQ(At<platform::FigureShape>(g, 20)->BorderColor, RGB(0, 0, 255));

  // Columns from the left; any other direction draws nothing.
  auto cols = NewGroup();
  GradientRect(cols, RGB(255, 0, 0), RGB(0, 0, 255), 50, 50, 20, 23, 1);
  EXPECT_EQ(cols->Count(), 19);  // columns 41..59
  // The odd height puts the top edge at 50 - 11.5 = 38.5, and the ends of the column lines keep
  // that half.
  EXPECT_EQ(At<platform::FigureShape>(cols, 0)->Points()[0], (platform::PointF{41, 40.5}));
  auto none = NewGroup();
  GradientRect(none, RGB(255, 0, 0), RGB(0, 0, 255), 50, 50, 20, 23, 2);
  EXPECT_EQ(none->Count(), 0);
}

TEST(Helpers, GradientsStayInRangeWithoutASpan) {
  // Height 3 leaves a span of 0, which would divide by zero: the line keeps
  // colour1. A fractional start lets the last line pass the span: it stays
  // at colour2 instead of overshooting it.
  auto g = NewGroup();
  GradientRect(g, RGB(10, 20, 30), RGB(200, 200, 200), 50, 50, 20, 3, 0);
  ASSERT_EQ(g->Count(), 1);
  EXPECT_EQ(At<platform::FigureShape>(g, 0)->BorderColor, RGB(10, 20, 30));

  auto slant = NewGroup();
  GradientRectAngle(slant, 12, RGB(0, 0, 0), RGB(250, 250, 250), 10, 20.5f, 10, 4.5f, 0);
  // The number of lines is not fixed here, but at least one is needed for the last index to exist.
  ASSERT_GT(slant->Count(), 0);
  EXPECT_EQ(At<platform::FigureShape>(slant, slant->Count() - 1)->BorderColor, RGB(250, 250, 250));

  // A rectangle that is not finite draws nothing rather than looping forever.
  auto huge = NewGroup();
  GradientRect(huge, RGB(0, 0, 0), RGB(1, 1, 1), 50, 50, 20, INFINITY, 0);
  EXPECT_EQ(huge->Count(), 0);
}

TEST(Helpers, GradientRectAngleSlantsTheLines) {
  // The top face of a 3D bar: left 177, top 250, depth 10 by 12, width 45.
  auto top = NewGroup();
  GradientRectAngle(top, 12, RGB(0, 0, 0), RGB(90, 90, 90), 177, 250, 10, 45, 1);
  // Both ends are drawn, so a width of 45 gives 46 lines, starting 2 right of the left edge.
  ASSERT_EQ(top->Count(), 46);  // columns 179..224
  auto l0 = At<platform::FigureShape>(top, 0);
  EXPECT_EQ(l0->Points()[0], (platform::PointF{179, 249}));
  // The line runs 10 across, the depth, and rises 10, which is 2 less than the 12 passed. The side
  // face below follows the same rule: 8 gives a rise of 6, from 49 to 43.
  EXPECT_EQ(l0->Points()[1], (platform::PointF{189, 239}));
  EXPECT_EQ(At<platform::FigureShape>(top, 45)->BorderColor, RGB(90, 90, 90));

  // A side face: rows down from y - 1, each from x.
  auto side = NewGroup();
  GradientRectAngle(side, 8, RGB(0, 0, 0), RGB(10, 10, 10), 100, 50, 15, 20, 0);
  ASSERT_EQ(side->Count(), 21);  // rows 49..69
  auto s0 = At<platform::FigureShape>(side, 0);
  EXPECT_EQ(s0->Points()[0], (platform::PointF{100, 49}));
  EXPECT_EQ(s0->Points()[1], (platform::PointF{115, 43}));
  auto none = NewGroup();
  GradientRectAngle(none, 8, RGB(0, 0, 0), RGB(10, 10, 10), 100, 50, 15, 20, 3);
  EXPECT_EQ(none->Count(), 0);
}

TEST(Helpers, ShadowIsTenFadingRingsDownAndRight) {
  auto g = NewGroup();
  ShadowRect(g, 100, 50, 20, 40);
  ASSERT_EQ(g->Count(), 10);
  for (int i = 1; i <= 10; ++i) {
    // All rings share the centre (104, 54), 4 right of and below the point passed. Each is one
    // unit smaller and ten grey steps darker than the one before: ring 1 is 22 by 42 in grey 178,
    // ring 10 is 13 by 33 in grey 88. The border opacity stays at 30.
    auto ring = At<platform::RoundRectShape>(g, i - 1);
    int grey = 188 - 10 * i;
    EXPECT_EQ(ring->BorderColor, RGB(grey, grey, grey));
    EXPECT_EQ(ring->X, 104);
    EXPECT_EQ(ring->Y, 54);
    EXPECT_EQ(ring->Width, 23 - i);
    EXPECT_EQ(ring->Height, 43 - i);
    EXPECT_EQ(ring->Border, 30);
    EXPECT_EQ(ring->Fill, 0);
    EXPECT_EQ(ring->CornerWidth, 5);
  }
}

TEST(Helpers, DataPointMarkers) {
  auto g = NewGroup();
  DrawDataPoint(g, 0, RGB(1, 2, 3), RGB(4, 5, 6), 30, 40, 12, 12, "");
  DrawDataPoint(g, 1, RGB(1, 2, 3), RGB(4, 5, 6), 30, 40, 15, 15, "");
  DrawDataPoint(g, 2, RGB(1, 2, 3), RGB(4, 5, 6), 30, 40, 12, 12, "");
  DrawDataPoint(g, 4, RGB(1, 2, 3), RGB(4, 5, 6), 30, 40, 12, 12, "");
  DrawDataPoint(g, 3, RGB(1, 2, 3), RGB(4, 5, 6), 30, 40, 12, 12, "ignored");
  // Five calls leave three shapes: kinds 3 and 4 append nothing, even with a text given, so the
  // items below follow the order of kinds 0, 1 and 2.
  ASSERT_EQ(g->Count(), 3);
  auto oval = At<platform::OvalShape>(g, 0);
  EXPECT_EQ(oval->X, 30);
  EXPECT_EQ(oval->Width, 12);
  EXPECT_EQ(oval->BorderWidth, 4);
  EXPECT_EQ(oval->Border, 100);
  EXPECT_EQ(oval->BorderColor, RGB(1, 2, 3));
  EXPECT_EQ(oval->FillColor, RGB(4, 5, 6));
  EXPECT_EQ(At<platform::RoundRectShape>(g, 1)->Height, 15);
  auto dollar = At<platform::StringShape>(g, 2);
  EXPECT_EQ(dollar->Text, "$");
  EXPECT_EQ(dollar->TextSize, 16);
  EXPECT_TRUE(dollar->Bold);
  // The text marker is filled with the first colour, which the oval uses for its border.
  EXPECT_EQ(dollar->FillColor, RGB(1, 2, 3));
  EXPECT_EQ(dollar->Y, 46);
}

TEST(Helpers, ScalePictureHalfAveragesBlocks) {
  auto src = std::make_shared<platform::Picture>(5, 3, 24);
  src->SetPixel(0, 0, RGB(255, 255, 255));
  src->SetPixel(1, 0, RGB(255, 255, 255));
  src->SetPixel(0, 1, RGB(255, 255, 255));
  src->SetPixel(1, 1, RGB(254, 0, 10));
  src->SetPixel(4, 2, RGB(0, 0, 0));  // the odd last column and row are not read
  auto half = ScalePictureHalf(src);
  ASSERT_TRUE(half);
  EXPECT_EQ(half->Width(), 2);
  EXPECT_EQ(half->Height(), 1);
  // Each channel is the mean of a 2 by 2 block with the fraction dropped. Red is (3 * 255 + 254) /
  // 4 = 254.75, green 765 / 4 = 191.25 and blue 775 / 4 = 193.75.
  EXPECT_EQ(half->Pixel(0, 0), RGB(254, 191, 193));
  EXPECT_EQ(src->Pixel(1, 1), RGB(254, 0, 10));  // source unchanged
  EXPECT_EQ(ScalePictureHalf(nullptr), nullptr);
  // A width of 1 halves to 0, so there is no picture to return.
  EXPECT_EQ(ScalePictureHalf(std::make_shared<platform::Picture>(1, 8, 24)), nullptr);
}

// ------------------------------------------------------------------ style fill

ThemeStylePtr Rect(float x, float y, float w, float h) {
  // x and y are the top left corner here, while the shapes drawn from the record are placed by
  // their centre.
  auto s = std::make_shared<ThemeStyle>();
  s->x = x;
  s->y = y;
  s->width = w;
  s->height = h;
  return s;
}

TEST(StyleFill, SolidFillIsOneCentredRoundRect) {
  auto s = Rect(10, 20, 100, 40);
  auto g = NewGroup();
  DrawFill(g, s);
  EXPECT_EQ(g->Count(), 0);  // a new record fills nothing
  s->FillStyle = 1;
  DrawFill(g, s);
  ASSERT_EQ(g->Count(), 1);
  auto r = At<platform::RoundRectShape>(g, 0);
  // The centre comes from corner plus half the size: 10 + 100 / 2 = 60 and 20 + 40 / 2 = 40.
  EXPECT_EQ(r->X, 60);
  EXPECT_EQ(r->Y, 40);
  EXPECT_EQ(r->Width, 100);
  EXPECT_EQ(r->Height, 40);
  EXPECT_EQ(r->Fill, 100);
  EXPECT_EQ(r->FillColor, RGB(0, 0, 0));
  EXPECT_EQ(r->CornerWidth, 0);
  EXPECT_EQ(r->Border, 0);
  EXPECT_EQ(r->BorderWidth, 0);
}

TEST(StyleFill, GradientFillRunsTopToBottomOverTheRect) {
  auto s = Rect(0, 0, 50, 30);
  s->FillStyle = 2;
  s->FillColor = RGB(200, 0, 0);
  s->GradientColor = RGB(0, 0, 200);
  s->GradientDirection = 1;  // not consulted
  auto g = NewGroup();
  DrawFill(g, s);
  ASSERT_GT(g->Count(), 2);
  // Called only for its kind check: a round rectangle comes first and the gradient lines are laid
  // over it.
  At<platform::RoundRectShape>(g, 0);
  auto firstLine = At<platform::FigureShape>(g, 1);
  auto lastLine = At<platform::FigureShape>(g, g->Count() - 1);
  EXPECT_EQ(firstLine->BorderColor, RGB(200, 0, 0));
  EXPECT_EQ(lastLine->BorderColor, RGB(0, 0, 200));
  EXPECT_EQ(firstLine->Points()[0].y, firstLine->Points()[1].y);  // horizontal
  EXPECT_LT(firstLine->Points()[0].y, lastLine->Points()[0].y);
}

// Fill style 3 draws the picture alone and 4 adds a tint over it. Without a picture neither draws
// anything, the tint included, and style 5 draws nothing even with one.
TEST(StyleFill, PictureModes) {
  auto pic = std::make_shared<platform::Picture>(50, 30, 24);
  struct Case {
    int fillStyle, drawStyle;
    bool withPicture;
    int items;
    double width;
  } cases[] = {
      {3, 0, true, 1, 200}, {3, 1, true, 1, 50}, {3, 2, true, 1, 200}, {3, 4, true, 1, 200},
      {4, 0, true, 2, 200}, {3, 0, false, 0, 0}, {4, 0, false, 0, 0},  {5, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = Rect(0, 0, 200, 100);
    s->FillStyle = c.fillStyle;
    s->ImageDrawStyle = c.drawStyle;
    s->ImageTransparent = 80;
    s->FillTransparent = 100;
    if (c.withPicture) s->Image = pic;
    auto g = NewGroup();
    DrawFill(g, s);
    ASSERT_EQ(g->Count(), c.items) << c.fillStyle << "/" << c.drawStyle;
    if (!c.items) continue;
    auto shape = At<platform::PixmapShape>(g, 0);
    // Every draw style centres the picture in the 200 by 100 rectangle.
    EXPECT_EQ(shape->X, 100);
    EXPECT_EQ(shape->Y, 50);
    EXPECT_EQ(shape->Width, c.width);
    EXPECT_EQ(shape->Fill, 80);
    // Draw style 1 keeps the picture's own 50 by 30 size, while the other styles tried take the
    // rectangle's width.
    if (c.drawStyle == 1) {
      EXPECT_EQ(shape->Height, 30);
      EXPECT_EQ(shape->SourceWidth, 50);
    }
    if (c.fillStyle == 4) {
      // The tint has its own opacity of 30, although FillTransparent is 100 in this record.
      EXPECT_EQ(At<platform::RoundRectShape>(g, 1)->Fill, 30);  // the tint
    }
  }
}

// A missing style raises at once because its fill mode must be read. A missing group raises only
// when a shape has to be appended to it.
TEST(StyleFill, MissingStyleOrGroupRaisesOnlyWhenSomethingIsDue) {
  EXPECT_THROW(DrawFill(NewGroup(), nullptr), NilObjectException);
  auto s = Rect(0, 0, 10, 10);
  EXPECT_NO_THROW(DrawFill(nullptr, s));  // mode 0 appends nothing
  s->FillStyle = 1;
  EXPECT_THROW(DrawFill(nullptr, s), NilObjectException);
}

// The border space is a percentage of the size, taken off in total and split between both sides.
// With 10 on a width of 300, 30 goes: x moves by 15 and the width becomes 270. Zero or a negative
// value leaves the rectangle as it was.
TEST(StyleFill, BufferObjectShrinksAroundTheCentre) {
  struct Case {
    float horz, vert, w, h;
    float x, y, width, height;
  } cases[] = {
      {2, 2, 200, 100, 2, 1, 196, 98},
      {10, 10, 300, 50, 15, 2.5f, 270, 45},
      {0, -5, 300, 50, 0, 0, 300, 50},
  };
  for (const Case& c : cases) {
    auto s = Rect(0, 0, c.w, c.h);
    s->BorderSpaceHorz = c.horz;
    s->BorderSpaceVert = c.vert;
    BufferObject(s);
    EXPECT_FLOAT_EQ(s->x, c.x);
    EXPECT_FLOAT_EQ(s->y, c.y);
    EXPECT_FLOAT_EQ(s->width, c.width);
    EXPECT_FLOAT_EQ(s->height, c.height);
  }
}

}  // namespace
