#pragma once
// The drawing object handed to paint handlers and used on off-screen pictures.
// Windows that draw may reach the underlying QPainter through painter().

#include <memory>
#include <string>

#include "layout.h"

class QPainter;
class QPaintDevice;

namespace platform {

class Shape;

class Graphics {
 public:
  explicit Graphics(QPaintDevice* device);  // owns its painter on the device
  explicit Graphics(QPainter* painter, int width, int height);  // borrows a painter
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  Color ForeColor() const { return fore_; }
  void SetForeColor(Color c);
  std::string TextFont() const { return font_; }
  void SetTextFont(const std::string& f);
  double TextSize() const { return size_; }
  void SetTextSize(double s);
  bool Bold() const { return bold_; }
  void SetBold(bool b);

  void FillRect(int x, int y, int w, int h);
  void DrawLine(int x1, int y1, int x2, int y2);
  // Text at x with its baseline at y; wrap 0 draws one line.
  void DrawString(const std::string& text, int x, int y, int wrap = 0);
  int StringWidth(const std::string& text) const;
  int TextHeight() const;
  int TextAscent() const;
  void DrawPicture(const Picture& p, int x, int y);
  void DrawPicture(const Picture& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
  // Stretches the whole picture over the rectangle.
  void DrawPictureStretched(const Picture& p, int x, int y, int w, int h);
  // A vector shape or group (shapes.h) with its position moved by (x, y).
  void DrawObject(const Shape& shape, double x, double y);
  // Clears the rectangle: transparent where the target has an alpha channel,
  // white otherwise.
  void ClearRect(int x, int y, int w, int h);

  QPainter& painter() { return *painter_; }

 private:
  void ApplyFont();
  std::unique_ptr<QPainter> owned_;
  QPainter* painter_;
  int width_, height_;
  Color fore_{0};
  std::string font_ = "System";
  double size_ = 0;
  bool bold_ = false;
};

}  // namespace platform
