/*
 * Tells Return and Enter from other keys and lets them push a button that is usable.
 */
#include "return_key.h"

namespace platform {

bool IsReturnKey(const EventArgs& a) { return a.key == "\r" || a.key == std::string(1, char(3)); }

bool ReturnCommits(const EventArgs& a, PushButton* commit) {
  if (!IsReturnKey(a)) return false;
  if (commit && commit->Visible() && commit->Enabled()) commit->Push();
  return true;
}

}  // namespace platform
