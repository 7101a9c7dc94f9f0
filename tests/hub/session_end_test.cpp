// A drill launched from the hub drills what the hub asked for: a session
// running in a question window is ended first, as its Exit ends it, and the
// program never ends with a session unsaved.

#include <QMainWindow>

#include "history/frmRemember.h"
#include "hub.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"

using namespace hub_test;
using platform::PushButton;
using testing_support::F;

namespace {

class SessionEnd : public HubTest {
 protected:
  // The right choice of the question shown, chosen.
  static void AnswerShownRight(Main& q) {
    const std::string letter = q.txtAnswer().Text();
    (letter == "A" || letter == "a" ? q.optA() : letter == "B" || letter == "b" ? q.optB()
                                     : letter == "C" || letter == "c"           ? q.optC()
                                                                                : q.optD())
        .SetValue(true);
  }
  // A session on Officer's Duties with its first question answered right.
  Main& DrillOfficersDuties(Hub& w) {
    docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    Choose(w, "Officer's Duties");
    w.cmdLoadChapter().Push();
    Main& q = ui::frmMain();
    AnswerShownRight(q);
    EXPECT_EQ(q.txtScore().Text(), "100");
    F().clock.micros += 7 * 60'000'000;  // seven minutes of study
    return q;
  }
  // The stored session went to Officer's Duties, and no other chapter changed.
  void ExpectStoredToOfficersDuties() {
    EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1"), "Officer's Duties|1|100");
    EXPECT_EQ(docs.Value("SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') "
                         "FROM Chapters WHERE CAST(ID AS INTEGER) <= 4"),
              "Hose:80:1:50 Ladders:E:: Officer's Duties:100:2:27 Empty:E::");
  }
};

struct Launch {
  const char* name;
  std::function<void(Hub&)> run;
  const char* key;  // the new window's key
};

TEST_F(SessionEnd, EveryLaunchEndsTheRunningSessionAndOpensTheHubsChapter) {
  const Launch launches[] = {
      {"Load Chapter", [](Hub& w) { w.cmdLoadChapter().Push(); }, "Hose"},
      {"Load All Chapters", [](Hub& w) { w.cmdLoadAll().Push(); }, "All"},
      {"chapter double-click", [](Hub& w) { w.List1().Fire("DoubleClick"); }, "Hose"},
      {"unanswered", [](Hub& w) { w.PushButton1().Push(); }, "Hose"},
      {"Elephant", [](Hub& w) { w.PushButton2().Push(); }, "Hose"},
      {"incorrect", [](Hub& w) { w.cmdMistakes().Push(); }, "Hose"},
      {"missed-question double-click",
       [](Hub& w) {
         w.List2().SetListIndex(0);
         w.List2().Fire("DoubleClick");
       },
       "Hose"},
  };
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.name);
    Hub& w = Open();
    Main& old = DrillOfficersDuties(w);
    F().clock.micros += 30'000'000;  // the old window's stopwatch and timer run on
    w.Show();
    Choose(w, "Hose");
    F().messages.shown.clear();
    launch.run(w);
    ExpectStoredToOfficersDuties();
    EXPECT_TRUE(old.IsClosed());
    ASSERT_TRUE(IsOpen<Main>());
    Main& q = ui::frmMain();
    EXPECT_TRUE(q.Visible());
    EXPECT_EQ(q.txtK().Text(), launch.key);
    EXPECT_EQ(q.txtCount1().Text() + q.txtCorrect().Text() + q.txtIncorrect().Text(), "000");
    EXPECT_EQ(q.txtTimer2().Text(), "00:00");
    EXPECT_EQ(q.txtMinutes().Text(), "0");
    EXPECT_EQ(w.txtK().Text(), launch.key);
    q.Close();
    w.Close();
    platform::DoEvents();
    docs.Exec("UPDATE Chapters SET Line = '', Hours = '2', Minutes = '20' WHERE ID = 3");
  }
}

// The printing centre opened from the hub builds no question window: the
// launch after it opens one on the hub's chapter and stores nothing.
TEST_F(SessionEnd, AfterThePrintingCentreTheLaunchStoresNoSession) {
  Hub& w = Open();
  const std::string settings = docs.Value("SELECT Chapter || Count || Score || Date1 FROM Settings1");
  ui::frmBuild().Show();
  EXPECT_FALSE(IsOpen<Main>());
  F().clock.micros += 600'000'000;
  ui::frmBuild().Close();
  Choose(w, "Ladders");
  w.cmdLoadChapter().Push();
  EXPECT_EQ(ui::frmMain().txtK().Text(), "Ladders");
  EXPECT_EQ(ui::frmMain().txtTimer2().Text(), "00:00");
  EXPECT_EQ(docs.Value("SELECT Chapter || Count || Score || Date1 FROM Settings1"), settings);
}

// "Print" during a drill prints the hub's selection and leaves the drill's key.
TEST_F(SessionEnd, PrintDuringADrillLeavesTheDrillsKey) {
  Hub& w = Open();
  Main& q = DrillOfficersDuties(w);
  w.Show();
  Choose(w, "Hose");
  F().printer.Cancel();
  w.cmdReport2().Push();
  EXPECT_EQ(q.txtK().Text(), "Officer's Duties");
  q.cmdExit().Push();
  ExpectStoredToOfficersDuties();
}

// "Resume Test" declined from the hub opens nothing and changes nothing.
TEST_F(SessionEnd, ResumeDeclinedFromTheHubLeavesNoWindow) {
  Hub& w = Open();
  F().messages.Answer(false);
  w.cmdReLoad().Push();
  EXPECT_FALSE(IsOpen<Main>());
  EXPECT_TRUE(w.Visible());
}

// A missed question chosen in the hub is shown, wherever the drill stood.
TEST_F(SessionEnd, AMissedQuestionIsShownWhereverTheDrillStood) {
  Hub& w = Open();
  Choose(w, "Hose");
  w.cmdLoadChapter().Push();
  Main& q = ui::frmMain();
  q.cmdLast().Push();
  w.txtQuestion().SetText("Closing a nozzle suddenly can cause");
  q.cmdFindFast().Push();
  EXPECT_EQ(q.txtQuestion().Text(), "Closing a nozzle suddenly can cause");
  EXPECT_EQ(q.txtSet().Text(), "2");
  EXPECT_EQ(q.List()->Position(), 1);
  // A question the list does not hold leaves the question shown.
  w.txtQuestion().SetText("Not in this chapter");
  q.cmdFindFast().Push();
  EXPECT_EQ(q.txtSet().Text(), "2");
  EXPECT_EQ(q.List()->Position(), 1);
  // From the hub's list, after its session has ended.
  q.cmdLast().Push();
  w.Show();
  w.List2().SetListIndex(0);
  w.List2().Fire("DoubleClick");
  Main& again = ui::frmMain();
  EXPECT_EQ(again.txtQuestion().Text(), "Closing a nozzle suddenly can cause");
  EXPECT_EQ(again.txtSet().Text(), "2");
}

// After "Clear Question Markers" the hub's counts stay possible and add up:
// every question is unanswered, none missed (the missed memory goes with the
// markers), 0 <= correct <= answered <= questions.
TEST_F(SessionEnd, TheHubsCountsStayPossibleAfterTheMarkersAreCleared) {
  Hub& w = Open();
  Choose(w, "Hose");
  w.cmdLoadChapter().Push();
  Main& q = ui::frmMain();
  q.ClearMarkers().Invoke();
  q.cmdExit().Push();
  EXPECT_EQ(w.txtDCorrect().Text(), "0");
  EXPECT_EQ(w.txtDTotalAnswered().Text(), "0");
  EXPECT_EQ(w.txtDIncorrect().Text(), "0");
  EXPECT_EQ(w.txtDUnanswered().Text(), std::to_string(docs.Count("Questions")));
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE UPPER(X) = 'X'"), "0");
  EXPECT_EQ(w.staCount().Text().find("-1"), std::string::npos) << w.staCount().Text();
  // Answered again, a missed question counts as answered, not as correct.
  docs.Exec("UPDATE Questions SET Remember = 'X' WHERE ID IN (1, 2); UPDATE Questions SET X = 'X' WHERE ID = 1");
  w.cmdGet().Push();
  EXPECT_EQ(w.txtDCorrect().Text(), "1");
  EXPECT_EQ(w.txtDTotalAnswered().Text(), "2");
}

// A bank whose questions are all answered is drilled; only an empty one is refused.
TEST_F(SessionEnd, LoadAllChaptersOpensABankAnsweredThrough) {
  docs.Exec("UPDATE Questions SET Remember = 'X'");
  Hub& w = Open();
  w.cmdLoadAll().Push();
  EXPECT_TRUE(F().messages.shown.empty());
  ASSERT_TRUE(IsOpen<Main>());
  EXPECT_EQ(ui::frmMain().txtK().Text(), "All");
  EXPECT_EQ(ui::frmMain().List()->RecordCount(), 7);
}

// "Load All" counts the whole bank's missed questions for the hub going
// behind the question window and lists them only when the hub shows again:
// on every road back, the list is that of the hub's selection as the bank
// holds it then.
TEST_F(SessionEnd, TheHubShownAgainListsTheMissedQuestionsOfItsSelection) {
  struct Road {
    const char* name;
    std::function<void(Hub&, Main&)> back;
    const char* selection;
  };
  auto wrong = [](Main& q) {
    const std::string right = platform::UpperASCII(q.txtAnswer().Text());
    (right == "A" ? q.optB() : q.optA()).SetValue(true);
  };
  const Road roads[] = {
      {"Exit after a wrong answer",
       [&](Hub&, Main& q) {
         wrong(q);
         q.cmdExit().Push();
       },
       "All"},
      {"Exit with nothing answered", [](Hub&, Main& q) { q.cmdExit().Push(); }, "All"},
      {"the hub shown beside the drill",
       [&](Hub& w, Main&) {
         docs.Exec("UPDATE Questions SET X = 'X' WHERE rowid = 1");
         w.Show();
       },
       "All"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button', Chapter = 'Officer''s Duties'");
    docs.Exec("UPDATE Questions SET X = CASE WHEN rowid % 3 = 0 THEN 'X' ELSE '' END");
    Hub& w = Open();
    Choose(w, "Hose");
    w.cmdLoadAll().Push();
    ASSERT_TRUE(IsOpen<Main>());
    ASSERT_FALSE(w.Visible());
    road.back(w, ui::frmMain());
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.txtK().Text(), road.selection);
    const std::string where = std::string(road.selection) == "All" ? "" : " AND Chapter = 'Officer''s Duties'";
    std::string listed;
    for (int i = 0; i < w.List2().ListCount(); ++i) {
      if (i % 2) EXPECT_EQ(w.List2().List(i), "");
      else listed += (listed.empty() ? "" : "|") + w.List2().List(i);
    }
    EXPECT_EQ(listed, docs.Value("SELECT ifnull(group_concat(Question, '|'), '') FROM (SELECT Question FROM Questions "
                                 "WHERE UPPER(X) = 'X'" + where + " ORDER BY rowid)"));
    EXPECT_EQ(w.txtN().Text(), std::to_string(w.List2().ListCount() / 2));
    if (IsOpen<Main>()) ui::frmMain().Close();
  }
  EXPECT_TRUE(F().messages.shown.empty());
}

// The hub's close box closes the hub; the drill goes on. The program ends
// with its last window, and a session running then is stored first.
TEST_F(SessionEnd, TheHubsCloseBoxLeavesTheDrillAndTheProgramsEndStoresIt) {
  Hub& w = Open();
  Main& q = DrillOfficersDuties(w);
  w.Show();
  w.host()->close();
  EXPECT_TRUE(w.IsClosed());
  EXPECT_TRUE(F().quit.statuses.empty());
  EXPECT_FALSE(q.IsClosed());
  EXPECT_EQ(q.txtCount1().Text(), "1");
  // The hub, opened again, quits the program: the session is stored first.
  Hub& again = Open();
  again.cmdExit().Push();
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
  ExpectStoredToOfficersDuties();
}

// Every road that starts a drill, or prints the last session, ends the
// running one first, as Exit would: stored once, to the chapter it drilled,
// its minutes included (also those the road's own question stood open).
struct Road {
  const char* name;
  std::function<void(Hub&)> run;
};

TEST_F(SessionEnd, EveryRoadEndsTheRunningSessionFirst) {
  const Road roads[] = {
      {"Resume Test, Yes",
       [](Hub& w) {
         F().messages.Answer(true);
         w.cmdReLoad().Push();
         // The session the hub showed when Resume was clicked goes on, with
         // its counts; the running one is stored first, as Exit stores it.
         EXPECT_EQ(ui::frmMain().txtK().Text(), "Hose");
         EXPECT_EQ(ui::frmMain().txtCount1().Text(), "3");
       }},
      {"New Questions", [](Hub& w) { w.cmdFindNew().Push(); }},
      {"Updated Questions", [](Hub& w) { w.cmdChange().Push(); }},
      {"Scenario Questions", [](Hub& w) { w.cmdScene().Push(); }},
      {"Print Test Results",
       [](Hub& w) {
         F().printer.Cancel();
         w.cmdPrint().Push();
       }},
      {"Reset Stats, No",
       [](Hub& w) {
         F().messages.Answer(false);
         w.cmdReset().Push();
       }},
      {"the score history's drill button",
       [](Hub&) {
         ui::frmRemember().Show();
         ui::frmRemember().PushButton2().Push();
         // The history's own key (the whole record); the hub keeps its chapter.
         EXPECT_EQ(ui::frmMain().txtK().Text(), "All");
         EXPECT_EQ(ui::frmContents().txtK().Text(), "Hose");
         ui::frmRemember().Close();
       }},
      {"the launcher's Launch Chapter",
       [](Hub& w) {
         w.cmdNR().Push();
         ui::frmNR().List1().SetListIndex(2);
         const std::string chosen = ui::frmNR().List1().Text();
         ui::frmNR().cmdLaunch().Push();
         EXPECT_EQ(ui::frmMain().txtK().Text(), chosen);  // drills the category chosen
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Hub& w = Open();
    Main& old = DrillOfficersDuties(w);
    const std::string sessions = docs.Value("SELECT count(*) FROM Remember");
    w.Show();
    Choose(w, "Hose");
    road.run(w);
    ExpectStoredToOfficersDuties();
    EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember"), std::to_string(std::stoi(sessions) + 1));
    EXPECT_EQ(docs.Value("SELECT Chapter || ':' || Score FROM Remember ORDER BY rowid DESC LIMIT 1"),
              "Officer's Duties:100");
    if (!old.IsClosed()) old.Close();
    if (IsOpen<Main>()) ui::frmMain().Close();
    w.Close();
    platform::DoEvents();
    docs.Exec("UPDATE Chapters SET Line = '', Hours = '2', Minutes = '20' WHERE ID = 3");
    docs.Exec("UPDATE Settings1 SET Chapter = 'Hose', Count = '3', Correct = '2', Incorrect = '1', Score = '66'");
  }
}

// The printing centre opened from the hub builds no question window: no
// road after it stores a session, none drills with an old stopwatch, and
// leaving the printing centre or the report starts no drill.
TEST_F(SessionEnd, AfterThePrintingCentreNoRoadStoresOrDrillsASession) {
  const Road roads[] = {
      {"Reset Stats, Yes",
       [](Hub& w) {
         F().messages.Answer(true);
         w.cmdReset().Push();
       }},
      {"Reset Stats, No",
       [](Hub& w) {
         F().messages.Answer(false);
         w.cmdReset().Push();
       }},
      {"the printing centre's Exit", [](Hub&) { ui::frmBuild().cmdExit().Push(); }},
      {"Print Test Results",
       [](Hub& w) {
         F().printer.Cancel();
         w.cmdPrint().Push();
       }},
      {"New Questions, then Exit",
       [](Hub& w) {
         w.cmdFindNew().Push();
         Main& q = ui::frmMain();
         EXPECT_EQ(q.txtTimer2().Text(), "00:00");
         EXPECT_EQ(ui::drill::Session::Current().Key(), "All");
         q.cmdExit().Push();
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Hub& w = Open();
    Choose(w, "Hose");
    const std::string stored =
        docs.Value("SELECT Chapter || Count || Score || Date1 FROM Settings1") + "|" +
        docs.Value("SELECT count(*) FROM Remember") + "|" +
        docs.Value("SELECT group_concat(Line || Hours || Minutes) FROM Chapters");
    ui::frmBuild().Show();
    ASSERT_FALSE(IsOpen<Main>());
    F().clock.micros += 600'000'000;
    road.run(w);
    EXPECT_EQ(docs.Value("SELECT Chapter || Count || Score || Date1 FROM Settings1") + "|" +
                  docs.Value("SELECT count(*) FROM Remember") + "|" +
                  docs.Value("SELECT group_concat(Line || Hours || Minutes) FROM Chapters"),
              stored);
    EXPECT_FALSE(IsOpen<Main>() && !ui::frmMain().Visible());
    if (IsOpen<class ui::frmBuild>()) ui::frmBuild().Close();
    if (IsOpen<Main>()) ui::frmMain().Close();
    w.Close();
    platform::DoEvents();
  }
}

// Review mode's Exit after the drill ended shows the hub, not a new drill.
TEST_F(SessionEnd, ReviewExitAfterTheDrillEndedStartsNoDrill) {
  Hub& w = Open();
  Main& q = DrillOfficersDuties(w);
  q.cmdReview1().Push();
  ASSERT_TRUE(IsOpen<class ui::frmRead>());
  q.cmdExit().Push();
  const std::string sessions = docs.Value("SELECT count(*) FROM Remember");
  ui::frmRead().cmdExit().Push();
  EXPECT_FALSE(IsOpen<Main>());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember"), sessions);
}

// A drill started from the hub while an empty chapter is chosen is not
// offered questions to add, nor closed.
TEST_F(SessionEnd, ADrillWithQuestionsIsNotOfferedTheEmptyChaptersQuestion) {
  Hub& w = Open();
  Choose(w, "Empty");
  w.cmdFindNew().Push();
  Main& q = ui::frmMain();
  F().messages.asked.clear();
  q.Timer8().Fire();
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_FALSE(q.IsClosed());
  EXPECT_EQ(ui::drill::Session::Current().Key(), "All");
}

// Renaming the chapter being drilled: the session goes on under the new
// name, and its results are stored under it.
TEST_F(SessionEnd, ARenameOfTheDrilledChapterRenamesTheSession) {
  Hub& w = Open();
  Main& q = DrillOfficersDuties(w);
  w.Show();
  Choose(w, "Officer's Duties");
  w.cmdInput().Push();
  w.txtRename().SetText("Command");
  F().messages.Answer(true);
  w.cmdRename().Push();
  ASSERT_EQ(Chapters("Chapter", "Command"), "Command");
  q.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1"), "Command|1|100");
  EXPECT_EQ(Chapters("Line || ':' || Hours || ':' || Minutes", "Command"), "100:2:27");
  EXPECT_EQ(docs.Value("SELECT Chapter || ':' || Score FROM Remember ORDER BY rowid DESC LIMIT 1"), "Command:100");
}

// The last session stored follows its chapter's new name, so that Resume,
// the hub's score and "Print Test Results" still find its chapter.
TEST_F(SessionEnd, ARenameCarriesTheStoredLastSessionAlong) {
  Hub& w = Open();
  Main& q = DrillOfficersDuties(w);
  q.cmdExit().Push();
  ExpectStoredToOfficersDuties();
  w.Show();
  Choose(w, "Officer's Duties");
  w.cmdInput().Push();
  w.txtRename().SetText("Command");
  F().messages.Answer(true);
  w.cmdRename().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1"), "Command|1|100");
}

// A delete or merge of another chapter beside a whole-bank drill: the list
// is read again, so that no answer goes to a question gone or to its old
// chapter. A deleted question's answer leaves the session, as the editor's
// delete does; a moved one's goes with it.
class BesideAWholeBankDrill : public SessionEnd {
 protected:
  void Run(bool merge) {
    Hub& w = Open();
    const std::string before = docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1");
    const std::string hose = Chapters("Hours || ':' || Minutes", "Hose");
    docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    w.cmdLoadAll().Push();
    Main& q = ui::frmMain();
    for (int i = 0; i < 10 && q.txtChapter().Text() != "Officer's Duties"; ++i) q.cmdNext().Push();
    ASSERT_EQ(q.txtChapter().Text(), "Officer's Duties");
    AnswerShownRight(q);
    ASSERT_EQ(q.txtCount1().Text(), "1");
    F().clock.micros += 7 * 60'000'000;
    const int listed = q.List()->RecordCount();
    const int ofChapter = std::stoi(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Officer''s Duties'"));
    w.Show();
    Choose(w, "Officer's Duties");
    F().messages.Answer(true);
    if (merge) {
      w.cmdMerge().Push();
      w.txtRename().SetText("Hose");
      w.cmdRename().Push();
    } else {
      w.cmdDelete().Push();
    }
    ASSERT_FALSE(q.IsClosed());
    EXPECT_EQ(q.List()->RecordCount(), merge ? listed : listed - ofChapter);
    EXPECT_FALSE(q.ListHoldsChapter("Officer's Duties"));
    EXPECT_NE(q.txtChapter().Text(), "Officer's Duties");
    EXPECT_EQ(q.txtCount1().Text(), merge ? "1" : "0");
    q.cmdExit().Push();
    const std::string stored = docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1");
    if (merge) {
      // The answer is now Hose's: so is the session's time.
      EXPECT_EQ(stored, "All|1|100");
      EXPECT_NE(Chapters("Hours || ':' || Minutes", "Hose"), hose);
    } else {
      // Nothing answered is left: nothing is stored but the time.
      EXPECT_EQ(stored, before);
    }
  }
};

TEST_F(BesideAWholeBankDrill, ADeleteDropsTheChaptersQuestionsAndTheirAnswers) { Run(false); }
TEST_F(BesideAWholeBankDrill, AMergeMovesTheQuestionsAndTheirAnswers) { Run(true); }

}  // namespace

namespace {

// "Reset Stats" left open ten minutes: those minutes are the session's too.
TEST_F(SessionEnd, TheMinutesAQuestionStoodOpenAreTheSessionsToo) {
  Hub& w = Open();
  DrillOfficersDuties(w);  // 7 minutes
  w.Show();
  F().messages.pick = [](int) {
    F().clock.micros += 10 * 60'000'000LL;
    return 0;  // No
  };
  w.cmdReset().Push();
  F().messages.pick = nullptr;
  EXPECT_FALSE(IsOpen<Main>());
  EXPECT_EQ(Chapters("Hours || ':' || Minutes", "Officer's Duties"), "2:37");
}

}  // namespace

namespace {

// A window shown only to ask, or to say that a drill found nothing, starts no
// session: the minutes its question or message stood open go to no chapter,
// and nothing else is stored. A drill that does find questions starts its
// session once they are on the screen, after its messages.
TEST_F(SessionEnd, AWindowThatOnlyAsksOrFindsNothingStartsNoSession) {
  const Road roads[] = {
      {"Resume Test on another chapter, No",
       [](Hub& w) {
         Choose(w, "Ladders");
         F().messages.Answer(false);
         w.cmdReLoad().Push();
         EXPECT_FALSE(IsOpen<Main>());
       }},
      {"Resume Test on another chapter, Yes",
       [](Hub& w) {
         Choose(w, "Ladders");
         F().messages.Answer(true);
         w.cmdReLoad().Push();
         EXPECT_EQ(ui::frmMain().txtK().Text(), "Hose");  // the stored session's
       }},
      {"Load Incorrect Questions Only with none missed",
       [](Hub& w) {
         Choose(w, "Ladders");
         w.cmdMistakes().Push();
         EXPECT_FALSE(IsOpen<Main>());
       }},
      {"the score history's drill finding nothing",
       [](Hub&) {
         class ui::frmRemember& history = ui::frmRemember();
         history.txtK().SetText("Ladders");
         history.PushButton2().Push();
         EXPECT_FALSE(IsOpen<Main>());
         history.Close();
       }},
      {"the Elephant drill falling back to the chapter",
       [](Hub& w) {
         Choose(w, "Ladders");
         w.PushButton2().Push();
         EXPECT_EQ(ui::drill::Session::Current().Key(), "Ladders");
       }},
      {"Updated Questions with none found",
       [](Hub& w) {
         w.cmdChange().Push();
         EXPECT_EQ(ui::frmMain().txtCount().Text(), "0");
         EXPECT_FALSE(ui::drill::Session::Current().Running());  // nothing to drill
       }},
      {"Print Test Results",
       [](Hub& w) {
         w.cmdPrint().Push();
         EXPECT_FALSE(IsOpen<Main>());
       }},
      {"an empty chapter, no questions added",
       [](Hub& w) {
         Choose(w, "Empty");
         w.cmdLoadChapter().Push();
         F().messages.Answer(false);
         ui::frmMain().Timer8().Fire();
         EXPECT_FALSE(IsOpen<Main>());
       }},
  };
  auto stored = [this] {
    return docs.Value("SELECT Chapter || Count || Score || Date1 FROM Settings1") + "|" +
           docs.Value("SELECT count(*) FROM Remember") + "|" +
           docs.Value("SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') "
                      "FROM Chapters");
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Hub& w = Open();
    const std::string before = stored();
    // Every box and question stands open ten minutes.
    F().messages.whileOpen = [] { F().clock.micros += 10 * 60'000'000LL; };
    road.run(w);
    F().messages.whileOpen = nullptr;
    if (!ui::drill::Session::Current().Running()) {
      // Nothing runs; a window left with nothing to drill stores nothing.
      F().clock.micros += 10 * 60'000'000LL;
    }
    if (IsOpen<Main>()) ui::frmMain().cmdExit().Push();
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(ui::drill::Session::Current().Running());
    if (IsOpen<Main>()) ui::frmMain().Close();
    w.Close();
    platform::DoEvents();
  }
}

// Exit leaves the hub on the chapter (or "All") of the session just ended,
// also when nothing was answered and the last session stored is an older
// one: the hub's buttons then act on what the student drilled.
TEST_F(SessionEnd, ExitWithNothingAnsweredLeavesTheHubOnTheSessionsChapter) {
  const struct {
    const char* name;
    std::function<void(Hub&)> launch;
    const char* selection;
  } cases[] = {
      {"a chapter", [](Hub& w) { w.cmdLoadChapter().Push(); }, "Ladders"},
      {"all chapters", [](Hub& w) { w.cmdLoadAll().Push(); }, "All"},
      {"the new questions of the bank", [](Hub& w) { w.cmdFindNew().Push(); }, "All"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hub& w = Open();
    ASSERT_EQ(docs.Value("SELECT Chapter FROM Settings1"), "Hose");
    Choose(w, "Ladders");
    c.launch(w);
    ui::frmMain().cmdExit().Push();
    EXPECT_EQ(docs.Value("SELECT Chapter FROM Settings1"), "Hose");  // nothing stored
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.txtK().Text(), c.selection);
    EXPECT_EQ(w.txtChapter().Text(), c.selection);
    EXPECT_EQ(w.List1().Text(), std::string(c.selection) == "All" ? "" : c.selection);
    w.Close();
    platform::DoEvents();
  }
}

}  // namespace
