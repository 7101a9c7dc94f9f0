#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "media_qt.h"
#include "spares.h"

namespace platform {

namespace {

// Forwards every call to the media library. Loading it (the library and the
// multimedia libraries it links, their relocations and constructors) takes
// longer than everything else at start-up, so it is loaded on a thread of its
// own at the first call: a library load touches none of the program's state.
// What is asked meanwhile waits for it, the latest play per player; once the
// library is there and the program is idle, the players are made and played
// on the program's thread, where a player belongs.
// Why this way: docs/speed.md, "The multimedia library loaded on first use, on a thread of its own".
class MediaOnFirstUse : public MediaSeam {
 public:
  ~MediaOnFirstUse() override {
    if (loader_.joinable()) loader_.join();
  }

  void Play(int id, const std::string& path, QWidget* surface, bool sound) override {
    if (loaded_) return loaded_->Play(id, path, surface, sound);
    if (finished_) return;  // no library: silence
    Asked& asked = asked_[id];
    asked = {path, surface, surface != nullptr, sound, asked.muted};
    Load();
  }
  void Stop(int id) override {
    asked_.erase(id);
    if (loaded_) loaded_->Stop(id);
  }
  void SetMuted(int id, bool muted) override {
    if (loaded_) loaded_->SetMuted(id, muted);
    else if (auto it = asked_.find(id); it != asked_.end()) it->second.muted = muted;
  }
  void Step(int id, int frames) override {
    if (loaded_) loaded_->Step(id, frames);
  }
  void Release(int id) override {
    asked_.erase(id);
    if (loaded_) loaded_->Release(id);
  }
  // A size is wanted at once (a window lays itself out by it): the load is
  // waited for.
  bool MovieSize(const std::string& path, int& width, int& height) override {
    Load();
    if (loader_.joinable()) loader_.join();
    Made();
    return loaded_ && loaded_->MovieSize(path, width, height);
  }

 private:
  // A play asked before the library was there.
  struct Asked {
    std::string path;
    QPointer<QWidget> surface;  // a movie's surface, gone if its window closed
    bool hadSurface = false;
    bool sound = false;
    std::optional<bool> muted;
  };

  void Load() {
    if (started_) return;
    started_ = true;
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("libdrillmate_media.so");
    loader_ = std::thread([this, file] {
      // Never unloaded: Qt keeps plugins and types from it until the end.
      QLibrary library(file);
      make_ = reinterpret_cast<MediaSeam* (*)()>(library.resolve("DrillmateMakeMedia"));
      loadedOnThread_ = true;
      // Back on the program's thread; dropped if this seam is gone by then.
      QMetaObject::invokeMethod(
          &context_,
          [this] {
            WhenIdle([this, alive = QPointer<QObject>(&context_)] {
              if (alive) Made();
              return true;
            });
          },
          Qt::QueuedConnection);
    });
  }

  // The players asked for, made and played (the thread has ended).
  void Made() {
    if (finished_ || !loadedOnThread_) return;
    if (loader_.joinable()) loader_.join();
    finished_ = true;
    if (make_) loaded_.reset(make_());
    std::map<int, Asked> asked = std::move(asked_);
    asked_.clear();
    if (!loaded_) return;
    for (auto& [id, a] : asked) {
      if (a.hadSurface && !a.surface) continue;
      loaded_->Play(id, a.path, a.surface, a.sound);
      if (a.muted) loaded_->SetMuted(id, *a.muted);
    }
  }

  QObject context_;  // receives the thread's word that the library is there
  std::thread loader_;
  std::atomic<bool> loadedOnThread_ = false;
  MediaSeam* (*make_)() = nullptr;  // written by the thread before loadedOnThread_
  bool started_ = false;
  bool finished_ = false;  // the library's players made, or it could not be loaded
  std::map<int, Asked> asked_;
  std::unique_ptr<MediaSeam> loaded_;
};

}  // namespace

std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse() { return std::make_unique<MediaOnFirstUse>(); }

}  // namespace platform
