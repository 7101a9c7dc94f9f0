// The hub's selection: the highlighted chapter, txtChapter, txtK and the
// statistics shown name one chapter (or "All") after every road that changes
// them, and the roads that act on another chapter leave them alone.

#include "hub.h"

using namespace hub_test;
using testing_support::F;

namespace {

// The selection names the chapter everywhere: its row highlighted (none for
// "All" or for no chapter), its name shown, its key and its statistics.
void ExpectSelection(Hub& w, const std::string& chapter) {
  SCOPED_TRACE("selection " + chapter);
  EXPECT_EQ(w.List1().Text(), chapter == "All" ? "" : chapter);
  EXPECT_EQ(w.txtChapter().Text(), chapter);
  EXPECT_EQ(w.txtK().Text(), chapter);
  EXPECT_EQ(w.staCount().Text().rfind(chapter + " has ", 0), 0u) << w.staCount().Text();
}

// At opening the last session's chapter is chosen, as a click on its row
// chooses it; a chapter no longer listed leaves none chosen.
TEST_F(HubTest, OpeningChoosesTheLastSessionsChapterWithItsRow) {
  struct Case {
    const char* stored;  // Settings1.Chapter
    const char* chosen;
  };
  for (const Case& c : {Case{"Hose", "Hose"}, Case{"LADDERS", "Ladders"}, Case{"all", "All"}, Case{"Gone", ""},
                        Case{"", ""}}) {
    SCOPED_TRACE(c.stored);
    testing_support::TempDocuments fresh("hub");
    fresh.Exec("UPDATE Settings1 SET Chapter = '" + std::string(c.stored) + "'");
    Hub& w = Open();
    ExpectSelection(w, c.chosen);
    EXPECT_EQ(w.txtChapterLook().Text(), c.stored);  // the last-session panel as stored
    w.Close();
    platform::DoEvents();
  }
}

// Every road of the hub that changes the key changes the rest with it.
TEST_F(HubTest, EveryRoadThatChangesTheKeyMovesTheWholeSelection) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  Hub& w = Open();
  ExpectSelection(w, "Hose");
  FindAll(w);
  ExpectSelection(w, "All");
  Choose(w, "Ladders");
  ExpectSelection(w, "Ladders");

  // A session's end selects its chapter, although another was chosen meanwhile.
  w.cmdLoadChapter().Push();
  Main& q = ui::frmMain();
  q.optB().SetValue(true);
  w.Show();
  Choose(w, "Hose");
  q.cmdExit().Push();
  ExpectSelection(w, "Ladders");
  EXPECT_EQ(w.txtLastScore().Text(), "0");

  w.cmdLoadAll().Push();
  ExpectSelection(w, "All");
  ui::frmMain().optA().SetValue(true);
  ui::frmMain().cmdExit().Push();
  ExpectSelection(w, "All");

  // A rename keeps the chapter chosen under its new name; a delete leaves none.
  Choose(w, "Empty");
  w.cmdInput().Push();
  w.txtRename().SetText("Pumps");
  F().messages.Answer(true);
  w.cmdRename().Push();
  ExpectSelection(w, "Pumps");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  ASSERT_EQ(docs.Value("SELECT count(*) FROM Chapters WHERE Chapter = 'Pumps'"), "0");
  ExpectSelection(w, "");
  EXPECT_FALSE(w.cmdDelete().Enabled());
  EXPECT_TRUE(F().messages.shown.empty());
}

// "Print Test Results" reports the last session's chapter and leaves the
// chapter chosen: the buttons that follow act on it, not on the reported one.
TEST_F(HubTest, AfterPrintTestResultsTheButtonsActOnTheChapterChosen) {
  Hub& w = Open();
  Choose(w, "Officer's Duties");
  const std::string statistics = w.staCount().Text();
  w.cmdPrint().Push();
  EXPECT_FALSE(IsOpen<Main>());  // printed without a drill
  ExpectSelection(w, "Officer's Duties");

  // A recount shows the chosen chapter's counts under its name.
  w.cmdGet().Push();
  EXPECT_EQ(w.staCount().Text(), statistics);

  // "Reset Stats" clears the chosen chapter's memory, and Hose's stays.
  F().messages.Answer(true);
  w.cmdReset().Push();
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Officer''s Duties' AND X <> ''"), "0");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Hose' AND X <> ''"), "1");

  // "Load Chapter" drills the chosen chapter.
  w.cmdLoadChapter().Push();
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Officer's Duties");
}

}  // namespace
