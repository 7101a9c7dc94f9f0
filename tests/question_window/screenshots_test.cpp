// Screenshots of the question window as built, for people to look at; written
// only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "question_window/frmMain.h"
#include "support/bank.h"

namespace {

TEST(QuestionWindowScreenshots, AsBuiltAndWithItsPanels) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  testing_support::TempDocuments docs;
  auto& w = ui::frmMain();
  // Sample texts, so that the fields show how they draw.
  w.txtQuestion().SetText("Which of the following best describes the purpose of a fire hose's coupling gaskets?");
  w.txtA().SetText("To keep the threads from rusting");
  w.txtB().SetText("To seal the connection so water does not leak");
  w.txtC().SetText("To make the hose lighter");
  w.txtD().SetText("To mark the hose's length");
  w.txtChapter().SetText("Fire Hose");
  w.txtQNUM().SetText("1");
  w.txtCall().SetText("101");
  w.txtLevel().SetText("1");
  w.txtCount().SetText("12");
  w.txtSqlCall().SetText("240");
  w.Show();
  platform::DoEvents(300);
  auto shoot = [&](const std::string& name) {
    platform::DoEvents(100);
    EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(std::string(dir) + "/" + name)));
  };
  shoot("question_window.png");

  // The right-hand panels: notes, memory, transfer, and the typeface panel.
  w.grpNotes().SetVisible(true);
  w.grp2().SetVisible(true);
  w.grpExamforge().SetVisible(true);
  w.canFont().SetVisible(true);
  shoot("question_window_panels.png");
  w.canFont().SetVisible(false);

  // The chapter chooser and the saved-list panel, each in the answer area's place.
  w.Canvas1().SetVisible(false);
  w.canChapters().SetVisible(true);
  w.List11().AddRow("Fire Hose");
  w.List11().AddRow("Ladders");
  shoot("question_window_chooser.png");
  w.canChapters().SetVisible(false);
  w.GroupBox14().SetVisible(false);
  w.CanRecall().SetVisible(true);
  shoot("question_window_saved_lists.png");
}

}  // namespace
