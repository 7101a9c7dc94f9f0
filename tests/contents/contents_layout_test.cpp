// The table of contents as built: every control with its kind, parent,
// rectangle, text, visibility and flags, in creation order; the frame, the
// title after opening, and closing without a question.

#include <QLabel>
#include <QMainWindow>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "app/menubars.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/layout_style.h"

using namespace platform;
using testing_support::F;
using testing_support::TempDocuments;

namespace {

// One control as the window's tables give it. `style` holds the flags that
// differ from the kind's defaults, separated by ";": hidden, disabled, bold,
// 10pt, right, multi, default, cancel, color=R,G,B, help=<text> (last).
struct Expected {
  // This number appears only in failure messages. It skips 41, 42, 60 and 61, so it is not an
  // index into the table; what is compared with the window is the row's position.
  int order;
  const char* name;
  Kind kind;
  // An empty string means that the control has no parent and lies directly on the window.
  const char* parent;
  // The rectangle is in window coordinates even for a control with a parent: staCount at 412, 231
  // lies just inside GroupBox1, which starts at 395, 200.
  int left, top, width, height;
  // This is the text from the layout. Where opening the window fills a control from the bank, the
  // first test replaces it with the value in its own map.
  const char* text;
  // Tab positions count separately within each parent, so the same number can occur in several
  // groups.
  int tab;
  // ParseStyle turns this into a Style. Help text has to come last, and an empty string means that
  // the defaults of the kind apply.
  const char* style;
};

// Row i is compared with the window's i-th control, so a control added to the window needs its row
// at the same place here, or the names after it no longer match. The wiring and scaling tests walk
// this table too, which means a new row is also checked for its events and for its rectangle at
// half size.
const Expected kControls[] = {
    {1, "GroupBox1", Kind::GroupBox, "", 395, 200, 302, 352, "", 14, ""},
    {2, "staCount", Kind::Label, "GroupBox1", 412, 231, 271, 241, "Untitled", 0, "multi;color=255,255,255"},
    {3, "lbl2", Kind::Label, "GroupBox1", 404, 208, 194, 19, "Question Bank Information:", 1, "bold"},
    {4, "txtEnterName", Kind::TextField, "GroupBox1", 431, 518, 138, 22, "", 3, "hidden"},
    {5, "cmdOK", Kind::PushButton, "GroupBox1", 610, 519, 55, 20, "OK", 4, "hidden"},
    {6, "cmdCharts", Kind::PushButton, "GroupBox1", 470, 487, 167, 20, "Tell Me How I'm Doing", 5, ""},
    {7, "cmdReport2", Kind::PushButton, "GroupBox1", 525, 520, 57, 18, "Print", 6, "10pt"},
    {8, "Light1", Kind::ScalingCanvas, "GroupBox1", 398, 233, 10, 12, "", 7, ""},
    {9, "txtN", Kind::TextField, "", 1203, -7, 57, 19, "", 15, "hidden"},
    {10, "grp1", Kind::GroupBox, "", 399, 18, 861, 161, "", 16, ""},
    {11, "staScores", Kind::Label, "grp1", 408, 43, 314, 130, "Untitled", 0, "bold;right;multi"},
    {12, "staScores2", Kind::Label, "grp1", 732, 43, 381, 136, "Untitled", 1, "multi"},
    {13, "chkQuestions", Kind::CheckBox, "staScores2", 938, 151, 22, 22, "", 0, ""},
    {14, "lbl1", Kind::Label, "grp1", 411, 26, 166, 18, "Last Session Information:", 2, "bold;multi"},
    {15, "cmdReLoad", Kind::PushButton, "grp1", 1116, 90, 128, 21, "Resume Test", 3, ""},
    {16, "lbl5", Kind::Label, "grp1", 1071, 28, 54, 15, "Skin", 5, "bold"},
    {17, "cmdPrint", Kind::PushButton, "grp1", 1116, 123, 134, 21, "Print Test Results", 6, ""},
    {18, "txtChk", Kind::Label, "grp1", 958, 150, 299, 23, "Include All Questions Incorrectly Answered?", 7, "bold"},
    {19, "cmbSkin", Kind::PopupMenu, "grp1", 1064, 47, 180, 20, "Available Skins", 8, ""},
    {20, "txtSkin1", Kind::TextField, "grp1", 921, 18, 136, 23, "", 9, "hidden"},
    {21, "txtSkin", Kind::TextField, "", 771, -1, 136, 23, "", 17, "hidden"},
    {22, "txtQNUMLook", Kind::TextField, "", 1027, 817, 176, 26, "", 18, "hidden"},
    {23, "txtTC", Kind::TextField, "txtQNUMLook", 1075, 819, 74, 21, "", 0, "hidden"},
    {24, "txtDate", Kind::TextField, "", 1022, 821, 175, 18, "", 19, "hidden"},
    {25, "txtIncorrect", Kind::TextField, "", 1007, 821, 128, 32, "txtIncorrect", 20, "hidden"},
    {26, "GroupBox2", Kind::GroupBox, "", 1028, 710, 216, 46, "", 22, ""},
    {27, "cmdTerms", Kind::PushButton, "GroupBox2", 1038, 722, 105, 21, "Terminology", 0, ""},
    {28, "cmdExit", Kind::PushButton, "GroupBox2", 1158, 722, 75, 21, "Exit", 1, "cancel;help=Exit Program"},
    {29, "GroupBox3", Kind::GroupBox, "", 395, 564, 302, 135, "", 23, ""},
    {30, "PushButton1", Kind::PushButton, "GroupBox3", 412, 624, 277, 20, "Load Unanswered Questions Only", 0, ""},
    {31, "cmdLoadChapter", Kind::PushButton, "GroupBox3", 412, 586, 127, 20, "Load Chapter", 1, ""},
    {32, "cmdLoadAll", Kind::PushButton, "GroupBox3", 556, 586, 127, 20, "Load All Chapters", 2, ""},
    {33, "PushButton2", Kind::PushButton, "GroupBox3", 412, 661, 277, 20, "Load Questions From Elephant Memory", 3, ""},
    {34, "GroupBox4", Kind::GroupBox, "", 709, 197, 551, 452, "", 24, ""},
    {35, "lbl3", Kind::Label, "GroupBox4", 855, 204, 285, 19, "List Of Incorrectly Answered Questions:", 0, "bold"},
    {36, "List2", Kind::ListBox, "GroupBox4", 725, 228, 519, 404, "", 1, ""},
    {37, "GroupBox5", Kind::GroupBox, "", 13, 18, 363, 534, "", 25, ""},
    {38, "txtChapter", Kind::TextField, "GroupBox5", 20, 47, 349, 23, "ALL", 0, ""},
    {39, "lblChapter", Kind::Label, "GroupBox5", 20, 24, 56, 21, "Chapter", 1, "bold;color=76,76,76"},
    {40, "List1", Kind::ListBox, "GroupBox5", 20, 80, 349, 459, "", 2, "bold"},
    {43, "Reset", Kind::Label, "GroupBox5", 312, 24, 57, 15, "Find All", 3, "bold;help=Resets Database To All"},
    {44, "txtLastScore", Kind::Label, "GroupBox5", 186, 24, 25, 20, "", 4, "10pt;right"},
    {45, "lblScore", Kind::Label, "GroupBox5", 80, 25, 104, 20, "High Score -->", 5, "10pt"},
    {46, "lblPercent", Kind::Label, "GroupBox5", 212, 24, 14, 20, "%", 6, "10pt"},
    {47, "txtK", Kind::TextField, "", 854, -7, 244, 21, "All", 26, "hidden"},
    {48, "cmdGet", Kind::PushButton, "", 905, 786, 158, 19, "Get", 27, "hidden"},
    {49, "txtCount", Kind::TextField, "", 1013, 819, 125, 30, "", 28, "hidden"},
    {50, "txtTime2", Kind::TextField, "txtCount", 1030, 821, 89, 25, "", 0, "hidden"},
    {51, "txtScore", Kind::TextField, "txtCount", 1016, 822, 119, 24, "", 1, "hidden"},
    {52, "txtQuestion", Kind::TextField, "", 1064, 825, 28, 36, "txtQuestion", 30, "hidden"},
    {53, "txtUser", Kind::TextField, "", 108, 799, 192, 23, "", 31, "hidden"},
    {54, "StaticText2", Kind::Label, "", 39, 792, 37, 21, "User:", 32, "hidden"},
    {55, "txtTime", Kind::TextField, "", 1016, 821, 130, 20, "", 33, "hidden"},
    {56, "StaticText3", Kind::Label, "", 1027, 816, 102, 20, "Total Answered", 34, "hidden"},
    {57, "txtChapterLook", Kind::TextField, "", 993, 825, 167, 31, "", 35, "hidden"},
    {58, "StaticText4", Kind::Label, "txtChapterLook", 1018, 825, 80, 18, "Total Correct", 0, "hidden"},
    {59, "txtCheck", Kind::TextField, "", 323, 840, 261, 21, "", 36, "hidden"},
    {62, "txtUn", Kind::TextField, "", 1292, 47, 56, 25, "", 40, "hidden"},
    {63, "cmdReview", Kind::PushButton, "", 347, 792, 178, 20, "Try New Review Feature", 41, "hidden"},
    {64, "cmdFindNew", Kind::PushButton, "", 709, 661, 137, 20, "New Questions", 44,
     "help=Loads new questions added to this version of the application."},
    {65, "grpExamforge", Kind::GroupBox, "", 13, 564, 356, 192, "", 45, "hidden"},
    {66, "cmdCancel", Kind::PushButton, "grpExamforge", 301, 720, 59, 20, "Cancel", 14, ""},
    {67, "cmdCopy", Kind::PushButton, "grpExamforge", 163, 720, 55, 20, "Copy", 15, ""},
    {68, "cmdMerge", Kind::PushButton, "grpExamforge", 94, 720, 64, 20, "Merge", 16, ""},
    {69, "cmdRename", Kind::PushButton, "grpExamforge", 223, 719, 73, 20, "Commit", 17, "hidden"},
    {70, "cmdSave", Kind::PushButton, "grpExamforge", 167, 687, 61, 20, "Save", 19, "disabled"},
    {71, "cmdNew", Kind::PushButton, "grpExamforge", 20, 687, 131, 20, "Add New Chapter", 20, ""},
    {72, "lbl4", Kind::Label, "grpExamforge", 27, 564, 184, 23, "Examforge Upgrade Module", 21, ""},
    {73, "lblSelect", Kind::Label, "grpExamforge", 265, 568, 98, 19, "", 22, "right"},
    {74, "lblSource", Kind::Label, "grpExamforge", 27, 588, 321, 17, "Source", 23, ""},
    {75, "txtNewChapter", Kind::TextField, "grpExamforge", 27, 609, 328, 21, "", 24, "disabled"},
    {76, "lblDes", Kind::Label, "grpExamforge", 27, 633, 321, 16, "Destination", 25, ""},
    {77, "txtRename", Kind::TextField, "grpExamforge", 27, 650, 327, 24, "", 26, "hidden"},
    {78, "cmdDelete", Kind::PushButton, "grpExamforge", 246, 686, 114, 20, "Delete Chapter", 27, ""},
    {79, "cmdInput", Kind::PushButton, "grpExamforge", 20, 720, 68, 20, "Rename", 28, ""},
    {80, "txtDetect", Kind::TextField, "", 214, 747, 160, 22, "txtDetect", 46, "hidden"},
    {81, "txtWz", Kind::TextField, "", 779, 834, 80, 22, "", 47, "hidden"},
    {82, "Timer2", Kind::Timer, "", 0, 0, 0, 0, "", 0, ""},
    {83, "cmdMistakes", Kind::PushButton, "", 1051, 661, 209, 20, "Load Incorrect Questions Only", 48,
     "help=Loads questions from the selected chapter that were previously answered incorrectly"},
    {84, "cmdChange", Kind::PushButton, "", 863, 661, 163, 20, "Updated Questions", 49,
     "help=Loads all questions that have been updated since the previous software release."},
    {85, "cmdScene", Kind::PushButton, "", 855, 722, 163, 20, "Scenario Questions", 50,
     "help=Searches database for all secenario based questions"},
    {86, "cmdSkill", Kind::PushButton, "", 752, 690, 229, 20, "National Registry Skill Sheets", 51, ""},
    {87, "cmdNR", Kind::PushButton, "", 752, 748, 229, 20, "National Registry Simulation Test", 52, ""},
    {88, "txtE", Kind::TextField, "", 1339, 710, 80, 22, "", 54, "hidden"},
    {89, "txtHours", Kind::Label, "", 404, 1, 42, 20, "0", 55, "10pt;right"},
    {90, "txtMinutes", Kind::Label, "", 460, 1, 42, 20, "0", 56, "10pt;right"},
    {91, "txtNewMinutes", Kind::TextField, "", 78, 831, 80, 22, "", 59, "hidden"},
    {92, "txtTotalHours", Kind::Label, "", 514, 1, 42, 20, "0", 60, "10pt;right"},
    {93, "txtTotalMinutes", Kind::Label, "", 556, 1, 42, 20, "0", 61, "10pt;right"},
    {94, "txtNewHours", Kind::TextField, "", 164, 827, 80, 22, "", 62, "hidden"},
    {95, "txtDMinutes", Kind::TextField, "", 1292, 515, 111, 20, "", 63, "hidden"},
    {96, "txtDHours", Kind::TextField, "", 1292, 474, 111, 20, "", 64, "hidden"},
    {97, "txtDScoreAll", Kind::TextField, "", 1292, 11, 111, 20, "", 65, "hidden"},
    {98, "txtDUnanswered", Kind::TextField, "", 1292, 395, 111, 20, "", 66, "hidden"},
    {99, "txtDTotalAnswered", Kind::TextField, "", 1292, 353, 111, 20, "", 67, "hidden"},
    {100, "txtDCorrect", Kind::TextField, "", 1293, 305, 111, 20, "", 68, "hidden"},
    {101, "txtDIncorrect", Kind::TextField, "", 1292, 270, 127, 22, "", 69, "hidden"},
    {102, "txtDTotalQuestions", Kind::TextField, "", 1292, 228, 127, 22, "", 70, "hidden"},
    {103, "txtDToatlQuestions", Kind::TextField, "", 1292, 564, 111, 20, "", 71, "hidden"},
    {104, "txtDChapterCount", Kind::TextField, "", 1292, 185, 127, 22, "", 72, "hidden"},
    {105, "txtDQuestionsChapter", Kind::TextField, "", 1307, 608, 80, 22, "", 73, "hidden"},
    {106, "cmdReset", Kind::PushButton, "", 1169, 685, 91, 21, "Reset Stats", 74, ""},
    {107, "txtCorrect", Kind::TextField, "", 1256, 817, 116, 24, "", 75, "hidden"},
    {108, "txtXX", Kind::TextField, "", 1310, 125, 93, 19, "", 76, "hidden"},
    {109, "StaticText5", Kind::Label, "", 1222, 846, 38, 15, "%", 77, "hidden"},
    {110, "txtCC", Kind::TextField, "", 1307, 97, 82, 22, "", 78, "hidden"},
};

// Events and the handlers they are wired to.
const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> kWires = {
    {"txtEnterName", {{"KeyDown", "txtEnterName_KeyDown"}}},
    {"txtNewChapter", {{"KeyDown", "txtNewChapter_KeyDown"}}},
    {"txtRename", {{"KeyDown", "txtRename_KeyDown"}}},
    {"cmdOK", {{"Action", "cmdOK_Action"}}},
    {"cmdCharts", {{"Action", "cmdCharts_Action"}}},
    {"cmdReport2", {{"Action", "cmdReport2_Action"}}},
    {"cmdReLoad", {{"Action", "cmdReLoad_Action"}}},
    {"cmdPrint", {{"Action", "cmdPrint_Action"}}},
    {"cmbSkin", {{"Change", "cmbSkin_Change"}}},
    {"cmdTerms", {{"Action", "cmdTerms_Action"}}},
    {"cmdExit", {{"Action", "cmdExit_Action"}}},
    {"PushButton1", {{"Action", "PushButton1_Action"}}},
    {"cmdLoadChapter", {{"Action", "cmdLoadChapter_Action"}}},
    {"cmdLoadAll", {{"Action", "cmdLoadAll_Action"}}},
    {"PushButton2", {{"Action", "PushButton2_Action"}}},
    {"List2",
     {{"Open", "List2_Open"},
      {"KeyDown", "List2_KeyDown"},
      {"CellTextPaint", "List2_CellTextPaint"},
      {"DoubleClick", "List2_DoubleClick"},
      {"CellBackgroundPaint", "List2_CellBackgroundPaint"}}},
    {"List1",
     {{"Change", "List1_Change"},
      {"KeyDown", "List1_KeyDown"},
      {"MouseEnter", "List1_MouseEnter"},
      {"CellTextPaint", "List1_CellTextPaint"},
      {"DoubleClick", "List1_DoubleClick"},
      {"CellBackgroundPaint", "List1_CellBackgroundPaint"}}},
    {"Reset", {{"KeyDown", "Reset_KeyDown"}, {"MouseDown", "Reset_MouseDown"}}},
    {"cmdGet", {{"Action", "cmdGet_Action"}}},
    {"cmdReview", {{"Action", "cmdReview_Action"}}},
    {"cmdFindNew", {{"Action", "cmdFindNew_Action"}}},
    {"cmdCancel", {{"Action", "cmdCancel_Action"}}},
    {"cmdCopy", {{"Action", "cmdCopy_Action"}}},
    {"cmdMerge", {{"Action", "cmdMerge_Action"}}},
    {"cmdRename", {{"Action", "cmdRename_Action"}}},
    {"cmdSave", {{"Action", "cmdSave_Action"}}},
    {"cmdNew", {{"Action", "cmdNew_Action"}}},
    {"cmdDelete", {{"Action", "cmdDelete_Action"}}},
    {"cmdInput", {{"Action", "cmdInput_Action"}}},
    {"Timer2", {{"Action", "Timer2_Action"}}},
    {"cmdMistakes", {{"Action", "cmdMistakes_Action"}}},
    {"cmdChange", {{"Action", "cmdChange_Action"}}},
    {"cmdScene", {{"Action", "cmdScene_Action"}}},
    {"cmdSkill", {{"Action", "cmdSkill_Action"}}},
    {"cmdNR", {{"Action", "cmdNR_Action"}}},
    {"cmdReset", {{"Action", "cmdReset_Action"}}},
};

// The wiring test asks each control about each of these kinds, so a kind missing from this list
// would go unchecked on all controls. An event added to kWires must therefore be listed here as
// well.
const char* const kEventKinds[] = {"Action",     "KeyDown",   "KeyUp",       "MouseDown",    "MouseUp",
                                   "MouseDrag",  "MouseEnter", "MouseExit",  "Change",       "GotFocus",
                                   "LostFocus",  "TextChange", "DoubleClick", "DropObject",  "Open",
                                   "CellBackgroundPaint", "CellTextPaint", "CompareRows", "CellClick", "Paint"};

using testing_support::ParseStyle;
using testing_support::Style;

// The kinds keep their text under different names, so the control is tried against each type in
// turn. List boxes, canvases and timers match none of them and give an empty string, which agrees
// with the empty text in their table rows.
std::string TextOf(Control& c) {
  if (auto* l = dynamic_cast<Label*>(&c)) return l->Text();
  if (auto* t = dynamic_cast<TextField*>(&c)) return t->Text();
  if (auto* b = dynamic_cast<PushButton*>(&c)) return b->Caption();
  if (auto* k = dynamic_cast<CheckBox*>(&c)) return k->Caption();
  if (auto* g = dynamic_cast<GroupBox*>(&c)) return g->Caption();
  if (auto* p = dynamic_cast<PopupMenu*>(&c)) return p->Text();
  return "";
}

// GoogleTest builds a new fixture for each test, so docs is ready before the test body starts and
// goes away after it. A test can therefore change the bank with Exec first and open the window
// afterwards.
class ContentsLayout : public ::testing::Test {
 protected:
  TempDocuments docs{"small"};
};

// The window is opened once and the table is walked in creation order. For each control the checks
// go from identity to rectangle, text and flags, and then to what only labels or push buttons
// have. The contents of the lists and the skin menu are checked at the end.
TEST_F(ContentsLayout, EveryControlAsTheTablesGiveIt) {
  // No stored skin: the labels keep the layout's colours.
  docs.Exec("UPDATE Settings1 SET skin = ''");
  // The first access builds the window and runs its Open handler, which reads the bank. The change
  // to the skin above has to come before this line to have an effect.
  auto& w = ui::frmContents();
  // Before the event loop runs: Timer2 has not fired yet.
  auto& timer = w.Timer2();
  EXPECT_EQ(timer.Mode(), 1);
  EXPECT_EQ(timer.Period(), 0);

  // Figures the opening left for after its first frame (its budget is the
  // thread's processor time, which a loaded machine under the sanitizers
  // can spend on a first statement) are read now, as they follow it.
  w.StatisticsNow();

  // The assert stops the test on a different count, since the loop below uses one index for both
  // sequences and could otherwise run past the end of the window's list.
  ASSERT_EQ(w.Controls().size(), std::size(kControls));
  for (size_t i = 0; i < std::size(kControls); ++i) {
    const Expected& e = kControls[i];
    // The trace adds the control's name to each failure within this pass; without it a wrong
    // number would not say which row it belongs to.
    SCOPED_TRACE(std::string(e.name) + " (order " + std::to_string(e.order) + ")");
    // Creation order: a later control lies over an earlier one.
    EXPECT_EQ(w.Controls()[i]->Name(), e.name);
    Control* c = w.Find(e.name);
    // The lines that follow dereference c, so the test has to stop here if the name is not found.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), e.kind);
    // No parent is turned into an empty name, to match the way the table writes it.
    EXPECT_EQ(c->Parent() ? c->Parent()->Name() : std::string(), e.parent);
    // A timer has nothing to show, so its row holds zeros and the checks of rectangle, text and
    // flags are skipped.
    if (e.kind == Kind::Timer) continue;
    EXPECT_EQ(c->Left(), e.left);
    EXPECT_EQ(c->Top(), e.top);
    EXPECT_EQ(c->Width(), e.width);
    EXPECT_EQ(c->Height(), e.height);
    // The Open handler has filled these from the bank already: the user's
    // name and window-size mode, the last session (on "Hose", which becomes
    // the selection, chosen as a click on its row chooses it), that chapter's
    // high score, study time and statistics.
    const std::map<std::string, std::string> opened = {
        {"txtEnterName", "Alex"}, {"txtDetect", "Normal"}, {"txtSkin", ""},
        {"staCount",
         "Hose has 4 questions.\r\r1  Incorrectly Answered Questions.\r2  Correctly Answered Questions.\r"
         "------------------------------------\r3  Total Questions Answered.\r\r1 Unanswered Questions.\r\r"
         "67%  From All Questions Answered\r\rStudy Time: 1 Hours & 50 Minutes\r\r"
         "There are 7 Questions in Vardenmoor Drillmate Version 4.0\r\r"},
        {"staScores",
         "Last Chapter Accessed -\rDate Of Access -\rTime Of Access -\rTime Duration -\r"
         "Number Of Questions Answered Correctly -\rNumber Of Questions Answered Incorrectly -\rScore -\r"
         "Last Question Answered -\r"},
        {"staScores2", "Hose\rSunday, December 13, 2026\r1:05:09 PM\r02:30\r2\r1\r66%\r3\r"},
        {"txtCorrect", "2"}, {"txtIncorrect", "1"}, {"txtScore", "66"}, {"txtCount", "3"}, {"txtQNUMLook", "3"},
        {"txtChapterLook", "Hose"}, {"txtTime", "02:30"}, {"txtDate", "Sunday, December 13, 2026"},
        {"txtTime2", "1:05:09 PM"}, {"txtUser", "Alex Morgan"}, {"txtK", "Hose"}, {"txtChapter", "Hose"},
        {"txtNewChapter", "Hose"},
        {"txtLastScore", "80"}, {"txtHours", "1"}, {"txtMinutes", "50"}, {"txtTotalHours", "1"},
        {"txtTotalMinutes", "50"}, {"txtDChapterCount", "2"}, {"txtWz", "1"}, {"txtN", "1"}, {"txtCC", "3"}, {"txtTC", "2"},
        {"txtXX", "67"}, {"txtE", "3"}, {"txtUn", "1"}, {"txtDTotalQuestions", "7"}, {"txtDQuestionsChapter", "4"},
        {"txtDIncorrect", "1"}, {"txtDCorrect", "2"}, {"txtDTotalAnswered", "3"}, {"txtDUnanswered", "1"},
        {"txtDScoreAll", "67"}, {"txtDHours", "1"}, {"txtDMinutes", "50"}};
    // The map holds only the controls that opening has changed; the others must still show the
    // text of their table row. The figures for "Hose" hang together: 2 correct and 1 incorrect
    // make 3 answered, which leaves 1 of its 4 questions unanswered, and 2 of 3 is 66.7, shown as
    // 67.
    auto filled = opened.find(e.name);
    EXPECT_EQ(TextOf(*c), filled == opened.end() ? e.text : filled->second);
    EXPECT_EQ(c->TabIndex(), e.tab);

    Style st = ParseStyle(e.style);
    // The Open handler shows the chapter-management group.
    bool visible = !st.hidden || std::string(e.name) == "grpExamforge";
    // The comparison uses the adjusted value, because grpExamforge is marked hidden in the table
    // but is visible once the window has opened.
    EXPECT_EQ(c->Visible(), visible);
    EXPECT_EQ(c->Enabled(), !st.disabled);
    EXPECT_EQ(c->Bold(), st.bold);
    // Italic, underline and the font name are the same for all the controls checked, so the table
    // has no flags for them.
    EXPECT_FALSE(c->Italic());
    EXPECT_FALSE(c->Underline());
    EXPECT_EQ(c->TextFont(), "System");
    // A row marked 10pt expects 10. The other rows expect the default size, which is 0 for the
    // system size, as the scaling test also shows for lbl2.
    EXPECT_DOUBLE_EQ(c->TextSize(), st.size);
    EXPECT_EQ(c->HelpTag(), st.help);
    // Alignment, wrapping and text colour are checked on labels only. An alignment of 2 goes with
    // the flag "right" and 0 with its absence, "multi" must show as word wrap on the Qt label
    // underneath, and a row without a colour expects black.
    if (auto* l = dynamic_cast<Label*>(c)) {
      EXPECT_EQ(l->TextAlign(), st.right ? 2 : 0);
      EXPECT_EQ(static_cast<QLabel*>(l->widget())->wordWrap(), st.multi);
      EXPECT_EQ(l->TextColor(), st.color.value_or(Color(0)));
    } else {
      // The three flags would go unchecked on any other kind, so a row that uses one of them by
      // mistake fails here.
      EXPECT_FALSE(st.right || st.multi || st.color);
    }
    // Only push buttons have these two properties. In the table cmdExit alone is marked "cancel"
    // and no row is marked "default", so a second cancel button or any default button would fail.
    if (auto* b = dynamic_cast<PushButton*>(c)) {
      EXPECT_EQ(b->Default(), st.isDefault);
      EXPECT_EQ(b->Cancel(), st.isCancel);
    }
  }

  EXPECT_FALSE(w.chkQuestions().Value());
  // The chapters, and the one missed question of "Hose" with its empty row.
  EXPECT_EQ(w.List1().ListCount(), 2);
  EXPECT_EQ(w.List2().ListCount(), 2);
  // Both lists must have a single column and no heading row.
  for (ListBox* l : {&w.List1(), &w.List2()}) {
    EXPECT_EQ(l->ColumnCount(), 1);
    EXPECT_FALSE(l->HasHeading());
  }
  EXPECT_NE(w.Light1().SourcePicture(), nullptr);
  // The placeholder row stays selected above the skins.
  EXPECT_EQ(w.cmbSkin().ListIndex(), 0);
}

// For each control the wired events are compared with kWires in both directions: a listed event
// that is not wired fails, and so does a wired event that is not listed.
TEST_F(ContentsLayout, EventsAreWiredToTheirHandlersAndNoOthers) {
  auto& w = ui::frmContents();
  for (const Expected& e : kControls) {
    Control& c = *w.Find(e.name);
    // The list stays empty for a control that kWires does not name, and then none of the event
    // kinds may be wired on it.
    std::vector<std::pair<std::string, std::string>> wires;
    for (auto& [name, list] : kWires)
      if (name == e.name) wires = list;
    for (const char* ev : kEventKinds) {
      bool expected = false;
      // The event is a std::string, so this compares the text and not the addresses of two
      // literals. One match is enough, and the flag then stays true for the rest of the wires.
      for (auto& [event, handler] : wires) expected = expected || event == ev;
      EXPECT_EQ(c.IsWired(ev), expected) << e.name << " " << ev;
    }
  }
}

TEST_F(ContentsLayout, FrameTitleAndMenuBar) {
  auto& w = ui::frmContents();
  EXPECT_FALSE(w.Visible());  // created hidden, even after opening
  // This is the size for which the table's rectangles hold; the scaling test halves it and later
  // returns to it.
  EXPECT_EQ(w.Width(), 1280);
  EXPECT_EQ(w.Height(), 778);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_EQ(w.Frame(), 0);
  // The addresses are compared, so the window must use the shared menu bar itself and not another
  // one with the same entries.
  EXPECT_EQ(w.GetMenuBar(), &ui::MenuBar1());
  // The last word of the title is the window-size mode from the Recall table, the same text that
  // txtDetect holds.
  EXPECT_EQ(w.Title(), "Table Of Contents - Vardenmoor Drillmate Version 4.0  -  Apple Version - Normal");
  EXPECT_EQ(w.txtDetect().Text(), "Normal");
  EXPECT_EQ(w.txtEnterName().Text(), "Alex");
  // Opening with a usable bank shows no message, in contrast to the test without a bank file
  // further down.
  EXPECT_TRUE(F().messages.shown.empty());
}

// The mode comes from the Recall table. With no row there, opening must still succeed, and both
// the end of the title and txtDetect stay empty.
TEST_F(ContentsLayout, WithoutARecallRowTheTitleEndsInTheSeparator) {
  // The row has to go before the first access below, which is when the Open handler reads it.
  docs.Exec("DELETE FROM Recall");
  auto& w = ui::frmContents();
  EXPECT_EQ(w.Title(), "Table Of Contents - Vardenmoor Drillmate Version 4.0  -  Apple Version - ");
  EXPECT_EQ(w.txtDetect().Text(), "");
}

// The test leaves a mark in the window, closes it as a user would, and then looks for the mark in
// the window that the next access returns.
TEST_F(ContentsLayout, CloseBoxClosesWithoutAskingAndTheNextAccessBuildsAFreshWindow) {
  auto& w = ui::frmContents();
  w.Show();
  // The new text is the mark: a window that was kept and used again would still show "changed" at
  // the end of the test.
  w.txtQuestion().SetText("changed");
  // Closing the Qt widget sends the same close event as the close box, so any question asked on
  // closing would turn up in the recorded messages.
  w.host()->close();  // the window manager's close request
  EXPECT_TRUE(w.IsClosed());
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_TRUE(F().messages.shown.empty());
  DoEvents();
  // The window is fetched again here and not through w, which refers to the closed one.
  // "txtQuestion" is the text from the layout, so finding it shows that the controls were built
  // anew, and the next line shows that the new window starts hidden.
  EXPECT_EQ(ui::frmContents().txtQuestion().Text(), "txtQuestion");
  EXPECT_FALSE(ui::frmContents().Visible());
}

TEST_F(ContentsLayout, ScalingKeepsEveryControlInProportion) {
  auto& w = ui::frmContents();
  // 640 by 389 is exactly half of 1280 by 778, so one factor of 0.5 holds in both directions.
  w.SetSize(640, 389);
  for (const Expected& e : kControls) {
    if (e.kind == Kind::Timer) continue;
    SCOPED_TRACE(e.name);
    Control& c = *w.Find(e.name);
    // Positions are whole numbers, so an odd value cannot be halved exactly: 395 gives 197.5. The
    // tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(c.Left(), e.left / 2.0, 1);
    EXPECT_NEAR(c.Top(), e.top / 2.0, 1);
    EXPECT_NEAR(c.Width(), e.width / 2.0, 1);
    EXPECT_NEAR(c.Height(), e.height / 2.0, 1);
  }
  // A size given in points shrinks with the window, here from 10 to 5.
  EXPECT_DOUBLE_EQ(w.cmdReport2().TextSize(), 5);
  EXPECT_DOUBLE_EQ(w.lbl2().TextSize(), 0);  // the system size stays
  w.SetSize(1280, 778);
  // Returning to full size must restore the exact numbers. Half of 725 is 362.5, and doubling the
  // rounded 362 would give 724, so the scaling has to start from the original rectangle and not
  // from the current one. The width has the same trap: 519 halves to 259.5.
  EXPECT_EQ(w.List2().Left(), 725);
  EXPECT_EQ(w.List2().Width(), 519);
}

// The same setup as the fixture above, but with no bank file present when the window opens.
class ContentsWithoutBank : public ::testing::Test {
 protected:
  TempDocuments docs{"small", TempDocuments::Variant::NoFile};
};

// The whole lists are compared, so exactly one message and one request to quit with status 0 are
// accepted. The fakes record both, which lets the test go on after the program has asked to end.
TEST_F(ContentsWithoutBank, OpeningSaysSoAndQuits) {
  ui::frmContents();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Cannot open the database.  Aborting."});
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

}  // namespace

namespace {

// Timer2 fires once, after the window has been built, and maximises only for
// the mode "Max" (in any letter case).
TEST(ContentsTimer, MaximisesOnceForMaxOnly) {
  // The mode is compared as a whole: "Maximum" begins with the right letters and " Max" has a
  // leading space, and neither may maximise the window. An empty mode leaves it alone too.
  const std::pair<const char*, bool> cases[] = {
      {"Max", true}, {"max", true}, {"Normal", false}, {"", false}, {"Maximum", false}, {" Max", false}};
  for (auto [mode, maximised] : cases) {
    SCOPED_TRACE(std::string("mode '") + mode + "'");
    // Each case gets its own bank inside the loop, and the mode is written before the window is
    // first opened, because opening reads it.
    TempDocuments docs("small");
    docs.Exec(std::string("UPDATE Recall SET Count = '") + mode + "'");
    auto& w = ui::frmContents();
    w.Show();
    EXPECT_FALSE(w.IsMaximized());  // not from inside the construction
    // Running the event loop gives the timer its chance to fire. Until then the window must keep
    // its normal size, whatever the mode.
    DoEvents(50);
    EXPECT_EQ(w.IsMaximized(), maximised);
    // The title shows the mode as it is stored: "max" maximises the window but stays in lower case
    // here.
    EXPECT_EQ(w.Title(), std::string("Table Of Contents - Vardenmoor Drillmate Version 4.0  -  Apple Version - ") + mode);
    // Restoring the size before a second run of the event loop would expose a repeating timer, as
    // it would maximise the window again.
    w.Restore();
    DoEvents(50);
    EXPECT_FALSE(w.IsMaximized());  // once only
    // The window has to be closed and its events handled before docs goes out of scope. The next
    // case then gets a newly built window that reads its own mode.
    w.Close();
    DoEvents();
  }
}

}  // namespace
