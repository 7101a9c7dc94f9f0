#include "bank/missed_pages.h"

namespace bank::figures {

std::optional<MissedQuestions> MissedRead(platform::Connection& db, const std::string& sql,
                                          const platform::SqlParams& params) {
  MissedQuestions m;
  m.questions.reserve(size_t(kMissedPage));
  m.ids.reserve(size_t(kMissedPage));
  m.rows.reserve(size_t(kMissedPage));
  if (!db.ReadRows(sql, params, [&m](const platform::Connection::Row& row) {
        m.last = RowidIn(row, 1);
        m.rows.push_back(m.last);
        m.ids.emplace_back(row.IdxField(2));
        m.questions.emplace_back(row.IdxField(3));
      }))
    return std::nullopt;
  return m;
}

std::optional<MissedQuestions> MissedPageOfBank(platform::Connection& db, std::optional<int64_t> after) {
  return MissedRead(db,
                    std::string("SELECT rowid, ID, Question FROM Questions WHERE UPPER(X) = 'X'") +
                        (after ? " And rowid > ?1" : "") + " ORDER BY rowid LIMIT ?2",
                    {after.value_or(0), int64_t(kMissedPage)});
}

// Through the chapter's counting index, each group of missed questions is a
// range of its entries in table order: a page reads at most a page's entries
// of each group and the rows of the page, whatever the chapter's size (a
// pass over the chapter's entries for its missed ones was most of a
// chapter's choice at 200,000 questions). Otherwise the chapter index holds
// the chapter's rows in table order, read until a page of them is missed.
std::optional<MissedQuestions> MissedPageOfChapter(platform::Connection& db, const std::string& upper,
                                                   const ChapterMarkers& markers, std::optional<int64_t> after) {
  if (markers.missedGroups.empty()) return MissedQuestions{};
  platform::SqlParams params{upper, after.value_or(0), int64_t(kMissedPage)};
  const std::string afterPlace = after ? " AND rowid > ?2" : "";
  const std::string& index = markers.index;
  std::string groups;
  for (const auto& [remember, x] : markers.missedGroups) {
    std::string where;
    if (index.empty() || !Compared("Remember", remember, params, where) || !Compared("X", x, params, where)) {
      groups.clear();
      break;
    }
    // Each group's first page after `after`, in table order.
    groups += std::string(groups.empty() ? "" : " UNION ALL ") +
              "SELECT rowid FROM (SELECT rowid FROM Questions INDEXED BY " + index + " WHERE UPPER(Chapter) = ?1" +
              where + afterPlace + " ORDER BY rowid LIMIT ?3)";
  }
  if (!groups.empty())
    return MissedRead(db, "SELECT rowid, ID, Question FROM Questions WHERE rowid IN (" + groups + ") ORDER BY rowid LIMIT ?3",
                      params);
  return MissedRead(db,
                    "SELECT rowid, ID, Question FROM Questions" + ThroughChapterIndex(db) +
                        " WHERE UPPER(X) = 'X' And UPPER(Chapter) = ?1" + afterPlace + " ORDER BY rowid LIMIT ?3",
                    {upper, after.value_or(0), int64_t(kMissedPage)});
}

}  // namespace bank::figures
