// The chapter review editor: listing, choosing, writing, changing, deleting,
// pasting and reading aloud the review entries kept in Recall.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <functional>

#include "review_support.h"
#include "support/rows.h"

namespace review_test {
namespace {

struct Buttons {
  bool newOn, saveOn, deleteOn;
};
void ExpectButtons(Editor& w, Buttons b, const std::string& when) {
  EXPECT_EQ(w.cmdNew().Enabled(), b.newOn) << when;
  EXPECT_EQ(w.cmdSave().Enabled(), b.saveOn) << when;
  EXPECT_EQ(w.cmdDelete().Enabled(), b.deleteOn) << when;
}

std::vector<std::string> ListRows(Editor& w) {
  std::vector<std::string> rows;
  for (int i = 0; i < w.List1().ListCount(); ++i) rows.push_back(w.List1().List(i));
  return rows;
}

void Choose(Editor& w, const std::string& row) { testing_support::ChooseRow(w.List1(), row); }

using EditorTest = ReviewTest;

TEST_F(EditorTest, HubButtonOpensTheEditorOnEveryEntryInTableOrder) {
  auto& hub = ui::frmContents();
  hub.Show();
  hub.cmdReview().Push();
  ASSERT_TRUE(IsOpen<Editor>());
  Editor& w = ui::frmReview();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(hub.Visible());
  EXPECT_EQ(w.Title(), "Quillstone Chapter Review");

  // Unsorted, the user's own row first; that row is shown, none is selected.
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays", "Ladder's Rungs", "HOSE LAYS"}));
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.txtTerm().Text(), "Alex");
  EXPECT_EQ(w.lblTerm().Text(), "Alex");
  EXPECT_EQ(w.txtDef().Text(), "");
  EXPECT_EQ(w.txtCount().Text(), "4");
  EXPECT_EQ(w.cmdUnlock().Caption(), "Unlock");
  ExpectButtons(w, {false, false, false}, "opened");
  EXPECT_FALSE(w.txtTerm().ReadOnly());
  EXPECT_FALSE(w.txtDef().ReadOnly());
  EXPECT_GT(w.lblTerm().Left(), w.Width()) << "the label copies lie beyond the right edge";
}

TEST_F(EditorTest, ChoosingAnEntryShowsThatEntryEvenWhenAnotherSharesItsTitle) {
  Editor& w = ui::frmReview();
  struct Case {
    const char* row;
    const char* title;
    const char* text;
  };
  for (const Case& c : {Case{"Ladder's Rungs", "Ladder's Rungs", "Rungs are spaced evenly."},
                        Case{"HOSE LAYS", "HOSE LAYS", "A second text under the same title."},
                        Case{"Hose Lays", "Hose Lays", "Lay the supply line from the hydrant."}}) {
    Choose(w, c.row);
    EXPECT_EQ(w.txtK().Text(), c.row);
    EXPECT_EQ(w.txtTerm().Text(), c.title) << c.row;
    EXPECT_EQ(w.txtDef().Text(), c.text) << c.row;
    EXPECT_EQ(w.lblDef().Text(), c.text) << c.row;
  }
  // Delete is offered while the lock still reads "Unlock".
  EXPECT_EQ(w.cmdUnlock().Caption(), "Unlock");
  ExpectButtons(w, {false, false, true}, "chosen");
}

TEST_F(EditorTest, TypingCopiesIntoTheLabelsAndTheLockTogglesEditing) {
  Editor& w = ui::frmReview();
  Type(w.txtDef(), "Notes");
  EXPECT_EQ(w.lblDef().Text(), "Notes");
  ExpectButtons(w, {false, true, false}, "typed in the text");
  Type(w.txtTerm(), " Jr");
  EXPECT_EQ(w.lblTerm().Text(), "Alex Jr");
  ExpectButtons(w, {false, true, false}, "typed in the title");

  w.cmdUnlock().Push();
  EXPECT_EQ(w.cmdUnlock().Caption(), "Lock");
  ExpectButtons(w, {true, true, true}, "unlocked");
  EXPECT_FALSE(w.txtTerm().ReadOnly());
  w.cmdUnlock().Push();
  EXPECT_EQ(w.cmdUnlock().Caption(), "Unlock");
  ExpectButtons(w, {false, false, false}, "locked");
  EXPECT_TRUE(w.txtTerm().ReadOnly());
  EXPECT_TRUE(w.txtDef().ReadOnly());
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Recall WHERE ID = '1'"), "Alex") << "typing stores nothing";
}

TEST_F(EditorTest, NewEntriesAreStoredTrimmedListedAsTypedAndNewModeEndsThere) {
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  w.cmdNew().Push();
  EXPECT_EQ(w.txtCount().Text(), "5") << "the count grows before anything is stored";
  EXPECT_EQ(w.txtLook().Text(), "New");
  EXPECT_EQ(w.txtTerm().Text(), "");
  EXPECT_EQ(w.lblTerm().Text(), "");
  EXPECT_EQ(w.txtDef().Text(), "");
  ExpectButtons(w, {false, true, false}, "New");

  Type(w.txtTerm(), "  Pump's Intake  ");
  Type(w.txtDef(), " Keep the strainer clear. ");
  w.cmdSave().Push();
  ExpectButtons(w, {true, false, true}, "stored");
  EXPECT_EQ(docs.Count("Recall"), 5);
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE ID IS NULL"), "1") << "only Chapter and Time are set";
  EXPECT_EQ(docs.Value("SELECT Time FROM Recall WHERE Chapter = 'Pump''s Intake'"), "Keep the strainer clear.");
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Pump''s Intake' AND Count IS NULL"), "1");
  EXPECT_EQ(ListRows(w).back(), "  Pump's Intake  ");
  EXPECT_EQ(w.txtTerm().Text(), "  Pump's Intake  ") << "the fields keep what was typed";
  EXPECT_EQ(w.txtCount().Text(), "5");

  // The insert ended new-entry mode: a further Update changes the new entry,
  // and after choosing another entry Update changes that one.
  Type(w.txtDef(), " Flush it.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Recall"), 5);
  EXPECT_EQ(docs.Value("SELECT Time FROM Recall WHERE Chapter = 'Pump''s Intake'"),
            "Keep the strainer clear.  Flush it.");
  Choose(w, "Hose Lays");
  Type(w.txtDef(), " Then charge it.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Recall"), 5);
  EXPECT_EQ(Recall(2, "Time"), "Lay the supply line from the hydrant. Then charge it.");
  EXPECT_EQ(w.List1().ListCount(), 5);
  EXPECT_EQ(w.txtCount().Text(), "5");

  // New pressed twice raises the count by two, nothing stored yet.
  w.cmdNew().Push();
  w.cmdNew().Push();
  EXPECT_EQ(w.txtCount().Text(), "7");
}

// The title is one line: Return and Enter type nothing into it, and a line
// break pasted into it comes in as a blank, the caret after the paste; it is
// stored and listed on one line.
TEST_F(EditorTest, TheTitleTakesNoLineBreakTypedOrPasted) {
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  w.cmdNew().Push();
  Type(w.txtTerm(), "Pumps");
  QTest::keyClick(w.txtTerm().widget(), Qt::Key_Return);
  QTest::keyClick(w.txtTerm().widget(), Qt::Key_Enter);
  Type(w.txtTerm(), " review");
  EXPECT_EQ(w.txtTerm().Text(), "Pumps review");

  QGuiApplication::clipboard()->setText("\nIntake\nand");
  w.txtTerm().SetSelStart(5);
  QTest::keyClick(w.txtTerm().widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.txtTerm().Text(), "Pumps Intake and review");
  EXPECT_EQ(w.txtTerm().SelStart(), 16);
  EXPECT_EQ(w.lblTerm().Text(), "Pumps Intake and review");

  Type(w.txtDef(), "Keep the strainer clear.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Pumps Intake and review'"), "1");
  EXPECT_EQ(ListRows(w).back(), "Pumps Intake and review");
}

// A refused insert is said, and the list shows only what the bank holds.
TEST_F(EditorTest, ARefusedInsertIsReportedAndListsNothing) {
  docs.Exec("CREATE TRIGGER no_recall BEFORE INSERT ON Recall BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  w.cmdNew().Push();
  Type(w.txtTerm(), "Pump Intake");
  Type(w.txtDef(), "Keep it clear.");
  w.cmdSave().Push();
  EXPECT_EQ(F().messages.shown,
            (std::vector<std::string>{"The review entry could not be saved: the question bank refused the change."}));
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays", "Ladder's Rungs", "HOSE LAYS"}));
  EXPECT_EQ(w.txtTerm().Text(), "Pump Intake") << "what was typed stays to be stored again";
  EXPECT_TRUE(w.cmdSave().Enabled());

  // Once the bank takes it, the entry is stored and listed once.
  docs.Exec("DROP TRIGGER no_recall;");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Pump Intake'"), "1");
  EXPECT_EQ(ListRows(w).back(), "Pump Intake");
  EXPECT_EQ(w.List1().ListCount(), 5);
  EXPECT_EQ(w.txtCount().Text(), "5");
}

TEST_F(EditorTest, UpdateChangesTheChosenEntryButNotItsListRow) {
  Editor& w = ui::frmReview();
  Choose(w, "Ladder's Rungs");
  w.cmdUnlock().Push();
  w.txtTerm().SetText(" Ladder's Rails ");
  Type(w.txtDef(), " Check the welds.");
  w.cmdSave().Push();
  EXPECT_EQ(Recall(3, "Chapter"), "Ladder's Rails");
  EXPECT_EQ(Recall(3, "Time"), "Rungs are spaced evenly. Check the welds.");
  EXPECT_EQ(Recall(1, "Chapter"), "Alex");
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(ListRows(w)[2], "Ladder's Rungs");
  EXPECT_EQ(w.txtTerm().Text(), " Ladder's Rails ");
  ExpectButtons(w, {true, false, true}, "updated");

  // Opened again, the list is read afresh and the window is in update mode.
  w.cmdExit().Push();
  platform::DoEvents();
  Editor& again = ui::frmReview();
  EXPECT_EQ(ListRows(again)[2], "Ladder's Rails");
  EXPECT_EQ(again.txtLook().Text(), "txtLook");
}

// Update writes only the field retyped: the other column keeps its stored
// bytes, which the text areas would give back changed (CR LF as LF, a
// no-break space as a blank, a byte that is no UTF-8 as U+FFFD).
TEST_F(EditorTest, UpdateWritesOnlyTheFieldRetypedAndTheOtherColumnKeepsItsBytes) {
  const std::string odd = "0D0AC2A0FF2E";  // CR LF, a no-break space, a stray byte, "."
  docs.Exec("UPDATE Recall SET Time = CAST(X'" + odd + "' AS TEXT) WHERE ID = '3'");
  docs.Exec("UPDATE Recall SET Chapter = CAST(X'486F7365" + odd + "' AS TEXT) WHERE ID = '2'");
  Editor& w = ui::frmReview();
  Choose(w, "Ladder's Rungs");
  w.cmdUnlock().Push();
  w.txtTerm().SetText(" Ladder's Rails ");
  w.cmdSave().Push();
  EXPECT_EQ(Recall(3, "Chapter || '|' || hex(Time)"), "Ladder's Rails|" + odd);

  Choose(w, ListRows(w)[1]);
  w.txtDef().SetText("");
  Type(w.txtDef(), "Charge the line. ");
  w.cmdSave().Push();
  EXPECT_EQ(Recall(2, "hex(Chapter) || '|' || Time"), "486F7365" + odd + "|Charge the line.");

  // The settings row's text retyped: its title, which cannot change, is
  // not written either.
  docs.Exec("UPDATE Recall SET Chapter = CAST(X'416C6578" + odd + "' AS TEXT) WHERE ID = '1'");
  w.cmdExit().Push();
  platform::DoEvents();
  Editor& again = ui::frmReview();
  Choose(again, ListRows(again)[0]);
  again.cmdUnlock().Push();
  Type(again.txtDef(), "Loud");
  again.cmdSave().Push();
  EXPECT_EQ(Recall(1, "hex(Chapter) || '|' || Time"), "416C6578" + odd + "|Loud");
  EXPECT_TRUE(F().messages.shown.empty());
}

// New, then choosing an entry: the choice ends new-entry mode, so Update
// changes the chosen entry and stores no second one.
TEST_F(EditorTest, ChoosingAnEntryEndsNewEntryMode) {
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  w.cmdNew().Push();
  ASSERT_EQ(w.txtCount().Text(), "5");
  Choose(w, "Ladder's Rungs");
  EXPECT_NE(w.txtLook().Text(), "New");
  EXPECT_EQ(w.txtCount().Text(), "4");
  Type(w.txtDef(), " Check the welds.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(Recall(3, "Time"), "Rungs are spaced evenly. Check the welds.");
}

TEST_F(EditorTest, DeleteRemovesTheChosenEntryItselfAndItsListRow) {
  Editor& w = ui::frmReview();
  Choose(w, "HOSE LAYS");  // the second of two entries with that title
  F().messages.Answer(false);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, (std::vector<std::string>{"Do you really want to delete definition HOSE LAYS? "}));
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(w.List1().ListCount(), 4);

  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1,2,3") << "the chosen entry, not the first match";
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays", "Ladder's Rungs"}));
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.txtCount().Text(), "3");
  EXPECT_FALSE(w.cmdDelete().Enabled());
  EXPECT_EQ(w.txtTerm().Text(), "HOSE LAYS") << "the fields stay as they were";

  // A title typed over the chosen entry's does not choose what is deleted.
  Choose(w, "Hose Lays");
  w.cmdUnlock().Push();
  w.txtTerm().SetText("Ladder's Rungs");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked.back(), "Do you really want to delete definition Hose Lays? ");
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1,3");
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Ladder's Rungs"}));

  // A title with an apostrophe is deleted like any other.
  Choose(w, "Ladder's Rungs");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1");
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex"}));
}

// With no list row chosen, Delete removes the entry just stored, and its own
// list row, not another of the same title.
TEST_F(EditorTest, DeleteWithoutAChosenRowRemovesTheEntryShown) {
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  w.cmdNew().Push();
  Type(w.txtTerm(), "Hose Lays");
  Type(w.txtDef(), "A third text.");
  w.cmdSave().Push();
  ASSERT_EQ(w.List1().ListIndex(), -1);
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1,2,3,4");
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Time = 'A third text.'"), "0");
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays", "Ladder's Rungs", "HOSE LAYS"}));
  EXPECT_EQ(w.txtCount().Text(), "4");
}

// The first row holds the user's name and window-size mode, which other
// windows read: it can be read and its text edited, but it keeps its title
// and it stays in the table.
TEST_F(EditorTest, TheSettingsRowIsNeverDeletedOrRetitled) {
  Editor& w = ui::frmReview();
  Choose(w, "Alex");
  EXPECT_EQ(w.txtTerm().Text(), "Alex");
  EXPECT_FALSE(w.cmdDelete().Enabled());

  // Unlocked, the button is there, but nothing is asked and nothing deleted.
  w.cmdUnlock().Push();
  w.cmdDelete().Push();
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(F().messages.shown,
            (std::vector<std::string>{"This entry holds your name and settings.  It cannot be deleted."}));
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(w.List1().ListCount(), 4);

  // Retitled and given a text: the text is stored, the title is not.
  F().messages.shown.clear();
  w.txtTerm().SetText("Jordan");
  Type(w.txtDef(), "My own notes.");
  w.cmdSave().Push();
  EXPECT_EQ(Recall(1, "Chapter"), "Alex");
  EXPECT_EQ(Recall(1, "Count"), "Normal");
  EXPECT_EQ(Recall(1, "Time"), "My own notes.");
  EXPECT_EQ(F().messages.shown,
            (std::vector<std::string>{
                "This entry holds your name and settings.  Its text was saved, but its title cannot be changed."}));
  EXPECT_EQ(w.txtTerm().Text(), "Alex");
  EXPECT_EQ(w.lblTerm().Text(), "Alex");

  // Its text alone changes without a word.
  F().messages.shown.clear();
  Type(w.txtDef(), " More.");
  w.cmdSave().Push();
  EXPECT_EQ(Recall(1, "Time"), "My own notes. More.");
  EXPECT_TRUE(F().messages.shown.empty());
}

// Every rowid is a row: the settings row of a bank made elsewhere may stand
// at rowid 0, and is still the one kept, while the entry after it can go.
TEST_F(EditorTest, TheSettingsRowAtRowidZeroIsStillTheOneKept) {
  docs.Exec("UPDATE Recall SET rowid = 0 WHERE rowid = 1");
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  Choose(w, "Hose Lays");
  EXPECT_TRUE(w.cmdDelete().Enabled());
  Choose(w, "Alex");
  EXPECT_FALSE(w.cmdDelete().Enabled());
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.shown,
            (std::vector<std::string>{"This entry holds your name and settings.  It cannot be deleted."}));
  EXPECT_EQ(docs.Count("Recall"), 4);
}

// Update with no entry behind the fields keeps what the user typed as a new
// entry; it never writes over another row (above all the user's own).
TEST_F(EditorTest, UpdateWithoutAnEntryBehindTheFieldsStoresANewOne) {
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  Choose(w, "Ladder's Rungs");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  w.cmdSave().Push();  // the deleted entry is still shown
  EXPECT_EQ(Recall(1, "Chapter"), "Alex");
  EXPECT_EQ(Recall(1, "Time"), "");
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Ladder''s Rungs'"), "1");
  EXPECT_EQ(w.txtCount().Text(), "4");
  EXPECT_EQ(ListRows(w).back(), "Ladder's Rungs");
  // Later Updates change that new row.
  Type(w.txtDef(), " Again.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(docs.Value("SELECT Time FROM Recall WHERE Chapter = 'Ladder''s Rungs'"), "Rungs are spaced evenly. Again.");

  // A list row whose entry was retitled since still shows that entry.
  Choose(w, "Hose Lays");
  w.txtTerm().SetText("Hose Loads");
  w.cmdSave().Push();
  Choose(w, "HOSE LAYS");
  Choose(w, "Hose Lays");
  EXPECT_EQ(w.txtTerm().Text(), "Hose Loads");
  EXPECT_EQ(w.txtDef().Text(), "Lay the supply line from the hydrant.");
  EXPECT_EQ(docs.Count("Recall"), 4);
}

TEST_F(EditorTest, PasteInsertsTheClipboardAtTheSelectionOnly) {
  Editor& w = ui::frmReview();
  Choose(w, "Hose Lays");
  F().system.clipboard = " Then charge it.";
  w.txtDef().SetSelStart(1 << 20);
  w.PushButton1().Push();
  EXPECT_EQ(w.txtDef().Text(), "Lay the supply line from the hydrant. Then charge it.");
  EXPECT_EQ(w.lblDef().Text(), "Lay the supply line from the hydrant.");
  ExpectButtons(w, {false, false, true}, "pasted");
}

TEST_F(EditorTest, ReadSpeaksTitleThenTextAfterCuttingOffSpeech) {
  Editor& w = ui::frmReview();
  struct Case {
    const char* title;
    const char* text;
    std::vector<std::string> spoken;
  };
  for (const Case& c : {Case{"Hose Lays", "Typed, not stored", {"! ", "Hose Lays !", "Typed, not stored ."}},
                        Case{"", "", {"! ", " !", " ."}}}) {
    w.txtTerm().SetText(c.title);
    w.txtDef().SetText(c.text);
    w.cmdRead().Push();
    EXPECT_EQ(Spoken(), c.spoken) << c.title;
  }
}

TEST_F(EditorTest, ExitShowsTheHubButTheCloseBoxDoesNot) {
  auto& hub = ui::frmContents();
  hub.Show();
  hub.cmdReview().Push();
  Spoken();
  F().speech.stops.clear();
  ui::frmReview().host()->close();
  platform::DoEvents();
  EXPECT_FALSE(IsOpen<Editor>());
  EXPECT_FALSE(hub.Visible());
  EXPECT_TRUE(Spoken().empty());

  hub.cmdReview().Push();
  ui::frmReview().cmdExit().Push();
  EXPECT_FALSE(IsOpen<Editor>());
  EXPECT_TRUE(hub.Visible());
  // The close stops what the window said; nothing more is said.
  EXPECT_TRUE(Spoken().empty());
  EXPECT_EQ(F().speech.stops, (std::vector<std::string>{"frmReview", "frmReview"}));
}

TEST_F(EditorTest, AMissingBankIsReportedAndQuits) {
  TempDocuments none{"", TempDocuments::Variant::NoFile};
  ui::frmReview();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{"Cannot open the database.  Aborting."}));
  EXPECT_EQ(F().quit.statuses, (std::vector<int>{0}));
}

// On a bank that may not be written, storing, changing and deleting an entry
// each say once what was not stored and why; the bank and the list keep what
// they held, and what was typed stays to be stored again.
TEST_F(EditorTest, ChangesAReadOnlyBankRefusesAreToldWithTheReason) {
  const std::string recall = "SELECT group_concat(ID || '|' || Chapter || '|' || ifnull(Time, ''), ';') FROM Recall";
  const std::string before = docs.Value(recall);
  const std::vector<std::string> rows = {"Alex", "Hose Lays", "Ladder's Rungs", "HOSE LAYS"};
  testing_support::ReadOnlyConnections readOnly;
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* told;
    const char* termShown;  // nullptr: not checked
  };
  const Case cases[] = {
      {"new entry",
       [&] {
         w.cmdNew().Push();
         Type(w.txtTerm(), "Pump Intake");
         Type(w.txtDef(), "Keep it clear.");
         w.cmdSave().Push();
       },
       "The review entry could not be saved", "Pump Intake"},
      {"changed entry",
       [&] {
         Choose(w, "Ladder's Rungs");
         Type(w.txtDef(), " Check the welds.");
         w.cmdSave().Push();
       },
       "The review entry could not be saved", "Ladder's Rungs"},
      {"deleted entry",
       [&] {
         Choose(w, "Hose Lays");
         F().messages.Answer(true);
         w.cmdDelete().Push();
       },
       "The review entry could not be deleted", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F().messages.shown.clear();
    c.act();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{std::string(c.told) + ": the question bank is read-only."});
    EXPECT_EQ(docs.Value(recall), before);
    EXPECT_EQ(ListRows(w), rows);
    if (!c.termShown) continue;
    EXPECT_EQ(w.txtTerm().Text(), c.termShown);
    EXPECT_TRUE(w.cmdSave().Enabled()) << "to store it again";
  }
}

}  // namespace
}  // namespace review_test
