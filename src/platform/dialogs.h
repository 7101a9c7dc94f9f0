#pragma once
// System dialogs and services that leave the process: the file-open dialog,
// the web browser, the colour picker, the installed fonts, the clipboard and
// the spell-check dialog. The running program uses the Qt implementation;
// tests install a recording fake.

#include <string>
#include <vector>

#include "layout.h"

namespace platform {

class SpellCheckSession;

// A type of file an open dialog offers: its name and its extensions, "jpg;jpeg".
struct FileType {
  std::string name;
  std::string extensions;
};

class SystemSeam {
 public:
  virtual ~SystemSeam() = default;
  // Modal file-open dialog starting in the folder; without types any file can
  // be chosen. The chosen file's path, "" when cancelled.
  virtual std::string ChooseFile(const std::string& title, const std::vector<FileType>& types,
                                 const std::string& folder) = 0;
  // Opens the address in the default browser without waiting for it.
  virtual void ShowURL(const std::string& url) = 0;
  // Colour picker starting on `color`; true with the chosen colour in `color`,
  // false (and `color` unchanged) when cancelled.
  virtual bool SelectColor(Color& color, const std::string& prompt) = 0;
  // Installed font families, in the system's order.
  virtual std::vector<std::string> FontFamilies() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Modal spell-check dialog: walks the session until it is done or cancelled.
  virtual void SpellCheckDialog(SpellCheckSession& session) = 0;
};

SystemSeam& System();
void SetSystem(SystemSeam* seam);  // nullptr restores the default

// Shorthands. ChooseFile finds the start folder without regard to the case
// of its name ("pictures" opens "Pictures").
std::string ChooseFile(const std::string& title, const std::vector<FileType>& types, const std::string& folder);
void ShowURL(const std::string& url);
bool SelectColor(Color& color, const std::string& prompt);
std::vector<std::string> FontFamilies();
std::string ClipboardText();
void SetClipboardText(const std::string& text);

// The path with each missing part replaced by an entry of its folder whose
// name differs only in case; unchanged when there is none.
std::string FindIgnoringCase(const std::string& path);

}  // namespace platform
