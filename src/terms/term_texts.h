#pragma once
// The glossary's terms as the terminology lists show them, read a page at a
// time: sorted by their text as a list sorts (letters without regard to
// case), terms that compare alike in table order.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/database.h"

namespace ui {

// Why this way: docs/speed.md, "Terminology's lists read a page at a time".
class TermTexts : public platform::PagedList::Source {
 public:
  explicit TermTexts(platform::ConnectionPtr db) : db_(std::move(db)) {}
  int Count() override;
  std::vector<platform::PagedList::Row> Rows(int first, int count, const std::vector<int64_t>& skip) override;
  int PlaceOf(int64_t key, const std::string& text, const std::vector<int64_t>& skip) override;

 private:
  using Row = platform::PagedList::Row;
  // The terms whose texts, letters lowered, begin with `head` and then a
  // character beyond ASCII, in the index's order.
  std::vector<Row> Run(const std::string& head, const std::string& skip);
  platform::ConnectionPtr db_;
};

}  // namespace ui
