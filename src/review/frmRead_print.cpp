// The review sheet: every question of the list, numbered in list order, with
// its correct answer and its notes, on the shared page layout. It prints from
// the questions as the list walk reads them from their rows, never from the
// review text, so it is numbered whatever the review window shows.

#include <memory>

#include "app/printed.h"
#include "platform/printing.h"
#include "platform/text.h"
#include "printing/PrintPageLayout.h"
#include "printing/QuestionListWalk.h"
#include "printing/frmBuild.h"
#include "printing/question_list.h"
#include "review/frmRead.h"

namespace ui {

namespace {

using printing::PrintPageLayout;

// The answer lines of one block, chosen by the correct letter. Only the exact
// wording "All the above." brings in answers A to C (unlike the review text).
void AnswerLines(PrintPageLayout& layout, const QuestionTexts& q) {
  const std::pair<const char*, const std::string*> plain[] = {{"A", &q.a}, {"B", &q.b}, {"C", &q.c}};
  for (auto [name, answer] : plain)
    if (platform::EqualsIgnoreCase(q.answer, name)) return layout.DrawBody(std::string(name) + ") " + *answer, 2);
  if (!platform::EqualsIgnoreCase(q.answer, "D")) return;
  if (platform::EqualsIgnoreCase(q.d, "All the above."))
    return ChoiceLines(q, 2, [&](const std::string& line, int after) { layout.DrawBody(line, after); });
  layout.DrawBody("D) " + q.d, 1);
}

}  // namespace

// In the "Show All" mode the printing centre's sheet with every answer and
// the notes comes first, from its own print dialog; the review sheet follows
// either way. The printing centre is reached only once a page is there, so a
// cancelled dialog leaves it unopened; once opened it stays open.
void frmRead::cmdPrint_Action(platform::PushButton&) {
  // The sheet prints the questions as the bank holds them: typing on
  // screen is saved or given up before the print dialog, so that a refused save
  // sends no page to the printer. An empty list prints nothing either: one
  // word says so, before any print dialog.
  if (!printing::DraftMayLeave() || printing::RefusesEmptyList()) return;
  if (platform::EqualsIgnoreCase(txtGuide().Text(), "Show All")) {
    frmBuild().Show();
    frmBuild().PrintAnswersAndNotes();
  }
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  class frmBuild& centre = frmBuild();
  PrintPageLayout layout(*page, centre.PageSettings(), PrintPageLayout::kReserveLines);
  printing::QuestionListWalk([&](int, const QuestionTexts& shown) {
    page->SetTextFont(centre.txtFont().Text());
    layout.BeginFirstPage();
    // Only the question line is measured; the reserve covers the rest.
    const std::string question = shown.number + ") " + shown.question;
    layout.NewPageIfNeeded(question);
    page->SetTextSize(centre.BodySize());
    layout.DrawBody(question, 1);
    AnswerLines(layout, shown);
    layout.DrawBody("Notes) " + shown.notes, 1);
  });
  app::PrintedOrTold(*page, "The review sheet");
}

}  // namespace ui
