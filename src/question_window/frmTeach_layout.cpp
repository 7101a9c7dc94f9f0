// The teaching-text window's record and control rows, in creation order.

#include "app/pictures.h"
#include "question_window/frmTeach.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

// The record is filled once, by a lambda run on the first call; every later call returns a
// reference to that same constant object.
const WindowRecord& frmTeach::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    w.width = 700;
    w.height = 470;
    w.frame = 0;
    // The same words as kTitle in frmTeach.cpp, to which ShowFor resets the title, adding " - "
    // and the question's name if there is one; change both together.
    w.title = "Enter Teach Text";
    w.visible = true;
    w.closeButton = true;
    w.resizeable = false;
    w.maximizeButton = false;
    w.minimizeButton = true;
    w.backdrop = &app::Bluff_med;
    return w;
  }();
  return r;
}

// The focus goes Read, Save, Cancel, Paste; Paste answers Return, Cancel Escape.
const std::vector<ControlRow>& frmTeach::Rows() const {
  // Control names must match the Get calls in frmTeach.h, and action names the On calls in
  // RegisterHandlers. Positions count from the window, not the group: cmdRead at 161, 380 lies
  // inside GroupBox1, which starts at 141, 361. TabIndex restarts in each group. ReadOnly is only
  // the starting value, since ShowFor sets it for each question.
  static const std::vector<ControlRow> rows = {
      {Kind::GroupBox, "GroupBox2", "", 141, 41, 418, 264, {{"TabIndex", 0}, {"Caption", ""}}, {}},
      {Kind::TextArea, "txtTeach", "GroupBox2", 181, 69, 338, 204,
       {{"TabIndex", 0},
        {"Text", ""},
        {"Multiline", true},
        {"ScrollbarVertical", true},
        {"Styled", false},
        {"Border", true},
        {"ReadOnly", false},
        {"TextColor", RGB(0, 0, 0)},
        {"BackColor", RGB(255, 255, 255)}},
       {}},
      {Kind::GroupBox, "GroupBox1", "", 141, 361, 435, 58, {{"TabIndex", 1}, {"Caption", ""}}, {}},
      {Kind::PushButton, "cmdRead", "GroupBox1", 161, 380, 76, 20, {{"TabIndex", 0}, {"Caption", "Read"}},
       {{"Action", "cmdRead_Action"}}},
      {Kind::PushButton, "cmdPaste", "GroupBox1", 278, 380, 64, 20,
       {{"TabIndex", 3}, {"Caption", "Paste"}, {"Default", true}}, {{"Action", "cmdPaste_Action"}}},
      {Kind::PushButton, "cmdSave", "GroupBox1", 385, 380, 69, 20, {{"TabIndex", 1}, {"Caption", "Save"}},
       {{"Action", "cmdSave_Action"}}},
      {Kind::PushButton, "cmdCancel", "GroupBox1", 488, 380, 71, 20,
       {{"TabIndex", 2}, {"Caption", "Cancel"}, {"Cancel", true}}, {{"Action", "cmdCancel_Action"}}},
  };
  return rows;
}

}  // namespace ui
