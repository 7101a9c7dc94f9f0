// The terms' index (TermsByText, on the text under SQLite's NOCASE) holds
// them in the list's order wherever a text is ASCII: NOCASE lowers A to Z
// alone and compares bytes, as the list compares ASCII texts, and equal keys
// follow their rowids, as the list's ties do. The list folds the case of
// other letters too ("É" and "é" compare alike), NOCASE does not. Texts
// that differ only from a character beyond ASCII on share their lowered
// head before it, and the texts of one head (a run) lie side by side in
// both orders, in the same place: a page's runs are read whole and put in
// the list's order, and the rest comes from the index as it is.

#include "terms/term_texts.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

namespace ui {

namespace {

using Row = platform::PagedList::Row;

// The rows of the skip list as one bound value, a JSON array.
std::string SkipList(const std::vector<int64_t>& skip) {
  std::string out = "[";
  for (size_t i = 0; i < skip.size(); ++i) out += (i ? "," : "") + std::to_string(skip[i]);
  return out + "]";
}

constexpr const char* kNotSkipped = "rowid NOT IN (SELECT value FROM json_each(?))";

// The lowered head of a run: the text up to its first character beyond
// ASCII, A to Z lowered as NOCASE lowers them; none for an ASCII text.
std::optional<std::string> RunHead(const std::string& text) {
  std::string head;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return head;
    head += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
  }
  return std::nullopt;
}

Row RowOf(const platform::Connection::Row& r) {
  Row row;
  const std::string_view id = r.IdxField(1);
  int64_t key = 0;
  if (std::from_chars(id.data(), id.data() + id.size(), key).ec == std::errc()) row.key = key;
  row.text = std::string(r.IdxField(2));
  return row;
}

// The run's rows in the list's order.
std::vector<Row> Listed(std::vector<Row> run) {
  std::vector<std::string> texts;
  std::vector<int64_t> keys;
  for (const Row& r : run) {
    texts.push_back(r.text);
    keys.push_back(r.key.value_or(INT64_MIN));
  }
  std::vector<Row> out;
  for (int i : platform::ListedOrder(texts, keys)) out.push_back(std::move(run[size_t(i)]));
  return out;
}

}  // namespace

int TermTexts::Count() {
  platform::RecordSetPtr count = db_->SQLSelect("SELECT count(*) AS Terms FROM Terms");
  return count ? int(count->IntField("Terms")) : 0;
}

std::vector<Row> TermTexts::Run(const std::string& head, const std::string& skip) {
  std::vector<Row> run;
  // Every text of the head with a byte of 0x80 or more next: between the
  // head followed by 0x80 and the head followed by 0xFF, which UTF-8 never holds.
  db_->ReadRows(std::string("SELECT rowid, terms FROM Terms WHERE terms COLLATE NOCASE >= ? AND terms COLLATE NOCASE < ? AND ") +
                    kNotSkipped + " ORDER BY terms COLLATE NOCASE, rowid",
                {head + "\x80", head + "\xFF", skip}, [&](const platform::Connection::Row& r) { run.push_back(RowOf(r)); });
  return run;
}

std::vector<Row> TermTexts::Rows(int first, int count, const std::vector<int64_t>& skip) {
  const std::string skipped = SkipList(skip);
  std::vector<Row> page;
  if (!db_->ReadRows(std::string("SELECT rowid, terms FROM Terms WHERE ") + kNotSkipped +
                         " ORDER BY terms COLLATE NOCASE, rowid LIMIT ? OFFSET ?",
                     {skipped, int64_t(count), int64_t(first)},
                     [&](const platform::Connection::Row& r) { page.push_back(RowOf(r)); }))
    return {};
  std::set<std::string> done;
  for (size_t i = 0; i < page.size(); ++i) {
    const std::optional<std::string> head = RunHead(page[i].text);
    if (!head || !done.insert(*head).second) continue;
    const std::vector<Row> run = Run(*head, skipped);
    // The run's place: this row's place less the run's rows before it.
    const std::optional<int64_t> key = page[i].key;
    auto at = std::find_if(run.begin(), run.end(), [&](const Row& r) { return r.key == key; });
    if (at == run.end()) continue;
    const int start = first + int(i) - int(at - run.begin());
    const std::vector<Row> listed = Listed(run);
    for (size_t k = 0; k < listed.size(); ++k) {
      const int place = start + int(k) - first;
      if (place >= 0 && place < int(page.size())) page[size_t(place)] = listed[k];
    }
  }
  return page;
}

int TermTexts::PlaceOf(int64_t key, const std::string& text, const std::vector<int64_t>& skip) {
  const std::string skipped = SkipList(skip);
  const std::optional<std::string> head = RunHead(text);
  auto countOf = [&](const std::string& where, const platform::SqlParams& params) {
    int64_t n = -1;
    db_->ReadRows("SELECT count(*) FROM Terms WHERE " + where + " AND " + kNotSkipped, params,
                  [&](const platform::Connection::Row& r) {
                    const std::string_view v = r.IdxField(1);
                    std::from_chars(v.data(), v.data() + v.size(), n);
                  });
    return n;
  };
  if (!head) {
    const int64_t before = countOf("(terms COLLATE NOCASE < ? OR (terms COLLATE NOCASE = ? AND rowid < ?))",
                                   {text, text, key, skipped});
    return int(before);
  }
  const int64_t start = countOf("terms COLLATE NOCASE < ?", {*head + "\x80", skipped});
  if (start < 0) return -1;
  const std::vector<Row> listed = Listed(Run(*head, skipped));
  auto at = std::find_if(listed.begin(), listed.end(), [&](const Row& r) { return r.key == key; });
  return at == listed.end() ? -1 : int(start + (at - listed.begin()));
}

}  // namespace ui
