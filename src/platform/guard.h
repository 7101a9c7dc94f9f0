#pragma once
// Every handler of the program runs guarded: what escapes it is reported to
// the user and the run goes on.

#include <functional>

namespace platform {

// Runs a handler, catching what escapes it and reporting it to the user.
bool Guarded(const std::function<bool()>& f);
// Reports to the user the exception being handled; only inside a catch
// block. For the event loop's own guard, which is no handler of the program.
void ReportCaughtException();
// How many guarded handlers are running now (0 in the event loop itself).
int HandlerDepth();

}  // namespace platform
