#pragma once
// What the appearance tests share: the drill's bank and opening, with the
// table of contents' skin set first, and pixel probes of what a window or a
// canvas draws.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/settings.h"
#include "drill/drill_support.h"
#include "platform/application.h"
#include "platform/picture.h"

namespace appearance_test {

using platform::Color;
using platform::RGB;
using testing_support::F;

class Looks : public drill_test::Drill {
 protected:
  // The question window opened on Pumps under the skin the table of
  // contents holds, as it opens it.
  // Built as the table of contents opens it, before it is shown: the skin's
  // pictures as set when the window opens, before any resize fits them.
  class ui::frmMain& OpenWithSkin(const std::string& skin) {
    ui::frmContents();
    app::User().skin = skin;
    docs.Exec("UPDATE Settings1 SET state = 'Use Answer Button'");
    auto& hub = ui::frmContents();
    hub.txtK().SetText("Pumps");
    hub.txtChapter().SetText("Pumps");
    return ui::frmMain();
  }
  // Closes the question window so that the next access opens a new one.
  static void CloseQuestionWindow() {
    ui::frmMain().Close();
    platform::DoEvents();
  }
  std::string Setting(const std::string& column) const { return docs.Value("SELECT " + column + " FROM Settings1"); }
};

inline Color At(const QImage& img, int x, int y) {
  QRgb p = img.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

inline bool Near(Color a, Color b, int tolerance = 3) {
  return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
         std::abs(a.Blue() - b.Blue()) <= tolerance;
}

inline std::string Hex(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", unsigned(c.rgb));
  return buf;
}

// What the window itself paints (its backdrop and its paint handler), without
// the controls over it.
inline QImage WindowPainting(QWidget* content) {
  QImage img(content->size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  content->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return img;
}

// A picture stretched over a size, as the window and the canvas draw it.
inline QImage Stretched(const platform::Picture& p, QSize size) {
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::black);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), size), p.image());
  return out;
}

// Probe points spread over an image, as fractions of its size.
inline const double kProbes[][2] = {{0.05, 0.05}, {0.5, 0.1}, {0.9, 0.2}, {0.3, 0.5}, {0.7, 0.6}, {0.1, 0.9}, {0.5, 0.9}, {0.95, 0.95}};

// How many probes of `shot` are near the same points of `want`.
inline int Matching(const QImage& shot, const QImage& want) {
  int n = 0;
  for (auto& f : kProbes) {
    int x = int(f[0] * (shot.width() - 1)), y = int(f[1] * (shot.height() - 1));
    if (Near(At(shot, x, y), At(want, x, y))) ++n;
  }
  return n;
}
inline constexpr int kAllProbes = int(std::size(kProbes));

}  // namespace appearance_test
