// The score history's window record and its 75 control rows, in creation
// order. Positions are window coordinates for the design size 1277 x 765;
// working fields lie hidden or beyond the right and bottom edges on purpose.

#include "history/frmRemember.h"

namespace ui {

using platform::Color;
using platform::ControlRow;
using platform::Kind;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

// The window reads its frame and start-up properties from this record and its controls from
// Rows(). Both are plain data that is the same for each instance, so nothing that changes while
// the window is open belongs in either.
const WindowRecord& frmRemember::Record() const {
  // The lambda runs once, on the first call, and its result becomes a const static. That is why a
  // reference can be returned: the record lives until the program ends, and later calls cost
  // nothing.
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    // The width and height are the coordinate space for the positions in Rows(), so they have to
    // change together. At this size a control whose left edge is 1277 or more, or whose top is 765
    // or more, falls outside the window. txtCount, for example, is marked visible but has its top
    // at 783, so only this height keeps it out of view.
    w.width = 1277;
    w.height = 765;
    // The minimum is far below the design size, so it gives no guarantee that the controls stay
    // readable or reachable in a small window.
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 0;
    w.composite = true;
    w.hasBackColor = false;
    // A placeholder only: ShowFor replaces it with a title that names the student.
    w.title = "Untitled";
    w.visible = true;
    w.fullScreen = false;
    w.menuBarVisible = true;
    w.closeButton = true;
    w.resizeable = true;
    w.liveResize = true;
    w.maximizeButton = true;
    w.minimizeButton = true;
    return w;
  }();
  return r;
}

namespace {

// Text colour for the fields and for the labels other than the two red headlines. It is set
// explicitly on each control, so changing it here changes them together.
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kWhite = RGB(255, 255, 255);
// Used for the two large centred headlines, lblGraph above the chart and lblTitle at the top of
// the window.
constexpr Color kRed = RGB(255, 0, 0);

// kShown comes first and so has the value 0, which would read as false if used directly as a
// condition. The helpers below therefore compare with kShown instead of converting. The value sets
// the Visible property and nothing else; a row marked kShown can still lie outside the window.
enum Shown { kShown, kHidden };
// These numbers are for text fields only. The enum is unscoped and converts to int silently, so
// the compiler accepts kCentre in a call to Text() as well, but there 2 means right-aligned;
// labels take the plain numbers 0 to 2 instead.
enum Align { kLeft = 0, kCentre = 2, kRight = 3 };

// Builds the property list of a text field. To reach readOnly a caller must also pass the
// alignment, which is why txtK spells out kLeft. Read-only stops typing, not the program:
// List1_Change still writes the chosen chapter into txtK and the session count into txtCount3 with
// SetText.
std::vector<Prop> Field(int tab, const char* text, Shown shown, int align = kLeft, bool readOnly = false) {
  // Property names are plain strings, so a misspelt one is not caught when compiling. The
  // comparison makes Visible a true bool rather than the enum's number.
  return {{"TabIndex", tab},     {"Visible", shown == kShown}, {"Text", text},
          {"Border", true},      {"TextColor", kBlack},        {"BackColor", kWhite},
          {"ReadOnly", readOnly}, {"Alignment", align},         {"Password", false},
          {"AcceptTabs", false}, {"AutomaticallyCheckSpelling", false}};
}

// Label alignment counts 0 left, 1 centred, 2 right.
std::vector<Prop> Text(int tab, const char* text, Shown shown, int align = 0) {
  // Covers plain one-line labels only. A label that needs its own text size, wrapping or colour,
  // such as lblTitle, lblGraph, staCount or Label6, writes out its whole list in Rows(), so a
  // change made here does not reach those four.
  return {{"TabIndex", tab}, {"Visible", shown == kShown}, {"Text", text}, {"TextColor", kBlack},
          {"TextAlign", align}, {"Multiline", false}, {"Selectable", false}};
}

// A hidden button is not a dead one: cmdGetChapter, cmdGetStuff and cmdGraph1 are never shown by
// their rows, yet the code calls Push() on them to run their handlers as steps of a larger action.
// cmdClearChapter is the one button that starts disabled, and List1_Change enables it once a
// chapter row is clicked.
std::vector<Prop> Button(int tab, const char* caption, Shown shown, bool enabled = true) {
  // No button is made the default or cancel button. Return in txtChangeName is dealt with by that
  // field's own KeyDown handler, which stores the name.
  return {{"TabIndex", tab}, {"Visible", shown == kShown}, {"Enabled", enabled},
          {"Caption", caption}, {"Default", false}, {"Cancel", false}};
}

// A heading row, one row selectable, dotted and solid grid lines, no
// horizontal scroll bar; the Open handlers set widths and alignment.
std::vector<Prop> List(int tab, int columns, const char* headings, bool border) {
  // The column count has to equal the number of tab-separated headings: 12 for List1 and 4 for
  // List2. Handlers address cells by number from 0, so in List1 column 2 is the high score and
  // column 11 the number of sessions; inserting or moving a heading means changing those numbers
  // too. As no selection is required, ListIndex can be negative, which cmdClearChapter_Action
  // checks before it clears anything.
  return {{"TabIndex", tab},
          {"ColumnCount", columns},
          {"HasHeading", true},
          {"InitialValue", headings},
          {"ScrollbarHorizontal", false},
          {"ScrollBarVertical", true},
          {"AutoHideScrollbars", true},
          {"GridLinesHorizontal", 1},
          {"GridLinesVertical", 2},
          {"DefaultRowHeight", -1},
          {"SelectionType", 0},
          {"RequiresSelection", false},
          {"Hierarchical", false},
          {"EnableDrag", false},
          {"EnableDragReorder", false},
          {"ColumnsResizable", false},
          {"Border", border}};
}

// The tenth heading has a no-break space after its hyphen; "70 -79%" has
// nothing between the hyphen and its number.
constexpr const char* kChapterHeadings =
    "Chapter Name\tLow Score\tHigh Score\tAvg. Last 10\tAvg. Last 5\tAvg. All\tUnder 50%\tUnder 70%\t70 -79%\t"
    "80 -\u00A099%\tPerfect 100%\t# Sessions";
// List2 serves two listings with the same four columns. These headings suit the chapter averages;
// cmdGetChapter_Action renames column 2 to Score and column 3 to Date when it lists one chapter's
// sessions, and they stay so until something sets them back.
constexpr const char* kAverageHeadings = "#\tChapter Name\tAvg. Score\tSessions";

}  // namespace

// Each row gives the kind, name, parent, left, top, width, height, properties and events of one
// control. The name must match the string in the header's accessor, and the kind must fit the type
// requested there. Handlers are also named by string, so renaming one means changing it here and
// where RegisterHandlers registers it. 74 of the rows carry TabIndex 0 to 73 in order; the timer,
// which has no place on screen, has none.
const std::vector<ControlRow>& frmRemember::Rows() const {
  // Built once on first use, like the window record, and shared by all instances.
  static const std::vector<ControlRow> rows = [] {
    // Order matters: lblGraph names Chart123Canvas1 as its parent and comes after it, though its
    // position is still given in window coordinates, the same 640, 365 as the chart. The chart,
    // staCount and txtCoach occupy nearly the same area (the chart spans 640 to 1262 across,
    // txtCoach 661 to 1235) and are the three views named on Seg1. The latter two start hidden so
    // that the chart shows first; making two visible at once would draw one over the other.
    std::vector<ControlRow> r = {
        {Kind::ListBox, "List1", "", 20, 68, 1237, 246, List(0, 12, kChapterHeadings, true),
         {{"Change", "List1_Change"}, {"Open", "List1_Open"}}},
        {Kind::PushButton, "cmdExit", "", 1196, 725, 61, 20, Button(1, "Exit", kShown), {{"Action", "cmdExit_Action"}}},
        {Kind::TextField, "txtK", "", 20, 37, 385, 23, Field(2, "", kShown, kLeft, true), {}},
        {Kind::TextField, "txtChapter", "", 497, 799, 209, 26, Field(3, "", kHidden), {}},
        {Kind::TextField, "txtDate", "", 727, 799, 127, 26, Field(4, "", kHidden), {}},
        {Kind::TextField, "txtScore", "", 887, 799, 122, 26, Field(5, "", kHidden), {}},
        {Kind::TextField, "txtCount", "", 22, 783, 80, 22, Field(6, "", kShown), {}},
        {Kind::Label, "Label1", "", 497, 775, 100, 20, Text(7, "Chapter Name", kHidden), {}},
        {Kind::Label, "Label2", "", 728, 776, 100, 20, Text(8, "Date", kHidden), {}},
        {Kind::Label, "Label3", "", 888, 775, 100, 20, Text(9, "Score", kHidden), {}},
        {Kind::PushButton, "cmdCalculate", "", 1297, 475, 97, 20, Button(10, "Calculate", kHidden),
         {{"Action", "cmdCalculate_Action"}}},
        {Kind::ListBox, "List2", "", 20, 404, 599, 290, List(11, 4, kAverageHeadings, false),
         {{"Open", "List2_Open"}, {"Change", "List2_Change"}, {"CompareRows", "List2_CompareRows"}}},
        {Kind::TextField, "txtCount2", "", 1307, 286, 60, 28, Field(12, "", kShown, kRight), {}},
        {Kind::TextField, "txtAverage", "", 1314, 340, 80, 22, Field(13, "", kHidden), {}},
        // The chart control builds and styles its chart in its own Open handler.
        {Kind::Custom, "Chart123Canvas1", "", 640, 365, 622, 332,
         {{"Class", "Chart123Canvas"}, {"TabIndex", 14}, {"AntiAlisis", false}, {"DoubleBuffer", false},
          {"EraseBackground", true}, {"AcceptFocus", false}, {"AcceptTabs", false}},
         {}},
        {Kind::Label, "lblGraph", "Chart123Canvas1", 640, 365, 622, 38,
         {{"TextSize", 15}, {"TabIndex", 15}, {"Text", "Untitled"}, {"TextColor", kRed}, {"TextAlign", 1},
          {"Multiline", true}, {"Selectable", false}},
         {}},
        {Kind::TextField, "txt3", "", 1143, 803, 80, 22, Field(16, "95", kShown), {}},
        {Kind::TextField, "txt2", "", 962, 774, 80, 22, Field(17, "67", kShown), {}},
        {Kind::TextField, "txt1", "", 1021, 803, 93, 22, Field(18, "08/29/12", kShown), {}},
        {Kind::PushButton, "cmdGraph1", "", 1297, 597, 187, 19, Button(19, "Graph Lowest Scores", kHidden),
         {{"Action", "cmdGraph1_Action"}}},
        {Kind::PushButton, "cmdNext", "", 325, 785, 80, 20, Button(20, "Untitled", kShown),
         {{"Action", "cmdNext_Action"}}},
        {Kind::TextField, "txtMe", "", 683, 771, 166, 25, Field(21, "", kShown), {}},
        {Kind::TextField, "txtColNum", "", 215, 784, 91, 23, Field(22, "txtColNum", kShown), {}},
        {Kind::TextField, "txtListCount", "", 1235, 874, 80, 22, Field(23, "", kShown), {}},
        {Kind::TextField, "txtTitle", "", 422, 773, 256, 22, Field(24, "", kShown), {}},
        {Kind::PushButton, "cmdGetChapter", "", 1297, 532, 177, 20, Button(25, "Get Chapter Results", kHidden),
         {{"Action", "cmdGetChapter_Action"}}},
        {Kind::PushButton, "cmdErase", "", 14, 725, 176, 20, Button(26, "Clear All Study Statistics", kShown),
         {{"Action", "cmdErase_Action"}}},
        {Kind::PushButton, "cmdWorst", "", 22, 323, 210, 20, Button(27, "Show Me My Worst Chapters", kShown),
         {{"Action", "cmdWorst_Action"}}},
        {Kind::Label, "Label4", "", 20, 17, 361, 20, Text(28, "Chapter By Chapter Results", kShown), {}},
        {Kind::TextField, "txtE", "", 814, 771, 80, 22, Field(29, "", kShown), {}},
        {Kind::Label, "lblHighScore", "", 280, 821, 79, 20, Text(30, "High Score", kShown, 1), {}},
        {Kind::TextField, "txtHighScore", "", 293, 842, 52, 21, Field(31, "", kShown, kRight), {}},
        {Kind::Label, "lblLast10", "", 464, 821, 110, 20, Text(32, "Last 10 Sessions", kShown, 1), {}},
        {Kind::TextField, "txtLast10", "", 474, 842, 52, 21, Field(33, "", kShown, kRight), {}},
        {Kind::Label, "lblLast101", "", 357, 821, 110, 20, Text(34, "Avg All Sessions", kShown, 1), {}},
        {Kind::TextField, "txtAllSessions", "", 371, 841, 52, 21, Field(35, "", kShown, kRight), {}},
        {Kind::PushButton, "cmdClearChapter", "", 196, 725, 256, 20,
         Button(36, "Clear Study Statistics Current Chapter", kShown, false), {{"Action", "cmdClearChapter_Action"}}},
        {Kind::Label, "lblLast102", "", 660, 821, 110, 20, Text(37, "# Of Sessions", kShown, 1), {}},
        {Kind::TextField, "txtLowScore", "", 216, 844, 65, 20, Field(38, "", kShown, kRight), {}},
        {Kind::Label, "lblHighScore1", "", 209, 821, 79, 20, Text(39, "Low Score", kShown, 1), {}},
        {Kind::TextField, "txtLast5", "", 576, 841, 52, 21, Field(40, "", kShown, kRight), {}},
        {Kind::Label, "lblLast1022", "", 563, 821, 110, 20, Text(41, "Last 5 Sessions", kShown, 1), {}},
        {Kind::TextField, "txtUnder50", "", 840, 840, 54, 22, Field(42, "", kShown, kRight), {}},
        {Kind::Label, "lblLast10211", "", 826, 821, 110, 20, Text(43, "Under 50%", kShown, 1), {}},
        {Kind::Label, "lblLast1021", "", 739, 821, 110, 20, Text(44, "Under 70%", kShown, 1), {}},
        {Kind::TextField, "txtUnder70", "", 767, 840, 54, 22, Field(45, "", kShown, kRight), {}},
        {Kind::Label, "lblName", "", 20, 380, 599, 20, Text(46, "Untitled", kShown), {}},
        {Kind::TextField, "txtOver80", "", 922, 840, 54, 22, Field(47, "", kShown, kRight), {}},
        {Kind::Label, "lblLast102111", "", 894, 821, 110, 20, Text(48, "Over 80%", kShown, 1), {}},
        {Kind::TextField, "txtOver90", "", 988, 840, 54, 22, Field(49, "", kShown, kRight), {}},
        {Kind::Label, "lblLast1021111", "", 960, 821, 110, 20, Text(50, "Over 90%", kShown, 1), {}},
        {Kind::Label, "lblLast10211111", "", 1032, 821, 110, 20, Text(51, "100%", kShown, 1), {}},
        {Kind::TextField, "txt100", "", 1060, 840, 54, 22, Field(52, "", kShown, kRight), {}},
        // Three segments of 106 each, sized to fit them.
        {Kind::SegmentedControl, "Seg1", "", 767, 329, 3 * 106, 24,
         {{"TabIndex", 53}, {"Segments", "Show Graph\rCoach Me\rView Statistics"}, {"MacControlStyle", 0}},
         {{"Action", "Seg1_Action"}, {"Open", "Seg1_Open"}}},
        {Kind::Label, "staCount", "", 715, 403, 472, 307,
         {{"TabIndex", 54}, {"Visible", false}, {"Text", "Untitled"}, {"TextColor", kBlack}, {"TextAlign", 0},
          {"Multiline", true}, {"Selectable", false}},
         {}},
        {Kind::PushButton, "PushButton1", "", 1288, 635, 136, 20, Button(55, "All Chapters", kHidden),
         {{"Action", "PushButton1_Action"}}},
        {Kind::PushButton, "cmdGetStuff", "", 586, 733, 112, 20, Button(56, "Get Statistics", kHidden),
         {{"Action", "cmdGetStuff_Action"}}},
        {Kind::TextField, "txtHours", "", 1297, 172, 80, 22, Field(57, "", kHidden), {}},
        {Kind::TextField, "txtMinutes", "", 1288, 138, 80, 22, Field(58, "", kHidden), {}},
        {Kind::Timer, "Timer100", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 1000}}, {{"Action", "Timer100_Action"}}},
        {Kind::PushButton, "cmdTime", "", 1297, 217, 80, 20, Button(59, "Time", kHidden),
         {{"Action", "cmdTime_Action"}}},
        {Kind::TextField, "txtSeconds", "", 1288, 104, 80, 22, Field(60, "", kHidden), {}},
        {Kind::PushButton, "cmdPrint", "", 761, 725, 80, 20, Button(61, "Print", kShown), {}},
        {Kind::TextField, "txtSession", "", 1314, 374, 80, 22, Field(62, "", kShown), {}},
        {Kind::Label, "lblTitle", "", 422, 9, 744, 51,
         {{"TextSize", 18}, {"TabIndex", 63}, {"Text", "Untitled"}, {"TextColor", kRed}, {"TextAlign", 1},
          {"Multiline", true}, {"Transparent", true}, {"Selectable", false}},
         {}},
        {Kind::TextField, "txtCount3", "", 1196, 37, 49, 23, Field(64, "", kShown, kRight, true), {}},
        {Kind::Label, "Label5", "", 1157, 17, 100, 20, Text(65, "Total Sessions", kShown), {}},
        {Kind::TextField, "txtNum", "", 1112, 329, 65, 22, Field(66, "", kHidden, kRight), {}},
        {Kind::PushButton, "cmdRead", "", 682, 725, 67, 20, Button(67, "Read", kShown), {{"Action", "cmdRead_Action"}}},
        {Kind::Label, "Label6", "", 244, 323, 307, 22,
         {{"TextSize", 10}, {"TabIndex", 68}, {"Text", "Click On A Chapter Cell Above To See More Detailed Statistics\r"},
          {"TextColor", kBlack}, {"TextAlign", 0}, {"Multiline", false}, {"Selectable", false}},
         {}},
        {Kind::TextArea, "txtCoach", "", 661, 363, 574, 331,
         {{"TabIndex", 69},
          {"Visible", false},
          {"Border", true},
          {"Multiline", true},
          {"ScrollbarHorizontal", false},
          {"ScrollbarVertical", true},
          {"Styled", true},
          {"HideSelection", true},
          {"Text", ""},
          {"TextColor", kBlack},
          {"BackColor", kWhite},
          {"ReadOnly", true},
          {"AutomaticallyCheckSpelling", true}},
         {}},
        {Kind::PushButton, "PushButton2", "", 894, 725, 291, 20,
         Button(70, "Load Incorrectly Answered Questions Only", kShown), {{"Action", "PushButton2_Action"}}},
        {Kind::PushButton, "cmdChangeName", "", 466, 725, 108, 20, Button(71, "Change Name", kShown),
         {{"Action", "cmdChangeName_Action"}}},
        {Kind::TextField, "txtChangeName", "", 449, 699, 140, 22, Field(72, "", kHidden),
         {{"KeyDown", "txtChangeName_KeyDown"}}},
        {Kind::TextField, "txtX", "", 196, 699, 80, 22, Field(73, "", kHidden), {}},
    };
    return r;
  }();
  // The list is const and describes only the starting state. Texts, headings and visibility
  // changed by the handlers live in the controls, so reading a row does not tell what the window
  // shows now.
  return rows;
}

}  // namespace ui
