// A chapter's figures in the chapter table and the averages list, and the
// averages list's chart. The figures are computed over the chapter's
// sessions (bank/score_history.h); the window shows them.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "charts/Chart123Data.h"
#include "history/frmRemember.h"
#include "bank/score_history.h"
#include "platform/text.h"

namespace ui {

std::shared_ptr<const bank::history::ChapterSessions> frmRemember::SessionsOfKey() {
  return bank::history::SessionsOf(*TQS8D, txtK().Text());
}

// The working fields txtChapter, txtDate and txtScore hold the last session
// a figure looked at.
void frmRemember::ShowSession(const bank::history::Session& s) {
  txtChapter().SetText(s.chapter);
  txtDate().SetText(s.date);
  txtScore().SetText(s.score);
}

// A chapter's figures in their fields and in its row of the chapter table:
// the low score, the averages, the bands up to `bands` and the number of
// sessions. The stored high score is the row's already.
void frmRemember::ShowFigures(int row, const bank::history::ChapterFigures& f, size_t bands) {
  platform::TextField* const bandFields[] = {&txtUnder50(), &txtUnder70(), &txtOver80(), &txtOver90(), &txt100()};
  const std::pair<int, platform::TextField*> cells[] = {
      {1, &txtLowScore()}, {3, &txtLast10()}, {4, &txtLast5()}, {5, &txtAllSessions()}, {11, &txtCount2()}};
  txtLowScore().SetText(platform::Str(f.low));
  txtLast10().SetText(platform::Str(f.last10));
  txtLast5().SetText(platform::Str(f.last5));
  txtAllSessions().SetText(platform::Str(f.average));
  txtCount2().SetText(platform::Str(f.sessions));
  for (size_t b = 0; b < bands; ++b) bandFields[b]->SetText(platform::Str(f.bands[b]));
  for (auto [column, field] : cells) List1().SetCell(row, column, field->Text());
  for (size_t b = 0; b < f.bands.size(); ++b) List1().SetCell(row, int(6 + b), platform::Str(f.bands[b]));
}

// ---------------------------------------------------------------- averages list

// Appends the row of the chapter in txtK: its listing number, its name as its
// last session stored it, its average and its number of sessions. A chapter
// whose sessions cannot be read gets no row.
void frmRemember::cmdCalculate_Action(platform::PushButton&) {
  const std::shared_ptr<const bank::history::ChapterSessions> s = SessionsOfKey();
  if (!s) return;
  const bank::history::ChapterFigures f = bank::history::FiguresOf(*s);
  txtCount2().SetText(platform::Str(f.sessions));
  // A chapter listed without sessions shows its own name.
  if (s->newest.empty())
    txtChapter().SetText(txtK().Text());
  else
    ShowSession(s->newest.front());
  txtAverage().SetText(platform::Str(f.average));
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
  txtListCount().SetText(platform::Str(n));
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
