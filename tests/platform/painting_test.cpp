// A window paints its own background and a canvas hides what lies under it
// only where its picture covers it: what shows must follow the pictures as
// they are now, also after they were drawn into or replaced. A group box
// paints what lies under it itself where only the window does, and a list
// is not painted again when its window is activated.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTreeWidget>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/windows.h"

using namespace platform;

namespace ui {

constexpr Color kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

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

// Group boxes on the window's content, one with a control under it, and a list.
class frmUnder : public Window {
 public:
  explicit frmUnder(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmUnder"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::Rectangle, "shpUnder", "", 150, 60, 40, 30, {{"FillColor", kRed}}, {}},
        {Kind::GroupBox, "grpOn", "", 90, 10, 50, 80, {}, {}},
        {Kind::GroupBox, "grpOver", "", 140, 50, 55, 45, {}, {}},
        {Kind::ListBox, "List1", "", 5, 70, 80, 28, {}, {}},
    };
    return rows;
  }
  // What the window draws over its backdrop: a strip inside grpOn.
  void Event_Paint(Graphics& g) override {
    g.SetForeColor(kGreen);
    g.FillRect(110, 0, 10, g.Height());
  }
};
class frmUnder& frmUnder() { return Instance<class frmUnder>(); }

}  // namespace ui

namespace {

PicturePtr Filled(int width, int height, Color c, int depth = 24) {
  auto p = std::make_shared<Picture>(width, height, depth);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p->SetPixel(x, y, c);
  return p;
}

// The colour shown at a point of the window's content area.
Color Shown(Window& w, int x, int y) {
  DoEvents();
  const QImage shot = w.host()->grab().toImage();
  const QPoint at = w.content()->mapTo(w.host(), QPoint(x, y));
  const QRgb p = shot.pixel(at);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

using ui::kBlue;
using ui::kGreen;
using ui::kRed;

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

// Counts what a widget is asked to paint.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QRegion painted;
};

// A group box's frame shades its inside a little.
bool Near(Color shown, Color c) {
  return std::abs(shown.Red() - c.Red()) < 16 && std::abs(shown.Green() - c.Green()) < 16 &&
         std::abs(shown.Blue() - c.Blue()) < 16;
}

TEST(Painting, WhatLiesUnderAGroupBoxShowsAndIsPaintedOnce) {
  auto& w = ui::frmUnder();
  w.Show();
  w.SetBackdrop(Filled(2, 2, kBlue));
  DoEvents();
  PaintLog content, list;
  w.content()->installEventFilter(&content);
  auto* view = static_cast<QTreeWidget*>(w.Get<ListBox>("List1").widget());
  view->viewport()->installEventFilter(&list);
  w.Refresh();
  // Inside each box: the backdrop, what the window draws, and a control
  // lower in the stacking order.
  EXPECT_TRUE(Near(Shown(w, 100, 50), kBlue));
  EXPECT_TRUE(Near(Shown(w, 115, 50), kGreen));
  EXPECT_TRUE(Near(Shown(w, 170, 75), kRed));
  EXPECT_TRUE(Near(Shown(w, 185, 55), kBlue));
  // The window's content was not painted under the box it lies bare under,
  // and was under the one with a control beneath it.
  EXPECT_FALSE(content.painted.intersects(QRect(95, 25, 40, 60)));
  EXPECT_TRUE(content.painted.intersects(QRect(145, 55, 45, 35)));
  EXPECT_FALSE(list.painted.isEmpty());

  // A window activated or deactivated shows its list's rows as they were.
  list.painted = QRegion();
  for (QEvent::Type type : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
    QEvent e(type);
    QApplication::sendEvent(w.host(), &e);
  }
  DoEvents();
  EXPECT_TRUE(list.painted.isEmpty());
  w.content()->removeEventFilter(&content);
  view->viewport()->removeEventFilter(&list);
  w.Close();
  DoEvents();
}

}  // namespace
