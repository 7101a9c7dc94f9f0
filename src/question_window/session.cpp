// The drill session and its end: the one place where a session's results
// reach the bank.

#include "question_window/session.h"

#include <algorithm>
#include <vector>

#include "app/bank.h"
#include "bank/last_session.h"
#include "bank/questions.h"
#include "bank/transaction.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/system_end.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/drill.h"

namespace ui::drill {

namespace {

const char* const kWhat = "This session";

// A stored high score is beaten by a better one; "E" and the empty text (no
// result yet) are beaten by any, 0 included, so that the chapter's first
// session is listed with its score.
bool Beats(int64_t score, const std::string& stored) {
  const std::string line = platform::Trim(stored);
  if (line == bank::kHighScoreReset || Is(line, bank::kNoResult)) return true;
  return platform::Val(line) < double(score);
}

}  // namespace

Session& Session::Current() {
  static Session session;
  return session;
}

namespace {
// The whole bank's key in any case or spacing is "All": a session, its
// history row and the last session never hold another spelling of it.
std::string KeyOf(const std::string& key) { return bank::IsWholeBankKey(key) ? std::string(kAll) : key; }
}  // namespace

bool Session::Continues(const std::string& stamp, const std::string& chapter) const {
  return !stamp.empty() && stamp == continues_ && Drills(chapter);
}

bool Session::Drills(const std::string& key) const {
  return Running() && platform::EqualsIgnoreCase(key_, KeyOf(key));
}

void Session::Start(const std::string& requested, SessionWindow& w) {
  const std::string key = KeyOf(requested);
  if (window_ == &w && Drills(key)) return;
  End();
  ++started_;
  window_ = &w;
  key_ = key;
  answered_.clear();
  baseRight_ = baseWrong_ = 0;
  continues_.clear();
  startMicros_ = platform::Microseconds();
  const platform::DateTime now = platform::Now();
  startDate_ = now.LongDate();
  startTime_ = now.LongTime();
  // A continuation loaded while the window was hidden goes on now; any
  // other start leaves it behind.
  std::optional<Waiting> waiting = std::move(waiting_);
  waiting_.reset();
  if (waiting && waiting->window == &w && platform::EqualsIgnoreCase(waiting->continuation.key, key))
    TakeUp(waiting->continuation);
  w.SessionStarted();
  w.ShowSessionCounts();
}

bool Session::Continue(SessionWindow& w, const std::function<std::optional<Continuation>()>& load) {
  waiting_.reset();
  End();
  const std::optional<Continuation> continuation = load();
  if (!continuation) return false;
  if (HeldBy(w)) {
    TakeUp(*continuation);
    w.ShowSessionCounts();
  } else if (!w.OnScreen()) {
    waiting_ = Waiting{&w, *continuation};
  }
  // A shown window without a session has no question to go on with.
  return true;
}

void Session::TakeUp(const Continuation& c) {
  // A damaged row's figure is held to a count a session can reach.
  constexpr int64_t kMost = 1'000'000'000;
  baseRight_ = std::clamp<int64_t>(c.right, 0, kMost);
  baseWrong_ = std::clamp<int64_t>(c.wrong, 0, kMost);
  continues_ = c.stamp;
}

void Session::Count(const std::string& questionId, const std::string& chapter, bool right) {
  if (!Running()) return;
  Answers& a = answered_[questionId];
  a.chapter = chapter;
  ++(right ? a.right : a.wrong);
  window_->ShowSessionCounts();
}

void Session::Forget(const std::string& questionId) {
  if (!Running() || answered_.erase(questionId) == 0) return;
  window_->ShowSessionCounts();
}

void Session::RenameChapter(const std::string& from, const std::string& to) {
  if (!Running()) return;
  // A chapter made elsewhere under the whole bank's name takes its answers
  // along, but a session under "All" stays the whole bank's.
  if (!bank::IsWholeBankKey(from) && platform::EqualsIgnoreCase(key_, from)) key_ = to;
  for (auto& [id, a] : answered_)
    if (platform::EqualsIgnoreCase(a.chapter, from)) a.chapter = to;
}

namespace {
// A saved list's copies are counted by their position ("#3"), not by an ID.
bool IsCopy(const std::string& key) { return !key.empty() && key[0] == '#'; }
}  // namespace

void Session::ForgetChapter(const std::string& chapter) {
  if (!Running()) return;
  const size_t before = answered_.size();
  for (auto it = answered_.begin(); it != answered_.end();)
    it = !IsCopy(it->first) && platform::EqualsIgnoreCase(it->second.chapter, chapter) ? answered_.erase(it)
                                                                                        : std::next(it);
  if (answered_.size() != before) window_->ShowSessionCounts();
}

void Session::MoveChapter(const std::string& from, const std::string& to, bool keyFollows) {
  if (!Running()) return;
  if (keyFollows && platform::EqualsIgnoreCase(key_, from)) key_ = to;
  for (auto& [id, a] : answered_)
    if (!IsCopy(id) && platform::EqualsIgnoreCase(a.chapter, from)) a.chapter = to;
}

namespace {
// Whole numbers: 97 of 97 is 100 (a division in floating point gives 99).
int64_t Percent(int64_t right, int64_t all) { return all > 0 ? 100 * right / all : 0; }

template <class Map>
int64_t RightOf(const Map& answered, int64_t base) {
  for (const auto& [id, a] : answered) base += a.right;
  return base;
}
template <class Map>
int64_t WrongOf(const Map& answered, int64_t base) {
  for (const auto& [id, a] : answered) base += a.wrong;
  return base;
}
// The score of the answers given since the session began or was continued.
template <class Map>
int64_t ScoreHereOf(const Map& answered) {
  return Percent(RightOf(answered, 0), RightOf(answered, 0) + WrongOf(answered, 0));
}
}  // namespace

int64_t Session::Right() const { return RightOf(answered_, baseRight_); }
int64_t Session::Wrong() const { return WrongOf(answered_, baseWrong_); }
int64_t Session::Score() const { return Percent(Right(), Answered()); }
int64_t Session::ScoreHere() const { return ScoreHereOf(answered_); }

namespace {
const char* const kStaysOpen = "It stays open, so that it is saved when you end it again.";
const char* const kProgramStays = "The program stays open, so that it is saved when you quit again.";
const char* const kEarlier = "A session that ended earlier";
const char* const kEndedBySystem = "The system ended the program before it could be saved, so it is lost.";
const char* const kKeptForLater = "It is kept, and saved when the next session ends or the program ends.";
}  // namespace

Stored Session::End(IfRefused ifRefused) {
  Stored stored;
  std::optional<Ended> ending;
  platform::ConnectionPtr db;
  if (Running()) {
    SessionWindow* w = window_;
    Ended e;
    e.key = key_;
    e.answered = answered_;
    e.baseRight = baseRight_;
    e.baseWrong = baseWrong_;
    // The time the session really ran, message boxes of the road ending it included.
    e.seconds = std::max<int64_t>(0, (platform::Microseconds() - startMicros_) / 1'000'000);
    e.stopwatch = w->StopwatchReading();
    e.shown = w->QuestionNumberShown();
    e.startDate = startDate_;
    e.startTime = startTime_;
    e.endDate = platform::Now().ShortDate();
    e.bank = db = w->SessionBank();
    stored.key = key_;
    // The reading of the drill's questions ends with it; what another window
    // reads goes on.
    if (auto* reading = dynamic_cast<platform::Window*>(w)) platform::StopSpeechOf(reading->ClassName());
    ending = std::move(e);
  } else if (!kept_.empty()) {
    db = kept_.back().bank;
  }
  if (!ending && kept_.empty()) return stored;
  if (!db) {  // a window without the bank has nothing to store it in
    window_ = nullptr;
    stored.ok = false;
    return stored;
  }
  // Ended from here on when it is stored, or kept for later; only a refused
  // end the user asked for stays running.
  const bool keptBefore = !kept_.empty();
  bool ok = StoreKept(db);
  const bool storedKept = keptBefore && kept_.empty();
  if (ok && ending) {
    ok = Store(db, *ending, stored);
    if (ok) window_ = nullptr;
  }
  stored.ok = ok;
  if (!ok) {
    stored = Stored{.ok = false, .key = stored.key};
    // A bank already reported read-only never takes it: given up, silently.
    // One that became read-only, was deleted or replaced, or lost its
    // settings row, never takes it either (nothing is written to the file that
    // now lies there): told, and given up, so that the user can leave.
    using Failure = platform::Connection::Failure;
    const Failure failure = db->LastFailure();
    if (app::RefusalToldBefore(db)) {
      kept_.clear();
      window_ = nullptr;
    } else if (failure == Failure::ReadOnly || failure == Failure::Deleted || failure == Failure::Replaced ||
               failure == Failure::NoRow) {
      app::Recorded(false, db, ending || !keptBefore ? kWhat : kEarlier);
      kept_.clear();
      window_ = nullptr;
    } else if (platform::EndAskedBySystem()) {
      // The system ends the program now: there is no later chance in this
      // run, and the next start hears what was lost.
      app::Recorded(false, db, ending || !keptBefore ? kWhat : kEarlier, kEndedBySystem);
      kept_.clear();
      window_ = nullptr;
    } else {
      const bool stays = ifRefused == IfRefused::StayOpen;
      app::Recorded(false, db, ending || !keptBefore ? kWhat : kEarlier,
                    !stays ? kKeptForLater : ending ? kStaysOpen : kProgramStays);
      if (ending && !stays) {
        kept_.push_back(std::move(*ending));
        window_ = nullptr;
      }
    }
  }
  // The program's end stores what is kept, or stays (the table of contents'
  // Exit, Quit, the last window closed).
  if (kept_.empty())
    platform::RemoveQuitCheck(this);
  else
    platform::AddQuitCheck(this, [this] {
      End(IfRefused::StayOpen);
      return kept_.empty();
    });
  // The file alone now holds what was stored: it may be copied once a session ends.
  app::WriteBackBank(db);
  if ((storedKept || (ok && ending)) && whenStored_) whenStored_();
  return stored;
}

bool Session::StoreKept(const platform::ConnectionPtr& db) {
  while (!kept_.empty()) {
    Stored ignored;
    if (!Store(db, kept_.front(), ignored)) return false;
    kept_.erase(kept_.begin());
  }
  return true;
}

bool Session::Store(const platform::ConnectionPtr& db, const Ended& e, Stored& stored) {
  bank::Transaction t(db);
  Stored s{.key = e.key};
  if (!(t.Began() && Record(*db, e, s) && t.Commit())) return false;
  stored = s;
  return true;
}

// Inside the transaction: false at the first write refused.
// Why this way: docs/speed.md, "A session's end writes only the marked positions".
bool Session::Record(platform::Connection& db, const Ended& e, Stored& stored) {
  // No position of the next list counts as answered. Only the marked rows
  // are written (through the index of marked rows): a session that marked
  // nothing leaves the bank, and every figure counted from it, unchanged.
  if (!db.SQLExecute("update Mark set XX='' where XX is not ''")) return false;

  // A session in which nothing was answered (a continued one included)
  // leaves the stored results as they are.
  const bool all = bank::IsWholeBankKey(e.key);
  if (!e.answered.empty()) {
    const int64_t right = RightOf(e.answered, e.baseRight), wrong = WrongOf(e.answered, e.baseWrong);
    // The last session, under its key, for Resume and the hub's report, in
    // the settings row, which the program never creates.
    const bank::LastSession last{platform::Str(right),         platform::Str(wrong),
                                 platform::Str(Percent(right, right + wrong)),
                                 platform::Str(right + wrong), platform::Trim(e.stopwatch),
                                 e.startDate,                  e.startTime,
                                 platform::Trim(e.shown),      e.key};
    if (!bank::WriteLastSession(db, last)) return false;

    // The score history and the high score: the answers given in this
    // session, since it was continued. A continued session's earlier answers
    // are in the row of the session that gave them.
    stored.scored = true;
    stored.score = ScoreHereOf(e.answered);
    const std::string here = platform::Str(stored.score);
    if (!db.SQLExecute("INSERT INTO Remember (Score, Chapter, Date) VALUES (?, ?, ?)", {here, e.key, e.endDate}))
      return false;

    // The chapter's high score; "All" is no chapter and has none.
    if (!all) {
      platform::RecordSetPtr row = bank::ChapterRow(db, e.key);
      if (!row) return false;
      if (!row->AtEnd() && Beats(stored.score, row->Field("Line"))) {
        if (!db.SQLExecute("UPDATE Chapters SET Line = ? WHERE rowid = ?", {here, int64_t(row->IntField("ChapterRow"))}))
          return false;
        stored.newHighScore = true;
      }
    }
  }

  // The study time in whole minutes, the seconds dropped, goes to the
  // chapter drilled; a session over the whole bank shares it among the
  // chapters whose questions were answered.
  stored.minutes = e.seconds / 60;
  return all ? ShareStudyTime(db, e, stored.minutes) : AddStudyTime(db, e.key, stored.minutes);
}

// In proportion to their answers, by the largest remainders: the shares are
// whole minutes and add up to the session's. A chapter gone meanwhile (a
// saved list's copies keep their old chapter) takes no share.
bool Session::ShareStudyTime(platform::Connection& db, const Ended& e, int64_t minutes) {
  std::map<std::string, int64_t> perChapter;  // answers by chapter, upper-cased
  for (const auto& [id, a] : e.answered) perChapter[platform::UpperASCII(a.chapter)] += a.right + a.wrong;
  struct Share {
    std::string chapter;
    int64_t answers = 0, minutes = 0, remainder = 0;
  };
  std::vector<Share> shares;
  int64_t answers = 0;
  for (const auto& [chapter, n] : perChapter) {
    platform::RecordSetPtr row = bank::ChapterRow(db, chapter);
    if (!row) return false;
    if (row->AtEnd()) continue;
    shares.push_back({chapter, n});
    answers += n;
  }
  if (answers == 0 || minutes == 0) return true;
  int64_t given = 0;
  for (Share& s : shares) {
    s.minutes = minutes * s.answers / answers;
    s.remainder = minutes * s.answers % answers;
    given += s.minutes;
  }
  // The minutes left over, one each, to the largest remainders; among equal
  // ones to the chapter with more answers, then in the chapters' order.
  std::vector<Share*> order;
  for (Share& s : shares) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(), [](const Share* a, const Share* b) {
    return a->remainder != b->remainder ? a->remainder > b->remainder : a->answers > b->answers;
  });
  for (size_t i = 0; given < minutes && i < order.size(); ++i, ++given) ++order[i]->minutes;
  for (const Share& s : shares)
    if (!AddStudyTime(db, s.chapter, s.minutes)) return false;
  return true;
}

// Whole hours and further minutes, added to the chapter's; a sum of exactly
// 60 minutes stays 60, only 61 and more carry an hour. Less than a minute
// changes nothing.
bool Session::AddStudyTime(platform::Connection& db, const std::string& chapter, int64_t minutes) {
  const int64_t newHours = minutes / 60, newMinutes = minutes % 60;
  if (newHours == 0 && newMinutes == 0) return true;
  platform::RecordSetPtr row = bank::ChapterRow(db, chapter);
  if (!row) return false;
  if (row->AtEnd()) return true;  // the chapter is gone
  int64_t stored = platform::StoredNumber(row->Field("Minutes")) + newMinutes;
  int64_t hours = platform::StoredNumber(row->Field("Hours")) + newHours;
  if (stored > 60) {
    stored -= 60;
    ++hours;
  }
  return db.SQLExecute("UPDATE Chapters SET Minutes = ?, Hours = ? WHERE rowid = ?",
                       {platform::Str(stored), platform::Str(hours), int64_t(row->IntField("ChapterRow"))});
}

}  // namespace ui::drill
