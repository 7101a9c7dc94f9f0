#pragma once
// The values bound into statements and read from rows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "layout.h"

namespace platform {

// A bound value: text, whole number, real, colour (stored as 0xRRGGBB) or NULL.
using SqlValue = std::variant<std::string, int64_t, double, Color, std::nullptr_t>;
using SqlParams = std::vector<SqlValue>;

}  // namespace platform
