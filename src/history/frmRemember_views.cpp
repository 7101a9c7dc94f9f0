// The three views in the lower right (chart, coaching, statistics text), the
// coaching texts themselves, reading them aloud, and the hand-off to a drill
// of the missed questions.

#include "contents/frmContents.h"
#include "history/coaching.h"
#include "history/frmRemember.h"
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
// copied again each time, from the figures as they stand.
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
      if (platform::EqualsIgnoreCase(txtK().Text(), "All"))
        CallTotalResultsAll();
      else
        CallTotalResultsChapter();
      break;
    case 2:
      Chart123Canvas1().SetVisible(false);
      lblGraph().SetVisible(false);
      staCount().SetText(statistics_.text);
      staCount().SetVisible(true);
      txtCoach().SetVisible(false);
      break;
    default:
      break;
  }
}

// Queued behind whatever is being spoken.
void frmRemember::cmdRead_Action(platform::PushButton&) { platform::Speak(txtCoach().Text(), false); }

// The drill takes this window's key: the chapter chosen in its table, or
// "All", also when no chapter is chosen. A running drill ends first, and the
// question window opens anew on that key; one that finds nothing says so,
// and no window shows. This window and the table of contents' selection stay
// as they are.
void frmRemember::PushButton2_Action(platform::PushButton&) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  const std::string key = txtK().Text().empty() ? std::string("All") : txtK().Text();
  frmContents().LaunchQuestionWindow(key, [](class frmMain& q) { q.cmdResume3().Push(); });
}

// ---------------------------------------------------------------- coaching

// The whole record, from the statistics for "All", the
// session total and the first rows of the averages list.
void frmRemember::CallTotalResultsAll() {
  txtCoach().SetText("");
  const figures::Statistics& st = statistics_;
  history::WholeRecord r;
  r.name = frmContents().txtEnterName().Text();
  r.sessions = txtCount3().Text();
  r.hours = st.hours;
  r.minutes = st.minutes;
  r.totalQuestions = st.totalQuestions;
  r.totalAnswered = st.totalAnswered;
  r.incorrect = st.incorrect;
  r.correct = st.correct;
  r.unanswered = st.unanswered;
  r.score = st.scoreAll;
  r.listed = txtNum().Text();
  for (int i = 0; i < List2().ListCount() && i < 5; ++i) r.weakest.emplace_back(List2().Cell(i, 1), List2().Cell(i, 2));
  txtCoach().SetText(history::WholeRecordAssessment(r));
}

// The chapter selected in the chapter table, with the statistics for it.
// With no chapter selected there is nothing to assess.
void frmRemember::CallTotalResultsChapter() {
  txtCoach().SetText("");
  const int row = List1().ListIndex();
  if (row < 0) return;
  const figures::Statistics& st = statistics_;
  history::ChapterRecord r;
  for (int c = 0; c < 12; ++c) r.row[size_t(c)] = List1().Cell(row, c);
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
