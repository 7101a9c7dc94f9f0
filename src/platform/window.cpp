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
#include "controls/support.h"
#include "graphics.h"
#include "menu.h"
#include "picture.h"
#include "seams.h"
#include "speech.h"

namespace platform {

ControlHost& HostOf(Window& w) { return w; }

namespace {

// Qt gives the window system the executable's name for a window whose title
// is empty, and the frame shows it: an empty title goes as one blank.
QString FrameTitle(const std::string& title) {
  return title.empty() ? QStringLiteral(" ") : QString::fromStdString(title);
}

// Set while a window's mouse-down handler runs for a right-button press.
bool contextualClick = false;
}  // namespace

bool IsContextualClick() { return contextualClick; }

// ---------------------------------------------------------------- host widgets

// The window's content paints its whole area itself, background included,
// so that the frame's own background is not painted under it first.
class ContentWidget : public QWidget {
 public:
  ContentWidget(Window& w, QWidget* parent) : QWidget(parent), w_(w) { setAttribute(Qt::WA_OpaquePaintEvent); }

  // A control that paints the window under itself does so only while no
  // other control lies under it: each control shown or hidden, moved or
  // resized is watched for the ones it overlaps.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ChildAdded)
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) child->installEventFilter(this);
    return QWidget::event(e);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (underneath_.empty() || !o->isWidgetType() || o->parent() != this) return false;
    auto* w = static_cast<QWidget*>(o);
    QRect changed = w->geometry();
    switch (e->type()) {
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        break;
      case QEvent::Move:
        changed |= QRect(static_cast<QMoveEvent*>(e)->oldPos(), changed.size());
        break;
      case QEvent::Resize:
        changed |= QRect(changed.topLeft(), static_cast<QResizeEvent*>(e)->oldSize());
        break;
      default:
        return false;
    }
    for (const QPointer<QWidget>& c : underneath_)
      if (c && c != w && c->geometry().intersects(changed)) FollowContentUnderneath(c);
    return false;
  }
  void WatchUnderneath(QWidget* child) {
    for (const QPointer<QWidget>& c : underneath_)
      if (c == child) return;
    std::erase_if(underneath_, [](const QPointer<QWidget>& c) { return c.isNull(); });
    underneath_.push_back(child);
  }

  // The window's colour (its own, or the frame's it inherits), over it the
  // backdrop stretched over the whole window, and what the window draws.
  void PaintBackground(QPainter& p) {
    // An opaque backdrop hides the colour: it is not painted under it.
    const PicturePtr b = w_.Backdrop();
    if (!b || b->image().isNull() || !b->Opaque()) p.fillRect(rect(), palette().brush(backgroundRole()));
    // Pictures, the backdrop and what the window draws, are stretched smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (b) {
      if (b->image().size() == size()) p.drawImage(0, 0, b->image());
      else if (keepStretched_) p.drawImage(0, 0, Stretched(b->image()));
      else p.drawImage(rect(), b->image());
    }
    Graphics g(&p, width(), height());
    Guarded([&]() {
      w_.Event_Paint(g);
      return false;
    });
  }

 protected:
  // The backdrop is kept stretched for the frames of the window's opening,
  // which paint all of it; the later paints are small, and the copy costs
  // megabytes.
  void showEvent(QShowEvent*) override {
    keepStretched_ = true;
    AfterFirstPaint(w_, [this] { LetGoOfStretched(); });
  }
  void hideEvent(QHideEvent*) override { LetGoOfStretched(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintBackground(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    QPoint pos = e->position().toPoint();
    contextualClick = e->button() == Qt::RightButton;
    Guarded([&]() { return w_.Event_MouseDown(pos.x(), pos.y()); });
    contextualClick = false;
  }
  void resizeEvent(QResizeEvent*) override {
    w_.ContentResized(true);
    w_.KeepFocusInside();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!w_.KeyNotTaken(e->key())) QWidget::keyPressEvent(e);
  }

 private:
  // The backdrop stretched to the window's size: each paint of the opening
  // copies its part, where stretching the picture again for each control
  // over it cost more than all the rest the window paints.
  void LetGoOfStretched() {
    keepStretched_ = false;
    stretched_ = QImage();
  }
  const QImage& Stretched(const QImage& image) {
    if (stretched_.size() != size() || stretchedFrom_ != image.cacheKey()) {
      stretched_ = QImage(size(), image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
      stretched_.fill(Qt::transparent);
      QPainter q(&stretched_);
      q.setRenderHint(QPainter::SmoothPixmapTransform);
      q.drawImage(stretched_.rect(), image);
      stretchedFrom_ = image.cacheKey();
    }
    return stretched_;
  }

  Window& w_;
  std::vector<QPointer<QWidget>> underneath_;  // the controls that paint the window under them
  QImage stretched_;
  qint64 stretchedFrom_ = 0;
  bool keepStretched_ = false;
};

bool ContentUnderneath(const QWidget* child) {
  const QWidget* parent = child->parentWidget();
  if (!dynamic_cast<const ContentWidget*>(parent)) return false;
  // A control lower in the stacking order that overlaps the child shows
  // through it too.
  const QRect area = child->geometry();
  for (const QObject* o : parent->children()) {
    if (o == child) break;
    const auto* sibling = qobject_cast<const QWidget*>(o);
    if (sibling && !sibling->isWindow() && sibling->isVisibleTo(parent) && sibling->geometry().intersects(area)) return false;
  }
  return true;
}

void FollowContentUnderneath(QWidget* child) {
  if (auto* content = dynamic_cast<ContentWidget*>(child->parentWidget())) content->WatchUnderneath(child);
  child->setAttribute(Qt::WA_OpaquePaintEvent, !child->autoFillBackground() && ContentUnderneath(child));
}

void PaintContentUnderneath(const QWidget* child, QPainter& p) {
  auto* content = dynamic_cast<ContentWidget*>(child->parentWidget());
  if (!content) return;
  p.save();
  p.translate(-child->pos());
  content->PaintBackground(p);
  p.restore();
}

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

// ---------------------------------------------------------------- spares
//
// A spare is made while the program is idle: once no frame has been painted
// and no input has come for a quiet spell, so that the frames of what the
// user just did (a window's opening, a click) are on screen first. It is
// made in slices of a few milliseconds, back to the event loop between them:
// input that comes meanwhile is handled at once, and the making waits for the
// next quiet spell. An access to the class before the spare is finished takes
// it as it stands and makes the rest of its controls itself.

namespace {
struct SpareEntry {
  const std::type_info* type;
  std::unique_ptr<Window> w;
  bool made;  // every control made; false while the idle maker works on it
};
std::vector<SpareEntry>& SpareEntries() {
  static std::vector<SpareEntry> e;
  return e;
}
SpareEntry* EntryOf(const std::type_info& type) {
  for (auto& e : SpareEntries())
    if (*e.type == type) return &e;
  return nullptr;
}
std::vector<std::pair<const std::type_info*, std::function<std::unique_ptr<Window>()>>>& ReadyClasses() {
  static std::vector<std::pair<const std::type_info*, std::function<std::unique_ptr<Window>()>>> r;
  return r;
}

// No frame and no input for this long: the program is idle (a user's next
// click comes later than this after what they clicked is on screen).
constexpr int kQuietMs = 100;
// The longest slice of making; input waits at most this long for it.
constexpr std::chrono::milliseconds kSlice(4);

class IdleMaker : public QObject {
 public:
  // The classes whose spare is wanted, in the order asked.
  void Want(const std::type_info& type) {
    if (std::find(wanted_.begin(), wanted_.end(), &type) == wanted_.end()) wanted_.push_back(&type);
    if (!watching_) {
      qApp->installEventFilter(this);
      watching_ = true;
      busy_ = false;
      quiet_.start(kQuietMs);
    }
  }
  void Forget() {
    wanted_.clear();
    Stop();
  }
  bool Waiting() const { return !wanted_.empty(); }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::UpdateRequest:
      case QEvent::Expose:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::Shortcut:
        busy_ = true;
        break;
      default:
        break;
    }
    return false;
  }

  IdleMaker() {
    quiet_.setSingleShot(true);
    slice_.setSingleShot(true);
    QObject::connect(&quiet_, &QTimer::timeout, this, [this] { Step(); });
    QObject::connect(&slice_, &QTimer::timeout, this, [this] { Step(); });
  }

 private:
  void Stop() {
    quiet_.stop();
    slice_.stop();
    if (watching_) qApp->removeEventFilter(this);
    watching_ = false;
  }

  // One slice, when nothing happened since the last one (or the quiet spell
  // began); otherwise a new quiet spell.
  void Step() {
    if (QCoreApplication::closingDown()) return Stop();
    if (busy_) {
      busy_ = false;
      quiet_.start(kQuietMs);
      return;
    }
    const auto end = std::chrono::steady_clock::now() + kSlice;
    while (!wanted_.empty()) {
      const std::type_info& type = *wanted_.front();
      if (MakeSome(type, end)) wanted_.erase(wanted_.begin());
      if (std::chrono::steady_clock::now() >= end) break;
    }
    if (wanted_.empty()) return Stop();
    slice_.start(0);
  }

  // Works on the class's spare until `end`; true when there is nothing more
  // to do for it (made, not wanted any more, or failed).
  static bool MakeSome(const std::type_info& type, std::chrono::steady_clock::time_point end) {
    return Spares::MakeSome(type, [end] { return std::chrono::steady_clock::now() >= end; });
  }

  std::vector<const std::type_info*> wanted_;
  QTimer quiet_, slice_;
  bool watching_ = false;
  bool busy_ = false;  // a frame or input since the last step
};

IdleMaker& Maker() {
  static IdleMaker* m = new IdleMaker;  // lives as long as the application's objects
  return *m;
}

void PrepareLater(const std::type_info& type) {
  if (QCoreApplication::closingDown()) return;
  Maker().Want(type);
}
}  // namespace

void Spares::Make(const std::type_info& type, const std::function<std::unique_ptr<Window>()>& make) {
  MakeSome(type, nullptr, make);
}

bool Spares::MakeSome(const std::type_info& type, const std::function<bool()>& timeUp,
                      const std::function<std::unique_ptr<Window>()>& make) {
  if (Registry::Find(type)) return true;
  SpareEntry* entry = EntryOf(type);
  if (entry && entry->made) return true;
  if (!entry) {
    std::function<std::unique_ptr<Window>()> maker = make;
    for (auto& [t, m] : ReadyClasses())
      if (!maker && *t == type) maker = m;
    if (!maker) return true;
    std::unique_ptr<Window> w;
    // A failure here is the opening's to report, when the user asks for it.
    try {
      w = maker();
    } catch (...) {
      return true;
    }
    if (!w) return true;
    w->spare_ = true;
    SpareEntries().push_back({&type, std::move(w), false});
    entry = &SpareEntries().back();
  }
  bool done = false;
  try {
    done = entry->w->MakeSomeControls(timeUp);
  } catch (...) {
    done = false;
    entry = nullptr;
  }
  if (!entry) {
    // A window whose tables fail leaves no spare.
    if (std::unique_ptr<Window> w = Take(type)) w->closed_ = true;
    return true;
  }
  if (done) entry->made = true;
  return done;
}

std::unique_ptr<Window> Spares::Take(const std::type_info& type) {
  auto& e = SpareEntries();
  for (auto it = e.begin(); it != e.end(); ++it)
    if (*it->type == type) {
      std::unique_ptr<Window> w = std::move(it->w);
      e.erase(it);
      w->spare_ = false;
      return w;
    }
  return nullptr;
}

bool Spares::Pending() { return Maker().Waiting(); }

bool Spares::Has(const std::type_info& type) {
  const SpareEntry* e = EntryOf(type);
  return e && e->made;
}

void Spares::KeepReady(const std::type_info& type, std::function<std::unique_ptr<Window>()> make) {
  bool known = false;
  for (auto& r : ReadyClasses())
    if (*r.first == type) known = true;
  if (!known) ReadyClasses().emplace_back(&type, std::move(make));
  PrepareLater(type);
}

void Spares::Closed(const std::type_info& type) {
  for (auto& r : ReadyClasses())
    if (*r.first == type) return PrepareLater(type);
}

void Spares::Clear() {
  Maker().Forget();
  ReadyClasses().clear();
  // Taken out first: a dying window must not find itself listed.
  auto all = std::move(SpareEntries());
  SpareEntries().clear();
  for (auto& e : all) e.w->closed_ = true;
  all.clear();
}

// ---------------------------------------------------------------- window

Window::Window(BuildToken) {
  hostOwner_ = std::make_unique<WindowHost>(*this);
  host_ = static_cast<WindowHost*>(hostOwner_.get());
  content_ = new ContentWidget(*this, host_);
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
  if (!begun_) {
    RegisterHandlers();
    ApplyRecord(Record());
    begun_ = true;
  }
  const std::vector<ControlRow>& rows = Rows();
  while (rowsMade_ < rows.size()) {
    if (timeUp && timeUp()) return false;
    CreateControl(rows[rowsMade_++]);
  }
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
  // The handler that closed the window may still be running: delete later.
  Window* self = this;
  QTimer::singleShot(0, qApp, [self]() { delete self; });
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

void Window::SetPosition(int left, int top) { host_->move(left, top); }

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
