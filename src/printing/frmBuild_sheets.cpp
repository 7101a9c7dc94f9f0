// The question sheets over the question window's current list: the tests
// with and without answers and notes, the question and correct-answer sheet,
// the plain answer sheet and the sheet with pictures. Each asks for its page
// first (a cancel changes nothing), walks the list from its first row and
// leaves it there, writing none of the question window's fields; the pages
// are numbered in this window's txtP. An empty list would give a blank
// sheet: it is refused with a word before the print dialog.

#include <memory>

#include "app/printed.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/text.h"
#include "printing/QuestionListWalk.h"
#include "printing/frmBuild.h"
#include "printing/question_list.h"

namespace ui {

using printing::PrintPageLayout;

namespace {

// A picture named by the bank, from the "Pictures" folder beside the
// application; none for a name that would lead out of that folder.
platform::PicturePtr QuestionPicture(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return nullptr;
  const std::string folder = platform::FindIgnoringCase(platform::Child(platform::ApplicationFolder(), "Pictures"));
  return platform::Picture::Open(platform::Child(folder, name));
}

}  // namespace

void frmBuild::PrintQuestions() { PrintQuestionSheet(PrintPageLayout::kQuestionTestTitleY, &frmBuild::ChoicesBlock); }
void frmBuild::PrintAnswers() { PrintQuestionSheet(PrintPageLayout::kTitleY, &frmBuild::ChoicesAndAnswerBlock); }
void frmBuild::PrintNotesNoAnswers() { PrintQuestionSheet(PrintPageLayout::kTitleY, &frmBuild::ChoicesNotesBlock); }
void frmBuild::PrintAnswersAndNotes() {
  PrintQuestionSheet(PrintPageLayout::kTitleY, &frmBuild::ChoicesAnswerNotesBlock);
}
void frmBuild::PushButton1_Action(platform::PushButton&) {
  PrintQuestionSheet(PrintPageLayout::kTitleY, &frmBuild::CorrectAnswerNotesBlock);
}

// Only the question line is measured: the rest of the block lives in the
// reserve of 13 lines and is drawn on the question's page whatever its length.
void frmBuild::PrintQuestionSheet(int titleY, void (frmBuild::*rest)(PrintPageLayout&, const QuestionTexts&)) {
  // The sheet prints the questions as the bank holds them: typing on
  // screen is saved or given up before the print dialog, so that a refused save
  // sends no page to the printer.
  if (!printing::DraftMayLeave() || printing::RefusesEmptyList()) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  PrintPageLayout layout(*page, PageSettings(txtP()));
  layout.SetTitlePosition(PrintPageLayout::kLeft, titleY);
  printing::QuestionListWalk([&](int, const QuestionTexts& q) {
    page->SetTextFont(txtFont().Text());
    layout.BeginFirstPage();
    const std::string question = q.number + ") " + q.question;
    layout.NewPageIfNeeded(question);
    page->SetTextSize(BodySize());
    layout.DrawBody(question, 1);
    (this->*rest)(layout, q);
  });
  app::PrintedOrTold(*page, "The test");
}

void frmBuild::ChoicesBlock(PrintPageLayout& layout, const QuestionTexts& q) {
  ChoiceLines(q, 1, [&](const std::string& line, int after) { layout.DrawBody(line, after); });
}

void frmBuild::ChoicesAndAnswerBlock(PrintPageLayout& layout, const QuestionTexts& q) {
  ChoicesBlock(layout, q);
  layout.DrawBody("Answer -->  " + q.answer, 1);
}

void frmBuild::ChoicesNotesBlock(PrintPageLayout& layout, const QuestionTexts& q) {
  ChoicesBlock(layout, q);
  layout.DrawBody("Notes) " + q.notes, 1);
}

void frmBuild::ChoicesAnswerNotesBlock(PrintPageLayout& layout, const QuestionTexts& q) {
  ChoicesAndAnswerBlock(layout, q);
  layout.DrawBody("Notes) " + q.notes, 1);
}

// The correct choice alone, or all four when D is "All the above."; a letter
// that is none of A to D leaves no answer and no space for one.
void frmBuild::CorrectAnswerNotesBlock(PrintPageLayout& layout, const QuestionTexts& q) {
  auto is = [&](const char* l) { return platform::EqualsIgnoreCase(q.answer, l); };
  if (is("A")) {
    layout.DrawBody("A) " + q.a, 2);
  } else if (is("B")) {
    layout.DrawBody("B) " + q.b, 2);
  } else if (is("C")) {
    layout.DrawBody("C) " + q.c, 2);
  } else if (is("D")) {
    if (platform::EqualsIgnoreCase(q.d, "All the above.")) {
      ChoiceLines(q, 2, [&](const std::string& line, int after) { layout.DrawBody(line, after); });
    } else {
      layout.DrawBody("D) " + q.d, 1);
    }
  }
  layout.DrawBody("Notes) " + q.notes, 1);
}

// One numbered line of letters per question in 10 pt, whatever the printer size.
void frmBuild::AnswerSheet() {
  // The sheet prints the questions as the bank holds them: typing on
  // screen is saved or given up before the print dialog, so that a refused save
  // sends no page to the printer.
  if (!printing::DraftMayLeave() || printing::RefusesEmptyList()) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  page->SetTextSize(10);
  PrintPageLayout layout(*page, PageSettings(txtP()), 8);
  printing::QuestionListWalk([&](int, const QuestionTexts& q) {
    page->SetTextFont(txtFont().Text());
    layout.BeginFirstPage();
    const std::string line = q.number + ")  A B C D";
    layout.NewPageIfNeeded(line);
    page->SetTextSize(10);
    layout.DrawBody(line, 1);
  });
  app::PrintedOrTold(*page, "The answer sheet");
}

// Each question with its choices and, when it names one, its picture at its
// own size. The whole block is measured and kept above the footer line (a
// block taller than a page still begins one); the first page carries the title,
// every later page the chapter of the question that opens it.
void frmBuild::cmdPrintPictures_Action(platform::PushButton&) {
  // The sheet prints the questions as the bank holds them: typing on
  // screen is saved or given up before the print dialog, so that a refused save
  // sends no page to the printer.
  if (!printing::DraftMayLeave() || printing::RefusesEmptyList()) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  PrintPageLayout layout(*page, PageSettings(txtP()), 0);
  const int wrap = PrintPageLayout::kWrap;
  // The chapter of the question being printed, which heads the pages it opens.
  std::string chapter;
  printing::QuestionListWalk([&](int, const QuestionTexts& q) {
    chapter = q.chapter;
    // The number of the next page to begin, 0 before the first.
    txtP().SetText(platform::Format(layout.Begun() ? layout.PageNumber() + 1 : 0, "0"));
    page->SetTextFont(txtFont().Text());
    if (!layout.Begun()) {
      layout.BeginFirstPage();
      layout.settings().title = [&chapter] { return chapter; };
    }
    page->SetTextSize(BodySize());

    const std::string question = q.number + ") " + q.question;
    int block = page->StringHeight(question, wrap) + page->TextHeight();
    ChoiceLines(q, 1, [&](const std::string& line, int after) {
      block += page->StringHeight(line, wrap) + after * page->TextHeight();
    });
    // A name whose file cannot be read prints the question without a picture.
    platform::PicturePtr picture = q.picture.empty() ? nullptr : QuestionPicture(q.picture);
    if (picture) block += picture->Height() + 3 * page->TextHeight();

    // Measured against the footer line, so that neither the texts nor the
    // picture run into it.
    if (layout.NewPageIfBlockPassesFooter(block)) page->SetTextSize(BodySize());

    layout.DrawBody(question, 1);
    ChoiceLines(q, 1, [&](const std::string& line, int after) { layout.DrawBody(line, after); });
    if (picture) {
      page->DrawPicture(*picture, PrintPageLayout::kLeft, layout.Y());
      layout.SetY(layout.Y() + picture->Height() + 3 * page->TextHeight());
    }
  });
  app::PrintedOrTold(*page, "The test");
}

}  // namespace ui
