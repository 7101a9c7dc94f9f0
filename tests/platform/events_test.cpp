// Where the user's clicks and keys go: to the control under them only, never
// on to a parent control or the window; nowhere from a disabled control; only
// into the events a row wires. Tab follows the tab index; resizes settle.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>

#include <cmath>
#include <stdexcept>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/windows.h"

using namespace platform;

namespace ui {

class frmEvents : public Window {
 public:
  explicit frmEvents(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmEvents"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(600, 300);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::PushButton, "cmdGo", "", 10, 10, 80, 24, {{"Caption", "Go"}},
         {{"Action", "cmdGo_Action"}, {"MouseDown", "Logged_MouseDown"}}},
        {Kind::Label, "lblNote", "", 100, 10, 80, 24, {{"Text", "Note"}}, {{"MouseDown", "Logged_MouseDown"}}},
        {Kind::Label, "lblQuiet", "", 190, 10, 80, 24, {{"Text", "Quiet"}}, {}},
        {Kind::GroupBox, "grpBox", "", 10, 50, 260, 100, {{"Caption", "Group"}}, {{"MouseDown", "Logged_MouseDown"}}},
        {Kind::CheckBox, "chkIn", "grpBox", 20, 75, 100, 20, {{"Caption", "In"}}, {}},
        {Kind::Label, "lblIn", "grpBox", 130, 75, 100, 20, {{"Text", "Inside"}}, {{"MouseDown", "Logged_MouseDown"}}},
        {Kind::PushButton, "cmdOff", "", 10, 160, 80, 24, {{"Caption", "Off"}, {"Enabled", false}},
         {{"Action", "cmdGo_Action"}, {"MouseDown", "Logged_MouseDown"}, {"MouseUp", "Logged_MouseDown"}}},
        {Kind::TextField, "txtOff", "", 100, 160, 80, 24, {{"Enabled", false}},
         {{"KeyDown", "Logged_KeyDown"}, {"MouseDown", "Logged_MouseDown"}}},
        {Kind::Rectangle, "recSwatch", "", 190, 160, 40, 40, {{"FillColor", Color(0xFF0000)}},
         {{"KeyDown", "Logged_KeyDown"}}},
        {Kind::ComboBox, "cmbFace", "", 300, 10, 150, 24, {{"InitialValue", "Serif\rSans"}},
         {{"Change", "cmbFace_Change"}}},
        // Created in another order than their tab index.
        {Kind::TextField, "txtThird", "", 300, 50, 80, 24, {{"TabIndex", 2}}, {}},
        {Kind::TextField, "txtFirst", "", 300, 80, 80, 24, {{"TabIndex", 0}}, {}},
        {Kind::TextField, "txtSecond", "", 300, 110, 80, 24, {{"TabIndex", 1}}, {}},
    };
    return rows;
  }
  void RegisterHandlers() override {
    On("cmdGo_Action", &frmEvents::cmdGo_Action);
    On("Logged_MouseDown", &frmEvents::Logged_MouseDown);
    On("Logged_KeyDown", &frmEvents::Logged_KeyDown);
    On("cmbFace_Change", &frmEvents::cmbFace_Change);
  }
  void cmdGo_Action(PushButton& b) { log += b.Name() + " action;"; }
  // Returns false: the press is not taken, yet it goes nowhere else.
  bool Logged_MouseDown(Control& c, EventArgs& a) {
    log += c.Name() + (a.contextual ? " right;" : " left;");
    return false;
  }
  bool Logged_KeyDown(Control& c, EventArgs& a) {
    log += c.Name() + " key " + a.key + ";";
    return true;
  }
  void cmbFace_Change(ComboBox& c) { log += "change " + c.Text() + ";"; }
  bool Event_MouseDown(int, int) override {
    log += IsContextualClick() ? "window right;" : "window left;";
    return false;
  }
  void Event_Resizing() override { ++resizing; }
  void Event_Resized() override { ++resized; }

  std::string log;
  int resizing = 0, resized = 0;
};
class frmEvents& frmEvents() { return Instance<class frmEvents>(); }

}  // namespace ui

namespace {

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    w = &ui::frmEvents();
    w->Show();
    QApplication::setActiveWindow(w->host());
    w->log.clear();
  }
  void TearDown() override {
    w->Close();
    DoEvents();
  }
  QWidget* Widget(const std::string& name) { return w->Find(name)->widget(); }
  class ui::frmEvents* w = nullptr;
};

TEST_F(Events, APressOnAControlGoesToThatControlOnlyWithEitherButton) {
  struct Case {
    const char* control;
    const char* left;   // what the log shows after a left click
    const char* right;  // and after a right click
  };
  const Case cases[] = {
      {"cmdGo", "cmdGo left;cmdGo action;", "cmdGo right;"},
      {"lblNote", "lblNote left;", "lblNote right;"},
      {"lblQuiet", "", ""},  // wires no mouse handler: the window still gets nothing
      {"grpBox", "grpBox left;", "grpBox right;"},
      {"chkIn", "", ""},         // inside the group: not the group's press
      {"lblIn", "lblIn left;", "lblIn right;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    w->log.clear();
    QTest::mouseClick(Widget(c.control), Qt::LeftButton);
    EXPECT_EQ(w->log, c.left);
    w->log.clear();
    QTest::mouseClick(Widget(c.control), Qt::RightButton);
    EXPECT_EQ(w->log, c.right);
  }
  // Outside every control the window has the press.
  w->log.clear();
  QTest::mouseClick(w->content(), Qt::LeftButton, {}, QPoint(550, 250));
  QTest::mouseClick(w->content(), Qt::RightButton, {}, QPoint(550, 250));
  EXPECT_EQ(w->log, "window left;window right;");
}

TEST_F(Events, ADisabledControlRaisesNoMouseOrKeyEvent) {
  for (const char* name : {"cmdOff", "txtOff"}) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) QTest::mouseClick(Widget(name), b);
  }
  QTest::keyClick(Widget("txtOff"), Qt::Key_A);
  EXPECT_EQ(w->log, "");
  // Enabled again, the same press and key reach the handlers.
  w->Find("txtOff")->SetEnabled(true);
  QTest::mouseClick(Widget("txtOff"), Qt::RightButton);
  QTest::keyClick(Widget("txtOff"), Qt::Key_A);
  EXPECT_EQ(w->log, "txtOff right;txtOff key a;");
}

TEST_F(Events, AKeyLeftUntakenByAControlInsideAnotherIsNotTheOuterControls) {
  // The group wires a mouse handler only, so wire a key handler to it here:
  // a key typed into the check box inside must not reach it.
  w->Find("grpBox")->Wire("KeyDown", [this](Control&, EventArgs&) {
    w->log += "group key;";
    return false;
  });
  w->Find("chkIn")->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  EXPECT_EQ(w->log, "");
}

TEST_F(Events, AWindowBeingDeletedRunsNoHandlerOfItsOwn) {
  // A combo's list is open over the swatch (made before the combo, so still
  // there when the combo dies). Closing the list as the combo dies gives the
  // focus back to the swatch: that must not reach a handler of a window whose
  // own class is already gone.
  static int focusEvents = 0;
  for (const char* event : {"LostFocus", "GotFocus"})
    w->Find("recSwatch")->Wire(event, [](Control&, EventArgs&) {
      ++focusEvents;
      return false;
    });
  QTest::mouseClick(Widget("recSwatch"), Qt::LeftButton);
  ASSERT_TRUE(w->Find("recSwatch")->HasFocus());
  static_cast<QComboBox*>(Widget("cmbFace"))->showPopup();
  DoEvents();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  focusEvents = 0;
  Registry::CloseAll();  // deletes the window while it is on screen
  w = &ui::frmEvents();  // a new one, for TearDown
  EXPECT_EQ(focusEvents, 0);
}

TEST_F(Events, TabFollowsTheTabIndexNotTheCreationOrder) {
  w->Find("txtFirst")->SetFocus();
  QTest::keyClick(Widget("txtFirst"), Qt::Key_Tab);
  EXPECT_TRUE(w->Find("txtSecond")->HasFocus());
  QTest::keyClick(Widget("txtSecond"), Qt::Key_Tab);
  EXPECT_TRUE(w->Find("txtThird")->HasFocus());
}

TEST_F(Events, ASwatchWithAKeyHandlerTakesTheFocusAndItsKeys) {
  QTest::mouseClick(Widget("recSwatch"), Qt::LeftButton);
  ASSERT_TRUE(w->Find("recSwatch")->HasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->log, "recSwatch key \r;");
}

TEST_F(Events, AComboRaisesOnlyTheEventsItsRowWires) {
  auto* combo = static_cast<QComboBox*>(Widget("cmbFace"));
  combo->lineEdit()->setFocus();
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), "Mono");
  EXPECT_EQ(w->log, "") << "typing is no change of the row";
  combo->showPopup();  // the user picks a row from the open list
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  EXPECT_EQ(w->log, "change Sans;");
}

TEST_F(Events, ALiveResizeRunsResizingAtEachStepAndResizedOnceAtTheEnd) {
  w->resizing = w->resized = 0;
  // Steps of a drag on the frame come from the window system, each well
  // within the pause that ends a drag; a machine too busy to keep them so
  // made pauses of its own, and the drag's count says nothing then.
  bool paused = false;
  auto last = std::chrono::steady_clock::now();
  for (int width : {610, 630, 650, 670}) {
    w->host()->windowHandle()->resize(width, w->host()->height());
    DoEvents(10);
    const auto now = std::chrono::steady_clock::now();
    paused = paused || now - last >= std::chrono::milliseconds(120);
    last = now;
  }
  EXPECT_EQ(w->resizing, 4);
  if (!paused) {
    EXPECT_EQ(w->resized, 0);
  }
  DoEvents(400);
  if (!paused) {
    EXPECT_EQ(w->resized, 1);
  }
  w->resized = 1;
  // A resize by the program is over at once.
  w->SetSize(500, 250);
  EXPECT_EQ(w->resizing, 5);
  EXPECT_EQ(w->resized, 2);
  DoEvents(400);
  EXPECT_EQ(w->resized, 2);
}

// What a slot or a library throws outside the program's handlers (a timer's
// slot, a signal's slot in a control) is told, and the event loop goes on.
TEST_F(Events, AnExceptionFromASlotIsToldAndTheLoopGoesOn) {
  int after = 0;
  QTimer::singleShot(0, [] { throw std::runtime_error("the word list is damaged"); });
  QTimer::singleShot(0, [&after] { ++after; });
  DoEvents(20);
  ASSERT_EQ(testing_support::F().messages.shown.size(), 1u);
  const std::string& told = testing_support::F().messages.shown[0];
  EXPECT_NE(told.find("was not handled"), std::string::npos) << told;
  EXPECT_NE(told.find("the word list is damaged"), std::string::npos) << told;
  EXPECT_EQ(after, 1);
}

TEST(TextSizes, ASizeIsClampedToTheReadableRangeBeforeAnyConversion) {
  auto& w = ui::frmEvents();
  Control& label = *w.Find("lblNote");
  const std::pair<double, double> cases[] = {
      {12, 12}, {0, 0}, {-4, 0}, {2, kSmallestTextSize}, {1e10, kLargestTextSize},
      {Val("1e400"), kLargestTextSize}, {Val("1e10"), kLargestTextSize}, {std::nan(""), 0}};
  for (auto [given, kept] : cases) {
    SCOPED_TRACE(given);
    label.SetTextSize(given);
    EXPECT_DOUBLE_EQ(label.TextSize(), kept);
    if (kept > 0) {
      EXPECT_EQ(label.widget()->font().pixelSize(), int(kept));
    }
  }
  EXPECT_FALSE(IsReadableTextSize(Val("1e10")));
  EXPECT_FALSE(IsReadableTextSize(3));
  EXPECT_TRUE(IsReadableTextSize(0));
  EXPECT_TRUE(IsReadableTextSize(18));
  w.Close();
  DoEvents();
}

}  // namespace
