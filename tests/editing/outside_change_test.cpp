// Another program may correct a question of the bank while the question
// window shows it (an answer letter, a choice, the notes). A store of the
// window's question writes no column over such a change, in a column the
// user did not touch either: it is refused with a message that names the
// question, and what was typed stays on screen. The window's own writes
// since the question was read (an answer's marks) are no such change.

#include <functional>

#include "editing_support.h"
#include "platform/application.h"
#include "question_window/frmImage.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

const std::string kChanged =
    "Question 1 of chapter Pumps was changed in the question bank by another program since it was shown, so ";
const std::string kChangesKept =
    "your changes were not stored.  They are still on screen; please choose the chapter again to see the question "
    "as it is now.";

struct OutsideChange {
  const char* column;
  const char* value;
};

// Each written by another connection while "!" typed into choice C waits.
const OutsideChange kChanges[] = {
    {"Answer", "C"},
    {"B", "discharge gauge (outlet side)"},
    {"Memo", "Read the intake gauge first."},
};

TEST_F(Editing, UpdateRefusesToWriteOverAnotherProgramsChange) {
  for (const OutsideChange& c : kChanges) {
    SCOPED_TRACE(c.column);
    Main& w = OpenUnlocked("Pumps");
    Type(w.txtC(), "!");
    const std::string typed = w.txtC().Text();
    docs.Exec(std::string("UPDATE Questions SET ") + c.column + " = '" + c.value + "' WHERE ID = '1'");
    w.cmdSave2().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{kChanged + kChangesKept});
    EXPECT_EQ(Q(1, c.column), c.value);
    EXPECT_EQ(Q(1, "C"), "flow meter");
    EXPECT_EQ(w.txtC().Text(), typed) << "the typing stays on screen";
    EXPECT_TRUE(w.cmdSave2().Enabled());
    // The transfer panel's "Update Database" is the same store; its "Add"
    // stores the question shown with the copy, so neither is made.
    F().messages.shown.clear();
    w.cmdTransfer().Push();
    w.cmdUpdateDatabase().Push();
    w.List1().SetListIndex(2);  // Ladders
    w.cmdAdd().Push();
    EXPECT_EQ(F().messages.shown,
              (std::vector<std::string>{kChanged + kChangesKept, kChanged + "it was not copied, and " + kChangesKept}));
    EXPECT_EQ(Q(1, c.column), c.value);
    EXPECT_EQ(Rows("Chapter = 'Ladders'"), 1);

    docs.Exec(
        "UPDATE Questions SET Answer = 'A', B = 'discharge gauge', "
        "Memo = 'Check the intake pressure before opening lines.' WHERE ID = '1'");
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
    F().messages.asked.clear();
    F().messages.answers.clear();
  }
}

// An answer writes the question's Remember mark and its position's session
// mark after the question was read; Update (which writes XX from the session
// mark) and the hidden update (which writes Remember) store over them.
TEST_F(Editing, TheWindowsOwnAnswersAreNoOutsideChange) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNext().Push();  // Pumps 2: Remember "R", never answered
  w.optB().SetValue(true);
  w.cmdAnswer2().Push();
  ASSERT_EQ(Q(3, "Remember"), "X");
  Type(w.txtA(), "?");
  w.cmdUpdate().Push();
  Type(w.txtD(), "!");
  w.cmdSave2().Push();
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_EQ(Q(3, "A") + "|" + Q(3, "D"), "?overheat at once|!lose oil");
  EXPECT_EQ(Q(3, "Remember") + "|" + Q(3, "XX") + "|" + Q(3, "Snoop"), "X|X|B");
}

// Another program deleted the question shown and inserted another, which
// took its rowid and its ID: Update stores nothing into it, and says so.
TEST_F(Editing, UpdateStoresNothingIntoAQuestionMadeInTheRowOfTheOneShown) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdLast().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
  Type(w.txtA(), "typed ");
  docs.Exec(
      "DELETE FROM Questions WHERE rowid = 5; INSERT INTO Questions (rowid, ID, Question, Chapter, A) "
      "VALUES (5, '5', 'Newcomer', 'Pumps', 'its own')");
  w.cmdSave2().Push();
  EXPECT_EQ(F().messages.shown.size(), 1u);
  EXPECT_EQ(docs.Value("SELECT A FROM Questions WHERE rowid = 5"), "its own");
  EXPECT_EQ(w.txtA().Text(), "typed atmospheric pressure") << "the typing stays on screen";
}

struct SideStore {
  const char* name;
  const char* outside;  // another program's change, made after `open`
  std::function<void(Main&)> open, store;
  std::string outcome;
  const char* kept;  // the change still in the bank afterwards: "column=value"
};

// The picture window's store into the question shown, its store into the
// question it was opened for after the window moved on, the teaching text's
// store likewise, and the deletion of the question shown.
TEST_F(Editing, SideStoresAndDeletionRefuseToWriteOverAnotherProgramsChange) {
  const std::string notStored = " was not stored.  Please choose the chapter again to see the question as it is now.";
  const SideStore cases[] = {
      {"picture of the question shown", "Picture = 'pumper.jpg'", [](Main& w) { w.cmdImage().Push(); },
       [](Main&) {
         F().messages.Answer(true);
         ui::frmImage().cmdDelete().Push();
       },
       "the picture" + notStored, "Picture=pumper.jpg"},
      {"picture after a move", "Picture = 'pumper.jpg'",
       [](Main& w) {
         w.cmdImage().Push();
         w.cmdLast().Push();
       },
       [](Main&) {
         F().messages.Answer(true);
         ui::frmImage().cmdDelete().Push();
       },
       "the picture" + notStored, "Picture=pumper.jpg"},
      {"teaching text after a move", "Teach = 'Open slowly.'",
       [](Main& w) {
         w.cmdTeach().Push();
         w.cmdLast().Push();
       },
       [](Main&) {
         ui::frmTeach().txtTeach().SetText("Taught");
         ui::frmTeach().cmdSave().Push();
         EXPECT_TRUE(IsOpen<class ui::frmTeach>()) << "the text stays in its window";
       },
       "the teaching text" + notStored, "Teach=Open slowly."},
      {"deletion", "C = 'flowmeter'", [](Main&) {},
       [](Main& w) {
         F().messages.Answer(true);
         w.cmdDelete().Push();
       },
       "it was not deleted.  Please choose the chapter again to see the question as it is now.", "C=flowmeter"},
  };
  for (const SideStore& c : cases) {
    SCOPED_TRACE(c.name);
    Main& w = OpenUnlocked("Pumps");
    c.open(w);
    docs.Exec(std::string("UPDATE Questions SET ") + c.outside + " WHERE ID = '1'");
    c.store(w);
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{kChanged + c.outcome});
    const std::string kept = c.kept;
    const size_t eq = kept.find('=');
    EXPECT_EQ(Q(1, kept.substr(0, eq)), kept.substr(eq + 1));
    EXPECT_EQ(docs.Count("Questions"), 6);

    docs.Exec(
        "UPDATE Questions SET Answer = 'A', C = 'flow meter', Picture = 'hydrant.jpg', Teach = '' "
        "WHERE ID = '1'");
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
    F().messages.asked.clear();
    F().messages.answers.clear();
  }
}

// A side window's store writes one column of its question, also the
// question shown: a change another program made to another column of it is
// no reason to refuse.
TEST_F(Editing, ASideStoreTakesAChangeToAnotherColumnAsItIs) {
  for (const bool moved : {true, false}) {
    SCOPED_TRACE(moved ? "after a move" : "the question shown");
    Main& w = OpenUnlocked("Pumps");
    w.cmdTeach().Push();
    w.cmdImage().Push();
    if (moved) w.cmdLast().Push();
    docs.Exec("UPDATE Questions SET Answer = 'C' WHERE ID = '1'");
    ui::frmTeach().txtTeach().SetText("Taught");
    ui::frmTeach().cmdSave().Push();
    F().messages.Answer(true);
    ui::frmImage().cmdDelete().Push();
    EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
    EXPECT_EQ(Q(1, "Teach") + "|" + Q(1, "Picture") + "|" + Q(1, "Answer"), "Taught||C");
    docs.Exec("UPDATE Questions SET Answer = 'A', Picture = 'hydrant.jpg', Teach = '' WHERE ID = '1'");
    platform::Registry::CloseAll();
    platform::DoEvents();
  }
}

}  // namespace
}  // namespace editing_test
