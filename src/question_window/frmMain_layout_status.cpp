// Creation groups 0 to 2 of the question window: the status bar and the first
// hidden fields, the score, memory and command panels, the question details
// and notes panels, and the first controls of the question transfer panel.
// Positions are window coordinates; a row's parent only contains it. Hidden
// buttons and fields right of x 1276 stay out of sight at every window size.

#include "question_window/frmMain.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;

// Builds a new vector on each call and only describes controls; nothing is created here. A row
// gives kind, name, parent, left, top, width and height, then the properties and the events with
// their handler names. Parents, property keys and handlers are plain strings, so a misspelt one
// still compiles in this table. A parent's own row comes before the rows that name it, here or in
// an earlier group; keep that order when moving rows. The score panel grp1 starts here and Group1
// goes on filling it: the "Count" heading is in this group, its field txtCount1 in the next.
std::vector<ControlRow> frmMain::Group0() {
  // Moving a box means shifting the rows inside it by the same amount, because their positions do
  // not follow from it. GroupBox3 spans x 467 to 515, and txtTimer2 starts at 471 with width 44,
  // so it ends exactly on that edge and has no room to grow. The bar is packed from left to right:
  // GroupBox5 ends at 924 and GroupBox6 starts at 926. Inside GroupBox5, lblDate runs to 854 while
  // lblTime starts at 829, so a long date would reach under the time. ProgressBar1 counts from 0
  // to 100, so progress has to be scaled to that range.
  return {
      // Print buttons nothing pushes, and the stopwatch's reset button inside one.
      {Kind::PushButton, "cmdPrint2", "", 1297, 205, 111, 21,
       {{"TabIndex", 61}, {"Visible", false}, {"Caption", "Print"}}, {{"Action", "cmdPrint2_Action"}}},
      {Kind::PushButton, "cmdReset", "cmdPrint2", 1302, 207, 29, 12,
       {{"TabIndex", 75}, {"Visible", false}, {"Caption", "T"}, {"Default", true}}, {{"Action", "cmdReset_Action"}}},

      // The status bar along the bottom edge; its frame ends two pixels past
      // the design width.
      {Kind::GroupBox, "GroupBox1", "", 2, 718, 1278, 39, {{"TabIndex", 63}}, {{"KeyDown", "GroupBox1_KeyDown"}}},
      {Kind::GroupBox, "GroupBox3", "GroupBox1", 467, 727, 48, 25, {{"TabIndex", 2}}, {}},
      {Kind::Label, "txtTimer2", "GroupBox3", 471, 732, 44, 17,
       {{"TabIndex", 0}, {"Text", "00:00"}, {"TextAlign", 1}, {"Bold", true}}, {}},
      {Kind::ProgressBar, "ProgressBar1", "GroupBox1", 228, 733, 219, 11, {{"Value", 0}, {"Maximum", 100}}, {}},
      {Kind::GroupBox, "GroupBox4", "GroupBox1", 15, 727, 201, 25, {{"TabIndex", 3}}, {}},
      {Kind::Label, "txtOption", "GroupBox4", 20, 732, 186, 16, {{"TabIndex", 0}, {"Text", ""}, {"TextAlign", 1}}, {}},
      {Kind::GroupBox, "GroupBox5", "GroupBox1", 532, 727, 392, 25, {{"TabIndex", 8}}, {}},
      // Written by nothing, and covered by "Session Start: ".
      {Kind::Label, "txtDate", "GroupBox5", 540, 732, 186, 16, {{"TabIndex", 0}, {"Text", ""}, {"TextAlign", 1}}, {}},
      {Kind::Label, "lblTime", "GroupBox5", 829, 732, 87, 18,
       {{"TabIndex", 3}, {"Text", "lblTime"}, {"TextAlign", 2}, {"Bold", true}}, {}},
      {Kind::Label, "lblDate", "GroupBox5", 641, 732, 213, 16, {{"TabIndex", 4}, {"Text", "lblDate"}, {"Bold", true}},
       {}},
      {Kind::Label, "lbl2", "GroupBox5", 540, 732, 98, 16,
       {{"TabIndex", 5}, {"Text", "Session Start: "}, {"TextAlign", 1}, {"Bold", true}}, {}},
      // The arrows either side of the stopwatch.
      {Kind::PopupArrow, "PopupArrow1", "GroupBox1", 457, 734, 11, 13, {{"TabIndex", 11}, {"Facing", 0}},
       {{"MouseDown", "PopupArrow1_MouseDown"}}},
      {Kind::PopupArrow, "PopupArrow2", "GroupBox1", 519, 734, 10, 16, {{"TabIndex", 12}, {"Facing", 1}},
       {{"MouseDown", "PopupArrow2_MouseDown"}}},
      {Kind::GroupBox, "GroupBox6", "GroupBox1", 926, 727, 133, 25, {{"TabIndex", 13}}, {}},
      {Kind::Label, "lblQuillstone", "GroupBox6", 929, 732, 126, 16,
       {{"TabIndex", 0}, {"Text", "Quillstone Software"}, {"TextAlign", 1}}, {}},
      {Kind::GroupBox, "GroupBox8", "GroupBox1", 1065, 727, 41, 25, {{"TabIndex", 18}}, {}},
      {Kind::Label, "lblX", "GroupBox8", 1074, 732, 24, 16,
       {{"TabIndex", 0}, {"Text", ""}, {"TextAlign", 1}, {"Bold", true}}, {}},
      {Kind::GroupBox, "GroupBox7", "GroupBox1", 1110, 727, 75, 24, {{"TabIndex", 19}}, {}},
      {Kind::Label, "lblState", "GroupBox7", 1114, 732, 65, 16,
       {{"TabIndex", 0}, {"Text", "Locked"}, {"TextAlign", 1}, {"Multiline", true}, {"Bold", true}},
       {{"MouseDown", "lblState_MouseDown"}}},
      {Kind::Label, "txtSet", "GroupBox1", 1233, 730, 33, 16, {{"TabIndex", 20}, {"Text", "txtSet"}, {"TextAlign", 1}},
       {}},
      {Kind::Label, "lblB", "GroupBox1", 1191, 732, 33, 16,
       {{"TabIndex", 21}, {"Text", "B"}, {"TextAlign", 1}, {"Bold", true}}, {}},

      // Hidden fields right of the window.
      {Kind::TextField, "txtN", "", 1320, 547, 76, 22, {{"TabIndex", 64}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::PushButton, "PushButton2", "", 1297, 157, 125, 22,
       {{"TabIndex", 66}, {"Visible", false}, {"Caption", "Print Nootes"}}, {{"Action", "PushButton2_Action"}}},
      {Kind::TextField, "txtTimer", "", 1277, 78, 119, 22, {{"TabIndex", 71}, {"Visible", false}, {"Text", ""}}, {}},

      // The score panel in the top right corner and its first fields.
      {Kind::GroupBox, "grp1", "", 979, 1, 289, 59, {{"TabIndex", 78}}, {}},
      {Kind::TextField, "txtCorrect", "grp1", 989, 27, 60, 20,
       {{"TabIndex", 0}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}}, {}},
      {Kind::Label, "lblScore", "grp1", 1204, 7, 48, 20, {{"TabIndex", 1}, {"Text", "Score"}, {"TextAlign", 1}}, {}},
      {Kind::Label, "lblCount2", "grp1", 1138, 7, 48, 20, {{"TabIndex", 2}, {"Text", "Count"}, {"TextAlign", 1}}, {}},
  };
}

// Finishes grp1 from Group0, then adds grp2 and most of the command bar GroupBox11, which Group2
// completes. It relies on Group0 for the grp1 row, and Group2 relies on it for GroupBox11. The
// score columns are pairs of a heading at y 7 and a field at y 27, matched by x alone: "Incorrect"
// at 1065 stands over txtIncorrect at 1067, and "Score" at 1204, from Group0, over txtScore at
// 1201. Tab indexes restart at 0 inside a box, so those in grp2 do not clash with the same numbers
// in grp1 or GroupBox11.
std::vector<ControlRow> frmMain::Group1() {
  // The three lines of grp2 are 27 pixels apart: fields at y 251, 278 and 305, their labels level
  // with them, and the Clear buttons two pixels lower at 253, 280 and 307. A new line at y 332
  // with a field 21 high would end at 353, past the panel's bottom at 337 and past 349, where the
  // transfer panel begins. cmdCheat ends at y 77, inside the top of the notes panel's area, which
  // begins at 67, but two pixels above the text area txtNotes at 79; a taller button would cover
  // notes text.
  return {
      {Kind::Label, "lblIncorrect", "grp1", 1065, 7, 58, 20, {{"TabIndex", 3}, {"Text", "Incorrect"}}, {}},
      {Kind::Label, "lblCorrect", "grp1", 994, 7, 48, 20, {{"TabIndex", 4}, {"Text", "Correct"}, {"TextAlign", 1}}, {}},
      {Kind::TextField, "txtScore", "grp1", 1201, 27, 54, 20,
       {{"TabIndex", 5}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}}, {}},
      {Kind::TextField, "txtCount1", "grp1", 1135, 27, 54, 20,
       {{"TabIndex", 6}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}}, {}},
      {Kind::TextField, "txtIncorrect", "grp1", 1067, 27, 54, 20,
       {{"TabIndex", 7}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}}, {}},

      // The memory panel, shown and hidden with the notes panel above it.
      {Kind::GroupBox, "grp2", "", 851, 246, 348, 91, {{"TabIndex", 86}, {"Visible", false}}, {}},
      {Kind::TextField, "txtX", "grp2", 1073, 251, 26, 21,
       {{"TabIndex", 0}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}}, {}},
      {Kind::TextField, "txtElephant", "grp2", 1073, 278, 26, 21,
       {{"TabIndex", 1}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}}, {}},
      {Kind::TextField, "txtSnoop", "grp2", 1073, 305, 26, 21,
       {{"TabIndex", 2}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}}, {}},
      {Kind::Label, "sta11", "grp2", 866, 251, 197, 15,
       {{"TabIndex", 3}, {"Text", "Question Memory/High Scores"}, {"Multiline", true}}, {}},
      {Kind::Label, "sta12", "grp2", 866, 278, 114, 15,
       {{"TabIndex", 4}, {"Text", "Elephant Memory"}, {"Multiline", true}}, {}},
      {Kind::Label, "lblSnoop", "grp2", 866, 305, 84, 15, {{"TabIndex", 5}, {"Text", "Snoop"}, {"Multiline", true}},
       {}},
      {Kind::TextField, "txtRemember", "grp2", 995, 299, 26, 21,
       {{"TabIndex", 6}, {"Visible", false}, {"Text", ""}, {"ReadOnly", true}}, {}},
      // Reaches 18 pixels below the panel's bottom edge.
      {Kind::Label, "StaticText14", "grp2", 866, 332, 87, 23,
       {{"TabIndex", 7}, {"Visible", false}, {"Text", "Remember"}, {"Multiline", true}}, {}},
      {Kind::PushButton, "cmdClearSnoop", "grp2", 1119, 307, 52, 18, {{"TabIndex", 8}, {"Caption", "Clear"}},
       {{"Action", "cmdClearSnoop_Action"}}},
      {Kind::PushButton, "cmdClearMemory", "grp2", 1119, 253, 52, 18, {{"TabIndex", 9}, {"Caption", "Clear"}},
       {{"Action", "cmdClearMemory_Action"}}},
      {Kind::PushButton, "cmdClearElephant", "grp2", 1119, 280, 52, 18, {{"TabIndex", 10}, {"Caption", "Clear"}},
       {{"Action", "cmdClearElephant_Action"}}},

      // Buttons other windows push, and a scratch field of the session reports.
      {Kind::PushButton, "cmdResume", "", 1309, 489, 87, 20,
       {{"TabIndex", 94}, {"Visible", false}, {"Caption", "Resume"}}, {{"Action", "cmdResume_Action"}}},
      {Kind::PushButton, "cmdResume2", "", 1313, 369, 119, 19,
       {{"TabIndex", 97}, {"Visible", false}, {"Caption", "Resume2"}}, {{"Action", "cmdResume2_Action"}}},
      {Kind::PushButton, "cmdReport", "", 1280, 402, 120, 18,
       {{"TabIndex", 101}, {"Visible", false}, {"Caption", "Report"}}, {{"Action", "cmdReport_Action"}}},
      {Kind::TextField, "txtSnoop2", "", 1302, 324, 147, 20, {{"TabIndex", 102}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::PushButton, "cmdUnanswered", "", 1280, 256, 109, 16,
       {{"TabIndex", 105}, {"Visible", false}, {"Caption", "Unanswered"}}, {{"Action", "cmdUnanswered_Action"}}},
      // Overlaps the score panel's bottom edge by 2 pixels.
      {Kind::PushButton, "cmdCheat", "", 1131, 58, 134, 19, {{"TabIndex", 106}, {"Caption", "Cheat"}},
       {{"Action", "cmdCheat_Action"}}},

      // The command bar above the status bar. Its tab order differs from its
      // left-to-right order.
      {Kind::GroupBox, "GroupBox11", "", 667, 676, 599, 44, {{"TabIndex", 109}}, {}},
      {Kind::PushButton, "cmdTerms", "GroupBox11", 669, 686, 103, 20, {{"TabIndex", 0}, {"Caption", "Terminology"}},
       {{"Action", "cmdTerms_Action"}}},
      {Kind::PushButton, "cmdBuild", "GroupBox11", 903, 686, 69, 20, {{"TabIndex", 1}, {"Caption", "Print"}},
       {{"Action", "cmdBuild_Action"}}},
      {Kind::PushButton, "cmdExit", "GroupBox11", 1205, 686, 55, 20, {{"TabIndex", 2}, {"Caption", "Exit"}},
       {{"Action", "cmdExit_Action"}}},
      {Kind::PushButton, "cmdNotes", "GroupBox11", 776, 686, 56, 20, {{"TabIndex", 3}, {"Caption", "Notes"}},
       {{"Action", "cmdNotes_Action"}}},
      // Shown when a drill opens.
      {Kind::PushButton, "cmdTransfer", "GroupBox11", 976, 686, 78, 20,
       {{"TabIndex", 5}, {"Visible", false}, {"Caption", "Transport"}}, {{"Action", "cmdTransfer_Action"}}},
      {Kind::PushButton, "cmdRecall", "GroupBox11", 1062, 686, 29, 20,
       {{"TabIndex", 6}, {"Caption", "R"}, {"HelpTag", "Reloads Saved Session"}}, {{"Action", "cmdRecall_Action"}}},
  };
}

// Completes GroupBox11 from Group1, then adds the details, notes and transfer panels. The bar's
// buttons are spread over both groups, so check both before changing a width: from left to right
// they are cmdTerms, cmdNotes, cmdReview1, cmdBuild, cmdTransfer, cmdRecall, cmdClone, cmdSearch
// and cmdExit. cmdReview1 spans x 835 to 899, with cmdNotes ending at 832 and cmdBuild starting at
// 903, so it can grow by only a few pixels. The tab indexes 135 and 136 put cmdClone and
// cmdReview1 after the bar's other buttons, whose highest index is 8.
std::vector<ControlRow> frmMain::Group2() {
  // Some rows depend on staying hidden. txtIDKey, from x 145 and y 38, lies across the lower part
  // of txtChapter, and txtPrintBox lies over the last lines of txtNotes and runs to x 1301, past
  // the panel's edge at 1262. For txtNotes and List1 the helper's result is the whole property
  // list, so a key for one of them goes into the braces passed to the helper. cmdAdd starts
  // disabled and needs enabling before it can be pushed. The transfer panel ends at y 672, four
  // pixels above the command bar at 676, so it cannot grow downwards.
  return {
      {Kind::PushButton, "cmdSearch", "GroupBox11", 1140, 686, 59, 20, {{"TabIndex", 8}, {"Caption", "Search"}},
       {{"Action", "cmdSearch_Action"}}},
      {Kind::PushButton, "cmdClone", "GroupBox11", 1099, 686, 35, 20,
       {{"TabIndex", 135}, {"Caption", "CL"}, {"HelpTag", "Clone This Session"}}, {{"Action", "cmdClone_Action"}}},
      {Kind::PushButton, "cmdReview1", "GroupBox11", 835, 686, 64, 20, {{"TabIndex", 136}, {"Caption", "Review"}},
       {{"Action", "cmdReview1_Action"}}},

      // The details panel along the top: headings over read-only fields.
      {Kind::GroupBox, "GroupBox13", "", 15, 1, 945, 59, {{"TabIndex", 113}}, {}},
      {Kind::Label, "lblChapter", "GroupBox13", 20, 5, 100, 20, {{"TabIndex", 0}, {"Text", "Chapter"}}, {}},
      {Kind::TextField, "txtChapter", "GroupBox13", 27, 27, 316, 22,
       {{"TabIndex", 1}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 0}}, {}},
      {Kind::Label, "lblChapter1", "GroupBox13", 342, 5, 68, 20, {{"TabIndex", 2}, {"Text", "Question #"}}, {}},
      {Kind::TextField, "txtQNUM", "GroupBox13", 351, 27, 54, 22,
       {{"TabIndex", 3}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}}, {}},
      {Kind::Label, "lblChapter2", "GroupBox13", 403, 6, 100, 20,
       {{"TabIndex", 4}, {"Text", "Database #"}, {"TextAlign", 1}}, {}},
      {Kind::TextField, "txtCall", "GroupBox13", 414, 27, 69, 22,
       {{"TabIndex", 5}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}}, {}},
      {Kind::Label, "lblChapter3", "GroupBox13", 519, 6, 174, 20,
       {{"TabIndex", 7}, {"Text", "Select Another Chapter"}, {"TextAlign", 1}}, {}},
      {Kind::TextField, "txtLevel", "GroupBox13", 769, 27, 36, 22,
       {{"TabIndex", 8}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}},
       {{"KeyUp", "txtLevel_KeyUp"}}},
      {Kind::Label, "lblLevel", "GroupBox13", 770, 7, 34, 20, {{"TabIndex", 9}, {"Text", "Level"}}, {}},
      {Kind::TextField, "txtCount", "GroupBox13", 817, 27, 53, 22,
       {{"TabIndex", 10}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 3}}, {}},
      {Kind::Label, "lblCount", "GroupBox13", 820, 7, 49, 20, {{"TabIndex", 11}, {"Text", "Count"}}, {}},
      {Kind::TextField, "txtSqlCall", "GroupBox13", 887, 27, 54, 22,
       {{"TabIndex", 12}, {"Text", ""}, {"ReadOnly", true}, {"Alignment", 2}}, {}},
      {Kind::Label, "lblTCount", "GroupBox13", 873, 6, 80, 20, {{"TabIndex", 13}, {"Text", "Total Count"}}, {}},
      {Kind::Label, "lblFont", "GroupBox13", 700, 7, 57, 20, {{"TabIndex", 14}, {"Text", "Type"}, {"TextAlign", 2}},
       {{"MouseDown", "lblFont_MouseDown"}}},
      // Hidden although it lies inside the panel.
      {Kind::TextField, "txtIDKey", "GroupBox13", 145, 38, 172, 22,
       {{"TabIndex", 99}, {"Visible", false}, {"Text", "txtIDKey"}, {"ReadOnly", false}, {"Alignment", 0}}, {}},
      {Kind::PopupMenu, "cmb1", "GroupBox13", 488, 28, 269, 20,
       {{"TabIndex", 101}, {"InitialValue", "List Of Chapters"}, {"ListIndex", 0}}, {{"Change", "cmb1_Change"}}},

      // Hidden buttons right of the window: one the table of contents
      // pushes, two inside it that nothing reaches.
      {Kind::PushButton, "cmdElephant", "", 1280, 442, 118, 32,
       {{"TabIndex", 114}, {"Visible", false}, {"Caption", "Elephant"}}, {{"Action", "cmdElephant_Action"}}},
      {Kind::PushButton, "cmdPrint", "cmdElephant", 1309, 449, 86, 18,
       {{"TabIndex", 46}, {"Visible", false}, {"Caption", "Print"}}, {{"Action", "cmdPrint_Action"}}},
      {Kind::PushButton, "cmdInput", "cmdElephant", 1306, 450, 89, 18,
       {{"TabIndex", 72}, {"Visible", false}, {"Caption", "Input"}}, {{"Action", "cmdInput_Action"}}},

      // The notes panel, and the page buffer of a chapter print across its
      // bottom right corner.
      {Kind::GroupBox, "grpNotes", "", 851, 67, 411, 172, {{"TabIndex", 115}, {"Visible", false}}, {}},
      {Kind::TextArea, "txtPrintBox", "grpNotes", 1107, 218, 194, 8,
       {{"TabIndex", 47},
        {"Visible", false},
        {"Border", true},
        {"Multiline", true},
        {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", true},
        {"Styled", false},
        {"HideSelection", true},
        {"Text", ""},
        {"ReadOnly", false},
        {"AutomaticallyCheckSpelling", true}},
       {}},
      {Kind::SpellCheckTextArea, "txtNotes", "grpNotes", 861, 79, 389, 147, SpellAreaKeys({{"TabIndex", 48}}),
       {{"SpellChecker_ConstructContextualMenu", "txtNotes_SpellChecker_ConstructContextualMenu"}}},

      // The question transfer panel, hidden until "Transport" opens it.
      {Kind::GroupBox, "grpExamforge", "", 850, 349, 418, 323, {{"TabIndex", 119}, {"Visible", false}}, {}},
      {Kind::ListBox, "List1", "grpExamforge", 867, 418, 238, 242, ListBoxKeys({{"TabIndex", 0}}),
       {{"Change", "List1_Change"}}},
      {Kind::PushButton, "cmdAdd", "grpExamforge", 1111, 610, 69, 20,
       {{"TabIndex", 1}, {"Enabled", false}, {"Caption", "Add"}}, {{"Action", "cmdAdd_Action"}}},
      {Kind::TextField, "txtSelectChapter", "grpExamforge", 867, 389, 238, 23, {{"TabIndex", 2}, {"Text", ""}},
       {{"KeyDown", "txtSelectChapter_KeyDown"}}},
  };
}

}  // namespace ui
