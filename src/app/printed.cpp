/*
 * Finishes a print job; on failure the result is false even when the message is held back as
 * already told.
 */
#include "app/printed.h"

#include "app/bank_file_shared.h"
#include "platform/printing.h"
#include "platform/seams.h"

namespace app {

bool PrintedOrTold(platform::PrintPage& page, const std::string& what) {
  if (page.Finish()) return true;
  if (bank_file::FirstReportOfAction()) platform::MsgBox(what + " could not be printed: " + page.Failure() + ".");
  return false;
}

}  // namespace app
