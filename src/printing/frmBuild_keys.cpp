// The answer key, the answer sheet and its correction key: one unwrapped
// 10 pt line per question in four columns of 25 lines a page, numbered by list
// position. They read only the Answer of each question of the list, from its
// row.

#include <memory>

#include "app/printed.h"
#include "bank/question.h"
#include "platform/printing.h"
#include "platform/text.h"
#include "printing/frmBuild.h"
#include "printing/question_list.h"

namespace ui {

using printing::PrintPageLayout;

namespace {

constexpr int kLinesPerColumn = 25;

// The text after the number; "" when a key's letter is none of A to D.
std::string LineText(bool answerKey, bool correctionKey, const std::string& answer) {
  static const char* const kLetters[4] = {"A", "B", "C", "D"};
  static const char* const kCorrection[4] = {")  X   B   C   D", ")  A   X   C   D", ")  A   B   X   D",
                                             ")  A   B   C   X"};
  if (!answerKey && !correctionKey) return ")  A   B   C   D";
  for (int i = 0; i < 4; ++i)
    if (platform::EqualsIgnoreCase(answer, kLetters[i]))
      return answerKey ? std::string(")  ") + kLetters[i] : std::string(kCorrection[i]);
  return "";
}

}  // namespace

void frmBuild::cmdAnswers_Action(platform::PushButton&) { PrintGrid(GridSheet::AnswerKey); }
void frmBuild::cmdAnswerSheet_Action(platform::PushButton&) { PrintGrid(GridSheet::AnswerSheet); }
void frmBuild::cmdCorrection_Action(platform::PushButton&) { PrintGrid(GridSheet::CorrectionKey); }

void frmBuild::PrintGrid(GridSheet sheet) {
  // The key prints the answers as the bank holds them: typing on screen is
  // saved or given up first.
  if (!printing::DraftMayLeave()) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  const bool answerKey = sheet == GridSheet::AnswerKey;
  const bool correctionKey = sheet == GridSheet::CorrectionKey;
  const int x0 = answerKey ? PrintPageLayout::kAnswerKeyLeft : 30;
  // The correction key prints in the typeface the page comes with.
  if (!correctionKey) page->SetTextFont(txtFont().Text());

  // The page number is drawn in the title colour here, like the footer text.
  PrintPageLayout::Settings settings = PageSettings(txtP());
  settings.text_color = settings.title_color;
  PrintPageLayout layout(*page, std::move(settings), 0);
  layout.SetLeft(x0);
  layout.BeginFirstPage();

  const int columnWidth = page->Width() / 4;
  int x = x0;
  int lines = 0;
  int number = 1;
  // The walk borrows an open question window's list: the window keeps
  // showing its question, and its next step starts from there.
  const std::unique_ptr<printing::ListWalk> borrowed = printing::BorrowQuestionList();
  printing::ListWalk& walk = *borrowed;
  walk.First();
  while (!walk.AtEnd()) {
    // A full column moves on only when another line follows, so a sheet
    // that ends on a full page prints no page with nothing but its header.
    if (lines >= kLinesPerColumn) {
      layout.SetY(PrintPageLayout::kTopY);
      x += columnWidth;
      lines = 0;
      if (x > page->Width() - 4) {
        layout.NewPage();
        x = x0;
      }
    }
    // An empty line still takes its place and uses up its number.
    const std::string text = LineText(answerKey, correctionKey, bank::StoredLetter(walk.Question().answer));
    const std::string line = text.empty() ? "" : platform::Format(number, "0") + text;
    page->SetTextSize(10);
    page->SetForeColor(recTextColor().FillColor());
    page->DrawString(line, x, layout.Y(), 0);
    layout.SetY(layout.Y() + 2 * page->TextHeight());
    ++lines;
    ++number;
    walk.Next();
  }
  app::PrintedOrTold(*page, answerKey ? "The answer key" : correctionKey ? "The correction key" : "The answer sheets");
}

}  // namespace ui
