// Review mode's window record and control rows, in creation order. The focus
// field lies beyond the right edge, so that no visible control shows a caret.

#include "review/frmRead.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

// Supplies the fixed description of the review window: one record for the window itself and one
// table of its controls. Both are built on the first call, kept for the life of the program and
// returned by const reference, so every caller reads the same data. The table is tied to the class
// by strings: the accessors in frmRead.h look controls up by name and type, and RegisterHandlers
// binds the action names, so a rename has to be made in both places.
const WindowRecord& frmRead::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    // Has to stay below 1081, the left edge of txtV, which now starts 62 past this width.
    w.width = 1019;
    w.height = 667;
    w.minWidth = 64;
    w.minHeight = 64;
    w.frame = 0;
    w.hasBackColor = true;
    // The same white as txtRead's BackColor, so the borderless text area shows no edge.
    w.backColor = RGB(255, 255, 255);
    // Stands only until Event_Open, where SetReviewTitle puts in the hub's chapter key.
    w.title = "Review Chapter";
    w.visible = true;
    w.closeButton = true;
    w.resizeable = true;
    w.maximizeButton = true;
    w.minimizeButton = true;
    return w;
  }();
  return r;
}

const std::vector<ControlRow>& frmRead::Rows() const {
  // cmdNo starts visible and cmdYes hidden to match the numbered text Event_Open builds;
  // cmdRead_Action tells the current numbering from which one is visible.
  static const std::vector<ControlRow> rows = {
      {Kind::GroupBox, "frm1", "", 26, 25, 966, 561, {{"TabIndex", 0}, {"Caption", ""}}, {}},
      {Kind::TextArea, "txtRead", "frm1", 48, 47, 931, 517,
       {{"TabIndex", 0}, {"Text", ""}, {"Multiline", true}, {"Styled", true}, {"ReadOnly", true},
        {"ScrollbarVertical", true}, {"ScrollbarHorizontal", false}, {"Border", false},
        {"TextColor", RGB(0, 0, 0)}, {"BackColor", RGB(255, 255, 255)}, {"AutomaticallyCheckSpelling", true}},
       {}},
      {Kind::PushButton, "cmdRead", "", 48, 627, 80, 23, {{"TabIndex", 1}, {"Caption", "Read"}, {"Cancel", true}},
       {{"Action", "cmdRead_Action"}}},
      {Kind::PushButton, "cmdStop", "", 140, 627, 80, 23, {{"TabIndex", 2}, {"Caption", "Stop"}},
       {{"Action", "cmdStop_Action"}}},
      {Kind::PushButton, "cmdNo", "", 232, 627, 124, 23, {{"TabIndex", 3}, {"Caption", "Don't Number"}},
       {{"Action", "cmdNo_Action"}}},
      {Kind::PushButton, "cmdYes", "", 368, 627, 124, 23,
       {{"TabIndex", 4}, {"Caption", "Number"}, {"Visible", false}}, {{"Action", "cmdYes_Action"}}},
      {Kind::PushButton, "PushButton1", "", 625, 627, 151, 23, {{"TabIndex", 5}, {"Caption", "Show Me All Answers"}},
       {{"Action", "PushButton1_Action"}}},
      {Kind::PushButton, "cmdPrint", "", 800, 627, 80, 23, {{"TabIndex", 6}, {"Caption", "Print"}},
       {{"Action", "cmdPrint_Action"}}},
      {Kind::PushButton, "cmdExit", "", 906, 627, 80, 23, {{"TabIndex", 7}, {"Caption", "Exit"}},
       {{"Action", "cmdExit_Action"}}},
      {Kind::TextField, "txtV", "", 1081, 340, 80, 22, {{"TabIndex", 8}, {"Text", ""}, {"Border", true}}, {}},
      {Kind::TextField, "txtGuide", "", 235, 1, 187, 22, {{"TabIndex", 9}, {"Text", ""}, {"Visible", false}}, {}},
  };
  return rows;
}

}  // namespace ui
