/*
 * Routes media calls to the installed seam, or else to a fallback that starts out silent.
 */
#include "media.h"

namespace platform {

namespace {
class SilentMedia : public MediaSeam {
 public:
  void Play(int, const std::string&, QWidget*, bool) override {}
  void Stop(int) override {}
  void Release(int) override {}
  bool MovieSize(const std::string&, int&, int&) override { return false; }
};
SilentMedia silent;
// Not owned: a seam must be replaced here before it is destroyed.
MediaSeam* installed = nullptr;
MediaSeam* fallback = &silent;
}  // namespace

MediaSeam& Media() { return installed ? *installed : *fallback; }
void SetMedia(MediaSeam* seam) { installed = seam; }
// Null selects the silent object, so Media() can dereference the fallback unchecked.
void SetDefaultMedia(MediaSeam* seam) { fallback = seam ? seam : &silent; }

}  // namespace platform
