#pragma once
// Recording fakes for the seams, installed around every test by the test main.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/media.h"
#include "platform/seams.h"

namespace testing_support {

class FakeMessages : public platform::MessageSeam {
 public:
  void MsgBox(const std::string& text) override { shown.push_back(text); }
  bool AskYesNo(const std::string& text) override;
  // Scripts the answer to the next Yes/No question.
  void Answer(bool yes) { answers.push_back(yes); }
  std::vector<std::string> shown;   // information boxes, in order
  std::vector<std::string> asked;   // questions, in order
  std::deque<bool> answers;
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
  void Release(int id) override { playing.erase(id); }
  bool MovieSize(const std::string&, int& w, int& h) override {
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

// The fakes of the running test.
struct Fakes {
  FakeMessages messages;
  FakeQuit quit;
  FakeClock clock;
  FakeMedia media;
  FakeFolders folders;
};
Fakes& F();

}  // namespace testing_support
