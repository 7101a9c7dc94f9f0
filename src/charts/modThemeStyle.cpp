#include "charts/modThemeStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/NilObject.h"
#include "platform/picture.h"
#include "platform/text.h"

// The drawing loops here and in the other chart parts do not hand the event
// loop a turn: the program runs no background work, and letting events run in
// the middle of a draw could repaint the canvas being drawn or delete a window
// whose handler asked for the chart.

namespace charts::modThemeStyle {

using platform::Color;
using platform::Group2DPtr;

int32_t Int32(double v) {
  int64_t i = platform::ToInteger(v);
  return int32_t(std::clamp<int64_t>(i, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

namespace {

void Append(const Group2DPtr& group, platform::ShapePtr shape) { Need(group).Append(std::move(shape)); }

// The colour at step k of a span n from colour1 (step 0) to colour2 (step n).
// Where a fractional start lets the last step pass n, it stays at colour2; an
// empty span gives colour1, where a division by zero would give no colour.
Color Blend(Color c1, Color c2, double k, double n) {
  if (!(n > 0)) return c1;
  k = std::min(k, n);
  auto ch = [&](int a, int b) { return std::clamp(Int32((double(b) * k + double(a) * (n - k)) / n), 0, 255); };
  return platform::RGB(ch(c1.Red(), c2.Red()), ch(c1.Green(), c2.Green()), ch(c1.Blue(), c2.Blue()));
}

// One gradient line: a one-segment figure, fill and border in its colour.
void Line(const Group2DPtr& group, double x1, double y1, double x2, double y2, Color c) {
  auto f = std::make_shared<platform::FigureShape>();
  f->AddLine(x1, y1, x2, y2);
  f->BorderColor = c;
  f->FillColor = c;
  f->Fill = 100;
  f->Border = 100;
  Append(group, f);
}

// Rows or columns from Int32(from) while within from + span. A span that is
// not finite would never end, so it draws nothing.
template <class F>
void Steps(float from, float span, F each) {
  if (!std::isfinite(from) || !std::isfinite(span)) return;
  float last = float(double(from) + double(span));
  int64_t k = 0;
  for (int64_t r = Int32(from); double(r) <= double(last); ++r, ++k) each(double(r), double(k));
}

}  // namespace

Color GetDarkerColor(Color colour, int32_t delta) {
  int r = colour.Red(), g = colour.Green(), b = colour.Blue();
  int lo = std::min({r, g, b}), hi = std::max({r, g, b});
  if (delta < -lo) delta = -lo;
  if (delta > 255 - hi) delta = 255 - hi;
  return platform::RGB(r + delta, g + delta, b + delta);
}

void GradientRect(const Group2DPtr& group, Color colour1, Color colour2, float x, float y, float width, float height,
                  int32_t direction) {
  float left = float(double(x) - double(width) / 2 + 1);
  float top = float(double(y) - double(height) / 2 + 2);
  float w = float(double(width) - 2);
  float h = float(double(height) - 3);
  if (direction == 0) {
    Steps(top, h, [&](double r, double k) { Line(group, left, r, double(left) + w, r, Blend(colour1, colour2, k, h)); });
  } else if (direction == 1) {
    Steps(left, w, [&](double c, double k) { Line(group, c, top, c, double(top) + h, Blend(colour1, colour2, k, w)); });
  }
}

void GradientRectAngle(const Group2DPtr& group, int32_t rise, Color colour1, Color colour2, int32_t x, float y,
                       float run, float span, int32_t direction) {
  float y1 = float(double(y) - 1);
  double climb = double(rise) - 2;
  if (direction == 0) {
    Steps(y1, span, [&](double r, double k) {
      Line(group, x, r, double(x) + run, r - climb, Blend(colour1, colour2, k, span));
    });
  } else if (direction == 1) {
    Steps(float(x + 2), span, [&](double c, double k) {
      Line(group, c, y1, c + run, double(y1) - climb, Blend(colour1, colour2, k, span));
    });
  }
}

void GradientRoundedRect(const Group2DPtr& group, Color colour1, Color colour2,
                         const std::shared_ptr<platform::RoundRectShape>& shape, int32_t direction) {
  const platform::RoundRectShape& s = Need(shape);
  float left = float(s.X - s.Width / 2);
  float top = float(s.Y - s.Height / 2 + s.BorderWidth / 2);
  float w = float(s.Width - s.BorderWidth);
  float h = float(s.Height - s.BorderWidth - 1);
  if (direction == 0) {
    Steps(top, h, [&](double r, double k) { Line(group, left, r, double(left) + w, r, Blend(colour1, colour2, k, h)); });
  } else if (direction == 1) {
    Steps(left, w, [&](double c, double k) { Line(group, c, top, c, double(top) + h, Blend(colour1, colour2, k, w)); });
  }
}

void ShadowRect(const Group2DPtr& group, int32_t x, int32_t y, int32_t width, int32_t height) {
  int32_t w = width + 3, h = height + 3;
  for (int i = 1; i <= 10; ++i) {
    // 188 blended towards 88 at step i of 10, on every channel.
    int grey = 188 - 10 * i;
    auto ring = std::make_shared<platform::RoundRectShape>();
    ring->BorderColor = platform::RGB(grey, grey, grey);
    ring->Border = 30;
    ring->CornerHeight = 5;
    ring->CornerWidth = 5;
    ring->Fill = 0;
    ring->X = x + 4;
    ring->Y = y + 4;
    ring->Width = w - i;
    ring->Height = h - i;
    Append(group, ring);
  }
}

void DrawDataPoint(const Group2DPtr& group, int32_t kind, Color colour1, Color colour2, int32_t x, int32_t y,
                   int32_t width, int32_t height, const std::string&) {
  if (kind == 0 || kind == 1) {
    platform::ShapePtr s;
    if (kind == 0)
      s = std::make_shared<platform::OvalShape>();
    else
      s = std::make_shared<platform::RoundRectShape>();
    s->Height = height;
    s->Width = width;
    s->X = x;
    s->Y = y;
    s->BorderWidth = 4;
    s->Border = 100;
    s->BorderColor = colour1;
    s->FillColor = colour2;
    Append(group, s);
  } else if (kind == 3) {
    auto s = std::make_shared<platform::StringShape>();
    s->Text.assign(1, '$');  // (a literal here trips a false -Wrestrict in GCC 12)
    s->TextSize = double(height) + double(height) / 3;
    s->Bold = true;
    s->FillColor = colour1;
    s->X = x;
    s->Y = double(y) + double(height) / 2;
    Append(group, s);
  }
}

platform::PicturePtr ScalePictureHalf(const platform::PicturePtr& picture) {
  if (!picture) return nullptr;
  int w = picture->Width() / 2, h = picture->Height() / 2;
  if (w <= 0 || h <= 0) return nullptr;  // a picture without pixels cannot be made
  auto half = std::make_shared<platform::Picture>(w, h, 32);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      Color a = picture->Pixel(2 * i, 2 * j), b = picture->Pixel(2 * i + 1, 2 * j);
      Color c = picture->Pixel(2 * i, 2 * j + 1), d = picture->Pixel(2 * i + 1, 2 * j + 1);
      half->SetPixel(i, j,
                     platform::RGB((a.Red() + b.Red() + c.Red() + d.Red()) / 4,
                                   (a.Green() + b.Green() + c.Green() + d.Green()) / 4,
                                   (a.Blue() + b.Blue() + c.Blue() + d.Blue()) / 4));
    }
  }
  return half;
}

void DrawFill(const Group2DPtr& group, const ThemeStylePtr& style) {
  const ThemeStyle& st = Need(style);
  auto rect = std::make_shared<platform::RoundRectShape>();
  rect->X = double(st.x) + double(st.width) / 2;
  rect->Y = double(st.y) + double(st.height) / 2;
  rect->Width = st.width;
  rect->Height = st.height;
  rect->Fill = st.FillTransparent;
  rect->FillColor = st.FillColor;
  rect->CornerHeight = st.RoundCornerEdges;
  rect->CornerWidth = st.RoundCornerEdges;
  rect->Border = st.BorderTransparent;
  rect->BorderColor = st.BorderColor;
  rect->BorderWidth = st.BorderWidth;

  switch (st.FillStyle) {
    case 1:
      Append(group, rect);
      break;
    case 2:
      Append(group, rect);
      GradientRoundedRect(group, st.FillColor, st.GradientColor, rect, 0);
      break;
    case 3:
    case 4: {
      if (!st.Image) break;
      auto pic = std::make_shared<platform::PixmapShape>(st.Image);
      pic->X = double(st.width) / 2 + double(st.x);
      pic->Y = double(st.height) / 2 + double(st.y);
      pic->Border = st.BorderTransparent;
      pic->BorderColor = st.BorderColor;
      pic->BorderWidth = st.BorderWidth;
      pic->Width = st.width;
      pic->Height = st.height;
      pic->Fill = st.ImageTransparent;
      if (st.ImageDrawStyle == 1) {
        pic->Width = st.Image->Width();
        pic->Height = st.Image->Height();
        pic->SourceTop = 0;
        pic->SourceLeft = 0;
        pic->SourceWidth = st.Image->Width();
        pic->SourceHeight = st.Image->Height();
      }
      Append(group, pic);
      if (st.FillStyle == 4) {
        // A 30 percent tint of the fill colour over the picture.
        rect->Fill = 30;
        Append(group, rect);
      }
      break;
    }
    default:
      break;
  }
}

void BufferObject(const ThemeStylePtr& style) {
  ThemeStyle& st = Need(style);
  if (st.BorderSpaceHorz > 0) {
    float d = float(double(st.width) * (double(st.BorderSpaceHorz) / 100));
    st.width = float(double(st.width) - d);
    st.x = float(double(st.x) + double(d) / 2);
  }
  if (st.BorderSpaceVert > 0) {
    float d = float(double(st.height) * (double(st.BorderSpaceVert) / 100));
    st.height = float(double(st.height) - d);
    st.y = float(double(st.y) + double(d) / 2);
  }
}

}  // namespace charts::modThemeStyle
