// Each session stores its own duration: the stopwatch starts at 00:00 with
// every session, on every road that starts one in a window already open, and
// what it reads at the end is stored beside the session's own start. A drill
// that goes on under its key (a filter, a random test of the chapter) is the
// same session, and its watch runs on.

#include <functional>

#include "drill_support.h"
#include "question_window/session.h"
#include "support/session_window.h"

namespace drill_test {
namespace {

using testing_support::AdvanceClock;
using testing_support::FakeSessionWindow;
using ui::drill::Session;

// The fake clock stands at 1:05:09 PM when the first session starts; each
// road is taken ten minutes later (1:15:09 PM), and the end two after it.
std::string Stored(const TempDocuments& docs) {
  return docs.Value("SELECT Chapter || '|' || balloon || '|' || Time1 || '|' || Correct FROM Settings1");
}

// The session on its own, in a fake window: ten minutes of a Pumps session,
// then a road, then two minutes and the end.
struct SessionRoad {
  const char* name;
  std::function<void(Session&, FakeSessionWindow&)> take;
  const char* stored;  // Chapter|balloon|Time1|Correct
  int sessions;        // how many the window saw start
};

TEST_F(Drill, EachSessionStartsItsOwnStopwatch) {
  const SessionRoad roads[] = {
      {"another chapter", [](Session& s, FakeSessionWindow& w) { s.Start("Ladders", w); },
       "Ladders|02:00|1:15:09 PM|1", 2},
      {"the whole bank", [](Session& s, FakeSessionWindow& w) { s.Start("ALL", w); }, "All|02:00|1:15:09 PM|1", 2},
      {"the same key goes on", [](Session& s, FakeSessionWindow& w) { s.Start("PUMPS", w); },
       "Pumps|12:00|1:05:09 PM|2", 1},
      {"a continuation of the stored session",
       [](Session& s, FakeSessionWindow& w) {
         s.Continue(w, [&]() -> std::optional<Session::Continuation> {
           s.Start("Pumps", w);
           return Session::Continuation{"Pumps", 1, 0, ""};
         });
       },
       "Pumps|02:00|1:15:09 PM|2", 2},
  };
  for (const SessionRoad& road : roads) {
    SCOPED_TRACE(road.name);
    F().clock.now = {2026, 12, 13, 13, 5, 9};
    Session& s = Session::Current();
    FakeSessionWindow w(docs.Connect());
    s.Start("Pumps", w);
    s.Count("1", "Pumps", true);
    AdvanceClock(10 * 60);
    road.take(s, w);
    s.Count("4", "Ladders", true);
    AdvanceClock(2 * 60);
    ASSERT_TRUE(s.End().ok);
    EXPECT_EQ(Stored(docs), road.stored);
    EXPECT_EQ(w.sessionsStarted, road.sessions);
  }
}

// The question window on the roads that start a session in it while it is
// open, and one that goes on.
struct WindowRoad {
  const char* name;
  std::function<void(class ui::frmMain&)> take;
  const char* stored;
};

TEST_F(Drill, TheStoredDurationIsTheSessionsOwnOnEveryRoad) {
  auto randomTest = [](std::vector<std::string> chosen) {
    return [chosen](class ui::frmMain& w) {
      w.RandomMultiple().Invoke();
      w.cmdClear().Push();
      for (const std::string& chapter : chosen) w.List12().AddRow(chapter);
      w.txtNum().SetText("1");
      w.cmdCreate().Push();
    };
  };
  const WindowRoad roads[] = {
      {"another chapter in the chapter list", [](class ui::frmMain& w) { w.cmb1().SetListIndex(2); },
       "Ladders|02:00|1:15:09 PM|1"},
      // The session stored when Resume is chosen goes on (the road's before,
      // on Ladders, with its right answer); the drill beside it is stored
      // first.
      {"Resume Test while the window is open",
       [](class ui::frmMain& w) {
         F().messages.Answer(true);
         w.cmdResume2().Push();
       },
       "Ladders|02:00|1:15:09 PM|2"},
      {"a random test of another chapter, chosen twice", randomTest({"Ladders", "ladders "}),
       "Ladders|02:00|1:15:09 PM|1"},
      // The question answered first is moved out of the draw, which could
      // otherwise give it again, answered already.
      {"a random test of the chapter drilled goes on",
       [this, randomTest](class ui::frmMain& w) {
         docs.Exec("UPDATE Questions SET Chapter = 'Ladders' WHERE Chapter = 'Pumps' AND QNUM = '1'");
         randomTest({"Pumps"})(w);
       },
       "Pumps|12:00|1:05:09 PM|2"},
  };
  for (const WindowRoad& road : roads) {
    SCOPED_TRACE(road.name);
    docs.Exec("DELETE FROM Remember");
    F().clock.now = {2026, 12, 13, 13, 5, 9};
    auto& w = Open("Pumps", kBypass);
    w.optC().SetValue(true);  // Pumps 1: right
    w.cmdNext().Push();
    Settle();
    AdvanceClock(10 * 60);
    road.take(w);
    // The question shown now, answered right.
    const std::string right = platform::UpperASCII(w.txtAnswer().Text());
    (right == "A" ? w.optA() : right == "B" ? w.optB() : right == "C" ? w.optC() : w.optD()).SetValue(true);
    AdvanceClock(2 * 60);
    w.cmdExit().Push();
    EXPECT_EQ(Stored(docs), road.stored);
    platform::DoEvents();
  }
}

}  // namespace
}  // namespace drill_test
