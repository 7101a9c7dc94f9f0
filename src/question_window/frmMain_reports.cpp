// The session reports and the chapter prints of the question window.
//
// The two reports of the window's own report buttons (printing/
// session_reports.h) walk the missed questions of a key (the last session's
// chapter, or the key given) and print one block per question, then a
// closing page with the user's name. The three chapter prints sit behind hidden buttons that nothing
// pushes: they print a chapter's questions with their choices, without the
// correct answers. Each reads its questions from their rows and
// borrows the window's place for its key, counters and progress bar; the
// drill in the window is back as it was afterwards, printed or cancelled.
// None of them writes to the database.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/bank_file.h"
#include "app/printed.h"
#include "bank/last_session.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "printing/PrintPageLayout.h"
#include "printing/session_reports.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"

namespace ui {

using namespace drill;
using printing::PrintPageLayout;

namespace {

// What a failed print names.
const char* const kChapterPrinted = "The chapter";

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kDarkGrey = platform::RGB(51, 51, 51);

constexpr double kBodySize = 10;
constexpr const char* kCR = "\r";

constexpr const char* kOneChapterAtATime = "Quillstone Recommends That You Print One Chapter At A Time";

int WholeNumber(const std::string& text) { return int(platform::ToInteger(platform::Val(text))); }

// The forms of this window's fields, and its page-number field.
printing::ReportForms Forms(class frmMain& w) {
  printing::ReportForms forms;
  forms.choice = [&w](const std::string& t) { return w.txtSnoop2().AsSet(t); };
  forms.page_field = &w.txtP();
  return forms;
}

// The window's txtN and txtSnoop2 keep the last block's number and correct
// choice.
void KeepLastBlock(class frmMain& w, const printing::ReportBlocks& blocks) {
  if (blocks.blocks == 0) return;
  w.txtN().SetText(platform::Format(blocks.blocks, "0"));
  w.txtSnoop2().SetText(blocks.choice);
}

// A chapter print's text lines, drawn at x 50 and wrapped at 468 from y on;
// y then grows by the text's height and `extra` line heights.
void DrawLine(platform::PrintPage& page, int& y, const std::string& text, int extra = 0) {
  page.DrawString(text, PrintPageLayout::kLeft, y, PrintPageLayout::kWrap);
  y += page.StringHeight(text, PrintPageLayout::kWrap) + extra * page.TextHeight();
}

}  // namespace

// The last session's report. It borrows the window's place and its counters
// for the missed questions it walks; the drill gets them back once the
// report is over, printed or cancelled.
void frmMain::cmdReport_Action(platform::PushButton&) { PrintLastSessionReport(); }

void frmMain::PrintLastSessionReport() {
  if (!DraftMayLeave()) return;
  BorrowedList walk(*this);
  const bank::LastSession last = (TQS8D ? bank::ReadLastSession(*TQS8D) : std::nullopt).value_or(bank::LastSession{});
  txtCorrect().SetText(last.correct);
  txtIncorrect().SetText(last.incorrect);
  txtScore().SetText(last.score);
  txtCount1().SetText(last.count);
  txtChapterLook().SetText(last.chapter);
  KeepLastBlock(*this, printing::PrintLastSessionReport(TQS8D.get(), walk, last, txtChapterLook().Text(), Forms(*this)));
}

// The missed questions of the key, each page titled with the key, and the
// table of contents' statistics on the closing page.
void frmMain::cmdReport2_Action(platform::PushButton&) {
  if (DraftMayLeave()) ReportMissedQuestions(txtK().Text());
}

// The key is the report's only while it prints: a drill running in the
// window keeps its own key, list and place.
void frmMain::ReportMissedQuestions(const std::string& key) {
  BorrowedList walk(*this);
  txtK().SetText(key);
  KeepLastBlock(*this, printing::PrintMissedQuestions(TQS8D.get(), walk, key, txtK().Text(), Forms(*this)));
}

// ------------------------------------------------------------ chapter prints

namespace {

// The chapter prints refuse the whole bank; true when the key was refused.
bool RefusesWholeBank(class frmMain& w) {
  if (!bank::IsWholeBankKey(w.txtK().Text())) return false;
  platform::MsgBox(kOneChapterAtATime);
  return true;
}

// The chapter's questions in table order, walked from the first row.
void WalkChapter(class frmMain& w, BorrowedList& walk) {
  walk.Walk(w.TQS8D ? w.TQS8D->SQLSelect(kChapterQuery, {platform::UpperASCII(w.txtK().Text())}) : nullptr);
}

// One step of a print's own walk: on to the next row, the progress bar on
// its question number.
void Step(class frmMain& w, BorrowedList& walk) {
  walk.Next();
  w.ProgressBar1().SetValue(WholeNumber(walk.Question().qnum));
}

// The window's txtN keeps the number of the last question a print printed.
void KeepLastNumber(class frmMain& w, int number) {
  if (number > 0) w.txtN().SetText(platform::Format(number, "0"));
}

}  // namespace

// The chapter as one text in txtPrintBox, printed block by block through the
// styled-text printer, one block of at most 540 points a page.
void frmMain::cmdPrint_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (RefusesWholeBank(*this)) return;
  BorrowedList walk(*this);
  WalkChapter(*this, walk);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  const std::string cr = kCR;
  int number = 0;
  while (!walk.AtEnd()) {
    ++number;
    const QuestionTexts q = walk.Texts();
    std::string block = platform::Format(number, "0") + ") " + q.question + cr + cr;
    ChoiceLines(q, 1, [&](const std::string& line, int after) {
      block += line + cr;
      for (int i = 0; i < after; ++i) block += cr;
    });
    txtPrintBox().AppendText(block);
    Step(*this, walk);
  }
  KeepLastNumber(*this, number);
  txtPrintBox().SetTextSize(10);
  platform::StyledTextPrinter printer(txtPrintBox(), *page, PrintPageLayout::kWrap);
  while (!printer.Eof()) {
    printer.DrawBlock(PrintPageLayout::kLeft, PrintPageLayout::kTopY, 540);
    if (!printer.Eof()) page->NextPage();
  }
  txtPrintBox().SetText("");
  app::PrintedOrTold(*page, kChapterPrinted);
}

// The list from the row on show to its end, each question with its notes,
// under a header titled with the chapter of the question opening the page.
void frmMain::PushButton2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (RefusesWholeBank(*this)) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  BorrowedList walk(*this);

  page->SetTextSize(kBodySize);
  PrintPageLayout::Settings settings = PrintPageLayout::Fixed("", kRed, kDarkGrey, &txtP());
  // The chapter of the question being printed.
  std::string chapter;
  settings.title = [&chapter] { return chapter; };
  PrintPageLayout layout(*page, std::move(settings), PrintPageLayout::kReserveLines);
  int number = 0;
  while (!walk.AtEnd()) {
    ++number;
    const QuestionTexts q = walk.Texts();
    chapter = q.chapter;
    layout.BeginFirstPage();
    const std::string question = platform::Format(number, "0") + ") " + q.question;
    layout.NewPageIfNeeded(question);
    layout.DrawBody(question, 1);
    ChoiceLines(q, 1, [&](const std::string& line, int after) { layout.DrawBody(line, after); });
    layout.DrawBody("Notes) " + q.notes, 1);
    Step(*this, walk);
  }
  KeepLastNumber(*this, number);
  app::PrintedOrTold(*page, kChapterPrinted);
}

// The chapter through a fresh connection, without header or footer, in the
// page's default typeface and colour.
void frmMain::cmdPrint2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;
  if (RefusesWholeBank(*this)) return;
  BorrowedList walk(*this);
  WalkChapter(*this, walk);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  page->SetTextSize(kBodySize);
  constexpr int kPlainReserveLines = 5;
  int y = PrintPageLayout::kTopY;
  int number = 0;
  while (!walk.AtEnd()) {
    ++number;
    const QuestionTexts q = walk.Texts();
    const std::string question = platform::Format(number, "0") + ") " + q.question;
    const int need = page->StringHeight(question, PrintPageLayout::kWrap) + kPlainReserveLines * page->TextHeight();
    if (page->Height() < y + need) {
      page->NextPage();
      y = PrintPageLayout::kTopY;
    }
    DrawLine(*page, y, question, 1);
    ChoiceLines(q, 1, [&](const std::string& line, int after) { DrawLine(*page, y, line, after); });
    Step(*this, walk);
  }
  KeepLastNumber(*this, number);
  app::PrintedOrTold(*page, kChapterPrinted);
}

}  // namespace ui
