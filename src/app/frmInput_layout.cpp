// The number-entry dialog's look: its window record and its controls in
// creation order.

#include <limits>

#include "app/frmInput.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

namespace {
// Private to this file, like the constants of the same name in the other layout files; every row
// below passes it as Index.
constexpr int kNoIndex = std::numeric_limits<int>::min();  // not in a control array
// Text colour of both text fields and of the prompt.
const platform::Color kBlack = RGB(0, 0, 0);
// Used for the back of both text fields and for the window's backColor, so a change here reaches
// all three.
const platform::Color kWhite = RGB(255, 255, 255);
}  // namespace

// Built once, on the first call, and shared from then on. What changes from one use to the next is
// therefore not in the record: Ask writes the prompt and the mode into controls after Show.
const WindowRecord& frmInput::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    // The controls are centred by their numbers for this width. The two buttons run from 123 to
    // 298 and leave 421 - 298 = 123 on the right; the prompt runs from 20 to 401 and leaves 20. A
    // new width means working out their left values again.
    w.width = 421;
    w.height = 190;
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 1;
    w.composite = true;
    w.hasBackColor = false;
    w.backColor = kWhite;
    w.title = "Quillstone Software";
    w.visible = true;
    w.fullScreen = false;
    w.menuBarVisible = true;
    w.closeButton = true;
    w.resizeable = false;
    w.liveResize = true;
    w.maximizeButton = false;
    w.minimizeButton = true;
    w.macProcID = 0;
    return w;
  }();
  return r;
}

// The names tie this table to the class: the accessors look controls up by them, and the two
// Action entries must match the names given to On in RegisterHandlers.
const std::vector<ControlRow>& frmInput::Rows() const {
  // txtTrace is needed although it is hidden: Ask stores the mode in it and cmdOK_Action reads it
  // back. It starts empty, which is neither "1" nor "2", so Ok starts no test until a mode is set.
  // TabIndex does not follow the rows here; it runs lblTitle 6, txtInput 7, cmdOK 8, cmdCancel 9,
  // txtTrace 11.
  static const std::vector<ControlRow> rows = {
      // The mode, set by the caller; hidden.
      {Kind::TextField, "txtTrace", "", 391, 115, 30, 26,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 11}, {"TabStop", true}, {"Border", true}, {"Password", false},
        {"UseFocusRing", true}, {"TextColor", kBlack}, {"BackColor", kWhite}, {"Enabled", true}, {"Format", ""},
        {"Visible", false}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", false},
        {"Italic", false}, {"Underline", false}, {"Text", ""}, {"Mask", ""}, {"ReadOnly", true}, {"LimitText", 0},
        {"AcceptTabs", false}, {"Alignment", 0}, {"DataSource", ""}, {"DataField", ""}},
       {}},
      {Kind::PushButton, "cmdOK", "", 123, 141, 73, 20,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 8}, {"TabStop", true}, {"Caption", "Ok"}, {"Default", true},
        {"Cancel", false}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "cmdOK_Action"}}},
      {Kind::PushButton, "cmdCancel", "", 225, 141, 73, 20,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 9}, {"TabStop", true}, {"Caption", "Cancel"}, {"Default", false},
        {"Cancel", true}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "cmdCancel_Action"}}},
      {Kind::TextField, "txtInput", "", 179, 84, 62, 20,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 7}, {"TabStop", true}, {"Border", true}, {"Password", false},
        {"UseFocusRing", true}, {"TextColor", kBlack}, {"BackColor", kWhite}, {"Enabled", true}, {"Format", ""},
        {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", false},
        {"Italic", false}, {"Underline", false}, {"Text", ""}, {"Mask", ""}, {"ReadOnly", false}, {"LimitText", 0},
        {"AcceptTabs", true}, {"Alignment", 2}, {"DataSource", ""}, {"DataField", ""}},
       {}},
      // The prompt, set by the caller.
      {Kind::Label, "lblTitle", "", 20, 22, 381, 25,
       {{"TabStop", true}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 6}, {"Text", "lblTitle"}, {"TextAlign", 1},
        {"TextColor", kBlack}, {"Multiline", false}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""},
        {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false},
        {"DataSource", ""}, {"DataField", ""}},
       {}},
  };
  return rows;
}

}  // namespace ui
