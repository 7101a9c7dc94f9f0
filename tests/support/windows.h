#pragma once
// The record of a small test window, built hidden.

#include "platform/layout.h"

namespace testing_support {

inline platform::WindowRecord HiddenRecord(int width, int height) {
  platform::WindowRecord w;
  w.width = width;
  w.height = height;
  w.visible = false;
  return w;
}

}  // namespace testing_support
