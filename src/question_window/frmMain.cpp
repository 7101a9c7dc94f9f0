// The question window's registration of its handlers, its menu entries by
// name, and the handlers its layout wires. The drill's handlers live in
// frmMain_open, _answer, _moves, _clock and _session; question selection, the
// window's appearance, bank editing and the session reports fill the ones
// below, which until then do nothing, grouped by who fills them.

#include "question_window/frmMain.h"

#include <stdexcept>

#include "app/menubars.h"

namespace ui {

using platform::EventArgs;

class frmMain& frmMain() { return platform::Instance<class frmMain>(); }

void frmMain::RegisterHandlers() {
  // The bar comes first, so that the frame is sized with it.
  SetMenuBar(&MenuBar2());

  On("cmdPrint2_Action", &frmMain::cmdPrint2_Action);
  On("cmdReset_Action", &frmMain::cmdReset_Action);
  On("GroupBox1_KeyDown", &frmMain::GroupBox1_KeyDown);
  On("PopupArrow1_MouseDown", &frmMain::PopupArrow1_MouseDown);
  On("PopupArrow2_MouseDown", &frmMain::PopupArrow2_MouseDown);
  On("lblState_MouseDown", &frmMain::lblState_MouseDown);
  On("PushButton2_Action", &frmMain::PushButton2_Action);
  On("cmdClearSnoop_Action", &frmMain::cmdClearSnoop_Action);
  On("cmdClearMemory_Action", &frmMain::cmdClearMemory_Action);
  On("cmdClearElephant_Action", &frmMain::cmdClearElephant_Action);
  On("cmdResume_Action", &frmMain::cmdResume_Action);
  On("cmdResume2_Action", &frmMain::cmdResume2_Action);
  On("cmdReport_Action", &frmMain::cmdReport_Action);
  On("cmdUnanswered_Action", &frmMain::cmdUnanswered_Action);
  On("cmdCheat_Action", &frmMain::cmdCheat_Action);
  On("cmdTerms_Action", &frmMain::cmdTerms_Action);
  On("cmdBuild_Action", &frmMain::cmdBuild_Action);
  On("cmdExit_Action", &frmMain::cmdExit_Action);
  On("cmdNotes_Action", &frmMain::cmdNotes_Action);
  On("cmdTransfer_Action", &frmMain::cmdTransfer_Action);
  On("cmdRecall_Action", &frmMain::cmdRecall_Action);
  On("cmdSearch_Action", &frmMain::cmdSearch_Action);
  On("cmdClone_Action", &frmMain::cmdClone_Action);
  On("cmdReview1_Action", &frmMain::cmdReview1_Action);
  On("txtLevel_KeyDown", &frmMain::txtLevel_KeyDown);
  On("txtLevel_KeyUp", &frmMain::txtLevel_KeyUp);
  On("lblFont_MouseDown", &frmMain::lblFont_MouseDown);
  On("cmb1_Change", &frmMain::cmb1_Change);
  On("cmdElephant_Action", &frmMain::cmdElephant_Action);
  On("cmdPrint_Action", &frmMain::cmdPrint_Action);
  On("cmdInput_Action", &frmMain::cmdInput_Action);
  On("txtNotes_SpellChecker_ConstructContextualMenu", &frmMain::txtNotes_SpellChecker_ConstructContextualMenu);
  On("txtNotes_SpellCheckTextArea_KeyDown", &frmMain::txtNotes_SpellCheckTextArea_KeyDown);
  On("List1_Change", &frmMain::List1_Change);
  On("cmdAdd_Action", &frmMain::cmdAdd_Action);
  On("cmdCancel_Action", &frmMain::cmdCancel_Action);
  On("cmdUpdateDatabase_Action", &frmMain::cmdUpdateDatabase_Action);
  On("txtInput_KeyDown", &frmMain::txtInput_KeyDown);
  On("txtInput_LostFocus", &frmMain::txtInput_LostFocus);
  On("lblA_MouseDown", &frmMain::lblA_MouseDown);
  On("lblB1_KeyDown", &frmMain::lblB1_KeyDown);
  On("lblC_KeyDown", &frmMain::lblC_KeyDown);
  On("optC_Action", &frmMain::optC_Action);
  On("lblD_KeyDown", &frmMain::lblD_KeyDown);
  On("optD_Action", &frmMain::optD_Action);
  On("optA_Action", &frmMain::optA_Action);
  On("optB_Action", &frmMain::optB_Action);
  On("radB_MouseDown", &frmMain::radB_MouseDown);
  On("radC_MouseDown", &frmMain::radC_MouseDown);
  On("radD_MouseDown", &frmMain::radD_MouseDown);
  On("radA_MouseDown", &frmMain::radA_MouseDown);
  On("txtA_GotFocus", &frmMain::txtA_GotFocus);
  On("txtA_SpellCheckTextArea_KeyDown", &frmMain::txtA_SpellCheckTextArea_KeyDown);
  On("txtB_GotFocus", &frmMain::txtB_GotFocus);
  On("txtB_SpellCheckTextArea_KeyDown", &frmMain::txtB_SpellCheckTextArea_KeyDown);
  On("txtC_SpellCheckTextArea_KeyDown", &frmMain::txtC_SpellCheckTextArea_KeyDown);
  On("txtD_GotFocus", &frmMain::txtD_GotFocus);
  On("txtD_SpellCheckTextArea_KeyDown", &frmMain::txtD_SpellCheckTextArea_KeyDown);
  On("txtQuestion_GotFocus", &frmMain::txtQuestion_GotFocus);
  On("txtQuestion_SpellCheckTextArea_KeyDown", &frmMain::txtQuestion_SpellCheckTextArea_KeyDown);
  On("cmdLoadList_Action", &frmMain::cmdLoadList_Action);
  On("cmdCancel1_Action", &frmMain::cmdCancel1_Action);
  On("cmdClear_Action", &frmMain::cmdClear_Action);
  On("cmdCreate_Action", &frmMain::cmdCreate_Action);
  On("txtNum_KeyDown", &frmMain::txtNum_KeyDown);
  On("cmdHelp_Action", &frmMain::cmdHelp_Action);
  On("List12_DropObject", &frmMain::List12_DropObject);
  On("List12_Open", &frmMain::List12_Open);
  On("List12_Change", &frmMain::List12_Change);
  On("List12_DoubleClick", &frmMain::List12_DoubleClick);
  On("List12_MouseEnter", &frmMain::List12_MouseEnter);
  On("List11_DoubleClick", &frmMain::List11_DoubleClick);
  On("List11_Change", &frmMain::List11_Change);
  On("List11_MouseEnter", &frmMain::List11_MouseEnter);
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
  On("txtAnswer_KeyDown", &frmMain::txtAnswer_KeyDown);
  On("cmdPicture_Action", &frmMain::cmdPicture_Action);
  On("cmdVideo_Action", &frmMain::cmdVideo_Action);
  On("cmdTeach2_Action", &frmMain::cmdTeach2_Action);
  On("cmdImage_Action", &frmMain::cmdImage_Action);
  On("cmdSpell_Action", &frmMain::cmdSpell_Action);
  On("cmdTeach_Action", &frmMain::cmdTeach_Action);
  On("Timer1_Action", &frmMain::Timer1_Action);
  On("Timer2_Action", &frmMain::Timer2_Action);
  On("cmdUpdate_Action", &frmMain::cmdUpdate_Action);
  On("txtFontSize_KeyDown", &frmMain::txtFontSize_KeyDown);
  On("recTextColor_MouseDown", &frmMain::recTextColor_MouseDown);
  On("cmdOk_Action", &frmMain::cmdOk_Action);
  On("cmdDefaults_Action", &frmMain::cmdDefaults_Action);
  On("cmdColor_Action", &frmMain::cmdColor_Action);
  On("cmb2_Open", &frmMain::cmb2_Open);
  On("cmb2_Change", &frmMain::cmb2_Change);
  On("CanRecall_MouseEnter", &frmMain::CanRecall_MouseEnter);
  On("cmdOldLoad_Action", &frmMain::cmdOldLoad_Action);
  On("cmdDelete2_Action", &frmMain::cmdDelete2_Action);
  On("cmdCancel2_Action", &frmMain::cmdCancel2_Action);
  On("cmdDeleteAll_Action", &frmMain::cmdDeleteAll_Action);
  On("Timer3_Action", &frmMain::Timer3_Action);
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

  AddMenuHandlers();
}

void frmMain::AddMenuHandlers() {
  // Only commands whose work exists are registered: an item is offered only
  // while the front window has a handler for it. Undo, Cut, Copy, Paste and
  // Delete never get one; the platform serves them on the focused field.
  OnMenu("FileExit", &frmMain::_FileExit_Action);
  OnMenu("EditSelectAll", &frmMain::_EditSelectAll_Action);
  OnMenu("mnuUserAnswerButton", &frmMain::_mnuUserAnswerButton_Action);
  OnMenu("mnuBipassAnswerButton", &frmMain::_mnuBipassAnswerButton_Action);
  OnMenu("OptionsTurboAnswer", &frmMain::_OptionsTurboAnswer_Action);
  OnMenu("OptionsDontTell", &frmMain::_OptionsDontTell_Action);
  OnMenu("OptionShowCorrect", &frmMain::_OptionShowCorrect_Action);
  OnMenu("OptionsStartStopwatch", &frmMain::_OptionsStartStopwatch_Action);
  OnMenu("OptionsStopStopwatch", &frmMain::_OptionsStopStopwatch_Action);
  OnMenu("OptionsResetStopwatch", &frmMain::_OptionsResetStopwatch_Action);
  OnMenu("HelpQuillstoneWebsite", &frmMain::_HelpQuillstoneWebsite_Action);
  OnMenu("HelpDownloadQuillstoneUserGuide", &frmMain::_HelpDownloadQuillstoneUserGuide_Action);
  OnMenu("Help_Videos", &frmMain::_Help_Videos_Action);
  OnMenu("HelpAboutLanyard55", &frmMain::_HelpAboutLanyard55_Action);
}

platform::MenuItem& frmMain::MenuEntry(const std::string& name) const {
  platform::MenuBar* bar = GetMenuBar();
  if (!bar) throw std::runtime_error("frmMain: the window has no menu bar");
  platform::MenuItem* item = bar->Child(name);
  if (!item) throw std::runtime_error("frmMain: the menu bar has no entry named " + name);
  return *item;
}

// Selecting all is left to the focused field; the command counts as handled.
bool frmMain::_EditSelectAll_Action() { return true; }

// ------------------------------------------------------------ question selection and memories

// Clears the Snoop memory of the whole bank after a Yes/No question.
void frmMain::cmdClearSnoop_Action(platform::PushButton&) {}
// Clears the question memory of the whole bank after a Yes/No question.
void frmMain::cmdClearMemory_Action(platform::PushButton&) {}
// Clears the Elephant memory of the whole bank after a Yes/No question.
void frmMain::cmdClearElephant_Action(platform::PushButton&) {}
// Resumes the last saved session (pushed by nothing).
void frmMain::cmdResume_Action(platform::PushButton&) {}
// Resumes the last saved session; pushed by the table of contents.
void frmMain::cmdResume2_Action(platform::PushButton&) {}
// Loads the unanswered questions; pushed by the table of contents.
void frmMain::cmdUnanswered_Action(platform::PushButton&) {}
// Opens the saved-list panel.
void frmMain::cmdRecall_Action(platform::PushButton&) {}
// Opens the search entry txtInput.
void frmMain::cmdSearch_Action(platform::PushButton&) {}
// Saves the loaded list as a new saved list.
void frmMain::cmdClone_Action(platform::PushButton&) {}
// Loads the Elephant-memory questions; pushed by the table of contents.
void frmMain::cmdElephant_Action(platform::PushButton&) {}
// Asks for a random-test size (pushed by nothing).
void frmMain::cmdInput_Action(platform::PushButton&) {}
// Return runs the search.
bool frmMain::txtInput_KeyDown(platform::TextField&, EventArgs&) { return false; }
// Hides the search entry again.
void frmMain::txtInput_LostFocus(platform::TextField&) {}
// Fills List11 with the chapters.
void frmMain::cmdLoadList_Action(platform::PushButton&) {}
// Closes the chapter chooser.
void frmMain::cmdCancel1_Action(platform::PushButton&) {}
// Empties both chapter lists and fills List11 again.
void frmMain::cmdClear_Action(platform::PushButton&) {}
// Loads the random test over the chosen chapters.
void frmMain::cmdCreate_Action(platform::PushButton&) {}
// Return pushes cmdCreate.
bool frmMain::txtNum_KeyDown(platform::TextField&, EventArgs&) { return false; }
// Speaks the chooser's instructions, or stops them.
void frmMain::cmdHelp_Action(platform::PushButton&) {}
// A drop moves nothing.
void frmMain::List12_DropObject(platform::ListBox&, EventArgs&) {}
// Lets List12 accept dropped text.
void frmMain::List12_Open(platform::ListBox&) {}
// Copies the selected chapter into txtList.
void frmMain::List12_Change(platform::ListBox&) {}
// Moves the selected chapter back into List11.
void frmMain::List12_DoubleClick(platform::ListBox&) {}
// The pointing hand over the list.
void frmMain::List12_MouseEnter(platform::ListBox&) {}
// Moves the selected chapter into List12.
void frmMain::List11_DoubleClick(platform::ListBox&) {}
// Copies the selected chapter into txtList.
void frmMain::List11_Change(platform::ListBox&) {}
// The pointing hand over the list.
void frmMain::List11_MouseEnter(platform::ListBox&) {}
// The pointing hand over the saved-list panel.
void frmMain::CanRecall_MouseEnter(platform::Canvas&) {}
// Hidden and pushed by nothing.
void frmMain::cmdOldLoad_Action(platform::PushButton&) {}
// Deletes the selected saved list.
void frmMain::cmdDelete2_Action(platform::PushButton&) {}
// Closes the saved-list panel.
void frmMain::cmdCancel2_Action(platform::PushButton&) {}
// Deletes every saved list.
void frmMain::cmdDeleteAll_Action(platform::PushButton&) {}
// Loads the selected saved list.
void frmMain::cmdLoad_Action(platform::PushButton&) {}
// Takes the selected saved list's number and chapter.
void frmMain::List2_Change(platform::ListBox&) {}
// The pointing hand over the list.
void frmMain::List2_MouseEnter(platform::ListBox&) {}
// Pushes cmdLoad.
void frmMain::List2_DoubleClick(platform::ListBox&) {}
// Drills the incorrectly answered questions; pushed by other windows.
void frmMain::cmdResume3_Action(platform::PushButton&) {}
// Goes to the question chosen in the table of contents' list of missed questions.
void frmMain::cmdFindFast_Action(platform::PushButton&) {}

// ------------------------------------------------------------ question window appearance

// Shows the typeface panel.
bool frmMain::lblFont_MouseDown(platform::Label&, EventArgs&) { return false; }
// Return or Enter pushes cmdOk.
bool frmMain::txtFontSize_KeyDown(platform::TextField&, EventArgs&) { return false; }
// Pushes cmdColor.
bool frmMain::recTextColor_MouseDown(platform::Rectangle&, EventArgs&) { return false; }
// Applies and stores the typeface, size and colour, and closes the panel.
void frmMain::cmdOk_Action(platform::PushButton&) {}
// Returns to the system typeface and black text.
void frmMain::cmdDefaults_Action(platform::PushButton&) {}
// Picks the text colour.
void frmMain::cmdColor_Action(platform::PushButton&) {}
// Fills the list with the installed fonts.
void frmMain::cmb2_Open(platform::ComboBox&) {}
// Takes the chosen typeface into txtFont.
void frmMain::cmb2_Change(platform::ComboBox&) {}

// ------------------------------------------------------------ question bank editing

// Locks and unlocks the question editor.
bool frmMain::lblState_MouseDown(platform::Label&, EventArgs&) { return false; }
// Shows or hides the question transfer panel and fills List1.
void frmMain::cmdTransfer_Action(platform::PushButton&) {}
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtLevel_KeyDown(platform::TextField&, EventArgs&) { return false; }
// Refuses a level other than 1 or 2.
void frmMain::txtLevel_KeyUp(platform::TextField&, EventArgs&) {}
// The spell checker's own items stay; the editor appends Copy, Paste and Cut.
bool frmMain::txtNotes_SpellChecker_ConstructContextualMenu(platform::SpellCheckTextArea&, EventArgs&) { return true; }
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtNotes_SpellCheckTextArea_KeyDown(platform::SpellCheckTextArea&, EventArgs&) { return false; }
// Shows the picked chapter's counts and enables "Add".
void frmMain::List1_Change(platform::ListBox&) {}
// Copies the current question into the picked chapter.
void frmMain::cmdAdd_Action(platform::PushButton&) {}
// Hides the question transfer panel.
void frmMain::cmdCancel_Action(platform::PushButton&) {}
// Stores the current question and moves to the last one.
void frmMain::cmdUpdateDatabase_Action(platform::PushButton&) {}
// Puts the field on the spell checker's list.
void frmMain::txtA_GotFocus(platform::SpellCheckTextArea&) {}
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtA_SpellCheckTextArea_KeyDown(platform::SpellCheckTextArea&, EventArgs&) { return false; }
// Puts the field on the spell checker's list.
void frmMain::txtB_GotFocus(platform::SpellCheckTextArea&) {}
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtB_SpellCheckTextArea_KeyDown(platform::SpellCheckTextArea&, EventArgs&) { return false; }
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtC_SpellCheckTextArea_KeyDown(platform::SpellCheckTextArea&, EventArgs&) { return false; }
// Puts the field on the spell checker's list.
void frmMain::txtD_GotFocus(platform::SpellCheckTextArea&) {}
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtD_SpellCheckTextArea_KeyDown(platform::SpellCheckTextArea&, EventArgs&) { return false; }
// Puts the field on the spell checker's list.
void frmMain::txtQuestion_GotFocus(platform::SpellCheckTextArea&) {}
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtQuestion_SpellCheckTextArea_KeyDown(platform::SpellCheckTextArea&, EventArgs&) { return false; }
// Starts a new question.
void frmMain::cmdNew_Action(platform::PushButton&) {}
// Inserts the new question.
void frmMain::cmdSave_Action(platform::PushButton&) {}
// Stores the current question's row.
void frmMain::cmdSave2_Action(platform::PushButton&) {}
// Deletes the current question.
void frmMain::cmdDelete_Action(platform::PushButton&) {}
// Marks the question as being edited while the editor is unlocked.
bool frmMain::txtAnswer_KeyDown(platform::TextField&, EventArgs&) { return false; }
// Opens the picture and video window.
void frmMain::cmdImage_Action(platform::PushButton&) {}
// Spell-checks the question, the choices and the notes.
void frmMain::cmdSpell_Action(platform::PushButton&) {}
// Opens the teaching-text window.
void frmMain::cmdTeach_Action(platform::PushButton&) {}
// Sets the transfer panel's message back to "Ready".
void frmMain::Timer2_Action(platform::Timer&) {}
// Hidden and pushed by nothing.
void frmMain::cmdUpdate_Action(platform::PushButton&) {}
// Copies the selected notes text into the teaching text.
void frmMain::cmdCopy_Action(platform::PushButton&) {}

// ------------------------------------------------------------ session reports

// Hidden and pushed by nothing.
void frmMain::cmdPrint2_Action(platform::PushButton&) {}
// Hidden and pushed by nothing.
void frmMain::PushButton2_Action(platform::PushButton&) {}
// Prints the session report; pushed by the table of contents.
void frmMain::cmdReport_Action(platform::PushButton&) {}
// Prints the chapter through txtPrintBox (pushed by nothing).
void frmMain::cmdPrint_Action(platform::PushButton&) {}
// Prints the missed questions of txtK; pushed by the table of contents.
void frmMain::cmdReport2_Action(platform::PushButton&) {}

}  // namespace ui
