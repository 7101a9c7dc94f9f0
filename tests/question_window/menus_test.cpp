// The question window's events and menus: which handler each control event
// is wired to, the accessors of the menu bar's entries, and the commands the
// window answers so far.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/menubars.h"
#include "bank/question.h"
#include "platform/application.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"

using namespace platform;
using testing_support::TempDocuments;

namespace {

// Holds pointers and no copies, so whatever strings it points at must outlive it. The entries of
// kWires point at literals, which last for the whole run; the ones gathered in the wiring test
// point into the window's own rows, which must stay in place until the comparison is done.
struct Wire {
  const char* control;
  const char* event;
  const char* handler;
};

// Every event wired to a handler of its own, control by control in creation
// order, each control's events in wiring order. The editable fields' text
// changes, and their one-line fields' keys, come from the column table and
// are checked against it.
const Wire kWires[] = {
    {"cmdPrint2", "Action", "cmdPrint2_Action"},
    {"cmdReset", "Action", "cmdReset_Action"},
    {"GroupBox1", "KeyDown", "GroupBox1_KeyDown"},
    {"PopupArrow1", "MouseDown", "PopupArrow1_MouseDown"},
    {"PopupArrow2", "MouseDown", "PopupArrow2_MouseDown"},
    {"lblState", "MouseDown", "lblState_MouseDown"},
    {"PushButton2", "Action", "PushButton2_Action"},
    {"cmdClearSnoop", "Action", "cmdClearSnoop_Action"},
    {"cmdClearMemory", "Action", "cmdClearMemory_Action"},
    {"cmdClearElephant", "Action", "cmdClearElephant_Action"},
    {"cmdResume", "Action", "cmdResume_Action"},
    {"cmdResume2", "Action", "cmdResume2_Action"},
    {"cmdReport", "Action", "cmdReport_Action"},
    {"cmdUnanswered", "Action", "cmdUnanswered_Action"},
    {"cmdCheat", "Action", "cmdCheat_Action"},
    {"cmdTerms", "Action", "cmdTerms_Action"},
    {"cmdBuild", "Action", "cmdBuild_Action"},
    {"cmdExit", "Action", "cmdExit_Action"},
    {"cmdNotes", "Action", "cmdNotes_Action"},
    {"cmdTransfer", "Action", "cmdTransfer_Action"},
    {"cmdRecall", "Action", "cmdRecall_Action"},
    {"cmdSearch", "Action", "cmdSearch_Action"},
    {"cmdClone", "Action", "cmdClone_Action"},
    {"cmdReview1", "Action", "cmdReview1_Action"},
    {"txtLevel", "KeyUp", "txtLevel_KeyUp"},
    {"lblFont", "MouseDown", "lblFont_MouseDown"},
    {"cmb1", "Change", "cmb1_Change"},
    {"cmdElephant", "Action", "cmdElephant_Action"},
    {"cmdPrint", "Action", "cmdPrint_Action"},
    {"cmdInput", "Action", "cmdInput_Action"},
    {"txtNotes", "SpellChecker_ConstructContextualMenu", "txtNotes_SpellChecker_ConstructContextualMenu"},
    {"List1", "Change", "List1_Change"},
    {"cmdAdd", "Action", "cmdAdd_Action"},
    {"txtSelectChapter", "KeyDown", "txtSelectChapter_KeyDown"},
    {"cmdCancel", "Action", "cmdCancel_Action"},
    {"cmdUpdateDatabase", "Action", "cmdUpdateDatabase_Action"},
    {"txtInput", "KeyDown", "txtInput_KeyDown"},
    {"txtInput", "LostFocus", "txtInput_LostFocus"},
    {"lblA", "MouseDown", "lblA_MouseDown"},
    {"lblB1", "KeyDown", "lblB1_KeyDown"},
    {"lblC", "KeyDown", "lblC_KeyDown"},
    {"optC", "Action", "optC_Action"},
    {"lblD", "KeyDown", "lblD_KeyDown"},
    {"optD", "Action", "optD_Action"},
    {"optA", "Action", "optA_Action"},
    {"optB", "Action", "optB_Action"},
    {"radB", "MouseDown", "radB_MouseDown"},
    {"radC", "MouseDown", "radC_MouseDown"},
    {"radD", "MouseDown", "radD_MouseDown"},
    {"radA", "MouseDown", "radA_MouseDown"},
    {"txtA", "GotFocus", "txtA_GotFocus"},
    {"txtB", "GotFocus", "txtB_GotFocus"},
    {"txtD", "GotFocus", "txtD_GotFocus"},
    {"txtQuestion", "GotFocus", "txtQuestion_GotFocus"},
    {"cmdLoadList", "Action", "cmdLoadList_Action"},
    {"cmdCancel1", "Action", "cmdCancel1_Action"},
    {"cmdClear", "Action", "cmdClear_Action"},
    {"cmdCreate", "Action", "cmdCreate_Action"},
    {"txtNum", "KeyDown", "txtNum_KeyDown"},
    {"cmdHelp", "Action", "cmdHelp_Action"},
    {"List12", "DropObject", "List12_DropObject"},
    {"List12", "Open", "List12_Open"},
    {"List12", "Change", "List12_Change"},
    {"List12", "DoubleClick", "List12_DoubleClick"},
    {"List12", "MouseEnter", "List12_MouseEnter"},
    {"List11", "DoubleClick", "List11_DoubleClick"},
    {"List11", "Change", "List11_Change"},
    {"List11", "MouseEnter", "List11_MouseEnter"},
    {"txtCount2", "KeyDown", "txtCount2_KeyDown"},
    {"cmdFirst", "Action", "cmdFirst_Action"},
    {"cmdPrevious", "Action", "cmdPrevious_Action"},
    {"cmdNext", "Action", "cmdNext_Action"},
    {"cmdLast", "Action", "cmdLast_Action"},
    {"cmdNew", "Action", "cmdNew_Action"},
    {"cmdSave", "Action", "cmdSave_Action"},
    {"cmdSave2", "Action", "cmdSave2_Action"},
    {"cmdDelete", "Action", "cmdDelete_Action"},
    {"cmdAnswer2", "Action", "cmdAnswer2_Action"},
    {"cmdRead", "Action", "cmdRead_Action"},
    {"cmdStop", "Action", "cmdStop_Action"},
    {"lblSpeak", "MouseDown", "lblSpeak_MouseDown"},
    {"cmdPicture", "Action", "cmdPicture_Action"},
    {"cmdVideo", "Action", "cmdVideo_Action"},
    {"cmdTeach2", "Action", "cmdTeach2_Action"},
    {"cmdImage", "Action", "cmdImage_Action"},
    {"cmdSpell", "Action", "cmdSpell_Action"},
    {"cmdTeach", "Action", "cmdTeach_Action"},
    {"Timer1", "Action", "Timer1_Action"},
    {"Timer2", "Action", "Timer2_Action"},
    {"cmdUpdate", "Action", "cmdUpdate_Action"},
    {"txtFont", "KeyDown", "txtFont_KeyDown"},
    {"txtFontSize", "KeyDown", "txtFontSize_KeyDown"},
    {"recTextColor", "MouseDown", "recTextColor_MouseDown"},
    {"cmdOk", "Action", "cmdOk_Action"},
    {"cmdDefaults", "Action", "cmdDefaults_Action"},
    {"cmdColor", "Action", "cmdColor_Action"},
    {"cmb2", "Open", "cmb2_Open"},
    {"cmb2", "Change", "cmb2_Change"},
    {"cmb2", "KeyDown", "cmb2_KeyDown"},
    {"CanRecall", "MouseEnter", "CanRecall_MouseEnter"},
    {"cmdOldLoad", "Action", "cmdOldLoad_Action"},
    {"cmdDelete2", "Action", "cmdDelete2_Action"},
    {"cmdCancel2", "Action", "cmdCancel2_Action"},
    {"cmdDeleteAll", "Action", "cmdDeleteAll_Action"},
    {"txtChapter2", "KeyDown", "txtChapter2_KeyDown"},
    {"Timer3", "Action", "Timer3_Action"},
    {"Timer4", "Action", "Timer4_Action"},
    {"Timer5", "Action", "Timer5_Action"},
    {"cmdLoad", "Action", "cmdLoad_Action"},
    {"List2", "Change", "List2_Change"},
    {"List2", "MouseEnter", "List2_MouseEnter"},
    {"List2", "DoubleClick", "List2_DoubleClick"},
    {"Timer6", "Action", "Timer6_Action"},
    {"Canvas4", "MouseDown", "Canvas4_MouseDown"},
    {"cmdCopy", "Action", "cmdCopy_Action"},
    {"cmdReview", "Action", "cmdReview_Action"},
    {"Timer7", "Action", "Timer7_Action"},
    {"Timer8", "Action", "Timer8_Action"},
    {"cmdReport2", "Action", "cmdReport2_Action"},
    {"cmdResume3", "Action", "cmdResume3_Action"},
    {"cmdFindFast", "Action", "cmdFindFast_Action"},
    {"Timer9", "Action", "Timer9_Action"},
    {"cmdTime", "Action", "cmdTime_Action"},
    {"cmdAnswer", "Action", "cmdAnswer_Action"},
};

// The events that the wiring test asks every built control about. Kinds with no entry in kWires,
// such as MouseUp or Paint, are here so that the test can show them unwired on every control. A
// control's event that is missing from this list is never queried on the built control, so a new
// event kind belongs here as well as in kWires.
const char* const kEventKinds[] = {"Action",
                                   "KeyDown",
                                   "KeyUp",
                                   "MouseDown",
                                   "MouseUp",
                                   "MouseDrag",
                                   "MouseEnter",
                                   "MouseExit",
                                   "Change",
                                   "ConstructContextualMenu",
                                   "ContextualMenuAction",
                                   "GotFocus",
                                   "LostFocus",
                                   "TextChange",
                                   "DoubleClick",
                                   "DropObject",
                                   "Open",
                                   "CellBackgroundPaint",
                                   "CellTextPaint",
                                   "CompareRows",
                                   "CellClick",
                                   "Paint",
                                   "SpellCheckTextArea_KeyDown",
                                   "SpellChecker_ConstructContextualMenu"};

// GoogleTest builds a new fixture object for each test, so each body gets its own documents.
class QuestionWindowWiring : public ::testing::Test {
 protected:
  // A member and not a local, so that it exists before a body first calls ui::frmMain() and lasts
  // until that body has ended. The argument picks the fixture bank.
  TempDocuments docs{"small"};
};

// Checks the wiring twice. First the window's rows are split into the two shared handlers and the
// rest: the shared ones are compared with the column table, the rest with kWires. Then each built
// control is asked about every kind in kEventKinds, which also catches a control whose wiring
// differs from its row. An event given a handler of its own needs its line in kWires, at the
// position where the rows yield it.
TEST_F(QuestionWindowWiring, EachEventGoesToItsNamedHandlerAndNoOtherEventIsWired) {
  auto& w = ui::frmMain();
  // The tables name the handlers (the builder refuses a name nobody registered).
  std::vector<Wire> fromRows;
  std::set<std::string> followed;  // the fields whose typing the pending edit follows
  std::set<std::string> keyed;     // and those whose Return ends in the field
  for (const ControlRow& row : w.Rows())
    for (const EventWire& e : row.events) {
      // The two shared handlers are taken out here because kWires lists only handlers that belong
      // to one control's event. Left in, they would upset both the count and the positions
      // compared below.
      if (e.handler == ui::frmMain::kEditableFieldChange) {
        // An expectation and not an assertion: a shared handler on the wrong event is reported
        // with its field's name, and the field still goes into the set, so the later checks run on
        // full data.
        EXPECT_EQ(e.event, "TextChange") << row.name;
        followed.insert(row.name);
      } else if (e.handler == ui::frmMain::kEditableFieldKeyDown) {
        EXPECT_EQ(e.event, "KeyDown") << row.name;
        keyed.insert(row.name);
      } else {
        // These pointers reach into the row's strings, so the row must be bound by reference; a
        // copy made per iteration would leave them dangling as soon as the loop moved on.
        fromRows.push_back({row.name.c_str(), e.event.c_str(), e.handler.c_str()});
      }
    }
  // The expected side of the shared wiring, worked out from the column table and not from the
  // rows, so that the two can disagree. An editable column's field goes into the first set, and
  // into the second as well only if its control is a TextField. A field of another kind must
  // therefore have the text change wired but not the shared key handler.
  std::set<std::string> editable, oneLine;
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (c.uses & bank::kEditable) {
      // The flag is tested as a bit, so a column may have other uses besides being editable.
      editable.insert(c.field);
      // The kind is read from the live control, so each editable column has to name a control that
      // the window really has.
      if (w.Find(c.field)->kind() == Kind::TextField) oneLine.insert(c.field);
    }
  // Comparing whole sets fails in both directions: for an editable field that no row wires, and
  // for a wired field that the column table does not call editable.
  EXPECT_EQ(followed, editable);
  EXPECT_EQ(keyed, oneLine);
  // Must be an assertion: the loop below runs to the size of fromRows and indexes kWires with it,
  // so with more rows than entries it would read past the end of the table.
  ASSERT_EQ(fromRows.size(), std::size(kWires));
  // Compared position by position, so order counts as well as content. Two neighbours swapped in
  // the window's rows fail at both indexes even though every wire is still present.
  for (size_t i = 0; i < fromRows.size(); ++i) {
    // The index in the trace leads to the entry of kWires, counted from 0: index 2 is GroupBox1's
    // KeyDown.
    SCOPED_TRACE(i);
    // STREQ compares the characters; a plain EQ on two const char pointers would compare
    // addresses.
    EXPECT_STREQ(fromRows[i].control, kWires[i].control);
    EXPECT_STREQ(fromRows[i].event, kWires[i].event);
    EXPECT_STREQ(fromRows[i].handler, kWires[i].handler);
  }
  // And the built controls carry exactly those events.
  for (const auto& c : w.Controls()) {
    // Every control is asked about every kind, including controls with no entry at all, for which
    // each answer has to be no unless the column table says otherwise.
    for (const char* ev : kEventKinds) {
      // Starts with what the column table asks for: TextChange on an editable field, KeyDown on a
      // one-line one. The loop over kWires can then only turn the value to true, never back. For
      // List12, Open becomes true through its entry there, while MouseUp matches nothing and stays
      // false.
      bool expected = (std::string(ev) == "TextChange" && editable.count(c->Name())) ||
                      (std::string(ev) == "KeyDown" && oneLine.count(c->Name()));
      for (const Wire& wire : kWires)
        expected = expected || (c->Name() == wire.control && std::string(ev) == wire.event);
      // Equality checks both sides, so a missing wire and an extra one each fail, and the message
      // gives the control and the event.
      EXPECT_EQ(c->IsWired(ev), expected) << c->Name() << " " << ev;
    }
  }
}

// Matches accessors to entries in three steps: each accessor's item has the expected name, it is
// the same object that the bar finds under that name, and no two accessors share an item. With the
// bar's own count equal to the table's, an entry added to the bar without a line here is noticed
// too.
TEST_F(QuestionWindowWiring, EveryMenuEntryAccessorReturnsTheBarsEntryOfItsName) {
  auto& w = ui::frmMain();
  using Accessor = MenuItem& (ui::frmMain::*)() const;
  // Holding member pointers makes the compiler check that each accessor exists with this exact
  // signature. The strings must match the bar's names to the letter, so an odd spelling such as
  // QuestionsRamdomizeQuestions has to stay the same on both sides.
  const std::pair<const char*, Accessor> entries[] = {
      {"FileMenu", &ui::frmMain::FileMenu},
      {"FileExit", &ui::frmMain::FileExit},
      {"EditMenu", &ui::frmMain::EditMenu},
      {"EditUndo", &ui::frmMain::EditUndo},
      {"UntitledMenu1", &ui::frmMain::UntitledMenu1},
      {"EditCut", &ui::frmMain::EditCut},
      {"EditCopy", &ui::frmMain::EditCopy},
      {"EditPaste", &ui::frmMain::EditPaste},
      {"EditClear", &ui::frmMain::EditClear},
      {"UntitledMenu0", &ui::frmMain::UntitledMenu0},
      {"EditSelectAll", &ui::frmMain::EditSelectAll},
      {"UntitledSeparator10", &ui::frmMain::UntitledSeparator10},
      {"SpellCheck", &ui::frmMain::SpellCheck},
      {"UntitledSeparator11", &ui::frmMain::UntitledSeparator11},
      {"RenumberDatabase", &ui::frmMain::RenumberDatabase},
      {"RenumberQuestions", &ui::frmMain::RenumberQuestions},
      {"mnuOptions", &ui::frmMain::mnuOptions},
      {"mnuUserAnswerButton", &ui::frmMain::mnuUserAnswerButton},
      {"mnuBipassAnswerButton", &ui::frmMain::mnuBipassAnswerButton},
      {"OptionsTurboAnswer", &ui::frmMain::OptionsTurboAnswer},
      {"OptionsDontTell", &ui::frmMain::OptionsDontTell},
      {"OptionShowCorrect", &ui::frmMain::OptionShowCorrect},
      {"bar3", &ui::frmMain::bar3},
      {"OptionsReviewMode", &ui::frmMain::OptionsReviewMode},
      {"UntitledSeparator3", &ui::frmMain::UntitledSeparator3},
      {"ChangeType", &ui::frmMain::ChangeType},
      {"UntitledSeparator12", &ui::frmMain::UntitledSeparator12},
      {"OptionsStartStopwatch", &ui::frmMain::OptionsStartStopwatch},
      {"OptionsStopStopwatch", &ui::frmMain::OptionsStopStopwatch},
      {"OptionsResetStopwatch", &ui::frmMain::OptionsResetStopwatch},
      {"mnuQuestions", &ui::frmMain::mnuQuestions},
      {"QuestionsLockQuestions", &ui::frmMain::QuestionsLockQuestions},
      {"QuestionsUnlockQuestions", &ui::frmMain::QuestionsUnlockQuestions},
      {"UntitledSeparator", &ui::frmMain::UntitledSeparator},
      {"QuestionsDisplayLevel1QuestionsOnly", &ui::frmMain::QuestionsDisplayLevel1QuestionsOnly},
      {"QuestionsDisplayLevel2QuestionsOnly", &ui::frmMain::QuestionsDisplayLevel2QuestionsOnly},
      {"QuestionsResetToDisplayBothLevels", &ui::frmMain::QuestionsResetToDisplayBothLevels},
      {"UntitledSeparator0", &ui::frmMain::UntitledSeparator0},
      {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
       &ui::frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter},
      {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
       &ui::frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase},
      {"UntitledSeparator1", &ui::frmMain::UntitledSeparator1},
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
       &ui::frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter},
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
       &ui::frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase},
      {"UntitledSeparator2", &ui::frmMain::UntitledSeparator2},
      {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
       &ui::frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter},
      {"QuestionsAllElephant", &ui::frmMain::QuestionsAllElephant},
      {"UntitledSeparator4", &ui::frmMain::UntitledSeparator4},
      {"ClearElephantChapter", &ui::frmMain::ClearElephantChapter},
      {"ClearAllElephantMemory", &ui::frmMain::ClearAllElephantMemory},
      {"UntitledSeparator5", &ui::frmMain::UntitledSeparator5},
      {"RandomFromCurrent", &ui::frmMain::RandomFromCurrent},
      {"RandomMultiple", &ui::frmMain::RandomMultiple},
      {"RandomAll", &ui::frmMain::RandomAll},
      {"UntitledSeparator6", &ui::frmMain::UntitledSeparator6},
      {"QuestionsOrderQuestions", &ui::frmMain::QuestionsOrderQuestions},
      {"QuestionsRamdomizeQuestions", &ui::frmMain::QuestionsRamdomizeQuestions},
      {"UntitledSeparator9", &ui::frmMain::UntitledSeparator9},
      {"ClearMarkers", &ui::frmMain::ClearMarkers},
      {"mnuHelp", &ui::frmMain::mnuHelp},
      {"HelpQuillstoneWebsite", &ui::frmMain::HelpQuillstoneWebsite},
      {"HelpDownloadQuillstoneUserGuide", &ui::frmMain::HelpDownloadQuillstoneUserGuide},
      {"Help_Videos", &ui::frmMain::Help_Videos},
      {"UntitledSeparator7", &ui::frmMain::UntitledSeparator7},
      {"HelpAboutLanyard55", &ui::frmMain::HelpAboutLanyard55},
  };
  // Guards the table itself, so that a line dropped from it cannot quietly shrink the test. Adding
  // or removing a menu entry means changing this number and the two below along with the table.
  ASSERT_EQ(std::size(entries), 64u);
  // Keyed by address, so two accessors that return the same item leave the set one short of 64.
  std::set<const MenuItem*> seen;
  for (auto& [name, get] : entries) {
    SCOPED_TRACE(name);
    // The parentheses are required, because a call binds tighter than the member-pointer operator.
    MenuItem& item = (w.*get)();
    EXPECT_EQ(item.Name(), name);
    // Compares addresses: a copy of the entry with the right name would pass the line above but
    // fail here.
    EXPECT_EQ(&item, ui::MenuBar2().Child(name));  // the live entry of the window's bar
    seen.insert(&item);
  }
  EXPECT_EQ(seen.size(), 64u);
  // If the bar gained an entry with no accessor in the table, this would read 65 while the checks
  // above still passed.
  EXPECT_EQ(ui::MenuBar2().Entries().size(), 64u);
  // A separator's accessor returns the separator, to be shown and hidden.
  EXPECT_TRUE(w.bar3().IsSeparator());
}

// Tries the command both ways, through the menu item and through the window's handler directly,
// then looks at a field that holds text to see that neither had an effect there.
TEST_F(QuestionWindowWiring, SelectAllIsHandledAndChangesNothing) {
  auto& w = ui::frmMain();
  w.Show();
  // The field needs some text, since in an empty one a selection length of 0 would prove nothing.
  w.txtChapter().SetText("Hose");
  // Asserted first because the test means to invoke an entry the user could really choose; with an
  // unavailable one, an unchanged field would say little about the handler.
  ASSERT_TRUE(w.EditSelectAll().Available());
  w.EditSelectAll().Invoke();
  EXPECT_TRUE(w.RunMenuHandler("EditSelectAll"));  // handled
  EXPECT_EQ(w.txtChapter().Text(), "Hose");
  // Had the command selected this field's text, the length would be 4, for the four letters of
  // Hose.
  EXPECT_EQ(w.txtChapter().SelLength(), 0);
}

// The counterpart of the test above: Select All has a handler in the window, while these five
// entries have none. Giving one of them a handler there makes this test fail.
TEST_F(QuestionWindowWiring, StandardEditingCommandsReachNoHandlerOfTheWindow) {
  auto& w = ui::frmMain();
  for (const char* item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) {
    EXPECT_FALSE(w.HasMenuHandler(item)) << item;
  }
  // Menu titles and separators never have one either.
  for (const char* item : {"FileMenu", "EditMenu", "mnuOptions", "mnuQuestions", "mnuHelp", "bar3", "UntitledMenu1"}) {
    EXPECT_FALSE(w.HasMenuHandler(item)) << item;
  }
}

}  // namespace
