// Screenshots of the terminology library and the vocabulary window, for
// people to look at; written only when a folder is given:
//   scripts/screenshots  (runs this under Xvfb with DRILLMATE_SCREENSHOT_DIR set)

#include <QDir>
#include <QMainWindow>
#include <QPixmap>

#include <cstdlib>

#include "terms_support.h"

using namespace terms_test;

namespace {

TEST_F(TermsTest, ScreenshotsOfTheLibraryAndTheVocabularyWindow) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  const std::string folder(dir);

  Library& w = OpenLibrary();
  platform::DoEvents(200);
  Choose(w.List1(), "Flashover");
  Retype(w.txtSearch(), "fl%");
  platform::DoEvents(200);
  EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(folder + "/terms_library.png")));

  // Half as large again: every control and its text scale with the window.
  w.SetSize(1115 * 3 / 2, 566 * 3 / 2);
  platform::DoEvents(200);
  EXPECT_TRUE(w.host()->grab().save(QString::fromStdString(folder + "/terms_library_large.png")));

  Vocab& v = OpenVocab();
  DoubleClick(v.List1(), "Accountability");
  Choose(v.List2(), "Siamese");
  platform::DoEvents(200);
  EXPECT_TRUE(v.host()->grab().save(QString::fromStdString(folder + "/terms_vocabulary.png")));
}

}  // namespace
