// Printing: the recording fake, and real pages written to PDF through QPrinter
// and read back with poppler's tools.

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/pdf.h"
#include "support/windows.h"

using namespace platform;
using testing_support::F;
using testing_support::HavePoppler;
using testing_support::PdfText;
using testing_support::PdfWord;
using testing_support::PdfWords;
using testing_support::PrintCall;
using testing_support::RenderFirstPage;

namespace ui {

// A hidden window holding the text area a chapter is printed through.
class frmPrintProbe : public Window {
 public:
  // The record is static because Record returns a reference, which must stay good after the call;
  // it is built once, on the first call.
  explicit frmPrintProbe(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmPrintProbe"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(300, 200);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    // Static for the same reason as the record. The name in the row must match the one that
    // txtPrintBox passes to Get.
    static const std::vector<ControlRow> rows = {{Kind::TextArea, "txtPrintBox", "", 10, 10, 194, 8, {}, {}}};
    return rows;
  }
  TextArea& txtPrintBox() { return Get<TextArea>("txtPrintBox"); }
};
// The accessor has the same name as its class and hides it, so the type has to be written "class
// frmPrintProbe" here and wherever it is needed afterwards.
class frmPrintProbe& frmPrintProbe() { return Instance<class frmPrintProbe>(); }

}  // namespace ui

namespace {

// "Line 1" CR "Line 2" ... as the chapter print builds its text.
std::string NumberedLines(int n, const std::string& end = "") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "Line " + std::to_string(i) + (i < n ? "\r" : "");
  return s + end;
}

// ---- the fake

TEST(Printing, FakeRecordsEveryCallWithStyleAndPage) {
  // Cancel makes the next dialog give no page. That dialog is still counted, which is why the
  // checks below expect two dialogs and job 2.
  F().printer.Cancel();
  EXPECT_EQ(OpenPrinterDialog(), nullptr);

  auto page = OpenPrinterDialog();
  ASSERT_NE(page, nullptr);
  page->SetTextFont("Times");
  page->SetTextSize(12.5);
  page->SetForeColor(RGB(255, 0, 0));
  page->SetBold(true);
  page->DrawString("Title", 50, 40);
  // Nine characters fit easily into 468, so this is one line: 12 high at size 10, and 12 * 12.5 /
  // 10 = 15 at this size.
  EXPECT_EQ(page->StringHeight("Body text", 468), 15);
  page->NextPage();
  page->SetBold(false);
  page->DrawString("Body text", 50, 50, 468);
  Picture pic(30, 20);
  page->DrawPicture(pic, 5, 6);
  page->DrawPicture(pic, 0, 0, 1200, 700, 0, 0, 2000, 1200);
  // The calls are kept in the fake printer and not in the page, so they can be read after the page
  // is gone.
  page.reset();

  auto& p = F().printer;
  EXPECT_EQ(p.dialogs, 2);
  const std::vector<PrintCall> s = p.Strings();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].text, "Title");
  EXPECT_EQ(s[0].x, 50);
  EXPECT_EQ(s[0].y, 40);
  // A string drawn without a width is recorded with wrap 0, which means no wrapping.
  EXPECT_EQ(s[0].wrap, 0);
  EXPECT_EQ(s[0].font, "Times");
  EXPECT_EQ(s[0].size, 12.5);
  EXPECT_TRUE(s[0].bold);
  EXPECT_EQ(s[0].color, RGB(255, 0, 0));
  EXPECT_EQ(s[0].page, 1);
  EXPECT_EQ(s[0].job, 2);
  EXPECT_EQ(s[1].text, "Body text");
  EXPECT_EQ(s[1].wrap, 468);
  EXPECT_FALSE(s[1].bold);
  EXPECT_EQ(s[1].page, 2);

  std::vector<std::string> kinds;
  for (const PrintCall& c : p.calls) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"SetTextFont", "SetTextSize", "SetForeColor", "SetBold", "DrawString",
                                             "StringHeight", "NextPage", "SetBold", "DrawString", "DrawPicture",
                                             "DrawPicture"}));
  // Indexes 9 and 10 are the two DrawPicture entries at the end of the list above. Drawn without a
  // size, the picture is recorded at its own 30 by 20.
  const PrintCall& own = p.calls[9];
  EXPECT_EQ(std::vector<int>({own.x, own.y, own.w, own.h}), std::vector<int>({5, 6, 30, 20}));
  // The fake records the source rectangle just as it was asked for, 2000 by 1200, although the
  // picture is only 30 by 20. Cutting it to the picture is checked on a real page further down.
  const PrintCall& part = p.calls[10];
  EXPECT_EQ(std::vector<int>({part.w, part.h, part.sw, part.sh}), std::vector<int>({1200, 700, 2000, 1200}));
}

// The fake's fixed metrics, on which tests of the prints count lines: at the
// system size 10 a line is 12 high and a character 5 wide.
TEST(Printing, FakeWrapsByFixedMetrics) {
  auto page = OpenPrinterDialog();
  // Size 0 asks for the system size, 10 in the fake, so a width of 50 holds ten characters.
  page->SetTextSize(0);
  // CR, CR LF and LF each end one line, and wrap 0 breaks nowhere else. Wrapping prefers blanks; a
  // word longer than the line is cut at the width, so 25 letters at 50 give 10, 10 and 5. Empty
  // lines are kept.
  struct Case {
    std::string text;
    int wrap;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 0, {""}},
      {"one line however long it is", 0, {"one line however long it is"}},
      {"a\rb\r\nc\nd", 0, {"a", "b", "c", "d"}},
      {"aaaa bbbb cccc", 50, {"aaaa bbbb", "cccc"}},           // 10 characters to a line
      {"aaaa bbbbbb", 50, {"aaaa", "bbbbbb"}},                 // 11 with the blank: too long
      {"abcdefghijklmnopqrstuvwxy", 50, {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"x\r\rlast word", 30, {"x", "", "last", "word"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(page->WrapLines(c.text, c.wrap), c.lines) << c.text;
    // Empty text counts as one line, so its height is 12 and not 0.
    EXPECT_EQ(page->StringHeight(c.text, c.wrap), 12 * int(c.lines.size())) << c.text;
  }
  EXPECT_EQ(page->StringWidth("abcd"), 20);
  page->SetTextSize(20);
  EXPECT_EQ(page->TextHeight(), 24);
  // At size 20 a character is 10 wide and only five fit into 50, so the text breaks at its blank.
  // At size 10 its nine characters would take 45 and stay on one line.
  EXPECT_EQ(page->WrapLines("aaaa bbbb", 50), (std::vector<std::string>{"aaaa", "bbbb"}));
}

// Follows a text area through the page loop on the fake: how many lines a block takes, where they
// stand, and whose text size counts.
TEST(Printing, StyledTextPrinterPrintsBlockByBlock) {
  TextArea& area = ui::frmPrintProbe().txtPrintBox();
  area.SetText(NumberedLines(7, "\r\r"));
  area.SetTextSize(10);
  auto page = OpenPrinterDialog();
  // Deliberately not the area's size of 10: the strings must come out at 10, and the page must be
  // back at 15 at the end.
  page->SetTextSize(15);

  // As the chapter print does it: one block per page.
  StyledTextPrinter printer(area, *page, 468);
  int blocks = 0;
  // Each DrawBlock goes on where the last one stopped. A height of 40 takes three lines (36) but
  // not four (48), so seven lines need blocks of 3, 3 and 1.
  while (!printer.Eof()) {
    printer.DrawBlock(50, 50, 40);  // three lines of 12
    ++blocks;
    // Eof is asked again after drawing, so a new page is begun only when there is text left for
    // it.
    if (!printer.Eof()) page->NextPage();
  }
  EXPECT_EQ(blocks, 3);  // the closing empty lines make no page of their own

  std::vector<std::string> texts;
  std::vector<int> pages, ys;
  for (const PrintCall& c : F().printer.Strings()) {
    texts.push_back(c.text);
    pages.push_back(c.page);
    ys.push_back(c.y);
    EXPECT_EQ(c.size, 10);
    EXPECT_EQ(c.x, 50);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6", "Line 7"}));
  EXPECT_EQ(pages, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(ys, (std::vector<int>{58, 70, 82, 58, 70, 82, 58}));  // baselines: top + ascent 8
  EXPECT_EQ(page->TextSize(), 15);  // the page's own style is left as it was
}

// ---- real pages through QPrinter

const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& w : words) {
    // The first match wins, so a test should look for words that occur once. The pointer leads
    // into the caller's vector and is good only as long as that is.
    if (w.text == text) return &w;
  }
  return nullptr;
}

// Prints to a PDF in a temporary folder, which QTemporaryDir removes together with the fixture.
// Without poppler to read the file back, the tests are skipped.
class PdfPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_TRUE(dir.isValid());
    SetPrinter(nullptr);  // the real printer, not the fake
  }
  std::unique_ptr<PrintPage> Open() {
    // The file has to be named before the dialog is opened, so that the page handed back writes to
    // it.
    PrintToPdf(Pdf());
    return OpenPrinterDialog();
  }
  std::string Pdf() const { return dir.filePath("page.pdf").toStdString(); }
  QTemporaryDir dir;
};

TEST_F(PdfPrinting, TextStandsWhereItWasDrawnOnItsPage) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  // US Letter in points: 8.5 by 11 inches at 72 to the inch.
  EXPECT_EQ(page->Width(), 612);
  EXPECT_EQ(page->Height(), 792);
  EXPECT_EQ(page->Copies(), 1);
  page->SetTextSize(15);
  page->DrawString("Alpha", 50, 100);
  page->SetTextSize(10);
  page->DrawString("Quillstone", 300, 730);
  page->NextPage();
  page->DrawString("Bravo", 72, 200);
  page.reset();  // ends the job

  const std::vector<PdfWord> words = PdfWords(Pdf());
  struct Expect {
    std::string text;
    int page, x, baseline;
  } expected[] = {{"Alpha", 1, 50, 100}, {"Quillstone", 1, 300, 730}, {"Bravo", 2, 72, 200}};
  for (const Expect& e : expected) {
    const PdfWord* w = Find(words, e.text);
    ASSERT_NE(w, nullptr) << e.text;
    EXPECT_EQ(w->page, e.page) << e.text;
    EXPECT_NEAR(w->xMin, e.x, 1.5) << e.text;
    // The baseline lies between the word's top and bottom, near the bottom.
    EXPECT_LT(w->yMin, e.baseline - 5) << e.text;
    // For "Alpha" at 100 the word's top must be above 95 and its bottom between 100 and 105. This
    // shows that the y given to DrawString is the baseline, not the top of the line.
    EXPECT_GT(w->yMax, e.baseline) << e.text;
    EXPECT_LT(w->yMax, e.baseline + 5) << e.text;
  }
  // pdftotext -layout reads the pages back in order.
  const QString layout = QString::fromStdString(PdfText(Pdf(), true, {.first = 2, .last = 2}));
  // Only page 2 was read, so the missing "Alpha" shows that NextPage really parted the two pages.
  EXPECT_TRUE(layout.contains("Bravo"));
  EXPECT_FALSE(layout.contains("Alpha"));
}

// Measures a text, draws it with the same width, then counts the printed rows, to show that both
// break lines at the same places.
TEST_F(PdfPrinting, StringHeightWrapsExactlyAsDrawing) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  page->SetTextSize(12.5);
  const std::string text =
      "1) Which extinguisher class is meant for fires in ordinary combustibles such as wood, paper and cloth, "
      "and why should water never be used on a grease fire in a kitchen?\rA) Class A";
  const int wrap = 200;
  // Line height and text height are taken now, because the page is gone once the job has ended.
  const int lh = page->TextHeight();
  const int height = page->StringHeight(text, wrap);
  page->DrawString(text, 50, 100, wrap);
  page.reset();

  std::vector<double> rows;
  for (const PdfWord& w : PdfWords(Pdf())) {
    EXPECT_GE(w.xMin, 49) << w.text;
    EXPECT_LE(w.xMax, 50 + wrap + 0.5) << w.text;
    // A word opens a new row when its top lies more than 1 point below that of the last row;
    // smaller differences count as the same row.
    if (rows.empty() || w.yMin > rows.back() + 1) rows.push_back(w.yMin);
  }
  ASSERT_GT(rows.size(), 3u);  // the text really wrapped
  // The forced break before "A) Class A" makes a row too, so the count covers wrapped and explicit
  // breaks alike.
  EXPECT_EQ(height, int(rows.size()) * lh);
  // Lines lie one line height apart.
  EXPECT_NEAR(rows[1] - rows[0], lh, 0.5);
  // Checked over the whole text as well, so that small errors in spacing cannot add up from line
  // to line.
  EXPECT_NEAR(rows.back() - rows[0], (rows.size() - 1) * lh, 0.5);
}

TEST_F(PdfPrinting, SystemFontAndSizeZeroAreTheSystems) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  const QFont system = QApplication::font();
  // Widths are whole numbers, so the sample is long enough for half a point of size to show.
  const std::string sample = "The quick brown fox jumps over the lazy dog";
  // Sets font and size on every call, so no measurement depends on the one before it.
  auto measure = [&](const std::string& font, double size) {
    page->SetTextFont(font);
    page->SetTextSize(size);
    return std::vector<int>{page->TextHeight(), page->TextAscent(), page->StringWidth(sample)};
  };
  const auto expected = measure(system.family().toStdString(), QFontInfo(system).pointSizeF());
  // "System" and an empty name both mean the system font, and a size of zero or below means its
  // size.
  EXPECT_EQ(measure("System", 0), expected);
  EXPECT_EQ(measure("", 0), expected);
  EXPECT_EQ(measure("System", -1), expected);
  // The opposite check: a real size or another family must change the measures, or the equalities
  // above would prove nothing.
  EXPECT_NE(measure("System", 20), expected);
  EXPECT_NE(measure("DejaVu Serif", 0), expected);

  // Sizes are fractional.
  const int at12 = measure("System", 12)[2], at12_5 = measure("System", 12.5)[2], at13 = measure("System", 13)[2];
  // If 12.5 were rounded to 12 or 13, one of these two strict comparisons would fail.
  EXPECT_LT(at12, at12_5);
  EXPECT_LT(at12_5, at13);
}

TEST_F(PdfPrinting, PicturesAtTheirOwnSizeAndScaled) {
  Picture red(40, 30);
  red.image().fill(Qt::red);
  Picture blue(100, 60);
  blue.image().fill(Qt::blue);
  auto page = Open();
  ASSERT_NE(page, nullptr);
  page->DrawPicture(red, 100, 100);
  // The part asked for reaches past the picture: only the picture's own part
  // is drawn, scaled as asked (a quarter of the rectangle).
  page->DrawPicture(blue, 300, 300, 120, 70, 0, 0, 200, 120);
  page.reset();

  // Rendered at 72 dots to the inch, one pixel is one point, so the drawing coordinates can be
  // used as pixel positions.
  QImage img(QString::fromStdString(RenderFirstPage(Pdf(), dir.filePath("page").toStdString(), 72)));
  ASSERT_EQ(img.size(), QSize(612, 792));
  // The picture may be stored compressed: near enough is the colour.
  auto colour = [&](int x, int y) -> std::string {
    QColor c = img.pixelColor(x, y);
    auto near = [](int v, int want) { return std::abs(v - want) < 16; };
    for (auto [name, want] : {std::pair{"#ff0000", QColor(Qt::red)}, {"#0000ff", QColor(Qt::blue)}, {"#ffffff", QColor(Qt::white)}}) {
      if (near(c.red(), want.red()) && near(c.green(), want.green()) && near(c.blue(), want.blue())) return name;
    }
    // Any other colour comes back as its own hex name, so a failed check shows what was found
    // there.
    return c.name().toStdString();
  };
  // Red covers x 100 to 140 and y 100 to 130. Two points lie just inside opposite corners, and two
  // just beyond the right and lower edges.
  EXPECT_EQ(colour(102, 102), "#ff0000");
  EXPECT_EQ(colour(137, 127), "#ff0000");
  EXPECT_EQ(colour(143, 102), "#ffffff");
  EXPECT_EQ(colour(102, 133), "#ffffff");
  // Blue has 100 by 60 of the 200 by 120 asked for, so it fills 60 by 35 of the 120 by 70
  // rectangle: x 300 to 360, y 300 to 335. The last two points are just outside that.
  EXPECT_EQ(colour(302, 302), "#0000ff");
  EXPECT_EQ(colour(357, 332), "#0000ff");
  EXPECT_EQ(colour(364, 320), "#ffffff");
  EXPECT_EQ(colour(330, 339), "#ffffff");
}

TEST_F(PdfPrinting, StyledTextPrinterGoesOnOnTheNextPage) {
  TextArea& area = ui::frmPrintProbe().txtPrintBox();
  area.SetText(NumberedLines(60));
  area.SetTextSize(10);
  auto page = Open();
  ASSERT_NE(page, nullptr);
  page->SetTextSize(10);
  // Only whole lines count: a line height of 12 would give 45 lines, leaving 15 for the second
  // page. The page check below expects two pages, so at least 30 lines must fit on one.
  const int perPage = 540 / page->TextHeight();
  ASSERT_LT(perPage, 60);
  StyledTextPrinter printer(area, *page, 468);
  while (!printer.Eof()) {
    printer.DrawBlock(50, 50, 540);
    if (!printer.Eof()) page->NextPage();
  }
  page.reset();

  std::vector<PdfWord> words = PdfWords(Pdf());
  // "Line" "n": the number words tell the line.
  std::map<int, PdfWord> lines;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    // Keyed by line number, so finding 60 entries means that no line was lost at the page break.
    if (words[i].text == "Line") lines[std::stoi(words[i + 1].text)] = words[i];
  }
  ASSERT_EQ(lines.size(), 60u);
  for (const auto& [n, w] : lines) {
    EXPECT_EQ(w.page, n <= perPage ? 1 : 2) << n;
    EXPECT_GE(w.yMin, 50 - 0.5) << n;
    EXPECT_LE(w.yMax, 50 + 540) << n;
    EXPECT_NEAR(w.xMin, 50, 1.5) << n;
  }
  // The first line of page 2 starts as high as the first of page 1. Both keys exist, since perPage
  // is below 60 and all 60 lines were found.
  EXPECT_NEAR(lines[1].yMin, lines[perPage + 1].yMin, 0.5);
}

}  // namespace
