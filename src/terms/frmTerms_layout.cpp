// The terminology library's window record and control rows, in creation (and
// focus) order. The two large labels come after the picture canvas, so that
// they lie in front of it.

#include "app/pictures.h"
#include "terms/frmTerms.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

// Describes the terminology window as constant data: one record for the window itself and one
// table row per control, with the handlers each control's events call. Both tables are built on
// first use and handed out by reference, so the data stays the same for the life of the program.
// The controls are tied to the rest of the class by name alone: the accessors in the class look
// them up by the strings given here, and the event entries name handler methods. A control or
// handler renamed on one side only still compiles.
const WindowRecord& frmTerms::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    // The control rows are laid out for this size: the lowest edge is PushButton1's at 532 + 20 =
    // 552, the rightmost its 1004 + 69 = 1073. A change here calls for a look at the rows.
    w.width = 1115;
    w.height = 566;
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 0;
    w.hasBackColor = true;
    w.backColor = RGB(255, 255, 255);
    w.title = "Terminology Library";
    w.visible = true;
    w.closeButton = true;
    w.resizeable = true;
    w.maximizeButton = true;
    w.minimizeButton = true;
    return w;
  }();
  return r;
}

namespace {

// The term and definition fields: styled, spell-checked, writable, black on white.
std::vector<Prop> SpellAreaKeys(std::vector<Prop> own) {
  // Holds only what both fields have in common; line mode, scroll bars and starting text differ
  // and come from the caller.
  std::vector<Prop> shared = {{"AutomaticallyCheckSpelling", true}, {"Styled", true},
                              {"ReadOnly", false},                  {"Border", true},
                              {"TextColor", RGB(0, 0, 0)},          {"BackColor", RGB(255, 255, 255)}};
  // The caller's keys follow the shared ones. No key is in both lists now, so nothing depends on
  // which of two equal keys would win.
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

}  // namespace

const std::vector<ControlRow>& frmTerms::Rows() const {
  // Positions count from the window's corner even for a control with a parent: cmdRead at 129, 478
  // lies within Canvas1, which spans 41 to 282 across and 97 to 527 down, whereas an offset of 478
  // would fall below the canvas's height of 430. Moving a parent therefore means changing its
  // children's numbers too. A parent's row stands before those of its children. txtLook starts
  // with its own name as text, which cmdSave_Action does not take for "New".
  static const std::vector<ControlRow> rows = {
      {Kind::Canvas, "Canvas2", "", 551, 7, 271, 83, {{"Backdrop", &app::Terminology}}, {}},
      {Kind::Canvas, "Canvas1", "", 41, 97, 241, 430, {{"Backdrop", &app::lighthouseTerms2}}, {}},
      {Kind::Label, "lblTerm", "", 20, 48, 298, 60,
       {{"Text", "Untitled"}, {"TextSize", 25}, {"TextAlign", 1}, {"Multiline", true}}, {}},
      {Kind::Label, "lblDef", "", 27, 129, 298, 322,
       {{"Text", ""}, {"TextSize", 20}, {"TextAlign", 0}, {"Multiline", true}}, {}},
      {Kind::PushButton, "cmdRead", "Canvas1", 129, 478, 65, 20, {{"Caption", "Read"}}, {{"Action", "cmdRead_Action"}}},
      {Kind::Label, "lblSearch", "", 351, 68, 122, 22, {{"Text", "Search"}}, {{"MouseDown", "lblSearch_MouseDown"}}},
      {Kind::TextField, "txtSearch", "", 351, 94, 282, 24, {{"Text", ""}, {"Border", true}},
       {{"KeyUp", "txtSearch_KeyUp"}}},
      // Fed a page at a time: the glossary may hold tens of thousands of terms.
      {Kind::ListBox, "List1", "", 351, 135, 282, 334,
       {{"Class", "PagedList"},
        {"ColumnCount", 1},
        {"HasHeading", false},
        {"SelectionType", 0},
        {"ScrollBarVertical", true},
        {"ScrollbarHorizontal", false},
        {"RequiresSelection", false},
        {"Border", true}},
       {{"Change", "List1_Change"}}},
      // One line: no wrapping and no scroll bars.
      {Kind::SpellCheckTextArea, "txtTerm", "", 665, 94, 311, 24,
       SpellAreaKeys({{"Multiline", false}, {"ScrollbarHorizontal", true}, {"ScrollbarVertical", false}, {"Text", ""}}),
       {{"KeyDown", "txtTerm_KeyDown"}, {"KeyUp", "txtTerm_KeyUp"}}},
      {Kind::SpellCheckTextArea, "txtDef", "", 665, 135, 311, 320,
       SpellAreaKeys({{"Multiline", true}, {"ScrollbarHorizontal", false}, {"ScrollbarVertical", true}, {"Text", ""}}),
       {{"KeyUp", "txtDef_KeyUp"}}},
      {Kind::Label, "StaticText1", "", 1004, 71, 42, 22, {{"Text", "Count"}}, {}},
      {Kind::TextField, "txtCount", "", 994, 95, 62, 24,
       {{"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}, {"Border", true}}, {}},
      {Kind::GroupBox, "GroupBox1", "", 665, 467, 305, 53, {{"Caption", ""}}, {{"KeyDown", "GroupBox1_KeyDown"}}},
      {Kind::PushButton, "cmdNew", "GroupBox1", 750, 483, 63, 20, {{"Caption", "New"}, {"Enabled", true}},
       {{"Action", "cmdNew_Action"}}},
      {Kind::PushButton, "cmdSave", "GroupBox1", 825, 483, 61, 20, {{"Caption", "Update"}, {"Enabled", true}},
       {{"Action", "cmdSave_Action"}}},
      {Kind::PushButton, "cmdDelete", "GroupBox1", 898, 483, 59, 20, {{"Caption", "Delete"}, {"Enabled", true}},
       {{"Action", "cmdDelete_Action"}}},
      {Kind::PushButton, "cmdCreate", "", 415, 483, 155, 21, {{"Caption", "Create Custom Test"}},
       {{"Action", "cmdCreate_Action"}}},
      {Kind::PushButton, "cmdExit", "", 996, 483, 71, 20, {{"Caption", "Exit"}}, {{"Action", "cmdExit_Action"}}},
      {Kind::PushButton, "PushButton1", "", 1004, 532, 69, 20, {{"Caption", "Paste"}, {"Visible", false}},
       {{"Action", "PushButton1_Action"}}},
      // Hidden state fields.
      {Kind::TextField, "txtK", "", 6, 0, 291, 25, {{"Text", "txtK"}, {"Visible", false}}, {}},
      {Kind::TextField, "txtLook", "", 301, 0, 61, 22, {{"Text", "txtLook"}, {"Visible", false}}, {}},
  };
  return rows;
}

}  // namespace ui
