#include "window_core.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>

#include "after_paint.h"
#include "backdrop.h"
#include "controls/factory.h"
#include "controls/support.h"
#include "graphics.h"
#include "menu.h"
#include "picture.h"
#include "seams.h"
#include "speech.h"

namespace platform {

namespace {

// Qt gives the window system the executable's name for a window whose title
// is empty, and the frame shows it: an empty title goes as one blank.
QString FrameTitle(const std::string& title) {
  return title.empty() ? QStringLiteral(" ") : QString::fromStdString(title);
}
}  // namespace

// ---------------------------------------------------------------- host widgets

// A live resize by the user arrives as a run of resizes from the window
// system; the run is over once none has come for this long.
constexpr int kResizeSettleMs = 150;

class WindowHost : public QMainWindow {
 public:
  explicit WindowHost(Window& w) : w_(w) {
    settle_.setSingleShot(true);
    settle_.setInterval(kResizeSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, this, [this]() {
      if (w_.IsClosed() || !w_.built_) return;
      Guarded([this]() {
        w_.Event_Resized();
        return false;
      });
    });
  }
  bool closingByCode = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (closingByCode) {
      e->accept();
      return;
    }
    // Windows without a close box ignore the window manager's request.
    if (!w_.record_.closeButton) {
      e->ignore();
      return;
    }
    e->ignore();
    // The close box closes this window only; the program ends when the last
    // window on the screen has closed (windows built hidden do not count).
    Guarded([this]() {
      auto shownBesides = [](const Window* except) {
        for (Window* other : Registry::Open())
          if (other != except && other->Visible()) return true;
        return false;
      };
      if (w_.CancelClose()) return false;
      // Closing the last one is quitting: the user may be asked first.
      if (!shownBesides(&w_) && !MayQuit()) return false;
      w_.Close();
      if (!shownBesides(nullptr)) Quit(0);
      return false;
    });
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!w_.KeyNotTaken(e->key())) QMainWindow::keyPressEvent(e);
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !w_.IsClosed()) Registry::SetFront(&w_);
    QMainWindow::changeEvent(e);
  }
  // A resize from the window system (the user dragging the frame, the window
  // manager maximising) is one step of a live resize: Event_Resizing runs at
  // each step and Event_Resized once the steps stop. A resize made by the
  // program itself is over at once: both run.
  void resizeEvent(QResizeEvent* e) override {
    QMainWindow::resizeEvent(e);
    if (w_.IsClosed() || !w_.built_) return;
    const bool live = e->spontaneous();
    Guarded([&]() {
      w_.Event_Resizing();
      return false;
    });
    if (w_.IsClosed()) return;
    if (live) {
      settle_.start();
      return;
    }
    settle_.stop();
    Guarded([&]() {
      w_.Event_Resized();
      return false;
    });
  }

 private:
  Window& w_;
  QTimer settle_;
};

// ---------------------------------------------------------------- registry

namespace {
struct Entry {
  const std::type_info* type;
  Window* w;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> e;
  return e;
}
Window* front = nullptr;
}  // namespace

Window* Registry::Find(const std::type_info& type) {
  for (auto& e : Entries())
    if (*e.type == type) return e.w;
  return nullptr;
}

void Registry::Add(const std::type_info& type, Window* w) { Entries().push_back({&type, w}); }

void Registry::Remove(Window* w) {
  auto& e = Entries();
  e.erase(std::remove_if(e.begin(), e.end(), [w](const Entry& x) { return x.w == w; }), e.end());
  if (front == w) {
    front = nullptr;
    for (auto it = e.rbegin(); it != e.rend(); ++it)
      if (it->w->Visible()) {
        front = it->w;
        break;
      }
    MenuBar::RefreshAll();
  }
}

std::vector<Window*> Registry::Open() {
  std::vector<Window*> out;
  for (auto& e : Entries()) out.push_back(e.w);
  return out;
}

Window* Registry::Front() {
  if (front && !front->Visible()) {
    Window* next = nullptr;
    for (auto& e : Entries())
      if (e.w->Visible()) next = e.w;
    front = next;
  }
  return front;
}

void Registry::SetFront(Window* w) {
  front = w;
  MenuBar::RefreshAll();
}

void Registry::CloseAll() {
  Spares::Clear();
  auto all = Entries();
  Entries().clear();
  front = nullptr;
  for (auto& e : all) {
    e.w->closed_ = true;
    delete e.w;
  }
}

// ---------------------------------------------------------------- window

Window::Window(BuildToken) {
  hostOwner_ = std::make_unique<WindowHost>(*this);
  host_ = static_cast<WindowHost*>(hostOwner_.get());
  content_ = MakeContentWidget(*this, host_);
  host_->setCentralWidget(content_);
  host_->setAttribute(Qt::WA_DeleteOnClose, false);
}

Window::~Window() {
  dying_ = true;
  closed_ = true;
  // Controls go first: timers and players must stop before the widgets die.
  for (auto& c : controls_) c->WindowClosing();
  byName_.clear();
  // Children were created after their parents: destroy in reverse order.
  while (!controls_.empty()) controls_.pop_back();
  if (hostOwner_) {
    host_->closingByCode = true;
    hostOwner_.reset();
  }
}

QMainWindow* Window::host() const { return host_; }
QWidget* Window::content() const { return content_; }

void Window::MakeControls() { MakeSomeControls(nullptr); }

bool Window::MakeSomeControls(const std::function<bool()>& timeUp) {
  if (made_) return true;
  // In slices: the handlers and the record are one of their own (with the
  // window's making and its layout's table, Spares::MakeSome, they are the
  // larger steps); then controls until the time is up, and the finish.
  if (!begun_) {
    RegisterHandlers();
    ApplyRecord(Record());
    begun_ = true;
    if (timeUp) return false;
  }
  const std::vector<ControlRow>& rows = Rows();
  while (rowsMade_ < rows.size()) {
    if (timeUp && timeUp()) return false;
    CreateControl(rows[rowsMade_++]);
  }
  if (timeUp && timeUp()) return false;
  ApplyTabOrder();
  // Qt sends each widget its first move and resize when its window first
  // shows, and a text area lays its text out again then: a spare's controls
  // get theirs now, while the program is idle, parents before children as
  // Qt sends them. The window and its content area get theirs at the show,
  // when the window's own handlers may run; so do lists, which place their
  // scroll bars for the rows they are given by then.
  auto inList = [this](QWidget* w) {
    for (; w && w != content_; w = w->parentWidget())
      if (qobject_cast<QAbstractItemView*>(w)) return true;
    return false;
  };
  if (spare_)
    for (QWidget* w : content_->findChildren<QWidget*>()) {
      if (inList(w)) continue;
      if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent e(w->pos(), QPoint());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
      }
      if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
      }
    }
  made_ = true;
  return true;
}

void Window::Build() {
  const bool madeAhead = begun_;
  if (!made_) MakeControls();
  UseApplicationBar();
  built_ = true;
  KeepFocusInside();
  // A spare's timers start now, as a new window's did at its making.
  if (madeAhead)
    for (auto& c : controls_) c->WindowOpening();
  // A window whose record says visible is on screen from the moment it is built.
  if (record_.visible) Show();
  // Control Open events run before the window's own.
  for (auto& c : controls_) {
    if (closed_) return;
    if (c->IsWired("Open")) c->Fire("Open");
  }
  if (closed_) return;
  Guarded([this]() {
    SpeakingFor speaker(ClassName());
    Event_Open();
    return false;
  });
}

void Window::ApplyRecord(const WindowRecord& r) {
  record_ = r;
  Qt::WindowFlags flags = Qt::Window;
  switch (r.frame) {
    case 1: flags = Qt::Dialog; break;
    case 3: flags = Qt::Tool | Qt::WindowStaysOnTopHint; break;
    case 11: flags = Qt::Dialog; break;
    default: flags = Qt::Window; break;
  }
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (r.closeButton) flags |= Qt::WindowCloseButtonHint;
  if (r.maximizeButton && r.resizeable) flags |= Qt::WindowMaximizeButtonHint;
  if (r.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  host_->setWindowFlags(flags);
  if (r.frame == 1) host_->setWindowModality(Qt::ApplicationModal);
  host_->setWindowTitle(FrameTitle(r.title));
  if (r.hasBackColor) {
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, QColor(r.backColor.Red(), r.backColor.Green(), r.backColor.Blue()));
    content_->setPalette(pal);
    content_->setAutoFillBackground(true);
  }
  if (r.backdrop) backdrop_ = r.backdrop();
  content_->setMinimumSize(0, 0);
  SetSize(r.width, r.height);
  if (r.resizeable) {
    host_->setMinimumSize(r.minWidth, r.minHeight);
    host_->setMaximumSize(std::min(r.maxWidth, QWIDGETSIZE_MAX), std::min(r.maxHeight, QWIDGETSIZE_MAX));
  } else {
    host_->setFixedSize(host_->size());
  }
  if (r.placement == 2) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      QRect g = s->availableGeometry();
      host_->move(g.center() - QPoint(host_->width() / 2, host_->height() / 2));
    }
  }
}

void Window::CreateControl(const ControlRow& row) {
  if (byName_.count(row.name)) throw std::logic_error(std::string(ClassName()) + ": control " + row.name + " twice");
  std::string className;
  for (const Prop& p : row.props)
    if (p.key == "Class")
      if (auto v = std::get_if<std::string>(&p.value)) className = *v;
  std::unique_ptr<Control> c = MakeControl(*this, row.kind, row.name, className);
  Control* parent = nullptr;
  if (!row.parent.empty()) {
    parent = Find(row.parent);
    if (!parent) throw std::logic_error(std::string(ClassName()) + ": " + row.name + " before its parent " + row.parent);
  }
  Control* raw = c.get();
  controls_.push_back(std::move(c));
  byName_[row.name] = raw;
  raw->Create(parent);
  raw->SetBounds(row.left, row.top, row.width, row.height);
  for (const Prop& p : row.props) raw->ApplyProp(p);
  for (const EventWire& e : row.events) {
    auto h = handlers_.find(e.handler);
    if (h == handlers_.end())
      throw std::logic_error(std::string(ClassName()) + ": handler " + e.handler + " is not registered");
    raw->Wire(e.event, h->second);
  }
}

// Tab moves through a parent's controls in the order of their tab index
// (creation order among equal ones), each control's own children right after it.
void Window::ApplyTabOrder() {
  std::vector<QWidget*> chain;
  std::function<void(const Control*)> visit = [&](const Control* parent) {
    std::vector<Control*> children = Children(parent);
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* c : children) {
      if (!c->widget()) continue;
      // Qt chains only widgets that take the focus; a group box's children
      // still follow it.
      if (c->widget()->focusPolicy() != Qt::NoFocus) chain.push_back(c->widget());
      visit(c);
    }
  };
  visit(nullptr);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The tab chain keeps every control that takes focus by its kind; one that
// lies outside the window is passed over for as long as it lies there.
void Window::KeepFocusInside() {
  if (!built_ || closed_) return;
  const int w = Width(), h = Height();
  for (auto& c : controls_) c->KeepFocusInside(w, h);
}

// The application's bar is in force while the window shows none of its own:
// its shortcuts (Quit among them) work with the window in front.
void Window::UseApplicationBar() {
  for (const QPointer<QAction>& a : appActions_)
    if (a) host_->removeAction(a);
  appActions_.clear();
  MenuBar* app = ApplicationMenuBar();
  if (menuBar_ || !app || closed_) return;
  for (QAction* a : app->Actions()) {
    host_->addAction(a);
    appActions_.push_back(a);
  }
}

Control* Window::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<Control*> Window::Children(const Control* parent) const {
  std::vector<Control*> out;
  for (auto& c : controls_)
    if (c->Parent() == parent) out.push_back(c.get());
  return out;
}

void Window::AddHandler(const std::string& name, Handler h) { handlers_[name] = std::move(h); }
void Window::AddMenuHandler(const std::string& item, std::function<bool()> h) {
  menuHandlers_[item] = std::move(h);
  MenuBar::RefreshAll();
}
bool Window::HasMenuHandler(const std::string& item) const { return menuHandlers_.count(item) > 0; }
bool Window::RunMenuHandler(const std::string& item) {
  auto it = menuHandlers_.find(item);
  if (it == menuHandlers_.end()) return false;
  auto h = it->second;  // the handler may close this window
  SpeakingFor speaker(ClassName());
  return Guarded(h);
}

void Window::Show() {
  if (closed_) return;
  const bool wasHidden = host_->isHidden();
  host_->show();
  if (QGuiApplication::platformName() != "offscreen") {
    host_->raise();
    host_->activateWindow();
  }
  Registry::SetFront(this);
  if (wasHidden)
    Guarded([this]() {
      Event_Shown();
      return false;
    });
}

void Window::Hide() {
  if (closed_) return;
  host_->hide();
  if (Registry::Front() == this) Registry::SetFront(nullptr);
  MenuBar::RefreshAll();
}

namespace {
// The handler that closed a window may still be running and hold a reference
// to it; a message box it shows runs timers in its own loop, so the window is
// deleted only once no handler runs any more. Its rows, pictures and page
// cache go with it, and the allocator keeps the memory for the next window:
// asking it to give the memory back to the system at each close held the
// program up to a tenth of a second on a large bank, and the next window
// then took every page afresh.
// Why this way: docs/speed.md, "A closed window's memory kept (giving it back at each close, removed)".
void DeleteOnceNoHandlerRuns(Window* w, int delayMs) {
  QTimer::singleShot(delayMs, qApp, [w]() {
    if (HandlerDepth() > 0) return DeleteOnceNoHandlerRuns(w, 20);
    delete w;
  });
}
}  // namespace

void Window::Close() {
  if (closed_) return;
  closed_ = true;
  Registry::Remove(this);
  for (auto& c : controls_) c->WindowClosing();
  Guarded([this]() {
    Event_Close();
    return false;
  });
  // What the window started saying ends with it; other windows' speech goes on.
  StopSpeechOf(ClassName());
  const bool wasShown = !host_->isHidden();
  host_->closingByCode = true;
  host_->hide();
  // The program ends when its last shown window has closed, whichever way
  // (an Exit button, the close box, code), with the work before a quit (the
  // running session stored) done first. Looked at once the handler that
  // closed it has returned, so that a road that closes one window and then
  // shows the next does not end the program in between.
  if (wasShown) {
    const uint64_t quitsThen = QuitsSoFar();
    QTimer::singleShot(0, qApp, [quitsThen]() {
      if (QuitsSoFar() != quitsThen) return;
      for (Window* w : Registry::Open())
        if (w->Visible()) return;
      Quit(0);
    });
  }
  DeleteOnceNoHandlerRuns(this, 0);
  Spares::Closed(typeid(*this));
}

bool Window::Visible() const { return !closed_ && !host_->isHidden(); }

void Window::Maximize() {
  if (closed_) return;
  if (host_->isHidden()) {
    host_->setWindowState(host_->windowState() | Qt::WindowMaximized);
    return;
  }
  host_->showMaximized();
}

void Window::Restore() {
  if (closed_) return;
  if (host_->isHidden()) {
    host_->setWindowState(host_->windowState() & ~Qt::WindowMaximized);
    return;
  }
  host_->showNormal();
}

bool Window::IsMaximized() const { return host_->windowState() & Qt::WindowMaximized; }

std::string Window::Title() const {
  const QString shown = host_->windowTitle();
  return shown == FrameTitle("") ? std::string() : shown.toStdString();
}
void Window::SetTitle(const std::string& t) { host_->setWindowTitle(FrameTitle(t)); }
int Window::Left() const { return host_->x(); }
int Window::Top() const { return host_->y(); }
int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }

void Window::SetSize(int width, int height) {
  int extra = host_->menuWidget() && !host_->menuWidget()->isHidden() ? host_->menuWidget()->sizeHint().height() : 0;
  if (!record_.resizeable && built_) host_->setFixedSize(width, height + extra);
  host_->resize(width, height + extra);
  content_->resize(width, height);
  ContentResized(true);
  KeepFocusInside();
}

void Window::SetBackdrop(PicturePtr p) {
  backdrop_ = std::move(p);
  content_->update();
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  int w = Width(), h = Height();
  if (bar && record_.menuBarVisible) {
    QMenuBar* qbar = bar->MakeQtBar(host_);
    host_->setMenuBar(qbar);
  } else {
    host_->setMenuBar(nullptr);
  }
  if (!record_.resizeable) host_->setMinimumSize(0, 0), host_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetSize(w, h);
  UseApplicationBar();
  MenuBar::RefreshAll();
}

void Window::SetMouseCursor(int cursor) {
  cursor_ = cursor;
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::WaitCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
  content_->setCursor(shapes[std::clamp(cursor, 0, 3)]);
}

void Window::Refresh() { content_->update(); }

bool Window::KeyNotTaken(int qtKey) {
  bool isReturn = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
  bool isEscape = qtKey == Qt::Key_Escape;
  if (closed_ || (!isReturn && !isEscape)) return false;
  for (auto& c : controls_) {
    if (!c->AnswersWindowKey(qtKey)) continue;
    Control* b = c.get();
    Guarded([b]() {
      b->AnswerWindowKey();
      return false;
    });
    return true;
  }
  return false;
}

}  // namespace platform
