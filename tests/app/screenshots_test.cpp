// Screenshots for people to look at, written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "platform/application.h"
#include "support/bank.h"

namespace {

TEST(Screenshots, SplashAndAboutBox) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  testing_support::TempDocuments docs;
  auto& splash = ui::frmSplash();
  platform::DoEvents(300);
  EXPECT_TRUE(splash.host()->grab().save(QString(dir) + "/splash.png"));
  auto& about = ui::frmAbout();
  about.Show();
  platform::DoEvents(300);
  EXPECT_TRUE(about.host()->grab().save(QString(dir) + "/about.png"));
}

}  // namespace
