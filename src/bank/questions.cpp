#include "bank/questions.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bank/figures.h"
#include "bank/keys.h"
#include "platform/rows_written.h"
#include "platform/text.h"

namespace bank {

platform::RecordSetPtr ChapterRow(platform::Connection& db, const std::string& name) {
  platform::RecordSetPtr row = db.SQLSelect(
      "SELECT rowid AS ChapterRow, * FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1",
      {platform::UpperASCII(name)});
  if (row) row->MoveFirst();
  return row;
}

platform::RecordSetPtr ChapterRow(const platform::ConnectionPtr& db, const std::string& name) {
  return db ? ChapterRow(*db, name) : nullptr;
}

platform::RecordSetPtr ChapterQuestions(const platform::ConnectionPtr& db, const std::string& key) {
  if (!db) return nullptr;
  return db->SQLSelect(kChapterQuery, {platform::UpperASCII(key)});
}

platform::RecordSetPtr KeyList(platform::Connection& db, const std::string& key) {
  const std::optional<int> kept = figures::QuestionsOf(db, key);
  if (!kept) return nullptr;
  return IsWholeBankKey(key) ? db.SQLSelectPaged(kWholeBankQuery, {}, kept)
                             : db.SQLSelectPaged(kChapterQuery, {platform::UpperASCII(key)}, kept);
}

namespace {
// The number an ID holds, and the plain number a Call holds: IDs and Calls
// are text, so "9" would pass "10" in a comparison of the texts.
constexpr const char* kIDNumber = "CAST(ID AS INTEGER)";
constexpr const char* kCallNumber =
    "CASE WHEN Call GLOB '[0-9]*' AND Call NOT GLOB '*[^0-9]*' THEN CAST(Call AS INTEGER) END";

// The largest positive number of one column and a row that holds it; none
// (0) when no row holds one: the next number is then 1 all the same.
struct Top {
  int64_t value = 0;
  int64_t row = 0;
  bool held = false;
};

// The largest numbers as last read on a connection. No index holds an ID or
// a Call, so reading them is a pass over every question (a second at two
// million): they are kept, and brought up to date from the rows the
// connection itself wrote since (its inserts by "New", "Save", a transfer or
// a copy; its answers), each read by its rowid. Whatever that cannot vouch
// for is read whole again: another connection's commit, a row that held a
// largest number deleted or lowered, more rows written than are worth
// reading one by one.
struct Tops {
  Top id, call;
};
std::unordered_map<const platform::Connection*, Tops>& KeptTops() {
  static auto* kept = new std::unordered_map<const platform::Connection*, Tops>;
  return *kept;
}

// The largest numbers in one statement (one read of the bank, whatever
// another program writes meanwhile): both in one pass that computes nothing
// else per row (packing each row's number with its rowid into a text made
// the pass four times as long: 8 s at two million questions), then a row
// holding each, looked for from the table's end, where a new question lands.
std::optional<Tops> ReadTops(platform::Connection& db) {
  const std::string id = std::string("(") + kIDNumber + ")", call = std::string("(") + kCallNumber + ")";
  const auto heldBy = [](const std::string& number, const char* top) {
    return "(SELECT rowid FROM Questions WHERE " + number + " = " + top + " ORDER BY rowid DESC LIMIT 1)";
  };
  platform::RecordSetPtr top = db.SQLSelect(
      "SELECT TopID, " + heldBy(id, "TopID") + " AS IDRow, TopCall, " + heldBy(call, "TopCall") +
      " AS CallRow FROM (SELECT max(" + id + ") AS TopID, max(" + call + ") AS TopCall FROM Questions)");
  if (!top) return std::nullopt;
  top->MoveFirst();
  if (top->AtEnd()) return std::nullopt;
  // No positive number held: none (the next is 1 all the same).
  const auto of = [&](const char* value, const char* row) {
    const int64_t n = top->IntField(value);
    return n > 0 && !top->Field(row).empty() ? Top{n, top->IntField(row), true} : Top{};
  };
  return Tops{of("TopID", "IDRow"), of("TopCall", "CallRow")};
}

// The ID's and the Call's numbers of the row; none when it is gone.
struct Numbers {
  std::optional<int64_t> id, call;
};
std::optional<Numbers> NumbersOfRow(platform::Connection& db, int64_t row) {
  platform::RecordSetPtr rs = db.SQLSelect(std::string("SELECT ") + kIDNumber + " AS I, " + kCallNumber +
                                               " AS C FROM Questions WHERE rowid = ?",
                                           {row});
  if (!rs) return std::nullopt;
  Numbers n;
  rs->MoveFirst();
  if (rs->AtEnd()) return n;
  n.id = rs->IntField("I");
  if (!rs->Field("C").empty()) n.call = rs->IntField("C");
  return n;
}

// Takes the row's number into the top; false when the top can no longer
// be vouched for (the row that held it no longer does).
bool Follow(Top& top, int64_t row, std::optional<int64_t> number) {
  if (number && *number > 0 && (!top.held || *number > top.value)) {
    top = {*number, row, true};
    return true;
  }
  return !(top.held && row == top.row && (!number || *number < top.value));
}

std::optional<Tops> TopsOf(platform::Connection& db) {
  auto& kept = KeptTops();
  const std::optional<std::vector<int64_t>> written = platform::TakeRowsWritten(db, "Questions");
  auto it = kept.find(&db);
  if (written && it != kept.end()) {
    Tops tops = it->second;
    bool sure = true;
    std::vector<int64_t> rows = *written;
    // The rows that held the largest numbers are read too: a rollback may
    // have taken one away since it was read.
    rows.push_back(tops.id.row);
    rows.push_back(tops.call.row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int64_t row : rows) {
      const std::optional<Numbers> n = NumbersOfRow(db, row);
      if (!n) return std::nullopt;
      sure = Follow(tops.id, row, n->id) && Follow(tops.call, row, n->call) && sure;
      if (!sure) break;
    }
    if (sure) {
      it->second = tops;
      return tops;
    }
  }
  std::optional<Tops> read = ReadTops(db);
  // Rows written from here on are taken from what was just read.
  platform::TakeRowsWritten(db, "Questions");
  if (read) kept[&db] = *read;
  else kept.erase(&db);
  return read;
}

int64_t After(const Top& top) {
  return top.held && top.value < std::numeric_limits<int64_t>::max() ? top.value + 1 : top.held ? top.value : 1;
}
}  // namespace

int64_t NextCall(const platform::ConnectionPtr& db) {
  const std::optional<Tops> tops = db ? TopsOf(*db) : std::nullopt;
  return tops ? After(tops->call) : 1;
}

NextNumbers NextIDAndCall(const platform::ConnectionPtr& db) {
  const std::optional<Tops> tops = db ? TopsOf(*db) : std::nullopt;
  return tops ? NextNumbers{After(tops->id), After(tops->call)} : NextNumbers{};
}

int64_t NextQuestionNumber(const platform::ConnectionPtr& db, const std::string& chapter) {
  if (!db) return 1;
  platform::RecordSetPtr numbers = db->SQLSelect(
      "SELECT count(*) AS Questions, max(CAST(QNUM AS INTEGER)) AS Top FROM Questions WHERE UPPER(Chapter) = ?",
      {platform::UpperASCII(platform::Trim(chapter))});
  if (!numbers) return 1;
  return std::max<int64_t>({numbers->IntField("Questions"), numbers->IntField("Top"), 0}) + 1;
}

}  // namespace bank
