// The roads of the side windows: the editor unlocked, the teaching-text and
// picture windows opened and typed into, then one of the roads that close
// them or give them another question. The typing must be stored or given up
// on the user's word (CheckTeachingTyping), and a teaching text or picture
// changes only where its window stores (CheckTeachingAndPictures): never
// from windows opened on a saved list's copy, whatever the list shows when
// they store, and never the texts typed into the editor's fields.

#include "walk.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <typeinfo>

#include "question_window/frmTeach.h"
#include "soak_support.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

// Builds a list of legs and runs none of them: each leg is a lambda called later, so whatever it
// needs from this function is captured by copy. The text typed is therefore fixed when the plan is
// built, with the step and seed of that moment. Five shared legs leave both side windows open with
// typing in them, then one ending of one to three legs is added, which makes six to eight in all.
RandomWalk::Plan RandomWalk::SideWindowsTyped(const std::string& drilled) {
  const std::string typed = "Taught on step " + std::to_string(step_) + " of seed " + std::to_string(seed_);
  Plan plan = {
      [this] { return EditorOpen(); },
      [this] { return RoadPush("frmMain", "cmdTeach"); },
      [=, this] { return RoadType("frmTeach", "txtTeach", typed); },
      [this] { return RoadPush("frmMain", "cmdImage"); },
      [this] { return RoadType("frmImage", "txtImage", "typed but not chosen.jpg"); },
  };
  // Each ending names the road it reaches with its last leg.
  std::vector<Plan> endings = {
      {[this] { return RoadPush("frmMain", "cmdNext"); },
       [this] { return RoadPush("frmMain", "cmdTeach", false, "side windows: Teach again on another question"); }},
      {[this] { return RoadPush("frmMain", "cmdNext"); },
       [this] { return RoadPush("frmMain", "cmdImage", false, "side windows: Images on another question"); }},
      {[this] {
        // A leg finds its window when it runs, as an earlier leg may have closed or replaced it.
        // This ending goes through the host's own close rather than a button, so it writes its log
        // line and counts its road itself, where RoadPush is handed the road's name.
        platform::Window* t = ShownOf("frmTeach");
        if (!t) return Leg::Lost;
        Log("road " + road_ + ": close box of frmTeach");
        ++roads_["side windows: the teaching text's close box"];
        t->host()->close();
        return Leg::Done;
      }},
      {[this] { return RoadPush("frmMain", "cmdExit", false, "side windows: the question window's Exit"); }},
      {[this] { return RoadPush("frmMain", "cmdDelete", true, "side windows: the editor's Delete of its question"); }},
      {[this] { return HubBeside(); },
       [this] { return RoadPush("frmContents", "cmdExit", false, "side windows: the program's end"); }},
  };
  // Offered only when a drilled chapter is named, since the row to delete is matched against that
  // name. The choice below is then among seven endings instead of six.
  if (!drilled.empty())
    endings.push_back({[this] { return HubBeside(); },
                       [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, true)); },
                       [this] {
                         return RoadPush("frmContents", "cmdDelete", true, "side windows: a delete of the chapter drilled");
                       }});
  // The reference points into a local vector, so the chosen legs are copied into the plan before
  // that vector goes away.
  Plan& ending = endings[size_t(Pick(int(endings.size())))];
  plan.insert(plan.end(), ending.begin(), ending.end());
  return plan;
}

// Both side windows are opened while a saved list is loaded, the question behind them is changed,
// and only then are they told to store. What they were opened on and what the list shows have come
// apart by that time. Whether the list moves to another chapter or to the next question is settled
// while the plan is built.
RandomWalk::Plan RandomWalk::SideWindowsOnACopy() {
  auto unlock = [this] { return EditorOpen(); };
  Plan plan = {
      [this] {
        // None saved yet: the drill's list is saved first.
        if (Whole(soak::Value(bank_, "SELECT count(*) FROM Clone")) > 0) return Leg::Skip;
        // The legs after this one recall the saved lists and pick a row among them, so at least
        // one must exist.
        return RoadPush("frmMain", "cmdClone");
      },
      [this] { return RoadPush("frmMain", "cmdRecall"); },
      [this] { return RoadRow("frmMain", "List2", [](const std::string& r) { return !r.empty(); }); },
      [this] { return RoadPush("frmMain", "cmdLoad", true); },
      unlock,
      [this] { return Chance(50) ? RoadPush("frmMain", "cmdNext") : Leg::Skip; },
      [this] { return RoadPush("frmMain", "cmdTeach"); },
      [this] { return RoadType("frmTeach", "txtTeach", "Typed for a copy"); },
      [this] { return RoadPush("frmMain", "cmdImage"); },
  };
  // The list changed: another chapter (one of the bank's questions on
  // screen), or another question of the copies.
  if (Chance(50)) {
    // Row 0 is never chosen: with four rows, Pick(3) gives 0 to 2 and the row is 1 to 3. The test
    // for fewer than two rows keeps Pick from being asked to choose among none.
    plan.push_back([this] {
      auto* p = Reachable<platform::PopupMenu>("frmMain", "cmb1");
      if (!p || p->ListCount() < 2) return Leg::Lost;
      const int row = 1 + Pick(p->ListCount() - 1);
      Log("road " + road_ + ": popup " + Name(*p) + " row " + std::to_string(row) + " \"" + p->List(row) + "\"");
      SelectPopupRow(*p, row);
      return Leg::Done;
    });
    // The editor is asked for again after a change of chapter; the other branch stays in the same
    // list and goes on without it.
    plan.push_back(unlock);
  } else {
    plan.push_back([this] { return RoadPush("frmMain", "cmdNext"); });
  }
  // The teaching window still holds the text typed before the list changed, so this push stores an
  // answer to the earlier question.
  plan.push_back([this] {
    return RoadPush("frmTeach", "cmdSave", false, "side windows on a saved list's copy: Save after the list changed");
  });
  // A copy without a picture has Delete Image off: its video's then.
  plan.push_back([this] {
    // Which button can be reached depends on the picture window as it stands now, so the choice is
    // made inside the leg and not when the plan is built.
    if (!Reachable<platform::PushButton>("frmImage", "cmdDelete"))
      return RoadPush("frmImage", "cmdDeleteVideo", true,
                      "side windows on a saved list's copy: Delete Image after the list changed");
    return RoadPush("frmImage", "cmdDelete", true,
                    "side windows on a saved list's copy: Delete Image after the list changed");
  });
  return plan;
}

// Puts typing into one of the editor's own fields, then has one of three other controls store
// something: the teaching window, the picture window or Copy from the notes. Each of the three
// goes through the same wrapper, which compares the editor's draft before and after the push.
RandomWalk::Plan RandomWalk::SideStoreWithTyping() {
  const std::string typed = " typed on step " + std::to_string(step_);
  const char* fields[] = {"txtQuestion", "txtA", "txtC", "txtNotes"};
  const std::string field = fields[Pick(int(std::size(fields)))];
  // The store must leave the typing on screen, as typing: the question's
  // texts are checked after the step (CheckEditedBank).
  auto store = [this](const std::string& window, const std::string& button, bool yes, const char* road) {
    // The returned leg outlives this call, so the window and button names are copied into it. The
    // road's name is kept as a bare pointer, which holds because the callers pass string literals.
    return [=, this] {
      auto* q = QuestionWindow();
      // Noted before the push, because a draft that had no typing to begin with has none to lose
      // and must not be reported.
      const bool typing = q && q->DraftHasTyping();
      const Leg done = RoadPush(window, button, yes, road);
      // The question window is looked up again because the push may have closed it, and the
      // earlier pointer can't be relied on. With no window left there is no draft to compare, and
      // nothing is reported.
      q = QuestionWindow();
      if (done == Leg::Done && typing && q && !q->DraftHasTyping())
        Broken("a side window's store took the typing in the editor's fields");
      return done;
    };
  };
  Plan plan = {
      [this] { return EditorOpen(); },
      [=, this] { return RoadType("frmMain", field, typed); },
  };
  switch (Pick(3)) {
    case 0:
      plan.push_back([this] { return RoadPush("frmMain", "cmdTeach"); });
      plan.push_back([this] { return RoadType("frmTeach", "txtTeach", "Taught beside typing"); });
      plan.push_back(store("frmTeach", "cmdSave", false, "side store with typing in the editor: the teaching text"));
      break;
    case 1:
      plan.push_back([this] { return RoadPush("frmMain", "cmdImage"); });
      plan.push_back([=, this] {
        // The button is known only when the leg runs, so the wrapped store is made here and called
        // at once.
        const char* button = Reachable<platform::PushButton>("frmImage", "cmdDelete") ? "cmdDelete" : "cmdDeleteVideo";
        return store("frmImage", button, true, "side store with typing in the editor: Delete Image")();
      });
      break;
    default:
      plan.push_back([this] {
        auto* q = QuestionWindow();
        if (!q) return Leg::Lost;
        // Pushed only while the notes are hidden; when they already show, the leg leaves them
        // alone.
        if (!q->grpNotes().Visible()) return RoadPush("frmMain", "cmdNotes");
        return Leg::Skip;
      });
      plan.push_back([this] {
        auto* q = QuestionWindow();
        if (!q) return Leg::Lost;
        const int length = int(q->txtNotes().Text().size());
        q->txtNotes().SetSelStart(0);
        // Selects at most the first 12 characters: notes of 5 characters give a selection of 5,
        // and empty notes give none. The length is cast to int above because std::min needs both
        // arguments of one type.
        q->txtNotes().SetSelLength(std::min(length, 12));
        return Leg::Skip;
      });
      plan.push_back(store("frmMain", "cmdCopy", false, "side store with typing in the editor: Copy from the notes"));
      break;
  }
  return plan;
}

// Sends keys that leave a field's text as it was, then leaves the question by one of five ways.
// Such keys can look like typing to code that watches key events instead of comparing texts, and
// each way out is a place where that would show.
RandomWalk::Plan RandomWalk::KeysThatChangeNothing() {
  Plan plan = {
      [this] { return EditorIn(ui::EditorMode::Unlocked); },
      [this] {
        const char* fields[] = {"txtQuestion", "txtC", "txtNotes", "txtAnswer", "txtLevel"};
        auto* f = Reachable<platform::TextField>("frmMain", fields[Pick(int(std::size(fields)))]);
        // A read-only field would not take the keys, so the road is given up there.
        if (!f || f->ReadOnly()) return Leg::Lost;
        f->SetFocus();
        if (Chance(50)) {
          Log("road " + road_ + ": arrow keys in " + Name(*f));
          QTest::keyClick(f->widget(), Qt::Key_Left);
          QTest::keyClick(f->widget(), Qt::Key_End);
        } else {
          Log("road " + road_ + ": \"x\" then Backspace at the end of " + Name(*f));
          // End comes first so that the letter is appended and Backspace removes just that letter:
          // "abc" becomes "abcx" and then "abc" again. It also drops a selection, which the letter
          // would otherwise replace for good.
          QTest::keyClick(f->widget(), Qt::Key_End);
          QTest::keyClick(f->widget(), Qt::Key_X);
          QTest::keyClick(f->widget(), Qt::Key_Backspace);
        }
        return Leg::Done;
      },
  };
  // Drawn once and kept, so exactly one of the five tests below adds its leg.
  const int way = Pick(5);
  if (way == 0) plan.push_back([this] {
    auto* label = Reachable<platform::Label>("frmMain", "lblState");
    if (!label) return Leg::Lost;
    Log("road " + road_ + ": click frmMain.lblState");
    ++roads_["keys that change nothing, then the lock label"];
    platform::EventArgs a;
    // The event is fired at the label directly, with default arguments, and not sent as a mouse
    // click through the widget.
    label->Fire("MouseDown", a);
    return Leg::Done;
  });
  if (way == 1) plan.push_back([this] {
    const Leg done = RoadMenu("frmMain", "QuestionsLockQuestions");
    // Counted only once the menu command has gone through, so a lost leg does not pass for a road
    // reached.
    if (done == Leg::Done) ++roads_["keys that change nothing, then Lock Questions"];
    return done;
  });
  if (way == 2) plan.push_back([this] {
    auto* p = Reachable<platform::PopupMenu>("frmMain", "cmb1");
    if (!p || p->ListCount() < 2) return Leg::Lost;
    // Row 0 is left out here too; with two rows Pick(1) can only give 0, and row 1 is taken.
    const int row = 1 + Pick(p->ListCount() - 1);
    Log("road " + road_ + ": popup " + Name(*p) + " row " + std::to_string(row) + " \"" + p->List(row) + "\"");
    ++roads_["keys that change nothing, then another chapter"];
    SelectPopupRow(*p, row);
    return Leg::Done;
  });
  if (way == 3) plan.push_back([this] { return RoadPush("frmMain", "cmdNext", false, "keys that change nothing, then >Next>"); });
  if (way == 4) plan.push_back([this] { return RoadPush("frmMain", "cmdExit", false, "keys that change nothing, then Exit"); });
  return plan;
}

// Keeps a teaching window open on a question while that question is deleted and a new one is
// saved, then presses the window's Save. SQLite commonly gives a new row the largest rowid plus
// one, so deleting the last row can free its number: with 40 deleted as the highest, the next
// question becomes 40. A window that remembers only the row would then write into a stranger.
RandomWalk::Plan RandomWalk::SideWindowAcrossADelete() {
  struct Across {
    int64_t deleted = 0;
    std::string saved;
  };
  // The legs run after this function has returned and must hand values to one another, so they
  // share one object that lives as long as any of them.
  auto across = std::make_shared<Across>();
  const std::string typed = "Meant for the deleted question " + std::to_string(seed_) + "-" + std::to_string(step_);
  return {
      [this] { return EditorIn(ui::EditorMode::Unlocked); },
      // The list's last question: in a chapter's list, mostly the bank's last row.
      [this] { return RoadPush("frmMain", "cmdLast"); },
      [this] { return RoadPush("frmMain", "cmdTeach"); },
      [=, this] { return RoadType("frmTeach", "txtTeach", typed); },
      [across, this] {
        platform::Window* f = platform::Registry::Find(typeid(class ui::frmTeach));
        // The cast holds because the registry was searched by this very type.
        auto* teach = f && !f->IsClosed() ? static_cast<class ui::frmTeach*>(f) : nullptr;
        Main* q = QuestionWindow();
        // Both windows must stand on the same stored question. The window's row is tested for
        // being set first, since two unset rows would compare equal and the next line reads the
        // value.
        if (!teach || !teach->question.row || !q || q->draft().row != teach->question.row) return Leg::Lost;
        across->deleted = *teach->question.row;
        const Leg done = RoadPush("frmMain", "cmdDelete", true);
        if (done != Leg::Done) return done;
        // A push that went through does not prove the delete, so the bank is asked, and the road
        // goes on only when the row is gone.
        return soak::Value(bank_, "SELECT count(*) FROM Questions WHERE rowid = " + std::to_string(across->deleted)) ==
                       "0"
                   ? Leg::Done
                   : Leg::Lost;
      },
      [this] { return RoadPush("frmMain", "cmdNew"); },
      [across, this] {
        across->saved = "Saved after a delete " + std::to_string(seed_) + "-" + std::to_string(step_);
        return RoadType("frmMain", "txtQuestion", across->saved);
      },
      [this] { return RoadType("frmMain", "txtAnswer", "A"); },
      [this] { return RoadPush("frmMain", "cmdSave"); },
      [across, this] {
        if (!Reachable<platform::PushButton>("frmTeach", "cmdSave")) return Leg::Lost;
        // Taken just before Save, so that the new question's own storing is already in it and any
        // difference found later comes from this push.
        const std::map<int64_t, size_t> before = TeachingAndPictures();
        const size_t shownBefore = F().messages.shown.size();
        // Read before the push and used only to word the report: "1" means a question now holds
        // the deleted one's row.
        const std::string reused =
            soak::Value(bank_, "SELECT count(*) FROM Questions WHERE rowid = " + std::to_string(across->deleted));
        const Leg done =
            RoadPush("frmTeach", "cmdSave", false, "side windows: Save across a delete and a new question");
        if (done != Leg::Done) return done;
        // Compares every row present both before and after, not just the reused one, so a store
        // into any other question is caught as well. Rows found on one side only are passed over.
        for (const auto& [row, print] : TeachingAndPictures())
          if (auto was = before.find(row); was != before.end() && was->second != print)
            Broken("the teaching-text window of the question deleted at row " + std::to_string(across->deleted) +
                   " stored into the question at row " + std::to_string(row) +
                   (reused == "1" ? " (a question saved since took the deleted one's row)" : ""));
        // The typed text has no question left to go to, so the user must be told: at least one
        // more message has to have been shown during the push.
        if (F().messages.shown.size() == shownBefore)
          Broken("the teaching-text window of the question deleted at row " + std::to_string(across->deleted) +
                 " stored nothing without a word");
        return done;
      },
  };
}

}  // namespace soak::walk
