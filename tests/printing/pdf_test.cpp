// One real printed PDF of each kind of sheet, read back with poppler's
// pdftotext: the texts stand where the layout puts them, on the right page.
// Each first page is also rendered to PNG (into DRILLMATE_SCREENSHOT_DIR when
// it is set, for people to look at).

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "printing_support.h"
#include "support/pdf.h"

namespace printing_test {
namespace {

using testing_support::HavePoppler;
using testing_support::PdfText;
using testing_support::PdfWord;
using testing_support::PdfWords;
using testing_support::RenderFirstPage;

class PdfSheets : public Printing {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_TRUE(dir.isValid());
    platform::SetPrinter(nullptr);  // the real printer, not the fake
  }
  QTemporaryDir dir;
};

// A word expected at a place: its left edge and its baseline (within the
// word's box, near its bottom).
struct Placed {
  std::string word;
  int page, x, baseline;
};

TEST_F(PdfSheets, EveryKindOfSheetPrintsItsTextsInPlace) {
  auto& b = Centre();
  struct Case {
    const char* name;
    std::function<void()> print;
    int pages;
    std::vector<Placed> placed;
    std::vector<std::string> lines;  // in the page's text, in order
  };
  const std::vector<Case> cases = {
      {"question_test", [&] { b.PrintQuestions(); }, 1,
       {{"Hose", 1, 50, 40}, {"Quillstone", 1, 50, 730}, {"1", 1, 300, 730}, {"1)", 1, 50, 50}},
       {"1) Which coupling has no higher or lower half?", "A) threaded", "D) reducer", "5) A wye splits one line into"}},
      {"correct_answer_sheet", [&] { b.PushButton1().Push(); }, 1,
       {{"Hose", 1, 50, 20}, {"1)", 1, 50, 50}},
       {"C) sexless", "Notes) Storz couplings are sexless.", "D) ALL THE ABOVE.", "D) All of the above."}},
      {"picture_sheet", [&] { b.cmdPrintPictures().Push(); }, 2,
       // Block 4 would reach past the footer line (to 753): it opens page 2.
       {{"Hose", 1, 50, 20}, {"2)", 1, 50, 141}, {"3)", 1, 50, 571}, {"4)", 2, 50, 50}, {"5)", 2, 50, 141},
        {"2", 2, 300, 730}},
       {"2) The hydrant outlet that feeds the pumper is the", "B) steamer outlet"}},
      {"answer_key", [&] { b.cmdAnswers().Push(); }, 1,
       {{"Hose", 1, 40, 20}, {"Quillstone", 1, 40, 730}, {"1)", 1, 40, 50}, {"4)", 1, 40, 50 + 3 * 24}},
       {"1) C", "2) B", "3) D", "4) D"}},
      {"flash_cards_side_1", [&] { b.cmdFlash1().Push(); }, 2,
       {{"Which", 1, 150, 75}, {"The", 1, 150, 250}, {"A", 1, 150, 425}, {"A", 1, 150, 600}, {"A", 2, 150, 75}},
       {"Which coupling has no higher or lower half?", "A hose jacket is used to"}},
      {"answer_sheet", [&] { b.AnswerSheet(); }, 1,
       {{"Hose", 1, 50, 20}, {"1)", 1, 50, 50}, {"2)", 1, 50, 74}},
       {"1) A B C D", "5) A B C D"}},
  };
  const char* keep = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  const QString out = keep && *keep ? QString(keep) : dir.path();
  QDir().mkpath(out);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pdf = dir.filePath(QString(c.name) + ".pdf").toStdString();
    platform::PrintToPdf(pdf);
    c.print();

    const std::vector<PdfWord> words = PdfWords(pdf);
    int pages = 0;
    for (const PdfWord& w : words) pages = std::max(pages, w.page);
    EXPECT_EQ(pages, c.pages);
    for (const Placed& p : c.placed) {
      const PdfWord* found = nullptr;
      for (const PdfWord& w : words)
        if (w.text == p.word && w.page == p.page && std::abs(w.xMin - p.x) < 1.5 && w.yMin < p.baseline &&
            w.yMax > p.baseline && w.yMax < p.baseline + 5)
          found = &w;
      EXPECT_NE(found, nullptr) << p.word << " on page " << p.page << " at (" << p.x << ", " << p.baseline << ")";
    }
    const QString text = QString::fromStdString(PdfText(pdf, false, {.first = 1, .last = 1})).simplified();
    int from = 0;
    for (const std::string& line : c.lines) {
      const int at = text.indexOf(QString::fromStdString(line), from);
      EXPECT_GE(at, 0) << line;
      if (at >= 0) from = at;
    }

    QImage png(QString::fromStdString(RenderFirstPage(pdf, (out + "/pdf_" + c.name).toStdString(), 50)));
    EXPECT_FALSE(png.isNull());
  }
}

// Real pages: a sheet whose last page is full prints no page with nothing but
// its header (or nothing at all), and the question window is back on its
// question afterwards.
TEST_F(PdfSheets, AFullLastPageEndsThePrintAndTheWindowKeepsItsQuestion) {
  auto& main = Main();
  main.cmdNext().Push();
  main.cmdNext().Push();
  auto& b = Centre();
  auto pages = [](const std::string& pdf) {
    const std::string text = PdfText(pdf, false);
    return int(std::count(text.begin(), text.end(), '\f'));
  };

  const std::string test = dir.filePath("test.pdf").toStdString();
  platform::PrintToPdf(test);
  b.PrintQuestions();
  EXPECT_EQ(pages(test), 1);
  EXPECT_EQ(main.txtQuestion().Text(), kHoseQuestions[2]);
  EXPECT_EQ(main.txtSet().Text(), "3");

  AddBigChapter(100);
  struct Case {
    const char* name;
    int rows;
    std::function<void()> print;
  };
  const std::vector<Case> cases = {
      {"flash_cards_4", 4, [&] { b.cmdFlash1().Push(); }},
      {"flash_cards_8", 8, [&] { b.cmdFlash2().Push(); }},
      {"answer_key_100", 100, [&] { b.cmdAnswers().Push(); }},
      {"answer_sheets_100", 100, [&] { b.cmdAnswerSheet().Push(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseList("SELECT * FROM Questions WHERE Chapter = 'Big' LIMIT " + std::to_string(c.rows));
    const std::string pdf = dir.filePath(QString(c.name) + ".pdf").toStdString();
    platform::PrintToPdf(pdf);
    c.print();
    const int expected = c.rows == 8 ? 2 : 1;
    EXPECT_EQ(pages(pdf), expected);
    // Every page carries something: its last page too.
    const std::string last = PdfText(pdf, false, {.first = expected, .last = expected});
    EXPECT_NE(last.find_first_not_of(" \t\r\n\f"), std::string::npos);
  }
}

// A PDF that cannot be written is told, with its reason, instead of leaving
// an empty file behind in silence: a folder that does not exist, a place that
// may not be written, and a device that is always full.
TEST_F(PdfSheets, APdfThatCannotBeWrittenIsTold) {
  auto& b = Centre();
  const std::string missing = dir.filePath("gone").toStdString();
  platform::PrintToPdf(missing + "/test.pdf");
  b.PrintAnswersAndNotes();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The test could not be printed: the folder " + missing + " does not exist."});
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
  EXPECT_EQ(Main().txtQuestion().Text(), kHoseQuestions[0]);

  // A place nobody may write, root included, which shows no free space: the
  // folder is named, not a full disk.
  if (QFileInfo("/sys").isDir()) {
    F().messages.shown.clear();
    platform::PrintToPdf("/sys/test.pdf");
    b.PrintQuestions();
    const std::vector<std::vector<std::string>> named = {
        {"The test could not be printed: the folder /sys cannot be written to."},
        {"The test could not be printed: the folder /sys is read-only."}};
    EXPECT_NE(std::find(named.begin(), named.end(), F().messages.shown), named.end())
        << (F().messages.shown.empty() ? "nothing told" : F().messages.shown[0]);
    EXPECT_FALSE(QFileInfo::exists("/sys/test.pdf"));
  }

  if (!QFileInfo("/dev/full").isWritable()) GTEST_SKIP() << "no /dev/full to write to";
  F().messages.shown.clear();
  platform::PrintToPdf("/dev/full");
  b.cmdFlash1().Push();
  ASSERT_EQ(F().messages.shown.size(), 1u);
  const std::string& told = F().messages.shown[0];
  EXPECT_EQ(told.rfind("The flash cards could not be printed: ", 0), 0u) << told;
  EXPECT_EQ(told.back(), '.');
}

}  // namespace
}  // namespace printing_test
