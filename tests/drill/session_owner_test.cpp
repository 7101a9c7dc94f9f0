// What the end of a drill session stores, and to which chapter: the
// last-session row, the score-history row, the high score and the study
// time, once per session and all together.

#include <algorithm>
#include <functional>

#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/bank_beside.h"
#include "app/bank_file.h"
#include "bank/session_record.h"

#include "drill_support.h"
#include "support/failing_vfs.h"
#include "support/session_window.h"
#include "platform/application.h"

namespace drill_test {
namespace {

using Main = class ui::frmMain;
constexpr int64_t kMinute = 60'000'000;

class SessionOwner : public Drill {
 protected:
  // Each letter answers the question shown ("Bypass Answer Button"), then steps on.
  void Answer(class ui::frmMain& w, const std::string& letters) {
    for (char letter : letters) {
      (letter == 'A' ? w.optA() : letter == 'B' ? w.optB() : letter == 'C' ? w.optC() : w.optD()).SetValue(true);
      w.cmdNext().Push();
    }
  }
  std::string LastSession() const { return docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1"); }
  std::string History() const {
    return docs.Value("SELECT ifnull(group_concat(Chapter || ':' || Score, ' '), '') FROM Remember");
  }
  std::string Chapters() const {
    return docs.Value("SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') FROM Chapters");
  }
};

struct EndCase {
  const char* name;
  const char* key;
  const char* letters;
  int minutes;
  const char *lastSession, *history, *chapters;
};

// Pumps answers C B c D A, Ladders A B; the whole bank runs Pumps, Ladders,
// Pumps ... in table order. The stored last session is "Pumps|2|50".
const EndCase kEnds[] = {
    {"nothing answered: no score, the time still to the chapter", "Pumps", "", 10, "Pumps|2|50", "",
     "Pumps:60:1:60 Ladders:E:: Empty Chapter:E::"},
    {"a lower score leaves the high score", "Pumps", "CA", 61, "Pumps|2|50", "Pumps:50",
     "Pumps:60:2:51 Ladders:E:: Empty Chapter:E::"},
    {"a better one replaces it", "Pumps", "CB", 0, "Pumps|2|100", "Pumps:100",
     "Pumps:100:1:50 Ladders:E:: Empty Chapter:E::"},
    {"a first session scored 0 replaces \"E\"", "Ladders", "B", 5, "Ladders|1|0", "Ladders:0",
     "Pumps:60:1:50 Ladders:0:0:5 Empty Chapter:E::"},
    {"over the whole bank: no high score, the time shared by the answers", "All", "CAB", 30, "All|3|100", "All:100",
     "Pumps:60:2:10 Ladders:E:0:10 Empty Chapter:E::"},
    {"over the whole bank with nothing answered: nothing at all", "All", "", 30, "Pumps|2|50", "",
     "Pumps:60:1:50 Ladders:E:: Empty Chapter:E::"},
};

TEST_F(SessionOwner, TheEndStoresTheSessionToTheChapterDrilled) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.name);
    docs.Exec("DELETE FROM Remember");
    docs.Exec("UPDATE Settings1 SET Chapter = 'Pumps', Count = '2', Score = '50'");
    docs.Exec("UPDATE Chapters SET Line = 'E', Hours = '', Minutes = ''");
    docs.Exec("UPDATE Chapters SET Line = '60', Hours = '1', Minutes = '50' WHERE Chapter = 'Pumps'");
    auto& w = Open(c.key, kBypass);
    Answer(w, c.letters);
    testing_support::F().clock.micros += c.minutes * kMinute;
    w.cmdExit().Push();
    EXPECT_EQ(LastSession(), c.lastSession);
    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(Chapters(), c.chapters);
    platform::DoEvents();
  }
}

// A session ends once: a second end stores nothing more.
TEST_F(SessionOwner, ASessionEndsOnce) {
  docs.Exec("DELETE FROM Remember");
  ui::drill::Session& s = ui::drill::Session::Current();
  testing_support::FakeSessionWindow w(docs.Connect());
  s.Start("Pumps", w);
  s.Count("1", "Pumps", true);
  ASSERT_TRUE(s.End().ok);
  EXPECT_FALSE(s.Running());
  EXPECT_TRUE(s.End().ok);
  EXPECT_EQ(History(), "Pumps:100");
}

// The bank refuses one of the end's writes: none of them is kept, and the
// user is told once.
TEST_F(SessionOwner, TheEndIsOneTransaction) {
  docs.Exec("CREATE TRIGGER Refuse BEFORE INSERT ON Remember BEGIN SELECT RAISE(ABORT, 'refused'); END");
  docs.Exec("UPDATE Mark SET XX = 'X' WHERE ID = '8'");
  const std::string before = LastSession() + Chapters();
  auto& w = Open("Pumps", kBypass);
  Answer(w, "CB");
  testing_support::F().clock.micros += 10 * kMinute;
  testing_support::F().messages.shown.clear();
  w.cmdExit().Push();
  EXPECT_EQ(LastSession() + Chapters(), before);
  EXPECT_EQ(History(), "");
  ASSERT_EQ(testing_support::F().messages.shown.size(), 1u);
  EXPECT_EQ(testing_support::F().messages.shown[0].rfind("This session could not be saved", 0), 0u);
  // The window stays on the session, and Exit tried again stores it, once.
  ASSERT_TRUE(QuestionWindowOpen());
  EXPECT_TRUE(ui::drill::Session::Current().HeldBy(w));
  docs.Exec("DROP TRIGGER Refuse");
  w.cmdExit().Push();
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_EQ(LastSession(), "Pumps|2|100");
  EXPECT_EQ(History(), "Pumps:100");
}

// A session the bank refuses (a full disk) is never thrown away, whatever
// road ends it: where the user ended it (Exit) it stays running so that
// trying again stores it; a road that goes on elsewhere (another
// chapter, a launch from the hub) keeps it, and the next end stores it
// before its own. Each is stored once; the message says which.
TEST_F(SessionOwner, ARefusedSessionIsKeptUntilItIsStored) {
  const std::string kStays =
      "This session could not be saved: the disk is full. It stays open, so that it is saved when you end it again.";
  const std::string kKept =
      "This session could not be saved: the disk is full. It is kept, and saved when the next session ends or the "
      "program ends.";
  struct Road {
    const char* name;
    std::function<bool(Main&)> end;  // true when the program may quit
    std::string told;
    bool stays;                      // the refused session goes on in its window
  };
  const Road roads[] = {
      {"Exit", [](Main& w) { w.cmdExit().Push(); return false; }, kStays, true},
      {"another chapter in the window's list", [](Main& w) { w.cmb1().SetListIndex(2); return false; }, kKept, false},
      {"a launch from the hub", [](Main&) { ui::frmContents().cmdLoadChapter().Push(); return false; }, kKept, false},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    docs.Exec("DELETE FROM Remember");
    docs.Exec("UPDATE Chapters SET Line = 'E' WHERE Chapter = 'Pumps'");
    testing_support::FailingVfs vfs;
    auto& w = Open("Pumps", kBypass);
    Answer(w, "C");
    testing_support::F().messages.shown.clear();
    vfs.Fail(SQLITE_FULL);
    EXPECT_FALSE(road.end(w));
    vfs.Fail(0);
    // (The new list's session marks meet the full disk too.)
    ASSERT_FALSE(testing_support::F().messages.shown.empty());
    EXPECT_EQ(testing_support::F().messages.shown[0], road.told);
    EXPECT_EQ(History(), "");
    ASSERT_TRUE(QuestionWindowOpen());
    auto& now = ui::frmMain();
    EXPECT_EQ(ui::drill::Session::Current().HeldBy(now) && ui::drill::Session::Current().Answered() == 1, road.stays);
    EXPECT_EQ(ui::drill::Session::Current().Kept(), road.stays ? 0u : 1u);
    // The next chance: the next session's end stores the kept one first, and
    // the hub tells a new high score only of the session it shows.
    auto& hub = ui::frmContents();
    Settle();
    // The refused end could not clear the first position's mark either: the
    // next question is answered.
    if (!road.stays) {
      now.cmdNext().Push();
      Settle();
      Answer(now, "A");
    }
    EXPECT_EQ(ui::drill::Session::Current().Answered(), 1);
    const std::string second = now.txtK().Text();
    now.cmdExit().Push();
    EXPECT_EQ(History(), road.stays ? "Pumps:100" : "Pumps:100 " + second + ":0");
    EXPECT_EQ(ui::drill::Session::Current().Kept(), 0u);
    EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "100");
    EXPECT_EQ(hub.lblScore().Text() == "New High Score --> ", road.stays || hub.txtK().Text() != "Pumps");
    EXPECT_TRUE(platform::MayQuit());
    platform::DoEvents();
    platform::CloseAllConnections();
  }
}

// Quitting while the bank refuses every write still ends the program: the
// session waits in a file beside the bank, and the next start stores it (a
// start the bank still refuses keeps it there and says so). Only where that
// file cannot be written either is the user asked: staying keeps the
// session running, giving it up lets the program end.
TEST_F(SessionOwner, QuittingOnARefusingBankKeepsTheSessionBesideIt) {
  const std::string kKeptBeside =
      "This session could not be saved: the disk is full. It is kept beside the question bank, and saved when the "
      "program starts again.";
  const std::string kAsk =
      "This session could not be saved: the disk is full, and it could not be kept beside the question bank either. "
      "Quit all the same, and give it up?";
  struct Case {
    const char* name;
    bool besideBlocked;
    bool giveUp;
    bool quits;
  };
  const Case cases[] = {
      {"kept beside the bank", false, false, true},
      {"nothing beside, the user stays", true, false, false},
      {"nothing beside, the user gives it up", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    docs.Exec("DELETE FROM Remember");
    const std::string beside = app::BankPath() + "-sessions";
    if (c.besideBlocked) {
      ASSERT_EQ(::mkdir(beside.c_str(), 0700), 0);  // no file can take that name
    }
    testing_support::FailingVfs vfs;
    auto& w = Open("Pumps", kBypass);
    Answer(w, "C");
    auto& F = testing_support::F();
    F.messages.shown.clear();
    F.messages.asked.clear();
    if (c.besideBlocked) F.messages.Answer(c.giveUp);
    vfs.Fail(SQLITE_FULL);
    EXPECT_EQ(platform::MayQuit(), c.quits);
    const auto& session = ui::drill::Session::Current();
    EXPECT_EQ(session.HeldBy(w) && session.Answered() == 1, !c.quits);
    EXPECT_EQ(session.Kept(), 0u);
    if (c.besideBlocked) {
      EXPECT_EQ(F.messages.asked, std::vector<std::string>{kAsk});
    } else {
      EXPECT_EQ(F.messages.shown, std::vector<std::string>{kKeptBeside});
      // A start on a bank that still refuses keeps it there, and says so.
      F.messages.shown.clear();
      app::StoreSessionsKeptBesideTheBank(app::OpenBank());
      EXPECT_EQ(F.messages.shown,
                std::vector<std::string>{"A session kept beside the question bank when the program last ended could "
                                         "not be saved: the disk is full. It stays there, and the program tries "
                                         "again when it next starts."});
    }
    vfs.Fail(0);
    EXPECT_EQ(History(), "");
    if (!c.quits) {
      // Stayed on: the next quit stores it.
      EXPECT_TRUE(platform::MayQuit());
      EXPECT_EQ(History(), "Pumps:100");
    } else if (!c.besideBlocked) {
      F.messages.shown.clear();
      app::StoreSessionsKeptBesideTheBank(app::OpenBank());
      EXPECT_EQ(F.messages.shown, std::vector<std::string>{});
      EXPECT_EQ(History(), "Pumps:100");
      EXPECT_EQ(LastSession(), "Pumps|1|100");
      EXPECT_NE(::access(beside.c_str(), F_OK), 0) << "the file stays after its sessions were stored";
    } else {
      EXPECT_EQ(History(), "");
    }
    if (c.besideBlocked) ::rmdir(beside.c_str());
    if (QuestionWindowOpen()) ui::frmMain().Close();
    platform::DoEvents();
    platform::CloseAllConnections();
  }
}

// The file of kept sessions reads back as it was written; a text cut short
// or of another form reads as nothing.
TEST(KeptSessions, ReadBackWholeOrNotAtAll) {
  bank::EndedSession a;
  a.key = "Officer's Duties";
  a.answered = {{"17", {"Officer's Duties", 1, 0}}, {"#3", {"Line\nbreak\tname", 0, 2}}};
  a.baseRight = 4;
  a.baseWrong = 1;
  a.seconds = 421;
  a.stopwatch = "07:01";
  a.shown = "12";
  a.startDate = "Friday, December 18, 2026";
  a.startTime = "2:05:09 AM";
  a.endDate = "12/18/2026";
  bank::EndedSession b;
  b.key = "All";
  const std::string text = bank::SessionsAsText({a, b});
  const auto back = bank::SessionsFromText(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ(bank::SessionsAsText(*back), text);
  EXPECT_EQ((*back)[0].answered.at("#3").chapter, "Line\nbreak\tname");
  EXPECT_EQ((*back)[0].seconds, 421);
  for (const std::string& broken : {text.substr(0, text.size() - 1), text.substr(0, text.size() / 2), std::string("x"),
                                    std::string(), text + "extra" + std::string(1, '\0')})
    EXPECT_FALSE(bank::SessionsFromText(broken)) << broken.size();
}

// "Resume Test" on a full disk: the click tells once what was not saved
// (the running session, kept for the next end), however many of the writes
// on the way the disk refuses.
TEST_F(SessionOwner, ResumeOnAFullDiskTellsOnceWhatWasNotSaved) {
  auto& first = Open("Pumps", kBypass);
  Answer(first, "C");
  first.cmdExit().Push();
  ASSERT_EQ(History(), "Pumps:100");
  testing_support::FailingVfs vfs;
  auto& w = Open("Ladders", kBypass);
  Answer(w, "B");
  auto& hub = ui::frmContents();
  hub.Show();
  testing_support::F().messages.shown.clear();
  vfs.Fail(SQLITE_FULL);
  testing_support::F().messages.Answer(true);
  QTest::mouseClick(hub.cmdReLoad().widget(), Qt::LeftButton);
  vfs.Fail(0);
  EXPECT_EQ(testing_support::F().messages.shown,
            std::vector<std::string>{"This session could not be saved: the disk is full. It is kept, and saved when "
                                     "the next session ends or the program ends."});
  Settle();
  ASSERT_TRUE(QuestionWindowOpen());
  ui::frmMain().cmdExit().Push();
  EXPECT_EQ(History(), "Pumps:100 Ladders:0");
}

// A chapter chosen in the window's own list ends the session on the first
// chapter with its answers and minutes; the second starts from zero.
TEST_F(SessionOwner, AChapterChangeEndsTheSessionOnTheFirstChapter) {
  auto& w = Open("Pumps", kBypass);
  Answer(w, "C");
  testing_support::F().clock.micros += 5 * kMinute;
  w.cmb1().SetListIndex(2);  // Ladders
  ASSERT_EQ(w.txtK().Text(), "Ladders");
  EXPECT_EQ(LastSession(), "Pumps|1|100");
  EXPECT_EQ(History(), "Pumps:100");
  EXPECT_EQ(w.txtCount1().Text() + w.txtCorrect().Text() + w.txtIncorrect().Text() + w.txtScore().Text(), "0000");
  Answer(w, "B");
  testing_support::F().clock.micros += 3 * kMinute;
  w.cmdExit().Push();
  EXPECT_EQ(LastSession(), "Ladders|1|0");
  EXPECT_EQ(History(), "Pumps:100 Ladders:0");
  EXPECT_EQ(Chapters(), "Pumps:100:1:55 Ladders:0:0:3 Empty Chapter:E::");
}

// A stored session goes on (Resume, or a saved list loaded later) as one
// session with it: its counts go on from the stored ones and the last
// session holds them all, while the score history holds each answer once:
// the continued session's row counts only the answers given since it went
// on. The high score is always the score of a stored row.
struct Continuation {
  const char* name;
  std::function<void(Main&)> save;   // before the first session ends
  std::function<void(Main&)> resume;
};

TEST_F(SessionOwner, AContinuedSessionCountsEachAnswerOnceInTheHistory) {
  const Continuation roads[] = {
      {"Resume", [](Main&) {},
       [](Main& w) {
         testing_support::F().messages.Answer(true);
         w.cmdResume2().Push();
       }},
      {"a saved list", [](Main& w) { w.cmdClone().Push(); },
       [](Main& w) {
         w.txtID().SetText("1");
         testing_support::F().messages.Answer(true);
         w.cmdLoad().Push();
       }},
  };
  for (const Continuation& road : roads) {
    SCOPED_TRACE(road.name);
    docs.Exec("DELETE FROM Remember; DELETE FROM Clone");
    docs.Exec("UPDATE Chapters SET Line = '60' WHERE Chapter = 'Pumps'");
    auto& w = Open("Pumps", kBypass);
    Answer(w, "C");  // right
    road.save(w);
    w.cmdExit().Push();
    ASSERT_EQ(History(), "Pumps:100");
    platform::DoEvents();

    // Continued twice: one wrong answer, then nothing.
    auto& again = Open("Pumps", kBypass);
    road.resume(again);
    EXPECT_EQ(again.txtCount1().Text() + again.txtCorrect().Text() + again.txtIncorrect().Text(), "110");
    Answer(again, "A");  // wrong
    EXPECT_EQ(again.txtScore().Text(), "50");
    again.cmdExit().Push();
    EXPECT_EQ(LastSession(), "Pumps|2|50");
    EXPECT_EQ(History(), "Pumps:100 Pumps:0");
    // Lower than its first part: the high score stays that part's, a row's.
    EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "100");
    platform::DoEvents();

    auto& third = Open("Pumps", kBypass);
    road.resume(third);
    third.cmdExit().Push();
    EXPECT_EQ(History(), "Pumps:100 Pumps:0");
    platform::DoEvents();
  }
}

// "Resume Test" answered Yes while a resumed session runs: the running one
// is stored before the last session is read, so the second resume goes on
// with every answer given so far, and each is in the history once.
TEST_F(SessionOwner, ResumeDuringAResumedSessionLosesNothing) {
  // The stored session: Pumps, 1 right and 1 wrong, at its second question.
  auto& w = Open("Pumps", kBypass);
  auto& hub = ui::frmContents();
  testing_support::F().messages.Answer(true);
  hub.cmdReLoad().Push();
  ASSERT_EQ(w.txtCount1().Text(), "2");
  Answer(w, "BCD");  // three right
  testing_support::F().messages.Answer(true);
  hub.cmdReLoad().Push();
  ASSERT_FALSE(w.IsClosed());
  EXPECT_EQ(w.txtCorrect().Text() + "/" + w.txtIncorrect().Text() + "/" + w.txtCount1().Text(), "4/1/5");
  EXPECT_EQ(History(), "Pumps:100");
  Answer(w, "C");  // the last question shown (Pumps 5, "A"): wrong
  w.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Correct || '/' || Incorrect || '/' || Count FROM Settings1"), "4/2/6");
  EXPECT_EQ(History(), "Pumps:100 Pumps:0");
}

// Nothing holds on to a history row while the student drills: the rows a
// chapter's history clear deleted, and another session's row stored since
// (which SQLite may give the same rowid), stay as they are. After the clear
// the chapter's high score is the continued session's row, the only one.
TEST_F(SessionOwner, AContinuedSessionHoldsNoHistoryRow) {
  docs.Exec("INSERT INTO Remember (Score, Chapter, Date) VALUES ('50', 'Pumps', '12/12/2026')");
  auto& w = Open("Pumps", kBypass);
  testing_support::F().messages.Answer(true);
  w.cmdResume2().Push();
  // The history's "Clear Study Statistics Current Chapter", then another row.
  docs.Exec("DELETE FROM Remember WHERE Chapter = 'Pumps'; UPDATE Chapters SET Line = 'E' WHERE Chapter = 'Pumps'");
  docs.Exec("INSERT INTO Remember (Score, Chapter, Date) VALUES ('75', 'Ladders', '12/13/2026')");
  Answer(w, "A");  // wrong
  w.cmdExit().Push();
  EXPECT_EQ(History(), "Ladders:75 Pumps:0");
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "0");
  EXPECT_EQ(LastSession(), "Pumps|3|33");
}

// An answer counts once per session: a list loaded again under the session's
// key keeps the marks of the questions answered, wherever they now stand.
TEST_F(SessionOwner, AListLoadedAgainUnderTheSessionsKeyCountsNoAnswerTwice) {
  struct Road {
    const char* name;
    std::function<void(Main&)> run;
  };
  const Road roads[] = {
      {"the chapter chosen again", [](Main& w) { w.cmb1().SetListIndex(1); }},
      {"Order Questions", [](Main& w) { w._QuestionsOrderQuestions_Action(); }},
      {"Ramdomize Questions", [](Main& w) { w._QuestionsRamdomizeQuestions_Action(); }},
      {"Reset To Display Both Levels", [](Main& w) { w._QuestionsResetToDisplayBothLevels_Action(); }},
      {"Level 2", [](Main& w) { w._QuestionsDisplayLevel2QuestionsOnly_Action(); }},
      {"the missed questions", [](Main& w) {
         w._QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
       }},
      {"the Elephant memory", [](Main& w) {
         w._QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
       }},
      {"a random test of the whole chapter", [](Main& w) {
         w.txtInput().SetText("5");
         w.CallRandomChapter();
       }},
      {"a search that finds it", [](Main& w) {
         w.txtInput().SetText("impeller");
         platform::EventArgs key;
         key.key = "\r";
         w.txtInput().Fire("KeyDown", key);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    auto& w = Open("Pumps", kBypass);
    ASSERT_EQ(w.cmb1().List(1), "Pumps");
    auto toQuestion4 = [&w] {
      w.cmdFirst().Push();
      for (int i = 0; i < 5 && w.txtCall().Text() != "4"; ++i) w.cmdNext().Push();
      ASSERT_EQ(w.txtCall().Text(), "4");
    };
    toQuestion4();
    w.optA().SetValue(true);  // wrong: it stays missed and in the Elephant memory
    ASSERT_EQ(w.txtCount1().Text(), "1");
    road.run(w);
    ASSERT_EQ(drill_test::QuestionWindowOpen(), true);
    toQuestion4();
    EXPECT_EQ(w.lblX().Text(), "X");
    w.optA().SetValue(true);
    EXPECT_EQ(w.txtCount1().Text() + "/" + w.txtIncorrect().Text(), "1/1");
    w.Close();
    platform::DoEvents();
  }
}

// A session over the whole bank shares its minutes among the chapters
// answered, in proportion to their answers, by the largest remainders: they
// add up to the session's whole minutes, however many chapters share them.
TEST_F(SessionOwner, AWholeBankSessionsMinutesAddUp) {
  struct Case {
    int chapters;
    int seconds;
    int minutes;  // the session's whole minutes
  };
  const Case cases[] = {{3, 5 * 60 + 59, 5}, {40, 30 * 60, 30}, {7, 61 * 60, 61}, {2, 59, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapters) + " chapters, " + std::to_string(c.seconds) + " s");
    std::string sql = "DELETE FROM Questions; DELETE FROM Chapters;";
    for (int i = 1; i <= c.chapters; ++i) {
      const std::string n = std::to_string(i);
      sql += "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, X, Snoop, Remember) "
             "VALUES ('" + n + "', 'Question " + n + "', 'A', '1', 'a', 'b', 'c', 'd', 'C" + n + "', '" + n +
             "', '', '', 'R');"
             "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('" + n + "', 'C" + n +
             "', 'E', '0', '50');";
    }
    docs.Exec(sql);
    auto& w = Open("All", kTurbo);
    for (int i = 1; i <= c.chapters; ++i) {
      w.optA().SetValue(true);
      platform::DoEvents();
    }
    ASSERT_EQ(w.txtCount1().Text(), std::to_string(c.chapters));
    testing_support::F().clock.micros += int64_t(c.seconds) * 1'000'000;
    w.cmdExit().Push();
    int added = 0, least = 1 << 30, most = 0;
    for (int i = 1; i <= c.chapters; ++i) {
      const int m = std::stoi(docs.Value("SELECT CAST(Hours AS INTEGER) * 60 + CAST(Minutes AS INTEGER) - 50 FROM "
                                         "Chapters WHERE Chapter = 'C" + std::to_string(i) + "'"));
      added += m;
      least = std::min(least, m);
      most = std::max(most, m);
    }
    EXPECT_EQ(added, c.minutes);
    EXPECT_LE(most - least, 1);  // one answer each: equal shares, give or take a minute
    platform::DoEvents();
  }
}

// A window that was never shown holds no session: its answers count nothing
// and closing it stores nothing.
TEST_F(SessionOwner, AHiddenWindowHoldsNoSession) {
  docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  auto& hub = ui::frmContents();
  hub.txtK().SetText("Pumps");
  hub.txtChapter().SetText("Pumps");
  auto& w = ui::frmMain();
  ASSERT_FALSE(w.Visible());
  const std::string before = LastSession() + Chapters();
  w.optC().SetValue(true);
  EXPECT_EQ(w.txtCount1().Text(), "0");
  testing_support::F().clock.micros += 10 * kMinute;
  EXPECT_EQ(w.txtTimer2().Text(), "00:00");
  w.Close();
  EXPECT_EQ(LastSession() + Chapters(), before);
  EXPECT_EQ(History(), "");
}

}  // namespace
}  // namespace drill_test
