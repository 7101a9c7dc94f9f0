/*
 * Runs poppler's tools as child processes and hands back what they make of a PDF: text, words with
 * their boxes, or a picture of page one. The calls all go through RunTool, which waits for the
 * tool and collects its standard output.
 */
#include "support/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

// FAIL() returns from the function it is in, so it needs one of its own.
void ToolDidNotFinish(const QString& program, const QStringList& args) {
  FAIL() << program.toStdString() << " " << args.join(' ').toStdString() << " did not finish";
}

std::string RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // A tool that cannot start also lands here. The fatal failure returns only from the helper, so
  // this function carries on and returns whatever output there is.
  if (!p.waitForFinished(30000)) ToolDidNotFinish(program, args);
  return p.readAllStandardOutput().toStdString();
}

}  // namespace

bool HavePoppler() { return HavePdfToText() && HavePdfToPpm(); }

bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

bool HavePdfToPpm() { return !QStandardPaths::findExecutable("pdftoppm").isEmpty(); }

std::string PdfText(const std::string& pdf, bool layout, PdfPages pages) {
  QStringList args;
  if (layout) args << "-layout";
  if (pages.first > 0) args << "-f" << QString::number(pages.first);
  if (pages.last > 0) args << "-l" << QString::number(pages.last);
  // The final "-" sends the text to standard output, where RunTool reads it.
  args << QString::fromStdString(pdf) << "-";
  return RunTool("pdftotext", args);
}

std::vector<PdfWord> PdfWords(const std::string& pdf) {
  const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"}));
  std::vector<PdfWord> words;
  int page = 0;
  // Matches page openings as well as words, in document order, so each word gets the number of
  // pages opened before it: two openings, then a word, gives page 2.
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

std::string RenderFirstPage(const std::string& pdf, const std::string& base, int dpi) {
  // With -singlefile the tool adds no page number to the name, so the path returned below holds.
  RunTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile",
                       QString::fromStdString(pdf), QString::fromStdString(base)});
  return base + ".png";
}

}  // namespace testing_support
