#pragma once
// The running program's movie and sound playback through Qt Multimedia.
// The application object installs it as the default media seam.

#include <memory>

#include "media.h"

namespace platform {

std::unique_ptr<MediaSeam> MakeQtMedia();

}  // namespace platform
