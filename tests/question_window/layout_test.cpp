// The question window as built, before any drill opens it: every control with
// its kind, parent, rectangle, text, tab place, visibility and flags, in
// creation order; the timers; the frame; closing and building again.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/menubars.h"
#include "app/pictures.h"
#include "bank/question.h"
#include "platform/application.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/focus.h"
#include "support/layout_style.h"

using namespace platform;
using testing_support::F;
using testing_support::TempDocuments;

namespace {

// The class; `ui::frmMain` alone names its accessor function.
using Main = class ui::frmMain;

// One control as the window's tables give it. `tab` is -1 where the kind has
// no tab place. `style` lists what differs from the kind's defaults,
// separated by ";": hidden, disabled, bold, size=N, center, right, multi, ro
// (read-only), default, cancel, color=R,G,B (text), back=R,G,B (background),
// help=<text> (last).
struct Expected {
  // The key for all lookups in the tests: `created` and `Find()` both go by name, so two rows with
  // the same name would check the same control twice and leave another unchecked.
  const char* name;
  // Compared with the control's own `kind()`. It also steers the tests: a `Kind::Timer` row is
  // checked for its name, order, kind and parent only, and a `Kind::MoviePlayer` row skips the
  // enabled check.
  Kind kind;
  // The name of the containing control, or "" for one placed directly on the window. A null
  // `Parent()` is turned into an empty string before the comparison, so "" demands that there is
  // no parent.
  const char* parent;
  // The rectangle in window coordinates, not relative to the parent. For example `txtTimer2` at
  // 471, 732 lies just inside its parent `GroupBox3` at 467, 727; a parent-relative position would
  // be 4, 5. Negative values are allowed and put a control left of or above the window.
  int left, top, width, height;
  // Counted within the parent, so the same number comes back under different parents: `txtTimer2`
  // in `GroupBox3` and `txtOption` in `GroupBox4` are both 0. A negative value switches the
  // `TabIndex()` check off.
  int tab;
  // What `TextOf()` must return for the control. For a kind it has no branch for, such as a list
  // box, canvas or combo box, that is "", so those rows must leave the text empty.
  const char* text;
  // Read by `ParseStyle()`. A word left out is checked too, as the default: an empty style demands
  // a control that is visible, enabled, not bold and left-aligned. A word that makes no sense for
  // the kind, such as `ro` on a button, fails the test instead of being ignored.
  const char* style;
};

// The order of the rows matters: each row's control must have been created no earlier than the one
// in the row before. A control added to the window needs a row here at the matching place unless
// it is the field of a question column. The rows also feed the two tests on controls outside the
// window, one of which expects an exact number of such rows, so moving a control across the
// window's edge changes that number as well. The zeros in the timer rows are never compared.
const Expected kControls[] = {
    // Group 0: hidden print buttons, the status bar, hidden fields, the score panel.
    {"cmdPrint2", Kind::PushButton, "", 1297, 205, 111, 21, 61, "Print", "hidden"},
    {"cmdReset", Kind::PushButton, "cmdPrint2", 1302, 207, 29, 12, 75, "T", "hidden;default"},
    {"GroupBox1", Kind::GroupBox, "", 2, 718, 1278, 39, 63, "", ""},
    {"GroupBox3", Kind::GroupBox, "GroupBox1", 467, 727, 48, 25, 2, "", ""},
    {"txtTimer2", Kind::Label, "GroupBox3", 471, 732, 44, 17, 0, "00:00", "bold;center"},
    {"ProgressBar1", Kind::ProgressBar, "GroupBox1", 228, 733, 219, 11, -1, "", ""},
    {"GroupBox4", Kind::GroupBox, "GroupBox1", 15, 727, 201, 25, 3, "", ""},
    {"txtOption", Kind::Label, "GroupBox4", 20, 732, 186, 16, 0, "", "center"},
    {"GroupBox5", Kind::GroupBox, "GroupBox1", 532, 727, 392, 25, 8, "", ""},
    {"txtDate", Kind::Label, "GroupBox5", 540, 732, 186, 16, 0, "", "center"},
    {"lblTime", Kind::Label, "GroupBox5", 829, 732, 87, 18, 3, "lblTime", "bold;right"},
    {"lblDate", Kind::Label, "GroupBox5", 641, 732, 213, 16, 4, "lblDate", "bold"},
    {"lbl2", Kind::Label, "GroupBox5", 540, 732, 98, 16, 5, "Session Start: ", "bold;center"},
    {"PopupArrow1", Kind::PopupArrow, "GroupBox1", 457, 734, 11, 13, 11, "", ""},
    {"PopupArrow2", Kind::PopupArrow, "GroupBox1", 519, 734, 10, 16, 12, "", ""},
    {"GroupBox6", Kind::GroupBox, "GroupBox1", 926, 727, 133, 25, 13, "", ""},
    {"lblQuillstone", Kind::Label, "GroupBox6", 929, 732, 126, 16, 0, "Quillstone Software", "center"},
    {"GroupBox8", Kind::GroupBox, "GroupBox1", 1065, 727, 41, 25, 18, "", ""},
    {"lblX", Kind::Label, "GroupBox8", 1074, 732, 24, 16, 0, "", "bold;center"},
    {"GroupBox7", Kind::GroupBox, "GroupBox1", 1110, 727, 75, 24, 19, "", ""},
    {"lblState", Kind::Label, "GroupBox7", 1114, 732, 65, 16, 0, "Locked", "bold;center;multi"},
    {"txtSet", Kind::Label, "GroupBox1", 1233, 730, 33, 16, 20, "txtSet", "center"},
    {"lblB", Kind::Label, "GroupBox1", 1191, 732, 33, 16, 21, "B", "bold;center"},
    {"txtN", Kind::TextField, "", 1320, 547, 76, 22, 64, "", "hidden"},
    {"PushButton2", Kind::PushButton, "", 1297, 157, 125, 22, 66, "Print Nootes", "hidden"},
    {"txtTimer", Kind::TextField, "", 1277, 78, 119, 22, 71, "", "hidden"},
    {"grp1", Kind::GroupBox, "", 979, 1, 289, 59, 78, "", ""},
    {"txtCorrect", Kind::TextField, "grp1", 989, 27, 60, 20, 0, "", "ro;right"},
    {"lblScore", Kind::Label, "grp1", 1204, 7, 48, 20, 1, "Score", "center"},
    {"lblCount2", Kind::Label, "grp1", 1138, 7, 48, 20, 2, "Count", "center"},

    // Group 1: the rest of the score panel, the memory panel, hidden buttons, the command bar.
    {"lblIncorrect", Kind::Label, "grp1", 1065, 7, 58, 20, 3, "Incorrect", ""},
    {"lblCorrect", Kind::Label, "grp1", 994, 7, 48, 20, 4, "Correct", "center"},
    {"txtScore", Kind::TextField, "grp1", 1201, 27, 54, 20, 5, "", "ro;right"},
    {"txtCount1", Kind::TextField, "grp1", 1135, 27, 54, 20, 6, "", "ro;right"},
    {"txtIncorrect", Kind::TextField, "grp1", 1067, 27, 54, 20, 7, "", "ro;right"},
    {"grp2", Kind::GroupBox, "", 851, 246, 348, 91, 86, "", "hidden"},
    {"txtX", Kind::TextField, "grp2", 1073, 251, 26, 21, 0, "", "ro;center"},
    {"txtElephant", Kind::TextField, "grp2", 1073, 278, 26, 21, 1, "", "ro;center"},
    {"txtSnoop", Kind::TextField, "grp2", 1073, 305, 26, 21, 2, "", "ro;center"},
    {"sta11", Kind::Label, "grp2", 866, 251, 197, 15, 3, "Question Memory/High Scores", "multi"},
    {"sta12", Kind::Label, "grp2", 866, 278, 114, 15, 4, "Elephant Memory", "multi"},
    {"lblSnoop", Kind::Label, "grp2", 866, 305, 84, 15, 5, "Snoop", "multi"},
    {"txtRemember", Kind::TextField, "grp2", 995, 299, 26, 21, 6, "", "hidden;ro"},
    {"StaticText14", Kind::Label, "grp2", 866, 332, 87, 23, 7, "Remember", "hidden;multi"},
    {"cmdClearSnoop", Kind::PushButton, "grp2", 1119, 307, 52, 18, 8, "Clear", ""},
    {"cmdClearMemory", Kind::PushButton, "grp2", 1119, 253, 52, 18, 9, "Clear", ""},
    {"cmdClearElephant", Kind::PushButton, "grp2", 1119, 280, 52, 18, 10, "Clear", ""},
    {"cmdResume", Kind::PushButton, "", 1309, 489, 87, 20, 94, "Resume", "hidden"},
    {"cmdResume2", Kind::PushButton, "", 1313, 369, 119, 19, 97, "Resume2", "hidden"},
    {"cmdReport", Kind::PushButton, "", 1280, 402, 120, 18, 101, "Report", "hidden"},
    {"txtSnoop2", Kind::TextField, "", 1302, 324, 147, 20, 102, "", "hidden"},
    {"cmdUnanswered", Kind::PushButton, "", 1280, 256, 109, 16, 105, "Unanswered", "hidden"},
    {"cmdCheat", Kind::PushButton, "", 1131, 58, 134, 19, 106, "Cheat", ""},
    {"GroupBox11", Kind::GroupBox, "", 667, 676, 599, 44, 109, "", ""},
    {"cmdTerms", Kind::PushButton, "GroupBox11", 669, 686, 103, 20, 0, "Terminology", ""},
    {"cmdBuild", Kind::PushButton, "GroupBox11", 903, 686, 69, 20, 1, "Print", ""},
    {"cmdExit", Kind::PushButton, "GroupBox11", 1205, 686, 55, 20, 2, "Exit", ""},
    {"cmdNotes", Kind::PushButton, "GroupBox11", 776, 686, 56, 20, 3, "Notes", ""},
    {"cmdTransfer", Kind::PushButton, "GroupBox11", 976, 686, 78, 20, 5, "Transport", "hidden"},
    {"cmdRecall", Kind::PushButton, "GroupBox11", 1062, 686, 29, 20, 6, "R", "help=Reloads Saved Session"},

    // Group 2: the rest of the command bar, the details and notes panels, the transfer panel's start.
    {"cmdSearch", Kind::PushButton, "GroupBox11", 1140, 686, 59, 20, 8, "Search", ""},
    {"cmdClone", Kind::PushButton, "GroupBox11", 1099, 686, 35, 20, 135, "CL", "help=Clone This Session"},
    {"cmdReview1", Kind::PushButton, "GroupBox11", 835, 686, 64, 20, 136, "Review", ""},
    {"GroupBox13", Kind::GroupBox, "", 15, 1, 945, 59, 113, "", ""},
    {"lblChapter", Kind::Label, "GroupBox13", 20, 5, 100, 20, 0, "Chapter", ""},
    {"txtChapter", Kind::TextField, "GroupBox13", 27, 27, 316, 22, 1, "", "ro"},
    {"lblChapter1", Kind::Label, "GroupBox13", 342, 5, 68, 20, 2, "Question #", ""},
    {"txtQNUM", Kind::TextField, "GroupBox13", 351, 27, 54, 22, 3, "", "ro;right"},
    {"lblChapter2", Kind::Label, "GroupBox13", 403, 6, 100, 20, 4, "Database #", "center"},
    {"txtCall", Kind::TextField, "GroupBox13", 414, 27, 69, 22, 5, "", "ro;center"},
    {"lblChapter3", Kind::Label, "GroupBox13", 519, 6, 174, 20, 7, "Select Another Chapter", "center"},
    {"txtLevel", Kind::TextField, "GroupBox13", 769, 27, 36, 22, 8, "", "ro;center"},
    {"lblLevel", Kind::Label, "GroupBox13", 770, 7, 34, 20, 9, "Level", ""},
    {"txtCount", Kind::TextField, "GroupBox13", 817, 27, 53, 22, 10, "", "ro;right"},
    {"lblCount", Kind::Label, "GroupBox13", 820, 7, 49, 20, 11, "Count", ""},
    {"txtSqlCall", Kind::TextField, "GroupBox13", 887, 27, 54, 22, 12, "", "ro;center"},
    {"lblTCount", Kind::Label, "GroupBox13", 873, 6, 80, 20, 13, "Total Count", ""},
    {"lblFont", Kind::Label, "GroupBox13", 700, 7, 57, 20, 14, "Type", "right"},
    {"txtIDKey", Kind::TextField, "GroupBox13", 145, 38, 172, 22, 99, "txtIDKey", "hidden"},
    {"cmb1", Kind::PopupMenu, "GroupBox13", 488, 28, 269, 20, 101, "List Of Chapters", ""},
    {"cmdElephant", Kind::PushButton, "", 1280, 442, 118, 32, 114, "Elephant", "hidden"},
    {"cmdPrint", Kind::PushButton, "cmdElephant", 1309, 449, 86, 18, 46, "Print", "hidden"},
    {"cmdInput", Kind::PushButton, "cmdElephant", 1306, 450, 89, 18, 72, "Input", "hidden"},
    {"grpNotes", Kind::GroupBox, "", 851, 67, 411, 172, 115, "", "hidden"},
    {"txtPrintBox", Kind::TextArea, "grpNotes", 1107, 218, 194, 8, 47, "", "hidden"},
    {"txtNotes", Kind::SpellCheckTextArea, "grpNotes", 861, 79, 389, 147, 48, "", "ro"},
    {"grpExamforge", Kind::GroupBox, "", 850, 349, 418, 323, 119, "", "hidden"},
    {"List1", Kind::ListBox, "grpExamforge", 867, 418, 238, 242, 0, "", ""},
    {"cmdAdd", Kind::PushButton, "grpExamforge", 1111, 610, 69, 20, 1, "Add", "disabled"},
    {"txtSelectChapter", Kind::TextField, "grpExamforge", 867, 389, 238, 23, 2, "", ""},

    // Group 3: the rest of the transfer panel, the answer area's hidden fields and its first controls.
    {"lblChapterName", Kind::Label, "grpExamforge", 867, 370, 188, 18, 3, "Chapter Name", ""},
    {"lblQuestionCount", Kind::Label, "grpExamforge", 1138, 380, 103, 23, 4, "Question Count", "right"},
    {"txtQuestionCount", Kind::TextField, "grpExamforge", 1159, 410, 61, 20, 5, "", "ro;center"},
    {"lblDatabaseCount", Kind::Label, "grpExamforge", 1130, 442, 117, 18, 6, "Database Count", "right"},
    {"txtDatabaseCount", Kind::TextField, "grpExamforge", 1160, 464, 61, 20, 7, "", "ro;center"},
    {"cmdCancel", Kind::PushButton, "grpExamforge", 1190, 610, 59, 20, 8, "Cancel", "cancel"},
    {"txtAddData", Kind::TextField, "grpExamforge", 1075, 360, 96, 17, 9, "", "hidden"},
    {"txtAddChapter", Kind::TextField, "grpExamforge", 985, 368, 93, 17, 10, "", "hidden"},
    {"txtMessage", Kind::TextField, "grpExamforge", 1114, 499, 142, 26, 11, "Choose Chapter",
     "size=15;ro;center;color=255,255,255;back=255,0,0"},
    {"lblExamforge", Kind::Label, "grpExamforge", 856, 349, 184, 20, 12, "Examforge Upgrade Module", ""},
    {"cmdUpdateDatabase", Kind::PushButton, "grpExamforge", 1120, 638, 130, 20, 14, "Update Database", ""},
    {"txtInput", Kind::TextField, "", 1066, 655, 165, 21, 132, "", "hidden;center"},
    {"txtImage", Kind::TextField, "", 132, -38, 218, 21, 138, "", "hidden"},
    {"txtCloneNum", Kind::TextField, "", 2, 39, 113, 18, 151, "txtCloneNum", "hidden"},
    {"txtKey", Kind::TextField, "", 329, 38, 116, 27, 160, "txtKey", "hidden"},
    {"GroupBox14", Kind::GroupBox, "", 14, 67, 828, 562, 161, "", ""},
    {"Canvas1", Kind::Canvas, "GroupBox14", 24, 78, 808, 542, 8, "", ""},
    {"lblA", Kind::Label, "Canvas1", 63, 195, 17, 37, 1, "A", "bold;size=20"},
    {"lblB1", Kind::Label, "Canvas1", 63, 293, 17, 37, 3, "B", "bold;size=20"},
    {"lblC", Kind::Label, "Canvas1", 63, 393, 17, 37, 5, "C", "bold;size=20"},
    {"optC", Kind::RadioButton, "Canvas1", 39, 397, 21, 28, 6, "", ""},
    {"lblD", Kind::Label, "Canvas1", 63, 495, 17, 37, 7, "D", "bold;size=20"},
    {"optD", Kind::RadioButton, "Canvas1", 39, 500, 21, 28, 8, "", ""},
    {"optA", Kind::RadioButton, "Canvas1", 39, 201, 23, 28, 15, "", ""},
    {"optB", Kind::RadioButton, "Canvas1", 39, 298, 22, 28, 16, "", ""},
    {"radB", Kind::Canvas, "Canvas1", 38, 258, 22, 21, 17, "", "hidden"},
    {"radC", Kind::Canvas, "Canvas1", 38, 370, 22, 21, 0, "", "hidden"},
    {"radD", Kind::Canvas, "Canvas1", 40, 462, 22, 21, 19, "", "hidden"},
    {"radA", Kind::Canvas, "Canvas1", 33, 169, 22, 21, 14, "", "hidden"},
    {"txtA", Kind::SpellCheckTextArea, "Canvas1", 88, 208, 735, 95, 26, "", "ro"},

    // Group 4: the other choices and the question, the chapter chooser, the navigation and editing bars.
    {"txtB", Kind::SpellCheckTextArea, "Canvas1", 88, 305, 735, 95, 27, "", "ro"},
    {"txtC", Kind::SpellCheckTextArea, "Canvas1", 88, 405, 735, 95, 28, "", "ro"},
    {"txtD", Kind::SpellCheckTextArea, "Canvas1", 88, 507, 735, 95, 29, "", "ro"},
    {"txtQuestion", Kind::SpellCheckTextArea, "Canvas1", 47, 90, 776, 106, 25, "", "ro"},
    {"canChapters", Kind::Canvas, "", 2, 63, 840, 557, 162, "", "hidden"},
    {"cmdLoadList", Kind::PushButton, "canChapters", 159, 552, 132, 23, 7, "cmdLoadList", "hidden"},
    {"cmdCancel1", Kind::PushButton, "canChapters", 744, 519, 66, 20, 8, "Cancel", "cancel"},
    {"cmdClear", Kind::PushButton, "canChapters", 630, 519, 78, 20, 9, "Clear Box", ""},
    {"cmdCreate", Kind::PushButton, "canChapters", 480, 519, 98, 20, 10, "Create Test", "default"},
    {"txtNum", Kind::TextField, "canChapters", 411, 517, 43, 22, 11, "", "center"},
    {"staQ", Kind::Label, "canChapters", 205, 517, 208, 20, 12, "Enter Number Of Questions -->", ""},
    {"cmdHelp", Kind::PushButton, "canChapters", 34, 521, 66, 20, 13, "Help", ""},
    {"List12", Kind::ListBox, "canChapters", 345, 138, 285, 368, 14, "", ""},
    {"List11", Kind::ListBox, "canChapters", 46, 136, 285, 370, 15, "", ""},
    {"txtCount2", Kind::TextField, "canChapters", 637, 138, 41, 21, 16, "", "right"},
    {"staC", Kind::Label, "canChapters", 637, 118, 96, 21, 17, "Count:", ""},
    {"staI", Kind::Label, "canChapters", 349, 112, 259, 23, 18, "Chapters To Include In Random Test", ""},
    {"txtList", Kind::TextField, "canChapters", 185, 105, 94, 19, 19, "", "hidden"},
    {"staChap", Kind::Label, "canChapters", 40, 112, 224, 21, 20, "Available Chapters", ""},
    {"GroupBox9", Kind::GroupBox, "", 2, 676, 324, 44, 163, "", ""},
    {"cmdFirst", Kind::PushButton, "GroupBox9", 12, 686, 69, 20, 0, "First", "help=Move to first question"},
    {"cmdPrevious", Kind::PushButton, "GroupBox9", 91, 686, 69, 20, 1, "<Back<", "help=Move back a question"},
    {"cmdNext", Kind::PushButton, "GroupBox9", 170, 686, 69, 20, 2, ">Next>", "default;help=Move forward one question"},
    {"cmdLast", Kind::PushButton, "GroupBox9", 248, 686, 69, 20, 3, "Last", "default;help=Move to last question"},
    {"GroupBox10", Kind::GroupBox, "", 329, 676, 331, 44, 164, "", ""},
    {"cmdNew", Kind::PushButton, "GroupBox10", 342, 686, 69, 20, 0, "New", "disabled;default"},
    {"cmdSave", Kind::PushButton, "GroupBox10", 420, 686, 69, 20, 1, "Save", "disabled;default"},
    {"cmdSave2", Kind::PushButton, "GroupBox10", 501, 686, 69, 20, 2, "Update", ""},
    {"cmdDelete", Kind::PushButton, "GroupBox10", 580, 686, 69, 20, 3, "Delete", "disabled;default"},
    {"cmdAnswer2", Kind::PushButton, "", 15, 640, 66, 20, 165, "Answer", "hidden"},

    // Group 5: speech, answer feedback, media and editor buttons, the typeface panel.
    {"GroupBox12", Kind::GroupBox, "", 93, 631, 128, 40, 166, "", ""},
    {"cmdRead", Kind::PushButton, "GroupBox12", 102, 641, 50, 20, 0, "Read", "help=Reads question out loud"},
    {"cmdStop", Kind::PushButton, "GroupBox12", 162, 641, 49, 20, 1, "Stop", "help=Stops speech"},
    {"chkSpeak", Kind::CheckBox, "", 228, 645, 18, 15, 167, "", ""},
    {"lblSpeak", Kind::Label, "", 248, 643, 89, 17, 168, "Use Voice Assist", "bold;size=10;color=255,255,255"},
    {"txtAnswer", Kind::TextField, "", 369, 638, 44, 29, 169, "", "hidden;bold;size=20;center;ro"},
    {"txtSA", Kind::TextField, "", 422, 638, 107, 29, 170, "", "hidden;bold;size=20;center"},
    {"cmdPicture", Kind::PushButton, "", 542, 640, 26, 20, 171, "P", "help=Shows stored picture"},
    {"cmdVideo", Kind::PushButton, "", 580, 640, 26, 20, 172, "V", "help=Shows stored video"},
    {"cmdTeach2", Kind::PushButton, "", 618, 640, 26, 20, 173, "T",
     "hidden;help=Speaks information stored in Teach Mode"},
    {"cmdImage", Kind::PushButton, "", 655, 640, 62, 20, 174, "Images", "hidden"},
    {"cmdSpell", Kind::PushButton, "", 725, 640, 57, 20, 175, "Spell", "hidden"},
    {"cmdTeach", Kind::PushButton, "", 788, 640, 54, 20, 176, "Teach", "hidden;default"},
    {"canFont", Kind::Canvas, "", 558, 58, 383, 231, 154, "", "hidden"},
    {"Timer1", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"Timer2", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"cmdUpdate", Kind::PushButton, "canFont", 806, 269, 69, 20, 129, "Update", "hidden"},
    {"GroupBox16", Kind::GroupBox, "canFont", 572, 64, 359, 210, 130, "", ""},
    {"StaticText16", Kind::Label, "GroupBox16", 585, 75, 96, 16, 0, "Type Face", "color=255,255,255"},
    {"txtFont", Kind::TextField, "GroupBox16", 587, 98, 240, 20, 1, "", ""},
    {"StaticText17", Kind::Label, "GroupBox16", 860, 80, 51, 15, 2, "Size", "center;color=255,255,255"},
    {"txtFontSize", Kind::TextField, "GroupBox16", 861, 97, 50, 20, 3, "", "right"},
    {"StaticText18", Kind::Label, "GroupBox16", 840, 125, 80, 14, 4, "Font Color", "right;color=255,255,255"},
    {"recTextColor", Kind::Rectangle, "GroupBox16", 868, 148, 37, 37, 5, "", ""},
    {"cmdOk", Kind::PushButton, "GroupBox16", 852, 245, 68, 20, 6, "Ok", ""},
    {"cmdDefaults", Kind::PushButton, "GroupBox16", 582, 245, 78, 20, 7, "Defaults", ""},
    {"txtColor", Kind::TextField, "GroupBox16", 783, 64, 79, 15, 8, "", "hidden"},
    {"cmdColor", Kind::PushButton, "GroupBox16", 779, 202, 117, 15, 9, "Untitled", "hidden"},
    {"cmb2", Kind::ComboBox, "GroupBox16", 587, 129, 240, 21, 10, "", ""},
    {"txtP", Kind::TextField, "GroupBox16", 859, 234, 37, 21, 68, "txtP", "hidden"},

    // Group 6: the saved-list panel, the picture and movie views, hidden buttons and fields.
    {"txtE", Kind::TextField, "GroupBox16", 796, 234, 64, 23, 98, "txtE", "hidden"},
    {"CanRecall", Kind::Canvas, "", 2, 74, 840, 556, 177, "", "hidden"},
    {"cmdOldLoad", Kind::PushButton, "CanRecall", 360, 532, 87, 20, 1, "Old Load", "hidden;disabled"},
    {"cmdDelete2", Kind::PushButton, "CanRecall", 367, 571, 70, 20, 2, "Delete", "disabled"},
    {"cmdCancel2", Kind::PushButton, "CanRecall", 717, 571, 68, 20, 3, "Cancel", ""},
    {"cmdDeleteAll", Kind::PushButton, "CanRecall", 488, 571, 79, 20, 6, "Delete All", ""},
    {"txtID", Kind::TextField, "CanRecall", 37, 112, 49, 22, 7, "", "ro"},
    {"txtChapter2", Kind::TextField, "CanRecall", 98, 112, 401, 21, 8, "", ""},
    {"staID", Kind::Label, "CanRecall", 37, 93, 42, 20, 9, "ID", ""},
    {"sta15", Kind::Label, "CanRecall", 96, 93, 169, 20, 10, "Chapter Name", ""},
    {"Timer3", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"Timer4", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"Timer5", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"txtLook", Kind::TextField, "CanRecall", 51, 521, 96, 19, 11, "", "hidden"},
    {"cmdLoad", Kind::PushButton, "CanRecall", 273, 571, 70, 20, 12, "Load", "disabled"},
    {"GroupBox15", Kind::GroupBox, "CanRecall", 37, 145, 736, 375, 13, "", ""},
    {"List2", Kind::ListBox, "GroupBox15", 61, 165, 700, 335, 0, "", ""},
    {"Timer6", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"Canvas4", Kind::Canvas, "", 11, 1, 109, 90, 141, "", "hidden"},
    {"cmdCopy", Kind::PushButton, "", 1208, 228, 57, 20, 178, "Copy", "hidden"},
    {"txtLastClone", Kind::TextField, "", 970, 56, 89, 22, 179, "txtLastClone", "hidden"},
    {"mov1", Kind::MoviePlayer, "", 2, 3, 53, 44, 180, "", "hidden"},
    {"cmdReview", Kind::PushButton, "", 227, 672, 64, 20, 181, "Review", "hidden;default"},
    {"Timer7", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"txtTemp", Kind::TextField, "", 888, 662, 161, 19, 182, "", "hidden"},
    {"Timer8", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"cmdReport2", Kind::PushButton, "", 1292, 280, 105, 19, 183, "Report2", "hidden"},
    {"cmdResume3", Kind::PushButton, "", 1287, 130, 109, 15, 184, "Resume3", "hidden"},
    {"txtSkin", Kind::TextField, "", 1297, 187, 103, 19, 185, "", "hidden"},
    {"cmdFindFast", Kind::PushButton, "", 1277, 28, 111, 15, 186, "Find Fast", "hidden"},

    // Group 7: hidden state fields, the study timer, the stray controls below the window, the light.
    {"txtTeach", Kind::TextField, "", 323, -38, 192, 14, 187, "", "hidden"},
    {"txtChapterLook", Kind::TextField, "", -161, 7, 218, 19, 188, "", "hidden"},
    {"txtK", Kind::TextField, "", -126, 78, 129, 20, 189, "", "hidden"},
    {"txtVideo", Kind::TextField, "", 40, -38, 146, 18, 190, "", "hidden"},
    {"txtQNUMLook", Kind::TextField, "", 700, -39, 143, 19, 191, "", "hidden"},
    {"txtLastScore", Kind::TextField, "", 1297, -8, 80, 22, 192, "", "hidden"},
    {"txtCloneTell", Kind::TextField, "", 1021, -28, 123, 23, 193, "txtCloneTell", "hidden"},
    {"Timer9", Kind::Timer, "", 0, 0, 0, 0, -1, "", ""},
    {"txtSeconds", Kind::TextField, "", 876, 768, 80, 22, 195, "", "hidden"},
    {"cmdTime", Kind::PushButton, "", 968, 766, 80, 20, 196, "Time", "hidden"},
    {"txtMinutes", Kind::TextField, "", 784, 766, 80, 22, 197, "", "hidden"},
    {"txtHours", Kind::TextField, "", 681, 766, 80, 22, 198, "", "hidden"},
    {"txtHour2", Kind::TextField, "", 155, 780, 80, 22, 199, "", ""},
    {"txtMinutes2", Kind::TextField, "", 251, 779, 80, 22, 200, "", ""},
    {"txtSeconds2", Kind::TextField, "", 344, 779, 80, 22, 201, "", ""},
    {"PushButton1", Kind::PushButton, "", 458, 779, 80, 20, 202, "Untitled", ""},
    {"cmdAnswer", Kind::PushButton, "", 1296, 594, 77, 20, 203, "Answer", "hidden"},
    {"Light1", Kind::ScalingCanvas, "", 345, 645, 10, 12, 204, "", ""},
};

using testing_support::ParseStyle;
using testing_support::Style;

// Tries the control classes in turn, because there is no common text accessor used here: labels,
// fields and popups give their text, buttons, check boxes, radio buttons and group boxes their
// caption. Text areas are taken by the `TextField` branch. For the chapter popup the result is the
// text of the selected row, "List Of Chapters" before a bank is loaded.
std::string TextOf(Control& c) {
  if (auto* l = dynamic_cast<Label*>(&c)) return l->Text();
  if (auto* t = dynamic_cast<TextField*>(&c)) return t->Text();
  if (auto* b = dynamic_cast<PushButton*>(&c)) return b->Caption();
  if (auto* k = dynamic_cast<CheckBox*>(&c)) return k->Caption();
  if (auto* r = dynamic_cast<RadioButton*>(&c)) return r->Caption();
  if (auto* g = dynamic_cast<GroupBox*>(&c)) return g->Caption();
  if (auto* p = dynamic_cast<PopupMenu*>(&c)) return p->Text();
  return "";
}

// The horizontal alignment a text field or area shows: 0 left, 1 centred, 2 right.
int FieldAlignment(TextField& t) {
  // The alignment is read from the Qt widget itself, so the check covers what is shown and not
  // just what the control remembers. A field may be backed by either of two widget classes, and
  // they share no base class with an `alignment()` method.
  Qt::Alignment a;
  // Anything that is not a `QLineEdit` is cast to `QTextEdit` without a check, so a field backed
  // by a third widget class would need its own branch here.
  if (auto* e = qobject_cast<QLineEdit*>(t.widget())) a = e->alignment();
  else a = static_cast<QTextEdit*>(t.widget())->alignment();
  // Qt packs horizontal and vertical alignment into one set of flags, so the bits are tested
  // singly; comparing for equality would fail as soon as a vertical flag is set. With neither bit
  // set the result is 0, left.
  if (a & Qt::AlignHCenter) return 1;
  if (a & Qt::AlignRight) return 2;
  return 0;
}

// The limits are the design size of the window, 1277 by 765. A control counts as outside only if
// no part of it reaches in: `txtImage` with top -38 and height 21 ends at -17 and is outside,
// while `txtK` with left -126 and width 129 ends at 3 and is inside. Touching the edge is outside,
// as with `txtTimer` at left 1277. Hidden or visible makes no difference.
bool OutsideDesignArea(int left, int top, int width, int height) {
  return left >= 1277 || top >= 765 || left + width <= 0 || top + height <= 0;
}

// GoogleTest constructs a new fixture for every test, so a test never sees documents changed by
// another one.
class QuestionWindowLayout : public ::testing::Test {
 protected:
  // As a member it is set up before the test body asks for a window and is torn down after the
  // body has ended, so it outlasts whatever the body does with the window.
  TempDocuments docs{"small"};
};

// The window exactly as its tables build it: its Open handler, which loads
// the drill from the bank, does not run.
class AsBuilt : public Main {
 public:
  using Main::Main;
  // `override` guards the purpose of this class: if the handler were renamed or its signature
  // changed in the window, this would stop compiling, instead of quietly letting the real handler
  // run.
  void Event_Open() override {}
};
// Asks for the window under the `AsBuilt` type, so the empty handler is in force. Tests that
// compare raw initial contents start here; those that call `ui::frmMain()` get the window with its
// real Open handler. After a close, the next call builds a new window.
AsBuilt& BuiltWindow() { return Instance<AsBuilt>(); }

// The window builds one control per row of its tables, in their order (a
// later control lies over an earlier one); every control listed here is built
// as listed, in the listed order. A control this list lacks is the field of a
// column of the column table, which that table's own tests walk.
TEST_F(QuestionWindowLayout, EveryControlAsTheTablesGiveIt) {
  // The check runs in both directions: first every built control must be accounted for by a row or
  // by a question column, then every row must match a built control in place and properties.
  auto& w = BuiltWindow();
  // An assertion that ends the test, because the loop below uses one index for both sequences and
  // would read past the end of `Rows()` if it were the shorter one.
  ASSERT_EQ(w.Controls().size(), w.Rows().size());
  // Maps a name to its position in creation order. It serves both as the set of built names and as
  // the source of the order check further down. Should a name be built twice, the later position
  // replaces the earlier.
  std::map<std::string, size_t> created;
  for (size_t i = 0; i < w.Controls().size(); ++i) {
    EXPECT_EQ(w.Controls()[i]->Name(), w.Rows()[i].name);
    created[w.Controls()[i]->Name()] = i;
  }
  std::set<std::string> listed;
  for (const Expected& e : kControls) listed.insert(e.name);
  for (const auto& [name, i] : created) {
    // A name missing from the table is accepted only when it equals the `field` of some question
    // column; any other is reported by name, so a new control cannot slip in untested.
    const bool columnField = std::any_of(bank::QuestionColumns().begin(), bank::QuestionColumns().end(),
                                         [&](const bank::QuestionColumn& c) { return name == c.field; });
    EXPECT_TRUE(listed.count(name) || columnField) << name << " is built but not listed";
  }
  // Position of the control checked last. It starts at 0, so the first row always passes.
  // Positions may jump, since question column fields can lie between listed controls: 4 followed
  // by 7 is fine, 7 followed by 5 fails.
  size_t after = 0;
  for (size_t i = 0; i < std::size(kControls); ++i) {
    const Expected& e = kControls[i];
    SCOPED_TRACE(std::string(e.name) + " (listed " + std::to_string(i + 1) + ")");
    // This has to come before the lookups below: `created[...]` on a missing name would insert it
    // with position 0 and turn a missing control into a misleading order failure.
    ASSERT_TRUE(created.count(e.name));
    EXPECT_GE(created[e.name], after);
    after = created[e.name];
    Control* c = w.Find(e.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), e.kind);
    EXPECT_EQ(c->Parent() ? c->Parent()->Name() : std::string(), e.parent);
    // Timers have no place on the window, so the rest of the row has nothing to compare. Their
    // mode, period and handler are checked in `TimersStartAsLaidOut`.
    if (e.kind == Kind::Timer) continue;
    EXPECT_EQ(c->Left(), e.left);
    EXPECT_EQ(c->Top(), e.top);
    EXPECT_EQ(c->Width(), e.width);
    EXPECT_EQ(c->Height(), e.height);
    if (e.tab >= 0) {
      EXPECT_EQ(c->TabIndex(), e.tab);
    }
    EXPECT_EQ(TextOf(*c), e.text);

    Style st = ParseStyle(e.style);
    // `Visible()` is the control's own flag, whatever its parent's state. `txtX` sits in the
    // hidden `grp2`, yet its row has no `hidden` and it must report true here.
    EXPECT_EQ(c->Visible(), !st.hidden);
    if (e.kind != Kind::MoviePlayer) {  // a movie player has no enabled state of its own
      EXPECT_EQ(c->Enabled(), !st.disabled);
    }
    EXPECT_EQ(c->Bold(), st.bold);
    // The style string has no words for italic, underline or another typeface, so these three
    // lines hold for all non-timer rows. A control that needs one of them would first need a new
    // style word.
    EXPECT_FALSE(c->Italic());
    EXPECT_FALSE(c->Underline());
    EXPECT_EQ(c->TextFont(), "System");
    EXPECT_DOUBLE_EQ(c->TextSize(), st.size);
    EXPECT_EQ(c->HelpTag(), st.help);
    // The same codes as `FieldAlignment()`: 0 left, 1 centred, 2 right. If a row named both,
    // `center` would win over `right`.
    const int align = st.center ? 1 : st.right ? 2 : 0;
    // Each branch checks the properties its kind has and then requires that the style words it
    // cannot check are absent. That keeps a row from carrying a word that is never compared.
    if (auto* l = dynamic_cast<Label*>(c)) {
      EXPECT_EQ(l->TextAlign(), align);
      // For labels `multi` means Qt's word wrap, read from the `QLabel` behind the control. A
      // label without the word must have wrapping off.
      EXPECT_EQ(static_cast<QLabel*>(l->widget())->wordWrap(), st.multi);
      EXPECT_EQ(l->TextColor(), st.color.value_or(Color(0)));
      EXPECT_FALSE(st.ro || st.back);
    } else if (auto* t = dynamic_cast<TextField*>(c)) {
      EXPECT_EQ(FieldAlignment(*t), align);
      EXPECT_EQ(t->ReadOnly(), st.ro);
      EXPECT_EQ(t->TextColor(), st.color.value_or(Color(0)));
      // A field without `back` must be white, and without `color` its text must be black.
      // `txtMessage` is the row that sets both: white text on `back=255,0,0`.
      EXPECT_EQ(t->BackColor(), st.back.value_or(RGB(255, 255, 255)));
      // `multi` describes labels only. The wrapping of the question areas and the notes is checked
      // through their `QTextEdit` in the test of the other settings.
      EXPECT_FALSE(st.multi);
    } else {
      EXPECT_FALSE(st.center || st.right || st.multi || st.ro || st.color || st.back);
    }
    // Several buttons of this window are marked default, among them `cmdNext`, `cmdLast` and
    // `cmdCreate`, and two are marked cancel, `cmdCancel` and `cmdCancel1`. The test compares the
    // flag on each button and does not ask for a single one per window.
    if (auto* b = dynamic_cast<PushButton*>(c)) {
      EXPECT_EQ(b->Default(), st.isDefault);
      EXPECT_EQ(b->Cancel(), st.isCancel);
    } else {
      EXPECT_FALSE(st.isDefault || st.isCancel);
    }
  }
}

TEST_F(QuestionWindowLayout, TimersStartAsLaidOut) {
  // Taken through `ui::frmMain()`, so the values below are those after the window's Open handler
  // has had its turn, not the bare ones of `BuiltWindow()`.
  auto& w = ui::frmMain();
  // mode (0 off, 1 once, 2 repeating), period in ms
  const std::map<std::string, std::pair<int, int>> timers = {
      {"Timer1", {0, 1}},  {"Timer2", {0, 500}}, {"Timer3", {0, 1}}, {"Timer4", {0, 1}},  {"Timer5", {0, 1}},
      {"Timer6", {0, 0}}, {"Timer7", {0, 0}},   {"Timer8", {0, 10}}, {"Timer9", {2, 1000}},
  };
  for (auto& [name, modePeriod] : timers) {
    SCOPED_TRACE(name);
    // The typed lookup goes by name, so the timers are found without the window's accessor
    // methods, which have a test of their own.
    auto& t = w.Get<Timer>(name);
    EXPECT_EQ(t.Mode(), modePeriod.first);
    EXPECT_EQ(t.Period(), modePeriod.second);
    // The study timer runs from creation; the stopwatch only once the window
    // is shown (a window built hidden holds no session).
    EXPECT_EQ(t.Running(), modePeriod.first == 2);
    EXPECT_TRUE(t.IsWired("Action"));
  }
  // Fetching the window and its timers must not bring it on screen; the expectation above that
  // only the repeating timer runs depends on the window being hidden.
  EXPECT_FALSE(w.Visible());
}

TEST_F(QuestionWindowLayout, ListsPicturesAndOtherSettingsStartAsLaidOut) {
  // The Open handler must stay out of this test, as it loads a drill and the lists, the popup and
  // the answer choices are expected in their untouched state.
  auto& w = BuiltWindow();

  // The chapter popup holds its one placeholder row, selected.
  EXPECT_EQ(w.cmb1().ListCount(), 1);
  EXPECT_EQ(w.cmb1().ListIndex(), 0);
  EXPECT_EQ(w.cmb1().List(0), "List Of Chapters");
  // The typeface box: the installed fonts, which its Open handler adds as it
  // is created, and no completion of what is typed.
  ASSERT_EQ(w.cmb2().ListCount(), int(F().system.fonts.size()));
  // The count was asserted just before, so the index stays within the list of fonts. The
  // comparison is row by row, which fixes the order of the typefaces as well as their presence.
  for (int i = 0; i < w.cmb2().ListCount(); ++i) EXPECT_EQ(w.cmb2().List(i), F().system.fonts[size_t(i)]);
  // Qt gives an editable combo box a completer of its own accord, so a null pointer here means it
  // was removed on purpose; with it, typing part of a font name would be filled out to a listed
  // one.
  EXPECT_EQ(static_cast<QComboBox*>(w.cmb2().widget())->completer(), nullptr);

  // The lists start empty; the chooser's lists let a row be dragged out.
  for (ListBox* l : {&w.List1(), &w.List11(), &w.List12()}) {
    SCOPED_TRACE(l->Name());
    EXPECT_EQ(l->ListCount(), 0);
    EXPECT_EQ(l->ColumnCount(), 1);
    EXPECT_FALSE(l->HasHeading());
    // The expected value is computed from the name: false for `List1`, true for `List11` and
    // `List12`.
    EXPECT_EQ(static_cast<QTreeWidget*>(l->widget())->dragEnabled(), l->Name() != "List1");
  }
  // No list scrolls sideways, not even the saved lists' five wide columns.
  for (ListBox* l : {&w.List1(), &w.List11(), &w.List12(), &w.List2()}) {
    EXPECT_EQ(static_cast<QTreeWidget*>(l->widget())->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff)
        << l->Name();
  }
  // The saved-list box stands apart from the three above: five columns, a heading row and widths
  // given as one string. The string is compared character by character, spaces included.
  EXPECT_EQ(w.List2().ListCount(), 0);
  EXPECT_EQ(w.List2().ColumnCount(), 5);
  EXPECT_EQ(w.List2().ColumnWidths(), "30, 75, 200, 340, 600");
  EXPECT_TRUE(w.List2().HasHeading());

  // No choice is made, and every answer mark shows radOff.
  for (RadioButton* r : {&w.optA(), &w.optB(), &w.optC(), &w.optD()}) {
    EXPECT_FALSE(r->Value()) << r->Name();
  }
  // Without this the comparison below could pass for the wrong reason: if the picture failed to
  // load, a null picture would equal a null backdrop. The same guard stands before the checks of
  // `Canvas1` and `canFont`.
  ASSERT_NE(app::radOff(), nullptr);
  for (Canvas* c : {&w.radA(), &w.radB(), &w.radC(), &w.radD()}) {
    // Compares pointers, so all four marks must refer to the one picture object that
    // `app::radOff()` returns; an equal copy would not do.
    EXPECT_EQ(c->Backdrop(), app::radOff()) << c->Name();
  }
  ASSERT_NE(app::Bluffc(), nullptr);
  EXPECT_EQ(w.Canvas1().Backdrop(), app::Bluffc());
  ASSERT_NE(app::Beach3(), nullptr);
  EXPECT_EQ(w.canFont().Backdrop(), app::Beach3());
  // These three canvases start without any picture, so null is the expected value here and no
  // guard is needed.
  for (Canvas* c : {&w.canChapters(), &w.CanRecall(), &w.Canvas4()}) {
    EXPECT_EQ(c->Backdrop(), nullptr) << c->Name();
  }
  EXPECT_EQ(w.Light1().SourcePicture(), nullptr);

  EXPECT_FALSE(w.chkSpeak().Value());
  EXPECT_EQ(w.ProgressBar1().Value(), 0);
  EXPECT_EQ(w.ProgressBar1().Maximum(), 100);
  EXPECT_EQ(w.PopupArrow1().Facing(), 0);  // points right, at the stopwatch
  EXPECT_EQ(w.PopupArrow2().Facing(), 1);  // points left, at the stopwatch

  // The colour swatch: white with a one-pixel black border.
  EXPECT_EQ(w.recTextColor().FillColor(), RGB(255, 255, 255));
  EXPECT_EQ(w.recTextColor().BorderWidth(), 1);
  EXPECT_EQ(w.recTextColor().BorderColor(), RGB(0, 0, 0));

  // The movie player sizes itself to its movie and shows the standard bar.
  EXPECT_TRUE(w.mov1().AutoResize());
  EXPECT_EQ(w.mov1().Controller(), 2);
  EXPECT_TRUE(w.mov1().Speaker());
  EXPECT_TRUE(w.mov1().HasStep());
  EXPECT_FALSE(w.mov1().AutoPlay());

  // The correct letter takes one character; the database count takes a Tab.
  EXPECT_EQ(static_cast<QLineEdit*>(w.txtAnswer().widget())->maxLength(), 1);
  // Reading a Qt property that was never set gives an invalid `QVariant`, and its `toBool()` is
  // false. The check therefore holds only if the property was set to true on this very widget.
  EXPECT_TRUE(w.txtDatabaseCount().widget()->property("acceptTabs").toBool());

  // The five question areas and the notes: borderless, wrapped, read-only;
  // the print buffer: bordered and editable.
  for (SpellCheckTextArea* a : {&w.txtQuestion(), &w.txtA(), &w.txtB(), &w.txtC(), &w.txtD(), &w.txtNotes()}) {
    SCOPED_TRACE(a->Name());
    auto* edit = static_cast<QTextEdit*>(a->widget());
    EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_TRUE(a->ReadOnly());
  }
  // The counterpart to the loop above: this area must have some frame, whichever shape it is, and
  // must accept edits.
  auto* printBox = static_cast<QTextEdit*>(w.txtPrintBox().widget());
  EXPECT_NE(printBox->frameShape(), QFrame::NoFrame);
  EXPECT_FALSE(w.txtPrintBox().ReadOnly());
}

TEST_F(QuestionWindowLayout, EveryAccessorReachesItsOwnControl) {
  // The kinds of mistake caught here are an accessor that looks up a neighbour's name and one
  // declared with the wrong control class.
  auto& w = ui::frmMain();
  using Accessor = Control& (*)(Main&);
// `#n` makes the name string from the same token as the call, so the two cannot drift apart. The
// lambda captures nothing and so converts to the plain function pointer `Accessor`; its return
// type lets accessors of different control classes share one array.
#define ACCESSOR(n) {#n, [](Main& m) -> Control& { return m.n(); }}
  // Kept by hand in the order of `kControls`. Nothing compares the two lists, so a new control
  // with an accessor has to be entered here as well to be covered.
  const std::pair<const char*, Accessor> accessors[] = {
      ACCESSOR(cmdPrint2), ACCESSOR(cmdReset), ACCESSOR(GroupBox1), ACCESSOR(GroupBox3), ACCESSOR(txtTimer2),
      ACCESSOR(ProgressBar1), ACCESSOR(GroupBox4), ACCESSOR(txtOption), ACCESSOR(GroupBox5), ACCESSOR(txtDate),
      ACCESSOR(lblTime), ACCESSOR(lblDate), ACCESSOR(lbl2), ACCESSOR(PopupArrow1), ACCESSOR(PopupArrow2),
      ACCESSOR(GroupBox6), ACCESSOR(lblQuillstone), ACCESSOR(GroupBox8), ACCESSOR(lblX), ACCESSOR(GroupBox7),
      ACCESSOR(lblState), ACCESSOR(txtSet), ACCESSOR(lblB), ACCESSOR(txtN), ACCESSOR(PushButton2), ACCESSOR(txtTimer),
      ACCESSOR(grp1), ACCESSOR(txtCorrect), ACCESSOR(lblScore), ACCESSOR(lblCount2), ACCESSOR(lblIncorrect),
      ACCESSOR(lblCorrect), ACCESSOR(txtScore), ACCESSOR(txtCount1), ACCESSOR(txtIncorrect), ACCESSOR(grp2),
      ACCESSOR(txtX), ACCESSOR(txtElephant), ACCESSOR(txtSnoop), ACCESSOR(sta11), ACCESSOR(sta12), ACCESSOR(lblSnoop),
      ACCESSOR(txtRemember), ACCESSOR(StaticText14), ACCESSOR(cmdClearSnoop), ACCESSOR(cmdClearMemory),
      ACCESSOR(cmdClearElephant), ACCESSOR(cmdResume), ACCESSOR(cmdResume2), ACCESSOR(cmdReport),
      ACCESSOR(txtSnoop2), ACCESSOR(cmdUnanswered), ACCESSOR(cmdCheat), ACCESSOR(GroupBox11), ACCESSOR(cmdTerms),
      ACCESSOR(cmdBuild), ACCESSOR(cmdExit), ACCESSOR(cmdNotes), ACCESSOR(cmdTransfer), ACCESSOR(cmdRecall),
      ACCESSOR(cmdSearch), ACCESSOR(cmdClone), ACCESSOR(cmdReview1), ACCESSOR(GroupBox13), ACCESSOR(lblChapter),
      ACCESSOR(txtChapter), ACCESSOR(lblChapter1), ACCESSOR(txtQNUM), ACCESSOR(lblChapter2), ACCESSOR(txtCall),
      ACCESSOR(lblChapter3), ACCESSOR(txtLevel), ACCESSOR(lblLevel), ACCESSOR(txtCount), ACCESSOR(lblCount),
      ACCESSOR(txtSqlCall), ACCESSOR(lblTCount), ACCESSOR(lblFont), ACCESSOR(txtIDKey), ACCESSOR(cmb1),
      ACCESSOR(cmdElephant), ACCESSOR(cmdPrint), ACCESSOR(cmdInput), ACCESSOR(grpNotes), ACCESSOR(txtPrintBox),
      ACCESSOR(txtNotes), ACCESSOR(grpExamforge), ACCESSOR(List1), ACCESSOR(cmdAdd), ACCESSOR(txtSelectChapter),
      ACCESSOR(lblChapterName), ACCESSOR(lblQuestionCount), ACCESSOR(txtQuestionCount), ACCESSOR(lblDatabaseCount),
      ACCESSOR(txtDatabaseCount), ACCESSOR(cmdCancel), ACCESSOR(txtAddData), ACCESSOR(txtAddChapter),
      ACCESSOR(txtMessage), ACCESSOR(lblExamforge), ACCESSOR(cmdUpdateDatabase), ACCESSOR(txtInput),
      ACCESSOR(txtImage), ACCESSOR(txtCloneNum), ACCESSOR(txtKey), ACCESSOR(GroupBox14), ACCESSOR(Canvas1),
      ACCESSOR(lblA), ACCESSOR(lblB1), ACCESSOR(lblC), ACCESSOR(optC), ACCESSOR(lblD), ACCESSOR(optD), ACCESSOR(optA),
      ACCESSOR(optB), ACCESSOR(radB), ACCESSOR(radC), ACCESSOR(radD), ACCESSOR(radA), ACCESSOR(txtA), ACCESSOR(txtB),
      ACCESSOR(txtC), ACCESSOR(txtD), ACCESSOR(txtQuestion), ACCESSOR(canChapters), ACCESSOR(cmdLoadList),
      ACCESSOR(cmdCancel1), ACCESSOR(cmdClear), ACCESSOR(cmdCreate), ACCESSOR(txtNum), ACCESSOR(staQ),
      ACCESSOR(cmdHelp), ACCESSOR(List12), ACCESSOR(List11), ACCESSOR(txtCount2), ACCESSOR(staC), ACCESSOR(staI),
      ACCESSOR(txtList), ACCESSOR(staChap), ACCESSOR(GroupBox9), ACCESSOR(cmdFirst), ACCESSOR(cmdPrevious),
      ACCESSOR(cmdNext), ACCESSOR(cmdLast), ACCESSOR(GroupBox10), ACCESSOR(cmdNew), ACCESSOR(cmdSave),
      ACCESSOR(cmdSave2), ACCESSOR(cmdDelete), ACCESSOR(cmdAnswer2), ACCESSOR(GroupBox12), ACCESSOR(cmdRead),
      ACCESSOR(cmdStop), ACCESSOR(chkSpeak), ACCESSOR(lblSpeak), ACCESSOR(txtAnswer), ACCESSOR(txtSA),
      ACCESSOR(cmdPicture), ACCESSOR(cmdVideo), ACCESSOR(cmdTeach2), ACCESSOR(cmdImage), ACCESSOR(cmdSpell),
      ACCESSOR(cmdTeach), ACCESSOR(canFont), ACCESSOR(Timer1), ACCESSOR(Timer2), ACCESSOR(cmdUpdate),
      ACCESSOR(GroupBox16), ACCESSOR(StaticText16), ACCESSOR(txtFont), ACCESSOR(StaticText17), ACCESSOR(txtFontSize),
      ACCESSOR(StaticText18), ACCESSOR(recTextColor), ACCESSOR(cmdOk), ACCESSOR(cmdDefaults), ACCESSOR(txtColor),
      ACCESSOR(cmdColor), ACCESSOR(cmb2), ACCESSOR(txtP), ACCESSOR(txtE), ACCESSOR(CanRecall), ACCESSOR(cmdOldLoad),
      ACCESSOR(cmdDelete2), ACCESSOR(cmdCancel2), ACCESSOR(cmdDeleteAll), ACCESSOR(txtID), ACCESSOR(txtChapter2),
      ACCESSOR(staID), ACCESSOR(sta15), ACCESSOR(Timer3), ACCESSOR(Timer4), ACCESSOR(Timer5), ACCESSOR(txtLook),
      ACCESSOR(cmdLoad), ACCESSOR(GroupBox15), ACCESSOR(List2), ACCESSOR(Timer6), ACCESSOR(Canvas4),
      ACCESSOR(cmdCopy), ACCESSOR(txtLastClone), ACCESSOR(mov1), ACCESSOR(cmdReview), ACCESSOR(Timer7),
      ACCESSOR(txtTemp), ACCESSOR(Timer8), ACCESSOR(cmdReport2), ACCESSOR(cmdResume3), ACCESSOR(txtSkin),
      ACCESSOR(cmdFindFast), ACCESSOR(txtTeach), ACCESSOR(txtChapterLook), ACCESSOR(txtK), ACCESSOR(txtVideo),
      ACCESSOR(txtQNUMLook), ACCESSOR(txtLastScore), ACCESSOR(txtCloneTell), ACCESSOR(Timer9), ACCESSOR(txtSeconds),
      ACCESSOR(cmdTime), ACCESSOR(txtMinutes), ACCESSOR(txtHours), ACCESSOR(txtHour2), ACCESSOR(txtMinutes2),
      ACCESSOR(txtSeconds2), ACCESSOR(PushButton1), ACCESSOR(cmdAnswer), ACCESSOR(Light1),
  };
#undef ACCESSOR
  for (auto& [name, get] : accessors) {
    SCOPED_TRACE(name);
    // A kind other than the accessor's would throw here.
    Control& c = get(w);
    // Compares addresses, not names or texts: the accessor and the lookup by name must arrive at
    // the same object.
    EXPECT_EQ(&c, w.Find(name));
    EXPECT_EQ(&get(w), &c);  // the control itself, every time
  }
  // A text written through one call is read back through the next.
  w.txtK().SetText("Hose");
  // Shows that the accessor hands out the live control and not a copy, since the text survives
  // from one call to the next.
  EXPECT_EQ(w.txtK().Text(), "Hose");
  // Names differing only in a trailing digit are different controls.
  EXPECT_NE(&w.lblB(), static_cast<Control*>(&w.lblB1()));
  // `txtCount` belongs to the details panel `GroupBox13` and `txtCount1` to the score panel
  // `grp1`; mixing them up would show one number in the place of the other.
  EXPECT_NE(&w.txtCount(), &w.txtCount1());
  EXPECT_NE(&w.cmdResume2(), &w.cmdResume3());
}

// The window's own record, its backdrop and bar, and its life from hidden
// building to closing and building again.
TEST_F(QuestionWindowLayout, FrameTitleBackdropAndMenuBar) {
  // Uses the real accessor, so the closing checks that no message was shown or asked also cover
  // the Open handler with the small bank.
  auto& w = ui::frmMain();
  EXPECT_FALSE(w.Visible());  // built hidden; the table of contents shows it
  // The same 1277 by 765 is written into `OutsideDesignArea()` and into the size tests below; a
  // change of the window's design size has to reach all of them.
  EXPECT_EQ(w.Width(), 1277);
  EXPECT_EQ(w.Height(), 765);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_EQ(w.Frame(), 0);
  // The title holds the control character 0x16 directly before "Version". It is added as a single
  // `char`, and the comparison is exact, so a space or nothing in its place would fail.
  EXPECT_EQ(w.Title(), std::string("Vardenmoor Drillmate ") + char(0x16) + "Version 4.0");
  // Compared by address: the window must use the menu bar object that `ui::MenuBar2()` returns,
  // not one of its own with the same entries.
  EXPECT_EQ(w.GetMenuBar(), &ui::MenuBar2());
  ASSERT_NE(app::QuillstoneNite(), nullptr);
  EXPECT_EQ(w.Backdrop(), app::QuillstoneNite());
  // A floor on how far the window can be shrunk, set on the Qt widget that hosts it. The small
  // size used further down, 640 by 383, is well above it.
  EXPECT_EQ(w.host()->minimumSize(), QSize(64, 64));
  EXPECT_TRUE(w.host()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.host()->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The flags are tested singly, as the window carries others too. The missing close button only
  // removes the visible control; a close request can still arrive by another way, which the next
  // test sends.
  EXPECT_FALSE(w.host()->windowFlags() & Qt::WindowCloseButtonHint);
  // Building shows nothing and asks nothing.
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_TRUE(F().messages.asked.empty());
}

TEST_F(QuestionWindowLayout, NoCloseBoxTheWindowManagersRequestIsIgnored) {
  auto& w = ui::frmMain();
  w.Show();
  // `QWidget::close()` sends the widget a close event, as a request from the window manager does,
  // and the event can be refused. It is a different route from the window's own `Close()`, which
  // does close it in the test below.
  w.host()->close();
  // Lets pending events run before looking, so a close that was merely postponed would show up as
  // well.
  DoEvents();
  EXPECT_FALSE(w.IsClosed());
  // A second access must return the same object. Had the window been dropped and rebuilt,
  // `IsClosed()` on its own would not tell.
  EXPECT_EQ(&ui::frmMain(), &w);
}

TEST_F(QuestionWindowLayout, ClosingStopsTheTimersAndTheNextAccessBuildsAFreshWindow) {
  auto& w = BuiltWindow();
  // Four kinds of state are changed away from the table: a label's text, a field's text, a panel's
  // visibility and a button's enabled flag. The values "txtSet", "", hidden and disabled expected
  // further down can then come only from a new build.
  w.txtSet().SetText("7");
  w.txtK().SetText("Hose");
  w.grp2().SetVisible(true);
  w.cmdNew().SetEnabled(true);
  w.Close();
  // The timers must have stopped as soon as `Close()` returns, not at some later event. This is
  // also the last use of `w`; after `DoEvents()` the test works only with `fresh`.
  EXPECT_FALSE(w.Timer1().Running());
  EXPECT_FALSE(w.Timer9().Running());
  DoEvents();

  // Asked for through `BuiltWindow()` again, so the new window too skips the Open handler and can
  // be compared with the plain table values.
  auto& fresh = BuiltWindow();
  EXPECT_FALSE(fresh.Visible());
  EXPECT_EQ(fresh.Controls().size(), fresh.Rows().size());
  EXPECT_EQ(fresh.txtSet().Text(), "txtSet");
  EXPECT_EQ(fresh.txtK().Text(), "");
  EXPECT_FALSE(fresh.grp2().Visible());
  EXPECT_FALSE(fresh.cmdNew().Enabled());
  // `Timer1` is expected to run here though `TimersStartAsLaidOut` expects it stopped. The two
  // look at different stages: this window leaves out the Open handler, the other one goes through
  // `ui::frmMain()`.
  EXPECT_TRUE(fresh.Timer1().Running());
  EXPECT_TRUE(fresh.Timer9().Running());
}

// Fields and buttons placed outside the design area never come into view,
// also when the window grows; those inside stay where they are in proportion.
TEST_F(QuestionWindowLayout, ControlsOutsideTheDesignAreaStayOutsideAtAnySize) {
  auto& w = ui::frmMain();
  int outside = 0;
  // Twice the design size in both directions, then a size with unequal factors for width and
  // height, then about half. The uneven one shows up a control that is scaled by the wrong axis.
  for (const auto& [width, height] : {std::pair{2554, 1530}, std::pair{1900, 900}, std::pair{640, 383}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    w.SetSize(width, height);
    // Reset for each size, so the count checked after the loop is that of one pass and not the sum
    // of three.
    outside = 0;
    for (const Expected& e : kControls) {
      // Timers must be left out by kind: their rows are all zeros, and 0 + 0 <= 0 would count them
      // as outside. The choice is made by the design rectangle from the table, so the same
      // controls are followed at every size.
      if (e.kind == Kind::Timer || !OutsideDesignArea(e.left, e.top, e.width, e.height)) continue;
      ++outside;
      Control& c = *w.Find(e.name);
      // Measured against the window's present size. `txtTimer` at left 1277 shows why: if it
      // stayed there while the window grew to 2554, it would come into view, so it has to move out
      // to at least 2554. One side beyond an edge is enough.
      EXPECT_TRUE(c.Left() >= w.Width() || c.Top() >= w.Height() || c.Left() + c.Width() <= 0 ||
                  c.Top() + c.Height() <= 0)
          << e.name << " at " << c.Left() << ", " << c.Top();
    }
  }
  EXPECT_EQ(outside, 32);  // the loop really checked the hidden fields and buttons
  // Back at the design size after three changes, the positions must be exactly those of the table,
  // 170 and 776. Scaling from the last rounded position instead of the design one could leave them
  // a pixel or so off.
  w.SetSize(1277, 765);
  EXPECT_EQ(w.cmdNext().Left(), 170);
  EXPECT_EQ(w.txtQuestion().Width(), 776);
}

// Tab never moves the focus onto a control outside the window, at any size:
// the four visible fields and buttons below its bottom edge are passed over.
TEST_F(QuestionWindowLayout, TabNeverLandsOnControlsOutsideTheWindow) {
  auto& w = ui::frmMain();
  // Keyboard focus needs a window on screen; in a hidden one Qt only notes the wish for focus. The
  // resizing test above reads positions alone and can do without.
  w.Show();
  // Starts with the design size, because the four visible controls below the window have tops of
  // 779 and 780 and are already past the edge at 765. The larger size checks that growing does not
  // let them in.
  for (const auto& [width, height] : {std::pair{1277, 765}, std::pair{2554, 1530}, std::pair{640, 383}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    w.SetSize(width, height);
    const std::vector<std::string> walk = testing_support::TabWalk(w);
    // Guards the checks below, which all ask for names to be absent: an empty or broken-off walk
    // would satisfy them without proving anything.
    EXPECT_GT(walk.size(), 10u);
    for (const Expected& e : kControls) {
      if (e.kind == Kind::Timer || !OutsideDesignArea(e.left, e.top, e.width, e.height)) continue;
      EXPECT_EQ(std::find(walk.begin(), walk.end(), e.name), walk.end()) << e.name;
    }
    // These are the only outside controls whose rows lack `hidden`; the other 28 could not take
    // the focus anyway. They are named here so that the test still covers them should the table
    // change.
    for (const char* below : {"txtHour2", "txtMinutes2", "txtSeconds2", "PushButton1"}) {
      EXPECT_EQ(std::find(walk.begin(), walk.end(), below), walk.end()) << below;
      // Goes past the Tab order and asks for the focus directly. That must fail too, at each of
      // the three sizes, or typing could end up in a field nobody can see.
      w.Find(below)->SetFocus();
      EXPECT_FALSE(w.Find(below)->HasFocus()) << below;
    }
  }
}

}  // namespace
