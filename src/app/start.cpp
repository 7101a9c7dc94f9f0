#include "app/start.h"

#include "platform/application.h"

namespace app {

int RunProgram(int argc, char** argv) {
  platform::Application application(argc, argv);
  return application.Run([]() {});
}

}  // namespace app
