// The hub's commands of the menu bar: the window-size mode, quitting, the
// help pages and the about box.

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <functional>
#include <map>

#include "app/frmAbout.h"
#include "app/menubars.h"
#include "contents/frmNR.h"
#include "hub.h"
#include "history/frmRemember.h"
#include "platform/menu.h"
#include "question_window/frmMain.h"
#include "terms/frmTerms.h"

using namespace hub_test;
using testing_support::F;

namespace {

platform::MenuItem& Item(const char* name) { return ui::MenuBar1()[name]; }

struct ModeCase {
  const char* stored;  // nullptr: no Recall row
  bool maxAvailable, normalAvailable;
};

// The item of the mode in force is greyed; any other mode leaves both.
const ModeCase kModes[] = {
    {"Max", false, true}, {"max", false, true}, {"Normal", true, false}, {"NORMAL", true, false},
    {"", true, true},     {"Big", true, true},  {nullptr, true, true},
};

TEST_F(HubTest, TheWindowSizeItemsFollowTheStoredMode) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.stored ? std::string("'") + c.stored + "'" : "no Recall row");
    if (c.stored)
      docs.Exec(std::string("UPDATE Recall SET Count = '") + c.stored + "'");
    else
      docs.Exec("DELETE FROM Recall");
    Hub& w = Open();
    EXPECT_EQ(Item("mnuMax").Available(), c.maxAvailable);
    EXPECT_EQ(Item("mnuNormal").Available(), c.normalAvailable);
    w.Close();
    platform::DoEvents();
  }
}

TEST_F(HubTest, MaximizeAndNormalStoreTheModeAndApplyIt) {
  Hub& w = Open();
  const std::string fixed = "Table Of Contents - Vardenmoor Drillmate Version 4.0  - Apple Version  - ";
  Item("mnuMax").Invoke();
  platform::DoEvents(50);
  EXPECT_EQ(docs.Value("SELECT Count FROM Recall"), "Max");
  EXPECT_EQ(w.txtDetect().Text(), "Max");
  EXPECT_EQ(w.Title(), fixed + "Max");
  EXPECT_TRUE(w.IsMaximized());
  EXPECT_FALSE(Item("mnuMax").Available());
  EXPECT_TRUE(Item("mnuNormal").Available());

  Item("mnuNormal").Invoke();
  platform::DoEvents(50);
  EXPECT_EQ(docs.Value("SELECT Count FROM Recall"), "Normal");
  EXPECT_EQ(w.Title(), fixed + "Normal");
  EXPECT_FALSE(w.IsMaximized());
  EXPECT_TRUE(Item("mnuMax").Available());
  EXPECT_FALSE(Item("mnuNormal").Available());
}

// Without the first Recall row (a bank made elsewhere) none is made: the mode
// is applied for this run, and the user hears it was not kept.
TEST_F(HubTest, WithoutARecallRowTheModeCommandsStoreNothingAndSaySo) {
  docs.Exec("DELETE FROM Recall");
  Hub& w = Open();
  Item("mnuMax").Invoke();
  platform::DoEvents(50);
  EXPECT_EQ(w.txtDetect().Text(), "");
  EXPECT_EQ(w.Title(), "Table Of Contents - Vardenmoor Drillmate Version 4.0  - Apple Version  - ");
  EXPECT_TRUE(w.IsMaximized());
  EXPECT_EQ(docs.Count("Recall"), 0);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The window size could not be saved: its row is missing from the question bank."});
}

TEST_F(HubTest, QuitEndHelpAndAbout) {
  Hub& w = Open();
  Item("FileEnd").Invoke();
  EXPECT_EQ(F().quit.statuses.size(), 1u);
  Item("FileQuit").Invoke();
  EXPECT_GE(F().quit.statuses.size(), 2u);

  Item("AccessC").Invoke();
  Item("Help_User_Guide").Invoke();
  Item("HelpAccessInstructionVideos").Invoke();
  const auto& urls = F().system.urls;
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_NE(urls[0], urls[1]);
  EXPECT_NE(urls[1], urls[2]);
  EXPECT_EQ(urls[1].substr(urls[1].size() - 14), "/UserGuide.pdf");
  EXPECT_EQ(urls[2].substr(urls[2].size() - 7), "/video1");
  EXPECT_EQ(urls[1].substr(0, urls[1].size() - 14), urls[2].substr(0, urls[2].size() - 7));  // one website

  EXPECT_FALSE(IsOpen<class ui::frmAbout>());
  Item("HelpAboutVarnholt").Invoke();
  EXPECT_TRUE(IsOpen<class ui::frmAbout>());
  EXPECT_EQ(w.txtK().Text(), "Hose");
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_TRUE(F().messages.asked.empty());
}

// The items are the hub's: while another window is in front they are not
// offered, and do nothing.
TEST_F(HubTest, TheHubsCommandsAreNotOfferedWhileAnotherWindowIsInFront) {
  Open();
  ui::frmNR().Show();
  for (const char* name : {"mnuMax", "FileEnd", "AccessC", "mnuDeleteStudyAllChapters"})
    EXPECT_FALSE(Item(name).Available()) << name;
  EXPECT_TRUE(Item("FileQuit").Available());
  Item("AccessC").Invoke();
  Item("FileEnd").Invoke();
  EXPECT_TRUE(F().system.urls.empty());
  EXPECT_TRUE(F().quit.statuses.empty());
}

// What each window in front offers of the bar in force: a command is
// available only while that window carries it out. The table of contents
// handles every command of the application's bar (its two window-size items
// follow the stored mode, above); a window with no bar of its own handles
// none, so only Quit is left; the score history handles none of its own
// bar's; the question window handles every command of its bar that shows.
TEST_F(HubTest, EachWindowOffersTheCommandsItCarriesOut) {
  struct Case {
    const char* window;
    std::function<platform::Window&()> front;
    platform::MenuBar& (*bar)();
    std::map<std::string, bool> items;
  };
  const std::map<std::string, bool> none = {
      {"FileQuit", true},         {"FileEnd", false},        {"mnuDeleteStudyAllChapters", false},
      {"AccessC", false},         {"Help_User_Guide", false}, {"HelpAccessInstructionVideos", false},
      {"HelpAboutVarnholt", false}, {"mnuResetTimeCurrentChapter", false}};
  const Case cases[] = {
      {"table of contents", [this]() -> platform::Window& { return Open(); }, &ui::MenuBar1,
       {{"FileQuit", true}, {"FileEnd", true}, {"mnuDeleteStudyAllChapters", true}, {"mnuResetTimeCurrentChapter", true},
        {"AccessC", true}, {"Help_User_Guide", true}, {"HelpAccessInstructionVideos", true},
        {"HelpAboutVarnholt", true}}},
      {"terminology library", []() -> platform::Window& { return ui::frmTerms(); }, &ui::MenuBar1, none},
      {"simulated-exam launcher", []() -> platform::Window& { return ui::frmNR(); }, &ui::MenuBar1, none},
      {"about box", []() -> platform::Window& { return ui::frmAbout(); }, &ui::MenuBar1, none},
      {"score history", []() -> platform::Window& { return ui::frmRemember(); }, &ui::MenuBar3,
       {{"mnuClearAllRemember", false}, {"mnuClearStudyChapter", false}, {"mnuChangeName", false}}},
      {"question window",
       [this]() -> platform::Window& {
         Hub& hub = Open();
         Choose(hub, "Hose");
         hub.cmdLoadChapter().Push();
         return ui::frmMain();
       },
       &ui::MenuBar2,
       {{"FileExit", true}, {"EditSelectAll", true}, {"SpellCheck", true}, {"QuestionsUnlockQuestions", true},
        {"QuestionsLockQuestions", false}, {"RenumberQuestions", true}, {"RenumberDatabase", false},
        {"RandomAll", true}, {"ClearMarkers", true}, {"HelpAboutLanyard55", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    platform::Window& w = c.front();
    w.Show();
    ASSERT_EQ(platform::Registry::Front(), &w);
    for (const auto& [name, available] : c.items) EXPECT_EQ(c.bar()[name].Available(), available) << name;
    platform::Registry::CloseAll();
    platform::DoEvents();
  }
}

// With the about box in front, the application's bar is in force: its Quit
// shortcut works there too.
TEST_F(HubTest, QuitsShortcutWorksWithTheAboutBoxInFront) {
  platform::SetApplicationMenuBar(&ui::MenuBar1());  // as the program's start sets it
  Open();
  auto& about = ui::frmAbout();
  about.Show();
  QApplication::setActiveWindow(about.host());
  QTest::keyClick(about.host(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
  platform::SetApplicationMenuBar(nullptr);
}

// The hub's close box closes the hub; the program ends when the last window
// on the screen has closed.
TEST_F(HubTest, TheCloseBoxClosesTheHubAndTheLastWindowEndsTheProgram) {
  platform::SetApplicationMenuBar(&ui::MenuBar1());  // as the program's start sets it
  Hub& w = Open();
  ui::frmAbout().Show();
  w.host()->close();
  EXPECT_FALSE(IsOpen<Hub>());
  EXPECT_TRUE(F().quit.statuses.empty());
  ui::frmAbout().host()->close();
  EXPECT_FALSE(IsOpen<class ui::frmAbout>());
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
  platform::SetApplicationMenuBar(nullptr);
}

// On a bank that may not be written, each setting the table of contents keeps
// says once what was not stored and why, the bank stays as it was, and what
// the user chose stays on screen.
TEST_F(HubTest, SettingsAReadOnlyBankRefusesAreToldWithTheReason) {
  const std::string state =
      "SELECT (SELECT skin FROM Settings1 ORDER BY rowid LIMIT 1) || '|' || (SELECT Chapter || '|' || Count FROM "
      "Recall ORDER BY rowid LIMIT 1) || '|' || (SELECT group_concat(ifnull(Hours, '') || ':' || ifnull(Minutes, ''), "
      "',') FROM Chapters)";
  const std::string before = docs.Value(state);
  testing_support::ReadOnlyConnections readOnly;
  Hub& w = Open();
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* what;
  };
  const Case cases[] = {
      {"skin", [&] { w.cmbSkin().SetListIndex(11); }, "The skin"},
      {"window size", [] { Item("mnuMax").Invoke(); }, "The window size"},
      {"study time",
       [] {
         F().messages.Answer(true);
         Item("mnuDeleteStudyAllChapters").Invoke();
       },
       "The study time"},
      {"name",
       [&] {
         w.txtEnterName().SetText("Sam");
         w.cmdOK().Push();
       },
       "Your name"},  // last: it brings the score history to the front
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F().messages.shown.clear();
    c.act();
    platform::DoEvents();
    EXPECT_EQ(F().messages.shown,
              std::vector<std::string>{std::string(c.what) + " could not be saved: the question bank is read-only."});
    EXPECT_EQ(docs.Value(state), before);
  }
  EXPECT_EQ(w.txtSkin().Text(), w.cmbSkin().List(11));
  EXPECT_EQ(w.txtEnterName().Text(), "Sam");
}

}  // namespace
