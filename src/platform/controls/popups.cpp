#include "popups.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QStringList>
#include <QWheelEvent>

#include "support.h"

namespace platform {

// ------------------------------------------------------------------ PopupMenu

static QComboBox* CB(QWidget* w) { return static_cast<QComboBox*>(w); }

namespace {

// A closed popup changes its row only when the user picks one from its open
// list: a wheel turn or a key that would step through the rows of a closed
// one (arrows, pages, a letter) passes it by, so that the Change handler
// never runs for a row nobody chose (a letter over a closed list would pick
// the first row starting with it). The keys that open the list still do, and
// an editable combo box still takes typing into its text.
class ChoiceOnlyComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }
  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    const bool opens = key == Qt::Key_F4 || (key == Qt::Key_Space && !isEditable()) ||
                       ((key == Qt::Key_Down || key == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier));
    if (opens) {
      showPopup();
      e->accept();
      return;
    }
    // Home and End move the typing cursor of an editable one.
    const bool steps =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (isEditable() && !steps) {
      QComboBox::keyPressEvent(e);
      return;
    }
    e->ignore();
  }
};

}  // namespace

QWidget* PopupMenu::MakeWidget(QWidget* parent) {
  auto* c = new ChoiceOnlyComboBox(parent);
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
void PopupMenu::AddRows(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  SilentScope s(*this);
  auto* c = CB(widget_);
  const bool editable = c->isEditable(), wasEmpty = c->count() == 0;
  const QString keep = c->currentText();
  QStringList rows;
  rows.reserve(qsizetype(texts.size()));
  for (const std::string& t : texts) rows.append(QS(t));
  c->addItems(rows);
  // As after AddRow of each: rows added to an empty box leave nothing chosen.
  if (!editable && wasEmpty) c->setCurrentIndex(-1);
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
