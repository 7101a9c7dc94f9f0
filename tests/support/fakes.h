#pragma once
// Recording fakes for the seams, installed around every test by the test main.

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/media.h"
#include "platform/printing.h"
#include "platform/savefile.h"
#include "platform/seams.h"
#include "platform/speech.h"

namespace testing_support {

class FakeMessages : public platform::MessageSeam {
 public:
  void MsgBox(const std::string& text) override {
    shown.push_back(text);
    if (whileOpen) whileOpen();
  }
  bool AskYesNo(const std::string& text) override;
  // Scripts the answer to the next Yes/No question.
  void Answer(bool yes) { answers.push_back(yes); }
  std::vector<std::string> shown;   // information boxes, in order
  std::vector<std::string> asked;   // questions, in order
  std::deque<bool> answers;
  // When set, a question nobody scripted is answered with pick(2) == 1
  // instead of failing the test (the random-action suite).
  std::function<int(int)> pick;
  // Runs while each box or question stands open (to let the clock run on,
  // say), before it is answered.
  std::function<void()> whileOpen;
};

class FakeQuit : public platform::QuitSeam {
 public:
  void Quit(int status) override { statuses.push_back(status); }
  std::vector<int> statuses;
};

class FakeClock : public platform::ClockSeam {
 public:
  int64_t Microseconds() override { return micros; }
  platform::DateTime Now() override { return now; }
  int64_t micros = 1'000'000;
  platform::DateTime now{2026, 12, 13, 13, 5, 9};
};

class FakeMedia : public platform::MediaSeam {
 public:
  void Play(int id, const std::string& path, QWidget*, bool) override {
    calls.push_back("play " + path);
    playing[id] = path;
  }
  void Stop(int id) override {
    calls.push_back("stop");
    playing.erase(id);
  }
  void SetMuted(int, bool muted) override { calls.push_back(muted ? "mute" : "sound"); }
  void Step(int, int frames) override { calls.push_back("step " + std::to_string(frames)); }
  void Release(int id) override { playing.erase(id); }
  // Movies are 320 x 240; sounds have no picture and so no size.
  bool MovieSize(const std::string& path, int& w, int& h) override {
    auto ends = [&](const std::string& e) {
      return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".aif") || ends(".aiff") || ends(".wav")) return false;
    w = 320;
    h = 240;
    return true;
  }
  std::vector<std::string> calls;
  std::map<int, std::string> playing;
};

class FakeFolders : public platform::FolderSeam {
 public:
  std::string Documents() override { return documents; }
  std::string ApplicationFolder() override { return application; }
  std::string documents;
  std::string application;
};

// Records what is handed to speech, and keeps the texts still to be heard:
// an interrupt empties them, a blank is never heard, a window's stop takes
// out its own.
class FakeSpeech : public platform::SpeechSeam {
 public:
  struct Call {
    std::string text;
    bool interrupt;
    std::string window;  // the window it came from
  };
  void Speak(const std::string& text, bool interrupt, const std::string& from) override;
  void StopFrom(const std::string& from) override;
  // The texts of queue that came from this window, in order.
  std::vector<std::string> Queued(const std::string& window) const;
  std::vector<Call> calls;             // every call, in order
  std::vector<std::string> queue;      // what would still be spoken, in order
  std::vector<std::string> queueFrom;  // the window of each text of queue
  std::vector<std::string> stops;      // every window's stop, in order
};

// One recorded call on a printed page. Every call with arguments is recorded
// (setters, DrawString, StringHeight, StringWidth, DrawPicture) and NextPage,
// each with the page's style after the call and the page it went to.
struct PrintCall {
  std::string kind;  // the page's method: "DrawString", "SetTextSize", "NextPage" ...
  std::string text;
  int x = 0, y = 0, wrap = 0;
  int w = 0, h = 0, sx = 0, sy = 0, sw = 0, sh = 0;  // DrawPicture
  std::string font;
  double size = 0;
  bool bold = false;
  platform::Color color;
  int job = 0;   // 1 for the first dialog of the test
  int page = 0;  // 1 for a job's first page
};

// The print dialog and its pages. Fixed metrics, with s the text size (the
// system size 10 when the size is 0): line height s * 1.2 rounded, ascent
// s * 0.8 rounded, every character s * 0.5 wide; a wrapped line holds as many
// characters as fit, broken at blanks, a word longer than a line in pieces.
class FakePrinter : public platform::PrinterSeam {
 public:
  static constexpr double kSystemSize = 10;
  std::unique_ptr<platform::PrintPage> OpenPrinterDialog() override;
  // Records the page setup and the owner window the dialog was opened with.
  std::unique_ptr<platform::PrintPage> OpenPrinterDialogFor(const platform::PrinterSetup* setup,
                                                            platform::Window* parent) override;
  // The next dialog is cancelled.
  void Cancel() { ++cancels; }
  // The DrawString calls, in order.
  std::vector<PrintCall> Strings() const;
  // The lines a drawn text took on its page, and the fake's metrics.
  static std::vector<std::string> Lines(const PrintCall& drawn);
  static int LineHeight(double size) { return int(std::lround((size > 0 ? size : kSystemSize) * 1.2)); }
  static int Ascent(double size) { return int(std::lround((size > 0 ? size : kSystemSize) * 0.8)); }
  int cancels = 0;  // scripted cancels not yet used
  int dialogs = 0;  // dialogs shown, cancelled ones included
  // Jobs ended with Finish(). The pages of the next dialogs fail with this
  // reason when it is set (a full disk, a missing folder).
  int finished = 0;
  std::string failure;
  int width = 612, height = 792, copies = 1;
  std::vector<PrintCall> calls;
  // For each dialog opened with OpenPrinterDialogFor: its page setup (none
  // when null) and its owner window.
  std::vector<std::optional<platform::PrinterSetup>> setups;
  std::vector<platform::Window*> parents;
};

// The save dialog: scripted answers (a path and the index of the file type
// chosen; an empty path cancels) and a record of each dialog.
class FakeSaveFiles : public platform::SaveFileSeam {
 public:
  struct Request {
    std::string title, suggested;
    std::vector<platform::FileType> types;
  };
  struct Answer {
    std::string path;
    int type = 0;
  };
  std::string SaveFile(const std::string& title, const std::string& suggested,
                       const std::vector<platform::FileType>& types, int& type) override;
  std::deque<Answer> answers;
  std::vector<Request> requests;
  // When set, a dialog nobody scripted is answered at random instead of
  // failing the test: cancelled, or a file in `folder` of a random type.
  std::function<int(int)> pick;
  std::string folder;
};

// The system dialogs and services: scripted answers for the file-open
// dialog, the colour picker and the spell-check dialog, and a record of each.
class FakeSystem : public platform::SystemSeam {
 public:
  struct FileRequest {
    std::string title;
    std::vector<platform::FileType> types;
    std::string folder;
  };
  struct ColorRequest {
    std::string prompt;
    platform::Color start;
  };
  // One press in the spell-check dialog: "Change" (to `replacement`),
  // "Ignore", "Learn" or "Cancel".
  struct SpellStep {
    std::string button;
    std::string replacement;
  };
  std::string ChooseFile(const std::string& title, const std::vector<platform::FileType>& types,
                         const std::string& folder) override;
  void ShowURL(const std::string& url) override { urls.push_back(url); }
  bool SelectColor(platform::Color& color, const std::string& prompt) override;
  std::vector<std::string> FontFamilies() override { return fonts; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  // Presses the scripted buttons while words are left; without one left the
  // dialog is closed.
  void SpellCheckDialog(platform::SpellCheckSession& session) override;

  // Scripts: the next file chosen ("" cancels), the next colour (none cancels).
  std::deque<std::string> files;
  std::deque<std::optional<platform::Color>> colors;
  std::deque<SpellStep> spellSteps;
  // Records.
  std::vector<FileRequest> fileRequests;
  std::vector<ColorRequest> colorRequests;
  std::vector<std::string> urls;
  std::vector<std::string> spellWords;  // the words the dialog showed, in order
  int spellDialogs = 0;
  std::vector<std::string> fonts{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
  std::string clipboard;
  // When set, a dialog nobody scripted is answered at random instead of
  // failing the test: pick(n) gives a number below n. A file dialog then
  // cancels or chooses one of `anyFiles`.
  std::function<int(int)> pick;
  std::vector<std::string> anyFiles;
};

// The fakes of the running test.
struct Fakes {
  FakeMessages messages;
  FakeQuit quit;
  FakeClock clock;
  FakeMedia media;
  FakeFolders folders;
  FakeSystem system;
  FakeSpeech speech;
  FakePrinter printer;
  FakeSaveFiles saveFiles;
};
Fakes& F();

}  // namespace testing_support
