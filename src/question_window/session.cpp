// The drill session and its end: what it stores, and the rules it stores
// by, are the bank's (bank/session_record.h); here it is kept, told and
// handed on.

#include "question_window/session.h"

#include <algorithm>
#include <vector>

#include "app/bank_beside.h"
#include "app/bank_reports.h"
#include "bank/keys.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/system_end.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/drill.h"

namespace ui::drill {

namespace {

const char* const kWhat = "This session";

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

std::string Session::StampOf(const bank::LastSession& s) {
  return s.date + '\n' + s.time + '\n' + s.correct + '\n' + s.incorrect + '\n' + s.count + '\n' + s.stopwatch + '\n' +
         s.shown;
}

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

void Session::Count(const std::string& question, const std::string& chapter, bool right) {
  if (!Running()) return;
  Answers& a = answered_[question];
  a.chapter = chapter;
  ++(right ? a.right : a.wrong);
  window_->ShowSessionCounts();
}

void Session::Forget(const std::string& question) {
  if (!Running() || answered_.erase(question) == 0) return;
  window_->ShowSessionCounts();
}

namespace {
// A saved list's copies are counted by their position ("#3"), not by an ID.
bool IsCopy(const std::string& key) { return !key.empty() && key[0] == '#'; }

// The answers to the chapter's questions (a saved list's copies too, where
// copies is true) go to another chapter.
void MoveAnswers(bank::AnswersByQuestion& answered, const std::string& from, const std::string& to, bool copies) {
  for (auto& [id, a] : answered)
    if ((copies || !IsCopy(id)) && platform::EqualsIgnoreCase(a.chapter, from)) a.chapter = to;
}

// The answers to the chapter's questions leave; how many questions left.
size_t ForgetAnswers(bank::AnswersByQuestion& answered, const std::string& chapter) {
  const size_t before = answered.size();
  for (auto it = answered.begin(); it != answered.end();)
    it = !IsCopy(it->first) && platform::EqualsIgnoreCase(it->second.chapter, chapter) ? answered.erase(it)
                                                                                       : std::next(it);
  return before - answered.size();
}

// Whether a key names this chapter as its own: a chapter made elsewhere under
// the whole bank's name is no key a session follows, since a session under
// "All" is the whole bank's.
bool OwnKey(const std::string& key, const std::string& chapter) {
  return !bank::IsWholeBankKey(chapter) && platform::EqualsIgnoreCase(key, chapter);
}
}  // namespace

// The running session, the sessions kept from a refusal and the continuation
// waiting for its window all name chapters: each follows the operation, so
// that whatever is stored later names a chapter the bank holds.
void Session::RenameChapter(const std::string& from, const std::string& to) {
  if (Running()) {
    if (OwnKey(key_, from)) key_ = to;
    MoveAnswers(answered_, from, to, true);
  }
  for (Ended& e : kept_) {
    if (OwnKey(e.key, from)) e.key = to;
    MoveAnswers(e.answered, from, to, true);
  }
  if (waiting_ && OwnKey(waiting_->continuation.key, from)) waiting_->continuation.key = to;
}

void Session::ForgetChapter(const std::string& chapter) {
  if (Running() && ForgetAnswers(answered_, chapter) > 0) window_->ShowSessionCounts();
  // A kept session of the chapter itself goes with the chapter's history, as
  // a stored one does: its score, its high score and its time would name a
  // chapter no longer in the bank. One of another key loses the answers, as
  // the running one does.
  const size_t kept = kept_.size();
  std::erase_if(kept_, [&](Ended& e) {
    if (OwnKey(e.key, chapter)) return true;
    ForgetAnswers(e.answered, chapter);
    return false;
  });
  if (kept_.size() != kept && kept_.empty()) platform::RemoveQuitCheck(this);
  // Nothing of the chapter is left to go on with.
  if (waiting_ && OwnKey(waiting_->continuation.key, chapter)) waiting_.reset();
}

void Session::MoveChapter(const std::string& from, const std::string& to, bool keyFollows) {
  if (Running()) {
    if (keyFollows && platform::EqualsIgnoreCase(key_, from)) key_ = to;
    MoveAnswers(answered_, from, to, false);
  }
  // A kept session's drill is over: like a stored one, it stays the source's
  // (which keeps its row, high score and history), while its answers go with
  // their questions. The waiting continuation goes on with the window's key,
  // which follows only a running drill.
  for (Ended& e : kept_) MoveAnswers(e.answered, from, to, false);
}

int64_t Session::Right() const { return bank::RightOf(answered_, baseRight_); }
int64_t Session::Wrong() const { return bank::WrongOf(answered_, baseWrong_); }
int64_t Session::Score() const { return bank::Percent(Right(), Answered()); }

namespace {
const char* const kStaysOpen = "It stays open, so that it is saved when you end it again.";
const char* const kProgramStays = "The program stays open, so that it is saved when you quit again.";
const char* const kEarlier = "A session that ended earlier";
const char* const kKeptBeside = "It is kept beside the question bank, and saved when the program starts again.";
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
  std::optional<bank::Refusal> refused = StoreKept(db);
  const bool storedKept = keptBefore && kept_.empty();
  if (!refused && ending) {
    refused = bank::StoreSession(db, *ending, stored);
    if (!refused) window_ = nullptr;
  }
  const bool ok = !refused;
  stored.ok = ok;
  if (refused) {
    stored = Stored{.ok = false, .key = stored.key};
    // A bank already reported read-only never takes it: given up, silently.
    // One that became read-only, was deleted or replaced, or lost its
    // settings row, never takes it either (nothing is written to the file that
    // now lies there): told, and given up, so that the user can leave.
    using Failure = platform::Connection::Failure;
    const Failure failure = refused->failure;
    if (app::RefusalToldBefore(*refused)) {
      kept_.clear();
      window_ = nullptr;
    } else if (failure == Failure::ReadOnly || failure == Failure::Deleted || failure == Failure::Replaced ||
               failure == Failure::NoRow) {
      app::RecordedOrTold(*refused, ending || !keptBefore ? kWhat : kEarlier);
      kept_.clear();
      window_ = nullptr;
    } else if (ifRefused == IfRefused::BesideTheBank || platform::EndAskedBySystem()) {
      // The program ends now: there is no later chance in this run.
      const char* what = ending || !keptBefore ? kWhat : kEarlier;
      std::vector<bank::EndedSession> all(kept_.begin(), kept_.end());
      if (ending) all.push_back(*ending);
      bool givenUp = true;
      if (app::KeepSessionsBesideTheBank(all))
        app::RecordedOrTold(*refused, what, kKeptBeside);
      else if (platform::EndAskedBySystem())
        app::RecordedOrTold(*refused, what, kEndedBySystem);
      else
        givenUp = platform::AskYesNo(std::string(what) + " could not be saved: " + app::WriteFailureReason(*refused) +
                                     ", and it could not be kept beside the question bank either. Quit all the "
                                     "same, and give it up?");
      // Not given up: the program stays on it, the session in its window.
      if (givenUp) {
        kept_.clear();
        window_ = nullptr;
      }
    } else {
      const bool stays = ifRefused == IfRefused::StayOpen;
      app::RecordedOrTold(*refused, ending || !keptBefore ? kWhat : kEarlier,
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
      End(IfRefused::BesideTheBank);
      return kept_.empty();
    });
  // The file alone now holds what was stored: it may be copied once a session ends.
  app::WriteBackBank(db);
  if ((storedKept || (ok && ending)) && whenStored_) whenStored_();
  return stored;
}

std::optional<bank::Refusal> Session::StoreKept(const platform::ConnectionPtr& db) {
  while (!kept_.empty()) {
    Stored ignored;
    if (auto refused = bank::StoreSession(db, kept_.front(), ignored)) return refused;
    kept_.erase(kept_.begin());
  }
  return std::nullopt;
}

}  // namespace ui::drill
