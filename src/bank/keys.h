#pragma once
// The keys the bank gives a meaning of its own. "All" is the whole bank's
// key: a list, a session, a score-history row and the last session under it
// are the whole bank's, so no chapter may take that name, in any letter case
// or with spaces around it (chapter keys are compared trimmed and without
// regard to ASCII case, as UPPER(Chapter) = ? compares them).

#include <string>

#include "platform/text.h"

namespace bank {

inline constexpr const char* kWholeBank = "All";

// True for "All", "ALL", " all " ...: the name the whole bank answers to.
inline bool IsWholeBankKey(const std::string& name) {
  return platform::EqualsIgnoreCase(platform::Trim(name), kWholeBank);
}

}  // namespace bank
