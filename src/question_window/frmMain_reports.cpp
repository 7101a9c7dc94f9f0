// The session reports and the chapter prints of the question window.
//
// The two reports (pushed by the table of contents) walk the missed questions
// of the window's key through the window and print one block per question,
// then a closing page with the user's name; the drill in the window is put
// back as it was afterwards, printed or cancelled. The three chapter prints sit behind hidden buttons that nothing
// pushes: they print a chapter's questions with their choices, without the
// correct answers. None of them writes to the database.

#include <iterator>
#include <memory>
#include <string>

#include "app/bank.h"
#include "contents/frmContents.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "printing/PrintPageLayout.h"
#include "printing/QuestionListWalk.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"

namespace ui {

using namespace drill;
using printing::PrintPageLayout;

namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kDarkGrey = platform::RGB(51, 51, 51);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

constexpr double kBodySize = 10;
constexpr double kClosingSize = 12;
constexpr int kClosingX = 50;
constexpr int kClosingY = 150;
constexpr const char* kCR = "\r";

// The missed questions (X is "X" in either case) of the whole bank, or of one
// chapter, in table order.
constexpr const char* kMissedAllQuery = "SELECT * FROM Questions WHERE UPPER(X) = 'X' ";
constexpr const char* kMissedChapterQuery = "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ?";
// The settings row, column by column.
constexpr const char* kSettingsQuery =
    "SELECT fontmain, fontbold, fontItal, fontColor, backcolor, skin, state, Correct, Incorrect, Score, Count, "
    "Total, Chapter, Date1, Time1, balloon, First, User FROM Settings1";

constexpr const char* kOneChapterAtATime = "Quillstone Recommends That You Print One Chapter At A Time";

int WholeNumber(const std::string& text) { return int(platform::ToInteger(platform::Val(text))); }

// The list replaced by the rows of a select, at its first row and shown,
// with the position label and the session marks on position 1.
void LoadList(class frmMain& w, platform::RecordSetPtr rows) {
  w.rs = std::move(rows);
  w.ShowPosition(1);
}

void LoadMissedQuestions(class frmMain& w) {
  const std::string key = w.txtK().Text();
  if (!w.TQS8D) return LoadList(w, nullptr);
  if (Is(key, kAll)) LoadList(w, w.TQS8D->SQLSelect(kMissedAllQuery));
  else LoadList(w, w.TQS8D->SQLSelect(kMissedChapterQuery, {platform::UpperASCII(key)}));
}

// A report borrows the window's list for the missed questions it walks; the
// drill running in the window gets its list, row, position and counters back
// once the report is over, whether it printed or was cancelled. The report's
// select is a record set of its own, so the drill's list keeps its row.
class KeepDrill {
 public:
  explicit KeepDrill(class frmMain& w)
      : w_(w), list_(w.rs), position_(w.txtSet().Text()), progress_(w.ProgressBar1().Value()) {
    for (size_t i = 0; i < std::size(counters_); ++i) counters_[i] = Counter(i).Text();
  }
  KeepDrill(const KeepDrill&) = delete;
  KeepDrill& operator=(const KeepDrill&) = delete;
  ~KeepDrill() {
    w_.rs = list_;
    for (size_t i = 0; i < std::size(counters_); ++i) Counter(i).SetText(counters_[i]);
    w_.txtSet().SetText(position_);
    w_.PlaceMarkCursor(WholeNumber(position_));
    w_.UpdateDisplay();
    w_.ProgressBar1().SetValue(progress_);
  }

 private:
  platform::TextField& Counter(size_t i) {
    platform::TextField* fields[] = {&w_.txtCorrect(), &w_.txtIncorrect(), &w_.txtScore(), &w_.txtCount1()};
    return *fields[i];
  }

  class frmMain& w_;
  platform::RecordSetPtr list_;
  std::string position_;
  int progress_;
  std::string counters_[4];
};

// The missed-question blocks and the closing page both reports print: page
// titles in red, the footer text in the title's red, page numbers and block
// lines in dark grey at 10 pt, in the page's default typeface.
class MissedQuestionReport {
 public:
  MissedQuestionReport(platform::PrintPage& page, class frmMain& w, platform::TextField& titleField)
      : page_(page),
        w_(w),
        layout_(page, Settings(w, [&titleField] { return titleField.Text(); }), PrintPageLayout::kReserveLines) {}

  // One block per row of the list, walked from its first row; the list ends
  // on its first row again.
  void Blocks() {
    printing::QuestionListWalk([this](int) { Block(); });
  }

  // The closing page: a new page after the block pages, or page 1.
  void ClosingPage(const std::string& text) {
    const std::string title = "Report For User: " + frmContents().txtUser().Text();
    layout_.settings().title = [title] { return title; };
    layout_.NewPage();
    page_.SetTextSize(kClosingSize);
    page_.SetForeColor(kBlack);
    page_.DrawString(text, kClosingX, kClosingY, 0);
  }

 private:
  static PrintPageLayout::Settings Settings(class frmMain& w, std::function<std::string()> title) {
    PrintPageLayout::Settings s = PrintPageLayout::Fixed("", kRed, kDarkGrey, &w.txtP());
    s.title = std::move(title);
    return s;
  }

  // The block of the row on show; the walk has numbered it in txtN. Only the
  // question line is measured: the rest of the block lives in the reserve.
  void Block() {
    const std::string letter = w_.txtAnswer().Text();
    // A letter outside A to D has no choice text: nothing of the previous
    // block's may stand in for it.
    w_.txtSnoop2().SetText("");
    const std::pair<const char*, platform::SpellCheckTextArea*> choices[] = {
        {"A", &w_.txtA()}, {"B", &w_.txtB()}, {"C", &w_.txtC()}, {"D", &w_.txtD()}};
    for (auto [name, choice] : choices) {
      if (Is(letter, name)) {
        w_.txtSnoop2().SetText(choice->Text());
        break;
      }
    }
    const std::string question = w_.txtN().Text() + ") " + w_.txtQuestion().Text();
    layout_.NewPageIfNeeded(question);
    layout_.DrawBody(question, 1);
    layout_.DrawBody("A) " + w_.txtA().Text());
    layout_.DrawBody("B) " + w_.txtB().Text());
    layout_.DrawBody("C) " + w_.txtC().Text());
    layout_.DrawBody("D) " + w_.txtD().Text(), 1);
    layout_.DrawBody("You Selected--> " + w_.txtSnoop().Text(), 1);
    layout_.DrawBody("The Correct Answer--> " + letter + "  -  " + w_.txtSnoop2().Text(), 1);
    layout_.DrawBody("Notes: " + w_.txtNotes().Text(), 2);
  }

  platform::PrintPage& page_;
  class frmMain& w_;
  PrintPageLayout layout_;
};

// The last session's figures, one label and value a line.
std::string SessionSummary(const std::string& chapterTotal, const std::string& bankCount) {
  class frmContents& hub = frmContents();
  const int answered = WholeNumber(hub.txtCorrect().Text()) + WholeNumber(hub.txtIncorrect().Text());
  const int notAnswered = WholeNumber(chapterTotal) - answered;
  const std::string cr = kCR, cr2 = cr + cr;
  return "Chapter Name: " + hub.txtChapterLook().Text() + cr2 +               //
         "Date Of Access:  " + hub.txtDate().Text() + cr +                    //
         "Time Of Access: " + hub.txtTime2().Text() + cr +                    //
         "Time Duration:  " + hub.txtTime().Text() + cr2 +                    //
         "Number Of Questions Answered Correctly: " + hub.txtCorrect().Text() + cr +
         "Number Of Questions Answered Incorrectly:  " + hub.txtIncorrect().Text() + cr2 +
         "Total Number Of Questions Answered:  " + platform::Format(answered, "0") + cr +
         "Total Number Of Questions Not Answered:  " + platform::Format(notAnswered, "0") + cr2 +
         "Score:  " + hub.txtScore().Text() + cr +  //
         "Last Question Answered:  " + hub.txtCount().Text() + cr2 +
         hub.txtChapterLook().Text() + " Has A Total Of " + chapterTotal + " Questions." + cr +
         "Total Number Of Incorrectly Answered Questions Since Last Reset: " + hub.txtN().Text() + cr2 +
         "Total Number Of Questions In Application:" + bankCount + cr;
}

// A chapter print's text lines, drawn at x 50 and wrapped at 468 from y on;
// y then grows by the text's height and `extra` line heights.
void DrawLine(platform::PrintPage& page, int& y, const std::string& text, int extra = 0) {
  page.DrawString(text, PrintPageLayout::kLeft, y, PrintPageLayout::kWrap);
  y += page.StringHeight(text, PrintPageLayout::kWrap) + extra * page.TextHeight();
}

}  // namespace

// The last session's report.
void frmMain::cmdReport_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  KeepDrill drill(*this);
  rs2 = TQS8D ? TQS8D->SQLSelect(kSettingsQuery) : nullptr;
  if (rs2) rs2->MoveFirst();
  auto setting = [this](const char* column) { return rs2 ? rs2->Field(column) : std::string(); };
  txtCorrect().SetText(setting("Correct"));
  txtIncorrect().SetText(setting("Incorrect"));
  txtScore().SetText(setting("Score"));
  txtCount1().SetText(setting("Count"));
  txtQNUMLook().SetText(setting("Total"));
  txtChapterLook().SetText(setting("Chapter"));

  // The chapter's size is the list the window loaded for the key, before it
  // gives way to the missed questions.
  const std::string chapterTotal = txtCount().Text();
  LoadMissedQuestions(*this);

  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  const std::string summary = SessionSummary(chapterTotal, txtSqlCall().Text());
  MissedQuestionReport report(*page, *this, txtChapter());
  if (frmContents().chkQuestions().Value()) report.Blocks();
  report.ClosingPage(summary);
}

// The missed questions of the key, each page titled with the key, and the
// table of contents' statistics on the closing page.
void frmMain::cmdReport2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  KeepDrill drill(*this);
  LoadMissedQuestions(*this);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  const std::string statistics = frmContents().staCount().Text();
  MissedQuestionReport report(*page, *this, txtK());
  report.Blocks();
  report.ClosingPage(statistics);
}

// ------------------------------------------------------------ chapter prints

namespace {

// The chapter prints refuse the whole bank; true when the key was refused.
bool RefusesWholeBank(class frmMain& w) {
  if (!Is(w.txtK().Text(), kAll)) return false;
  platform::MsgBox(kOneChapterAtATime);
  return true;
}

// The chapter's questions in table order become the list, shown from its first row.
void LoadChapter(class frmMain& w) {
  LoadList(w, w.TQS8D ? w.TQS8D->SQLSelect(kChapterQuery, {platform::UpperASCII(w.txtK().Text())}) : nullptr);
}

// One step of a print's own walk: the next row loaded, the progress bar on
// its question number.
void Step(class frmMain& w) {
  w.rs->MoveNext();
  w.UpdateDisplay();
  w.ProgressBar1().SetValue(WholeNumber(w.txtQNUM().Text()));
}

void BackToFirst(class frmMain& w) { w.ShowPosition(1); }

}  // namespace

// The chapter as one text in txtPrintBox, printed block by block through the
// styled-text printer, one block of at most 540 points a page.
void frmMain::cmdPrint_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (RefusesWholeBank(*this)) return;
  LoadChapter(*this);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  const std::string cr = kCR;
  int number = 0;
  while (rs && !rs->AtEnd()) {
    ++number;
    txtN().SetText(platform::Format(number, "0"));
    txtPrintBox().AppendText(txtN().Text() + ") " + txtQuestion().Text() + cr + cr +  //
                             "A) " + txtA().Text() + cr +                             //
                             "B) " + txtB().Text() + cr +                             //
                             "C) " + txtC().Text() + cr +                             //
                             "D) " + txtD().Text() + cr + cr);
    Step(*this);
  }
  txtPrintBox().SetTextSize(10);
  platform::StyledTextPrinter printer(txtPrintBox(), *page, PrintPageLayout::kWrap);
  while (!printer.Eof()) {
    printer.DrawBlock(PrintPageLayout::kLeft, PrintPageLayout::kTopY, 540);
    if (!printer.Eof()) page->NextPage();
  }
  BackToFirst(*this);
  txtPrintBox().SetText("");
}

// The list from the row on show to its end, each question with its notes,
// under a header titled with the chapter of the question opening the page.
void frmMain::PushButton2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (RefusesWholeBank(*this)) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  page->SetTextSize(kBodySize);
  PrintPageLayout::Settings settings = PrintPageLayout::Fixed("", kRed, kDarkGrey, &txtP());
  settings.title = [this] { return txtChapter().Text(); };
  PrintPageLayout layout(*page, std::move(settings), PrintPageLayout::kReserveLines);
  int number = 0;
  while (rs && !rs->AtEnd()) {
    ++number;
    txtN().SetText(platform::Format(number, "0"));
    layout.BeginFirstPage();
    const std::string question = txtN().Text() + ") " + txtQuestion().Text();
    layout.NewPageIfNeeded(question);
    layout.DrawBody(question, 1);
    layout.DrawBody("A) " + txtA().Text());
    layout.DrawBody("B) " + txtB().Text());
    layout.DrawBody("C) " + txtC().Text());
    layout.DrawBody("D) " + txtD().Text(), 1);
    layout.DrawBody("Notes) " + txtNotes().Text(), 1);
    Step(*this);
  }
  BackToFirst(*this);
}

// The chapter through a fresh connection, without header or footer, in the
// page's default typeface and colour.
void frmMain::cmdPrint2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  TQS8D = app::OpenBank();
  if (!TQS8D) {
    platform::MsgBox("Cannot open the database.  Aborting.");
    platform::Quit(0);
    return;
  }
  if (RefusesWholeBank(*this)) return;
  LoadChapter(*this);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  page->SetTextSize(kBodySize);
  constexpr int kPlainReserveLines = 5;
  int y = PrintPageLayout::kTopY;
  int number = 0;
  while (rs && !rs->AtEnd()) {
    ++number;
    txtN().SetText(platform::Format(number, "0"));
    const std::string question = txtN().Text() + ") " + txtQuestion().Text();
    const int need = page->StringHeight(question, PrintPageLayout::kWrap) + kPlainReserveLines * page->TextHeight();
    if (page->Height() < y + need) {
      page->NextPage();
      y = PrintPageLayout::kTopY;
    }
    DrawLine(*page, y, question, 1);
    DrawLine(*page, y, "A) " + txtA().Text());
    DrawLine(*page, y, "B) " + txtB().Text());
    DrawLine(*page, y, "C) " + txtC().Text());
    DrawLine(*page, y, "D) " + txtD().Text(), 1);
    Step(*this);
  }
  BackToFirst(*this);
}

}  // namespace ui
