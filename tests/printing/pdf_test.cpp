// One real printed PDF of each kind of sheet, read back with poppler's
// pdftotext: the texts stand where the layout puts them, on the right page.
// Each first page is also rendered to PNG (into DRILLMATE_SCREENSHOT_DIR when
// it is set, for people to look at).

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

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
       {{"Hose", 1, 50, 20}, {"2)", 1, 50, 141}, {"5)", 2, 50, 50}, {"2", 2, 300, 730}},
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

}  // namespace
}  // namespace printing_test
