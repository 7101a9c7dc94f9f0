// The three menu bars: every entry as the program names it, and when an
// item is available.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <set>
#include <string>
#include <vector>

#include "app/frmAbout.h"
#include "app/menubars.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/windows.h"

using platform::MenuBar;
using platform::MenuItem;
using testing_support::F;

namespace {

// Holds the three menu bars against tables written out by hand, one row for each menu, item or
// separator, and then checks how the items behave. ExpectBar walks a bar and its table side by
// side, so the rows must stand in bar order, each menu followed by its own items. The remaining
// tests cover totals, kinds of item, a shortcut that two items share, and availability, which
// follows the front window. The bars are single objects that the tests share, so a test that
// changes an item has to put it back.
struct Entry {
  const char* name;
  const char* menu;  // "" for a menu of the bar
  const char* caption;
  const char* shortcut;
};

// Transcribed from the program's menu definitions, in bar order.
const std::vector<Entry> kMenuBar1 = {
    {"FileMenu", "", "&File", ""},
    {"FileQuit", "FileMenu", "&Quit", "Cmd+Q"},
    {"FileEnd", "FileMenu", "End", ""},
    {"OptionsMenu", "", "Options", ""},
    {"mnuMax", "OptionsMenu", "Maximize Window", ""},
    {"mnuNormal", "OptionsMenu", "Normal Window Size", ""},
    {"UntitledSeparator0", "OptionsMenu", "-", ""},
    {"mnuDeleteStudyAllChapters", "OptionsMenu", "Reset Study Time Counter - All Chapters", ""},
    {"mnuResetTimeCurrentChapter", "OptionsMenu", "Reset Study Time Counter - Current Chapter", ""},
    {"mnuHelp", "", "Help", ""},
    {"AccessC", "mnuHelp", "Access Quillstone Website", ""},
    {"Help_User_Guide", "mnuHelp", "Download Quillstone User Guide", ""},
    {"HelpAccessInstructionVideos", "mnuHelp", "Access Instruction Videos", ""},
    {"UntitledSeparator", "mnuHelp", "-", ""},
    {"HelpAboutVarnholt", "mnuHelp", "About Vardenmoor 4.0", ""},
};

// Two rows carry Cmd+A, EditSelectAll and, further down, RandomAll. Their order decides which of
// them gets the key, so moving either row's item in the bar can change what the keystroke does.
// Separators need names of their own too, since ExpectBar accepts no name twice within a bar.
const std::vector<Entry> kMenuBar2 = {
    {"FileMenu", "", "&File", ""},
    {"FileExit", "FileMenu", "Exit", ""},
    {"EditMenu", "", "&Edit", ""},
    {"EditUndo", "EditMenu", "&Undo", "Cmd+Z"},
    {"UntitledMenu1", "EditMenu", "-", ""},
    {"EditCut", "EditMenu", "Cu&t", "Cmd+X"},
    {"EditCopy", "EditMenu", "&Copy", "Cmd+C"},
    {"EditPaste", "EditMenu", "&Paste", "Cmd+V"},
    {"EditClear", "EditMenu", "&Delete", ""},
    {"UntitledMenu0", "EditMenu", "-", ""},
    {"EditSelectAll", "EditMenu", "Select &All", "Cmd+A"},
    {"UntitledSeparator10", "EditMenu", "-", ""},
    {"SpellCheck", "EditMenu", "Spell Check", "Cmd+K"},
    {"UntitledSeparator11", "EditMenu", "-", ""},
    {"RenumberDatabase", "EditMenu", "Renumber Database", ""},
    {"RenumberQuestions", "EditMenu", "Renumber Question Numbers", ""},
    {"mnuOptions", "", "Options", ""},
    {"mnuUserAnswerButton", "mnuOptions", "Use Answer Button", ""},
    {"mnuBipassAnswerButton", "mnuOptions", "Bypass Answer Button", ""},
    {"OptionsTurboAnswer", "mnuOptions", "Turbo-Answer", ""},
    {"OptionsDontTell", "mnuOptions", "Don't Tell Me How I'm Doing", ""},
    {"OptionShowCorrect", "mnuOptions", "Show Only Correct Answers", ""},
    {"bar3", "mnuOptions", "-", ""},
    {"OptionsReviewMode", "mnuOptions", "Review Chapter", ""},
    {"UntitledSeparator3", "mnuOptions", "-", ""},
    {"ChangeType", "mnuOptions", "Change Type Face", ""},
    {"UntitledSeparator12", "mnuOptions", "-", ""},
    {"OptionsStartStopwatch", "mnuOptions", "Start Stopwatch", ""},
    {"OptionsStopStopwatch", "mnuOptions", "Stop Stopwatch", ""},
    {"OptionsResetStopwatch", "mnuOptions", "Reset Stopwatch", ""},
    {"mnuQuestions", "", "Questions", ""},
    {"QuestionsLockQuestions", "mnuQuestions", "Lock Questions", "Cmd+L"},
    {"QuestionsUnlockQuestions", "mnuQuestions", "Unlock Questions", "Cmd+U"},
    {"UntitledSeparator", "mnuQuestions", "-", ""},
    {"QuestionsDisplayLevel1QuestionsOnly", "mnuQuestions", "Display Level 1 Questions Only", ""},
    {"QuestionsDisplayLevel2QuestionsOnly", "mnuQuestions", "Display Level 2 Questions Only", ""},
    {"QuestionsResetToDisplayBothLevels", "mnuQuestions", "Reset To Display Both Levels", ""},
    {"UntitledSeparator0", "mnuQuestions", "-", ""},
    {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "mnuQuestions",
     "Display Incorrectly Answered Questions - This Chapter", "Cmd+I"},
    {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "mnuQuestions",
     "Display All Incorrectly Answered Questions", ""},
    {"UntitledSeparator1", "mnuQuestions", "-", ""},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "mnuQuestions",
     "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", "mnuQuestions",
     "Clear Memory Of All Incorrectly  Answered Questions", ""},
    {"UntitledSeparator2", "mnuQuestions", "-", ""},
    {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "mnuQuestions",
     "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
    {"QuestionsAllElephant", "mnuQuestions", "Drill All Questions Saved In Elephant Mode", "Cmd+E"},
    {"UntitledSeparator4", "mnuQuestions", "-", ""},
    {"ClearElephantChapter", "mnuQuestions", "Clear Elephant Memory - This Chapter", ""},
    {"ClearAllElephantMemory", "mnuQuestions", "Clear All Elephant Memory", ""},
    {"UntitledSeparator5", "mnuQuestions", "-", ""},
    {"RandomFromCurrent", "mnuQuestions", "Create Random Test - Current Chapter", "Cmd+R"},
    {"RandomMultiple", "mnuQuestions", "Create Random Test - Multiple Chapters", "Cmd+M"},
    {"RandomAll", "mnuQuestions", "Create Random Test - Entire Test Bank", "Cmd+A"},
    {"UntitledSeparator6", "mnuQuestions", "-", ""},
    {"QuestionsOrderQuestions", "mnuQuestions", "Order Questions", ""},
    {"QuestionsRamdomizeQuestions", "mnuQuestions", "Ramdomize Questions", ""},
    {"UntitledSeparator9", "mnuQuestions", "-", ""},
    {"ClearMarkers", "mnuQuestions", "Clear Question Markers", ""},
    {"mnuHelp", "", "Help", ""},
    {"HelpQuillstoneWebsite", "mnuHelp", "Access Quillstone Website", ""},
    {"HelpDownloadQuillstoneUserGuide", "mnuHelp", "Download Quillstone User Guide", ""},
    {"Help_Videos", "mnuHelp", "Access Instruction Videos", ""},
    {"UntitledSeparator7", "mnuHelp", "-", ""},
    {"HelpAboutLanyard55", "mnuHelp", "About Vardenmoor 4.0", ""},
};

// OptionsMenu and UntitledSeparator are names in MenuBar1 as well. That is allowed, because names
// have to be unique only within one bar.
const std::vector<Entry> kMenuBar3 = {
    {"OptionsMenu", "", "Options", ""},
    {"mnuClearAllRemember", "OptionsMenu", "Clear All Study Statistics", ""},
    {"mnuClearStudyChapter", "OptionsMenu", "Clear Study Statistics Current Chapter", ""},
    {"UntitledSeparator", "OptionsMenu", "-", ""},
    {"mnuChangeName", "OptionsMenu", "Change Name", ""},
};

// Separators are counted among the items as well as on their own: 12 items with 2 separators make
// 10 commands.
struct Counts {
  int menus = 0, items = 0, separators = 0;
};
// Entries() gives menus and their items in one flat list, so a missing parent is what marks a
// menu.
Counts CountOf(const MenuBar& bar) {
  Counts c;
  for (MenuItem* e : bar.Entries()) {
    if (!e->ParentItem()) ++c.menus;
    else ++c.items;
    if (e->IsSeparator()) ++c.separators;
  }
  return c;
}

void ExpectBar(const char* barName, const MenuBar& bar, const std::vector<Entry>& expected) {
  SCOPED_TRACE(barName);
  std::vector<MenuItem*> entries = bar.Entries();
  // An ASSERT, because the loop indexes entries by the table's positions and would run past the
  // end of a shorter bar. On failure it leaves only this function, and the caller goes on to the
  // next bar.
  ASSERT_EQ(entries.size(), expected.size());
  std::set<std::string> names;
  for (size_t i = 0; i < expected.size(); ++i) {
    const Entry& want = expected[i];
    const MenuItem& got = *entries[i];
    // Names the row in each failure message, within the bar's name set above.
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.Name(), want.name);
    EXPECT_EQ(got.Text(), want.caption);
    EXPECT_EQ(got.Shortcut(), want.shortcut);
    // A menu of the bar has no parent item, which is compared as the "" its row holds.
    EXPECT_EQ(got.ParentItem() ? got.ParentItem()->Name() : "", want.menu);
    EXPECT_TRUE(got.AutoEnable());
    EXPECT_TRUE(got.Visible());
    // insert reports false in second when the name was already there, which is how a repeated name
    // within the bar is caught.
    EXPECT_TRUE(names.insert(got.Name()).second) << "name twice in the bar";
    // Compares addresses, so the lookup must give this very item and not one of the same name in
    // another bar.
    EXPECT_EQ(bar.Child(want.name), &got);  // found by name in its own bar
  }
}

TEST(MenuBars, EveryEntryWithItsNameCaptionShortcutAndMenu) {
  ExpectBar("MenuBar1", ui::MenuBar1(), kMenuBar1);
  ExpectBar("MenuBar2", ui::MenuBar2(), kMenuBar2);
  ExpectBar("MenuBar3", ui::MenuBar3(), kMenuBar3);
}

// These totals are written down apart from the tables, so a row dropped from both a table and its
// bar still fails here. MenuBar2, for example, has 5 menus and 59 items, 64 entries in all; 16 of
// the items are separators, which leaves 43 commands.
TEST(MenuBars, CountsOfMenusItemsAndSeparators) {
  struct Case {
    const char* name;
    // A reference, so that the shared bar itself is counted.
    const MenuBar& bar;
    int menus, items, separators;
  } cases[] = {
      {"MenuBar1", ui::MenuBar1(), 3, 12, 2},
      {"MenuBar2", ui::MenuBar2(), 5, 59, 16},
      {"MenuBar3", ui::MenuBar3(), 1, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counts got = CountOf(c.bar);
    EXPECT_EQ(got.menus, c.menus);
    EXPECT_EQ(got.items, c.items);
    EXPECT_EQ(got.separators, c.separators);
    // The bar's own Count() covers its menus alone: 3 for MenuBar1, though it has 15 entries.
    EXPECT_EQ(c.bar.Count(), c.menus);
  }
}

// Sameness is judged by address: two calls of one accessor must give the same object, and one name
// looked up in two bars must give different items.
TEST(MenuBars, EachAccessorReturnsOneBarAndSharedNamesStayApart) {
  EXPECT_EQ(&ui::MenuBar1(), &ui::MenuBar1());
  EXPECT_EQ(&ui::MenuBar2(), &ui::MenuBar2());
  EXPECT_EQ(&ui::MenuBar3(), &ui::MenuBar3());
  // Names used in several bars are separate items, each in its own bar.
  for (const char* name : {"FileMenu", "mnuHelp", "UntitledSeparator", "UntitledSeparator0"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(ui::MenuBar1().Child(name), ui::MenuBar2().Child(name));
  }
  // Checked apart from the loop because MenuBar2 has no OptionsMenu; the bars that share this name
  // are the first and the third.
  EXPECT_NE(ui::MenuBar1().Child("OptionsMenu"), ui::MenuBar3().Child("OptionsMenu"));
}

TEST(MenuBars, QuitIsTheQuitItemAndTheEditItemsAreThePlatforms) {
  EXPECT_EQ(ui::MenuBar1()["FileQuit"].kind(), platform::MenuKind::Quit);
  // FileEnd sits right below FileQuit in the File menu, yet it is an ordinary item; just FileQuit
  // is expected to have the Quit kind.
  EXPECT_EQ(ui::MenuBar1()["FileEnd"].kind(), platform::MenuKind::Plain);
  EXPECT_EQ(ui::MenuBar2()["EditUndo"].kind(), platform::MenuKind::EditUndo);
  EXPECT_EQ(ui::MenuBar2()["EditCut"].kind(), platform::MenuKind::EditCut);
  EXPECT_EQ(ui::MenuBar2()["EditCopy"].kind(), platform::MenuKind::EditCopy);
  EXPECT_EQ(ui::MenuBar2()["EditPaste"].kind(), platform::MenuKind::EditPaste);
  EXPECT_EQ(ui::MenuBar2()["EditClear"].kind(), platform::MenuKind::EditDelete);
  // Select All has a handler in the question window: it is a plain item.
  EXPECT_EQ(ui::MenuBar2()["EditSelectAll"].kind(), platform::MenuKind::Plain);
}

// Both items show the shared shortcut; the first in bar order ("Select All")
// takes the key, so that one keystroke is never two commands at once.
TEST(MenuBars, SharedShortcutIsShownOnBothAndGoesToTheFirstItemInBarOrder) {
  platform::MenuBar& bar = ui::MenuBar2();
  // Shortcut() keeps the text of the definition, "Cmd+A", while EffectiveShortcut() gives the key
  // really bound, written Qt's way as "Ctrl+A". The item that loses the shared key has an empty
  // effective shortcut.
  EXPECT_EQ(bar["EditSelectAll"].EffectiveShortcut(), "Ctrl+A");
  EXPECT_EQ(bar["RandomAll"].EffectiveShortcut(), "");
  EXPECT_EQ(bar["RandomAll"].Shortcut(), "Cmd+A");
  EXPECT_EQ(ui::MenuBar1()["FileQuit"].EffectiveShortcut(), "Ctrl+Q");
  // Counts the Qt actions that truly hold Ctrl+A. Two of them would make the key ambiguous to Qt,
  // which then triggers neither in the normal way.
  int keyed = 0;
  for (const char* name : {"EditSelectAll", "RandomAll"}) EXPECT_EQ(bar[name].ShownShortcut(), "Ctrl+A") << name;
  for (QAction* a : bar.Actions()) {
    if (a->shortcut() == QKeySequence("Ctrl+A")) ++keyed;
    // Matched by its beginning, because the text goes on after the caption: Qt menus draw what
    // follows a tab in the shortcut column. The item can thus show the key without being bound to
    // it.
    if (a->text().startsWith("Create Random Test - Entire Test Bank")) {
      EXPECT_EQ(a->text(), "Create Random Test - Entire Test Bank\tCtrl+A");
    }
  }
  EXPECT_EQ(keyed, 1);
}

}  // namespace

namespace ui {

// A window that handles two commands of the application's bar.
class frmMenuProbe : public platform::Window {
 public:
  explicit frmMenuProbe(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmMenuProbe"; }
  const platform::WindowRecord& Record() const override {
    // Static because the function returns a reference, which must outlive the call; the record is
    // built on the first call.
    static const platform::WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<platform::ControlRow>& Rows() const override {
    // Empty, as the probe has no controls: it is there just for its menu handlers.
    static const std::vector<platform::ControlRow> rows;
    return rows;
  }
  // The names tie these handlers to items of MenuBar1 and must match its table. Only these two are
  // registered, so AccessC stays unhandled and serves the test as the counterexample.
  void RegisterHandlers() override {
    OnMenu("HelpAboutVarnholt", &frmMenuProbe::_HelpAboutVarnholt_Action);
    OnMenu("mnuMax", &frmMenuProbe::_mnuMax_Action);
  }
  bool _HelpAboutVarnholt_Action() {
    // Counts the runs, so the test can tell a command that was carried out from one that was
    // ignored.
    ++abouts;
    return false;
  }
  bool _mnuMax_Action() { return false; }
  int abouts = 0;
};
// The function has the same name as the class and hides it, so from here on the type has to be
// written with the word class in front.
class frmMenuProbe& frmMenuProbe() { return platform::Instance<class frmMenuProbe>(); }

}  // namespace ui

namespace {

TEST(MenuBars, ItemsAreAvailableOnlyWhileTheFrontWindowHandlesThem) {
  platform::MenuBar& bar = ui::MenuBar1();
  // The about box handles no command: only the quit item is offered.
  ui::frmAbout().Show();
  // The loop below means something only if the about box is in front, so the test stops here if it
  // is not.
  ASSERT_EQ(platform::Registry::Front(), &ui::frmAbout());
  for (MenuItem* e : bar.Entries()) {
    // Menus and separators are no commands. Of the 15 entries of MenuBar1 this leaves 10, and one
    // of them, FileQuit, is expected to be available.
    if (!e->ParentItem() || e->IsSeparator()) continue;
    SCOPED_TRACE(e->Name());
    EXPECT_EQ(e->Available(), e->Name() == "FileQuit");
  }
  bar["HelpAboutVarnholt"].Invoke();  // not offered: does nothing

  auto& probe = ui::frmMenuProbe();
  // Showing the probe puts a window with handlers in front, and the same items now answer
  // differently without any change to the bar itself.
  probe.Show();
  EXPECT_TRUE(bar["HelpAboutVarnholt"].Available());
  EXPECT_FALSE(bar["AccessC"].Available());
  bar["AccessC"].Invoke();
  bar["HelpAboutVarnholt"].Invoke();
  // One run exactly: the item the probe handles reached it, and AccessC, invoked just before, did
  // not add to the count.
  EXPECT_EQ(probe.abouts, 1);
  // Without automatic enabling a handled item is not offered either.
  bar["mnuMax"].SetAutoEnable(false);
  EXPECT_FALSE(bar["mnuMax"].Available());
  // Put back because the bar outlives this test and ExpectBar requires automatic enabling on every
  // entry. It also shows that the item becomes available again at once.
  bar["mnuMax"].SetAutoEnable(true);
  EXPECT_TRUE(bar["mnuMax"].Available());

  // The probe has no handler for FileQuit, yet the item works: quitting does not depend on the
  // front window. The fake records the exit status, here a single 0, so the test can go on to
  // check it.
  bar["FileQuit"].Invoke();
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

}  // namespace
