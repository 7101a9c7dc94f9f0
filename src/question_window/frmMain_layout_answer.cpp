// Creation groups 3 and 4 of the question window: the rest of the question
// transfer panel, the answer area with its hidden state fields, the chapter
// chooser of a random test over several chapters, the navigation and editing
// bars and the answer button. Positions are window coordinates.

#include "app/pictures.h"
#include "question_window/frmMain.h"

namespace ui {

using platform::Color;
using platform::ControlRow;
using platform::Kind;
using platform::RGB;

namespace {
// Text colour of the transfer panel's txtMessage. The transfer code's ShowMessage changes only
// that field's text and background, so this white stays in place behind "Ready" and "Working" too
// and has to remain readable on their green and blue as well as on red.
constexpr Color kWhite = RGB(255, 255, 255);
// The same red, RGB(255, 0, 0), that the transfer code sets as kChoose along with the words
// "Choose Chapter". The txtMessage row starts with both, so the panel looks the same before the
// first pick as after a refused copy. A change to the colour or the wording belongs in both
// places.
constexpr Color kRed = RGB(255, 0, 0);
}  // namespace

// Layout() joins the groups in number order, and a parent has to come before its children:
// grpExamforge is not created here, so its group must run earlier, while GroupBox14 and Canvas1
// must stay above the rows that name them. Children do not count from their parent's corner: lblA
// at 63, 195 lies 39 right of and 117 below Canvas1's corner at 24, 78, so moving the canvas means
// changing each child's numbers too. "Add" writes the copy's question number into the hidden
// txtAddChapter and its Call into txtAddData. The choice texts begin here with txtA and go on in
// Group4.
std::vector<ControlRow> frmMain::Group3() {
  return {
      {Kind::Label, "lblChapterName", "grpExamforge", 867, 370, 188, 18, {{"TabIndex", 3}, {"Text", "Chapter Name"}},
       {}},
      {Kind::Label, "lblQuestionCount", "grpExamforge", 1138, 380, 103, 23,
       {{"TabIndex", 4}, {"Text", "Question Count"}, {"TextAlign", 2}}, {}},
      {Kind::TextField, "txtQuestionCount", "grpExamforge", 1159, 410, 61, 20,
       {{"TabIndex", 5}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}}, {}},
      {Kind::Label, "lblDatabaseCount", "grpExamforge", 1130, 442, 117, 18,
       {{"TabIndex", 6}, {"Text", "Database Count"}, {"TextAlign", 2}}, {}},
      {Kind::TextField, "txtDatabaseCount", "grpExamforge", 1160, 464, 61, 20,
       {{"TabIndex", 7}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}, {"AcceptTabs", true}}, {}},
      {Kind::PushButton, "cmdCancel", "grpExamforge", 1190, 610, 59, 20,
       {{"TabIndex", 8}, {"Caption", "Cancel"}, {"Cancel", true}}, {{"Action", "cmdCancel_Action"}}},
      {Kind::TextField, "txtAddData", "grpExamforge", 1075, 360, 96, 17,
       {{"TabIndex", 9}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtAddChapter", "grpExamforge", 985, 368, 93, 17,
       {{"TabIndex", 10}, {"Visible", false}, {"Text", ""}}, {}},
      // The panel's state, white on red until a chapter is picked.
      {Kind::TextField, "txtMessage", "grpExamforge", 1114, 499, 142, 26,
       {{"TextSize", 15},
        {"TabIndex", 11},
        {"TextColor", kWhite},
        {"BackColor", kRed},
        {"Text", "Choose Chapter"},
        {"ReadOnly", true},
        {"Alignment", 2}},
       {}},
      {Kind::Label, "lblExamforge", "grpExamforge", 856, 349, 184, 20,
       {{"TabIndex", 12}, {"Text", "Examforge Upgrade Module"}}, {}},
      {Kind::PushButton, "cmdUpdateDatabase", "grpExamforge", 1120, 638, 130, 20,
       {{"TabIndex", 14}, {"Caption", "Update Database"}}, {{"Action", "cmdUpdateDatabase_Action"}}},

      // Hidden state fields of the answer area: the search entry, the
      // picture file above the window, and two that hold their own names.
      {Kind::TextField, "txtInput", "", 1066, 655, 165, 21,
       {{"TabIndex", 132}, {"Visible", false}, {"Text", ""}, {"Alignment", 2}},
       {{"KeyDown", "txtInput_KeyDown"}, {"LostFocus", "txtInput_LostFocus"}}},
      {Kind::TextField, "txtImage", "", 132, -38, 218, 21, {{"TabIndex", 138}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtCloneNum", "", 2, 39, 113, 18,
       {{"TabIndex", 151}, {"Visible", false}, {"Text", "txtCloneNum"}}, {}},
      {Kind::TextField, "txtKey", "", 329, 38, 116, 27, {{"TabIndex", 160}, {"Visible", false}, {"Text", "txtKey"}},
       {}},

      // The answer area: the question canvas in its frame.
      {Kind::GroupBox, "GroupBox14", "", 14, 67, 828, 562, {{"TabIndex", 161}}, {}},
      {Kind::Canvas, "Canvas1", "GroupBox14", 24, 78, 808, 542,
       CanvasKeys({{"Backdrop", app::Bluffc}, {"TabIndex", 8}}), {}},
      // The letters stay black, bold and large in every skin.
      {Kind::Label, "lblA", "Canvas1", 63, 195, 17, 37,
       {{"TextSize", 20}, {"TabIndex", 1}, {"Text", "A"}, {"Bold", true}}, {{"MouseDown", "lblA_MouseDown"}}},
      {Kind::Label, "lblB1", "Canvas1", 63, 293, 17, 37,
       {{"TextSize", 20}, {"TabIndex", 3}, {"Text", "B"}, {"Bold", true}}, {{"KeyDown", "lblB1_KeyDown"}}},
      {Kind::Label, "lblC", "Canvas1", 63, 393, 17, 37,
       {{"TextSize", 20}, {"TabIndex", 5}, {"Text", "C"}, {"Bold", true}}, {{"KeyDown", "lblC_KeyDown"}}},
      // The four radio buttons share Canvas1 and so form one group.
      {Kind::RadioButton, "optC", "Canvas1", 39, 397, 21, 28, {{"TabIndex", 6}, {"Caption", ""}, {"Value", false}},
       {{"Action", "optC_Action"}}},
      {Kind::Label, "lblD", "Canvas1", 63, 495, 17, 37,
       {{"TextSize", 20}, {"TabIndex", 7}, {"Text", "D"}, {"Bold", true}}, {{"KeyDown", "lblD_KeyDown"}}},
      {Kind::RadioButton, "optD", "Canvas1", 39, 500, 21, 28, {{"TabIndex", 8}, {"Caption", ""}, {"Value", false}},
       {{"Action", "optD_Action"}}},
      {Kind::RadioButton, "optA", "Canvas1", 39, 201, 23, 28, {{"TabIndex", 15}, {"Caption", ""}, {"Value", false}},
       {{"Action", "optA_Action"}}},
      {Kind::RadioButton, "optB", "Canvas1", 39, 298, 22, 28, {{"TabIndex", 16}, {"Caption", ""}, {"Value", false}},
       {{"Action", "optB_Action"}}},
      // The answer marks: never shown, they are state only.
      {Kind::Canvas, "radB", "Canvas1", 38, 258, 22, 21,
       CanvasKeys({{"Backdrop", app::radOff}, {"TabIndex", 17}, {"Visible", false}}),
       {{"MouseDown", "radB_MouseDown"}}},
      {Kind::Canvas, "radC", "Canvas1", 38, 370, 22, 21,
       CanvasKeys({{"Backdrop", app::radOff}, {"TabIndex", 0}, {"Visible", false}}),
       {{"MouseDown", "radC_MouseDown"}}},
      {Kind::Canvas, "radD", "Canvas1", 40, 462, 22, 21,
       CanvasKeys({{"Backdrop", app::radOff}, {"TabIndex", 19}, {"Visible", false}}),
       {{"MouseDown", "radD_MouseDown"}}},
      {Kind::Canvas, "radA", "Canvas1", 33, 169, 22, 21,
       CanvasKeys({{"Backdrop", app::radOff}, {"TabIndex", 14}, {"Visible", false}}),
       {{"MouseDown", "radA_MouseDown"}}},
      {Kind::SpellCheckTextArea, "txtA", "Canvas1", 88, 208, 735, 95, SpellAreaKeys({{"TabIndex", 26}}),
       {{"GotFocus", "txtA_GotFocus"}}},
  };
}

// Must follow Group3, whose Canvas1 is the parent of the first four rows. The choices are stacked
// closely: txtA ends at 208 + 95 = 303 and txtB starts at 305, so a taller choice needs those
// below it moved. Row names are looked up as text: Layout() compares them with the column table to
// add the editing events, so a renamed field gets none of them, without any message. Keys given
// here win over the shared ones, which is how List11 and List12 get EnableDrag true although
// ListBoxKeys says false. canChapters starts hidden and shares the answer frame's right edge, 2 +
// 840 = 14 + 828 = 842.
std::vector<ControlRow> frmMain::Group4() {
  return {
      {Kind::SpellCheckTextArea, "txtB", "Canvas1", 88, 305, 735, 95, SpellAreaKeys({{"TabIndex", 27}}),
       {{"GotFocus", "txtB_GotFocus"}}},
      // Alone of the five, without a focus handler.
      {Kind::SpellCheckTextArea, "txtC", "Canvas1", 88, 405, 735, 95, SpellAreaKeys({{"TabIndex", 28}}), {}},
      {Kind::SpellCheckTextArea, "txtD", "Canvas1", 88, 507, 735, 95, SpellAreaKeys({{"TabIndex", 29}}),
       {{"GotFocus", "txtD_GotFocus"}}},
      {Kind::SpellCheckTextArea, "txtQuestion", "Canvas1", 47, 90, 776, 106, SpellAreaKeys({{"TabIndex", 25}}),
       {{"GotFocus", "txtQuestion_GotFocus"}}},

      // The chapter chooser takes the answer area's place while a random test
      // over several chapters is put together.
      {Kind::Canvas, "canChapters", "", 2, 63, 840, 557, CanvasKeys({{"TabIndex", 162}, {"Visible", false}}), {}},
      {Kind::PushButton, "cmdLoadList", "canChapters", 159, 552, 132, 23,
       {{"TabIndex", 7}, {"Visible", false}, {"Caption", "cmdLoadList"}}, {{"Action", "cmdLoadList_Action"}}},
      {Kind::PushButton, "cmdCancel1", "canChapters", 744, 519, 66, 20,
       {{"TabIndex", 8}, {"Caption", "Cancel"}, {"Cancel", true}}, {{"Action", "cmdCancel1_Action"}}},
      {Kind::PushButton, "cmdClear", "canChapters", 630, 519, 78, 20, {{"TabIndex", 9}, {"Caption", "Clear Box"}},
       {{"Action", "cmdClear_Action"}}},
      {Kind::PushButton, "cmdCreate", "canChapters", 480, 519, 98, 20,
       {{"TabIndex", 10}, {"Caption", "Create Test"}, {"Default", true}}, {{"Action", "cmdCreate_Action"}}},
      {Kind::TextField, "txtNum", "canChapters", 411, 517, 43, 22, {{"TabIndex", 11}, {"Text", ""}, {"Alignment", 2}},
       {{"KeyDown", "txtNum_KeyDown"}}},
      {Kind::Label, "staQ", "canChapters", 205, 517, 208, 20,
       {{"TabIndex", 12}, {"Text", "Enter Number Of Questions -->"}}, {}},
      {Kind::PushButton, "cmdHelp", "canChapters", 34, 521, 66, 20, {{"TabIndex", 13}, {"Caption", "Help"}},
       {{"Action", "cmdHelp_Action"}}},
      {Kind::ListBox, "List12", "canChapters", 345, 138, 285, 368,
       ListBoxKeys({{"TabIndex", 14}, {"EnableDrag", true}}),
       {{"DropObject", "List12_DropObject"},
        {"Open", "List12_Open"},
        {"Change", "List12_Change"},
        {"DoubleClick", "List12_DoubleClick"},
        {"MouseEnter", "List12_MouseEnter"}}},
      {Kind::ListBox, "List11", "canChapters", 46, 136, 285, 370, ListBoxKeys({{"TabIndex", 15}, {"EnableDrag", true}}),
       {{"DoubleClick", "List11_DoubleClick"}, {"Change", "List11_Change"}, {"MouseEnter", "List11_MouseEnter"}}},
      {Kind::TextField, "txtCount2", "canChapters", 637, 138, 41, 21,
       {{"TabIndex", 16}, {"Text", ""}, {"Alignment", 3}}, {{"KeyDown", "txtCount2_KeyDown"}}},
      {Kind::Label, "staC", "canChapters", 637, 118, 96, 21, {{"TabIndex", 17}, {"Text", "Count:"}}, {}},
      {Kind::Label, "staI", "canChapters", 349, 112, 259, 23,
       {{"TabIndex", 18}, {"Text", "Chapters To Include In Random Test"}}, {}},
      {Kind::TextField, "txtList", "canChapters", 185, 105, 94, 19,
       {{"TabIndex", 19}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::Label, "staChap", "canChapters", 40, 112, 224, 21, {{"TabIndex", 20}, {"Text", "Available Chapters"}}, {}},

      // The navigation bar.
      {Kind::GroupBox, "GroupBox9", "", 2, 676, 324, 44, {{"TabIndex", 163}}, {}},
      {Kind::PushButton, "cmdFirst", "GroupBox9", 12, 686, 69, 20,
       {{"TabIndex", 0}, {"Caption", "First"}, {"HelpTag", "Move to first question"}}, {{"Action", "cmdFirst_Action"}}},
      {Kind::PushButton, "cmdPrevious", "GroupBox9", 91, 686, 69, 20,
       {{"TabIndex", 1}, {"Caption", "<Back<"}, {"HelpTag", "Move back a question"}},
       {{"Action", "cmdPrevious_Action"}}},
      {Kind::PushButton, "cmdNext", "GroupBox9", 170, 686, 69, 20,
       {{"TabIndex", 2}, {"Caption", ">Next>"}, {"Default", true}, {"HelpTag", "Move forward one question"}},
       {{"Action", "cmdNext_Action"}}},
      {Kind::PushButton, "cmdLast", "GroupBox9", 248, 686, 69, 20,
       {{"TabIndex", 3}, {"Caption", "Last"}, {"Default", true}, {"HelpTag", "Move to last question"}},
       {{"Action", "cmdLast_Action"}}},

      // The editing bar: only "Update" is enabled until the editor unlocks.
      {Kind::GroupBox, "GroupBox10", "", 329, 676, 331, 44, {{"TabIndex", 164}}, {}},
      {Kind::PushButton, "cmdNew", "GroupBox10", 342, 686, 69, 20,
       {{"TabIndex", 0}, {"Caption", "New"}, {"Default", true}, {"Enabled", false}}, {{"Action", "cmdNew_Action"}}},
      {Kind::PushButton, "cmdSave", "GroupBox10", 420, 686, 69, 20,
       {{"TabIndex", 1}, {"Caption", "Save"}, {"Default", true}, {"Enabled", false}}, {{"Action", "cmdSave_Action"}}},
      {Kind::PushButton, "cmdSave2", "GroupBox10", 501, 686, 69, 20, {{"TabIndex", 2}, {"Caption", "Update"}},
       {{"Action", "cmdSave2_Action"}}},
      {Kind::PushButton, "cmdDelete", "GroupBox10", 580, 686, 69, 20,
       {{"TabIndex", 3}, {"Caption", "Delete"}, {"Default", true}, {"Enabled", false}},
       {{"Action", "cmdDelete_Action"}}},

      // Shown only in the answer mode "Use Answer Button".
      {Kind::PushButton, "cmdAnswer2", "", 15, 640, 66, 20,
       {{"TabIndex", 165}, {"Visible", false}, {"Caption", "Answer"}}, {{"Action", "cmdAnswer2_Action"}}},
  };
}

}  // namespace ui
