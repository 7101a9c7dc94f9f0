/*
 * Answers where the program's folders are and puts a failed write's error number into words for
 * the user. The folder questions go through one replaceable object: Folders() hands out the
 * installed seam, or the Qt-backed default while none is installed, and the free functions ask it
 * anew on each call. The path helpers take an empty path as no path and answer "" or false.
 */
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cctype>
#include <cerrno>
#include <cstring>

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
// Not owned: an installed seam must outlive its use, until SetFolders is given another or nullptr.
FolderSeam* installed = nullptr;
}  // namespace

FolderSeam& Folders() { return installed ? *installed : qtFolders; }
void SetFolders(FolderSeam* seam) { installed = seam; }
std::string DocumentsFolder() { return Folders().Documents(); }
std::string ApplicationFolder() { return Folders().ApplicationFolder(); }

std::string Child(const std::string& folder, const std::string& name) {
  // QDir takes an empty path as the current folder, so without this the name would land there.
  if (folder.empty()) return "";
  return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
}
bool Exists(const std::string& path) { return !path.empty() && QFileInfo::exists(QString::fromStdString(path)); }
bool IsFolder(const std::string& path) { return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir(); }

std::string FileWriteFailure(int error, const std::string& folder, const std::optional<FileInPlace>& file) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case ENOENT:
    case ENOTDIR:
      return "the folder " + folder + " does not exist";
    case EROFS:
      // Told apart before the permission cases, where an existing file on a read-only disk would
      // be blamed itself.
      if (file) return "the folder " + folder + " is read-only";
      [[fallthrough]];
    case EACCES:
    case EPERM:
      if (file && file->existed) return "the file " + file->name + " is read-only";
      return "the folder " + folder + " cannot be written to";
    case EISDIR:
      if (file) return file->name + " is a folder";
      break;
    default:
      break;
  }
  if (file) return "";
  std::string what = std::strerror(error);
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, which is undefined.
  if (!what.empty()) what[0] = char(std::tolower(static_cast<unsigned char>(what[0])));
  return what;
}

}  // namespace platform
