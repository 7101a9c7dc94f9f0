// The splash window's look: its window record and its controls in creation order.

#include <limits>

#include "app/frmSplash.h"
#include "app/pictures.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

namespace {
// Passed as Index by each row below but Timer1's, which sets only its mode and period.
constexpr int kNoIndex = std::numeric_limits<int>::min();  // not in a control array
}

// Made once by the lambda on the first call; later calls return the same const object by
// reference, without a copy.
const WindowRecord& frmSplash::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    // The picture in Canvas4 takes 848 by 562 from the top left corner, which leaves a strip 626 -
    // 562 = 64 high for the two visible buttons. They start at 585 and are 21 high, so they end at
    // 606, 20 above the window's lower edge.
    w.width = 850;
    w.height = 626;
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 3;
    w.composite = true;
    w.hasBackColor = false;
    w.backColor = RGB(255, 255, 255);
    w.title = "";
    // PrepareLaunch asks Visible() at every idle step and gives up its work once the window is
    // hidden, so the splash has to start out visible for Launch to be prepared ahead.
    w.visible = true;
    w.fullScreen = false;
    w.menuBarVisible = false;
    // With the close, minimize and maximize buttons off, the window itself offers the user Launch
    // Program and Exit; left alone, it goes on by Timer1.
    w.closeButton = false;
    w.resizeable = false;
    w.liveResize = false;
    w.maximizeButton = false;
    w.minimizeButton = false;
    w.macProcID = 0;
    return w;
  }();
  return r;
}

// Canvas4 comes before the five rows that name it as parent, so it exists when they are made; keep
// it above them. TabIndex starts again at 0 among those five, from MoviePlayer1 with 0 to
// PushButton1 with 4, while cmdLaunch, cmdExit and Canvas4 have 0 to 2 in the window. Canvas4 sits
// at 0, 0, so a position counted from its corner equals one counted from the window's.
const std::vector<ControlRow>& frmSplash::Rows() const {
  // Timer1's period is in milliseconds: 15000 / 1000 = 15 seconds. When it fires, Timer1_Action
  // pushes cmdLaunch if Canvas4 is visible; cmdLaunch_Action switches the timer off, so an earlier
  // click leaves it nothing to do. MoviePlayer1's row names no file: the sound is set by
  // PrepareLaunch, after the work for Launch. Its HasStep of true does not last, since Event_Open
  // sets it to false.
  static const std::vector<ControlRow> rows = {
      {Kind::PushButton, "cmdLaunch", "", 13, 585, 122, 21,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 0}, {"TabStop", true}, {"Caption", "Launch Program"}, {"Default", false},
        {"Cancel", false}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"ButtonStyle", 0}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "cmdLaunch_Action"}}},
      {Kind::PushButton, "cmdExit", "", 780, 585, 60, 21,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 1}, {"TabStop", true}, {"Caption", "Exit"}, {"Default", false},
        {"Cancel", false}, {"Enabled", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"ButtonStyle", 0}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "cmdExit_Action"}}},
      // The picture is set before the record is applied.
      {Kind::ImageWell, "Canvas4", "", 0, 0, 848, 562,
       {{"Image", &app::TQS8Splash}, {"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false},
        {"LockRight", false}, {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 2}, {"TabStop", true},
        {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"Enabled", true}},
       {}},
      // Counts from its creation: fires once, 15 seconds later.
      {Kind::Timer, "Timer1", "", 0, 0, 0, 0, {{"Mode", 1}, {"Period", 15000}}, {{"Action", "Timer1_Action"}}},
      {Kind::MoviePlayer, "MoviePlayer1", "Canvas4", 192, 405, 93, 66,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 0}, {"TabStop", true}, {"AutoResize", true}, {"Border", true},
        {"Speaker", true}, {"HasStep", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"PlayerType", 0}, {"Controller", 0}, {"AutoPlay", true}, {"Looping", false}, {"Palindrome", false}},
       {}},
      {Kind::Label, "StaticText26", "Canvas4", 693, 95, 79, 18,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 1}, {"Text", "Build 4.01"}, {"TextAlign", 2},
        {"TextColor", RGB(255, 255, 0)}, {"Multiline", false}, {"Enabled", true}, {"Visible", true},
        {"Selectable", false}, {"Transparent", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", true}, {"Italic", false}, {"Underline", true}, {"DataSource", ""},
        {"DataField", ""}},
       {}},
      {Kind::Label, "StaticText21", "Canvas4", 635, 70, 137, 21,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 2}, {"Text", "Apple Macintosh"}, {"TextAlign", 2},
        {"TextColor", RGB(255, 255, 0)}, {"Multiline", false}, {"Enabled", true}, {"Visible", true},
        {"Selectable", false}, {"Transparent", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"TextFont", "System"}, {"Bold", true}, {"Italic", false}, {"Underline", false}, {"DataSource", ""},
        {"DataField", ""}},
       {}},
      // Hidden, and nothing shows them.
      {Kind::PushButton, "cmdEncrypt", "Canvas4", 287, 275, 74, 22,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 3}, {"TabStop", true}, {"Caption", "Encrypt"}, {"Default", false},
        {"Cancel", false}, {"Enabled", true}, {"Visible", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"ButtonStyle", 0}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "cmdEncrypt_Action"}}},
      {Kind::PushButton, "PushButton1", "Canvas4", 104, 235, 139, 20,
       {{"Index", kNoIndex}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabPanelIndex", 0}, {"TabIndex", 4}, {"TabStop", true}, {"Caption", "Decrypt"}, {"Default", false},
        {"Cancel", false}, {"Enabled", true}, {"Visible", false}, {"HelpTag", ""}, {"AutoDeactivate", true},
        {"ButtonStyle", 0}, {"TextFont", "System"}, {"Bold", false}, {"Italic", false}, {"Underline", false}},
       {{"Action", "PushButton1_Action"}}},
  };
  return rows;
}

}  // namespace ui
