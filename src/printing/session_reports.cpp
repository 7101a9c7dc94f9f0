#include "printing/session_reports.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "app/hub.h"
#include "app/printed.h"
#include "app/settings.h"
#include "bank/keys.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "printing/PrintPageLayout.h"
#include "printing/QuestionListWalk.h"
#include "printing/question_list.h"
#include "printing/question_texts.h"

namespace printing {

namespace {

// What a failed print names.
const char* const kReportPrinted = "The report";

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kDarkGrey = platform::RGB(51, 51, 51);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

constexpr double kClosingSize = 12;
constexpr int kClosingX = 50;
constexpr int kClosingY = 150;
constexpr const char* kCR = "\r";

// The missed questions (X is "X" in either case) of the whole bank, or of one
// chapter, in table order.
constexpr const char* kMissedAllQuery = "SELECT * FROM Questions WHERE UPPER(X) = 'X'  ORDER BY rowid";
constexpr const char* kMissedChapterQuery =
    "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid";

// The missed questions of a key, walked from their first row.
void WalkMissedQuestions(platform::Connection* db, ListWalk& walk, const std::string& key) {
  if (!db) return walk.WalkFrom(nullptr, 0);
  if (bank::IsWholeBankKey(key)) walk.WalkFrom(db->SQLSelect(kMissedAllQuery), 0);
  else walk.WalkFrom(db->SQLSelect(kMissedChapterQuery, {platform::UpperASCII(key)}), 0);
}

// The missed-question blocks and the closing page both reports print: page
// titles in red, the footer text in the title's red, page numbers and block
// lines in dark grey at 10 pt, in the page's default typeface. The pages of
// blocks are titled with the report's title, or with the chapter of the
// question that opens the page.
class MissedQuestionReport {
 public:
  MissedQuestionReport(platform::PrintPage& page, const ReportForms& forms, std::optional<std::string> title)
      : page_(page), forms_(forms), layout_(page, Settings(forms, std::move(title)), PrintPageLayout::kReserveLines) {}

  // One block per row the walk goes over, from its first row.
  ReportBlocks Blocks(ListWalk& walk) {
    int blocks = 0;
    QuestionListWalk(walk, [this, &blocks](int, const ui::QuestionTexts& q) {
      block_ = q;
      ++blocks;
      Block();
    });
    if (blocks == 0) return {};
    return {blocks, choice_};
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
  // Titled `title`, or, without one, with the chapter of the block printed.
  PrintPageLayout::Settings Settings(const ReportForms& forms, std::optional<std::string> title) {
    PrintPageLayout::Settings s = PrintPageLayout::Fixed("", kRed, kDarkGrey, forms.page_field);
    s.page_form = forms.page_form;
    if (title) s.title = [title = std::move(*title)] { return title; };
    else s.title = [this] { return block_.chapter; };
    return s;
  }

  // The block of the question the walk stands on, numbered by the walk. Only
  // the question line is measured: the rest of the block lives in the
  // reserve.
  void Block() {
    const ui::QuestionTexts& q = block_;
    const std::string& letter = q.answer;
    // A letter outside A to D has no choice text: nothing of the previous
    // block's may stand in for it.
    choice_.clear();
    const std::pair<const char*, const std::string*> choices[] = {{"A", &q.a}, {"B", &q.b}, {"C", &q.c}, {"D", &q.d}};
    for (auto [name, choice] : choices) {
      if (platform::EqualsIgnoreCase(letter, name)) {
        choice_ = forms_.choice ? forms_.choice(*choice) : *choice;
        break;
      }
    }
    const std::string question = q.number + ") " + q.question;
    layout_.NewPageIfNeeded(question);
    layout_.DrawBody(question, 1);
    ui::ChoiceLines(q, 1, [this](const std::string& line, int after) { layout_.DrawBody(line, after); });
    layout_.DrawBody("You Selected--> " + q.snoop, 1);
    layout_.DrawBody("The Correct Answer--> " + letter + "  -  " + choice_, 1);
    layout_.DrawBody("Notes: " + q.notes, 2);
  }

  platform::PrintPage& page_;
  const ReportForms& forms_;
  ui::QuestionTexts block_;  // the question being printed
  std::string choice_;       // the text of its correct choice
  PrintPageLayout layout_;   // last: its title reads block_
};

// A count of the bank's questions, of one chapter's, or of a chapter's missed
// ones, as text; "0" when it cannot be read.
std::string CountOf(platform::Connection* db, const std::string& key, bool missed) {
  std::string sql = "SELECT count(*) AS N FROM Questions";
  platform::SqlParams params;
  if (missed) sql += " WHERE UPPER(X) = 'X'";
  if (!bank::IsWholeBankKey(key)) {
    sql += missed ? " And UPPER(Chapter) = ?" : " WHERE UPPER(Chapter) = ?";
    params.emplace_back(std::in_place_type<std::string>, platform::UpperASCII(key));
  }
  platform::RecordSetPtr n = db ? db->SQLSelect(sql, params) : nullptr;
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

}  // namespace

ReportBlocks PrintLastSessionReport(platform::Connection* db, ListWalk& walk, const bank::LastSession& last,
                                    const std::string& chapter, const ReportForms& forms) {
  // The report is of the last session's chapter (or "All"), whatever a
  // window drills: its size, its missed questions and their count.
  const std::string chapterTotal = CountOf(db, chapter, false), missed = CountOf(db, chapter, true);
  WalkMissedQuestions(db, walk, chapter);

  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return {};
  const std::string summary = SessionSummary(last, chapter, chapterTotal, missed, CountOf(db, bank::kWholeBank, false));
  MissedQuestionReport report(*page, forms, std::nullopt);
  ReportBlocks blocks;
  if (app::hub::ReportWithQuestions()) blocks = report.Blocks(walk);
  report.ClosingPage(summary);
  app::PrintedOrTold(*page, kReportPrinted);
  return blocks;
}

ReportBlocks PrintMissedQuestions(platform::Connection* db, ListWalk& walk, const std::string& key,
                                  const std::string& title, const ReportForms& forms) {
  WalkMissedQuestions(db, walk, key);
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return {};
  const std::string statistics = app::hub::StatisticsAsTheBankIs();
  MissedQuestionReport report(*page, forms, title);
  const ReportBlocks blocks = report.Blocks(walk);
  report.ClosingPage(statistics);
  app::PrintedOrTold(*page, kReportPrinted);
  return blocks;
}

}  // namespace printing
