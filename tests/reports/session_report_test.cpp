// The session report ("Print Test Results" on the table of contents) and the
// missed-question print (its "Print"), as the fake printer records them.

#include "reports_support.h"
#include "support/rows.h"

namespace reports_test {
namespace {

const std::string kUserTitle = "Report For User: Alex Morgan";

// The summary of the fixture's last session, line by line.
std::string Summary(const std::string& answered, const std::string& notAnswered) {
  return "Chapter Name: Hose\r\r"
         "Date Of Access:  Sunday, December 13, 2026\r"
         "Time Of Access: 1:05:09 PM\r"
         "Time Duration:  03:25\r\r"
         "Number Of Questions Answered Correctly: 2\r"
         "Number Of Questions Answered Incorrectly:  1\r\r"
         "Total Number Of Questions Answered:  " +
         answered + "\r" + "Total Number Of Questions Not Answered:  " + notAnswered +
         "\r\r"
         "Score:  67\r"
         "Last Question Answered:  3\r\r"
         "Hose Has A Total Of 5 Questions.\r"
         "Total Number Of Incorrectly Answered Questions Since Last Reset: 3\r\r"
         "Total Number Of Questions In Application:7\r";
}

void ExpectAt(const PrintCall& c, int x, int y, double size, platform::Color color) {
  SCOPED_TRACE(c.text);
  EXPECT_EQ(c.x, x);
  EXPECT_EQ(c.y, y);
  EXPECT_EQ(c.size, size);
  EXPECT_EQ(c.color, color);
}

TEST_F(Reports, WithoutTheBoxTheReportIsTheClosingPageAlone) {
  Hub& hub = OpenHub();
  ASSERT_FALSE(hub.chkQuestions().Value());
  hub.cmdPrint().Push();

  ASSERT_EQ(F().printer.dialogs, 1);
  EXPECT_EQ(Pages(), 1);
  const std::vector<PrintCall> drawn = Drawn();
  ASSERT_EQ(Texts(drawn), (std::vector<std::string>{kUserTitle, "Quillstone Software", "1", Summary("3", "2")}));
  ExpectAt(drawn[0], 50, 20, 15, kRed);
  ExpectAt(drawn[1], 50, 730, 10, kRed);
  ExpectAt(drawn[2], 300, 730, 10, kDarkGrey);
  ExpectAt(drawn[3], 50, 150, 12, kBlack);
  for (auto& c : drawn) EXPECT_EQ(c.wrap, 0) << c.text;

  // A print starts no drill.
  EXPECT_FALSE(IsOpen<Main>());

  // Printed by a question window drilling the chapter, the report leaves its
  // drill, the chapter from its first question with the session's counters
  // at 0; the last session's chapter and question number are read from the
  // settings row.
  hub.cmdLoadChapter().Push();
  Main& q = ui::frmMain();
  q.cmdReport().Push();
  EXPECT_EQ(F().printer.dialogs, 2);
  EXPECT_TRUE(q.Visible());
  EXPECT_EQ(q.txtQuestion().Text(), kHoseMissed[0]);  // also the chapter's first question
  EXPECT_EQ(q.txtCount().Text(), "5");
  EXPECT_EQ(q.txtSet().Text(), "1");
  EXPECT_EQ(q.txtP().Text(), "1");
  const std::pair<platform::TextField*, const char*> fields[] = {
      {&q.txtCorrect(), "0"}, {&q.txtIncorrect(), "0"},  {&q.txtScore(), "0"},
      {&q.txtCount1(), "0"},  {&q.txtChapterLook(), "Hose"}};
  for (auto [field, value] : fields) EXPECT_EQ(field->Text(), value) << field->Name();
  ASSERT_TRUE(q.rs2);
  EXPECT_EQ(q.rs2->Field("User"), "Morgan");
}

// The chapter total is the whole chapter, not the missed questions that
// replace the window's list; more answers than questions leave none
// unanswered, never a negative figure.
TEST_F(Reports, TheSummaryCountsAgainstTheWholeChapter) {
  Hub& hub = OpenHub();
  struct Case {
    const char *correct, *incorrect, *answered, *notAnswered;
  };
  for (const Case& c : {Case{"2", "1", "3", "2"}, Case{"8", "4", "12", "0"}, Case{"", "", "0", "5"}}) {
    SCOPED_TRACE(c.correct + std::string("/") + c.incorrect);
    F().printer.calls.clear();
    if (IsOpen<Main>()) ui::frmMain().Close();
    docs.Exec("UPDATE Settings1 SET Correct = '" + std::string(c.correct) + "', Incorrect = '" + c.incorrect + "'");
    hub.cmdPrint().Push();
    const std::string summary = Drawn().back().text;
    EXPECT_NE(summary.find("\rTotal Number Of Questions Answered:  " + std::string(c.answered) + "\r"),
              std::string::npos);
    EXPECT_NE(summary.find("\rTotal Number Of Questions Not Answered:  " + std::string(c.notAnswered) + "\r\r"),
              std::string::npos);
    EXPECT_NE(summary.find("\rHose Has A Total Of 5 Questions.\r"), std::string::npos);
  }
}

// The report is of the last session's chapter, whatever the table of
// contents has chosen since or the question window drills: that chapter's
// size, its missed questions and their count, and the hub keeps its choice.
TEST_F(Reports, TheReportIsOfTheLastSessionsChapterWhateverIsChosenOrDrilled) {
  Hub& hub = OpenHub();
  hub.chkQuestions().SetValue(true);
  const std::vector<std::string> hoseBlocks = {"1) " + kHoseMissed[0], "2) " + kHoseMissed[1],
                                               "3) " + kHoseMissed[2]};
  // Another chapter chosen in the hub (none of its questions missed).
  testing_support::ChooseRow(hub.List1(), "Ladders");
  ASSERT_EQ(hub.txtN().Text(), "0");
  hub.cmdPrint().Push();
  EXPECT_EQ(Questions(), hoseBlocks);
  EXPECT_EQ(Drawn().back().text, Summary("3", "2"));
  EXPECT_EQ(hub.txtK().Text(), "Ladders");
  EXPECT_EQ(hub.txtChapter().Text(), "Ladders");
  EXPECT_EQ(hub.List1().Text(), "Ladders");

  // The question window drilling another chapter reports the same.
  F().printer.calls.clear();
  Main& q = hub.LaunchQuestionWindow("Chief's Orders");
  ASSERT_EQ(q.txtK().Text(), "Chief's Orders");
  q.cmdReport().Push();
  EXPECT_EQ(Questions(), hoseBlocks);
  EXPECT_EQ(Drawn().back().text, Summary("3", "2"));
  EXPECT_EQ(q.txtK().Text(), "Chief's Orders");
}

TEST_F(Reports, WithTheBoxTheMissedQuestionsComeFirst) {
  Hub& hub = OpenHub();
  hub.chkQuestions().SetValue(true);
  hub.cmdPrint().Push();

  EXPECT_EQ(Pages(), 2);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Hose", "Quillstone Software", "1", kUserTitle,
                                                 "Quillstone Software", "2"}));
  // The first block, line by line: one-line texts advance 14 line heights.
  const std::vector<PrintCall> body = [] {
    std::vector<PrintCall> out;
    for (auto& c : OnPage(1))
      if (c.wrap == 468) out.push_back(c);
    return out;
  }();
  ASSERT_EQ(body.size(), 24u);
  const std::pair<std::string, int> first[] = {{"1) " + kHoseMissed[0], 50},
                                               {"A) threaded", 74},
                                               {"B) Storz style two", 86},
                                               {"C) sexless", 98},
                                               {"D) reducer", 110},
                                               {"You Selected--> A", 134},
                                               {"The Correct Answer--> C  -  sexless", 158},
                                               {"Notes: Storz couplings are sexless.", 182}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(body[i].text, first[i].first);
    ExpectAt(body[i], 50, first[i].second, 10, kDarkGrey);
  }
  EXPECT_EQ(body[8].text, "2) " + kHoseMissed[1]);
  EXPECT_EQ(body[8].y, 50 + 14 * 12);
  EXPECT_EQ(body[16].text, "3) " + kHoseMissed[2]);
  // "b" names choice B; "E" names none, and nothing of the block before
  // stands in for it.
  EXPECT_EQ(body[14].text, "The Correct Answer--> b  -  steamer outlet");
  EXPECT_EQ(body[15].text, "Notes: ");
  EXPECT_EQ(body[22].text, "The Correct Answer--> E  -  ");

  EXPECT_EQ(Drawn().back().text, Summary("3", "2"));
  EXPECT_EQ(Drawn().back().page, 2);
  EXPECT_FALSE(IsOpen<Main>());
}

TEST_F(Reports, ACancelledDialogPrintsNothingAndLeavesTheDrill) {
  Hub& hub = OpenHub();
  hub.chkQuestions().SetValue(true);
  F().printer.Cancel();
  hub.cmdPrint().Push();
  EXPECT_EQ(F().printer.dialogs, 1);
  EXPECT_TRUE(F().printer.calls.empty());
  EXPECT_FALSE(IsOpen<Main>());

  hub.cmdLoadChapter().Push();
  Main& q = ui::frmMain();
  F().printer.Cancel();
  q.cmdReport().Push();
  EXPECT_EQ(F().printer.dialogs, 2);
  EXPECT_TRUE(F().printer.calls.empty());
  EXPECT_EQ(q.txtQuestion().Text(), kHoseMissed[0]);
  EXPECT_EQ(q.txtCount().Text(), "5");
  EXPECT_EQ(q.txtCorrect().Text(), "0");

  F().printer.Cancel();
  q.txtK().SetText("chief's orders");
  q.cmdReport2().Push();
  EXPECT_EQ(F().printer.dialogs, 3);
  EXPECT_TRUE(F().printer.calls.empty());
  EXPECT_EQ(q.txtQuestion().Text(), kHoseMissed[0]);
  EXPECT_EQ(q.txtCount().Text(), "5");
  EXPECT_TRUE(F().messages.shown.empty());
}

// With no question window open, the table of contents' prints read the bank
// and build none: the session marks a window's opening would clear stay.
TEST_F(Reports, TheTableOfContentsPrintsBuildNoQuestionWindow) {
  docs.Exec("UPDATE Mark SET XX = 'X' WHERE ID IN ('2', '5')");
  const std::string marks = docs.Value("SELECT group_concat(ID || XX, ',') FROM Mark");
  const std::pair<const char*, void (*)(Hub&)> prints[] = {
      {"Print Test Results", [](Hub& h) { h.cmdPrint().Push(); }},
      {"Print", [](Hub& h) { h.cmdReport2().Push(); }}};
  for (auto [name, push] : prints) {
    SCOPED_TRACE(name);
    Hub& hub = OpenHub();
    hub.chkQuestions().SetValue(true);
    const int dialogs = F().printer.dialogs;
    push(hub);
    EXPECT_EQ(F().printer.dialogs, dialogs + 1);
    EXPECT_FALSE(IsOpen<Main>());
    EXPECT_EQ(docs.Value("SELECT group_concat(ID || XX, ',') FROM Mark"), marks);
  }
}

// A report asked for in the middle of a drill, printed or cancelled, leaves
// the drill's list, position, session marks and counters as they were: the
// next step and the next answer go on from there.
TEST_F(Reports, AReportDuringADrillLeavesItAsItWas) {
  Hub& hub = OpenHub();
  hub.cmdLoadChapter().Push();  // Hose, from its first question
  Main& q = ui::frmMain();
  q.optC().SetValue(true);  // question 1 right
  q.cmdAnswer2().Push();
  q.cmdNext().Push();
  q.cmdNext().Push();  // position 3: the hydrant outlet
  hub.Show();
  hub.chkQuestions().SetValue(true);
  auto state = [&] {
    return q.txtSet().Text() + "|" + q.txtQuestion().Text() + "|" + q.txtKey().Text() + "|" + q.txtCount().Text() +
           "|" + q.txtCorrect().Text() + "|" + q.txtIncorrect().Text() + "|" + q.txtCount1().Text() + "|" +
           q.txtScore().Text();
  };
  const std::string before = state();
  ASSERT_EQ(before, "3|" + kHoseMissed[1] + "|3|5|1|0|1|100");
  // ("Print Test Results" ends the drill first, so that it reports it.)
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "printed");
    if (cancel) F().printer.Cancel();
    hub.cmdReport2().Push();
    EXPECT_EQ(state(), before);
  }
  EXPECT_GT(F().printer.calls.size(), 0u);
  q.cmdNext().Push();  // position 4: the hose jacket
  EXPECT_EQ(q.txtQuestion().Text(), kHoseMissed[2]);
  q.optA().SetValue(true);
  q.cmdAnswer2().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID || XX, ',') FROM Mark"), "1X,2,3,4X,5,6,7,8");
  EXPECT_EQ(q.txtCount1().Text(), "2");
}

// A block goes to a new page when y + its question line + 13 lines passes the
// page height; reaching it exactly still fits. Pages are numbered on, and the
// closing page takes the next number.
TEST_F(Reports, BlocksBreakPagesWithAReserveOfThirteenLines) {
  AddBigChapter(5);
  OpenHub();
  Main& q = ui::frmMain();
  struct Case {
    int height;
    std::vector<int> blockPages;
    int closingPage;
  };
  // The fourth block starts at y 50 + 3 * 168 = 554 and needs 168: it fits a
  // page of 722, not one of 721. (The fifth, at 722, would reach the footer
  // line at 730 on a page of any height.)
  for (const Case& c : {Case{722, {1, 1, 1, 1, 2}, 3}, Case{721, {1, 1, 1, 2, 2}, 3},
                        Case{217, {2, 3, 4, 5, 6}, 7}}) {
    SCOPED_TRACE(c.height);
    F().printer.calls.clear();
    F().printer.height = c.height;
    q.txtK().SetText("Big");
    q.cmdReport2().Push();
    std::vector<std::string> headers;
    for (int p = 1; p < c.closingPage; ++p) headers.insert(headers.end(), {"Big", "Quillstone Software", std::to_string(p)});
    headers.insert(headers.end(), {kUserTitle, "Quillstone Software", std::to_string(c.closingPage)});
    EXPECT_EQ(Headers(), headers);
    for (int i = 0; i < 5; ++i) {
      const PrintCall block = Find(std::to_string(i + 1) + ") Big " + std::to_string(i + 1));
      EXPECT_EQ(block.page, c.blockPages[i]) << i;
      if (i == 0 || c.blockPages[i] != c.blockPages[i - 1]) {
        EXPECT_EQ(block.y, 50) << i;
      }
    }
    EXPECT_EQ(Drawn().back().page, c.closingPage);
    EXPECT_EQ(q.txtP().Text(), std::to_string(c.closingPage));
  }
}

// The missed-question print titles its block pages with the key as chosen;
// a key without missed questions prints the closing page alone, as page 1.
TEST_F(Reports, MissedQuestionPrintIsTitledWithTheKey) {
  Hub& hub = OpenHub();
  Main& q = ui::frmMain();
  ASSERT_FALSE(q.Visible());
  struct Case {
    const char* key;
    std::vector<std::string> blocks;
    std::vector<std::string> headers;
  };
  const std::vector<Case> cases = {
      {"CHIEF'S ORDERS",
       {"1) Who gives the order to withdraw?"},
       {"CHIEF'S ORDERS", "Quillstone Software", "1", kUserTitle, "Quillstone Software", "2"}},
      {"Ladders", {}, {kUserTitle, "Quillstone Software", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    F().printer.calls.clear();
    q.txtK().SetText(c.key);
    q.cmdReport2().Push();
    EXPECT_EQ(Headers(), c.headers);
    EXPECT_EQ(Questions(), c.blocks);
    const PrintCall closing = Drawn().back();
    EXPECT_EQ(closing.text, hub.staCount().Text());
    ExpectAt(closing, 50, 150, 12, kBlack);
    EXPECT_FALSE(q.Visible());
  }
}

// Through the table of contents: the chosen chapter's missed questions.
TEST_F(Reports, PrintOnTheTableOfContentsPrintsTheChosenChapter) {
  Hub& hub = OpenHub();
  hub.cmdReport2().Push();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Hose", "Quillstone Software", "1", kUserTitle,
                                                 "Quillstone Software", "2"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Find(std::to_string(i + 1) + ") " + kHoseMissed[i]).page, 1);
  EXPECT_NE(hub.staCount().Text(), "");
  EXPECT_EQ(Drawn().back().text, hub.staCount().Text());
}

// "All": every missed question of the bank in table order. The session
// report titles each page with the chapter of the question opening it, the
// missed-question print with the key.
TEST_F(Reports, AllPrintsEveryMissedQuestionOfTheBank) {
  AddBigChapter(5);
  docs.Exec("UPDATE Settings1 SET Chapter = 'ALL'");
  Hub& hub = OpenHub();
  hub.chkQuestions().SetValue(true);
  hub.cmdPrint().Push();

  EXPECT_EQ(Questions(), (std::vector<std::string>{"1) " + kHoseMissed[0], "2) Who gives the order to withdraw?",
                                              "3) " + kHoseMissed[1], "4) " + kHoseMissed[2], "5) Big 1",
                                              "6) Big 2", "7) Big 3", "8) Big 4", "9) Big 5"}));
  std::vector<std::string> titles;
  for (auto& d : Drawn())
    if (d.size == 15) titles.push_back(d.text);
  EXPECT_EQ(titles, (std::vector<std::string>{"Hose", "Big", "Big", kUserTitle}));
  EXPECT_NE(Drawn().back().text.find("\rALL Has A Total Of 12 Questions.\r"), std::string::npos);

  F().printer.calls.clear();
  hub.txtK().SetText("all");
  hub.cmdReport2().Push();
  titles.clear();
  for (auto& d : Drawn())
    if (d.size == 15) titles.push_back(d.text);
  EXPECT_EQ(titles, (std::vector<std::string>{"All", "All", "All", kUserTitle}));
}

}  // namespace
}  // namespace reports_test
