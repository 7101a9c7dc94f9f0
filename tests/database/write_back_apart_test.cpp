// A large write of the program's own has its log written back apart while
// the program is idle, on a thread of its own: the program's thread only
// asks for it, and the end, which writes back what is left, leaves the bank
// whole with nothing beside it.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/bank_file.h"
#include "platform/application.h"
#include "platform/build_apart.h"
#include "platform/idle.h"
#include "platform/journal.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace {

using testing_support::F;
using testing_support::TempDocuments;

// The rows of the chapter as the file alone holds them, without its log.
int64_t InTheFileAlone(const std::string& path, const std::string& chapter) {
  sqlite3* db = nullptr;
  int64_t n = -1;
  if (sqlite3_open_v2(platform::database_internal::ImmutableUri(path).c_str(), &db,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM Questions WHERE Chapter = ?", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(st, 1, chapter.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

}  // namespace

TEST(WriteBackApart, ALargeWritesLogIsWrittenBackWhileIdleAndTheEndLeavesTheBankWhole) {
  TempDocuments docs;
  platform::ConnectionPtr db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  std::chrono::nanoseconds longest{0};
  platform::WatchIdlePieces([&](std::chrono::nanoseconds took, int64_t) { longest = std::max(longest, took); });

  // Some 4,000 pages written in one statement, as a chapter renamed in a
  // bank of millions writes them.
  ASSERT_TRUE(db->SQLExecute("INSERT INTO Questions (ID, Question, Chapter) "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                             "SELECT 'W' || i, printf('%0400d', i), 'Written' FROM n"))
      << db->ErrorMessage();
  ASSERT_EQ(InTheFileAlone(docs.BankPath(), "Written"), 0);
  for (int i = 0; i < 2000 && (platform::IdleWorkPending() || platform::WritingBackApart()); ++i)
    platform::DoEvents(5);
  EXPECT_EQ(InTheFileAlone(docs.BankPath(), "Written"), 30000);
  // Asking for it is all the program's thread did: well within a frame.
  EXPECT_LT(longest, std::chrono::milliseconds(16));
  platform::WatchIdlePieces(nullptr);

  // An answer after it (the log started anew), then the end.
  ASSERT_TRUE(db->SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X' WHERE rowid = 2")) << db->ErrorMessage();
  platform::Application::CloseDown();
  for (const char* side : {"-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(docs.BankPath() + side)) << side << " left beside the bank";
  db.reset();
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Written'"), "30000");
  EXPECT_EQ(docs.Value("SELECT X || Remember FROM Questions WHERE rowid = 2"), "XX");
  EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
  EXPECT_TRUE(F().messages.shown.empty());
}
