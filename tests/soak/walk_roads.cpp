// The roads that leave a running drill from elsewhere: the hub's commands,
// the score history's, the launcher's, the question window's saved lists and
// chapter list, printing and review. Each is a plan of legs, one action a step.
// A new road goes into TakeRoad, and its name into kAllRoads beside the test.

#include "walk.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "bank/keys.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "question_window/session.h"
#include "soak_support.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

bool RandomWalk::DrillShown() const {
  Main* w = QuestionWindow();
  return w && Shown(w) && ui::drill::Session::Current().HeldBy(*w);
}

Hub* RandomWalk::OpenHub() {
  platform::Window* found = platform::Registry::Find(typeid(Hub));
  return found && !found->IsClosed() ? static_cast<Hub*>(found) : nullptr;
}

platform::Window* RandomWalk::ShownOf(const std::string& windowClass) const {
  for (platform::Window* w : platform::Registry::Open())
    if (Shown(w) && windowClass == w->ClassName()) return w;
  return nullptr;
}

// The chapter the drill runs under; "" for "All".
std::string RandomWalk::DrilledChapter() {
  const std::string key = ui::drill::Session::Current().Key();
  return platform::EqualsIgnoreCase(key, "All") ? "" : key;
}

void RandomWalk::FollowRoad() {
  while (!plan_.empty()) {
    std::function<Leg()> leg = std::move(plan_.front());
    plan_.erase(plan_.begin());
    const Leg done = leg();
    if (done == Leg::Done) return;
    if (done == Leg::Lost) {
      plan_.clear();
      break;
    }
  }
  Log("road " + road_ + ": left off; wait");
  platform::DoEvents();
}

// The hub as the user finds it beside the drill: brought forward when a
// drill hid it. Not an action of its own.
RandomWalk::Leg RandomWalk::HubBeside() {
  Hub* hub = OpenHub();
  if (!hub) return Leg::Lost;
  if (!Shown(hub)) {
    Log("road " + road_ + ": the table of contents brought beside the drill");
    hub->Show();
    platform::DoEvents();
  }
  return Shown(hub) ? Leg::Skip : Leg::Lost;
}

// A push by name; `yes` answers the first question it asks with Yes.
// `road` names the road reached by it.
RandomWalk::Leg RandomWalk::RoadPush(const std::string& windowClass, const std::string& name, bool yes,
                                     const char* road) {
  auto* b = Reachable<platform::PushButton>(windowClass, name);
  if (!b) return Leg::Lost;
  Log("road " + road_ + ": push " + Name(*b) + " \"" + b->Caption() + "\"" + (yes ? ", answered Yes" : ""));
  if (road) ++roads_[road];
  if (yes) F().messages.answers.assign(1, true);
  platform::Guarded([b]() {
    b->Push();
    return false;
  });
  F().messages.answers.clear();
  return Leg::Done;
}

// A click on the first row that `wanted` accepts, from a random row on.
RandomWalk::Leg RandomWalk::RoadRow(const std::string& windowClass, const std::string& name,
                                    std::function<bool(const std::string&)> wanted, bool twice) {
  auto* l = Reachable<platform::ListBox>(windowClass, name);
  if (!l || l->ListCount() == 0) return Leg::Lost;
  const int n = l->ListCount(), from = Pick(n);
  for (int k = 0; k < n; ++k) {
    const int row = (from + k) % n;
    if (!wanted(l->List(row))) continue;
    Log("road " + road_ + (twice ? ": double click " : ": click ") + Name(*l) + " row " + std::to_string(row) + " \"" + l->List(row) + "\"");
    auto* view = qobject_cast<QAbstractItemView*>(l->widget());
    QRect r;
    if (view && view->model()) {
      const QModelIndex index = view->model()->index(row, 0);
      view->scrollTo(index);
      r = view->visualRect(index);
    }
    const QPoint at = r.isValid() && view->viewport() ? QPoint(std::min(r.center().x(), view->viewport()->width() - 2),
                                                                r.center().y())
                                                       : QPoint();
    if (r.isValid() && at.y() < view->viewport()->height()) {
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    } else if (!twice) {
      l->SetListIndex(row);  // a list squeezed too small to click in
    } else {
      return Leg::Lost;
    }
    return Leg::Done;
  }
  return Leg::Lost;
}

RandomWalk::Leg RandomWalk::RoadType(const std::string& windowClass, const std::string& name,
                                     const std::string& text) {
  auto* f = Reachable<platform::TextField>(windowClass, name);
  if (!f) return Leg::Lost;
  Log("road " + road_ + ": type into " + Name(*f) + " \"" + text + "\"");
  f->SetFocus();
  QTest::keyClick(f->widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(f->widget(), Qt::Key_Delete);
  TypeKeys(f->widget(), QString::fromStdString(text));
  return Leg::Done;
}

// A menu item of a shown window by name, when the user could choose it.
RandomWalk::Leg RandomWalk::RoadMenu(const std::string& windowClass, const std::string& name) {
  platform::Window* w = ShownOf(windowClass);
  platform::MenuBar* bar = !w ? nullptr : w->GetMenuBar() ? w->GetMenuBar() : platform::ApplicationMenuBar();
  if (!bar) return Leg::Lost;
  bar->Refresh();
  for (platform::MenuItem* m : bar->Entries()) {
    if (m->Name() != name) continue;
    bool visible = m->Available();
    for (platform::MenuItem* p = m; p; p = p->ParentItem()) visible = visible && p->Visible();
    if (!visible) return Leg::Lost;
    Log("road " + road_ + ": menu " + Name(*w) + " " + m->Name() + " \"" + m->Text() + "\"");
    m->Invoke();
    return Leg::Done;
  }
  return Leg::Lost;
}

RandomWalk::Leg RandomWalk::EditorIn(ui::EditorMode mode) {
  Main* q = QuestionWindow();
  if (!q || !Shown(q) || q->Mode() == ui::EditorMode::New) return Leg::Lost;
  if (q->Mode() == mode) return Leg::Skip;
  return RoadMenu("frmMain", mode == ui::EditorMode::Locked ? "QuestionsLockQuestions" : "QuestionsUnlockQuestions");
}

RandomWalk::Leg RandomWalk::EditorOpen() {
  Main* q = QuestionWindow();
  if (q && Shown(q) && q->Mode() == ui::EditorMode::New) return Leg::Skip;
  return EditorIn(ui::EditorMode::Unlocked);
}

// A push that must refuse the whole bank's name typed before it, with a word
// to the user. `yes` answers the question a copy asks before it checks.
RandomWalk::Leg RandomWalk::WholeBankRefused(const std::string& windowClass, const std::string& name, bool yes) {
  const size_t shownBefore = F().messages.shown.size();
  const char* road = windowClass == "frmMain" ? "question window: a copy into the whole bank's name refused"
                                              : "hub: a chapter named after the whole bank refused";
  const Leg done = RoadPush(windowClass, name, yes, road);
  if (done != Leg::Done) return done;
  // Refused for another reason first (no chapter chosen, a new question
  // not yet saved) is a word too; taken without one is what must not happen.
  if (F().messages.shown.size() == shownBefore)
    Broken("the whole bank's name typed where a chapter is named was taken without a word");
  return done;
}

// Answered Yes, the drill goes on with the chapter and the counts the hub
// showed as Resume was clicked; where the drill running then continues that
// very stored session (Resume again, or a drill that took up the session's
// continuation), with every answer it counted. Stop only stops speech: the
// drill it leaves runs on, and is still that continuation.
RandomWalk::Leg RandomWalk::RoadResume(bool yes, const char* road) {
  Hub* hub = OpenHub();
  if (!hub) return Leg::Lost;
  const std::string chapter = hub->txtChapterLook().Text();
  const std::string counts = std::to_string(Whole(hub->txtCorrect().Text())) + "/" +
                             std::to_string(Whole(hub->txtIncorrect().Text()));
  const ui::drill::Session& session = ui::drill::Session::Current();
  Main* q = QuestionWindow();
  const std::optional<bank::LastSession> stored = hub->TQS8D ? bank::ReadLastSession(*hub->TQS8D) : std::nullopt;
  const bool own = stored && session.Continues(*stored);
  const std::string runningCounts =
      q ? std::to_string(Whole(q->txtCorrect().Text())) + "/" + std::to_string(Whole(q->txtIncorrect().Text())) : "";
  const int64_t startedBefore = session.Started();
  const size_t toldBefore = F().messages.shown.size();
  const Leg done = RoadPush("frmContents", "cmdReLoad", yes, road);
  // Gone on only when a new session runs and nothing was told (a chapter
  // deleted since, a bank that refused the read).
  if (done != Leg::Done || !yes || !session.Running() || session.Started() == startedBefore ||
      F().messages.shown.size() != toldBefore || !(q = QuestionWindow()))
    return done;
  const std::string key = bank::IsWholeBankKey(chapter) ? std::string(bank::kWholeBank) : chapter;
  const std::string now =
      std::to_string(Whole(q->txtCorrect().Text())) + "/" + std::to_string(Whole(q->txtIncorrect().Text()));
  const std::string wanted = own ? runningCounts : counts;
  if (!platform::EqualsIgnoreCase(session.Key(), key) || now != wanted)
    Broken(std::string("Resume ") + (own ? "during the session the hub showed " : "") + "went on with \"" +
           session.Key() + "\" " + now + "; the hub showed \"" + chapter + "\" " + counts +
           (own ? ", the drill running counted " + runningCounts : ""));
  return done;
}

// The chapter named after the whole bank chosen in the hub (its rename
// offered as the row is clicked, answered at random), then one of the hub's
// roads that drill a chapter: each offers the rename again and starts no
// drill, whatever the answer.
RandomWalk::Plan RandomWalk::ChapterNamedAllRoads() {
  struct Way {
    const char* control;
    const char* road;
  };
  static const Way kWays[] = {
      {"cmdLoadChapter", "hub: Load Chapter of a chapter named after the whole bank"},
      {"List1", "hub: double click on a chapter named after the whole bank"},
      {"PushButton1", "hub: Load Unanswered Questions Only of a chapter named after the whole bank"},
      {"PushButton2", "hub: Load Questions From Elephant Memory of a chapter named after the whole bank"},
      {"cmdMistakes", "hub: Load Incorrect Questions Only of a chapter named after the whole bank"},
      {"List2", "hub: missed question of a chapter named after the whole bank"},
  };
  const Way way = kWays[Pick(int(std::size(kWays)))];
  auto namedAll = [](const std::string& row) { return bank::IsWholeBankKey(row); };
  return {[this] { return HubBeside(); },
          [=, this] { return RoadRow("frmContents", "List1", namedAll); },
          [=, this] {
            Hub* hub = OpenHub();
            if (!hub || !Shown(hub) || hub->List1().ListIndex() < 0 || !bank::IsWholeBankKey(hub->List1().Text()) ||
                !bank::IsWholeBankKey(hub->txtK().Text()))
              return Leg::Lost;
            const ui::drill::Session& session = ui::drill::Session::Current();
            const int64_t started = session.Started();
            const bool running = session.Running();
            const size_t asked = F().messages.asked.size();
            const std::string control = way.control;
            if (control == "List1" || control == "List2") {
              auto* list = Reachable<platform::ListBox>("frmContents", control);
              if (!list) return Leg::Lost;
              if (control == "List2") {
                int row = 0;
                while (row < list->ListCount() && list->List(row).empty()) ++row;
                if (row >= list->ListCount()) return Leg::Lost;
                list->SetListIndex(row);
              }
              Log("road " + road_ + ": double click " + Name(*list) + " \"" + list->Text() + "\"");
              ++roads_[way.road];
              platform::Guarded([list]() {
                list->Fire("DoubleClick");
                return false;
              });
            } else if (RoadPush("frmContents", control, false, way.road) != Leg::Done) {
              return Leg::Lost;
            }
            if (session.Started() != started || session.Running() != running)
              Broken(std::string(way.road) + " started a drill (under \"" + session.Key() + "\")");
            else if (F().messages.asked.size() == asked)
              Broken(std::string(way.road) + " was refused without a word");
            return Leg::Done;
          }};
}

// The editor's Update of the question typed into after its chapter was
// renamed beside the drill. Counted as reached only when Update was pushed
// on a question the editor holds; it must then be stored, under the
// chapter's new name, with what was typed.
RandomWalk::Leg RandomWalk::UpdateAfterRename(const EditAfterRename& edit) {
  Main* q = QuestionWindow();
  if (!q || q->Mode() == ui::EditorMode::New || !edit.row || q->draft().row != edit.row ||
      !Reachable<platform::PushButton>("frmMain", "cmdSave2"))
    return Leg::Lost;
  const size_t shownBefore = F().messages.shown.size();
  RoadPush("frmMain", "cmdSave2", false, "question window: editor Update after a rename beside a drill of several chapters");
  const std::string where = " FROM Questions WHERE rowid = " + std::to_string(*edit.row);
  const std::string chapter = soak::Value(bank_, "SELECT coalesce(Chapter, '<none>')" + where);
  const std::string typed = soak::Value(bank_, "SELECT coalesce(" + edit.column + ", '')" + where);
  if (!platform::EqualsIgnoreCase(chapter, edit.renamed) || typed != edit.typed) {
    std::string told;
    for (size_t i = shownBefore; i < F().messages.shown.size(); ++i) told += "\n  told: " + F().messages.shown[i];
    Broken("Update of the question at row " + std::to_string(*edit.row) + " after its chapter " + edit.chapter + " was renamed " + edit.renamed +
           " stored it in chapter \"" + chapter + "\" with " + edit.column + " \"" + typed + "\"" + told);
  }
  return Leg::Done;
}

// The hub's row of the chapter drilled, or of another one.
std::function<bool(const std::string&)> RandomWalk::Chapter(const std::string& drilled, bool same) {
  return [drilled, same](const std::string& row) {
    return !row.empty() && platform::EqualsIgnoreCase(row, drilled) == same;
  };
}

// A choice clicked for the question shown (the answer button follows
// where the mode asks for it).
RandomWalk::Leg RandomWalk::RoadAnswer() {
  std::vector<platform::Control*> choices;
  for (const char* name : {"optA", "optB", "optC", "optD"})
    if (auto* c = Reachable<platform::Control>("frmMain", name)) choices.push_back(c);
  if (choices.empty()) return Leg::Skip;
  platform::Control* c = choices[Pick(int(choices.size()))];
  Log("road " + road_ + ": answer with " + Name(*c));
  QTest::mouseClick(c->widget(), Qt::LeftButton);
  return Leg::Done;
}

// Review mode opened afresh on the drill's list (mostly from its first
// question, so that the text is the whole list's), then scrolled as the
// user drags the scroll bar to its end: the area reads the rest piece by
// piece, and ends with the entry of the list's last question.
RandomWalk::Plan RandomWalk::ReviewToItsEnd() {
  auto entries = std::make_shared<int>(0);
  return {
      [this] { return ShownOf("frmRead") ? RoadPush("frmRead", "cmdExit") : Leg::Skip; },
      [this] { return Chance(70) ? RoadPush("frmMain", "cmdFirst") : Leg::Skip; },
      [entries, this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || !q->List() || q->List()->RecordCount() == 0 || ShownOf("frmRead")) return Leg::Lost;
        *entries = q->List()->RecordCount() - std::max(q->List()->Position(), 0);
        return RoadPush("frmMain", "cmdReview1");
      },
      [entries, this] {
        platform::Window* w = ShownOf("frmRead");
        auto* area = w ? dynamic_cast<platform::TextArea*>(w->Find("txtRead")) : nullptr;
        if (!area || *entries <= 0) return Leg::Lost;
        Log("road " + road_ + ": the review scrolled to its end (" + std::to_string(*entries) + " entries)");
        ++roads_["review: scrolled to its end"];
        auto* edit = qobject_cast<QTextEdit*>(area->widget());
        if (!edit) return Leg::Lost;
        QScrollBar* bar = edit->verticalScrollBar();
        for (int i = 0; i < 1000 && area->HasMoreText(); ++i) {
          edit->document()->documentLayout()->documentSize();
          bar->setValue(bar->maximum());
          platform::DoEvents();
        }
        std::string text = area->Text();
        for (char& c : text)
          if (c == '\r') c = '\n';
        const std::string last = std::to_string(*entries) + ") ";
        const bool found = text.compare(0, last.size(), last) == 0 || text.find("\n" + last) != std::string::npos;
        if (area->HasMoreText() || !found)
          Broken("review mode scrolled to its end shows " + std::to_string(text.size()) +
                 " characters, without the entry of the list's last question (number " + std::to_string(*entries) +
                 (area->HasMoreText() ? "), and says it has more" : ")"));
        return Leg::Done;
      },
  };
}

// Chooses one road among those the drill now allows and takes its first
// leg; false when none could be taken.
bool RandomWalk::TakeRoad() {
  const std::string drilled = DrilledChapter();
  const bool second = Chance(50);  // which end a two-ended road takes
  std::vector<std::pair<std::string, Plan>> roads;
  auto hubPush = [this](const char* control, bool yes, const char* road) {
    return Plan{[this] { return HubBeside(); }, [=, this] { return RoadPush("frmContents", control, yes, road); }};
  };
  const bool resumeYes = Chance(75);
  roads.push_back({"Resume", {[this] { return HubBeside(); },
                              [=, this] { return RoadResume(resumeYes, "hub: Resume Test"); }}});
  roads.push_back({"New Questions", hubPush("cmdFindNew", false, "hub: New Questions")});
  roads.push_back({"Updated Questions", hubPush("cmdChange", false, "hub: Updated Questions")});
  roads.push_back({"Scenario Questions", hubPush("cmdScene", false, "hub: Scenario Questions")});
  roads.push_back({"Print Test Results", hubPush("cmdPrint", false, "hub: Print Test Results")});
  roads.push_back({"Reset Stats", hubPush("cmdReset", false, "hub: Reset Stats")});
  roads.push_back({"Load Chapter", {[this] { return HubBeside(); },
                                    [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, false)); },
                                    [this] { return RoadPush("frmContents", "cmdLoadChapter", false,
                                                             "hub: Load Chapter of another chapter"); }}});
  if (!drilled.empty()) {
    const std::string renamed = "Renamed " + std::to_string(seed_) + "-" + std::to_string(step_);
    roads.push_back({"rename", {[this] { return HubBeside(); },
                                [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, true)); },
                                [this] { return RoadPush("frmContents", "cmdInput"); },
                                [=, this] { return RoadType("frmContents", "txtRename", renamed); },
                                [this] { return RoadPush("frmContents", "cmdRename", true,
                                                         "hub: rename of the chapter drilled"); }}});
    // The merge goes into another chapter as the hub lists it.
    auto target = std::make_shared<std::string>();
    roads.push_back({"merge", {[this] { return HubBeside(); },
                               [=, this] {
                                 Hub* hub = OpenHub();
                                 for (int k = 0; hub && k < 5; ++k) {
                                   const int row = Pick(std::max(1, hub->List1().ListCount()));
                                   if (row < hub->List1().ListCount() && Chapter(drilled, false)(hub->List1().List(row)))
                                     *target = hub->List1().List(row);
                                 }
                                 return target->empty() ? Leg::Lost : RoadRow("frmContents", "List1", Chapter(drilled, true));
                               },
                               [this] { return RoadPush("frmContents", "cmdMerge"); },
                               [=, this] { return RoadType("frmContents", "txtRename", *target); },
                               [this] { return RoadPush("frmContents", "cmdRename", true,
                                                        "hub: merge of the chapter drilled"); }}});
    roads.push_back({"delete", {[this] { return HubBeside(); },
                                [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, true)); },
                                [this] { return RoadPush("frmContents", "cmdDelete", true,
                                                         "hub: delete of the chapter drilled"); }}});
  }
  roads.push_back({"score history", {[this] { return HubBeside(); },
                                     [this] { return RoadPush("frmContents", "cmdCharts"); },
                                     [this] {
                                       // A first visit asks for a name first.
                                       if (ShownOf("frmRemember")) return Leg::Skip;
                                       return RoadType("frmContents", "txtEnterName", "Student");
                                     },
                                     [this] {
                                       if (ShownOf("frmRemember")) return Leg::Skip;
                                       return RoadPush("frmContents", "cmdOK");
                                     },
                                     [this] { return RoadPush("frmRemember", "PushButton2", false,
                                                              "score history: Load Incorrectly Answered Questions Only"); }}});
  roads.push_back({"launcher", {[this] { return HubBeside(); },
                                [this] { return RoadPush("frmContents", "cmdNR"); },
                                [this] { return RoadRow("frmNR", "List1", [](const std::string& r) { return !r.empty(); }); },
                                [this] { return RoadPush("frmNR", "cmdLaunch", false, "launcher: Launch Chapter"); }}});
  roads.push_back({"saved list", {[this] {
                                    // None saved yet: the drill's list is saved first.
                                    if (Whole(soak::Value(bank_, "SELECT count(*) FROM Clone")) > 0) return Leg::Skip;
                                    return RoadPush("frmMain", "cmdClone");
                                  },
                                  [this] { return RoadPush("frmMain", "cmdRecall"); },
                                  [this] {
                                    return RoadRow("frmMain", "List2", [](const std::string& r) { return !r.empty(); });
                                  },
                                  [this] { return RoadPush("frmMain", "cmdLoad", true, "question window: saved list loaded"); }}});
  // A saved list's copy copied into a chapter of the bank from the transfer
  // panel: the copy is a whole question or none (CheckEditedBank).
  roads.push_back({"transfer from a saved copy",
                   {[this] { return RoadPush("frmMain", "cmdClone", true); },
                    [this] { return RoadPush("frmMain", "cmdRecall"); },
                    [this] {
                      return RoadRow("frmMain", "List2", [](const std::string& r) { return !r.empty(); });
                    },
                    [this] { return RoadPush("frmMain", "cmdLoad", true); },
                    [this] {
                      if (Reachable<platform::ListBox>("frmMain", "List1")) return Leg::Skip;
                      return RoadPush("frmMain", "cmdTransfer");
                    },
                    [this] {
                      return RoadRow("frmMain", "List1", [](const std::string& r) { return !r.empty(); });
                    },
                    [this] {
                      return RoadPush("frmMain", "cmdAdd", false, "question window: a transfer from a saved copy");
                    }}});
  roads.push_back({"chapter list", {[=, this] {
                     auto* p = Reachable<platform::PopupMenu>("frmMain", "cmb1");
                     if (!p) return Leg::Lost;
                     std::vector<int> rows;
                     for (int r = 1; r < p->ListCount(); ++r)
                       if (!platform::EqualsIgnoreCase(p->List(r), ui::drill::Session::Current().Key())) rows.push_back(r);
                     if (rows.empty()) return Leg::Lost;
                     const int row = rows[Pick(int(rows.size()))];
                     Log("road " + road_ + ": popup " + Name(*p) + " row " + std::to_string(row) + " \"" + p->List(row) + "\"");
                     ++roads_["question window: chapter list"];
                     SelectPopupRow(*p, row);
                     return Leg::Done;
                   }}});
  // An answer given and counted, as a leg pair of a longer road.
  auto answer = [this]() {
    return Plan{[this] { return RoadAnswer(); },
                [this] {
                  return Reachable<platform::PushButton>("frmMain", "cmdAnswer2") ? RoadPush("frmMain", "cmdAnswer2")
                                                                                 : Leg::Skip;
                }};
  };
  auto then = [](Plan a, const Plan& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto resume = [this](const char* road) {
    return Plan{[this] { return HubBeside(); }, [=, this] { return RoadResume(true, road); }};
  };
  roads.push_back({"a chapter named after the whole bank", ChapterNamedAllRoads()});
  // Resume answered Yes while a resumed session runs, an answer between.
  roads.push_back({"Resume during a resumed session",
                   then(then(resume(nullptr), answer()), resume("hub: Resume Test during a resumed session"))});
  // The chapter drilled chosen again in the question window's chapter list,
  // after an answer: the answer stays counted once.
  roads.push_back({"chapter list, the same chapter",
                   then(answer(), {[this] {
                          auto* p = Reachable<platform::PopupMenu>("frmMain", "cmb1");
                          if (!p) return Leg::Lost;
                          for (int r = 1; r < p->ListCount(); ++r)
                            if (platform::EqualsIgnoreCase(p->List(r), ui::drill::Session::Current().Key())) {
                              Log("road " + road_ + ": popup " + Name(*p) + " row " + std::to_string(r) + " \"" +
                                  p->List(r) + "\"");
                              ++roads_["question window: the chapter drilled chosen again"];
                              SelectPopupRow(*p, r);
                              return Leg::Done;
                            }
                          return Leg::Lost;
                        }})});
  // The history's "Clear Chapter" of the chapter resumed, while the resumed
  // session runs; then an answer and the drill's Exit.
  roads.push_back(
      {"Clear Chapter during a resumed session",
       then(then(then(resume(nullptr), answer()),
                 {[this] { return HubBeside(); }, [this] { return RoadPush("frmContents", "cmdCharts"); },
                  [this] {
                    if (ShownOf("frmRemember")) return Leg::Skip;
                    return RoadType("frmContents", "txtEnterName", "Student");
                  },
                  [this] {
                    if (ShownOf("frmRemember")) return Leg::Skip;
                    return RoadPush("frmContents", "cmdOK");
                  },
                  [this] {
                    return RoadRow("frmRemember", "List1", [](const std::string& r) {
                      return !r.empty() && platform::EqualsIgnoreCase(r, ui::drill::Session::Current().Key());
                    });
                  },
                  [this] { return RoadPush("frmRemember", "cmdClearChapter", true,
                                           "score history: Clear Chapter during a resumed session"); }}),
            then(answer(), {[this] { return RoadPush("frmMain", "cmdExit"); }}))});
  // A rename of some chapter beside a drill of the whole bank: the editor
  // takes no question of "All", so the road ends there.
  {
    const std::string renamed = "Beside " + std::to_string(seed_) + "-" + std::to_string(step_);
    roads.push_back(
        {"rename beside a whole-bank drill",
         then(then({[this] { return HubBeside(); },
                    [=, this] { return drilled.empty() ? Leg::Skip : RoadPush("frmContents", "cmdLoadAll"); }},
                   answer()),
              {[this] { return HubBeside(); },
               [this] {
                 return RoadRow("frmContents", "List1",
                                [](const std::string& r) { return !r.empty() && !platform::EqualsIgnoreCase(r, "All"); });
               },
               [this] { return RoadPush("frmContents", "cmdInput"); },
               [=, this] { return RoadType("frmContents", "txtRename", renamed); },
               [this] { return RoadPush("frmContents", "cmdRename", true, "hub: rename beside a whole-bank drill"); }})});
  }
  // A random test of several chapters, drilled as "All" while the editor
  // keeps the window's chapter; the chapter of the question on show renamed
  // in the hub; then the editor unlocked, a field typed into and Update
  // pushed: the question is stored under the chapter's new name.
  if (Main* w = QuestionWindow(); w && !platform::EqualsIgnoreCase(w->txtK().Text(), "All")) {
    const std::string renamed = "Several " + std::to_string(seed_) + "-" + std::to_string(step_);
    const std::string key = w->txtK().Text();
    auto edit = std::make_shared<EditAfterRename>();
    // The chooser's rows moved to the chosen list: the window's own chapter
    // first where it is there, so that the test holds questions.
    auto chooseChapter = [this](const std::string& first) {
      return [this, first] {
        auto* l = Reachable<platform::ListBox>("frmMain", "List11");
        bool there = false;
        for (int r = 0; l && r < l->ListCount(); ++r) there = there || platform::EqualsIgnoreCase(l->List(r), first);
        return RoadRow("frmMain", "List11", Chapter(there ? first : std::string(), there), true);
      };
    };
    roads.push_back(
        {"rename beside a drill of several chapters",
         then(then({[this] { return RoadMenu("frmMain", "RandomMultiple"); },
                    chooseChapter(key), chooseChapter(std::string()),
                    [this] {
                      auto* chosen = Reachable<platform::ListBox>("frmMain", "List12");
                      return chosen && chosen->ListCount() >= 2 ? Leg::Skip : Leg::Lost;
                    },
                    [this] { return RoadType("frmMain", "txtNum", "12"); },
                    [this] { return RoadPush("frmMain", "cmdCreate"); }},
                   answer()),
              {[this] { return HubBeside(); },
               [edit, this] {
                 Main* q = QuestionWindow();
                 if (!q || q->Mode() == ui::EditorMode::New || q->txtChapter().Text().empty()) return Leg::Lost;
                 edit->chapter = q->txtChapter().Text();
                 return RoadRow("frmContents", "List1", Chapter(edit->chapter, true));
               },
               [this] { return RoadPush("frmContents", "cmdInput"); },
               [=, this] { return RoadType("frmContents", "txtRename", renamed); },
               [this] {
                 return RoadPush("frmContents", "cmdRename", true, "hub: rename beside a drill of several chapters");
               },
               [this] { return EditorIn(ui::EditorMode::Unlocked); },
               [=, this] {
                 Main* q = QuestionWindow();
                 if (!q || q->Mode() == ui::EditorMode::New || !q->draft().row) return Leg::Lost;
                 edit->row = q->draft().row;
                 edit->renamed = renamed;
                 edit->typed = "Checked after the rename " + std::to_string(seed_) + "-" + std::to_string(step_);
                 const bool notes = Reachable<platform::TextField>("frmMain", "txtNotes") != nullptr;
                 edit->column = notes ? "Memo" : "Question";
                 return RoadType("frmMain", notes ? "txtNotes" : "txtQuestion", edit->typed);
               },
               [edit, this] { return UpdateAfterRename(*edit); }})});
  }
  // The drill's list saved, its chapter renamed in the hub, and the saved
  // list loaded: it goes on under the new name.
  if (!drilled.empty()) {
    const std::string renamed = "Saved " + std::to_string(seed_) + "-" + std::to_string(step_);
    roads.push_back(
        {"saved list after a rename",
         {[this] { return RoadPush("frmMain", "cmdClone"); }, [this] { return HubBeside(); },
          [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, true)); },
          [this] { return RoadPush("frmContents", "cmdInput"); },
          [=, this] { return RoadType("frmContents", "txtRename", renamed); },
          [this] { return RoadPush("frmContents", "cmdRename", true); },
          [this] { return RoadPush("frmMain", "cmdRecall"); },
          [=, this] {
            auto* l = Reachable<platform::ListBox>("frmMain", "List2");
            bool any = false;
            for (int r = 0; l && r < l->ListCount(); ++r)
              any = any || platform::UpperASCII(l->List(r)).find(platform::UpperASCII(renamed)) != std::string::npos;
            return RoadRow("frmMain", "List2", [=](const std::string& r) {
              return !r.empty() && (!any || platform::UpperASCII(r).find(platform::UpperASCII(renamed)) != std::string::npos);
            });
          },
          [this] { return RoadPush("frmMain", "cmdLoad", true,
                                   "question window: saved list loaded after its chapter was renamed"); }}});
  }
  // After the drill has ended: the vocabulary list printed (the printing
  // centre builds a question window hidden), then its Exit or "Reset Stats".
  roads.push_back({"vocabulary print", {[this] { return RoadPush("frmMain", "cmdExit"); },
                                        [this] { return HubBeside(); },
                                        [this] { return RoadPush("frmContents", "cmdTerms"); },
                                        [this] { return RoadPush("frmTerms", "cmdCreate"); },
                                        [this] { return RoadPush("frmVocab", "cmdPirint", false, "vocabulary list printed"); },
                                        [=, this] {
                                          if (second) return RoadPush("frmBuild", "cmdExit", false, "printing centre: Exit after the drill");
                                          HubBeside();
                                          return RoadPush("frmContents", "cmdReset", Chance(50), "hub: Reset Stats beside a hidden window");
                                        }}});
  // Review mode, left open while the drill ends: its "Read" builds a
  // question window hidden; then its Exit or "Reset Stats".
  if (!drilled.empty())
    roads.push_back({"review", {[this] { return RoadPush("frmMain", "cmdReview1"); },
                                [this] { return RoadPush("frmMain", "cmdExit"); },
                                [this] { return RoadPush("frmRead", "cmdRead", false, "review: Read after the drill"); },
                                [=, this] {
                                  if (second) return RoadPush("frmRead", "cmdExit", false, "review: Exit after the drill");
                                  HubBeside();
                                  return RoadPush("frmContents", "cmdReset", Chance(50), "hub: Reset Stats beside a hidden window");
                                }}});
  // The whole bank's name, in some spelling, typed where a chapter is named:
  // a new chapter, a rename, a merge's or a copy's destination. Each is
  // refused with a word, and no chapter takes it (CheckEditedBank).
  {
    const char* const spellings[] = {"All", " all ", "ALL", "aLl  "};
    const std::string name = spellings[Pick(4)];
    const int way = Pick(4);
    const char* const modes[] = {"cmdInput", "cmdMerge", "cmdCopy"};
    Plan plan{[this] { return HubBeside(); }};
    if (way == 0) {
      plan.push_back([this] { return RoadPush("frmContents", "cmdNew"); });
      plan.push_back([=, this] { return RoadType("frmContents", "txtNewChapter", name); });
      plan.push_back([this] { return WholeBankRefused("frmContents", "cmdSave", false); });
    } else {
      plan.push_back(
          [this] { return RoadRow("frmContents", "List1", [](const std::string& r) { return !r.empty(); }); });
      plan.push_back([=, this] { return RoadPush("frmContents", modes[way - 1]); });
      plan.push_back([=, this] { return RoadType("frmContents", "txtRename", name); });
      plan.push_back([=, this] { return WholeBankRefused("frmContents", "cmdRename", way == 3); });
    }
    roads.push_back({"a chapter named after the whole bank", plan});
    // The transfer panel's chapter typed over the row picked.
    roads.push_back({"a copy into the whole bank's name",
                     {[this] {
                        if (Reachable<platform::ListBox>("frmMain", "List1")) return Leg::Skip;
                        return RoadPush("frmMain", "cmdTransfer");
                      },
                      [this] {
                        return RoadRow("frmMain", "List1", [](const std::string& r) { return !r.empty(); });
                      },
                      [=, this] { return RoadType("frmMain", "txtSelectChapter", name); },
                      [this] { return WholeBankRefused("frmMain", "cmdAdd", false); }}});
  }
  // A random test of several chapters: one chosen, the chooser cancelled and
  // opened again, which must not offer it on the left a second time; the
  // test of one chapter, however often listed, is that chapter's session.
  roads.push_back(
      {"random test of a chapter chosen again",
       {[this] { return RoadMenu("frmMain", "RandomMultiple"); },
        [this] { return RoadRow("frmMain", "List11", [](const std::string& r) { return !r.empty(); }, true); },
        [this] { return RoadPush("frmMain", "cmdCancel1"); },
        [this] { return RoadMenu("frmMain", "RandomMultiple"); },
        [this] {
          auto* left = Reachable<platform::ListBox>("frmMain", "List11");
          auto* right = Reachable<platform::ListBox>("frmMain", "List12");
          if (!left || !right) return Leg::Lost;
          for (int r = 0; r < right->ListCount(); ++r)
            for (int l = 0; l < left->ListCount(); ++l)
              if (platform::EqualsIgnoreCase(platform::Trim(left->List(l)), platform::Trim(right->List(r))))
                Broken("the chooser offers \"" + left->List(l) + "\" again, already chosen");
          return Leg::Skip;
        },
        [this] { return RoadType("frmMain", "txtNum", "5"); },
        [this] {
          auto* right = Reachable<platform::ListBox>("frmMain", "List12");
          std::set<std::string> chosen;
          for (int r = 0; right && r < right->ListCount(); ++r)
            chosen.insert(platform::UpperASCII(platform::Trim(right->List(r))));
          const Leg done =
              RoadPush("frmMain", "cmdCreate", false, "question window: random test of a chapter chosen again");
          // Created (the chooser closed) with questions to drill: the session
          // is the one chapter's.
          const ui::drill::Session& session = ui::drill::Session::Current();
          Main* q = QuestionWindow();
          if (done == Leg::Done && chosen.size() == 1 && q && !q->canChapters().Visible() && q->List() &&
              q->List()->RecordCount() > 0 && session.Running() &&
              platform::UpperASCII(session.Key()) != *chosen.begin())
            Broken("a random test of the one chapter \"" + *chosen.begin() + "\" drills under \"" + session.Key() +
                   "\"");
          return done;
        }}});
  roads.push_back({"side windows", SideWindowsTyped(drilled)});
  roads.push_back({"side windows on a saved list's copy", SideWindowsOnACopy()});
  roads.push_back({"side store with typing in the editor", SideStoreWithTyping()});
  roads.push_back({"keys that change nothing", KeysThatChangeNothing()});
  roads.push_back({"an answer with the answer letter retyped", AnswerWithLetterRetyped()});
  roads.push_back({"Spell Check while locked", SpellCheckWhileLocked()});
  roads.push_back({"Update beside long and odd-byte columns", UpdateBesideOddBytes()});
  roads.push_back({"shared IDs with the list read again", SharedIdsWithTheListReadAgain()});
  roads.push_back({"a side window across a delete", SideWindowAcrossADelete()});
  if (!drilled.empty()) roads.push_back({"review to its end", ReviewToItsEnd()});
  auto& chosen = roads[Pick(int(roads.size()))];
  road_ = chosen.first;
  plan_ = std::move(chosen.second);
  // Mostly the session leaves with an answer in it, so that its end stores
  // something to check.
  if (RecordEmpty() && Chance(70))
    plan_.insert(plan_.begin(), {[this] { return RoadAnswer(); },
                                 [this] {
                                   return Reachable<platform::PushButton>("frmMain", "cmdAnswer2")
                                              ? RoadPush("frmMain", "cmdAnswer2")
                                              : Leg::Skip;
                                 }});
  std::function<Leg()> first;
  while (!plan_.empty()) {
    first = std::move(plan_.front());
    plan_.erase(plan_.begin());
    const Leg done = first();
    if (done == Leg::Done) return true;
    if (done == Leg::Lost) break;
  }
  plan_.clear();
  return false;
}

}  // namespace soak::walk
