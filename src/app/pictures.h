#pragma once
// The program's named pictures, each loaded from <app>/Resources on first
// use and kept: every later call returns the same picture object. A missing
// or unreadable file gives no picture and is tried again on the next call.

#include "platform/layout.h"

namespace app {

// name, file name
#define DRILLMATE_PICTURES(X)                      \
  X(Apple2, "Apple2")                              \
  X(beach1, "beach1.jpg")                          \
  X(Beach22, "Beach22.jpg")                        \
  X(Beach3, "Beach3.jpg")                          \
  X(Beach4, "Beach4.jpg")                          \
  X(Beach5, "Beach5.jpg")                          \
  X(back1, "back1.jpg")                            \
  X(Bluff, "Bluff.jpg")                            \
  X(breakers, "breakers")                          \
  X(Dune2, "Dune2.jpg")                            \
  X(Dune3, "Dune3.jpg")                            \
  X(Fire, "Fire.jpg")                              \
  X(Gray, "Gray.jpg")                              \
  X(Quillstone11, "Quillstone11.jpg")              \
  X(Quillstone13, "Quillstone13.jpg")              \
  X(QuillstoneNite, "QuillstoneNite.jpg")          \
  X(Plasma, "Plasma.jpg")                          \
  X(popcycle, "popcycle.jpg")                      \
  X(sunset, "sunset")                              \
  X(Cherry, "Cherry.jpg")                          \
  X(White, "White.jpg")                            \
  X(Apple2c, "Apple2c.jpg")                        \
  X(beach1C, "beach1C.jpg")                        \
  X(Beach22c, "Beach22c.jpg")                      \
  X(Beach3c, "Beach3c.jpg")                        \
  X(Beach4c, "Beach4c.jpg")                        \
  X(Beach5c, "Beach5c.jpg")                        \
  X(bluec, "bluec.jpg")                            \
  X(Bluffc, "Bluffc.jpg")                          \
  X(BreakersC, "BreakersC")                        \
  X(Dune3c, "Dune3c.jpg")                          \
  X(FireC, "FireC")                                \
  X(Grayc, "Grayc.jpg")                            \
  X(QuillstoneNitec, "QuillstoneNitec.jpg")        \
  X(Plasmac, "Plasmac.jpg")                        \
  X(sunsetc, "sunsetc.jpg")                        \
  X(Cherryc, "Cherryc.jpg")                        \
  X(Whitec, "Whitec.jpg")                          \
  X(radOn, "radOn.jpg")                            \
  X(radOff, "radOff.jpg")                          \
  X(green_glass, "green_glass.png")                \
  X(yellow_glass, "yellow_glass.png")              \
  X(red_glass, "red_glass.png")                    \
  X(blue_glass, "blue_glass.png")                  \
  X(Bluff_med, "Bluff_med.jpg")                    \
  X(lighthouseTerms2, "lighthouseTerms2.jpg")      \
  X(Terminology, "Terminology.jpg")                \
  X(vocabulary, "vocabulary.jpg")                  \
  X(TQS8Splash, "TQS8-Splash1.jpg")                \
  X(About_TQS8, "About_TQS8.jpg")

#define DRILLMATE_DECLARE_PICTURE(name, file) platform::PicturePtr name();
DRILLMATE_PICTURES(DRILLMATE_DECLARE_PICTURE)
#undef DRILLMATE_DECLARE_PICTURE

struct PictureEntry {
  const char* name;
  const char* file;
  platform::PictureAccessor accessor;
};
// Every named picture, in table order.
const PictureEntry* PictureTable(int* count);

// Begins decoding a named picture (given by its accessor) on a thread of its
// own, when it is not loaded yet: its accessor's first call takes it,
// waiting for what is left of the decode.
void DecodeAhead(platform::PictureAccessor picture);

}  // namespace app
