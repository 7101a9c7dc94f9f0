// Screenshots of the score history with a filled record, for people to look
// at; written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPixmap>

#include <cstdlib>

#include "history.h"

namespace history_test {
namespace {

class HistoryScreenshots : public HistoryTest {};

TEST_F(HistoryScreenshots, OverviewChapterCoachingAndStatistics) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  auto save = [&](History& w, const char* name) {
    platform::DoEvents(200);
    EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(std::string(dir) + "/" + name)));
  };
  History& w = Open();
  w.Show();
  // Active, as a window the user just opened is: with no window manager
  // the activation reaches the window at a moment of the server's choosing,
  // and the focused list's current row is drawn only while it is active.
  QApplication::setActiveWindow(w.host());
  save(w, "history_overview.png");
  Choose(w, "Ventilation");
  save(w, "history_chapter.png");
  w.Seg1().SetSelected(1);
  save(w, "history_coaching.png");
  w.Seg1().SetSelected(2);
  save(w, "history_statistics.png");
}

}  // namespace
}  // namespace history_test
