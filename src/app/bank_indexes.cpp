// The program's indexes that the bank lacks, built while the user does
// nothing (see bank_indexes.h).

#include "app/bank_indexes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/bank_file.h"
#include "app/bank_file_shared.h"
#include "app/bank_reports.h"
#include "app/hub.h"
#include "bank/indexes.h"
#include "platform/build_apart.h"
#include "platform/idle.h"
#include "platform/seams.h"
#include "platform/window.h"

namespace app {

using namespace bank_file;

namespace {

bool NameTaken(platform::Connection& db, const std::string& name) {
  auto rs = db.SQLSelect("SELECT count(*) AS Taken FROM sqlite_master WHERE UPPER(name) = UPPER(?)", {name});
  return !rs || rs->IntField("Taken") > 0;
}

// The program's index, found by what it is rather than by its name: an index
// of another table, of other columns or partial that bears the name is not
// it. When the bank has none, one is made under the name, or under the name
// with a number after it when another index (or a table) holds the name.
// Read-only, busy or without the table: the bank is used as it is, and no
// error is left behind.
// `failure` takes why the build failed (the statements after it forget).
std::string EnsureIndex(platform::Connection& db, const char* name, const char* definition,
                        platform::Connection::Failure* failure = nullptr) {
  std::string found = bank::IndexAs(db, definition);
  if (!found.empty()) return found;
  std::string free = name;
  for (int n = 2; n < 100 && NameTaken(db, free); ++n) free = name + std::to_string(n);
  if (db.SQLExecute("CREATE INDEX " + free + " " + definition)) return free;
  if (failure) *failure = db.LastFailure();
  return bank::IndexAs(db, definition);
}


}  // namespace

bool bank_file::LacksAnIndex(platform::Connection& db) {
  auto rs = db.SQLSelect("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
  if (!rs) return false;
  // The indexes' shapes, each as IndexAs compares them: one read of the schema for all.
  std::vector<std::string> shapes;
  for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext())
    if (const std::string name = rs->Field("name"); bank::IsPlainIdentifier(name)) {
      const std::string shape = bank::Shape(rs->Field("sql")), head = "CREATEINDEX" + bank::Shape(name);
      if (shape.rfind(head, 0) == 0) shapes.push_back(shape.substr(head.size()));
    }
  for (const bank::ProgramIndex& index : bank::kIndexes)
    if (std::find(shapes.begin(), shapes.end(), bank::Shape(index.definition)) == shapes.end()) return true;
  return false;
}

namespace {

// The connection the bank's schema is read on while some indexes are left
// to build (which are missing, under which free name), on the program's
// thread. It stays open while a build runs apart, so that the program
// always has the file open then (the last connection of the program to
// close writes the log back and leaves the log's mode).
// Never destroyed with the program's statics: a connection closed from a
// static destructor would reach the registry of open files after it is gone.
// The program's end lets it go first (LetTheIndexesWait).
platform::ConnectionPtr& indexBuilder = *new platform::ConnectionPtr;
// Builds refused because another program was writing the bank; after a few
// the indexes wait for the next run.
int indexBuildsLocked = 0;
constexpr int kIndexBuildsLockedAtMost = 3;
// Counts the program's ends (LetTheIndexesWait): the end of a build begun
// before one is told after it, from the event loop, and asks for nothing.
int indexRun = 0;

void NoIndexesWanted() {
  indexesWantedFor.clear();
  indexBuilder.reset();
}

// The builder's connection, opened when none is; null when the bank is no
// longer the one the indexes are wanted for, cannot be opened or is no
// longer a whole one (left as it is: the user was told of it when it
// mattered), or no index is wanted.
platform::Connection* Builder() {
  if (indexesWantedFor.empty() || indexesWantedFor != BankPath()) {
    NoIndexesWanted();
    return nullptr;
  }
  if (!indexBuilder) {
    if (BankNameLeadsElsewhere()) {
      NoIndexesWanted();
      return nullptr;
    }
    indexBuilder = platform::Connection::New();
    indexBuilder->SetDatabaseFile(BankPath());
    if (!indexBuilder->Connect() || indexBuilder->ReadOnly() || !HoldsTheProgramsTables(*indexBuilder)) {
      NoIndexesWanted();
      return nullptr;
    }
  }
  return indexBuilder.get();
}

// The statement that makes the next index the bank lacks, under its name or
// a free one (as EnsureIndex names it); "" when none is left.
std::string NextIndexStatement(platform::Connection& db) {
  for (const bank::ProgramIndex& index : bank::kIndexes) {
    if (!bank::IndexAs(db, index.definition).empty()) continue;
    std::string free = index.name;
    for (int n = 2; n < 100 && NameTaken(db, free); ++n) free = index.name + std::to_string(n);
    return "CREATE INDEX " + free + " " + index.definition;
  }
  return "";
}

// How the build of `statement` apart ended, on the program's thread.
void IndexBuiltApart(int run, const std::string& statement, platform::BuiltApart how,
                     platform::Connection::Failure failure, const std::string& why) {
  using B = platform::BuiltApart;
  if (run != indexRun) return;
  switch (how) {
    case B::Done:
      // The next one at once: nothing of the user's waits for it. A build's
      // commit is a change of the bank to every other connection, which drops
      // the figures they keep: after the last one, the table of contents
      // reads the figures it shows again while the user does nothing, so
      // that its next click does not count the whole bank.
      // Why this way: docs/speed.md, "The program's indexes built while the user does nothing (built when it ends, before)".
      if (platform::Connection* db = Builder(); db && NextIndexStatement(*db).empty()) {
        NoIndexesWanted();
        app::hub::ReadFiguresAheadWhenIdle();
        return;
      }
      BuildMissingIndexesWhenIdle(0);
      return;
    case B::GaveWay:
      // The user is at work: the same again after the next quiet second.
      BuildMissingIndexesWhenIdle();
      return;
    case B::Locked:
      // Another program writing the bank: tried again the next time the
      // user does nothing, a few times.
      if (++indexBuildsLocked < kIndexBuildsLockedAtMost) BuildMissingIndexesWhenIdle();
      else NoIndexesWanted();
      return;
    case B::NotInLog:
    case B::Stopped:
      NoIndexesWanted();
      return;
    case B::Failed:
      break;
  }
  // Another program may have made the index (or taken its name) meanwhile:
  // the schema says what is left.
  platform::Connection* db = Builder();
  if (db && NextIndexStatement(*db) != statement) {
    BuildMissingIndexesWhenIdle();
    return;
  }
  if (db && FirstReportOfAction())
    platform::MsgBox("The question bank's indexes could not be added: " + ReasonOf(failure, why) + ".");
  NoIndexesWanted();
}

// The next index the bank lacks, begun apart; true when there is nothing
// more to do now (none left, one begun, or the bank can take none).
// Why this way: docs/speed.md, "The program's indexes built while the user does nothing (built when it ends, before)".
bool BeginNextIndex() {
  if (platform::BuildingApart()) return true;  // its end asks for the next
  platform::Connection* db = Builder();
  if (!db) return true;
  const std::string statement = NextIndexStatement(*db);
  if (statement.empty()) {
    NoIndexesWanted();
    return true;
  }
  if (!platform::BuildApart(BankPath(), statement,
                            [run = indexRun, statement](platform::BuiltApart how, platform::Connection::Failure failure,
                                                        const std::string& why) {
                              IndexBuiltApart(run, statement, how, failure, why);
                            }))
    NoIndexesWanted();
  return true;
}

// The next index the bank lacks built on the builder's connection, on the
// program's thread; true when none is left (or the bank can no longer take
// them: the user is told why when a build fails for another reason than a
// busy bank, once).
bool BuildNextIndex() {
  platform::Connection* db = Builder();
  if (!db) return true;
  for (const bank::ProgramIndex& index : bank::kIndexes) {
    if (!bank::IndexAs(*db, index.definition).empty()) continue;
    auto failure = platform::Connection::Failure::None;
    if (!EnsureIndex(*db, index.name, index.definition, &failure).empty()) return false;
    if (failure == platform::Connection::Failure::Locked) {
      if (++indexBuildsLocked < kIndexBuildsLockedAtMost) return false;
      break;
    }
    TellChangeRefused("The question bank's indexes could not be added", db);
    break;
  }
  NoIndexesWanted();
  return true;
}

}  // namespace

void BuildMissingIndexesWhenIdle(int quietMs) {
  // Held by the work while it waits: asked once, and again once it is done
  // or was dropped (the program's windows all closed).
  static const auto waiting = std::make_shared<bool>();
  if (waiting.use_count() > 1 || platform::BuildingApart() || indexesWantedFor.empty() ||
      indexesWantedFor != BankPath())
    return;
  platform::WhenIdle(
      [held = waiting] {
        (void)held;
        return BeginNextIndex();
      },
      quietMs);
}

void BuildMissingIndexes() {
  platform::StopBuildingApart();
  while (!BuildNextIndex()) {
  }
}

void LetTheIndexesWait() {
  platform::StopBuildingApart();
  ++indexRun;
  NoIndexesWanted();
}

}  // namespace app
