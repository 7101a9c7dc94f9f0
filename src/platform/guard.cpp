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

bool Guarded(const std::function<bool()>& f) {
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } d;
  try {
    return f();
  } catch (const std::exception& e) {
    // Reported, and the run goes on.
    MsgBox(std::string("An exception of class ") + typeid(e).name() + " was not handled.\n\n" + e.what());
  } catch (...) {
    MsgBox("An unknown exception was not handled.");
  }
  return false;
}

}  // namespace platform
