// The question sheets: the tests with and without answers and notes, the
// question and correct-answer sheet and the plain answer sheet, on the shared
// page layout, walking the question window's list.
//
// The fake printer's metrics: a line is 1.2 times the size (12 at 10 pt, 13
// at the fixture's 11 pt, 18 at 15 pt), a character half the size wide.

#include "platform/application.h"
#include "printing/QuestionListWalk.h"
#include "printing_support.h"
#include "terms/frmVocab.h"

namespace printing_test {
namespace {

struct At {
  std::string text;
  int y;
};

std::vector<At> BodyAt(const std::vector<PrintCall>& calls) {
  std::vector<At> out;
  for (auto& c : calls) out.push_back({c.text, c.y});
  return out;
}
bool operator==(const At& a, const At& b) { return a.text == b.text && a.y == b.y; }
void PrintTo(const At& a, std::ostream* os) { *os << "(\"" << a.text << "\", " << a.y << ")"; }

TEST_F(Printing, TestWithoutAnswersDrawsHeaderAndBlocksInTheChosenStyle) {
  auto& b = Centre();
  b.optNoAnswers().SetValue(true);
  b.cmdBuild().Push();

  const std::vector<PrintCall> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u + 5u * 5u);
  // The header: title lower than on the other sheets, footer text and number.
  struct Header {
    std::string text;
    int x, y;
    double size;
    platform::Color color;
  };
  const Header header[] = {{"Hose", 50, 40, 15, kTitleColor},
                           {"Quillstone Software", 50, 730, 10, kTitleColor},
                           {"1", 300, 730, 10, kTextColor}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(header[i].text);
    EXPECT_EQ(drawn[i].text, header[i].text);
    EXPECT_EQ(drawn[i].x, header[i].x);
    EXPECT_EQ(drawn[i].y, header[i].y);
    EXPECT_EQ(drawn[i].wrap, 0);
    EXPECT_EQ(drawn[i].size, header[i].size);
    EXPECT_EQ(drawn[i].color, header[i].color);
  }
  // Every block: numbered question, empty line, four answers, empty line; 91
  // points at 11 pt. Numbered by list position, not by QNUM (7 to 11).
  std::vector<At> expected;
  const char* const answers[5][4] = {{"threaded", "Storz style two", "sexless", "reducer"},
                                     {"side outlet", "steamer outlet", "drain", "bonnet"},
                                     {"heat", "abrasion", "chemicals", "ALL THE ABOVE."},
                                     {"rack hose", "dry hose", "clean hose", "All of the above."},
                                     {"two lines", "three lines", "a master stream", "a siamese"}};
  for (int k = 0; k < 5; ++k) {
    const int y = 50 + 91 * k;
    expected.push_back({std::to_string(k + 1) + ") " + kHoseQuestions[k], y});
    for (int a = 0; a < 4; ++a) expected.push_back({std::string(1, char('A' + a)) + ") " + answers[k][a], y + 26 + 13 * a});
  }
  EXPECT_EQ(BodyAt(Body()), expected);
  for (auto& c : drawn) {
    EXPECT_EQ(c.font, kFont) << c.text;
    EXPECT_EQ(c.page, 1) << c.text;
    if (c.wrap == 468) {
      EXPECT_EQ(c.x, 50);
      EXPECT_EQ(c.size, 11);
      EXPECT_EQ(c.color, kTextColor);
    }
  }
}

// Where each sheet departs from the test without answers: its title's place
// and the lines after the question, here for the first Hose block.
TEST_F(Printing, EachQuestionSheetDrawsItsOwnBlock) {
  auto& b = Centre();
  struct Case {
    const char* name;
    std::function<void()> print;
    int titleY;
    std::vector<At> block;  // after the question line at 50
    int next;               // y of the second question
  };
  const std::vector<Case> cases = {
      {"answers", [&] { b.PrintAnswers(); }, 20,
       {{"A) threaded", 76}, {"B) Storz style two", 89}, {"C) sexless", 102}, {"D) reducer", 115}, {"Answer -->  C", 141}},
       167},
      {"notes", [&] { b.PrintNotesNoAnswers(); }, 20,
       {{"A) threaded", 76},
        {"B) Storz style two", 89},
        {"C) sexless", 102},
        {"D) reducer", 115},
        {"Notes) Storz couplings are sexless.", 141}},
       167},
      {"answers and notes", [&] { b.PrintAnswersAndNotes(); }, 20,
       {{"A) threaded", 76},
        {"B) Storz style two", 89},
        {"C) sexless", 102},
        {"D) reducer", 115},
        {"Answer -->  C", 141},
        {"Notes) Storz couplings are sexless.", 167}},
       193},
      {"correct answer", [&] { b.PushButton1().Push(); }, 20,
       {{"C) sexless", 76}, {"Notes) Storz couplings are sexless.", 115}}, 141},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F().printer.calls.clear();
    c.print();
    EXPECT_EQ(Find("Hose").y, c.titleY);
    const std::vector<At> body = BodyAt(Body());
    ASSERT_GT(body.size(), c.block.size() + 1);
    EXPECT_EQ(body[0], (At{"1) " + kHoseQuestions[0], 50}));
    EXPECT_EQ(std::vector<At>(body.begin() + 1, body.begin() + 1 + c.block.size()), c.block);
    EXPECT_EQ(body[c.block.size() + 1], (At{"2) " + kHoseQuestions[1], c.next}));
  }
}

TEST_F(Printing, AnswerLineShowsTheStoredLetterAlone) {
  Centre().PrintAnswers();
  // "b" as stored, an empty letter as nothing after the arrow.
  const std::vector<std::string> want = {"Answer -->  C", "Answer -->  b", "Answer -->  D", "Answer -->  D",
                                         "Answer -->  "};
  std::vector<std::string> got;
  for (auto& c : Body())
    if (c.text.rfind("Answer -->", 0) == 0) got.push_back(c.text);
  EXPECT_EQ(got, want);
}

TEST_F(Printing, CorrectAnswerSheetPrintsTheAnswerByItsLetter) {
  auto& b = Centre();
  struct Case {
    std::string list;
    std::vector<At> body;
  };
  const std::vector<Case> cases = {
      {"Hose",
       {{"1) " + kHoseQuestions[0], 50},
        {"C) sexless", 76},
        {"Notes) Storz couplings are sexless.", 115},
        // "b" is B; two empty lines after the answer.
        {"2) " + kHoseQuestions[1], 141},
        {"B) steamer outlet", 167},
        {"Notes) ", 206},
        // D reading "All the above." in any case: all four, no space between.
        {"3) " + kHoseQuestions[2], 232},
        {"A) heat", 258},
        {"B) abrasion", 271},
        {"C) chemicals", 284},
        {"D) ALL THE ABOVE.", 297},
        {"Notes) Keep lines clear of all three.", 336},
        // Any other D text: its own line and one empty line.
        {"4) " + kHoseQuestions[3], 362},
        {"D) All of the above.", 388},
        {"Notes) ", 414},
        // An empty letter: no answer and no space for one.
        {"5) " + kHoseQuestions[4], 440},
        {"Notes) ", 466}}},
      {"Ventilation",
       {{"1) A roof cut made to channel smoke is a", 50},
        {"A) trench cut", 76},
        {"Notes) ", 115},
        {"2) Positive-pressure fans move air by", 141},  // "E"
        {"Notes) ", 167}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    F().printer.calls.clear();
    UseList("SELECT * FROM Questions WHERE Chapter = '" + c.list + "'");
    b.PushButton1().Push();
    EXPECT_EQ(BodyAt(Body()), c.body);
  }
}

// The rule: a new page when the page height is less than y + the question
// line's height + 13 line heights. The first question is measured at the
// header's 10 pt (50 + 12 + 156 = 218), the second at 11 pt (141 + 13 + 169 = 323).
TEST_F(Printing, NewPageWhenTheQuestionAndItsReserveWouldPassThePage) {
  auto& b = Centre();
  struct Case {
    int height;
    int pageOf1, pageOf2, pages;
  };
  const std::vector<Case> cases = {{323, 1, 1, 3}, {322, 1, 2, 5}, {218, 1, 2, 5}, {217, 2, 3, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    F().printer.calls.clear();
    F().printer.height = c.height;
    b.PrintQuestions();
    EXPECT_EQ(Find("1) " + kHoseQuestions[0]).page, c.pageOf1);
    EXPECT_EQ(Find("2) " + kHoseQuestions[1]).page, c.pageOf2);
    if (c.pageOf2 > c.pageOf1) {
      EXPECT_EQ(Find("2) " + kHoseQuestions[1]).y, 50);
    }
    EXPECT_EQ(Count("NextPage"), c.pages - 1);
    // Every page carries its header, numbered 1, 2, 3 ... in order.
    std::vector<std::string> numbers, wantNumbers;
    for (auto& d : Drawn()) {
      if (d.x != 300 || d.y != 730) continue;
      numbers.push_back(d.text);
      EXPECT_EQ(d.text, std::to_string(d.page));
    }
    for (int p = 1; p <= c.pages; ++p) wantNumbers.push_back(std::to_string(p));
    EXPECT_EQ(numbers, wantNumbers);
    EXPECT_EQ(Centre().txtP().Text(), std::to_string(c.pages));
  }
}

TEST_F(Printing, PrintWalksTheWholeListAndReturnsToTheQuestionShown) {
  auto& main = Main();
  main.cmdNext().Push();
  main.cmdNext().Push();
  ASSERT_EQ(main.txtQuestion().Text(), kHoseQuestions[2]);
  const int progress = main.ProgressBar1().Value();
  auto& b = Centre();
  b.PrintAnswersAndNotes();
  // The first block is the list's first row whatever the window showed.
  std::vector<std::string> questions;
  for (auto& c : Body())
    if (c.text.find(") ") == 1 && c.text[0] >= '1' && c.text[0] <= '9') questions.push_back(c.text);
  EXPECT_EQ(questions, (std::vector<std::string>{"1) " + kHoseQuestions[0], "2) " + kHoseQuestions[1],
                                                 "3) " + kHoseQuestions[2], "4) " + kHoseQuestions[3],
                                                 "5) " + kHoseQuestions[4]}));
  // Blocks of 11 lines: the fifth needs a page of its own.
  EXPECT_EQ(Find("5) " + kHoseQuestions[4]).page, 2);
  EXPECT_EQ(b.txtP().Text(), "2");
  // The window is back on the question it showed, in step with its position
  // label and its progress bar.
  EXPECT_EQ(main.List()->Position(), 2);
  EXPECT_EQ(main.txtQuestion().Text(), kHoseQuestions[2]);
  EXPECT_EQ(main.txtSet().Text(), "3");
  EXPECT_EQ(main.ProgressBar1().Value(), progress);

  // A second print gives the same sheet, numbers from 1 again.
  const std::vector<std::string> first = Texts(Drawn());
  F().printer.calls.clear();
  b.PrintAnswersAndNotes();
  EXPECT_EQ(Texts(Drawn()), first);
}

// Every sheet that walks the list, by name.
std::vector<std::pair<const char*, std::function<void()>>> SheetsOfTheList(class ui::frmBuild& b) {
  return {
      {"test", [&b] { b.PrintQuestions(); }},
      {"answers", [&b] { b.PrintAnswers(); }},
      {"notes", [&b] { b.PrintNotesNoAnswers(); }},
      {"answers and notes", [&b] { b.PrintAnswersAndNotes(); }},
      {"correct answer", [&b] { b.PushButton1().Push(); }},
      {"answer sheet method", [&b] { b.AnswerSheet(); }},
      {"pictures", [&b] { b.cmdPrintPictures().Push(); }},
      {"flash side 1", [&b] { b.cmdFlash1().Push(); }},
      {"flash side 2", [&b] { b.cmdFlash2().Push(); }},
  };
}

// After any sheet that walks the list, the next answer is checked against
// the question on screen and marks its own position in the bank.
TEST_F(Printing, AnAnswerAfterAPrintCountsForTheQuestionOnScreen) {
  auto& b = Centre();
  const auto prints = SheetsOfTheList(b);
  for (auto& [name, print] : prints) {
    SCOPED_TRACE(name);
    docs.Exec("UPDATE Mark SET XX = ''; UPDATE Questions SET Snoop = '';");
    auto& main = ui::frmMain();
    main.cmdFirst().Push();
    main.cmdNext().Push();
    main.cmdNext().Push();
    platform::DoEvents(50);  // the choices are cleared once the step is over
    print();
    ASSERT_EQ(main.txtQuestion().Text(), kHoseQuestions[2]);
    // "A hose line is damaged by": D, "ALL THE ABOVE.", is right.
    main.optD().SetValue(true);
    main.cmdAnswer2().Push();
    EXPECT_EQ(main.txtSA().Text(), "Correct");
    EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Mark WHERE XX <> ''"), "3");
    EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Questions WHERE Snoop <> ''"), "4");
  }
}

// The walk itself, as every question sheet and the review print use it: each
// row's question is read from the row while the window goes on showing its
// own, its fields and progress bar untouched.
TEST_F(Printing, ListWalkReadsEachRowAndLeavesTheWindowOnTheRowShown) {
  auto& main = Main();
  UseList("SELECT * FROM Questions WHERE Chapter = 'Ventilation'");
  main.cmdNext().Push();
  main.ProgressBar1().SetValue(1);
  struct Seen {
    int number;
    std::string txtN, question, shown;
    int progress;
  };
  for (bool numbered : {true, false}) {
    SCOPED_TRACE(numbered);
    main.txtN().SetText("before");
    std::vector<Seen> seen;
    printing::QuestionListWalk(
        [&](int n, const ui::QuestionTexts& q) {
          seen.push_back({n, q.number, q.question, main.txtQuestion().Text(), main.ProgressBar1().Value()});
        },
        numbered);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].number, 1);
    EXPECT_EQ(seen[0].question, "A roof cut made to channel smoke is a");
    EXPECT_EQ(seen[1].number, 2);
    EXPECT_EQ(seen[1].question, "Positive-pressure fans move air by");
    EXPECT_EQ(seen[0].txtN, numbered ? "1" : "");
    EXPECT_EQ(seen[1].txtN, numbered ? "2" : "");
    for (const Seen& s : seen) {
      EXPECT_EQ(s.shown, "Positive-pressure fans move air by") << s.number;
      EXPECT_EQ(s.progress, 1) << s.number;
    }
    EXPECT_EQ(main.txtN().Text(), "before");
    EXPECT_EQ(main.ProgressBar1().Value(), 1);
    EXPECT_EQ(main.List()->Position(), 1);
    EXPECT_EQ(main.txtQuestion().Text(), "Positive-pressure fans move air by");
  }
}

TEST_F(Printing, TypedSettingsPrintAtOnceAndTheHeaderKeepsItsSizes) {
  auto& b = Centre();
  b.txtPrintFont().SetText("12.5");
  b.txtFont().SetText("Typed Face");
  b.txtTestTitle().SetText("");
  b.PrintAnswers();
  // An empty title leaves its place blank; footer and number still print.
  EXPECT_FALSE(Has(""));
  EXPECT_EQ(Find("Quillstone Software").size, 10);
  EXPECT_EQ(Find("1").size, 10);
  for (auto& c : Drawn()) EXPECT_EQ(c.font, "Typed Face") << c.text;
  for (auto& c : Body()) EXPECT_EQ(c.size, 12.5) << c.text;

  // Not a number: size 0, passed on as it is.
  F().printer.calls.clear();
  b.txtPrintFont().SetText("big");
  b.txtTestTitle().SetText("Quiz");
  b.PrintQuestions();
  EXPECT_EQ(Find("Quiz").size, 15);
  for (auto& c : Body()) EXPECT_EQ(c.size, 0) << c.text;
}

// A sheet of the list's questions over an empty list would feed a blank
// sheet: it is refused with a word, before the print dialog, and the window's
// fields stay as they were (typing not saved yet included). The answer key,
// the answer sheets and the correction key keep their page with its header.
TEST_F(Printing, AnEmptyListIsRefusedBeforeThePrintDialog) {
  auto& b = Centre();
  UseList("SELECT * FROM Questions WHERE Chapter = 'None'");
  ui::frmMain().txtQuestion().SetText("typed, not saved");
  const auto prints = SheetsOfTheList(b);
  for (auto& [name, print] : prints) {
    SCOPED_TRACE(name);
    F().messages.shown.clear();
    print();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{kNothingToPrint});
    EXPECT_EQ(F().printer.dialogs, 0);
    EXPECT_TRUE(F().printer.calls.empty());
    EXPECT_EQ(ui::frmMain().txtQuestion().Text(), "typed, not saved");
  }
  F().messages.shown.clear();
  for (platform::PushButton* grid : {&b.cmdAnswers(), &b.cmdAnswerSheet(), &b.cmdCorrection()}) {
    SCOPED_TRACE(grid->Caption());
    F().printer.calls.clear();
    grid->Push();
    EXPECT_EQ(Texts(Drawn()), (std::vector<std::string>{"Hose", "Quillstone Software", "1"}));
  }
  EXPECT_EQ(F().printer.dialogs, 3);
  EXPECT_TRUE(F().messages.shown.empty());
}

// The road where it was met: a chapter without questions chosen in the table
// of contents, and the printing centre reached from the vocabulary's "Print",
// with no drill behind it.
TEST_F(Printing, AChapterWithoutQuestionsReachedFromTheVocabularyPrintsNothing) {
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line) VALUES ('3', 'Rope Rescue', 'E')");
  auto& hub = ui::frmContents();
  hub.txtK().SetText("Rope Rescue");
  hub.txtChapter().SetText("Rope Rescue");
  ui::frmVocab().cmdPirint().Push();
  ASSERT_TRUE(IsOpen<class ui::frmBuild>());
  auto& b = ui::frmBuild();
  b.optNoAnswers().SetValue(true);
  b.cmdBuild().Push();
  b.cmdFlash1().Push();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{kNothingToPrint, kNothingToPrint}));
  EXPECT_EQ(F().printer.dialogs, 0);
}

// One numbered line of letters a question, always 10 pt, reserve of 8 lines:
// line k stands at 50 + 24 (k - 1); line 28 (y 698) would need 698 + 12 + 96.
TEST_F(Printing, PlainAnswerSheetLinesAndPages) {
  auto& b = Centre();
  AddBigChapter(30);
  UseList("SELECT * FROM Questions WHERE Chapter = 'Big'");
  b.txtPrintFont().SetText("20");
  b.txtTestTitle().SetText("Answer Sheet");
  b.AnswerSheet();
  const std::vector<PrintCall> body = Body();
  ASSERT_EQ(body.size(), 30u);
  for (int k = 1; k <= 30; ++k) {
    const PrintCall& c = body[k - 1];
    EXPECT_EQ(c.text, std::to_string(k) + ")  A B C D");
    EXPECT_EQ(c.size, 10);
    EXPECT_EQ(c.x, 50);
    EXPECT_EQ(c.page, k <= 27 ? 1 : 2);
    EXPECT_EQ(c.y, k <= 27 ? 50 + 24 * (k - 1) : 50 + 24 * (k - 28));
  }
  // Both pages carry the title at (50, 20), whatever chapter the window shows.
  int titles = 0;
  for (auto& c : Drawn())
    if (c.text == "Answer Sheet") {
      ++titles;
      EXPECT_EQ(c.y, 20);
    }
  EXPECT_EQ(titles, 2);
}

TEST_F(Printing, CancelledDialogPrintsAndChangesNothing) {
  auto& main = Main();
  main.cmdNext().Push();
  auto& b = Centre();
  main.txtN().SetText("n");
  main.txtP().SetText("p");
  main.ProgressBar1().SetValue(3);
  b.txtP().SetText("bp");
  const std::vector<std::pair<const char*, std::function<void()>>> prints = {
      {"test", [&] { b.PrintQuestions(); }},
      {"answers", [&] { b.PrintAnswers(); }},
      {"notes", [&] { b.PrintNotesNoAnswers(); }},
      {"answers and notes", [&] { b.PrintAnswersAndNotes(); }},
      {"correct answer", [&] { b.PushButton1().Push(); }},
      {"answer sheet method", [&] { b.AnswerSheet(); }},
      {"pictures", [&] { b.cmdPrintPictures().Push(); }},
      {"answer key", [&] { b.cmdAnswers().Push(); }},
      {"answer sheets", [&] { b.cmdAnswerSheet().Push(); }},
      {"correction key", [&] { b.cmdCorrection().Push(); }},
      {"flash side 1", [&] { b.cmdFlash1().Push(); }},
      {"flash side 2", [&] { b.cmdFlash2().Push(); }},
  };
  for (auto& [name, print] : prints) {
    SCOPED_TRACE(name);
    F().printer.Cancel();
    print();
    EXPECT_EQ(F().printer.cancels, 0);
    EXPECT_TRUE(F().printer.calls.empty());
    EXPECT_EQ(main.List()->Position(), 1);
    EXPECT_EQ(main.txtQuestion().Text(), kHoseQuestions[1]);
    EXPECT_EQ(main.txtN().Text(), "n");
    EXPECT_EQ(main.txtP().Text(), "p");
    EXPECT_EQ(main.ProgressBar1().Value(), 3);
    EXPECT_EQ(b.txtP().Text(), "bp");
  }
}

}  // namespace
}  // namespace printing_test
