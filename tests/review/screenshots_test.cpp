// Screenshots for people to look at, written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)
// The chapter review editor on a chosen entry, and review mode over a chapter.

#include <QDir>
#include <QMainWindow>
#include <QPixmap>

#include <cstdlib>

#include "review_support.h"

namespace review_test {
namespace {

using ReviewScreenshots = ReviewTest;

TEST_F(ReviewScreenshots, EditorAndReviewMode) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);

  auto& hub = ui::frmContents();
  hub.Show();
  hub.cmdReview().Push();
  Editor& editor = ui::frmReview();
  editor.List1().SetListIndex(1);
  platform::DoEvents(300);
  EXPECT_TRUE(editor.host()->grab().save(QString(dir) + "/review_editor.png"));
  editor.cmdExit().Push();

  Main& q = OpenChapter();
  platform::DoEvents(100);
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  r.PushButton1().Push();
  platform::DoEvents(300);
  EXPECT_TRUE(r.host()->grab().save(QString(dir) + "/review_mode.png"));
}

}  // namespace
}  // namespace review_test
