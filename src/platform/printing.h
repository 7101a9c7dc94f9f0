#pragma once
// Printing behind a seam. The print dialog gives a page to draw on, or nothing
// when it is cancelled; the print job is complete when Finish() is called (or
// the page is destroyed, where a failure goes unseen).
// Pages are in points (72 per inch) on US Letter, 612 by 792, measured from the
// printable area's top left; the y of a drawn text is its baseline.

#include <memory>
#include <string>
#include <vector>

#include "layout.h"

namespace platform {

class Picture;
class TextArea;
class Window;

// The page setup a print dialog starts from: the paper's size in points and
// its orientation (US Letter upright unless set).
struct PrinterSetup {
  int pageWidth = 612;
  int pageHeight = 792;
  bool landscape = false;
};

class PrintPage {
 public:
  virtual ~PrintPage() = default;

  // Typeface; "System" or "" is the system typeface.
  std::string TextFont() const { return font_; }
  virtual void SetTextFont(const std::string& f) { font_ = f; }
  // Points, fractions included; 0 (or less) is the system size.
  double TextSize() const { return size_; }
  virtual void SetTextSize(double s) { size_ = s; }
  Color ForeColor() const { return fore_; }
  virtual void SetForeColor(Color c) { fore_ = c; }
  bool Bold() const { return bold_; }
  virtual void SetBold(bool b) { bold_ = b; }

  // The lines a text is drawn in: it breaks at its line breaks (CR, LF or
  // CR LF) and, with a wrap width above 0, wherever a line would pass it.
  virtual std::vector<std::string> WrapLines(const std::string& text, int wrap) const = 0;
  // Draws the text with its first baseline at y, one line height per line;
  // wrap 0 draws each of its lines unwrapped.
  virtual void DrawString(const std::string& text, int x, int y, int wrap = 0) = 0;
  // The height the text takes when drawn with that wrap width.
  virtual int StringHeight(const std::string& text, int wrap) const;
  virtual int StringWidth(const std::string& text) const = 0;
  // Line height of the current typeface and size, and its ascent.
  virtual int TextHeight() const = 0;
  virtual int TextAscent() const = 0;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The copies asked for in the print dialog.
  virtual int Copies() const = 0;
  virtual void NextPage() = 0;

  // Ends the print job: the pages go to the printer or into the file. False
  // when the job failed, also when it could not even begin (the folder of the
  // file does not exist, the disk is full): such a page draws nothing, and
  // Failure() then says why, in plain words, as the end of a sentence.
  // A second call gives the first one's result.
  virtual bool Finish() { return true; }
  virtual std::string Failure() const { return ""; }

  // The whole picture at its own size (a pixel is a point).
  virtual void DrawPicture(const Picture& p, int x, int y) = 0;
  // The part (sx, sy, sw, sh) of the picture scaled into (x, y, w, h); a part
  // reaching past the picture draws only what the picture has.
  virtual void DrawPicture(const Picture& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh) = 0;

 private:
  std::string font_ = "System";
  double size_ = 0;
  Color fore_{0};
  bool bold_ = false;
};

class PrinterSeam {
 public:
  virtual ~PrinterSeam() = default;
  // The print dialog: a page to draw on, or nullptr when it is cancelled.
  virtual std::unique_ptr<PrintPage> OpenPrinterDialog() = 0;
  // The same dialog opened with a page setup and belonging to a window
  // (either may be null: US Letter upright, no owner window).
  virtual std::unique_ptr<PrintPage> OpenPrinterDialogFor(const PrinterSetup* setup, Window* parent) {
    (void)setup;
    (void)parent;
    return OpenPrinterDialog();
  }
};

PrinterSeam& Printer();
void SetPrinter(PrinterSeam* seam);  // nullptr restores the default

std::unique_ptr<PrintPage> OpenPrinterDialog();
std::unique_ptr<PrintPage> OpenPrinterDialog(const PrinterSetup* setup, Window* parent);

// Makes the default printer's next dialog give, without asking, a page that
// writes a PDF file (tests and screenshots).
void PrintToPdf(const std::string& path);

// Prints a text area's text block by block, each block within a rectangle of
// the page: made for a page and a block width, it takes the area's text,
// typeface, size, boldness and colour as they are when it is made.
class StyledTextPrinter {
 public:
  StyledTextPrinter(const TextArea& area, PrintPage& page, int width);
  // Draws the next lines that fit in `height` below the block's top left
  // corner (x, y); at least one line, so that every block makes progress.
  void DrawBlock(int x, int y, int height);
  // True when all the text has been drawn.
  bool Eof() const { return next_ >= lines_.size(); }

 private:
  struct Style {
    std::string font;
    double size;
    bool bold;
    Color color;
  };
  Style Use(const Style& s);  // sets the page's style, returns the one it had
  PrintPage& page_;
  Style style_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

}  // namespace platform
