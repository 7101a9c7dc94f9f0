#pragma once
// The builder's factory: makes the control object of a layout row's kind.

#include <memory>
#include <string>

#include "control_base.h"

namespace platform {

// Makes a control object of a kind. A Custom row names its class, which must
// have been registered before the window is built.
std::unique_ptr<Control> MakeControl(Window& w, Kind kind, const std::string& name,
                                     const std::string& className = "");
using ControlFactory = std::unique_ptr<Control> (*)(Window& w, const std::string& name);
void RegisterControlClass(const std::string& className, ControlFactory factory);

}  // namespace platform
