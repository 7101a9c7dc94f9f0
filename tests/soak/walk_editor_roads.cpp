// The roads of the editor's fields beside the drill: an answer given while
// the answer box holds another letter, typed and not stored, which must be
// judged by the letter the bank holds; and Spell Check while the editor is
// locked, which must change no text of the question (nothing could store
// it). Each ends on a way off the question or out of the editor, which asks
// about the typing.

#include "walk.h"

#include <QTest>

#include <memory>

#include "platform/text.h"
#include "question_window/frmMain_editing.h"
#include "soak_support.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

namespace {

// The question the answer box was retyped on, by ID, and the letter typed.
struct Retyped {
  std::string id, letter;
};

bool SavedCopies(Main& q) { return q.List() && platform::EqualsIgnoreCase(q.List()->SourceTable(), "Clone"); }

}  // namespace

RandomWalk::Plan RandomWalk::AnswerWithLetterRetyped() {
  auto retyped = std::make_shared<Retyped>();
  return {
      // A move hides the answer box: locked and unlocked again, it shows.
      [this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || q->Mode() == ui::EditorMode::New) return Leg::Lost;
        if (q->Mode() == ui::EditorMode::Locked || Reachable<platform::TextField>("frmMain", "txtAnswer"))
          return Leg::Skip;
        return RoadMenu("frmMain", "QuestionsLockQuestions");
      },
      [this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || q->Mode() == ui::EditorMode::New) return Leg::Lost;
        if (q->Mode() == ui::EditorMode::Unlocked) return Leg::Skip;
        return RoadMenu("frmMain", "QuestionsUnlockQuestions");
      },
      [retyped, this] {
        Main* q = QuestionWindow();
        if (!q || q->Mode() != ui::EditorMode::Unlocked || q->draft().id.empty() || SavedCopies(*q)) return Leg::Lost;
        const std::string stored =
            soak::Value(bank_, "SELECT coalesce(Answer, '') FROM Questions WHERE ID = ?", q->draft().id);
        const char* const letters[] = {"A", "B", "C", "D", "a", "b", "c", "d"};
        std::string letter;
        for (int k = 0; k < 8 && (letter.empty() || platform::EqualsIgnoreCase(letter, stored)); ++k)
          letter = letters[Pick(8)];
        if (platform::EqualsIgnoreCase(letter, stored)) return Leg::Lost;
        retyped->id = q->draft().id;
        retyped->letter = letter;
        return RoadType("frmMain", "txtAnswer", letter);
      },
      [retyped, this] {
        Main* q = QuestionWindow();
        if (!q || q->Mode() != ui::EditorMode::Unlocked || q->draft().id != retyped->id ||
            !platform::EqualsIgnoreCase(q->txtAnswer().Text(), retyped->letter))
          return Leg::Lost;
        // A choice not selected yet: selecting one that is runs no check.
        std::vector<platform::RadioButton*> choices;
        for (const char* name : {"optA", "optB", "optC", "optD"})
          if (auto* c = Reachable<platform::RadioButton>("frmMain", name); c && !c->Value()) choices.push_back(c);
        if (choices.empty()) return Leg::Lost;
        platform::RadioButton* c = choices[Pick(int(choices.size()))];
        const std::string chosen = c->Name().substr(3);
        const std::string stored =
            soak::Value(bank_, "SELECT coalesce(Answer, '') FROM Questions WHERE ID = ?", retyped->id);
        Log("road " + road_ + ": answer with " + Name(*c) + " (\"" + retyped->letter + "\" typed, \"" + stored +
            "\" stored)");
        ++roads_["question window: an answer with the answer letter retyped"];
        const size_t shownBefore = F().messages.shown.size();
        QTest::mouseClick(c->widget(), Qt::LeftButton);
        // Checked when the choice reached the bank and nothing was told (a
        // bank held by another program refuses it, and says so).
        const std::string snoop =
            soak::Value(bank_, "SELECT coalesce(Snoop, '') FROM Questions WHERE ID = ?", retyped->id);
        if (snoop != chosen || F().messages.shown.size() != shownBefore) return Leg::Done;
        const bool right = platform::EqualsIgnoreCase(stored, chosen);
        const std::string x = soak::Value(bank_, "SELECT coalesce(X, '') FROM Questions WHERE ID = ?", retyped->id);
        Main* after = QuestionWindow();
        const std::string verdict = after ? after->txtSA().Text() : std::string();
        if (x != (right ? "" : "X") || (after && verdict != (right ? "Correct" : "Incorrect")))
          Broken("choice " + chosen + " of question " + retyped->id + " (\"" + stored + "\" stored, \"" +
                 retyped->letter + "\" typed) was judged \"" + verdict + "\", its mark X reads \"" + x + "\"");
        return Leg::Done;
      },
      // The typing closed the moves: the lock asks about it.
      [this] { return RoadMenu("frmMain", "QuestionsLockQuestions"); },
  };
}

RandomWalk::Plan RandomWalk::SpellCheckWhileLocked() {
  return {
      [this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || q->Mode() == ui::EditorMode::New) return Leg::Lost;
        if (q->Mode() == ui::EditorMode::Locked) return Leg::Skip;
        return RoadMenu("frmMain", "QuestionsLockQuestions");
      },
      [this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || q->Mode() != ui::EditorMode::Locked) return Leg::Lost;
        std::vector<std::string> before;
        for (platform::TextField* f : ui::editing::EditableFields(*q)) before.push_back(f->Text());
        const Leg done = RoadMenu("frmMain", "SpellCheck");
        if (done != Leg::Done) return done;
        ++roads_["question window: Spell Check while locked"];
        Main* after = QuestionWindow();
        if (!after || after != q) return done;
        const std::vector<platform::TextField*> fields = ui::editing::EditableFields(*q);
        for (size_t i = 0; i < fields.size() && i < before.size(); ++i)
          if (fields[i]->Text() != before[i])
            Broken("Spell Check while locked changed " + fields[i]->Name() + " from \"" + before[i].substr(0, 60) +
                   "\" to \"" + fields[i]->Text().substr(0, 60) + "\"");
        return done;
      },
      [this] { return RoadPush("frmMain", "cmdNext"); },
  };
}

}  // namespace soak::walk
