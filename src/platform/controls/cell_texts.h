#pragma once
// How a list draws its cells' texts.

#include <memory>

class QFont;
class QPainter;
class QString;

namespace platform {

// A list cell's text drawn on one line, cut to the cell's width with an
// ellipsis, exactly as QPainter::drawText draws QFontMetrics::elidedText.
// The lines of the cells drawn last are kept laid out: a list paints the
// same rows again and again (when its window comes to the front, a row is
// chosen, it scrolls back), and laying a text out costs more than drawing it.
// Why this way: docs/speed.md, "A list keeps the lines it drew last".
class CellTexts {
 public:
  CellTexts();
  ~CellTexts();
  // `baseline` is the y of the text's baseline; `width` the room it has.
  void Draw(QPainter& p, const QFont& font, const QString& text, int x, int baseline, int width);
  // Lets go of what was kept (the list's rows changed).
  void Forget();

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

}  // namespace platform
