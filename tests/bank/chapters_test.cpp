// The chapter operations of the bank on their own, without a window: what
// each writes, what each refuses, and a refusal of the bank given back as a
// value, told by no one here.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "bank/chapters.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace {

using testing_support::TempDocuments;

// Each table that names a chapter, one line each: what an operation may
// change, and what it must leave (a review titled like a chapter, a term's
// chapter).
std::map<std::string, std::string> Tables(const TempDocuments& bank) {
  const std::pair<const char*, const char*> dumps[] = {
      {"Questions", "SELECT group_concat(ID || ':' || Chapter, ' ') FROM Questions"},
      {"Chapters",
       "SELECT group_concat(Chapter || ':' || Line || ':' || Hours || ':' || Minutes, ' ') FROM Chapters"},
      {"Remember", "SELECT group_concat(Chapter || ':' || Score, ' ') FROM Remember"},
      {"Settings1", "SELECT Chapter || ':' || Score FROM Settings1"},
      {"Clone", "SELECT group_concat(Bookmark || ':' || Chapter, ' ') FROM Clone"},
      {"Recall", "SELECT group_concat(Chapter, ' ') FROM Recall"},
      {"Terms", "SELECT group_concat(chapter, ' ') FROM Terms"},
  };
  std::map<std::string, std::string> out;
  for (auto [table, sql] : dumps) out[table] = bank.Value(sql);
  return out;
}

using bank::chapters::Outcome;
using Operation = std::function<bank::chapters::Result(const platform::ConnectionPtr&)>;

struct OperationCase {
  const char* name;
  Operation run;
  Outcome outcome;
  const char* written;  // the name the result gives
  int questions;
  std::map<std::string, std::string> changed;  // the tables that change, as they end
};

const char* const kPumpsQuestions = "1:Pumps 2:Officer's Duties 3:Pumps 4:Ladders 5:Pumps 6:OFFICER'S DUTIES";

// Every table that names a chapter follows a rename (the saved lists and the
// last session too); a merge moves questions only; a copy adds questions
// only; a delete takes the chapter, its questions and its history. A refusal
// changes nothing.
TEST(ChapterOperations, EachWritesEveryTableThatNamesTheChapterAndNoOther) {
  namespace chapters = bank::chapters;
  const OperationCase cases[] = {
      {"rename", [](auto& db) { return chapters::RenameChapter(db, "Pumps", " Hose "); }, Outcome::Done, "Hose", 3,
       {{"Questions", "1:Hose 2:Officer's Duties 3:Hose 4:Ladders 5:Hose 6:OFFICER'S DUTIES"},
        {"Chapters", "Hose:60:1:50 Officer's Duties:75:2:5 Ladders:E:: Empty:E::"},
        {"Remember", "Hose:80 Officer's Duties:70 officer's duties:65 Ladders:90"},
        {"Settings1", "Hose:50"},
        {"Clone", "1:Hose 1:Hose 2:Ladders"}}},
      {"merge", [](auto& db) { return chapters::MergeChapter(db, "Pumps", "ladders "); }, Outcome::Done, "ladders", 3,
       {{"Questions", "1:ladders 2:Officer's Duties 3:ladders 4:Ladders 5:ladders 6:OFFICER'S DUTIES"}}},
      {"copy", [](auto& db) { return chapters::CopyChapter(db, "Pumps", "Ladders"); }, Outcome::Done, "Ladders", 3,
       {{"Questions", std::string(kPumpsQuestions) + " 7:Ladders 8:Ladders 9:Ladders"}}},
      {"delete", [](auto& db) { return chapters::DeleteChapter(db, "officer's duties"); }, Outcome::Done,
       "officer's duties", 2,
       {{"Questions", "1:Pumps 3:Pumps 4:Ladders 5:Pumps"},
        {"Chapters", "Pumps:60:1:50 Ladders:E:: Empty:E::"},
        {"Remember", "Pumps:80 Ladders:90"}}},
      {"delete of the last session's chapter",
       [](auto& db) { return chapters::DeleteChapter(db, "Pumps"); }, Outcome::Done, "Pumps", 3,
       {{"Questions", "2:Officer's Duties 4:Ladders 6:OFFICER'S DUTIES"},
        {"Chapters", "Officer's Duties:75:2:5 Ladders:E:: Empty:E::"},
        {"Remember", "Officer's Duties:70 officer's duties:65 Ladders:90"}}},
      // A bank made elsewhere may hold a chapter's row at 0 or below.
      {"delete of a chapter row at rowid 0, found by its name",
       [](auto& db) {
         db->SQLExecute("UPDATE Chapters SET rowid = 0 WHERE Chapter = 'Ladders'");
         return chapters::DeleteChapter(db, "Ladders");
       },
       Outcome::Done, "Ladders", 1,
       {{"Questions", "1:Pumps 2:Officer's Duties 3:Pumps 5:Pumps 6:OFFICER'S DUTIES"},
        {"Chapters", "Pumps:60:1:50 Officer's Duties:75:2:5 Empty:E::"},
        {"Remember", "Pumps:80 Officer's Duties:70 officer's duties:65"}}},
      {"delete of a chapter row at a negative rowid, given",
       [](auto& db) {
         db->SQLExecute("UPDATE Chapters SET rowid = -7 WHERE Chapter = 'Ladders'");
         return chapters::DeleteChapter(db, "Ladders", -7);
       },
       Outcome::Done, "Ladders", 1,
       {{"Questions", "1:Pumps 2:Officer's Duties 3:Pumps 5:Pumps 6:OFFICER'S DUTIES"},
        {"Chapters", "Pumps:60:1:50 Officer's Duties:75:2:5 Empty:E::"},
        {"Remember", "Pumps:80 Officer's Duties:70 officer's duties:65"}}},
      {"rename to a name taken", [](auto& db) { return chapters::RenameChapter(db, "Pumps", " ladders"); },
       Outcome::Taken, "Ladders", 0, {}},
      {"rename to its own name in capitals", [](auto& db) { return chapters::RenameChapter(db, "Pumps", "PUMPS"); },
       Outcome::Taken, "Pumps", 0, {}},
      {"rename of no chapter", [](auto& db) { return chapters::RenameChapter(db, "Hoses", "Hose"); },
       Outcome::NoChapter, "", 0, {}},
      {"rename to blanks", [](auto& db) { return chapters::RenameChapter(db, "Pumps", "  "); }, Outcome::NoName, "",
       0, {}},
      {"merge into no chapter", [](auto& db) { return chapters::MergeChapter(db, "Pumps", "Hose"); },
       Outcome::NoChapter, "", 0, {}},
      {"copy to no name", [](auto& db) { return chapters::CopyChapter(db, "Pumps", ""); }, Outcome::NoName, "", 0,
       {}},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDocuments bank("editing");
    bank.Exec(
        "INSERT INTO Clone (Bookmark, Chapter, Question) VALUES ('1', 'Pumps', 'a'), ('1', 'PUMPS', 'b'), "
        "('2', 'Ladders', 'c');"
        "INSERT INTO Recall (ID, Chapter, Count, Time) VALUES ('2', 'Pumps', '', '');"
        "INSERT INTO Terms (ID, terms, def, chapter) VALUES ('1', 'intake', 'where water enters', 'Pumps');");
    const std::map<std::string, std::string> before = Tables(bank);
    ASSERT_EQ(before.at("Questions"), kPumpsQuestions);
    bank::chapters::Result result;
    {
      platform::ConnectionPtr db = bank.Connect();
      ASSERT_TRUE(db);
      result = c.run(db);
    }
    EXPECT_EQ(int(result.outcome), int(c.outcome));
    EXPECT_EQ(result.name, c.written);
    EXPECT_EQ(result.questions, c.questions);
    const std::map<std::string, std::string> after = Tables(bank);
    for (const auto& [table, was] : before) {
      auto changed = c.changed.find(table);
      EXPECT_EQ(after.at(table), changed == c.changed.end() ? was : changed->second) << table;
    }
  }
}

// A write the bank refuses leaves every table as it was, and the questions'
// memory with them; the operation says Failed, and why, as the connection
// said it when it failed. Nothing is told: telling it is the window's part.
TEST(ChapterOperations, ARefusedOperationChangesNothingAndSaysWhy) {
  namespace chapters = bank::chapters;
  const Operation operations[] = {
      [](auto& db) { return chapters::AddChapter(db, "Hose"); },
      [](auto& db) { return chapters::RenameChapter(db, "Pumps", "Hose"); },
      [](auto& db) { return chapters::MergeChapter(db, "Pumps", "Ladders"); },
      [](auto& db) { return chapters::CopyChapter(db, "Pumps", "Ladders"); },
      [](auto& db) { return chapters::DeleteChapter(db, "Pumps"); },
      [](auto& db) { return chapters::ClearQuestionMemory(db, "All"); },
      [](auto& db) { return chapters::ClearChapterMemory(db, "Pumps"); },
      [](auto& db) { return chapters::ClearSnoopMemory(db); },
      [](auto& db) { return chapters::ClearElephantMemory(db, "Pumps"); },
      [](auto& db) { return chapters::ClearQuestionMemoryAndHighScores(db); },
      [](auto& db) { return chapters::EraseHistory(db); },
      [](auto& db) { return chapters::ClearChapterHistory(db, "Pumps"); },
  };
  TempDocuments bank("editing");
  auto tables = [&bank] {
    std::map<std::string, std::string> out = Tables(bank);
    out["memory"] = bank.Value(
        "SELECT group_concat(ID || ':' || X || ':' || Remember || ':' || Snoop || ':' || Elephant, ' ') FROM Questions");
    return out;
  };
  const std::map<std::string, std::string> before = tables();
  ASSERT_EQ(before.at("memory").substr(0, 9), "1:X:X:B:X") << "a memory each reset would empty";
  for (size_t i = 0; i < std::size(operations); ++i) {
    SCOPED_TRACE("operation " + std::to_string(i));
    chapters::Result result;
    {
      testing_support::ReadOnlyConnections readOnly;
      platform::ConnectionPtr db = bank.Connect();
      result = operations[i](db);
    }
    EXPECT_EQ(int(result.outcome), int(Outcome::Failed));
    EXPECT_EQ(result.refusal.failure, platform::Connection::Failure::ReadOnly);
    EXPECT_TRUE(result.refusal.open);
    EXPECT_EQ(tables(), before);
  }
  const chapters::Result none = chapters::RenameChapter(nullptr, "Pumps", "Hose");
  EXPECT_EQ(int(none.outcome), int(Outcome::Failed));
  EXPECT_FALSE(none.refusal.open);
  EXPECT_TRUE(testing_support::F().messages.shown.empty());
}

}  // namespace
