#pragma once
// The folders the program reads from: the user's Documents folder and the
// application's folder (<app>: bin/, Resources/, Pictures/, Video/ ...).

#include <string>

namespace platform {

class FolderSeam {
 public:
  virtual ~FolderSeam() = default;
  virtual std::string Documents() = 0;
  // The application's folder: the parent of the executable's folder.
  virtual std::string ApplicationFolder() = 0;
};

FolderSeam& Folders();
void SetFolders(FolderSeam* seam);  // nullptr restores the default

std::string DocumentsFolder();
std::string ApplicationFolder();
// A child of a folder; "" when the folder is "".
std::string Child(const std::string& folder, const std::string& name);
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

}  // namespace platform
