// The walk's actions: what a user does to the windows on show (pushes, menu
// items, list and popup rows, typing, clicks, keys, resizes, close boxes,
// time passing), and the answers to menus and dialogs that pop up meanwhile.

#include "walk.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>

#include "platform/application.h"
#include "platform/menu.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

// What a user might type: quotes, LIKE's wildcards, SQL, numbers out of any
// range, other scripts, control characters, nothing, and a very long line.
std::vector<std::string> HostileTexts() {
  std::string longText;
  const char* parts[] = {"O'Brien ", "\"quoted\" ", "100% ", "_x_ ", "Brandschutz ", "ü火 "};
  for (int i = 0; longText.size() < 10000; ++i) longText += parts[i % 6];
  longText.resize(10000);
  return {"",
          "'",
          "\"",
          "O'Brien said \"hose\"",
          "%",
          "_",
          "%_%",
          "a%b_c",
          "'; DROP TABLE Questions; --",
          "\" OR 1=1 --",
          "0",
          "-1",
          "99999999999999999999999",
          "1e308",
          "-1e308",
          "NaN",
          "3.5",
          "12/31/1899",
          "Löschfahrzeug ÄÖÜ ß",
          "火災 消防 🔥🚒",
          "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",  // right-to-left script
          "tab\there",
          "line\nbreak",
          "   ",
          "A",
          "c",
          longText};
}

void RandomWalk::Act() {
  if (Restart()) {
    plan_.clear();
    return;
  }
  if (!plan_.empty()) return FollowRoad();
  // Now and then, mostly once something has been answered, the user leaves
  // a running drill by one of the roads that end it from elsewhere.
  if (DrillShown() && Chance(RecordEmpty() ? 2 : 5) && TakeRoad()) return;
  std::vector<platform::Window*> shown = ShownWindows();
  platform::Window* front = platform::Registry::Front();
  platform::Window* w = Shown(front) && Chance(75) ? front : shown[Pick(int(shown.size()))];
  const int roll = Pick(100);
  if (roll < 26) PushButton(*w);
  else if (roll < 40) ChooseMenuItem(*w);
  else if (roll < 52) ClickList(*w);
  else if (roll < 58) ChoosePopupRow(*w);
  else if (roll < 68) Type(*w);
  else if (roll < 80) Click(*w);
  else if (roll < 84) PressKey(*w);
  else if (roll < 88) Resize(*w);
  else if (roll < 90) CloseBox(*w);
  else if (roll < 91) PushHiddenEntry();
  else Time();
}

// Some windows are opened only by buttons that the layout hides and that
// nothing shows (or shows only while the bank is being edited). So that the
// walk gets into those windows too, it now and then pushes one from code.
void RandomWalk::PushHiddenEntry() {
  static const char* const kHidden[] = {"frmContents.cmdReview", "frmMain.cmdImage"};
  std::vector<platform::PushButton*> entries;
  for (platform::Window* w : ShownWindows())
    for (const auto& c : w->Controls())
      if (auto* b = dynamic_cast<platform::PushButton*>(c.get()); b && b->widget() && b->widget()->isEnabled())
        for (const char* h : kHidden)
          if (Name(*b) == h) entries.push_back(b);
  if (entries.empty()) return Time();
  platform::PushButton* b = entries[Pick(int(entries.size()))];
  Log("hidden entry " + Name(*b) + " \"" + b->Caption() + "\"");
  platform::Guarded([b]() {
    b->Push();
    return false;
  });
}

// What ends the program: taken less often, so that a walk gets somewhere.
bool RandomWalk::Leaves(const std::string& name) {
  return name == "FileQuit" || name == "FileEnd" || name == "frmSplash.cmdExit" || name == "frmContents.cmdExit";
}

void RandomWalk::PushButton(platform::Window& w) {
  auto buttons = UsableControls<platform::PushButton>(w);
  if (!Chance(3))
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [this](auto* b) { return Leaves(Name(*b)); }),
                  buttons.end());
  if (buttons.empty()) return Click(w);
  platform::PushButton* b = buttons[Pick(int(buttons.size()))];
  Log("push " + Name(*b) + " \"" + b->Caption() + "\"");
  // A push from the screen runs guarded, as the button's click does.
  platform::Guarded([b]() {
    b->Push();
    return false;
  });
}

void RandomWalk::ChooseMenuItem(platform::Window& w) {
  platform::MenuBar* bar = w.GetMenuBar() ? w.GetMenuBar() : platform::ApplicationMenuBar();
  if (!bar) return PushButton(w);
  bar->Refresh();
  std::vector<platform::MenuItem*> items;
  const bool leave = Chance(3);
  for (platform::MenuItem* m : bar->Entries()) {
    if (m->Count() > 0 || m->IsSeparator() || !m->Available()) continue;
    bool visible = true;
    for (platform::MenuItem* p = m; p; p = p->ParentItem()) visible = visible && p->Visible();
    if (visible && (!Leaves(m->Name()) || leave)) items.push_back(m);
  }
  if (items.empty()) return PushButton(w);
  platform::MenuItem* m = items[Pick(int(items.size()))];
  Log("menu " + Name(w) + " " + m->Name() + " \"" + m->Text() + "\"");
  m->Invoke();
}

void RandomWalk::ClickList(platform::Window& w) {
  // Every kind of list (those read a page at a time too).
  std::vector<platform::Control*> lists;
  for (platform::Control* c : UsableControls<platform::Control>(w))
    if (c->kind() == platform::Kind::ListBox) lists.push_back(c);
  if (lists.empty()) return Click(w);
  platform::Control* l = lists[Pick(int(lists.size()))];
  // Any item view: what the list is drawn with is the platform's business.
  auto* view = qobject_cast<QAbstractItemView*>(l->widget());
  if (!view || !view->model()) return;
  QHeaderView* h = nullptr;
  if (auto* tree = qobject_cast<QTreeView*>(view)) h = tree->header();
  else if (auto* table = qobject_cast<QTableView*>(view)) h = table->horizontalHeader();
  QAbstractItemModel* model = view->model();
  const int how = Pick(10);
  if (how == 0 && h && h->isVisible() && h->count() > 0) {
    // A click on a heading.
    const int col = Pick(h->count());
    const int x = h->sectionViewportPosition(col) + std::max(1, h->sectionSize(col) / 2);
    Log("heading " + Name(*l) + " column " + std::to_string(col));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(std::max(1, x), h->height() / 2));
    return;
  }
  if (model->rowCount() == 0) {
    Log("click empty list " + Name(*l));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    return;
  }
  const int row = Pick(model->rowCount());
  const QModelIndex index = model->index(row, 0);
  view->scrollTo(index);
  QRect r = view->visualRect(index);
  if (!r.isValid()) return;
  const QPoint at(std::min(r.center().x(), view->viewport()->width() - 2), r.center().y());
  if (how < 4) {
    Log("double click " + Name(*l) + " row " + std::to_string(row));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  } else {
    Log("click " + Name(*l) + " row " + std::to_string(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  }
}

void RandomWalk::ChoosePopupRow(platform::Window& w) {
  auto popups = UsableControls<platform::PopupMenu>(w);
  if (popups.empty()) return Click(w);
  platform::PopupMenu* p = popups[Pick(int(popups.size()))];
  if (p->ListCount() == 0) return;
  const int row = Pick(p->ListCount());
  Log("popup " + Name(*p) + " row " + std::to_string(row) + " \"" + p->List(row) + "\"");
  SelectPopupRow(*p, row);
}

// The combo box's own signal, as a choice in its list would send it.
void RandomWalk::SelectPopupRow(platform::PopupMenu& p, int row) {
  auto* combo = qobject_cast<QComboBox*>(p.widget());
  if (combo) {
    combo->setCurrentIndex(row);
    emit combo->activated(row);
  } else {
    p.SetListIndex(row);
  }
}

void RandomWalk::Type(platform::Window& w) {
  auto fields = UsableControls<platform::TextField>(w);
  if (fields.empty()) return Click(w);
  platform::TextField* f = fields[Pick(int(fields.size()))];
  const std::string& text = texts_[Pick(int(texts_.size()))];
  QWidget* target = f->widget();
  if (auto* te = qobject_cast<QTextEdit*>(target)) target = te->viewport();
  Log("type into " + Name(*f) + " " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 40) + "\"");
  f->SetFocus();
  auto* line = qobject_cast<QLineEdit*>(f->widget());
  auto* area = qobject_cast<QTextEdit*>(f->widget());
  if (Chance(40)) {
    // Everything there is replaced: select all, then delete.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
  }
  if (text.size() <= 60) {
    TypeKeys(target, QString::fromStdString(text));
  } else if (line && !line->isReadOnly()) {
    line->insert(QString::fromStdString(text));  // as a paste would (none into a read-only field)
  } else if (area && !area->isReadOnly()) {
    area->insertPlainText(QString::fromStdString(text));
  }
  if (Chance(70)) QTest::keyClick(target, Qt::Key_Return);
}

// One key press and release per character, any script (QTest's own
// typing knows only ASCII).
void RandomWalk::TypeKeys(QWidget* target, const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    QString ch = text.mid(i, text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
    i += ch.size() - 1;
    int key = 0;
    const char16_t u = ch.at(0).unicode();
    if (u == '\t') key = Qt::Key_Tab;
    else if (u == '\n') key = Qt::Key_Return;
    else if (u < 128) key = QChar(u).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, ch);
    QApplication::sendEvent(target, &release);
  }
}

// A left or right click somewhere on a control or on the window itself.
void RandomWalk::Click(platform::Window& w) {
  std::vector<QWidget*> targets{w.content()};
  std::vector<std::string> names{Name(w)};
  for (const auto& c : w.Controls()) {
    if (!Usable(*c) || c->kind() == platform::Kind::Timer) continue;
    targets.push_back(c->widget());
    names.push_back(Name(*c));
  }
  int i = Pick(int(targets.size()));
  for (int k = 0; k < 5 && Leaves(names[i]) && !Chance(5); ++k) i = Pick(int(targets.size()));
  QWidget* t = targets[i];
  if (auto* te = qobject_cast<QTextEdit*>(t)) t = te->viewport();
  if (auto* view = qobject_cast<QAbstractItemView*>(t)) t = view->viewport();
  const bool right = Chance(25);
  const QPoint at(Pick(std::max(1, t->width())), Pick(std::max(1, t->height())));
  Log(std::string(right ? "right" : "left") + " click " + names[i] + " at " + std::to_string(at.x()) + "," +
      std::to_string(at.y()));
  QTest::mouseClick(t, right ? Qt::RightButton : Qt::LeftButton, {}, at);
}

void RandomWalk::PressKey(platform::Window& w) {
  static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Left,
                                 Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Space, Qt::Key_A,
                                 Qt::Key_B,      Qt::Key_C,     Qt::Key_D,      Qt::Key_Delete, Qt::Key_Backspace};
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != w.host()) target = w.content();
  const Qt::Key k = keys[Pick(int(std::size(keys)))];
  Log("key " + QKeySequence(k).toString().toStdString() + " in " + Name(w));
  QTest::keyClick(target, k);
}

void RandomWalk::Resize(platform::Window& w) {
  const int how = Pick(8);
  if (how == 0) {
    Log("maximize " + Name(w));
    w.host()->showMaximized();
  } else if (how == 1) {
    Log("restore " + Name(w));
    w.host()->showNormal();
  } else {
    const int width = 50 + Pick(1600), height = 50 + Pick(1200);
    Log("resize " + Name(w) + " to " + std::to_string(width) + "x" + std::to_string(height));
    w.host()->resize(width, height);
  }
}

void RandomWalk::CloseBox(platform::Window& w) {
  // The last window's close box ends the program: taken less often.
  if (ShownWindows().size() == 1 && !Chance(30)) return Resize(w);
  Log("close box of " + Name(w));
  w.host()->close();
}

// Time passes: the clock moves on and the running timers fire.
void RandomWalk::Time() {
  F().clock.micros += int64_t(Pick(120'000)) * 1000;
  F().clock.now.second = (F().clock.now.second + Pick(60)) % 60;
  std::vector<platform::Timer*> running;
  for (platform::Window* w : platform::Registry::Open())
    for (const auto& c : w->Controls())
      if (auto* t = dynamic_cast<platform::Timer*>(c.get()); t && t->Running()) running.push_back(t);
  if (running.empty() || Chance(30)) {
    Log("wait");
    platform::DoEvents();
    return;
  }
  platform::Timer* t = running[Pick(int(running.size()))];
  Log("timer " + Name(*t));
  platform::Guarded([t]() {
    t->Fire();
    return false;
  });
}

void RandomWalk::AnswerPopups() {
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    std::vector<QAction*> actions;
    for (QAction* a : menu->actions())
      if (a->isEnabled() && !a->isSeparator() && a->isVisible()) actions.push_back(a);
    auto pick = [this](int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(popupRng_); };
    if (actions.empty() || pick(10) < 3) {
      Log("  context menu dismissed");
      menu->close();
    } else {
      QAction* a = actions[pick(int(actions.size()))];
      Log("  context menu item \"" + a->text().toStdString() + "\"");
      menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
    }
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  for (platform::Window* w : platform::Registry::Open())
    if (modal && w->host() == modal) modal = nullptr;  // the program's own modal windows
  if (modal) {
    ADD_FAILURE() << "a dialog outside the seams: " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\"\n"
                  << Recent();
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    else modal->close();
  }
}

}  // namespace soak::walk
