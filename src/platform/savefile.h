#pragma once
// Saving a file where the user chooses: the native save dialog with a choice
// of file types behind a seam (tests install a recording fake), and saving a
// picture as PNG or JPEG.

#include <string>
#include <vector>

#include "dialogs.h"

namespace platform {

class Picture;

class SaveFileSeam {
 public:
  virtual ~SaveFileSeam() = default;
  // Modal save dialog belonging to the front window, offering the file types
  // and starting on the suggested file name; it asks before a file is
  // replaced. The chosen path, "" when cancelled; `type` is the index of the
  // type chosen (it comes in as the type to offer first).
  virtual std::string SaveFile(const std::string& title, const std::string& suggested,
                               const std::vector<FileType>& types, int& type) = 0;
};

SaveFileSeam& SaveFiles();
void SetSaveFiles(SaveFileSeam* seam);  // nullptr restores the default

// The save dialog. A chosen name without one of its type's extensions gets
// the type's first ("Chart" saved as a PNG picture is "Chart.png"). "" when
// cancelled; `type`, when given, receives the index of the type chosen.
std::string SaveFileDialog(const std::string& title, const std::string& suggested, const std::vector<FileType>& types,
                           int* type = nullptr);

enum class PictureFormat { PNG, JPEG };

// The picture types a save offers, in the order of PictureFormat: PNG ("png"),
// then JPEG ("jpg;jpeg").
const std::vector<FileType>& PictureFileTypes();

// Writes the picture to the file in that format, whole or not at all; false
// when it cannot be written (no such folder, no permission, a full disk),
// with the reason in `failure` when given (see Picture::Save).
bool SavePicture(const Picture& picture, const std::string& path, PictureFormat format, std::string* failure = nullptr);

// Asks where to save the picture (PNG or JPEG) and saves it there. True when
// saved. A cancelled dialog saves nothing and says nothing (false); a file
// that cannot be written is reported in a message that says why ("The
// picture could not be saved as <path>: the disk is full."), and no part of
// it is left behind (false).
bool ExportPicture(const Picture& picture, const std::string& title, const std::string& suggested);

}  // namespace platform
