#pragma once
// A print job's end told to the user.

#include <string>

namespace platform {
class PrintPage;
}

namespace app {

// A print job ended: true when it went through; otherwise "<what> could not
// be printed: <reason>." (what: "The test"), the reason being the page's own
// ("the disk is full"), told once per user action.
bool PrintedOrTold(platform::PrintPage& page, const std::string& what);

}  // namespace app
