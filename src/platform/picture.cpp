#include "picture.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "graphics.h"

namespace platform {

Picture::Picture(int width, int height, int depth)
    : image_(std::make_unique<QImage>(std::max(1, width), std::max(1, height),
                                      depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)) {
  image_->fill(depth == 32 ? Qt::transparent : Qt::white);
}

Picture::Picture(const QImage& image) : image_(std::make_unique<QImage>(image)) {}
Picture::~Picture() = default;

PicturePtr Picture::Open(const std::string& path) {
  // The reader tells the format from the content, so names without an
  // extension load as well as ".jpg" and ".png".
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  QImage img = reader.read();
  if (img.isNull()) return nullptr;
  return std::make_shared<Picture>(img);
}

int Picture::Width() const { return image_->width(); }
int Picture::Height() const { return image_->height(); }
int Picture::Depth() const { return image_->depth(); }

Color Picture::Pixel(int x, int y) const {
  if (!image_->valid(x, y)) return Color(0);
  return Color(image_->pixel(x, y) & 0xFFFFFF);
}

void Picture::SetPixel(int x, int y, Color c) {
  if (!image_->valid(x, y)) return;
  image_->setPixel(x, y, 0xFF000000u | c.rgb);
}

std::unique_ptr<Graphics> Picture::NewGraphics() { return std::make_unique<Graphics>(image_.get()); }

bool Picture::Save(const std::string& path, const char* format) const {
  return image_->save(QString::fromStdString(path), format);
}

QImage& Picture::image() { return *image_; }
const QImage& Picture::image() const { return *image_; }

}  // namespace platform
