/*
 * Wraps Qt widgets as the program's controls: a Control owns at most one widget, keeps its bounds
 * and font choices, and holds handlers by event name. MakeControl builds the object, Create then
 * makes the widget inside its parent's, and ApplyProp sets layout properties one at a time, each
 * class passing keys it doesn't know to its base until Control throws. User input arrives through
 * ControlFilter and Qt signals and reaches the handlers by way of FromUser, which guards the call,
 * while code uses Fire directly. Changes made by code run in a SilentScope where they would
 * otherwise look like the user's. Methods that cast widget_ need Create to have run.
 */
#include "control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "dialogs.h"
#include "graphics.h"
#include "media.h"
#include "menu.h"
#include "picture.h"
#include "spell_words.h"
#include "spellcheck.h"
#include "window.h"

namespace platform {

// ------------------------------------------------------------------ helpers

namespace {

QString QS(const std::string& s) { return QString::fromStdString(s); }
QColor QC(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// A Boolean counts as 1 or 0. A value of another type throws with the property's key, so a mistake
// in a layout is not taken for zero.
int AsInt(const Prop& p) {
  if (auto v = std::get_if<int>(&p.value)) return *v;
  if (auto b = std::get_if<bool>(&p.value)) return *b ? 1 : 0;
  throw std::logic_error("property " + p.key + " is not a number");
}
bool AsBool(const Prop& p) {
  if (auto b = std::get_if<bool>(&p.value)) return *b;
  if (auto v = std::get_if<int>(&p.value)) return *v != 0;
  throw std::logic_error("property " + p.key + " is not a Boolean");
}
Color AsColor(const Prop& p) {
  if (auto c = std::get_if<Color>(&p.value)) return *c;
  // A plain number is handed to Color as its unsigned 32-bit value, so a layout may give a colour
  // either way.
  if (auto v = std::get_if<int>(&p.value)) return Color(uint32_t(*v));
  throw std::logic_error("property " + p.key + " is not a colour");
}
std::string AsText(const Prop& p) {
  if (auto s = std::get_if<std::string>(&p.value)) return *s;
  throw std::logic_error("property " + p.key + " is not a text");
}
// The property holds a function and not the picture itself, so the picture is asked for only when
// the property is applied. An empty function gives a null picture.
PicturePtr AsPicture(const Prop& p) {
  if (auto f = std::get_if<PictureAccessor>(&p.value)) return *f ? (*f)() : nullptr;
  throw std::logic_error("property " + p.key + " is not a picture");
}

// Rows of an initial value: separated by line breaks of any platform.
std::vector<std::string> SplitRows(const std::string& s) {
  // "a\r\nb\n\nc" gives a, b, an empty row and c: CR LF counts as one break and an empty line in
  // the middle is kept. A break at the very end adds no empty row, and an empty text gives no
  // rows.
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (ch == '\r' || ch == '\n') {
      out.push_back(cur);
      cur.clear();
      if (ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// The key as the program's handlers see it: printable characters as
// themselves, special keys as their classic control codes.
std::string KeyText(QKeyEvent* e) {
  // Return gives character 13 and the keypad's Enter character 3, so a handler can tell them
  // apart. Keys that type nothing, such as Shift alone, give an empty text.
  switch (e->key()) {
    case Qt::Key_Return: return "\r";
    case Qt::Key_Enter: return std::string(1, char(3));
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return std::string(1, char(8));
    case Qt::Key_Escape: return std::string(1, char(27));
    case Qt::Key_Left: return std::string(1, char(28));
    case Qt::Key_Right: return std::string(1, char(29));
    case Qt::Key_Up: return std::string(1, char(30));
    case Qt::Key_Down: return std::string(1, char(31));
    case Qt::Key_Delete: return std::string(1, char(127));
    default: return e->text().toStdString();
  }
}

// Runs an event coming from the event loop, guarded.
bool FromUser(Control& c, const std::string& event, EventArgs& a) {
  // An event nobody has wired ends here as not consumed, without entering the guard. What the
  // handler writes into the arguments is seen by the caller, since they are passed by reference.
  if (!c.IsWired(event)) return false;
  Control* cp = &c;
  return Guarded([cp, &event, &a]() { return cp->Fire(event, a); });
}
bool FromUser(Control& c, const std::string& event) {
  EventArgs a;
  return FromUser(c, event, a);
}

}  // namespace

// ------------------------------------------------------------------ filter

class ControlFilter : public QObject {
 public:
  // The filter is a child of the widget it watches, so Qt deletes it with the widget at the
  // latest; Control's destructor does so earlier.
  explicit ControlFilter(Control& c) : QObject(c.widget()), c_(c) {}

 protected:
  // Translates Qt events into the control's named events. Returning true keeps the event from the
  // widget, and only key presses and mouse presses can do that: releases, drags, double clicks and
  // focus changes reach the widget whatever the handler returns.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        EventArgs a;
        a.key = KeyText(static_cast<QKeyEvent*>(e));
        bool consumed = FromUser(c_, "KeyDown", a);
        // The call stands left of the ||, so the second handler runs even when KeyDown has already
        // consumed the key.
        if (c_.kind() == Kind::SpellCheckTextArea) consumed = FromUser(c_, "SpellCheckTextArea_KeyDown", a) || consumed;
        // A single-line field that accepts tabs types them instead of moving the focus.
        if (!consumed && a.key == "\t" && c_.widget()->property("acceptTabs").toBool()) {
          if (auto* le = qobject_cast<QLineEdit*>(c_.widget())) {
            le->insert(QStringLiteral("\t"));
            return true;
          }
        }
        return consumed;
      }
      case QEvent::KeyRelease: {
        EventArgs a;
        a.key = KeyText(static_cast<QKeyEvent*>(e));
        FromUser(c_, "KeyUp", a);
        return false;
      }
      case QEvent::FocusIn: FromUser(c_, "GotFocus"); return false;
      case QEvent::FocusOut: FromUser(c_, "LostFocus"); return false;
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton) return false;
        EventArgs a;
        // Qt reports the Control key of a Mac keyboard as Meta, so a click with it held counts as
        // a contextual click there, like the right button.
        a.contextual = m->button() == Qt::RightButton || (m->modifiers() & Qt::MetaModifier);
        // The event may come from the viewport of a scroll area, whose origin can differ from the
        // widget's. Going through the global position gives coordinates in the widget in both
        // cases.
        QPoint p = c_.widget()->mapFromGlobal(m->globalPosition().toPoint());
        a.x = p.x();
        a.y = p.y();
        return FromUser(c_, "MouseDown", a);
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        EventArgs a;
        QPoint p = c_.widget()->mapFromGlobal(m->globalPosition().toPoint());
        a.x = p.x();
        a.y = p.y();
        FromUser(c_, "MouseUp", a);
        return false;
      }
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!(m->buttons() & Qt::LeftButton)) return false;
        EventArgs a;
        QPoint p = c_.widget()->mapFromGlobal(m->globalPosition().toPoint());
        a.x = p.x();
        a.y = p.y();
        FromUser(c_, "MouseDrag", a);
        return false;
      }
      case QEvent::MouseButtonDblClick:
        // A list reports its double clicks on rows itself (once per click).
        if (c_.kind() != Kind::ListBox) FromUser(c_, "DoubleClick");
        return false;
      case QEvent::Enter: FromUser(c_, "MouseEnter"); return false;
      case QEvent::Leave: FromUser(c_, "MouseExit"); return false;
      default: return false;
    }
  }

 private:
  Control& c_;
};

// ------------------------------------------------------------------ Control

Control::Control(Window& window, Kind kind, std::string name) : window_(window), kind_(kind), name_(std::move(name)) {}

Control::~Control() {
  // The widget goes with its control, at once: a widget left for later could
  // still paint or fire timers and call back into a control that is gone. The
  // window destroys its controls children first, so this widget's children of
  // other controls are already deleted.
  if (widget_) {
    delete filter_;  // no more events into this control while it goes
    widget_->blockSignals(true);
  }
  // Null for a control whose MakeWidget gave no widget, such as a timer, which delete accepts.
  delete widget_;
  widget_ = nullptr;
}

// Marks a stretch in which code changes the widget. Blocking signals stops those of the widget
// itself; the silent_ count is for objects inside it, such as a text document, whose signals still
// come and are tested with Silent(). Scopes may nest: each puts back the blocking state it found,
// so the end of an inner one does not unblock the outer.
Control::SilentScope::SilentScope(Control& ctl) : c(ctl), wasBlocked(ctl.widget_ ? ctl.widget_->blockSignals(true) : false) {
  ++c.silent_;
}
Control::SilentScope::~SilentScope() {
  --c.silent_;
  if (c.widget_) c.widget_->blockSignals(wasBlocked);
}

// The parent must have been created first, as its widget becomes the host. A new child of a window
// already on screen stays hidden in Qt until it is shown, hence the show(). When MakeWidget gives
// null, the font and filter steps are left out with it.
void Control::Create(Control* parent) {
  parent_ = parent;
  QWidget* host = parent ? parent->ContainerForChildren() : window_.content();
  widget_ = MakeWidget(host);
  if (widget_) {
    widget_->setObjectName(QS(name_));
    widget_->show();
    ApplyFont();
    InstallFilter();
  }
}

QWidget* Control::ContainerForChildren() const { return widget_ ? widget_ : window_.content(); }

// In a scroll area mouse events go to the viewport and keys and focus to the widget itself, so the
// filter has to sit on both.
void Control::InstallFilter() {
  auto* f = new ControlFilter(*this);
  filter_ = f;
  widget_->installEventFilter(f);
  if (auto* sa = qobject_cast<QAbstractScrollArea*>(widget_)) sa->viewport()->installEventFilter(f);
}

// Bounds are kept in the window's coordinates while Qt places a child relative to its parent: a
// control with left 120 in a parent with left 100 gets x 20. A negative size is shown as 0 but
// stays in width_ and height_ as it was set.
void Control::PlaceWidget() {
  if (!widget_) return;
  int px = parent_ ? parent_->Left() : 0;
  int py = parent_ ? parent_->Top() : 0;
  widget_->setGeometry(left_ - px, top_ - py, std::max(0, width_), std::max(0, height_));
}

void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  PlaceWidget();
  // The children keep their window coordinates, so a parent that moves must have them placed
  // again. If it goes from left 100 to 130, a child with left 150 changes from x 50 to 20 and
  // stays where it was on the window.
  for (Control* child : window_.Children(this)) child->PlaceWidget();
  window_.ControlBoundsChanged(*this);
}

// Asks for the control's own hidden flag, so a control in a window or parent that is not shown
// still counts as visible.
bool Control::Visible() const { return widget_ ? !widget_->isHidden() : false; }
void Control::SetVisible(bool v) {
  if (widget_) widget_->setVisible(v);
}
// Unlike Visible, this includes the parents: Qt reports a widget inside a disabled one as
// disabled.
bool Control::Enabled() const { return widget_ ? widget_->isEnabled() : false; }
void Control::SetEnabled(bool v) {
  if (widget_) widget_->setEnabled(v);
}
void Control::SetHelpTag(const std::string& t) {
  helpTag_ = t;
  if (widget_) widget_->setToolTip(QS(t));
}
void Control::SetTextFont(const std::string& f) {
  textFont_ = f;
  ApplyFont();
}
// The size is the one font setting whose change is passed on to the window.
void Control::SetTextSize(double s) {
  textSize_ = s;
  ApplyFont();
  window_.ControlFontChanged(*this);
}
void Control::SetBold(bool b) {
  bold_ = b;
  ApplyFont();
}
void Control::SetItalic(bool b) {
  italic_ = b;
  ApplyFont();
}
void Control::SetUnderline(bool b) {
  underline_ = b;
  ApplyFont();
}

// Builds the font anew from the application's each time, so a setting that is taken back leaves
// nothing behind. An empty name, "System" and "SmallSystem" keep the application's family, and a
// size of 0 or less keeps its size. A size of 12.5 is rounded to 13 pixels, and 0.2 becomes 1, as
// Qt takes no pixel size of 0.
void Control::ApplyFont() {
  if (!widget_) return;
  QFont f = QApplication::font();
  if (!textFont_.empty() && textFont_ != "System" && textFont_ != "SmallSystem") f.setFamily(QS(textFont_));
  // Text sizes in the layouts are screen pixels (one point per pixel).
  if (textSize_ > 0) f.setPixelSize(std::max(1, int(textSize_ + 0.5)));
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  widget_->setFont(f);
}

void Control::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }
void Control::Refresh() {
  if (!widget_) return;
  widget_->update();
  // A scroll area draws its content in its viewport, which a parent's or its
  // own update does not repaint (an opaque child is left as it was).
  if (auto* sa = qobject_cast<QAbstractScrollArea*>(widget_)) sa->viewport()->update();
}

// There is one handler for each event name; wiring the same event again replaces it.
void Control::Wire(const std::string& event, Handler h) { handlers_[event] = std::move(h); }
bool Control::IsWired(const std::string& event) const { return handlers_.count(event) > 0; }

// Returns false both for an event without a handler and for a handler that did not take it. Names
// are compared exactly, so a misspelt one simply counts as not wired. Nothing is caught here: an
// exception from the handler goes on to the caller.
bool Control::Fire(const std::string& event, EventArgs& args) {
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return false;
  Handler h = it->second;  // the handler may close the window
  return h(*this, args);
}
bool Control::Fire(const std::string& event) {
  EventArgs a;
  return Fire(event, a);
}

// The end of every ApplyProp chain. The keys in the first test are accepted without effect here,
// so layouts may carry them; a key that no class knows throws, with the control's kind and name in
// the message.
void Control::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Class" || k == "Name" || k == "Index" || k == "InitialParent" || k == "TabPanelIndex" || k == "AutoDeactivate" ||
      k == "DataSource" || k == "DataField" || k == "LockLeft" || k == "LockTop" || k == "LockRight" ||
      k == "LockBottom" || k == "UseFocusRing")
    return;
  if (k == "Left") return SetLeft(AsInt(p));
  if (k == "Top") return SetTop(AsInt(p));
  if (k == "Width") return SetWidth(AsInt(p));
  if (k == "Height") return SetHeight(AsInt(p));
  if (k == "Visible") return SetVisible(AsBool(p));
  if (k == "Enabled") return SetEnabled(AsBool(p));
  if (k == "HelpTag") return SetHelpTag(AsText(p));
  if (k == "TextFont") return SetTextFont(AsText(p));
  if (k == "TextSize") return SetTextSize(AsInt(p));
  if (k == "Bold") return SetBold(AsBool(p));
  if (k == "Italic") return SetItalic(AsBool(p));
  if (k == "Underline") return SetUnderline(AsBool(p));
  if (k == "TabIndex") {
    tabIndex_ = AsInt(p);
    return;
  }
  if (k == "TabStop") {
    // Click focus takes the control out of the Tab order but still lets the mouse give it focus. A
    // true value leaves the policy the widget was made with.
    if (widget_ && !AsBool(p)) widget_->setFocusPolicy(Qt::ClickFocus);
    return;
  }
  throw std::logic_error(std::string(KindName(kind_)) + " " + name_ + ": unknown property " + k);
}

// Used for messages such as the one for an unknown property. The switch has no default, so a
// compiler that warns about missing cases can point out a new kind without a name.
const char* KindName(Kind k) {
  switch (k) {
    case Kind::PushButton: return "push button";
    case Kind::Label: return "label";
    case Kind::TextField: return "text field";
    case Kind::TextArea: return "text area";
    case Kind::SpellCheckTextArea: return "SpellCheckTextArea";
    case Kind::ListBox: return "list box";
    case Kind::PopupMenu: return "popup menu";
    case Kind::ComboBox: return "combo box";
    case Kind::CheckBox: return "check box";
    case Kind::RadioButton: return "radio button";
    case Kind::GroupBox: return "group box";
    case Kind::Canvas: return "canvas";
    case Kind::ScalingCanvas: return "ScalingCanvas";
    case Kind::Rectangle: return "rectangle";
    case Kind::Line: return "line";
    case Kind::ProgressBar: return "progress bar";
    case Kind::PopupArrow: return "popup arrow";
    case Kind::SegmentedControl: return "segmented control";
    case Kind::ImageWell: return "image well";
    case Kind::MoviePlayer: return "movie player";
    case Kind::Timer: return "timer";
    case Kind::Custom: return "custom control";
  }
  return "control";
}

// ------------------------------------------------------------------ PushButton

QWidget* PushButton::MakeWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // In a dialog Qt would otherwise make a focused button the default one, and Return would press
  // it instead of the button marked Default.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, [this]() { FromUser(*this, "Action"); });
  return b;
}
std::string PushButton::Caption() const { return static_cast<QPushButton*>(widget_)->text().toStdString(); }
void PushButton::SetCaption(const std::string& c) { static_cast<QPushButton*>(widget_)->setText(QS(c)); }
// Runs the Action handler directly, not through the widget, so it also works for a disabled
// button. A caller that minds has to ask Enabled first.
void PushButton::Push() { Fire("Action"); }

void PushButton::ApplyProp(const Prop& p) {
  if (p.key == "Caption") return SetCaption(AsText(p));
  if (p.key == "ButtonStyle") return;
  if (p.key == "Default" || p.key == "Cancel") {
    // Return/Enter and Escape reach these buttons through their window once the
    // focused control has not taken the key (see Window::KeyNotTaken).
    (p.key == "Default" ? default_ : cancel_) = AsBool(p);
    if (p.key == "Default") static_cast<QPushButton*>(widget_)->setDefault(default_);
    return;
  }
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ Label

QWidget* Label::MakeWidget(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}
// A label's lines are separated by CR, as the program writes them; Qt breaks
// lines at LF only. The text as set is kept for Text().
std::string Label::Text() const {
  // The property exists once SetText has run. Before that the widget's own text is returned.
  QVariant raw = widget_->property("drillmateText");
  return raw.isValid() ? raw.toString().toStdString() : static_cast<QLabel*>(widget_)->text().toStdString();
}
void Label::SetText(const std::string& t) {
  auto* l = static_cast<QLabel*>(widget_);
  // Without this Qt guesses the format and would show a text containing tags as rich text.
  l->setTextFormat(Qt::PlainText);
  QString shown = QS(t);
  // CR LF must be replaced before the single CR: "a\r\nb\rc" becomes three lines, while the other
  // order would turn the pair into two breaks and add an empty line.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  l->setProperty("drillmateText", QS(t));
  l->setText(shown);
}
void Label::SetTextColor(Color c) {
  textColor_ = c;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::WindowText, QC(c));
  pal.setColor(QPalette::Text, QC(c));
  widget_->setPalette(pal);
}
// 1 is centred, 2 is right and anything else left. Text fields number the same choices one higher,
// so a value can't be passed from one to the other. The lines stay at the top in each case, where
// Qt would centre them vertically by default.
void Label::SetTextAlign(int a) {
  align_ = a;
  Qt::Alignment h = a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(h | Qt::AlignTop);
}
void Label::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Text") return SetText(AsText(p));
  if (k == "TextAlign") return SetTextAlign(AsInt(p));
  if (k == "TextColor") return SetTextColor(AsColor(p));
  if (k == "Multiline") return static_cast<QLabel*>(widget_)->setWordWrap(AsBool(p));
  // A false value changes nothing, since a new label is not selectable.
  if (k == "Selectable") {
    if (AsBool(p)) static_cast<QLabel*>(widget_)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return;
  }
  if (k == "Transparent") return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ TextField

QWidget* TextField::MakeWidget(QWidget* parent) {
  auto* e = new QLineEdit(parent);
  // textEdited comes for typing only and not for setText, so TextChange means a change by the
  // user.
  QObject::connect(e, &QLineEdit::textEdited, [this]() { FromUser(*this, "TextChange"); });
  return e;
}
// The cast is unchecked and holds only for a plain TextField. TextArea builds on TextField but has
// a QTextEdit, so it needs its own versions of the methods using LE, and code shared by both tests
// the widget with qobject_cast.
static QLineEdit* LE(QWidget* w) { return static_cast<QLineEdit*>(w); }
std::string TextField::Text() const { return LE(widget_)->text().toStdString(); }
void TextField::SetText(const std::string& t) {
  SilentScope s(*this);
  LE(widget_)->setText(QS(t));
}
void TextField::SetTextColor(Color c) {
  textColor_ = c;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Text, QC(c));
  widget_->setPalette(pal);
}
void TextField::SetBackColor(Color c) {
  backColor_ = c;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Base, QC(c));
  widget_->setPalette(pal);
}
bool TextField::ReadOnly() const { return LE(widget_)->isReadOnly(); }
void TextField::SetReadOnly(bool r) { LE(widget_)->setReadOnly(r); }
// With a selection the cursor may stand at either end of it, so the selection's start is asked
// for; without one Qt gives -1 as that start, and the cursor position is used.
int TextField::SelStart() const {
  auto* e = LE(widget_);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TextField::SetSelStart(int s) { LE(widget_)->setCursorPosition(s); }
int TextField::SelLength() const { return LE(widget_)->selectionLength(); }
// Selects from the present start, so SelStart has to be set first; setting it afterwards would
// drop the selection again.
void TextField::SetSelLength(int n) {
  auto* e = LE(widget_);
  int start = SelStart();
  e->setSelection(start, n);
}
std::string TextField::SelText() const { return LE(widget_)->selectedText().toStdString(); }
// Replaces the selected text, or inserts at the cursor when nothing is selected.
void TextField::SetSelText(const std::string& t) {
  SilentScope s(*this);
  LE(widget_)->insert(QS(t));
}
// Serves text areas too, so it tries both widget types; the cast that doesn't fit gives null.
void TextField::SelectAll() {
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->selectAll();
  if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->selectAll();
}

// Text areas pass their keys on to this method, hence the tests of the widget type. A setting that
// only one type has is taken without effect for the other.
void TextField::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Text") return SetText(AsText(p));
  if (k == "TextColor") return SetTextColor(AsColor(p));
  if (k == "BackColor") return SetBackColor(AsColor(p));
  if (k == "ReadOnly") return SetReadOnly(AsBool(p));
  if (k == "Alignment" || k == "TextAlign") {
    int a = AsInt(p);
    // 2 is centred, 3 is right, and the rest, 1 included, are left.
    Qt::Alignment h = a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft;
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setAlignment(h | Qt::AlignVCenter);
    if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->setAlignment(h);
    return;
  }
  if (k == "Border") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setFrame(AsBool(p));
    if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->setFrameShape(AsBool(p) ? QFrame::StyledPanel : QFrame::NoFrame);
    return;
  }
  if (k == "Password") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setEchoMode(AsBool(p) ? QLineEdit::Password : QLineEdit::Normal);
    return;
  }
  if (k == "LimitText") {
    // 0 or less means no limit and puts back 32767, the length a QLineEdit starts with.
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setMaxLength(AsInt(p) > 0 ? AsInt(p) : 32767);
    return;
  }
  if (k == "CueText") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setPlaceholderText(QS(AsText(p)));
    return;
  }
  if (k == "AcceptTabs") {
    // A QTextEdit types tabs itself once Tab no longer changes the focus. A QLineEdit has no such
    // switch, so the wish is left as a property on the widget, which ControlFilter reads when Tab
    // is pressed.
    if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->setTabChangesFocus(!AsBool(p));
    if (qobject_cast<QLineEdit*>(widget_)) widget_->setProperty("acceptTabs", AsBool(p));
    return;
  }
  // Accepted without effect, so a layout that names them does not end in the unknown-property
  // exception. TextArea handles its scroll bar keys before they get here.
  if (k == "Format" || k == "Mask" || k == "AutomaticallyCheckSpelling" || k == "Multiline" ||
      k == "ScrollbarHorizontal" || k == "ScrollbarVertical" || k == "Styled" || k == "HideSelection")
    return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ TextArea

static QTextEdit* TE(QWidget* w) { return static_cast<QTextEdit*>(w); }

QWidget* TextArea::MakeWidget(QWidget* parent) {
  auto* t = new QTextEdit(parent);
  // Pasted or dropped text comes in as plain text, without fonts or colours of its own.
  t->setAcceptRichText(false);
  t->setTabChangesFocus(true);
  // QTextEdit sends this signal for changes by code as well as by typing, so Silent() has to tell
  // the two apart.
  QObject::connect(t, &QTextEdit::textChanged, [this]() {
    if (!Silent()) FromUser(*this, "TextChange");
  });
  return t;
}
// The document has a default font of its own, which is set to the widget's so that the text
// follows each font change.
void TextArea::ApplyFont() {
  Control::ApplyFont();
  if (widget_) TE(widget_)->document()->setDefaultFont(widget_->font());
}
std::string TextArea::Text() const { return TE(widget_)->toPlainText().toStdString(); }
void TextArea::SetText(const std::string& t) {
  SilentScope s(*this);
  TE(widget_)->setPlainText(QS(t));
}
// Works on a copy of the cursor moved to the end, so a selection elsewhere in the text is not
// replaced.
void TextArea::AppendText(const std::string& t) {
  SilentScope s(*this);
  QTextCursor c = TE(widget_)->textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(QS(t));
}
void TextArea::SetTextColor(Color c) {
  textColor_ = c;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Text, QC(c));
  widget_->setPalette(pal);
}
void TextArea::SetBackColor(Color c) {
  backColor_ = c;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Base, QC(c));
  widget_->setPalette(pal);
}
bool TextArea::ReadOnly() const { return TE(widget_)->isReadOnly(); }
void TextArea::SetReadOnly(bool r) { TE(widget_)->setReadOnly(r); }
int TextArea::SelStart() const { return TE(widget_)->textCursor().selectionStart(); }
// characterCount includes the closing paragraph mark, so the last valid position is one less:
// "abc" counts 4 and allows 0 to 3. Qt refuses a position outside the document, so it is brought
// into range first.
void TextArea::SetSelStart(int s) {
  QTextCursor c = TE(widget_)->textCursor();
  c.setPosition(std::clamp(s, 0, int(TE(widget_)->document()->characterCount()) - 1));
  TE(widget_)->setTextCursor(c);
}
int TextArea::SelLength() const {
  QTextCursor c = TE(widget_)->textCursor();
  return c.selectionEnd() - c.selectionStart();
}
// Sets the anchor at the present start and moves the caret to the end. In "abcdef" with start 2, a
// length of 3 selects positions 2 to 5, and 100 is cut to the text's end at 6.
void TextArea::SetSelLength(int n) {
  QTextCursor c = TE(widget_)->textCursor();
  int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + n, 0, int(TE(widget_)->document()->characterCount()) - 1), QTextCursor::KeepAnchor);
  TE(widget_)->setTextCursor(c);
}
// Qt separates the paragraphs of a selection with U+2029. They become line feeds here, as in
// Text().
std::string TextArea::SelText() const {
  return TE(widget_)->textCursor().selectedText().replace(QChar(0x2029), '\n').toStdString();
}
void TextArea::SetSelText(const std::string& t) {
  SilentScope s(*this);
  TE(widget_)->textCursor().insertText(QS(t));
}
// The unit is that of the scroll bar, which a QTextEdit counts in pixels and not in lines. A value
// read here can be handed back to SetScrollPosition unchanged.
int TextArea::ScrollPosition() const { return TE(widget_)->verticalScrollBar()->value(); }
void TextArea::SetScrollPosition(int line) { TE(widget_)->verticalScrollBar()->setValue(line); }
void TextArea::ApplyProp(const Prop& p) {
  if (p.key == "ScrollbarHorizontal") {
    // A horizontal scroll bar makes sense only for lines that are not wrapped, so this one
    // property decides both.
    TE(widget_)->setLineWrapMode(AsBool(p) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    return;
  }
  if (p.key == "ScrollbarVertical") {
    TE(widget_)->setVerticalScrollBarPolicy(AsBool(p) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return;
  }
  if (p.key == "Multiline") return;
  TextField::ApplyProp(p);
}

// ------------------------------------------------------------------ SpellCheckTextArea

namespace {

// Holds the living spell-check areas: the constructor adds, the destructor removes, and
// RecheckSpellMarks walks through them. Being a local static, the list exists from its first use
// on.
std::vector<SpellCheckTextArea*>& SpellAreas() {
  static std::vector<SpellCheckTextArea*> areas;
  return areas;
}

// "Cu&t" -> "cut": window items carry their menu captions.
std::string CommandName(const std::string& caption) {
  std::string out;
  for (char ch : caption)
    if (ch != '&') out += char(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

// The marks of one area: each a cursor selecting a marked word. Cursors follow
// edits of the document, so marks stay on their words while the text changes.
struct SpellCheckTextArea::Marks : public QObject {
  // Null until the area's MakeWidget has run; RecheckSpellMarks skips the area until then.
  QTextEdit* edit = nullptr;
  QList<QTextCursor> words;
  // A word the user was still typing: checked once the caret leaves it.
  QTextCursor pending;
  // The menu last built.
  QTextCursor menuWord;
  std::vector<std::string> menuItems;
  // The items are laid out as suggestions, then Learn, then what the handler added, and these two
  // numbers are the ends of the first two parts. With three suggestions they are 3 and 4: items 0
  // to 2 replace the word, item 3 learns it and those from 4 on belong to the handler. Without a
  // marked word both are 0.
  int menuSuggestions = 0;
  int menuSpellItems = 0;

  QString Text() const { return edit->document()->toPlainText(); }

  // Drops the cursors whose word has been deleted, which leaves them without a selection, and
  // colours the rest. Extra selections change only the display, so marks touch neither the text
  // nor the undo history.
  void Show() {
    QList<QTextEdit::ExtraSelection> shown;
    QList<QTextCursor> kept;
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(Qt::red);
    f.setForeground(QColor(204, 0, 0));
    for (const QTextCursor& c : words) {
      if (!c.hasSelection()) continue;
      kept.append(c);
      shown.append({c, f});
    }
    words = kept;
    edit->setExtraSelections(shown);
  }

  void Mark(const WordSpan& w) {
    QTextCursor c(edit->document());
    c.setPosition(w.start);
    c.setPosition(w.end(), QTextCursor::KeepAnchor);
    words.append(c);
  }

  // Drops the marks that overlap or touch [from, to].
  void Unmark(int from, int to) {
    // Both ends count: a mark on 4 to 8 goes when 8 to 10 changes, because letters typed right
    // next to a word may become part of it.
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&](const QTextCursor& c) { return c.selectionStart() <= to && c.selectionEnd() >= from; }),
                words.end());
  }

  // Checks the words of [from, to); the one the caret is in waits.
  void CheckRange(int from, int to, int caret) {
    QString text = Text();
    for (const WordSpan& w : SpellWords(text, from, to)) {
      // A caret touching either end counts as inside, as the next letter would still continue the
      // word. CheckAll passes -1, which lies in no word, so there nothing waits.
      if (caret >= w.start && caret <= w.end()) {
        // Only the word's start is kept. Finish looks up the word around it again, since it may
        // have grown or shrunk by then.
        pending = QTextCursor(edit->document());
        pending.setPosition(w.start);
        continue;
      }
      if (!SpellChecker::Check(text.mid(w.start, w.length).toStdString())) Mark(w);
    }
  }

  // Checks the whole text afresh, the word under the caret included. Old marks are cleared first,
  // or words would be marked twice.
  void CheckAll() {
    words.clear();
    pending = QTextCursor();
    CheckRange(0, -1, -1);
    Show();
  }

  // The document changed at `pos`; by the user, the finished words around it
  // are checked, otherwise only the stale marks go.
  void Edited(int pos, int added, bool byUser) {
    // The changed range is widened to whole words before it is checked. Typing s after "cat"
    // reports position 3 with 1 added; a moves back to 0 and b stays at 4, so "cats" is judged as
    // a whole. The clamps keep both ends inside the text even when the reported change reaches
    // past it.
    KeepCursorsAlive();
    QString text = Text();
    int n = int(text.size());
    int a = std::clamp(pos, 0, n), b = std::clamp(pos + added, 0, n);
    while (a > 0 && IsSpellWordChar(text[a - 1])) --a;
    while (b < n && IsSpellWordChar(text[b])) ++b;
    Unmark(a, b);
    if (byUser) CheckRange(a, b, edit->textCursor().position());
    else pending = QTextCursor();  // text from code waits until it is asked for
    Show();
  }

  // A document being cleared (a text set from code) reports its change while
  // it holds its cursors aside: a cursor freed now would stay in its list and
  // be written to when the document goes. Copies share the cursors and keep
  // them alive until the event loop runs again.
  QList<QTextCursor> retired;
  void KeepCursorsAlive() {
    // The timer is started only for the first entry, so one timer clears everything gathered until
    // the event loop runs. It is tied to this object and does not run once the marks are gone.
    if (retired.isEmpty()) QTimer::singleShot(0, this, [this]() { retired.clear(); });
    retired.append(words);
    retired.append(pending);
    retired.append(menuWord);
  }

  // Checks the word that was waiting, once the caret has left it (or always).
  void Finish(bool always) {
    // Called with false whenever the caret moves and with true when the area loses the focus. The
    // pending cursor moves with the text, and if no word is left at its place, the waiting ends.
    // The old mark is taken off before the check so that a word never carries two.
    if (pending.isNull()) return;
    QString text = Text();
    WordSpan w;
    if (!SpellWordAt(text, pending.position(), w)) {
      pending = QTextCursor();
      return;
    }
    int caret = edit->textCursor().position();
    if (!always && caret >= w.start && caret <= w.end()) return;
    pending = QTextCursor();
    Unmark(w.start, w.end());
    if (!SpellChecker::Check(text.mid(w.start, w.length).toStdString())) Mark(w);
    Show();
  }

  // Only takes marks away, from words the checker now accepts, for instance after one was learned.
  // Words without a mark are not looked at.
  void Recheck() {
    words.erase(std::remove_if(words.begin(), words.end(),
                               [](const QTextCursor& c) {
                                 return SpellChecker::Check(c.selectedText().toStdString());
                               }),
                words.end());
    Show();
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) Finish(true);
    return false;
  }
};

// Goes through all living areas, so a change in the accepted words shows in each of them and not
// only where it was made.
void RecheckSpellMarks() {
  for (SpellCheckTextArea* area : SpellAreas())
    if (area->marks_->edit) area->marks_->Recheck();
}

SpellCheckTextArea::SpellCheckTextArea(Window& w, std::string name)
    : TextArea(w, std::move(name), Kind::SpellCheckTextArea), marks_(std::make_unique<Marks>()) {
  SpellAreas().push_back(this);
}

// Runs before Control's destructor, so the widget still exists while the marks are taken off it.
// Leaving the list keeps RecheckSpellMarks from reaching an area whose marks are gone.
SpellCheckTextArea::~SpellCheckTextArea() {
  SpellChecker::RemoveField(this);
  auto& areas = SpellAreas();
  areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
  // The marks go first: their connections to the widget, which lives a little
  // longer, go with them.
  if (marks_->edit) marks_->edit->setExtraSelections({});
  marks_.reset();
}

// The marks object is the context of these connections, so resetting marks_ ends them. The
// document sends its own signals, which blocking the widget's does not stop; Edited therefore also
// hears of changes by code and is told by Silent() which kind it is.
QWidget* SpellCheckTextArea::MakeWidget(QWidget* parent) {
  QWidget* w = TextArea::MakeWidget(parent);
  QTextEdit* t = TE(w);
  Marks* m = marks_.get();
  m->edit = t;
  t->installEventFilter(m);
  t->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(t->document(), &QTextDocument::contentsChange, m,
                   [this, m](int pos, int, int added) { m->Edited(pos, added, !Silent()); });
  QObject::connect(t, &QTextEdit::cursorPositionChanged, m, [this, m]() {
    if (!Silent()) m->Finish(false);
  });
  QObject::connect(t, &QTextEdit::customContextMenuRequested, m, [this](const QPoint& p) {
    Guarded([this, p]() {
      PopUpMenu(p.x(), p.y());
      return false;
    });
  });
  return w;
}

void SpellCheckTextArea::CheckSpelling() { marks_->CheckAll(); }

std::vector<std::string> SpellCheckTextArea::MarkedWords() const {
  // Sorted by place in the text, because marks are added in the order in which words were checked.
  // The copy leaves the marks' own list as it is.
  QList<QTextCursor> words = marks_->words;
  std::sort(words.begin(), words.end(),
            [](const QTextCursor& a, const QTextCursor& b) { return a.selectionStart() < b.selectionStart(); });
  std::vector<std::string> out;
  for (const QTextCursor& c : words)
    if (c.hasSelection()) out.push_back(c.selectedText().toStdString());
  return out;
}

// Fills the menu for a text position and notes its layout in the marks, where ChooseContextItem
// reads it; so the two must be called in this order. A position at either edge of a marked word
// still belongs to it. Returns false when the handler doesn't want a menu or nothing was put in
// it.
bool SpellCheckTextArea::BuildContextMenu(int position, ContextMenu& menu, int x, int y) {
  Marks& m = *marks_;
  m.menuWord = QTextCursor();
  m.menuSuggestions = 0;
  for (const QTextCursor& c : m.words) {
    if (!c.hasSelection() || position < c.selectionStart() || position > c.selectionEnd()) continue;
    m.menuWord = c;
    std::string word = c.selectedText().toStdString();
    // A read-only text takes no replacement; learning the word is still useful.
    if (!ReadOnly()) {
      for (const std::string& s : SpellChecker::Suggest(word)) {
        menu.Append(s);
        ++m.menuSuggestions;
      }
    }
    menu.Append("Learn");
    break;
  }
  m.menuSpellItems = int(menu.Items().size());
  bool show = true;
  if (IsWired("SpellChecker_ConstructContextualMenu")) {
    EventArgs a;
    a.menu = &menu;
    a.x = x;
    a.y = y;
    show = Fire("SpellChecker_ConstructContextualMenu", a);
  }
  // Copied after the handler has run, so the indexes also cover the items it added.
  m.menuItems = menu.Items();
  return show && !m.menuItems.empty();
}

// The index counts all items of the menu last built, separators given as "-" included. The
// spelling items are handled here; the others go to the ContextualMenuAction handler first.
void SpellCheckTextArea::ChooseContextItem(int index) {
  Marks& m = *marks_;
  if (index < 0 || index >= int(m.menuItems.size())) return;
  const std::string item = m.menuItems[size_t(index)];
  if (index < m.menuSpellItems) {
    QTextCursor word = m.menuWord;
    // The cursor has followed the text since the menu was built, so an empty selection means the
    // word has gone and there is nothing to replace or learn.
    if (!word.hasSelection()) return;
    if (index < m.menuSuggestions) {
      // The insertion replaces the selected word. It is not silent, so it counts as an edit by the
      // user: the new word is checked and TextChange fires.
      word.insertText(QS(item));
      TE(widget_)->setTextCursor(word);
    } else {
      SpellChecker::Learn(word.selectedText().toStdString());
    }
    return;
  }
  EventArgs a;
  a.text = item;
  if (Fire("ContextualMenuAction", a)) return;
  // The window's Edit items need no handler of their own.
  std::string command = CommandName(item);
  QTextCursor c = TE(widget_)->textCursor();
  // In a read-only area cut still copies but removes nothing. Without a selection the clipboard
  // keeps what it had.
  if (command == "copy" || command == "cut") {
    if (c.hasSelection()) SetClipboardText(SelText());
    if (command == "cut" && !ReadOnly()) c.removeSelectedText();
  } else if (command == "paste" && !ReadOnly()) {
    c.insertText(QS(ClipboardText()));
  }
}

// vx and vy are in the viewport's coordinates, which cursorForPosition expects, while the handler
// gets the point in the area's own.
void SpellCheckTextArea::PopUpMenu(int vx, int vy) {
  QTextEdit* t = TE(widget_);
  QPoint vp(vx, vy);
  QPoint at = t->viewport()->mapTo(t, vp);
  ContextMenu menu;
  if (!BuildContextMenu(t->cursorForPosition(vp).position(), menu, at.x(), at.y())) return;
  QMenu popup(t);
  const auto& items = menu.Items();
  for (int i = 0; i < int(items.size()); ++i) {
    // Sets the suggestions, Learn and the handler's items apart. With three suggestions the lines
    // come before items 3 and 4; the test for i > 0 avoids one at the top when a part is empty.
    if (i > 0 && (i == marks_->menuSuggestions || i == marks_->menuSpellItems)) popup.addSeparator();
    if (items[size_t(i)] == "-") {
      popup.addSeparator();
      continue;
    }
    // The item's index travels with the action, because the separators shift the actions' own
    // positions.
    popup.addAction(QS(items[size_t(i)]))->setData(i);
  }
  if (QAction* chosen = popup.exec(t->viewport()->mapToGlobal(vp))) ChooseContextItem(chosen->data().toInt());
}

// ------------------------------------------------------------------ ListBox

namespace {

class ListWidget : public QTreeWidget {
 public:
  // A tree widget used as a flat list, which lets wired handlers paint its cells and passes
  // dropped text to its ListBox.
  ListWidget(ListBox& box, QWidget* parent) : QTreeWidget(parent), box_(box) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QTreeWidget::paintEvent(e);
    // The area below the last row is painted by the cell-background handler too.
    if (!box_.IsWired("CellBackgroundPaint")) return;
    int rowH = box_.DefaultRowHeight();
    int y = 0;
    if (topLevelItemCount() > 0) {
      QRect last = visualItemRect(topLevelItem(topLevelItemCount() - 1));
      y = last.bottom() + 1;
      if (last.isEmpty()) y = 0;
    }
    QPainter p(viewport());
    // The empty rows are numbered on from the last real one, so a pattern such as stripes
    // continues. With 3 rows of 20 pixels in a viewport of 100, rows 3 and 4 are painted at y 60
    // and 80.
    int row = topLevelItemCount();
    while (y < viewport()->height()) {
      int x = 0;
      for (int c = 0; c < std::max(1, columnCount()); ++c) {
        int w = header()->sectionSize(c);
        // The last column is painted up to the right edge, so no strip beside it is left without a
        // background. drawRow does the same for the real rows.
        if (c == columnCount() - 1) w = std::max(w, viewport()->width() - x);
        // The handler draws with the cell's corner as its origin. Saving and restoring undoes that
        // shift, the clip and whatever else was changed in the painter before the next cell.
        p.save();
        p.translate(x, y);
        p.setClipRect(0, 0, w, rowH);
        Graphics g(&p, w, rowH);
        EventArgs a;
        a.g = &g;
        a.row = row;
        a.column = c;
        FromUser(box_, "CellBackgroundPaint", a);
        p.restore();
        x += w;
      }
      y += rowH;
      ++row;
    }
  }
  // Owner-drawn rows are drawn cell by cell by the handlers alone, without the
  // style's row and selection painting underneath or on top.
  void drawRow(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    if (!box_.IsWired("CellBackgroundPaint")) return QTreeWidget::drawRow(p, opt, index);
    for (int c = 0; c < std::max(1, columnCount()); ++c) {
      QModelIndex cell = index.siblingAtColumn(c);
      QStyleOptionViewItem o = opt;
      o.rect = visualRect(cell);
      if (c == columnCount() - 1) o.rect.setRight(std::max(o.rect.right(), viewport()->width() - 1));
      itemDelegate()->paint(p, o, cell);
    }
  }
  // A drag carries the first column's text of the first dragged row. The lists read plain text in
  // dropEvent, so this is what another one receives.
  QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
    auto* m = new QMimeData;
    if (!items.isEmpty()) m->setText(items.first()->text(0));
    return m;
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData()->hasText() && e->source() != this) e->acceptProposedAction();
    else QTreeWidget::dragEnterEvent(e);
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (e->mimeData()->hasText() && e->source() != this) e->acceptProposedAction();
    else QTreeWidget::dragMoveEvent(e);
  }
  // The handler gets the text and Qt's number for the drop action. Its return value is not used:
  // the drop is accepted once the handler has run.
  void dropEvent(QDropEvent* e) override {
    if (e->mimeData()->hasText() && box_.IsWired("DropObject")) {
      EventArgs a;
      a.text = e->mimeData()->text().toStdString();
      a.action = int(e->dropAction());
      FromUser(box_, "DropObject", a);
      e->acceptProposedAction();
      return;
    }
    e->ignore();
  }
  void resizeEvent(QResizeEvent* e) override {
    QTreeWidget::resizeEvent(e);
    // Percentages and stars depend on the viewport's width, so the same description is worked out
    // again for the new size.
    box_.SetColumnWidths(box_.ColumnWidths());
  }

 private:
  ListBox& box_;
};

}  // namespace

class ListDelegate : public QStyledItemDelegate {
 public:
  // Draws a cell of the list through its handlers where they are wired, and otherwise as Qt does
  // with the column's alignment.
  ListDelegate(ListBox& box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    // 2 is centred and 3 is right, as in text fields; other values leave the alignment Qt chose.
    switch (box_.ColumnAlignment(index.column())) {
      case 2: o->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter; break;
      case 3: o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter; break;
      default: break;
    }
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    bool bg = box_.IsWired("CellBackgroundPaint");
    bool tx = box_.IsWired("CellTextPaint");
    if (!bg && !tx) return QStyledItemDelegate::paint(p, option, index);
    QRect r = option.rect;
    p->save();
    p->translate(r.topLeft());
    p->setClipRect(0, 0, r.width(), r.height());
    Graphics g(p, r.width(), r.height());
    EventArgs a;
    a.g = &g;
    a.row = index.row();
    a.column = index.column();
    bool bgDone = bg && FromUser(box_, "CellBackgroundPaint", a);
    if (!bgDone && !bg) {
      p->restore();
      QStyleOptionViewItem o = option;
      QStyledItemDelegate::paint(p, o, index);
      return;
    }
    std::string text = index.data().toString().toStdString();
    QFontMetrics fm(option.font);
    // drawText wants the baseline and not the top. In a cell 20 high with ascent 12 and descent 3,
    // y is (20 + 12 - 3) / 2 = 14, which centres the text within the row.
    int x = 2, y = (r.height() + fm.ascent() - fm.descent()) / 2;
    a.x = x;
    a.y = y;
    bool textDone = tx && FromUser(box_, "CellTextPaint", a);
    if (!textDone) {
      p->setFont(option.font);
      // The background handler drew with the same Graphics, so the colour it left there is the
      // text's. It can thus choose a light text for a dark background.
      p->setPen(QColor(g.ForeColor().Red(), g.ForeColor().Green(), g.ForeColor().Blue()));
      // Leaves 2 pixels free on each side; a longer text ends in dots.
      p->drawText(x, y, fm.elidedText(QString::fromStdString(text), Qt::ElideRight, r.width() - 4));
    }
    p->restore();
  }

 private:
  ListBox& box_;
};

static QTreeWidget* TW(QWidget* w) { return static_cast<QTreeWidget*>(w); }

QWidget* ListBox::MakeWidget(QWidget* parent) {
  auto* t = new ListWidget(*this, parent);
  t->setRootIsDecorated(false);
  t->setItemsExpandable(false);
  // Lets Qt measure one row for all, which keeps long lists quick. DefaultRowHeight likewise takes
  // the first row's height for every row.
  t->setUniformRowHeights(true);
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setAllColumnsShowFocus(true);
  t->header()->setStretchLastSection(true);
  t->setItemDelegate(new ListDelegate(*this, t));
  QObject::connect(t, &QTreeWidget::itemSelectionChanged, [this]() {
    if (!Silent()) FromUser(*this, "Change");
  });
  QObject::connect(t, &QTreeWidget::itemDoubleClicked, [this]() { FromUser(*this, "DoubleClick"); });
  t->header()->setSectionsClickable(true);
  QObject::connect(t->header(), &QHeaderView::sectionClicked, [this](int column) {
    Guarded([this, column]() {
      // A click on the column already sorted upwards turns it round, and any other click sorts
      // upwards. sortColumn_ must still hold the former column here, so it is set only afterwards.
      SetColumnSortDirection(column, sortColumn_ == column && ColumnSortDirection(column) > 0 ? -1 : 1);
      sortColumn_ = column;
      Sort();
      return false;
    });
  });
  QObject::connect(t, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int column) {
    EventArgs a;
    a.row = TW(widget_)->indexOfTopLevelItem(item);
    a.column = column;
    FromUser(*this, "CellClick", a);
  });
  return t;
}

void ListBox::SetColumnCount(int n) {
  // A list has at least one column. The widths are shared out again, as a changed number of
  // columns changes the shares.
  columns_ = std::max(1, n);
  TW(widget_)->setColumnCount(columns_);
  ApplyWidths();
}

void ListBox::SetColumnWidths(const std::string& w) {
  widths_ = w;
  ApplyWidths();
}

// Reads a list such as "50, 20%, *": pixels, a share of the total, and a star for what is left. In
// a viewport of 300 that gives 50, 60 and 190. A fourth column without an entry counts as a star,
// and the two then get 95 each. Blanks are ignored, and before the viewport has a width the
// control's own is used.
void ListBox::ApplyWidths() {
  auto* t = TW(widget_);
  int total = t->viewport()->width() > 0 ? t->viewport()->width() : width_;
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : widths_) {
    if (ch == ',') {
      parts.push_back(cur);
      cur.clear();
    } else if (ch != ' ') {
      cur += ch;
    }
  }
  if (!widths_.empty()) parts.push_back(cur);
  std::vector<int> widths(columns_, -1);
  int used = 0, stars = 0;
  for (int c = 0; c < columns_; ++c) {
    std::string s = c < int(parts.size()) ? parts[c] : "*";
    if (s.empty() || s == "*") {
      ++stars;
      continue;
    }
    double v = atof(s.c_str());
    widths[c] = s.back() == '%' ? int(total * v / 100.0) : int(v);
    used += widths[c];
  }
  // Never negative, so stars get 0 when the fixed columns already fill the list.
  int rest = std::max(0, total - used);
  for (int c = 0; c < columns_; ++c) {
    // The division may leave some pixels over, as 100 between three stars gives 33 each. The
    // header stretches its last section, which takes them up.
    if (widths[c] < 0) widths[c] = stars ? rest / stars : 0;
    t->header()->resizeSection(c, widths[c]);
  }
}

void ListBox::SetHasHeading(bool h) {
  hasHeading_ = h;
  TW(widget_)->setHeaderHidden(!h);
}
std::string ListBox::Heading(int column) const {
  auto* hi = TW(widget_)->headerItem();
  return hi ? hi->text(column).toStdString() : "";
}
void ListBox::SetHeading(int column, const std::string& text) {
  if (column < 0) return;
  TW(widget_)->headerItem()->setText(column, QS(text));
}

int ListBox::ListCount() const { return TW(widget_)->topLevelItemCount(); }
void ListBox::AddRow(const std::string& text) { AddRow(std::vector<std::string>{text}); }
void ListBox::AddRow(const std::vector<std::string>& cells) {
  SilentScope s(*this);
  // An item made with the tree as its parent adds itself at the end and belongs to the tree. The
  // change is silent, so filling a list runs no Change handler.
  auto* item = new QTreeWidgetItem(TW(widget_));
  for (size_t i = 0; i < cells.size(); ++i) item->setText(int(i), QS(cells[i]));
}
void ListBox::InsertRow(int row, const std::string& text) {
  SilentScope s(*this);
  auto* item = new QTreeWidgetItem();
  item->setText(0, QS(text));
  // A row past the end is added at the end and a negative one at the top.
  TW(widget_)->insertTopLevelItem(std::clamp(row, 0, ListCount()), item);
}
void ListBox::RemoveRow(int row) {
  SilentScope s(*this);
  // Taking an item out of the tree hands it to the caller, so it has to be deleted here. Rows that
  // don't exist are ignored.
  if (row >= 0 && row < ListCount()) delete TW(widget_)->takeTopLevelItem(row);
}
void ListBox::DeleteAllRows() {
  SilentScope s(*this);
  TW(widget_)->clear();
}
std::string ListBox::Cell(int row, int column) const {
  auto* item = TW(widget_)->topLevelItem(row);
  // A row that doesn't exist reads as empty text.
  return item ? item->text(column).toStdString() : "";
}
void ListBox::SetCell(int row, int column, const std::string& text) {
  SilentScope s(*this);
  if (auto* item = TW(widget_)->topLevelItem(row)) item->setText(column, QS(text));
}
// Gives -1 when nothing is selected, and with several selected rows the first that Qt lists.
int ListBox::ListIndex() const {
  auto sel = TW(widget_)->selectedItems();
  return sel.isEmpty() ? -1 : TW(widget_)->indexOfTopLevelItem(sel.first());
}
// Clearing and selecting would each report a change, so both are silent and Change fires once
// afterwards. It fires even if the row was already selected, and a row that doesn't exist, such as
// -1, just clears the selection.
void ListBox::SetListIndex(int row) {
  {
    SilentScope s(*this);
    auto* t = TW(widget_);
    t->clearSelection();
    if (auto* item = t->topLevelItem(row)) {
      item->setSelected(true);
      t->setCurrentItem(item);
    }
  }
  Fire("Change");
}
bool ListBox::Selected(int row) const {
  auto* item = TW(widget_)->topLevelItem(row);
  return item && item->isSelected();
}
int ListBox::ColumnSortDirection(int c) const {
  auto it = sortDir_.find(c);
  return it == sortDir_.end() ? 0 : it->second;
}
void ListBox::SetColumnSortDirection(int c, int dir) { sortDir_[c] = dir; }
int ListBox::ColumnAlignment(int column) const {
  auto it = columnAlign_.find(column);
  return it == columnAlign_.end() ? 0 : it->second;
}
void ListBox::SetColumnAlignment(int column, int align) {
  columnAlign_[column] = align;
  Refresh();
}

// Sorts row numbers first and moves the items only afterwards, because CompareRows handlers and
// Cell read the rows at their old places during the comparison. The cells b, c, a give the order
// 2, 0, 1. Equal rows keep their order; sorting downwards turns the comparison round instead of
// the result, so that holds there too.
void ListBox::Sort() {
  if (sortColumn_ < 0) return;
  int col = sortColumn_;
  int dir = ColumnSortDirection(col) < 0 ? -1 : 1;
  int n = ListCount();
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  auto less = [&](int a, int b) {
    EventArgs args;
    args.row = a;
    args.row2 = b;
    args.column = col;
    int r;
    if (IsWired("CompareRows") && Fire("CompareRows", args)) {
      // The handler answers in result: below 0 when row comes before row2, 0 when they are equal
      // and above 0 when it comes after. If it returns false, the cells' texts are compared
      // without regard to case.
      r = args.result;
    } else {
      r = QString::compare(QS(Cell(a, col)), QS(Cell(b, col)), Qt::CaseInsensitive);
    }
    return dir > 0 ? r < 0 : r > 0;
  };
  std::stable_sort(order.begin(), order.end(), less);
  // Taking out the items changes the selection, which must not reach the Change handler.
  SilentScope s(*this);
  auto* t = TW(widget_);
  std::vector<QTreeWidgetItem*> items;
  for (int i = 0; i < n; ++i) items.push_back(t->topLevelItem(i));
  while (t->topLevelItemCount()) t->takeTopLevelItem(0);
  for (int i : order) t->addTopLevelItem(items[i]);
}

void ListBox::SetMouseCursor(int c) {
  cursor_ = c;
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::WaitCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
  // 0 is the arrow, 1 the wait cursor, 2 the pointing hand and 3 the text cursor. A number outside
  // is moved to the nearest of these, while cursor_ keeps what was given.
  widget_->setCursor(shapes[std::clamp(c, 0, 3)]);
}
// The height of a real row when there is one laid out, else an estimate from the font. It stays
// above 0, which the loop over the empty rows in paintEvent needs to come to an end.
int ListBox::DefaultRowHeight() const {
  auto* t = TW(widget_);
  if (t->topLevelItemCount() > 0) {
    int h = t->visualItemRect(t->topLevelItem(0)).height();
    if (h > 0) return h;
  }
  return QFontMetrics(t->font()).height() + 4;
}
void ListBox::ScrollToRow(int row) {
  if (auto* item = TW(widget_)->topLevelItem(row)) TW(widget_)->scrollToItem(item);
}
PicturePtr ListBox::Render() { return std::make_shared<Picture>(widget_->grab().toImage()); }

void ListBox::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "ColumnCount") return SetColumnCount(AsInt(p));
  if (k == "ColumnWidths") return SetColumnWidths(AsText(p));
  if (k == "HasHeading") return SetHasHeading(AsBool(p));
  if (k == "InitialValue") {
    // Tab-separated headings when the list has a heading, else initial rows.
    std::vector<std::string> rows = SplitRows(AsText(p));
    // Depends on HasHeading having been applied already, so that key must come before
    // InitialValue. With a heading only the first line is used; its empty parts count, so "A\t\tB"
    // names columns 0 and 2 and leaves column 1 blank.
    if (hasHeading_ && !rows.empty()) {
      QStringList heads = QS(rows[0]).split('\t');
      for (int c = 0; c < heads.size(); ++c) SetHeading(c, heads[c].toStdString());
    } else {
      for (auto& r : rows) AddRow(r);
    }
    return;
  }
  if (k == "GridLinesHorizontal" || k == "GridLinesVertical") return;
  if (k == "EnableDrag") {
    TW(widget_)->setDragEnabled(AsBool(p));
    return;
  }
  if (k == "EnableDragReorder") {
    if (AsBool(p)) TW(widget_)->setDragDropMode(QAbstractItemView::InternalMove);
    return;
  }
  if (k == "AcceptTextDrop") {
    // Drops arrive at the viewport in a scroll area, so accepting them on the list alone would not
    // be enough.
    TW(widget_)->setAcceptDrops(AsBool(p));
    TW(widget_)->viewport()->setAcceptDrops(AsBool(p));
    return;
  }
  if (k == "SelectionType") {
    // 1 allows several rows to be selected; other values allow one.
    TW(widget_)->setSelectionMode(AsInt(p) == 1 ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    return;
  }
  if (k == "ScrollbarHorizontal") {
    // Without one, columns wider than the list are cut at its right edge.
    TW(widget_)->setHorizontalScrollBarPolicy(AsBool(p) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return;
  }
  if (k == "ScrollBarVertical" || k == "DefaultRowHeight" || k == "_ScrollWidth" ||
      k == "HeadingIndex" || k == "Hierarchical" || k == "RequiresSelection" || k == "ColumnsResizable" ||
      k == "AutoHideScrollbars" || k == "Border")
    return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ PopupMenu

static QComboBox* CB(QWidget* w) { return static_cast<QComboBox*>(w); }

QWidget* PopupMenu::MakeWidget(QWidget* parent) {
  auto* c = new QComboBox(parent);
  // activated comes only when the user picks a row. SetListIndex therefore fires Change itself,
  // and the two don't add up.
  QObject::connect(c, QOverload<int>::of(&QComboBox::activated), [this]() { FromUser(*this, "Change"); });
  return c;
}
// Builds on the popup menu's widget, so picking a row still fires Change. Typed text is not added
// to the rows, and TextChange skips changes by code, which Qt reports with the same signal.
QWidget* ComboBox::MakeWidget(QWidget* parent) {
  auto* c = static_cast<QComboBox*>(PopupMenu::MakeWidget(parent));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(c, &QComboBox::editTextChanged, [this]() {
    if (!Silent()) FromUser(*this, "TextChange");
  });
  return c;
}
int PopupMenu::ListCount() const { return CB(widget_)->count(); }
// Qt chooses the first row added to an empty box by itself. That is undone here, so nothing is
// chosen until the user or code does it. In an editable box the text in the field is put back, as
// adding a row may overwrite it.
void PopupMenu::AddRow(const std::string& text) {
  SilentScope s(*this);
  auto* c = CB(widget_);
  bool editable = c->isEditable();
  QString keep = c->currentText();
  c->addItem(QS(text));
  if (!editable) c->setCurrentIndex(c->count() == 1 ? -1 : c->currentIndex());
  if (editable) c->setEditText(keep);
}
void PopupMenu::InsertRow(int row, const std::string& text) {
  SilentScope s(*this);
  CB(widget_)->insertItem(row, QS(text));
}
void PopupMenu::RemoveRow(int row) {
  SilentScope s(*this);
  CB(widget_)->removeItem(row);
}
void PopupMenu::DeleteAllRows() {
  SilentScope s(*this);
  CB(widget_)->clear();
}
std::string PopupMenu::List(int row) const { return CB(widget_)->itemText(row).toStdString(); }
int PopupMenu::ListIndex() const { return CB(widget_)->currentIndex(); }
// -1 clears the choice, and rows outside the list are ignored. Unlike ListBox, choosing the row
// that is already current fires nothing. The scope ends before Fire, so the handler runs with
// signals working again.
void PopupMenu::SetListIndex(int row) {
  auto* c = CB(widget_);
  if (row < -1 || row >= c->count()) return;
  if (c->currentIndex() == row) return;
  {
    SilentScope s(*this);
    c->setCurrentIndex(row);
  }
  Fire("Change");
}
std::string PopupMenu::Text() const { return CB(widget_)->currentText().toStdString(); }
// In a box that can't be edited this picks the row with that text, regardless of case, and leaves
// the choice alone when there is none. Change does not fire in either form.
void PopupMenu::SetText(const std::string& t) {
  SilentScope s(*this);
  auto* c = CB(widget_);
  if (c->isEditable()) {
    c->setEditText(QS(t));
  } else {
    int i = c->findText(QS(t), Qt::MatchFixedString);
    if (i >= 0) c->setCurrentIndex(i);
  }
}
void PopupMenu::ApplyProp(const Prop& p) {
  if (p.key == "InitialValue") {
    for (auto& r : SplitRows(AsText(p))) AddRow(r);
    return;
  }
  if (p.key == "ListIndex") {
    // Set without firing Change, unlike SetListIndex, so building a window runs no handler. The
    // row must exist by then, so InitialValue has to come first.
    SilentScope s(*this);
    CB(widget_)->setCurrentIndex(AsInt(p));
    return;
  }
  if (p.key == "Text") return SetText(AsText(p));
  if (p.key == "AutoComplete") {
    // An editable box completes typed text from its rows unless told not to.
    if (CB(widget_)->isEditable() && !AsBool(p)) CB(widget_)->setCompleter(nullptr);
    return;
  }
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ CheckBox

QWidget* CheckBox::MakeWidget(QWidget* parent) {
  auto* c = new QCheckBox(parent);
  // clicked comes for the user's clicks and not for setChecked, so SetValue runs no Action.
  QObject::connect(c, &QCheckBox::clicked, [this]() { FromUser(*this, "Action"); });
  return c;
}
std::string CheckBox::Caption() const { return static_cast<QCheckBox*>(widget_)->text().toStdString(); }
void CheckBox::SetCaption(const std::string& c) { static_cast<QCheckBox*>(widget_)->setText(QS(c)); }
bool CheckBox::Value() const { return static_cast<QCheckBox*>(widget_)->isChecked(); }
void CheckBox::SetValue(bool v) {
  SilentScope s(*this);
  static_cast<QCheckBox*>(widget_)->setChecked(v);
}
void CheckBox::ApplyProp(const Prop& p) {
  if (p.key == "Caption") return SetCaption(AsText(p));
  if (p.key == "Value") return SetValue(AsBool(p));
  if (p.key == "State") {
    // Only state 1 checks the box; other numbers leave it as it is.
    if (AsInt(p) == 1) SetValue(true);
    return;
  }
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ RadioButton

static QRadioButton* RB(QWidget* w) { return static_cast<QRadioButton*>(w); }

QWidget* RadioButton::MakeWidget(QWidget* parent) {
  auto* r = new QRadioButton(parent);
  // Exclusivity is ours, so that code can clear every radio of a group.
  r->setAutoExclusive(false);
  // Qt has already changed the button when this arrives. The change is taken back first, because
  // Select returns at once for a button that is on and would then neither clear the others nor
  // fire Action.
  QObject::connect(r, &QRadioButton::clicked, [this](bool checked) {
    if (!checked) {
      // A click on the selected button leaves it selected and runs nothing.
      SilentScope s(*this);
      RB(widget_)->setChecked(true);
      return;
    }
    {
      SilentScope s(*this);
      RB(widget_)->setChecked(false);
    }
    Guarded([this]() {
      Select(true);
      return false;
    });
  });
  return r;
}
std::string RadioButton::Caption() const { return RB(widget_)->text().toStdString(); }
void RadioButton::SetCaption(const std::string& c) { RB(widget_)->setText(QS(c)); }
bool RadioButton::Value() const { return RB(widget_)->isChecked(); }
// Switching off clears only this button and runs nothing, so a group can be left with none
// selected. Switching on goes through Select, which clears the others and fires Action.
void RadioButton::SetValue(bool v) {
  if (!v) {
    SilentScope s(*this);
    RB(widget_)->setChecked(false);
    return;
  }
  Select(true);
}
// The group is made up of the radio buttons with the same parent. The others are cleared and this
// one set, all silently, before Action fires, so the handler finds the group in its final state. A
// button that is already on fires nothing.
void RadioButton::Select(bool fire) {
  if (Value()) return;
  for (Control* c : window_.Children(parent_)) {
    if (c == this || c->kind() != Kind::RadioButton) continue;
    auto* other = static_cast<RadioButton*>(c);
    SilentScope s(*other);
    RB(other->widget_)->setChecked(false);
  }
  {
    SilentScope s(*this);
    RB(widget_)->setChecked(true);
  }
  if (fire) Fire("Action");
}
void RadioButton::ApplyProp(const Prop& p) {
  if (p.key == "Caption") return SetCaption(AsText(p));
  if (p.key == "Value") {
    // A value from the layout is set directly: no Action runs and the group's other buttons are
    // not touched.
    SilentScope s(*this);
    RB(widget_)->setChecked(AsBool(p));
    return;
  }
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ GroupBox

QWidget* GroupBox::MakeWidget(QWidget* parent) { return new QGroupBox(parent); }
std::string GroupBox::Caption() const { return static_cast<QGroupBox*>(widget_)->title().toStdString(); }
void GroupBox::SetCaption(const std::string& c) { static_cast<QGroupBox*>(widget_)->setTitle(QS(c)); }
void GroupBox::ApplyProp(const Prop& p) {
  if (p.key == "Caption") return SetCaption(AsText(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ Canvas

namespace {
class CanvasWidget : public QWidget {
 public:
  // The widget behind a canvas. Qt calls for painting from its event loop, so the canvas's handler
  // runs guarded here.
  CanvasWidget(Canvas& c, QWidget* parent) : QWidget(parent), c_(c) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Graphics g(&p, width(), height());
    Guarded([&]() {
      c_.PaintContent(g);
      return false;
    });
  }

 private:
  Canvas& c_;
};
}  // namespace

QWidget* Canvas::MakeWidget(QWidget* parent) { return new CanvasWidget(*this, parent); }
void Canvas::SetBackdrop(PicturePtr p) {
  backdrop_ = std::move(p);
  Refresh();
}
void Canvas::SetMouseCursor(int c) {
  cursor_ = c;
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::WaitCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
  widget_->setCursor(shapes[std::clamp(c, 0, 3)]);
}
// The backdrop goes first, so what the Paint handler draws lies on top of it.
void Canvas::PaintContent(Graphics& g) {
  if (backdrop_) g.DrawPicture(*backdrop_, 0, 0);
  EventArgs a;
  a.g = &g;
  Fire("Paint", a);
}
void Canvas::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Backdrop") return SetBackdrop(AsPicture(p));
  if (k == "AcceptFocus") {
    // Lets the canvas take focus by Tab and by click, without which a plain widget gets no key
    // events.
    if (AsBool(p)) widget_->setFocusPolicy(Qt::StrongFocus);
    return;
  }
  if (k == "AcceptTabs" || k == "DoubleBuffer" || k == "EraseBackground") return;
  Control::ApplyProp(p);
}

void ScalingCanvas::SetSourcePicture(PicturePtr p) {
  source_ = std::move(p);
  Refresh();
}
// Replaces the canvas's own painting, so a Backdrop is not drawn here. The source goes under what
// the Paint handler draws.
void ScalingCanvas::PaintContent(Graphics& g) {
  // The source picture is drawn stretched to the canvas's current size.
  if (source_) g.DrawPictureStretched(*source_, 0, 0, g.Width(), g.Height());
  EventArgs a;
  a.g = &g;
  Fire("Paint", a);
}
void ScalingCanvas::ApplyProp(const Prop& p) {
  if (p.key == "SourcePicture") return SetSourcePicture(AsPicture(p));
  Canvas::ApplyProp(p);
}

// ------------------------------------------------------------------ shapes

class ShapeWidget : public QWidget {
 public:
  // One widget class for rectangles, lines and popup arrows. It finds out at each paint which of
  // them its control is and reads the colours and widths from there, so a setter needs only to
  // store a value and call Refresh.
  ShapeWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) { setAttribute(Qt::WA_TransparentForMouseEvents, false); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (auto* r = dynamic_cast<Rectangle*>(&c_)) {
      p.fillRect(rect(), QC(r->fill_));
      if (r->borderWidth_ > 0) {
        p.setPen(QPen(QC(r->topLeft_), r->borderWidth_));
        // A rectangle drawn with a one-pixel pen covers one pixel more than its width and height,
        // so it is made smaller by one to keep the right and bottom edges inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
      }
    } else if (auto* l = dynamic_cast<Line*>(&c_)) {
      p.setPen(QPen(QC(l->color_), l->borderWidth_));
      // The longer side gives the direction, and the line runs through the middle of the other: a
      // widget of 100 by 1 gives a horizontal line at y 0.
      if (width() >= height()) p.drawLine(0, height() / 2, width(), height() / 2);
      else p.drawLine(width() / 2, 0, width() / 2, height());
    } else if (auto* a = dynamic_cast<PopupArrow*>(&c_)) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(palette().color(QPalette::WindowText));
      p.setPen(Qt::NoPen);
      QPolygon tri;
      // 1 points to the left and any other value to the right, with 2 pixels left free around the
      // triangle.
      if (a->facing_ == 1) tri << QPoint(width() - 2, 2) << QPoint(width() - 2, height() - 2) << QPoint(2, height() / 2);
      else tri << QPoint(2, 2) << QPoint(2, height() - 2) << QPoint(width() - 2, height() / 2);
      p.drawPolygon(tri);
    }
  }

 private:
  Control& c_;
};

QWidget* Rectangle::MakeWidget(QWidget* parent) { return new ShapeWidget(*this, parent); }
void Rectangle::SetFillColor(Color c) {
  fill_ = c;
  Refresh();
}
void Rectangle::SetBorderWidth(int w) {
  borderWidth_ = w;
  Refresh();
}
void Rectangle::SetBorderColor(Color c) {
  topLeft_ = bottomRight_ = c;
  Refresh();
}
void Rectangle::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "FillColor") return SetFillColor(AsColor(p));
  if (k == "BorderWidth") return SetBorderWidth(AsInt(p));
  if (k == "TopLeftColor" || k == "BorderColor") {
    topLeft_ = AsColor(p);
    return Refresh();
  }
  if (k == "BottomRightColor") {
    bottomRight_ = AsColor(p);
    return Refresh();
  }
  Control::ApplyProp(p);
}

QWidget* Line::MakeWidget(QWidget* parent) { return new ShapeWidget(*this, parent); }
void Line::SetBorderColor(Color c) {
  color_ = c;
  Refresh();
}
void Line::ApplyProp(const Prop& p) {
  if (p.key == "BorderColor") return SetBorderColor(AsColor(p));
  if (p.key == "BorderWidth") {
    borderWidth_ = AsInt(p);
    return Refresh();
  }
  // Accepted without effect, since the line's course follows from the widget's bounds.
  if (p.key == "X1" || p.key == "X2" || p.key == "Y1" || p.key == "Y2") return;
  Control::ApplyProp(p);
}

QWidget* PopupArrow::MakeWidget(QWidget* parent) { return new ShapeWidget(*this, parent); }
void PopupArrow::SetFacing(int f) {
  facing_ = f;
  Refresh();
}
void PopupArrow::ApplyProp(const Prop& p) {
  if (p.key == "Facing") return SetFacing(AsInt(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ ProgressBar

QWidget* ProgressBar::MakeWidget(QWidget* parent) {
  auto* b = new QProgressBar(parent);
  b->setTextVisible(false);
  // Percent until a Maximum is set. QProgressBar ignores a value outside its range, so a Maximum
  // above 100 has to be set before a value such as 150.
  b->setRange(0, 100);
  b->setValue(0);
  return b;
}
int ProgressBar::Value() const { return static_cast<QProgressBar*>(widget_)->value(); }
void ProgressBar::SetValue(int v) { static_cast<QProgressBar*>(widget_)->setValue(v); }
int ProgressBar::Maximum() const { return static_cast<QProgressBar*>(widget_)->maximum(); }
void ProgressBar::SetMaximum(int m) { static_cast<QProgressBar*>(widget_)->setMaximum(m); }
void ProgressBar::ApplyProp(const Prop& p) {
  if (p.key == "Value") return SetValue(AsInt(p));
  if (p.key == "Maximum") return SetMaximum(AsInt(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ SegmentedControl

QWidget* SegmentedControl::MakeWidget(QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return w;
}
int SegmentedControl::Count() const { return int(segments_.size()); }
void SegmentedControl::AddSegment(const std::string& caption) {
  segments_.push_back(caption);
  Rebuild();
}
std::string SegmentedControl::Segment(int i) const {
  return i >= 0 && i < Count() ? segments_[i] : std::string();
}
// Makes all buttons anew from segments_. takeAt hands over only the layout item, so the button is
// deleted separately. Each button carries its number in the click handler, which stays right
// because every change of the segments comes through here.
void SegmentedControl::Rebuild() {
  auto* l = widget_->layout();
  while (QLayoutItem* it = l->takeAt(0)) {
    delete it->widget();
    delete it;
  }
  for (int i = 0; i < Count(); ++i) {
    auto* b = new QToolButton(widget_);
    b->setText(QS(segments_[i]));
    b->setCheckable(true);
    b->setChecked(i == selected_);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QObject::connect(b, &QToolButton::clicked, [this, i]() {
      Guarded([this, i]() {
        SetSelected(i);
        return false;
      });
    });
    l->addWidget(b);
  }
}
// A click has already flipped the button it hit, and on the selected segment that would switch it
// off, so every button is set again. Action fires with the index in row each time, also when code
// calls this or the segment was selected before. A number no segment has leaves them all off.
void SegmentedControl::SetSelected(int i) {
  selected_ = i;
  auto* l = widget_->layout();
  for (int k = 0; k < l->count(); ++k)
    if (auto* b = qobject_cast<QToolButton*>(l->itemAt(k)->widget())) b->setChecked(k == i);
  EventArgs a;
  a.row = i;
  Fire("Action", a);
}
void SegmentedControl::ApplyProp(const Prop& p) {
  if (p.key == "Segments" || p.key == "Items") {
    // Segment captions separated by line breaks.
    for (auto& s : SplitRows(AsText(p))) segments_.push_back(s);
    Rebuild();
    return;
  }
  // TabStop ends here so that Control does not change the focus policy of the widget that merely
  // holds the buttons.
  if (p.key == "MacControlStyle" || p.key == "TabStop") return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ ImageWell

class ImageWidget : public QWidget {
 public:
  ImageWidget(ImageWell& w, QWidget* parent) : QWidget(parent), w_(w) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!w_.image_) return;
    QPainter p(this);
    // The picture at its own size, centred in the well.
    const QImage& img = w_.image_->image();
    // A picture larger than the well gets a negative offset and is cut evenly: one 140 wide in a
    // well of 100 starts at -20.
    p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
  }

 private:
  ImageWell& w_;
};

QWidget* ImageWell::MakeWidget(QWidget* parent) { return new ImageWidget(*this, parent); }
void ImageWell::SetImage(PicturePtr p) {
  image_ = std::move(p);
  Refresh();
}
void ImageWell::ApplyProp(const Prop& p) {
  if (p.key == "Image" || p.key == "Picture") return SetImage(AsPicture(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ MoviePlayer

namespace {
// Starts at 1, so that 0 can stand for a player whose widget was never made; the destructor tests
// for that.
int nextPlayerId = 1;
// The bar's fixed height in pixels, which SizeToMovie adds to the movie's.
const int kControllerHeight = 20;
}

// The picture's surface above a controller bar with Play and Stop; the bar
// shows when the player has a controller. The layouts impose no minimum size:
// a player may be shrunk to nothing.
QWidget* MoviePlayer::MakeWidget(QWidget* parent) {
  playerId_ = nextPlayerId++;
  auto* w = new QFrame(parent);
  w->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(w);
  column->setSizeConstraint(QLayout::SetNoConstraint);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  surface_ = new QWidget(w);
  auto* fill = new QVBoxLayout(surface_);
  fill->setSizeConstraint(QLayout::SetNoConstraint);
  fill->setContentsMargins(0, 0, 0, 0);
  column->addWidget(surface_, 1);
  bar_ = new QWidget(w);
  bar_->setFixedHeight(kControllerHeight);
  auto* row = new QHBoxLayout(bar_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto* play = new QToolButton(bar_);
  play->setText(QString(QChar(0x25B6)));
  play->setToolTip("Play");
  auto* stop = new QToolButton(bar_);
  stop->setText(QString(QChar(0x25A0)));
  stop->setToolTip("Stop");
  QObject::connect(play, &QToolButton::clicked, [this]() { Play(); });
  QObject::connect(stop, &QToolButton::clicked, [this]() { Stop(); });
  // Speaker and step buttons, as the standard controller bar has them.
  auto* back = new QToolButton(bar_);
  back->setText(QString(QChar(0x25C1)));
  back->setToolTip("Step back");
  auto* forward = new QToolButton(bar_);
  forward->setText(QString(QChar(0x25B7)));
  forward->setToolTip("Step forward");
  auto* speaker = new QToolButton(bar_);
  speaker->setText(QString(QChar(0x266B)));
  speaker->setToolTip("Sound");
  speaker->setCheckable(true);
  speaker->setChecked(true);
  QObject::connect(back, &QToolButton::clicked, [this]() { Media().Step(playerId_, -1); });
  QObject::connect(forward, &QToolButton::clicked, [this]() { Media().Step(playerId_, 1); });
  // The button is on while sound is heard, so the state is turned round for SetMuted. It was
  // checked before this connection was made, so building the bar sends nothing to the player.
  QObject::connect(speaker, &QToolButton::toggled, [this](bool on) { Media().SetMuted(playerId_, !on); });
  row->addWidget(play);
  row->addWidget(stop);
  row->addWidget(back);
  row->addWidget(forward);
  row->addStretch();
  row->addWidget(speaker);
  column->addWidget(bar_);
  // The controller can be set before or after the widget exists: SetController stores the number
  // and changes the bar only if there is one.
  bar_->setVisible(controller_ != 0);
  return w;
}
// Runs before Control deletes the widget, so the surface handed to Play is still there while the
// player is released.
MoviePlayer::~MoviePlayer() {
  if (playerId_) Media().Release(playerId_);
}
// The size is set before playing starts, so the surface already has its final size. An empty path
// changes no size and starts nothing.
void MoviePlayer::SetMovie(const std::string& path) {
  movie_ = path;
  if (autoResize_) SizeToMovie();
  if (autoPlay_ && !path.empty()) Play();
}
void MoviePlayer::Play() {
  if (movie_.empty()) return;
  Media().Play(playerId_, movie_, surface_, speaker_);
}
void MoviePlayer::Stop() { Media().Stop(playerId_); }
void MoviePlayer::SetController(int c) {
  controller_ = c;
  if (bar_) bar_->setVisible(c != 0);
}
void MoviePlayer::SizeToMovie() {
  int w = 0, h = 0;
  // A movie of 320 by 240 with a controller gives a control 260 high. When the size can't be
  // found, the bounds stay as they are.
  if (!movie_.empty() && Media().MovieSize(movie_, w, h) && w > 0 && h > 0)
    SetBounds(left_, top_, w, h + (controller_ != 0 ? kControllerHeight : 0));
}
void MoviePlayer::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  // AutoResize and AutoPlay are only stored here; they take effect at the next SetMovie.
  if (k == "AutoResize") {
    autoResize_ = AsBool(p);
    return;
  }
  if (k == "Speaker") {
    speaker_ = AsBool(p);
    return;
  }
  if (k == "HasStep") {
    hasStep_ = AsBool(p);
    return;
  }
  if (k == "Controller") return SetController(AsInt(p));
  if (k == "AutoPlay") {
    autoPlay_ = AsBool(p);
    return;
  }
  if (k == "Looping") {
    looping_ = AsBool(p);
    return;
  }
  if (k == "Border") {
    // A bordered player shows its box even before it has a movie.
    static_cast<QFrame*>(widget_)->setFrameShape(AsBool(p) ? QFrame::Box : QFrame::NoFrame);
    return;
  }
  if (k == "PlayerType" || k == "Palindrome") return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ Timer

QWidget* Timer::MakeWidget(QWidget*) {
  // A timer has nothing to show, so it returns no widget and Create leaves out the rest. The
  // QTimer has no Qt parent and is deleted by the destructor.
  timer_ = new QTimer();
  QObject::connect(timer_, &QTimer::timeout, [this]() {
    if (stopped_) return;
    if (HandlerDepth() > 0) {
      // A handler is still running (a modal box's loop): fire once it returns.
      timer_->setSingleShot(true);
      timer_->start(20);
      return;
    }
    // Mode 1 is done after this one shot. For mode 2 a single-shot timer means the firing was put
    // off, and Restart brings back the repetition at the full period.
    if (mode_ == 1) timer_->stop();
    else if (mode_ == 2 && timer_->isSingleShot()) Restart();
    Fire();
  });
  return nullptr;
}
Timer::~Timer() {
  Stop();
  delete timer_;
}
// Starts the period from the beginning, and each setter ends here, so changing a running timer
// also delays its next firing. Mode 0 is off, 1 fires once and 2 repeats. Before MakeWidget there
// is no QTimer and the settings are just kept. A period of 0 or less fires whenever the event loop
// is free.
void Timer::Restart() {
  if (!timer_) return;
  timer_->stop();
  if (stopped_ || !enabled_ || mode_ == 0) return;
  timer_->setSingleShot(mode_ == 1);
  timer_->start(std::max(0, period_));
}
void Timer::SetMode(int m) {
  mode_ = m;
  Restart();
}
void Timer::SetPeriod(int ms) {
  period_ = ms;
  Restart();
}
void Timer::SetEnabled(bool e) {
  enabled_ = e;
  Restart();
}
void Timer::Reset() { Restart(); }
void Timer::Fire() {
  if (stopped_ || !enabled_ || mode_ == 0) return;
  // A single shot turns itself off once it has fired.
  if (mode_ == 1) {
    // Done before the handler runs, so a handler that sets the mode to 1 again starts a new shot
    // and its choice is not overwritten afterwards.
    mode_ = 0;
    if (timer_) timer_->stop();
  }
  Timer* self = this;
  // Control's Fire is named in full because Timer's own Fire hides it.
  Guarded([self]() { return self->Control::Fire("Action"); });
}
bool Timer::Running() const { return timer_ && timer_->isActive(); }
// Final: once stopped_ is set, Restart and Fire both refuse, whatever mode or period is set later.
void Timer::Stop() {
  stopped_ = true;
  if (timer_) timer_->stop();
}
void Timer::ApplyProp(const Prop& p) {
  if (p.key == "Mode") return SetMode(AsInt(p));
  if (p.key == "Period") return SetPeriod(AsInt(p));
  // Taken here and not in Control, where the key would only reach a widget, which a timer doesn't
  // have.
  if (p.key == "Enabled") return SetEnabled(AsBool(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ factory

namespace {
// A local static, so a class can be registered during the start of the program, whatever the order
// in which other static objects are set up.
std::map<std::string, ControlFactory>& ControlClasses() {
  static std::map<std::string, ControlFactory> classes;
  return classes;
}
}  // namespace

void RegisterControlClass(const std::string& className, ControlFactory factory) {
  // Registering a name again replaces the earlier factory.
  ControlClasses()[className] = factory;
}

// Builds only the control object; Create has to follow before its widget can be used. className
// matters for Kind::Custom alone and must have been registered, or the call throws. So does a kind
// that has no case here.
std::unique_ptr<Control> MakeControl(Window& w, Kind kind, const std::string& name, const std::string& className) {
  switch (kind) {
    case Kind::Custom: {
      auto it = ControlClasses().find(className);
      if (it == ControlClasses().end()) throw std::logic_error("control " + name + ": unknown class " + className);
      return it->second(w, name);
    }
    case Kind::PushButton: return std::make_unique<PushButton>(w, name);
    case Kind::Label: return std::make_unique<Label>(w, name);
    case Kind::TextField: return std::make_unique<TextField>(w, name);
    case Kind::TextArea: return std::make_unique<TextArea>(w, name);
    case Kind::SpellCheckTextArea: return std::make_unique<SpellCheckTextArea>(w, name);
    case Kind::ListBox: return std::make_unique<ListBox>(w, name);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(w, name);
    case Kind::ComboBox: return std::make_unique<ComboBox>(w, name);
    case Kind::CheckBox: return std::make_unique<CheckBox>(w, name);
    case Kind::RadioButton: return std::make_unique<RadioButton>(w, name);
    case Kind::GroupBox: return std::make_unique<GroupBox>(w, name);
    case Kind::Canvas: return std::make_unique<Canvas>(w, name);
    case Kind::ScalingCanvas: return std::make_unique<ScalingCanvas>(w, name);
    case Kind::Rectangle: return std::make_unique<Rectangle>(w, name);
    case Kind::Line: return std::make_unique<Line>(w, name);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(w, name);
    case Kind::PopupArrow: return std::make_unique<PopupArrow>(w, name);
    case Kind::SegmentedControl: return std::make_unique<SegmentedControl>(w, name);
    case Kind::ImageWell: return std::make_unique<ImageWell>(w, name);
    case Kind::MoviePlayer: return std::make_unique<MoviePlayer>(w, name);
    case Kind::Timer: return std::make_unique<Timer>(w, name);
  }
  throw std::logic_error("unknown control kind");
}

}  // namespace platform
