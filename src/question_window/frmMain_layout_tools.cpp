// Creation groups 5 to 7 of the question window: speech and answer feedback,
// the question's media buttons and the editor's, the typeface panel, the
// saved-list panel, the picture and movie views, hidden buttons, hidden state
// fields and the nine timers. Positions are window coordinates; the parent
// only contains a control. Fields placed outside the 1277 x 765 design area
// stay out of sight at every window size, also those that are "visible".

#include "app/pictures.h"
#include "question_window/frmMain.h"

namespace ui {

using platform::Color;
using platform::ControlRow;
using platform::Kind;
using platform::RGB;

namespace {
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
}  // namespace

std::vector<ControlRow> frmMain::Group5() {
  return {
      // Speech, below the question area.
      {Kind::GroupBox, "GroupBox12", "", 93, 631, 128, 40, {{"TabIndex", 166}}, {}},
      {Kind::PushButton, "cmdRead", "GroupBox12", 102, 641, 50, 20,
       {{"TabIndex", 0}, {"Caption", "Read"}, {"HelpTag", "Reads question out loud"}}, {{"Action", "cmdRead_Action"}}},
      {Kind::PushButton, "cmdStop", "GroupBox12", 162, 641, 49, 20,
       {{"TabIndex", 1}, {"Caption", "Stop"}, {"HelpTag", "Stops speech"}}, {{"Action", "cmdStop_Action"}}},
      {Kind::CheckBox, "chkSpeak", "", 228, 645, 18, 15, {{"TabIndex", 167}, {"Caption", ""}, {"Value", false}}, {}},
      {Kind::Label, "lblSpeak", "", 248, 643, 89, 17,
       {{"TextSize", 10}, {"TabIndex", 168}, {"Text", "Use Voice Assist"}, {"TextColor", kWhite}, {"Bold", true}},
       {{"MouseDown", "lblSpeak_MouseDown"}}},
      // The correct letter and the verdict, shown with an answer.
      {Kind::TextField, "txtAnswer", "", 369, 638, 44, 29,
       {{"TextSize", 20},
        {"TabIndex", 169},
        {"Visible", false},
        {"Text", ""},
        {"ReadOnly", true},
        {"LimitText", 1},
        {"Alignment", 2},
        {"Bold", true}},
       {}},
      {Kind::TextField, "txtSA", "", 422, 638, 107, 29,
       {{"TextSize", 20}, {"TabIndex", 170}, {"Visible", false}, {"Text", ""}, {"Alignment", 2}, {"Bold", true}}, {}},

      // The question's media, and the editor's buttons beside them.
      {Kind::PushButton, "cmdPicture", "", 542, 640, 26, 20,
       {{"TabIndex", 171}, {"Caption", "P"}, {"HelpTag", "Shows stored picture"}}, {{"Action", "cmdPicture_Action"}}},
      {Kind::PushButton, "cmdVideo", "", 580, 640, 26, 20,
       {{"TabIndex", 172}, {"Caption", "V"}, {"HelpTag", "Shows stored video"}}, {{"Action", "cmdVideo_Action"}}},
      {Kind::PushButton, "cmdTeach2", "", 618, 640, 26, 20,
       {{"TabIndex", 173},
        {"Visible", false},
        {"Caption", "T"},
        {"HelpTag", "Speaks information stored in Teach Mode"}},
       {{"Action", "cmdTeach2_Action"}}},
      {Kind::PushButton, "cmdImage", "", 655, 640, 62, 20,
       {{"TabIndex", 174}, {"Visible", false}, {"Caption", "Images"}}, {{"Action", "cmdImage_Action"}}},
      {Kind::PushButton, "cmdSpell", "", 725, 640, 57, 20,
       {{"TabIndex", 175}, {"Visible", false}, {"Caption", "Spell"}}, {{"Action", "cmdSpell_Action"}}},
      {Kind::PushButton, "cmdTeach", "", 788, 640, 54, 20,
       {{"TabIndex", 176}, {"Visible", false}, {"Caption", "Teach"}, {"Default", true}},
       {{"Action", "cmdTeach_Action"}}},

      // The typeface panel.
      {Kind::Canvas, "canFont", "", 558, 58, 383, 231,
       CanvasKeys({{"Backdrop", app::Beach3}, {"TabIndex", 154}, {"Visible", false}}), {}},
      // The stopwatch's tick runs from creation.
      {Kind::Timer, "Timer1", "", 0, 0, 0, 0, {{"Mode", 2}, {"Period", 1}}, {{"Action", "Timer1_Action"}}},
      {Kind::Timer, "Timer2", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 500}}, {{"Action", "Timer2_Action"}}},
      {Kind::PushButton, "cmdUpdate", "canFont", 806, 269, 69, 20,
       {{"TabIndex", 129}, {"Visible", false}, {"Caption", "Update"}}, {{"Action", "cmdUpdate_Action"}}},
      {Kind::GroupBox, "GroupBox16", "canFont", 572, 64, 359, 210, {{"TabIndex", 130}}, {}},
      {Kind::Label, "StaticText16", "GroupBox16", 585, 75, 96, 16,
       {{"TabIndex", 0}, {"Text", "Type Face"}, {"TextColor", kWhite}}, {}},
      {Kind::TextField, "txtFont", "GroupBox16", 587, 98, 240, 20, {{"TabIndex", 1}, {"Text", ""}},
       {{"KeyDown", "txtFont_KeyDown"}}},
      {Kind::Label, "StaticText17", "GroupBox16", 860, 80, 51, 15,
       {{"TabIndex", 2}, {"Text", "Size"}, {"TextColor", kWhite}, {"TextAlign", 1}}, {}},
      {Kind::TextField, "txtFontSize", "GroupBox16", 861, 97, 50, 20,
       {{"TabIndex", 3}, {"Text", ""}, {"Alignment", 3}}, {{"KeyDown", "txtFontSize_KeyDown"}}},
      {Kind::Label, "StaticText18", "GroupBox16", 840, 125, 80, 14,
       {{"TabIndex", 4}, {"Text", "Font Color"}, {"TextColor", kWhite}, {"TextAlign", 2}}, {}},
      // The text-colour swatch; the window's opening hides it for good.
      {Kind::Rectangle, "recTextColor", "GroupBox16", 868, 148, 37, 37,
       {{"TabIndex", 5},
        {"FillColor", kWhite},
        {"BorderWidth", 1},
        {"TopLeftColor", kBlack},
        {"BottomRightColor", kBlack}},
       {{"MouseDown", "recTextColor_MouseDown"}}},
      {Kind::PushButton, "cmdOk", "GroupBox16", 852, 245, 68, 20, {{"TabIndex", 6}, {"Caption", "Ok"}},
       {{"Action", "cmdOk_Action"}}},
      {Kind::PushButton, "cmdDefaults", "GroupBox16", 582, 245, 78, 20, {{"TabIndex", 7}, {"Caption", "Defaults"}},
       {{"Action", "cmdDefaults_Action"}}},
      {Kind::TextField, "txtColor", "GroupBox16", 783, 64, 79, 15, {{"TabIndex", 8}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::PushButton, "cmdColor", "GroupBox16", 779, 202, 117, 15,
       {{"TabIndex", 9}, {"Visible", false}, {"Caption", "Untitled"}}, {{"Action", "cmdColor_Action"}}},
      // Its Open handler runs before its Change handler is of any use. A
      // typeface picked from the list and one typed in both change it.
      {Kind::ComboBox, "cmb2", "GroupBox16", 587, 129, 240, 21,
       {{"TabIndex", 10}, {"InitialValue", ""}, {"ListIndex", 0}, {"AutoComplete", false}},
       {{"Open", "cmb2_Open"}, {"Change", "cmb2_Change"}, {"KeyDown", "cmb2_KeyDown"}}},
      // The page number of a print: hidden in the panel's frame.
      {Kind::TextField, "txtP", "GroupBox16", 859, 234, 37, 21,
       {{"TabIndex", 68}, {"Visible", false}, {"Text", "txtP"}}, {}},
  };
}

std::vector<ControlRow> frmMain::Group6() {
  return {
      // The current question's E mark, likewise in the panel's frame.
      {Kind::TextField, "txtE", "GroupBox16", 796, 234, 64, 23,
       {{"TabIndex", 98}, {"Visible", false}, {"Text", "txtE"}}, {}},

      // The saved-list panel, in the answer area's place while it is open.
      {Kind::Canvas, "CanRecall", "", 2, 74, 840, 556, CanvasKeys({{"TabIndex", 177}, {"Visible", false}}),
       {{"MouseEnter", "CanRecall_MouseEnter"}}},
      {Kind::PushButton, "cmdOldLoad", "CanRecall", 360, 532, 87, 20,
       {{"TabIndex", 1}, {"Visible", false}, {"Enabled", false}, {"Caption", "Old Load"}},
       {{"Action", "cmdOldLoad_Action"}}},
      {Kind::PushButton, "cmdDelete2", "CanRecall", 367, 571, 70, 20,
       {{"TabIndex", 2}, {"Enabled", false}, {"Caption", "Delete"}}, {{"Action", "cmdDelete2_Action"}}},
      {Kind::PushButton, "cmdCancel2", "CanRecall", 717, 571, 68, 20, {{"TabIndex", 3}, {"Caption", "Cancel"}},
       {{"Action", "cmdCancel2_Action"}}},
      {Kind::PushButton, "cmdDeleteAll", "CanRecall", 488, 571, 79, 20, {{"TabIndex", 6}, {"Caption", "Delete All"}},
       {{"Action", "cmdDeleteAll_Action"}}},
      {Kind::TextField, "txtID", "CanRecall", 37, 112, 49, 22, {{"TabIndex", 7}, {"Text", ""}, {"ReadOnly", true}}, {}},
      {Kind::TextField, "txtChapter2", "CanRecall", 98, 112, 401, 21, {{"TabIndex", 8}, {"Text", ""}},
       {{"KeyDown", "txtChapter2_KeyDown"}}},
      {Kind::Label, "staID", "CanRecall", 37, 93, 42, 20, {{"TabIndex", 9}, {"Text", "ID"}, {"TextColor", kBlack}}, {}},
      {Kind::Label, "sta15", "CanRecall", 96, 93, 169, 20,
       {{"TabIndex", 10}, {"Text", "Chapter Name"}, {"TextColor", kBlack}}, {}},
      // Three single shots of 1 ms, each its own timer.
      {Kind::Timer, "Timer3", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 1}}, {{"Action", "Timer3_Action"}}},
      {Kind::Timer, "Timer4", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 1}}, {{"Action", "Timer4_Action"}}},
      {Kind::Timer, "Timer5", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 1}}, {{"Action", "Timer5_Action"}}},
      {Kind::TextField, "txtLook", "CanRecall", 51, 521, 96, 19, {{"TabIndex", 11}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::PushButton, "cmdLoad", "CanRecall", 273, 571, 70, 20,
       {{"TabIndex", 12}, {"Enabled", false}, {"Caption", "Load"}}, {{"Action", "cmdLoad_Action"}}},
      {Kind::GroupBox, "GroupBox15", "CanRecall", 37, 145, 736, 375, {{"TabIndex", 13}}, {}},
      // The saved lists: one row each, under five headings.
      {Kind::ListBox, "List2", "GroupBox15", 61, 165, 700, 335,
       ListBoxKeys(
           {{"TabIndex", 0}, {"ColumnCount", 5}, {"ColumnWidths", "30, 75, 200, 340, 600"}, {"HasHeading", true}}),
       {{"Change", "List2_Change"}, {"MouseEnter", "List2_MouseEnter"}, {"DoubleClick", "List2_DoubleClick"}}},
      {Kind::Timer, "Timer6", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 0}}, {{"Action", "Timer6_Action"}}},

      // The question's picture and movie; in front of what they cover when shown.
      {Kind::Canvas, "Canvas4", "", 11, 1, 109, 90, CanvasKeys({{"TabIndex", 141}, {"Visible", false}}),
       {{"MouseDown", "Canvas4_MouseDown"}}},
      {Kind::PushButton, "cmdCopy", "", 1208, 228, 57, 20, {{"TabIndex", 178}, {"Visible", false}, {"Caption", "Copy"}},
       {{"Action", "cmdCopy_Action"}}},
      {Kind::TextField, "txtLastClone", "", 970, 56, 89, 22,
       {{"TabIndex", 179}, {"Visible", false}, {"Text", "txtLastClone"}}, {}},
      // Sizes itself to its movie, with the standard controller bar.
      {Kind::MoviePlayer, "mov1", "", 2, 3, 53, 44,
       {{"TabIndex", 180},
        {"AutoResize", true},
        {"Border", false},
        {"Speaker", true},
        {"HasStep", true},
        {"Visible", false},
        {"PlayerType", 0},
        {"Controller", 2},
        {"AutoPlay", false},
        {"Looping", false},
        {"Palindrome", false}},
       {}},
      {Kind::PushButton, "cmdReview", "", 227, 672, 64, 20,
       {{"TabIndex", 181}, {"Visible", false}, {"Caption", "Review"}, {"Default", true}},
       {{"Action", "cmdReview_Action"}}},
      {Kind::Timer, "Timer7", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 0}}, {{"Action", "Timer7_Action"}}},
      {Kind::TextField, "txtTemp", "", 888, 662, 161, 19, {{"TabIndex", 182}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::Timer, "Timer8", "", 0, 0, 0, 0, {{"Mode", 0}, {"Period", 10}}, {{"Action", "Timer8_Action"}}},

      // Pushed by other windows, from outside on the right.
      {Kind::PushButton, "cmdReport2", "", 1292, 280, 105, 19,
       {{"TabIndex", 183}, {"Visible", false}, {"Caption", "Report2"}}, {{"Action", "cmdReport2_Action"}}},
      {Kind::PushButton, "cmdResume3", "", 1287, 130, 109, 15,
       {{"TabIndex", 184}, {"Visible", false}, {"Caption", "Resume3"}}, {{"Action", "cmdResume3_Action"}}},
      {Kind::TextField, "txtSkin", "", 1297, 187, 103, 19, {{"TabIndex", 185}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::PushButton, "cmdFindFast", "", 1277, 28, 111, 15,
       {{"TabIndex", 186}, {"Visible", false}, {"Caption", "Find Fast"}}, {{"Action", "cmdFindFast_Action"}}},
  };
}

std::vector<ControlRow> frmMain::Group7() {
  return {
      // Hidden state fields, most of them outside the window.
      {Kind::TextField, "txtTeach", "", 323, -38, 192, 14, {{"TabIndex", 187}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtChapterLook", "", -161, 7, 218, 19, {{"TabIndex", 188}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtK", "", -126, 78, 129, 20, {{"TabIndex", 189}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtVideo", "", 40, -38, 146, 18, {{"TabIndex", 190}, {"Visible", false}, {"Text", ""}}, {}},
      {Kind::TextField, "txtQNUMLook", "", 700, -39, 143, 19, {{"TabIndex", 191}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtLastScore", "", 1297, -8, 80, 22, {{"TabIndex", 192}, {"Visible", false}, {"Text", ""}},
       {}},
      {Kind::TextField, "txtCloneTell", "", 1021, -28, 123, 23,
       {{"TabIndex", 193}, {"Visible", false}, {"Text", "txtCloneTell"}}, {}},

      // The study timer: a tick a second from creation, pushing cmdTime.
      {Kind::Timer, "Timer9", "", 0, 0, 0, 0, {{"Mode", 2}, {"Period", 1000}}, {{"Action", "Timer9_Action"}}},
      {Kind::TextField, "txtSeconds", "", 876, 768, 80, 22,
       {{"TabIndex", 195}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::PushButton, "cmdTime", "", 968, 766, 80, 20,
       {{"TabIndex", 196}, {"Visible", false}, {"Caption", "Time"}, {"LockLeft", true}, {"LockTop", true}},
       {{"Action", "cmdTime_Action"}}},
      {Kind::TextField, "txtMinutes", "", 784, 766, 80, 22,
       {{"TabIndex", 197}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtHours", "", 681, 766, 80, 22,
       {{"TabIndex", 198}, {"Visible", false}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},

      // Visible, but below the window's bottom edge; nothing uses them.
      {Kind::TextField, "txtHour2", "", 155, 780, 80, 22,
       {{"TabIndex", 199}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtMinutes2", "", 251, 779, 80, 22,
       {{"TabIndex", 200}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::TextField, "txtSeconds2", "", 344, 779, 80, 22,
       {{"TabIndex", 201}, {"Text", ""}, {"LockLeft", true}, {"LockTop", true}}, {}},
      {Kind::PushButton, "PushButton1", "", 458, 779, 80, 20,
       {{"TabIndex", 202}, {"Caption", "Untitled"}, {"LockLeft", true}, {"LockTop", true}}, {}},

      {Kind::PushButton, "cmdAnswer", "", 1296, 594, 77, 20,
       {{"TabIndex", 203}, {"Visible", false}, {"Caption", "Answer"}}, {{"Action", "cmdAnswer_Action"}}},
      // The answer light: draws its picture stretched, without erasing first.
      {Kind::ScalingCanvas, "Light1", "", 345, 645, 10, 12,
       CanvasKeys({{"TabIndex", 204}, {"LockLeft", true}, {"LockTop", true}, {"EraseBackground", false}}), {}},
  };
}

}  // namespace ui
