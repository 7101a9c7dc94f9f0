#include "cell_texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <memory>

namespace platform {

// ------------------------------------------------------------------ CellTexts

struct CellTexts::Kept {
  QFont font;
  int dpi = 0;
  // By text and room: the line as laid out.
  QHash<QPair<QString, int>, std::shared_ptr<QTextLayout>> lines;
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
    kept_->lines.clear();
  }
  if (kept_->lines.size() >= kMostKept) kept_->lines.clear();
  std::shared_ptr<QTextLayout>& layout = kept_->lines[qMakePair(text, width)];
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
