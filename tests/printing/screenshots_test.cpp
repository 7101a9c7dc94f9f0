// A screenshot of the printing centre, for people to look at; written only
// when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>

#include <cstdlib>

#include "platform/application.h"
#include "printing_support.h"

namespace printing_test {
namespace {

TEST_F(Printing, ScreenshotOfThePrintingCentre) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  auto& b = Centre();
  b.Show();
  b.optAnswers().SetValue(true);
  platform::DoEvents(200);
  EXPECT_TRUE(b.host()->grab().save(QString::fromStdString(std::string(dir) + "/printing_centre.png")));
}

}  // namespace
}  // namespace printing_test
