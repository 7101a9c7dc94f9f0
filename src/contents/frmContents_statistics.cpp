// The statistics of the selection (cmdGet), its score light, and the
// "Reset Stats" button that clears the question memory behind them.

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "app/bank_file.h"
#include "app/chapter_change.h"
#include "app/pictures.h"
#include "bank/figures.h"
#include "bank/keys.h"
#include "bank/last_session.h"
#include "bank/statistics.h"
#include "contents/frmContents.h"
#include "platform/idle.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/question_window.h"

namespace ui {

using platform::EqualsIgnoreCase;

namespace {

// Each missed question, followed by an empty row.
void MissedRows(const bank::figures::MissedQuestions& missed, std::vector<std::vector<std::string>>& rows,
                std::vector<std::string>& ids, std::vector<std::optional<int64_t>>& rowids) {
  rows.reserve(rows.size() + 2 * missed.questions.size());
  ids.reserve(ids.size() + 2 * missed.questions.size());
  rowids.reserve(rowids.size() + 2 * missed.questions.size());
  for (size_t i = 0; i < missed.questions.size(); ++i) {
    rows.push_back({missed.questions[i]});
    rows.push_back({""});
    ids.push_back(i < missed.ids.size() ? missed.ids[i] : std::string());
    ids.push_back("");
    rowids.push_back(i < missed.rows.size() ? std::optional<int64_t>(missed.rows[i]) : std::nullopt);
    rowids.push_back(std::nullopt);
  }
}

}  // namespace

// A large bank takes most of the opening's time counting: read while the
// splash stands idle, the counts wait kept on the connection until nothing
// changes the bank in between (bank/kept.h).
platform::ConnectionPtr OpenBankForContents(std::string& key) {
  key.clear();
  platform::ConnectionPtr db = app::OpenBankAhead();
  if (!db) return nullptr;
  const std::optional<bank::LastSession> last = bank::ReadLastSession(*db);
  if (last) key = last->chapter;
  return db;
}

bool CountForContents(platform::Connection& db, const std::string& key) {
  return key.empty() || bank::figures::ReadNextFigureOf(db, key);
}

// Shows the figures of the selection (txtK: a chapter, or "All" for the whole
// bank): the statistics text and fields, the missed-question list and the
// light. They are computed over the bank (bank/figures.h) and kept until
// the bank changes. Nothing is written to the bank.
void frmContents::cmdGet_Action(platform::PushButton&) { ShowStatistics(); }

void frmContents::ShowStatistics(bool now) {
  const bool all = bank::IsWholeBankKey(txtK().Text());
  if (!TQS8D) return;  // the bank did not open
  // On a bank without the program's indexes every figure not kept yet is a
  // pass over all its rows: as the window opens (a Launch), and after a
  // click that chose another chapter, the window is shown first, and its
  // figures follow, a piece at a time once it is painted, input first. A
  // reader of the figures shown (`now`) waits for them.
  if (!now && (opening_ || bank::figures::ReadsEveryRow(*TQS8D, txtK().Text())) && !FiguresReadForFirstFrame())
    return ShowStatisticsWhenRead();
  statisticsDue_ = false;
  CountEveryChapterWhenIdle();
  // While "Load All" puts the question window in front of the hub, the
  // missed questions are counted but not read: the hub reads and lists them
  // when it shows again (Event_Shown), or at once if it stays in front.
  const std::optional<bank::figures::Figures> f = bank::figures::FiguresOf(*TQS8D, txtK().Text(), !listLater_);
  // A damaged bank gives no figures: the previous statistics stay rather
  // than counts of 0 that would pass for real ones.
  if (!f) return;
  missedUnlisted_ = !f->missed;
  // The list is filled again only when it no longer shows the missed
  // questions counted: emptied and refilled as one change, so that rows that
  // stay are not drawn again.
  if (f->missed && (listed_.missed != f->missed || listed_.revision != List2().Revision())) {
    std::vector<std::vector<std::string>> rows;
    missedIds_.clear();
    missedRows_.clear();
    MissedRows(*f->missed, rows, missedIds_, missedRows_);
    List2().HoldRows();
    List2().DeleteAllRows();
    List2().AddRows(rows);
    List2().ReleaseRows();
    // A list filled anew shows its first rows: one left scrolled to its end
    // would not move when the user scrolls down, and its next page would
    // never be read.
    List2().ScrollToRow(0);
    if (f->missed->questions.size() == size_t(bank::figures::kMissedPage))
      List2().SetMoreRows(MissedListedAfter(txtK().Text(), f->missed->last));
    listed_ = {f->missed, List2().Revision()};
  }

  // The study time: the chapter's as last loaded, or the total for "All".
  GetTotalTime();
  const bank::figures::Statistics st = bank::figures::Compose(txtChapter().Text(), all, f->counts, txtHours().Text(),
                                                  txtMinutes().Text(), txtTotalHours().Text(), txtTotalMinutes().Text());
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

// As the window opens, the figures the work ahead (the splash's) left to
// read are read a piece at a time while its first frame can wait for them,
// a few milliseconds; the rest follow that frame (ShowStatisticsWhenRead),
// from the piece where they stopped. On a bank without the program's indexes
// none is read before the frame, as the window opens or after a click: each
// is a pass over the whole table. False when some are left.
// Why this way: docs/speed.md, "Every piece of work ahead of the user bounded, with the indexes too".
bool frmContents::FiguresReadForFirstFrame() {
  const std::string key = txtK().Text();
  if (bank::figures::ReadsEveryRow(*TQS8D, key)) return false;
  // Counted in the thread's processor time: the work done before the first
  // frame is the same whatever else the machine runs, so a small bank's
  // figures are always in it.
  const auto end = platform::ThreadTime() + std::chrono::milliseconds(bank::figures::kFirstFrameMs);
  while (!bank::figures::ReadNextFigureOf(*TQS8D, key, true))
    if (platform::ThreadTime() >= end) return false;
  return true;
}

// Why this way: docs/speed.md, "A click on the splash's first frame: the backdrop decoded on a thread, the bank's size over the smallest index, and a bank without indexes shown first".
void frmContents::ShowStatisticsWhenRead() {
  // Nothing stands in their place meanwhile (the label's design text is no
  // figure, and an earlier chapter's figures and missed questions are not
  // this one's).
  staCount().SetText("");
  if (listed_.missed || List2().ListCount() > 0) {
    List2().DeleteAllRows();
    missedIds_.clear();
    missedRows_.clear();
    listed_ = {};
  }
  // Pieces under way follow the selection: the one chosen last is read first.
  if (statisticsDue_) return;
  statisticsDue_ = true;
  platform::Soon(*this, [this] {
    // Shown meanwhile (a handler that needed them).
    if (!statisticsDue_ || !TQS8D) return true;
    if (!bank::figures::ReadNextFigureOf(*TQS8D, txtK().Text(), true)) return false;
    ShowStatistics(true);
    return true;
  });
}

// A write of the program's own, not followed yet, is read too: the
// figures it changed are adjusted, not counted again (bank/kept.h).
void frmContents::StatisticsNow() {
  if (statisticsDue_ || following_) ShowStatistics(true);
}

void frmContents::StatisticsAsTheBankIs() {
  const std::string key = txtK().Text();
  if (!TQS8D || key.empty()) return StatisticsNow();
  while (!bank::figures::ReadNextFigureOf(*TQS8D, key, true)) {
  }
  ShowStatistics();
}

// Each write is followed once its handler returns: a drill's answers, given
// one after the other, are read together where they come faster than the
// figures are.
void frmContents::FollowTheBank() {
  if (following_) return;
  following_ = true;
  platform::Soon(*this, [this] {
    if (!TQS8D || txtK().Text().empty()) {
      following_ = false;
      return true;
    }
    if (!Visible()) {
      following_ = false;
      followWhenShown_ = true;
      return true;
    }
    if (!bank::figures::ReadNextFigureOf(*TQS8D, txtK().Text())) return false;
    following_ = false;
    ShowStatistics();
    return true;
  });
}

void frmContents::ReadFiguresAheadWhenIdle() {
  platform::WhenIdle(*this, [this] {
    // Nothing chosen.
    if (!TQS8D || txtK().Text().empty()) return true;
    return bank::figures::ReadNextFigureOf(*TQS8D, txtK().Text());
  });
}

// Begun as the statistics show (the window's opening, a click, a return
// from a drill), a piece of the table at a time while the user does
// nothing: done within a second of quiet at 200,000 questions, before the
// program's own build of the index begins. Whether the bank needs it is
// asked by the first piece, not by the click. A change of the bank drops
// the pass, and it waits for the next statistics shown: a drill's answers
// would drop it again and again.
void frmContents::CountEveryChapterWhenIdle() {
  if (everyChapterQueued_ || !TQS8D) return;
  everyChapterQueued_ = true;
  platform::WhenIdle(*this, [this, begin = true]() mutable {
    const bool done = !TQS8D || bank::figures::CountEveryChapterNextPiece(*TQS8D, begin);
    begin = false;
    if (done) everyChapterQueued_ = false;
    return done;
  });
}

// The next page of the missed questions of `key` (a chapter, or "All"),
// after the question at `place`. The list still shows the missed questions
// counted when the rows come from this list's own filling.
std::function<bool()> frmContents::MissedListedAfter(const std::string& key, int64_t place) {
  return [this, key, place] {
    std::optional<bank::figures::MissedQuestions> page = TQS8D ? bank::figures::MissedPageOf(*TQS8D, key, place) : std::nullopt;
    if (!page) return false;
    std::vector<std::vector<std::string>> rows;
    MissedRows(*page, rows, missedIds_, missedRows_);
    const bool ours = listed_.revision == List2().Revision();
    List2().AddRows(rows);
    if (ours) listed_.revision = List2().Revision();
    if (page->questions.size() < size_t(bank::figures::kMissedPage)) return false;
    List2().SetMoreRows(MissedListedAfter(key, page->last));
    return true;
  };
}

// The missed questions counted while the hub went behind the question window
// are read and listed before it is painted again.
// Why this way: docs/speed.md, the decision "Load All" lists the missed questions when the hub shows again.
void frmContents::ListMissedQuestionsIfShown() {
  if (missedUnlisted_ && Visible()) cmdGet().Push();
}

void frmContents::Event_Shown() {
  if (followWhenShown_) {
    followWhenShown_ = false;
    FollowTheBank();
  }
  ListMissedQuestionsIfShown();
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
// screen, and nothing is reset or closed (app/chapter_change.h).
void frmContents::cmdReset_Action(platform::PushButton&) {
  const std::string why =
      "\r\rThe Question Memory remembers all the questions you incorrectly answered and displays the statitics on "
      "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
  // A chapter row named after the whole bank (made elsewhere) resets its
  // own questions only; "Find All" resets the whole bank.
  const bool chapterNamedAll = List1().ListIndex() >= 0 && bank::IsWholeBankKey(List1().Text());
  const bool all = !chapterNamedAll && bank::IsWholeBankKey(txtK().Text());
  const std::string question = all ? "Are you sure you want to delete the Question Memory For The Entire Database? "
                                   : "Are you sure you want to delete the Question Memory For This Chapter? ";
  chapter_change::Subject subject{chapterNamedAll ? List1().Text() : txtK().Text(), txtChapter().Text()};
  subject.wholeBank = all;
  chapter_change::Run(*this, chapter_change::Operation::ResetStats, subject,
                      [&] { return TQS8D && platform::AskYesNo(question + why); });
}

}  // namespace ui
