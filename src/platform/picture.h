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

  // The picture stretched smoothly to a size, as a window's backdrop is
  // painted. Kept for the next paint at that size while the picture stays
  // as it is: a window opened again over the same backdrop, or painted again,
  // draws it as it is instead of scaling the whole picture at every paint.
  // Why this way: docs/speed.md, "A backdrop stretched once for its window's size".
  const QImage& Stretched(int width, int height) const;

 private:
  std::unique_ptr<QImage> image_;
  mutable long long opaqueChecked_ = 0;  // the state of the picture it was worked out for (0: never)
  mutable bool opaque_ = false;
  mutable std::unique_ptr<QImage> stretched_;  // the picture at the size last asked (null: none yet)
  mutable long long stretchedFrom_ = 0;        // the state of the picture stretched_ was made from
};

}  // namespace platform
