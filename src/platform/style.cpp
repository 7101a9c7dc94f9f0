#include "style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>

#include "glyph_lines.h"

namespace platform {

namespace {

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
    if (element == PE_FrameLineEdit && DrawnFromKept(option, p, widget)) return;
    QProxyStyle::drawPrimitive(element, option, p, widget);
  }

  // A caption drawn by QPainter::drawText lays out its text first: a Latin
  // one that fits its rectangle on one line is placed glyph after glyph where
  // drawText places it, in the pen the style gives it.
  void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled, const QString& text,
                    QPalette::ColorRole role) const override {
    if (!DrawnGlyphByGlyph(p, rect, flags, pal, text, role))
      QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, role);
  }

 private:
  // A line edit's frame, drawn with smoothed curves, is drawn once for each
  // size, state and palette, and kept: most of a window's fields share one.
  bool DrawnFromKept(const QStyleOption* option, QPainter* p, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QSize size = option->rect.size();
    if (!frame || size.isEmpty() || size.width() > 4096 || size.height() > 4096 || p->opacity() != 1.0 ||
        p->compositionMode() != QPainter::CompositionMode_SourceOver || !DrawsOneToOne(*p))
      return false;
    const QString key = QStringLiteral("drillmate-line-edit-frame-%1x%2-%3-%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(option->state & (State_HasFocus | State_Enabled)))
                            .arg(option->palette.cacheKey());
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QStyleOptionFrame at = *frame;
      at.rect = QRect(QPoint(0, 0), size);
      QPainter q(&image);
      baseStyle()->drawPrimitive(PE_FrameLineEdit, &at, &q, widget);
      q.end();
      kept = QPixmap::fromImage(image);
      QPixmapCache::insert(key, kept);
    }
    p->drawPixmap(option->rect.topLeft(), kept);
    return true;
  }

  static bool DrawnGlyphByGlyph(QPainter* p, const QRect& rect, int flags, const QPalette& pal, const QString& text,
                                QPalette::ColorRole role) {
    constexpr int kPlainFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute | Qt::AlignTop |
                                Qt::AlignBottom | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextHideMnemonic |
                                Qt::TextExpandTabs | Qt::TextWordWrap | Qt::TextSingleLine | Qt::TextDontClip |
                                Qt::TextForceLeftToRight;
    const bool leftToRight = (flags & Qt::TextForceLeftToRight) || p->layoutDirection() == Qt::LeftToRight;
    if (text.isEmpty() || (flags & ~kPlainFlags) || !leftToRight || !DrawsOneToOne(*p)) return false;
    // Blanks at the ends count differently in the line's width and placing;
    // "&" marks a shortcut.
    if (text.front().isSpace() || text.back().isSpace() || text.contains(QLatin1Char('&')) || !PlainLatin(text))
      return false;
    const QRawFont face = GlyphByGlyphFace(p->font());
    if (!face.isValid()) return false;
    QList<quint32> glyphs;
    QList<QPointF> advances;
    if (!FaceGlyphs(face, text, &glyphs, &advances)) return false;
    qreal width = 0;
    const QGlyphRun run = PlacedRun(face, glyphs, advances, &width);
    // Only a line that fits: one wider would be wrapped or clipped.
    const qreal height = face.ascent() + face.descent();
    if (width > rect.width() || height > rect.height()) return false;
    qreal x = 0, y = 0;
    if (flags & Qt::AlignRight) x = rect.width() - width;
    else if (flags & Qt::AlignHCenter) x = (rect.width() - width) / 2;
    if (flags & Qt::AlignBottom) y = rect.height() - height;
    else if (flags & Qt::AlignVCenter) y = (rect.height() - height) / 2;
    const QPen pen = p->pen();
    if (role != QPalette::NoRole) p->setPen(QPen(pal.brush(role), pen.widthF()));
    p->drawGlyphRun(QPointF(rect.x() + x, rect.y() + y + face.ascent()), run);
    p->setPen(pen);
    return true;
  }
};

}  // namespace

void UseProgramStyle() {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return;
  QApplication::setStyle(new ProgramStyle(base));
}

QString DrawingStyleName(const QStyle* style) {
  while (auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
  return style ? style->name() : QString();
}

}  // namespace platform
