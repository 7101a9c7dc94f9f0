#include "user_action.h"

#include <QCoreApplication>
#include <QTimer>

#include "guard.h"

namespace platform {

namespace {

uint64_t serial = 1;
bool watching = false;

// Ends the action once no handler is running; a modal box's own loop runs
// events inside a handler, and that is still the same action.
void EndWhenHandlersReturn(int delayMs) {
  QTimer::singleShot(delayMs, QCoreApplication::instance(), [] {
    if (HandlerDepth() > 0) return EndWhenHandlersReturn(20);
    ++serial;
    watching = false;
  });
}

}  // namespace

uint64_t CurrentUserAction() {
  if (!QCoreApplication::instance()) return ++serial;
  if (!watching) {
    watching = true;
    EndWhenHandlersReturn(0);
  }
  return serial;
}

}  // namespace platform
