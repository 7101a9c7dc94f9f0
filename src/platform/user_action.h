#pragma once
// One user action: everything the program does for one event of the event
// loop (a push, a key, a timer), with the handlers it calls and any modal box
// it shows, until control returns to the event loop. What is said or waited
// for once per action (a failed write, a locked bank) keys on this number.

#include <cstdint>

namespace platform {

// The current action's number. It changes once the handlers running now have
// returned to the event loop (code that drives windows directly, as tests do,
// starts a new action by letting events run). Without an application object
// every call is an action of its own.
uint64_t CurrentUserAction();

}  // namespace platform
