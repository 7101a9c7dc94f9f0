// The printing centre's window record and control rows, in creation order.
// Positions are window coordinates, also inside the group boxes. The group
// boxes carry no caption: each heading is a label above its box.

#include "app/pictures.h"
#include "printing/frmBuild.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

// Gives one record shared by every call. It is built the first time the method runs and is const
// from then on, so a size or title changed while the window is open never shows up here.
const WindowRecord& frmBuild::Record() const {
  // The lambda is called on the spot: it fills a local record field by field and hands it over
  // whole, which lets the static itself be const. The language runs this once, even if two threads
  // arrive together, and app::back1 is read at that first call.
  static const WindowRecord r = [] {
    WindowRecord w;
    w.width = 1280;
    // The size has to enclose the control rows, which hold absolute positions. The rightmost edge
    // is that of cmdExit, 1184 + 63 = 1247 of 1280; the lowest is that of the hidden txtCount, 439
    // + 24 = 463 of 479. A control added further out needs a larger window here.
    w.height = 479;
    // The limits are much wider than the layout needs. The rows give each control one fixed
    // position and size and carry no property for moving or stretching with the window.
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 0;
    w.hasBackColor = false;  // the backdrop picture shows instead
    w.title = "Quillstone Printing Center";
    w.visible = true;
    w.fullScreen = false;
    w.menuBarVisible = true;
    w.closeButton = true;
    w.resizeable = true;
    w.liveResize = true;
    w.maximizeButton = true;
    w.minimizeButton = true;
    // The labels are drawn in white straight over this picture, so a light picture in its place
    // would make the headings hard to read.
    w.backdrop = app::back1;
    return w;
  }();
  return r;
}

namespace {

// White serves three purposes at once: the text of labels, the background of text fields and the
// first fill of the colour swatches. Changing it for one of them changes the others too.
const platform::Color kWhite = RGB(255, 255, 255);
const platform::Color kBlack = RGB(0, 0, 0);

// Labels are bold white over the backdrop; align 1 centres them.
std::vector<Prop> LabelProps(int tab, const char* text, int align = 0) {
  // The alignment property is called TextAlign on labels but Alignment on text fields, so an entry
  // copied from one helper to the other needs its name changed. Left out, align is 0.
  return {{"TabIndex", tab}, {"Text", text}, {"TextAlign", align}, {"Bold", true}, {"TextColor", kWhite}};
}

// Text fields show black text on white with a border; alignment 2 centres,
// 3 aligns right.
std::vector<Prop> FieldProps(int tab, const char* text, bool visible = true, int alignment = 0) {
  // A field created with visible false still does work: PrintTermTest writes each row into txtN,
  // txtTerms and txtDef, and ItemText reads the printed line back from them. Alignment comes last,
  // so a caller that sets it must pass visible as well: FieldProps(6, "", true, 3) is tab position
  // 6, empty, shown and aligned right.
  return {{"TabIndex", tab},        {"Text", text},        {"Alignment", alignment}, {"Border", true},
          {"TextColor", kBlack},    {"BackColor", kWhite}, {"Visible", visible}};
}

// Covers only buttons that need no further property. cmdBuild, which starts disabled, and
// PushButton1, which is the cancel button, write out their lists in the table because Enabled and
// Cancel have no parameter here.
std::vector<Prop> ButtonProps(int tab, const char* caption, bool visible = true) {
  // A button with Visible false must keep its row and its Action: the swatch handlers reach the
  // colour picker by calling Push on such a button.
  return {{"TabIndex", tab}, {"Caption", caption}, {"Visible", visible}};
}

// The fill is data as well as display: the sheets take their text colour from recTextColor's
// FillColor, and PickColor stores the swatch's fill in the settings row. White is just the fill at
// creation; a sheet printed with it would put white text on the paper. The black border keeps a
// white swatch visible.
std::vector<Prop> SwatchProps(int tab) {
  return {{"TabIndex", tab}, {"FillColor", kWhite}, {"BorderWidth", 1}, {"BorderColor", kBlack}};
}

}  // namespace

// Describes the controls as they are at creation: none of the four test options is chosen,
// cmdBuild is disabled and the default title is selected. Handlers are given as text, so the
// compiler does not notice a name here that differs from its method; rename both together.
const std::vector<ControlRow>& frmBuild::Rows() const {
  // A row holds kind, name, enclosing control ("" for the window itself), left, top, width,
  // height, properties and event handlers. Each group box stands before the controls that name it,
  // also GroupBox5 before the nested GroupBox2; keep that order when adding rows. TabIndex counts
  // from 0 within each enclosing control, so the same number recurs in different boxes. Example:
  // cmdAnswers at 93, 248 with size 165 by 20 ends at 258, 268, inside GroupBox1, which spans 29
  // to 327 across and 36 to 380 down.
  static const std::vector<ControlRow> rows = {
      {Kind::GroupBox, "GroupBox1", "", 29, 36, 298, 344, {{"TabIndex", 0}}, {}},
      {Kind::RadioButton, "optNoAnswers", "GroupBox1", 45, 52, 216, 24,
       {{"TabIndex", 0}, {"Caption", "Print Test Without Answers"}, {"Value", false}},
       {{"Action", "optNoAnswers_Action"}}},
      {Kind::RadioButton, "optAnswers", "GroupBox1", 45, 87, 230, 24,
       {{"TabIndex", 1}, {"Caption", "Print Test With Answers"}, {"Value", false}}, {{"Action", "optAnswers_Action"}}},
      {Kind::RadioButton, "optNotes", "GroupBox1", 45, 123, 260, 24,
       {{"TabIndex", 2}, {"Caption", "Print Test With Notes But No Answers"}, {"Value", false}},
       {{"Action", "optNotes_Action"}}},
      {Kind::RadioButton, "optNotesAnswers", "GroupBox1", 45, 159, 249, 24,
       {{"TabIndex", 3}, {"Caption", "Print Test With Notes And Answers"}, {"Value", false}},
       {{"Action", "optNotesAnswers_Action"}}},
      {Kind::PushButton, "cmdAnswers", "GroupBox1", 93, 248, 165, 20, ButtonProps(4, "Print Answers"),
       {{"Action", "cmdAnswers_Action"}}},
      {Kind::PushButton, "cmdBuild", "GroupBox1", 109, 195, 127, 21,
       {{"TabIndex", 5}, {"Caption", "Build Test "}, {"Enabled", false}}, {{"Action", "cmdBuild_Action"}}},
      {Kind::PushButton, "cmdAnswerSheet", "GroupBox1", 93, 289, 165, 20, ButtonProps(6, "Print Answer Sheets"),
       {{"Action", "cmdAnswerSheet_Action"}}},
      {Kind::PushButton, "cmdCorrection", "GroupBox1", 58, 334, 236, 20,
       ButtonProps(7, "Print Answer Sheet Correction Key"), {{"Action", "cmdCorrection_Action"}}},
      {Kind::Line, "Line1", "GroupBox1", 42, 245, 262, 1, {{"BorderWidth", 1}, {"BorderColor", kBlack}}, {}},
      {Kind::PushButton, "cmdExit", "", 1184, 435, 63, 21, ButtonProps(1, "Exit"), {{"Action", "cmdExit_Action"}}},
      {Kind::PushButton, "cmdPrintPictures", "", 44, 435, 261, 20, ButtonProps(2, "Print Questions With Images"),
       {{"Action", "cmdPrintPictures_Action"}}},
      // Working fields of the term tests and the keys; their texts are their names.
      {Kind::TextField, "txtTerms", "", 461, 427, 172, 22, FieldProps(3, "txtTerms", false), {}},
      {Kind::TextField, "txtDef", "", 879, 420, 161, 29, FieldProps(4, "txtDef", false), {}},
      {Kind::TextField, "txtN", "", 370, 419, 110, 20, FieldProps(5, "txtN", false), {}},
      {Kind::TextField, "txtP", "", 368, 434, 97, 21, FieldProps(6, "txtP", false), {}},

      {Kind::GroupBox, "GroupBox3", "", 860, 37, 372, 201, {{"TabIndex", 7}}, {}},
      {Kind::PushButton, "cmCustomTest", "GroupBox3", 888, 56, 196, 20, ButtonProps(0, "Print Your Custom Test"),
       {{"Action", "cmCustomTest_Action"}}},
      {Kind::PushButton, "cmdCustomJeopardy", "GroupBox3", 888, 90, 236, 20,
       ButtonProps(1, "Print Your Custom Jeopardy Test"), {{"Action", "cmdCustomJeopardy_Action"}}},
      {Kind::PushButton, "cmdGlossary", "GroupBox3", 888, 128, 229, 20, ButtonProps(2, "Print Terminology Glossary"),
       {{"Action", "cmdGlossary_Action"}}},
      {Kind::CheckBox, "chkNumbered", "GroupBox3", 1129, 132, 78, 19,
       {{"TabIndex", 3}, {"Caption", "Number?"}, {"Value", false}}, {}},
      {Kind::PushButton, "cmdTermTest", "GroupBox3", 888, 165, 196, 20, ButtonProps(4, "Random Terminology Test"),
       {{"Action", "cmdTermTest_Action"}}},
      {Kind::PushButton, "cmdRanJep", "GroupBox3", 888, 201, 190, 20, ButtonProps(5, "Random Jeopardy Test"),
       {{"Action", "cmdRanJep_Action"}}},
      {Kind::TextField, "txtRanTest", "GroupBox3", 1092, 165, 38, 19, FieldProps(6, "", true, 3), {}},
      {Kind::TextField, "txtJep", "GroupBox3", 1092, 200, 38, 20, FieldProps(7, "", true, 3), {}},
      {Kind::Label, "StaticText4", "GroupBox3", 1142, 165, 81, 20, LabelProps(8, "# Questions"), {}},
      {Kind::Label, "StaticText5", "GroupBox3", 1142, 200, 81, 20, LabelProps(9, "# Questions"), {}},

      {Kind::GroupBox, "GroupBox4", "", 870, 293, 317, 127, {{"TabIndex", 8}}, {}},
      {Kind::PushButton, "cmdFlash1", "GroupBox4", 912, 314, 233, 20, ButtonProps(0, "Print Side 1 Of Flashcards"),
       {{"Action", "cmdFlash1_Action"}}},
      {Kind::PushButton, "cmdFlash2", "GroupBox4", 912, 352, 230, 20, ButtonProps(1, "Print Side 2 Of Flashcards"),
       {{"Action", "cmdFlash2_Action"}}},
      {Kind::PushButton, "cmdRead", "GroupBox4", 1123, 390, 49, 20, ButtonProps(2, "Help"),
       {{"Action", "cmdRead_Action"}}},

      {Kind::GroupBox, "GroupBox5", "", 348, 37, 496, 387, {{"TabIndex", 9}}, {}},
      {Kind::GroupBox, "GroupBox2", "GroupBox5", 409, 69, 374, 122, {{"TabIndex", 0}}, {}},
      {Kind::RadioButton, "optDefaultTitle", "GroupBox2", 421, 87, 144, 25,
       {{"TabIndex", 0}, {"Caption", "Use Default Title"}, {"Value", true}}, {{"Action", "optDefaultTitle_Action"}}},
      {Kind::TextField, "txtTestTitle", "GroupBox2", 421, 152, 348, 20, FieldProps(1, "", true, 2), {}},
      {Kind::Label, "StaticText1", "GroupBox2", 519, 127, 157, 16, LabelProps(2, "Test Title", 1), {}},
      {Kind::RadioButton, "optCustomTitle", "GroupBox2", 628, 90, 141, 18,
       {{"TabIndex", 3}, {"Caption", "Custom Title"}, {"Value", false}}, {{"Action", "optCustomTitle_Action"}}},
      {Kind::Rectangle, "recTitleColor", "GroupBox5", 472, 233, 61, 51, SwatchProps(1),
       {{"MouseDown", "recTitleColor_MouseDown"}}},
      {Kind::Rectangle, "recTextColor", "GroupBox5", 648, 233, 61, 51, SwatchProps(2),
       {{"MouseDown", "recTextColor_MouseDown"}, {"KeyDown", "recTextColor_KeyDown"}}},
      {Kind::PopupMenu, "popFont", "GroupBox5", 371, 360, 222, 40,
       {{"TabIndex", 3}, {"InitialValue", "Change Font"}, {"ListIndex", 0}},
       {{"Open", "popFont_Open"}, {"Change", "popFont_Change"}}},
      {Kind::TextField, "txtFont", "GroupBox5", 373, 327, 220, 21, FieldProps(4, ""), {}},
      // Below the typeface popup, whose 40 pixels reach down to 400, and
      // inside the frame, which ends at 424.
      {Kind::PushButton, "cmdRestore", "GroupBox5", 441, 402, 77, 20, ButtonProps(5, "Defaults"),
       {{"Action", "cmdRestore_Action"}}},
      {Kind::TextField, "txtFontSize", "GroupBox5", 739, 326, 51, 22, FieldProps(6, "", true, 3),
       {{"LostFocus", "txtFontSize_LostFocus"}}},
      {Kind::Label, "StaticText2", "GroupBox5", 373, 302, 210, 24, LabelProps(7, "Typeface"), {}},
      {Kind::Label, "StaticText3", "GroupBox5", 599, 301, 106, 19, LabelProps(8, "Printer Font", 1), {}},
      {Kind::PushButton, "cmdChange", "GroupBox5", 684, 361, 66, 20, ButtonProps(9, "Change"),
       {{"Action", "cmdChange_Action"}}},
      {Kind::Label, "StaticText6", "GroupBox5", 441, 202, 123, 24, LabelProps(10, "Title Color", 1), {}},
      {Kind::Label, "StaticText7", "GroupBox5", 617, 202, 123, 24, LabelProps(11, "Text  Color", 1), {}},
      {Kind::Label, "StaticText8", "GroupBox5", 711, 301, 119, 19, LabelProps(12, "Screen Font Size"), {}},
      {Kind::TextField, "txtPrintFont", "GroupBox5", 627, 326, 51, 22, FieldProps(13, "", true, 3), {}},
      {Kind::Label, "StaticText10", "GroupBox5", 409, 48, 244, 20, LabelProps(14, "Test Title"), {}},

      // Nothing reads it: the list's row count when the window opened.
      {Kind::TextField, "txtCount", "", 497, 439, 115, 24, FieldProps(10, "txtCount", false), {}},
      // Pushed by the colour swatches.
      {Kind::PushButton, "cmdTitleColor", "", 654, 420, 99, 21, ButtonProps(11, "Title Color", false),
       {{"Action", "cmdTitleColor_Action"}}},
      {Kind::PushButton, "cmdTextColor", "", 759, 436, 99, 20, ButtonProps(12, "Text Color", false),
       {{"Action", "cmdTextColor_Action"}}},
      // The window's cancel button: Escape prints the question and correct-answer sheet.
      {Kind::PushButton, "PushButton1", "", 44, 392, 261, 20,
       {{"TabIndex", 13}, {"Caption", "Print Question And Correct Answer"}, {"Cancel", true}},
       {{"Action", "PushButton1_Action"}}},
      {Kind::Label, "StaticText9", "", 348, 12, 244, 20, LabelProps(14, "Titles And Typefaces"), {}},
      {Kind::Label, "StaticText11", "", 29, 12, 244, 20, LabelProps(15, "Choose Print Options"), {}},
      {Kind::Label, "StaticText12", "", 860, 12, 244, 20, LabelProps(16, "Terminology Section"), {}},
      {Kind::Label, "StaticText13", "", 869, 270, 244, 20, LabelProps(17, "Flash Cards"), {}},
  };
  // The reference stays valid until the program ends. The table is const, so text, fill or choices
  // changed later live in the controls and leave these starting values as they are.
  return rows;
}

}  // namespace ui
