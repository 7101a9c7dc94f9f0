#pragma once
// The control base class: what every kind of control shares, and all that the
// window knows of its controls. A control is looked up by name in its window;
// its position is kept in window coordinates.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../layout.h"

class QWidget;
class QObject;
class QTimer;

namespace platform {

class Window;
class Control;
class Graphics;
class MenuItem;
class ContextMenu;

// Arguments of an event; each event kind fills what it needs.
struct EventArgs {
  std::string key;     // key events: the key as text
  int x = 0, y = 0;    // mouse events, control coordinates
  bool contextual = false;  // mouse down: the click that opens a context menu
  int row = -1, column = -1, row2 = -1;  // list events
  int result = 0;      // CompareRows: -1, 0, 1
  Graphics* g = nullptr;  // paint events
  ContextMenu* menu = nullptr;  // contextual menu events
  std::string text;    // drop: the dropped text; menu action: the chosen item
  int action = 0;      // drop action
};

using Handler = std::function<bool(Control&, EventArgs&)>;

// What a control needs of the window that holds it. The window implements it;
// controls reach it through HostOf, so that neither includes the other.
class ControlHost {
 public:
  virtual QWidget* content() const = 0;
  virtual std::vector<Control*> Children(const Control* parent) const = 0;
  virtual void ControlBoundsChanged(Control&) = 0;
  virtual void ControlFontChanged(Control&) = 0;

 protected:
  ~ControlHost() = default;
};
ControlHost& HostOf(Window& w);

// A kind as messages name it ("push button", "list box", ...).
const char* KindName(Kind k);

class Control {
 public:
  Control(Window& window, Kind kind, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Kind kind() const { return kind_; }
  Window& window() const { return window_; }
  Control* Parent() const { return parent_; }

  // Window coordinates.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);

  // "Visible" is the control's own flag, whatever its window or parent shows.
  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool v);
  std::string HelpTag() const { return helpTag_; }
  void SetHelpTag(const std::string& t);
  std::string TextFont() const { return textFont_; }
  void SetTextFont(const std::string& f);
  double TextSize() const { return textSize_; }  // 0 = the system size
  void SetTextSize(double s);
  bool Bold() const { return bold_; }
  void SetBold(bool b);
  bool Italic() const { return italic_; }
  void SetItalic(bool b);
  bool Underline() const { return underline_; }
  void SetUnderline(bool b);
  int TabIndex() const { return tabIndex_; }
  // Does nothing for a control that lies outside its window.
  void SetFocus();
  bool HasFocus() const;
  void Refresh();

  // Events wired from the layout table.
  void Wire(const std::string& event, Handler h);
  bool IsWired(const std::string& event) const;
  // Runs the handler wired to the event; returns its result (false when none).
  bool Fire(const std::string& event, EventArgs& args);
  bool Fire(const std::string& event);

  QWidget* widget() const { return widget_; }

  // A control that lies wholly outside its window (of this content size)
  // takes no focus, so that Tab never moves to a field nobody can see; it
  // gets its own focus behaviour back once it lies inside. The window calls
  // this once it is built and whenever it is resized; from then on the
  // control also checks itself whenever it is moved.
  void KeepFocusInside(int windowWidth, int windowHeight);
  bool LiesOutside() const { return outside_; }

  // The window is closing: a control that runs on its own (a timer) stops.
  virtual void WindowClosing() {}
  // The window opens: a control that runs on its own and was held while the
  // window waited as a spare (a timer) starts.
  virtual void WindowOpening() {}
  // A Return/Enter or Escape that no control took: whether this control
  // answers it (an enabled, shown default or cancel button), and answering it.
  virtual bool AnswersWindowKey(int /*qtKey*/) const { return false; }
  virtual void AnswerWindowKey() {}

  // Builder interface.
  void Create(Control* parent);  // makes the widget under the parent
  virtual void ApplyProp(const Prop& p);
  void PlaceWidget();  // window coordinates -> parent coordinates
  QWidget* ContainerForChildren() const;

 protected:
  virtual QWidget* MakeWidget(QWidget* parent) = 0;
  // A key handler was wired: a control that takes no focus by itself may
  // have to, for the handler to run.
  virtual void KeyHandlerWired() {}
  // Asked to repaint: what it shows may have changed in place.
  virtual void Refreshing() {}
  virtual void ApplyFont();
  void InstallFilter();  // key, focus and mouse events of the widget
  ControlHost& host() const { return HostOf(window_); }
  bool Silent() const { return silent_ > 0; }
  struct SilentScope {
    explicit SilentScope(Control& c);
    ~SilentScope();
    Control& c;
    bool wasBlocked;
  };
  friend class ControlFilter;

  Window& window_;
  Kind kind_;
  std::string name_;
  Control* parent_ = nullptr;
  QWidget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string helpTag_;
  std::string textFont_ = "System";
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  int tabIndex_ = 0;
  bool watchesPlace_ = false;  // KeepFocusInside has been called
  bool outside_ = false;
  int ownFocusPolicy_ = 0;  // the Qt focus policy it had before it lay outside
  int silent_ = 0;
  std::map<std::string, Handler> handlers_;
  QObject* filter_ = nullptr;
};

}  // namespace platform
