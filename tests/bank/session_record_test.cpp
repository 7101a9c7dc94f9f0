// The session's rules on their own, without a window: what its end stores
// (the last session, the score history, the high score and the study time),
// when a score becomes the chapter's high score, and a refused end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/session_record.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace {

using testing_support::TempDocuments;

class SessionRules : public ::testing::Test {
 protected:
  TempDocuments docs{"drill"};

  std::string LastSession() const {
    return docs.Value("SELECT Chapter || '|' || Correct || '|' || Incorrect || '|' || Count || '|' || Score || '|' || "
                      "balloon || '|' || Total FROM Settings1");
  }
  std::string History() const {
    return docs.Value("SELECT ifnull(group_concat(Chapter || ':' || Score, ' '), '') FROM Remember");
  }
  std::string Chapters() const {
    return docs.Value("SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') FROM Chapters");
  }
  void Reset() {
    docs.Exec("DELETE FROM Remember");
    docs.Exec("UPDATE Settings1 SET Chapter = 'Pumps', Correct = '1', Incorrect = '1', Count = '2', Score = '50', "
              "balloon = '01:00', Total = '3'");
    docs.Exec("UPDATE Chapters SET Line = 'E', Hours = '', Minutes = ''");
    docs.Exec("UPDATE Chapters SET Line = '60', Hours = '1', Minutes = '50' WHERE Chapter = 'Pumps'");
  }
};

// One answer as the session counts it: the question's ID, its chapter, and
// whether it was right.
struct Given {
  const char* id;
  const char* chapter;
  bool right;
};

// The stopwatch as the window reads it after so many seconds: "mm:ss".
std::string Stopwatch(int seconds) {
  auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(seconds / 60) + ":" + two(seconds % 60);
}

struct EndCase {
  const char* name;
  const char* key;
  std::vector<Given> answers;
  int seconds;
  const char *lastSession, *history, *chapters;
  // What the end says it stored: the score ("!" a new high score) or "-"
  // when nothing was scored, then the minutes credited.
  const char* returned;
};

std::string Said(const bank::StoredSession& s) {
  return (s.scored ? std::to_string(s.score) + (s.newHighScore ? "!" : "") : std::string("-")) + " " +
         std::to_string(s.minutes);
}

// The stored last session is "Pumps|1|1|2|50|01:00|3"; the window showed
// question 7, and its stopwatch read the session's own time.
TEST_F(SessionRules, WhatTheEndStores) {
  const EndCase cases[] = {
      {"nothing answered: the results stay, the minutes go to the chapter", "Pumps", {}, 5 * 60,
       "Pumps|1|1|2|50|01:00|3", "", "Pumps:60:1:55 Ladders:E:: Empty Chapter:E::", "- 5"},
      {"a lower score leaves the high score; 61 minutes carry an hour", "Pumps",
       {{"1", "Pumps", true}, {"2", "Pumps", false}}, 11 * 60 + 59,
       "Pumps|1|1|2|50|11:59|7", "Pumps:50", "Pumps:60:2:1 Ladders:E:: Empty Chapter:E::", "50 11"},
      {"exactly 60 minutes stay 60; a better score replaces the high score", "Pumps",
       {{"1", "Pumps", true}, {"2", "Pumps", true}}, 10 * 60,
       "Pumps|2|0|2|100|10:00|7", "Pumps:100", "Pumps:100:1:60 Ladders:E:: Empty Chapter:E::", "100! 10"},
      {"a first session scored 0 replaces \"E\"; seconds under a minute count nothing", "Ladders",
       {{"4", "Ladders", false}}, 59, "Ladders|0|1|1|0|00:59|7", "Ladders:0",
       "Pumps:60:1:50 Ladders:0:: Empty Chapter:E::", "0! 0"},
      {"an answer given twice counts twice; 66.6 is 66", "Pumps",
       {{"1", "Pumps", true}, {"1", "Pumps", true}, {"2", "Pumps", false}}, 0,
       "Pumps|2|1|3|66|00:00|7", "Pumps:66", "Pumps:66:1:50 Ladders:E:: Empty Chapter:E::", "66! 0"},
      {"the whole bank: no high score, the minutes shared by the answers", "All",
       {{"1", "Pumps", true}, {"2", "Pumps", true}, {"4", "Ladders", false}}, 30 * 60,
       "All|2|1|3|66|30:00|7", "All:66", "Pumps:60:2:10 Ladders:E:0:10 Empty Chapter:E::", "66 30"},
      {"the whole bank: a chapter gone meanwhile takes no share", "All",
       {{"1", "Pumps", true}, {"#2", "Gone", true}}, 9 * 60,
       "All|2|0|2|100|09:00|7", "All:100", "Pumps:60:1:59 Ladders:E:: Empty Chapter:E::", "100 9"},
      {"the whole bank with nothing answered: nothing at all", "All", {}, 30 * 60,
       "Pumps|1|1|2|50|01:00|3", "", "Pumps:60:1:50 Ladders:E:: Empty Chapter:E::", "- 30"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    bank::EndedSession e{.key = c.key, .seconds = c.seconds, .shown = " 7 "};
    for (const Given& a : c.answers) {
      bank::SessionAnswers& given = e.answered[a.id];
      given.chapter = a.chapter;
      ++(a.right ? given.right : given.wrong);
    }
    e.stopwatch = Stopwatch(c.seconds);
    bank::StoredSession stored;
    ASSERT_FALSE(bank::StoreSession(docs.Connect(), e, stored));
    EXPECT_TRUE(stored.ok);
    EXPECT_EQ(Said(stored), c.returned);
    EXPECT_EQ(LastSession(), c.lastSession);
    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(Chapters(), c.chapters);
  }
}

// The high score is the best score a session of the chapter reached, compared
// as a number; "E" and empty are no result, which any score beats, 0 included;
// other text counts 0; an equal score is not a better one. A continued
// session's earlier answers are scored in their own session's row already.
TEST_F(SessionRules, WhenAScoreBecomesTheHighScore) {
  const struct {
    const char* stored;
    int right, wrong;
    bool continued;  // from a stored session of 3 right, 0 wrong
    const char* line;
  } cases[] = {
      {"60", 2, 1, false, "66"}, {"66", 2, 1, false, "66"},  {"80", 1, 1, false, "80"}, {"E", 0, 1, false, "0"},
      {"", 0, 1, false, "0"},    {" 50 ", 1, 1, false, " 50 "}, {"abc", 1, 1, false, "50"}, {"E", 0, 0, false, "E"},
      {"60", 1, 1, true, "60"},  {"40", 1, 1, true, "50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored '") + c.stored + "', " + std::to_string(c.right) + " right, " +
                 std::to_string(c.wrong) + " wrong" + (c.continued ? ", continued" : ""));
    Reset();
    docs.Exec(std::string("UPDATE Chapters SET Line = '") + c.stored + "' WHERE Chapter = 'Pumps'");
    bank::EndedSession e{.key = "Pumps"};
    if (c.continued) e.baseRight = 3;
    for (int i = 0; i < c.right; ++i) e.answered[std::to_string(i)] = {"Pumps", 1, 0};
    for (int i = 0; i < c.wrong; ++i) e.answered[std::to_string(100 + i)] = {"Pumps", 0, 1};
    bank::StoredSession stored;
    ASSERT_FALSE(bank::StoreSession(docs.Connect(), e, stored));
    EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), c.line);
  }
}

// A bank that refuses the end keeps every row as it was, and the end says
// why as a value: the window that ended the session tells it.
TEST_F(SessionRules, ARefusedEndStoresNothingAndSaysWhy) {
  Reset();
  const std::string before = LastSession() + History() + Chapters();
  bank::EndedSession e{.key = "Pumps", .seconds = 3 * 60};
  e.answered["1"] = {"Pumps", 1, 0};
  bank::StoredSession stored;
  std::optional<bank::Refusal> refused;
  {
    testing_support::ReadOnlyConnections readOnly;
    refused = bank::StoreSession(docs.Connect(), e, stored);
  }
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->failure, platform::Connection::Failure::ReadOnly);
  EXPECT_TRUE(refused->open);
  EXPECT_EQ(LastSession() + History() + Chapters(), before);
  EXPECT_TRUE(testing_support::F().messages.shown.empty());
  EXPECT_FALSE(bank::StoreSession(nullptr, e, stored)->open);
}

// A trigger of another program that drops one of the end's writes without an
// error: the end is refused as a whole, as one the trigger aborted would be,
// and nothing of it is left in the bank.
TEST_F(SessionRules, AnEndWhoseWriteChangedNoRowIsRefused) {
  const char* triggers[] = {
      "CREATE TRIGGER keep BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(IGNORE); END",
      "CREATE TRIGGER keep BEFORE INSERT ON Remember BEGIN SELECT RAISE(IGNORE); END",
  };
  for (const char* trigger : triggers) {
    SCOPED_TRACE(trigger);
    Reset();
    docs.Exec(trigger);
    const std::string before = LastSession() + History() + Chapters();
    bank::EndedSession e{.key = "Pumps", .seconds = 3 * 60};
    e.answered["1"] = {"Pumps", 1, 0};
    bank::StoredSession stored;
    const std::optional<bank::Refusal> refused = bank::StoreSession(docs.Connect(), e, stored);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->open);
    EXPECT_EQ(LastSession() + History() + Chapters(), before);
    docs.Exec("DROP TRIGGER keep");
  }
}

}  // namespace
