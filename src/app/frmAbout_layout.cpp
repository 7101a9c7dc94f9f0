// The about box's look: its window record and its controls in creation order.
// The maker's notices, names, telephone numbers and web addresses are
// neutral placeholders; lines inside a label are separated by CR.

#include <limits>

#include "app/frmAbout.h"
#include "app/pictures.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

namespace {
// The smallest int, -2147483648 where int has 32 bits, so 0 and the ordinary positive numbers stay
// free for real indexes. Each row of the table below passes it as its Index property.
constexpr int kNoIndex = std::numeric_limits<int>::min();  // not in a control array
// Shared by the text of all seven labels, so one change here recolours them together. Equal parts
// of red, green and blue give a grey without a tint; 102 of 255 is 40 percent brightness.
const platform::Color kGrey = RGB(102, 102, 102);
}  // namespace

// The lambda fills a local record and is called on the spot, so the static can be const and is
// complete from its first use. This happens once, on the first call, and C++ makes a second thread
// wait until it is done. Later calls return a reference to that same object, shared by all windows
// of this class, so nothing that differs between two of them can go in here.
const WindowRecord& frmAbout::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    // Takes the address of White, so the record holds no picture of its own.
    w.backdrop = &app::White;  // set before the record is applied
    w.placement = 2;
    // The controls sit at fixed places inside this size. StaticText1 starts at 34 and is 743 wide,
    // so it ends at 777, the window's right edge; StaticText3 starts at 553 and is 24 high, so it
    // ends at 577 and leaves 20 below it. A smaller window needs those rows changed too.
    w.width = 777;
    w.height = 597;
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 11;
    w.composite = true;
    w.hasBackColor = false;
    w.backColor = RGB(255, 255, 255);
    w.title = "About Vardenmoor Drillmate Version 4.0 For Apple";
    w.visible = true;
    w.fullScreen = false;
    w.menuBarVisible = true;
    w.closeButton = true;
    // Goes with the rows below, which switch off all four Lock properties and give plain
    // coordinates: no control is tied to an edge, so none is set up to follow a change of size.
    w.resizeable = false;
    w.liveResize = true;
    w.maximizeButton = false;
    w.minimizeButton = true;
    w.macProcID = 0;
    return w;
  }();
  return r;
}

// Each row gives a control's kind, its name, its parent (empty here, as all stand directly in the
// window), then left, top, width and height, then a list of properties and a list that ties an
// event to a handler's name. Handler names are plain text: the compiler does not notice a misspelt
// "cmdExit_Action", so a renamed handler has to be changed here as well.
const std::vector<ControlRow>& frmAbout::Rows() const {
  // Row order is not the order on the screen. StaticText3, at 553, is the lowest label but the
  // third made, and StaticText7, at 394, stands above StaticText6, at 483. TabIndex counts along
  // with the rows, from 0 for Canvas1 to 8 for StaticText7, so a row put in between means
  // renumbering those after it. Labels have little room to grow: StaticText7 ends at 394 + 87 =
  // 481, two short of StaticText6.
  static const std::vector<ControlRow> rows = {
      // The backdrop picture is set before the record is applied.
      {Kind::Canvas, "Canvas1", "", 238, 27, 301, 200,
       {{"Backdrop", &app::About_TQS8}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false},
        {"LockRight", false}, {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 0}, {"TabStop", true},
        {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"Enabled", true}, {"UseFocusRing", true},
        {"AcceptFocus", false}, {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true}},
       {}},
      {Kind::PushButton, "cmdExit", "", 686, 536, 71, 20,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 1}, {"TabStop", true}, {"Caption", "OK"}, {"Default", false},
        {"Cancel", false}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"ButtonStyle", 0}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "cmdExit_Action"}}},
      // Each label's text size is set before its record is applied.
      {Kind::Label, "StaticText1", "", 34, 282, 743, 32,
       {{"TextSize", 14}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 2}, {"Text", "Vardenmoor Drillmate Version 4.0"},
        {"TextAlign", 0}, {"TextColor", kGrey}, {"Multiline", true}, {"Enabled", true}, {"Visible", true},
        {"Selectable", false}, {"Transparent", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", true}, {"Italic", false}, {"Underline", false}, {"DataSource", ""},
        {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText2", "", 34, 311, 480, 24,
       {{"TextSize", 15}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 3},
        {"Text", "Apple OS X  Version - Updated For Mountain Lion"}, {"TextAlign", 0}, {"TextColor", kGrey},
        {"Multiline", true}, {"Enabled", true}, {"Visible", true}, {"Selectable", false}, {"Transparent", false},
        {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", true}, {"Italic", false},
        {"Underline", false}, {"DataSource", ""}, {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText3", "", 34, 553, 426, 24,
       {{"TextSize", 15}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 4},
        {"Text", "QSW Build 4.01 - Last Updated October 4, 2012"}, {"TextAlign", 0}, {"TextColor", kGrey},
        {"Multiline", false}, {"Enabled", true}, {"Visible", true}, {"Selectable", false}, {"Transparent", false},
        {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false},
        {"Underline", false}, {"DataSource", ""}, {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText4", "", 34, 338, 564, 22,
       {{"TextSize", 15}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 5},
        {"Text", "Copyright 2012 Quillstone Software"}, {"TextAlign", 0},
        {"TextColor", kGrey}, {"Multiline", true}, {"Enabled", true}, {"Visible", true}, {"Selectable", false},
        {"Transparent", false}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", true},
        {"Italic", false}, {"Underline", false}, {"DataSource", ""}, {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText5", "", 34, 365, 647, 24,
       {{"TextSize", 15}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 6},
        {"Text", "Written By First Author and Second Author"}, {"TextAlign", 0}, {"TextColor", kGrey},
        {"Multiline", true}, {"Enabled", true}, {"Visible", true}, {"Selectable", false}, {"Transparent", false},
        {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false},
        {"Underline", false}, {"DataSource", ""}, {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText6", "", 34, 483, 708, 52,
       {{"TextSize", 13}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 7},
        {"Text",
         "Special thanks to A. Contributor of Example Components (www.example.org).\r"
         "We truly appreciate his help in creating this software."},
        {"TextAlign", 0}, {"TextColor", kGrey}, {"Multiline", true}, {"Enabled", true}, {"Visible", true},
        {"Selectable", false}, {"Transparent", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}, {"DataSource", ""},
        {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText7", "", 34, 394, 708, 87,
       {{"TextSize", 13}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
        {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 8},
        {"Text",
         "Quillstone Software  www.example.com\r"
         "\r"
         "Sales: 555-0100\r"
         "Toll Free Tech Support: 1-800-555-0199\r"
         "Code Sealed October 4, 2012\r"},
        {"TextAlign", 0}, {"TextColor", kGrey}, {"Multiline", true}, {"Enabled", true}, {"Visible", true},
        {"Selectable", false}, {"Transparent", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}, {"DataSource", ""},
        {"DataField", ""}},
       {}},
  };
  return rows;
}

}  // namespace ui
