#pragma once
// Printed PDFs read back with poppler's command-line tools, so the tests check
// the real pages QPrinter wrote rather than the fake printer's record.

#include <string>
#include <vector>

namespace testing_support {

// pdftotext and pdftoppm are both on the PATH.
bool HavePoppler();
// Only pdftotext: enough for a test that just reads the text back.
bool HavePdfToText();
bool HavePdfToPpm();

// Pages to read, counted from 1; 0 leaves that end open (the first page, the
// last page).
struct PdfPages {
  int first = 0;
  int last = 0;
};

// pdftotext [-layout] [-f first] [-l last] pdf -: pages end in form feeds.
// A tool that does not finish in 30 s fails the test fatally, so a hung tool
// is not taken for empty pages; wrap the call in ASSERT_NO_FATAL_FAILURE to
// stop the test there.
std::string PdfText(const std::string& pdf, bool layout = true, PdfPages pages = {});

struct PdfWord {
  int page;  // from 1
  std::string text;
  double xMin, yMin, xMax, yMax;  // points from the page's top left
};

// Every word of the PDF with its box (pdftotext -bbox).
std::vector<PdfWord> PdfWords(const std::string& pdf);

// Renders the first page to base + ".png" at dpi (pdftoppm -singlefile) and
// returns that file's path.
std::string RenderFirstPage(const std::string& pdf, const std::string& base, int dpi);

}  // namespace testing_support
