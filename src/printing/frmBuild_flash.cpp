// Flash cards: four cards a sheet in fixed slots, side 1 the questions and
// side 2 their correct choices in the same slots, with spoken directions for
// feeding the printed sheets back for side 2.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/printed.h"
#include "platform/printing.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "printing/QuestionListWalk.h"
#include "printing/frmBuild.h"
#include "printing/question_list.h"

namespace ui {

namespace {

constexpr int kCardX = 150;
constexpr int kFirstCardY = 75;
constexpr int kCardStep = 175;
constexpr int kCardWrap = 288;
constexpr int kCardsPerPage = 4;
// Cards are shrunk no smaller than this to fit their slot.
constexpr double kSmallestCardSize = 6;
// What an unset size (the system size) counts as when a card must shrink.
constexpr double kSystemCardSize = 10;

// The text of the correct choice; "" for a letter that is none of A to D.
std::string CorrectChoice(const QuestionTexts& q) {
  if (platform::EqualsIgnoreCase(q.answer, "A")) return q.a;
  if (platform::EqualsIgnoreCase(q.answer, "B")) return q.b;
  if (platform::EqualsIgnoreCase(q.answer, "C")) return q.c;
  if (platform::EqualsIgnoreCase(q.answer, "D")) return q.d;
  return "";
}

// Draws a card's text with its first baseline at (x, y). A text taller than
// its slot is set smaller until it fits, so that it never runs into the card
// below; at the smallest size only the lines that fit the slot are drawn.
void DrawCard(platform::PrintPage& page, const std::string& text, int x, int y) {
  double size = page.TextSize() > 0 ? page.TextSize() : kSystemCardSize;
  while (page.StringHeight(text, kCardWrap) > kCardStep && size > kSmallestCardSize) {
    size = std::max(kSmallestCardSize, size * 0.9);
    page.SetTextSize(size);
  }
  if (page.StringHeight(text, kCardWrap) <= kCardStep) return page.DrawString(text, x, y, kCardWrap);
  const std::vector<std::string> lines = page.WrapLines(text, kCardWrap);
  const size_t fit = size_t(std::max(1, kCardStep / std::max(1, page.TextHeight())));
  std::string part;
  for (size_t i = 0; i < fit && i < lines.size(); ++i) part += (i ? "\n" : "") + lines[i];
  page.DrawString(part, x, y, kCardWrap);
}

}  // namespace

void frmBuild::cmdFlash1_Action(platform::PushButton&) { PrintFlashCards(1); }
void frmBuild::cmdFlash2_Action(platform::PushButton&) { PrintFlashCards(2); }

// No header, number or frame: only the card texts. A new sheet begins with
// the fifth card, the ninth ..., so a multiple of four cards feeds no blank
// sheet through the printer (side 2 would no longer match side 1); an empty
// list feeds none either, it is refused before the print dialog.
void frmBuild::PrintFlashCards(int side) {
  // The sheet prints the questions as the bank holds them: typing on
  // screen is saved or given up before the print dialog, so that a refused save
  // sends no page to the printer.
  if (!printing::DraftMayLeave() || printing::RefusesEmptyList()) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  int slot = 0;
  printing::QuestionListWalk(
      [&](int, const QuestionTexts& q) {
        if (slot == kCardsPerPage) {
          page->NextPage();
          slot = 0;
        }
        ++slot;
        page->SetTextFont(txtFont().Text());
        page->SetTextSize(BodySize());
        page->SetForeColor(recTextColor().FillColor());
        const std::string text = side == 1 ? q.question : CorrectChoice(q);
        DrawCard(*page, text, kCardX, kFirstCardY + (slot - 1) * kCardStep);
      },
      false);
  app::PrintedOrTold(*page, "The flash cards");
}

// The directions queue behind whatever is being spoken, whether or not the
// question window's speech is on; "Stop" silences them.
void frmBuild::cmdRead_Action(platform::PushButton& button) {
  if (platform::EqualsIgnoreCase(button.Caption(), "Help")) {
    static const char* const kDirections[] = {
        "When making flashcards it is important that you know that the software does not automatically format the "
        "paper for you.  Its simply reads your questions and converts them to flashcards in the same order they are "
        "displayed.",
        "So. it is important that you follow these directions. First, print side one of the flash cards. Remove the "
        "paper from the printer and take the first sheet on top and lay it on a table.",
        " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the sheets are on "
        "the table.",
        "The paper should now placed back into the print in the correct orientation.",
        "Print side two.  You paper should be in the correct order.",
    };
    for (const char* text : kDirections) platform::Speak(text, false);
    button.SetCaption("Stop");
  } else if (platform::EqualsIgnoreCase(button.Caption(), "Stop")) {
    platform::Speak(" ", true);
    button.SetCaption("Help");
  }
}

}  // namespace ui
