// The review sheet: every loaded question numbered with its correct answer
// and its notes, on the shared page layout, with the printing centre's title,
// typeface, size and colours.

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "printing/frmBuild.h"
#include "review_support.h"
#include "support/pdf.h"

namespace review_test {
namespace {

using Centre = class ui::frmBuild;
using testing_support::PrintCall;

constexpr platform::Color kTitleColor{0x993300};
constexpr platform::Color kTextColor{0x003366};

// The fake's metrics at the fixture's 12 pt body: 14 points a line.
constexpr int kLine = 14;

// The body texts of a print job: the only ones drawn wrapped.
std::vector<PrintCall> Body(int job) {
  std::vector<PrintCall> out;
  for (const PrintCall& c : F().printer.Strings())
    if (c.job == job && c.wrap != 0) out.push_back(c);
  return out;
}

bool IsQuestionLine(const PrintCall& c) {
  size_t p = c.text.find(") ");
  return p != std::string::npos && p > 0 && c.text.find_first_not_of("0123456789") == p;
}

using ReviewPrintTest = ReviewTest;

TEST_F(ReviewPrintTest, TheSheetHoldsEachQuestionWithItsCorrectAnswerAndNotes) {
  Main& q = OpenAt(3);
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  r.cmdNo().Push();  // the review text without numbers: the sheet is numbered all the same
  r.cmdPrint().Push();

  ASSERT_EQ(F().printer.dialogs, 1);
  ASSERT_TRUE(IsOpen<Centre>()) << "the settings come from the printing centre, which stays open";
  const std::vector<PrintCall> strings = F().printer.Strings();
  ASSERT_GE(strings.size(), 3u);
  // The page header: title in the title colour at 15 pt, footer, page number.
  struct Header {
    std::string text;
    int x, y;
    double size;
    platform::Color color;
  };
  const Header header[] = {{"Hydraulics", 50, 20, 15, kTitleColor},
                           {"Quillstone Software", 50, 730, 10, kTitleColor},
                           {"1", 300, 730, 10, kTextColor}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(strings[i].text, header[i].text);
    EXPECT_EQ(strings[i].x, header[i].x) << header[i].text;
    EXPECT_EQ(strings[i].y, header[i].y) << header[i].text;
    EXPECT_EQ(strings[i].size, header[i].size) << header[i].text;
    EXPECT_EQ(strings[i].color, header[i].color) << header[i].text;
  }

  // The blocks from the list's first row, whatever question was shown. Each
  // line is followed by the space the correct letter calls for.
  struct Line {
    const char* text;
    int y;
  };
  const std::vector<Line> lines = {
      {"1) Water weighs about", 50},
      {"A) 8.3 pounds per gallon", 50 + 2 * kLine},  // A: two more lines
      {"Notes) Round it to 8.", 50 + 5 * kLine},
      {"2) Friction loss rises with", 50 + 7 * kLine},
      {"B) higher flow", 50 + 9 * kLine},  // stored as "b"
      {"Notes) Flow squared.", 50 + 12 * kLine},
      {"3) A hydrant's static pressure is read with", 50 + 14 * kLine},
      {"C) a cap gauge and no flow", 50 + 16 * kLine},
      {"Notes) Static means no flow.", 50 + 19 * kLine},
      {"4) Nozzle reaction depends on", 50 + 21 * kLine},
      {"D) All of the above.", 50 + 23 * kLine},  // D alone, one more line
      {"Notes) All three.", 50 + 25 * kLine},
      {"5) Elevation pressure changes with", 50 + 27 * kLine},
      {"A) height", 50 + 29 * kLine},  // "ALL THE ABOVE." brings in A to C
      {"B) floor count", 50 + 30 * kLine},
      {"C) grade", 50 + 31 * kLine},
      {"D) ALL THE ABOVE.", 50 + 32 * kLine},
      {"Notes) Half a psi per foot.", 50 + 35 * kLine},
      {"6) A question whose key was mistyped", 50 + 37 * kLine},  // no answer line
      {"Notes) ", 50 + 39 * kLine},
  };
  const std::vector<PrintCall> body = Body(1);
  ASSERT_EQ(body.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(body[i].text, lines[i].text);
    EXPECT_EQ(body[i].y, lines[i].y) << lines[i].text;
    EXPECT_EQ(body[i].x, 50) << lines[i].text;
    EXPECT_EQ(body[i].wrap, 468) << lines[i].text;
    EXPECT_EQ(body[i].size, 12) << lines[i].text;
    EXPECT_EQ(body[i].color, kTextColor) << lines[i].text;
    EXPECT_EQ(body[i].font, "System") << lines[i].text;
  }
  for (const PrintCall& c : strings)
    EXPECT_EQ(c.text.find("weighs 8.3 pounds"), std::string::npos) << "no teaching text on the sheet";

  // The question window is back on the question it showed before the review
  // and the print; the review window is unchanged.
  EXPECT_EQ(q.txtQuestion().Text(), "A hydrant's static pressure is read with");
  EXPECT_EQ(q.List()->Position(), 2);
  EXPECT_EQ(q.txtSet().Text(), "3");
  EXPECT_TRUE(r.cmdYes().Visible());
  EXPECT_EQ(r.txtRead().Text().substr(0, 20), "Water weighs about \n");
}

TEST_F(ReviewPrintTest, ACancelledDialogPrintsNothingAndMovesNothing) {
  Main& q = OpenAt(3);
  q.cmdReview1().Push();
  q.cmdNext().Push();  // the question window moved on after the review was built
  F().printer.Cancel();
  ui::frmRead().cmdPrint().Push();
  EXPECT_EQ(F().printer.dialogs, 1);
  EXPECT_TRUE(F().printer.calls.empty());
  EXPECT_EQ(q.txtQuestion().Text(), "Nozzle reaction depends on");
  EXPECT_FALSE(IsOpen<Centre>());
}

// Every page has its header; questions are numbered on over the pages; a
// block moves to the next page only when its question line and the reserve
// of 13 lines would pass the page's height.
TEST_F(ReviewPrintTest, LongListsBreakIntoNumberedPagesByTheReserveRule) {
  std::string sql;
  for (int i = 1; i <= 30; ++i)
    sql += "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Memo, Teach) VALUES ('" +
           std::to_string(100 + i) + "', 'Extra question " + std::to_string(i) + "', 'A', '" + std::to_string(6 + i) +
           "', 'yes', 'no', 'maybe', 'never', 'Hydraulics', 'Note " + std::to_string(i) + "', '');";
  docs.Exec(sql);
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ui::frmRead().cmdPrint().Push();

  const std::vector<PrintCall> strings = F().printer.Strings();
  const int pages = strings.back().page;
  EXPECT_GE(pages, 3);
  int nextPages = 0;
  for (const PrintCall& c : F().printer.calls) nextPages += c.kind == "NextPage";
  EXPECT_EQ(nextPages, pages - 1);
  for (int p = 1; p <= pages; ++p) {
    std::vector<std::string> header;
    for (const PrintCall& c : strings)
      if (c.page == p && (c.y == 20 || c.y == 730)) header.push_back(c.text);
    EXPECT_EQ(header, (std::vector<std::string>{"Hydraulics", "Quillstone Software", std::to_string(p)})) << p;
  }

  int expected = 0;
  int lastNotesY = 0, lastPage = 1;
  for (const PrintCall& c : Body(1)) {
    if (IsQuestionLine(c)) {
      EXPECT_EQ(c.text.substr(0, c.text.find(')')), std::to_string(++expected));
      EXPECT_LE(c.y + kLine + 13 * kLine, 792) << c.text;
      if (c.page != lastPage) {
        EXPECT_EQ(c.y, 50) << c.text;
        EXPECT_GT(lastNotesY + 2 * kLine + kLine + 13 * kLine, 792) << "it would have fit on page " << lastPage;
        lastPage = c.page;
      }
    }
    if (c.text.rfind("Notes) ", 0) == 0) lastNotesY = c.y;
  }
  EXPECT_EQ(expected, 36);
}

// Notes taller than a page go on over the next page: no line is drawn over
// the footer or lost off the page, and the page they run over to has its
// header.
TEST_F(ReviewPrintTest, LongNotesContinueOnTheNextPageAboveTheFooter) {
  std::string notes;
  for (int i = 1; i <= 60; ++i) notes += (i > 1 ? "\r" : "") + std::string("Note line ") + std::to_string(i);
  docs.Exec("UPDATE Questions SET Memo = '" + notes + "' WHERE Question = 'Water weighs about'");
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ui::frmRead().cmdPrint().Push();

  const std::vector<PrintCall> strings = F().printer.Strings();
  std::vector<std::string> lines;
  for (const PrintCall& c : Body(1)) {
    const std::vector<std::string> drawn = testing_support::FakePrinter::Lines(c);
    // The footer's 10 pt text begins 8 points above its baseline at 730.
    EXPECT_LE(c.y + int(drawn.size()) * kLine - 10, 730 - 8) << c.text << " on page " << c.page;
    if (c.text.find("Note line") != std::string::npos) lines.insert(lines.end(), drawn.begin(), drawn.end());
  }
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines.front(), "Notes) Note line 1");
  for (int i = 2; i <= 60; ++i) EXPECT_EQ(lines[size_t(i - 1)], "Note line " + std::to_string(i));
  const int pages = strings.back().page;
  EXPECT_GE(pages, 2);
  for (int p = 1; p <= pages; ++p) {
    std::vector<std::string> header;
    for (const PrintCall& c : strings)
      if (c.page == p && c.wrap == 0) header.push_back(c.text);
    EXPECT_EQ(header, (std::vector<std::string>{"Hydraulics", "Quillstone Software", std::to_string(p)})) << p;
  }
  EXPECT_TRUE(F().messages.shown.empty());
}

TEST_F(ReviewPrintTest, AFailedJobIsTold) {
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  F().printer.failure = "the disk is full";
  ui::frmRead().cmdPrint().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The review sheet could not be printed: the disk is full."});
  EXPECT_EQ(q.txtQuestion().Text(), "Water weighs about");
}

// In the "Show All" mode the printing centre's own sheet with every answer
// comes first, from a dialog of its own; cancelling it does not stop the
// review sheet.
TEST_F(ReviewPrintTest, ShowAllModePrintsThePrintingCentresSheetFirst) {
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  ReviewMode& r = ui::frmRead();
  r.PushButton1().Push();
  r.cmdPrint().Push();
  ASSERT_TRUE(IsOpen<Centre>());
  EXPECT_TRUE(ui::frmBuild().Visible());
  EXPECT_EQ(F().printer.dialogs, 2);
  auto has = [](int job, const std::string& text) {
    for (const PrintCall& c : F().printer.Strings())
      if (c.job == job && c.text == text) return true;
    return false;
  };
  EXPECT_TRUE(has(1, "Answer -->  A"));
  EXPECT_TRUE(has(2, "A) 8.3 pounds per gallon"));
  EXPECT_FALSE(has(2, "Answer -->  A"));
  EXPECT_EQ(r.txtGuide().Text(), "Show All");

  F().printer.calls.clear();
  F().printer.Cancel();
  r.cmdPrint().Push();
  EXPECT_EQ(F().printer.dialogs, 4);
  EXPECT_TRUE(has(4, "1) Water weighs about"));
}

// The printing centre's fields are used as they stand when it is open.
TEST_F(ReviewPrintTest, TheOpenPrintingCentresChangedSettingsApply) {
  Main& q = OpenChapter();
  ui::frmBuild().txtTestTitle().SetText("Review Sheet");
  ui::frmBuild().txtPrintFont().SetText("20");
  ui::frmBuild().txtFont().SetText("DejaVu Serif");
  q.cmdReview1().Push();
  ui::frmRead().cmdPrint().Push();
  const std::vector<PrintCall> strings = F().printer.Strings();
  ASSERT_FALSE(strings.empty());
  EXPECT_EQ(strings[0].text, "Review Sheet");
  const std::vector<PrintCall> body = Body(1);
  ASSERT_GE(body.size(), 2u);
  EXPECT_EQ(body[0].size, 20);
  EXPECT_EQ(body[0].font, "DejaVu Serif");
  EXPECT_EQ(body[1].y, 50 + 2 * 24);  // 24 points a line at 20 pt
}

// One real page, read back from the PDF.
TEST_F(ReviewPrintTest, ARealPdfHoldsTheSheet) {
  if (!testing_support::HavePdfToText()) GTEST_SKIP() << "pdftotext not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("review.pdf");
  Main& q = OpenChapter();
  q.cmdReview1().Push();
  platform::SetPrinter(nullptr);
  platform::PrintToPdf(pdf.toStdString());
  ui::frmRead().cmdPrint().Push();

  std::string layout;
  ASSERT_NO_FATAL_FAILURE(layout = testing_support::PdfText(pdf.toStdString()));
  const QString text = QString::fromStdString(layout);
  for (const char* expected : {"Hydraulics", "1) Water weighs about", "A) 8.3 pounds per gallon",
                               "Notes) Round it to 8.", "D) ALL THE ABOVE.", "6) A question whose key was mistyped",
                               "Quillstone Software"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  if (const char* shots = std::getenv("DRILLMATE_SCREENSHOT_DIR"); shots && *shots)
    QFile::copy(pdf, QString(shots) + "/review_sheet.pdf");
}

}  // namespace
}  // namespace review_test
