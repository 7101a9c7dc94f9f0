#include "media_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

namespace {

// Forwards every call to the media library, which it loads at the first one.
class MediaOnFirstUse : public MediaSeam {
 public:
  void Play(int id, const std::string& path, QWidget* surface, bool sound) override {
    if (MediaSeam* m = Loaded()) m->Play(id, path, surface, sound);
  }
  void Stop(int id) override {
    if (loaded_) loaded_->Stop(id);
  }
  void SetMuted(int id, bool muted) override {
    if (loaded_) loaded_->SetMuted(id, muted);
  }
  void Step(int id, int frames) override {
    if (loaded_) loaded_->Step(id, frames);
  }
  void Release(int id) override {
    if (loaded_) loaded_->Release(id);
  }
  bool MovieSize(const std::string& path, int& width, int& height) override {
    MediaSeam* m = Loaded();
    return m && m->MovieSize(path, width, height);
  }

 private:
  // A player that never played has nothing to stop or release: those calls
  // load nothing.
  MediaSeam* Loaded() {
    if (tried_) return loaded_.get();
    tried_ = true;
    // Never unloaded: Qt keeps plugins and types from it until the end.
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath("libdrillmate_media.so"));
    if (auto make = reinterpret_cast<MediaSeam* (*)()>(library.resolve("DrillmateMakeMedia"))) loaded_.reset(make());
    return loaded_.get();
  }

  bool tried_ = false;
  std::unique_ptr<MediaSeam> loaded_;
};

}  // namespace

std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse() { return std::make_unique<MediaOnFirstUse>(); }

}  // namespace platform
