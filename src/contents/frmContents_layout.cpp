// The table of contents' window record and control rows, in creation order.
// Positions are window coordinates; a row's parent only contains it. Most
// hidden state fields lie outside the 1280 x 778 content area on purpose.

#include "bank/keys.h"
#include "contents/frmContents.h"

namespace ui {

using platform::Color;
using platform::ControlRow;
using platform::Kind;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

// Describes the hub window as plain data: one record for the window itself and one ordered table
// for the controls in it. Both are built on the first call, kept for the rest of the program and
// handed out by const reference, so each hub window starts from the same values. Text, enabling
// and selection that change later are set on the controls, not here. Rows refer to their parents
// and event handlers by name in strings, so the compiler checks neither. The list boxes take their
// common properties from one helper, which runs while the table is being built.
const WindowRecord& frmContents::Record() const {
  // The lambda is called on the spot, which lets the record be filled field by field and still end
  // up const. A function-local static is initialised once, even if two threads arrive together.
  // The lambda captures nothing, so the record cannot depend on the particular window that asks
  // first; anything that differs between windows has to be set on the window afterwards.
  static const WindowRecord r = [] {
    // A field that is not assigned below keeps whatever WindowRecord itself gives it, so leaving a
    // line out is not the same as setting zero or false.
    WindowRecord w;
    w.placement = 2;
    // The rows are placed by hand against this width. The right-hand panels end at 1260, for
    // example 399 + 861 for grp1 and 709 + 551 for GroupBox4, which leaves a margin of 20. Hidden
    // fields parked to the right begin at 1292 or beyond. A change of width moves no row by
    // itself, so both groups of positions need checking with it.
    w.width = 1280;
    // The lowest row that starts visible is cmdNR, which ends at 748 + 20 = 768, 10 above this
    // edge; the two bottom group boxes end at 756. The hidden rows parked below start at 786, so a
    // taller window would bring their positions inside the content area.
    w.height = 778;
    // The minimum only bounds the size. At 64 x 64 it lies far below what the rows need, so it
    // does not keep the layout in view when the window is made small.
    w.minWidth = 64;
    w.minHeight = 64;
    // The upper limit is far above the designed 1280 x 778, which leaves Maximize, called by
    // SetWindowSizeMode for "Max", room to enlarge the window.
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 0;
    w.composite = true;
    w.hasBackColor = false;  // the skin picture is what shows behind the controls
    w.backColor = RGB(255, 255, 255);
    // This title lasts only until SetWindowSizeMode runs, which sets a title from its own copy of
    // the text with the stored mode added at the end. The product name and version therefore stand
    // in two places and have to be changed together. The two are not spaced alike around "Apple
    // Version", so code should not compare one with the other.
    w.title = "Table Of Contents - Vardenmoor Drillmate Version 4.0  -  Apple Version";
    // The window starts hidden and needs a Show call. That allows state to be prepared first:
    // RefuseChapterNamedAll selects the chapter's row, which runs the change handler, and only
    // then shows the hub and pushes cmdInput.
    w.visible = false;
    w.fullScreen = false;
    // The commands bound in AddMenuHandlers, among them the two window-size modes and the
    // study-time resets, belong to MenuBar1, so the bar has to stay on show for the user to reach
    // them there.
    w.menuBarVisible = true;
    w.closeButton = true;
    // Because the window can grow past 1280 x 778, a position outside that area does not keep a
    // row out of sight. What hides the parked fields is their Visible property set to false, and a
    // new one needs it too. txtDetect shows the difference: at 214, 747 it lies inside the window
    // and is hidden by the property alone.
    w.resizeable = true;
    w.liveResize = true;
    w.maximizeButton = true;
    w.minimizeButton = true;
    w.macProcID = 0;
    return w;
  }();
  // The reference stays valid after the window that asked for it is gone, because the record
  // belongs to the function and not to the object.
  return r;
}

namespace {

// Both chapter lists: one full-width column without heading, a vertical
// scroll bar only when needed, single selection, a border, no rows.
std::vector<Prop> ListBoxKeys(std::vector<Prop> own) {
  // These 18 properties are what the two lists have in common; a change here reaches both.
  // RequiresSelection has to stay false, since SelectWholeBank sets the list index to -1 to show
  // that no single chapter is chosen, and ChooseChapter does the same when it finds no matching
  // row.
  std::vector<Prop> shared = {
      {"ColumnCount", 1},          {"ColumnWidths", ""},          {"HasHeading", false},
      {"HeadingIndex", -1},        {"ScrollbarHorizontal", false}, {"ScrollBarVertical", true},
      {"AutoHideScrollbars", true}, {"GridLinesHorizontal", 0},    {"GridLinesVertical", 0},
      {"DefaultRowHeight", -1},    {"SelectionType", 0},          {"RequiresSelection", false},
      {"Hierarchical", false},     {"EnableDrag", false},         {"EnableDragReorder", false},
      {"ColumnsResizable", false}, {"Border", true},              {"InitialValue", ""},
  };
  // The caller's properties come first and the shared ones follow: List1 passes 3 and ends with
  // 21, List2 passes 2 and ends with 20. Nothing here removes duplicates, so a key present in both
  // lists would appear twice in the result. A property that is to differ between the lists must be
  // taken out of the shared set and passed by each caller, as UseFocusRing is.
  own.insert(own.end(), shared.begin(), shared.end());
  // The parameter was taken by value, so the caller's list is not touched, and returning it by
  // name moves the vector instead of copying it.
  return own;
}

// Text colour of staCount, the statistics label. It equals the record's backColor, so the label
// can be read only against something darker, which here is the skin picture behind the controls. A
// new skin has to be dark enough at that spot.
constexpr Color kWhite = RGB(255, 255, 255);

}  // namespace

// Each row gives kind, name, parent, left, top, width, height, properties and then pairs of event
// and handler name. Coordinates are not relative to the parent: staCount at 412, 231 sits 17 right
// of and 31 below the corner of GroupBox1 at 395, 200, so moving a group means moving its
// children's rows as well. A parent's row stands before those of its children, and an insertion
// must keep that order. TabIndex is numbered separately within each parent. A misspelt parent or
// handler name still compiles, so renaming a handler method means searching this table too.
const std::vector<ControlRow>& frmContents::Rows() const {
  // Hidden rows are working parts, not leftovers: List1_Change and SelectWholeBank push cmdGet and
  // write the selection key to txtK, and SetWindowSizeMode writes to txtDetect. The starting
  // selection is the whole bank, with txtK taking bank::kWholeBank but txtChapter spelling out
  // "ALL". SelectWholeBank later writes the constant to both, so a change to it must be carried to
  // that literal. Some gaps are tight: cmdReset spans 685 to 706, between cmdMistakes ending at
  // 681 and GroupBox2 starting at 710.
  static const std::vector<ControlRow> rows = {
      // 1-9: question-bank statistics
      {Kind::GroupBox, "GroupBox1", "", 395, 200, 302, 352, {{"TabIndex", 14}, {"LockRight", true}}, {}},
      {Kind::Label, "staCount", "GroupBox1", 412, 231, 271, 241,
       {{"TabIndex", 0}, {"Text", "Untitled"}, {"Multiline", true}, {"TextColor", kWhite}}, {}},
      {Kind::Label, "lbl2", "GroupBox1", 404, 208, 194, 19,
       {{"TabIndex", 1}, {"Bold", true}, {"Text", "Question Bank Information:"}}, {}},
      {Kind::TextField, "txtEnterName", "GroupBox1", 431, 518, 138, 22,
       {{"TabIndex", 3}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}},
       {{"KeyDown", "txtEnterName_KeyDown"}}},
      {Kind::PushButton, "cmdOK", "GroupBox1", 610, 519, 55, 20,
       {{"TabIndex", 4}, {"Visible", false}, {"Caption", "OK"}, {"LockLeft", true}, {"LockTop", true}},
       {{"Action", "cmdOK_Action"}}},
      {Kind::PushButton, "cmdCharts", "GroupBox1", 470, 487, 167, 20,
       {{"TabIndex", 5}, {"Caption", "Tell Me How I'm Doing"}, {"LockLeft", true}, {"LockTop", true}},
       {{"Action", "cmdCharts_Action"}}},
      {Kind::PushButton, "cmdReport2", "GroupBox1", 525, 520, 57, 18,
       {{"TabIndex", 6}, {"TextSize", 10}, {"Caption", "Print"}}, {{"Action", "cmdReport2_Action"}}},
      {Kind::ScalingCanvas, "Light1", "GroupBox1", 398, 233, 10, 12,
       {{"TabIndex", 7}, {"AcceptFocus", false}, {"DoubleBuffer", false}, {"EraseBackground", false},
        {"LockLeft", true}, {"LockTop", true}},
       {}},
      {Kind::TextField, "txtN", "", 1203, -7, 57, 19, {{"TabIndex", 15}, {"Visible", false}, {"Text", ""}}, {}},

      // 10-19: last-session panel and the skin choice
      {Kind::GroupBox, "grp1", "", 399, 18, 861, 161, {{"TabIndex", 16}}, {}},
      {Kind::Label, "staScores", "grp1", 408, 43, 314, 130,
       {{"TabIndex", 0}, {"Bold", true}, {"Text", "Untitled"}, {"TextAlign", 2}, {"Multiline", true}}, {}},
      {Kind::Label, "staScores2", "grp1", 732, 43, 381, 136,
       {{"TabIndex", 1}, {"Text", "Untitled"}, {"Multiline", true}}, {}},
      {Kind::CheckBox, "chkQuestions", "staScores2", 938, 151, 22, 22,
       {{"TabIndex", 0}, {"Caption", ""}, {"Value", false}}, {}},
      {Kind::Label, "lbl1", "grp1", 411, 26, 166, 18,
       {{"TabIndex", 2}, {"Bold", true}, {"Text", "Last Session Information:"}, {"Multiline", true}}, {}},
      {Kind::PushButton, "cmdReLoad", "grp1", 1116, 90, 128, 21, {{"TabIndex", 3}, {"Caption", "Resume Test"}},
       {{"Action", "cmdReLoad_Action"}}},
      {Kind::Label, "lbl5", "grp1", 1071, 28, 54, 15, {{"TabIndex", 5}, {"Bold", true}, {"Text", "Skin"}}, {}},
      {Kind::PushButton, "cmdPrint", "grp1", 1116, 123, 134, 21, {{"TabIndex", 6}, {"Caption", "Print Test Results"}},
       {{"Action", "cmdPrint_Action"}}},
      {Kind::Label, "txtChk", "grp1", 958, 150, 299, 23,
       {{"TabIndex", 7}, {"Bold", true}, {"Text", "Include All Questions Incorrectly Answered?"}}, {}},
      {Kind::PopupMenu, "cmbSkin", "grp1", 1064, 47, 180, 20,
       {{"TabIndex", 8}, {"InitialValue", "Available Skins"}, {"ListIndex", 0}}, {{"Change", "cmbSkin_Change"}}},

      // 20-25: hidden fields
      {Kind::TextField, "txtSkin1", "grp1", 921, 18, 136, 23, {{"TabIndex", 9}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtSkin", "", 771, -1, 136, 23, {{"TabIndex", 17}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtQNUMLook", "", 1027, 817, 176, 26, {{"TabIndex", 18}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtTC", "txtQNUMLook", 1075, 819, 74, 21, {{"TabIndex", 0}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtDate", "", 1022, 821, 175, 18, {{"TabIndex", 19}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtIncorrect", "", 1007, 821, 128, 32,
       {{"TabIndex", 20}, {"Visible", false}, {"Text", "txtIncorrect"}}, {}},

      // 26-28: Terminology and Exit
      {Kind::GroupBox, "GroupBox2", "", 1028, 710, 216, 46, {{"TabIndex", 22}}, {}},
      {Kind::PushButton, "cmdTerms", "GroupBox2", 1038, 722, 105, 21, {{"TabIndex", 0}, {"Caption", "Terminology"}},
       {{"Action", "cmdTerms_Action"}}},
      {Kind::PushButton, "cmdExit", "GroupBox2", 1158, 722, 75, 21,
       {{"TabIndex", 1}, {"Caption", "Exit"}, {"Cancel", true}, {"HelpTag", "Exit Program"}},
       {{"Action", "cmdExit_Action"}}},

      // 29-33: drill buttons
      {Kind::GroupBox, "GroupBox3", "", 395, 564, 302, 135, {{"TabIndex", 23}}, {}},
      {Kind::PushButton, "PushButton1", "GroupBox3", 412, 624, 277, 20,
       {{"TabIndex", 0}, {"Caption", "Load Unanswered Questions Only"}}, {{"Action", "PushButton1_Action"}}},
      {Kind::PushButton, "cmdLoadChapter", "GroupBox3", 412, 586, 127, 20,
       {{"TabIndex", 1}, {"Caption", "Load Chapter"}}, {{"Action", "cmdLoadChapter_Action"}}},
      {Kind::PushButton, "cmdLoadAll", "GroupBox3", 556, 586, 127, 20,
       {{"TabIndex", 2}, {"Caption", "Load All Chapters"}}, {{"Action", "cmdLoadAll_Action"}}},
      {Kind::PushButton, "PushButton2", "GroupBox3", 412, 661, 277, 20,
       {{"TabIndex", 3}, {"Caption", "Load Questions From Elephant Memory"}}, {{"Action", "PushButton2_Action"}}},

      // 34-36: missed-question list
      {Kind::GroupBox, "GroupBox4", "", 709, 197, 551, 452, {{"TabIndex", 24}}, {}},
      {Kind::Label, "lbl3", "GroupBox4", 855, 204, 285, 19,
       {{"TabIndex", 0}, {"Bold", true}, {"Text", "List Of Incorrectly Answered Questions:"}}, {}},
      {Kind::ListBox, "List2", "GroupBox4", 725, 228, 519, 404, ListBoxKeys({{"TabIndex", 1}, {"UseFocusRing", true}}),
       {{"Open", "List2_Open"},
        {"KeyDown", "List2_KeyDown"},
        {"CellTextPaint", "List2_CellTextPaint"},
        {"DoubleClick", "List2_DoubleClick"},
        {"CellBackgroundPaint", "List2_CellBackgroundPaint"}}},

      // 37-46: chapter list
      {Kind::GroupBox, "GroupBox5", "", 13, 18, 363, 534, {{"TabIndex", 25}}, {}},
      // The chapter on show: it names the selection, so it is not typed into.
      {Kind::TextField, "txtChapter", "GroupBox5", 20, 47, 349, 23,
       {{"TabIndex", 0}, {"Text", "ALL"}, {"ReadOnly", true}}, {}},
      {Kind::Label, "lblChapter", "GroupBox5", 20, 24, 56, 21,
       {{"TabIndex", 1}, {"Bold", true}, {"Text", "Chapter"}, {"TextColor", RGB(76, 76, 76)}}, {}},
      {Kind::ListBox, "List1", "GroupBox5", 20, 80, 349, 459,
       ListBoxKeys({{"TabIndex", 2}, {"Bold", true}, {"UseFocusRing", false}}),
       {{"Change", "List1_Change"},
        {"KeyDown", "List1_KeyDown"},
        {"MouseEnter", "List1_MouseEnter"},
        {"CellTextPaint", "List1_CellTextPaint"},
        {"DoubleClick", "List1_DoubleClick"},
        {"CellBackgroundPaint", "List1_CellBackgroundPaint"}}},
      {Kind::Label, "Reset", "GroupBox5", 312, 24, 57, 15,
       {{"TabIndex", 3}, {"Bold", true}, {"Text", "Find All"}, {"HelpTag", "Resets Database To All"}},
       {{"KeyDown", "Reset_KeyDown"}, {"MouseDown", "Reset_MouseDown"}}},
      // Wide enough for "New High Score -->", with the score and its sign after it.
      {Kind::Label, "txtLastScore", "GroupBox5", 186, 24, 25, 20,
       {{"TabIndex", 4}, {"TextSize", 10}, {"Text", ""}, {"TextAlign", 2}}, {}},
      {Kind::Label, "lblScore", "GroupBox5", 80, 25, 104, 20,
       {{"TabIndex", 5}, {"TextSize", 10}, {"Text", "High Score -->"}}, {}},
      {Kind::Label, "lblPercent", "GroupBox5", 212, 24, 14, 20, {{"TabIndex", 6}, {"TextSize", 10}, {"Text", "%"}},
       {}},

      // 47-63: hidden fields and buttons
      {Kind::TextField, "txtK", "", 854, -7, 244, 21, {{"TabIndex", 26}, {"Visible", false}, {"Text", bank::kWholeBank}}, {}},
      {Kind::PushButton, "cmdGet", "", 905, 786, 158, 19, {{"TabIndex", 27}, {"Visible", false}, {"Caption", "Get"}},
       {{"Action", "cmdGet_Action"}}},
      {Kind::TextField, "txtCount", "", 1013, 819, 125, 30, {{"TabIndex", 28}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtTime2", "txtCount", 1030, 821, 89, 25, {{"TabIndex", 0}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtScore", "txtCount", 1016, 822, 119, 24, {{"TabIndex", 1}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtQuestion", "", 1064, 825, 28, 36,
       {{"TabIndex", 30}, {"Visible", false}, {"Text", "txtQuestion"}}, {}},
      {Kind::TextField, "txtUser", "", 108, 799, 192, 23, {{"TabIndex", 31}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::Label, "StaticText2", "", 39, 792, 37, 21, {{"TabIndex", 32}, {"Visible", false}, {"Text", "User:"}}, {}},
      {Kind::TextField, "txtTime", "", 1016, 821, 130, 20, {{"TabIndex", 33}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::Label, "StaticText3", "", 1027, 816, 102, 20,
       {{"TabIndex", 34}, {"Visible", false}, {"Text", "Total Answered"}}, {}},
      {Kind::TextField, "txtChapterLook", "", 993, 825, 167, 31, {{"TabIndex", 35}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::Label, "StaticText4", "txtChapterLook", 1018, 825, 80, 18,
       {{"TabIndex", 0}, {"Visible", false}, {"Text", "Total Correct"}}, {}},
      {Kind::TextField, "txtCheck", "", 323, 840, 261, 21, {{"TabIndex", 36}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtUn", "", 1292, 47, 56, 25, {{"TabIndex", 40}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::PushButton, "cmdReview", "", 347, 792, 178, 20,
       {{"TabIndex", 41}, {"Visible", false}, {"Caption", "Try New Review Feature"}}, {{"Action", "cmdReview_Action"}}},

      // 64: a special drill, placed directly on the window
      {Kind::PushButton, "cmdFindNew", "", 709, 661, 137, 20,
       {{"TabIndex", 44},
        {"Caption", "New Questions"},
        {"HelpTag", "Loads new questions added to this version of the application."}},
       {{"Action", "cmdFindNew_Action"}}},

      // 65-79: chapter management, shown by the window's Open handler
      {Kind::GroupBox, "grpExamforge", "", 13, 564, 356, 192, {{"TabIndex", 45}, {"Visible", false}}, {}},
      {Kind::PushButton, "cmdCancel", "grpExamforge", 301, 720, 59, 20, {{"TabIndex", 14}, {"Caption", "Cancel"}},
       {{"Action", "cmdCancel_Action"}}},
      {Kind::PushButton, "cmdCopy", "grpExamforge", 163, 720, 55, 20, {{"TabIndex", 15}, {"Caption", "Copy"}},
       {{"Action", "cmdCopy_Action"}}},
      {Kind::PushButton, "cmdMerge", "grpExamforge", 94, 720, 64, 20, {{"TabIndex", 16}, {"Caption", "Merge"}},
       {{"Action", "cmdMerge_Action"}}},
      {Kind::PushButton, "cmdRename", "grpExamforge", 223, 719, 73, 20,
       {{"TabIndex", 17}, {"Visible", false}, {"Caption", "Commit"}}, {{"Action", "cmdRename_Action"}}},
      {Kind::PushButton, "cmdSave", "grpExamforge", 167, 687, 61, 20,
       {{"TabIndex", 19}, {"Enabled", false}, {"Caption", "Save"}}, {{"Action", "cmdSave_Action"}}},
      {Kind::PushButton, "cmdNew", "grpExamforge", 20, 687, 131, 20, {{"TabIndex", 20}, {"Caption", "Add New Chapter"}},
       {{"Action", "cmdNew_Action"}}},
      {Kind::Label, "lbl4", "grpExamforge", 27, 564, 184, 23,
       {{"TabIndex", 21}, {"Text", "Examforge Upgrade Module"}}, {}},
      {Kind::Label, "lblSelect", "grpExamforge", 265, 568, 98, 19, {{"TabIndex", 22}, {"Text", ""}, {"TextAlign", 2}},
       {}},
      {Kind::Label, "lblSource", "grpExamforge", 27, 588, 321, 17, {{"TabIndex", 23}, {"Text", "Source"}}, {}},
      {Kind::TextField, "txtNewChapter", "grpExamforge", 27, 609, 328, 21,
       {{"TabIndex", 24}, {"Enabled", false}, {"Text", ""}}, {{"KeyDown", "txtNewChapter_KeyDown"}}},
      {Kind::Label, "lblDes", "grpExamforge", 27, 633, 321, 16, {{"TabIndex", 25}, {"Text", "Destination"}}, {}},
      {Kind::TextField, "txtRename", "grpExamforge", 27, 650, 327, 24,
       {{"TabIndex", 26}, {"Visible", false}, {"Text", ""}}, {{"KeyDown", "txtRename_KeyDown"}}},
      {Kind::PushButton, "cmdDelete", "grpExamforge", 246, 686, 114, 20,
       {{"TabIndex", 27}, {"Caption", "Delete Chapter"}}, {{"Action", "cmdDelete_Action"}}},
      {Kind::PushButton, "cmdInput", "grpExamforge", 20, 720, 68, 20, {{"TabIndex", 28}, {"Caption", "Rename"}},
       {{"Action", "cmdInput_Action"}}},

      // 80-82: window-size mode and the timer that maximises once
      {Kind::TextField, "txtDetect", "", 214, 747, 160, 22,
       {{"TabIndex", 46}, {"Visible", false}, {"Text", "txtDetect"}}, {}},
      {Kind::TextField, "txtWz", "", 779, 834, 80, 22, {{"TabIndex", 47}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::Timer, "Timer2", "", 0, 0, 0, 0, {{"Mode", 1}, {"Period", 0}}, {{"Action", "Timer2_Action"}}},

      // 83-88: special drills, the side windows' buttons and a hidden field
      {Kind::PushButton, "cmdMistakes", "", 1051, 661, 209, 20,
       {{"TabIndex", 48},
        {"Caption", "Load Incorrect Questions Only"},
        {"HelpTag", "Loads questions from the selected chapter that were previously answered incorrectly"}},
       {{"Action", "cmdMistakes_Action"}}},
      {Kind::PushButton, "cmdChange", "", 863, 661, 163, 20,
       {{"TabIndex", 49},
        {"Caption", "Updated Questions"},
        {"HelpTag", "Loads all questions that have been updated since the previous software release."}},
       {{"Action", "cmdChange_Action"}}},
      {Kind::PushButton, "cmdScene", "", 855, 722, 163, 20,
       {{"TabIndex", 50},
        {"Caption", "Scenario Questions"},
        {"HelpTag", "Searches database for all secenario based questions"}},
       {{"Action", "cmdScene_Action"}}},
      // The simulation test's button stands under the skill sheets' one, clear
      // of the Terminology group, which its first place ran into.
      {Kind::PushButton, "cmdSkill", "", 752, 690, 229, 20,
       {{"TabIndex", 51}, {"Caption", "National Registry Skill Sheets"}}, {{"Action", "cmdSkill_Action"}}},
      {Kind::PushButton, "cmdNR", "", 752, 748, 229, 20,
       {{"TabIndex", 52}, {"Caption", "National Registry Simulation Test"}},
       {{"Action", "cmdNR_Action"}}},
      {Kind::TextField, "txtE", "", 1339, 710, 80, 22,
       {{"TabIndex", 54}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},

      // 89-110: study-time labels on the top edge, and the hidden copies
      {Kind::Label, "txtHours", "", 404, 1, 42, 20,
       {{"TabIndex", 55}, {"TextSize", 10}, {"Text", "0"}, {"TextAlign", 2}, {"Transparent", true},
        {"LockLeft", true}, {"LockTop", true}},
       {}},
      {Kind::Label, "txtMinutes", "", 460, 1, 42, 20,
       {{"TabIndex", 56}, {"TextSize", 10}, {"Text", "0"}, {"TextAlign", 2}, {"Transparent", true},
        {"LockLeft", true}, {"LockTop", true}},
       {}},
      {Kind::TextField, "txtNewMinutes", "", 78, 831, 80, 22,
       {{"TabIndex", 59}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::Label, "txtTotalHours", "", 514, 1, 42, 20,
       {{"TabIndex", 60}, {"TextSize", 10}, {"Text", "0"}, {"TextAlign", 2}, {"Transparent", true},
        {"LockLeft", true}, {"LockTop", true}},
       {}},
      {Kind::Label, "txtTotalMinutes", "", 556, 1, 42, 20,
       {{"TabIndex", 61}, {"TextSize", 10}, {"Text", "0"}, {"TextAlign", 2}, {"Transparent", true},
        {"LockLeft", true}, {"LockTop", true}},
       {}},
      {Kind::TextField, "txtNewHours", "", 164, 827, 80, 22,
       {{"TabIndex", 62}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDMinutes", "", 1292, 515, 111, 20,
       {{"TabIndex", 63}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDHours", "", 1292, 474, 111, 20,
       {{"TabIndex", 64}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDScoreAll", "", 1292, 11, 111, 20,
       {{"TabIndex", 65}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDUnanswered", "", 1292, 395, 111, 20,
       {{"TabIndex", 66}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDTotalAnswered", "", 1292, 353, 111, 20,
       {{"TabIndex", 67}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDCorrect", "", 1293, 305, 111, 20,
       {{"TabIndex", 68}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDIncorrect", "", 1292, 270, 127, 22,
       {{"TabIndex", 69}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDTotalQuestions", "", 1292, 228, 127, 22,
       {{"TabIndex", 70}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDToatlQuestions", "", 1292, 564, 111, 20,
       {{"TabIndex", 71}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDChapterCount", "", 1292, 185, 127, 22,
       {{"TabIndex", 72}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtDQuestionsChapter", "", 1307, 608, 80, 22,
       {{"TabIndex", 73}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      // Inside the window, under "Load Incorrect Questions Only" and above the
      // Terminology group; its first place lay beyond the right edge.
      {Kind::PushButton, "cmdReset", "", 1169, 685, 91, 21, {{"TabIndex", 74}, {"Caption", "Reset Stats"}},
       {{"Action", "cmdReset_Action"}}},
      {Kind::TextField, "txtCorrect", "", 1256, 817, 116, 24, {{"TabIndex", 75}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtXX", "", 1310, 125, 93, 19, {{"TabIndex", 76}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::Label, "StaticText5", "", 1222, 846, 38, 15, {{"TabIndex", 77}, {"Visible", false}, {"Text", "%"}}, {}},
      {Kind::TextField, "txtCC", "", 1307, 97, 82, 22, {{"TabIndex", 78}, {"Visible", false}, {"Text", ""}}, {}},
  };
  // Callers share this one table and must not expect it to follow the window: after a chapter is
  // chosen, the row of txtChapter still holds its starting text, and the current one has to be
  // read from the control. The number ranges in the section comments count rows from 1, so adding
  // or removing a row shifts the ranges after it.
  return rows;
}

}  // namespace ui
