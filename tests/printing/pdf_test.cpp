// One real printed PDF of each kind of sheet, read back with poppler's
// pdftotext: the texts stand where the layout puts them, on the right page.
// Each first page is also rendered to PNG (into DRILLMATE_SCREENSHOT_DIR when
// it is set, for people to look at).

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

#include "printing_support.h"

namespace printing_test {
namespace {

bool HavePoppler() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
  int page;
  std::string text;
  double xMin, yMin, xMax, yMax;
};

std::vector<Word> Words(const QString& pdf) {
  const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
  std::vector<Word> words;
  int page = 0;
  static const QRegularExpression re(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = re.globalMatch(html); it.hasNext();) {
    auto m = it.next();
    if (m.captured(0).startsWith("<page")) {
      ++page;
      continue;
    }
    words.push_back({page, m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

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
    const QString pdf = dir.filePath(QString(c.name) + ".pdf");
    platform::PrintToPdf(pdf.toStdString());
    c.print();

    const std::vector<Word> words = Words(pdf);
    int pages = 0;
    for (const Word& w : words) pages = std::max(pages, w.page);
    EXPECT_EQ(pages, c.pages);
    for (const Placed& p : c.placed) {
      const Word* found = nullptr;
      for (const Word& w : words)
        if (w.text == p.word && w.page == p.page && std::abs(w.xMin - p.x) < 1.5 && w.yMin < p.baseline &&
            w.yMax > p.baseline && w.yMax < p.baseline + 5)
          found = &w;
      EXPECT_NE(found, nullptr) << p.word << " on page " << p.page << " at (" << p.x << ", " << p.baseline << ")";
    }
    const QString text = RunTool("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).simplified();
    int from = 0;
    for (const std::string& line : c.lines) {
      const int at = text.indexOf(QString::fromStdString(line), from);
      EXPECT_GE(at, 0) << line;
      if (at >= 0) from = at;
    }

    RunTool("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, out + "/pdf_" + c.name});
    QImage png(out + "/pdf_" + c.name + ".png");
    EXPECT_FALSE(png.isNull());
  }
}

}  // namespace
}  // namespace printing_test
