#pragma once
// The drill session: one drill under one list key (a chapter, or "All"),
// from the moment a shown question window starts drilling to the moment the
// session ends. It is the only code that records a session: the last-session
// row of Settings1, the score-history row in Remember, and the chapter's high
// score and study time (Chapters.Line, Hours, Minutes). It ends exactly once,
// and stores its results in one transaction on the window's connection.
//
// There is one per program. The question window starts it when a drill
// starts while the window is shown, counts every answer through it, and ends
// it on every road that leaves the drill; a window built hidden (to print,
// review or report) never holds one.

#include <cstdint>
#include <map>
#include <string>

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
};

class Session {
 public:
  static Session& Current();

  bool Running() const { return window_ != nullptr; }
  bool HeldBy(const SessionWindow& w) const { return window_ == &w; }
  const std::string& Key() const { return key_; }
  // True while a session runs under this chapter (or "All"), in any case.
  bool Drills(const std::string& key) const;

  // A drill under key starts in the shown window w. A session running in w
  // under the same key goes on (a filter, a search, a random test of the
  // chapter); any other one ends first.
  void Start(const std::string& key, SessionWindow& w);
  // The session just started continues a stored one (Resume, a saved list)
  // with its counts. rememberRow is the rowid of the stored one's Remember
  // row, replaced when this one ends so that the history counts it once; 0
  // when there is none.
  void Continue(int64_t right, int64_t wrong, int64_t rememberRow = 0);
  // The score-history row a stored session's end wrote: the newest of its
  // chapter with its score; 0 when there is none.
  static int64_t RememberRowOf(platform::Connection& db, const std::string& chapter, const std::string& score);
  // An answer to the question with this ID, of this chapter.
  void Count(const std::string& questionId, const std::string& chapter, bool right);
  // The editor deleted the question: its answers leave the session's counts.
  void Forget(const std::string& questionId);
  // The hub renamed a chapter: the session and its answers follow the name.
  void RenameChapter(const std::string& from, const std::string& to);
  // The hub deleted a chapter beside the session: the answers to its
  // questions leave the counts, as a question deleted in the editor does. A
  // saved list's copies are not the bank's, and keep theirs.
  void ForgetChapter(const std::string& chapter);
  // The hub merged a chapter's questions into another: their answers go with
  // them. The copies of a saved list stay where they were. With keyFollows
  // (a drill of the merged chapter's questions, which goes on) the session
  // is the destination's from here on.
  void MoveChapter(const std::string& from, const std::string& to, bool keyFollows = false);

  // Whether the question with this ID has been answered in the session.
  bool Answered(const std::string& questionId) const { return answered_.count(questionId) > 0; }

  int64_t Right() const;
  int64_t Wrong() const;
  int64_t Answered() const { return Right() + Wrong(); }
  // The whole percent right, the fraction dropped; 0 with nothing answered.
  int64_t Score() const;

  // Ends a running session and records it: false when the bank refused its
  // writes (the user has been told; nothing of it is in the bank). A second
  // call, or one with no session, records nothing and returns true.
  bool End();
  // The window is going away without a road that ends the session (the
  // program's end after its last chance to store it): nothing is recorded.
  void Release(const SessionWindow& w) {
    if (window_ == &w) window_ = nullptr;
  }

 private:
  struct Answers {
    std::string chapter;
    int64_t right = 0, wrong = 0;
  };
  bool Record(platform::Connection& db, int64_t seconds, const std::string& stopwatch, const std::string& shown);
  bool AddStudyTime(platform::Connection& db, const std::string& chapter, int64_t seconds);

  SessionWindow* window_ = nullptr;
  std::string key_;
  std::map<std::string, Answers> answered_;  // by question ID
  int64_t baseRight_ = 0, baseWrong_ = 0;     // counts of a continued session
  int64_t rememberRow_ = 0;
  int64_t startMicros_ = 0;
  std::string startDate_, startTime_;
};

}  // namespace ui::drill
