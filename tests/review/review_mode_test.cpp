// Review mode: the question window's list as one numbered (or unnumbered)
// text with the correct answers and teaching texts, read aloud entry by entry.

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

#include "review_support.h"

namespace review_test {
namespace {

// The entries of the six Hydraulics questions, in list order, without their
// numbers: question, correct answer (A to C under the all-above rule), and
// the teaching text where there is one.
const std::vector<std::string> kEntries = {
    "Water weighs about \r\r8.3 pounds per gallon \r\rA gallon of water weighs 8.3 pounds.\r\r\r",
    "Friction loss rises with \r\rhigher flow \r\r",  // correct letter "b"
    "A hydrant's static pressure is read with \r\ra cap gauge and no flow \r\r"
    "Static pressure is measured while no water flows.\r\r\r",
    "Nozzle reaction depends on \r\rflow \rpressure \rnozzle type \rAll of the above.\r\r",
    "Elevation pressure changes with \r\rheight \rfloor count \rgrade \rALL THE ABOVE.\r\r",  // "d"
    "A question whose key was mistyped \r\r",  // "E": no answer piece
};

// Entries first..last (1-based), numbered from 1 when asked.
std::string Text(size_t first, size_t last, bool numbered) {
  std::string s;
  for (size_t i = first; i <= last; ++i)
    s += (numbered ? std::to_string(i - first + 1) + ") " : "") + kEntries[i - 1];
  return s;
}

using ReviewModeTest = ReviewTest;

TEST_F(ReviewModeTest, OpensOnTheQuestionShownSilentlyAndLeavesTheDrillOnIt) {
  Main& q = OpenAt(3);
  ASSERT_EQ(q.txtQuestion().Text(), "A hydrant's static pressure is read with");
  ui::frmContents().txtK().SetText("Hydraulics (hub)");
  Spoken();
  q.cmdReview1().Push();
  ASSERT_TRUE(IsOpen<ReviewMode>());
  ReviewMode& r = ui::frmRead();
  EXPECT_TRUE(r.Visible());
  EXPECT_EQ(r.Title(), "Review of Chapter  - Hydraulics (hub)");
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(3, 6, true)));
  EXPECT_TRUE(Spoken().empty());
  EXPECT_TRUE(r.cmdNo().Visible());
  EXPECT_FALSE(r.cmdYes().Visible());
  EXPECT_EQ(r.txtGuide().Text(), "");
  EXPECT_TRUE(r.txtRead().ReadOnly());
  // The question window stays open behind, on the question it showed, at
  // the same position: the next step reaches the question after it.
  EXPECT_TRUE(q.Visible());
  EXPECT_EQ(q.txtQuestion().Text(), "A hydrant's static pressure is read with");
  EXPECT_EQ(q.List()->Position(), 2);
  EXPECT_EQ(q.txtSet().Text(), "3");

  // Showing it again brings it forward without a rebuild.
  q.cmdNext().Push();
  EXPECT_EQ(q.txtQuestion().Text(), "Nozzle reaction depends on");
  q.cmdReview1().Push();
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(3, 6, true)));
}

// Letters another program stored with blanks around them are their letters:
// the review and its printed sheet give the same answers as for bare ones.
TEST_F(ReviewModeTest, ALetterStoredWithBlanksAroundItIsThatLetter) {
  docs.Exec("UPDATE Questions SET Answer = ' A' WHERE ID = '1'; UPDATE Questions SET Answer = 'b ' WHERE ID = '2';"
            "UPDATE Questions SET Answer = char(9) || 'd ' WHERE ID = '6'");
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(1, 6, true)));
  r.cmdPrint().Push();
  std::vector<std::string> printed;
  for (const auto& c : F().printer.Strings()) printed.push_back(c.text);
  for (const char* line : {"A) 8.3 pounds per gallon", "B) higher flow", "A) height", "D) ALL THE ABOVE."})
    EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
}

TEST_F(ReviewModeTest, RebuildsCoverTheWholeListAndAreSpokenEntryByEntry) {
  Main& q = OpenAt(4);
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();

  r.cmdNo().Push();
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(1, 6, false)));
  std::vector<std::string> expected{"! "};
  for (const std::string& e : kEntries) expected.push_back(e);
  EXPECT_EQ(Spoken(), expected);
  EXPECT_FALSE(r.cmdNo().Visible());
  EXPECT_TRUE(r.cmdYes().Visible());

  r.cmdYes().Push();
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(1, 6, true)));
  EXPECT_EQ(Spoken().size(), 7u);
  EXPECT_TRUE(r.cmdNo().Visible());
  EXPECT_FALSE(r.cmdYes().Visible());

  // "Read" rebuilds in the numbering on offer and reads it again.
  r.cmdRead().Push();
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(1, 6, true)));
  std::vector<std::string> spoken = Spoken();
  ASSERT_EQ(spoken.size(), 8u);
  EXPECT_EQ(spoken[0], "! ");
  EXPECT_EQ(spoken[1], "! ") << "the pushed builder stops speech too";
  EXPECT_EQ(spoken[2], "1) " + kEntries[0]);
  EXPECT_EQ(q.txtQuestion().Text(), "Nozzle reaction depends on");  // where the drill stood
}

TEST_F(ReviewModeTest, ShowMeAllAnswersListsEveryChoiceUntilReadEndsIt) {
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  r.PushButton1().Push();
  EXPECT_EQ(r.txtGuide().Text(), "Show All");
  EXPECT_FALSE(r.cmdNo().Visible());
  EXPECT_TRUE(r.cmdYes().Visible());
  const std::string text = r.txtRead().Text();
  // Every choice, then the correct one alone: no all-above rule here.
  for (const std::string& entry :
       {std::string("2) Friction loss rises with \r\rA) lower flow \rB) higher flow \rC) shorter hose \r"
                    "D) wider hose \r\rhigher flow \r\r"),
        std::string("4) Nozzle reaction depends on \r\rA) flow \rB) pressure \rC) nozzle type \r"
                    "D) All of the above. \r\rAll of the above. \r\r"),
        std::string("6) A question whose key was mistyped \r\rA) one \rB) two \rC) three \rD) four \r\r")})
    EXPECT_NE(text.find(Shown(entry)), std::string::npos) << entry;
  EXPECT_EQ(Spoken().size(), 7u);

  // "Read" after it builds without numbers and without the choices.
  r.cmdRead().Push();
  EXPECT_EQ(r.txtGuide().Text(), "");
  EXPECT_EQ(r.txtRead().Text(), Shown(Text(1, 6, false)));
}

TEST_F(ReviewModeTest, TheReviewButtonRefusesAllChaptersButTheMenuItemDoesNot) {
  Main& q = OpenChapter("All");
  q.cmdReview1().Push();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{"Cannot Use Review Mode When Selecting All "
                                                          "Chapters. Select a single chapter to use this feature"}));
  EXPECT_FALSE(IsOpen<ReviewMode>());
  EXPECT_FALSE(q.OptionsReviewMode().Visible());

  // The menu command opens it anyway and leaves the command unhandled.
  EXPECT_FALSE(q.RunMenuHandler("OptionsReviewMode"));
  ASSERT_TRUE(IsOpen<ReviewMode>());
  EXPECT_EQ(ui::frmRead().txtRead().Text().substr(0, 23), "1) Water weighs about \n");
}

// Both ways out stop what the review read, and say nothing; Exit goes back
// to the question window.
TEST_F(ReviewModeTest, ExitAndTheCloseBoxStopTheReadingExitReturnsToTheQuestionWindow) {
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ui::frmRead().cmdNo().Push();
  ASSERT_FALSE(F().speech.Queued("frmRead").empty());
  Spoken();
  ui::frmRead().host()->close();
  platform::DoEvents();
  EXPECT_FALSE(IsOpen<ReviewMode>());
  EXPECT_TRUE(Spoken().empty());
  EXPECT_TRUE(F().speech.queue.empty());

  q.Show();
  ASSERT_TRUE(q.OptionsReviewMode().Visible());
  ASSERT_TRUE(q.OptionsReviewMode().Available());
  q.OptionsReviewMode().Invoke();
  ASSERT_TRUE(IsOpen<ReviewMode>());
  ui::frmRead().cmdStop().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! "}));
  ui::frmRead().cmdNo().Push();
  ASSERT_FALSE(F().speech.Queued("frmRead").empty());
  Spoken();
  ui::frmRead().cmdExit().Push();
  EXPECT_TRUE(Spoken().empty());
  EXPECT_TRUE(F().speech.queue.empty());
  EXPECT_FALSE(IsOpen<ReviewMode>());
  EXPECT_TRUE(q.Visible());
}

TEST_F(ReviewModeTest, EscapePushesRead) {
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  Spoken();
  QTest::keyClick(r.txtV().widget(), Qt::Key_Escape);
  EXPECT_EQ(Spoken().size(), 8u) << "stop, stop again, then six entries";
}

TEST_F(ReviewModeTest, AnEmptyListGivesAnEmptyText) {
  Main& q = OpenChapter("Empty");
  q.cmdReview1().Push();
  EXPECT_EQ(ui::frmRead().txtRead().Text(), "");
  ui::frmRead().cmdNo().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! "}));
}

// The chapter is read from the bank then, and no question window is built
// for it; Exit brings the table of contents forward.
TEST_F(ReviewModeTest, AfterTheQuestionWindowClosesABuilderWalksTheChapterFromTheBank) {
  Main& q = OpenAt(5);
  q.cmdReview1().Push();
  q.Close();
  platform::DoEvents();
  ASSERT_TRUE(IsOpen<ReviewMode>());
  ui::frmRead().cmdNo().Push();
  EXPECT_EQ(ui::frmRead().txtRead().Text(), Shown(Text(1, 6, false)));
  EXPECT_FALSE(IsOpen<Main>());
  ui::frmRead().cmdExit().Push();
  EXPECT_FALSE(IsOpen<Main>());
  EXPECT_TRUE(ui::frmContents().Visible());
}

TEST_F(ReviewModeTest, ControlsScaleWithTheWindow) {
  OpenChapter().cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  EXPECT_EQ(r.Width(), 1019);
  EXPECT_EQ(r.Height(), 667);
  r.SetSize(2038, 1334);
  platform::DoEvents();
  EXPECT_NEAR(r.cmdExit().Left(), 1812, 3);
  EXPECT_NEAR(r.cmdExit().Top(), 1254, 3);
  EXPECT_NEAR(r.txtRead().Width(), 1862, 3);
}

// Scrolls the review to its end as the user drags the scroll bar down, until
// the area has read the whole text; true when the text's last line is then
// on screen.
bool ScrollToEnd(platform::TextArea& area) {
  auto* edit = static_cast<QTextEdit*>(area.widget());
  QScrollBar* bar = edit->verticalScrollBar();
  for (int i = 0; i < 200 && area.HasMoreText(); ++i) {
    edit->document()->documentLayout()->documentSize();
    bar->setValue(bar->maximum());
    platform::DoEvents();
  }
  edit->document()->documentLayout()->documentSize();
  bar->setValue(bar->maximum());
  platform::DoEvents();
  const QTextBlock last = edit->document()->lastBlock().previous().previous().previous();
  const QRectF shown = edit->document()->documentLayout()->blockBoundingRect(last).translated(0, -bar->value());
  return !area.HasMoreText() && shown.top() >= 0 && shown.bottom() <= edit->viewport()->height();
}

// A chapter far longer than a screen (150 questions with teaching texts of
// 300 characters, some 54,000 characters): the area takes it a piece at a
// time as the user scrolls, and scrolled to its end shows the last entry;
// a build that speaks hands every entry to speech at once all the same.
TEST_F(ReviewModeTest, ALongChapterIsReadToItsEndAsTheUserScrolls) {
  docs.Exec(
      "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('9', 'Long', 'E', '', '');"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
      "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Teach) "
      "SELECT 100 + i, 'Question ' || i, 'A', i, 'Choice ' || i, 'b', 'c', 'd', 'Long', "
      "'Teaching ' || i || substr(replace(hex(zeroblob(150)), '0', ' ab'), 1, 290) FROM n");
  Main& q = OpenChapter("Long");
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  const std::string teach150 = docs.Value("SELECT Teach FROM Questions WHERE Question = 'Question 150'");
  const std::string last = "150) Question 150 \n\nChoice 150 \n\n" + teach150 + "\n\n\n";
  EXPECT_TRUE(r.txtRead().HasMoreText());
  EXPECT_LT(r.txtRead().Text().size(), size_t(20000));
  ASSERT_TRUE(ScrollToEnd(r.txtRead()));
  const std::string text = r.txtRead().Text();
  EXPECT_GT(text.size(), size_t(50000));
  EXPECT_EQ(text.substr(0, 17), "1) Question 1 \n\nC");
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // In order, each entry once.
  size_t at = 0;
  for (int i = 1; i <= 150; ++i) {
    const size_t found = text.find(std::to_string(i) + ") Question " + std::to_string(i) + " \n", at);
    ASSERT_NE(found, std::string::npos) << i;
    at = found + 1;
  }

  // Unnumbered and spoken: every entry handed to speech at once, the text
  // the same but for the numbers.
  Spoken();
  r.cmdNo().Push();
  EXPECT_EQ(Spoken().size(), size_t(151));
  EXPECT_TRUE(r.txtRead().HasMoreText());
  ASSERT_TRUE(ScrollToEnd(r.txtRead()));
  std::string numbersOut = text;
  for (int i = 150; i >= 1; --i) {
    const std::string number = std::to_string(i) + ") Question ";
    numbersOut.erase(numbersOut.rfind(number), number.size() - 9);
  }
  EXPECT_EQ(r.txtRead().Text(), numbersOut);
}

// "Show Me All Answers" over the whole sample bank, the longest text the
// program builds for reading from its own data, reaches its last question.
TEST(SampleBankReview, ShowMeAllAnswersOverTheWholeBankReachesItsLastQuestion) {
  TempDocuments docs("");
  docs.Exec(testing_support::ReadFile(testing_support::SourceFile("data/sample_bank.sql")));
  auto& hub = ui::frmContents();
  hub.txtK().SetText("All");
  hub.txtChapter().SetText("All");
  ui::frmMain().Show();
  ReviewMode& r = ui::frmRead();
  r.PushButton1().Push();
  ASSERT_TRUE(ScrollToEnd(r.txtRead()));
  const std::string last = docs.Value("SELECT Question FROM Questions ORDER BY rowid DESC LIMIT 1");
  const std::string entry = std::to_string(docs.Count("Questions")) + ") " + last + " \n\nA) ";
  const std::string text = r.txtRead().Text();
  EXPECT_GT(text.size(), size_t(platform::TextArea::kShownCharacters));
  EXPECT_NE(text.find(entry), std::string::npos) << text.substr(text.size() - std::min<size_t>(text.size(), 400));
}

}  // namespace
}  // namespace review_test
