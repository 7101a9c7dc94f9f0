/*
 * Runs handlers behind a catch-all, so that an exception ends only its own handler: it is shown in
 * a message box and the caller gets false.
 */
#include "guard.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "seams.h"

namespace platform {

namespace {
int depth = 0;
}
int HandlerDepth() { return depth; }

void ReportCaughtException() {
  try {
    throw;
  } catch (const std::exception& e) {
    MsgBox(std::string("An exception of class ") + typeid(e).name() + " was not handled.\n\n" + e.what());
  } catch (...) {
    MsgBox("An unknown exception was not handled.");
  }
}

bool Guarded(const std::function<bool()>& f) {
  // Declared outside the try, so the count drops only after the report is done.
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } d;
  try {
    return f();
  } catch (...) {
    ReportCaughtException();  // and the run goes on
  }
  return false;
}

}  // namespace platform
