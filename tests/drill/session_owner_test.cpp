// What the end of a drill session stores, and to which chapter: the
// last-session row, the score-history row, the high score and the study
// time, once per session and all together.

#include "drill_support.h"
#include "platform/application.h"

namespace drill_test {
namespace {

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

// A resumed session goes on with the stored counts, and the score history
// holds it once, with its final score.
TEST_F(SessionOwner, AResumedSessionIsCountedOnceInTheHistory) {
  auto& w = Open("Pumps", kBypass);
  Answer(w, "C");
  w.cmdExit().Push();
  ASSERT_EQ(History(), "Pumps:100");
  platform::DoEvents();

  auto& again = Open("Pumps", kBypass);
  testing_support::F().messages.Answer(true);
  again.cmdResume2().Push();
  EXPECT_EQ(again.txtCount1().Text() + again.txtCorrect().Text() + again.txtIncorrect().Text(), "110");
  Answer(again, "A");  // wrong
  again.cmdExit().Push();
  EXPECT_EQ(LastSession(), "Pumps|2|50");
  EXPECT_EQ(History(), "Pumps:50");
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
