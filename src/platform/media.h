#pragma once
// Movie and sound playback behind a seam: the movie player control asks it to
// play or stop a file; tests record the calls.

#include <string>

class QWidget;

namespace platform {

class MediaSeam {
 public:
  virtual ~MediaSeam() = default;
  // Starts playing the file in the surface (which may be hidden for sounds).
  // `id` names the player so that Stop and Release reach the right one.
  virtual void Play(int id, const std::string& path, QWidget* surface, bool sound) = 0;
  virtual void Stop(int id) = 0;
  // The controller's speaker button: sound on or off while playing.
  virtual void SetMuted(int /*id*/, bool /*muted*/) {}
  // The controller's step buttons: pause and move one frame back or forward.
  virtual void Step(int /*id*/, int /*frames*/) {}
  // The player is gone; free what belongs to it.
  virtual void Release(int id) = 0;
  // The movie's own size, or false when unknown.
  virtual bool MovieSize(const std::string& path, int& width, int& height) = 0;
};

MediaSeam& Media();
void SetMedia(MediaSeam* seam);  // nullptr restores the default
// Installs the default implementation used when no seam is set.
void SetDefaultMedia(MediaSeam* seam);

}  // namespace platform
