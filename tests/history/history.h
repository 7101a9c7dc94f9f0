#pragma once
// What the score-history tests share: a fresh bank from the "history"
// fixture, the table of contents opened as the program leaves it, the score
// history opened from it, and readers for lists and the chart.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "charts/Chart123Canvas.h"
#include "contents/frmContents.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"

namespace history_test {

using Hub = class ui::frmContents;
using History = class ui::frmRemember;
using Main = class ui::frmMain;
using testing_support::F;
using Cells = std::vector<std::string>;

template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

// Every cell of a list row.
inline Cells Row(platform::ListBox& list, int row) {
  Cells out;
  for (int c = 0; c < list.ColumnCount(); ++c) out.push_back(list.Cell(row, c));
  return out;
}

// One column of every row, top to bottom.
inline Cells Column(platform::ListBox& list, int column) {
  Cells out;
  for (int r = 0; r < list.ListCount(); ++r) out.push_back(list.Cell(r, column));
  return out;
}

// The chart's table: each row's title, and its single value.
struct Charted {
  int type = 0;
  Cells titles;
  std::vector<double> values;
};
inline Charted Chart(History& w) {
  Charted out;
  const auto& chart = w.Chart123Canvas1().iChart123;
  out.type = chart->ChartType;
  const auto& data = *chart->ChartData;
  for (int r = 0; r <= data.Rows(); ++r) {
    out.titles.push_back(data.RowTitle[size_t(r)]);
    out.values.push_back(data.ChartData[size_t(r)][0]);
  }
  return out;
}

// The user's click on the row of the chapter table that shows the chapter.
inline void Choose(History& w, const std::string& chapter) { testing_support::ChooseRow(w.List1(), chapter); }

// What a text area shows: its lines break where the text has CR.
inline std::string Shown(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c == '\r') c = '\n';
  return s;
}

class HistoryTest : public ::testing::Test {
 protected:
  testing_support::TempDocuments docs{"history"};
  // The table of contents as the program leaves it: built, shown, on "Hose".
  Hub& OpenHub() {
    Hub& h = ui::frmContents();
    h.Show();
    return h;
  }
  // The score history, opened from the hub's "Tell Me How I'm Doing", as
  // its first frame shows it.
  History& OpenFirstFrame() {
    Hub& h = OpenHub();
    h.cmdCharts().Push();
    return ui::frmRemember();
  }
  // The same once what follows the first frame is shown (the user looks).
  History& Open() { return Settled(OpenFirstFrame()); }
  static History& Settled(History& w) {
    for (int i = 0; i < 1000 && w.WholeBankFollows(); ++i) platform::DoEvents(2);
    return w;
  }
  // Adds sessions in table order after those of the fixture.
  void AddSessions(const std::string& chapter, const std::vector<std::string>& scores) const {
    for (const std::string& s : scores)
      docs.Exec("INSERT INTO Remember (Score, Chapter, Date) VALUES ('" + s + "', '" +
                platform::EscapeSQLData(chapter) + "', '04/01/2026')");
  }
  void AddChapter(const std::string& chapter, const std::string& line) const {
    docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('9', '" +
              platform::EscapeSQLData(chapter) + "', '" + line + "', '', '')");
  }
};

}  // namespace history_test
