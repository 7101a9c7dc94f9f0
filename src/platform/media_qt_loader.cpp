#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMimeDatabase>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "media_qt.h"
#include "idle.h"

namespace platform {

namespace {

// Forwards every call to the media library. Loading it (the library and the
// multimedia libraries it links, their relocations and constructors) and
// making its engine ready (GStreamer's start, which scans every plugin of the
// machine when it has no record of them yet: seconds on a first run under a
// new user) take longer than everything else at start-up, so both are done on
// a thread of their own at the first play: they touch none of the program's
// state. What is asked meanwhile waits for it, the latest play per player;
// once the library is there, its engine ready and the program idle, the
// players are made and played on the program's thread, where a player
// belongs. The program's end waits for the library's own load (short, and
// Qt's), never for its engine's start: the process ends without its
// libraries' teardown (`EndProcess`), and the thread touches nothing of this
// seam's.
// Why this way: docs/speed.md, "The multimedia library loaded on first use, on a thread of its own".
class MediaOnFirstUse : public MediaSeam {
 public:
  explicit MediaOnFirstUse(std::function<LoadedMedia()> load) : load_(std::move(load)) {}
  ~MediaOnFirstUse() override {
    {
      std::unique_lock<std::mutex> lock(loading_->mutex);
      loading_->ownerGone = true;
      if (started_) loading_->changed.wait(lock, [this] { return loading_->libraryThere; });
    }
    if (!loader_.joinable()) return;
    if (loading_->done) loader_.join();
    else loader_.detach();  // the engine still starting: it ends with the process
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
  // A movie's size is wanted at once (a window lays itself out by it): the
  // load is waited for. A sound has no picture and waits for nothing: the
  // splash sizes its player to its sound as it opens.
  bool MovieSize(const std::string& path, int& width, int& height) override {
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile()) return false;
    if (QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().startsWith("audio/"))
      return false;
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
  // What the thread and the seam share; it outlives whichever ends first.
  struct Loading {
    std::mutex mutex;
    std::condition_variable changed;
    bool ownerGone = false;     // under the mutex: the seam is gone
    bool libraryThere = false;  // under the mutex: the library's load has ended
    std::atomic<bool> done = false;
    MediaMaker make = nullptr;  // written by the thread before `done`
  };

  void Load() {
    if (started_) return;
    started_ = true;
    loader_ = std::thread([load = load_, loading = loading_, context = &context_, this] {
      const LoadedMedia loaded = load ? load() : LoadedMedia{};
      loading->make = loaded.make;
      {
        std::lock_guard<std::mutex> lock(loading->mutex);
        loading->libraryThere = true;
      }
      loading->changed.notify_all();
      if (loaded.make && loaded.prepare) loaded.prepare();
      loading->done = true;
      // Back on the program's thread; dropped if this seam is gone by then
      // (its context's posted calls go with it).
      std::lock_guard<std::mutex> lock(loading->mutex);
      if (loading->ownerGone) return;
      QMetaObject::invokeMethod(
          context,
          [this] {
            WhenIdle(context_, [this] {
              Made();
              return true;
            });
          },
          Qt::QueuedConnection);
    });
  }

  // The players asked for, made and played (the thread has ended).
  void Made() {
    if (finished_ || !loading_->done) return;
    if (loader_.joinable()) loader_.join();
    finished_ = true;
    if (loading_->make) loaded_.reset(loading_->make());
    std::map<int, Asked> asked = std::move(asked_);
    asked_.clear();
    if (!loaded_) return;
    for (auto& [id, a] : asked) {
      if (a.hadSurface && !a.surface) continue;
      loaded_->Play(id, a.path, a.surface, a.sound);
      if (a.muted) loaded_->SetMuted(id, *a.muted);
    }
  }

  // The media library beside the program. Never unloaded: Qt keeps plugins
  // and types from it until the end.
  static LoadedMedia LoadLibraryBesideTheProgram(const QString& file) {
    QLibrary library(file);
    return {reinterpret_cast<MediaMaker>(library.resolve("DrillmateMakeMedia")),
            reinterpret_cast<void (*)()>(library.resolve("DrillmatePrepareMedia"))};
  }

 public:
  static std::function<LoadedMedia()> LibraryBesideTheProgram() {
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("libdrillmate_media.so");
    return [file] { return LoadLibraryBesideTheProgram(file); };
  }

 private:
  std::function<LoadedMedia()> load_;
  std::shared_ptr<Loading> loading_ = std::make_shared<Loading>();
  QObject context_;  // receives the thread's word that the library is there
  std::thread loader_;
  bool started_ = false;
  bool finished_ = false;  // the library's players made, or it could not be loaded
  std::map<int, Asked> asked_;
  std::unique_ptr<MediaSeam> loaded_;
};

}  // namespace

std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse() {
  return std::make_unique<MediaOnFirstUse>(MediaOnFirstUse::LibraryBesideTheProgram());
}

std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse(std::function<LoadedMedia()> load) {
  return std::make_unique<MediaOnFirstUse>(std::move(load));
}

}  // namespace platform
