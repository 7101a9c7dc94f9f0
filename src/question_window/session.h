#pragma once
// The drill session: one drill under one list key (a chapter, or "All"),
// from the moment a shown question window starts drilling to the moment the
// session ends. It ends exactly once, and hands what it ends with to the
// bank's session record (bank/session_record.h), which stores the
// last-session row of Settings1, the score-history row in Remember, and the
// chapter's high score and study time in one transaction on the window's
// connection.
//
// There is one per program. The question window starts it when a list with
// a question to drill is on the shown window, counts every answer through
// it, and ends it on every road that leaves the drill; a window built hidden
// (to report), or shown only to say that a drill found
// nothing, never holds one.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bank/last_session.h"
#include "bank/session_record.h"
#include "platform/database.h"

namespace ui::drill {

// What the session asks of the window that holds it when it ends.
class SessionWindow {
 public:
  virtual ~SessionWindow() = default;
  virtual platform::ConnectionPtr SessionBank() = 0;
  // The stopwatch as it reads now ("mm:ss").
  virtual std::string StopwatchReading() = 0;
  // The number of the question on show, in its chapter (or in the bank for
  // "All"): where Resume takes the session up again.
  virtual std::string QuestionNumberShown() = 0;
  // The session's counts have changed: the window shows them again.
  virtual void ShowSessionCounts() = 0;
  // Whether the window is on the screen: only a shown window drills.
  virtual bool OnScreen() = 0;
  // A new session has started in the window: its stopwatch counts this
  // session from 00:00, since what it reads at the end is stored as the
  // session's duration.
  virtual void SessionStarted() = 0;
};

// What a session's end stored (bank/session_record.h).
using Stored = bank::StoredSession;

// What a session the bank refused becomes.
enum class IfRefused {
  // The road goes on elsewhere (another list, a launch from the hub, the
  // window closed by another window): the session is kept, and stored with
  // the next session's end or the program's end.
  KeepForLater,
  // The road that asked for the end is the user's own (Exit): the session
  // goes on in its window, so that trying again stores it.
  StayOpen,
  // The program's end (quitting, the last window closed, the system's end):
  // the session, and those kept before, are kept in a file beside the bank
  // and stored at the next start. Where even that file cannot be written,
  // the user is asked whether to quit all the same and give them up (no:
  // the program stays on them); at the system's end no one is asked, and
  // they are lost.
  BesideTheBank,
};

// Why this way: docs/reliability.md, "A drill session has one owner".
class Session {
 public:
  static Session& Current();

  bool Running() const { return window_ != nullptr; }
  bool HeldBy(const SessionWindow& w) const { return window_ == &w; }
  const std::string& Key() const { return key_; }
  // How many sessions have started in this process: tells one session from
  // the next, even one under the same key in the same window.
  int64_t Started() const { return started_; }
  // True while a session runs under this chapter (or "All"), in any case.
  bool Drills(const std::string& key) const;

  // A drill under key starts in the shown window w. A session running in w
  // under the same key goes on (a filter, a search, a random test of the
  // chapter); any other one ends first, and the new one starts its own
  // clocks: its start, its study time and w's stopwatch.
  void Start(const std::string& key, SessionWindow& w);
  // What a stored session (Resume's last session, a saved list) hands on
  // to the one that continues it: the key it drilled and its counts, and
  // for the last session what tells it from any other (its stored date and
  // time; empty for a saved list).
  struct Continuation {
    std::string key;
    int64_t right = 0, wrong = 0;
    std::string stamp;
  };
  // Whether the running session is the continuation of the stored last
  // session with this stamp and chapter (Resume pressed again during it).
  // The chapter is matched with the running session's key, which follows a
  // rename of it, as the stored last session's chapter does.
  bool Continues(const std::string& stamp, const std::string& chapter) const;
  // Whether the running session is the continuation of this stored last
  // session.
  bool Continues(const bank::LastSession& last) const { return Continues(StampOf(last), last.chapter); }
  // What tells one stored last session from another: when it started, and
  // for two started within the same second everything else it stored but its
  // chapter, which a rename changes under a running continuation (the chapter
  // is matched with the running session's key, which follows the rename).
  static std::string StampOf(const bank::LastSession& s);
  // The one way a stored session goes on, in the window w. The caller has
  // read what is continued before calling: what the user chose, before the
  // running session stores itself over it. The running session ends first,
  // stored as Exit stores it; then `load` makes what is continued w's list,
  // which starts the session under its key (where the running session was
  // that stored session's own continuation, `load` reads it again from the
  // bank as that end left it, so that it goes on with every answer given so
  // far). `load` returns what it continued, or nothing when it found nothing
  // to go on with; w then holds no session. A window not yet shown takes the
  // continuation up when it shows.
  //
  // The continued session counts from the stored counts: its window shows
  // them, and its end stores them as the last session, so that Resume finds
  // them all. The score history holds the stored answers already, in the
  // row of the session that gave them; the continued session's row, and the
  // high score it may set, count only the answers given since it was
  // continued. So every answer is in the history once, no row is looked for
  // again, and the high score is always the score of a stored row.
  bool Continue(SessionWindow& w, const std::function<std::optional<Continuation>()>& load);
  // An answer to the question known by this key (drill::AnswerKey), of this chapter.
  void Count(const std::string& question, const std::string& chapter, bool right);
  // The editor deleted the question: its answers leave the session's counts.
  void Forget(const std::string& question);
  // The chapter operations tell the running session, the sessions kept from
  // a refusal and the continuation waiting for its window alike.
  // The hub renamed a chapter: each follows the name with its answers (the
  // key not when the old name was the whole bank's).
  void RenameChapter(const std::string& from, const std::string& to);
  // The hub deleted a chapter beside the session: the answers to its
  // questions leave the counts, as a question deleted in the editor does. A
  // saved list's copies are not the bank's, and keep theirs. A kept session
  // of the chapter itself goes with the chapter's history, and a
  // continuation of it with the chapter.
  void ForgetChapter(const std::string& chapter);
  // The hub merged a chapter's questions into another: their answers go with
  // them. The copies of a saved list stay where they were. With keyFollows
  // (a drill of the merged chapter's questions, which goes on) the running
  // session is the destination's from here on; a kept one stays the
  // source's, as a stored one does.
  void MoveChapter(const std::string& from, const std::string& to, bool keyFollows = false);

  // Whether the question known by this key (drill::AnswerKey) has been
  // answered in the session; whether any has.
  bool Answered(const std::string& question) const { return answered_.count(question) > 0; }
  bool HasAnswers() const { return !answered_.empty(); }

  int64_t Right() const;
  int64_t Wrong() const;
  int64_t Answered() const { return Right() + Wrong(); }
  // The whole percent right, the fraction dropped; 0 with nothing answered.
  int64_t Score() const;

  // Ends a running session and records it, in one transaction, after any
  // session kept from an earlier refusal (which are stored first, in their
  // order). What the bank refused is told once and kept or left running, as
  // ifRefused says; on a read-only bank already reported it is given up
  // silently, since no later try could store it. A second call, or one with
  // no session, records nothing of its own.
  Stored End(IfRefused ifRefused = IfRefused::KeepForLater);
  // Sessions the bank refused that are kept for the next chance.
  size_t Kept() const { return kept_.size(); }
  // Called after every end that stored a session (a kept one included),
  // whichever road ended it: the table of contents shows the last session
  // the bank now holds, which is the one Resume goes on with.
  void WhenStored(std::function<void()> told) { whenStored_ = std::move(told); }
  // The window is going away without a road that ends the session (the
  // program's end after its last chance to store it): nothing is recorded.
  void Release(const SessionWindow& w) {
    if (window_ == &w) window_ = nullptr;
    if (waiting_ && waiting_->window == &w) waiting_.reset();
  }

 private:
  using Answers = bank::SessionAnswers;
  // Everything a session's end writes, taken as it ends: kept as it is when
  // the bank refuses it, with the connection it is to be stored on.
  struct Ended : bank::EndedSession {
    platform::ConnectionPtr bank;
  };
  // The kept sessions, oldest first, on db: why the first refused was.
  std::optional<bank::Refusal> StoreKept(const platform::ConnectionPtr& db);
  void TakeUp(const Continuation& c);

  SessionWindow* window_ = nullptr;
  std::string key_;
  bank::AnswersByQuestion answered_;  // by drill::AnswerKey
  int64_t baseRight_ = 0, baseWrong_ = 0;     // counts of a continued session
  // A continuation loaded into a window not yet shown, taken up when the
  // window starts its session under the continuation's key.
  struct Waiting {
    const SessionWindow* window = nullptr;
    Continuation continuation;
  };
  std::optional<Waiting> waiting_;
  std::string continues_;  // the stamp of the stored last session the running one continues
  int64_t startMicros_ = 0;
  int64_t started_ = 0;
  std::string startDate_, startTime_;
  std::vector<Ended> kept_;  // refused by the bank, stored at the next chance
  std::function<void()> whenStored_;
};

}  // namespace ui::drill
