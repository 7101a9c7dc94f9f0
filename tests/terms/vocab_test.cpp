// The custom vocabulary list: opening, moving words across with the mouse,
// duplicates, clearing, the spoken directions and the ways out.

#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>

#include <algorithm>
#include <functional>

#include "terms_support.h"

using namespace terms_test;

namespace {

const std::vector<std::string> kLibrary = {"  Backdraft  ",   "Accountability", "Firefighter's Rule", "Flashover",
                                           "Nozzle Reaction", "siamese",        "Wye",                "WYE"};

std::vector<std::string> Without(std::vector<std::string> rows, const std::string& row) {
  rows.erase(std::find(rows.begin(), rows.end(), row));
  return rows;
}

TEST_F(TermsTest, TheVocabularyWindowListsTheLibraryAndTheCustomListSorted) {
  Vocab& w = OpenVocab();
  EXPECT_EQ(w.Title(), "Create Vocabulary Test");
  EXPECT_EQ(w.Width(), 703);
  EXPECT_EQ(w.Height(), 511);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_NE(w.Backdrop(), nullptr);
  EXPECT_NE(w.Canvas1().Backdrop(), nullptr);

  EXPECT_EQ(Rows(w.List1()), kLibrary);
  EXPECT_EQ(w.txtCountWords().Text(), "8");
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese"}));
  EXPECT_EQ(w.txtCount().Text(), "2");
  EXPECT_EQ(w.List1().ListIndex(), -1);
  EXPECT_EQ(w.List2().ListIndex(), -1);
  EXPECT_EQ(w.cmdHelp().Caption(), "Help");
  for (const char* hidden : {"txtK", "txtCheck", "txtTerms2", "txtDef2", "txtTerms1"})
    EXPECT_FALSE(w.Find(hidden)->Visible()) << hidden;

  // The keyboard focus moves through the window in its own order.
  const std::vector<std::string> order = {"List1", "cmdClear", "txtCountWords", "cmdPirint",
                                          "List2", "txtCount", "cmdExit",       "cmdHelp"};
  std::vector<std::string> seen;
  QWidget* start = w.List1().widget();
  for (QWidget* f = start->nextInFocusChain(); f != start && seen.size() < order.size(); f = f->nextInFocusChain()) {
    std::string name = f->objectName().toStdString();
    if (std::find(order.begin(), order.end(), name) != order.end() && (f->focusPolicy() & Qt::TabFocus)) seen.push_back(name);
  }
  seen.insert(seen.begin(), "List1");
  seen.resize(order.size());
  EXPECT_EQ(seen, order);
}

TEST_F(TermsTest, EmptyTablesOpenWithEmptyListsAndCountsOfZero) {
  docs.Exec("DELETE FROM Terms; DELETE FROM Vocab");
  Vocab& w = OpenVocab();
  EXPECT_EQ(w.List1().ListCount(), 0);
  EXPECT_EQ(w.txtCountWords().Text(), "0");
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.txtCount().Text(), "0");
}

TEST_F(TermsTest, DoubleClickingALibraryTermCopiesItIntoTheCustomList) {
  Vocab& w = OpenVocab();
  DoubleClick(w.List1(), "Accountability");
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(Table("Vocab"), (std::vector<std::string>{
                                "Flashover|The near-simultaneous ignition of the exposed combustible surfaces in an "
                                "enclosed space.",
                                "Siamese|A hose appliance that combines two or more lines into one.",
                                "Accountability|Knowing where every member is at all times."}));
  // At the end of the custom list, which is not sorted again.
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese", "Accountability"}));
  EXPECT_EQ(Rows(w.List1()), Without(kLibrary, "Accountability"));
  EXPECT_EQ(w.txtCount().Text(), "3");
  EXPECT_EQ(w.txtCountWords().Text(), "8");
  EXPECT_EQ(w.txtTerms2().Text(), "Accountability");
  EXPECT_EQ(w.txtDef2().Text(), "Knowing where every member is at all times.");
}

// The question comes for the very same word only: the library's rows that
// differ in case are terms of their own, each copied with its own
// definition, and removing one deletes its own row.
TEST_F(TermsTest, AWordAlreadyInTheCustomListIsAddedAgainOnlyOnYes) {
  Vocab& w = OpenVocab();
  F().messages.Answer(false);
  DoubleClick(w.List1(), "Flashover");
  EXPECT_EQ(F().messages.asked, (std::vector<std::string>{"You already have the word Flashover in your vocabulary "
                                                          "test.  Do you want a duplicate word added?"}));
  EXPECT_EQ(docs.Count("Vocab"), 2);
  EXPECT_EQ(Rows(w.List1()), kLibrary);
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese"}));
  EXPECT_EQ(w.txtCount().Text(), "2");

  F().messages.Answer(true);
  DoubleClick(w.List1(), "Flashover");
  EXPECT_EQ(docs.Count("Vocab"), 3);
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese", "Flashover"}));
  EXPECT_EQ(w.txtCount().Text(), "3");
  const std::string added = docs.Value("SELECT max(rowid) FROM Vocab");

  // The second of the two equal words is the one removed.
  DoubleClickRow(w.List2(), 2);
  EXPECT_EQ(docs.Count("Vocab"), 2);
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Vocab WHERE rowid = " + added), "0");
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese"}));
  EXPECT_EQ(w.txtCount().Text(), "2");
  F().messages.asked.clear();

  // "siamese" is not the custom list's "Siamese"; "WYE" and "Wye" are two terms.
  DoubleClick(w.List1(), "siamese");
  DoubleClick(w.List1(), "WYE");
  DoubleClick(w.List1(), "Wye");
  EXPECT_TRUE(F().messages.asked.empty());
  const std::vector<std::string> both = {"WYE|Second row of the same term, in capitals.",
                                         "Wye|A hose appliance that divides one line into two or more."};
  std::vector<std::string> table = Table("Vocab");
  EXPECT_EQ(std::vector<std::string>(table.end() - 2, table.end()), both);
  DoubleClick(w.List2(), "WYE");
  table = Table("Vocab");
  EXPECT_EQ(table.back(), both.back()) << "Wye stays";
  EXPECT_EQ(std::count(table.begin(), table.end(), both.front()), 0);
  // Given back, the library row is WYE's own again.
  DoubleClick(w.List1(), "WYE");
  EXPECT_EQ(Table("Vocab").back(), both.front());
}

TEST_F(TermsTest, DoubleClickingACustomWordRemovesItWithoutAQuestion) {
  Vocab& w = OpenVocab();
  DoubleClick(w.List2(), "Flashover");
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(Table("Vocab"), (std::vector<std::string>{"Siamese|A hose appliance that combines two or more lines into one."}));
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Siamese"}));
  // Back at the end of the library list, which now holds it twice.
  std::vector<std::string> library = kLibrary;
  library.push_back("Flashover");
  EXPECT_EQ(Rows(w.List1()), library);
  EXPECT_EQ(w.txtCount().Text(), "1");
  EXPECT_EQ(w.txtK().Text(), "Flashover");
  EXPECT_EQ(w.txtTerms1().Text(), "Flashover");
}

TEST_F(TermsTest, ATermWithSurroundingBlanksIsStoredTrimmedAndFoundAgain) {
  Vocab& w = OpenVocab();
  DoubleClick(w.List1(), "  Backdraft  ");
  EXPECT_EQ(Table("Vocab").back(), "Backdraft|A smoke explosion when air reaches superheated gases.");
  EXPECT_EQ(w.List2().List(2), "  Backdraft  ");

  // On the next visit the library lists it again: it is recognised as a
  // duplicate ...
  w.cmdExit().Push();
  platform::DoEvents();
  Vocab& again = OpenVocab();
  F().messages.Answer(false);
  DoubleClick(again.List1(), "  Backdraft  ");
  EXPECT_EQ(F().messages.asked.size(), 1u);
  // ... and removing it deletes its row.
  DoubleClick(again.List2(), "Backdraft");
  EXPECT_EQ(docs.Count("Vocab"), 2);
  EXPECT_EQ(again.txtCount().Text(), "2");
}

TEST_F(TermsTest, TheCountGoesOnFromWhatTheStudentTyped) {
  struct Case {
    std::string typed, afterAdd, afterRemove;
  };
  const Case cases[] = {{"41", "42", "41"}, {"abc", "1", "0"}, {"", "1", "0"}, {"7.9", "8", "7"}};
  Vocab& w = OpenVocab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Retype(w.txtCount(), c.typed);
    DoubleClick(w.List1(), "Wye");
    EXPECT_EQ(w.txtCount().Text(), c.afterAdd);
    DoubleClick(w.List2(), "Wye");
    EXPECT_EQ(w.txtCount().Text(), c.afterRemove);
  }
  EXPECT_EQ(docs.Count("Vocab"), 2);
}

TEST_F(TermsTest, ADoubleClickWithNoRowChosenChangesNothing) {
  Vocab& w = OpenVocab();
  w.List1().Fire("DoubleClick");
  w.List2().Fire("DoubleClick");
  EXPECT_EQ(docs.Count("Vocab"), 2);
  EXPECT_EQ(Rows(w.List1()), kLibrary);
  EXPECT_EQ(w.List2().ListCount(), 2);
  EXPECT_EQ(w.txtCount().Text(), "2");
}

// A term deleted in the library while this window is open adds nothing:
// no empty Vocab row, no empty custom row, no higher count; its stale row
// leaves the library list.
TEST_F(TermsTest, ATermDeletedFromTheLibraryMeanwhileAddsNothing) {
  Vocab& w = OpenVocab();
  Library& library = ui::frmTerms();
  Choose(library.List1(), "Nozzle Reaction");
  F().messages.Answer(true);
  library.cmdDelete().Push();
  ASSERT_EQ(TermsColumn("count(*)", "ID = '7'"), "0");

  DoubleClick(w.List1(), "Nozzle Reaction");
  EXPECT_EQ(docs.Count("Vocab"), 2);
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese"}));
  EXPECT_EQ(w.txtCount().Text(), "2");
  EXPECT_EQ(Rows(w.List1()), Without(kLibrary, "Nozzle Reaction"));
}

// A removal whose word is no longer in Vocab moves no row and keeps the count.
TEST_F(TermsTest, ARemovalThatFindsNoVocabRowChangesNothing) {
  Vocab& w = OpenVocab();
  docs.Exec("DELETE FROM Vocab WHERE ID = '1'");
  DoubleClick(w.List2(), "Flashover");
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese"}));
  EXPECT_EQ(Rows(w.List1()), kLibrary);
  EXPECT_EQ(w.txtCount().Text(), "2");
  EXPECT_EQ(docs.Count("Vocab"), 1);
}

// A clear that the bank refuses part-way (after words before it went) is
// told and deletes nothing: the list and the count keep every word.
TEST_F(TermsTest, AClearThatFailsSaysSoAndKeepsEveryWord) {
  docs.Exec("CREATE TRIGGER keep_siamese BEFORE DELETE ON Vocab WHEN OLD.ID = '2' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  ASSERT_EQ(docs.Value("SELECT min(ID) FROM Vocab"), "1") << "a word goes before the refused one";
  const std::vector<std::string> words = Table("Vocab");
  Vocab& w = OpenVocab();
  const std::vector<std::string> listed = Rows(w.List2());
  F().messages.Answer(true);
  w.cmdClear().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"Your vocabulary test could not be cleared: "
                                     "the question bank refused the change."});
  EXPECT_EQ(Table("Vocab"), words);
  EXPECT_EQ(Rows(w.List2()), listed);
  EXPECT_EQ(w.txtCount().Text(), std::to_string(words.size()));
}

TEST_F(TermsTest, ClearListEmptiesTheCustomListAfterAQuestion) {
  Vocab& w = OpenVocab();
  DoubleClick(w.List1(), "Wye");
  F().messages.Answer(false);
  w.cmdClear().Push();
  EXPECT_EQ(F().messages.asked,
            (std::vector<std::string>{"Do you really want to delete this vocabulary test ?  This process cannot be undone."}));
  EXPECT_EQ(docs.Count("Vocab"), 3);
  EXPECT_EQ(w.List2().ListCount(), 3);

  F().messages.Answer(true);
  w.cmdClear().Push();
  EXPECT_EQ(docs.Count("Vocab"), 0);
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.txtCount().Text(), "0");
  // Words moved out of the library list in this visit stay out.
  EXPECT_EQ(Rows(w.List1()), Without(kLibrary, "Wye"));

  // Again on the empty list.
  Retype(w.txtCount(), "5");
  F().messages.Answer(true);
  w.cmdClear().Push();
  EXPECT_EQ(w.txtCount().Text(), "0");
  EXPECT_EQ(docs.Count("Terms"), 8);
}

TEST_F(TermsTest, HelpSpeaksTheDirectionsAndStopSilencesThem) {
  Vocab& w = OpenVocab();
  w.cmdHelp().Push();
  EXPECT_EQ(w.cmdHelp().Caption(), "Stop");
  EXPECT_EQ(Spoken(), (std::vector<std::string>{
                          "To create and save a custom vocabulary test, double click on a word in the left list box "
                          "and it will be transfered to the right list box and be added to your test.",
                          "To remove a word from the test, double click on the word you want to delete in the right "
                          "list box.",
                          "To start a new test, click on the clear list button and all words will be erased from your "
                          "custom test."}));
  w.cmdHelp().Push();
  EXPECT_EQ(w.cmdHelp().Caption(), "Help");
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"! "}));
  EXPECT_TRUE(F().speech.queue.empty());

  // Closing stops the directions still queued, without a word.
  w.cmdHelp().Push();
  Spoken();
  w.cmdExit().Push();
  EXPECT_FALSE(IsOpen<Vocab>());
  EXPECT_TRUE(Spoken().empty());
  EXPECT_TRUE(F().speech.queue.empty());
}

TEST_F(TermsTest, ExitAndTheCloseBoxCloseTheWindowAndTheNextVisitReadsBothTablesAgain) {
  Vocab& w = OpenVocab();
  DoubleClick(w.List1(), "Wye");
  w.cmdExit().Push();
  EXPECT_FALSE(IsOpen<Vocab>());
  EXPECT_TRUE(IsOpen<Library>());

  Vocab& again = OpenVocab();
  EXPECT_EQ(Rows(again.List1()), kLibrary);
  EXPECT_EQ(Rows(again.List2()), (std::vector<std::string>{"Flashover", "Siamese", "Wye"}));
  EXPECT_EQ(again.txtCount().Text(), "3");
  again.host()->close();
  platform::DoEvents(10);
  EXPECT_FALSE(IsOpen<Vocab>());
}

TEST_F(TermsTest, TextDroppedOnTheLibraryListChangesNothingAndTheCustomListReordersByDragging) {
  Vocab& w = OpenVocab();
  auto* library = static_cast<QAbstractItemView*>(w.List1().widget());
  auto* custom = static_cast<QAbstractItemView*>(w.List2().widget());
  EXPECT_TRUE(library->viewport()->acceptDrops());
  EXPECT_EQ(custom->dragDropMode(), QAbstractItemView::InternalMove);

  QMimeData data;
  data.setText("Exposure");
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(library->viewport(), &drop);
  EXPECT_EQ(Rows(w.List1()), kLibrary);
  EXPECT_EQ(docs.Count("Vocab"), 2);
  EXPECT_EQ(w.txtCount().Text(), "2");
}

}  // namespace

namespace {

// One double click of the user is one double-click event: a word whose
// duplicate question is answered No is asked about once.
TEST_F(TermsTest, OneDoubleClickOfTheUserActsOnce) {
  Vocab& w = OpenVocab();
  F().messages.Answer(false);
  DoubleClick(w.List1(), "Flashover");
  EXPECT_EQ(F().messages.asked.size(), 1u);
  EXPECT_EQ(docs.Count("Vocab"), 2);
}

// On a bank that may not be written, each change in the library and the
// vocabulary list says once what was not stored and why; the bank and the
// lists keep what they held, and what was typed stays on screen.
TEST_F(TermsTest, ChangesAReadOnlyBankRefusesAreToldWithTheReason) {
  const auto terms = Table("Terms");
  const auto vocab = Table("Vocab");
  testing_support::ReadOnlyConnections readOnly;
  Library& lib = OpenLibrary();
  Vocab& voc = OpenVocab();
  const std::vector<std::string> custom = {"Flashover", "Siamese"};
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* told;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"new term",
       [&] {
         lib.cmdNew().Push();
         Type(lib.txtTerm(), "Hose Bridge");
         Type(lib.txtDef(), "A ramp over a hose line.");
         lib.cmdSave().Push();
       },
       "The term could not be saved",
       [&] {
         EXPECT_EQ(Rows(lib.List1()), kLibrary);
         EXPECT_EQ(lib.txtTerm().Text(), "Hose Bridge");
         EXPECT_TRUE(lib.cmdSave().Enabled());
       }},
      {"changed term",
       [&] {
         Choose(lib.List1(), "Flashover");
         Retype(lib.txtDef(), "Everything ignites at once.");
         lib.cmdSave().Push();
       },
       "The term could not be saved",
       [&] {
         EXPECT_EQ(lib.txtDef().Text(), "Everything ignites at once.");
         EXPECT_TRUE(lib.cmdSave().Enabled());
       }},
      {"deleted term",
       [&] {
         Choose(lib.List1(), "Flashover");
         F().messages.Answer(true);
         lib.cmdDelete().Push();
       },
       "The term could not be deleted", [&] { EXPECT_EQ(Rows(lib.List1()), kLibrary); }},
      {"word added", [&] { DoubleClick(voc.List1(), "Nozzle Reaction"); },
       "The word could not be added to your vocabulary test", [] {}},
      {"word removed", [&] { DoubleClick(voc.List2(), "Flashover"); },
       "The word could not be removed from your vocabulary test", [] {}},
      {"list cleared",
       [&] {
         F().messages.Answer(true);
         voc.cmdClear().Push();
       },
       "Your vocabulary test could not be cleared", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F().messages.shown.clear();
    c.act();
    platform::DoEvents();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{std::string(c.told) + ": the question bank is read-only."});
    EXPECT_EQ(Table("Terms"), terms);
    EXPECT_EQ(Table("Vocab"), vocab);
    EXPECT_EQ(Rows(voc.List1()), kLibrary);
    EXPECT_EQ(Rows(voc.List2()), custom);
    EXPECT_EQ(voc.txtCount().Text(), "2");
    c.check();
  }
}

}  // namespace
