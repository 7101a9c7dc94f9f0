#pragma once

namespace app {

// The title of every message box.
inline constexpr const char* kProgramName = "Vardenmoor Drillmate";

// Start-up, run inside the event loop's guard: message boxes take the
// program's name as their title, the application's menu bar becomes MenuBar1,
// then the default window (the splash) is built, opened and shown. Reads no
// setting, no command line and no environment.
void Startup();

// One program per bank: two copies drilling one bank would each count
// answers in the same tables and lose some of them without a word. The lock
// is the bank file's, met however the file is reached (another path, a link,
// a hard link, another session). True when this copy goes on: with the bank
// to itself, or, when no lock can be taken at all or another user's process
// holds it, after telling the user that the bank opens read-only (every
// connection then only reads). A copy that is ending (its windows gone) is
// waited for a few seconds (kWaitForAnEndingCopyMs). False, after telling
// the user, when another copy of this user's still has the bank: running, or
// still ending after the wait. A copy that ended, even killed, does not count.
bool OnlyCopyOnTheBank();
inline constexpr int kWaitForAnEndingCopyMs = 5000;
inline constexpr const char* kBankAlreadyOpen =
    "The question bank is already open in another copy of the program. Please go on in that one; this copy "
    "will now close.";
inline constexpr const char* kBankStillClosing =
    "Another copy of the program is still closing the question bank. Please start the program again in a "
    "moment; this copy will now close.";
inline constexpr const char* kBankOpensReadOnly =
    "This copy of the program cannot make sure that no other copy is using the question bank, so it opens the "
    "bank read-only: nothing you do in this copy will be stored.";
inline constexpr const char* kBankInUseByAnotherUser =
    "The question bank is in use by another user of this computer, so this copy opens it read-only: nothing you "
    "do in this copy will be stored.";

// The whole run: the application object, the bank to itself, Startup, then
// the event loop until Quit. Returns the exit status.
int RunProgram(int argc, char** argv);
// The same on an application object already made (a test's child process
// runs the program so).
int RunOnTheApplication();

}  // namespace app
