#include "decorations.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "../backdrop.h"
#include "../style.h"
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
  QVariant raw = widget_->property("drillmateText");
  return raw.isValid() ? raw.toString().toStdString() : static_cast<QLabel*>(widget_)->text().toStdString();
}
void Label::SetText(const std::string& t) {
  auto* l = static_cast<QLabel*>(widget_);
  l->setTextFormat(Qt::PlainText);
  QString shown = QS(t);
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
  if (k == "Selectable") {
    if (AsBool(p)) static_cast<QLabel*>(widget_)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return;
  }
  if (k == "Transparent") return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ GroupBox

namespace {

// The style draws a group box's frame by stretching its nine-part picture
// over the box, and the middle part, blended pixel by pixel through a scaled
// picture over the whole box, costs more than everything else a window's
// group boxes paint. That part is one translucent black: it is filled with
// that colour instead, which blends the same values, and so are the lines of
// the edges and the corners next to it that have its colour. The rest of the
// corners and the edges are drawn from the picture as the style draws them.
// A picture whose middle is not such a colour is left to the style.
//
// This follows Qt's own drawing of the frame in the Fusion style: its
// picture (fusion_groupbox.png, read from Qt's resources), its parts' margin
// of 6 pixels, and the frame's place, 3 pixels below the title's line.
// Checked against Qt 6.4.2; with another Qt, compare the picture and those
// constants in its Fusion style before trusting the screenshots.
struct FramePicture {
  QPixmap pixmap;  // without the corners' parts that the middle's fill covers
  int margin = 6;  // the corners' and the edges' size
  int inset = 6;   // the middle's fill reaches this close to the box's sides
  QColor middle;
  bool usable = false;
};

const FramePicture& GroupBoxFramePicture() {
  static const FramePicture f = [] {
    FramePicture f;
    const QPixmap source(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int m = f.margin, w = image.width(), h = image.height();
    if (w <= 2 * m || h <= 2 * m) return f;
    const QRgb middle = image.pixel(m, m);
    auto plain = [&](int x0, int y0, int x1, int y1) {
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          if (image.pixel(x, y) != middle) return false;
      return true;
    };
    if (!plain(m, m, w - m, h - m)) return f;
    // Black blends alike through a fill and through a picture.
    if (qRed(middle) || qGreen(middle) || qBlue(middle)) return f;
    f.middle = QColor(0, 0, 0, qAlpha(middle));
    // How close to the sides the middle's colour reaches, edges and corners alike.
    while (f.inset > 1 && plain(f.inset - 1, f.inset - 1, w - f.inset + 1, h - f.inset + 1)) --f.inset;
    QImage drawn = source.toImage();
    const int k = f.inset;
    for (int y = k; y < h - k; ++y)
      for (int x = k; x < w - k; ++x) drawn.setPixel(x, y, 0);
    f.pixmap = QPixmap::fromImage(drawn);
    f.usable = true;
    return f;
  }();
  return f;
}

// A group box draws only its frame and caption over the window's backdrop.
// Lying straight on the window's content with nothing under it, it paints
// that backdrop itself, so that the window does not paint it under the box
// first: the box's area is painted once.
class GroupBoxWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ParentChange:
        FollowUnderneath();
        break;
      default: break;
    }
    return QGroupBox::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent)) PaintContentUnderneath(this, p);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if ((option.subControls & QStyle::SC_GroupBoxFrame) && DrawFrame(p, option))
      option.subControls &= ~QStyle::SC_GroupBoxFrame;
    p.drawComplexControl(QStyle::CC_GroupBox, option);
  }

 private:
  void FollowUnderneath() { FollowContentUnderneath(this); }
  // The frame as the style places it: below the title's line, or a few
  // pixels down without a title.
  bool DrawFrame(QPainter& p, const QStyleOptionGroupBox& option) {
    const FramePicture& f = GroupBoxFramePicture();
    if (!f.usable || isCheckable() || isFlat() || DrawingStyleName(style()) != QLatin1String("fusion")) return false;
    constexpr int kTopMargin = 3;
    const int top = title().isEmpty() ? kTopMargin
                                      : std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                                 option.fontMetrics.height()) +
                                            kTopMargin;
    const QRect target =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this).adjusted(0, top, 0, 0);
    const int m = f.margin, k = f.inset, sw = f.pixmap.width(), sh = f.pixmap.height();
    const int left = target.left(), right = target.left() + target.width();
    const int y0 = target.top(), y1 = target.top() + target.height();
    if (target.width() <= 2 * m || target.height() <= 2 * m) return false;
    // The corners and the edges' outer lines, as the style places them.
    auto fragment = [&](double x0, double x1, double ya, double yb, int sx, int sy, int w, int h) {
      return QPainter::PixmapFragment::create(QPointF(0.5 * (x0 + x1), 0.5 * (ya + yb)), QRectF(sx, sy, w, h),
                                              (x1 - x0) / w, (yb - ya) / h);
    };
    const int cl = left + m, cr = right - m, ct = y0 + m, cb = y1 - m;
    const QPainter::PixmapFragment parts[] = {
        fragment(left, cl, y0, ct, 0, 0, m, m),
        fragment(cr, right, y0, ct, sw - m, 0, m, m),
        fragment(left, cl, cb, y1, 0, sh - m, m, m),
        fragment(cr, right, cb, y1, sw - m, sh - m, m, m),
        fragment(cl, cr, y0, y0 + k, m, 0, sw - 2 * m, k),
        fragment(cl, cr, y1 - k, y1, m, sh - k, sw - 2 * m, k),
        fragment(left, left + k, ct, cb, 0, m, k, sh - 2 * m),
        fragment(right - k, right, ct, cb, sw - k, m, k, sh - 2 * m),
    };
    // The middle, with the edges' and the corners' parts of its colour.
    p.fillRect(left + k, y0 + k, right - left - 2 * k, y1 - y0 - 2 * k, f.middle);
    p.drawPixmapFragments(parts, int(std::size(parts)), f.pixmap);
    return true;
  }
};

}  // namespace

QWidget* GroupBox::MakeWidget(QWidget* parent) { return new GroupBoxWidget(parent); }
std::string GroupBox::Caption() const { return static_cast<QGroupBox*>(widget_)->title().toStdString(); }
void GroupBox::SetCaption(const std::string& c) { static_cast<QGroupBox*>(widget_)->setTitle(QS(c)); }
void GroupBox::ApplyProp(const Prop& p) {
  if (p.key == "Caption") return SetCaption(AsText(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ shapes

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) { setAttribute(Qt::WA_TransparentForMouseEvents, false); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (auto* r = dynamic_cast<Rectangle*>(&c_)) {
      p.fillRect(rect(), QC(r->fill_));
      if (r->borderWidth_ > 0) {
        p.setPen(QPen(QC(r->topLeft_), r->borderWidth_));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
      }
    } else if (auto* l = dynamic_cast<Line*>(&c_)) {
      p.setPen(QPen(QC(l->color_), l->borderWidth_));
      if (width() >= height()) p.drawLine(0, height() / 2, width(), height() / 2);
      else p.drawLine(width() / 2, 0, width() / 2, height());
    } else if (auto* a = dynamic_cast<PopupArrow*>(&c_)) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(palette().color(QPalette::WindowText));
      p.setPen(Qt::NoPen);
      QPolygon tri;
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
void ProgressBar::SetValue(int v) { static_cast<QProgressBar*>(widget_)->setValue(v); }
int ProgressBar::Maximum() const { return static_cast<QProgressBar*>(widget_)->maximum(); }
void ProgressBar::SetMaximum(int m) { static_cast<QProgressBar*>(widget_)->setMaximum(m); }
void ProgressBar::ApplyProp(const Prop& p) {
  if (p.key == "Value") return SetValue(AsInt(p));
  if (p.key == "Maximum") return SetMaximum(AsInt(p));
  Control::ApplyProp(p);
}

}  // namespace platform
