// The hub's buttons to the score history, the skill sheets, the simulation
// test and the statistics reset: shown, inside the window and clear of every
// other control that shows, at each window size the hub's modes give, also
// while the name prompt asks; and reached with Tab.

#include <QApplication>
#include <QMainWindow>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"

using namespace platform;
using testing_support::TempDocuments;

namespace {

const char* const kButtons[] = {"cmdCharts", "cmdSkill", "cmdNR", "cmdReset"};

// Shown as the user sees it: the control and every control around it.
bool Shows(const Control& c) {
  for (const Control* p = &c; p; p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

bool Contains(const Control& outer, const Control& inner) {
  for (const Control* p = inner.Parent(); p; p = p->Parent())
    if (p == &outer) return true;
  return false;
}

QRect Rect(const Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }

void ExpectClear(class ui::frmContents& w) {
  const QRect window(0, 0, w.Width(), w.Height());
  for (const char* name : kButtons) {
    SCOPED_TRACE(name);
    const Control& b = *w.Find(name);
    EXPECT_TRUE(b.Visible());
    EXPECT_TRUE(Shows(b));
    EXPECT_TRUE(window.contains(Rect(b))) << "at " << b.Left() << "," << b.Top() << " in " << w.Width() << " x "
                                          << w.Height();
    for (const auto& other : w.Controls()) {
      if (other.get() == &b || other->kind() == Kind::Timer || !Shows(*other)) continue;
      if (Contains(*other, b) || Contains(b, *other)) continue;
      EXPECT_FALSE(Rect(b).intersects(Rect(*other))) << "over " << other->Name();
    }
  }
}

TEST(HubSideButtons, ShownAndClearOfEveryOtherControlInEachWindowSizeMode) {
  for (const char* mode : {"Normal", "Max"}) {
    SCOPED_TRACE(mode);
    TempDocuments docs("small");
    docs.Exec(std::string("UPDATE Recall SET Count = '") + mode + "', Chapter = ''");
    auto& w = ui::frmContents();
    w.Show();
    DoEvents(50);  // the timer that maximises in "Max"
    ASSERT_EQ(w.IsMaximized(), std::string(mode) == "Max");
    if (std::string(mode) == "Normal") {
      ASSERT_EQ(w.Width(), 1280);
      ASSERT_EQ(w.Height(), 778);
    }
    ExpectClear(w);
    // The name prompt takes the place of "Print" and stays clear of them too.
    w.cmdCharts().Push();
    ASSERT_TRUE(w.txtEnterName().Visible());
    ExpectClear(w);
    w.Close();
    DoEvents();
  }
}

TEST(HubSideButtons, TabReachesEachOfThem) {
  TempDocuments docs("small");
  auto& w = ui::frmContents();
  w.Show();
  w.host()->activateWindow();
  DoEvents();
  w.txtChapter().SetFocus();
  std::set<std::string> reached;
  for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const auto& c : w.Controls())
      if (c->widget() && c->widget()->hasFocus()) reached.insert(c->Name());
  }
  for (const char* name : kButtons) EXPECT_TRUE(reached.count(name)) << name;
}

}  // namespace
