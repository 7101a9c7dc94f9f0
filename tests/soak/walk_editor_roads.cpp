// The roads of the editor's fields beside the drill: an answer given while
// the answer box holds another letter, typed and not stored, which must be
// judged by the letter the bank holds; and Spell Check while the editor is
// locked, which must change no text of the question (nothing could store
// it). Each ends on a way off the question or out of the editor, which asks
// about the typing.

#include "walk.h"

#include <QTest>

#include <memory>
#include <optional>

#include "bank/keys.h"
#include "platform/text.h"
#include "question_window/frmMain_editing.h"
#include "soak_support.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

namespace {

// The question the answer box was retyped on, by its row, and the letter typed.
struct Retyped {
  int64_t row = 0;
  std::string letter;
};

// A column of the question at this row, as stored ("" for none).
std::string ColumnAt(const std::string& bank, const char* column, int64_t row) {
  return soak::Value(bank, std::string("SELECT coalesce(") + column + ", '') FROM Questions WHERE rowid = " +
                               std::to_string(row));
}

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
      [this] { return EditorIn(ui::EditorMode::Unlocked); },
      [retyped, this] {
        Main* q = QuestionWindow();
        if (!q || q->Mode() != ui::EditorMode::Unlocked || !q->draft().row || SavedCopies(*q)) return Leg::Lost;
        const std::string stored = ColumnAt(bank_, "Answer", *q->draft().row);
        const char* const letters[] = {"A", "B", "C", "D", "a", "b", "c", "d"};
        std::string letter;
        for (int k = 0; k < 8 && (letter.empty() || platform::EqualsIgnoreCase(letter, stored)); ++k)
          letter = letters[Pick(8)];
        if (platform::EqualsIgnoreCase(letter, stored)) return Leg::Lost;
        retyped->row = *q->draft().row;
        retyped->letter = letter;
        return RoadType("frmMain", "txtAnswer", letter);
      },
      [retyped, this] {
        Main* q = QuestionWindow();
        if (!q || q->Mode() != ui::EditorMode::Unlocked || q->draft().row != retyped->row ||
            !platform::EqualsIgnoreCase(q->txtAnswer().Text(), retyped->letter))
          return Leg::Lost;
        // A choice not selected yet: selecting one that is runs no check.
        std::vector<platform::RadioButton*> choices;
        for (const char* name : {"optA", "optB", "optC", "optD"})
          if (auto* c = Reachable<platform::RadioButton>("frmMain", name); c && !c->Value()) choices.push_back(c);
        if (choices.empty()) return Leg::Lost;
        platform::RadioButton* c = choices[Pick(int(choices.size()))];
        const std::string chosen = c->Name().substr(3);
        const std::string stored = ColumnAt(bank_, "Answer", retyped->row);
        Log("road " + road_ + ": answer with " + Name(*c) + " (\"" + retyped->letter + "\" typed, \"" + stored +
            "\" stored)");
        ++roads_["question window: an answer with the answer letter retyped"];
        const size_t shownBefore = F().messages.shown.size();
        QTest::mouseClick(c->widget(), Qt::LeftButton);
        // Checked when the choice reached the bank and nothing was told (a
        // bank held by another program refuses it, and says so).
        const std::string snoop = ColumnAt(bank_, "Snoop", retyped->row);
        if (snoop != chosen || F().messages.shown.size() != shownBefore) return Leg::Done;
        const bool right = platform::EqualsIgnoreCase(stored, chosen);
        const std::string x = ColumnAt(bank_, "X", retyped->row);
        Main* after = QuestionWindow();
        const std::string verdict = after ? after->txtSA().Text() : std::string();
        if (x != (right ? "" : "X") || (after && verdict != (right ? "Correct" : "Incorrect")))
          Broken("choice " + chosen + " of the question at row " + std::to_string(retyped->row) + " (\"" + stored + "\" stored, \"" +
                 retyped->letter + "\" typed) was judged \"" + verdict + "\", its mark X reads \"" + x + "\"");
        return Leg::Done;
      },
      // The typing closed the moves: the lock asks about it.
      [this] { return RoadMenu("frmMain", "QuestionsLockQuestions"); },
  };
}

RandomWalk::Plan RandomWalk::SpellCheckWhileLocked() {
  return {
      [this] { return EditorIn(ui::EditorMode::Locked); },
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

bool RandomWalk::WriteAsAnotherProgram(const std::string& sql) {
  const std::string said = soak::Value(bank_, sql);
  if (said.find("failed") != std::string::npos || said.find("cannot") != std::string::npos) {
    Log("road " + road_ + ": another program's write refused (" + said + ")");
    return false;
  }
  questionTexts_.clear();
  teachingAndPictures_.clear();
  return true;
}

namespace {
// The columns another program fills with what no field shows as stored,
// and what the walk reads of them: their bytes, in hex.
const char* const kOddColumns[] = {"Teach", "C", "D", "Memo"};
std::string OddBytes(const std::string& bank, int64_t row) {
  std::string hex;
  for (const char* c : kOddColumns)
    hex += soak::Value(bank, std::string("SELECT hex(") + c + ") FROM Questions WHERE rowid = " + std::to_string(row)) +
           "|";
  return hex;
}
}  // namespace

RandomWalk::Plan RandomWalk::UpdateBesideOddBytes() {
  struct Odd {
    int64_t row = 0;
    std::string bytes, typed;
  };
  auto odd = std::make_shared<Odd>();
  return {
      // The question the list read again shows first: the first row of the
      // window's chapter (or of the bank, for "All").
      [odd, this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || q->Mode() == ui::EditorMode::New) return Leg::Lost;
        const std::string key = q->txtK().Text();
        const std::string first =
            bank::IsWholeBankKey(key)
                ? soak::Value(bank_, "SELECT rowid FROM Questions ORDER BY rowid LIMIT 1")
                : soak::Value(bank_, "SELECT rowid FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY rowid LIMIT 1",
                              key);
        if (first.empty()) return Leg::Lost;
        odd->row = RowOf(first);
        Log("road " + road_ + ": another program writes a teaching text of 40,014 characters, invalid UTF-8, CR LF "
                              "and a no-break space into the question at row " + std::to_string(odd->row) + ", the first of \"" + key + "\"");
        if (!WriteAsAnotherProgram(
                "UPDATE Questions SET Teach = 'Long ' || substr(replace(hex(zeroblob(20010)), '00', 'ab'), 1, 40009), "
                "C = CAST(X'41FF42' AS TEXT), D = 'one' || char(13, 10) || 'two', Memo = 'kept' || char(160) || "
                "'apart' WHERE rowid = " + std::to_string(odd->row)))
          return Leg::Lost;
        odd->bytes = OddBytes(bank_, odd->row);
        return Leg::Done;
      },
      // The list read again in the same session takes the row up as it is now.
      [this] { return RoadMenu("frmMain", "QuestionsResetToDisplayBothLevels"); },
      [odd, this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || q->draft().row != odd->row) return Leg::Lost;
        return EditorIn(ui::EditorMode::Unlocked);
      },
      [odd, this] {
        Main* q = QuestionWindow();
        if (!q || q->Mode() != ui::EditorMode::Unlocked || q->draft().row != odd->row) return Leg::Lost;
        odd->typed = "Retyped beside odd bytes " + std::to_string(seed_) + "-" + std::to_string(step_);
        return RoadType("frmMain", "txtQuestion", odd->typed);
      },
      [odd, this] {
        Main* q = QuestionWindow();
        if (!q || q->Mode() != ui::EditorMode::Unlocked || q->draft().row != odd->row) return Leg::Lost;
        const size_t shownBefore = F().messages.shown.size();
        const Leg done =
            RoadPush("frmMain", "cmdSave2", false, "question window: Update beside long and odd-byte columns");
        if (done != Leg::Done) return done;
        const bool stored = ColumnAt(bank_, "Question", odd->row) == odd->typed;
        const bool told = F().messages.shown.size() != shownBefore;
        Log("road " + road_ + (stored ? ": the question typed was stored" : ": Update stored nothing") +
            (told ? ", and told \"" + F().messages.shown.back().substr(0, 80) + "\"" : ""));
        // Refused with a word (a letter or level Update does not take) is
        // the user's to mend; stored, only the question's text changed.
        if (stored && OddBytes(bank_, odd->row) != odd->bytes)
          Broken("Update of the question at row " + std::to_string(odd->row) +
                 " rewrote columns nobody typed in: they were " + odd->bytes.substr(0, 40) + "..., now " +
                 OddBytes(bank_, odd->row).substr(0, 40) + "...");
        else if (!stored && !told)
          Broken("Update of the question at row " + std::to_string(odd->row) + " stored nothing and said nothing");
        return done;
      },
  };
}

RandomWalk::Plan RandomWalk::SharedIdsWithTheListReadAgain() {
  auto answer = [this] { return RoadAnswer(); };
  auto answerButton = [this] {
    return Reachable<platform::PushButton>("frmMain", "cmdAnswer2") ? RoadPush("frmMain", "cmdAnswer2") : Leg::Skip;
  };
  return {
      answer,
      answerButton,
      [this] {
        Main* q = QuestionWindow();
        if (!q || !Shown(q) || !q->List() || SavedCopies(*q) || q->List()->AtEnd() || q->List()->BOF())
          return Leg::Lost;
        const std::optional<int64_t> row = q->List()->Rowid();
        const std::string chapter = q->List()->Field("Chapter");
        if (!row || chapter.empty()) return Leg::Lost;
        const std::string shown = std::to_string(*row);
        Log("road " + road_ + ": another program gives a question of \"" + chapter +
            "\" the ID of the question at row " + shown);
        if (!WriteAsAnotherProgram("UPDATE Questions SET ID = (SELECT ID FROM Questions WHERE rowid = " + shown +
                                   ") WHERE rowid = (SELECT rowid FROM Questions WHERE Chapter = (SELECT Chapter FROM "
                                   "Questions WHERE rowid = " + shown + ") AND rowid <> " + shown +
                                   " ORDER BY rowid DESC LIMIT 1)"))
          return Leg::Lost;
        return Leg::Done;
      },
      [this] {
        const Leg done = RoadMenu("frmMain", "QuestionsResetToDisplayBothLevels");
        if (done == Leg::Done) ++roads_["question window: shared IDs with the list read again"];
        return done;
      },
      answer,
      answerButton,
      [this] { return RoadPush("frmMain", "cmdNext"); },
      answer,
      answerButton,
      [this] { return RoadPush("frmMain", "cmdExit"); },
  };
}

}  // namespace soak::walk
