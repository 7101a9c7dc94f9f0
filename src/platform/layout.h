#pragma once
// Constant layout tables from which every window and its controls are built.
// A window's look is data: one WindowRecord and one ControlRow per control, in
// creation order. Keys and values follow the layout records' own property names.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Picture;
using PicturePtr = std::shared_ptr<Picture>;
using PictureAccessor = PicturePtr (*)();

// A 24-bit colour 0xRRGGBB.
struct Color {
  uint32_t rgb = 0;
  constexpr Color() = default;
  constexpr explicit Color(uint32_t v) : rgb(v & 0xFFFFFF) {}
  constexpr int Red() const { return (rgb >> 16) & 0xFF; }
  constexpr int Green() const { return (rgb >> 8) & 0xFF; }
  constexpr int Blue() const { return rgb & 0xFF; }
  friend constexpr bool operator==(Color a, Color b) { return a.rgb == b.rgb; }
};
constexpr Color RGB(int r, int g, int b) { return Color((uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF)); }

enum class Kind {
  PushButton,
  Label,
  TextField,
  TextArea,
  SpellCheckTextArea,
  ListBox,
  PopupMenu,
  ComboBox,
  CheckBox,
  RadioButton,
  GroupBox,
  Canvas,
  ScalingCanvas,
  Rectangle,
  Line,
  ProgressBar,
  PopupArrow,
  SegmentedControl,
  ImageWell,
  MoviePlayer,
  Timer,
  Custom,  // a class of the program's own, named by the row's "Class" key
};

using PropValue = std::variant<int, bool, Color, std::string, PictureAccessor>;

// One key of a layout record. `Picture`/`Backdrop` keys take a picture accessor.
struct Prop {
  std::string key;
  PropValue value;
  Prop(std::string k, int v) : key(std::move(k)), value(v) {}
  Prop(std::string k, bool v) : key(std::move(k)), value(v) {}
  Prop(std::string k, Color v) : key(std::move(k)), value(v) {}
  Prop(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
  Prop(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  Prop(std::string k, PictureAccessor v) : key(std::move(k)), value(v) {}
};

// Event kinds a control can wire to a handler of its window.
// "Action", "KeyDown", "KeyUp", "MouseDown", "MouseUp", "MouseDrag", "MouseEnter",
// "MouseExit", "Change", "ConstructContextualMenu", "ContextualMenuAction",
// "GotFocus", "LostFocus", "TextChange", "DoubleClick", "DropObject", "Open",
// "CellBackgroundPaint", "CellTextPaint", "CompareRows", "CellClick", "Paint",
// "SpellCheckTextArea_KeyDown", "SpellChecker_ConstructContextualMenu".
struct EventWire {
  std::string event;
  std::string handler;
};

struct ControlRow {
  Kind kind;
  std::string name;
  std::string parent;  // "" = the window itself
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<Prop> props;    // every other key of the record, in record order
  std::vector<EventWire> events;  // in wiring order
};

// The window record: the window's own properties.
struct WindowRecord {
  int placement = 0;  // 1 by the platform, 2 centred on the main screen
  int width = 600, height = 400;
  int minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
  int frame = 0;  // 0 document, 1 movable modal, 3 floating, 11 modeless dialog
  bool composite = false;
  bool hasBackColor = false;
  Color backColor{0xFFFFFF};
  std::string title;
  bool visible = true;
  bool fullScreen = false;
  bool menuBarVisible = true;
  bool closeButton = true;
  bool resizeable = true;
  bool liveResize = true;
  bool maximizeButton = true;
  bool minimizeButton = true;
  int macProcID = 0;
  PictureAccessor backdrop = nullptr;  // stretched over the whole window on every paint
};

}  // namespace platform
