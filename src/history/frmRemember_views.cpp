// The three views in the lower right (chart, coaching, statistics text), the
// coaching texts themselves, reading them aloud, and the hand-off to a drill
// of the missed questions.

#include "app/settings.h"
#include "app/hub.h"
#include "bank/keys.h"
#include "history/coaching.h"
#include "history/frmRemember.h"
#include "bank/score_history.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/question_window.h"

namespace ui {

void frmRemember::Seg1_Open(platform::SegmentedControl& seg) { seg.SetSelected(0); }

void frmRemember::ShowFor(const std::string& name) {
  txtTitle().SetText("Lowest Scored Chapters For " + name);
  Show();
}

// Every choice runs in full: the coaching is rebuilt and the statistics text
// read again each time, from the figures as the bank holds them now (a drill
// or a reset since the last refresh changed them). Read through the kept
// figures, a choice costs no query while nothing was written.
void frmRemember::Seg1_Action(platform::SegmentedControl&, platform::EventArgs& a) {
  switch (a.row) {
    case 0:
      Chart123Canvas1().SetVisible(true);
      lblGraph().SetVisible(true);
      staCount().SetVisible(false);
      txtCoach().SetVisible(false);
      break;
    case 1:
      Chart123Canvas1().SetVisible(false);
      staCount().SetVisible(false);
      txtCoach().SetVisible(true);
      lblGraph().SetVisible(false);
      if (bank::IsWholeBankKey(txtK().Text()))
        CallTotalResultsAll();
      else
        CallTotalResultsChapter();
      break;
    case 2:
      Chart123Canvas1().SetVisible(false);
      lblGraph().SetVisible(false);
      RefreshContentsStatistics(KeyShown());
      staCount().SetVisible(true);
      txtCoach().SetVisible(false);
      break;
    default:
      break;
  }
}

// Queued behind whatever is being spoken. The whole record's assessment
// still to come after the opening is made first.
void frmRemember::cmdRead_Action(platform::PushButton&) {
  if (wholeBankDue_ && bank::IsWholeBankKey(KeyShown())) CallTotalResultsAll();
  platform::Speak(txtCoach().Text(), false);
}

// The drill takes this window's key: the chapter chosen in its table, or
// "All", also when no chapter is chosen. A running drill ends first, and the
// question window opens anew on that key; one that finds nothing says so,
// and no window shows. This window and the table of contents' selection stay
// as they are.
void frmRemember::PushButton2_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  // A chapter row named after the whole bank is not drilled: its rename is
  // offered in the table of contents.
  if (List1().ListIndex() >= 0 && txtK().Text() == List1().Text() && app::hub::RefuseChapterNamedAll(txtK().Text()))
    return;
  const std::string key = txtK().Text().empty() ? std::string(bank::kWholeBank) : txtK().Text();
  app::hub::LaunchQuestionWindow(key, [](class frmMain& q) { q.DrillMissed(); });
}

// ---------------------------------------------------------------- coaching

std::string frmRemember::KeyShown() { return txtK().Text().empty() ? std::string(bank::kWholeBank) : txtK().Text(); }

// The whole record: the statistics for "All", and the chapters listed with
// their sessions, the weakest first, as the bank holds them now (not as the
// lists show them: the averages list may show a chapter's sessions).
void frmRemember::CallTotalResultsAll() {
  txtCoach().SetText("");
  RefreshContentsStatistics(bank::kWholeBank);
  const bank::figures::Statistics& st = statistics_;
  const std::shared_ptr<const bank::history::Overview> overview = OpenConnection() ? bank::history::OverviewOf(*TQS8D) : nullptr;
  const bool listed = overview && !overview->weakestFirst.empty();
  history::WholeRecord r;
  r.name = app::User().name;
  // With no chapter listed the record has no session total, as the overview
  // shows none.
  r.sessions = listed ? platform::Format(double(overview->sessions), "0") : std::string();
  r.hours = st.hours;
  r.minutes = st.minutes;
  r.totalQuestions = st.totalQuestions;
  r.totalAnswered = st.totalAnswered;
  r.incorrect = st.incorrect;
  r.correct = st.correct;
  r.unanswered = st.unanswered;
  r.score = st.scoreAll;
  r.listed = listed ? platform::Format(double(overview->weakestFirst.size()), "0") : txtNum().Text();
  if (listed)
    for (size_t i = 0; i < overview->weakestFirst.size() && i < 5; ++i)
      r.weakest.emplace_back(overview->weakestFirst[i].name,
                             platform::Format(double(overview->weakestFirst[i].average), "0"));
  txtCoach().SetText(history::WholeRecordAssessment(r));
}

// The chapter selected in the chapter table, with its statistics, its high
// score and the figures of its sessions as the bank holds them now. With no
// chapter selected there is nothing to assess.
void frmRemember::CallTotalResultsChapter() {
  txtCoach().SetText("");
  const int row = List1().ListIndex();
  if (row < 0 || !OpenConnection()) return;
  RefreshContentsStatistics(KeyShown());
  const bank::figures::Statistics& st = statistics_;
  history::ChapterRecord r;
  r.row[0] = List1().Cell(row, 0);
  // A chapter row gone meanwhile (renamed or deleted elsewhere) has no high score.
  platform::RecordSetPtr chapter =
      TQS8D->SQLSelect("SELECT Line FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1",
                       {platform::UpperASCII(txtK().Text())});
  r.row[2] = chapter ? platform::StoredFigure(chapter->Field("Line")) : "";
  if (const std::shared_ptr<const bank::history::ChapterSessions> s = SessionsOfKey()) {
    const bank::history::ChapterFigures f = bank::history::FiguresOf(*s);
    const int64_t values[] = {f.low, f.last10, f.last5, f.average};
    const size_t columns[] = {1, 3, 4, 5};
    for (size_t i = 0; i < 4; ++i) r.row[columns[i]] = platform::Format(double(values[i]), "0");
    for (size_t b = 0; b < f.bands.size(); ++b) r.row[6 + b] = platform::Format(double(f.bands[b]), "0");
    r.row[11] = platform::Format(double(f.sessions), "0");
  }
  r.hours = st.hours;
  r.minutes = st.minutes;
  r.questions = st.chapterQuestions;
  r.answered = st.totalAnswered;
  r.incorrect = st.incorrect;
  r.correct = st.correct;
  r.unanswered = st.unanswered;
  r.score = st.scoreAll;
  history::ChapterAssessment a = history::ChapterAssessmentOf(r);
  if (!a.trend.empty()) txtX().SetText(a.trend);
  txtCoach().SetText(a.text);
}

}  // namespace ui
