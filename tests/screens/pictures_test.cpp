// The screenshots that scripts/screenshots takes under a real X server are
// pictures of windows, not blank rectangles: a window that stops drawing
// fails here. scripts/test takes them first and names their folder in
// DRILLMATE_SCREENSHOT_CHECK.

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <map>

namespace {

// Probes every third pixel: how many differ from the commonest colour, and
// how many colours there are.
struct Probes {
  int samples = 0, differing = 0, colours = 0;
};
Probes Probe(const QImage& image) {
  std::map<QRgb, int> count;
  Probes p;
  for (int y = 1; y < image.height(); y += 3)
    for (int x = 1; x < image.width(); x += 3) {
      ++count[image.pixel(x, y)];
      ++p.samples;
    }
  int commonest = 0;
  for (const auto& [colour, n] : count) commonest = std::max(commonest, n);
  p.differing = p.samples - commonest;
  p.colours = int(count.size());
  return p;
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
    // A drawn window (or printed page) has captions, text and frames: some
    // of it differs from the background, in more than one colour. A window
    // that stopped drawing is one flat colour.
    const Probes p = Probe(image);
    EXPECT_GE(p.colours, 2);
    EXPECT_GE(p.differing * 1000, p.samples * 3) << p.differing << " of " << p.samples << " probes off the background";
  }
}

}  // namespace
