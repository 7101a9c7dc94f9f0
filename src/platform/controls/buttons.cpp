/*
 * Wraps Qt's push buttons, check boxes, radio buttons and rows of tool buttons as controls that
 * run an "Action" handler. MakeWidget creates the Qt widget and connects its clicks, ApplyProp
 * turns layout properties into state and passes keys it does not know to Control, and the
 * accessors cast widget_ back to the type MakeWidget created. Check state lives in the Qt widget,
 * while a segmented control keeps its captions and selection itself and builds its buttons from
 * them. The accessors need widget_ to exist, so they must run after MakeWidget.
 */
#include "buttons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "support.h"

namespace platform {

// ------------------------------------------------------------------ PushButton

QWidget* PushButton::MakeWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // Qt turns auto-default on for push buttons inside a QDialog, where a focused one would take
  // Return ahead of the button marked Default.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, [this]() { FromUser(*this, "Action"); });
  return b;
}
std::string PushButton::Caption() const { return static_cast<QPushButton*>(widget_)->text().toStdString(); }
void PushButton::SetCaption(const std::string& c) { static_cast<QPushButton*>(widget_)->setText(QS(c)); }
// Fires directly because QPushButton::click() does nothing on a disabled button.
void PushButton::Push() { Fire("Action"); }
bool PushButton::AnswersWindowKey(int qtKey) const {
  bool isReturn = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
  bool isEscape = qtKey == Qt::Key_Escape;
  if (!(isReturn && default_) && !(isEscape && cancel_)) return false;
  // isVisibleTo ignores whether the window itself is showing; it fails only if the button or a
  // container between it and the content is hidden.
  return widget_->isEnabled() && widget_->isVisibleTo(host().content());
}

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

// ------------------------------------------------------------------ CheckBox

QWidget* CheckBox::MakeWidget(QWidget* parent) {
  auto* c = new QCheckBox(parent);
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
    // Only 1 has an effect; a State of 0 or 2 leaves the box as it was.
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
  // Qt has already toggled the button when clicked arrives, so checked is the new state.
  QObject::connect(r, &QRadioButton::clicked, [this](bool checked) {
    if (!checked) {
      // A click on the selected button leaves it selected and runs nothing.
      SilentScope s(*this);
      RB(widget_)->setChecked(true);
      return;
    }
    {
      SilentScope s(*this);
      // Undo Qt's toggle first: Select returns early when Value() is true, so the siblings would
      // stay selected and no Action would run.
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
void RadioButton::SetValue(bool v) {
  if (!v) {
    SilentScope s(*this);
    RB(widget_)->setChecked(false);
    return;
  }
  Select(true);
}
void RadioButton::Select(bool fire) {
  // With A selected, a click on C arrives here with C unchecked again; A is cleared, C is checked,
  // and then Action runs, so the handler sees the group settled.
  if (Value()) return;
  for (Control* c : host().Children(parent_)) {
    // The kind test is what makes the static_cast below valid.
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
    // Sets the initial state directly, without Select, so loading a layout neither runs Action nor
    // clears siblings.
    SilentScope s(*this);
    RB(widget_)->setChecked(AsBool(p));
    return;
  }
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
std::string SegmentedControl::Segment(int i) const {
  return i >= 0 && i < Count() ? segments_[i] : std::string();
}
void SegmentedControl::Rebuild() {
  auto* l = widget_->layout();
  // takeAt hands over the layout item, which does not own its widget, so both are deleted; it
  // returns null once the layout is empty.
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
    // The captured index stays right because Rebuild replaces every button whenever it runs.
    QObject::connect(b, &QToolButton::clicked, [this, i]() {
      Guarded([this, i]() {
        SetSelected(i);
        return false;
      });
    });
    l->addWidget(b);
  }
}
void SegmentedControl::SetSelected(int i) {
  selected_ = i;
  auto* l = widget_->layout();
  // Clicking the selected segment makes Qt uncheck it; this loop checks it again, and Action still
  // runs. An index matching no button, such as -1, unchecks them all.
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
  if (p.key == "MacControlStyle" || p.key == "TabStop") return;
  Control::ApplyProp(p);
}

}  // namespace platform
