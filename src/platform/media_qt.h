#pragma once
// The running program's movie and sound playback through Qt Multimedia.
// The application object installs it as the default media seam.

#include <memory>

#include "media.h"

namespace platform {

// Built into the media library (drillmate_media), which links Qt Multimedia.
std::unique_ptr<MediaSeam> MakeQtMedia();

// The program's media: the media library beside the program, loaded at the
// first call, so that start-up loads none of the multimedia libraries. When
// the library cannot be loaded, every movie and sound plays as silence.
std::unique_ptr<MediaSeam> MakeQtMediaOnFirstUse();

}  // namespace platform

// The media library's entry point, looked up by name once it is loaded.
extern "C" platform::MediaSeam* DrillmateMakeMedia();
