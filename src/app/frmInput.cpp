#include "app/frmInput.h"

#include "app/bank_file.h"
#include "app/random_test_host.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace ui {

namespace {
const char* const kNotNumeric = "You must enter a numeric value.";
}

class frmInput& frmInput() { return platform::Instance<class frmInput>(); }

void frmInput::RegisterHandlers() {
  On("cmdOK_Action", &frmInput::cmdOK_Action);
  On("cmdCancel_Action", &frmInput::cmdCancel_Action);
}

void frmInput::Event_Open() { txtInput().SetFocus(); }

void frmInput::Ask(const std::string& prompt, const std::string& mode) {
  Show();
  lblTitle().SetText(prompt);
  txtTrace().SetText(mode);
}

void frmInput::cmdOK_Action(platform::PushButton&) {
  // Every "Ok" opens a fresh connection first, whatever the entry.
  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;

  txtInput().SetFocus();
  const std::string entry = txtInput().Text();
  if (entry.empty()) return;
  if (!platform::IsNumeric(entry)) {
    platform::MsgBox(kNotNumeric);
    return;
  }

  const std::string mode = txtTrace().Text();
  if (mode == "1" || mode == "2") {
    // A random test takes the entry's whole part, and at least one question:
    // the count goes into the query's LIMIT, where a negative number would
    // mean no limit at all.
    const int64_t count = platform::ToInteger(platform::Val(entry));
    if (count < 1) {
      platform::MsgBox(kWholeNumberNeeded);
      return;
    }
    if (app::RandomTestHost* host = app::GetRandomTestHost()) {
      host->SetInput(platform::Str(count));
      if (mode == "1") host->CallRandomChapter();
      else host->CallRandomAll();
    }
    // Closed only after the question window has loaded the new questions.
    ui::frmInput().Close();
  }
  // Any other mode: nothing is written and the dialog stays open.
}

void frmInput::cmdCancel_Action(platform::PushButton&) { ui::frmInput().Close(); }

}  // namespace ui
