// Drilling down into one chapter: a click in the chapter table lists the
// chapter's last sessions and charts them, refreshes its statistics and its
// totals, and rewrites the headline and the coaching for it.

#include "app/settings.h"
#include "bank/keys.h"
#include "bank/questions.h"
#include "history/frmRemember.h"
#include "bank/score_history.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace ui {

namespace {

const std::string& Name() { return app::User().name; }

}  // namespace

void frmRemember::List1_Change(platform::ListBox&) {
  platform::Speak(" ", true);
  txtCount3().SetText("");
  cmdClearChapter().SetEnabled(true);
  lblName().SetText("This table shows the testing results for the last 10 sessions for the currently displayed chapter.");
  txtK().SetText(List1().Text());
  if (txtK().Text().empty()) return;

  // A chapter row gone meanwhile (renamed or deleted elsewhere) has no high score.
  rs = bank::ChapterRow(TQS8D, txtK().Text());
  txtHighScore().SetText(rs ? platform::StoredFigure(rs->Field("Line")) : "");
  cmdGetChapter().Push();
  // The chapter's row, built when the table was, shows the figures of the
  // sessions just listed and charted: its number of sessions, the coaching
  // that reads the row and the session list describe the same sessions, also
  // after a drill since or a chapter deleted meanwhile. The fields of the
  // two upper bands keep what they held.
  const int row = List1().ListIndex();
  List1().SetCell(row, 2, txtHighScore().Text());
  if (const std::shared_ptr<const bank::history::ChapterSessions> s = SessionsOfKey()) {
    ShowFigures(row, bank::history::FiguresOf(*s), 3);
    // The working fields as the walks over the sessions leave them: the
    // last of the five newest looked at, with the newest one's score.
    if (!s->newest.empty()) {
      ShowSession(*bank::history::RecentAverage(*s, 5).last);
      txtScore().SetText(s->newest.front().score);
    }
  }
  // The coaching reads the totals that this refresh has the table of contents compute.
  cmdGetStuff().Push();
  CallTotalResultsChapter();
  txtCount3().SetText(List1().Cell(row, 11));
}

// The chapter's ten newest sessions at most, numbered 1 for the newest and
// sorted so that the newest stands last; the chart follows the list.
void frmRemember::cmdGetChapter_Action(platform::PushButton&) {
  List2().SetHeading(3, "Date");
  List2().SetHeading(2, "Score");
  List2().DeleteAllRows();
  const std::shared_ptr<const bank::history::ChapterSessions> s = SessionsOfKey();
  if (!s) return;
  txtCount2().SetText(platform::Str(int64_t(s->Count())));
  // A chapter listed without sessions has nothing to list or chart.
  if (s->newest.empty()) {
    lblGraph().SetText("No Results To Graph " + Name());
    cmdGraph1().Push();
    return;
  }
  for (int k = 1; k <= int(s->newest.size()); ++k) {
    const bank::history::Session& session = s->newest[size_t(k - 1)];
    const std::string prefix =
        k == 1 ? "Only Session For Chapter " : "Last " + platform::Str(k) + " Sessions For Chapter ";
    lblGraph().SetText(prefix + txtK().Text() + " For  " + Name());
    txtChapter().SetText(session.chapter);
    txtDate().SetText(session.date);
    txtScore().SetText(platform::StoredFigure(session.score));
    txtNum().SetText(platform::Str(k));
    List2().AddRow(txtNum().Text());
    const int r = List2().LastIndex();
    List2().SetCell(r, 1, txtChapter().Text());
    List2().SetCell(r, 2, txtScore().Text());
    List2().SetCell(r, 3, txtDate().Text());
    CallSort();
  }
  cmdGraph1().Push();
}

// The chosen chapter's totals, and the headline.
void frmRemember::cmdGetStuff_Action(platform::PushButton&) {
  wholeBankDue_ = false;
  RefreshContentsStatistics(txtK().Text());
  lblTitle().SetText("Chapter Results - " + txtK().Text() + " For " + Name() + Period(true));
}

// The whole bank's totals. Nothing pushes it.
void frmRemember::PushButton1_Action(platform::PushButton&) { RefreshContentsStatistics(bank::kWholeBank); }

}  // namespace ui
