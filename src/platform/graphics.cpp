/*
 * Draws text, lines, rectangles, pictures and shapes through a QPainter, keeping colour and font
 * as its own state. A font setter rebuilds the whole font and hands it to the painter at once, so
 * measuring and drawing read the same font; the colour is applied only when something is drawn
 * with it. The painter is either made here on a device or borrowed, and a borrowed one must
 * outlive this object.
 */
#include "graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include "picture.h"
#include "shapes.h"
#include "text.h"

namespace platform {

// painter_ is read from owned_, so owned_ has to stay declared before it in the class.
Graphics::Graphics(QPaintDevice* device)
    : owned_(std::make_unique<QPainter>(device)), painter_(owned_.get()), width_(device->width()), height_(device->height()) {
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  ApplyFont();
}

Graphics::Graphics(QPainter* painter, int width, int height) : painter_(painter), width_(width), height_(height) {
  ApplyFont();
}

Graphics::~Graphics() {
  // A borrowed painter is left active for its owner.
  if (owned_) owned_->end();
}

void Graphics::SetForeColor(Color c) { fore_ = c; }
void Graphics::SetTextFont(const std::string& f) { font_ = f; ApplyFont(); }
void Graphics::SetTextSize(double s) { size_ = s; ApplyFont(); }
void Graphics::SetBold(bool b) { bold_ = b; ApplyFont(); }

void Graphics::ApplyFont() {
  // Starting from the application's font each time lets "System" or an empty name bring its family
  // back.
  QFont f = QApplication::font();
  if (!font_.empty() && font_ != "System") f.setFamily(QString::fromStdString(font_));
  const double size = ClampTextSize(size_);
  // Rounds to the nearest pixel: 12.4 gives 12, 12.5 gives 13.
  if (size > 0) f.setPixelSize(int(size + 0.5));  // one point per screen pixel
  f.setBold(bold_);
  painter_->setFont(f);
}

static QColor Q(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

void Graphics::FillRect(int x, int y, int w, int h) { painter_->fillRect(x, y, w, h, Q(fore_)); }
void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  painter_->setPen(Q(fore_));
  painter_->drawLine(x1, y1, x2, y2);
}

void Graphics::DrawString(const std::string& text, int x, int y, int wrap) {
  painter_->setPen(Q(fore_));
  QString s = QString::fromStdString(text);
  if (wrap <= 0) {
    painter_->drawText(x, y, s);
    return;
  }
  QFontMetrics fm(painter_->font());
  // Text in a rectangle hangs from its top, so the top goes one ascent above the baseline: y 50
  // with an ascent of 12 starts at 38. The great height leaves the wrapped lines room.
  QRect r(x, y - fm.ascent(), wrap, 100000);
  painter_->drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s);
}

int Graphics::StringWidth(const std::string& text) const {
  return QFontMetrics(painter_->font()).horizontalAdvance(QString::fromStdString(text));
}
int Graphics::TextHeight() const { return QFontMetrics(painter_->font()).height(); }
int Graphics::TextAscent() const { return QFontMetrics(painter_->font()).ascent(); }

void Graphics::DrawPicture(const Picture& p, int x, int y) { painter_->drawImage(x, y, p.image()); }
void Graphics::DrawPicture(const Picture& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  painter_->drawImage(QRect(x, y, w, h), p.image(), QRect(sx, sy, sw, sh));
}
void Graphics::DrawPictureStretched(const Picture& p, int x, int y, int w, int h) {
  painter_->drawImage(QRect(x, y, w, h), p.image());
}

void Graphics::DrawObject(const Shape& shape, double x, double y) {
  // What the shape sets on the painter is undone afterwards, so the font set here survives it.
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  shape.Paint(*painter_, x, y);
  painter_->restore();
}

void Graphics::ClearRect(int x, int y, int w, int h) {
  QPaintDevice* d = painter_->device();
  // The cast is valid only once devType has said the device is a QImage; other devices are filled
  // white.
  bool alpha = d && d->devType() == QInternal::Image && static_cast<QImage*>(d)->hasAlphaChannel();
  painter_->save();
  // Source mode replaces the pixels; with the default blending a transparent fill would change
  // nothing.
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(QRect(x, y, w, h), alpha ? QColor(Qt::transparent) : QColor(Qt::white));
  painter_->restore();
}

}  // namespace platform
