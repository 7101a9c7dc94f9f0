#pragma once
// Pictures: loaded by content (JPEG, PNG, files without an extension), or made
// off-screen at a size. Shared by pointer; a null pointer means "no picture".

#include <memory>
#include <string>

#include "layout.h"

class QImage;

namespace platform {

class Graphics;

class Picture {
 public:
  Picture(int width, int height, int depth = 32);
  explicit Picture(const QImage& image);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Loads a picture by its content; nullptr when missing or unreadable.
  static PicturePtr Open(const std::string& path);

  int Width() const;
  int Height() const;
  int Depth() const;
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Draws into the picture; the Graphics lives until the returned object dies.
  std::unique_ptr<Graphics> NewGraphics();
  // Writes the picture in the format (by default the one the path's
  // extension names), whole or not at all: a write that fails (a full disk,
  // a missing folder) leaves no file behind, nor a part of one, and an older
  // file at the path as it was. False then, and `failure`, when given, says
  // why as the end of a sentence ("the disk is full").
  bool Save(const std::string& path, const char* format = nullptr, std::string* failure = nullptr) const;

  QImage& image();
  const QImage& image() const;

  // Whether every pixel is fully opaque: drawn, the picture hides what lies
  // under it. Worked out once for each state of the picture.
  bool Opaque() const;

 private:
  std::unique_ptr<QImage> image_;
  mutable long long opaqueChecked_ = 0;  // the state of the picture it was worked out for (0: never)
  mutable bool opaque_ = false;
};

// A picture file decoded on a thread of its own, begun when made: the decode
// reads the file and touches nothing of the program's. Take waits for what
// is left of it and gives the picture (nullptr when missing or unreadable),
// once; a decode never taken is waited for when it goes.
class PictureDecode {
 public:
  explicit PictureDecode(const std::string& path);
  ~PictureDecode();
  PictureDecode(const PictureDecode&) = delete;
  PictureDecode& operator=(const PictureDecode&) = delete;
  PicturePtr Take();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

}  // namespace platform
