// The vocabulary window's record and control rows. The focusable controls
// come in the window's focus order: List1, "Clear List", the word count,
// "Print", List2, the custom count, "Exit", "Help". The hidden state fields
// lie below the window.

#include "app/pictures.h"
#include "terms/frmVocab.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

const WindowRecord& frmVocab::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    w.width = 703;
    w.height = 511;
    w.frame = 0;
    w.title = "Create Vocabulary Test";
    w.visible = true;
    w.closeButton = true;
    w.resizeable = false;
    w.maximizeButton = false;
    w.minimizeButton = true;
    w.backdrop = &app::White;
    return w;
  }();
  return r;
}

namespace {

// Both lists: one column without heading, single selection, a border, a
// vertical scroll bar only while needed and no horizontal one.
std::vector<Prop> ListKeys(std::vector<Prop> own) {
  std::vector<Prop> shared = {{"ColumnCount", 1},           {"HasHeading", false},          {"SelectionType", 0},
                              {"ScrollBarVertical", true},  {"AutoHideScrollbars", true},   {"ScrollbarHorizontal", false},
                              {"RequiresSelection", false}, {"Border", true}};
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

// Text fields: black on white.
std::vector<Prop> FieldKeys(std::vector<Prop> own) {
  std::vector<Prop> shared = {{"TextColor", RGB(0, 0, 0)}, {"BackColor", RGB(255, 255, 255)}, {"Border", true}};
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

}  // namespace

const std::vector<ControlRow>& frmVocab::Rows() const {
  static const std::vector<ControlRow> rows = {
      {Kind::GroupBox, "GroupBox1", "", 40, 40, 623, 434, {{"Caption", ""}}, {}},
      // The library's terms, fed a page at a time.
      {Kind::ListBox, "List1", "GroupBox1", 67, 107, 269, 306, ListKeys({{"Class", "PagedList"}}),
       {{"Open", "List1_Open"}, {"DoubleClick", "List1_DoubleClick"}, {"Change", "List1_Change"}}},
      {Kind::PushButton, "cmdClear", "GroupBox1", 366, 432, 101, 20, {{"Caption", "Clear List"}},
       {{"Action", "cmdClear_Action"}}},
      {Kind::TextField, "txtCountWords", "GroupBox1", 67, 78, 57, 24, FieldKeys({{"Text", ""}}), {}},
      {Kind::PushButton, "cmdPirint", "GroupBox1", 67, 432, 98, 20, {{"Caption", "Print"}},
       {{"Action", "cmdPirint_Action"}}},
      // Rows can be dragged into another order; only the order shown changes.
      {Kind::ListBox, "List2", "GroupBox1", 366, 108, 269, 305, ListKeys({{"EnableDragReorder", true}}),
       {{"Change", "List2_Change"}, {"DoubleClick", "List2_DoubleClick"}}},
      {Kind::TextField, "txtCount", "GroupBox1", 574, 78, 57, 24, FieldKeys({{"Text", "0"}, {"Alignment", 3}}), {}},
      {Kind::PushButton, "cmdExit", "GroupBox1", 574, 432, 57, 21, {{"Caption", "Exit"}}, {{"Action", "cmdExit_Action"}}},
      {Kind::PushButton, "cmdHelp", "GroupBox1", 508, 433, 58, 20, {{"Caption", "Help"}}, {{"Action", "cmdHelp_Action"}}},
      {Kind::Label, "StaticText1", "GroupBox1", 54, 59, 83, 18, {{"Text", "Word Count"}, {"TextAlign", 1}}, {}},
      {Kind::Label, "StaticText3", "GroupBox1", 162, 78, 75, 22, {{"Text", "Database"}, {"TextAlign", 1}}, {}},
      {Kind::Canvas, "Canvas1", "GroupBox1", 271, 48, 173, 54, {{"Backdrop", &app::vocabulary}}, {}},
      {Kind::Label, "StaticText4", "GroupBox1", 447, 80, 106, 17, {{"Text", "Custom Test"}, {"TextAlign", 1}}, {}},
      {Kind::Label, "StaticText2", "GroupBox1", 561, 59, 83, 18, {{"Text", "Count"}, {"TextAlign", 1}}, {}},
      // Hidden state fields.
      {Kind::TextField, "txtK", "", 20, 540, 120, 22, {{"Text", "txtK"}, {"Visible", false}}, {}},
      {Kind::TextField, "txtCheck", "", 150, 540, 120, 22, {{"Text", ""}, {"Visible", false}}, {}},
      {Kind::TextField, "txtTerms2", "", 280, 540, 120, 22, {{"Text", ""}, {"Visible", false}}, {}},
      {Kind::TextArea, "txtDef2", "", 410, 540, 120, 60, {{"Text", ""}, {"Multiline", true}, {"Visible", false}}, {}},
      {Kind::TextField, "txtTerms1", "", 540, 540, 120, 22, {{"Text", ""}, {"Visible", false}}, {}},
  };
  return rows;
}

}  // namespace ui
