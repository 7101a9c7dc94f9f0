// The application's settings folder holds the database key: every file the
// build writes there is readable and writable by the user alone.

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(SettingsFolder, EveryFileIsTheUsersAlone) {
  const QDir settings(QString(DRILLMATE_APP_DIR) + "/settings");
  const QFileInfoList files = settings.entryInfoList(QDir::Files | QDir::Hidden);
  ASSERT_FALSE(files.isEmpty()) << "the settings folder holds at least the database key";
  for (const QFileInfo& file : files) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file.filePath()).constData(), &st), 0) << file.fileName().toStdString();
    EXPECT_EQ(st.st_mode & 07777, 0600u) << file.fileName().toStdString();
  }
}

}  // namespace
