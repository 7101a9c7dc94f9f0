// Texts too long for the room left on a page: every body text is measured,
// nothing is drawn over the footer line or lost off the page, and a flash
// card never runs into the card below. Then prints whose job fails.
//
// The fake printer's metrics at 24 pt: 29 points a line, ascent 19; the
// footer's 10 pt text has an ascent of 8, so its top is at 722.

#include <algorithm>
#include <functional>

#include "printing_support.h"

namespace printing_test {
namespace {

using testing_support::FakePrinter;

constexpr int kFooterTop = 730 - 8;

// The Hose chapter read again after its rows were changed.
constexpr const char* kHoseList = "SELECT * FROM Questions WHERE Chapter = 'Hose'";

// "Note line 1" ... "Note line n", one to a line as the bank keeps them.
std::string NoteLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r" : "") + std::string("Note line ") + std::to_string(i);
  return text;
}

// The lowest point a drawn text reaches: its last line's baseline plus the
// rest of a line below it.
int Bottom(const PrintCall& c) {
  const int lines = int(FakePrinter::Lines(c).size());
  return c.y + lines * FakePrinter::LineHeight(c.size) - FakePrinter::Ascent(c.size);
}

// Every drawn line of the body, in order, with its page.
struct Line {
  std::string text;
  int page;
};
std::vector<Line> BodyLines() {
  std::vector<Line> out;
  for (const PrintCall& c : F().printer.Strings())
    if (c.wrap == 468)
      for (const std::string& l : FakePrinter::Lines(c)) out.push_back({l, c.page});
  return out;
}

// Notes of 20 lines fit a fresh page but not the room below their question:
// they go to the next page whole. Notes of 30 lines are taller than a page's
// body: they fill the rest of the question's page and go on over the next.
TEST_F(Printing, LongNotesGoToTheNextPageAndNeverReachTheFooter) {
  auto& b = Centre();
  b.txtPrintFont().SetText("24");
  struct Sheet {
    const char* name;
    std::function<void()> print;
    int notesY;  // where the notes of the first block begin when they fit
  };
  const std::vector<Sheet> sheets = {
      {"notes and answers", [&] { b.PrintAnswersAndNotes(); }, 340},
      {"notes but no answers", [&] { b.PrintNotesNoAnswers(); }, 282},
      {"question and correct answer", [&] { b.PushButton1().Push(); }, 224},
  };
  for (const int notes : {20, 30}) {
    docs.Exec("UPDATE Questions SET Memo = '" + NoteLines(notes) + "' WHERE ID = '1'");
    UseList(kHoseList);
    for (const Sheet& s : sheets) {
      SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(notes) + " note lines");
      F().printer.calls.clear();
      s.print();

      const std::vector<PrintCall> drawn = Drawn();
      for (const PrintCall& c : drawn) {
        if (c.wrap == 468) {
          EXPECT_LE(Bottom(c), kFooterTop) << c.text << " at " << c.y << " on page " << c.page;
        }
      }

      // Every note line once, in order; the next question after the last.
      std::vector<Line> lines = BodyLines();
      int next = 1, notesPage = 0, secondQuestionPage = 0;
      for (const Line& l : lines) {
        const std::string want = (next == 1 ? "Notes) " : "") + std::string("Note line ") + std::to_string(next);
        if (l.text == want) {
          ++next;
          notesPage = l.page;
        }
        if (l.text.rfind("2) ", 0) == 0) secondQuestionPage = l.page;
      }
      EXPECT_EQ(next, notes + 1) << "note lines missing or out of order";
      EXPECT_GT(secondQuestionPage, 0);
      EXPECT_GE(secondQuestionPage, notesPage);

      // The first block's notes: whole on page 2, or begun on page 1.
      std::vector<PrintCall> parts;
      for (const PrintCall& c : drawn)
        if (c.text.find("Note line") != std::string::npos) parts.push_back(c);
      ASSERT_FALSE(parts.empty());
      if (notes == 20) {
        EXPECT_EQ(parts[0].page, 2);
        EXPECT_EQ(parts[0].y, 50);
        EXPECT_EQ(FakePrinter::Lines(parts[0]).size(), 20u);
      } else {
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].page, 1);
        EXPECT_EQ(parts[0].y, s.notesY);
        EXPECT_EQ(parts[1].page, 2);
        EXPECT_EQ(parts[1].y, 50);
        EXPECT_EQ(FakePrinter::Lines(parts[0]).size() + FakePrinter::Lines(parts[1]).size(), 30u);
      }

      // Every page a text ran over to has its header.
      const int pages = drawn.back().page;
      for (int p = 1; p <= pages; ++p) {
        std::vector<std::string> header;
        for (const PrintCall& c : drawn)
          if (c.page == p && c.wrap == 0) header.push_back(c.text);
        EXPECT_EQ(header, (std::vector<std::string>{"Hose", "Quillstone Software", std::to_string(p)})) << p;
      }
      EXPECT_EQ(b.txtP().Text(), std::to_string(pages));
    }
  }
}

// A question taller than a whole page goes on over as many pages as it
// needs, its answers after it, each page with its header.
TEST_F(Printing, AQuestionTallerThanAPageContinuesOverThePages) {
  auto& b = Centre();
  b.txtPrintFont().SetText("24");
  docs.Exec("UPDATE Questions SET Question = '" + NoteLines(50) + "' WHERE ID = '1'");
  UseList(kHoseList);
  b.PrintAnswers();
  const std::vector<PrintCall> drawn = Drawn();
  for (const PrintCall& c : drawn) {
    if (c.wrap == 468) {
      EXPECT_LE(Bottom(c), kFooterTop) << c.text;
    }
  }
  std::vector<std::string> lines;
  for (const Line& l : BodyLines()) lines.push_back(l.text);
  auto at = [&](const std::string& t) { return std::find(lines.begin(), lines.end(), t) - lines.begin(); };
  EXPECT_EQ(at("1) Note line 1"), 0);
  EXPECT_LT(at("Note line 49"), at("Note line 50"));
  EXPECT_LT(at("Note line 50"), at("A) threaded"));
  EXPECT_LT(at("A) threaded"), at("Answer -->  C"));
  EXPECT_LT(at("Answer -->  C"), long(lines.size()));
  EXPECT_GE(drawn.back().page, 3);
}

// A card whose text is taller than its slot is set smaller until it fits,
// whole; the next card keeps its place and its size.
TEST_F(Printing, AFlashCardTallerThanItsSlotShrinksToFitIt) {
  auto& b = Centre();
  b.txtPrintFont().SetText("24");
  std::string words;
  for (int i = 1; i <= 60; ++i) words += (i > 1 ? " " : "") + std::string("word") + std::to_string(i);
  docs.Exec("UPDATE Questions SET Question = '" + words + "' WHERE ID = '1'");
  UseList(kHoseList);
  b.cmdFlash1().Push();

  const std::vector<PrintCall> cards = Drawn();
  ASSERT_EQ(cards.size(), 5u);
  const PrintCall& first = cards[0];
  EXPECT_LT(first.size, 24);
  EXPECT_GE(first.size, 6);
  EXPECT_EQ(first.x, 150);
  EXPECT_EQ(first.y, 75);
  EXPECT_EQ(first.text, words);
  EXPECT_LE(int(FakePrinter::Lines(first).size()) * FakePrinter::LineHeight(first.size), 175);
  EXPECT_EQ(cards[1].y, 250);
  EXPECT_EQ(cards[1].size, 24);
  EXPECT_EQ(cards[1].text, kHoseQuestions[1]);
}

// With a failing job every print says so once, naming what it printed, and
// leaves the question window on the question it showed.
TEST_F(Printing, AFailedJobIsTold) {
  auto& b = Centre();
  auto& main = Main();
  main.cmdNext().Push();
  F().printer.failure = "the disk is full";
  struct Case {
    const char* what;
    std::function<void()> print;
  };
  const std::vector<Case> cases = {
      {"The test", [&] { b.PrintAnswersAndNotes(); }},
      {"The test", [&] { b.cmdPrintPictures().Push(); }},
      {"The answer sheet", [&] { b.AnswerSheet(); }},
      {"The answer key", [&] { b.cmdAnswers().Push(); }},
      {"The flash cards", [&] { b.cmdFlash2().Push(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F().messages.shown.clear();
    c.print();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{std::string(c.what) + " could not be printed: the disk is full."});
    EXPECT_EQ(main.txtQuestion().Text(), kHoseQuestions[1]);
  }
  EXPECT_EQ(F().printer.finished, int(cases.size()));

  // A job that goes through says nothing.
  F().printer.failure.clear();
  F().messages.shown.clear();
  b.PrintQuestions();
  EXPECT_TRUE(F().messages.shown.empty());
}

}  // namespace
}  // namespace printing_test
