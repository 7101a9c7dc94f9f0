/*
 * Makes the Qt widgets behind the display controls and carries property changes to them. Labels,
 * group boxes and progress bars use a stock Qt widget that holds what is shown, reached by a cast
 * without a null check, so Create must have run first. The shapes keep their look in their own
 * fields; a setter stores the value and calls Refresh, and ShapeWidget reads the fields at the
 * next paint. Each ApplyProp handles its own keys and hands the rest to Control::ApplyProp, which
 * throws on a key it does not know.
 */
#include "decorations.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

#include "support.h"

namespace platform {

// ------------------------------------------------------------------ Label

QWidget* Label::MakeWidget(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}
// A label's lines are separated by CR, as the program writes them; Qt breaks
// lines at LF only. The text as set is kept for Text().
std::string Label::Text() const {
  // The widget's own text has its line ends changed, so the kept copy comes first. The property is
  // missing until SetText has run; then the widget's text is the answer.
  QVariant raw = widget_->property("drillmateText");
  return raw.isValid() ? raw.toString().toStdString() : static_cast<QLabel*>(widget_)->text().toStdString();
}
void Label::SetText(const std::string& t) {
  auto* l = static_cast<QLabel*>(widget_);
  // Without this QLabel guesses the format, and a text holding tags could be shown as rich text.
  l->setTextFormat(Qt::PlainText);
  QString shown = QS(t);
  // CR LF pairs go first: "a\r\nb" becomes "a\nb". Were single CRs replaced first, it would become
  // "a\n\nb", with an empty line between.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  l->setProperty("drillmateText", QS(t));
  l->setText(shown);
}
void Label::SetTextColor(Color c) {
  textColor_ = c;
  // Works on a copy of the present palette, so that the other colour roles stay as they were.
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::WindowText, QC(c));
  pal.setColor(QPalette::Text, QC(c));
  widget_->setPalette(pal);
}
void Label::SetTextAlign(int a) {
  align_ = a;
  // 1 centres, 2 aligns right, and any other number aligns left; align_ still keeps the number as
  // given.
  Qt::Alignment h = a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(h | Qt::AlignTop);
}
void Label::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Text") return SetText(AsText(p));
  if (k == "TextAlign") return SetTextAlign(AsInt(p));
  if (k == "TextColor") return SetTextColor(AsColor(p));
  if (k == "Multiline") return static_cast<QLabel*>(widget_)->setWordWrap(AsBool(p));
  if (k == "Selectable") {
    // Acts on true alone; false leaves the label's interaction flags untouched.
    if (AsBool(p)) static_cast<QLabel*>(widget_)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return;
  }
  // Taken without effect, since the base class would throw on it.
  if (k == "Transparent") return;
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

// ------------------------------------------------------------------ shapes

class ShapeWidget : public QWidget {
 public:
  // The control is held by reference, which works because a control deletes its widget in its own
  // destructor.
  ShapeWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) { setAttribute(Qt::WA_TransparentForMouseEvents, false); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // One widget class serves three controls, so the control's type picks the drawing.
    if (auto* r = dynamic_cast<Rectangle*>(&c_)) {
      p.fillRect(rect(), QC(r->fill_));
      if (r->borderWidth_ > 0) {
        p.setPen(QPen(QC(r->topLeft_), r->borderWidth_));
        // With a one pixel pen drawRect reaches one pixel past the rectangle's size. A 100 by 20
        // widget is therefore outlined as 99 by 19, which puts the right edge at x = 99 and the
        // bottom at y = 19, still inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
      }
    } else if (auto* l = dynamic_cast<Line*>(&c_)) {
      p.setPen(QPen(QC(l->color_), l->borderWidth_));
      // The longer side gives the direction: 200 by 1 is drawn across at y = 0, 1 by 50 downwards
      // at x = 0. A square counts as horizontal.
      if (width() >= height()) p.drawLine(0, height() / 2, width(), height() / 2);
      else p.drawLine(width() / 2, 0, width() / 2, height());
    } else if (auto* a = dynamic_cast<PopupArrow*>(&c_)) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(palette().color(QPalette::WindowText));
      p.setPen(Qt::NoPen);
      QPolygon tri;
      // Facing 1 puts the tip on the left. At 12 by 12 the corners are (10, 2) and (10, 10) and
      // the tip is (2, 6).
      if (a->facing_ == 1) tri << QPoint(width() - 2, 2) << QPoint(width() - 2, height() - 2) << QPoint(2, height() / 2);
      else tri << QPoint(2, 2) << QPoint(2, height() - 2) << QPoint(width() - 2, height() / 2);
      p.drawPolygon(tri);
    }
  }

 private:
  Control& c_;
};

QWidget* Rectangle::MakeWidget(QWidget* parent) { return new ShapeWidget(*this, parent); }
// A swatch with a key handler is worked from the keyboard too: it takes the
// focus by click and by Tab.
void Rectangle::KeyHandlerWired() {
  // Reached through Control::Wire, and without effect before the widget exists. A policy already
  // chosen stays, such as the click focus that a false TabStop sets.
  if (widget_ && widget_->focusPolicy() == Qt::NoFocus) widget_->setFocusPolicy(Qt::StrongFocus);
}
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
    // Changes the one field that the border is painted from, while SetBorderColor sets both.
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
  // A line is drawn from its widget's size, so end points are accepted and dropped.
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
  b->setRange(0, 100);
  b->setValue(0);
  return b;
}
int ProgressBar::Value() const { return static_cast<QProgressBar*>(widget_)->value(); }
// QProgressBar ignores a value outside its range: with the starting maximum of 100, setting 150
// changes nothing. A larger maximum has to be set before such a value.
void ProgressBar::SetValue(int v) { static_cast<QProgressBar*>(widget_)->setValue(v); }
int ProgressBar::Maximum() const { return static_cast<QProgressBar*>(widget_)->maximum(); }
// A maximum below the present value resets the bar, and a maximum of 0 makes it a busy indicator.
void ProgressBar::SetMaximum(int m) { static_cast<QProgressBar*>(widget_)->setMaximum(m); }
void ProgressBar::ApplyProp(const Prop& p) {
  if (p.key == "Value") return SetValue(AsInt(p));
  if (p.key == "Maximum") return SetMaximum(AsInt(p));
  Control::ApplyProp(p);
}

}  // namespace platform
