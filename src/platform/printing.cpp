#include "printing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStorageInfo>
#include <QTextLayout>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "control.h"
#include "file_identity.h"
#include "folders.h"
#include "seams.h"
#include "picture.h"
#include "text.h"
#include "window.h"

namespace platform {

int PrintPage::StringHeight(const std::string& text, int wrap) const {
  return int(WrapLines(text, wrap).size()) * TextHeight();
}

namespace {

// Why a PDF file could not be written: what the system says when the file is
// opened for writing now (without truncating it, and without leaving a new
// one behind), and only then the space left. A read-only place often shows
// no free space at all, and is no full disk.
std::string PdfFailure(const QString& path) {
  const QFileInfo file(path);
  const std::string folder = QDir::toNativeSeparators(file.absolutePath()).toStdString();
  const std::string name = QDir::toNativeSeparators(file.absoluteFilePath()).toStdString();
  if (!file.absoluteDir().exists()) return "the folder " + folder + " does not exist";
  const QByteArray local = QFile::encodeName(file.absoluteFilePath());
  const bool existed = file.exists();
  const int fd = ::open(local.constData(), O_WRONLY | O_CLOEXEC | (existed ? 0 : O_CREAT | O_EXCL), 0644);
  const int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    ::close(fd);
    if (!existed) ::unlink(local.constData());
  }
  const std::string reason = FileWriteFailure(error, folder, FileInPlace{name, existed});
  if (!reason.empty()) return reason;
  const QStorageInfo storage(file.absolutePath());
  if (storage.isValid() && storage.bytesAvailable() < 64 * 1024) return "the disk is full";
  return "the file " + name + " could not be written completely";
}

// A PDF is whole when it ends with its end-of-file marker: a disk that fills
// up while it is written leaves it empty or cut short.
bool PdfIsWhole(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const qint64 size = f.size();
  if (size <= 0) return false;
  const qint64 tail = std::min<qint64>(size, 64);
  if (!f.seek(size - tail)) return false;
  return f.read(tail).contains("%%EOF");
}

QStringList Paragraphs(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s.split('\n');
}

// A page of a QPrinter. The printer keeps its own fine resolution, so that
// fractional text sizes stay fractional (at 72 dots per inch Qt would round
// them to whole pixels); positions in points are converted to its dots here.
class QtPage : public PrintPage {
 public:
  explicit QtPage(std::unique_ptr<QPrinter> printer)
      : printer_(std::move(printer)), dots_(printer_->resolution() / 72.0) {}
  ~QtPage() override { Finish(); }

  // A page that cannot begin is still handed out, failed, so that the print
  // can tell why (a cancelled dialog gives no page at all).
  void Begin() {
    if (!painter_.begin(printer_.get())) {
      Fail("the printer could not be started");
      return;
    }
    ApplyFont(true);
    painter_.setPen(QColor(0, 0, 0));
  }

  bool Finish() override {
    if (finished_) return failure_.empty();
    finished_ = true;
    if (painter_.isActive() && !painter_.end()) Fail("the printer did not take the pages");
    if (printer_->printerState() == QPrinter::Error) Fail("the printer reported an error");
    if (failure_.empty() && ToFile() && !PdfIsWhole(printer_->outputFileName())) Fail("");
    return failure_.empty();
  }
  std::string Failure() const override { return failure_; }

  void SetTextFont(const std::string& f) override {
    PrintPage::SetTextFont(f);
    ApplyFont();
  }
  void SetTextSize(double s) override {
    PrintPage::SetTextSize(s);
    ApplyFont();
  }
  void SetBold(bool b) override {
    PrintPage::SetBold(b);
    ApplyFont();
  }
  void SetForeColor(Color c) override {
    PrintPage::SetForeColor(c);
    if (painter_.isActive()) painter_.setPen(QColor(c.Red(), c.Green(), c.Blue()));
  }

  std::vector<std::string> WrapLines(const std::string& text, int wrap) const override { return Wrap(text, wrap).lines; }

  // Each line is drawn from the layout that broke it, so that a text is
  // shaped once for its measuring and its drawing.
  // Why this way: docs/speed.md, "A printed text shaped once".
  void DrawString(const std::string& text, int x, int y, int wrap) override {
    if (!painter_.isActive()) return;
    const Wrapped& w = Wrap(text, wrap);
    const int lh = TextHeight();
    for (size_t i = 0; i < w.lines.size(); ++i) {
      const QPointF baseline = Dots(x, y + int(i) * lh);
      const auto [paragraph, index] = w.from[i];
      if (paragraph < 0) {
        painter_.drawText(baseline, QString::fromStdString(w.lines[i]));
        continue;
      }
      const QTextLine line = w.layouts[size_t(paragraph)]->lineAt(index);
      line.draw(&painter_, QPointF(baseline.x() - line.x(), baseline.y() - line.y() - line.ascent()));
    }
  }

  int StringWidth(const std::string& text) const override {
    return Points(Metrics().horizontalAdvance(QString::fromStdString(text)));
  }
  int TextHeight() const override { return Points(Metrics().lineSpacing()); }
  int TextAscent() const override { return Points(Metrics().ascent()); }

  int Width() const override { return qRound(printer_->pageLayout().fullRect(QPageLayout::Point).width()); }
  int Height() const override { return qRound(printer_->pageLayout().fullRect(QPageLayout::Point).height()); }
  int Copies() const override { return printer_->copyCount(); }
  void NextPage() override {
    if (painter_.isActive() && !printer_->newPage()) Fail("the printer did not take a new page");
  }

  void DrawPicture(const Picture& p, int x, int y) override {
    if (!painter_.isActive()) return;
    painter_.drawImage(QRectF(Dots(x, y), QSizeF(p.Width() * dots_, p.Height() * dots_)), p.image());
  }
  void DrawPicture(const Picture& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh) override {
    if (!painter_.isActive()) return;
    painter_.drawImage(QRectF(Dots(x, y), QSizeF(w * dots_, h * dots_)), p.image(), QRectF(sx, sy, sw, sh));
  }

 private:
  QPointF Dots(int x, int y) const { return QPointF(x * dots_, y * dots_); }
  int Points(qreal dots) const { return qRound(dots / dots_); }
  QFontMetricsF Metrics() const { return QFontMetricsF(font_, printer_.get()); }
  bool ToFile() const { return !printer_->outputFileName().isEmpty(); }
  // The first failure is the one told. Writing a file, the file itself says
  // best what went wrong (a missing folder, a full disk).
  void Fail(const std::string& why) {
    if (!failure_.empty()) return;
    failure_ = ToFile() ? PdfFailure(printer_->outputFileName()) : why;
    if (failure_.empty()) failure_ = "the printer reported an error";
    if (painter_.isActive()) painter_.end();
  }

  // The last text wrapped, with the layouts of its paragraphs: a body text
  // is measured (whether it fits, how tall it is) and then drawn.
  struct Wrapped {
    std::string text;
    int wrap = 0;
    QFont font;
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<std::pair<int, int>> from;  // each line's layout and its line there; -1: not laid out
  };
  const Wrapped& Wrap(const std::string& text, int wrap) const {
    if (wrapped_ && wrapped_->text == text && wrapped_->wrap == wrap && wrapped_->font == font_) return *wrapped_;
    auto w = std::make_unique<Wrapped>();
    w->text = text;
    w->wrap = wrap;
    w->font = font_;
    for (const QString& para : Paragraphs(text)) {
      if (wrap <= 0 || para.isEmpty()) {
        w->lines.push_back(para.toStdString());
        w->from.emplace_back(-1, 0);
        continue;
      }
      auto layout = std::make_unique<QTextLayout>(para, font_, printer_.get());
      QTextOption option;
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      layout->setTextOption(option);
      layout->setCacheEnabled(true);
      layout->beginLayout();
      std::vector<QString> parts;
      for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(wrap * dots_);
        parts.push_back(para.mid(line.textStart(), line.textLength()));
      }
      layout->endLayout();
      // The blanks at which a line was broken are not drawn.
      for (size_t i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (i + 1 < parts.size()) {
          while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
        }
        w->lines.push_back(part.toStdString());
        w->from.emplace_back(int(w->layouts.size()), int(i));
      }
      w->layouts.push_back(std::move(layout));
    }
    wrapped_ = std::move(w);
    return *wrapped_;
  }

  // A font the painter already has is not set again (each question of a
  // sheet sets its typeface and size).
  void ApplyFont(bool always = false) {
    const QFont system = QApplication::font();
    QFont f = system;
    const std::string family = TextFont();
    if (!family.empty() && family != "System") f.setFamily(QString::fromStdString(family));
    // The system font may be set in pixels; QFontInfo gives its size in points either way.
    const double size = ClampTextSize(TextSize());
    f.setPointSizeF(size > 0 ? size : QFontInfo(system).pointSizeF());
    f.setBold(Bold());
    if (!always && f == font_) return;
    font_ = f;
    if (painter_.isActive()) painter_.setFont(font_);
  }

  std::unique_ptr<QPrinter> printer_;
  const qreal dots_;  // printer dots per point
  QPainter painter_;
  QFont font_;
  mutable std::unique_ptr<Wrapped> wrapped_;
  std::string failure_;
  bool finished_ = false;
};

class QtPrinter : public PrinterSeam {
 public:
  // Asked without a page setup and without a parent window, as the program
  // asks it.
  std::unique_ptr<PrintPage> OpenPrinterDialog() override { return OpenPrinterDialogFor(nullptr, nullptr); }

  std::unique_ptr<PrintPage> OpenPrinterDialogFor(const PrinterSetup* setup, Window* parent) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (setup) {
      printer->setPageSize(QPageSize(QSizeF(setup->pageWidth, setup->pageHeight), QPageSize::Point));
      printer->setPageOrientation(setup->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    } else {
      printer->setPageSize(QPageSize(QPageSize::Letter));
    }
    if (!pdfPath.empty()) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(pdfPath));
      printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
      pdfPath.clear();
    } else {
      QPrintDialog dialog(printer.get(), parent ? parent->content() : nullptr);
      if (dialog.exec() != QDialog::Accepted) return nullptr;
      // Printed into a file the database has open, the bank would be lost.
      if (!printer->outputFileName().isEmpty() && FileInUseByDatabase(printer->outputFileName().toStdString())) {
        MsgBox(kFileInUse);
        return nullptr;
      }
    }
    auto page = std::make_unique<QtPage>(std::move(printer));
    page->Begin();
    return page;
  }

  std::string pdfPath;
};

QtPrinter qtPrinter;
PrinterSeam* installed = nullptr;

}  // namespace

PrinterSeam& Printer() { return installed ? *installed : qtPrinter; }
void SetPrinter(PrinterSeam* seam) { installed = seam; }
std::unique_ptr<PrintPage> OpenPrinterDialog() { return Printer().OpenPrinterDialog(); }
std::unique_ptr<PrintPage> OpenPrinterDialog(const PrinterSetup* setup, Window* parent) {
  return Printer().OpenPrinterDialogFor(setup, parent);
}
void PrintToPdf(const std::string& path) { qtPrinter.pdfPath = path; }

// ------------------------------------------------------------ StyledTextPrinter

StyledTextPrinter::StyledTextPrinter(const TextArea& area, PrintPage& page, int width)
    : page_(page), style_{area.TextFont(), area.TextSize(), area.Bold(), area.TextColor()} {
  Style old = Use(style_);
  lines_ = page_.WrapLines(area.Text(), width);
  // Empty lines closing the text would only make a blank last page.
  while (!lines_.empty() && lines_.back().find_first_not_of(" \t") == std::string::npos) lines_.pop_back();
  Use(old);
}

StyledTextPrinter::Style StyledTextPrinter::Use(const Style& s) {
  Style old{page_.TextFont(), page_.TextSize(), page_.Bold(), page_.ForeColor()};
  page_.SetTextFont(s.font);
  page_.SetTextSize(s.size);
  page_.SetBold(s.bold);
  page_.SetForeColor(s.color);
  return old;
}

void StyledTextPrinter::DrawBlock(int x, int y, int height) {
  if (Eof()) return;
  Style old = Use(style_);
  const int lh = std::max(1, page_.TextHeight());
  const int baseline = y + page_.TextAscent();
  const int fit = std::max(1, height / lh);
  for (int i = 0; i < fit && !Eof(); ++i) page_.DrawString(lines_[next_++], x, baseline + i * lh, 0);
  Use(old);
}

}  // namespace platform
