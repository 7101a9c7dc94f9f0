// The statistics of the selection (cmdGet), its score light, and the
// "Reset Stats" button that clears the question memory behind them.

#include <typeinfo>
#include <vector>

#include "app/bank.h"
#include "app/pictures.h"
#include "contents/frmContents.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"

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

// The whole bank's counts, the same sums over the bank's few distinct pairs
// of markers: one grouped pass over the counting index (Remember, X), which
// holds both columns, instead of every row's page. Without the index the
// pairs are grouped from the table, which costs no more than the sums did.
constexpr const char* kBankCounts =
    "SELECT sum(n) AS Questions, sum((CAST(Remember AS TEXT) IN ('R', 'r')) * n) AS Unanswered, "
    "sum((CAST(Remember AS TEXT) IN ('X', 'x')) * n) AS Answered, "
    "sum((CAST(Remember AS TEXT) IN ('X', 'x') AND (X IS NULL OR CAST(X AS TEXT) NOT IN ('X', 'x'))) * n) AS Correct "
    "FROM (SELECT Remember, X, count(*) AS n FROM Questions GROUP BY Remember, X)";

std::string Count(int n) { return Format(double(n), "0"); }

int CountField(const platform::RecordSet& rs, const char* name) { return int(rs.IntField(name)); }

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
  // The stamp is taken before the counts are read, so that a write while
  // they are read shows as a change at the next count.
  const bool changed = platform::ChangedSince(*TQS8D, counted_.stamp);
  if (changed || counted_.key != selection || !counted_.counts) {
    counted_.counts = nullptr;
    // For "All" the selection is the bank: its count is the bank's size.
    RecordSetPtr counts = all ? TQS8D->SQLSelect(kBankCounts)
                              : TQS8D->SQLSelect(std::string(kCounts) + " WHERE UPPER(Chapter) = ?", key);
    RecordSetPtr bank = all ? counts : TQS8D->SQLSelect("SELECT count(*) AS Questions FROM Questions");
    RecordSetPtr missed =
        all ? TQS8D->SQLSelect("SELECT Question FROM Questions WHERE UPPER(X) = 'X'  ")
            : TQS8D->SQLSelect("SELECT Question FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ?", key);
    if (!bank || !counts || !missed) return;
    counted_ = {selection, counted_.stamp, counts, bank, missed, nullptr, 0};
  }
  const RecordSetPtr counts = counted_.counts, bank = counted_.bank, missed = counted_.missed;

  const int bankCount = CountField(*bank, "Questions");
  const int chapterCount = CountField(*counts, "Questions");

  // Each missed question, followed by an empty row.
  rs = missed;
  const int missedCount = rs->RecordCount();
  if (counted_.listed != missed || counted_.listRevision != List2().Revision()) {
    List2().DeleteAllRows();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(size_t(2 * missedCount));
    for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
      rows.push_back({rs->Field("Question")});
      rows.push_back({""});
    }
    List2().AddRows(rows);
    counted_.listed = missed;
    counted_.listRevision = List2().Revision();
  }
  rs->MoveLast();
  rs->MoveNext();  // past the last, as after listing them

  const int unansweredCount = CountField(*counts, "Unanswered");
  const int answeredCount = CountField(*counts, "Answered");
  const int correctCount = CountField(*counts, "Correct");
  txtCC().SetText(Count(answeredCount));
  // With nothing answered there is no score; nothing reads txtXX then.
  txtXX().SetText(answeredCount ? Format(double(correctCount) / answeredCount * 100.0, "0") : "0");
  txtTC().SetText(Count(correctCount));
  txtN().SetText(Count(missedCount));
  txtE().SetText(txtCC().Text());

  const std::string n = Count(all ? bankCount : chapterCount);
  std::string text = txtChapter().Text() + " has " + n + (n == "1" ? " question." : " questions.") + "\r\r";
  if (!all) txtDQuestionsChapter().SetText(n);
  text += txtN().Text() + "  Incorrectly Answered Questions.\r";
  txtDIncorrect().SetText(txtN().Text());
  text += txtTC().Text() + "  Correctly Answered Questions." + (all ? "\r\r" : "\r");
  txtDCorrect().SetText(txtTC().Text());
  text += "------------------------------------\r";
  text += txtCC().Text() + "  Total Questions Answered.\r\r";
  txtDTotalAnswered().SetText(txtCC().Text());
  text += Count(unansweredCount) + " Unanswered Questions.\r\r";
  txtUn().SetText(Count(unansweredCount));
  txtDUnanswered().SetText(Count(unansweredCount));
  // The overall score of nothing answered is 0, never an earlier run's.
  if (answeredCount != 0) text += txtXX().Text() + "%  From All Questions Answered\r\r";
  txtDScoreAll().SetText(answeredCount != 0 ? txtXX().Text() : "0");

  // The study time: the chapter's as last loaded, or the total for "All".
  GetTotalTime();
  const bool allShown = EqualsIgnoreCase(txtChapter().Text(), "All");
  // No time stored yet is no time spent: 0 hours and 0 minutes.
  auto shown = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
  const std::string hours = shown(allShown ? txtTotalHours().Text() : txtHours().Text());
  const std::string minutes = shown(allShown ? txtTotalMinutes().Text() : txtMinutes().Text());
  text += "Study Time: " + hours + " Hours & " + minutes + " Minutes\r\r";
  txtDHours().SetText(hours);
  txtDMinutes().SetText(minutes);
  text += "There are " + Count(bankCount) + " Questions in Vardenmoor Drillmate Version 4.0\r\r";
  txtDTotalQuestions().SetText(Count(bankCount));
  staCount().SetText(text);

  ScoreLight();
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
// selection after asking, all rows or none: a failed write rolls back the
// rows already reset. Whatever the answer, an open question window is closed,
// a running session ending as "Exit" ends it, and the statistics are
// recomputed for the selection the user had.
void frmContents::cmdReset_Action(platform::PushButton&) {
  const std::string why =
      "\r\rThe Question Memory remembers all the questions you incorrectly answered and displays the statitics on "
      "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
  const bool all = EqualsIgnoreCase(txtK().Text(), "All");
  const std::string question = all ? "Are you sure you want to delete the Question Memory For The Entire Database? "
                                   : "Are you sure you want to delete the Question Memory For This Chapter? ";
  if (TQS8D && platform::AskYesNo(question + why)) {
    SetMouseCursor(1);
    rs = all ? TQS8D->SQLSelect("SELECT * FROM Questions")
             : TQS8D->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?",
                                {platform::UpperASCII(txtK().Text())});
    if (rs) {
      bool done = TQS8D->SQLExecute("BEGIN");
      for (rs->MoveFirst(); done && !rs->AtEnd(); rs->MoveNext()) {
        rs->Edit();
        rs->SetField("X", "");
        rs->SetField("Remember", "R");
        done = rs->Update();
      }
      if (done) done = TQS8D->Commit();
      if (!done) {
        app::Saved(false, TQS8D, "The question memory");  // told before the rollback clears the reason
        TQS8D->Rollback();
      }
      rs->MoveFirst();
    }
    SetMouseCursor(0);
  }
  // Only a window that is open is closed; none is built for it. A shown one
  // ends its session now, the time the question stood open included; one
  // built hidden holds none and records nothing. The selection stays the user's.
  CloseQuestionWindow();
  cmdGet().Push();
}

}  // namespace ui
