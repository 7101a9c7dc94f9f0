// A window paints its own background and a canvas hides what lies under it
// only where its picture covers it: what shows must follow the pictures as
// they are now, also after they were drawn into or replaced.

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/windows.h"

using namespace platform;

namespace ui {

class frmPaint : public Window {
 public:
  explicit frmPaint(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmPaint"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {{Kind::Canvas, "Canvas1", "", 20, 20, 60, 40, {}, {}}};
    return rows;
  }
  Canvas& Canvas1() { return Get<Canvas>("Canvas1"); }
};
class frmPaint& frmPaint() { return Instance<class frmPaint>(); }

}  // namespace ui

namespace {

PicturePtr Filled(int width, int height, Color c, int depth = 24) {
  auto p = std::make_shared<Picture>(width, height, depth);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p->SetPixel(x, y, c);
  return p;
}

// The colour shown at a point of the window's content area.
Color Shown(class ui::frmPaint& w, int x, int y) {
  DoEvents();
  const QImage shot = w.host()->grab().toImage();
  const QPoint at = w.content()->mapTo(w.host(), QPoint(x, y));
  const QRgb p = shot.pixel(at);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

constexpr Color kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

TEST(Painting, WhatShowsFollowsThePicturesAsTheyAreNow) {
  auto& w = ui::frmPaint();
  w.Show();
  // The backdrop is stretched over the window, and drawn again as it is
  // after it was drawn into.
  PicturePtr backdrop = Filled(2, 2, kRed);
  w.SetBackdrop(backdrop);
  EXPECT_EQ(Shown(w, 150, 80).rgb, kRed.rgb);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) backdrop->SetPixel(x, y, kBlue);
  w.Refresh();
  EXPECT_EQ(Shown(w, 150, 80).rgb, kBlue.rgb);

  // A canvas shows the window under it wherever its picture leaves it bare:
  // a picture too small, a transparent one, or one made transparent after it was set.
  struct Case {
    const char* what;
    PicturePtr picture;
    Color inside, corner;  // at the canvas's first and last pixel
  };
  PicturePtr turning = Filled(60, 40, kGreen, 32);
  const Case cases[] = {
      {"covering", Filled(60, 40, kGreen), kGreen, kGreen},
      {"too small", Filled(10, 10, kGreen), kGreen, kBlue},
      {"transparent", std::make_shared<Picture>(60, 40, 32), kBlue, kBlue},
      {"none", nullptr, kBlue, kBlue},
      {"covering, made transparent", turning, kBlue, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.Canvas1().SetBackdrop(c.picture);
    if (c.picture == turning) {
      EXPECT_EQ(Shown(w, 79, 59).rgb, kGreen.rgb);
      turning->image().fill(Qt::transparent);
      w.Canvas1().Refresh();
      DoEvents();
    }
    EXPECT_EQ(Shown(w, 20, 20).rgb, c.inside.rgb);
    EXPECT_EQ(Shown(w, 79, 59).rgb, c.corner.rgb);
  }
  w.Close();
  DoEvents();
}

}  // namespace
