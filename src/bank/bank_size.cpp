#include "bank/bank_size.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "bank/counts.h"
#include "bank/indexes.h"
#include "platform/build_apart.h"
#include "platform/file_identity.h"

namespace bank::figures {

namespace {

// The bank's size is a count of all the entries of an index: the markers'
// index has the fewest pages (less than half the chapter index's), so a
// Launch clicked at once reads half as much. SQLite counts a whole table
// through the index it deems narrowest (the chapter index) whatever the
// statement names: a condition true of every entry, read from the index,
// makes it count through the one named. Without it, SQLite's choice.
// Why this way: docs/speed.md, "The first figures' pages read ahead from the splash's opening".
constexpr const char* kEveryEntry = " WHERE +rowid IS NOT NULL";
std::string ThroughSmallestIndex(platform::Connection& db) {
  const std::string index = bank::CountedIndex(db);
  return index.empty() ? "" : " INDEXED BY " + index + kEveryEntry;
}

}  // namespace

std::optional<Counts> BankCounts(platform::Connection& db) {
  const std::string index = bank::CountedIndex(db);
  if (index.empty()) return std::nullopt;
  const std::optional<ChapterMarkers> m = GroupedInOnePass(db, " INDEXED BY " + index, "", {});
  if (!m) return std::nullopt;
  return Finished(m->counts);
}

std::optional<int> BankSize(platform::Connection& db) {
  platform::RecordSetPtr rs =
      db.SQLSelectPassing("SELECT count(*) AS Questions FROM Questions" + ThroughSmallestIndex(db));
  if (!rs) return std::nullopt;
  return int(rs->IntField("Questions"));
}

bool CountedAtOnce(platform::Connection& db) {
  std::optional<int64_t> low, high;
  const bool read = db.ReadRows(
      "SELECT (SELECT min(rowid) FROM Questions), (SELECT max(rowid) FROM Questions)", {},
      [&](const platform::Connection::Row& row) {
        if (row.IdxField(1).empty() || row.IdxField(2).empty()) return;
        low = RowidIn(row, 1);
        high = RowidIn(row, 2);
      });
  if (!read) return false;
  // An empty table; else the span, halved first: no overflow at the rowids' ends.
  return !low || *high / 2 - *low / 2 < kEntriesCountedAtOnce / 2;
}

std::string IndexCountedApart(platform::Connection& db) {
  // The b-tree the statement opens, by its first page, as SQLite explains it.
  std::optional<int64_t> root;
  db.ReadRows("EXPLAIN SELECT count(*) FROM Questions", {}, [&](const platform::Connection::Row& row) {
    const std::string_view p2 = row.IdxField(4);
    int64_t page = 0;
    if (!root && row.IdxField(2) == "OpenRead" && std::from_chars(p2.data(), p2.data() + p2.size(), page).ec == std::errc())
      root = page;
  });
  std::string name;
  if (root)
    db.ReadRows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Questions' AND rootpage = ?", {*root},
                [&](const platform::Connection::Row& row) { name = std::string(row.IdxField(1)); });
  return name;
}

void CountApartOnShelf(platform::Connection& db, Kept::Shelf& kept) {
  if (kept.Find(kBankSize) || kept.Find(kCountingApart) || platform::CountingApart() || CountedAtOnce(db)) return;
  // Only in the log's mode (see platform::CountApart): a bank the program
  // has not switched yet is counted once it has.
  const platform::FileStamp place = db.OpenedPlace();
  if (!platform::StampThroughHandle(db.handle(), place).wal) return;
  kept.Put(kCountingApart, CountingApart{});
  std::weak_ptr<platform::Connection> connection = db.weak_from_this();
  platform::CountApart(db.DatabaseFile(), place, "SELECT count(*) FROM Questions",
                       [connection, asked = kept.Find(kCountingApart)](std::optional<int64_t> n) {
                         const std::shared_ptr<platform::Connection> db = connection.lock();
                         if (!db || !db->Connected() || !n || *n < 0 || *n > std::numeric_limits<int>::max()) return;
                         // Taken only when this connection saw no change of the
                         // bank from before the count began until now: then the
                         // count is of the bank as the connection sees it.
                         Kept::Shelf& kept = KeptFigures().Of(*db);
                         if (kept.Find(kCountingApart) != asked || kept.Find(kBankSize)) return;
                         kept.Put(kBankSize, int(*n));
                       });
}

}  // namespace bank::figures
