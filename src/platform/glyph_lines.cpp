/*
 * Tests whether a line can be drawn as a bare run of glyphs, and builds that run. Text, font and
 * painter are each tested by a function of their own; FaceGlyphs then looks up glyphs and
 * advances, which PlacedRun turns into positions.
 */
#include "glyph_lines.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

namespace platform {

bool PlainLatin(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // U+2019, a curly apostrophe, passes by the second range below; U+200F, a right-to-left mark,
    // lies just under it and fails. 0xad is the soft hyphen.
    const bool latin = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x180 && u != 0xad);
    if (!latin && (u < 0x2010 || u > 0x2027)) return false;
  }
  return true;
}

QRawFont GlyphByGlyphFace(const QFont& font) {
  if (!(font.styleStrategy() & QFont::PreferNoShaping) || font.underline() || font.strikeOut() || font.overline())
    return QRawFont();
  // The few fonts the program draws with.
  static QHash<QFont, QRawFont> faces;
  auto it = faces.constFind(font);
  if (it != faces.constEnd()) return *it;
  // Emptying the whole cache at 64 fonts bounds it; callers hold faces by value, so theirs stay
  // valid.
  if (faces.size() >= 64) faces.clear();
  return faces.insert(font, QRawFont::fromFont(font)).value();
}

bool DrawsOneToOne(const QPainter& p) {
  return p.transform().type() <= QTransform::TxTranslate && (!p.device() || p.device()->devicePixelRatio() == 1.0);
}

bool FaceGlyphs(const QRawFont& face, const QString& text, QList<quint32>* glyphs, QList<QPointF>* advances) {
  *glyphs = face.glyphIndexesForString(text);
  // Glyph 0 stands for a character the face lacks.
  if (glyphs->size() != text.size() || glyphs->contains(0u)) return false;
  *advances = face.advancesForGlyphIndexes(*glyphs, QRawFont::SeparateAdvances);
  return advances->size() == glyphs->size();
}

QGlyphRun PlacedRun(const QRawFont& face, const QList<quint32>& glyphs, const QList<QPointF>& advances,
                    qreal* width) {
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  qreal x = 0;
  for (const QPointF& a : advances) {
    // Advances of 5, 6 and 4 give positions 0, 5 and 11 and a width of 15.
    positions.append(QPointF(x, 0));
    x += a.x();
  }
  if (width) *width = x;
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  return run;
}

}  // namespace platform
