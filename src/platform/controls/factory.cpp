/*
 * Turns a layout row's kind into a new control object, which the caller owns. Built-in kinds go
 * through one switch that constructs the matching class with the window and name. Custom kinds go
 * through a table from class name to factory function, shared by registration and lookup, so a
 * class has to be registered before the first control of it is made.
 */
#include "factory.h"

#include <map>
#include <stdexcept>

#include "buttons.h"
#include "decorations.h"
#include "lists.h"
#include "paged_list.h"
#include "pictures.h"
#include "popups.h"
#include "spell_check_text_area.h"
#include "text_fields.h"
#include "timers.h"

namespace platform {

// ------------------------------------------------------------------ factory

namespace {
// The map is built on the first call, so a registration that runs during static initialisation
// still finds it ready.
std::map<std::string, ControlFactory>& ControlClasses() {
  static std::map<std::string, ControlFactory> classes;
  return classes;
}
}  // namespace

void RegisterControlClass(const std::string& className, ControlFactory factory) {
  // Registering a name again replaces its earlier factory; controls already made are unaffected.
  ControlClasses()[className] = factory;
}

std::unique_ptr<Control> MakeControl(Window& w, Kind kind, const std::string& name, const std::string& className) {
  switch (kind) {
    case Kind::Custom: {
      // Looked up with find, since operator[] would add a null factory under the unknown name.
      auto it = ControlClasses().find(className);
      if (it == ControlClasses().end()) throw std::logic_error("control " + name + ": unknown class " + className);
      return it->second(w, name);
    }
    case Kind::PushButton: return std::make_unique<PushButton>(w, name);
    case Kind::Label: return std::make_unique<Label>(w, name);
    case Kind::TextField: return std::make_unique<TextField>(w, name);
    case Kind::TextArea: return std::make_unique<TextArea>(w, name);
    case Kind::SpellCheckTextArea: return std::make_unique<SpellCheckTextArea>(w, name);
    // The match is exact: "PagedList" gives the paged list, while "" or "pagedlist" gives a plain
    // ListBox without an error.
    case Kind::ListBox:
      // A list fed a page at a time from a table far longer than its window.
      if (className == "PagedList") return std::make_unique<PagedList>(w, name);
      return std::make_unique<ListBox>(w, name);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(w, name);
    case Kind::ComboBox: return std::make_unique<ComboBox>(w, name);
    case Kind::CheckBox: return std::make_unique<CheckBox>(w, name);
    case Kind::RadioButton: return std::make_unique<RadioButton>(w, name);
    case Kind::GroupBox: return std::make_unique<GroupBox>(w, name);
    case Kind::Canvas: return std::make_unique<Canvas>(w, name);
    case Kind::ScalingCanvas: return std::make_unique<ScalingCanvas>(w, name);
    case Kind::Rectangle: return std::make_unique<Rectangle>(w, name);
    case Kind::Line: return std::make_unique<Line>(w, name);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(w, name);
    case Kind::PopupArrow: return std::make_unique<PopupArrow>(w, name);
    case Kind::SegmentedControl: return std::make_unique<SegmentedControl>(w, name);
    case Kind::ImageWell: return std::make_unique<ImageWell>(w, name);
    case Kind::MoviePlayer: return std::make_unique<MoviePlayer>(w, name);
    case Kind::Timer: return std::make_unique<Timer>(w, name);
  }
  // Reached only by a kind that no case above handles.
  throw std::logic_error("unknown control kind");
}

}  // namespace platform
