// The session reports and the chapter prints of the question window.
//
// The two reports, called by the table of contents (PrintLastSessionReport,
// ReportMissedQuestions) and by the window's own report buttons, walk the
// missed questions of a key (the last session's chapter, or the key given)
// and print one block per question, then a closing page with the user's
// name. The three chapter prints sit behind hidden buttons that nothing
// pushes: they print a chapter's questions with their choices, without the
// correct answers. Each reads its questions from their rows and
// borrows the window's place for its key, counters and progress bar; the
// drill in the window is back as it was afterwards, printed or cancelled.
// None of them writes to the database.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/bank_file.h"
#include "app/hub.h"
#include "app/printed.h"
#include "app/settings.h"
#include "bank/last_session.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "printing/PrintPageLayout.h"
#include "printing/QuestionListWalk.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"

namespace ui {

using namespace drill;
using printing::PrintPageLayout;

namespace {

// What a failed print names.
const char* const kReportPrinted = "The report";
const char* const kChapterPrinted = "The chapter";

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
constexpr const char* kMissedAllQuery = "SELECT * FROM Questions WHERE UPPER(X) = 'X'  ORDER BY rowid";
constexpr const char* kMissedChapterQuery =
    "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid";

constexpr const char* kOneChapterAtATime = "Quillstone Recommends That You Print One Chapter At A Time";

int WholeNumber(const std::string& text) { return int(platform::ToInteger(platform::Val(text))); }

// The missed questions of a key, walked in place of the drill's list.
void WalkMissedQuestions(class frmMain& w, BorrowedList& walk, const std::string& key) {
  if (!w.TQS8D) return walk.Walk(nullptr);
  if (bank::IsWholeBankKey(key)) walk.Walk(w.TQS8D->SQLSelect(kMissedAllQuery));
  else walk.Walk(w.TQS8D->SQLSelect(kMissedChapterQuery, {platform::UpperASCII(key)}));
}

// The missed-question blocks and the closing page both reports print: page
// titles in red, the footer text in the title's red, page numbers and block
// lines in dark grey at 10 pt, in the page's default typeface. The pages of
// blocks are titled with the key (txtK), or with the chapter of the question
// that opens the page.
class MissedQuestionReport {
 public:
  enum class Title { Key, Chapter };
  MissedQuestionReport(platform::PrintPage& page, class frmMain& w, Title title)
      : page_(page),
        w_(w),
        layout_(page, Settings(w, title == Title::Key ? std::function<std::string()>([&w] { return w.txtK().Text(); })
                                                       : [this] { return block_.chapter; }),
                PrintPageLayout::kReserveLines) {}

  // One block per row the walk goes over, from its first row; the txtN and
  // txtSnoop2 of the question window keep the last block's number and
  // correct choice.
  void Blocks(BorrowedList& walk) {
    int blocks = 0;
    printing::QuestionListWalk(walk, [this, &blocks](int, const QuestionTexts& q) {
      block_ = q;
      ++blocks;
      Block();
    });
    if (blocks == 0) return;
    w_.txtN().SetText(platform::Format(blocks, "0"));
    w_.txtSnoop2().SetText(choice_);
  }

  // The closing page: a new page after the block pages, or page 1.
  void ClosingPage(const std::string& text) {
    const std::string title = "Report For User: " + app::User().user;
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

  // The block of the question the walk stands on, numbered by the walk. Only
  // the question line is measured: the rest of the block lives in the
  // reserve.
  void Block() {
    const QuestionTexts& q = block_;
    const std::string& letter = q.answer;
    // A letter outside A to D has no choice text: nothing of the previous
    // block's may stand in for it.
    choice_.clear();
    const std::pair<const char*, const std::string*> choices[] = {{"A", &q.a}, {"B", &q.b}, {"C", &q.c}, {"D", &q.d}};
    for (auto [name, choice] : choices) {
      if (Is(letter, name)) {
        choice_ = w_.txtSnoop2().AsSet(*choice);
        break;
      }
    }
    const std::string question = q.number + ") " + q.question;
    layout_.NewPageIfNeeded(question);
    layout_.DrawBody(question, 1);
    ChoiceLines(q, 1, [this](const std::string& line, int after) { layout_.DrawBody(line, after); });
    layout_.DrawBody("You Selected--> " + q.snoop, 1);
    layout_.DrawBody("The Correct Answer--> " + letter + "  -  " + choice_, 1);
    layout_.DrawBody("Notes: " + q.notes, 2);
  }

  platform::PrintPage& page_;
  class frmMain& w_;
  PrintPageLayout layout_;
  QuestionTexts block_;  // the question being printed
  std::string choice_;   // the text of its correct choice
};

// A count of the bank's questions, of one chapter's, or of a chapter's missed
// ones, as text; "0" when it cannot be read.
std::string CountOf(class frmMain& w, const std::string& key, bool missed) {
  std::string sql = "SELECT count(*) AS N FROM Questions";
  platform::SqlParams params;
  if (missed) sql += " WHERE UPPER(X) = 'X'";
  if (!bank::IsWholeBankKey(key)) {
    sql += missed ? " And UPPER(Chapter) = ?" : " WHERE UPPER(Chapter) = ?";
    params.emplace_back(std::in_place_type<std::string>, platform::UpperASCII(key));
  }
  platform::RecordSetPtr n = w.TQS8D ? w.TQS8D->SQLSelect(sql, params) : nullptr;
  return platform::Format(double(n ? n->IntField("N") : 0), "0");
}

// The last session's figures, one label and value a line; the chapter's
// figures are those of the session's own chapter.
std::string SessionSummary(const bank::LastSession& last, const std::string& chapter, const std::string& chapterTotal,
                           const std::string& missed, const std::string& bankCount) {
  // The stored last session's counts, as the table of contents shows them:
  // clamped when read and summed without overflow.
  const std::string correct = platform::StoredFigure(last.correct), incorrect = platform::StoredFigure(last.incorrect);
  const int64_t answered = platform::StoredNumber(correct) + platform::StoredNumber(incorrect);
  const int64_t notAnswered = std::max<int64_t>(0, platform::StoredNumber(chapterTotal) - answered);
  const std::string cr = kCR, cr2 = cr + cr;
  return "Chapter Name: " + chapter + cr2 +                                   //
         "Date Of Access:  " + last.date + cr +                               //
         "Time Of Access: " + last.time + cr +                                //
         "Time Duration:  " + last.stopwatch + cr2 +                          //
         "Number Of Questions Answered Correctly: " + correct + cr +
         "Number Of Questions Answered Incorrectly:  " + incorrect + cr2 +
         "Total Number Of Questions Answered:  " + platform::Format(double(answered), "0") + cr +
         "Total Number Of Questions Not Answered:  " + platform::Format(double(notAnswered), "0") + cr2 +
         "Score:  " + platform::StoredFigure(last.score) + cr +  //
         "Last Question Answered:  " + platform::StoredFigure(last.count) + cr2 +
         chapter + " Has A Total Of " + chapterTotal + " Questions." + cr +
         "Total Number Of Incorrectly Answered Questions Since Last Reset: " + missed + cr2 +
         "Total Number Of Questions In Application:" + bankCount + cr;
}

// A chapter print's text lines, drawn at x 50 and wrapped at 468 from y on;
// y then grows by the text's height and `extra` line heights.
void DrawLine(platform::PrintPage& page, int& y, const std::string& text, int extra = 0) {
  page.DrawString(text, PrintPageLayout::kLeft, y, PrintPageLayout::kWrap);
  y += page.StringHeight(text, PrintPageLayout::kWrap) + extra * page.TextHeight();
}

}  // namespace

// The last session's report. It borrows the window's place and its counters
// for the missed questions it walks; the drill gets them back once the
// report is over, printed or cancelled.
void frmMain::cmdReport_Action(platform::PushButton&) { PrintLastSessionReport(); }

void frmMain::PrintLastSessionReport() {
  if (!DraftMayLeave()) return;
  BorrowedList walk(*this);
  const bank::LastSession last = (TQS8D ? bank::ReadLastSession(*TQS8D) : std::nullopt).value_or(bank::LastSession{});
  txtCorrect().SetText(last.correct);
  txtIncorrect().SetText(last.incorrect);
  txtScore().SetText(last.score);
  txtCount1().SetText(last.count);
  txtChapterLook().SetText(last.chapter);

  // The report is of the last session's chapter (or "All"), whatever the
  // window drills: its size, its missed questions and their count.
  const std::string chapter = txtChapterLook().Text();
  const std::string chapterTotal = CountOf(*this, chapter, false), missed = CountOf(*this, chapter, true);
  WalkMissedQuestions(*this, walk, chapter);

  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  const std::string summary = SessionSummary(last, chapter, chapterTotal, missed, CountOf(*this, kAll, false));
  MissedQuestionReport report(*page, *this, MissedQuestionReport::Title::Chapter);
  if (app::hub::ReportWithQuestions()) report.Blocks(walk);
  report.ClosingPage(summary);
  app::PrintedOrTold(*page, kReportPrinted);
}

// The missed questions of the key, each page titled with the key, and the
// table of contents' statistics on the closing page.
void frmMain::cmdReport2_Action(platform::PushButton&) {
  if (DraftMayLeave()) ReportMissedQuestions(txtK().Text());
}

// The key is the report's only while it prints: a drill running in the
// window keeps its own key, list and place.
void frmMain::ReportMissedQuestions(const std::string& key) {
  BorrowedList walk(*this);
  txtK().SetText(key);
  WalkMissedQuestions(*this, walk, key);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  const std::string statistics = app::hub::StatisticsAsTheBankIs();
  MissedQuestionReport report(*page, *this, MissedQuestionReport::Title::Key);
  report.Blocks(walk);
  report.ClosingPage(statistics);
  app::PrintedOrTold(*page, kReportPrinted);
}

// ------------------------------------------------------------ chapter prints

namespace {

// The chapter prints refuse the whole bank; true when the key was refused.
bool RefusesWholeBank(class frmMain& w) {
  if (!bank::IsWholeBankKey(w.txtK().Text())) return false;
  platform::MsgBox(kOneChapterAtATime);
  return true;
}

// The chapter's questions in table order, walked from the first row.
void WalkChapter(class frmMain& w, BorrowedList& walk) {
  walk.Walk(w.TQS8D ? w.TQS8D->SQLSelect(kChapterQuery, {platform::UpperASCII(w.txtK().Text())}) : nullptr);
}

// One step of a print's own walk: on to the next row, the progress bar on
// its question number.
void Step(class frmMain& w, BorrowedList& walk) {
  walk.Next();
  w.ProgressBar1().SetValue(WholeNumber(walk.Question().qnum));
}

// The window's txtN keeps the number of the last question a print printed.
void KeepLastNumber(class frmMain& w, int number) {
  if (number > 0) w.txtN().SetText(platform::Format(number, "0"));
}

}  // namespace

// The chapter as one text in txtPrintBox, printed block by block through the
// styled-text printer, one block of at most 540 points a page.
void frmMain::cmdPrint_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (RefusesWholeBank(*this)) return;
  BorrowedList walk(*this);
  WalkChapter(*this, walk);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  const std::string cr = kCR;
  int number = 0;
  while (!walk.AtEnd()) {
    ++number;
    const QuestionTexts q = walk.Texts();
    std::string block = platform::Format(number, "0") + ") " + q.question + cr + cr;
    ChoiceLines(q, 1, [&](const std::string& line, int after) {
      block += line + cr;
      for (int i = 0; i < after; ++i) block += cr;
    });
    txtPrintBox().AppendText(block);
    Step(*this, walk);
  }
  KeepLastNumber(*this, number);
  txtPrintBox().SetTextSize(10);
  platform::StyledTextPrinter printer(txtPrintBox(), *page, PrintPageLayout::kWrap);
  while (!printer.Eof()) {
    printer.DrawBlock(PrintPageLayout::kLeft, PrintPageLayout::kTopY, 540);
    if (!printer.Eof()) page->NextPage();
  }
  txtPrintBox().SetText("");
  app::PrintedOrTold(*page, kChapterPrinted);
}

// The list from the row on show to its end, each question with its notes,
// under a header titled with the chapter of the question opening the page.
void frmMain::PushButton2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  if (RefusesWholeBank(*this)) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  BorrowedList walk(*this);

  page->SetTextSize(kBodySize);
  PrintPageLayout::Settings settings = PrintPageLayout::Fixed("", kRed, kDarkGrey, &txtP());
  // The chapter of the question being printed.
  std::string chapter;
  settings.title = [&chapter] { return chapter; };
  PrintPageLayout layout(*page, std::move(settings), PrintPageLayout::kReserveLines);
  int number = 0;
  while (!walk.AtEnd()) {
    ++number;
    const QuestionTexts q = walk.Texts();
    chapter = q.chapter;
    layout.BeginFirstPage();
    const std::string question = platform::Format(number, "0") + ") " + q.question;
    layout.NewPageIfNeeded(question);
    layout.DrawBody(question, 1);
    ChoiceLines(q, 1, [&](const std::string& line, int after) { layout.DrawBody(line, after); });
    layout.DrawBody("Notes) " + q.notes, 1);
    Step(*this, walk);
  }
  KeepLastNumber(*this, number);
  app::PrintedOrTold(*page, kChapterPrinted);
}

// The chapter through a fresh connection, without header or footer, in the
// page's default typeface and colour.
void frmMain::cmdPrint2_Action(platform::PushButton&) {
  if (!DraftMayLeave()) return;
  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;
  if (RefusesWholeBank(*this)) return;
  BorrowedList walk(*this);
  WalkChapter(*this, walk);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;

  page->SetTextSize(kBodySize);
  constexpr int kPlainReserveLines = 5;
  int y = PrintPageLayout::kTopY;
  int number = 0;
  while (!walk.AtEnd()) {
    ++number;
    const QuestionTexts q = walk.Texts();
    const std::string question = platform::Format(number, "0") + ") " + q.question;
    const int need = page->StringHeight(question, PrintPageLayout::kWrap) + kPlainReserveLines * page->TextHeight();
    if (page->Height() < y + need) {
      page->NextPage();
      y = PrintPageLayout::kTopY;
    }
    DrawLine(*page, y, question, 1);
    ChoiceLines(q, 1, [&](const std::string& line, int after) { DrawLine(*page, y, line, after); });
    Step(*this, walk);
  }
  KeepLastNumber(*this, number);
  app::PrintedOrTold(*page, kChapterPrinted);
}

}  // namespace ui
