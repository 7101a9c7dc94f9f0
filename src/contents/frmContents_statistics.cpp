// The statistics of the selection (cmdGet), its score light, and the
// "Reset Stats" button that clears the question memory behind them.

#include <cstdlib>
#include <functional>
#include <typeinfo>
#include <vector>

#include "app/bank.h"
#include "app/pictures.h"
#include "contents/chapters.h"
#include "contents/frmContents.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/question_window.h"

namespace ui {

using platform::EqualsIgnoreCase;
using platform::Format;
using platform::RecordSetPtr;
using platform::SqlParams;

namespace {

// The selection's counts in one pass; a chapter's rows are found through the
// chapter index. A question counts as correctly answered when it is answered
// and not missed: the question memory can outlive the answered markers (they
// are cleared apart), and a missed question that counts as unanswered again
// must not make the correct count fall below zero. A marker matches in either
// case, as UPPER(Remember) = 'R' would; the text cast and the two letters
// cost a third of calling UPPER on every row of a large bank.
constexpr const char* kCounts =
    "SELECT count(*) AS Questions, sum(CAST(Remember AS TEXT) IN ('R', 'r')) AS Unanswered, "
    "sum(CAST(Remember AS TEXT) IN ('X', 'x')) AS Answered, "
    "sum(CAST(Remember AS TEXT) IN ('X', 'x') AND (X IS NULL OR CAST(X AS TEXT) NOT IN ('X', 'x'))) AS Correct "
    "FROM Questions";

// The whole bank's counts, the same figures counted over the counting index
// (Remember, X), which holds both columns: the bank's size as SQLite counts a
// table (page by page, not row by row), and each marker's questions as a
// range of the index. Only text and blob markers can match, since the
// columns are TEXT: text markers are the index ranges themselves, and blob
// markers, which sort after all text, are cast as the sums above cast them
// (there are none unless another program wrote them). Without the index the
// ranges are read from the table.
constexpr const char* kBankCounts =
    "SELECT Questions, Unanswered, Answered, Answered - AnsweredMissed AS Correct FROM (SELECT "
    "(SELECT count(*) FROM Questions) AS Questions, "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('R', 'r')) + "
    "(SELECT count(*) FROM Questions WHERE Remember >= x'' AND CAST(Remember AS TEXT) IN ('R', 'r')) AS Unanswered, "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x')) + "
    "(SELECT count(*) FROM Questions WHERE Remember >= x'' AND CAST(Remember AS TEXT) IN ('X', 'x')) AS Answered, "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x') AND X IN ('X', 'x')) + "
    "(SELECT count(*) FROM Questions WHERE Remember IN ('X', 'x') AND X >= x'' AND CAST(X AS TEXT) IN ('X', 'x')) + "
    "(SELECT count(*) FROM Questions WHERE Remember >= x'' AND CAST(Remember AS TEXT) IN ('X', 'x') "
    "AND CAST(X AS TEXT) IN ('X', 'x')) AS AnsweredMissed)";

std::string Count(int n) { return Format(double(n), "0"); }

int CountField(const platform::RecordSet& rs, const char* name) { return int(rs.IntField(name)); }

// The statistics of one key from its counts: the text staCount shows and
// each figure the other windows read. `shown` names the selection on the
// first line; the study time is the chapter's own, or the total for "All".
frmContents::Statistics Compose(const std::string& shown, bool all, int bankCount, int chapterCount,
                                int missedCount, int unansweredCount, int answeredCount, int correctCount,
                                const std::string& chapterHours, const std::string& chapterMinutes,
                                const std::string& totalHours, const std::string& totalMinutes) {
  frmContents::Statistics st;
  // With nothing answered there is no score.
  const std::string score = answeredCount ? Format(double(correctCount) / answeredCount * 100.0, "0") : "0";
  st.incorrect = Count(missedCount);
  st.correct = Count(correctCount);
  st.totalAnswered = Count(answeredCount);
  st.unanswered = Count(unansweredCount);
  st.totalQuestions = Count(bankCount);
  const std::string n = Count(all ? bankCount : chapterCount);
  if (!all) st.chapterQuestions = n;
  std::string text = shown + " has " + n + (n == "1" ? " question." : " questions.") + "\r\r";
  text += st.incorrect + "  Incorrectly Answered Questions.\r";
  text += st.correct + "  Correctly Answered Questions." + (all ? "\r\r" : "\r");
  text += "------------------------------------\r";
  text += st.totalAnswered + "  Total Questions Answered.\r\r";
  text += st.unanswered + " Unanswered Questions.\r\r";
  // The overall score of nothing answered is 0, never an earlier run's.
  if (answeredCount != 0) text += score + "%  From All Questions Answered\r\r";
  st.scoreAll = answeredCount != 0 ? score : "0";
  // No time stored yet is no time spent: 0 hours and 0 minutes.
  auto orZero = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
  st.hours = orZero(EqualsIgnoreCase(shown, "All") ? totalHours : chapterHours);
  st.minutes = orZero(EqualsIgnoreCase(shown, "All") ? totalMinutes : chapterMinutes);
  text += "Study Time: " + st.hours + " Hours & " + st.minutes + " Minutes\r\r";
  text += "There are " + st.totalQuestions + " Questions in Vardenmoor Drillmate Version 4.0\r\r";
  st.text = text;
  return st;
}

// A chapter's questions through the chapter's counting index when the bank
// has it (the count then reads the index alone), else the chapter index.
RecordSetPtr CountsOf(platform::Connection& db, bool all, const SqlParams& key) {
  if (all) return db.SQLSelect(kBankCounts);
  const std::string index = app::ChapterCountIndex(db);
  const std::string through = index.empty() ? "" : " INDEXED BY " + index;
  return db.SQLSelect(std::string(kCounts) + through + " WHERE UPPER(Chapter) = ?", key);
}

// A chapter's missed questions in table order. Through the chapter's counting
// index, which holds their marker, only the missed questions' rows are read.
RecordSetPtr MissedOf(platform::Connection& db, const SqlParams& key) {
  if (const std::string index = app::ChapterCountIndex(db); !index.empty())
    return db.SQLSelect(
        "SELECT Question FROM Questions INDEXED BY " + index +
            " WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid",
        key);
  return db.SQLSelect("SELECT Question FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ?", key);
}

// The whole bank's missed questions run to tens of thousands: the list reads
// them a page at a time, as the user scrolls to them, in table order, each
// page after the last question listed (through the missed questions' index
// when the bank has it, which holds them in that order).
constexpr int kMissedPage = 100;
RecordSetPtr MissedPageOfBank(platform::Connection& db, int64_t after) {
  return db.SQLSelect(
      "SELECT rowid AS Place, Question FROM Questions WHERE UPPER(X) = 'X' And rowid > ? ORDER BY rowid LIMIT ?",
      {after, int64_t(kMissedPage)});
}
RecordSetPtr MissedCountOfBank(platform::Connection& db) {
  return db.SQLSelect("SELECT count(*) AS Missed FROM Questions WHERE UPPER(X) = 'X'");
}

// Each missed question of the page, followed by an empty row; the place of
// the last one.
int64_t MissedRows(platform::RecordSet& page, std::vector<std::vector<std::string>>& rows) {
  int64_t last = 0;
  rows.reserve(rows.size() + size_t(2 * page.RecordCount()));
  for (page.MoveFirst(); !page.AtEnd(); page.MoveNext()) {
    rows.push_back({page.Field("Question")});
    rows.push_back({""});
    last = std::strtoll(page.Field("Place").c_str(), nullptr, 10);
  }
  return last;
}

}  // namespace

// Counts the selection (txtK: a chapter, or "All" for the whole bank) and
// rebuilds the statistics text, the missed-question list and the light.
// Counts are counted by SQL, the selection's in one pass; only the missed
// questions are read, for their list. Nothing is written to the bank.
// Counted again only when the selection or the bank changed.
void frmContents::cmdGet_Action(platform::PushButton&) {
  const bool all = EqualsIgnoreCase(txtK().Text(), "All");
  const std::string selection = platform::UpperASCII(txtK().Text());
  const SqlParams key = {selection};

  // A damaged bank gives no record set: the previous statistics stay rather
  // than counts of 0 that would pass for real ones.
  if (!TQS8D) return;  // the bank did not open
  // The list's first rows: a chapter's missed questions all, the whole
  // bank's their first page.
  auto readMissed = [&] { return all ? MissedPageOfBank(*TQS8D, 0) : MissedOf(*TQS8D, key); };
  // The stamp is taken before the counts are read, so that a write while
  // they are read shows as a change at the next count.
  const bool changed = platform::ChangedSince(*TQS8D, counted_.stamp);
  if (changed || counted_.key != selection || !counted_.counts) {
    counted_.counts = nullptr;
    // For "All" the selection is the bank: its count is the bank's size.
    RecordSetPtr counts = CountsOf(*TQS8D, all, key);
    RecordSetPtr bank = all ? counts : BankCount();
    // A hub going behind the question window counts its missed questions
    // through their index and reads them when it shows again.
    RecordSetPtr missed =
        !listLater_ ? readMissed()
        : all       ? MissedCountOfBank(*TQS8D)
                    : TQS8D->SQLSelect(
                          "SELECT count(*) AS Missed FROM Questions WHERE UPPER(X) = 'X' And UPPER(Chapter) = ?", key);
    // The whole bank's are counted apart from the page listed.
    RecordSetPtr allMissed = !all ? nullptr : listLater_ ? missed : MissedCountOfBank(*TQS8D);
    if (!bank || !counts || !missed || (all && !allMissed)) return;
    counted_ = {selection, counted_.stamp, counts, bank, missed, allMissed, nullptr, 0, listLater_};
  } else if (counted_.missedOnlyCounted && !listLater_) {
    // The bank is as it was when they were counted.
    RecordSetPtr missed = readMissed();
    if (!missed) return;
    counted_.missed = missed;
    counted_.missedOnlyCounted = false;
  }
  const RecordSetPtr counts = counted_.counts, bank = counted_.bank, missed = counted_.missed;

  int missedCount = 0;
  if (counted_.missedOnlyCounted) {
    missedCount = CountField(*missed, "Missed");
    rs = nullptr;
  } else {
    // Each missed question, followed by an empty row.
    rs = missed;
    missedCount = all ? CountField(*counted_.allMissed, "Missed") : rs->RecordCount();
    if (counted_.listed != missed || counted_.listRevision != List2().Revision()) {
      // Emptied and refilled as one change: rows that stay are not drawn again.
      std::vector<std::vector<std::string>> rows;
      const int64_t last = MissedRows(*rs, rows);
      List2().HoldRows();
      List2().DeleteAllRows();
      List2().AddRows(rows);
      List2().ReleaseRows();
      if (all && rs->RecordCount() == kMissedPage) List2().SetMoreRows(MissedListedAfter(last));
      counted_.listed = missed;
      counted_.listRevision = List2().Revision();
    }
    rs->MoveLast();
    rs->MoveNext();  // past the last, as after listing them
  }

  // The study time: the chapter's as last loaded, or the total for "All".
  GetTotalTime();
  const Statistics st =
      Compose(txtChapter().Text(), all, CountField(*bank, "Questions"), CountField(*counts, "Questions"), missedCount,
              CountField(*counts, "Unanswered"), CountField(*counts, "Answered"), CountField(*counts, "Correct"),
              txtHours().Text(), txtMinutes().Text(), txtTotalHours().Text(), txtTotalMinutes().Text());
  txtCC().SetText(st.totalAnswered);
  // With nothing answered there is no score; nothing reads txtXX then.
  txtXX().SetText(st.scoreAll);
  txtTC().SetText(st.correct);
  txtN().SetText(st.incorrect);
  txtE().SetText(txtCC().Text());
  if (!all) txtDQuestionsChapter().SetText(st.chapterQuestions);
  txtDIncorrect().SetText(st.incorrect);
  txtDCorrect().SetText(st.correct);
  txtDTotalAnswered().SetText(st.totalAnswered);
  txtUn().SetText(st.unanswered);
  txtDUnanswered().SetText(st.unanswered);
  txtDScoreAll().SetText(st.scoreAll);
  txtDHours().SetText(st.hours);
  txtDMinutes().SetText(st.minutes);
  txtDTotalQuestions().SetText(st.totalQuestions);
  staCount().SetText(st.text);

  ScoreLight();
}

// The next page of the whole bank's missed questions, after the question
// at `place`. The list still shows the missed questions counted when the
// rows come from this list's own filling.
std::function<bool()> frmContents::MissedListedAfter(int64_t place) {
  return [this, place] {
    RecordSetPtr page = TQS8D ? MissedPageOfBank(*TQS8D, place) : nullptr;
    if (!page) return false;
    std::vector<std::vector<std::string>> rows;
    const int64_t last = MissedRows(*page, rows);
    const bool ours = counted_.listRevision == List2().Revision();
    List2().AddRows(rows);
    if (ours) counted_.listRevision = List2().Revision();
    if (page->RecordCount() < kMissedPage) return false;
    List2().SetMoreRows(MissedListedAfter(last));
    return true;
  };
}

// The missed questions counted while the hub went behind the question window
// are read and listed before it is painted again.
void frmContents::ListMissedQuestionsIfShown() {
  if (counted_.missedOnlyCounted && Visible()) cmdGet().Push();
}

void frmContents::Event_Shown() { ListMissedQuestionsIfShown(); }

// The bank's size stays while the bank does, whatever is chosen; it is
// counted over a whole index, whose pages are read once for it (and not
// kept in the cache). The stamp is taken before the count is read.
RecordSetPtr frmContents::BankCount() {
  if (platform::ChangedSince(*TQS8D, bankCount_.stamp) || !bankCount_.count)
    bankCount_.count = TQS8D->SQLSelectPassing("SELECT count(*) AS Questions FROM Questions");
  return bankCount_.count;
}

// Kept for the key last asked, and read again only when the bank may have
// changed since (a write through any connection, in this process or another).
frmContents::Statistics frmContents::StatisticsOf(const std::string& key) {
  const bool all = EqualsIgnoreCase(key, "All");
  const SqlParams upper = {platform::UpperASCII(key)};
  if (!TQS8D) return {};
  // The stamp is taken before the counts are read, as for the hub's own.
  const bool changed = platform::ChangedSince(*TQS8D, statisticsKept_.stamp);
  if (!changed && statisticsKept_.valid && statisticsKept_.key == key) return statisticsKept_.statistics;
  statisticsKept_.valid = false;
  RecordSetPtr counts = CountsOf(*TQS8D, all, upper);
  RecordSetPtr bank = all ? counts : BankCount();
  RecordSetPtr missed =
      TQS8D->SQLSelect(all ? "SELECT count(*) AS Missed FROM Questions WHERE UPPER(X) = 'X'"
                           : "SELECT count(*) AS Missed FROM Questions WHERE UPPER(X) = 'X' And UPPER(Chapter) = ?",
                       all ? SqlParams{} : upper);
  RecordSetPtr chapter =
      TQS8D->SQLSelect("SELECT Hours, Minutes FROM Chapters WHERE UPPER(Chapter) = ? LIMIT 1", upper);
  if (!counts || !bank || !missed || !chapter) return {};
  std::string totalHours, totalMinutes;
  StudyTimeTotal(totalHours, totalMinutes, nullptr, nullptr);
  statisticsKept_.statistics =
      Compose(key, all, CountField(*bank, "Questions"), CountField(*counts, "Questions"),
              CountField(*missed, "Missed"), CountField(*counts, "Unanswered"), CountField(*counts, "Answered"),
              CountField(*counts, "Correct"), platform::StoredFigure(chapter->Field("Hours")),
              platform::StoredFigure(chapter->Field("Minutes")), totalHours, totalMinutes);
  statisticsKept_.key = key;
  statisticsKept_.valid = true;
  return statisticsKept_.statistics;
}

// Green above 80, yellow from 70 to 80, red below 70, blue while nothing in
// scope is answered.
void frmContents::ScoreLight() {
  const double s = platform::Val(txtDScoreAll().Text());
  platform::PicturePtr light;
  if (s > 80)
    light = app::green_glass();
  else if (s >= 70)
    light = app::yellow_glass();
  else
    light = app::red_glass();
  if (txtCC().Text() == "0") light = app::blue_glass();
  Light1().SetSourcePicture(light);
  Light1().Refresh();
}

// Clears the question memory (X) and the answered marks (Remember) of the
// selection after asking, all rows or none: a failed write changes nothing.
// Whatever the answer, an open question window is closed (the marks its list
// holds would be out of date), a running session ending as "Exit" ends it,
// and the statistics are recomputed for the selection the user had. Unsaved
// typing in the editor is asked about first: a save that fails keeps it on
// screen, and nothing is reset or closed.
void frmContents::cmdReset_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  const std::string why =
      "\r\rThe Question Memory remembers all the questions you incorrectly answered and displays the statitics on "
      "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
  const bool all = EqualsIgnoreCase(txtK().Text(), "All");
  const std::string question = all ? "Are you sure you want to delete the Question Memory For The Entire Database? "
                                   : "Are you sure you want to delete the Question Memory For This Chapter? ";
  if (TQS8D && platform::AskYesNo(question + why)) {
    SetMouseCursor(1);
    const chapters::Result cleared = chapters::ClearQuestionMemory(TQS8D, all ? std::string("All") : txtK().Text());
    if (cleared.outcome == chapters::Outcome::Failed) app::Saved(false, TQS8D, "The question memory");
    SetMouseCursor(0);
  }
  // Only a window that is open is closed; none is built for it. A shown one
  // ends its session now, the time the question stood open included; one
  // built hidden holds none and records nothing. The selection stays the user's.
  CloseQuestionWindow();
  cmdGet().Push();
}

}  // namespace ui
