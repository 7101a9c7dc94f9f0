#pragma once
// The folders the program reads from: the user's Documents folder and the
// application's folder (<app>: bin/, Resources/, Pictures/, Video/ ...);
// and why a file could not be written into a folder.

#include <optional>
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

// A file written where it stands (opened at its own path), as the user
// knows it: its name as shown, and whether it was there before the write.
struct FileInPlace {
  std::string name;
  bool existed = false;
};

// Why a file could not be written, in plain words, as the end of a sentence
// ("... could not be printed: the disk is full."), from the system's error
// number: a full disk, a folder that does not exist, one that may not be
// written to. `folder` is the folder's name as shown.
// Without `file` (a file written beside its place and then moved in) every
// refusal is the folder's, and a number without a plain reason is told in
// the system's own words, lower-cased ("file too large"). With `file` the
// file itself is named where it is the cause (a read-only file, a folder in
// its place), a read-only disk is told as a read-only folder, and a number
// without a plain reason (0 too) is "", for the caller to look further.
std::string FileWriteFailure(int error, const std::string& folder, const std::optional<FileInPlace>& file = {});

}  // namespace platform
