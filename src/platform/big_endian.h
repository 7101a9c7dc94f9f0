#pragma once
// A number stored most significant byte first, as SQLite's file header,
// pages and log and an AIFF sound file store theirs: the `bytes` bytes (at
// most four) at `p`. Header-only, for the libraries that link no other part
// of the platform (the media library links Qt alone).

#include <cstdint>

namespace platform {

inline uint32_t BigEndian(const unsigned char* p, int bytes = 4) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

}  // namespace platform
