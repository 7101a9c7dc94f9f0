// The skill-sheet window's record and control rows, in creation (and tab) order.

#include "contents/frmSkill.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

// The lambda fills an ordinary WindowRecord field by field and the result initialises a const
// static, so the record is built once, on the first call, and cannot change afterwards. Later
// calls return a reference to the same object.
const WindowRecord& frmSkill::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    // Leaves room for the control reaching furthest right: EditField1 starts at 832 and is 351
    // wide, so it ends at 1183.
    w.width = 1194;
    w.height = 601;
    w.frame = 0;
    w.title = "National Registry Skill Sheets";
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

// Nothing reads it; the number is a neutral placeholder.
constexpr const char* kPromotion =
    "Preparing for the practical exam? Quillstone Software also makes study programs for EMS and fire "
    "officer courses, with the same drills, high scores and printed tests you use here.\r\r"
    "Call Quillstone Software at 1-800-555-0199 to hear more.";

}  // namespace

// Each control name must match the one its accessor in frmSkill.h passes to Get, and each handler
// name the one RegisterHandlers passes to On, so a rename has to be made in both places. cmdPrint
// starts disabled because no station is chosen yet; List1_Change enables it. Canvas4, 401 by 504,
// just holds the 400 by 500 sheet drawn into it.
const std::vector<ControlRow>& frmSkill::Rows() const {
  static const std::vector<ControlRow> rows = {
      {Kind::TextField, "txtImage", "", 432, 558, 296, 23, {{"TabIndex", 0}, {"Text", ""}, {"Visible", false}}, {}},
      {Kind::Canvas, "Canvas1", "", 895, 15, 225, 351, {{"TabIndex", 1}}, {}},
      {Kind::SpellCheckTextArea, "EditField1", "", 832, 378, 351, 168,
       {{"TabIndex", 2}, {"Text", kPromotion}, {"ScrollbarVertical", true}, {"Border", true},
        {"TextColor", RGB(0, 0, 0)}, {"BackColor", RGB(255, 255, 255)}},
       {}},
      {Kind::Canvas, "Canvas4", "", 413, 42, 401, 504, {{"TabIndex", 3}}, {}},
      {Kind::TextField, "txtTitle", "", 20, 85, 365, 24, {{"TabIndex", 4}, {"Text", ""}, {"Border", true}}, {}},
      {Kind::ListBox, "List1", "", 20, 121, 365, 274,
       {{"TabIndex", 5}, {"ColumnCount", 1}, {"HasHeading", false}, {"SelectionType", 0},
        {"ScrollBarVertical", true}, {"RequiresSelection", false}, {"Border", true}},
       {{"Change", "List1_Change"}}},
      {Kind::PushButton, "PushButton1", "", 1102, 558, 72, 20, {{"TabIndex", 6}, {"Caption", "Exit"}},
       {{"Action", "PushButton1_Action"}}},
      {Kind::PushButton, "cmdPrint", "", 164, 413, 76, 21,
       {{"TabIndex", 7}, {"Caption", "Print"}, {"Enabled", false}}, {{"Action", "cmdPrint_Action"}}},
  };
  return rows;
}

}  // namespace ui
