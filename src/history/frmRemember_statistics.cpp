// A chapter's statistics over its finished sessions (the Remember rows of the
// chapter in txtK, in table order, so the last is the newest), the list of
// chapter averages and its chart.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "charts/Chart123Data.h"
#include "history/frmRemember.h"
#include "platform/text.h"

namespace ui {

using platform::Format;

namespace {

// Scores and counts as stored, clamped when read: their sums cannot overflow.
int64_t Whole(const std::string& text) { return platform::StoredNumber(text); }
std::string Digits(int64_t n) { return Format(double(n), "0"); }

// The whole part of an average. Nothing counted has no average; it shows 0,
// as any missing figure of the window counts.
int64_t Average(int64_t sum, int64_t count) { return count > 0 ? platform::ToInteger(double(sum) / double(count)) : 0; }

}  // namespace

// Every user of a chapter's sessions goes to the first or last one itself
// and none edits them, so that one reading serves all figures of a chapter.
platform::RecordSetPtr frmRemember::SelectSessions(const std::string& key) {
  return TQS8D->SQLSelect("SELECT * FROM Remember WHERE UPPER(Chapter) = ?", {key});
}

void frmRemember::ChapterRecord::AddOlder(std::string_view chapter, std::string_view date, std::string_view score) {
  const int64_t n = platform::StoredNumber(score);
  whole.push_back(n);
  if (newest.size() < kNewestKept) newest.push_back({std::string(chapter), std::string(date), std::string(score), n});
  firstDate.assign(date);
}

frmRemember::ChapterRecord frmRemember::Read(platform::RecordSet& rows) {
  ChapterRecord r;
  int chapter = 0, date = 0, score = 0;
  for (int i = 1; i <= rows.FieldCount(); ++i) {
    const std::string name = rows.FieldName(i);
    if (platform::EqualsIgnoreCase(name, "Chapter") && !chapter) chapter = i;
    else if (platform::EqualsIgnoreCase(name, "Date") && !date) date = i;
    else if (platform::EqualsIgnoreCase(name, "Score") && !score) score = i;
  }
  r.whole.reserve(size_t(rows.RecordCount()));
  for (rows.MoveLast(); !rows.BOF(); rows.MovePrevious())
    r.AddOlder(rows.IdxField(chapter), rows.IdxField(date), rows.IdxField(score));
  return r;
}

const frmRemember::ChapterRecord* frmRemember::ChapterSessions() {
  const std::string key = platform::UpperASCII(txtK().Text());
  if (grouped_) {
    static const ChapterRecord none;
    auto it = grouped_->find(key);
    return it == grouped_->end() ? &none : &it->second;
  }
  if (sharing_ && single_ && singleKey_ == key) return &*single_;
  rs = SelectSessions(key);
  if (!rs) return nullptr;
  single_ = Read(*rs);
  singleKey_ = key;
  return &*single_;
}

// A failed query leaves the result field as it was rather than write a
// figure that would pass for a real one.
//
// The working fields txtChapter, txtDate and txtScore end up holding the
// last session a figure looked at. They are set once with it, not with every
// session on the way: on a long score history that is thousands of field
// updates per chapter.

void frmRemember::ShowSession(const Session& s) {
  txtChapter().SetText(s.chapter);
  txtDate().SetText(s.date);
  txtScore().SetText(s.score);
}

void frmRemember::CalculateAverage() {
  const ChapterRecord* r = ChapterSessions();
  if (!r) return;
  txtCount2().SetText(Digits(int64_t(r->Count())));
  int64_t sum = 0;
  for (int64_t s : r->whole) sum += s;
  if (!r->newest.empty()) ShowSession(r->newest.front());
  txtAllSessions().SetText(Digits(Average(sum, Whole(txtCount2().Text()))));
}

void frmRemember::Average10() { AverageOfNewest(10, txtLast10()); }
void frmRemember::Average5() { AverageOfNewest(5, txtLast5()); }

// The newest sessions backwards, up to the first without a score.
void frmRemember::AverageOfNewest(int most, platform::TextField& result) {
  const ChapterRecord* r = ChapterSessions();
  if (!r) return;
  int64_t sum = 0, count = 0;
  const Session* last = nullptr;
  for (size_t i = 0; i < size_t(most) && i < r->newest.size(); ++i) {
    last = &r->newest[i];
    if (last->score.empty()) break;
    sum += last->whole;
    ++count;
  }
  if (last) ShowSession(*last);
  result.SetText(Digits(Average(sum, count)));
}

void frmRemember::GetLowScore() {
  const ChapterRecord* r = ChapterSessions();
  if (!r) return;
  int64_t low = 100;
  for (int64_t s : r->whole) low = std::min(low, s);
  if (!r->newest.empty()) txtScore().SetText(r->newest.front().score);
  txtLowScore().SetText(Digits(low));
}

// The five score bands: 0-49, 50-69, 70-79, 80-99 and 100. The field names
// of the middle bands do not tell their ranges. A stored score above 100 is
// no session result and falls in no band; a negative one reads as 0.
void frmRemember::Calculate50() { CountBand(0, 49, txtUnder50()); }
void frmRemember::Calculate70() { CountBand(50, 69, txtUnder70()); }
void frmRemember::Over80() { CountBand(70, 79, txtOver80()); }
void frmRemember::Over90() { CountBand(80, 99, txtOver90()); }
void frmRemember::Got100() { CountBand(100, 100, txt100()); }

void frmRemember::CountBand(int64_t low, int64_t high, platform::TextField& result) {
  const ChapterRecord* r = ChapterSessions();
  if (!r) return;
  if (!r->newest.empty()) txtScore().SetText(r->newest.front().score);
  result.SetText(Digits(BandCount(*r, low, high)));
}

int64_t frmRemember::BandCount(const ChapterRecord& r, int64_t low, int64_t high) {
  int64_t n = 0;
  for (int64_t s : r.whole)
    if (s >= low && s <= high) ++n;
  return n;
}

// Refreshes the chapter selected in the chapter table. Nothing calls it.
void frmRemember::DoItBaby() {
  txtK().SetText(List1().Text());
  if (txtK().Text().empty()) return;
  rs = TQS8D->SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = ?", {platform::UpperASCII(txtK().Text())});
  txtHighScore().SetText(rs ? rs->Field("Line") : "");
  cmdGetChapter().Push();
  CalculateAverage();
  GetLowScore();
  Average10();
  Average5();
  Calculate70();
  Calculate50();
}

// ---------------------------------------------------------------- averages list

// Appends the row of the chapter in txtK: its listing number, its name as its
// last session stored it, its average and its number of sessions.
void frmRemember::cmdCalculate_Action(platform::PushButton&) {
  const ChapterRecord* r = ChapterSessions();
  if (!r) return;
  txtCount2().SetText(Digits(int64_t(r->Count())));
  // A chapter listed without sessions shows its own name.
  if (r->newest.empty()) txtChapter().SetText(txtK().Text());
  int64_t sum = 0;
  for (int64_t s : r->whole) sum += s;
  if (!r->newest.empty()) ShowSession(r->newest.front());
  txtAverage().SetText(Digits(Average(sum, Whole(txtCount2().Text()))));
  List2().AddRow("");
  const int row = List2().LastIndex();
  List2().SetCell(row, 0, txtNum().Text());
  List2().SetCell(row, 1, txtChapter().Text());
  List2().SetCell(row, 2, txtAverage().Text());
  List2().SetCell(row, 3, txtCount2().Text());
}

// The number and score columns compare as numbers; the others as text.
bool frmRemember::List2_CompareRows(platform::ListBox& list, platform::EventArgs& a) {
  if (a.column != 0 && a.column != 2) return false;
  const double second = platform::Val(list.Cell(a.row2, a.column));
  const double first = platform::Val(list.Cell(a.row, a.column));
  a.result = second < first ? 1 : first < second ? -1 : 0;
  return true;
}

// Whatever row is chosen, the chart shows the list's first ten rows as they
// stand, so a re-sorted list is charted in its new order.
void frmRemember::List2_Change(platform::ListBox&) { cmdGraph1().Push(); }

// One row down; the selection never leaves the list.
void frmRemember::cmdNext_Action(platform::PushButton&) {
  const int next = List2().ListIndex() + 1;
  if (next < List2().ListCount()) List2().SetListIndex(next);
}

// A 3D column chart of the first ten rows of List2: titled by the "#" column
// and as high as the score column. Every run charts a fresh table; the same
// table as the one on the chart already is not drawn again.
void frmRemember::cmdGraph1_Action(platform::PushButton&) {
  const int n = List2().ListCount();
  txtListCount().SetText(Digits(n));
  auto data = std::make_shared<charts::Chart123Data>();
  data->SetColumns(1);
  data->ColumnTitle[0] = "Sales";
  std::vector<double> value(1);
  std::vector<std::pair<std::string, double>> table;
  for (int k = 0; k < std::min(n, 10); ++k) {
    txtMe().SetText(List2().Cell(k, 2));
    txtColNum().SetText(List2().Cell(k, 0));
    value[0] = platform::Val(txtMe().Text());
    data->AddRow(txtColNum().Text(), "", value);
    table.emplace_back(txtColNum().Text(), value[0]);
  }
  // The control makes its chart when it opens, before the window's own Open.
  charts::Chart123Canvas& canvas = Chart123Canvas1();
  if (!canvas.iChart123) return;
  if (canvas.pblp && canvas.iChart123->ChartType == 10 && canvas.iChart123->ChartData &&
      canvas.iChart123->ChartData == charted_.data && table == charted_.table)
    return;
  canvas.iChart123->ChartType = 10;
  canvas.iChart123->ChartData = data;
  charted_ = {data, std::move(table)};
  canvas.Redraw();
}

}  // namespace ui
