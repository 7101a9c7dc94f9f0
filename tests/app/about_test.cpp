// The about box: one at most, its pictures and texts, and how it closes.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "app/frmAbout.h"
#include "app/pictures.h"
#include "platform/application.h"
#include "platform/window.h"
#include "support/fakes.h"

namespace {

// Checks the about box through the accessor ui::frmAbout(), which hands out the one box and builds
// it when none is open. The tests push its button, read its labels and send key events to it,
// while platform::Registry tells which windows are open and which is in front. The counter here
// walks that registry and picks out the boxes by their dynamic type, so a second one would show up
// as 2.
int OpenAboutBoxes() {
  int n = 0;
  for (platform::Window* w : platform::Registry::Open())
    if (dynamic_cast<class ui::frmAbout*>(w)) ++n;
  return n;
}

// The size test must come first: the sizes are unsigned, so for a text of 2 and a tail of 3 the
// start would wrap round to a huge position and compare would throw. An empty tail matches.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(AboutBox, OnlyOneBoxEverExists) {
  // Asked for twice, as both Help menus do: the same box comes to the front.
  ui::frmAbout().Show();
  // Kept to compare addresses: a later call must give this same object.
  auto& first = ui::frmAbout();
  ui::frmAbout().Show();
  EXPECT_EQ(&ui::frmAbout(), &first);
  EXPECT_EQ(OpenAboutBoxes(), 1);
  EXPECT_EQ(platform::Registry::Front(), &first);

  // "OK" closes it; asking again builds a fresh one, still only one.
  first.cmdExit().Push();
  EXPECT_TRUE(first.IsClosed());
  EXPECT_EQ(OpenAboutBoxes(), 0);
  platform::DoEvents();
  ui::frmAbout().Show();
  EXPECT_EQ(OpenAboutBoxes(), 1);
  EXPECT_EQ(ui::frmAbout().StaticText1().Text(), "Vardenmoor Drillmate Version 4.0");
}

TEST(AboutBox, PicturesTextsAndFrame) {
  auto& box = ui::frmAbout();
  EXPECT_TRUE(box.Visible());  // shown as it is built
  EXPECT_EQ(box.Title(), "About Vardenmoor Drillmate Version 4.0 For Apple");
  EXPECT_EQ(box.Width(), 777);
  EXPECT_EQ(box.Height(), 597);
  EXPECT_FALSE(box.Resizeable());
  EXPECT_EQ(box.GetMenuBar(), nullptr);
  // The pictures, when the build's resources are there.
  EXPECT_EQ(box.Backdrop(), app::White());
  EXPECT_EQ(box.Canvas1().Backdrop(), app::About_TQS8());

  EXPECT_EQ(box.cmdExit().Caption(), "OK");
  EXPECT_FALSE(box.cmdExit().Default());
  EXPECT_FALSE(box.cmdExit().Cancel());
  EXPECT_EQ(box.StaticText2().Text(), "Apple OS X  Version - Updated For Mountain Lion");
  EXPECT_TRUE(EndsWith(box.StaticText3().Text(), " Build 4.01 - Last Updated October 4, 2012"));
  // rfind from position 0 can match only at the very start, so 0 means the text has this prefix.
  EXPECT_EQ(box.StaticText5().Text().rfind("Written By ", 0), 0u);
  EXPECT_TRUE(EndsWith(box.StaticText7().Text(), "\rCode Sealed October 4, 2012\r"));
  EXPECT_NE(box.StaticText7().Text().find("\r\rSales: "), std::string::npos);
  EXPECT_NE(box.StaticText7().Text().find("\rToll Free Tech Support: "), std::string::npos);
  for (auto* l : {&box.StaticText1(), &box.StaticText2(), &box.StaticText3(), &box.StaticText4(),
                  &box.StaticText5(), &box.StaticText6(), &box.StaticText7()}) {
    SCOPED_TRACE(l->Name());
    EXPECT_EQ(l->TextColor(), platform::RGB(102, 102, 102));
    EXPECT_GT(l->TextSize(), 0);
  }
  EXPECT_EQ(box.StaticText1().TextSize(), 14);
  EXPECT_EQ(box.StaticText6().TextSize(), 13);
}

TEST(AboutBox, ReturnAndEscapeDoNotCloseIt) {
  auto& box = ui::frmAbout();
  QWidget* w = box.cmdExit().widget();
  w->window()->activateWindow();
  QApplication::setActiveWindow(w->window());
  // sendEvent delivers each key before it returns, so the checks after the loop already see its
  // effect.
  for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  EXPECT_FALSE(box.IsClosed());
  EXPECT_TRUE(box.Visible());
}

}  // namespace
