// Screenshots of a drill in four skins, one with the typeface panel open, and
// one with a skin chosen in the table of contents while the drill is open,
// for people to look at; written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

#include "appearance_support.h"
#include "support/rows.h"

namespace appearance_test {
namespace {

using AppearanceScreenshots = Looks;

TEST_F(AppearanceScreenshots, ADrillInFourSkins) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  struct Shot {
    const char* skin;
    const char* file;
    bool panel;
  };
  const Shot shots[] = {
      {"Breakers", "appearance_breakers.png", false},
      {"White", "appearance_white_typeface_panel.png", true},
      {"Blue Linin", "appearance_blue_linin.png", false},
      {"Tamsel Cherry", "appearance_tamsel_cherry.png", false},
  };
  docs.Exec("UPDATE Settings1 SET fontmain = 'DejaVu Serif', fontbold = '15', backcolor = 0x1F3A5F");
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.skin);
    auto& w = OpenWithSkin(s.skin);
    w.Show();
    platform::DoEvents(200);
    // A resize fits the canvas picture to the question area.
    w.SetSize(1180, 720);
    platform::DoEvents(100);
    w.optC().SetValue(true);
    w.cmdAnswer2().Push();
    if (s.panel) w.ChangeType().Invoke();
    platform::DoEvents(200);
    EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(std::string(dir) + "/" + s.file)));
    CloseQuestionWindow();
  }
}

// Opened in "Breakers" beside the table of contents, then "Fire" chosen there:
// the question window as the screen shows it, its group boxes included.
TEST_F(AppearanceScreenshots, ASkinChosenWhileADrillIsOpen) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  auto& hub = ui::frmContents();
  auto& w = OpenWithSkin("Breakers");
  hub.Show();
  w.Show();
  platform::DoEvents(200);
  w.optC().SetValue(true);
  w.cmdAnswer2().Push();
  platform::DoEvents(100);
  testing_support::ChooseRow(hub.cmbSkin(), "Fire");
  ASSERT_EQ(hub.txtSkin().Text(), "Fire");
  platform::DoEvents(200);
  const QPixmap shot = w.host()->screen()->grabWindow(w.host()->winId());
  EXPECT_TRUE(shot.save(QString::fromStdString(std::string(dir) + "/appearance_fire_chosen_while_open.png")));
  CloseQuestionWindow();
}

}  // namespace
}  // namespace appearance_test
