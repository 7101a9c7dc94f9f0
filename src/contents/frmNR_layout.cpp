// The simulated-exam launcher's window record and control rows, in creation
// order. Labels are bold and white over the backdrop; the score fields are
// read-only and right-aligned.

#include "app/pictures.h"
#include "contents/frmNR.h"

namespace ui {

using platform::Color;
using platform::ControlRow;
using platform::Kind;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

// The record is built once, on the first call, and later calls return the same object by
// reference, so changing a setting means changing it inside the lambda.
const WindowRecord& frmNR::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    // Stores the address of app::back1; nothing is called or loaded while the record is built.
    w.backdrop = &app::back1;
    w.placement = 2;
    // Rows places the controls at fixed coordinates, so the size has to hold them all: the text
    // area reaches furthest right, 696 + 254 = 950. With resizing and maximizing off, the user
    // cannot make room for a control placed outside.
    w.width = 996;
    w.height = 365;
    w.frame = 0;
    w.title = "National Registry Simulated Exam";
    w.visible = true;
    w.closeButton = true;
    w.resizeable = false;
    w.maximizeButton = false;
    w.minimizeButton = true;
    return w;
  }();
  return r;
}

namespace {

constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);

// The headings "High Scores" and "About This Test" pass 1 for align; the other labels keep 0. The
// key for a label is "TextAlign", while the score fields use "Alignment", so the two lists are not
// interchangeable.
std::vector<Prop> LabelKeys(int tab, const char* text, int align = 0) {
  return {{"TabIndex", tab}, {"Text", text}, {"Bold", true}, {"TextColor", kWhite}, {"TextAlign", align}};
}

// The text starts empty because GetScore fills these fields. It also reads them back to work out
// the average and the total, so they hold the figures as well as show them.
std::vector<Prop> ScoreKeys(int tab) {
  return {{"TabIndex", tab},     {"Text", ""},          {"Border", true},      {"TextColor", kBlack},
          {"BackColor", kWhite}, {"ReadOnly", true},    {"Alignment", 3}};
}

// The end points use the same coordinates as the control rows and are not relative to the line's
// own box. The two must agree: Line1 runs from x 331 to 555, so its box is 224 wide, and the box
// starts at y 213, one above the line's 214, to take the width of 3. Moving a line means changing
// both.
std::vector<Prop> LineKeys(int x1, int y1, int x2, int y2) {
  return {{"BorderColor", kWhite}, {"BorderWidth", 3}, {"X1", x1}, {"Y1", y1}, {"X2", x2}, {"Y2", y2}};
}

// The two hidden state fields.
std::vector<Prop> HiddenKeys(int tab) {
  // Hidden fields still have a place in the window. If shown, txtK would end at x 374 and y 34 and
  // so cover a corner of the "High Scores" heading, which starts at 370, 25.
  return {{"TabIndex", tab}, {"Text", ""}, {"Visible", false}, {"Border", true}};
}

// The fixed text beside the scores, read aloud by "Read".
constexpr const char* kAboutThisTest =
    "This simulated exam follows the style of the National Registry's written test. Its 100 questions are shared "
    "out among the categories in the same proportion as on that exam.\r\r"
    "You can work through it one category at a time, and your high score is kept for each category, or take it as "
    "one test over all categories. The average of the five categories and your total average show how ready you "
    "are.\r\r"
    "This is not the National Registry's test. It is practice with scenario-based questions, written to help you "
    "think through a call the way the exam expects.\r\r"
    "When you are done here, ask Quillstone Software about its other study programs for the fire and EMS "
    "services.";

}  // namespace

// Several strings here are used as keys elsewhere. The control names are what the accessors in the
// class pass to Get, and the handler names must match those given to On in RegisterHandlers. The
// captions of the six category labels are what GetScore looks chapters up by, and the list offers
// the same names from its own table, so rewording a caption alone would leave its score empty or
// taken from another chapter.
const std::vector<ControlRow>& frmNR::Rows() const {
  // TabIndex counts from 0 to 26 in row order and skips the two lines, which have none: txtEMS is
  // 14 and txtScore, after Line1, is 15. A control inserted in between shifts the numbers of those
  // after it.
  static const std::vector<ControlRow> rows = {
      {Kind::ListBox, "List1", "", 32, 100, 263, 100,
       {{"TabIndex", 0}, {"ColumnCount", 1}, {"HasHeading", false}, {"ScrollBarVertical", true},
        {"SelectionType", 0}, {"RequiresSelection", false}, {"Border", true}},
       {{"Change", "List1_Change"}, {"DoubleClick", "List1_DoubleClick"}}},
      {Kind::TextField, "txtChapter", "", 32, 66, 263, 22,
       {{"TabIndex", 1}, {"Text", ""}, {"Border", true}, {"TextColor", kBlack}, {"BackColor", kWhite},
        {"ReadOnly", true}},
       {}},
      {Kind::Label, "StaticText1", "", 32, 40, 267, 20, LabelKeys(2, "Chapter Name"), {}},
      {Kind::PushButton, "cmdLaunch", "", 106, 214, 115, 20, {{"TabIndex", 3}, {"Caption", "Launch Chapter"}},
       {{"Action", "cmdLaunch_Action"}}},
      {Kind::Label, "StaticText8", "", 370, 25, 164, 20, LabelKeys(4, "High Scores", 1), {}},
      {Kind::TextField, "txt1", "", 333, 65, 40, 20, ScoreKeys(5), {}},
      {Kind::Label, "txtAir", "", 386, 65, 285, 20, LabelKeys(6, "NR - Airway, Respiration, And Ventilation"), {}},
      {Kind::TextField, "txt2", "", 333, 93, 40, 20, ScoreKeys(7), {}},
      {Kind::Label, "txtHeart", "", 386, 93, 285, 20, LabelKeys(8, "NR - Cardiology And Resuscitation"), {}},
      {Kind::TextField, "txt3", "", 333, 124, 40, 20, ScoreKeys(9), {}},
      {Kind::Label, "txtTra", "", 386, 124, 176, 20, LabelKeys(10, "NR - Trauma"), {}},
      {Kind::TextField, "txt4", "", 333, 154, 40, 20, ScoreKeys(11), {}},
      {Kind::Label, "txtMed", "", 386, 154, 285, 20, LabelKeys(12, "NR - Medical And OB-Gyn"), {}},
      {Kind::TextField, "txt5", "", 333, 183, 40, 20, ScoreKeys(13), {}},
      {Kind::Label, "txtEMS", "", 386, 183, 285, 20, LabelKeys(14, "NR - EMS Operations"), {}},
      // A line 3 pixels wide from (331, 214) to (555, 214).
      {Kind::Line, "Line1", "", 331, 213, 224, 3, LineKeys(331, 214, 555, 214), {}},
      {Kind::TextField, "txtScore", "", 333, 225, 40, 20, ScoreKeys(15), {}},
      {Kind::Label, "txtAverage", "", 386, 224, 171, 20, LabelKeys(16, "Average Score"), {}},
      {Kind::TextField, "txtScore1", "", 333, 259, 40, 20, ScoreKeys(17), {}},
      {Kind::Label, "txtAll", "", 386, 258, 285, 20, LabelKeys(18, "NR - All Categories"), {}},
      {Kind::Line, "Line2", "", 331, 289, 224, 3, LineKeys(331, 290, 555, 290), {}},
      {Kind::TextField, "txtTotal", "", 333, 301, 40, 20, ScoreKeys(19), {}},
      {Kind::Label, "txtAll1", "", 386, 300, 285, 20, LabelKeys(20, "NR - Total Average"), {}},
      {Kind::Label, "StaticText2", "", 681, 25, 267, 20, LabelKeys(21, "About This Test", 1), {}},
      {Kind::TextArea, "txtRead", "", 696, 50, 254, 261,
       {{"TabIndex", 22}, {"Text", kAboutThisTest}, {"TextSize", 12}, {"ReadOnly", true}, {"Border", true},
        {"ScrollbarVertical", true}, {"TextColor", kBlack}, {"BackColor", kWhite}},
       {}},
      {Kind::PushButton, "cmdRead", "", 793, 326, 60, 20, {{"TabIndex", 23}, {"Caption", "Read"}},
       {{"Action", "cmdRead_Action"}}},
      {Kind::PushButton, "cmdExit", "", 887, 327, 61, 20, {{"TabIndex", 24}, {"Caption", "Exit"}},
       {{"Action", "cmdExit_Action"}}},
      {Kind::TextField, "txtK", "", 266, 12, 108, 22, HiddenKeys(25), {}},
      {Kind::TextField, "txtLastScore", "", 70, 326, 155, 16, HiddenKeys(26), {}},
  };
  return rows;
}

}  // namespace ui
