#include "busy_wait.h"

#include <sqlite3.h>

#include <chrono>

#include "build_apart.h"
#include "connection.h"
#include "user_action.h"

namespace platform::database_internal {

// Waiting for a lock another connection holds. One user action waits
// kBusyWaitPerActionMs in all, whatever number of statements it runs: once
// that is spent, the action's later statements give up at once, so a locked
// bank costs an action one short wait before it is reported, not one per write.
// A build of the program's own running apart holds no lock against the
// program: it gives way at once (build_apart.h), and that costs no wait.
int BusyWait(void*, int) {
  if (GiveWayToTheProgram()) return 1;
  using Clock = std::chrono::steady_clock;
  static uint64_t action = 0;
  static Clock::duration waited{};
  const uint64_t now = CurrentUserAction();
  if (now != action) {
    action = now;
    waited = Clock::duration::zero();
  }
  if (waited >= std::chrono::milliseconds(kBusyWaitPerActionMs)) return 0;
  const Clock::time_point before = Clock::now();
  sqlite3_sleep(10);
  waited += Clock::now() - before;
  return 1;
}

int BusyWaitUntil(void* deadline, int) {
  if (std::chrono::steady_clock::now() >= static_cast<Deadline*>(deadline)->until) return 0;
  sqlite3_sleep(10);
  return 1;
}

}  // namespace platform::database_internal
