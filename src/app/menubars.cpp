/*
 * Turns three fixed row tables into the program's menu bars. Each accessor hands its table to a
 * platform::MenuBar on the first call and returns that same bar afterwards. The tables hold only
 * names, captions, shortcuts and kinds; what an item does is registered elsewhere under its name,
 * so renaming a row cuts it off from its handler without a compile error. Names are unique within
 * a bar but not across bars: "FileMenu", "mnuHelp" and "UntitledSeparator" each occur in more than
 * one, so a name means something only together with its bar.
 */
#include "app/menubars.h"

#include <vector>

namespace ui {

using platform::MenuKind;
using platform::MenuRow;

namespace {

// Rows in bar order: a menu (parent "") and then its items top to bottom.
// Captions are the program's own, "&" mnemonics, odd spellings and double
// blanks included; "-" is a separator.

const std::vector<MenuRow>& MenuBar1Rows() {
  // The fields are name, parent, caption, shortcut and kind: "FileQuit" sits under "FileMenu",
  // reads "Quit", answers to Cmd+Q and has the kind Quit. A row that leaves the kind out, such as
  // "FileEnd", gets MenuRow's default. The parent is plain text that has to match the name of a
  // menu row exactly, which the compiler cannot check.
  static const std::vector<MenuRow> rows = {
      {"FileMenu", "", "&File", ""},
      {"FileQuit", "FileMenu", "&Quit", "Cmd+Q", MenuKind::Quit},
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
  // The rows are finished before the bar built from them is, and statics are destroyed in reverse
  // order, so the rows outlast the bar.
  return rows;
}

// Items that look the same in two bars can have different names: the Options menu is "OptionsMenu"
// in the first bar and "mnuOptions" here, and "Access Quillstone Website" is "AccessC" there and
// "HelpQuillstoneWebsite" here. A handler meant for both bars has to be registered under both
// names.
const std::vector<MenuRow>& MenuBar2Rows() {
  // Only the five rows with an Edit kind are served by the platform. "EditSelectAll" stands among
  // them without a kind, so it needs a window's handler like any ordinary item. Row order also
  // settles the shared Cmd+A: moving the Questions menu ahead of Edit would give the key to
  // "RandomAll".
  static const std::vector<MenuRow> rows = {
      {"FileMenu", "", "&File", ""},
      {"FileExit", "FileMenu", "Exit", ""},

      // Undo to Delete carry no handler in any window: the platform serves
      // them on the focused text field.
      {"EditMenu", "", "&Edit", ""},
      {"EditUndo", "EditMenu", "&Undo", "Cmd+Z", MenuKind::EditUndo},
      {"UntitledMenu1", "EditMenu", "-", ""},
      {"EditCut", "EditMenu", "Cu&t", "Cmd+X", MenuKind::EditCut},
      {"EditCopy", "EditMenu", "&Copy", "Cmd+C", MenuKind::EditCopy},
      {"EditPaste", "EditMenu", "&Paste", "Cmd+V", MenuKind::EditPaste},
      {"EditClear", "EditMenu", "&Delete", "", MenuKind::EditDelete},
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
      // Shares Cmd+A with "Select &All": both show it, and "Select All", the
      // first in bar order, takes the key.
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
  // The numbers in the separator names follow no order ("UntitledSeparator10" comes before
  // "UntitledSeparator3"); a separator's place is that of its row, so a new one needs only a name
  // not yet used in this bar.
  return rows;
}

// The smallest bar: one menu, with no File, Edit or Help beside it and no shortcut on any row. A
// window showing it therefore offers neither Quit nor Copy from this table.
const std::vector<MenuRow>& MenuBar3Rows() {
  static const std::vector<MenuRow> rows = {
      {"OptionsMenu", "", "Options", ""},
      {"mnuClearAllRemember", "OptionsMenu", "Clear All Study Statistics", ""},
      {"mnuClearStudyChapter", "OptionsMenu", "Clear Study Statistics Current Chapter", ""},
      {"UntitledSeparator", "OptionsMenu", "-", ""},
      {"mnuChangeName", "OptionsMenu", "Change Name", ""},
  };
  return rows;
}

}  // namespace

// Each bar is built once and lives until the program ends; windows that are
// built again get the same bar back.
platform::MenuBar& MenuBar1() {
  // The rows are read only while the bar is being constructed, on the first call. Start-up passes
  // this bar's address to the platform as the application's bar, so it has to stay at one address:
  // a bar returned by value or built per window would break that.
  static platform::MenuBar bar(MenuBar1Rows());
  return bar;
}

// The reference is not const and every caller gets the same object, so a change made to the bar
// through one window is met by the next window that asks for it.
platform::MenuBar& MenuBar2() {
  static platform::MenuBar bar(MenuBar2Rows());
  return bar;
}

platform::MenuBar& MenuBar3() {
  // Built only when first asked for, so a run that never calls this accessor never builds the bar.
  static platform::MenuBar bar(MenuBar3Rows());
  return bar;
}

}  // namespace ui
