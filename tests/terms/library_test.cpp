// The terminology library: opening, looking terms up, searching, editing,
// deleting, reading aloud and the ways in and out.

#include <QFile>
#include <algorithm>
#include <QImage>
#include <QWidget>

#include "contents/frmContents.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/spellcheck.h"
#include "question_window/frmMain.h"
#include "support/contrast.h"
#include "terms_support.h"

using namespace terms_test;

namespace {

const std::vector<std::string> kSorted = {"  Backdraft  ",   "Accountability", "Firefighter's Rule", "Flashover",
                                          "Nozzle Reaction", "siamese",        "Wye",                "WYE"};
const char* kWyeDef = "A hose appliance that divides one line into two or more.";

struct Buttons {
  bool New, Update, Delete;
  friend bool operator==(const Buttons&, const Buttons&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Buttons& b) {
    return o << "New " << b.New << ", Update " << b.Update << ", Delete " << b.Delete;
  }
};
Buttons ButtonsOf(Library& w) { return {w.cmdNew().Enabled(), w.cmdSave().Enabled(), w.cmdDelete().Enabled()}; }

// The term and definition as both the fields and the large labels show them.
void ExpectShown(Library& w, const std::string& term, const std::string& def) {
  EXPECT_EQ(w.txtTerm().Text(), term);
  EXPECT_EQ(w.txtDef().Text(), def);
  EXPECT_EQ(w.lblTerm().Text(), term);
  EXPECT_EQ(w.lblDef().Text(), def);
}

TEST_F(TermsTest, TheHubsButtonOpensTheLibraryOnTheSortedListAndTheFirstTableRow) {
  auto& hub = ui::frmContents();
  hub.Show();
  hub.cmdTerms().Push();
  ASSERT_TRUE(IsOpen<Library>());
  Library& w = ui::frmTerms();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(hub.Visible());
  EXPECT_EQ(w.Title(), "Terminology Library");
  EXPECT_EQ(w.Width(), 1115);
  EXPECT_EQ(w.Height(), 566);
  EXPECT_TRUE(w.Resizeable());

  EXPECT_EQ(Rows(w.List1()), kSorted);
  EXPECT_EQ(w.List1().ListIndex(), -1);
  // The first row in table order, not the first of the sorted list.
  ExpectShown(w, "Wye", kWyeDef);
  EXPECT_EQ(w.txtCount().Text(), "8");
  EXPECT_TRUE(w.txtCount().ReadOnly());
  EXPECT_EQ(ButtonsOf(w), (Buttons{true, true, true}));
  EXPECT_FALSE(w.txtTerm().ReadOnly());
  EXPECT_FALSE(w.txtDef().ReadOnly());
  EXPECT_EQ(w.lblSearch().Text(), "Search");
  EXPECT_EQ(w.txtK().Text(), "txtK");
  EXPECT_EQ(w.txtLook().Text(), "txtLook");
  for (const char* hidden : {"txtK", "txtLook", "PushButton1"}) EXPECT_FALSE(w.Find(hidden)->Visible()) << hidden;
  EXPECT_NE(w.Canvas1().Backdrop(), nullptr);
  EXPECT_NE(w.Canvas2().Backdrop(), nullptr);

  // Shown again, an open library reloads nothing.
  Choose(w.List1(), "Flashover");
  docs.Exec("INSERT INTO Terms (terms, def) VALUES ('Exposure', 'A building near the fire.')");
  hub.cmdTerms().Push();
  EXPECT_EQ(&ui::frmTerms(), &w);
  EXPECT_EQ(w.List1().Text(), "Flashover");
  EXPECT_EQ(w.List1().ListCount(), 8);
  EXPECT_EQ(w.txtTerm().Text(), "Flashover");

  // Closed and opened again, it reads the table afresh.
  w.cmdExit().Push();
  EXPECT_FALSE(IsOpen<Library>());
  EXPECT_TRUE(hub.Visible());
  Library& again = OpenLibrary();
  EXPECT_EQ(again.List1().ListCount(), 9);
  EXPECT_EQ(again.txtCount().Text(), "9");
}

TEST_F(TermsTest, TheQuestionWindowsButtonOpensTheLibraryInFrontOfIt) {
  auto& hub = ui::frmContents();
  hub.txtK().SetText("Hose");
  hub.txtChapter().SetText("Hose");
  auto& q = ui::frmMain();
  q.Show();
  q.cmdTerms().Push();
  ASSERT_TRUE(IsOpen<Library>());
  EXPECT_TRUE(ui::frmTerms().Visible());
  EXPECT_TRUE(q.Visible());
  EXPECT_FALSE(q.IsClosed());
}

TEST_F(TermsTest, AnEmptyGlossaryOpensWithAnEmptyListAndCountZero) {
  docs.Exec("DELETE FROM Terms");
  Library& w = OpenLibrary();
  EXPECT_EQ(w.List1().ListCount(), 0);
  EXPECT_EQ(w.txtCount().Text(), "0");
  ExpectShown(w, "", "");
  // Reading and updating with nothing shown do no harm.
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! ", " !", " ."}));
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Terms"), 0);
}

TEST_F(TermsTest, ChoosingATermShowsItsOwnRowAlsoBesideTheSameTermInAnotherCase) {
  struct Case {
    std::string row, term, def;
  };
  const Case cases[] = {
      {"WYE", "WYE", "Second row of the same term, in capitals."},
      {"Wye", "Wye", kWyeDef},
      {"siamese", "siamese", "A hose appliance that combines two or more lines into one."},
      {"Firefighter's Rule", "Firefighter's Rule", "Never enter a space you can't get out of."},
      {"  Backdraft  ", "  Backdraft  ", "  A smoke explosion when air reaches superheated gases.  "},
  };
  Library& w = OpenLibrary();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // New leaves Delete disabled; choosing a term enables it and nothing else.
    w.cmdNew().Push();
    platform::ConnectionPtr before = w.TQS8D;
    Choose(w.List1(), c.row);
    EXPECT_EQ(w.txtK().Text(), c.row);
    ExpectShown(w, c.term, c.def);
    EXPECT_EQ(ButtonsOf(w), (Buttons{false, true, true}));
    EXPECT_NE(w.TQS8D, before) << "every choice connects anew";
  }
}

// Rows of one exact text keep their table order in the sorted list, and each
// list row stands for its own row: choosing one shows that row, and deleting
// a row (chosen, or found by a search) takes its own list row.
TEST_F(TermsTest, EachOfSeveralEqualTermsStandsForItsOwnRow) {
  docs.Exec("INSERT INTO Terms (ID, terms, def) VALUES ('9', 'Wye', 'A second wye, stored last.')");
  docs.Exec("INSERT INTO Terms (ID, terms, def) VALUES ('10', 'Flashover', 'A second flashover.')");
  Library& w = OpenLibrary();
  ASSERT_EQ(Rows(w.List1()),
            (std::vector<std::string>{"  Backdraft  ", "Accountability", "Firefighter's Rule", "Flashover",
                                      "Flashover", "Nozzle Reaction", "siamese", "Wye", "WYE", "Wye"}));
  EXPECT_EQ(w.txtCount().Text(), "10");
  const std::pair<int, const char*> shown[] = {
      {3, "The near-simultaneous ignition of the exposed combustible surfaces in an enclosed space."},
      {4, "A second flashover."},
      {7, kWyeDef},
      {8, "Second row of the same term, in capitals."},
      {9, "A second wye, stored last."}};
  for (const auto& [row, def] : shown) {
    w.List1().SetListIndex(row);
    EXPECT_EQ(w.txtDef().Text(), def) << "list row " << row;
  }

  // The last "Wye" chosen, the first one found: the one found goes, with its
  // own list row, and the chosen row still shows its own term.
  Retype(w.txtSearch(), "wye");
  ASSERT_EQ(w.txtDef().Text(), kWyeDef);
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "ID = '1'"), "0");
  EXPECT_EQ(Rows(w.List1()),
            (std::vector<std::string>{"  Backdraft  ", "Accountability", "Firefighter's Rule", "Flashover",
                                      "Flashover", "Nozzle Reaction", "siamese", "WYE", "Wye"}));
  EXPECT_EQ(w.List1().ListIndex(), 8);
  w.List1().SetListIndex(8);
  EXPECT_EQ(w.txtDef().Text(), "A second wye, stored last.");

  // The chosen second "Flashover" goes, and the first stays in list and table.
  w.List1().SetListIndex(4);
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "ID = '10'"), "0");
  EXPECT_EQ(TermsColumn("count(*)", "ID = '3'"), "1");
  EXPECT_EQ(w.List1().ListCount(), 8);
  w.List1().SetListIndex(3);
  EXPECT_EQ(w.txtDef().Text(),
            "The near-simultaneous ignition of the exposed combustible surfaces in an enclosed space.");
}

// Every rowid may be a term's: one stored at row 0 or below is chosen,
// shown and deleted with its own list row like any other.
TEST_F(TermsTest, TermsAtRowZeroAndBelowAreChosenAndDeletedLikeAnyOther) {
  docs.Exec("INSERT INTO Terms (rowid, ID, terms, def) VALUES (0, '11', 'Aerial', 'Stored at row zero.')");
  docs.Exec("INSERT INTO Terms (rowid, ID, terms, def) VALUES (-5, '12', 'Ventilation', 'Stored below zero.')");
  Library& w = OpenLibrary();
  for (const auto& [term, def] : {std::pair{"Aerial", "Stored at row zero."}, {"Ventilation", "Stored below zero."}}) {
    Choose(w.List1(), term);
    EXPECT_EQ(w.txtDef().Text(), def) << term;
  }
  Choose(w.List1(), "Aerial");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "rowid = 0"), "0");
  EXPECT_EQ(TermsColumn("count(*)", "rowid = -5"), "1");
  const std::vector<std::string> rows = Rows(w.List1());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Aerial"), 0);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Ventilation"), 1);
  EXPECT_EQ(w.List1().ListCount(), docs.Count("Terms"));
}

TEST_F(TermsTest, TheSearchTextIsTheWholeLikePatternAndShowsTheFirstMatch) {
  struct Case {
    std::string typed, term;
  };
  const Case cases[] = {
      {"wye", "Wye"},
      {"wy", ""},  // letters alone match only a whole term
      {"FLASH%", "Flashover"},
      {"%rule", "Firefighter's Rule"},
      {"firefighter's rule", "Firefighter's Rule"},
      {"_ye", "Wye"},
      {"%backdraft%", "  Backdraft  "},
      {"x' OR '1'='1", ""},
  };
  Library& w = OpenLibrary();
  Choose(w.List1(), "Accountability");
  w.cmdNew().Push();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Retype(w.txtSearch(), c.typed);
    EXPECT_EQ(w.txtTerm().Text(), c.term);
    EXPECT_EQ(w.lblTerm().Text(), c.term);
    EXPECT_EQ(w.lblSearch().Text(), "Click To Clear");
    // The list and the buttons stay as they were.
    EXPECT_EQ(w.List1().Text(), "Accountability");
    EXPECT_EQ(ButtonsOf(w), (Buttons{false, true, false}));
  }
  EXPECT_EQ(docs.Count("Terms"), 8);

  // "Click To Clear" empties the pattern; the fields keep the last match.
  Retype(w.txtSearch(), "nozzle%");
  QTest::mouseClick(w.lblSearch().widget(), Qt::LeftButton);
  EXPECT_EQ(w.txtSearch().Text(), "");
  EXPECT_EQ(w.lblSearch().Text(), "Search");
  ExpectShown(w, "Nozzle Reaction", "The force that pushes a nozzle back against the crew.");
}

TEST_F(TermsTest, TypingIntoTheFieldsMirrorsThemInTheLargeLabels) {
  Library& w = OpenLibrary();
  Choose(w.List1(), "Wye");
  w.txtTerm().SetSelStart(3);
  Type(w.txtTerm(), "s");
  EXPECT_EQ(w.lblTerm().Text(), "Wyes");
  EXPECT_EQ(ButtonsOf(w), (Buttons{true, true, true}));
  // The term holds one line.
  QTest::keyClick(w.txtTerm().widget(), Qt::Key_Return);
  EXPECT_EQ(w.txtTerm().Text(), "Wyes");

  w.txtDef().SetSelStart(0);
  Type(w.txtDef(), "Old: ");
  EXPECT_EQ(w.lblDef().Text(), std::string("Old: ") + kWyeDef);
  EXPECT_EQ(ButtonsOf(w), (Buttons{false, true, false}));
  // Nothing is stored by typing.
  EXPECT_EQ(TermsColumn("terms", "ID = '1'"), "Wye");
}

// The large labels stand over the lighthouse picture: each reads in its own
// colour against what lies under it, at the design size and enlarged.
TEST_F(TermsTest, TheLargeLabelsReadOverTheirPicture) {
  Library& w = OpenLibrary();
  for (double scale : {1.0, 1.5}) {
    w.SetSize(int(1115 * scale), int(566 * scale));
    w.lblTerm().SetText("");
    w.lblDef().SetText("");
    platform::DoEvents(50);
    const QImage shot = w.content()->grab().toImage();
    for (platform::Label* l : {&w.lblTerm(), &w.lblDef()})
      EXPECT_GE(testing_support::ContrastUnder(shot, testing_support::RectIn(*l, w.content()), l->TextColor()), 3.0)
          << l->Name() << " at " << scale;
  }
}

TEST_F(TermsTest, TheFieldsMarkMisspelledWordsAsTheyAreTyped) {
  platform::SpellChecker::Initialize(platform::Child(platform::Child(F().folders.application, "base dictionary"),
                                                     platform::SpellChecker::kWordListFile));
  if (!platform::SpellChecker::Loaded()) GTEST_SKIP() << "no word list in the application folder";
  Library& w = OpenLibrary();
  w.cmdNew().Push();
  Type(w.txtTerm(), "Hydrent ");
  Type(w.txtDef(), "A water suply point ");
  EXPECT_EQ(w.txtTerm().MarkedWords(), (std::vector<std::string>{"Hydrent"}));
  EXPECT_EQ(w.txtDef().MarkedWords(), (std::vector<std::string>{"suply"}));
}

// The count is of the terms stored: New twice and one Update make one term more.
TEST_F(TermsTest, NewCountsNothingUntilUpdateStoresTheTrimmedTerm) {
  Library& w = OpenLibrary();
  w.cmdNew().Push();
  EXPECT_EQ(w.txtCount().Text(), "8");
  ExpectShown(w, "", "");
  EXPECT_EQ(ButtonsOf(w), (Buttons{false, true, false}));
  EXPECT_EQ(w.txtLook().Text(), "New");
  w.cmdNew().Push();
  EXPECT_EQ(w.txtCount().Text(), "8");

  Type(w.txtTerm(), "  Hose Bridge ");
  Type(w.txtDef(), " A ramp that lets traffic cross a hose line.  ");
  EXPECT_EQ(w.lblTerm().Text(), "  Hose Bridge ");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Terms"), 9);
  EXPECT_EQ(Table("Terms").back(), "Hose Bridge|A ramp that lets traffic cross a hose line.");
  // At the end of the list as typed, the list not sorted again, and counted.
  std::vector<std::string> expected = kSorted;
  expected.push_back("  Hose Bridge ");
  EXPECT_EQ(Rows(w.List1()), expected);
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.txtCount().Text(), "9");
  EXPECT_EQ(ButtonsOf(w), (Buttons{true, false, true}));

  // A further Update changes the new term rather than storing it twice.
  Type(w.txtDef(), "Also a hose ramp.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Terms"), 9);
  EXPECT_EQ(Table("Terms").back(), "Hose Bridge|A ramp that lets traffic cross a hose line.  Also a hose ramp.");
  EXPECT_EQ(w.txtCount().Text(), "9");

  // So does choosing another term: Update then changes that term.
  Choose(w.List1(), "Accountability");
  Retype(w.txtDef(), "Knowing where everyone is.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Terms"), 9);
  EXPECT_EQ(TermsColumn("def", "ID = '8'"), "Knowing where everyone is.");
}

TEST_F(TermsTest, UpdateChangesTheShownRowAndTheListKeepsTheOldText) {
  Library& w = OpenLibrary();
  Choose(w.List1(), "Nozzle Reaction");
  Retype(w.txtTerm(), " Nozzle Thrust ");
  Retype(w.txtDef(), "The push of a flowing nozzle. ");
  w.cmdSave().Push();
  EXPECT_EQ(TermsColumn("terms || '|' || def", "ID = '7'"), "Nozzle Thrust|The push of a flowing nozzle.");
  EXPECT_EQ(docs.Count("Terms"), 8);
  EXPECT_EQ(Rows(w.List1()), kSorted);
  EXPECT_EQ(ButtonsOf(w), (Buttons{true, false, true}));

  // Of two rows with the same term in different case, the chosen one changes.
  Choose(w.List1(), "WYE");
  Retype(w.txtDef(), "Divides a line.");
  w.cmdSave().Push();
  EXPECT_EQ(TermsColumn("def", "ID = '5'"), "Divides a line.");
  EXPECT_EQ(TermsColumn("def", "ID = '1'"), kWyeDef);
}

// Update writes only the field retyped: the other column keeps its stored
// bytes, which the text areas would give back changed (CR LF as LF, a
// no-break space as a blank, a byte that is no UTF-8 as U+FFFD).
TEST_F(TermsTest, UpdateWritesOnlyTheFieldRetypedAndTheOtherColumnKeepsItsBytes) {
  const std::string odd = "0D0AC2A0FF2E";  // CR LF, a no-break space, a stray byte, "."
  docs.Exec("UPDATE Terms SET def = CAST(X'" + odd + "' AS TEXT) WHERE ID = '7'");
  docs.Exec("UPDATE Terms SET terms = CAST(X'4163636F756E74" + odd + "' AS TEXT) WHERE ID = '8'");
  Library& w = OpenLibrary();
  Choose(w.List1(), "Nozzle Reaction");
  Retype(w.txtTerm(), " Nozzle Thrust ");
  w.cmdSave().Push();
  EXPECT_EQ(TermsColumn("terms || '|' || hex(def)", "ID = '7'"), "Nozzle Thrust|" + odd);

  const std::vector<std::string> rows = Rows(w.List1());
  const auto account = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("Account", 0) == 0; });
  ASSERT_NE(account, rows.end());
  Choose(w.List1(), *account);
  Retype(w.txtDef(), "Knowing where everyone is. ");
  w.cmdSave().Push();
  EXPECT_EQ(TermsColumn("hex(terms) || '|' || def", "ID = '8'"), "4163636F756E74" + odd + "|Knowing where everyone is.");
}

// Update with no stored term behind the fields (a search that found
// nothing, a term just deleted) stores what is typed as a new term, and
// refuses an empty one with a word.
TEST_F(TermsTest, UpdateWithoutAStoredTermStoresANewOneOrSaysWhy) {
  Library& w = OpenLibrary();
  Retype(w.txtSearch(), "wy");
  ASSERT_EQ(w.txtTerm().Text(), "");
  w.cmdSave().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Please type the term you want to store, then push Update."});
  EXPECT_EQ(docs.Count("Terms"), 8);
  Type(w.txtTerm(), "Hydrant");
  Type(w.txtDef(), "A water outlet.");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Terms"), 9);
  EXPECT_EQ(TermsColumn("Def", "Terms = 'Hydrant'"), "A water outlet.");

  Choose(w.List1(), "siamese");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  ASSERT_EQ(TermsColumn("count(*)", "Terms = 'siamese'"), "0");
  w.cmdSave().Push();
  EXPECT_EQ(TermsColumn("count(*)", "Terms = 'siamese'"), "1");
  EXPECT_EQ(docs.Count("Terms"), 9);
}

TEST_F(TermsTest, DeleteAsksAndRemovesTheChosenRowAndItsOwnListRow) {
  Library& w = OpenLibrary();
  Choose(w.List1(), "WYE");
  F().messages.Answer(false);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, (std::vector<std::string>{"Do you really want to delete definition WYE? "}));
  EXPECT_EQ(docs.Count("Terms"), 8);
  EXPECT_EQ(w.List1().ListCount(), 8);
  EXPECT_TRUE(w.cmdDelete().Enabled());

  // "WYE" goes, from the table and from the list; "Wye" stays in both.
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "UPPER(terms) = 'WYE'"), "1");
  EXPECT_EQ(TermsColumn("ID", "UPPER(terms) = 'WYE'"), "1");
  EXPECT_EQ(Rows(w.List1()), (std::vector<std::string>{"  Backdraft  ", "Accountability", "Firefighter's Rule",
                                                        "Flashover", "Nozzle Reaction", "siamese", "Wye"}));
  EXPECT_EQ(w.txtCount().Text(), "7");
  EXPECT_FALSE(w.cmdDelete().Enabled());

  // A term with an apostrophe is found as typed.
  Choose(w.List1(), "Firefighter's Rule");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "ID = '4'"), "0");
  EXPECT_EQ(w.txtCount().Text(), "6");
  EXPECT_EQ(w.List1().ListCount(), 6);
}

TEST_F(TermsTest, DeleteGoesByTheShownTermAndLeavesOtherRowsAlone) {
  Library& w = OpenLibrary();
  const std::vector<std::string> before = Table("Terms");

  // The fields show a search result while another list row is chosen: the
  // shown term goes, from the table and from the list.
  Choose(w.List1(), "Accountability");
  Retype(w.txtSearch(), "flashover");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "terms = 'Flashover'"), "0");
  EXPECT_EQ(docs.Count("Terms"), 7);
  EXPECT_EQ(w.List1().ListCount(), 7);
  EXPECT_EQ(w.List1().List(1), "Accountability");
  EXPECT_EQ(w.List1().List(3), "Nozzle Reaction");

  // The fields still show the deleted term; Update stores it as a new term
  // and writes over no other row.
  Retype(w.txtDef(), "Typed after the delete.");
  w.cmdSave().Push();
  std::vector<std::string> after = before;
  after.erase(after.begin() + 2);
  after.push_back("Flashover|Typed after the delete.");
  EXPECT_EQ(Table("Terms"), after);

  // A term typed over the chosen one does not choose what is deleted: the
  // chosen row goes, with its own list row.
  Choose(w.List1(), "Wye");
  Retype(w.txtTerm(), "WYE");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked.back(), "Do you really want to delete definition Wye? ");
  EXPECT_EQ(TermsColumn("count(*)", "ID = '1'"), "0");
  EXPECT_EQ(TermsColumn("count(*)", "ID = '5'"), "1");
  EXPECT_EQ(Rows(w.List1()), (std::vector<std::string>{"  Backdraft  ", "Accountability", "Firefighter's Rule",
                                                        "Nozzle Reaction", "siamese", "WYE", "Flashover"}));
  EXPECT_EQ(w.txtCount().Text(), "7");
}

TEST_F(TermsTest, DeleteRightAfterOpeningRemovesTheShownFirstTerm) {
  Library& w = OpenLibrary();
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "ID = '1'"), "0");
  EXPECT_EQ(w.List1().ListCount(), 7);
  EXPECT_EQ(w.List1().List(6), "WYE");
  EXPECT_EQ(w.txtCount().Text(), "7");
}

TEST_F(TermsTest, ReadSpeaksTheFieldsAsTheyStandAfterStoppingSpeech) {
  Library& w = OpenLibrary();
  Choose(w.List1(), "Firefighter's Rule");
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! ", "Firefighter's Rule !", "Never enter a space you can't get out of. ."}));

  w.txtDef().SetSelStart(0);
  Type(w.txtDef(), "Rule one. ");
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! ", "Firefighter's Rule !",
                                                "Rule one. Never enter a space you can't get out of. ."}));

  w.cmdNew().Push();
  w.cmdRead().Push();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! ", " !", " ."}));

  // Exit leaves the speech alone.
  w.cmdExit().Push();
  EXPECT_TRUE(Spoken().empty());
  EXPECT_FALSE(IsOpen<Library>());
}

TEST_F(TermsTest, CreateCustomTestShowsTheVocabularyWindowInFrontOfTheLibrary) {
  Library& w = OpenLibrary();
  w.cmdCreate().Push();
  ASSERT_TRUE(IsOpen<Vocab>());
  EXPECT_TRUE(ui::frmVocab().Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(w.IsClosed());
}

TEST_F(TermsTest, TheHiddenPasteButtonPastesOverTheDefinitionsSelection) {
  Library& w = OpenLibrary();
  F().system.clipboard = "splits";
  w.txtDef().SetSelStart(22);
  w.txtDef().SetSelLength(7);  // "divides"
  w.PushButton1().Push();
  EXPECT_EQ(w.txtDef().Text(), "A hose appliance that splits one line into two or more.");
  EXPECT_EQ(TermsColumn("def", "ID = '1'"), kWyeDef);
}

TEST_F(TermsTest, ABankThatCannotBeOpenedEndsTheProgram) {
  {
    TempDocuments none("terms", TempDocuments::Variant::NoFile);
    ui::frmTerms();
    EXPECT_EQ(F().messages.shown, (std::vector<std::string>{"Cannot open the database.  Aborting."}));
    EXPECT_EQ(F().quit.statuses.size(), 1u);
    platform::Registry::CloseAll();
  }
  F().messages.shown.clear();
  F().quit.statuses.clear();

  // Every choice in the list connects anew, and so finds the bank gone.
  F().folders.documents = docs.Documents();
  Library& w = OpenLibrary();
  ASSERT_TRUE(F().quit.statuses.empty());
  ASSERT_TRUE(QFile::remove(QString::fromStdString(docs.BankPath())));
  Choose(w.List1(), "Flashover");
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{testing_support::kBankDeletedUnderneath,
                                                          "Cannot open the database.  Aborting."}));
  EXPECT_EQ(F().quit.statuses.size(), 1u);
}

TEST_F(TermsTest, EveryControlAndItsTextScaleWithTheWindow) {
  Library& w = OpenLibrary();
  w.SetSize(2230, 1132);
  platform::DoEvents(20);
  EXPECT_EQ(w.List1().Left(), 702);
  EXPECT_EQ(w.List1().Width(), 564);
  EXPECT_EQ(w.cmdNew().Top(), 966);
  EXPECT_DOUBLE_EQ(w.lblTerm().TextSize(), 50);
  ASSERT_NE(w.Canvas1().Backdrop(), nullptr);
  EXPECT_EQ(w.Canvas1().Backdrop()->Width(), 482);
  EXPECT_EQ(w.Canvas1().Backdrop()->Height(), 860);
}

}  // namespace
