// Drilling down into one chapter: a click in the chapter table lists the
// chapter's last sessions and charts them, refreshes its statistics and its
// totals, and rewrites the headline and the coaching for it.

#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace ui {

namespace {

std::string Digits(int64_t n) { return platform::Format(double(n), "0"); }
std::string Name() { return frmContents().txtEnterName().Text(); }

}  // namespace

void frmRemember::List1_Change(platform::ListBox&) {
  platform::Speak(" ", true);
  txtCount3().SetText("");
  cmdClearChapter().SetEnabled(true);
  lblName().SetText("This table shows the testing results for the last 10 sessions for the currently displayed chapter.");
  txtK().SetText(List1().Text());
  if (txtK().Text().empty()) return;

  // The chapter's sessions are read once for all its figures.
  struct Sharing {
    class frmRemember& w;
    explicit Sharing(class frmRemember& window) : w(window) { w.sharing_ = true; }
    ~Sharing() {
      w.sharing_ = false;
      w.single_.reset();
    }
  } sharing(*this);
  // A chapter row gone meanwhile (renamed or deleted elsewhere) has no high score.
  rs = TQS8D->SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = ?", {platform::UpperASCII(txtK().Text())});
  txtHighScore().SetText(rs ? platform::StoredFigure(rs->Field("Line")) : "");
  cmdGetChapter().Push();
  CalculateAverage();
  GetLowScore();
  Average10();
  Average5();
  Calculate70();
  Calculate50();
  Over80();
  // The chapter's row, built when the table was, is read again from the
  // sessions just listed and charted: its number of sessions, the coaching
  // that reads the row and the session list describe the same sessions, also
  // after a drill since or a chapter deleted meanwhile.
  const int row = List1().ListIndex();
  const std::pair<int, platform::TextField*> cells[] = {
      {1, &txtLowScore()},    {2, &txtHighScore()}, {3, &txtLast10()},  {4, &txtLast5()},
      {5, &txtAllSessions()}, {6, &txtUnder50()},   {7, &txtUnder70()}, {8, &txtOver80()},
      {11, &txtCount2()}};
  for (auto [column, field] : cells) List1().SetCell(row, column, field->Text());
  // The two upper bands, without their fields, which keep what they held.
  if (const ChapterRecord* r = ChapterSessions()) {
    List1().SetCell(row, 9, Digits(BandCount(*r, 80, 99)));
    List1().SetCell(row, 10, Digits(BandCount(*r, 100, 100)));
  }
  // The coaching reads the totals that this refresh has the table of contents compute.
  cmdGetStuff().Push();
  CallTotalResultsChapter();
  txtCount3().SetText(List1().Cell(row, 11));
}

// The chapter's ten newest sessions at most, numbered 1 for the newest and
// sorted so that the newest stands last; the chart follows the list.
void frmRemember::cmdGetChapter_Action(platform::PushButton&) {
  SSS = 0;
  List2().SetHeading(3, "Date");
  List2().SetHeading(2, "Score");
  List2().DeleteAllRows();
  rm = SelectSessions(platform::UpperASCII(txtK().Text()));
  if (!rm) return;
  txtCount2().SetText(Digits(rm->RecordCount()));
  // A chapter listed without sessions has nothing to list or chart.
  if (rm->RecordCount() == 0) {
    lblGraph().SetText("No Results To Graph " + Name());
    cmdGraph1().Push();
    return;
  }
  rm->MoveLast();
  for (int k = 1; k <= 10; ++k) {
    if (k > 1) rm->MovePrevious();
    const std::string prefix = k == 1 ? "Only Session For Chapter " : "Last " + Digits(k) + " Sessions For Chapter ";
    lblGraph().SetText(prefix + txtK().Text() + " For  " + Name());
    txtChapter().SetText(rm->Field("Chapter"));
    txtDate().SetText(rm->Field("Date"));
    txtScore().SetText(platform::StoredFigure(rm->Field("Score")));
    txtNum().SetText(Digits(k));
    List2().AddRow(txtNum().Text());
    const int row = List2().LastIndex();
    List2().SetCell(row, 1, txtChapter().Text());
    List2().SetCell(row, 2, txtScore().Text());
    List2().SetCell(row, 3, txtDate().Text());
    CallSort();
    if (txtCount2().Text() == Digits(k)) break;
  }
  cmdGraph1().Push();
}

// The chosen chapter's totals, and the headline.
void frmRemember::cmdGetStuff_Action(platform::PushButton&) {
  RefreshContentsStatistics(txtK().Text());
  lblTitle().SetText("Chapter Results - " + txtK().Text() + " For " + Name() + Period(true));
}

// The whole bank's totals. Nothing pushes it.
void frmRemember::PushButton1_Action(platform::PushButton&) { RefreshContentsStatistics("All"); }

}  // namespace ui
