#pragma once
// Windows: one instance per class, built from its layout tables on first
// access (its controls possibly made ahead, see Spares). `Instance<W>()` is
// what every window accessor (`frmMain()` ...) calls. A window knows its
// controls through the control base class only.

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "backdrop.h"
#include "controls/control_base.h"
#include "guard.h"
#include "layout.h"
#include "spares.h"

class QAction;
class QMainWindow;
class QWidget;

namespace platform {

class MenuBar;
class Graphics;
class WindowHost;

// Passed to a window's constructor by the accessor only, so that a window
// class cannot build a second copy of itself by accident.
struct BuildToken {
 private:
  BuildToken() = default;
  template <class W>
  friend W& Instance();
  template <class W>
  friend void PrepareSpare();
  template <class W>
  friend void PrepareSpareWhenIdle();
  template <class W>
  friend void KeepReady();
  friend class WindowTestAccess;
};

class Window : public ControlHost {
 public:
  explicit Window(BuildToken);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The class's layout.
  virtual const WindowRecord& Record() const = 0;
  virtual const std::vector<ControlRow>& Rows() const = 0;
  virtual const char* ClassName() const = 0;
  // Registers the handlers named in the rows and the menu handlers.
  virtual void RegisterHandlers() {}
  // Window events.
  virtual void Event_Open() {}
  virtual void Event_Paint(Graphics&) {}
  virtual void Event_Resized() {}
  virtual void Event_Resizing() {}
  virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
  virtual void Event_Close() {}
  // Asked when the user closes the window by its close box: true keeps it
  // open (typing the user chose to keep, or that could not be stored).
  virtual bool CancelClose() { return false; }
  // Show has made a hidden window visible (after Event_Open, never for a
  // window that was shown already).
  virtual void Event_Shown() {}

  // Show makes the window visible and brings it to the front.
  void Show();
  void Hide();
  // Takes the window out of the registry at once and stops its timers; the
  // object itself is deleted once the running handler has returned.
  void Close();
  bool IsClosed() const { return closed_; }
  // True from the moment the window's destructor starts: its own class is
  // gone, so no handler of it may run (a control dying can still move the
  // focus and raise events).
  bool Dying() const { return dying_; }
  bool Visible() const;
  void Maximize();  // a hidden window stays hidden
  void Restore();
  bool IsMaximized() const;

  std::string Title() const;
  void SetTitle(const std::string& t);
  int Left() const;
  int Top() const;
  int Width() const;  // content area
  int Height() const;
  void SetSize(int width, int height);
  void SetWidth(int w) { SetSize(w, Height()); }
  void SetHeight(int h) { SetSize(Width(), h); }
  PicturePtr Backdrop() const { return backdrop_; }
  void SetBackdrop(PicturePtr p);
  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);
  int MouseCursor() const { return cursor_; }
  void SetMouseCursor(int cursor);  // 0 arrow, 1 wait, 2 pointing hand, 3 I-beam
  void Refresh();
  bool Resizeable() const { return record_.resizeable; }
  int Frame() const { return record_.frame; }

  // Controls by name.
  Control* Find(const std::string& name) const;
  template <class T>
  T& Get(const std::string& name) const {
    Control* c = Find(name);
    if (!c) throw std::runtime_error(std::string(ClassName()) + ": no control named " + name);
    T* t = dynamic_cast<T*>(c);
    if (!t) throw std::runtime_error(std::string(ClassName()) + ": control " + name + " is not a " + typeid(T).name());
    return *t;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  std::vector<Control*> Children(const Control* parent) const override;

  // Handlers by name, referred to from the layout rows.
  void AddHandler(const std::string& name, Handler h);
  template <class W, class C>
  void On(const std::string& name, void (W::*f)(C&)) {
    AddHandler(name, [this, f](Control& c, EventArgs&) {
      (static_cast<W*>(this)->*f)(dynamic_cast<C&>(c));
      return false;
    });
  }
  template <class W, class C>
  void On(const std::string& name, bool (W::*f)(C&, EventArgs&)) {
    AddHandler(name, [this, f](Control& c, EventArgs& a) { return (static_cast<W*>(this)->*f)(dynamic_cast<C&>(c), a); });
  }
  template <class W, class C>
  void On(const std::string& name, void (W::*f)(C&, EventArgs&)) {
    AddHandler(name, [this, f](Control& c, EventArgs& a) {
      (static_cast<W*>(this)->*f)(dynamic_cast<C&>(c), a);
      return false;
    });
  }

  // Menu handlers by item name; each returns whether it handled the command.
  void AddMenuHandler(const std::string& item, std::function<bool()> h);
  template <class W>
  void OnMenu(const std::string& item, bool (W::*f)()) {
    AddMenuHandler(item, [this, f]() { return (static_cast<W*>(this)->*f)(); });
  }
  bool HasMenuHandler(const std::string& item) const;
  bool RunMenuHandler(const std::string& item);

  QMainWindow* host() const;
  QWidget* content() const override;

  // Builder: applies the record, creates the controls, runs control Open
  // handlers and then Event_Open. A spare (see Spares) has its controls
  // already: only its opening runs.
  void Build();
  // The first half of Build: the record applied and the controls created
  // from the tables, the window hidden and not yet open. Nothing of it
  // depends on the program's state, so a spare can be made ahead.
  void MakeControls();
  // The same in steps: makes controls until `timeUp` says so (never, when
  // empty); true once every control is made.
  bool MakeSomeControls(const std::function<bool()>& timeUp);
  // True while the window waits as a spare: its timers do not run and no
  // handler of it runs.
  bool IsSpare() const { return spare_; }

  // A Return/Enter or Escape that no control took pushes the window's first
  // enabled, shown default or cancel button. True when a button was pushed.
  bool KeyNotTaken(int qtKey);

  // Puts the application's bar in force on this window while it shows none
  // of its own (called as the window is built and when the bars change).
  void UseApplicationBar();

  // Hooks for the scaling window.
  void ControlBoundsChanged(Control&) override {}
  void ControlFontChanged(Control&) override {}
  virtual void ContentResized(bool /*final*/) {}

 protected:
  void ApplyRecord(const WindowRecord& r);
  void CreateControl(const ControlRow& row);
  void ApplyTabOrder();
  // Controls wholly outside the window at its present size take no focus.
  void KeepFocusInside();

 private:
  friend class WindowHost;
  friend class ContentWidget;
  friend class Registry;
  friend class Spares;
  WindowRecord record_;
  std::unique_ptr<QMainWindow> hostOwner_;
  WindowHost* host_ = nullptr;
  QWidget* content_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  // Looked up at every use of a control by name: hashed.
  // Why this way: docs/speed.md, "A window finds its controls through a hash".
  std::unordered_map<std::string, Control*> byName_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::function<bool()>> menuHandlers_;
  PicturePtr backdrop_;
  MenuBar* menuBar_ = nullptr;
  std::vector<QPointer<QAction>> appActions_;  // the application bar's, while in force here
  int cursor_ = 0;
  bool closed_ = false;
  bool dying_ = false;
  bool built_ = false;
  bool made_ = false;
  bool begun_ = false;     // the record applied and the handlers registered
  size_t rowsMade_ = 0;    // controls made so far, in the order of the rows
  bool spare_ = false;
};

// The list of open windows: the only record of an instance.
class Registry {
 public:
  static Window* Find(const std::type_info& type);
  static void Add(const std::type_info& type, Window* w);
  static void Remove(Window* w);
  static std::vector<Window*> Open();
  // The front window: the one last shown or activated that is still visible.
  static Window* Front();
  static void SetFront(Window* w);
  // Final release: deletes every window still open.
  static void CloseAll();
};

// Makes a spare of W now, unless W is open or has one already. A window
// whose tables fail leaves no spare: the access that opens it reports it.
template <class W>
void PrepareSpare() {
  Spares::Make(typeid(W), [] { return std::unique_ptr<Window>(new W(BuildToken())); });
}

// The same, in slices while the program is idle (Spares::MakeWhenIdle).
template <class W>
void PrepareSpareWhenIdle() {
  Spares::MakeWhenIdle(typeid(W), [] { return std::unique_ptr<Window>(new W(BuildToken())); });
}

template <class W>
void KeepReady() {
  Spares::KeepReady(typeid(W), [] { return std::unique_ptr<Window>(new W(BuildToken())); });
}

template <class W>
W& Instance() {
  if (Window* w = Registry::Find(typeid(W))) return static_cast<W&>(*w);
  W* w = static_cast<W*>(Spares::Take(typeid(W)).release());
  if (!w) w = new W(BuildToken());
  Registry::Add(typeid(W), w);  // before Open, so an access from Open finds it
  try {
    w->Build();
  } catch (...) {
    // A window that cannot be built from its tables is not left half-made.
    w->Close();
    throw;
  }
  return *w;
}

}  // namespace platform
