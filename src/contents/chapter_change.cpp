// A chapter operation with every owner told around it (see chapter_change.h).

#include "app/chapter_change.h"

#include <cassert>
#include <iterator>
#include <typeinfo>

#include "app/bank_reports.h"
#include "bank/keys.h"
#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/question_window.h"
#include "question_window/session.h"

namespace ui::chapter_change {

namespace {

using bank::chapters::Outcome;
using bank::chapters::Result;
using drill::Session;
using platform::EqualsIgnoreCase;

// The window whose operation it is: the one that runs it, on its connection.
enum class Runs { FromTheHub, FromTheQuestionWindow, FromTheScoreHistory };

// Whose unsaved typing is asked about before the transaction.
enum class Asks {
  Nobody,
  // the question window's draft, when the window holds anything of the
  // chapter (its list, its key, a new question for it)
  WindowHoldingIt,
  // the same, a saved list's copies of the chapter counting too (a rename is
  // the one operation that renames them)
  WindowHoldingItOrItsCopies,
  // the question window's draft whenever the window is open
  OpenWindow,
  // the draft of the question window that runs the operation
  TheWindowRunningIt,
};

// What closes.
enum class Closes {
  Nothing,
  DrillOfTheChapterFirst,      // its session ends before the chapter goes
  OpenWindowWhateverTheOutcome  // after the operation, asked or declined, done or failed
};

// What the running session does once the bank has changed.
enum class SessionFollows { Nothing, Renamed, Moved, Forgotten };

// What the question window's key does.
enum class KeyFollows {
  Stays,
  Renamed,        // a chapter of its own (not one bearing the whole bank's name) renamed
  WhereItsDrillGoes  // a drill of the merged chapter goes on under the destination
};

// What the hub's selection does.
enum class HubFollows {
  ListsTheNewChapter,
  ChoosesTheNewName,  // the list read again, the chapter chosen under its new name, the last session shown anew
  ChoosesNone,        // the list read again, nothing chosen
  ReadsItsFigures,    // the chapter chosen stays; its figures are read again
  Nothing,            // an operation of another window: the hub shows the new figures once it is read again
};

// A reset of the question window that the bank refused; the reason follows.
constexpr const char* kMemoryNotReset = "The memory could not be reset";

// What an operation does around the bank's change; a field not named in a
// row is the operation's doing nothing of that kind.
struct Rule {
  Operation operation;
  Asks asks = Asks::Nobody;
  Closes closes = Closes::Nothing;
  SessionFollows session = SessionFollows::Nothing;
  KeyFollows key = KeyFollows::Stays;
  bool readsItsListAgain = false;   // the question window, when it held the chapter
  bool listsChaptersAgain = false;  // the question window's chapter list
  HubFollows hub = HubFollows::Nothing;
  bool waitCursor = false;  // the window running it shows the wait cursor over the transaction
  const char* failure;      // the message of a failed write; "%" is the chapter as shown
  Result (*bank)(const platform::ConnectionPtr& db, const Subject& s);
  Runs from = Runs::FromTheHub;
};

constexpr Rule kRules[] = {
    {.operation = Operation::Add,
     .listsChaptersAgain = true,
     .hub = HubFollows::ListsTheNewChapter,
     .failure = "The question bank could not be changed",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) { return bank::chapters::AddChapter(db, s.to); }},
    {.operation = Operation::Rename,
     .asks = Asks::WindowHoldingItOrItsCopies,
     .session = SessionFollows::Renamed,
     .key = KeyFollows::Renamed,
     .readsItsListAgain = true,
     .listsChaptersAgain = true,
     .hub = HubFollows::ChoosesTheNewName,
     .failure = "Chapter % was not renamed",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::RenameChapter(db, s.chapter, s.to);
     }},
    {.operation = Operation::Merge,
     .asks = Asks::WindowHoldingIt,
     .session = SessionFollows::Moved,
     .key = KeyFollows::WhereItsDrillGoes,
     .readsItsListAgain = true,
     .hub = HubFollows::ReadsItsFigures,
     .failure = "The questions of % were not moved",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::MergeChapter(db, s.chapter, s.to);
     }},
    // A copy changes nothing a window holds.
    {.operation = Operation::Copy,
     .hub = HubFollows::ReadsItsFigures,
     .failure = "The questions of % were not copied",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::CopyChapter(db, s.chapter, s.to);
     }},
    {.operation = Operation::Delete,
     .asks = Asks::WindowHoldingIt,
     .closes = Closes::DrillOfTheChapterFirst,
     .session = SessionFollows::Forgotten,
     .readsItsListAgain = true,
     .listsChaptersAgain = true,
     .hub = HubFollows::ChoosesNone,
     .failure = "Chapter % was not deleted",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::DeleteChapter(db, s.chapter, s.row);
     }},
    // A chapter row named after the whole bank (made elsewhere) resets its
    // own questions only; "All" as the key resets the whole bank.
    {.operation = Operation::ResetStats,
     .asks = Asks::OpenWindow,
     .closes = Closes::OpenWindowWhateverTheOutcome,
     .hub = HubFollows::ReadsItsFigures,
     .waitCursor = true,
     .failure = "The question memory could not be saved",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return s.wholeBank ? bank::chapters::ClearQuestionMemory(db, std::string(bank::kWholeBank))
                          : bank::chapters::ClearChapterMemory(db, s.chapter);
     }},
    // The question window's resets leave its list as it is; the window that
    // runs them stays open and says what to do next.
    {.operation = Operation::ClearSnoop,
     .asks = Asks::TheWindowRunningIt,
     .waitCursor = true,
     .failure = kMemoryNotReset,
     .bank = [](const platform::ConnectionPtr& db, const Subject&) { return bank::chapters::ClearSnoopMemory(db); },
     .from = Runs::FromTheQuestionWindow},
    {.operation = Operation::ClearMemoryAndScores,
     .asks = Asks::TheWindowRunningIt,
     .waitCursor = true,
     .failure = kMemoryNotReset,
     .bank = [](const platform::ConnectionPtr& db,
                const Subject&) { return bank::chapters::ClearQuestionMemoryAndHighScores(db); },
     .from = Runs::FromTheQuestionWindow},
    {.operation = Operation::ClearMemory,
     .asks = Asks::TheWindowRunningIt,
     .waitCursor = true,
     .failure = kMemoryNotReset,
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::ClearQuestionMemory(db, s.chapter);
     },
     .from = Runs::FromTheQuestionWindow},
    {.operation = Operation::ClearElephant,
     .asks = Asks::TheWindowRunningIt,
     .waitCursor = true,
     .failure = kMemoryNotReset,
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::ClearElephantMemory(db, s.chapter);
     },
     .from = Runs::FromTheQuestionWindow},
    // Its caller goes on with a drill of the whole bank in the window.
    {.operation = Operation::ClearMarkers,
     .asks = Asks::TheWindowRunningIt,
     .waitCursor = true,
     .failure = kMemoryNotReset,
     .bank = [](const platform::ConnectionPtr& db, const Subject&) {
       return bank::chapters::ClearQuestionMemory(db, std::string(bank::kWholeBank));
     },
     .from = Runs::FromTheQuestionWindow},
    // The score history's window lists the record anew itself.
    {.operation = Operation::EraseHistory,
     .failure = "Your session records could not be erased",
     .bank = [](const platform::ConnectionPtr& db, const Subject&) { return bank::chapters::EraseHistory(db); },
     .from = Runs::FromTheScoreHistory},
    {.operation = Operation::ClearChapterHistory,
     .failure = "The study results of chapter % could not be cleared",
     .bank = [](const platform::ConnectionPtr& db, const Subject& s) {
       return bank::chapters::ClearChapterHistory(db, s.chapter);
     },
     .from = Runs::FromTheScoreHistory},
};

// One row per operation, in the order of Operation.
constexpr bool OneRowEach() {
  for (size_t i = 0; i < std::size(kRules); ++i)
    if (size_t(kRules[i].operation) != i) return false;
  return std::size(kRules) == size_t(Operation::Count);
}
static_assert(OneRowEach(), "each chapter operation has its row, in the order of Operation");

// Only the hub's operations close the question window or tell the hub: an
// operation of the question window runs in it, and one of the score history
// leaves the drill alone. Only the question window's ask its own draft.
constexpr bool OthersTellOnlyThemselves() {
  for (const Rule& rule : kRules) {
    if ((rule.from == Runs::FromTheQuestionWindow) != (rule.asks == Asks::TheWindowRunningIt)) return false;
    if (rule.from == Runs::FromTheHub) {
      if (rule.hub == HubFollows::Nothing) return false;
      continue;
    }
    if (rule.closes != Closes::Nothing || rule.session != SessionFollows::Nothing || rule.key != KeyFollows::Stays ||
        rule.readsItsListAgain || rule.listsChaptersAgain || rule.hub != HubFollows::Nothing ||
        (rule.asks != Asks::Nobody && rule.asks != Asks::TheWindowRunningIt))
      return false;
  }
  return true;
}
static_assert(OthersTellOnlyThemselves(), "only the hub's operations close the question window or tell the hub");

// Where an operation runs: the window whose operation it is (under the wait
// cursor, where its row shows one), the connection it writes through, and
// that window as the hub or the question window.
struct Where {
  Runs from;
  platform::Window& window;
  const platform::ConnectionPtr& db;
  class frmContents* hub = nullptr;
  class frmMain* questions = nullptr;
};

class frmMain* OpenQuestionWindow() {
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  return open && !open->IsClosed() ? static_cast<class frmMain*>(open) : nullptr;
}

// Whether the window holds anything of the chapter: questions in its list (a
// saved list's copies too where the rule says so), its key (an empty list of
// the chapter, a saved list drilled under it), or a new question for it.
bool Holds(class frmMain& q, Asks asks, const std::string& chapter) {
  if (asks != Asks::WindowHoldingIt && asks != Asks::WindowHoldingItOrItsCopies) return false;
  const std::optional<std::string> key = question_window::ListKey();
  return Session::Current().Drills(chapter) || (key && EqualsIgnoreCase(*key, chapter)) ||
         (q.Mode() == EditorMode::New && EqualsIgnoreCase(q.draft().chapter, chapter)) ||
         q.ListHoldsChapter(chapter, asks == Asks::WindowHoldingItOrItsCopies);
}

std::string FailureMessage(const Rule& rule, const Subject& subject) {
  std::string message = rule.failure;
  if (const size_t at = message.find('%'); at != std::string::npos) message.replace(at, 1, subject.shown);
  return message;
}

// Runs the operation's row from where it is.
Result RunRow(const Where& where, Operation operation, const Subject& subject, const std::function<bool()>& confirm) {
  assert(operation < Operation::Count && "an operation has a row");
  const Rule& rule = kRules[size_t(operation)];
  assert(rule.from == where.from && "an operation runs from the window whose row it is");
  Session& session = Session::Current();
  const std::string& from = subject.chapter;
  class frmMain* q = OpenQuestionWindow();

  // 1. the draft
  const bool holds = q && Holds(*q, rule.asks, from);
  if (holds && !q->DraftMayLeave()) return Result{Outcome::Cancelled, {}, 0};
  if (rule.asks == Asks::OpenWindow && !question_window::DraftMayLeaveIfOpen())
    return Result{Outcome::Cancelled, {}, 0};
  if (rule.asks == Asks::TheWindowRunningIt && !where.questions->DraftMayLeave())
    return Result{Outcome::Cancelled, {}, 0};

  // Nothing of the drill would be left to show: it ends before its chapter
  // goes, and its results go with the chapter's history.
  if (rule.closes == Closes::DrillOfTheChapterFirst && session.Drills(from)) {
    where.hub->CloseQuestionWindow();
    q = nullptr;
  }
  // A drill of the merged chapter's questions goes on where they go; a saved
  // list's copies stay where they were, and so does its drill. A chapter
  // that bears the whole bank's name (made elsewhere) is no key a drill can
  // follow: a drill under "All" is the whole bank's and stays so.
  const bool ownKey = !bank::IsWholeBankKey(from);
  const bool keyFollows = rule.key == KeyFollows::WhereItsDrillGoes && ownKey && q && session.Drills(from) &&
                          session.HeldBy(*q) && !editing::SavedListLoaded(*q);

  // 2. and 3. what the user confirms, and the transaction
  Result result{Outcome::Cancelled, {}, 0};
  if (!confirm || confirm()) {
    if (rule.waitCursor) where.window.SetMouseCursor(1);
    result = rule.bank(where.db, subject);
    if (rule.waitCursor) where.window.SetMouseCursor(0);
    if (result.outcome == Outcome::Failed) app::TellChangeRefused(FailureMessage(rule, subject), result.refusal);
  }
  if (!result.Done() && rule.closes != Closes::OpenWindowWhateverTheOutcome) return result;

  if (result.Done()) {
    const std::string& name = result.name;  // the name written
    // 4. the session
    switch (rule.session) {
      case SessionFollows::Renamed: session.RenameChapter(from, name); break;
      case SessionFollows::Moved: session.MoveChapter(from, name, keyFollows); break;
      case SessionFollows::Forgotten: session.ForgetChapter(from); break;
      case SessionFollows::Nothing: break;
    }
    // 5. the question window
    if (q && !q->IsClosed()) {
      if ((rule.key == KeyFollows::Renamed && ownKey) || keyFollows) q->RenameKey(from, name);
      if (rule.readsItsListAgain && holds) q->ReadListAgain();
      if (rule.listsChaptersAgain) q->ListChaptersAgain();
    }
  }
  // Only a window that is open is closed; none is built for it. A shown one
  // ends its session now, the time the question stood open included; one
  // built hidden holds none and records nothing.
  if (rule.closes == Closes::OpenWindowWhateverTheOutcome) where.hub->CloseQuestionWindow();

  // 6. the hub's selection
  switch (rule.hub) {
    case HubFollows::ListsTheNewChapter: where.hub->List1().AddRow(result.name); break;
    case HubFollows::ChoosesTheNewName:
      // The last session shown names it as the bank now does.
      where.hub->LoadList();
      where.hub->ChooseChapter(result.name);
      where.hub->ReadSessionsAgain();
      break;
    case HubFollows::ChoosesNone:
      where.hub->LoadList();
      where.hub->ChooseChapter("");
      break;
    case HubFollows::ReadsItsFigures: where.hub->ShowStatistics(); break;
    case HubFollows::Nothing: break;
  }
  return result;
}

}  // namespace

Result Run(class frmContents& hub, Operation operation, const Subject& subject,
           const std::function<bool()>& confirm) {
  return RunRow({Runs::FromTheHub, hub, hub.TQS8D, &hub, nullptr}, operation, subject, confirm);
}

Result Run(class frmMain& questions, Operation operation, const Subject& subject,
           const std::function<bool()>& confirm) {
  return RunRow({Runs::FromTheQuestionWindow, questions, questions.TQS8D, nullptr, &questions}, operation, subject,
                confirm);
}

Result Run(class frmRemember& history, Operation operation, const Subject& subject,
           const std::function<bool()>& confirm) {
  return RunRow({Runs::FromTheScoreHistory, history, history.TQS8D}, operation, subject, confirm);
}

}  // namespace ui::chapter_change
