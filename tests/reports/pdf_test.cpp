// One real printed PDF of each report, read back with poppler's pdftotext:
// the texts are there, in order and on the right page. The first page of each
// is also rendered to PNG (into DRILLMATE_SCREENSHOT_DIR when it is set, for
// people to look at).

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

#include "reports_support.h"
#include "support/pdf.h"

namespace reports_test {
namespace {

using testing_support::HavePoppler;
using testing_support::PdfText;
using testing_support::RenderFirstPage;

class PdfReports : public Reports {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_TRUE(dir.isValid());
    platform::SetPrinter(nullptr);  // the real printer, not the fake
  }
  QTemporaryDir dir;
};

TEST_F(PdfReports, BothReportsPrintTheirPages) {
  Hub& hub = OpenHub();
  hub.chkQuestions().SetValue(true);
  struct Case {
    const char* name;
    std::function<void()> print;
    std::vector<std::vector<std::string>> pages;  // texts of each page, in order
  };
  const std::vector<Case> cases = {
      {"session_report",
       [&] { hub.cmdPrint().Push(); },
       {{"Hose", "1) Which coupling has no higher or lower half?", "A) threaded", "You Selected--> A",
         "The Correct Answer--> C - sexless", "Notes: Storz couplings are sexless.", "3) A hose jacket is used to",
         "Quillstone Software", "1"},
        {"Report For User: Alex Morgan", "Chapter Name: Hose", "Date Of Access: Sunday, December 13, 2026",
         "Total Number Of Questions Not Answered: 2", "Hose Has A Total Of 5 Questions.",
         "Total Number Of Questions In Application:7", "Quillstone Software", "2"}}},
      {"missed_questions",
       [&] { hub.cmdReport2().Push(); },
       {{"Hose", "1) Which coupling", "The Correct Answer--> b - steamer outlet", "Quillstone Software", "1"},
        {"Report For User: Alex Morgan", "Quillstone Software", "2"}}},
  };
  const char* keep = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  const QString out = keep && *keep ? QString(keep) : dir.path();
  QDir().mkpath(out);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pdf = dir.filePath(QString(c.name) + ".pdf").toStdString();
    platform::PrintToPdf(pdf);
    c.print();
    for (size_t p = 0; p < c.pages.size(); ++p) {
      const int page = int(p) + 1;
      const QString text = QString::fromStdString(PdfText(pdf, false, {.first = page, .last = page})).simplified();
      int from = 0;
      for (const std::string& line : c.pages[p]) {
        const int at = text.indexOf(QString::fromStdString(line), from);
        EXPECT_GE(at, 0) << "page " << p + 1 << ": " << line;
        if (at >= 0) from = at;
      }
    }
    EXPECT_TRUE(QString::fromStdString(PdfText(pdf, false, {.first = int(c.pages.size()) + 1})).trimmed().isEmpty());
    const std::string png = RenderFirstPage(pdf, (out + "/report_" + c.name).toStdString(), 50);
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
  }
}

}  // namespace
}  // namespace reports_test
