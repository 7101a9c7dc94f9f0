#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {
class QtFolders : public FolderSeam {
 public:
  std::string Documents() override {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  }
  std::string ApplicationFolder() override {
    QDir bin(QCoreApplication::applicationDirPath());
    bin.cdUp();
    return bin.absolutePath().toStdString();
  }
};
QtFolders qtFolders;
FolderSeam* installed = nullptr;
}  // namespace

FolderSeam& Folders() { return installed ? *installed : qtFolders; }
void SetFolders(FolderSeam* seam) { installed = seam; }
std::string DocumentsFolder() { return Folders().Documents(); }
std::string ApplicationFolder() { return Folders().ApplicationFolder(); }

std::string Child(const std::string& folder, const std::string& name) {
  if (folder.empty()) return "";
  return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
}
bool Exists(const std::string& path) { return !path.empty() && QFileInfo::exists(QString::fromStdString(path)); }
bool IsFolder(const std::string& path) { return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir(); }

}  // namespace platform
