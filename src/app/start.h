#pragma once

namespace app {

// Start-up, run inside the event loop's guard: the application's menu bar
// becomes MenuBar1, then the default window (the splash) is built, opened
// and shown. Reads no setting, no command line and no environment.
void Startup();

// One program per bank: two copies drilling one bank would each count
// answers in the same tables and lose some of them without a word. True when
// this process now has the bank to itself; false, after telling the user,
// when another running copy of the program has it open. A copy that ended,
// even killed, does not count.
bool OnlyCopyOnTheBank();
inline constexpr const char* kBankAlreadyOpen =
    "The question bank is already open in another copy of the program. Please go on in that one; this copy "
    "will now close.";

// The whole run: the application object, the bank to itself, Startup, then
// the event loop until Quit. Returns the exit status.
int RunProgram(int argc, char** argv);

}  // namespace app
