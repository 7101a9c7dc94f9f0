#pragma once
// The running program's movie and sound playback through Qt Multimedia.
// The application object installs it as the default media seam.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "media.h"

namespace platform {

// Built into the media library (drillmate_media), which links Qt Multimedia.
std::unique_ptr<MediaSeam> MakeQtMedia();

// An uncompressed AIFF sound's samples, as the sound output takes them
// (little-endian, signed 16- or 32-bit, or unsigned 8-bit).
struct PcmSound {
  int channels = 0;
  int sampleRate = 0;
  int bytesPerSample = 0;
  std::string samples;
};
// The sound in the AIFF file at `path`; nothing for any other file, a
// compressed one, or one cut short.
std::optional<PcmSound> ReadAiffSound(const std::string& path);

// The program's media: the media library beside the program, loaded at the
// first play or movie size, so that start-up loads none of the multimedia
// libraries. When the library cannot be loaded, every movie and sound plays
// as silence.
std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse();

// What the loading thread does: loads the media library (`load`, whose
// answer holds the maker of its seam, nullptr without one, and what makes its
// engine ready, if anything). Tests give a load of their own (one that waits,
// as a slow machine's does).
using MediaMaker = MediaSeam* (*)();
struct LoadedMedia {
  MediaMaker make = nullptr;
  void (*prepare)() = nullptr;
};
std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse(std::function<LoadedMedia()> load);

}  // namespace platform

// The media library's entry points, looked up by name once it is loaded: the
// maker of its seam, and what makes its engine ready off the program's thread.
extern "C" platform::MediaSeam* DrillmateMakeMedia();
extern "C" void DrillmatePrepareMedia();
