#include "question_window/question_window.h"

#include "app/bank_file.h"
#include "app/hub.h"
#include "bank/keys.h"
#include "bank/last_session.h"
#include "bank/questions.h"
#include "platform/window.h"
#include "printing/question_list.h"
#include "printing/session_reports.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"

namespace ui::question_window {

bool QuestionWindowOpen() { return platform::Registry::Find(typeid(class frmMain)) != nullptr; }

bool DraftMayLeaveIfOpen() { return !QuestionWindowOpen() || frmMain().DraftMayLeave(); }

bool BackToRunningDrill() {
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  if (!open || !open->Visible()) return false;
  open->Show();
  return true;
}

namespace {

// The forms of a question window's fields, with no window open.
printing::ReportForms FormsWithoutWindow() {
  printing::ReportForms forms;
  forms.choice = [form = frmMain::FieldForm("txtSnoop2")](const std::string& t) { return form.Of(t); };
  forms.page_form = [form = frmMain::FieldForm("txtP")](const std::string& t) { return form.Of(t); };
  return forms;
}

}  // namespace

void PrintLastSessionReport() {
  if (QuestionWindowOpen()) return frmMain().PrintLastSessionReport();
  const platform::ConnectionPtr db = app::OpenBankOrQuit();
  if (!db) return;
  const bank::LastSession last = bank::ReadLastSession(*db).value_or(bank::LastSession{});
  ListRowsWalk walk(nullptr);
  printing::PrintLastSessionReport(db.get(), walk, last, frmMain::FieldForm("txtChapterLook").Of(last.chapter),
                                   FormsWithoutWindow());
}

void PrintMissedQuestions(const std::string& key) {
  if (QuestionWindowOpen()) return frmMain().ReportMissedQuestions(key);
  const platform::ConnectionPtr db = app::OpenBankOrQuit();
  if (!db) return;
  ListRowsWalk walk(nullptr);
  printing::PrintMissedQuestions(db.get(), walk, key, frmMain::FieldForm("txtK").Of(key), FormsWithoutWindow());
}

}  // namespace ui::question_window

// The door of the windows below the question window to its list
// (printing/question_list.h).
namespace printing {

namespace {

// The key a question window opened now would load, as it names it.
std::string KeyOpened() {
  const std::string launched = app::hub::QuestionWindowKey();
  return bank::IsWholeBankKey(launched) ? std::string(ui::drill::kAll) : launched;
}

// The list a question window opened now would load, from its first row:
// read from the bank, with no window built. Null when the bank cannot be
// read (the program ends when it cannot be opened, as the window's
// opening ends it).
platform::RecordSetPtr ListOpened(const std::string& key) {
  const platform::ConnectionPtr db = app::OpenBankOrQuit();
  if (!db) return nullptr;
  platform::RecordSetPtr rows = bank::KeyList(*db, key);
  if (rows) rows->MoveFirst();
  return rows;
}

}  // namespace

std::unique_ptr<ListWalk> BorrowQuestionList() {
  if (ui::question_window::QuestionWindowOpen()) return std::make_unique<ui::BorrowedList>(ui::frmMain());
  return std::make_unique<ui::ListRowsWalk>(ListOpened(KeyOpened()));
}

std::unique_ptr<ListWalk> WalkAgain(platform::RecordSetPtr rows, int row) {
  std::unique_ptr<ListWalk> walk;
  if (ui::question_window::QuestionWindowOpen()) walk = std::make_unique<ui::BorrowedList>(ui::frmMain());
  else walk = std::make_unique<ui::ListRowsWalk>(nullptr);
  walk->WalkFrom(std::move(rows), row);
  return walk;
}

ListShown QuestionListShown() {
  if (ui::question_window::QuestionWindowOpen()) {
    class ui::frmMain& w = ui::frmMain();
    return {w.txtK().Text(), w.txtChapter().Text(), w.List() ? w.List()->RecordCount() : 0};
  }
  // As a window opened now would show it: the chapter of its first
  // question, or the key itself over an empty list.
  const std::string key = KeyOpened();
  const platform::RecordSetPtr rows = ListOpened(key);
  return {ui::frmMain::FieldForm("txtK").Of(key),
          ui::frmMain::FieldForm("txtChapter").Of(rows && !rows->AtEnd() ? rows->Field("Chapter") : key),
          rows ? rows->RecordCount() : 0};
}

bool DraftMayLeave() { return ui::question_window::DraftMayLeaveIfOpen(); }
bool BackToRunningDrill() { return ui::question_window::BackToRunningDrill(); }

void FontsStored() {
  if (ui::question_window::QuestionWindowOpen()) ui::frmMain().CallFonts();
}

}  // namespace printing
