#include "control_base.h"
#include "text_fields.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QAbstractScrollArea>
#include <algorithm>
#include <stdexcept>

#include "../speech.h"
#include "../text.h"
#include "support.h"
#include "../window_core.h"

namespace platform {

namespace {

// The key as the program's handlers see it: printable characters as
// themselves, special keys as their classic control codes.
std::string KeyText(QKeyEvent* e) {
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

// Marks the widget of every control, so that an event can be traced to the
// control it belongs to.
const char* const kControlMark = "drillmateControl";

// The widget of the control that holds w: w itself or an inner part of it.
QWidget* ControlWidgetOf(QWidget* w) {
  while (w && !w->property(kControlMark).toBool()) w = w->parentWidget();
  return w;
}

bool IsInputEvent(QEvent::Type t) {
  switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ------------------------------------------------------------------ filter

class ControlFilter : public QObject {
 public:
  explicit ControlFilter(Control& c) : QObject(c.widget()), c_(c) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (IsInputEvent(e->type())) {
      // A disabled control raises no mouse or key event (Qt still shows them
      // to event filters).
      if (!c_.widget()->isEnabled()) return false;
      // A key that a control inside this one left untaken travels up through
      // this widget: it belongs to that control, not to this one.
      if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && KeyOfAnInnerControl()) return false;
    }
    switch (e->type()) {
      case QEvent::KeyPress: {
        EventArgs a;
        a.key = KeyText(static_cast<QKeyEvent*>(e));
        bool consumed = FromUser(c_, "KeyDown", a);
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
        a.contextual = m->button() == Qt::RightButton || (m->modifiers() & Qt::MetaModifier);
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
  bool KeyOfAnInnerControl() const {
    QWidget* focus = QApplication::focusWidget();
    QWidget* own = c_.widget();
    return focus && own->isAncestorOf(focus) && ControlWidgetOf(focus) != own;
  }
  Control& c_;
};

// ------------------------------------------------------------------ Control

ControlHost& HostOf(Window& w) { return w; }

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
  delete widget_;
  widget_ = nullptr;
}

Control::SilentScope::SilentScope(Control& ctl) : c(ctl), wasBlocked(ctl.widget_ ? ctl.widget_->blockSignals(true) : false) {
  ++c.silent_;
}
Control::SilentScope::~SilentScope() {
  --c.silent_;
  if (c.widget_) c.widget_->blockSignals(wasBlocked);
}

void Control::Create(Control* parent) {
  parent_ = parent;
  QWidget* under = parent ? parent->ContainerForChildren() : host().content();
  widget_ = MakeWidget(under);
  if (widget_) {
    widget_->setObjectName(QS(name_));
    widget_->setProperty(kControlMark, true);
    // A press on a control is the control's alone, whatever its handler
    // returns: it never travels on to a parent control or to the window.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    widget_->show();
    ApplyFont();
    InstallFilter();
  }
}

QWidget* Control::ContainerForChildren() const { return widget_ ? widget_ : host().content(); }

void Control::InstallFilter() {
  auto* f = new ControlFilter(*this);
  filter_ = f;
  widget_->installEventFilter(f);
  if (auto* sa = qobject_cast<QAbstractScrollArea*>(widget_)) {
    sa->viewport()->installEventFilter(f);
    sa->viewport()->setAttribute(Qt::WA_NoMousePropagation);
  }
}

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
  for (Control* child : host().Children(this)) child->PlaceWidget();
  host().ControlBoundsChanged(*this);
  if (watchesPlace_) KeepFocusInside(host().content()->width(), host().content()->height());
}

void Control::KeepFocusInside(int windowWidth, int windowHeight) {
  watchesPlace_ = true;
  if (!widget_) return;
  const bool outside = left_ >= windowWidth || top_ >= windowHeight || left_ + width_ <= 0 || top_ + height_ <= 0;
  if (outside == outside_) return;
  outside_ = outside;
  if (outside) {
    ownFocusPolicy_ = int(widget_->focusPolicy());
    widget_->setFocusPolicy(Qt::NoFocus);
    if (widget_->hasFocus()) widget_->clearFocus();
  } else {
    widget_->setFocusPolicy(Qt::FocusPolicy(ownFocusPolicy_));
    // A field's text kept aside while it lay outside comes into view with it.
    if (!widget_->isHidden())
      if (auto* field = dynamic_cast<TextField*>(this)) field->ShowHeldText();
  }
}

bool Control::Visible() const { return widget_ ? !widget_->isHidden() : false; }
void Control::SetVisible(bool v) {
  if (!widget_) return;
  // A hidden field's text kept aside goes on screen with it.
  if (v && widget_->isHidden())
    if (auto* field = dynamic_cast<TextField*>(this)) field->ShowHeldText();
  widget_->setVisible(v);
}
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
void Control::SetTextSize(double s) {
  textSize_ = ClampTextSize(s);
  ApplyFont();
  host().ControlFontChanged(*this);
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

void Control::ApplyFont() {
  if (!widget_) return;
  QFont f = QApplication::font();
  if (!textFont_.empty() && textFont_ != "System" && textFont_ != "SmallSystem") f.setFamily(QS(textFont_));
  // Text sizes in the layouts are screen pixels (one point per pixel).
  if (textSize_ > 0) f.setPixelSize(int(ClampTextSize(textSize_) + 0.5));
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  widget_->setFont(f);
}

void Control::SetFocus() {
  if (widget_ && !outside_) widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }
void Control::Refresh() {
  if (!widget_) return;
  Refreshing();
  widget_->update();
  // A scroll area draws its content in its viewport, which a parent's or its
  // own update does not repaint (an opaque child is left as it was).
  if (auto* sa = qobject_cast<QAbstractScrollArea*>(widget_)) sa->viewport()->update();
}

void Control::Wire(const std::string& event, Handler h) {
  handlers_[event] = std::move(h);
  if (event == "KeyDown" || event == "KeyUp") KeyHandlerWired();
}
bool Control::IsWired(const std::string& event) const { return handlers_.count(event) > 0; }

bool Control::Fire(const std::string& event, EventArgs& args) {
  if (window().Dying() || window().IsSpare()) return false;
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return false;
  Handler h = it->second;  // the handler may close the window
  SpeakingFor speaker(window().ClassName());
  return h(*this, args);
}
bool Control::Fire(const std::string& event) {
  EventArgs a;
  return Fire(event, a);
}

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
    if (widget_ && !AsBool(p)) widget_->setFocusPolicy(Qt::ClickFocus);
    return;
  }
  throw std::logic_error(std::string(KindName(kind_)) + " " + name_ + ": unknown property " + k);
}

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

}  // namespace platform
