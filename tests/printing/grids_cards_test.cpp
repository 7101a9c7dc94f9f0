// The answer key, answer sheets and correction key (grids of four columns),
// the sheet with pictures, and the flash cards with their spoken directions.

#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/speech.h"
#include "printing_support.h"

namespace printing_test {
namespace {

// ---- the grids

TEST_F(Printing, GridSheetsDrawOneLinePerQuestionByItsAnswer) {
  auto& b = Centre();
  struct Case {
    const char* name;
    platform::PushButton* button;
    int x0;
    std::string font;  // the page's own when the sheet sets none
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"answer key", &b.cmdAnswers(), 40, kFont, {"1)  C", "2)  B", "3)  D", "4)  D", ""}},
      {"answer sheet", &b.cmdAnswerSheet(), 30, kFont,
       {"1)  A   B   C   D", "2)  A   B   C   D", "3)  A   B   C   D", "4)  A   B   C   D", "5)  A   B   C   D"}},
      {"correction key", &b.cmdCorrection(), 30, "System",
       {"1)  A   B   X   D", "2)  A   X   C   D", "3)  A   B   C   X", "4)  A   B   C   X", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F().printer.calls.clear();
    c.button->Push();
    const std::vector<PrintCall> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u + 5u);
    // The header at the sheet's margin; the number in the title colour.
    EXPECT_EQ(drawn[0].text, "Hose");
    EXPECT_EQ(drawn[0].x, c.x0);
    EXPECT_EQ(drawn[0].y, 20);
    EXPECT_EQ(drawn[1].text, "Quillstone Software");
    EXPECT_EQ(drawn[1].x, c.x0);
    EXPECT_EQ(drawn[2].text, "1");
    EXPECT_EQ(drawn[2].x, 300);
    EXPECT_EQ(drawn[2].color, kTitleColor);
    EXPECT_EQ(b.txtP().Text(), "1");
    for (int i = 0; i < 5; ++i) {
      const PrintCall& l = drawn[3 + i];
      EXPECT_EQ(l.text, c.lines[i]);
      EXPECT_EQ(l.x, c.x0);
      EXPECT_EQ(l.y, 50 + 24 * i);
      EXPECT_EQ(l.wrap, 0);
      EXPECT_EQ(l.size, 10);
      EXPECT_EQ(l.color, kTextColor);
    }
    for (auto& d : drawn) EXPECT_EQ(d.font, c.font) << d.text;
  }
}

// A letter stored with blanks around it (by another program) prints as that
// letter on every sheet that goes by it.
TEST_F(Printing, ALetterStoredWithBlanksAroundItPrintsAsThatLetter) {
  docs.Exec("UPDATE Questions SET Answer = ' C' WHERE ID = '1'; UPDATE Questions SET Answer = 'b  ' WHERE ID = '3'");
  auto& b = Centre();
  auto lines = [&](platform::PushButton& button, size_t n) {
    F().printer.calls.clear();
    button.Push();
    // After the header's three texts, one line a question.
    std::vector<std::string> out;
    for (const PrintCall& c : Drawn())
      if (out.size() < n + 3) out.push_back(c.text);
    return std::vector<std::string>(out.begin() + std::min<size_t>(3, out.size()), out.end());
  };
  EXPECT_EQ(lines(b.cmdAnswers(), 2), (std::vector<std::string>{"1)  C", "2)  B"}));
  EXPECT_EQ(lines(b.cmdCorrection(), 2), (std::vector<std::string>{"1)  A   B   X   D", "2)  A   X   C   D"}));
  b.PrintAnswers();
  std::vector<std::string> answers;
  for (auto& c : Body())
    if (c.text.rfind("Answer -->", 0) == 0) answers.push_back(c.text);
  ASSERT_GE(answers.size(), 2u);
  EXPECT_EQ(answers[0], "Answer -->  C");
  EXPECT_EQ(answers[1], "Answer -->  b");
  F().printer.calls.clear();
  b.PushButton1().Push();  // the correct answers and notes
  EXPECT_TRUE(Has("C) sexless"));
  EXPECT_TRUE(Has("B) steamer outlet"));
}

TEST_F(Printing, GridColumnsAndPagesOfTwentyFiveLines) {
  auto& b = Centre();
  AddBigChapter(101);
  struct Case {
    int rows;
    int pages;
    std::string lastLine;
    int lastX, lastY, lastPage;
  };
  // A column is 612 / 4 = 153 wide; every page holds 100 lines, and a full
  // last page is the last page.
  const std::vector<Case> cases = {{25, 1, "25)  A   B   C   D", 30, 50 + 24 * 24, 1},
                                   {26, 1, "26)  A   B   C   D", 30 + 153, 50, 1},
                                   {100, 1, "100)  A   B   C   D", 30 + 3 * 153, 50 + 24 * 24, 1},
                                   {101, 2, "101)  A   B   C   D", 30, 50, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    UseList("SELECT * FROM Questions WHERE Chapter = 'Big' LIMIT " + std::to_string(c.rows));
    F().printer.calls.clear();
    b.cmdAnswerSheet().Push();
    const PrintCall last = Find(c.lastLine);
    EXPECT_EQ(last.text, c.lastLine);
    EXPECT_EQ(last.x, c.lastX);
    EXPECT_EQ(last.y, c.lastY);
    EXPECT_EQ(last.page, c.lastPage);
    EXPECT_EQ(Count("NextPage"), c.pages - 1);
    EXPECT_EQ(b.txtP().Text(), std::to_string(c.pages));
    // Every page carries its header, and no page carries only that.
    int numbers = 0;
    for (auto& d : Drawn()) numbers += d.x == 300 && d.y == 730;
    EXPECT_EQ(numbers, c.pages);
  }
  // The key and the correction key end the same way on exactly 100 lines.
  UseList("SELECT * FROM Questions WHERE Chapter = 'Big' LIMIT 100");
  for (platform::PushButton* key : {&b.cmdAnswers(), &b.cmdCorrection()}) {
    SCOPED_TRACE(key->Caption());
    F().printer.calls.clear();
    key->Push();
    EXPECT_EQ(Count("NextPage"), 0);
    EXPECT_EQ(b.txtP().Text(), "1");
  }
  // An empty list: one page with its header only.
  UseList("SELECT * FROM Questions WHERE Chapter = 'None'");
  F().printer.calls.clear();
  b.cmdAnswers().Push();
  EXPECT_EQ(Texts(Drawn()), (std::vector<std::string>{"Hose", "Quillstone Software", "1"}));
}

TEST_F(Printing, GridsLeaveTheQuestionWindowOnItsQuestion) {
  auto& main = Main();
  main.cmdNext().Push();
  main.cmdNext().Push();
  Centre().cmdAnswers().Push();
  EXPECT_EQ(main.List()->Position(), 2);
  EXPECT_EQ(main.txtQuestion().Text(), kHoseQuestions[2]);
  // Its next step goes on from there.
  main.cmdNext().Push();
  EXPECT_EQ(main.txtQuestion().Text(), kHoseQuestions[3]);
}

// ---- the sheet with pictures

// Row 2 names hydrant.jpg (400 x 300): its block is the question, empty line,
// four answers and empty line (91 at 11 pt) plus the picture and three lines.
TEST_F(Printing, PictureSheetMeasuresWholeBlocksAndDrawsPicturesAtTheirSize) {
  auto picture = platform::Picture::Open(
      platform::Child(platform::Child(platform::ApplicationFolder(), "Pictures"), "hydrant.jpg"));
  ASSERT_TRUE(picture) << "the generated question pictures are missing";
  ASSERT_EQ(picture->Height(), 300);
  auto& b = Centre();
  b.txtTestTitle().SetText("Sheet title");
  struct Case {
    int height;
    int picturePage, pictureY;
  };
  // 141 + 91 + 300 + 39 = 571: the block fits a page of 571, not one of 570.
  for (const Case& c : std::vector<Case>{{571, 1, 232}, {570, 2, 141}}) {
    SCOPED_TRACE(c.height);
    F().printer.calls.clear();
    F().printer.height = c.height;
    b.cmdPrintPictures().Push();
    std::vector<PrintCall> pictures;
    for (auto& d : F().printer.calls)
      if (d.kind == "DrawPicture") pictures.push_back(d);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x, 50);
    EXPECT_EQ(pictures[0].y, c.pictureY);
    EXPECT_EQ(pictures[0].page, c.picturePage);
    EXPECT_EQ(Find("2) " + kHoseQuestions[1]).page, c.picturePage);
    // Page 1 carries the title field; later pages the chapter that opens them.
    for (auto& d : Drawn()) {
      if (d.y == 20) {
        EXPECT_EQ(d.text, d.page == 1 ? "Sheet title" : "Hose");
      }
    }
    EXPECT_EQ(Find("Sheet title").page, 1);
    EXPECT_EQ(ui::frmMain().txtQuestion().Text(), kHoseQuestions[0]);
  }
}

TEST_F(Printing, PictureSheetWithoutAReadablePicturePrintsTheTextOnly) {
  auto& b = Centre();
  for (const char* name : {"missing.jpg", "../Pictures/hydrant.jpg"}) {
    SCOPED_TRACE(name);
    docs.Exec(std::string("UPDATE Questions SET Picture = '") + name + "' WHERE ID = '3'");
    UseList("SELECT * FROM Questions WHERE Chapter = 'Hose'");
    F().printer.calls.clear();
    b.cmdPrintPictures().Push();
    EXPECT_EQ(Count("DrawPicture"), 0);
    // The block ends one line below its answer D.
    EXPECT_EQ(Find("3) " + kHoseQuestions[2]).y, 50 + 91 + 91);
  }
}

// ---- the flash cards

TEST_F(Printing, FlashCardsFillFourSlotsAPageOnBothSides) {
  auto& b = Centre();
  b.txtPrintFont().SetText("14");
  b.txtFont().SetText("Card Face");
  ui::frmMain().txtN().SetText("untouched");
  struct Case {
    platform::PushButton* button;
    std::vector<std::string> texts;
  };
  const std::vector<Case> sides = {
      {&b.cmdFlash1(), kHoseQuestions},
      // The correct choice alone; "b" is B; an empty letter gives a blank card.
      {&b.cmdFlash2(), {"sexless", "steamer outlet", "ALL THE ABOVE.", "All of the above.", ""}}};
  for (const Case& c : sides) {
    SCOPED_TRACE(c.button->Caption());
    F().printer.calls.clear();
    c.button->Push();
    const std::vector<PrintCall> drawn = Drawn();
    ASSERT_EQ(Texts(drawn), c.texts);
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(drawn[n].x, 150);
      EXPECT_EQ(drawn[n].y, 75 + 175 * (n % 4));
      EXPECT_EQ(drawn[n].page, 1 + n / 4);
      EXPECT_EQ(drawn[n].wrap, 288);
      EXPECT_EQ(drawn[n].size, 14);
      EXPECT_EQ(drawn[n].font, "Card Face");
      EXPECT_EQ(drawn[n].color, kTextColor);
    }
    EXPECT_EQ(ui::frmMain().txtN().Text(), "untouched");
    EXPECT_EQ(ui::frmMain().txtQuestion().Text(), kHoseQuestions[0]);
  }
  // A multiple of four cards feeds no blank sheet: four cards are one sheet,
  // eight are two, on both sides alike.
  AddBigChapter(8);
  for (int cards : {4, 8}) {
    UseList("SELECT * FROM Questions WHERE Chapter = 'Big' LIMIT " + std::to_string(cards));
    for (platform::PushButton* side : {&b.cmdFlash1(), &b.cmdFlash2()}) {
      SCOPED_TRACE(std::to_string(cards) + " cards, " + side->Caption());
      F().printer.calls.clear();
      side->Push();
      EXPECT_EQ(Drawn().size(), size_t(cards));
      EXPECT_EQ(Count("NextPage"), cards / 4 - 1);
      EXPECT_EQ(Drawn().back().page, cards / 4);
      EXPECT_EQ(Drawn().back().y, 75 + 3 * 175);
    }
  }
}

TEST_F(Printing, FlashCardHelpQueuesTheDirectionsAndStopSilencesThem) {
  auto& b = Centre();
  platform::Speak("Already speaking", false);
  F().speech.calls.clear();
  b.cmdRead().Push();
  ASSERT_EQ(F().speech.calls.size(), 5u);
  for (auto& c : F().speech.calls) EXPECT_FALSE(c.interrupt);
  EXPECT_EQ(F().speech.calls[2].text,
            " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the sheets are "
            "on the table.");
  EXPECT_EQ(F().speech.calls[4].text, "Print side two.  You paper should be in the correct order.");
  EXPECT_EQ(F().speech.queue.front(), "Already speaking");
  EXPECT_EQ(b.cmdRead().Caption(), "Stop");
  b.cmdRead().Push();
  EXPECT_EQ(F().speech.calls.back().text, " ");
  EXPECT_TRUE(F().speech.calls.back().interrupt);
  EXPECT_TRUE(F().speech.queue.empty());
  EXPECT_EQ(b.cmdRead().Caption(), "Help");
}

}  // namespace
}  // namespace printing_test
