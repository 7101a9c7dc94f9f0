// Screenshots of the chapter chooser and the saved-list panel in use, for
// people to look at; written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <cstdlib>

#include "selection_support.h"

namespace selection_test {
namespace {

using platform::DoEvents;

TEST_F(Selection, ScreenshotsOfTheChooserAndTheSavedLists) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  auto shoot = [&](Main& w, const std::string& name) {
    DoEvents(200);
    EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(std::string(dir) + "/" + name)));
  };

  Main& w = Open("Pumps");
  DoEvents(200);
  // Two saved lists, then the chooser with two chapters picked.
  w.cmdClone().Push();
  w.txtK().SetText("Hose");
  Choose(w, w.QuestionsOrderQuestions());
  w.txtScore().SetText("67");
  w.cmdClone().Push();

  Choose(w, w.RandomMultiple());
  for (const char* chapter : {"Hose", "Driver's Ed"}) {
    for (int row = 0; row < w.List11().ListCount(); ++row) {
      if (w.List11().List(row) == chapter) {
        w.List11().SetListIndex(row);
        w.List11().Fire("DoubleClick");
        break;
      }
    }
  }
  w.txtNum().SetText("4");
  shoot(w, "selection_chooser.png");

  w.cmdRecall().Push();
  w.List2().SetListIndex(1);
  shoot(w, "selection_saved_lists.png");
}

}  // namespace
}  // namespace selection_test
