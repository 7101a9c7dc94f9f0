#pragma once
// Menu bars: single instances with named items built from a constant table.
// An item is available while the front window handles it (and its automatic
// enabling, or the program's code where that is off, allows it), and
// unavailable otherwise; choosing it runs that window's handler. The quit
// item is always available, and the editing items serve the focused field.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class Window;

enum class MenuKind { Plain, Quit, EditUndo, EditCut, EditCopy, EditPaste, EditDelete };

// One row per menu or item, in bar order. A row whose parent is "" is a
// menu of the bar; others belong to the menu (or submenu) named by parent.
struct MenuRow {
  std::string name;
  std::string parent;
  std::string caption;   // "&" marks the mnemonic, "-" makes a separator
  std::string shortcut;  // "Cmd+Q" or ""
  MenuKind kind = MenuKind::Plain;
};

class MenuItem {
 public:
  const std::string& Name() const { return name_; }
  std::string Text() const { return caption_; }
  void SetText(const std::string& t);
  std::string Shortcut() const { return shortcut_; }  // as the table gives it
  std::string EffectiveShortcut() const { return effectiveShortcut_; }  // "Ctrl+Q", "" when none
  // The shortcut the menu shows beside the item ("Ctrl+A"), also where
  // another item of the bar takes the key; "" when none.
  std::string ShownShortcut() const { return shownShortcut_; }
  bool IsSeparator() const { return caption_ == "-"; }
  MenuKind kind() const { return kind_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Enabled applies to items whose automatic enabling is off.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool a);
  int Count() const { return int(children_.size()); }
  MenuItem& Item(int i) const { return *children_.at(i); }
  MenuItem* ParentItem() const { return parent_; }
  // Whether choosing the item now would do something, for the front window.
  bool Available() const;
  // Chooses the item as the user would (does nothing when not available).
  void Invoke();
  // What the quit item does: runs the window's handler for it, if any, then
  // ends the program.
  void RunQuit(Window* window);

 private:
  friend class MenuBar;
  std::string name_, caption_, shortcut_, effectiveShortcut_, shownShortcut_;
  MenuKind kind_ = MenuKind::Plain;
  bool visible_ = true, enabled_ = false, autoEnable_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> children_;
  QAction* action_ = nullptr;
  class MenuBar* bar_ = nullptr;
};

class MenuBar {
 public:
  explicit MenuBar(const std::vector<MenuRow>& rows);
  virtual ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Menus of the bar.
  int Count() const { return int(menus_.size()); }
  MenuItem& Item(int i) const { return *menus_.at(i); }
  // Any menu or item of the bar by name; nullptr when none.
  MenuItem* Child(const std::string& name) const;
  MenuItem& operator[](const std::string& name) const;
  // Every named entry of the bar (menus and items), in bar order.
  std::vector<MenuItem*> Entries() const;

  // Builds the Qt menu bar shown on a window.
  QMenuBar* MakeQtBar(QWidget* parent);
  // The actions of the bar's items, for the shortcuts of a window that shows
  // no bar of its own.
  std::vector<QAction*> Actions() const;
  // The bar's quit item; nullptr when it has none.
  MenuItem* QuitItem() const;
  // Recomputes availability of every item for the front window.
  void Refresh();
  static void RefreshAll();

 private:
  void Fill(QMenu* menu, const MenuItem& item);
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::vector<MenuItem*> menus_;
  std::map<std::string, MenuItem*> byName_;
};

// The application's bar: in force while the front window has none of its own.
MenuBar* ApplicationMenuBar();
void SetApplicationMenuBar(MenuBar* bar);

// Menu of a contextual click; windows append their own items to it.
class ContextMenu {
 public:
  void Append(const std::string& caption) { items_.push_back(caption); }
  const std::vector<std::string>& Items() const { return items_; }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::string> items_;
};

}  // namespace platform
