// Screenshots of the editor, for people to look at; written only when a
// folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <cstdlib>

#include "editing_support.h"
#include "platform/application.h"
#include "question_window/frmImage.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

class EditingScreenshots : public Editing {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
    dir_ = dir;
    QDir().mkpath(QString::fromStdString(dir_));
  }
  void Shoot(platform::Window& w, const std::string& name) {
    platform::DoEvents(200);
    EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(dir_ + "/" + name)));
  }
  std::string dir_;
};

// Unlocked, with an edit under way, the notes and the transfer panel open.
TEST_F(EditingScreenshots, TheEditorAndItsWindows) {
  Main& w = OpenUnlocked("Pumps");
  platform::DoEvents(200);
  w.cmdNotes().Push();
  w.cmdTransfer().Push();
  w.List1().SetListIndex(1);
  Type(w.txtB(), " (outlet side)");
  Shoot(w, "editor_unlocked.png");

  F().messages.Answer(false);  // the edit is not kept
  w.cmdNext().Push();
  w.cmdTeach().Push();
  Shoot(ui::frmTeach(), "teaching_text.png");
  ui::frmTeach().cmdCancel().Push();

  w.cmdPrevious().Push();
  w.cmdImage().Push();
  Shoot(ui::frmImage(), "pictures_and_videos.png");
}

}  // namespace
}  // namespace editing_test
