// Screenshots for people to look at, written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)
// The hub on the sample bank after a few sessions, and the windows its
// buttons open, each reached by a click on its button: the score history
// with its coaching, the simulation test's launcher and the skill sheets.

#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "contents/frmContents.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "support/bank.h"

namespace {

using testing_support::ReadFile;
using testing_support::SourceFile;

TEST(HubScreenshots, HubLauncherAndSkillSheets) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  testing_support::TempDocuments docs("");
  docs.Exec(ReadFile(SourceFile("data/sample_bank.sql")));
  // A few sessions on "Hose": most answered, some missed; study time here and there.
  docs.Exec(
      "UPDATE Questions SET Remember = 'X', Snoop = Answer WHERE Chapter = 'Hose' AND CAST(QNUM AS INTEGER) <= 16;"
      "UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X' WHERE Chapter = 'Hose' AND CAST(QNUM AS INTEGER) IN "
      "(2, 5, 9);"
      "UPDATE Chapters SET Line = '81', Hours = '1', Minutes = '35' WHERE Chapter = 'Hose';"
      "UPDATE Chapters SET Line = '72', Hours = '0', Minutes = '50' WHERE Chapter = 'Ladders';"
      "UPDATE Chapters SET Line = '88' WHERE Chapter = 'NR - Trauma';"
      "UPDATE Chapters SET Line = '64' WHERE Chapter = 'NR - EMS Operations';"
      "UPDATE Settings1 SET Correct = '13', Incorrect = '3', Score = '81', Count = '16', Total = '16', "
      "Chapter = 'Hose', Date1 = 'Sunday, December 13, 2026', Time1 = '1:05:09 PM', balloon = '24:10', "
      "skin = 'Quillstone 2';"
      "INSERT INTO Remember (Score, Chapter, Date) VALUES ('70', 'Hose', '11/02/2026'), ('81', 'Hose', '11/20/2026'), "
      "('55', 'Ladders', '11/05/2026'), ('72', 'Ladders', '12/01/2026'), ('88', 'NR - Trauma', '12/03/2026'), "
      "('64', 'NR - EMS Operations', '12/05/2026');"
      "UPDATE Recall SET Chapter = 'Alex'");
  auto click = [](platform::PushButton& b) {
    ASSERT_TRUE(b.widget()->isVisible()) << b.Name();
    QTest::mouseClick(b.widget(), Qt::LeftButton);
  };

  auto& hub = ui::frmContents();
  hub.Show();
  platform::DoEvents(300);
  EXPECT_TRUE(hub.host()->grab().save(QString(dir) + "/hub.png"));

  click(hub.cmdCharts());
  auto& history = ui::frmRemember();
  platform::DoEvents(300);
  EXPECT_TRUE(history.host()->grab().save(QString(dir) + "/hub_score_history.png"));
  history.Seg1().SetSelected(1);
  platform::DoEvents(300);
  EXPECT_TRUE(history.host()->grab().save(QString(dir) + "/hub_score_history_coaching.png"));
  history.Close();

  click(hub.cmdNR());
  ui::frmNR().List1().SetListIndex(2);
  platform::DoEvents(300);
  EXPECT_TRUE(ui::frmNR().host()->grab().save(QString(dir) + "/hub_launcher.png"));

  click(hub.cmdSkill());
  ui::frmSkill().List1().SetListIndex(2);
  platform::DoEvents(300);
  EXPECT_TRUE(ui::frmSkill().host()->grab().save(QString(dir) + "/hub_skill_sheets.png"));
}

}  // namespace
