// The screenshots that scripts/screenshots takes under a real X server are
// pictures of windows, not blank rectangles: a window that stops drawing
// fails here. scripts/test takes them first and names their folder in
// DRILLMATE_SCREENSHOT_CHECK.

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// How many different colours a grid of probes across the picture finds.
int ProbedColours(const QImage& image, int across) {
  std::set<QRgb> colours;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < across; ++j)
      colours.insert(image.pixel((2 * i + 1) * image.width() / (2 * across), (2 * j + 1) * image.height() / (2 * across)));
  return int(colours.size());
}

TEST(Screenshots, EachPictureShowsAWindowDrawn) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_CHECK");
  if (!dir || !*dir) GTEST_SKIP() << "no screenshots to look at (scripts/test takes them under Xvfb)";
  const QStringList files = QDir(dir).entryList({"*.png"}, QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 10) << "too few screenshots in " << dir;
  for (const QString& f : files) {
    SCOPED_TRACE(f.toStdString());
    QImage image(QDir(dir).filePath(f));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 100);
    EXPECT_GE(image.height(), 50);
    // A drawn window has captions, fields and frames: many colours on a
    // 16 x 16 grid, and more than one even on a coarse 4 x 4 one.
    EXPECT_GE(ProbedColours(image, 16), 4);
    EXPECT_GE(ProbedColours(image, 4), 2);
  }
}

}  // namespace
