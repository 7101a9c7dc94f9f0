// New questions, saving and updating: what "New" prepares, what "Save" and
// "Update" write and where the window stands afterwards, the Mark rows the
// bank ships, writes that fail, and the spell check.

#include <functional>

#include "editing_support.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/menu.h"
#include "platform/spellcheck.h"
#include "question_window/drill.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

using platform::PushButton;

TEST_F(Editing, NewPreparesAnEmptyQuestionNumberedAfterTheListAndTheBank) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  EXPECT_EQ(w.lblState().Text(), "New");
  EXPECT_EQ(w.Mode(), ui::EditorMode::New);
  for (platform::TextField* f :
       {static_cast<platform::TextField*>(&w.txtQuestion()), static_cast<platform::TextField*>(&w.txtA()),
        static_cast<platform::TextField*>(&w.txtB()), static_cast<platform::TextField*>(&w.txtC()),
        static_cast<platform::TextField*>(&w.txtD()), &w.txtAnswer(), static_cast<platform::TextField*>(&w.txtNotes())})
    EXPECT_EQ(f->Text(), "") << f->Name();
  EXPECT_EQ(w.txtRemember().Text(), "R");
  EXPECT_EQ(w.txtLevel().Text(), "2");
  EXPECT_EQ(w.txtCount().Text(), "3");
  EXPECT_EQ(w.txtQNUM().Text(), "4");
  EXPECT_EQ(w.txtSqlCall().Text(), "6");
  EXPECT_EQ(w.txtCall().Text(), "7");
  EXPECT_EQ(w.txtChapter().Text(), "Pumps");
  EXPECT_TRUE(w.txtAnswer().Visible());
  EXPECT_TRUE(w.cmdSave().Visible());
  EXPECT_TRUE(w.cmdSave().Enabled());
  EXPECT_FALSE(w.cmdNew().Enabled());
  EXPECT_FALSE(w.cmdDelete().Enabled());
  EXPECT_FALSE(w.cmdSave2().Visible());
  EXPECT_FALSE(w.cmdTeach().Visible());
  EXPECT_FALSE(w.cmdTeach2().Visible());
}

TEST_F(Editing, SaveInsertsTheTrimmedQuestionAndShowsItLast) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "  What does a relief valve do?  ");
  Type(w.txtA(), " dumps excess pressure ");
  Type(w.txtB(), "primes the pump");
  Type(w.txtC(), "cools the engine");
  Type(w.txtD(), "drains the tank");
  Type(w.txtAnswer(), "a");
  Retype(w.txtLevel(), "1");
  Type(w.txtNotes(), " Set it before charging lines. ");
  w.cmdSave().Push();

  const std::string q = "What does a relief valve do?";
  ASSERT_EQ(Rows("Question = '" + q + "'"), 1);
  const std::vector<std::pair<const char*, const char*>> stored = {{"Answer", "a"},
                                                                   {"QNUM", "4"},
                                                                   {"Call", "7"},
                                                                   {"A", "dumps excess pressure"},
                                                                   {"B", "primes the pump"},
                                                                   {"C", "cools the engine"},
                                                                   {"D", "drains the tank"},
                                                                   {"Chapter", "Pumps"},
                                                                   {"Memo", "Set it before charging lines."},
                                                                   {"FF", "1"},
                                                                   {"Remember", "R"},
                                                                   {"ID", "7"},
                                                                   {"Picture", ""},
                                                                   {"Video", ""},
                                                                   {"Teach", ""},
                                                                   {"X", ""},
                                                                   {"XX", ""}};
  for (auto [column, value] : stored) EXPECT_EQ(Of(q, column), value) << column;

  EXPECT_EQ(w.lblState().Text(), "Unlocked");
  EXPECT_EQ(w.Mode(), ui::EditorMode::Unlocked);
  EXPECT_EQ(w.txtQuestion().Text(), q);
  EXPECT_EQ(w.txtCount().Text(), "4");
  EXPECT_EQ(w.txtSet().Text(), "4");
  EXPECT_EQ(w.txtSqlCall().Text(), "7");
  EXPECT_FALSE(w.cmdSave().Visible());
  EXPECT_FALSE(w.cmdSave().Enabled());
  for (PushButton* b : {&w.cmdNew(), &w.cmdDelete(), &w.cmdSave2(), &w.cmdFirst(), &w.cmdLast(), &w.cmdExit()})
    EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_TRUE(w.cmdTeach().Visible());
  EXPECT_TRUE(w.cmdSpell().Visible());
  // The window stands on the list's last question.
  w.cmdNext().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"This is the last question."});

  // The notes stored start the next new question.
  w.cmdNew().Push();
  EXPECT_EQ(platform::Trim(w.txtNotes().Text()), "Set it before charging lines.");
  EXPECT_EQ(w.txtQNUM().Text(), "5");
  EXPECT_EQ(w.txtCall().Text(), "8");
}

struct NumberCase {
  const char* name;
  const char* before;  // run on the bank before the window opens ("" for none)
  std::function<void(Main&)> list;
  const char* afterNew;  // another program's insert between New and Save ("" for none)
  const char* shown;     // the number New shows
  const char* stored;
};

// A new question is the last of its chapter whatever list is loaded: after
// the chapter's largest number, as the chapter stands when it is saved.
TEST_F(Editing, ANewQuestionIsNumberedAfterItsChapterWhateverTheList) {
  const auto level1 = [](Main& w) { w._QuestionsDisplayLevel1QuestionsOnly_Action(); };
  const auto level2 = [](Main& w) { w._QuestionsDisplayLevel2QuestionsOnly_Action(); };
  const NumberCase cases[] = {
      {"the whole chapter", "", [](Main&) {}, "", "4", "4"},
      {"level 1 only (2 of 3)", "", level1, "", "4", "4"},
      {"level 2 only (1 of 3)", "", level2, "", "4", "4"},
      {"a gap in the numbers", "UPDATE Questions SET QNUM = '9' WHERE ID = '5'", level1, "", "10", "10"},
      {"a question added meanwhile", "", level2,
       "INSERT INTO Questions (ID, Question, Answer, QNUM, Chapter, Call) VALUES ('9', 'Outside', 'A', '4', "
       "'Pumps', '9')",
       "4", "5"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.before) docs.Exec(c.before);
    Main& w = OpenUnlocked("Pumps");
    c.list(w);
    w.cmdNew().Push();
    EXPECT_EQ(w.txtQNUM().Text(), c.shown);
    if (*c.afterNew) docs.Exec(c.afterNew);
    Type(w.txtQuestion(), "Numbered");
    Type(w.txtAnswer(), "A");
    w.cmdSave().Push();
    EXPECT_EQ(Of("Numbered", "QNUM"), c.stored);
    EXPECT_EQ(docs.Value("SELECT count(*) - count(DISTINCT QNUM) FROM Questions WHERE Chapter = 'Pumps'"), "0")
        << "no two questions of the chapter share a number";
    EXPECT_TRUE(F().messages.shown.empty());
    platform::Registry::CloseAll();
    platform::DoEvents();
    docs.Exec("DELETE FROM Questions WHERE Question IN ('Numbered', 'Outside')");
    docs.Exec("UPDATE Questions SET QNUM = '3' WHERE ID = '5'");
  }
}

const char* kLetter = "Please enter a letter answer in the answer box.";
const char* kLevel = "You must enter a level of either 1 or 2.";

struct CheckCase {
  const char* answer;
  const char* level;  // typed over the level; each key passes the field's own check
  const char* message;
};

// A letter A to D (in either case) and a level of 1 or 2: anything else is
// refused before anything is stored, by Save and by Update alike.
const CheckCase kChecks[] = {
    {"", "2", kLetter}, {" ", "2", kLetter}, {"E", "2", kLetter},
    {"1", "2", kLetter}, {"b", "2.0", kLevel}, {"c", "1.", kLevel},
};

TEST_F(Editing, SaveTakesOnlyALetterAToDAndALevelOfOneOrTwo) {
  Main& w = OpenUnlocked("Ladders");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "A roof ladder has");
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(std::string("'") + c.answer + "' level " + c.level);
    F().messages.shown.clear();
    Retype(w.txtAnswer(), c.answer);
    if (!*c.answer) w.txtAnswer().SetText("");
    Retype(w.txtLevel(), c.level);
    w.cmdSave().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(w.lblState().Text(), "New");
    EXPECT_EQ(w.Mode(), ui::EditorMode::New);
    EXPECT_EQ(Rows("Question = 'A roof ladder has'"), 0);
  }
  Retype(w.txtAnswer(), "d");
  Retype(w.txtLevel(), "1");
  w.cmdSave().Push();
  EXPECT_EQ(Of("A roof ladder has", "Answer"), "d");
  EXPECT_EQ(Of("A roof ladder has", "FF"), "1");
  EXPECT_EQ(Of("A roof ladder has", "QNUM"), "2");
  EXPECT_EQ(w.lblState().Text(), "Unlocked");
}

TEST_F(Editing, UpdateTakesOnlyALetterAToDAndALevelOfOneOrTwo) {
  docs.Exec("UPDATE Questions SET FF = '7' WHERE ID = '4'");
  Main& w = OpenUnlocked("Pumps");
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(std::string("'") + c.answer + "' level " + c.level);
    F().messages.shown.clear();
    Retype(w.txtAnswer(), c.answer);
    if (!*c.answer) w.txtAnswer().SetText("");
    Retype(w.txtLevel(), c.level);
    w.cmdSave2().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(Q(1, "Answer"), "A");
    EXPECT_EQ(Q(1, "FF"), "1");
    EXPECT_TRUE(w.cmdSave2().Enabled()) << "Update can be pushed again once corrected";
  }
  // A level stored out of range is refused too until corrected.
  w.Close();
  platform::DoEvents();
  F().messages.shown.clear();
  Main& l = OpenUnlocked("Ladders");
  Type(l.txtQuestion(), "!");
  l.cmdSave2().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{kLevel});
  EXPECT_EQ(Q(4, "Question"), "The top section of an extension ladder is the");
}

// Update writes the fields into the row, keeps its video, Remember and
// answer marks, takes XX from the position's session mark, and comes back
// to the same question.
TEST_F(Editing, UpdateStoresTheQuestionShownAndReturnsToIt) {
  docs.Exec("UPDATE Questions SET Video = 'sample_video.avi' WHERE ID = '1'");
  Main& w = OpenUnlocked("Pumps");
  // Position 1 answered in this session (B, as stored before): its session
  // mark goes with the update.
  w.optB().SetValue(true);
  w.cmdAnswer2().Push();
  Type(w.txtD(), "  ");
  Retype(w.txtLevel(), "2");
  Type(w.txtNotes(), " ");
  w.cmdSave2().Push();

  const std::vector<std::pair<const char*, const char*>> stored = {
      {"D", "tachometer"},
      {"FF", "2"},
      {"Memo", "Check the intake pressure before opening lines."},
      {"XX", "X"},
      {"Picture", "hydrant.jpg"},
      {"Video", "sample_video.avi"},
      {"Remember", "X"},
      {"X", "X"},
      {"E", "X"},
      {"Elephant", "X"},
      {"Snoop", "B"},
      {"QNUM", "1"},
      {"Call", "1"},
      {"Chapter", "Pumps"}};
  for (auto [column, value] : stored) EXPECT_EQ(Q(1, column), value) << column;
  EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_EQ(w.lblB().Text(), "1");
  EXPECT_TRUE(w.cmdSave2().Visible());
  EXPECT_FALSE(w.cmdSave2().Enabled());
  EXPECT_TRUE(w.cmdNext().Visible());
  EXPECT_TRUE(w.cmdNext().Enabled());
  for (PushButton* b : {&w.cmdNew(), &w.cmdDelete(), &w.cmdFirst(), &w.cmdPrevious(), &w.cmdLast(), &w.cmdExit()})
    EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_EQ(w.lblState().Text(), "Unlocked");
  // The notes stored start the next new question.
  w.cmdNew().Push();
  EXPECT_EQ(platform::Trim(w.txtNotes().Text()), "Check the intake pressure before opening lines.");
}

// A narrower list stays what it was through Update and Save: the question
// updated keeps its place, and a new question joins the list at its end.
TEST_F(Editing, UpdateAndSaveKeepANarrowerList) {
  Main& w = OpenUnlocked("Pumps");
  ASSERT_TRUE(w.QuestionsDisplayLevel1QuestionsOnly().Available());
  w.QuestionsDisplayLevel1QuestionsOnly().Invoke();
  w.cmdLast().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  Type(w.txtB(), "!");
  w.cmdSave2().Push();
  EXPECT_EQ(w.txtCount().Text(), "2");
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  EXPECT_EQ(w.txtSet().Text(), "2");

  w.cmdNew().Push();
  Type(w.txtQuestion(), "Joined");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  EXPECT_EQ(w.txtCount().Text(), "3");
  EXPECT_EQ(w.txtSet().Text(), "3");
  EXPECT_EQ(w.txtQuestion().Text(), "Joined");
  w.cmdFirst().Push();
  w.cmdNext().Push();
  EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
}

// The fields of a question being composed are not the row shown before
// "New": an update pushed by another window then leaves that row alone.
TEST_F(Editing, AnUpdateWhileComposingLeavesTheEarlierQuestionAlone) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Half-typed question");
  w.cmdSave2().Push();
  EXPECT_EQ(Q(1, "Question"), "Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(Q(1, "Remember"), "X");
  EXPECT_EQ(w.lblState().Text(), "New");
  EXPECT_EQ(w.txtQuestion().Text(), "Half-typed question");
}

// The bank ships one Mark row per question and the program adds none: a
// chapter grown past them has positions without a Mark row. Those read
// unanswered, answering them stores the answer and keeps the session mark
// in the window, and no Mark row appears.
TEST_F(Editing, APositionWithoutAMarkRowReadsUnanswered) {
  docs.Exec("DELETE FROM Mark WHERE CAST(ID AS INTEGER) > 3");
  Main& w = OpenUnlocked("Pumps");
  w.cmdLast().Push();  // position 3 answered in this session
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Position four");
  Type(w.txtAnswer(), "B");
  w.cmdSave().Push();
  ASSERT_EQ(w.txtSet().Text(), "4");
  EXPECT_EQ(w.lblX().Text(), "");

  w.optB().SetValue(true);
  w.cmdAnswer2().Push();
  EXPECT_EQ(Of("Position four", "Snoop"), "B");
  EXPECT_EQ(docs.Count("Mark"), 3);
  Type(w.txtA(), "x");
  w.cmdSave2().Push();
  EXPECT_EQ(Of("Position four", "XX"), "X");
  EXPECT_EQ(docs.Count("Mark"), 3);
  // The position before has its row, with its mark.
  w.cmdPrevious().Push();
  EXPECT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
  EXPECT_EQ(w.lblX().Text(), "X");
  EXPECT_EQ(docs.Value("SELECT group_concat(XX, ',') FROM Mark"), ",,X");
}

// A write the bank refuses is reported, and what was typed stays on screen.
TEST_F(Editing, AWriteTheBankRefusesIsReportedAndNothingTypedIsLost) {
  docs.Exec("CREATE TRIGGER no_change BEFORE INSERT ON Questions BEGIN SELECT RAISE(ABORT, 'bank is read-only'); END");
  docs.Exec("CREATE TRIGGER no_update BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'bank is read-only'); END");
  Main& w = OpenUnlocked("Pumps");
  Type(w.txtC(), "?");
  const std::string typed = w.txtC().Text();
  w.cmdSave2().Push();
  // A plain sentence with the reason; the database's own words stay out of it.
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{
                                    "The question bank could not be changed: the question bank refused the change."});
  EXPECT_EQ(w.txtC().Text(), typed);
  EXPECT_TRUE(w.cmdSave2().Enabled()) << "Update can be tried again";

  F().messages.shown.clear();
  F().messages.Answer(false);  // "New" asks about the typing not stored: thrown away
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Kept question");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  EXPECT_EQ(F().messages.shown.size(), 1u);
  EXPECT_EQ(w.lblState().Text(), "New");
  EXPECT_EQ(w.txtQuestion().Text(), "Kept question");
  EXPECT_TRUE(w.cmdSave().Enabled());
  EXPECT_EQ(docs.Count("Questions"), 6);
}

// A bank made before a column was added to its table refuses the stores
// that write the column, and the message names the column it lacks.
TEST_F(Editing, ABankLackingAColumnSaysWhichColumnItLacks) {
  docs.Exec("ALTER TABLE Questions DROP COLUMN Teach");
  Main& w = OpenUnlocked("Pumps");
  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Taught");
  ui::frmTeach().cmdSave().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{
                                    "The teaching text could not be saved: the question bank has no column "
                                    "\"Teach\"."});
}

// The menu command and the Spell button check the question, the choices and
// the notes, in that order; corrections stay in the fields until stored.
TEST_F(Editing, SpellCheckWalksTheQuestionTheChoicesAndTheNotes) {
  namespace sc = platform::SpellChecker;
  sc::Initialize(platform::Child(platform::Child(F().folders.application, "base dictionary"), sc::kWordListFile));
  docs.Exec(
      "UPDATE Questions SET Question = 'Which gauje shows the pressure?', D = 'tachometr', "
      "Memo = 'Check the presure first.' WHERE ID = '1'");
  Main& w = OpenUnlocked("Pumps");
  F().system.spellSteps = {{"Ignore", ""}, {"Ignore", ""}, {"Change", "pressure"}};
  ASSERT_TRUE(w.SpellCheck().Available());
  w.SpellCheck().Invoke();
  EXPECT_EQ(F().system.spellWords, (std::vector<std::string>{"gauje", "tachometr", "presure"}));
  EXPECT_EQ(w.txtNotes().Text(), "Check the pressure first.");
  EXPECT_EQ(Q(1, "Memo"), "Check the presure first.");

  F().system.spellWords.clear();
  F().system.spellSteps = {{"Cancel", ""}};
  w.cmdSpell().Push();
  EXPECT_EQ(F().system.spellWords, std::vector<std::string>{"gauje"});
}

}  // namespace
}  // namespace editing_test
