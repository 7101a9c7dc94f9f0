// The chapter review's window record and control rows, in creation order.
// The title and text areas are small single-line boxes; the two labels that
// copy them lie beyond the window's right edge, as state fields do.

#include "app/pictures.h"
#include "review/frmReview.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

// Built once, on the first call, by a lambda run on the spot, so that the static can be const
// although its fields are set one by one. A field not set here keeps the value WindowRecord gives
// it.
const WindowRecord& frmReview::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    // The width must stay below the left edges of the two label copies: lblTerm starts at 1134 and
    // lblDef at 1145, so 1115 leaves 19 to spare. The rightmost control meant to be seen,
    // GroupBox1, ends at 591 + 469 = 1060.
    w.width = 1115;
    // StaticText3 reaches lowest, to 376 + 184 = 560, which leaves 6 below it.
    w.height = 566;
    w.frame = 0;
    w.hasBackColor = true;
    w.backColor = RGB(255, 255, 255);
    w.title = "Quillstone Chapter Review";
    w.visible = true;
    w.closeButton = true;
    // A fixed size also keeps the label copies out of sight; a window the user could widen might
    // uncover them.
    w.resizeable = false;
    w.maximizeButton = false;
    w.minimizeButton = true;
    return w;
  }();
  return r;
}

namespace {

// The address is a neutral placeholder; nothing reads the note.
constexpr const char* kFeatureNote =
    "This is a new feature we may be adding to our software.  It's called Chapter Review.  It basically reviews all "
    "the material in which we formulated questions from, in a narrative form. You can read it to yourself, or the "
    "computer can read it out loud to you.\r\r"
    "We have three chapters completed.  If you find this feature useful and would like the other chapters, please "
    "write to us at review@quillstone.example and let us know.\r\r"
    "Thank you for studying with us.\rQuillstone Software";

}  // namespace

// Control names and kinds must agree with the Get calls in frmReview.h, and handler names with the
// strings in RegisterHandlers; the compiler checks neither. The starting texts matter too.
// cmdUnlock_Action compares the caption with "Unlock", so with another caption here the first
// press would lock the fields. txtLook starts as anything but "New", so that the first Update
// changes the entry shown instead of inserting one.
const std::vector<ControlRow>& frmReview::Rows() const {
  // Each row gives kind, name, parent, left, top, width and height, then properties and events. An
  // empty parent means the window itself. The buttons in GroupBox1 come after its row and count
  // TabIndex from 0 again, yet their positions are still measured from the window: cmdUnlock at
  // 603 stands 12 inside the group's left edge at 591. Backdrop holds the address of the picture
  // function, so building the table loads no picture.
  static const std::vector<ControlRow> rows = {
      {Kind::ListBox, "List1", "", 29, 35, 282, 329,
       {{"TabIndex", 0}, {"ColumnCount", 1}, {"HasHeading", false}, {"SelectionType", 0},
        {"ScrollBarVertical", true}, {"Border", true}},
       {{"Change", "List1_Change"}}},
      // The title is one line: the window keeps line breaks out of it.
      {Kind::SpellCheckTextArea, "txtTerm", "", 591, 18, 32, 32,
       {{"TabIndex", 1}, {"Text", ""}, {"Multiline", false}, {"ScrollbarVertical", true},
        {"AutomaticallyCheckSpelling", true}, {"Border", true}},
       {{"KeyUp", "txtTerm_KeyUp"}, {"KeyDown", "txtTerm_KeyDown"}, {"TextChange", "txtTerm_TextChange"}}},
      {Kind::SpellCheckTextArea, "txtDef", "", 593, 48, 32, 32,
       {{"TabIndex", 2}, {"Text", ""}, {"Multiline", false}, {"ScrollbarVertical", true},
        {"AutomaticallyCheckSpelling", true}, {"Border", true}},
       {{"KeyUp", "txtDef_KeyUp"}}},
      {Kind::Label, "StaticText1", "", 917, 18, 42, 13, {{"TabIndex", 3}, {"Text", "Count"}}, {}},
      {Kind::TextField, "txtCount", "", 962, 13, 53, 22,
       {{"TabIndex", 4}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}, {"Border", true}}, {}},
      {Kind::TextField, "txtK", "", 6, 0, 291, 25, {{"TabIndex", 5}, {"Text", "txtK"}, {"Visible", false}}, {}},
      {Kind::TextField, "txtLook", "", 301, 0, 61, 22, {{"TabIndex", 6}, {"Text", "txtLook"}, {"Visible", false}},
       {}},
      {Kind::Canvas, "Canvas1", "", 329, 47, 241, 430, {{"TabIndex", 7}, {"Backdrop", &app::lighthouseTerms2}}, {}},
      {Kind::Label, "lblTerm", "", 1134, -20, 368, 60,
       {{"TabIndex", 8}, {"Text", "Untitled"}, {"Multiline", true}, {"Bold", true}, {"TextAlign", 1},
        {"TextSize", 15}},
       {}},
      {Kind::Label, "lblDef", "", 1145, 97, 298, 364,
       {{"TabIndex", 9}, {"Text", ""}, {"Multiline", true}, {"TextSize", 20}}, {}},
      {Kind::Label, "StaticText2", "", 362, 18, 174, 20,
       {{"TabIndex", 10}, {"Text", "Beta"}, {"Bold", true}, {"TextAlign", 1}, {"TextColor", RGB(255, 0, 0)},
        {"TextSize", 20}},
       {}},
      {Kind::Label, "StaticText3", "", 29, 376, 282, 184,
       {{"TabIndex", 11}, {"Text", kFeatureNote}, {"Multiline", true}, {"TextSize", 10}}, {}},
      {Kind::PushButton, "cmdRead", "", 417, 497, 65, 20, {{"TabIndex", 12}, {"Caption", "Read"}},
       {{"Action", "cmdRead_Action"}}},
      {Kind::GroupBox, "GroupBox1", "", 591, 481, 469, 53, {{"TabIndex", 13}, {"Caption", ""}},
       {{"KeyDown", "GroupBox1_KeyDown"}}},
      {Kind::PushButton, "cmdUnlock", "GroupBox1", 603, 497, 61, 20, {{"TabIndex", 0}, {"Caption", "Unlock"}},
       {{"Action", "cmdUnlock_Action"}}},
      {Kind::PushButton, "cmdNew", "GroupBox1", 676, 497, 63, 20,
       {{"TabIndex", 1}, {"Caption", "New"}, {"Enabled", false}}, {{"Action", "cmdNew_Action"}}},
      {Kind::PushButton, "cmdSave", "GroupBox1", 751, 497, 61, 20,
       {{"TabIndex", 2}, {"Caption", "Update"}, {"Enabled", false}}, {{"Action", "cmdSave_Action"}}},
      {Kind::PushButton, "cmdDelete", "GroupBox1", 824, 497, 59, 20,
       {{"TabIndex", 3}, {"Caption", "Delete"}, {"Enabled", false}}, {{"Action", "cmdDelete_Action"}}},
      {Kind::PushButton, "PushButton1", "GroupBox1", 898, 497, 69, 20, {{"TabIndex", 4}, {"Caption", "Paste"}},
       {{"Action", "PushButton1_Action"}}},
      {Kind::PushButton, "cmdExit", "GroupBox1", 979, 497, 71, 20, {{"TabIndex", 5}, {"Caption", "Exit"}},
       {{"Action", "cmdExit_Action"}}},
  };
  // The same table goes out on every call and is const: what handlers change later, such as
  // Enabled or Caption, is not written back here.
  return rows;
}

}  // namespace ui
