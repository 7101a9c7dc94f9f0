// The editor's lock: the status label and the Questions menu unlock and lock
// the question's fields; a change to the fields while unlocked holds the
// window on the question until it is stored or given up; the level field
// takes 1 or 2 only; the spell checker's marking and the notes' context menu.

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QTest>

#include <functional>

#include "editing_support.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/menu.h"
#include "platform/spellcheck.h"

namespace editing_test {
namespace {

using platform::PushButton;
using platform::TextField;

std::vector<TextField*> EightFields(Main& w) {
  return {&w.txtQuestion(), &w.txtA(), &w.txtB(), &w.txtC(), &w.txtD(), &w.txtNotes(), &w.txtAnswer(), &w.txtLevel()};
}

void ExpectUnlocked(Main& w) {
  EXPECT_EQ(w.lblState().Text(), "Unlocked");
  for (TextField* f : EightFields(w)) EXPECT_FALSE(f->ReadOnly()) << f->Name();
  EXPECT_TRUE(w.txtAnswer().Visible());
  EXPECT_TRUE(w.cmdNew().Enabled());
  EXPECT_TRUE(w.cmdDelete().Enabled());
  EXPECT_FALSE(w.cmdSave().Enabled());
  EXPECT_FALSE(w.cmdSave2().Visible());
  for (PushButton* b : {&w.cmdTeach(), &w.cmdSpell(), &w.cmdImage()}) EXPECT_TRUE(b->Visible()) << b->Name();
  EXPECT_TRUE(w.QuestionsLockQuestions().Visible());
  EXPECT_FALSE(w.QuestionsUnlockQuestions().Visible());
}

// The menu bar outlives its window: its items show what the last lock or
// unlock left, so a fresh window's items are checked only after one.
void ExpectLocked(Main& w, bool menuItems = true) {
  EXPECT_EQ(w.lblState().Text(), "Locked");
  for (TextField* f : EightFields(w)) EXPECT_TRUE(f->ReadOnly()) << f->Name();
  EXPECT_FALSE(w.cmdNew().Enabled());
  EXPECT_FALSE(w.cmdDelete().Enabled());
  EXPECT_FALSE(w.cmdSave().Enabled());
  EXPECT_FALSE(w.cmdSave2().Visible());
  for (PushButton* b : {&w.cmdTeach(), &w.cmdSpell(), &w.cmdImage()}) EXPECT_FALSE(b->Visible()) << b->Name();
  if (!menuItems) return;
  EXPECT_FALSE(w.QuestionsLockQuestions().Visible());
  EXPECT_TRUE(w.QuestionsUnlockQuestions().Visible());
}

TEST_F(Editing, TheLabelAndTheMenuUnlockAndLockTheQuestion) {
  Main& w = Open("Pumps");
  ExpectLocked(w, false);
  Type(w.txtQuestion(), "zz");  // a locked field ignores typing
  EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");

  PressState(w);
  ExpectUnlocked(w);
  PressState(w);
  ExpectLocked(w);
  EXPECT_TRUE(w.txtAnswer().Visible()) << "the correct letter stays shown, read-only";

  ASSERT_TRUE(w.QuestionsUnlockQuestions().Available());
  w.QuestionsUnlockQuestions().Invoke();
  ExpectUnlocked(w);
  ASSERT_TRUE(w.QuestionsLockQuestions().Available());
  w.QuestionsLockQuestions().Invoke();
  ExpectLocked(w);
  EXPECT_TRUE(F().messages.shown.empty());
}

// "Copy" goes with the notes panel: shown by the unlock only while the panel is open.
TEST_F(Editing, CopyShowsWithTheNotesPanelWhileUnlocked) {
  Main& w = Open("Pumps");
  PressState(w);
  EXPECT_FALSE(w.cmdCopy().Visible());
  PressState(w);
  w.cmdNotes().Push();
  EXPECT_FALSE(w.cmdCopy().Visible());
  PressState(w);
  EXPECT_TRUE(w.cmdCopy().Visible());
  PressState(w);
  EXPECT_FALSE(w.cmdCopy().Visible());
}

TEST_F(Editing, TheWholeBankRefusesToUnlock) {
  for (const char* key : {"All", "all"}) {
    SCOPED_TRACE(key);
    Main& w = Open(key);
    PressState(w);
    w._QuestionsUnlockQuestions_Action();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>(2, kRefuseAll));
    ExpectLocked(w, false);
    F().messages.shown.clear();
    w.Close();
  }
  // Unlocked on a chapter, then left with the whole bank (as the random test
  // over all chapters leaves it): the label refuses, "Lock Questions" locks.
  Main& w = OpenUnlocked("Pumps");
  w.txtK().SetText("All");
  PressState(w);
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{kRefuseAll});
  EXPECT_EQ(w.lblState().Text(), "Unlocked");
  w.QuestionsLockQuestions().Invoke();
  ExpectLocked(w);
}

TEST_F(Editing, TheLabelDoesNothingWhileANewQuestionIsComposed) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  PressState(w);
  EXPECT_EQ(w.lblState().Text(), "New");
  EXPECT_FALSE(w.txtQuestion().ReadOnly());
  EXPECT_TRUE(F().messages.shown.empty());
}

// A key in each of the eight fields that changes its text holds the window
// on the question; each lock asks about the typing before it (thrown away
// here).
TEST_F(Editing, AChangeInAnyEditableFieldHoldsTheWindowOnTheQuestion) {
  Main& w = OpenUnlocked("Pumps");
  F().messages.pick = [](int) { return 0; };
  const std::vector<std::pair<TextField*, const char*>> keys = {
      {&w.txtQuestion(), "x"}, {&w.txtA(), "x"},     {&w.txtB(), "x"},      {&w.txtC(), "x"},
      {&w.txtD(), "x"},        {&w.txtNotes(), "x"}, {&w.txtAnswer(), "C"}, {&w.txtLevel(), "2"}};
  for (auto [field, key] : keys) {
    SCOPED_TRACE(field->Name());
    w.QuestionsLockQuestions().Invoke();
    w.QuestionsUnlockQuestions().Invoke();
    ASSERT_FALSE(w.cmdSave2().Visible());
    Retype(*field, key);
    EXPECT_TRUE(w.cmdSave2().Visible());
    EXPECT_TRUE(w.cmdSave2().Enabled());
    EXPECT_FALSE(w.cmdSave().Visible());
    for (PushButton* b : {&w.cmdNew(), &w.cmdDelete(), &w.cmdExit(), &w.cmdFirst(), &w.cmdPrevious(), &w.cmdLast()})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_FALSE(w.cmdNext().Visible());
  }
  w.QuestionsLockQuestions().Invoke();
  EXPECT_EQ(w.txtAnswer().Text(), "A");
  EXPECT_EQ(F().messages.asked.size(), 8u);
  EXPECT_TRUE(F().messages.shown.empty());
  F().messages.pick = nullptr;
  EXPECT_EQ(Q(1, "B"), "discharge gauge") << "typing stores nothing";
}

// The controls follow the pending state, whatever changed the text: the
// fields differing from the question as loaded hold the window on it, and a
// change that comes to nothing (an arrow key, "x" then Backspace, a full
// answer box, the Edit menu's Undo, a Cut pasted back) leaves every way out
// open. Each way out then leaves a window the user can leave: locked, or
// on another chapter, with Exit and the moves on offer.
TEST_F(Editing, TheControlsFollowThePendingStateOverEveryWayInAndOut) {
  auto key = [](TextField& f, Qt::Key k) {
    f.SetFocus();
    QTest::keyClick(f.widget(), k);
  };
  // As the user chooses it: the window active and the field focused.
  auto menu = [](TextField& f, platform::MenuItem& item) {
    QApplication::setActiveWindow(f.window().host());
    f.SetFocus();
    item.Invoke();
  };
  struct Change {
    const char* name;
    std::function<void(Main&)> make;
    bool pending;
  };
  const Change changes[] = {
      {"a letter", [](Main& w) { Type(w.txtC(), "x"); }, true},
      {"an arrow key", [&](Main& w) { key(w.txtC(), Qt::Key_Left); }, false},
      {"x then Backspace", [&](Main& w) { Type(w.txtC(), "x"), key(w.txtC(), Qt::Key_Backspace); }, false},
      {"the full answer box", [](Main& w) { Type(w.txtAnswer(), "C"); }, false},
      {"the level typed as it was", [](Main& w) { Retype(w.txtLevel(), "1"); }, false},
      {"menu Paste", [&](Main& w) {
         QApplication::clipboard()->setText(" pasted");
         menu(w.txtD(), w.EditPaste());
       }, true},
      {"menu Paste, then Undo", [&](Main& w) {
         QApplication::clipboard()->setText(" pasted");
         menu(w.txtD(), w.EditPaste());
         menu(w.txtD(), w.EditUndo());
       }, false},
      {"menu Cut", [&](Main& w) {
         w.txtNotes().SetFocus();
         w.txtNotes().SelectAll();
         menu(w.txtNotes(), w.EditCut());
       }, true},
      {"menu Cut, then Paste back", [&](Main& w) {
         w.txtNotes().SetFocus();
         w.txtNotes().SelectAll();
         menu(w.txtNotes(), w.EditCut());
         menu(w.txtNotes(), w.EditPaste());
       }, false},
      {"menu Delete", [&](Main& w) {
         w.txtA().SetFocus();
         w.txtA().SelectAll();
         menu(w.txtA(), w.EditClear());
       }, true},
  };
  struct Way {
    const char* name;
    std::function<void(Main&)> take;
    const char* mode;
  };
  const Way ways[] = {
      {"the label", [](Main& w) { PressState(w); }, "Locked"},
      {"Lock Questions", [](Main& w) { w.QuestionsLockQuestions().Invoke(); }, "Locked"},
      {"another chapter", [](Main& w) { ChooseRow(w.cmb1(), "Ladders"); }, "Unlocked"},
      {">Next>", [](Main& w) { w.cmdNext().Push(); }, "Unlocked"},
  };
  for (const Change& c : changes) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(c.name) + ", out by " + way.name);
      Main& w = OpenUnlocked("Pumps");
      c.make(w);
      EXPECT_EQ(w.DraftHasTyping(), c.pending);
      EXPECT_EQ(w.cmdExit().Enabled(), !c.pending);
      EXPECT_EQ(w.cmdNext().Visible(), !c.pending);
      EXPECT_EQ(w.cmdSave2().Visible() && w.cmdSave2().Enabled(), c.pending);
      if (c.pending) F().messages.Answer(false);
      way.take(w);
      EXPECT_EQ(w.lblState().Text(), way.mode);
      for (PushButton* b : {&w.cmdExit(), &w.cmdFirst(), &w.cmdPrevious(), &w.cmdNext(), &w.cmdLast()})
        EXPECT_TRUE(b->Visible() && b->Enabled()) << b->Name();
      EXPECT_FALSE(w.cmdSave2().Visible() && w.cmdSave2().Enabled()) << "nothing to update";
      EXPECT_EQ(F().messages.asked.size(), c.pending ? 1u : 0u);
      EXPECT_EQ(Q(1, "D"), "tachometer");
      platform::Registry::CloseAll();
      platform::DoEvents();
      F().messages.asked.clear();
    }
  }
}

TEST_F(Editing, AKeyWhileANewQuestionIsComposedOffersSave) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  w.cmdSave().SetVisible(false);  // as after a failed attempt elsewhere: the key shows it again
  Type(w.txtQuestion(), "W");
  for (PushButton* b : {&w.cmdFirst(), &w.cmdNext(), &w.cmdPrevious(), &w.cmdLast(), &w.cmdExit()})
    EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_TRUE(w.cmdNext().Visible());
  EXPECT_TRUE(w.cmdSave().Visible());
  EXPECT_TRUE(w.cmdSave().Enabled());
  EXPECT_FALSE(w.cmdSave2().Visible());
}

// Locking during an edit asks about the typing first: stored on Yes, thrown
// away on No; either way the editor locks with every way out open again.
TEST_F(Editing, LockingDuringAnEditAsksFirst) {
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "Yes" : "No");
    Main& w = OpenUnlocked("Pumps");
    Type(w.txtC(), save ? "!" : "?");
    F().messages.Answer(save);
    w.QuestionsLockQuestions().Invoke();
    EXPECT_EQ(w.lblState().Text(), "Locked");
    EXPECT_FALSE(w.cmdSave2().Visible());
    EXPECT_TRUE(w.cmdExit().Enabled());
    EXPECT_TRUE(w.cmdNext().Visible());
    EXPECT_EQ(w.txtC().Text(), Q(1, "C"));
    EXPECT_EQ(Q(1, "C").find('!') != std::string::npos, true);
    EXPECT_EQ(Q(1, "C").find('?'), std::string::npos);
    w.Close();
  }
  EXPECT_EQ(F().messages.asked.size(), 2u);
}

struct LevelCase {
  const char* typed;
  const char* message;  // "" for none
  const char* after;
  bool pending;  // the field then differs from the stored level "1"
};

// "Show Only Correct Answer" shows the drilled question's correct choice
// alone; a question being changed or written shows all four, so that a new
// question is saved with its four choices. Locked again, the mode holds.
TEST_F(Editing, ShowOnlyCorrectAnswerShowsEveryChoiceWhileEditing) {
  Main& w = Open("Pumps");
  w.RunMenuHandler("OptionShowCorrect");
  auto shown = [&w] {
    std::string s;
    for (TextField* f : {&w.txtA(), &w.txtB(), &w.txtC(), &w.txtD()}) s += f->Visible() ? "1" : "0";
    return s;
  };
  ASSERT_EQ(shown(), "1000");  // answer A
  PressState(w);
  EXPECT_EQ(shown(), "1111") << "unlocked by the label";
  w.cmdNext().Push();
  EXPECT_EQ(shown(), "1111") << "the next question, unlocked";
  w.QuestionsLockQuestions().Invoke();
  EXPECT_EQ(shown(), "0100") << "locked: its answer B alone";
  w.QuestionsUnlockQuestions().Invoke();
  EXPECT_EQ(shown(), "1111") << "unlocked by the menu";
  w.QuestionsLockQuestions().Invoke();
  PressState(w);

  w.cmdNew().Push();
  EXPECT_EQ(shown(), "1111") << "a new question";
  Type(w.txtQuestion(), "Which hose carries water from a hydrant to a pumper?");
  Type(w.txtA(), "supply hose");
  Type(w.txtB(), "booster hose");
  Type(w.txtC(), "attack hose");
  Type(w.txtD(), "suction hose");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  EXPECT_EQ(Of("Which hose carries water from a hydrant to a pumper?", "A || '|' || B || '|' || C || '|' || D"),
            "supply hose|booster hose|attack hose|suction hose");
  EXPECT_EQ(shown(), "1111");
  w.QuestionsLockQuestions().Invoke();
  EXPECT_EQ(shown(), "1000");
}

// A refused level becomes "1", which is the level stored: whichever check
// refused it, nothing is pending then, and every way off the question is open.
TEST_F(Editing, TheLevelIsOneOrTwo) {
  const LevelCase cases[] = {
      {"3", "You must enter a level of either 1 or 2.", "1", false},
      {"0", "You must enter a level of either 1 or 2.", "1", false},
      {"x", "You must enter either 1 or 2", "1", false},
      {"1.5", "You must enter a level of either 1 or 2.", "1", false},
      {"2", "", "2", true},
  };
  Main& w = OpenUnlocked("Pumps");
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.typed);
    F().messages.shown.clear();
    Retype(w.txtLevel(), c.typed);
    EXPECT_EQ(w.txtLevel().Text(), c.after);
    if (*c.message) EXPECT_EQ(F().messages.shown, std::vector<std::string>{c.message});
    else EXPECT_TRUE(F().messages.shown.empty());
    EXPECT_EQ(w.DraftHasTyping(), c.pending);
    EXPECT_EQ(w.cmdExit().Enabled(), !c.pending);
    EXPECT_EQ(w.cmdFirst().Enabled(), !c.pending);
  }
  EXPECT_EQ(Q(1, "FF"), "1") << "only the next save stores the level";
}

// Locked, the field holds the stored level and no key changes it: a stored
// level other than 1 or 2 is neither refused nor rewritten, and the unlock
// finds nothing typed. Unlocked, a key refuses it, and the "1" is typing.
TEST_F(Editing, ALockedLevelIsNeitherCheckedNorRewritten) {
  docs.Exec("UPDATE Questions SET FF = '7' WHERE ID = '1'");
  Main& w = Open("Pumps");
  ASSERT_EQ(w.txtLevel().Text(), "7");
  Type(w.txtLevel(), "1");
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_EQ(w.txtLevel().Text(), "7");
  PressState(w);
  ASSERT_EQ(w.lblState().Text(), "Unlocked");
  EXPECT_FALSE(w.DraftHasTyping());
  EXPECT_TRUE(w.cmdExit().Enabled());

  w.txtLevel().SetFocus();
  QTest::keyClick(w.txtLevel().widget(), Qt::Key_End);
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You must enter a level of either 1 or 2."});
  EXPECT_EQ(w.txtLevel().Text(), "1");
  EXPECT_TRUE(w.DraftHasTyping());
  EXPECT_FALSE(w.cmdExit().Enabled());
  F().messages.Answer(false);
  w.cmdNext().Push();
  EXPECT_EQ(F().messages.asked.size(), 1u);
  EXPECT_EQ(Q(1, "FF"), "7");
}

// Locked, the texts are the stored question's and nothing could store a
// correction: Spell Check is refused before it changes anything, and >Next>
// leaves nothing behind. Unlocked, a correction is typing like any other.
TEST_F(Editing, SpellCheckCorrectsOnlyWhereACorrectionCanBeStored) {
  namespace sc = platform::SpellChecker;
  sc::Initialize(platform::Child(platform::Child(F().folders.application, "base dictionary"), sc::kWordListFile));
  docs.Exec("UPDATE Questions SET Memo = 'Check the presure first.' WHERE ID = '1'");
  Main& w = Open("Pumps");
  w.SpellCheck().Invoke();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The questions are locked, so Spell Check can not correct them.  Please choose "
                                     "\"Unlock Questions\" from the Questions menu first."});
  EXPECT_EQ(F().system.spellDialogs, 0);
  EXPECT_EQ(w.txtNotes().Text(), "Check the presure first.");
  w.cmdNext().Push();
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_TRUE(F().messages.asked.empty());

  w.cmdFirst().Push();
  PressState(w);
  F().system.spellSteps = {{"Change", "pressure"}};
  w.SpellCheck().Invoke();
  EXPECT_EQ(w.txtNotes().Text(), "Check the pressure first.");
  EXPECT_FALSE(w.cmdExit().Enabled());
  F().messages.Answer(true);
  w.cmdNext().Push();
  EXPECT_EQ(F().messages.asked.size(), 1u);
  EXPECT_EQ(Q(1, "Memo"), "Check the pressure first.");
}

// Four of the areas join the checker's list when they gain the focus, and
// every area on the list gets its misspelled words marked.
TEST_F(Editing, GainingTheFocusMarksMisspelledWords) {
  namespace sc = platform::SpellChecker;
  sc::Initialize(platform::Child(platform::Child(F().folders.application, "base dictionary"), sc::kWordListFile));
  sc::ClearFields();
  docs.Exec("UPDATE Questions SET A = 'compund gauge', C = 'flow meeter' WHERE ID = '1'");
  Main& w = Open("Pumps");
  QApplication::setActiveWindow(w.host());
  w.txtC().SetFocus();
  w.txtNotes().SetFocus();
  EXPECT_TRUE(sc::Fields().empty());
  EXPECT_TRUE(w.txtC().MarkedWords().empty());

  w.txtA().SetFocus();
  w.txtB().SetFocus();
  w.txtA().SetFocus();
  const std::vector<platform::SpellCheckTextArea*> expected = {&w.txtA(), &w.txtB(), &w.txtA()};
  EXPECT_EQ(sc::Fields(), expected);
  EXPECT_EQ(w.txtA().MarkedWords(), std::vector<std::string>{"compund"});
  EXPECT_TRUE(w.txtC().MarkedWords().empty());
  sc::ClearFields();
}

TEST_F(Editing, TheNotesMenuEndsWithCopyPasteAndCut) {
  Main& w = Open("Pumps");
  platform::ContextMenu menu;
  EXPECT_TRUE(w.txtNotes().BuildContextMenu(0, menu));
  const std::vector<std::string> expected = {"&Copy", "&Paste", "Cu&t"};
  EXPECT_EQ(menu.Items(), expected);
}

}  // namespace
}  // namespace editing_test
