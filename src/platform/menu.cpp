#include "menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <set>
#include <stdexcept>

#include "seams.h"
#include "window.h"

namespace platform {

namespace {
MenuBar* applicationBar = nullptr;
std::set<MenuBar*>& AllBars() {
  static std::set<MenuBar*> bars;
  return bars;
}

std::string QtShortcut(const std::string& s) {
  if (s.empty()) return "";
  std::string out = s;
  if (out.rfind("Cmd+", 0) == 0) out = "Ctrl+" + out.substr(4);
  return out;
}

// The focused text field or area, for the standard editing commands.
QWidget* FocusedText() {
  QWidget* f = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(f) || qobject_cast<QTextEdit*>(f) || qobject_cast<QPlainTextEdit*>(f)) return f;
  return nullptr;
}

// Undo, Cut, Paste and Delete change the text: a read-only field takes only
// Copy and Select All. (Qt's own commands ignore the read-only flag.)
bool ChangesText(MenuKind kind) {
  return kind == MenuKind::EditUndo || kind == MenuKind::EditCut || kind == MenuKind::EditPaste ||
         kind == MenuKind::EditDelete;
}
bool Editable(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
  return false;
}

void RunEdit(MenuKind kind, QWidget* w) {
  if (ChangesText(kind) && !Editable(w)) return;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    switch (kind) {
      case MenuKind::EditUndo: e->undo(); break;
      case MenuKind::EditCut: e->cut(); break;
      case MenuKind::EditCopy: e->copy(); break;
      case MenuKind::EditPaste: e->paste(); break;
      case MenuKind::EditDelete: e->del(); break;
      default: break;
    }
  } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
    switch (kind) {
      case MenuKind::EditUndo: t->undo(); break;
      case MenuKind::EditCut: t->cut(); break;
      case MenuKind::EditCopy: t->copy(); break;
      case MenuKind::EditPaste: t->paste(); break;
      case MenuKind::EditDelete: t->textCursor().removeSelectedText(); break;
      default: break;
    }
  }
}

// The caption, and after a tab the shortcut of an item that shows one
// without taking its key (another item of the bar has it), which the menu
// draws in the shortcut's column.
QString ActionText(const std::string& caption, const std::string& shown, const std::string& effective) {
  QString text = QString::fromStdString(caption);
  if (!shown.empty() && effective.empty())
    text += "\t" + QKeySequence(QString::fromStdString(shown)).toString(QKeySequence::NativeText);
  return text;
}

}  // namespace

void MenuItem::SetText(const std::string& t) {
  caption_ = t;
  if (action_ && !action_->isSeparator()) action_->setText(ActionText(t, shownShortcut_, effectiveShortcut_));
}

void MenuItem::SetVisible(bool v) {
  visible_ = v;
  if (action_) action_->setVisible(v);
}

void MenuItem::SetEnabled(bool e) {
  enabled_ = e;
  if (bar_) bar_->Refresh();
}

void MenuItem::SetAutoEnable(bool a) {
  autoEnable_ = a;
  if (bar_) bar_->Refresh();
}

bool MenuItem::Available() const {
  if (!visible_ || IsSeparator()) return false;
  if (!children_.empty()) return true;
  Window* front = Registry::Front();
  switch (kind_) {
    case MenuKind::Quit: return true;
    case MenuKind::Plain: break;
    default: {
      if (front && front->HasMenuHandler(name_)) return autoEnable_ || enabled_;
      QWidget* field = FocusedText();
      return field && (!ChangesText(kind_) || Editable(field));
    }
  }
  // A command is offered only while the active window carries it out: an
  // item no window handles would show available and do nothing. Automatic
  // enabling, or the program's code where it is off, decides the rest.
  return front && front->HasMenuHandler(name_) && (autoEnable_ || enabled_);
}

void MenuItem::Invoke() {
  if (!Available()) return;
  Window* front = Registry::Front();
  switch (kind_) {
    case MenuKind::Quit:
      RunQuit(front);
      return;
    case MenuKind::Plain:
      if (front) front->RunMenuHandler(name_);
      return;
    default:
      if (front && front->HasMenuHandler(name_)) {
        front->RunMenuHandler(name_);
      } else if (QWidget* w = FocusedText()) {
        RunEdit(kind_, w);
      }
  }
}

void MenuItem::RunQuit(Window* window) {
  if (!MayQuit()) return;
  if (window && window->HasMenuHandler(name_)) window->RunMenuHandler(name_);
  Quit(0);
}

MenuBar::MenuBar(const std::vector<MenuRow>& rows) {
  std::set<std::string> usedShortcuts;
  for (const MenuRow& r : rows) {
    auto item = std::make_unique<MenuItem>();
    item->name_ = r.name;
    item->caption_ = r.caption;
    item->shortcut_ = r.shortcut;
    item->kind_ = r.kind;
    item->bar_ = this;
    std::string sc = QtShortcut(r.shortcut);
    // Where two items share a shortcut, both show it and the first in bar
    // order takes the key: two actions with one key would both go deaf.
    if (!sc.empty() && r.caption != "-") {
      item->shownShortcut_ = sc;
      if (usedShortcuts.insert(sc).second) item->effectiveShortcut_ = sc;
    }
    if (r.parent.empty()) {
      menus_.push_back(item.get());
    } else {
      auto p = byName_.find(r.parent);
      if (p == byName_.end()) throw std::logic_error("menu row " + r.name + ": no parent " + r.parent);
      item->parent_ = p->second;
      p->second->children_.push_back(item.get());
    }
    byName_.emplace(r.name, item.get());
    items_.push_back(std::move(item));
  }
  for (auto& item : items_) {
    if (!item->children_.empty() || !item->parent_) continue;
    MenuItem* it = item.get();
    // A separator is a line only: the style would draw a separator's text beside it.
    it->action_ = new QAction(it->IsSeparator() ? QString()
                                                : ActionText(it->caption_, it->shownShortcut_, it->effectiveShortcut_));
    if (it->IsSeparator()) it->action_->setSeparator(true);
    if (!it->effectiveShortcut_.empty()) it->action_->setShortcut(QKeySequence(QString::fromStdString(it->effectiveShortcut_)));
    QObject::connect(it->action_, &QAction::triggered, [it]() { Guarded([it]() { it->Invoke(); return false; }); });
  }
  AllBars().insert(this);
  Refresh();
}

MenuBar::~MenuBar() {
  AllBars().erase(this);
  if (applicationBar == this) applicationBar = nullptr;
  for (auto& item : items_) delete item->action_;
}

MenuItem* MenuBar::Child(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

MenuItem& MenuBar::operator[](const std::string& name) const {
  MenuItem* m = Child(name);
  if (!m) throw std::runtime_error("no menu item named " + name);
  return *m;
}

std::vector<MenuItem*> MenuBar::Entries() const {
  std::vector<MenuItem*> out;
  for (auto& i : items_) out.push_back(i.get());
  return out;
}

void MenuBar::Fill(QMenu* menu, const MenuItem& item) {
  for (MenuItem* child : item.children_) {
    if (!child->children_.empty() || (!child->action_)) {
      QMenu* sub = menu->addMenu(QString::fromStdString(child->caption_));
      sub->menuAction()->setVisible(child->visible_);
      Fill(sub, *child);
    } else {
      menu->addAction(child->action_);
    }
  }
  // Recompute availability when the menu opens: the focus may have moved.
  QObject::connect(menu, &QMenu::aboutToShow, [this]() { Refresh(); });
}

QMenuBar* MenuBar::MakeQtBar(QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  bar->setNativeMenuBar(false);
  for (MenuItem* m : menus_) {
    QMenu* menu = bar->addMenu(QString::fromStdString(m->caption_));
    menu->menuAction()->setVisible(m->visible_);
    Fill(menu, *m);
  }
  return bar;
}

void MenuBar::Refresh() {
  for (auto& item : items_)
    if (item->action_) item->action_->setEnabled(item->Available());
}

void MenuBar::RefreshAll() {
  for (MenuBar* b : AllBars()) b->Refresh();
}

std::vector<QAction*> MenuBar::Actions() const {
  std::vector<QAction*> out;
  for (auto& item : items_)
    if (item->action_) out.push_back(item->action_);
  return out;
}

MenuItem* MenuBar::QuitItem() const {
  for (auto& item : items_)
    if (item->kind_ == MenuKind::Quit) return item.get();
  return nullptr;
}

MenuBar* ApplicationMenuBar() { return applicationBar; }
void SetApplicationMenuBar(MenuBar* bar) {
  applicationBar = bar;
  for (Window* w : Registry::Open()) w->UseApplicationBar();
}

}  // namespace platform
