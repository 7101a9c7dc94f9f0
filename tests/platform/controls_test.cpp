// Controls as the windows' code uses them: which changes are silent, which
// run handlers, list sorting and owner drawing, and table mistakes caught early.

#include <algorithm>
#include <functional>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QMainWindow>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/windows.h"

using namespace platform;

namespace ui {

class frmLists : public Window {
 public:
  explicit frmLists(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmLists"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(300, 300);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::ListBox, "List1", "", 0, 0, 200, 150,
         {{"ColumnCount", 2}, {"ColumnWidths", "50%,*"}, {"HasHeading", true}, {"InitialValue", "Term\tDef"}},
         {{"Change", "List1_Change"}, {"CompareRows", "List1_CompareRows"},
          {"CellBackgroundPaint", "List1_CellBackgroundPaint"}}},
        {Kind::PopupMenu, "cmbPick", "", 0, 160, 120, 22, {{"InitialValue", "One\rTwo\rThree"}, {"ListIndex", 0}},
         {{"Change", "cmbPick_Change"}}},
        {Kind::TextField, "txtIn", "", 0, 190, 120, 22, {}, {{"TextChange", "txtIn_TextChange"}}},
        {Kind::TextArea, "txtLong", "", 0, 220, 200, 60, {}, {}},
        {Kind::ListBox, "List2", "", 210, 0, 80, 150, {}, {}},
    };
    return rows;
  }
  void RegisterHandlers() override {
    On("List1_Change", &frmLists::List1_Change);
    On("cmbPick_Change", &frmLists::cmbPick_Change);
    On("txtIn_TextChange", &frmLists::txtIn_TextChange);
    On("List1_CompareRows", &frmLists::List1_CompareRows);
    On("List1_CellBackgroundPaint", &frmLists::List1_CellBackgroundPaint);
  }
  ListBox& List1() { return Get<ListBox>("List1"); }
  ListBox& List2() { return Get<ListBox>("List2"); }
  PopupMenu& cmbPick() { return Get<PopupMenu>("cmbPick"); }
  TextField& txtIn() { return Get<TextField>("txtIn"); }
  TextArea& txtLong() { return Get<TextArea>("txtLong"); }

  void List1_Change(ListBox&) { log += "list;"; }
  void cmbPick_Change(PopupMenu& p) { log += "pick " + p.Text() + ";"; }
  void txtIn_TextChange(TextField&) { log += "text;"; }
  // Numbers in column 1 sort by value, not as text.
  bool List1_CompareRows(ListBox& l, EventArgs& a) {
    if (a.column != 1) return false;
    int x = std::stoi(l.Cell(a.row, 1)), y = std::stoi(l.Cell(a.row2, 1));
    a.result = x < y ? -1 : x > y ? 1 : 0;
    return true;
  }
  bool List1_CellBackgroundPaint(ListBox& l, EventArgs& a) {
    a.g->SetForeColor(l.Selected(a.row) ? RGB(200, 0, 0) : a.row < l.ListCount() ? RGB(0, 0, 200) : RGB(0, 200, 0));
    a.g->FillRect(0, 0, a.g->Width(), a.g->Height());
    a.g->SetForeColor(RGB(255, 255, 255));
    return true;
  }
  std::string log;
};
class frmLists& frmLists() { return Instance<class frmLists>(); }

// Two default buttons (the first hidden), a cancel button and a field whose
// key-down handler may take Return itself.
class frmKeys : public Window {
 public:
  explicit frmKeys(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmKeys"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(300, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::TextField, "txtNum", "", 0, 0, 100, 22, {}, {{"KeyDown", "txtNum_KeyDown"}}},
        {Kind::PushButton, "cmdHiddenDefault", "", 0, 30, 60, 22, {{"Default", true}, {"Visible", false}},
         {{"Action", "cmd_Action"}}},
        {Kind::PushButton, "cmdOK", "", 70, 30, 60, 22, {{"Default", true}}, {{"Action", "cmd_Action"}}},
        {Kind::PushButton, "cmdCancel", "", 140, 30, 60, 22, {{"Cancel", true}}, {{"Action", "cmd_Action"}}},
    };
    return rows;
  }
  void RegisterHandlers() override {
    On("txtNum_KeyDown", &frmKeys::txtNum_KeyDown);
    On("cmd_Action", &frmKeys::cmd_Action);
  }
  bool txtNum_KeyDown(TextField&, EventArgs& a) {
    if (a.key == "\r") log += "field;";
    return takeReturn && a.key == "\r";
  }
  void cmd_Action(PushButton& b) { log += b.Name() + ";"; }
  TextField& txtNum() { return Get<TextField>("txtNum"); }
  bool takeReturn = false;
  std::string log;
};
class frmKeys& frmKeys() { return Instance<class frmKeys>(); }

// A table naming a handler that was never registered.
class frmBroken : public Window {
 public:
  explicit frmBroken(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmBroken"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r;
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::PushButton, "cmdGo", "", 0, 0, 50, 20, {}, {{"Action", "cmdGo_Actoin"}}}};
    return rows;
  }
};
class frmBroken& frmBroken() { return Instance<class frmBroken>(); }

}  // namespace ui

namespace {

TEST(Controls, CodeChangesAreSilentExceptSelectingRows) {
  auto& w = ui::frmLists();
  w.List1().AddRow(std::vector<std::string>{"hose", "3"});
  w.List1().DeleteAllRows();
  w.cmbPick().AddRow("Four");
  w.cmbPick().SetText("Two");
  w.txtIn().SetText("typed by code");
  EXPECT_EQ(w.log, "");
  EXPECT_EQ(w.cmbPick().Text(), "Two");
  EXPECT_EQ(w.cmbPick().ListCount(), 4);

  w.cmbPick().SetListIndex(2);
  w.List1().AddRow("ladder");
  w.List1().SetListIndex(0);
  EXPECT_EQ(w.log, "pick Three;list;");
  EXPECT_EQ(w.List1().Text(), "ladder");
  EXPECT_EQ(w.List1().Heading(1), "Def");
}

// Rows added to a popup together end as the same rows added one by one: in
// an empty popup nothing is chosen, a chosen row stays chosen, and no Change runs.
TEST(Controls, RowsAddedTogetherLeaveAPopupAsRowsAddedOneByOne) {
  auto& w = ui::frmLists();
  PopupMenu& pick = w.cmbPick();
  const std::vector<std::string> rows = {"Four", "Five", "Six"};
  for (bool chosenFirst : {false, true}) {
    SCOPED_TRACE(chosenFirst ? "a row chosen" : "empty");
    auto state = [&](bool together) {
      pick.DeleteAllRows();
      if (chosenFirst) {
        pick.AddRow("One");
        pick.SetListIndex(0);
      }
      w.log.clear();
      if (together) pick.AddRows(rows);
      else
        for (const std::string& r : rows) pick.AddRow(r);
      std::string shown = w.log + "|" + std::to_string(pick.ListIndex()) + "|" + pick.Text();
      for (int i = 0; i < pick.ListCount(); ++i) shown += "|" + pick.List(i);
      return shown;
    };
    EXPECT_EQ(state(true), state(false));
    EXPECT_EQ(w.log, "");
  }
}

// A closed popup is passed by: a wheel turn, an arrow, a page key or a
// letter over it chooses nothing and runs no Change. Only a row picked from
// its open list does.
TEST(Controls, AClosedPopupChangesOnlyWhenTheUserPicksARow) {
  auto& w = ui::frmLists();
  w.Show();
  auto* combo = static_cast<QComboBox*>(w.cmbPick().widget());
  combo->setFocus();
  w.cmbPick().SetListIndex(0);
  w.log.clear();
  QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &wheel);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_T}) QTest::keyClick(combo, key);
  EXPECT_EQ(w.log, "");
  EXPECT_EQ(w.cmbPick().Text(), "One");
  // Picked from the open list, the row is chosen.
  combo->showPopup();
  QAbstractItemView* rows = combo->view();
  QTest::keyClick(rows, Qt::Key_Down);
  QTest::keyClick(rows, Qt::Key_Return);
  EXPECT_EQ(w.log, "pick Two;");
  w.Close();
}

TEST(Controls, SortingAsksTheCompareHandlerFirst) {
  auto& w = ui::frmLists();
  for (auto [term, n] : {std::pair{"b", "10"}, {"a", "9"}, {"c", "100"}}) w.List1().AddRow(std::vector<std::string>{term, n});
  w.List1().SetSortedColumn(1);
  w.List1().Sort();
  EXPECT_EQ(w.List1().Cell(0, 1), "9");
  EXPECT_EQ(w.List1().Cell(2, 1), "100");
  w.List1().SetSortedColumn(0);
  w.List1().SetColumnSortDirection(0, -1);
  w.List1().Sort();  // default text order, descending
  EXPECT_EQ(w.List1().Cell(0, 0), "c");
  EXPECT_EQ(w.List1().Cell(2, 0), "a");
}

// Without a compare handler the rows sort as Qt compares texts without regard
// to case, equal texts keeping their order, whether the texts are ASCII or
// not, in either direction, on the list or on rows held; rows listed sorted
// (into an empty list, or in place of rows it shows) end the same, and the
// answer says where each came from.
TEST(Controls, TheDefaultSortIsQtsTextOrderWithoutRegardToCase) {
  const std::vector<std::string> rows = {
      "wye",    "Wye",   "WYE", "_under", "Zebra", "[bracket",    "zebra",  "",       "\u00C9lan",    "elan",
      "ELAN",   "eclair", "e\u0301tage", "\u00DF", "SS", "ss", "\u212Aelvin", "kelvin", "Kelvin", "\u00C5ngstr\u00F6m",
      "angstrom", "a b", "a",   "ab",     "A",     "10",          "9",      "\u00C4rger", "arger", "\u00E9tage"};
  for (int direction : {1, -1}) {
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const int r = QString::compare(QString::fromStdString(rows[size_t(a)]), QString::fromStdString(rows[size_t(b)]),
                                     Qt::CaseInsensitive);
      return direction > 0 ? r < 0 : r > 0;
    });
    std::vector<std::string> expected;
    for (int i : order) expected.push_back(rows[size_t(i)]);
    enum Way { OnTheList, Held, ListedIntoEmpty, ListedInPlace };
    for (Way way : {OnTheList, Held, ListedIntoEmpty, ListedInPlace}) {
      if (way >= ListedIntoEmpty && direction < 0) continue;  // listed ascending only
      SCOPED_TRACE(std::string(direction > 0 ? "ascending" : "descending") + ", way " + std::to_string(way));
      ListBox& list = ui::frmLists().List2();
      list.DeleteAllRows();
      std::vector<int> from;
      if (way >= ListedIntoEmpty) {
        if (way == ListedInPlace) list.AddRows({{"old"}, {"rows"}});
        list.SetSortedColumn(-1);
        ListBox::NewRows made;
        for (const std::string& r : rows) made.Add(r);
        from = list.ListSorted(made);
        EXPECT_EQ(made.Count(), 0u);
        EXPECT_EQ(list.SortedColumn(), 0);
        EXPECT_EQ(list.ColumnSortDirection(0), 1);
      } else {
        if (way == Held) list.HoldRows();
        for (const std::string& r : rows) list.AddRow(r);
        list.SetSortedColumn(0);
        list.SetColumnSortDirection(0, direction);
        from = list.Sort();
        if (way == Held) list.ReleaseRows();
      }
      std::vector<std::string> shown;
      for (int i = 0; i < list.ListCount(); ++i) shown.push_back(list.List(i));
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(from, order);
      if (way >= ListedIntoEmpty) {
        // Rows read in another order, each with its tie (its place in the
        // first order): texts that compare alike come back in that order.
        list.DeleteAllRows();
        if (way == ListedInPlace) list.AddRows({{"old"}, {"rows"}});
        ListBox::NewRows backwards;
        std::vector<int64_t> ties;
        for (size_t i = rows.size(); i-- > 0;) {
          backwards.Add(rows[i]);
          ties.push_back(int64_t(i));
        }
        from = list.ListSorted(backwards, ties);
        std::vector<std::string> again;
        for (int i = 0; i < list.ListCount(); ++i) again.push_back(list.List(i));
        EXPECT_EQ(again, expected);
        for (size_t i = 0; i < from.size(); ++i) EXPECT_EQ(ties[size_t(from[i])], order[i]);
      }
      auto* tree = static_cast<QTreeWidget*>(list.widget());
      for (int i = 0; i < list.ListCount(); ++i)
        EXPECT_EQ(tree->topLevelItem(i)->text(0), QString::fromStdString(expected[size_t(i)]));
    }
  }
}

TEST(Controls, AHeadingClickSortsAndTheSelectedRowStaysSelected) {
  auto& w = ui::frmLists();
  w.Show();
  for (auto [term, n] : {std::pair{"b", "10"}, {"a", "9"}, {"c", "100"}}) w.List1().AddRow(std::vector<std::string>{term, n});
  auto* tree = static_cast<QTreeWidget*>(w.List1().widget());
  DoEvents();
  // The user picks "a", the second row, then sorts by the number column.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(1)).center());
  ASSERT_EQ(w.List1().Text(), "a");
  w.log.clear();
  QHeaderView* heading = tree->header();
  const QPoint numbers(heading->sectionViewportPosition(1) + 10, heading->height() / 2);
  QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, numbers);  // ascending: 9 first
  EXPECT_EQ(w.List1().Cell(0, 1), "9");
  EXPECT_EQ(w.List1().ListIndex(), 0);
  EXPECT_EQ(w.List1().Text(), "a");
  QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, numbers);  // descending: 9 last
  EXPECT_EQ(w.List1().Cell(2, 1), "9");
  EXPECT_EQ(w.List1().ListIndex(), 2);
  EXPECT_TRUE(w.List1().Selected(2));
  EXPECT_EQ(w.log, "") << "the same row stays chosen: no change";
}

// Rows emptied and refilled while held: the copy reads back as the list
// (cells set, rows sorted by the compare handler) while the list still shows
// the old rows; at the release the list takes them as one change, nothing
// chosen, no change handler run, and rows that came back as they were are
// the very rows they were (not drawn again). Most rows new: filled anew.
TEST(Controls, RowsRefilledWhileHeldAreTakenInOneChange) {
  auto& w = ui::frmLists();
  ListBox& list = w.List1();
  auto* tree = static_cast<QTreeWidget*>(list.widget());
  auto row = [](int i) { return std::vector<std::string>{"t" + std::to_string(i), std::to_string(i)}; };
  list.DeleteAllRows();
  for (int i = 0; i < 16; ++i) list.AddRow(row(i));
  list.SetListIndex(1);
  w.log.clear();
  QTreeWidgetItem* first = tree->topLevelItem(0);

  list.HoldRows();
  list.DeleteAllRows();
  for (int i = 15; i >= 0; --i) list.AddRow(row(i));
  list.SetCell(12, 0, "changed");  // the row of 3
  list.SetSortedColumn(1);
  list.SetColumnSortDirection(1, 1);
  list.Sort();  // by number: 0 to 15 again
  EXPECT_EQ(list.ListCount(), 16);
  EXPECT_EQ(list.Cell(3, 0), "changed");
  EXPECT_EQ(list.Cell(15, 1), "15");
  EXPECT_EQ(tree->topLevelItem(3)->text(0).toStdString(), "t3") << "the list shows the old rows while held";
  list.ReleaseRows();

  ASSERT_EQ(tree->topLevelItemCount(), 16);
  EXPECT_EQ(tree->topLevelItem(3)->text(0).toStdString(), "changed");
  EXPECT_EQ(tree->topLevelItem(15)->text(1).toStdString(), "15");
  EXPECT_EQ(tree->topLevelItem(0), first) << "an unchanged row is left as it is";
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(w.log, "");

  list.HoldRows();
  list.DeleteAllRows();
  list.AddRow(std::vector<std::string>{"y", "2"});
  list.AddRow(row(1));
  list.ReleaseRows();
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(list.Cell(0, 0), "y");
  EXPECT_EQ(list.Cell(1, 0), "t1");
  EXPECT_EQ(list.ListIndex(), -1);
}

// Rows handed over for good (the list lets go of their texts as it lists
// them) end as the same rows copied in, onto an empty list or after rows it
// has, held or not; the view's model shows each cell, an empty first cell
// included, and a cell set afterwards is what the view then shows.
// Rows added in one change to a list on screen come with their scroll bar:
// the frame that shows them shows it, without waiting for another event.
TEST(Controls, AListsScrollBarComesWithItsRows) {
  auto& w = ui::frmLists();
  w.Show();
  ListBox& list = w.List1();
  auto* tree = static_cast<QTreeWidget*>(list.widget());
  list.DeleteAllRows();
  DoEvents();
  ASSERT_FALSE(tree->verticalScrollBar()->isVisible());
  std::vector<std::vector<std::string>> many;
  for (int i = 0; i < 200; ++i) many.push_back({"row " + std::to_string(i), std::to_string(i)});
  list.HoldRows();
  list.DeleteAllRows();
  list.AddRows(many);
  list.ReleaseRows();
  EXPECT_TRUE(tree->verticalScrollBar()->isVisible()) << "refilled while held";
  list.HoldRows();
  list.DeleteAllRows();
  list.AddRow(std::vector<std::string>{"one", "1"});
  list.ReleaseRows();
  EXPECT_FALSE(tree->verticalScrollBar()->isVisible()) << "one row left";
  list.AddRows(many);
  EXPECT_TRUE(tree->verticalScrollBar()->isVisible()) << "added to the rows shown";
  list.DeleteAllRows();
}

TEST(Controls, RowsGivenUpEndAsRowsCopied) {
  ListBox& list = ui::frmLists().List1();
  auto* tree = static_cast<QTreeWidget*>(list.widget());
  const std::vector<std::vector<std::string>> first = {{"a", "1"}, {"", "2"}};
  const std::vector<std::vector<std::string>> rows = {{"b", "3", "x"}, {"c"}, {"", ""}, {"d", "4"}};
  auto shown = [&] {
    std::vector<std::string> cells;
    for (int r = 0; r < list.ListCount(); ++r)
      for (int c = 0; c < 3; ++c) {
        cells.push_back(list.Cell(r, c));
        EXPECT_EQ(tree->model()->index(r, std::min(c, 1)).data().toString().toStdString(), list.Cell(r, std::min(c, 1)));
      }
    return cells;
  };
  for (bool held : {false, true})
    for (bool after : {false, true}) {
      SCOPED_TRACE(std::string(held ? "held" : "not held") + (after ? ", after rows" : ", empty"));
      std::vector<std::string> expected;
      for (bool giveUp : {false, true}) {
        list.DeleteAllRows();
        if (held) list.HoldRows();
        if (after) list.AddRows(first);
        if (giveUp) list.AddRows(std::vector<std::vector<std::string>>(rows));
        else list.AddRows(rows);
        if (held) list.ReleaseRows();
        if (giveUp) EXPECT_EQ(shown(), expected);
        else expected = shown();
      }
      EXPECT_EQ(list.ListCount(), int(rows.size() + (after ? first.size() : 0)));
    }
  QSignalSpy changes(tree->model(), &QAbstractItemModel::dataChanged);
  list.SetCell(1, 0, "set");
  list.SetCell(0, 0, "");
  list.SetCell(0, 0, "");  // the same text: nothing to draw again
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(tree->model()->index(1, 0).data().toString().toStdString(), "set");
  EXPECT_EQ(tree->model()->index(0, 0).data().toString().toStdString(), "");
  EXPECT_EQ(list.Cell(0, 1), "1");
}

TEST(Controls, OwnerDrawnRowsAndTheAreaBelowThem) {
  auto& w = ui::frmLists();
  w.Show();
  w.List1().AddRow(std::vector<std::string>{"hose", "1"});
  w.List1().AddRow(std::vector<std::string>{"nozzle", "2"});
  w.List1().SetListIndex(1);
  DoEvents();
  PicturePtr p = w.List1().Render();
  ASSERT_TRUE(p);
  int rowH = w.List1().DefaultRowHeight();
  auto near = [](Color c, Color want) { return c == want; };
  // Probe the right edge of the first column, clear of the text.
  int x = 90, y0 = p->Height() - 10;
  EXPECT_TRUE(near(p->Pixel(x, y0), RGB(0, 200, 0))) << "below the rows";
  bool sawRow = false, sawSelected = false;
  for (int y = 0; y < p->Height(); y += rowH / 2 + 1) {
    sawRow |= near(p->Pixel(x, y), RGB(0, 0, 200));
    sawSelected |= near(p->Pixel(x, y), RGB(200, 0, 0));
  }
  EXPECT_TRUE(sawRow);
  EXPECT_TRUE(sawSelected);
}

TEST(Controls, ReturnReachesTheFieldFirstThenTheShownDefaultButton) {
  auto& w = ui::frmKeys();
  w.Show();
  QApplication::setActiveWindow(w.host());
  w.txtNum().SetFocus();
  QTest::keyClick(w.txtNum().widget(), Qt::Key_Return);
  EXPECT_EQ(w.log, "field;cmdOK;");
  w.takeReturn = true;
  QTest::keyClick(w.txtNum().widget(), Qt::Key_Return);
  EXPECT_EQ(w.log, "field;cmdOK;field;");
  QTest::keyClick(w.txtNum().widget(), Qt::Key_Escape);
  EXPECT_EQ(w.log, "field;cmdOK;field;cmdCancel;");
}

TEST(Controls, AHandlerNameMissingFromTheWindowStopsTheBuild) {
  // The mistake shows as a reported exception, not as a dead button.
  Guarded([]() {
    ui::frmBroken();
    return false;
  });
  ASSERT_FALSE(testing_support::F().messages.shown.empty());
  EXPECT_NE(testing_support::F().messages.shown[0].find("cmdGo_Actoin"), std::string::npos);
}

}  // namespace

// A text too long to lay out at once shows its beginning; the area keeps the
// whole text, takes changes from code into it, and takes no typing while only
// a part of it shows.
TEST(TextAreas, AVeryLongTextIsKeptWholeAndShownInPart) {
  TextArea& area = ui::frmLists().txtLong();
  const std::string whole = std::string(size_t(TextArea::kShownCharacters), 'x') + "tail";
  area.SetText(whole);
  EXPECT_EQ(area.Text(), whole);
  EXPECT_LT(static_cast<QTextEdit*>(area.widget())->toPlainText().size(), qsizetype(whole.size()));
  EXPECT_TRUE(area.ReadOnly());
  area.SetReadOnly(false);
  EXPECT_TRUE(area.ReadOnly()) << "no typing while only a part shows";

  area.AppendText("!");
  area.SetSelStart(0);
  area.SetSelLength(3);
  area.SetSelText("ab");
  EXPECT_EQ(area.Text(), "ab" + whole.substr(3) + "!");

  area.SetText("short");
  EXPECT_EQ(area.Text(), "short");
  EXPECT_FALSE(area.ReadOnly()) << "the program's own setting comes back";
}

// Only the beginning of a long text is converted to be shown: whatever its
// characters' widths, the area shows the first kShownCharacters of them (never
// half of one) and "…", or the whole text where it has no more.
TEST(TextAreas, ALongTextShowsItsFirstCharactersWhateverTheirWidths) {
  TextArea& area = ui::frmLists().txtLong();
  const int k = TextArea::kShownCharacters;
  auto times = [](const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
  };
  const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    const char* what;
    std::string text, shown;  // what the area shows, without "…"
    bool part;
  };
  const Case cases[] = {
      {"two-byte characters, as many as shown", times("\xC3\xA9", k), times("\xC3\xA9", k), false},
      {"two-byte characters, one more", times("\xC3\xA9", k + 1), times("\xC3\xA9", k), true},
      {"two-byte characters, far more bytes than shown", times("\xC3\xA9", 3 * k), times("\xC3\xA9", k), true},
      {"three-byte characters beyond the bytes converted", times("\xE2\x82\xAC", 2 * k), times("\xE2\x82\xAC", k),
       true},
      {"surrogate pairs, not cut in half", "a" + times(smile, k), "a" + times(smile, k / 2 - 1), true},
      {"one byte characters then wide ones", std::string(size_t(k) - 1, 'x') + times(smile, 3 * k),
       std::string(size_t(k) - 1, 'x'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    area.SetText(c.text);
    EXPECT_EQ(area.Text(), c.text);
    const QString shown = static_cast<QTextEdit*>(area.widget())->toPlainText();
    EXPECT_EQ(shown, QString::fromStdString(c.shown) + (c.part ? QString(QChar(0x2026)) : QString()));
    EXPECT_EQ(area.ReadOnly(), c.part);
    area.SetText(c.text);
    EXPECT_EQ(area.Text(), c.text) << "the same text again";
  }
  area.SetText("short");
}

// A shown text of many paragraphs (a chapter's review) is laid out whole
// for its first frame, so that its scroll bar does not move after it; Qt
// would lay out what lies past the first screen in pieces afterwards.
TEST(TextAreas, AShownTextIsLaidOutWholeForItsFirstFrame) {
  TextArea& area = ui::frmLists().txtLong();
  auto* edit = static_cast<QTextEdit*>(area.widget());
  QWidget* window = edit->window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  std::string text;
  while (text.size() < 30000) text += "Which of these is a question of the review? \n\nIts answer \n\nand its teaching text.\n\n\n";
  area.SetText(text);
  ASSERT_EQ(area.Text(), text);
  ASSERT_FALSE(area.ReadOnly()) << "the whole text is shown";
  ASSERT_EQ(edit->document()->lastBlock().layout()->lineCount(), 0) << "nothing is laid out before a paint";
  edit->viewport()->repaint();
  EXPECT_GT(edit->document()->lastBlock().layout()->lineCount(), 0);
  window->hide();
  area.SetText("short");
}

// A text set into a text area reads back as the area gives it: returns and
// line and paragraph separators as line feeds, no-break spaces as spaces,
// wherever they stand in the text; a text without any is left as it is.
TEST(TextAreas, TextsReadBackAsTheAreaGivesThem) {
  TextArea& area = ui::frmLists().txtLong();
  struct Special {
    std::string stored, read;
  };
  const Special specials[] = {{"\r", "\n"}, {"\r\n", "\n"}, {"\xC2\xA0", " "}, {"\xE2\x80\xA8", "\n"}, {"\xC3\xA9", "\xC3\xA9"}};
  for (const Special& special : specials)
    for (size_t at : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(15), size_t(16), size_t(21)}) {
      SCOPED_TRACE(special.stored + " at " + std::to_string(at));
      const std::string before(at, 'a'), after = "bcdefghijk";
      EXPECT_EQ(area.AsSet(before + special.stored + after), before + special.read + after);
      EXPECT_EQ(area.AsSet(before + special.stored), before + special.read);
    }
  for (const std::string& plain : {std::string(), std::string("a"), std::string("12345678"), std::string("123456789"),
                                   std::string(100, 'z') + "\x7f"})
    EXPECT_EQ(area.AsSet(plain), plain);
}


// A held field keeps the texts set from code without showing them, gives each
// back as the widget would have, and shows only the last one when the hold
// ends; a field given its own text back is left as the user had it.
TEST(TextFields, AHeldFieldShowsOnlyItsLastText) {
  auto& w = ui::frmLists();
  TextField& line = w.txtIn();
  TextArea& area = w.txtLong();
  auto shown = [](TextField& f) {
    if (auto* e = qobject_cast<QLineEdit*>(f.widget())) return e->text().toStdString();
    return static_cast<QTextEdit*>(f.widget())->toPlainText().toStdString();
  };
  auto caret = [](TextField& f) {
    if (auto* e = qobject_cast<QLineEdit*>(f.widget())) return e->cursorPosition();
    return static_cast<QTextEdit*>(f.widget())->textCursor().position();
  };
  const std::string texts[] = {"plain",        "a\r\nb",      "a\rb",     "no\xc2\xa0" "break", "para\xe2\x80\xa9graph",
                               "line\xe2\x80\xa8sep", std::string(40000, 'y'), "",    "mine"};
  for (TextField* f : std::initializer_list<TextField*>{&line, &area}) {
    SCOPED_TRACE(f->Name());
    // What each text reads back as when it is shown at once.
    std::vector<std::string> unheld;
    for (const std::string& t : texts) {
      f->SetText(t);
      unheld.push_back(f->Text());
    }
    f->SetText("mine");
    f->SetSelStart(2);
    w.log.clear();

    f->HoldDisplay();
    for (size_t i = 0; i < std::size(texts); ++i) {
      f->SetText(texts[i]);
      EXPECT_EQ(f->Text(), unheld[i]) << "text " << i;
      EXPECT_EQ(shown(*f), "mine");
    }
    f->ReleaseDisplay();
    EXPECT_EQ(shown(*f), "mine");
    EXPECT_EQ(caret(*f), 2) << "the field's own text back leaves it untouched";

    f->HoldDisplay();
    f->SetText("walked");
    f->SetSelStart(1);
    EXPECT_EQ(shown(*f), "walked") << "any other use shows the held text at once";
    f->SetText("last");
    f->ReleaseDisplay();
    EXPECT_EQ(shown(*f), "last");
    EXPECT_EQ(w.log, "") << "no change handler runs for texts set from code";
  }
}

// A hidden field, or one lying wholly outside its window, keeps the texts
// set from code aside, gives each back, and shows the last one once it is
// shown, comes into the window or is used, ending as if it had been shown at
// once: no selection, the caret at the end.
TEST(TextFields, AHiddenFieldShowsItsLastTextWhenShownOrUsed) {
  auto& w = ui::frmLists();
  TextField& f = w.txtIn();
  auto* line = qobject_cast<QLineEdit*>(f.widget());
  ASSERT_NE(line, nullptr);
  auto inside = [&] { f.SetBounds(0, 190, 120, 22); };
  struct Case {
    const char* how;
    std::function<void()> conceal, reveal;
  };
  const Case cases[] = {
      {"shown", [&] { f.SetVisible(false); }, [&] { f.SetVisible(true); }},
      {"used", [&] { f.SetVisible(false); }, [&] { f.SetSelLength(0); }},
      {"moved in", [&] { f.SetBounds(0, 400, 120, 22); }, inside},
      {"window grown", [&] { f.SetBounds(310, 190, 120, 22); }, [&] { w.SetSize(500, 300); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    f.SetVisible(true);
    inside();
    f.SetText("mine");
    f.SetSelStart(1);
    c.conceal();
    const std::string last = std::string("last ") + c.how;
    f.SetText("first");
    f.SetText(last);
    EXPECT_EQ(f.Text(), last);
    EXPECT_EQ(line->text().toStdString(), "mine") << "not laid out while out of sight";
    c.reveal();
    EXPECT_EQ(line->text().toStdString(), last);
    EXPECT_FALSE(line->hasSelectedText());
    EXPECT_EQ(line->cursorPosition(), int(last.size()));
  }
  w.SetSize(300, 300);
  inside();
  // The text it shows, set again, ends as set at once.
  f.SetVisible(true);
  f.SetText("same");
  f.SetSelStart(1);
  f.SetVisible(false);
  f.SetText("same");
  EXPECT_EQ(line->cursorPosition(), 4);
  f.SetVisible(true);
}

// A text set from code that the field shows already is not laid out again,
// yet the field ends as after any other text: no selection, the caret where
// a new text puts it.
TEST(TextFields, TheTextShownSetAgainEndsAsANewText) {
  auto& w = ui::frmLists();
  for (TextField* f : std::initializer_list<TextField*>{&w.txtIn(), &w.txtLong()}) {
    SCOPED_TRACE(f->Name());
    f->SetText("before");
    f->SetText("mine");
    const int caret = f->SelStart();
    f->SetSelStart(1);
    f->SetSelLength(2);
    ASSERT_EQ(f->SelLength(), 2);
    f->SetText("mine");
    EXPECT_EQ(f->Text(), "mine");
    EXPECT_EQ(f->SelLength(), 0);
    EXPECT_EQ(f->SelStart(), caret);
  }
}
