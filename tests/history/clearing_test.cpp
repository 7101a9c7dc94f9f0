// Clearing all results or one chapter's after a Yes, and changing the name.

#include <QTest>

#include <functional>

#include "app/menubars.h"
#include "app/settings.h"
#include "history.h"

namespace history_test {
namespace {

const char* kEraseQuestion = "Do you really want to delete all your session records?  This action cannot be undone! ";

TEST_F(HistoryTest, NoToClearingAllKeepsEverything) {
  History& w = Open();
  F().messages.Answer(false);
  w.cmdErase().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{kEraseQuestion});
  ASSERT_EQ(F().speech.calls.size(), 2u);
  EXPECT_EQ(F().speech.calls[0].text,
            "Alex are you sure you want to delete the saved results from all your sessions?  This action cannot be "
            "undone!");
  EXPECT_EQ(F().speech.calls[1].text, "Record Deletion has been cancelled Alex");
  EXPECT_FALSE(F().speech.calls[1].interrupt);
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Record Deletion Has Been Cancelled Alex"});
  EXPECT_EQ(docs.Count("Remember"), 20);
  EXPECT_EQ(docs.Value("SELECT group_concat(Line, ',') FROM Chapters"), "85,E,,e,100");
  EXPECT_EQ(w.List1().ListCount(), 3);
  EXPECT_EQ(w.List2().ListCount(), 3);
}

TEST_F(HistoryTest, YesToClearingAllDeletesEverySessionAndMarksEveryChapter) {
  History& w = Open();
  const std::string coach = w.txtCoach().Text();
  F().messages.Answer(true);
  w.cmdErase().Push();
  // Committed: another connection sees it at once.
  EXPECT_EQ(docs.Count("Remember"), 0);
  EXPECT_EQ(docs.Value("SELECT group_concat(Line, ',') FROM Chapters"), "E,E,E,E,E");
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"All data has been erased. You can now resume studying and "
                                                         "the building a new database of test results"});
  EXPECT_EQ(w.List1().ListCount(), 0);
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_FALSE(w.cmdWorst().Enabled());
  // The chart and the coaching still show the old record.
  EXPECT_EQ(Chart(w).titles.size(), 3u);
  EXPECT_EQ(w.txtCoach().Text(), coach);

  // Opened again, it has nothing to list.
  w.cmdExit().Push();
  platform::DoEvents();
  F().messages.shown.clear();
  History& again = ui::frmRemember();
  EXPECT_EQ(again.List1().ListCount(), 0);
  EXPECT_EQ(F().messages.shown.size(), 1u);
  EXPECT_FALSE(again.cmdWorst().Enabled());
}

// The key may differ in case from the stored texts and hold an apostrophe.
TEST_F(HistoryTest, ClearingTheChosenChapterDeletesItsSessionsOnly) {
  History& w = Open();
  Choose(w, "Officer's Duties");
  const std::string coach = w.txtCoach().Text();
  F().messages.Answer(false);
  w.cmdClearChapter().Push();
  EXPECT_EQ(docs.Count("Remember"), 20);

  F().messages.asked.clear();
  F().messages.Answer(true);
  w.cmdClearChapter().Push();
  EXPECT_EQ(F().messages.asked,
            std::vector<std::string>{"Do you really want to reset your Studying Results for chapter   Officer's "
                                     "Duties ?  This process cannot be undone."});
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember WHERE UPPER(Chapter) = 'OFFICER''S DUTIES'"), "0");
  EXPECT_EQ(docs.Count("Remember"), 17);
  EXPECT_EQ(docs.Value("SELECT group_concat(Line, ',') FROM Chapters"), "85,E,E,e,100");
  EXPECT_TRUE(F().messages.shown.empty());

  // Nothing is rebuilt until asked.
  EXPECT_EQ(w.List1().ListCount(), 3);
  EXPECT_EQ(w.List2().ListCount(), 3);
  EXPECT_EQ(w.txtCoach().Text(), coach);
  EXPECT_EQ(w.txtK().Text(), "Officer's Duties");
  EXPECT_EQ(w.txtNum().Text(), "2");  // one lower
  EXPECT_TRUE(w.cmdClearChapter().Enabled());

  // Asked again, it asks again and finds nothing more to delete.
  F().messages.Answer(true);
  w.cmdClearChapter().Push();
  EXPECT_EQ(docs.Count("Remember"), 17);

  w.cmdWorst().Push();
  EXPECT_EQ(Column(w.List1(), 0), (Cells{"Hose", "Ventilation"}));
  EXPECT_EQ(w.txtCount3().Text(), "15");
}

// Clearing needs a chapter chosen in the chapter table: with none (no row,
// or the overview rebuilt) it says so and asks nothing.
TEST_F(HistoryTest, WithNoChapterChosenThereIsNothingToClear) {
  docs.Exec("INSERT INTO Remember (Score, Chapter, Date) VALUES ('50', '', '05/01/2026')");
  History& w = Open();
  Choose(w, "Hose");
  w.List1().SetListIndex(-1);
  ASSERT_TRUE(w.cmdClearChapter().Enabled());
  w.cmdClearChapter().Push();
  Choose(w, "Hose");
  w.cmdWorst().Push();
  w.cmdClearChapter().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>(2, "Please choose a chapter in the list first."));
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(docs.Count("Remember"), 21);
  EXPECT_EQ(docs.Value("SELECT group_concat(Line, ',') FROM Chapters"), "85,E,,e,100");
}

// A clear that the bank refuses, at its first row or halfway through, says
// so, changes nothing and never claims that it cleared: the record is the
// old one or the new one, never a part of each.
TEST_F(HistoryTest, AFailedClearSaysSoAndChangesNothing) {
  const char* chapterFailed =
      "The study results of chapter Hose could not be cleared: the question bank refused the change.";
  const char* allFailed = "Your session records could not be erased: the question bank refused the change.";
  // The last of a kind of row refuses: the rows before it were written already.
  const char* lastChapter = "BEFORE UPDATE ON Chapters WHEN OLD.rowid = (SELECT max(rowid) FROM Chapters)";
  const char* lastHoseSession =
      "BEFORE DELETE ON Remember WHEN OLD.rowid = (SELECT max(rowid) FROM Remember WHERE Chapter = 'Hose')";
  struct Case {
    const char* trigger;  // what the bank refuses
    bool all;             // "Erase all", else the chosen chapter's
    const char* shown;
  };
  const Case cases[] = {
      {"BEFORE UPDATE ON Chapters", false, chapterFailed},
      {lastHoseSession, false, chapterFailed},
      {"BEFORE DELETE ON Remember", true, allFailed},
      {lastHoseSession, true, allFailed},
      {lastChapter, true, allFailed},
  };
  ASSERT_EQ(docs.Value("SELECT count(*) FROM Remember WHERE Chapter = 'Hose'"), "2");
  const char* const rows = "SELECT group_concat(r, ',') FROM (SELECT rowid AS r FROM Remember ORDER BY rowid)";
  const std::string sessions = docs.Value(rows);
  History& w = Open();
  Choose(w, "Hose");
  const int listed = w.List1().ListCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + (c.all ? " (all)" : " (chapter)"));
    docs.Exec("DROP TRIGGER IF EXISTS refuse");
    docs.Exec(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'locked'); END");
    F().messages.shown.clear();
    F().messages.Answer(true);
    (c.all ? w.cmdErase() : w.cmdClearChapter()).Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{c.shown});
    EXPECT_EQ(docs.Value(rows), sessions);
    EXPECT_EQ(docs.Value("SELECT group_concat(Line, ',') FROM Chapters"), "85,E,,e,100");
    EXPECT_EQ(w.List1().ListCount(), listed);
  }
  // Once the bank lets it, the same clear goes through whole.
  docs.Exec("DROP TRIGGER refuse");
  F().messages.shown.clear();
  F().messages.Answer(true);
  w.cmdClearChapter().Push();
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember WHERE UPPER(Chapter) = 'HOSE'"), "0");
  EXPECT_EQ(docs.Value("SELECT group_concat(Line, ',') FROM Chapters"), "E,E,,e,100");
}

TEST_F(HistoryTest, ANewNameIsStoredAsTypedAndEveryTitleCarriesIt) {
  History& w = Open();
  Choose(w, "Hose");
  w.cmdChangeName().Push();
  EXPECT_TRUE(w.txtChangeName().Visible());
  platform::DoEvents();
  EXPECT_TRUE(w.txtChangeName().HasFocus());
  QTest::keyClicks(w.txtChangeName().widget(), " Sam ");
  QTest::keyClick(w.txtChangeName().widget(), Qt::Key_Return);

  EXPECT_EQ(docs.Value("SELECT Chapter FROM Recall"), " Sam ");
  EXPECT_EQ(app::User().name, " Sam ");
  EXPECT_FALSE(w.txtChangeName().Visible());
  // Rebuilt through "Show Me My Worst Chapters".
  EXPECT_EQ(w.txtK().Text(), "All");
  EXPECT_EQ(w.txtTitle().Text(), "Lowest Scored Chapters For  Sam ");
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For  Sam ");
  EXPECT_EQ(w.lblName().Text(), "This is a list of the top 10 worst scoring chapters for  Sam ");
  EXPECT_EQ(w.lblTitle().Text(), "Study Results For  Sam \n Between 01/05/2026 And 12/13/2026");
  EXPECT_EQ(w.txtCoach().Text().rfind("Summary And Recommendations For  Sam \n", 0), 0u);

  // The field keeps the name for the next change; an empty name is stored too.
  w.cmdChangeName().Push();
  EXPECT_EQ(w.txtChangeName().Text(), " Sam ");
  w.txtChangeName().SetText("");
  QTest::keyClick(w.txtChangeName().widget(), Qt::Key_Return);
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Recall"), "");
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For ");
}

// A bank made elsewhere may lack the Recall row that keeps the name: none is
// made. The name typed at the hub's prompt and the one typed in the score
// history are each shown for this run, and the user hears each time that it
// could not be kept.
TEST_F(HistoryTest, WithoutTheRecallRowANameTypedIsShownAndToldNotKept) {
  docs.Exec("DELETE FROM Recall");
  const std::string notKept = "Your name could not be saved: its row is missing from the question bank.";
  Hub& h = OpenHub();
  h.cmdCharts().Push();
  h.txtEnterName().SetText("Robin");
  h.cmdOK().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{notKept});
  ASSERT_TRUE(IsOpen<History>());
  History& w = Settled(ui::frmRemember());
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For Robin");

  w.cmdChangeName().Push();
  w.txtChangeName().SetText("Sam");
  QTest::keyClick(w.txtChangeName().widget(), Qt::Key_Return);
  EXPECT_EQ(F().messages.shown, std::vector<std::string>({notKept, notKept}));
  EXPECT_EQ(app::User().name, "Sam");
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For Sam");
  EXPECT_FALSE(w.txtChangeName().Visible());
  EXPECT_EQ(docs.Count("Recall"), 0);
}

// After everything was erased the rebuild button is off, yet a name change
// still rebuilds (a push runs its handler whatever the button shows).
TEST_F(HistoryTest, ANameChangeAfterAnEraseStillRebuilds) {
  History& w = Open();
  F().messages.Answer(true);
  w.cmdErase().Push();
  w.cmdChangeName().Push();
  w.txtChangeName().SetText("Kim");
  QTest::keyClick(w.txtChangeName().widget(), Qt::Key_Return);
  EXPECT_EQ(w.lblGraph().Text(), "Lowest Scored Chapters For Kim");
  EXPECT_EQ(w.List1().ListCount(), 0);
  EXPECT_FALSE(w.cmdWorst().Enabled());
  EXPECT_EQ(Chart(w).type, 10);
  EXPECT_TRUE(Chart(w).titles.empty());
  // The count of listed chapters is the old one, but no chapter is named
  // that the list does not hold.
  EXPECT_EQ(w.txtNum().Text(), "3");
  EXPECT_NE(w.txtCoach().Text().find("order are: \n\n\n\nJust a reminder"), std::string::npos);
}

// No window handles the menu's items: they are not offered, and choosing
// one does nothing.
TEST_F(HistoryTest, TheOptionsMenuCarriesTheButtonsCaptionsAndIsNotOffered) {
  History& w = Open();
  EXPECT_EQ(w.GetMenuBar(), &ui::MenuBar3());
  EXPECT_EQ(w.OptionsMenu().Text(), "Options");
  EXPECT_EQ(w.mnuClearAllRemember().Text(), w.cmdErase().Caption());
  EXPECT_EQ(w.mnuClearStudyChapter().Text(), w.cmdClearChapter().Caption());
  EXPECT_TRUE(w.UntitledSeparator().IsSeparator());
  EXPECT_EQ(w.mnuChangeName().Text(), w.cmdChangeName().Caption());
  Choose(w, "Hose");
  w.Show();
  ASSERT_EQ(platform::Registry::Front(), &w);
  for (platform::MenuItem* item : {&w.mnuClearAllRemember(), &w.mnuClearStudyChapter(), &w.mnuChangeName()}) {
    EXPECT_FALSE(item->Available()) << item->Name();
    item->Invoke();
  }
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_FALSE(w.txtChangeName().Visible());
  EXPECT_EQ(docs.Count("Remember"), 20);
}

// On a bank that may not be written, each clear and the name change say once
// what was not stored and why, the lists keep the record, and the bank is
// left as it was.
TEST_F(HistoryTest, ChangesAReadOnlyBankRefusesAreToldWithTheReason) {
  const std::string record = "SELECT (SELECT count(*) FROM Remember) || '|' || (SELECT group_concat(Line, ',') FROM "
                             "Chapters) || '|' || (SELECT Chapter FROM Recall ORDER BY rowid LIMIT 1)";
  const std::string before = docs.Value(record);
  testing_support::ReadOnlyConnections readOnly;
  History& w = Open();
  const int listed = w.List1().ListCount();
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* told;
  };
  const Case cases[] = {
      {"all cleared",
       [&] {
         F().messages.Answer(true);
         w.cmdErase().Push();
       },
       "Your session records could not be erased"},
      {"chapter cleared",
       [&] {
         Choose(w, "Hose");
         F().messages.Answer(true);
         w.cmdClearChapter().Push();
       },
       "The study results of chapter Hose could not be cleared"},
      {"name changed",
       [&] {
         w.cmdChangeName().Push();
         w.txtChangeName().SetText("Sam");
         QTest::keyClick(w.txtChangeName().widget(), Qt::Key_Return);
       },
       "Your name could not be saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F().messages.shown.clear();
    c.act();
    platform::DoEvents();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{std::string(c.told) + ": the question bank is read-only."});
    EXPECT_EQ(docs.Value(record), before);
    EXPECT_EQ(w.List1().ListCount(), listed);
  }
  EXPECT_EQ(app::User().name, "Sam") << "the name typed stays in use";
}

}  // namespace
}  // namespace history_test
