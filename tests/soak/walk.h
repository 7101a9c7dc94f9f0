#pragma once
// The random walk's state, shared by its files: the walk's steps and what
// they all use (walk.cpp), its actions (walk_actions.cpp), the roads that
// leave a running drill (walk_roads.cpp), the checks after each step
// (walk_checks.cpp), its own record of the session (walk_record.cpp), the
// road of the side windows typed into (walk_side_windows.cpp) and the roads
// of the editor's fields beside the drill (walk_editor_roads.cpp).
// The test that runs it is random_actions_test.cpp.

#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "contents/frmContents.h"
#include "platform/control.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"

namespace soak::walk {

using Main = class ui::frmMain;
using Hub = class ui::frmContents;

// Failures of the running test so far.
int Failures();

// What a user might type (the walk's actions type them).
std::vector<std::string> HostileTexts();

class RandomWalk {
 public:
  RandomWalk(uint32_t seed, int steps);

  void Run();

  const std::set<std::string>& Reached() const { return reached_; }
  const std::map<std::string, int>& Roads() const { return roads_; }
  int Restarts() const { return restarts_; }
  int SessionsChecked() const { return sessionsChecked_; }
  double SlowestMs() const { return slowestMs_; }
  const std::string& Slowest() const { return slowest_; }

 private:
  int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  bool HasFailure() const { return Failures() > failuresAtStart_; }

  void Log(const std::string& what);
  std::string Recent() const;
  void Start();

  // A window the user can see and reach.
  static bool Shown(const platform::Window* w) { return w && !w->IsClosed() && w->host() && w->host()->isVisible(); }
  static bool Usable(const platform::Control& c) {
    return c.widget() && c.widget()->isVisible() && c.widget()->isEnabled();
  }

  std::vector<platform::Window*> ShownWindows() const;

  template <class T>
  std::vector<T*> UsableControls(platform::Window& w) const {
    std::vector<T*> out;
    for (const auto& c : w.Controls())
      if (auto* t = dynamic_cast<T*>(c.get()); t && Usable(*t)) out.push_back(t);
    return out;
  }

  std::string Name(platform::Window& w) const { return w.ClassName(); }
  std::string Name(platform::Control& c) const { return std::string(c.window().ClassName()) + "." + c.Name(); }

  bool Restart();

  // ---------------------------------------------------------------- the actions
  // In walk_actions.cpp.

  void Act();
  void PushHiddenEntry();
  static bool Leaves(const std::string& name);
  void PushButton(platform::Window& w);
  void ChooseMenuItem(platform::Window& w);
  void ClickList(platform::Window& w);
  void ChoosePopupRow(platform::Window& w);
  static void SelectPopupRow(platform::PopupMenu& p, int row);
  void Type(platform::Window& w);
  static void TypeKeys(QWidget* target, const QString& text);
  void Click(platform::Window& w);
  void PressKey(platform::Window& w);
  void Resize(platform::Window& w);
  void CloseBox(platform::Window& w);
  void Time();
  void AnswerPopups();

  // ---------------------------------------------------------------- roads that end a running drill
  // In walk_roads.cpp.

  // A road is taken one action a step, so that every step's checks see what
  // each action stored: bring the hub beside the drill, choose a row, push.
  // A leg that is not needed lets the next one act in the same step; one
  // that cannot be reached any more (a random answer closed a window) ends
  // the road there.
  enum class Leg { Done, Skip, Lost };
  using Plan = std::vector<std::function<Leg()>>;

  bool DrillShown() const;
  static Hub* OpenHub();
  platform::Window* ShownOf(const std::string& windowClass) const;
  template <class T>
  T* Reachable(const std::string& windowClass, const std::string& name) const {
    platform::Window* w = ShownOf(windowClass);
    auto* c = w ? dynamic_cast<T*>(w->Find(name)) : nullptr;
    return c && Usable(*c) ? c : nullptr;
  }
  static std::string DrilledChapter();
  void FollowRoad();
  Leg HubBeside();
  Leg RoadPush(const std::string& windowClass, const std::string& name, bool yes = false, const char* road = nullptr);
  // `twice`: a click, then a double click.
  Leg RoadRow(const std::string& windowClass, const std::string& name, std::function<bool(const std::string&)> wanted,
              bool twice = false);
  Leg RoadMenu(const std::string& windowClass, const std::string& name);
  // The question window's editor put into `mode` (Locked or Unlocked)
  // through its menu, on a question of the bank: skipped when it is there
  // already, lost when no question window is shown or a new question is
  // composed there.
  Leg EditorIn(ui::EditorMode mode);
  // The editor open for typing: unlocked when it is locked; a new question
  // composed is open already.
  Leg EditorOpen();
  Leg RoadType(const std::string& windowClass, const std::string& name, const std::string& text);
  static std::function<bool(const std::string&)> Chapter(const std::string& drilled, bool same);
  Leg RoadAnswer();
  Leg WholeBankRefused(const std::string& windowClass, const std::string& name, bool yes);
  // "Resume Test" pushed in the hub, answered `yes`: what the drill goes on
  // with is checked against what the hub showed when it was clicked.
  Leg RoadResume(bool yes, const char* road);
  // Every road of the hub that drills a chapter, on one named after the
  // whole bank ("all ", put there as another program would).
  Plan ChapterNamedAllRoads();
  // The editor's typing into the question on show after its chapter was
  // renamed beside a drill of several chapters, and what Update must store.
  struct EditAfterRename {
    std::optional<int64_t> row;
    std::string chapter, renamed, column, typed;
  };
  Leg UpdateAfterRename(const EditAfterRename& edit);
  // The side windows typed into, then one road that closes or retargets them.
  Plan SideWindowsTyped(const std::string& drilled);
  // The side windows opened on a saved list's copy, the list changed, then
  // their stores (which must store nothing).
  Plan SideWindowsOnACopy();
  // Typing in the editor, then a side window's store (which must leave the
  // typing to the editor).
  Plan SideStoreWithTyping();
  // The editor unlocked, keys that change nothing pressed in a field, then
  // a way off the question or out of the editor.
  Plan KeysThatChangeNothing();
  // The answer box retyped to another letter, then a choice: judged by the
  // stored letter (walk_editor_roads.cpp).
  Plan AnswerWithLetterRetyped();
  // The editor locked, then Spell Check: no text of the question changes.
  Plan SpellCheckWhileLocked();
  // Another program writes a long teaching text and odd bytes (invalid
  // UTF-8, CR LF, a no-break space) into the first question of the window's
  // chapter; the list read again (which shows it), the question retyped and
  // "Update" pushed: every column but the one typed keeps its bytes
  // (walk_editor_roads.cpp).
  Plan UpdateBesideOddBytes();
  // An answer, another question of the list given the shown question's ID by
  // another program, the list read again, two answers and Exit: each answer
  // stays the session's, by its question's row (walk_editor_roads.cpp).
  Plan SharedIdsWithTheListReadAgain();
  // The teaching-text window typed into, its question deleted in the editor
  // and a new question saved (which may take the deleted one's row): the
  // window's Save stores nothing into any question, and says so.
  Plan SideWindowAcrossADelete();
  // Review mode opened, scrolled to its end: it reaches the list's last
  // question.
  Plan ReviewToItsEnd();
  // Another program's write into the questions, in a road: the walk's record
  // of their texts, teaching texts and pictures starts again from it. False
  // (the road is lost) when the write failed.
  bool WriteAsAnotherProgram(const std::string& sql);
  bool TakeRoad();

  // ---------------------------------------------------------------- the checks after each step
  // In walk_checks.cpp.

  void CheckMessages();

  static int Whole(const std::string& text) { return int(platform::ToInteger(platform::Val(text))); }
  // A rowid as SQLite writes it.
  static int64_t RowOf(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

  static Main* QuestionWindow();
  void Broken(const std::string& what);
  void CheckDrill();
  void CheckHubCounts();
  void CheckHubSelection();
  void CheckBank();
  void CheckEditedBank();

  // The questions a step may store, as they stand before it, by row: the
  // question the editor's fields hold, and those the teaching-text and
  // picture windows were opened for (none where there is none).
  struct StoreTargets {
    std::optional<int64_t> fields, teach, image;
    bool teachTyped = false;  // the teaching-text window holds typing not stored
  };
  static StoreTargets StoreTargetsBefore();
  std::map<int64_t, size_t> TeachingAndPictures() const;
  void CheckTeachingAndPictures(const StoreTargets& before);
  // Typing in the teaching-text window is stored or given up on the user's
  // word (its Cancel, or an answer to its question), never dropped.
  void CheckTeachingTyping(const StoreTargets& before);
  bool StepDid(const std::string& what) const;

  // ---------------------------------------------------------------- the walk's own record of the session
  // In walk_record.cpp.

  // The question on show before a step: its position and its row in the
  // bank. A saved list is drilled on copies, which are no question of the
  // bank: the copy's chapter stands for it.
  struct OnShow {
    int position = 0;
    std::optional<int64_t> row;
    std::string copyChapter;
    int right = 0;    // the right answers the window counted before the step
    int counted = 0;  // the answers, right and wrong, it counted then
    const void* list = nullptr;  // the list the window drilled
  };
  OnShow ShownQuestion() const;
  std::set<int> MarkedPositions() const;
  void RecordAnswers(const OnShow& before);
  std::string Ids() const;
  bool RecordEmpty() const { return answeredRows_.empty() && copyChapters_.empty(); }
  void ForgetRecord();
  // A question deleted is no answer of the session any more; its row may
  // be taken by a question saved after it.
  void ForgetDeletedRows();
  std::set<std::string> ChaptersOf(const std::set<int64_t>& rows) const;
  std::set<std::string> AnsweredChapters();

  // What a session's end records: the last-session row, the score history
  // and every chapter's high score.
  struct Stored {
    std::string lastSession, history;
    std::string lastChapter, lastRest;  // the last session's chapter, and the rest of its row
    std::map<std::string, std::string> lines;
    std::map<std::string, int64_t> minutes;  // each chapter's study time, in minutes
    std::multiset<std::string> rows;          // the score history: rowid, chapter and score
  };
  Stored StoredSessions() const;
  bool StepClearsOrRenames() const;
  void CheckStoredSessions(const Stored& stored, const std::set<std::string>& chaptersBefore);
  void FollowRename(Stored& before, const Stored& now);
  void CheckSessionEnd(const std::set<std::string>& chapters, const std::set<std::string>& changedLines,
                       const Stored& before, const Stored& now);
  void KnowHighScores(const Stored& s);
  void CheckHighScores(const Stored& now);
  void FollowSession(const Stored& before, const Stored& now, bool clears);
  void CheckEndedSession(const Stored& before, const Stored& now, const std::vector<std::string>& added);

  uint32_t seed_;
  int steps_;
  // The walk's own record of the running session: the questions answered
  // since it started, by their rows in the bank (which two questions sharing
  // an ID do not share), and the positions marked in the bank.
  std::set<int64_t> answeredRows_;
  std::set<std::string> copyChapters_;  // of a saved list's copies answered
  // Whether each answer was right: a question's by its row, a copy's by "#",
  // its position and chapter.
  std::map<int64_t, bool> verdicts_;
  std::map<std::string, bool> copyVerdicts_;
  std::set<int> marked_;
  int markRows_ = 0;
  bool beyondMarks_ = false;
  int sessionsChecked_ = 0;
  // The session the walk follows: which one of the program's (0: none), the
  // clock when the walk saw it start, and its key (upper-cased) as last seen.
  int64_t sessionNumber_ = 0, sessionStart_ = 0;
  std::string sessionKey_;
  // The high scores each chapter may show: the one it had before the walk
  // began, and the score of every session stored for it since (the names
  // follow a rename).
  std::map<std::string, std::set<std::string>> highScores_;
  int step_ = 0;
  // Each question's texts by row as the last step left them (none before the first).
  std::map<int64_t, std::string> questionTexts_;
  size_t askedAtLastCheck_ = 0;
  // Each question's teaching text and picture by row, as the last step left them.
  std::map<int64_t, size_t> teachingAndPictures_;
  size_t askedAtTeachCheck_ = 0;
  std::mt19937 rng_;
  std::mt19937 popupRng_;  // for menus and dialogs answered while they run
  std::vector<std::string> texts_;
  std::string bank_;
  bool trace_ = false;
  std::deque<std::string> history_;
  size_t shownSeen_ = 0, askedSeen_ = 0;
  int failuresAtStart_ = 0;
  std::set<std::string> reached_;
  // The road being taken beside the drill, its legs still to come, and how
  // often each road was reached.
  std::string road_;
  Plan plan_;
  std::map<std::string, int> roads_;
  int restarts_ = 0;
  int outsideRows_ = 0;  // rows the other program wrote into its own table
  double slowestMs_ = 0;
  std::string slowest_;
};

}  // namespace soak::walk
