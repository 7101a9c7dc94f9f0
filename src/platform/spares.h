#pragma once
// Windows made ahead, while the program is idle (see spares.cpp), in the
// slices of idle.h.

#include <functional>
#include <memory>
#include <typeinfo>

namespace platform {

class Window;

// Windows made ahead: a window class's next instance can have its controls
// created while the program is idle (after a window has painted, or once its
// last instance has closed, when no frame is being painted and no input
// waits), so that the access that opens it only has to run its opening. A
// spare is not open: the registry does not list it, it shows nothing and runs
// no handler until it is taken.
class Spares {
 public:
  // Makes the class's spare now, with all its controls (a class has at most
  // one; one begun while idle is finished). A window whose tables fail is
  // dropped.
  static void Make(const std::type_info& type, const std::function<std::unique_ptr<Window>()>& make);
  // Works on the class's spare until `timeUp` says so (never, when empty),
  // beginning it with `make` or the kept-ready class's own; true when there
  // is nothing more to do for it (made, the class open, or a failure).
  static bool MakeSome(const std::type_info& type, const std::function<bool()>& timeUp,
                       const std::function<std::unique_ptr<Window>()>& make = nullptr);
  // The class's spare, finished or not (the access makes the rest).
  static std::unique_ptr<Window> Take(const std::type_info& type);
  // Whether a spare of the class waits with all its controls made.
  static bool Has(const std::type_info& type);
  // The class's spare made once, as soon as the program is idle, in slices;
  // nothing when the class is open.
  static void MakeWhenIdle(const std::type_info& type, std::function<std::unique_ptr<Window>()> make);
  // Whether a spare or other idle work (idle.h) is still to be done (the
  // program has not been idle long enough yet).
  static bool Pending();
  // From now on a spare of the class is made whenever none is waiting and
  // no instance is open: as soon as the program is idle, and again once
  // it is idle after each close.
  static void KeepReady(const std::type_info& type, std::function<std::unique_ptr<Window>()> make);
  // An instance of the class has closed: a kept-ready class makes its next
  // spare when the program is idle.
  static void Closed(const std::type_info& type);
  // Deletes every spare and forgets the kept-ready classes (with the
  // registry's final release).
  static void Clear();
};

}  // namespace platform
