// The hub's commands of MenuBar1: quitting, the window-size mode, the
// study-time resets, the help pages and the about box. Every handler returns
// false: no other handler takes the command.

#include <typeinfo>

#include "app/bank_reports.h"
#include "app/frmAbout.h"
#include "app/menubars.h"
#include "app/settings.h"
#include "bank/transaction.h"
#include "contents/frmContents.h"
#include "platform/dialogs.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace ui {

namespace {

// The maker's website; only the paths of the guide and the videos are fixed.
constexpr const char* kWebsite = "https://www.example.com";

}  // namespace

void frmContents::AddMenuHandlers() {
  OnMenu("AccessC", &frmContents::_AccessC_Action);
  OnMenu("HelpAccessInstructionVideos", &frmContents::_HelpAccessInstructionVideos_Action);
  OnMenu("Help_User_Guide", &frmContents::_Help_User_Guide_Action);
  OnMenu("mnuMax", &frmContents::_mnuMax_Action);
  OnMenu("mnuNormal", &frmContents::_mnuNormal_Action);
  OnMenu("FileQuit", &frmContents::_FileQuit_Action);
  OnMenu("FileEnd", &frmContents::_FileEnd_Action);
  OnMenu("HelpAboutVarnholt", &frmContents::_HelpAboutVarnholt_Action);
  OnMenu("mnuDeleteStudyAllChapters", &frmContents::_mnuDeleteStudyAllChapters_Action);
  OnMenu("mnuResetTimeCurrentChapter", &frmContents::_mnuResetTimeCurrentChapter_Action);
}

// The bar outlives the window: its two window-size items go back to how the
// bar was built, unless a newer table of contents has set them already.
frmContents::~frmContents() {
  if (platform::Registry::Find(typeid(frmContents))) return;
  for (platform::MenuItem* item : {&mnuMax(), &mnuNormal()}) {
    item->SetEnabled(false);
    item->SetAutoEnable(true);
  }
}

platform::MenuItem& frmContents::mnuMax() { return MenuBar1()["mnuMax"]; }
platform::MenuItem& frmContents::mnuNormal() { return MenuBar1()["mnuNormal"]; }

// ---------------------------------------------------------------- File

// Open windows close without their own exit steps: a session in the question
// window is not stored.
bool frmContents::_FileQuit_Action() {
  platform::Quit(0);
  return false;
}

// "End" is "&Quit" by another name: it asks about unsaved typing first.
bool frmContents::_FileEnd_Action() {
  if (platform::MayQuit()) platform::Quit(0);
  return false;
}

// ---------------------------------------------------------------- window size

// The item of the mode in force is greyed; a mode that is neither leaves both
// available, as the bar was built.
void frmContents::EnableWindowSizeItems() {
  const std::string& mode = app::User().windowSize;
  const bool max = platform::EqualsIgnoreCase(mode, "Max");
  const bool normal = platform::EqualsIgnoreCase(mode, "Normal");
  mnuMax().SetEnabled(!max);
  mnuMax().SetAutoEnable(!max);
  mnuNormal().SetEnabled(!normal);
  mnuNormal().SetAutoEnable(!normal);
}

// Stores the mode in the first Recall row and shows what is stored there;
// without a row nothing is stored, the user is told, and the mode reads back
// empty.
void frmContents::SetWindowSizeMode(const std::string& mode) {
  if (TQS8D) app::StoredOrTold(app::SaveRecallSetting(*TQS8D, "Count", mode), TQS8D, "The window size");
  app::User().windowSize = TQS8D ? app::ReadRecallSetting(*TQS8D, "Count") : "";
  txtDetect().SetText(app::User().windowSize);
  SetTitle("Table Of Contents - Vardenmoor Drillmate Version 4.0  - Apple Version  - " + app::User().windowSize);
  if (mode == "Max")
    Maximize();
  else
    Restore();
  Refresh();
}

bool frmContents::_mnuMax_Action() {
  SetWindowSizeMode("Max");
  mnuMax().SetEnabled(false);
  mnuMax().SetAutoEnable(false);
  mnuNormal().SetEnabled(true);
  mnuNormal().SetAutoEnable(true);
  return false;
}

bool frmContents::_mnuNormal_Action() {
  SetWindowSizeMode("Normal");
  mnuMax().SetEnabled(true);
  mnuMax().SetAutoEnable(true);
  mnuNormal().SetEnabled(false);
  mnuNormal().SetAutoEnable(false);
  return false;
}

// ---------------------------------------------------------------- study time

// Neither reset updates the labels: the time shown stays until the next
// chapter choice, the totals until the next statistics run.
bool frmContents::_mnuDeleteStudyAllChapters_Action() {
  if (!platform::AskYesNo(
          "Do you really want to reset the Study Time Timer For All Chapters?  This process cannot be undone."))
    return false;
  // Every chapter's time, or none.
  app::AllOrNothing(TQS8D, "The study time could not be saved", [this] {
    rs = TQS8D->SQLSelect("select * from Chapters ORDER BY rowid");
    if (!rs) return false;
    for (; !rs->AtEnd(); rs->MoveNext()) {
      rs->Edit();
      rs->SetField("Minutes", "");
      rs->SetField("Hours", "");
      if (!rs->Update()) return false;
    }
    return true;
  });
  return false;
}

bool frmContents::_mnuResetTimeCurrentChapter_Action() {
  if (!platform::AskYesNo("Do you really want to reset the Study Time Timer For chapter " + txtChapter().Text() +
                          "  This process cannot be undone."))
    return false;
  if (SelectChapterRow(txtChapter().Text()) && !rs->AtEnd()) {
    rs->Edit();
    rs->SetField("Minutes", "");
    rs->SetField("Hours", "");
    app::StoredOrTold(rs->Update(), TQS8D, "The study time");
  }
  return false;
}

// ---------------------------------------------------------------- Help

// The browser opens the page; its outcome is not looked at.
bool frmContents::_AccessC_Action() {
  platform::ShowURL(std::string(kWebsite) + "/");
  return false;
}

bool frmContents::_Help_User_Guide_Action() {
  platform::ShowURL(std::string(kWebsite) + "/UserGuide.pdf");
  return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action() {
  platform::ShowURL(std::string(kWebsite) + "/video1");
  return false;
}

bool frmContents::_HelpAboutVarnholt_Action() {
  ui::frmAbout().Show();
  return false;
}

}  // namespace ui
