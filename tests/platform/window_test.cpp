// The windows runtime on small windows built from tables.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/after_paint.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/idle.h"
#include "platform/menu.h"
#include "platform/scaling.h"
#include "platform/seams.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/focus.h"
#include "support/windows.h"

using namespace platform;
using testing_support::F;

namespace platform {
// Builds a window outside its accessor, as the spares' maker is handed one.
class WindowTestAccess {
 public:
  static BuildToken Token() { return BuildToken(); }
};
}  // namespace platform

namespace ui {

// A window with a field, buttons in and out of a group, radios and timers.
class frmProbe : public Window {
 public:
  explicit frmProbe(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmProbe"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = [] {
      WindowRecord w;
      w.width = 500;
      w.height = 300;
      w.title = "Probe";
      w.visible = false;
      return w;
    }();
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::TextField, "txtState", "", 10, 10, 100, 22, {{"Text", "start"}}, {}},
        {Kind::PushButton, "cmdHidden", "", 10, 40, 80, 22, {{"Caption", "Hidden"}, {"Visible", false}},
         {{"Action", "cmdHidden_Action"}}},
        {Kind::PushButton, "cmdOff", "", 100, 40, 80, 22, {{"Caption", "Off"}, {"Enabled", false}},
         {{"Action", "cmdOff_Action"}}},
        {Kind::GroupBox, "grpA", "", 467, 100, 30, 60, {}, {}},
        {Kind::RadioButton, "optA", "grpA", 471, 104, 20, 20, {{"Caption", "A"}}, {{"Action", "opt_Action"}}},
        {Kind::RadioButton, "optB", "grpA", 471, 130, 20, 20, {{"Caption", "B"}}, {{"Action", "opt_Action"}}},
        {Kind::TextField, "txtBelow", "", 10, 320, 80, 22, {}, {}},
        {Kind::Timer, "Timer1", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 1}}, {{"Action", "Timer1_Action"}}},
        {Kind::PushButton, "cmdClose", "", 200, 40, 80, 22, {{"Caption", "Close"}}, {{"Action", "cmdClose_Action"}}},
        {Kind::PushButton, "cmdStartTimer", "", 290, 40, 80, 22, {}, {{"Action", "cmdStartTimer_Action"}}},
        {Kind::TextField, "txtLocked", "", 120, 10, 100, 22, {{"Text", "locked"}, {"ReadOnly", true}}, {}},
    };
    return rows;
  }
  void RegisterHandlers() override {
    On("cmdHidden_Action", &frmProbe::cmdHidden_Action);
    On("cmdOff_Action", &frmProbe::cmdOff_Action);
    On("opt_Action", &frmProbe::opt_Action);
    On("Timer1_Action", &frmProbe::Timer1_Action);
    On("cmdClose_Action", &frmProbe::cmdClose_Action);
    On("cmdStartTimer_Action", &frmProbe::cmdStartTimer_Action);
    OnMenu("FileDo", &frmProbe::_FileDo_Action);
  }
  void Event_Open() override;

  TextField& txtState() { return Get<TextField>("txtState"); }
  TextField& txtLocked() { return Get<TextField>("txtLocked"); }
  PushButton& cmdHidden() { return Get<PushButton>("cmdHidden"); }
  PushButton& cmdOff() { return Get<PushButton>("cmdOff"); }
  PushButton& cmdClose() { return Get<PushButton>("cmdClose"); }
  PushButton& cmdStartTimer() { return Get<PushButton>("cmdStartTimer"); }
  RadioButton& optA() { return Get<RadioButton>("optA"); }
  RadioButton& optB() { return Get<RadioButton>("optB"); }
  Timer& Timer1() { return Get<Timer>("Timer1"); }

  void cmdHidden_Action(PushButton&) { log += "hidden;"; }
  void cmdOff_Action(PushButton&) { log += "off;"; }
  void opt_Action(RadioButton& r) { log += r.Name() + ";"; }
  void Timer1_Action(Timer&) {
    log += "timer;";
    ++fires;
  }
  void cmdClose_Action(PushButton&);
  void cmdStartTimer_Action(PushButton&) {
    Timer1().SetMode(1);
    log += "started;";
    DoEvents(20);  // even a loop inside the handler must not run the shot
    log += "returning;";
  }
  bool _FileDo_Action() {
    log += "menu;";
    return true;
  }

  static int opens;
  static int fires;
  static Window* seenInOpen;
  std::string log;
};
int frmProbe::opens = 0;
int frmProbe::fires = 0;
Window* frmProbe::seenInOpen = nullptr;
class frmProbe& frmProbe();

class frmOther : public Window {
 public:
  explicit frmOther(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmOther"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {{Kind::Label, "lblNote", "", 0, 0, 100, 20, {}, {}}};
    return rows;
  }
  Label& lblNote() { return Get<Label>("lblNote"); }
};
class frmOther& frmOther() { return Instance<class frmOther>(); }

class frmProbe& frmProbe() { return Instance<class frmProbe>(); }

void frmProbe::Event_Open() {
  ++opens;
  seenInOpen = &ui::frmProbe();
}

void frmProbe::cmdClose_Action(PushButton&) {
  ui::frmProbe().Close();
  // The handler goes on after closing its window, touching another one.
  frmOther().lblNote().SetText("closed " + txtState().Text());
}

// A scaling window with a sized text and a control outside the window.
class frmScaled : public ScalingWindow {
 public:
  explicit frmScaled(BuildToken t) : ScalingWindow(t) {}
  const char* ClassName() const override { return "frmScaled"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(400, 200);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::Label, "lblBig", "", 10, 20, 100, 30, {{"TextSize", 12}}, {}},
        {Kind::Label, "lblSystem", "", 40, 60, 50, 20, {}, {}},
        {Kind::TextField, "txtOutside", "", 10, 230, 80, 22, {}, {}},
    };
    return rows;
  }
};
class frmScaled& frmScaled() { return Instance<class frmScaled>(); }

// A window with a timer that runs from its making.
class frmReady : public Window {
 public:
  explicit frmReady(BuildToken t) : Window(t) { ++made; }
  const char* ClassName() const override { return "frmReady"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::TextField, "txtNote", "", 0, 0, 100, 20, {}, {}},
        {Kind::Timer, "Timer1", "", 0, 0, 0, 0, {{"Mode", 2}, {"Period", 1}}, {{"Action", "Timer1_Action"}}},
    };
    return rows;
  }
  void RegisterHandlers() override { On("Timer1_Action", &frmReady::Timer1_Action); }
  void Event_Open() override { ++opens; }
  void Timer1_Action(Timer&) { ++ticks; }
  TextField& txtNote() { return Get<TextField>("txtNote"); }
  static int opens, ticks, made;
};
int frmReady::opens = 0;
int frmReady::made = 0;
int frmReady::ticks = 0;
class frmReady& frmReady() { return Instance<class frmReady>(); }

}  // namespace ui

namespace {

class WindowRuntime : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::frmProbe::opens = 0;
    ui::frmProbe::seenInOpen = nullptr;
    ui::frmProbe::fires = 0;
  }
};

TEST_F(WindowRuntime, ClosedWindowIsRebuiltOnFieldAccessAndHiddenKeepsState) {
  ui::frmProbe().txtState().SetText("changed");
  EXPECT_EQ(ui::frmProbe::opens, 1);
  EXPECT_FALSE(ui::frmProbe().Visible());  // created hidden
  ui::frmProbe().Show();
  ui::frmProbe().Hide();
  EXPECT_EQ(ui::frmProbe().txtState().Text(), "changed");
  EXPECT_EQ(ui::frmProbe::opens, 1);

  ui::frmProbe().Close();
  DoEvents();
  // Reading a field of the closed window builds a new one and opens it once.
  EXPECT_EQ(ui::frmProbe().txtState().Text(), "start");
  EXPECT_EQ(ui::frmProbe::opens, 2);
}

TEST_F(WindowRuntime, AccessFromOpenReturnsTheWindowBeingOpened) {
  auto& w = ui::frmProbe();
  EXPECT_EQ(ui::frmProbe::seenInOpen, &w);
  EXPECT_EQ(ui::frmProbe::opens, 1);
}

TEST_F(WindowRuntime, HandlerClosingItsWindowThenTouchingAnotherFinishes) {
  ui::frmProbe().txtState().SetText("x");
  ui::frmProbe().cmdClose().Push();
  EXPECT_EQ(ui::frmOther().lblNote().Text(), "closed x");
  DoEvents();
  EXPECT_EQ(ui::frmProbe().txtState().Text(), "start");  // a new window
  EXPECT_TRUE(F().messages.shown.empty());
}

TEST_F(WindowRuntime, PushRunsHandlerOfHiddenAndDisabledButtons) {
  auto& w = ui::frmProbe();
  w.cmdHidden().Push();
  w.cmdOff().Push();
  EXPECT_EQ(w.log, "hidden;off;");
  EXPECT_FALSE(w.cmdHidden().Visible());
  EXPECT_FALSE(w.cmdOff().Enabled());
}

TEST_F(WindowRuntime, RadioValueRunsActionOnceAndCanBeCleared) {
  auto& w = ui::frmProbe();
  w.optA().SetValue(true);
  w.optA().SetValue(true);  // reselecting runs nothing
  EXPECT_EQ(w.log, "optA;");
  w.optB().SetValue(true);
  EXPECT_FALSE(w.optA().Value());
  EXPECT_TRUE(w.optB().Value());
  EXPECT_EQ(w.log, "optA;optB;");
  w.optA().SetValue(false);
  w.optB().SetValue(false);
  EXPECT_FALSE(w.optA().Value());
  EXPECT_FALSE(w.optB().Value());
  EXPECT_EQ(w.log, "optA;optB;");
}

TEST_F(WindowRuntime, SingleShotRunsOnlyAfterTheStartingHandlerReturns) {
  auto& w = ui::frmProbe();
  w.Show();
  // Started from a handler running under the event loop.
  Guarded([&]() {
    w.cmdStartTimer().Push();
    return false;
  });
  EXPECT_EQ(w.log, "started;returning;");
  DoEvents(50);
  EXPECT_EQ(w.log, "started;returning;timer;");
  DoEvents(30);
  EXPECT_EQ(w.log, "started;returning;timer;");  // once
}

TEST_F(WindowRuntime, ClosedWindowsTimersNeverFire) {
  auto& w = ui::frmProbe();
  w.Timer1().SetMode(2);
  w.Close();
  DoEvents(50);
  EXPECT_EQ(ui::frmProbe::fires, 0);
}

// A handler that closes a window may go on using it (whether it closed, what
// it held) after a message box, whose own loop runs the timers: the window
// stays until the handler has returned, then goes.
TEST_F(WindowRuntime, AWindowClosedByAHandlerStaysUntilTheHandlerReturns) {
  auto& probe = ui::frmProbe();
  probe.Show();
  bool closedAfterTheBox = false;
  QEventLoop program;  // the program's own loop, which runs the handler
  QTimer::singleShot(0, &program, [&] {
    Guarded([&] {
      probe.Close();
      QEventLoop box;  // a message box's loop
      QTimer::singleShot(30, &box, &QEventLoop::quit);
      box.exec();
      closedAfterTheBox = probe.IsClosed();
      return false;
    });
    program.quit();
  });
  program.exec();
  EXPECT_TRUE(closedAfterTheBox);
  DoEvents(30);
  EXPECT_EQ(Registry::Find(typeid(class ui::frmProbe)), nullptr);
  EXPECT_EQ(ui::frmProbe().txtState().Text(), "start");  // a new window
  EXPECT_EQ(ui::frmProbe::opens, 2);
}

TEST_F(WindowRuntime, ChildPositionsAreWindowCoordinates) {
  auto& w = ui::frmProbe();
  auto* radio = w.optA().widget();
  auto* group = w.Find("grpA")->widget();
  EXPECT_EQ(radio->parentWidget(), group);
  EXPECT_EQ(radio->x(), 4);
  EXPECT_EQ(w.optA().Left(), 471);
  // Moving the parent moves the child with it.
  w.Find("grpA")->SetLeft(400);
  EXPECT_EQ(radio->x(), 71);
}

TEST_F(WindowRuntime, ScalingScalesRectanglesAndFontsAndKeepsOutsideControlsOutside) {
  auto& w = ui::frmScaled();
  w.SetSize(600, 300);
  Control* big = w.Find("lblBig");
  EXPECT_EQ(big->Left(), 15);
  EXPECT_EQ(big->Top(), 30);
  EXPECT_EQ(big->Width(), 150);
  EXPECT_EQ(big->Height(), 45);
  EXPECT_DOUBLE_EQ(big->TextSize(), 18);
  EXPECT_DOUBLE_EQ(w.Find("lblSystem")->TextSize(), 0);  // the system size stays
  EXPECT_GT(w.Find("txtOutside")->Top(), w.Height());
  w.Show();
  w.Maximize();
  DoEvents(50);
  EXPECT_GT(w.Find("txtOutside")->Top(), w.Height());
  w.SetSize(400, 200);
  EXPECT_EQ(big->Left(), 10);
  EXPECT_DOUBLE_EQ(big->TextSize(), 12);
}

// A control wholly outside the window (this one does not scale) is passed
// over by Tab and cannot be given the focus; once inside, as the window grows
// over it or code moves it in, it takes the focus as its kind does.
TEST_F(WindowRuntime, ControlsOutsideTheWindowTakeNoFocus) {
  auto& w = ui::frmProbe();
  w.Show();
  // Only the active window's fields hold the focus; the offscreen platform
  // activates a shown window only once its events have run.
  QApplication::setActiveWindow(w.host());
  auto reached = [&](const char* name) {
    const std::vector<std::string> walk = testing_support::TabWalk(w);
    EXPECT_NE(std::find(walk.begin(), walk.end(), "txtState"), walk.end());
    return std::find(walk.begin(), walk.end(), name) != walk.end();
  };
  Control& below = *w.Find("txtBelow");
  EXPECT_FALSE(reached("txtBelow"));
  below.SetFocus();
  EXPECT_FALSE(below.HasFocus());

  w.SetSize(500, 400);
  EXPECT_TRUE(reached("txtBelow"));
  below.SetFocus();
  EXPECT_TRUE(below.HasFocus());
  w.SetSize(500, 300);  // out of sight again, and the focus with it
  EXPECT_FALSE(below.HasFocus());
  EXPECT_FALSE(reached("txtBelow"));

  below.SetTop(200);
  EXPECT_TRUE(reached("txtBelow"));
  below.SetLeft(-80);  // just touching the left edge from outside
  EXPECT_FALSE(reached("txtBelow"));
}

TEST_F(WindowRuntime, MaximiseDoesNotShowAHiddenWindow) {
  auto& w = ui::frmProbe();
  w.Maximize();
  DoEvents();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(w.IsMaximized());
}

TEST_F(WindowRuntime, ExceptionInAHandlerIsReportedAndTheRunGoesOn) {
  auto& w = ui::frmProbe();
  w.AddHandler("boom", [](Control&, EventArgs&) -> bool { throw std::runtime_error("boom"); });
  w.cmdHidden().Wire("Action", [](Control&, EventArgs&) -> bool { throw std::runtime_error("boom"); });
  Guarded([&]() {
    w.cmdHidden().Push();
    return false;
  });
  ASSERT_EQ(F().messages.shown.size(), 1u);
  EXPECT_NE(F().messages.shown[0].find("boom"), std::string::npos);
  EXPECT_TRUE(F().quit.statuses.empty());
}

TEST_F(WindowRuntime, QuitRecordsStatusZero) {
  Quit(0);
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

// ---------------------------------------------------------------- menus

const std::vector<MenuRow> kBar = {
    {"FileMenu", "", "&File", ""},
    {"FileDo", "FileMenu", "&Do", "Cmd+D"},
    {"FileAgain", "FileMenu", "Again", "Cmd+D"},
    {"UntitledSeparator", "FileMenu", "-", ""},
    {"FileQuit", "FileMenu", "&Quit", "Cmd+Q", MenuKind::Quit},
};

TEST_F(WindowRuntime, MenuItemsAreAvailableAndRunForTheFrontWindowOnly) {
  MenuBar bar(kBar);
  auto& probe = ui::frmProbe();
  auto& other = ui::frmOther();
  probe.Show();
  EXPECT_TRUE(bar["FileDo"].Available());
  EXPECT_FALSE(bar["FileAgain"].Available());  // no window handles it
  bar["FileAgain"].Invoke();                   // and chosen, it does nothing
  bar["FileDo"].Invoke();
  EXPECT_EQ(probe.log, "menu;");
  other.Show();  // the front window has no handler: the item is not offered
  EXPECT_FALSE(bar["FileDo"].Available());
  EXPECT_TRUE(bar["FileQuit"].Available());
  bar["FileDo"].Invoke();
  EXPECT_EQ(probe.log, "menu;");
  // Both of two items with one shortcut show it; the first takes the key.
  EXPECT_EQ(bar["FileDo"].EffectiveShortcut(), "Ctrl+D");
  EXPECT_EQ(bar["FileAgain"].EffectiveShortcut(), "");
  EXPECT_EQ(bar["FileAgain"].ShownShortcut(), "Ctrl+D");
}

TEST_F(WindowRuntime, DisabledItemsShortcutDoesNothing) {
  MenuBar bar(kBar);
  auto& probe = ui::frmProbe();
  probe.SetMenuBar(&bar);
  probe.Show();
  bar["FileDo"].SetAutoEnable(false);
  EXPECT_FALSE(bar["FileDo"].Available());
  // Qt refuses a disabled action's shortcut; our own invoke does too.
  bar["FileDo"].Invoke();
  EXPECT_EQ(probe.log, "");
  bar["FileDo"].SetAutoEnable(true);
  bar["FileDo"].Invoke();
  EXPECT_EQ(probe.log, "menu;");
}

TEST_F(WindowRuntime, ShortcutReachesTheHandlerOnlyWhileTheItemIsAvailable) {
  MenuBar bar(kBar);
  auto& probe = ui::frmProbe();
  probe.SetMenuBar(&bar);
  probe.Show();
  QApplication::setActiveWindow(probe.host());
  probe.txtState().SetFocus();
  bar["FileDo"].SetAutoEnable(false);
  QTest::keyClick(probe.txtState().widget(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(probe.log, "");
  bar["FileDo"].SetAutoEnable(true);
  QTest::keyClick(probe.txtState().widget(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(probe.log, "menu;");
}

TEST_F(WindowRuntime, QuitItemQuitsWithStatusZero) {
  MenuBar bar(kBar);
  ui::frmOther().Show();
  EXPECT_TRUE(bar["FileQuit"].Available());
  bar["FileQuit"].Invoke();
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

// ---------------------------------------------------------------- edit commands, separators, the application's bar

const std::vector<MenuRow> kEditBar = {
    {"FileMenu", "", "&File", ""},
    {"FileQuit", "FileMenu", "&Quit", "Cmd+Q", MenuKind::Quit},
    {"EditMenu", "", "&Edit", ""},
    {"EditUndo", "EditMenu", "&Undo", "Cmd+Z", MenuKind::EditUndo},
    {"UntitledSeparator", "EditMenu", "-", ""},
    {"EditCut", "EditMenu", "Cu&t", "Cmd+X", MenuKind::EditCut},
    {"EditCopy", "EditMenu", "&Copy", "Cmd+C", MenuKind::EditCopy},
    {"EditPaste", "EditMenu", "&Paste", "Cmd+V", MenuKind::EditPaste},
    {"EditClear", "EditMenu", "&Delete", "", MenuKind::EditDelete},
};

// An item of the Qt menu bar the window shows, by its caption.
QAction* ShownItem(Window& w, const QString& caption) {
  for (QAction* m : w.host()->menuBar()->actions())
    if (QMenu* menu = m->menu())
      for (QAction* a : menu->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(WindowRuntime, AReadOnlyFieldTakesOnlyCopyFromTheEditMenu) {
  MenuBar bar(kEditBar);
  auto& probe = ui::frmProbe();
  probe.SetMenuBar(&bar);
  probe.Show();
  QApplication::setActiveWindow(probe.host());
  QApplication::clipboard()->setText("pasted");
  probe.txtLocked().SetFocus();
  probe.txtLocked().SelectAll();
  for (const char* caption : {"&Undo", "Cu&t", "&Paste", "&Delete"}) {
    SCOPED_TRACE(caption);
    QAction* item = ShownItem(probe, caption);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isEnabled());
    item->trigger();
  }
  bar["EditClear"].Invoke();
  // Nor do the keys change it.
  for (Qt::Key k : {Qt::Key_X, Qt::Key_V, Qt::Key_Z})
    QTest::keyClick(probe.txtLocked().widget(), k, Qt::ControlModifier);
  QTest::keyClick(probe.txtLocked().widget(), Qt::Key_Delete);
  EXPECT_EQ(probe.txtLocked().Text(), "locked");
  EXPECT_TRUE(ShownItem(probe, "&Copy")->isEnabled());

  // An editable field takes them all; locking it greys them at once.
  probe.txtState().SetFocus();
  probe.txtState().SelectAll();
  ASSERT_TRUE(ShownItem(probe, "&Delete")->isEnabled());
  ShownItem(probe, "&Delete")->trigger();
  EXPECT_EQ(probe.txtState().Text(), "");
  ShownItem(probe, "&Paste")->trigger();
  EXPECT_EQ(probe.txtState().Text(), "pasted");
  probe.txtState().SetReadOnly(true);
  EXPECT_FALSE(ShownItem(probe, "&Paste")->isEnabled());
}

TEST_F(WindowRuntime, ASeparatorIsALineWithoutText) {
  MenuBar bar(kEditBar);
  auto& probe = ui::frmProbe();
  probe.SetMenuBar(&bar);
  QMenu* edit = probe.host()->menuBar()->actions().at(1)->menu();
  ASSERT_TRUE(edit);
  int lines = 0;
  for (QAction* a : edit->actions()) {
    if (!a->isSeparator()) continue;
    ++lines;
    EXPECT_TRUE(a->text().isEmpty());
  }
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(bar["UntitledSeparator"].IsSeparator());
}

TEST_F(WindowRuntime, TheApplicationsBarIsInForceOnAWindowWithoutABarOfItsOwn) {
  MenuBar bar(kEditBar);
  auto& probe = ui::frmProbe();  // built before the bar is set
  SetApplicationMenuBar(&bar);
  auto& other = ui::frmOther();  // and after
  for (Window* w : std::vector<Window*>{&probe, &other}) {
    F().quit.statuses.clear();
    w->Show();
    QApplication::setActiveWindow(w->host());
    QTest::keyClick(w->host(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(F().quit.statuses, std::vector<int>{0}) << w->ClassName();
  }
  // A bar of its own takes over.
  MenuBar own(kBar);
  probe.SetMenuBar(&own);
  DoEvents();  // the new bar shows once the event loop runs
  F().quit.statuses.clear();
  QApplication::setActiveWindow(probe.host());
  QTest::keyClick(probe.host(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(probe.log, "menu;");
  SetApplicationMenuBar(nullptr);
}

// The close box closes its own window, also the one that shows the
// application's bar; the program ends when the last window on the screen
// has closed.
TEST_F(WindowRuntime, TheCloseBoxClosesItsWindowAndTheLastOneEndsTheProgram) {
  MenuBar bar(kEditBar);
  SetApplicationMenuBar(&bar);
  auto& probe = ui::frmProbe();
  probe.SetMenuBar(&bar);
  probe.Show();
  auto& other = ui::frmOther();
  other.Show();
  probe.host()->close();
  EXPECT_TRUE(probe.IsClosed());
  EXPECT_TRUE(F().quit.statuses.empty());
  other.host()->close();
  EXPECT_TRUE(other.IsClosed());
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
  SetApplicationMenuBar(nullptr);
}

// Closed by code (a window's Exit) as well: once the handler that closed the
// last shown window has returned, the program ends; a handler that closes
// one window and shows the next does not end it in between.
TEST_F(WindowRuntime, ClosingTheLastShownWindowByCodeEndsTheProgram) {
  ui::frmProbe().Show();
  ui::frmOther().Show();
  ui::frmProbe().host()->close();  // the close box of one of them
  Guarded([] {
    ui::frmOther().Close();
    ui::frmProbe().Show();
    return false;
  });
  DoEvents();
  EXPECT_TRUE(F().quit.statuses.empty());
  Guarded([] {
    ui::frmProbe().Close();
    return false;
  });
  EXPECT_TRUE(F().quit.statuses.empty()) << "not while the handler runs";
  DoEvents();
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

// Work left for the program's end (a session to store) runs once, before
// the program quits; its owner can take it back.
TEST_F(WindowRuntime, WorkBeforeQuitRunsOnceUnlessTakenBack) {
  std::vector<std::string> done;
  int owner = 0, other = 0;
  SetBeforeQuit(&owner, [&] { done.push_back("stored"); });
  ClearBeforeQuit(&other);  // not its own: stays
  Quit(0);
  Quit(0);
  EXPECT_EQ(done, std::vector<std::string>{"stored"});
  SetBeforeQuit(&owner, [&] { done.push_back("again"); });
  ClearBeforeQuit(&owner);
  Quit(0);
  EXPECT_EQ(done, std::vector<std::string>{"stored"});
  EXPECT_EQ(F().quit.statuses, (std::vector<int>{0, 0, 0}));
}

// Runs the event loop until the class's spare waits, made; false after two
// seconds without it.
bool SpareMade(const std::type_info& type) {
  for (int i = 0; i < 400 && !Spares::Has(type); ++i) DoEvents(5);
  return Spares::Has(type);
}

// A window made ahead waits unseen: not open, no timer or handler of it
// runs. The next access opens that very window, once, and its timer runs.
// A class kept ready has its next spare made after each close, once the
// program is idle, with fresh contents; the final release deletes the spare
// and ends the keeping.
TEST_F(WindowRuntime, ASpareWaitsUnopenedAndTheNextAccessOpensIt) {
  ui::frmReady::opens = ui::frmReady::ticks = 0;
  PrepareSpare<class ui::frmReady>();
  EXPECT_EQ(Registry::Find(typeid(class ui::frmReady)), nullptr);
  ASSERT_TRUE(Spares::Has(typeid(class ui::frmReady)));
  DoEvents(30);
  EXPECT_EQ(ui::frmReady::ticks, 0);
  EXPECT_EQ(ui::frmReady::opens, 0);

  ui::frmReady().txtNote().SetText("typed");
  EXPECT_EQ(ui::frmReady::opens, 1);
  EXPECT_FALSE(Spares::Has(typeid(class ui::frmReady)));
  EXPECT_FALSE(ui::frmReady().IsSpare());
  DoEvents(30);
  EXPECT_GT(ui::frmReady::ticks, 0);

  KeepReady<class ui::frmReady>();  // open: nothing is made
  DoEvents(100);
  EXPECT_FALSE(Spares::Has(typeid(class ui::frmReady)));
  ui::frmReady().Close();
  ASSERT_TRUE(SpareMade(typeid(class ui::frmReady)));
  EXPECT_EQ(ui::frmReady().txtNote().Text(), "");
  EXPECT_EQ(ui::frmReady::opens, 2);

  ui::frmReady().Close();
  EXPECT_TRUE(SpareMade(typeid(class ui::frmReady)));
  Registry::CloseAll();
  EXPECT_FALSE(Spares::Has(typeid(class ui::frmReady)));
  ui::frmReady().Close();
  DoEvents(100);
  EXPECT_FALSE(Spares::Has(typeid(class ui::frmReady)));
}

// The spare is made only while the program is idle: not while input keeps
// coming, and in slices, so that an access in the middle takes the window
// as far as it is made and makes the rest, without making another.
TEST_F(WindowRuntime, ASpareIsMadeWhenIdleAndAnAccessFinishesAHalfMadeOne) {
  ui::frmProbe().Show();
  QWidget* typedInto = ui::frmProbe().txtState().widget();
  KeepReady<class ui::frmReady>();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 200) {
    QCoreApplication::postEvent(typedInto, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    DoEvents(5);
  }
  EXPECT_FALSE(Spares::Has(typeid(class ui::frmReady))) << "made while the user typed";
  EXPECT_TRUE(SpareMade(typeid(class ui::frmReady))) << "not made once the typing stopped";
  Registry::CloseAll();

  // Half made (the window, none of its controls): the access makes the rest.
  ui::frmReady::opens = ui::frmReady::ticks = ui::frmReady::made = 0;
  int steps = 0;
  EXPECT_FALSE(Spares::MakeSome(typeid(class ui::frmReady), [&] { return ++steps > 1; },
                                [] { return std::unique_ptr<Window>(new class ui::frmReady(WindowTestAccess::Token())); }));
  EXPECT_FALSE(Spares::Has(typeid(class ui::frmReady)));
  EXPECT_EQ(ui::frmReady().txtNote().Text(), "");
  EXPECT_EQ(ui::frmReady::made, 1);
  EXPECT_EQ(ui::frmReady::opens, 1);
  DoEvents(30);
  EXPECT_GT(ui::frmReady::ticks, 0);
  Registry::CloseAll();
}

// Work done while the program is idle goes a piece at a time, only once the
// program is idle, and input that comes while a piece runs is handled before
// the next piece: a click waits for the piece running, never for the rest.
TEST_F(WindowRuntime, IdleWorkGoesAPieceAtATimeAndInputComesBetweenThePieces) {
  ui::frmProbe().Show();
  QWidget* typedInto = ui::frmProbe().txtState().widget();
  std::vector<std::string> order;
  struct KeyWatch : QObject {
    std::vector<std::string>* order = nullptr;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) order->push_back("key");
      return false;
    }
  } watch;
  watch.order = &order;
  typedInto->installEventFilter(&watch);
  int pieces = 0;
  WhenIdle([&] {
    order.push_back("piece " + std::to_string(++pieces));
    if (pieces == 1)
      QCoreApplication::postEvent(typedInto, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    return pieces == 3;
  });
  EXPECT_TRUE(order.empty());
  for (int i = 0; i < 400 && Spares::Pending(); ++i) DoEvents(5);
  EXPECT_EQ(order, (std::vector<std::string>{"piece 1", "key", "piece 2", "piece 3"}));
  typedInto->removeEventFilter(&watch);
  Registry::CloseAll();
}

// Work the user waits for goes first: its first piece comes once the frame
// of what was clicked is painted, and no idle work comes between its pieces,
// however long they run together.
TEST_F(WindowRuntime, WorkTheUserWaitsForComesAfterTheFrameAndBeforeIdleWork) {
  ui::frmProbe().Show();
  DoEvents(150);
  std::vector<std::string> order;
  struct FrameWatch : QObject {
    std::vector<std::string>* order = nullptr;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::UpdateRequest && (order->empty() || order->back() != "frame")) order->push_back("frame");
      return false;
    }
  } watch;
  watch.order = &order;
  QWidget* host = ui::frmProbe().host();
  host->installEventFilter(&watch);
  WhenIdle(ui::frmProbe(), [&] {
    order.push_back("idle");
    return true;
  });
  // A click's handler: what it changed is painted later, the work follows.
  ui::frmProbe().txtState().SetText("clicked");
  int pieces = 0;
  Soon(ui::frmProbe(), [&] {
    order.push_back("piece");
    // Together longer than the quiet spell idle work waits for.
    for (const auto end = ThreadTime() + std::chrono::milliseconds(12); ThreadTime() < end;) {
    }
    return ++pieces == 30;
  });
  for (int i = 0; i < 400 && (pieces < 30 || IdleWorkPending()); ++i) DoEvents(5);
  host->removeEventFilter(&watch);
  std::vector<std::string> expected{"frame"};
  expected.insert(expected.end(), 30, "piece");
  expected.push_back("idle");
  EXPECT_EQ(order, expected);
  Registry::CloseAll();
}

// A piece belongs to the window that asked for it: closed before the piece's
// turn, the window's idle work, its work due soon and its work after its
// first frame are dropped uncalled, while the program's own work still runs.
// Every piece that runs, a spare's slices too, is told to the watch.
TEST_F(WindowRuntime, APieceGoesWithItsWindowAndEveryPieceIsWatched) {
  int watched = 0;
  WatchIdlePieces([&](std::chrono::nanoseconds, int64_t) { ++watched; });
  std::vector<std::string> ran;
  const auto piece = [&](const char* name) {
    return [&ran, name] {
      ran.push_back(name);
      return true;
    };
  };
  ui::frmProbe().Show();
  Window& closing = ui::frmProbe();
  WhenIdle(closing, piece("idle"));
  Soon(closing, piece("soon"));
  AfterFirstPaint(closing, [&] { ran.push_back("painted"); });
  WhenIdle(piece("program"));
  closing.Close();
  for (int i = 0; i < 400 && IdleWorkPending(); ++i) DoEvents(5);
  DoEvents(150);
  EXPECT_EQ(ran, std::vector<std::string>{"program"});
  EXPECT_EQ(watched, 1);

  ran.clear();
  watched = 0;
  ui::frmProbe().Show();
  Window& open = ui::frmProbe();
  WhenIdle(open, piece("idle"));
  Soon(open, piece("soon"));
  KeepReady<class ui::frmReady>();
  ASSERT_TRUE(SpareMade(typeid(class ui::frmReady)));
  for (int i = 0; i < 400 && IdleWorkPending(); ++i) DoEvents(5);
  EXPECT_EQ(ran, (std::vector<std::string>{"soon", "idle"}));
  EXPECT_GE(watched, 3) << "the two pieces and at least one slice of the spare";
  WatchIdlePieces(nullptr);
  Registry::CloseAll();
}

}  // namespace
