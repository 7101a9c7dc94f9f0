#pragma once
// A one-column list far longer than any window: it holds its row count and
// reads its rows from a source a page at a time, when the view draws them or
// the program asks for them, so that opening it costs what the rows on screen
// cost. Each row stands for a row of the source, known by its key (a table's
// rowid). Rows taken out, kept as they were or added at the end by the
// program are the list's own; the source serves the rest in its order.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control_base.h"

namespace platform {

// Why this way: docs/speed.md, "Terminology's lists read a page at a time".
class PagedList : public Control {
 public:
  // A row and the source's row it stands for: none for a row the program
  // added that stands for no row of the source (every rowid may be a row's).
  struct Row {
    std::string text;
    std::optional<int64_t> key;
  };
  // Where the rows come from, in the source's order; `skip` holds the keys
  // of rows the list shows elsewhere or not at all, which the order leaves out.
  class Source {
   public:
    virtual ~Source() = default;
    virtual int Count() = 0;
    // The rows at places first .. first + count - 1 (fewer at the end).
    virtual std::vector<Row> Rows(int first, int count, const std::vector<int64_t>& skip) = 0;
    // The place of the row with this key and (stored) text; -1 for none.
    virtual int PlaceOf(int64_t key, const std::string& text, const std::vector<int64_t>& skip) = 0;
  };

  PagedList(Window& w, std::string name);
  ~PagedList() override;

  // The source's rows in place of the list's rows, as one change: silent,
  // nothing chosen, the first row at the top. The count and the first page
  // are read here, the rest as it is needed.
  void SetSource(std::shared_ptr<Source> source);
  int ListCount() const;
  std::string List(int row) const;
  // The source's row that list row `row` stands for; none when it stands
  // for none, or there is no such list row.
  std::optional<int64_t> RowKey(int row) const;
  // Selected row, -1 for none. Setting it from code runs the Change handler.
  int ListIndex() const;
  void SetListIndex(int row);
  std::string Text() const { return ListIndex() >= 0 ? List(ListIndex()) : ""; }
  // A row at the end, standing for the source's row `key` (when there is
  // one), which the source's order leaves out from here on; silent.
  void AddRow(const std::string& text, std::optional<int64_t> key);
  // Silent; the rows after it move up.
  void RemoveRow(int row);
  // The row that stands for the source's row `key`, whose stored text is
  // `text`; -1 when the list shows none. Ask before the source's row changes
  // or goes.
  int RowOf(int64_t key, const std::string& text) const;
  // The row keeps its place and text whatever its source row becomes.
  void KeepRow(int row);
  void DeleteAllRows();
  void ScrollToRow(int row);
  // The pages read from the source since SetSource.
  int PagesRead() const { return pagesRead_; }
  static constexpr int kPage = 64;
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  class Model;
  friend class Model;
  // The source's place of a list row that neither is kept nor was added.
  int BasePlace(int row) const;
  int ListRowOfBase(int place) const;
  const Row* Find(int row) const;
  int FirstStartingWith(const std::string& prefix, int from) const;
  // The source's row at `place` has left it: the places after it move up.
  void LeftSource(int place);

  Model* model_ = nullptr;
  std::shared_ptr<Source> source_;
  int base_ = 0;                         // rows the source serves
  std::vector<int64_t> skip_;            // rows the source leaves out
  std::map<int, Row> kept_;              // list row -> row kept as it was
  std::vector<Row> added_;               // rows after the source's
  // The source's rows read so far, by place: kept as first read (a row
  // another connection changes later shows as it was), and moved with the
  // program's own changes.
  mutable std::map<int, Row> read_;
  mutable int pagesRead_ = 0;
};

}  // namespace platform
