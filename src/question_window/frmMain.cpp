// The question window's registration of its handlers and its menu entries
// by name. The handlers themselves live beside what they do: the drill in
// frmMain_open, _answer, _moves, _clock, _session and _place; question
// selection in frmMain_selection*; the appearance in frmMain_appearance; the
// bank's editing in frmMain_editing* and frmMain_control_states; the reports
// and prints in frmMain_reports; what it does for the other windows in
// frmMain_services. Three hidden buttons that nothing pushes stay here.

#include "question_window/frmMain.h"

#include "app/menubars.h"

namespace ui {

using platform::EventArgs;

// Connects the question window's events to its code: each control event and each menu command is
// tied by a string to a member function of the window. RegisterHandlers installs the menu bar,
// then binds the control events, and ends by calling AddMenuHandlers for the menu commands. The
// accessor gives callers a reference to the window through platform::Instance. It shares its name
// with the class, so plain frmMain now means this function: the type has to be written "class
// frmMain", while names such as frmMain::RegisterHandlers still find the class.
class frmMain& frmMain() { return platform::Instance<class frmMain>(); }

// Each call pairs an event's key with a member pointer. The compiler checks the pointer but not
// the text of the key, so a control that is renamed needs its key changed here too; a wrong string
// still builds.
void frmMain::RegisterHandlers() {
  // The bar comes first, so that the frame is sized with it.
  SetMenuBar(&MenuBar2());

  // A key is the control's name, an underscore and the event: "cmdPrint2_Action" is the Action of
  // cmdPrint2. The calls follow the order of the declarations in the class, which makes it easy to
  // compare the two lists when a handler is added.
  On("cmdPrint2_Action", &frmMain::cmdPrint2_Action);
  On("cmdReset_Action", &frmMain::cmdReset_Action);
  // Key-down and mouse-down handlers take the event's arguments besides the control and return a
  // bool, which bears on whether the platform goes on with the key or press. Action handlers take
  // the control alone and return nothing.
  On("GroupBox1_KeyDown", &frmMain::GroupBox1_KeyDown);
  On("PopupArrow1_MouseDown", &frmMain::PopupArrow1_MouseDown);
  On("PopupArrow2_MouseDown", &frmMain::PopupArrow2_MouseDown);
  On("lblState_MouseDown", &frmMain::lblState_MouseDown);
  On("PushButton2_Action", &frmMain::PushButton2_Action);
  On("cmdClearSnoop_Action", &frmMain::cmdClearSnoop_Action);
  On("cmdClearMemory_Action", &frmMain::cmdClearMemory_Action);
  On("cmdClearElephant_Action", &frmMain::cmdClearElephant_Action);
  // cmdResume is bound to an empty body. cmdResume2 and cmdResume3 are separate controls with
  // handlers of their own, so work meant for one of them must not be put here.
  On("cmdResume_Action", &frmMain::cmdResume_Action);
  On("cmdResume2_Action", &frmMain::cmdResume2_Action);
  On("cmdReport_Action", &frmMain::cmdReport_Action);
  On("cmdUnanswered_Action", &frmMain::cmdUnanswered_Action);
  On("cmdCheat_Action", &frmMain::cmdCheat_Action);
  On("cmdTerms_Action", &frmMain::cmdTerms_Action);
  On("cmdBuild_Action", &frmMain::cmdBuild_Action);
  // The button and the menu's FileExit have separate handlers, so a rule about leaving the window
  // has to hold in both.
  On("cmdExit_Action", &frmMain::cmdExit_Action);
  On("cmdNotes_Action", &frmMain::cmdNotes_Action);
  On("cmdTransfer_Action", &frmMain::cmdTransfer_Action);
  On("cmdRecall_Action", &frmMain::cmdRecall_Action);
  On("cmdSearch_Action", &frmMain::cmdSearch_Action);
  On("cmdClone_Action", &frmMain::cmdClone_Action);
  On("cmdReview1_Action", &frmMain::cmdReview1_Action);
  // One handler serves many fields, so the key names no single control and the handler learns
  // which field changed from its argument. The constant is used in place of a literal so that the
  // rows and this binding cannot drift apart in spelling.
  On(kEditableFieldChange, &frmMain::EditableField_TextChange);
  On(kEditableFieldKeyDown, &frmMain::EditableField_KeyDown);
  // Unlike the key-down handlers this one returns nothing, so it has no result with which to hold
  // the key back.
  On("txtLevel_KeyUp", &frmMain::txtLevel_KeyUp);
  On("lblFont_MouseDown", &frmMain::lblFont_MouseDown);
  On("cmb1_Change", &frmMain::cmb1_Change);
  On("cmdElephant_Action", &frmMain::cmdElephant_Action);
  On("cmdPrint_Action", &frmMain::cmdPrint_Action);
  On("cmdInput_Action", &frmMain::cmdInput_Action);
  // This key has three parts, yet the handler still receives the text area itself, not a spell
  // checker object.
  On("txtNotes_SpellChecker_ConstructContextualMenu", &frmMain::txtNotes_SpellChecker_ConstructContextualMenu);
  On("List1_Change", &frmMain::List1_Change);
  On("cmdAdd_Action", &frmMain::cmdAdd_Action);
  On("cmdCancel_Action", &frmMain::cmdCancel_Action);
  On("cmdUpdateDatabase_Action", &frmMain::cmdUpdateDatabase_Action);
  On("txtSelectChapter_KeyDown", &frmMain::txtSelectChapter_KeyDown);
  On("txtInput_KeyDown", &frmMain::txtInput_KeyDown);
  // Leaving the field is handled besides its keys, so a key that moves the focus away can bring
  // both handlers into play for one entry.
  On("txtInput_LostFocus", &frmMain::txtInput_LostFocus);
  On("lblA_MouseDown", &frmMain::lblA_MouseDown);
  // lblB1, lblC and lblD are bound to a key press, but lblA to a mouse press. The handlers'
  // signatures are the same, so a mixed-up pair here would still compile.
  On("lblB1_KeyDown", &frmMain::lblB1_KeyDown);
  On("lblC_KeyDown", &frmMain::lblC_KeyDown);
  On("optC_Action", &frmMain::optC_Action);
  On("lblD_KeyDown", &frmMain::lblD_KeyDown);
  On("optD_Action", &frmMain::optD_Action);
  On("optA_Action", &frmMain::optA_Action);
  On("optB_Action", &frmMain::optB_Action);
  // The rad controls are canvases that take a mouse press, while the opt controls above are the
  // real radio buttons with an Action.
  On("radB_MouseDown", &frmMain::radB_MouseDown);
  On("radC_MouseDown", &frmMain::radC_MouseDown);
  On("radD_MouseDown", &frmMain::radD_MouseDown);
  On("radA_MouseDown", &frmMain::radA_MouseDown);
  On("txtA_GotFocus", &frmMain::txtA_GotFocus);
  On("txtB_GotFocus", &frmMain::txtB_GotFocus);
  On("txtD_GotFocus", &frmMain::txtD_GotFocus);
  On("txtQuestion_GotFocus", &frmMain::txtQuestion_GotFocus);
  On("cmdLoadList_Action", &frmMain::cmdLoadList_Action);
  // cmdCancel, cmdCancel1 and cmdCancel2 are three different buttons. Their handlers share one
  // signature, so a key that is off by a digit goes unnoticed by the compiler.
  On("cmdCancel1_Action", &frmMain::cmdCancel1_Action);
  On("cmdClear_Action", &frmMain::cmdClear_Action);
  On("cmdCreate_Action", &frmMain::cmdCreate_Action);
  On("txtNum_KeyDown", &frmMain::txtNum_KeyDown);
  On("txtCount2_KeyDown", &frmMain::txtCount2_KeyDown);
  On("cmdHelp_Action", &frmMain::cmdHelp_Action);
  // Drops are handled on List12 alone; List11 and List2 have only change, double-click and
  // mouse-enter handlers.
  On("List12_DropObject", &frmMain::List12_DropObject);
  On("List12_Open", &frmMain::List12_Open);
  On("List12_Change", &frmMain::List12_Change);
  On("List12_DoubleClick", &frmMain::List12_DoubleClick);
  On("List12_MouseEnter", &frmMain::List12_MouseEnter);
  On("List11_DoubleClick", &frmMain::List11_DoubleClick);
  On("List11_Change", &frmMain::List11_Change);
  On("List11_MouseEnter", &frmMain::List11_MouseEnter);
  // These four steps leave the question shown, so they fall under the rule that DraftMayLeave is
  // asked before the list moves.
  On("cmdFirst_Action", &frmMain::cmdFirst_Action);
  On("cmdPrevious_Action", &frmMain::cmdPrevious_Action);
  On("cmdNext_Action", &frmMain::cmdNext_Action);
  On("cmdLast_Action", &frmMain::cmdLast_Action);
  On("cmdNew_Action", &frmMain::cmdNew_Action);
  On("cmdSave_Action", &frmMain::cmdSave_Action);
  On("cmdSave2_Action", &frmMain::cmdSave2_Action);
  On("cmdDelete_Action", &frmMain::cmdDelete_Action);
  On("cmdAnswer2_Action", &frmMain::cmdAnswer2_Action);
  On("cmdRead_Action", &frmMain::cmdRead_Action);
  On("cmdStop_Action", &frmMain::cmdStop_Action);
  On("lblSpeak_MouseDown", &frmMain::lblSpeak_MouseDown);
  On("cmdPicture_Action", &frmMain::cmdPicture_Action);
  On("cmdVideo_Action", &frmMain::cmdVideo_Action);
  On("cmdTeach2_Action", &frmMain::cmdTeach2_Action);
  On("cmdImage_Action", &frmMain::cmdImage_Action);
  On("cmdSpell_Action", &frmMain::cmdSpell_Action);
  On("cmdTeach_Action", &frmMain::cmdTeach_Action);
  On("Timer1_Action", &frmMain::Timer1_Action);
  On("Timer2_Action", &frmMain::Timer2_Action);
  On("cmdUpdate_Action", &frmMain::cmdUpdate_Action);
  On("txtFont_KeyDown", &frmMain::txtFont_KeyDown);
  On("txtFontSize_KeyDown", &frmMain::txtFontSize_KeyDown);
  On("recTextColor_MouseDown", &frmMain::recTextColor_MouseDown);
  On("cmdOk_Action", &frmMain::cmdOk_Action);
  On("cmdDefaults_Action", &frmMain::cmdDefaults_Action);
  On("cmdColor_Action", &frmMain::cmdColor_Action);
  // cmb2 is a combo box and has a key handler as well; cmb1 is a popup menu, for which a change is
  // the only event bound.
  On("cmb2_Open", &frmMain::cmb2_Open);
  On("cmb2_Change", &frmMain::cmb2_Change);
  On("cmb2_KeyDown", &frmMain::cmb2_KeyDown);
  // CanRecall is a canvas that reacts to the pointer entering it, not a yes-or-no flag.
  On("CanRecall_MouseEnter", &frmMain::CanRecall_MouseEnter);
  On("cmdOldLoad_Action", &frmMain::cmdOldLoad_Action);
  On("cmdDelete2_Action", &frmMain::cmdDelete2_Action);
  On("cmdCancel2_Action", &frmMain::cmdCancel2_Action);
  On("cmdDeleteAll_Action", &frmMain::cmdDeleteAll_Action);
  On("txtChapter2_KeyDown", &frmMain::txtChapter2_KeyDown);
  On("Timer3_Action", &frmMain::Timer3_Action);
  // ShowPosition can leave the clearing of the answer area to this timer. Without the binding, a
  // step made that way would not get its answer area ready for the next answer.
  On("Timer4_Action", &frmMain::Timer4_Action);
  On("Timer5_Action", &frmMain::Timer5_Action);
  On("cmdLoad_Action", &frmMain::cmdLoad_Action);
  On("List2_Change", &frmMain::List2_Change);
  On("List2_MouseEnter", &frmMain::List2_MouseEnter);
  On("List2_DoubleClick", &frmMain::List2_DoubleClick);
  On("Timer6_Action", &frmMain::Timer6_Action);
  On("Canvas4_MouseDown", &frmMain::Canvas4_MouseDown);
  On("cmdCopy_Action", &frmMain::cmdCopy_Action);
  On("cmdReview_Action", &frmMain::cmdReview_Action);
  On("Timer7_Action", &frmMain::Timer7_Action);
  On("Timer8_Action", &frmMain::Timer8_Action);
  On("cmdReport2_Action", &frmMain::cmdReport2_Action);
  On("cmdResume3_Action", &frmMain::cmdResume3_Action);
  On("cmdFindFast_Action", &frmMain::cmdFindFast_Action);
  On("Timer9_Action", &frmMain::Timer9_Action);
  On("cmdTime_Action", &frmMain::cmdTime_Action);
  On("cmdAnswer_Action", &frmMain::cmdAnswer_Action);

  // Without this call the window would have no menu handlers, and the commands bound there would
  // not be offered while it is in front.
  AddMenuHandlers();
}

// Menu handlers take no arguments and return whether the command was handled. Each handler's name
// is the item's name between an underscore and "_Action": "RandomAll" goes to _RandomAll_Action.
void frmMain::AddMenuHandlers() {
  // Only commands whose work exists are registered: an item is offered only
  // while the front window has a handler for it. Undo, Cut, Copy, Paste and
  // Delete never get one; the platform serves them on the focused field.
  OnMenu("FileExit", &frmMain::_FileExit_Action);
  // The handler does no work, but it has to be registered all the same, or the item would not be
  // offered in this window.
  OnMenu("EditSelectAll", &frmMain::_EditSelectAll_Action);
  OnMenu("mnuUserAnswerButton", &frmMain::_mnuUserAnswerButton_Action);
  OnMenu("mnuBipassAnswerButton", &frmMain::_mnuBipassAnswerButton_Action);
  OnMenu("OptionsTurboAnswer", &frmMain::_OptionsTurboAnswer_Action);
  OnMenu("OptionsDontTell", &frmMain::_OptionsDontTell_Action);
  // The key begins with "Option", not "Options" as its neighbours do. It has to match the menu
  // item's name, so it cannot be made uniform here alone.
  OnMenu("OptionShowCorrect", &frmMain::_OptionShowCorrect_Action);
  OnMenu("OptionsStartStopwatch", &frmMain::_OptionsStartStopwatch_Action);
  OnMenu("OptionsStopStopwatch", &frmMain::_OptionsStopStopwatch_Action);
  OnMenu("OptionsResetStopwatch", &frmMain::_OptionsResetStopwatch_Action);
  OnMenu("OptionsReviewMode", &frmMain::_OptionsReviewMode_Action);
  OnMenu("ChangeType", &frmMain::_ChangeType_Action);  // the window's appearance
  // Question bank editing.
  OnMenu("QuestionsLockQuestions", &frmMain::_QuestionsLockQuestions_Action);
  // Locking and unlocking are two items with a handler each, not one item that toggles.
  OnMenu("QuestionsUnlockQuestions", &frmMain::_QuestionsUnlockQuestions_Action);
  OnMenu("SpellCheck", &frmMain::_SpellCheck_Action);
  // Both renumberings change numbers that the open list may be showing; ReloadNumberedList is the
  // reload meant for that case.
  OnMenu("RenumberDatabase", &frmMain::_RenumberDatabase_Action);
  OnMenu("RenumberQuestions", &frmMain::_RenumberQuestions_Action);
  // Question selection and memories.
  OnMenu("QuestionsDisplayLevel1QuestionsOnly", &frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action);
  OnMenu("QuestionsDisplayLevel2QuestionsOnly", &frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action);
  OnMenu("QuestionsResetToDisplayBothLevels", &frmMain::_QuestionsResetToDisplayBothLevels_Action);
  OnMenu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
         &frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action);
  OnMenu("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
         &frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action);
  OnMenu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
         &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action);
  // The wide scope is called "FullDatabase" here but "EntireDatabase" in the display command
  // above; the two keys cannot be derived from each other.
  OnMenu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
         &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action);
  OnMenu("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
         &frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action);
  OnMenu("QuestionsAllElephant", &frmMain::_QuestionsAllElephant_Action);
  OnMenu("ClearElephantChapter", &frmMain::_ClearElephantChapter_Action);
  OnMenu("ClearAllElephantMemory", &frmMain::_ClearAllElephantMemory_Action);
  OnMenu("RandomFromCurrent", &frmMain::_RandomFromCurrent_Action);
  OnMenu("RandomMultiple", &frmMain::_RandomMultiple_Action);
  OnMenu("RandomAll", &frmMain::_RandomAll_Action);
  OnMenu("QuestionsOrderQuestions", &frmMain::_QuestionsOrderQuestions_Action);
  // "Ramdomize" is spelled the same way in the key and in the handler. Correcting only one place
  // would break the match with the item or the build.
  OnMenu("QuestionsRamdomizeQuestions", &frmMain::_QuestionsRamdomizeQuestions_Action);
  OnMenu("ClearMarkers", &frmMain::_ClearMarkers_Action);
  OnMenu("HelpQuillstoneWebsite", &frmMain::_HelpQuillstoneWebsite_Action);
  OnMenu("HelpDownloadQuillstoneUserGuide", &frmMain::_HelpDownloadQuillstoneUserGuide_Action);
  OnMenu("Help_Videos", &frmMain::_Help_Videos_Action);
  OnMenu("HelpAboutLanyard55", &frmMain::_HelpAboutLanyard55_Action);
}

// Selecting all is left to the focused field; the command counts as handled.
bool frmMain::_EditSelectAll_Action() { return true; }

// ------------------------------------------------------------ question selection and memories

// The selection handlers are in frmMain_selection*.cpp. These three are
// hidden and pushed by nothing, and do nothing.
void frmMain::cmdResume_Action(platform::PushButton&) {}
// The empty bodies are still needed: the registration above takes these functions' addresses, so
// the program would not link without them.
void frmMain::cmdInput_Action(platform::PushButton&) {}
void frmMain::cmdOldLoad_Action(platform::PushButton&) {}

// ------------------------------------------------------------ question window appearance

// The typeface panel's handlers are in frmMain_appearance.cpp.

// ------------------------------------------------------------ question bank editing

// The editor's handlers are in frmMain_editing*.cpp.

// ------------------------------------------------------------ session reports

// The reports and the chapter prints are in frmMain_reports.cpp.

}  // namespace ui
