#pragma once
// One line of Latin text placed glyph after glyph from its font's own face,
// as the text engine places it in the program's fonts (which shape no Latin
// text), without laying it out: the lists' cells and the captions of the
// controls draw most of the program's text this way.
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QFont;
class QPainter;

namespace platform {

// Latin text with its quotes and dashes: one glyph per character; nothing
// that changes direction, joins, is drawn only at a line's end, or stands
// for a text's variants.
bool PlainLatin(const QString& text);

// The font's own face, where its text is placed glyph after glyph: the font
// shapes no text and draws no line under or through it. Invalid otherwise.
QRawFont GlyphByGlyphFace(const QFont& font);

// Whether the painter draws pixel for pixel: moved at the most, on a device
// of one pixel per point.
bool DrawsOneToOne(const QPainter& p);

// The glyphs of `text` in `face` and their advances; false when the face
// lacks one of them.
bool FaceGlyphs(const QRawFont& face, const QString& text, QList<quint32>* glyphs, QList<QPointF>* advances);

// The glyphs placed from x = 0 on the baseline, and the width of the line.
QGlyphRun PlacedRun(const QRawFont& face, const QList<quint32>& glyphs, const QList<QPointF>& advances,
                    qreal* width = nullptr);

}  // namespace platform
