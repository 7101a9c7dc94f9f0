#pragma once
// A fresh temporary Documents folder for a test, with or without a bank.

#include <memory>
#include <string>

#include "platform/database.h"

class QTemporaryDir;

namespace testing_support {

class TempDocuments {
 public:
  enum class Variant { WithBank, NoFile, NoFolder };
  // fixture: a file under tests/fixtures/ without ".sql" ("small"); the
  // schema is applied first. "" makes an empty bank with the schema only.
  explicit TempDocuments(const std::string& fixture = "small", Variant v = Variant::WithBank);
  ~TempDocuments();
  std::string Documents() const;
  std::string BankPath() const;  // Documents/Quillstone Data/TQS8D.rsd
  // Runs SQL on the bank (test set-up and checks) through a connection of
  // its own, as another program would; fails the test on error.
  void Exec(const std::string& sql) const;
  // The first column of the first row of a query, as text ("" when none).
  std::string Value(const std::string& sql) const;
  int Count(const std::string& table) const;
  // A new connection of the program's own to the bank, connected; fails the
  // test when it cannot connect.
  platform::ConnectionPtr Connect() const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

// While it lives, the program's new connections to the bank are read-only:
// a bank that may not be written. Tests run as root, which writes through a
// file's modes, so the connection is what refuses.
struct ReadOnlyConnections {
  ReadOnlyConnections() { platform::SetConnectionsReadOnly(true); }
  ~ReadOnlyConnections() { platform::SetConnectionsReadOnly(false); }
  ReadOnlyConnections(const ReadOnlyConnections&) = delete;
  ReadOnlyConnections& operator=(const ReadOnlyConnections&) = delete;
};

// What a window that connects anew says first when the bank was deleted
// while the program had it open; "Cannot open the database.  Aborting." follows.
inline constexpr const char* kBankDeletedUnderneath =
    "The question bank can no longer be used: the question bank was deleted while the program was using it.";

// SQL adding questions of `chapter` where a bank made by another program
// may hold them: at both 64-bit ends of the rowids, at 0 and below it, and
// far apart, every other one missed. Their IDs and Calls count from `first`,
// shared with no other question.
std::string QuestionsAtTheRowidEnds(const std::string& chapter, int first);
// SQL dropping the program's indexes of the questions, as another program may.
inline constexpr const char* kDropQuestionIndexes =
    "DROP INDEX IF EXISTS QuestionsByChapter; DROP INDEX IF EXISTS QuestionsMissed;"
    "DROP INDEX IF EXISTS QuestionsCounted; DROP INDEX IF EXISTS QuestionsCountedByChapter";

std::string SourceFile(const std::string& relative);
std::string ReadFile(const std::string& path);

}  // namespace testing_support
