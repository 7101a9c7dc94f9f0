#include "cell_texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <memory>

#include "../glyph_lines.h"

namespace platform {

// ------------------------------------------------------------------ CellTexts

namespace {

// A cell's line as drawn: its glyphs placed, or, for a text the font alone
// cannot show glyph by glyph, the line laid out.
struct CellLine {
  bool placed = false;  // glyph by glyph, in `glyphs` (none for a text cut to nothing)
  QGlyphRun glyphs;
  std::shared_ptr<QTextLayout> layout;
};

// A Latin text's line as QFontMetrics::elidedText and drawText give it: the
// text whole when it fits, otherwise the characters before the one whose end
// reaches past the room left beside "…" (the last one at the most, a text of
// one character never cut), and "…". Measured and placed glyph after glyph
// at the face's own advances, as the text engine places such a text in the
// program's fonts, without laying it out. False where the face lacks a glyph.
bool PlaceLatin(const QRawFont& face, const QString& text, int width, QGlyphRun* run) {
  QList<quint32> glyphs;
  QList<QPointF> advances;
  if (!FaceGlyphs(face, text, &glyphs, &advances)) return false;
  qreal whole = 0;
  for (const QPointF& a : advances) whole += a.x();
  if (whole > width && text.size() > 1) {
    QList<quint32> dots;
    QList<QPointF> dotAdvance;
    if (!FaceGlyphs(face, QString(QChar(0x2026)), &dots, &dotAdvance)) return false;
    const qreal room = width - dotAdvance[0].x();
    if (room < 0) {
      *run = QGlyphRun();
      return true;
    }
    qreal end = 0;
    qsizetype kept = 0;
    while (kept < text.size() - 1) {
      end += advances[kept].x();
      if (end >= room) break;
      ++kept;
    }
    if (!FaceGlyphs(face, text.left(kept) + QChar(0x2026), &glyphs, &advances)) return false;
  }
  *run = PlacedRun(face, glyphs, advances);
  return true;
}

}  // namespace

struct CellTexts::Kept {
  QFont font;
  int dpi = 0;
  QRawFont face;  // the font's own face, where it places Latin texts glyph after glyph
  // By text and room: the line as drawn.
  QHash<QPair<QString, int>, CellLine> lines;
};

CellTexts::CellTexts() : kept_(std::make_unique<Kept>()) {}
CellTexts::~CellTexts() = default;
void CellTexts::Forget() { kept_->lines.clear(); }

void CellTexts::Draw(QPainter& p, const QFont& font, const QString& text, int x, int baseline, int width) {
  if (text.isEmpty()) return;
  // A few screens of rows; more would only be kept for rows scrolled away.
  constexpr int kMostKept = 128;
  const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
  if (!(font == kept_->font) || dpi != kept_->dpi) {
    kept_->font = font;
    kept_->dpi = dpi;
    kept_->face = GlyphByGlyphFace(font);
    kept_->lines.clear();
  }
  if (kept_->lines.size() >= kMostKept) kept_->lines.clear();
  CellLine& line = kept_->lines[qMakePair(text, width)];
  if (!line.placed && !line.layout)
    line.placed = kept_->face.isValid() && DrawsOneToOne(p) && !text.back().isSpace() && PlainLatin(text) &&
                  PlaceLatin(kept_->face, text, width, &line.glyphs);
  if (line.placed) {
    // The baseline's y, as drawText places it.
    if (!line.glyphs.isEmpty()) p.drawGlyphRun(QPointF(x, baseline), line.glyphs);
    return;
  }
  std::shared_ptr<QTextLayout>& layout = line.layout;
  if (!layout) {
    auto laidOut = [&](const QString& shown) {
      auto l = std::make_shared<QTextLayout>(shown, font, p.device());
      QTextOption option;
      option.setWrapMode(QTextOption::NoWrap);
      l->setTextOption(option);
      l->setCacheEnabled(true);
      l->beginLayout();
      QTextLine line = l->createLine();
      if (line.isValid()) line.setPosition(QPointF(0, 0));
      l->endLayout();
      return l;
    };
    // A text that fits with room to spare is shown whole, as elidedText
    // gives it back: laid out once, not measured first. Tried only for a
    // text that looks short enough, so that a long one is not laid out
    // twice; one that ends in blanks (not counted in the line's width) or
    // holds the mark of a text's variants is measured as elidedText does.
    const QFontMetrics metrics(font);
    if (!text.back().isSpace() && !text.contains(QChar(0x9c)) &&
        qint64(text.size()) * metrics.averageCharWidth() <= width) {
      layout = laidOut(text);
      if (layout->lineCount() != 1 || layout->lineAt(0).naturalTextWidth() + 1 > width) layout = nullptr;
    }
    if (!layout) layout = laidOut(metrics.elidedText(text, Qt::ElideRight, width));
  }
  if (layout->lineCount() == 0) return;
  // Placed so that the line's baseline lies on `baseline`, as drawText places it.
  layout->draw(&p, QPointF(x, baseline - layout->lineAt(0).ascent()));
}

}  // namespace platform
