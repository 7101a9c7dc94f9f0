/*
 * Gives a test its own Documents folder and, if wanted, a question bank built from the schema and
 * a fixture's SQL. Constructing the object points the folder fake at a temporary directory and
 * creates the files, so it has to come before code that looks for the bank. Exec and Value then
 * reach the file through short-lived SQLite handles of their own, while Connect uses the program's
 * connection class. Destroying the object deletes the directory.
 */
#include "support/bank.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "support/fakes.h"

namespace testing_support {

std::string SourceFile(const std::string& relative) { return std::string(DRILLMATE_SOURCE_DIR) + "/" + relative; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TempDocuments::TempDocuments(const std::string& fixture, Variant v) : dir_(std::make_unique<QTemporaryDir>()) {
  F().folders.documents = Documents();
  // No file yet: a bank the program had opened at a folder of this name before is forgotten.
  platform::AcceptDatabaseFile(BankPath());
  if (v == Variant::NoFolder) return;
  QDir(dir_->path()).mkpath("Quillstone Data");
  if (v == Variant::NoFile) return;
  sqlite3* db = nullptr;
  if (sqlite3_open(BankPath().c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot create the fixture bank";
    sqlite3_close(db);
    return;
  }
  std::string sql = ReadFile(SourceFile("data/schema.sql"));
  // The newline keeps a schema that ends in an unterminated comment line from swallowing the
  // fixture's first statement.
  if (!fixture.empty()) sql += "\n" + ReadFile(SourceFile("tests/fixtures/" + fixture + ".sql"));
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    ADD_FAILURE() << "fixture " << fixture << ": " << (err ? err : "?");
    sqlite3_free(err);
  }
  sqlite3_close(db);
}

// Defined here, where QTemporaryDir is a complete type, as unique_ptr needs to delete it.
TempDocuments::~TempDocuments() = default;

std::string TempDocuments::Documents() const { return dir_->path().toStdString(); }
std::string TempDocuments::BankPath() const { return Documents() + "/Quillstone Data/TQS8D.rsd"; }

void TempDocuments::Exec(const std::string& sql) const {
  sqlite3* db = nullptr;
  // Without the create flag a missing bank is an error instead of a new empty file.
  if (sqlite3_open_v2(BankPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "no bank";
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, 2000);
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (err ? err : "?");
    sqlite3_free(err);
  }
  sqlite3_close(db);
}

std::string TempDocuments::Value(const std::string& sql) const {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(BankPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      // A NULL in the column gives a null pointer, which std::string cannot be built from; out
      // stays empty then.
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    } else {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    // The statement goes first, since sqlite3_close refuses a connection with open statements.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

platform::ConnectionPtr TempDocuments::Connect() const {
  auto db = platform::Connection::New();
  db->SetDatabaseFile(BankPath());
  EXPECT_TRUE(db->Connect()) << db->ErrorMessage();
  return db;
}

int TempDocuments::Count(const std::string& table) const {
  // The leading zero turns an empty result into 0 where stoi would throw, and leaves a count as it
  // is: "012" is 12.
  return std::stoi("0" + Value("SELECT count(*) FROM " + table));
}

std::string QuestionsAtTheRowidEnds(const std::string& chapter, int first) {
  const char* const rowids[] = {"-9223372036854775808", "-1099511627776", "-1", "0",
                                "1099511627776", "1125899906842624", "9223372036854775807"};
  std::string sql;
  int n = first;
  for (const char* rowid : rowids) {
    const std::string id = std::to_string(n);
    // Counting starts with a missed one: from first = 100, the IDs 100, 102, 104 and 106 get X,
    // and 101, 103 and 105 stay blank.
    const std::string missed = (n - first) % 2 ? "" : "X";
    sql += "INSERT INTO Questions (rowid, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
           "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) VALUES (" +
           std::string(rowid) + ", '" + id + "', 'The question kept at rowid " + rowid + " is', 'A', '" + id +
           "', 'here', 'there', 'nowhere', 'gone', '" + chapter + "', '', '" + id + "', '" + missed + "', '', '" +
           missed + "', '', '1', '" + missed + "', '', '', '', '', '', '" + (missed.empty() ? "R" : "X") + "', '');";
    ++n;
  }
  return sql;
}

}  // namespace testing_support
