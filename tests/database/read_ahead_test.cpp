// Pages read ahead on threads of their own: the indexes and statements read
// the file wherever it lies (a path with characters a URI would read), their
// pages come into the system's cache, and no lock another connection holds
// makes them wait.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/read_ahead.h"
#include "support/file_cache.h"

namespace {

using testing_support::Cached;
using testing_support::CachedOf;
using testing_support::Evict;
using testing_support::PagesOf;

void Exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

bool Finished() {
  for (int i = 0; i < 500 && platform::ReadingAhead(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !platform::ReadingAhead();
}

}  // namespace

TEST(ReadAhead, ThePagesComeIntoTheCacheWhateverThePathAndWhateverLockIsHeld) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/Quillstone Data ?#%25 a&b";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const std::string path = folder + "/TQS8D.rsd";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  Exec(db, "PRAGMA page_size = 4096");
  Exec(db, "CREATE TABLE Questions (Question TEXT, X TEXT)");
  Exec(db,
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
       "INSERT INTO Questions SELECT printf('%0200d', i), CASE WHEN i % 7 = 0 THEN 'X' ELSE '' END FROM n");
  Exec(db, "CREATE INDEX ByQuestion ON Questions (Question)");
  const std::vector<int64_t> indexPages = PagesOf(db, "ByQuestion"), tablePages = PagesOf(db, "Questions");
  sqlite3_close(db);
  ASSERT_GT(indexPages.size(), 100u);

  // An index read whole: every page of it, not the table's.
  Evict(path);
  if (Cached(path) > 0.2) GTEST_SKIP() << "this file system keeps the file's pages in memory whatever is asked";
  platform::ReadAhead(path, {{"ByQuestion"}, {}});
  ASSERT_TRUE(Finished());
  EXPECT_EQ(CachedOf(path, indexPages), 1.0);
  EXPECT_LT(CachedOf(path, tablePages), 0.1);

  Evict(path);
  // Another connection holds the bank's write lock throughout.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  Exec(holder, "BEGIN EXCLUSIVE");
  platform::ReadAhead(path, {{}, {{"SELECT count(*) FROM Questions WHERE X = ?", {std::string("X")}}}});
  ASSERT_TRUE(Finished());
  EXPECT_GT(CachedOf(path, tablePages), 0.9);
  Exec(holder, "ROLLBACK");
  sqlite3_close(holder);

  // A statement that cannot run is let be; the others run.
  Evict(path);
  platform::ReadAhead(path, {{}, {{"SELECT count(*) FROM Questions INDEXED BY NoSuchIndex", {}},
                                 {"SELECT count(*) FROM Questions WHERE X = 'X'", {}}}});
  ASSERT_TRUE(Finished());
  EXPECT_GT(CachedOf(path, tablePages), 0.9);

  // A file that is no database reads nothing, and fails nothing.
  const std::string notABank = folder + "/notes.txt";
  FILE* f = std::fopen(notABank.c_str(), "w");
  std::fputs(std::string(10000, 'n').c_str(), f);
  std::fclose(f);
  platform::ReadAhead(notABank, {{"Counted"}, {{"SELECT count(*) FROM Questions", {}}}});
  EXPECT_TRUE(Finished());
}
