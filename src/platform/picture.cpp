#include "picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <future>
#include <set>

#include "folders.h"
#include "graphics.h"

namespace platform {

namespace {

// Why a file could not be written, in plain words, as the end of a sentence:
// the file goes in beside its place, so a refusal is its folder's.
std::string WriteFailure(int error, const std::string& path) {
  return FileWriteFailure(error, QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
}

// Writes the bytes to the path whole or not at all. They go into a new file
// beside it, which is flushed to the disk and closed, every step checked (a
// full disk often shows only at the flush or the close), and which then
// takes the path's place; when a step fails the new file is removed and
// whatever was at the path stays as it was.
bool WriteWholeFile(const std::string& path, const QByteArray& bytes, std::string& failure) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    failure = WriteFailure(errno, path);
    return false;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  int error = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
  const char* p = bytes.constData();
  size_t left = size_t(bytes.size());
  while (error == 0 && left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    p += n;
    left -= size_t(n);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return true;
  ::unlink(temp.c_str());
  failure = WriteFailure(error, path);
  return false;
}

}  // namespace

Picture::Picture(int width, int height, int depth)
    : image_(std::make_unique<QImage>(std::max(1, width), std::max(1, height),
                                      depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)) {
  image_->fill(depth == 32 ? Qt::transparent : Qt::white);
}

Picture::Picture(const QImage& image) : image_(std::make_unique<QImage>(image)) {}
Picture::~Picture() = default;

namespace {
// The reader tells the format from the content, so names without an
// extension load as well as ".jpg" and ".png".
QImage Decode(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}
}  // namespace

PicturePtr Picture::Open(const std::string& path) {
  QImage img = Decode(path);
  if (img.isNull()) return nullptr;
  return std::make_shared<Picture>(img);
}

struct PictureDecode::Work {
  std::future<QImage> image;
};

namespace {
// The decodes not taken yet (only the program's thread changes the list).
std::set<void*>& Pending() {
  static auto* pending = new std::set<void*>;
  return *pending;
}
}  // namespace

PictureDecode::PictureDecode(const std::string& path)
    : work_(new Work{std::async(std::launch::async, [path] { return Decode(path); })}) {
  // A program that ends while a decode runs (Exit clicked at once) waits
  // for it before Qt lets its image plugins go.
  static const bool waitAtTheEnd = [] {
    qAddPostRoutine([] {
      for (void* w : Pending())
        if (static_cast<Work*>(w)->image.valid()) static_cast<Work*>(w)->image.wait();
    });
    return true;
  }();
  (void)waitAtTheEnd;
  Pending().insert(work_.get());
}

PictureDecode::~PictureDecode() { Pending().erase(work_.get()); }

PicturePtr PictureDecode::Take() {
  if (!work_->image.valid()) return nullptr;
  QImage img = work_->image.get();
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

bool Picture::Save(const std::string& path, const char* format, std::string* failure) const {
  std::string why;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QByteArray type = format ? QByteArray(format) : QFileInfo(QString::fromStdString(path)).suffix().toLatin1();
  bool saved = !path.empty() && !type.isEmpty() && image_->save(&buffer, type.constData());
  if (!saved) why = "the picture could not be written as " + type.toUpper().toStdString();
  else saved = WriteWholeFile(path, bytes, why);
  if (failure) *failure = why;
  return saved;
}

bool Picture::Opaque() const {
  const qint64 state = image_->cacheKey();
  if (state == opaqueChecked_) return opaque_;
  opaqueChecked_ = state;
  opaque_ = true;
  if (image_->hasAlphaChannel()) {
    const QImage argb = image_->format() == QImage::Format_ARGB32_Premultiplied || image_->format() == QImage::Format_ARGB32
                            ? *image_
                            : image_->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height() && opaque_; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < argb.width(); ++x)
        if (qAlpha(line[x]) != 255) {
          opaque_ = false;
          break;
        }
    }
  }
  return opaque_;
}

QImage& Picture::image() { return *image_; }
const QImage& Picture::image() const { return *image_; }

}  // namespace platform
