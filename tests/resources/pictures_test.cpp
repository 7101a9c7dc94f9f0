// The named pictures and the application's folder as the build lays it out.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

#include "app/pictures.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "support/fakes.h"

using testing_support::F;

namespace {

std::string AppDir() { return DRILLMATE_APP_DIR; }

TEST(Pictures, EveryNamedPictureLoadsFromTheBuiltResources) {
  int n = 0;
  const app::PictureEntry* table = app::PictureTable(&n);
  ASSERT_EQ(n, 50);
  int jpg = 0, png = 0, bare = 0;
  std::set<std::string> names;
  for (int i = 0; i < n; ++i) {
    std::string file = table[i].file;
    names.insert(table[i].name);
    if (file.size() > 4 && file.substr(file.size() - 4) == ".jpg") ++jpg;
    else if (file.size() > 4 && file.substr(file.size() - 4) == ".png") ++png;
    else ++bare;
    // By file here: the accessors' slots are kept for the run, and the retry
    // test below needs the yellow light not yet loaded.
    platform::PicturePtr p = platform::Picture::Open(AppDir() + "/Resources/" + file);
    ASSERT_TRUE(p) << file;
    EXPECT_GT(p->Width(), 0) << file;
  }
  EXPECT_EQ(names.size(), 50u);
  EXPECT_EQ(jpg, 41);
  EXPECT_EQ(png, 4);
  EXPECT_EQ(bare, 5);
  EXPECT_TRUE(app::TQS8Splash());
  EXPECT_EQ(app::TQS8Splash().get(), app::TQS8Splash().get());
}

TEST(Pictures, SameObjectOnEveryCallAndRetryAfterAMissingFileAppears) {
  // A private application folder whose Resources lacks the yellow light.
  QTemporaryDir app;
  QDir(app.path()).mkpath("Resources");
  F().folders.application = app.path().toStdString();
  EXPECT_FALSE(app::yellow_glass());
  EXPECT_FALSE(app::yellow_glass());
  QFile::copy(QString::fromStdString(AppDir() + "/Resources/yellow_glass.png"), app.path() + "/Resources/yellow_glass.png");
  platform::PicturePtr first = app::yellow_glass();
  ASSERT_TRUE(first);
  QFile::remove(app.path() + "/Resources/yellow_glass.png");
  EXPECT_EQ(app::yellow_glass().get(), first.get());  // kept once loaded
}

// A picture asked for ahead is decoded on a thread of its own; the
// accessor's first call gives it, the same as a load on the spot. Asked for
// before its file is there, the accessor still finds the file that came.
TEST(Pictures, ADecodeBegunAheadGivesWhatALoadGives) {
  QTemporaryDir app;
  QDir(app.path()).mkpath("Resources");
  F().folders.application = app.path().toStdString();
  auto copy = [&](const char* file) {
    QFile::copy(QString::fromStdString(AppDir() + "/Resources/" + file), app.path() + "/Resources/" + file);
    return platform::Picture::Open(AppDir() + "/Resources/" + file);
  };
  const platform::PicturePtr green = copy("green_glass.png");
  app::DecodeAhead(&app::green_glass);
  const platform::PicturePtr ahead = app::green_glass();
  ASSERT_TRUE(ahead);
  EXPECT_EQ(ahead->image(), green->image());
  // Loaded: asked for again, nothing is begun; the same picture.
  app::DecodeAhead(&app::green_glass);
  EXPECT_EQ(app::green_glass().get(), ahead.get());

  app::DecodeAhead(&app::red_glass);
  const platform::PicturePtr red = copy("red_glass.png");
  const platform::PicturePtr late = app::red_glass();
  ASSERT_TRUE(late);
  EXPECT_EQ(late->image(), red->image());
}

TEST(ApplicationFolder, HoldsEveryFileTheProgramOpensByName) {
  const char* pictures[] = {"hydrant.jpg", "ladder.jpg", "scba.jpg", "extinguisher.jpg", "hose_coupling.jpg",
                            "fire_triangle.jpg", "Med.jpg", "Tra.jpg", "Card.jpg", "Bag.jpg", "Board.jpg", "KED.jpg",
                            "LongBone.jpg", "JointInjury.jpg", "Traction.jpg", "Bleeding.jpg", "Airway.jpg",
                            "Mouth.jpg", "O2.jpg", "Edo.jpg", "Dual.jpg", "Eso.jpg"};
  for (const char* p : pictures) {
    std::string path = AppDir() + "/Pictures/" + p;
    EXPECT_TRUE(platform::Picture::Open(path)) << path;
  }
  for (const char* f : {"/Video/sample_video.avi", "/splash1.aif", "/base dictionary/en_US.dic",
                        "/base dictionary/en_US.aff", "/bin/drillmate"})
    EXPECT_TRUE(platform::Exists(AppDir() + f)) << f;
}

}  // namespace
