#pragma once
// The look column of the layout tests' tables: tokens separated by ";"
// ("hidden;bold;color=76,76,76;size=12;help=..." — "help=" takes the rest).

#include <optional>
#include <string>

#include "platform/layout.h"

namespace testing_support {

struct Style {
  bool hidden = false, disabled = false, bold = false, center = false, right = false, multi = false, ro = false,
       isDefault = false, isCancel = false;
  double size = 0;
  std::optional<platform::Color> color, back;
  std::string help;
};

// "r,g,b" as a colour.
platform::Color ParseColor(const std::string& s);
// Fails the running test on a token it does not know.
Style ParseStyle(const std::string& s);

}  // namespace testing_support
