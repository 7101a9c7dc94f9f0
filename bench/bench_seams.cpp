#include "bench_seams.h"

#include <memory>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/media.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/speech.h"

namespace bench_support {

namespace {

// Messages are counted, and the first few kept for the report at the end.
class SilentMessages : public platform::MessageSeam {
 public:
  void MsgBox(const std::string& text) override { Record(text); }
  // A question counts as a message too, and is answered No.
  bool AskYesNo(const std::string& text) override {
    Record(text);
    return false;
  }
  // Only the first five texts are kept, but the count goes on: after eight messages it is 8 with
  // five texts.
  void Record(const std::string& text) {
    if (texts.size() < 5) texts.push_back(text);
    ++count;
  }
  std::vector<std::string> texts;
  int count = 0;
};

class NoQuit : public platform::QuitSeam {
 public:
  void Quit(int) override {}
};

class BenchFolders : public platform::FolderSeam {
 public:
  std::string Documents() override { return documents; }
  std::string ApplicationFolder() override { return DRILLMATE_APP_DIR; }
  std::string documents;
};

class SilentSpeech : public platform::SpeechSeam {
 public:
  void Speak(const std::string&, bool, const std::string&) override {}
  void StopFrom(const std::string&) override {}
};

// Nothing plays; sizes come from the fixed size or from the given media.
class SilentMedia : public platform::MediaSeam {
 public:
  void Play(int, const std::string&, QWidget*, bool) override {}
  void Stop(int) override {}
  void Release(int) override {}
  bool MovieSize(const std::string& path, int& w, int& h) override {
    // A given implementation answers alone, its failure included; the fixed size is used only
    // without one.
    if (sizes) return sizes->MovieSize(path, w, h);
    w = 320;
    h = 240;
    return true;
  }
  // Borrowed, not owned: it must outlive its use here or be cleared with SetMovieSizes(nullptr).
  platform::MediaSeam* sizes = nullptr;
};

// Every dialog is cancelled and no address is opened.
class SilentSystem : public platform::SystemSeam {
 public:
  std::string ChooseFile(const std::string&, const std::vector<platform::FileType>&, const std::string&) override {
    return "";
  }
  void ShowURL(const std::string&) override {}
  bool SelectColor(platform::Color&, const std::string&) override { return false; }
  // One fixed family keeps the list the same on every machine.
  std::vector<std::string> FontFamilies() override { return {"DejaVu Sans"}; }
  // Text set here can be read back, but the desktop's clipboard is never touched.
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void SpellCheckDialog(platform::SpellCheckSession&) override {}
  std::string clipboard;
};

class CancelledPrinter : public platform::PrinterSeam {
 public:
  std::unique_ptr<platform::PrintPage> OpenPrinterDialog() override { return nullptr; }
};

SilentMessages messages;
NoQuit quitter;
BenchFolders folders;
SilentSpeech speech;
SilentMedia media;
SilentSystem system;
CancelledPrinter printer;

}  // namespace

void InstallSeams(bool on) {
  platform::SetMessages(on ? &messages : nullptr);
  platform::SetQuitter(on ? &quitter : nullptr);
  platform::SetFolders(on ? &folders : nullptr);
  platform::SetSpeech(on ? &speech : nullptr);
  platform::SetMedia(on ? &media : nullptr);
  platform::SetSystem(on ? &system : nullptr);
  platform::SetPrinter(on ? &printer : nullptr);
}

// Leaves the other four services as they are, so they stay silent if InstallSeams(true) ran
// before.
void InstallStartupSeams() {
  platform::SetMessages(&messages);
  platform::SetQuitter(&quitter);
  platform::SetFolders(&folders);
}

void SetDocuments(const std::string& folder) { folders.documents = folder; }
// Refers to the live string, so a later SetDocuments changes what a kept reference shows.
const std::string& Documents() { return folders.documents; }
void SetMovieSizes(platform::MediaSeam* sizes) { media.sizes = sizes; }
int MessagesShown() { return messages.count; }
const std::vector<std::string>& FirstMessages() { return messages.texts; }

}  // namespace bench_support
