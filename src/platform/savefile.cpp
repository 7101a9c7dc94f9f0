/*
 * Asks for a path to save to and writes pictures there. SaveFileDialog gets the path from
 * whichever seam SaveFiles() returns, completes its extension and refuses a file the database has
 * open. ExportPicture builds on it, using the chosen type's index to pick the format.
 */
#include "savefile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "file_identity.h"
#include "picture.h"
#include "seams.h"
#include "window.h"

namespace platform {

namespace {

QString QS(const std::string& s) { return QString::fromStdString(s); }

QStringList Extensions(const FileType& t) {
  QStringList out;
  // Empty parts are skipped and blanks trimmed, so "jpg; jpeg;" gives "jpg" and "jpeg".
  for (const QString& ext : QS(t.extensions).split(';', Qt::SkipEmptyParts)) out << ext.trimmed();
  return out;
}

// "PNG Image (*.png)" for a type, as Qt's file dialog names its filters.
QString FilterOf(const FileType& t) {
  QStringList patterns;
  for (const QString& ext : Extensions(t)) patterns << "*." + ext;
  return QS(t.name) + " (" + patterns.join(' ') + ")";
}

class QtSaveFiles : public SaveFileSeam {
 public:
  std::string SaveFile(const std::string& title, const std::string& suggested, const std::vector<FileType>& types,
                       int& type) override {
    QStringList filters;
    for (const FileType& t : types) filters << FilterOf(t);
    // An index outside the list leaves this empty, so no filter is asked for by name.
    QString selected = type >= 0 && type < filters.size() ? filters[type] : QString();
    Window* front = Registry::Front();
    const QString path = QFileDialog::getSaveFileName(front ? front->content() : nullptr, QS(title), QS(suggested),
                                                      filters.join(";;"), &selected);
    // The dialog hands back the filter's text, which is looked up to get its index; text that
    // matches none counts as the first type.
    type = int(filters.indexOf(selected));
    if (type < 0) type = 0;
    return path.toStdString();
  }
};

QtSaveFiles qtSaveFiles;
// Not owned: whoever installs a seam must keep it alive until another, or nullptr, is set.
SaveFileSeam* installed = nullptr;

}  // namespace

SaveFileSeam& SaveFiles() { return installed ? *installed : qtSaveFiles; }
void SetSaveFiles(SaveFileSeam* seam) { installed = seam; }

std::string SaveFileDialog(const std::string& title, const std::string& suggested, const std::vector<FileType>& types,
                           int* type) {
  int chosen = type ? *type : 0;
  std::string path = SaveFiles().SaveFile(title, suggested, types, chosen);
  // An installed seam may return any index, so it is brought into range before it reaches the
  // caller or indexes types.
  if (chosen < 0 || chosen >= int(types.size())) chosen = 0;
  if (type) *type = chosen;
  // Written over, a file the database has open would be lost.
  if (!path.empty() && FileInUseByDatabase(path)) {
    MsgBox(kFileInUse);
    return "";
  }
  if (path.empty() || types.empty()) return path;
  const QStringList extensions = Extensions(types[size_t(chosen)]);
  if (extensions.isEmpty()) return path;
  const QString suffix = QFileInfo(QS(path)).suffix();
  // "photo.jpeg" saved as JPEG keeps its name, while "chart.txt" saved as PNG becomes
  // "chart.txt.png".
  if (!extensions.contains(suffix, Qt::CaseInsensitive)) path += "." + extensions.front().toStdString();
  // Asked again because the added extension may have turned the path into that of another file,
  // one the database has open.
  if (FileInUseByDatabase(path)) {
    MsgBox(kFileInUse);
    return "";
  }
  return path;
}

const std::vector<FileType>& PictureFileTypes() {
  // ExportPicture takes index 1 for JPEG, so the order here must not change alone.
  static const std::vector<FileType> types = {{"PNG Image", "png"}, {"JPEG Image", "jpg;jpeg"}};
  return types;
}

bool SavePicture(const Picture& picture, const std::string& path, PictureFormat format, std::string* failure) {
  return picture.Save(path, format == PictureFormat::JPEG ? "JPEG" : "PNG", failure);
}

bool ExportPicture(const Picture& picture, const std::string& title, const std::string& suggested) {
  int type = 0;
  const std::string path = SaveFileDialog(title, suggested, PictureFileTypes(), &type);
  // SaveFileDialog has already told the user about a file in use, so an empty path needs no
  // message here.
  if (path.empty()) return false;
  std::string failure;
  if (SavePicture(picture, path, type == 1 ? PictureFormat::JPEG : PictureFormat::PNG, &failure)) return true;
  MsgBox("The picture could not be saved as " + path + ": " + failure + ".");
  return false;
}

}  // namespace platform
