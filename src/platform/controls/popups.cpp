#include "popups.h"

#include <QComboBox>

#include "support.h"

namespace platform {

// ------------------------------------------------------------------ PopupMenu

static QComboBox* CB(QWidget* w) { return static_cast<QComboBox*>(w); }

QWidget* PopupMenu::MakeWidget(QWidget* parent) {
  auto* c = new QComboBox(parent);
  QObject::connect(c, QOverload<int>::of(&QComboBox::activated), [this]() { FromUser(*this, "Change"); });
  return c;
}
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

}  // namespace platform
