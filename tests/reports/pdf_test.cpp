// One real printed PDF of each report, read back with poppler's pdftotext:
// the texts are there, in order and on the right page. The first page of each
// is also rendered to PNG (into DRILLMATE_SCREENSHOT_DIR when it is set, for
// people to look at).

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

#include "reports_support.h"

namespace reports_test {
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
    const QString pdf = dir.filePath(QString(c.name) + ".pdf");
    platform::PrintToPdf(pdf.toStdString());
    c.print();
    for (size_t p = 0; p < c.pages.size(); ++p) {
      const QString page = QString::number(p + 1);
      const QString text = RunTool("pdftotext", {"-f", page, "-l", page, pdf, "-"}).simplified();
      int from = 0;
      for (const std::string& line : c.pages[p]) {
        const int at = text.indexOf(QString::fromStdString(line), from);
        EXPECT_GE(at, 0) << "page " << p + 1 << ": " << line;
        if (at >= 0) from = at;
      }
    }
    EXPECT_TRUE(RunTool("pdftotext", {"-f", QString::number(c.pages.size() + 1), pdf, "-"}).trimmed().isEmpty());
    RunTool("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, out + "/report_" + c.name});
    EXPECT_FALSE(QImage(out + "/report_" + c.name + ".png").isNull());
  }
}

}  // namespace
}  // namespace reports_test
