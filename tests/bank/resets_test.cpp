// The bank's resets and clears that the question window and the score
// history run through their rows of the chapter operations: each writes its
// own columns of its own scope in one transaction, and nothing else.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "bank/chapters.h"
#include "support/bank.h"

namespace {

using bank::chapters::Outcome;
using testing_support::TempDocuments;

// What a reset may change, one line each: the memory columns question by
// question in table order ("-" for empty), the chapters' high scores, the
// score history's chapters, and a saved list's memory columns.
std::map<std::string, std::string> Memories(const TempDocuments& bank) {
  auto column = [](const char* name) {
    return std::string("SELECT group_concat(CASE ") + name + " WHEN '' THEN '-' ELSE " + name +
           " END, '') FROM (SELECT * FROM Questions ORDER BY rowid)";
  };
  const std::pair<std::string, std::string> dumps[] = {
      {"X", column("X")},
      {"Elephant", column("Elephant")},
      {"Snoop", column("Snoop")},
      {"Remember", column("Remember")},
      {"E", column("E")},
      {"Line", "SELECT group_concat(Line, ',') FROM (SELECT Line FROM Chapters ORDER BY rowid)"},
      {"History", "SELECT group_concat(Chapter, ',') FROM (SELECT Chapter FROM Remember ORDER BY rowid)"},
      {"Clone", "SELECT X || Elephant || Snoop || Remember || E FROM Clone"},
  };
  std::map<std::string, std::string> out;
  for (const auto& [name, sql] : dumps) out[name] = bank.Value(sql);
  return out;
}

struct ResetCase {
  const char* name;
  std::function<bank::chapters::Result(const platform::ConnectionPtr&)> run;
  Outcome outcome;
  int count;                                   // the questions or sessions it reset
  std::map<std::string, std::string> changed;  // what changes, as it ends
  const char* refusal = nullptr;               // a trigger that refuses a write halfway
};

// Questions 1, 3 and 5 are Pumps; 2 and 6 Officer's Duties in two cases; 4
// Ladders. Hose has sessions but no chapter row.
TEST(Resets, EachWritesItsColumnsOfItsScopeAndNothingElse) {
  namespace chapters = bank::chapters;
  const ResetCase cases[] = {
      {"Snoop", [](auto& db) { return chapters::ClearSnoopMemory(db); }, Outcome::Done, 6, {{"Snoop", "------"}}},
      {"Elephant of the bank", [](auto& db) { return chapters::ClearElephantMemory(db, " ALL "); }, Outcome::Done, 6,
       {{"Elephant", "------"}}},
      {"Elephant of a chapter", [](auto& db) { return chapters::ClearElephantMemory(db, "officer's duties"); },
       Outcome::Done, 2, {{"Elephant", "X-XXX-"}}},
      {"question memory of the bank", [](auto& db) { return chapters::ClearQuestionMemory(db, "All"); },
       Outcome::Done, 6, {{"X", "------"}, {"Remember", "RRRRRR"}}},
      {"question memory of a chapter", [](auto& db) { return chapters::ClearQuestionMemory(db, "PUMPS"); },
       Outcome::Done, 3, {{"X", "-X-X-X"}, {"Remember", "RXRXRX"}}},
      {"question memory and high scores",
       [](auto& db) { return chapters::ClearQuestionMemoryAndHighScores(db); }, Outcome::Done, 6,
       {{"X", "------"}, {"Remember", "RRRRRR"}, {"Line", ",,,,"}}},
      {"the whole history", [](auto& db) { return chapters::EraseHistory(db); }, Outcome::Done, 5,
       {{"History", ""}, {"Line", "E,E,E,E,E"}}},
      {"a chapter's history, its first row marked",
       [](auto& db) { return chapters::ClearChapterHistory(db, "OFFICER'S DUTIES"); }, Outcome::Done, 2,
       {{"History", "Pumps,Ladders,Hose"}, {"Line", "60,E,E,E,75"}}},
      {"the history of a chapter without a row", [](auto& db) { return chapters::ClearChapterHistory(db, "hose"); },
       Outcome::Done, 1, {{"History", "Pumps,Officer's Duties,officer's duties,Ladders"}}},
      // A write refused after others: none of them stays.
      {"question memory and high scores, the scores refused",
       [](auto& db) { return chapters::ClearQuestionMemoryAndHighScores(db); }, Outcome::Failed, 0, {},
       "BEFORE UPDATE ON Chapters"},
      {"the whole history, the marks refused", [](auto& db) { return chapters::EraseHistory(db); }, Outcome::Failed,
       0, {}, "BEFORE UPDATE ON Chapters"},
      {"a chapter's history, its sessions refused",
       [](auto& db) { return chapters::ClearChapterHistory(db, "Pumps"); }, Outcome::Failed, 0, {},
       "BEFORE DELETE ON Remember"},
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDocuments bank("editing");
    bank.Exec(
        "UPDATE Questions SET X = 'X', Elephant = 'X', Snoop = 'A', Remember = 'X', E = 'X';"
        "INSERT INTO Chapters (ID, Chapter, Line) VALUES ('5', 'officer''s duties', '75');"
        "INSERT INTO Remember (Score, Chapter, Date) VALUES ('55', 'Hose', '12/5/2026');"
        "INSERT INTO Clone (Bookmark, Chapter, Question, X, Elephant, Snoop, Remember, E) "
        "VALUES ('1', 'Pumps', 'q', 'X', 'X', 'A', 'X', 'X');");
    if (c.refusal)
      bank.Exec(std::string("CREATE TRIGGER refuse ") + c.refusal + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::map<std::string, std::string> before = Memories(bank);
    ASSERT_EQ(before.at("Line"), "60,75,E,E,75");
    bank::chapters::Result result;
    {
      platform::ConnectionPtr db = bank.Connect();
      result = c.run(db);
    }
    EXPECT_EQ(int(result.outcome), int(c.outcome));
    if (c.outcome == Outcome::Done) {
      EXPECT_EQ(result.questions, c.count);
    }
    const std::map<std::string, std::string> after = Memories(bank);
    for (const auto& [what, was] : before) {
      auto changed = c.changed.find(what);
      EXPECT_EQ(after.at(what), changed == c.changed.end() ? was : changed->second) << what;
    }
  }
}

}  // namespace
