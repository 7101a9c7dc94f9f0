#pragma once
// The application object. It carries the event loop and, from start-up on,
// the application's menu bar MenuBar1; it handles no event and no menu
// command of its own.

#include "platform/application.h"

namespace app {

class App : public platform::Application {
 public:
  App(int& argc, char** argv) : platform::Application(argc, argv) {}
};

}  // namespace app
