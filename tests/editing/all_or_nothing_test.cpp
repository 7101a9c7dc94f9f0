// The operations that change many rows run in one transaction: a write that
// fails half way leaves the bank exactly as it was, and the user is told in
// plain words. Each case makes one write in the middle of the operation fail
// (a trigger), runs the operation as the user does, and compares the bank.

#include <functional>

#include "editing_support.h"
#include "platform/application.h"

namespace editing_test {
namespace {

// Each scenario pairs a SQLite trigger that aborts one write with a function that drives the
// windows as a user would and the message expected at the end. The first test runs the scenarios
// one after another on a single bank: it installs the trigger, takes a text snapshot of the bank,
// runs the operation, compares snapshot and message, then drops the trigger. Since each scenario
// starts from the bank the previous one left, an operation that is not undone in full also
// disturbs those after it. The second test runs a rename and then a copy with no trigger, to show
// that they do change the bank.
struct FailingCase {
  const char* name;
  const char* trigger;  // the write that fails
  // Gets the fixture because some scenarios open the question window through it; those that work
  // in the hub ignore it.
  std::function<void(Editing&)> run;
  const char* message;
};

void ChooseHubChapter(Hub& hub, const std::string& chapter) { ChooseRow(hub.List1(), chapter); }

// One of the hub's buttons on the chapter chosen, with Yes to its question.
void HubPush(platform::PushButton& (Hub::*button)(), const std::string& chapter) {
  Hub& hub = ui::frmContents();
  hub.Show();
  ChooseHubChapter(hub, chapter);
  // Queued before the push, because the question is asked while the push is being handled.
  F().messages.Answer(true);
  (hub.*button)().Push();
}

// Chooses the source, enters a mode by its button, types the destination and commits. Unlike
// HubPush it queues no answer, so the caller must do so first.
void HubCommit(platform::PushButton& (Hub::*mode)(), const std::string& source, const std::string& target) {
  Hub& hub = ui::frmContents();
  hub.Show();
  ChooseHubChapter(hub, source);
  (hub.*mode)().Push();
  hub.txtRename().SetText(target);
  hub.cmdRename().Push();
}

// The scenarios are lambdas outside the class, so the using-declarations make the two open methods
// public, and the lambdas cast the fixture to this type to reach them.
class AllOrNothing : public Editing {
 public:
  using Editing::Open;
  using Editing::OpenUnlocked;

 protected:
  // Every row of the tables the operations write, in table order.
  std::string Bank() const {
    // The coalesce calls matter: in SQL, joining NULL to a string gives NULL, and group_concat
    // skips NULLs, so one empty column would drop its whole row from the snapshot. NULL and ''
    // therefore look alike here. For the tables after Questions only the chapter names are
    // compared.
    return docs.Value(
               "SELECT group_concat(rowid || ':' || coalesce(ID,'') || ':' || coalesce(Chapter,'') || ':' || "
               "coalesce(QNUM,'') || ':' || coalesce(Call,'') || ':' || coalesce(Question,'') || ':' || "
               "coalesce(C,'') || ':' || coalesce(X,'') || ':' || coalesce(Remember,''), char(10)) FROM Questions") +
           "|" + docs.Value("SELECT group_concat(Chapter, ',') FROM Chapters") + "|" +
           docs.Value("SELECT group_concat(Chapter, ',') FROM Remember") + "|" +
           docs.Value("SELECT Chapter FROM Settings1") + "|" + docs.Value("SELECT group_concat(Chapter, ',') FROM Clone");
  }
};

// Each trigger is named "fail", the name the loop drops. RAISE(ABORT) undoes only the statement
// that failed and leaves the transaction open, so earlier writes vanish only if the operation
// rolls back.
const std::vector<FailingCase> kCases = {
    {"rename: the score history refuses",
     "CREATE TRIGGER fail BEFORE UPDATE ON Remember BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing&) {
       F().messages.Answer(true);
       HubCommit(&Hub::cmdInput, "Pumps", "Hose");
     },
     "Chapter Pumps was not renamed: the question bank refused the change."},
    {"rename: the saved lists refuse, after the questions, history and last session",
     "CREATE TRIGGER fail BEFORE UPDATE ON Clone BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing&) {
       F().messages.Answer(true);
       HubCommit(&Hub::cmdInput, "Pumps", "Hose");
     },
     "Chapter Pumps was not renamed: the question bank refused the change."},
    {"merge: the third question refuses",
     "CREATE TRIGGER fail BEFORE UPDATE ON Questions WHEN OLD.ID = '5' BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing&) {
       F().messages.Answer(true);
       HubCommit(&Hub::cmdMerge, "Pumps", "Ladders");
     },
     "The questions of Pumps were not moved: the question bank refused the change."},
    {"copy: the second copy refuses",
     "CREATE TRIGGER fail BEFORE INSERT ON Questions WHEN (SELECT count(*) FROM Questions WHERE Chapter = "
     "'Ladders') > 1 BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing&) {
       // Ladders starts with one question. The first insert sees a count of 1 and passes; the
       // second sees 2 and is refused, with one copy already written.
       F().messages.Answer(true);
       HubCommit(&Hub::cmdCopy, "Pumps", "Ladders");
     },
     "The questions of Pumps were not copied: the question bank refused the change."},
    {"delete chapter: its row refuses",
     "CREATE TRIGGER fail BEFORE DELETE ON Chapters BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing&) { HubPush(&Hub::cmdDelete, "Pumps"); },
     "Chapter Pumps was not deleted: the question bank refused the change."},
    {"Reset Stats: the chapter's last question refuses",
     "CREATE TRIGGER fail BEFORE UPDATE ON Questions WHEN OLD.ID = '5' BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing&) { HubPush(&Hub::cmdReset, "Pumps"); },
     "The question memory could not be saved: the question bank refused the change."},
    {"delete question: the renumbering refuses",
     "CREATE TRIGGER fail BEFORE UPDATE OF QNUM ON Questions WHEN NEW.QNUM = '2' BEGIN SELECT RAISE(ABORT, 'no'); "
     "END",
     [](Editing& e) {
       // The trigger watches only updates of QNUM, so the delete itself passes and the failure
       // comes when a remaining question is to become number 2.
       Main& w = static_cast<AllOrNothing&>(e).OpenUnlocked("Pumps");
       F().messages.Answer(true);
       w.cmdDelete().Push();
     },
     "The question was not deleted: the question bank refused the change."},
    {"Renumber Question Numbers: the last question refuses",
     "CREATE TRIGGER fail BEFORE UPDATE OF QNUM ON Questions WHEN OLD.ID = '5' BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing& e) { static_cast<AllOrNothing&>(e).Open("Pumps")._RenumberQuestions_Action(); },
     "The questions were not renumbered: the question bank refused the change."},
    {"Renumber Database: the last question refuses",
     "CREATE TRIGGER fail BEFORE UPDATE OF Call ON Questions WHEN OLD.ID = '6' BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing& e) { static_cast<AllOrNothing&>(e).Open("All")._RenumberDatabase_Action(); },
     "The questions were not renumbered: the question bank refused the change."},
    {"transfer Add: the store of the question shown refuses",
     "CREATE TRIGGER fail BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'no'); END",
     [](Editing& e) {
       Main& w = static_cast<AllOrNothing&>(e).OpenUnlocked("Pumps");
       w.cmdTransfer().Push();
       w.List1().SetListIndex(2);
       // The trigger has no WHEN clause, so the first update of any question fails, here the
       // saving of the question shown.
       w.cmdAdd().Push();
     },
     "The question was not copied: the question bank refused the change."},
};

TEST_F(AllOrNothing, AFailedWriteLeavesTheBankAsItWas) {
  // Gives the third question of Pumps number 7 and Call 95 ('9' || '5').
  docs.Exec("UPDATE Questions SET QNUM = '7', Call = '9' || ID WHERE ID = '5'");  // numbers to mend
  // A row trigger fires only for rows the statement touches, so the scenario that fails on Clone
  // needs a saved row of Pumps.
  docs.Exec("INSERT INTO Clone (Bookmark, Chapter, Question) VALUES ('1', 'Pumps', 'a saved copy')");
  docs.Exec("UPDATE Questions SET X = 'X', Remember = 'X' WHERE Chapter = 'Pumps'");  // marks to reset
  for (const FailingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Installed after the setup above, whose updates some of the triggers would refuse.
    docs.Exec(c.trigger);
    const std::string before = Bank();
    c.run(*this);
    EXPECT_EQ(Bank(), before);
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(F().messages.shown.empty());
    EXPECT_EQ(F().messages.shown.back(), c.message);
    docs.Exec("DROP TRIGGER fail");
    platform::Registry::CloseAll();
    platform::DoEvents();
    // Some scenarios expect the same text, so a message left over could satisfy the next check.
    F().messages.shown.clear();
    F().messages.asked.clear();
  }
}

// Without the failure each of them goes through, all of it.
TEST_F(AllOrNothing, WithoutAFailureEachGoesThroughWhole) {
  F().messages.Answer(true);
  HubCommit(&Hub::cmdInput, "Pumps", "Hose");
  EXPECT_EQ(Rows("Chapter = 'Hose'"), 3);
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember WHERE Chapter = 'Hose'"), "1");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Chapters WHERE Chapter = 'Hose'"), "1");

  F().messages.Answer(true);
  // Copies from Hose, the name the rename has just given Pumps, so this step depends on the one
  // before.
  HubCommit(&Hub::cmdCopy, "Hose", "Ladders");
  // The one question Ladders had plus three copies.
  EXPECT_EQ(Rows("Chapter = 'Ladders'"), 4);
  // Each copy is a question of its own: a new ID and a Call after the bank's largest.
  EXPECT_EQ(docs.Value("SELECT group_concat(ID || '/' || Call, ',') FROM Questions WHERE Chapter = 'Ladders'"),
            "4/4,7/7,8/8,9/9");
  // Counts the Call values that occur more than once in the whole bank.
  EXPECT_EQ(docs.Value("SELECT count(*) FROM (SELECT Call FROM Questions GROUP BY Call HAVING count(*) > 1)"), "0");
}

}  // namespace
}  // namespace editing_test
