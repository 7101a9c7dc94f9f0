// The chapter review editor: listing, choosing, writing, changing, deleting,
// pasting and reading aloud the review entries kept in Recall.

#include "review_support.h"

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

void Choose(Editor& w, const std::string& row) {
  for (int i = 0; i < w.List1().ListCount(); ++i)
    if (w.List1().List(i) == row) return w.List1().SetListIndex(i);
  ADD_FAILURE() << "no list row " << row;
}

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

TEST_F(EditorTest, ChoosingAnEntryShowsTheFirstRowWithThatTitleWhateverItsCase) {
  Editor& w = ui::frmReview();
  struct Case {
    const char* row;
    const char* title;
    const char* text;
  };
  for (const Case& c : {Case{"Ladder's Rungs", "Ladder's Rungs", "Rungs are spaced evenly."},
                        Case{"HOSE LAYS", "Hose Lays", "Lay the supply line from the hydrant."},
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

TEST_F(EditorTest, NewEntriesAreStoredTrimmedListedAsTypedAndKeepInserting) {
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

  // New-entry mode lasts: another Update, also after choosing another
  // entry, inserts once more.
  w.cmdSave().Push();
  Choose(w, "Hose Lays");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Pump''s Intake'"), "2");
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Hose Lays'"), "2");
  EXPECT_EQ(Recall(2, "Time"), "Lay the supply line from the hydrant.") << "the chosen entry itself is unchanged";

  // New pressed twice raises the count by two, nothing stored yet.
  w.cmdNew().Push();
  w.cmdNew().Push();
  EXPECT_EQ(w.txtCount().Text(), "7");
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

TEST_F(EditorTest, DeleteAsksForTheTitleShownAndRemovesOnlyTheFirstMatch) {
  Editor& w = ui::frmReview();
  Choose(w, "HOSE LAYS");  // shows the first row with that title: "Hose Lays"
  F().messages.Answer(false);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, (std::vector<std::string>{"Do you really want to delete definition Hose Lays? "}));
  EXPECT_EQ(docs.Count("Recall"), 4);
  EXPECT_EQ(w.List1().ListCount(), 4);

  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1,3,4") << "only the first match in table order";
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays", "Ladder's Rungs"}))
      << "the selected row leaves the list";
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.txtCount().Text(), "3");
  EXPECT_FALSE(w.cmdDelete().Enabled());
  EXPECT_EQ(w.txtTerm().Text(), "Hose Lays") << "the fields stay as they were";

  // A title with an apostrophe is found and deleted like any other.
  Choose(w, "Ladder's Rungs");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1,4");
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays"}));
}

TEST_F(EditorTest, DeleteWithoutASelectedRowRemovesTheDeletedEntrysRow) {
  Editor& w = ui::frmReview();
  w.cmdUnlock().Push();
  w.txtTerm().SetText("ladder's rungs");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Recall"), "1,2,4");
  EXPECT_EQ(ListRows(w), (std::vector<std::string>{"Alex", "Hose Lays", "HOSE LAYS"}));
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

  // A list row whose entry was retitled since finds nothing: empty fields,
  // and what is typed there becomes an entry of its own.
  Choose(w, "Alex");
  w.txtTerm().SetText("Alex Morgan");
  w.cmdSave().Push();
  Choose(w, "Hose Lays");
  Choose(w, "Alex");
  EXPECT_EQ(w.txtTerm().Text(), "");
  EXPECT_EQ(w.txtDef().Text(), "");
  Type(w.txtTerm(), "Alex");
  w.cmdSave().Push();
  EXPECT_EQ(Recall(1, "Chapter"), "Alex Morgan");
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Recall WHERE Chapter = 'Alex'"), "1");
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
  ui::frmReview().host()->close();
  platform::DoEvents();
  EXPECT_FALSE(IsOpen<Editor>());
  EXPECT_FALSE(hub.Visible());
  EXPECT_TRUE(Spoken().empty());

  hub.cmdReview().Push();
  ui::frmReview().cmdExit().Push();
  EXPECT_FALSE(IsOpen<Editor>());
  EXPECT_TRUE(hub.Visible());
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! "}));
}

TEST_F(EditorTest, AMissingBankIsReportedAndQuits) {
  TempDocuments none{"", TempDocuments::Variant::NoFile};
  ui::frmReview();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{"Cannot open the database.  Aborting."}));
  EXPECT_EQ(F().quit.statuses, (std::vector<int>{0}));
}

}  // namespace
}  // namespace review_test
