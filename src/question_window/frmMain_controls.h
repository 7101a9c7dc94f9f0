#pragma once
// The question window's controls and the entries of its menu bar, each by
// its control's name, typed. The window (frmMain.h) is built on them; they
// stand apart because there are some three hundred of them.

#include <stdexcept>
#include <string>

#include "platform/control.h"
#include "platform/menu.h"
#include "platform/scaling.h"

namespace ui {

class frmMainControls : public platform::ScalingWindow {
 public:
  using ScalingWindow::ScalingWindow;

 protected:
  // The entry of the window's menu bar by name.
  platform::MenuItem& MenuEntry(const std::string& name) const {
    platform::MenuBar* bar = GetMenuBar();
    if (!bar) throw std::runtime_error("frmMain: the window has no menu bar");
    platform::MenuItem* item = bar->Child(name);
    if (!item) throw std::runtime_error("frmMain: the menu bar has no entry named " + name);
    return *item;
  }

 public:

  // Controls, in creation order.
  platform::PushButton& cmdPrint2() { return Get<platform::PushButton>("cmdPrint2"); }
  platform::PushButton& cmdReset() { return Get<platform::PushButton>("cmdReset"); }
  platform::GroupBox& GroupBox1() { return Get<platform::GroupBox>("GroupBox1"); }
  platform::GroupBox& GroupBox3() { return Get<platform::GroupBox>("GroupBox3"); }
  platform::Label& txtTimer2() { return Get<platform::Label>("txtTimer2"); }
  platform::ProgressBar& ProgressBar1() { return Get<platform::ProgressBar>("ProgressBar1"); }
  platform::GroupBox& GroupBox4() { return Get<platform::GroupBox>("GroupBox4"); }
  platform::Label& txtOption() { return Get<platform::Label>("txtOption"); }
  platform::GroupBox& GroupBox5() { return Get<platform::GroupBox>("GroupBox5"); }
  platform::Label& txtDate() { return Get<platform::Label>("txtDate"); }
  platform::Label& lblTime() { return Get<platform::Label>("lblTime"); }
  platform::Label& lblDate() { return Get<platform::Label>("lblDate"); }
  platform::Label& lbl2() { return Get<platform::Label>("lbl2"); }
  platform::PopupArrow& PopupArrow1() { return Get<platform::PopupArrow>("PopupArrow1"); }
  platform::PopupArrow& PopupArrow2() { return Get<platform::PopupArrow>("PopupArrow2"); }
  platform::GroupBox& GroupBox6() { return Get<platform::GroupBox>("GroupBox6"); }
  platform::Label& lblQuillstone() { return Get<platform::Label>("lblQuillstone"); }
  platform::GroupBox& GroupBox8() { return Get<platform::GroupBox>("GroupBox8"); }
  platform::Label& lblX() { return Get<platform::Label>("lblX"); }
  platform::GroupBox& GroupBox7() { return Get<platform::GroupBox>("GroupBox7"); }
  platform::Label& lblState() { return Get<platform::Label>("lblState"); }
  platform::Label& txtSet() { return Get<platform::Label>("txtSet"); }
  platform::Label& lblB() { return Get<platform::Label>("lblB"); }
  // hidden: the number of the question a print or review walk is on
  platform::TextField& txtN() { return Get<platform::TextField>("txtN"); }
  platform::PushButton& PushButton2() { return Get<platform::PushButton>("PushButton2"); }
  // hidden: nothing writes or reads it
  platform::TextField& txtTimer() { return Get<platform::TextField>("txtTimer"); }
  platform::GroupBox& grp1() { return Get<platform::GroupBox>("grp1"); }
  platform::TextField& txtCorrect() { return Get<platform::TextField>("txtCorrect"); }
  platform::Label& lblScore() { return Get<platform::Label>("lblScore"); }
  platform::Label& lblCount2() { return Get<platform::Label>("lblCount2"); }
  platform::Label& lblIncorrect() { return Get<platform::Label>("lblIncorrect"); }
  platform::Label& lblCorrect() { return Get<platform::Label>("lblCorrect"); }
  platform::TextField& txtScore() { return Get<platform::TextField>("txtScore"); }
  platform::TextField& txtCount1() { return Get<platform::TextField>("txtCount1"); }
  platform::TextField& txtIncorrect() { return Get<platform::TextField>("txtIncorrect"); }
  platform::GroupBox& grp2() { return Get<platform::GroupBox>("grp2"); }
  platform::TextField& txtX() { return Get<platform::TextField>("txtX"); }
  platform::TextField& txtElephant() { return Get<platform::TextField>("txtElephant"); }
  platform::TextField& txtSnoop() { return Get<platform::TextField>("txtSnoop"); }
  platform::Label& sta11() { return Get<platform::Label>("sta11"); }
  platform::Label& sta12() { return Get<platform::Label>("sta12"); }
  platform::Label& lblSnoop() { return Get<platform::Label>("lblSnoop"); }
  // hidden: the question's Remember mark, "R" until it is answered, "X" after
  platform::TextField& txtRemember() { return Get<platform::TextField>("txtRemember"); }
  // hidden: the caption "Remember"; nothing shows or reads it
  platform::Label& StaticText14() { return Get<platform::Label>("StaticText14"); }
  platform::PushButton& cmdClearSnoop() { return Get<platform::PushButton>("cmdClearSnoop"); }
  platform::PushButton& cmdClearMemory() { return Get<platform::PushButton>("cmdClearMemory"); }
  platform::PushButton& cmdClearElephant() { return Get<platform::PushButton>("cmdClearElephant"); }
  platform::PushButton& cmdResume() { return Get<platform::PushButton>("cmdResume"); }
  platform::PushButton& cmdResume2() { return Get<platform::PushButton>("cmdResume2"); }
  platform::PushButton& cmdReport() { return Get<platform::PushButton>("cmdReport"); }
  // hidden: the text of the correct choice, for the missed-questions print
  platform::TextField& txtSnoop2() { return Get<platform::TextField>("txtSnoop2"); }
  platform::PushButton& cmdUnanswered() { return Get<platform::PushButton>("cmdUnanswered"); }
  platform::PushButton& cmdCheat() { return Get<platform::PushButton>("cmdCheat"); }
  platform::GroupBox& GroupBox11() { return Get<platform::GroupBox>("GroupBox11"); }
  platform::PushButton& cmdTerms() { return Get<platform::PushButton>("cmdTerms"); }
  platform::PushButton& cmdBuild() { return Get<platform::PushButton>("cmdBuild"); }
  platform::PushButton& cmdExit() { return Get<platform::PushButton>("cmdExit"); }
  platform::PushButton& cmdNotes() { return Get<platform::PushButton>("cmdNotes"); }
  platform::PushButton& cmdTransfer() { return Get<platform::PushButton>("cmdTransfer"); }
  platform::PushButton& cmdRecall() { return Get<platform::PushButton>("cmdRecall"); }
  platform::PushButton& cmdSearch() { return Get<platform::PushButton>("cmdSearch"); }
  platform::PushButton& cmdClone() { return Get<platform::PushButton>("cmdClone"); }
  platform::PushButton& cmdReview1() { return Get<platform::PushButton>("cmdReview1"); }
  platform::GroupBox& GroupBox13() { return Get<platform::GroupBox>("GroupBox13"); }
  platform::Label& lblChapter() { return Get<platform::Label>("lblChapter"); }
  platform::TextField& txtChapter() { return Get<platform::TextField>("txtChapter"); }
  platform::Label& lblChapter1() { return Get<platform::Label>("lblChapter1"); }
  platform::TextField& txtQNUM() { return Get<platform::TextField>("txtQNUM"); }
  platform::Label& lblChapter2() { return Get<platform::Label>("lblChapter2"); }
  platform::TextField& txtCall() { return Get<platform::TextField>("txtCall"); }
  platform::Label& lblChapter3() { return Get<platform::Label>("lblChapter3"); }
  platform::TextField& txtLevel() { return Get<platform::TextField>("txtLevel"); }
  platform::Label& lblLevel() { return Get<platform::Label>("lblLevel"); }
  platform::TextField& txtCount() { return Get<platform::TextField>("txtCount"); }
  platform::Label& lblCount() { return Get<platform::Label>("lblCount"); }
  platform::TextField& txtSqlCall() { return Get<platform::TextField>("txtSqlCall"); }
  platform::Label& lblTCount() { return Get<platform::Label>("lblTCount"); }
  platform::Label& lblFont() { return Get<platform::Label>("lblFont"); }
  // hidden, laid out and never written: the Mark cursor stays on the marked row
  platform::TextField& txtIDKey() { return Get<platform::TextField>("txtIDKey"); }
  platform::PopupMenu& cmb1() { return Get<platform::PopupMenu>("cmb1"); }
  platform::PushButton& cmdElephant() { return Get<platform::PushButton>("cmdElephant"); }
  platform::PushButton& cmdPrint() { return Get<platform::PushButton>("cmdPrint"); }
  platform::PushButton& cmdInput() { return Get<platform::PushButton>("cmdInput"); }
  platform::GroupBox& grpNotes() { return Get<platform::GroupBox>("grpNotes"); }
  // hidden: the chapter's questions as one styled text, built for "Print" and emptied after
  platform::TextArea& txtPrintBox() { return Get<platform::TextArea>("txtPrintBox"); }
  platform::SpellCheckTextArea& txtNotes() { return Get<platform::SpellCheckTextArea>("txtNotes"); }
  platform::GroupBox& grpExamforge() { return Get<platform::GroupBox>("grpExamforge"); }
  platform::ListBox& List1() { return Get<platform::ListBox>("List1"); }
  platform::PushButton& cmdAdd() { return Get<platform::PushButton>("cmdAdd"); }
  platform::TextField& txtSelectChapter() { return Get<platform::TextField>("txtSelectChapter"); }
  platform::Label& lblChapterName() { return Get<platform::Label>("lblChapterName"); }
  platform::Label& lblQuestionCount() { return Get<platform::Label>("lblQuestionCount"); }
  platform::TextField& txtQuestionCount() { return Get<platform::TextField>("txtQuestionCount"); }
  platform::Label& lblDatabaseCount() { return Get<platform::Label>("lblDatabaseCount"); }
  platform::TextField& txtDatabaseCount() { return Get<platform::TextField>("txtDatabaseCount"); }
  platform::PushButton& cmdCancel() { return Get<platform::PushButton>("cmdCancel"); }
  // hidden: the bank-wide number (Call) the question copied to another chapter gets
  platform::TextField& txtAddData() { return Get<platform::TextField>("txtAddData"); }
  // hidden: the number within its new chapter (QNUM) the copied question gets
  platform::TextField& txtAddChapter() { return Get<platform::TextField>("txtAddChapter"); }
  platform::TextField& txtMessage() { return Get<platform::TextField>("txtMessage"); }
  platform::Label& lblExamforge() { return Get<platform::Label>("lblExamforge"); }
  platform::PushButton& cmdUpdateDatabase() { return Get<platform::PushButton>("cmdUpdateDatabase"); }
  // hidden until "Search": the text searched for; also a random test's count, from the number dialog
  platform::TextField& txtInput() { return Get<platform::TextField>("txtInput"); }
  // hidden: the question's picture file name; the picture and video window stores a new one
  platform::TextField& txtImage() { return Get<platform::TextField>("txtImage"); }
  // hidden: the number of the saved list being stored, one past the last stored
  platform::TextField& txtCloneNum() { return Get<platform::TextField>("txtCloneNum"); }
  // hidden: the ID of the Mark row at the position shown, empty beyond the Mark table
  platform::TextField& txtKey() { return Get<platform::TextField>("txtKey"); }
  platform::GroupBox& GroupBox14() { return Get<platform::GroupBox>("GroupBox14"); }
  platform::Canvas& Canvas1() { return Get<platform::Canvas>("Canvas1"); }
  platform::Label& lblA() { return Get<platform::Label>("lblA"); }
  platform::Label& lblB1() { return Get<platform::Label>("lblB1"); }
  platform::Label& lblC() { return Get<platform::Label>("lblC"); }
  platform::RadioButton& optC() { return Get<platform::RadioButton>("optC"); }
  platform::Label& lblD() { return Get<platform::Label>("lblD"); }
  platform::RadioButton& optD() { return Get<platform::RadioButton>("optD"); }
  platform::RadioButton& optA() { return Get<platform::RadioButton>("optA"); }
  platform::RadioButton& optB() { return Get<platform::RadioButton>("optB"); }
  // hidden: choice B's mark picture, on while B is picked; Timer3 selects the button it marks
  platform::Canvas& radB() { return Get<platform::Canvas>("radB"); }
  // hidden: choice C's mark picture, on while C is picked; Timer3 selects the button it marks
  platform::Canvas& radC() { return Get<platform::Canvas>("radC"); }
  // hidden: choice D's mark picture, on while D is picked; Timer3 selects the button it marks
  platform::Canvas& radD() { return Get<platform::Canvas>("radD"); }
  // hidden: choice A's mark picture, on while A is picked; Timer3 selects the button it marks
  platform::Canvas& radA() { return Get<platform::Canvas>("radA"); }
  platform::SpellCheckTextArea& txtA() { return Get<platform::SpellCheckTextArea>("txtA"); }
  platform::SpellCheckTextArea& txtB() { return Get<platform::SpellCheckTextArea>("txtB"); }
  platform::SpellCheckTextArea& txtC() { return Get<platform::SpellCheckTextArea>("txtC"); }
  platform::SpellCheckTextArea& txtD() { return Get<platform::SpellCheckTextArea>("txtD"); }
  platform::SpellCheckTextArea& txtQuestion() { return Get<platform::SpellCheckTextArea>("txtQuestion"); }
  // hidden until a random test over several chapters: the panel that chooses them
  platform::Canvas& canChapters() { return Get<platform::Canvas>("canChapters"); }
  platform::PushButton& cmdLoadList() { return Get<platform::PushButton>("cmdLoadList"); }
  platform::PushButton& cmdCancel1() { return Get<platform::PushButton>("cmdCancel1"); }
  platform::PushButton& cmdClear() { return Get<platform::PushButton>("cmdClear"); }
  platform::PushButton& cmdCreate() { return Get<platform::PushButton>("cmdCreate"); }
  platform::TextField& txtNum() { return Get<platform::TextField>("txtNum"); }
  platform::Label& staQ() { return Get<platform::Label>("staQ"); }
  platform::PushButton& cmdHelp() { return Get<platform::PushButton>("cmdHelp"); }
  platform::ListBox& List12() { return Get<platform::ListBox>("List12"); }
  platform::ListBox& List11() { return Get<platform::ListBox>("List11"); }
  platform::TextField& txtCount2() { return Get<platform::TextField>("txtCount2"); }
  platform::Label& staC() { return Get<platform::Label>("staC"); }
  platform::Label& staI() { return Get<platform::Label>("staI"); }
  // hidden: the chapter last clicked in either chooser list, which a double-click moves across
  platform::TextField& txtList() { return Get<platform::TextField>("txtList"); }
  platform::Label& staChap() { return Get<platform::Label>("staChap"); }
  platform::GroupBox& GroupBox9() { return Get<platform::GroupBox>("GroupBox9"); }
  platform::PushButton& cmdFirst() { return Get<platform::PushButton>("cmdFirst"); }
  platform::PushButton& cmdPrevious() { return Get<platform::PushButton>("cmdPrevious"); }
  platform::PushButton& cmdNext() { return Get<platform::PushButton>("cmdNext"); }
  platform::PushButton& cmdLast() { return Get<platform::PushButton>("cmdLast"); }
  platform::GroupBox& GroupBox10() { return Get<platform::GroupBox>("GroupBox10"); }
  platform::PushButton& cmdNew() { return Get<platform::PushButton>("cmdNew"); }
  platform::PushButton& cmdSave() { return Get<platform::PushButton>("cmdSave"); }
  platform::PushButton& cmdSave2() { return Get<platform::PushButton>("cmdSave2"); }
  platform::PushButton& cmdDelete() { return Get<platform::PushButton>("cmdDelete"); }
  platform::PushButton& cmdAnswer2() { return Get<platform::PushButton>("cmdAnswer2"); }
  platform::GroupBox& GroupBox12() { return Get<platform::GroupBox>("GroupBox12"); }
  platform::PushButton& cmdRead() { return Get<platform::PushButton>("cmdRead"); }
  platform::PushButton& cmdStop() { return Get<platform::PushButton>("cmdStop"); }
  platform::CheckBox& chkSpeak() { return Get<platform::CheckBox>("chkSpeak"); }
  platform::Label& lblSpeak() { return Get<platform::Label>("lblSpeak"); }
  // hidden while drilling: the question's correct letter, shown in the editor to be changed
  platform::TextField& txtAnswer() { return Get<platform::TextField>("txtAnswer"); }
  // hidden until answered: "Correct" or "Incorrect", the verdict on the last answer
  platform::TextField& txtSA() { return Get<platform::TextField>("txtSA"); }
  platform::PushButton& cmdPicture() { return Get<platform::PushButton>("cmdPicture"); }
  platform::PushButton& cmdVideo() { return Get<platform::PushButton>("cmdVideo"); }
  platform::PushButton& cmdTeach2() { return Get<platform::PushButton>("cmdTeach2"); }
  platform::PushButton& cmdImage() { return Get<platform::PushButton>("cmdImage"); }
  platform::PushButton& cmdSpell() { return Get<platform::PushButton>("cmdSpell"); }
  platform::PushButton& cmdTeach() { return Get<platform::PushButton>("cmdTeach"); }
  // hidden until asked for: the typeface and colour panel
  platform::Canvas& canFont() { return Get<platform::Canvas>("canFont"); }
  platform::Timer& Timer1() { return Get<platform::Timer>("Timer1"); }
  platform::Timer& Timer2() { return Get<platform::Timer>("Timer2"); }
  platform::PushButton& cmdUpdate() { return Get<platform::PushButton>("cmdUpdate"); }
  platform::GroupBox& GroupBox16() { return Get<platform::GroupBox>("GroupBox16"); }
  platform::Label& StaticText16() { return Get<platform::Label>("StaticText16"); }
  platform::TextField& txtFont() { return Get<platform::TextField>("txtFont"); }
  platform::Label& StaticText17() { return Get<platform::Label>("StaticText17"); }
  platform::TextField& txtFontSize() { return Get<platform::TextField>("txtFontSize"); }
  platform::Label& StaticText18() { return Get<platform::Label>("StaticText18"); }
  platform::Rectangle& recTextColor() { return Get<platform::Rectangle>("recTextColor"); }
  platform::PushButton& cmdOk() { return Get<platform::PushButton>("cmdOk"); }
  platform::PushButton& cmdDefaults() { return Get<platform::PushButton>("cmdDefaults"); }
  // hidden: nothing writes or reads it
  platform::TextField& txtColor() { return Get<platform::TextField>("txtColor"); }
  platform::PushButton& cmdColor() { return Get<platform::PushButton>("cmdColor"); }
  platform::ComboBox& cmb2() { return Get<platform::ComboBox>("cmb2"); }
  // hidden: the page number of the sheet being printed, kept by the page layout
  platform::TextField& txtP() { return Get<platform::TextField>("txtP"); }
  // hidden: the question's E mark, "X" once it has been answered wrong
  platform::TextField& txtE() { return Get<platform::TextField>("txtE"); }
  // hidden until saved lists are recalled or one is stored: the panel that lists them
  platform::Canvas& CanRecall() { return Get<platform::Canvas>("CanRecall"); }
  platform::PushButton& cmdOldLoad() { return Get<platform::PushButton>("cmdOldLoad"); }
  platform::PushButton& cmdDelete2() { return Get<platform::PushButton>("cmdDelete2"); }
  platform::PushButton& cmdCancel2() { return Get<platform::PushButton>("cmdCancel2"); }
  platform::PushButton& cmdDeleteAll() { return Get<platform::PushButton>("cmdDeleteAll"); }
  platform::TextField& txtID() { return Get<platform::TextField>("txtID"); }
  platform::TextField& txtChapter2() { return Get<platform::TextField>("txtChapter2"); }
  platform::Label& staID() { return Get<platform::Label>("staID"); }
  platform::Label& sta15() { return Get<platform::Label>("sta15"); }
  platform::Timer& Timer3() { return Get<platform::Timer>("Timer3"); }
  platform::Timer& Timer4() { return Get<platform::Timer>("Timer4"); }
  platform::Timer& Timer5() { return Get<platform::Timer>("Timer5"); }
  // hidden: the bookmark of the saved list last listed, so that the panel lists each list once
  platform::TextField& txtLook() { return Get<platform::TextField>("txtLook"); }
  platform::PushButton& cmdLoad() { return Get<platform::PushButton>("cmdLoad"); }
  platform::GroupBox& GroupBox15() { return Get<platform::GroupBox>("GroupBox15"); }
  platform::ListBox& List2() { return Get<platform::ListBox>("List2"); }
  platform::Timer& Timer6() { return Get<platform::Timer>("Timer6"); }
  // hidden until the picture is asked for: the question's picture at full size
  platform::Canvas& Canvas4() { return Get<platform::Canvas>("Canvas4"); }
  platform::PushButton& cmdCopy() { return Get<platform::PushButton>("cmdCopy"); }
  // hidden: the bank-wide number of the question shown when a saved list was stored or resumed
  platform::TextField& txtLastClone() { return Get<platform::TextField>("txtLastClone"); }
  platform::MoviePlayer& mov1() { return Get<platform::MoviePlayer>("mov1"); }
  platform::PushButton& cmdReview() { return Get<platform::PushButton>("cmdReview"); }
  platform::Timer& Timer7() { return Get<platform::Timer>("Timer7"); }
  // hidden: the notes of the question last stored, which a new question starts with
  platform::TextField& txtTemp() { return Get<platform::TextField>("txtTemp"); }
  platform::Timer& Timer8() { return Get<platform::Timer>("Timer8"); }
  platform::PushButton& cmdReport2() { return Get<platform::PushButton>("cmdReport2"); }
  platform::PushButton& cmdResume3() { return Get<platform::PushButton>("cmdResume3"); }
  // hidden: the hub's skin name, copied when the window opens
  platform::TextField& txtSkin() { return Get<platform::TextField>("txtSkin"); }
  platform::PushButton& cmdFindFast() { return Get<platform::PushButton>("cmdFindFast"); }
  // hidden: the question's teaching text; the teaching window stores a new one
  platform::TextField& txtTeach() { return Get<platform::TextField>("txtTeach"); }
  // hidden: the last session's chapter or "All", the chapter its report is of
  platform::TextField& txtChapterLook() { return Get<platform::TextField>("txtChapterLook"); }
  // hidden: the drill's key, the chapter drilled or "All"; printing and the hub read it
  platform::TextField& txtK() { return Get<platform::TextField>("txtK"); }
  // hidden: the question's video file name; the picture and video window stores a new one
  platform::TextField& txtVideo() { return Get<platform::TextField>("txtVideo"); }
  // hidden, laid out and never written: the last session's place is read from the bank
  platform::TextField& txtQNUMLook() { return Get<platform::TextField>("txtQNUMLook"); }
  // hidden, laid out and never written: the session's end reads the high score from the bank
  platform::TextField& txtLastScore() { return Get<platform::TextField>("txtLastScore"); }
  // hidden, laid out and never written: a saved list's load brings its stored results itself
  platform::TextField& txtCloneTell() { return Get<platform::TextField>("txtCloneTell"); }
  platform::Timer& Timer9() { return Get<platform::Timer>("Timer9"); }
  // hidden: the stopwatch's seconds, which the title shows
  platform::TextField& txtSeconds() { return Get<platform::TextField>("txtSeconds"); }
  platform::PushButton& cmdTime() { return Get<platform::PushButton>("cmdTime"); }
  // hidden: the stopwatch's minutes, which the title shows
  platform::TextField& txtMinutes() { return Get<platform::TextField>("txtMinutes"); }
  // hidden: the stopwatch's hours, which the title shows
  platform::TextField& txtHours() { return Get<platform::TextField>("txtHours"); }
  platform::TextField& txtHour2() { return Get<platform::TextField>("txtHour2"); }
  platform::TextField& txtMinutes2() { return Get<platform::TextField>("txtMinutes2"); }
  platform::TextField& txtSeconds2() { return Get<platform::TextField>("txtSeconds2"); }
  platform::PushButton& PushButton1() { return Get<platform::PushButton>("PushButton1"); }
  platform::PushButton& cmdAnswer() { return Get<platform::PushButton>("cmdAnswer"); }
  platform::ScalingCanvas& Light1() { return Get<platform::ScalingCanvas>("Light1"); }

  // Menu entries of the window's bar, from the last menu to the first.
  platform::MenuItem& mnuHelp() const { return MenuEntry("mnuHelp"); }
  platform::MenuItem& HelpAboutLanyard55() const { return MenuEntry("HelpAboutLanyard55"); }
  platform::MenuItem& UntitledSeparator7() const { return MenuEntry("UntitledSeparator7"); }
  platform::MenuItem& Help_Videos() const { return MenuEntry("Help_Videos"); }
  platform::MenuItem& HelpDownloadQuillstoneUserGuide() const { return MenuEntry("HelpDownloadQuillstoneUserGuide"); }
  platform::MenuItem& HelpQuillstoneWebsite() const { return MenuEntry("HelpQuillstoneWebsite"); }
  platform::MenuItem& mnuQuestions() const { return MenuEntry("mnuQuestions"); }
  platform::MenuItem& ClearMarkers() const { return MenuEntry("ClearMarkers"); }
  platform::MenuItem& UntitledSeparator9() const { return MenuEntry("UntitledSeparator9"); }
  platform::MenuItem& QuestionsRamdomizeQuestions() const { return MenuEntry("QuestionsRamdomizeQuestions"); }
  platform::MenuItem& QuestionsOrderQuestions() const { return MenuEntry("QuestionsOrderQuestions"); }
  platform::MenuItem& UntitledSeparator6() const { return MenuEntry("UntitledSeparator6"); }
  platform::MenuItem& RandomAll() const { return MenuEntry("RandomAll"); }
  platform::MenuItem& RandomMultiple() const { return MenuEntry("RandomMultiple"); }
  platform::MenuItem& RandomFromCurrent() const { return MenuEntry("RandomFromCurrent"); }
  platform::MenuItem& UntitledSeparator5() const { return MenuEntry("UntitledSeparator5"); }
  platform::MenuItem& ClearAllElephantMemory() const { return MenuEntry("ClearAllElephantMemory"); }
  platform::MenuItem& ClearElephantChapter() const { return MenuEntry("ClearElephantChapter"); }
  platform::MenuItem& UntitledSeparator4() const { return MenuEntry("UntitledSeparator4"); }
  platform::MenuItem& QuestionsAllElephant() const { return MenuEntry("QuestionsAllElephant"); }
  platform::MenuItem& QuestionsDrillQuestionsSavedInElephantModeCurrentChapter() const {
    return MenuEntry("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter");
  }
  platform::MenuItem& UntitledSeparator2() const { return MenuEntry("UntitledSeparator2"); }
  platform::MenuItem& QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase() const {
    return MenuEntry("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase");
  }
  platform::MenuItem& QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter() const {
    return MenuEntry("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter");
  }
  platform::MenuItem& UntitledSeparator1() const { return MenuEntry("UntitledSeparator1"); }
  platform::MenuItem& QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase() const {
    return MenuEntry("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase");
  }
  platform::MenuItem& QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter() const {
    return MenuEntry("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
  }
  platform::MenuItem& UntitledSeparator0() const { return MenuEntry("UntitledSeparator0"); }
  platform::MenuItem& QuestionsResetToDisplayBothLevels() const {
    return MenuEntry("QuestionsResetToDisplayBothLevels");
  }
  platform::MenuItem& QuestionsDisplayLevel2QuestionsOnly() const {
    return MenuEntry("QuestionsDisplayLevel2QuestionsOnly");
  }
  platform::MenuItem& QuestionsDisplayLevel1QuestionsOnly() const {
    return MenuEntry("QuestionsDisplayLevel1QuestionsOnly");
  }
  platform::MenuItem& UntitledSeparator() const { return MenuEntry("UntitledSeparator"); }
  platform::MenuItem& QuestionsUnlockQuestions() const { return MenuEntry("QuestionsUnlockQuestions"); }
  platform::MenuItem& QuestionsLockQuestions() const { return MenuEntry("QuestionsLockQuestions"); }
  platform::MenuItem& mnuOptions() const { return MenuEntry("mnuOptions"); }
  platform::MenuItem& OptionsResetStopwatch() const { return MenuEntry("OptionsResetStopwatch"); }
  platform::MenuItem& OptionsStopStopwatch() const { return MenuEntry("OptionsStopStopwatch"); }
  platform::MenuItem& OptionsStartStopwatch() const { return MenuEntry("OptionsStartStopwatch"); }
  platform::MenuItem& UntitledSeparator12() const { return MenuEntry("UntitledSeparator12"); }
  platform::MenuItem& ChangeType() const { return MenuEntry("ChangeType"); }
  platform::MenuItem& UntitledSeparator3() const { return MenuEntry("UntitledSeparator3"); }
  platform::MenuItem& OptionsReviewMode() const { return MenuEntry("OptionsReviewMode"); }
  platform::MenuItem& bar3() const { return MenuEntry("bar3"); }
  platform::MenuItem& OptionShowCorrect() const { return MenuEntry("OptionShowCorrect"); }
  platform::MenuItem& OptionsDontTell() const { return MenuEntry("OptionsDontTell"); }
  platform::MenuItem& OptionsTurboAnswer() const { return MenuEntry("OptionsTurboAnswer"); }
  platform::MenuItem& mnuBipassAnswerButton() const { return MenuEntry("mnuBipassAnswerButton"); }
  platform::MenuItem& mnuUserAnswerButton() const { return MenuEntry("mnuUserAnswerButton"); }
  platform::MenuItem& EditMenu() const { return MenuEntry("EditMenu"); }
  platform::MenuItem& RenumberQuestions() const { return MenuEntry("RenumberQuestions"); }
  platform::MenuItem& RenumberDatabase() const { return MenuEntry("RenumberDatabase"); }
  platform::MenuItem& UntitledSeparator11() const { return MenuEntry("UntitledSeparator11"); }
  platform::MenuItem& SpellCheck() const { return MenuEntry("SpellCheck"); }
  platform::MenuItem& UntitledSeparator10() const { return MenuEntry("UntitledSeparator10"); }
  platform::MenuItem& EditSelectAll() const { return MenuEntry("EditSelectAll"); }
  platform::MenuItem& UntitledMenu0() const { return MenuEntry("UntitledMenu0"); }
  platform::MenuItem& EditClear() const { return MenuEntry("EditClear"); }
  platform::MenuItem& EditPaste() const { return MenuEntry("EditPaste"); }
  platform::MenuItem& EditCopy() const { return MenuEntry("EditCopy"); }
  platform::MenuItem& EditCut() const { return MenuEntry("EditCut"); }
  platform::MenuItem& UntitledMenu1() const { return MenuEntry("UntitledMenu1"); }
  platform::MenuItem& EditUndo() const { return MenuEntry("EditUndo"); }
  platform::MenuItem& FileMenu() const { return MenuEntry("FileMenu"); }
  platform::MenuItem& FileExit() const { return MenuEntry("FileExit"); }

};

}  // namespace ui
