#include "app/start.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/app_object.h"
#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "app/bank_indexes.h"
#include "app/frmSplash.h"
#include "app/menubars.h"
#include "platform/database.h"
#include "platform/file_lock.h"
#include "platform/menu.h"
#include "platform/seams.h"
#include "platform/system_end.h"

namespace app {

namespace {

// The program registers no document file types.
void InitFileTypes() {}

// The application object takes MenuBar1 as its bar: the bar in force while
// the front window has none of its own. Its message boxes carry the
// program's name.
void NewAppInstance() {
  platform::SetProgramName(kProgramName);
  platform::SetApplicationMenuBar(&ui::MenuBar1());
}

// The application object handles no menu command.
void ApplicationAddMenuHandlers() {}

// The splash window is built, opened and shown by its accessor; no
// reference to it is kept here.
void MakeDefaultView() { ui::frmSplash(); }

}  // namespace

void Startup() {
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
  MakeDefaultView();
}

bool OnlyCopyOnTheBank() {
  // The file locked is the one every opening opens from now on.
  FixBank();
  const std::string bank = BankPath();
  platform::FileLock lock = platform::LockForThisProcess(bank);
  // A copy whose windows are gone only finishes its work on the bank (its
  // last write-back): it lets go within moments, and this start waits.
  // As it goes, its lock files are let go of one after the other, the
  // ending mark among the first: a copy seen ending is waited for until its
  // lock is free, even where it reads as running in between.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitForAnEndingCopyMs);
  bool ending = false;
  while (lock == platform::FileLock::HeldElsewhere && std::chrono::steady_clock::now() < until) {
    if (platform::HolderOfLock(bank) == platform::LockHolder::Ending)
      ending = true;
    else if (!ending)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    lock = platform::LockForThisProcess(bank);
  }
  const char* readOnlyBecause = kBankOpensReadOnly;
  switch (lock) {
    case platform::FileLock::Taken:
    case platform::FileLock::NoFile:  // refused when it is opened, with its own message
      return true;
    case platform::FileLock::HeldElsewhere:
      switch (platform::HolderOfLock(bank)) {
        case platform::LockHolder::Running:
          platform::MsgBox(kBankAlreadyOpen);
          return false;
        case platform::LockHolder::Ending:
          platform::MsgBox(kBankStillClosing);
          return false;
        case platform::LockHolder::AnotherUser:
          // Not a copy this user can go on in: the two users' copies stay
          // apart, this one only reading.
          readOnlyBecause = kBankInUseByAnotherUser;
          break;
      }
      break;
    case platform::FileLock::Unavailable:
      break;
  }
  // Another copy may be writing the bank unseen: this one only reads it, and
  // each action that would write says that nothing was stored.
  platform::SetConnectionsReadOnly(true);
  TellReadOnlyStart(readOnlyBecause);
  return true;
}

int RunProgram(int argc, char** argv) {
  App application(argc, argv);
  return RunOnTheApplication();
}

namespace {
// Every window is closed and the bank's connections with it (or, where the
// display was lost, only the connections).
void EndAfterTheLoop() {
  // The indexes not built while the user was idle wait for the next run (a
  // build under way was stopped before the windows closed).
  LetTheIndexesWait();
  // A bank handed over at Launch that no window took is closed with the rest.
  HandOverBank(nullptr);
  // Every connection is closed now, the bank written back where it could be:
  // a start no longer waits for this copy, whatever it still says.
  platform::LetGoOfLock();
  TellIfTheLatestAnswersStayBesideTheBank();
  // Ended by the system: what no one answered is told at the next start.
  KeepWhatNoOneAnswered(platform::Unanswered());
}
}  // namespace

int RunOnTheApplication() {
  // Before any window: the second copy shows nothing but the message.
  if (!OnlyCopyOnTheBank()) return 0;
  // A logout, a shutdown or a closed terminal ends the program as its own
  // end does, the running session stored.
  platform::EndWhenTheSystemAsks();
  // Exceptions escaping start-up or any handler are caught and reported by
  // the platform's guard; the loop goes on until Quit.
  platform::SetWorkAfterTheLoop(EndAfterTheLoop);
  const int status = platform::Application::Run(Startup);
  platform::RunWorkAfterTheLoop();
  return status;
}

}  // namespace app
