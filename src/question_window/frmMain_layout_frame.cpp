// The question window's record and the order of its creation groups, and the
// keys that many of its rows share. The rows themselves are in the other
// frmMain_layout_*.cpp files, one file per run of creation groups.

#include <algorithm>

#include "app/pictures.h"
#include "bank/question.h"
#include "question_window/frmMain.h"

namespace ui {

using platform::ControlRow;
using platform::Prop;
using platform::RGB;
using platform::WindowRecord;

const WindowRecord& frmMain::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 1;
    w.width = 1277;  // the design size: every control's place refers to it
    w.height = 765;
    w.minWidth = 64;
    w.minHeight = 64;
    w.maxWidth = 32000;
    w.maxHeight = 32000;
    w.frame = 0;
    w.composite = true;
    w.hasBackColor = false;  // the backdrop picture shows instead
    w.backColor = RGB(255, 255, 255);
    // The control character 0x16 is part of the stored title.
    w.title = "Vardenmoor Drillmate \x16" "Version 4.0";
    w.visible = false;  // shown by whoever opens a drill
    w.fullScreen = false;
    w.menuBarVisible = true;
    w.closeButton = false;  // left only through its Exit button
    w.resizeable = true;
    w.liveResize = true;
    w.maximizeButton = true;
    w.minimizeButton = true;
    w.macProcID = 0;
    w.backdrop = app::QuillstoneNite;  // the skin replaces it when a drill opens
    return w;
  }();
  return r;
}

std::vector<ControlRow>& frmMain::AddedRows() {
  static std::vector<ControlRow> added;
  return added;
}

namespace {

// The pending edit follows the typing in every field the editor unlocks,
// and Return in a one-line one ends there (passed on, it would push the
// window's default button, "Teach", over the edit): the column table says
// which fields they are, so their rows get the wires from it rather than
// each naming handlers of its own.
void WireEditableFields(std::vector<ControlRow>& rows) {
  auto wire = [](ControlRow& row, const char* event, const char* handler) {
    const bool wired = std::any_of(row.events.begin(), row.events.end(),
                                   [&](const platform::EventWire& e) { return e.event == event; });
    if (!wired) row.events.push_back({event, handler});
  };
  for (const bank::QuestionColumn& column : bank::QuestionColumns()) {
    if (!(column.uses & bank::kEditable)) continue;
    for (ControlRow& row : rows) {
      if (row.name != column.field) continue;
      if (row.kind == platform::Kind::TextField) wire(row, "KeyDown", frmMain::kEditableFieldKeyDown);
      wire(row, "TextChange", frmMain::kEditableFieldChange);
    }
  }
}

}  // namespace

const std::vector<ControlRow>& frmMain::Layout() {
  static const std::vector<ControlRow> own = [] {
    std::vector<ControlRow> all;
    // Eight creation groups; a parent always comes before its children.
    for (auto group : {&frmMain::Group0, &frmMain::Group1, &frmMain::Group2, &frmMain::Group3, &frmMain::Group4,
                       &frmMain::Group5, &frmMain::Group6, &frmMain::Group7}) {
      std::vector<ControlRow> g = group();
      all.insert(all.end(), std::make_move_iterator(g.begin()), std::make_move_iterator(g.end()));
    }
    WireEditableFields(all);
    return all;
  }();
  if (AddedRows().empty()) return own;
  static std::vector<ControlRow> rows;
  if (rows.size() != own.size() + AddedRows().size()) {
    rows = own;
    rows.insert(rows.end(), AddedRows().begin(), AddedRows().end());
    WireEditableFields(rows);
  }
  return rows;
}

platform::TextForm frmMain::FieldForm(const std::string& field) {
  const std::vector<ControlRow>& rows = Layout();
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const ControlRow& r) { return r.name == field; });
  return row == rows.end() ? platform::TextForm() : platform::TextForm(*row);
}

namespace {

std::vector<Prop> Join(std::vector<Prop> shared, const std::vector<Prop>& own) {
  // A row's own keys come last, so they win over the shared ones.
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

}  // namespace

std::vector<Prop> frmMain::ListBoxKeys(const std::vector<Prop>& own) {
  // One column without heading, a vertical scroll bar only while needed,
  // single selection, a border, no rows.
  return Join({{"ColumnCount", 1},
               {"ColumnWidths", ""},
               {"HasHeading", false},
               {"UseFocusRing", true},
               {"InitialValue", ""},
               {"HeadingIndex", -1},
               {"ScrollbarHorizontal", false},
               {"ScrollBarVertical", true},
               {"GridLinesHorizontal", 0},
               {"GridLinesVertical", 0},
               {"DefaultRowHeight", -1},
               {"_ScrollWidth", -1},
               {"Hierarchical", false},
               {"EnableDrag", false},
               {"EnableDragReorder", false},
               {"RequiresSelection", false},
               {"SelectionType", 0},
               {"ColumnsResizable", false},
               {"AutoHideScrollbars", true},
               {"Border", true}},
              own);
}

std::vector<Prop> frmMain::SpellAreaKeys(const std::vector<Prop>& own) {
  // The question, the choices and the notes: styled, wrapped, borderless and
  // read-only until the question editor unlocks them.
  return Join({{"AutomaticallyCheckSpelling", true},
               {"HideSelection", true},
               {"Border", false},
               {"Multiline", true},
               {"ScrollbarHorizontal", false},
               {"ScrollbarVertical", true},
               {"Styled", true},
               {"UseFocusRing", false},
               {"TextColor", RGB(0, 0, 0)},
               {"BackColor", RGB(255, 255, 255)},
               {"Text", ""},
               {"ReadOnly", true},
               {"LimitText", 0},
               {"AcceptTabs", false},
               {"Alignment", 0}},
              own);
}

std::vector<Prop> frmMain::CanvasKeys(const std::vector<Prop>& own) {
  return Join({{"UseFocusRing", true},
               {"AcceptFocus", false},
               {"AcceptTabs", false},
               {"DoubleBuffer", false},
               {"EraseBackground", true}},
              own);
}

}  // namespace ui
