// A chapter's sessions and their figures without the window: the figures of
// sessions given in order, and the sessions read from the "history" fixture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/score_history.h"
#include "support/bank.h"

namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<int64_t>;

// The sessions' scores as stored, the oldest first.
bank::history::ChapterSessions SessionsScoring(const Strings& scores) {
  bank::history::ChapterSessions s;
  for (auto it = scores.rbegin(); it != scores.rend(); ++it) s.AddOlder("Chapter", "04/01/2026", *it);
  return s;
}

struct FiguresCase {
  Strings scores;  // oldest first
  // Sessions, low, average of all, of the last 10, of the last 5, the five bands.
  Numbers expected;
  const char* why;
};

const FiguresCase kCases[] = {
    {{"49", "50", "69", "70", "79", "80", "99", "100"}, {8, 49, 74, 74, 85, 1, 2, 2, 2, 1},
     "band edges; 596/8 and 428/5 lose their fractions"},
    {{"60", "70", "85"}, {3, 60, 71, 71, 71, 0, 1, 1, 1, 0}, "215/3 is 71, not 72"},
    {{"", "90"}, {2, 0, 45, 90, 90, 1, 0, 0, 1, 0}, "a blank score counts 0 over all, and ends the recent walks"},
    {{"90", ""}, {2, 0, 45, 0, 0, 1, 0, 0, 1, 0}, "a blank newest session leaves nothing to average"},
    {{"-5", "120", "75"}, {3, 0, 65, 65, 65, 1, 0, 1, 0, 0}, "a negative score reads 0; one above 100 is in no band"},
    {{"5000000000000000000", "1e19", "90"}, {3, 90, 666666696, 666666696, 666666696, 0, 0, 0, 1, 0},
     "outsized scores read as the largest stored number, without overflow"},
    {{"0", "0", "100", "100", "100", "100", "100", "50", "50", "50", "50", "50"}, {12, 0, 62, 75, 50, 2, 5, 0, 0, 5},
     "the recent averages stop at the ten newest; the others take all twelve"},
    {{}, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0}, "no session: nothing averaged, the low score stays 100"},
};

TEST(SessionFigures, EachFigureOfAChaptersSessions) {
  for (const FiguresCase& c : kCases) {
    SCOPED_TRACE(c.why);
    const bank::history::ChapterFigures f = bank::history::FiguresOf(SessionsScoring(c.scores));
    Numbers got = {f.sessions, f.low, f.average, f.last10, f.last5};
    got.insert(got.end(), f.bands.begin(), f.bands.end());
    EXPECT_EQ(got, c.expected);
  }
}

struct SessionsCase {
  const char* chapter;
  size_t count;
  Strings newestChapters, newestScores;  // the newest first
  const char* firstDate;
};

// Matched in any case, the newest last in the table; a chapter listed with
// sessions under another spelling, one without a chapter row, one unknown.
const SessionsCase kSessions[] = {
    {"hose", 3, {"Hose", "HOSE", "Hose"}, {"90", "85", "70"}, "01/05/2026"},
    {"Officer's Duties", 3, {"Officer's Duties", "officer's duties", "Officer's Duties"}, {"85", "70", "60"},
     "01/07/2026"},
    {"Ventilation", 12, Strings(10, "Ventilation"), {"65", "75", "85", "95", "100", "100", "90", "80", "70", "60"},
     "02/01/2026"},
    {"Pumps", 1, {"Pumps"}, {"99"}, "03/01/2026"},
    {"Rescue", 0, {}, {}, ""},
};

TEST(SessionFigures, AChaptersSessionsAreReadAloneOrWithEveryChapterAlike) {
  testing_support::TempDocuments docs("history");
  platform::ConnectionPtr db = docs.Connect();
  ASSERT_TRUE(db);
  // Read alone first; then, once every chapter's are kept, taken from those;
  // then alone again once another program made an index that holds the
  // sessions in another order (the newest are the last in table order).
  for (int pass = 0; pass < 3; ++pass) {
    const bool every = pass == 1;
    if (every) {
      ASSERT_TRUE(bank::history::SessionsOfEveryChapter(*db));
    }
    if (pass == 2) docs.Exec("CREATE INDEX OtherSessions ON Remember (UPPER(Chapter), Score DESC)");
    for (const SessionsCase& c : kSessions) {
      SCOPED_TRACE(std::string(c.chapter) + (every ? " with every chapter" : " alone"));
      const auto s = bank::history::SessionsOf(*db, c.chapter);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->Count(), c.count);
      Strings chapters, scores;
      for (const bank::history::Session& session : s->newest) {
        chapters.push_back(session.chapter);
        scores.push_back(session.score);
      }
      EXPECT_EQ(chapters, c.newestChapters);
      EXPECT_EQ(scores, c.newestScores);
      EXPECT_EQ(s->firstDate, c.firstDate);
    }
  }
  // A session stored since is read with them.
  docs.Exec("INSERT INTO Remember (Score, Chapter, Date) VALUES ('50', 'Rescue', '05/01/2026')");
  EXPECT_EQ(bank::history::SessionsOf(*db, "Rescue")->Count(), 1u);
}

}  // namespace
