#include "bank/counts.h"

#include <algorithm>
#include <cstdlib>

#include "bank/indexes.h"
#include "bank/keys.h"
#include "platform/text.h"

namespace bank::figures {

const std::string& WholeBankShelf() {
  static const std::string key = platform::UpperASCII(bank::kWholeBank);
  return key;
}

int CountIn(const platform::Connection::Row& row, int field) { return int(RowidIn(row, field)); }

int64_t RowidIn(const platform::Connection::Row& row, int field) {
  return std::strtoll(std::string(row.IdxField(field)).c_str(), nullptr, 10);
}

Markers MarkersIn(const platform::Connection::Row& row, int at) {
  auto text = [&row](int i) { return std::string(row.IdxField(i)); };
  return {{text(at), text(at + 1)}, {text(at + 2), text(at + 3)}};
}

// A question counts as correctly answered when it is answered and not
// missed: the question memory can outlive the answered markers (they are
// cleared apart), and a missed question that counts as unanswered again must
// not make the correct count fall below zero. A marker matches in either
// case, as UPPER(Remember) = 'R' would; the text cast and the two letters
// cost a third of calling UPPER.
void AddGroup(ChapterMarkers& m, const Markers& markers, int n) {
  const auto& [remember, x] = markers;
  Counts& c = m.counts;
  c.questions += n;
  if (remember.Is('R')) c.unanswered += n;
  if (remember.Is('X')) c.answered += n;
  if (remember.Is('X') && !x.Is('X')) c.correct += n;
  if (!x.Is('X')) return;
  c.missed += n;
  m.missedGroups.push_back(markers);
}

void Add(Counts& to, const Counts& c, int sign) {
  to.questions += sign * c.questions;
  to.unanswered += sign * c.unanswered;
  to.answered += sign * c.answered;
  to.correct += sign * c.correct;
  to.missed += sign * c.missed;
}

void Merge(ChapterMarkers& m, const ChapterMarkers& more) {
  Add(m.counts, more.counts);
  for (const Markers& group : more.missedGroups)
    if (std::find(m.missedGroups.begin(), m.missedGroups.end(), group) == m.missedGroups.end())
      m.missedGroups.push_back(group);
}

Counts Finished(Counts c) {
  c.bankQuestions = c.questions;
  return c;
}

bool Compared(const char* column, const StoredMarker& marker, platform::SqlParams& params, std::string& where,
              Against how) {
  const bool after = how == Against::After;
  where += std::string(" AND ") + column;
  if (marker.type == "null") {
    where += after ? " IS NOT NULL" : " IS NULL";
    return true;
  }
  if (marker.type != "text" && marker.type != "blob") return false;
  params.push_back(marker.bytes);
  const std::string value = "?" + std::to_string(params.size());
  where += std::string(after ? " > " : " = ") + (marker.type == "text" ? value : "CAST(" + value + " AS BLOB)");
  return true;
}

// A chapter's figures, its missed questions counted, from its questions
// grouped by their two markers: each figure is worked out once per pair of
// stored markers (a handful) instead of once per question, the group's count
// standing for its questions; a group holds one stored value of each, so
// each flag is what its rows would give. Each group comes with its markers
// as stored, which find its entries of the counting index again. Read
// through ReadRows, which makes no record set: a chapter is counted in one
// statement, a row for each pair of markers.
// Why this way: docs/speed.md, "A chapter counted from its groups of markers (December 16, 2026)".
std::optional<ChapterMarkers> GroupedInOnePass(platform::Connection& db, const std::string& through,
                                               const std::string& where, const platform::SqlParams& params) {
  ChapterMarkers m;
  if (!db.ReadRows(std::string("SELECT count(*), ") + kGroupMarkers + through + where + " GROUP BY Remember, X",
                   params, [&m](const platform::Connection::Row& row) {
                     AddGroup(m, MarkersIn(row, 2), CountIn(row, 1));
                   }))
    return std::nullopt;
  return m;
}

std::string ThroughChapterIndex(platform::Connection& db) {
  const std::string index = bank::ChapterIndex(db);
  return index.empty() ? "" : " INDEXED BY " + index;
}

}  // namespace bank::figures
