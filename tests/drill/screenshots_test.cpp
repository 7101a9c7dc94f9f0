// A screenshot of a drill in progress, for people to look at; written only
// when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>

#include <cstdlib>

#include "drill_support.h"
#include "platform/application.h"

namespace drill_test {
namespace {

TEST_F(Drill, ScreenshotOfADrillInProgress) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  auto& w = Open("Pumps", kUse);
  w.Show();
  platform::DoEvents(200);
  // Two questions answered, the third chosen and confirmed with the answer button.
  w.optC().SetValue(true);
  w.cmdAnswer2().Push();
  w.cmdNext().Push();
  platform::DoEvents(20);
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  w.cmdNext().Push();
  platform::DoEvents(20);
  w.optC().SetValue(true);
  w.cmdAnswer2().Push();
  F().clock.micros += 194 * 1'000'000;
  w.Timer1().Fire();
  w.Timer9().Fire();
  platform::DoEvents(200);
  EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(std::string(dir) + "/drill_in_progress.png")));
}

}  // namespace
}  // namespace drill_test
