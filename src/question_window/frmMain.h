#pragma once
// The question window: the student drills a chapter's questions here, and the
// bank is edited here. Its look is data (the frmMain_layout_*.cpp tables); it
// keeps its working state in hidden controls that its handlers and other
// windows read through the typed accessors of frmMain_controls.h, each named
// after its control; the entries of its menu bar have accessors there too.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/random_test_host.h"
#include "bank/transaction.h"
#include "platform/control.h"
#include "platform/database.h"
#include "platform/menu.h"
#include "platform/scaling.h"
#include "question_window/frmMain_control_states.h"
#include "question_window/frmMain_controls.h"
#include "question_window/frmMain_editing_draft.h"
#include "question_window/session.h"

namespace ui {

namespace editing {
struct BankQuestion;
}

// It also takes the random test's question count from the number-entry
// dialog while it is open (app::RandomTestHost).
// It holds the drill session while it is shown (drill::SessionWindow).
class frmMain : public frmMainControls, public app::RandomTestHost, public drill::SessionWindow {
 public:
  explicit frmMain(platform::BuildToken t) : frmMainControls(t) {}
  ~frmMain() override;
  const char* ClassName() const override { return "frmMain"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override { return Layout(); }
  // The window's layout rows, without a window.
  static const std::vector<platform::ControlRow>& Layout();
  // The form a text takes in the field of this name, by its layout row:
  // what the field would give back once the text is set.
  static platform::TextForm FieldForm(const std::string& field);
  // Rows after the window's own, for the windows built from now on: the
  // field of a column added to the column table while the program runs (see
  // bank::AddedQuestionColumn). None in the program.
  static std::vector<platform::ControlRow>& AddedRows();
  // The handler the rows of the editable columns' fields wire their text
  // change to (added to those rows from bank::QuestionColumns()).
  static constexpr const char* kEditableFieldChange = "EditableField_TextChange";
  // And the handler their one-line fields' keys go to, where the row wires
  // none of its own.
  static constexpr const char* kEditableFieldKeyDown = "EditableField_KeyDown";
  // Installs the menu bar and registers the control and menu handlers.
  void RegisterHandlers() override;
  void AddMenuHandlers();

  // Window events.
  void Event_Open() override;
  void Event_Close() override;
  void Event_Shown() override;
  bool Event_MouseDown(int x, int y) override;

  // The window's own connection and record sets: the settings row `rs2` and
  // the saved list being written `cl`. The question list and the cursor over
  // the session marks belong to the drill's place (below).
  platform::ConnectionPtr TQS8D;
  platform::RecordSetPtr rs2, cl;
  // The stopwatch: its start and elapsed whole seconds, and the left arrow's toggle.
  int32_t startTime = 0, elapsedTime = 0, SW = 0;
  // Chapters moved into the chooser's list of a random test.
  int32_t NZ = 0;

  // Control event handlers, in wiring order. Each says what fills it; until
  // then it does nothing, and a key or mouse handler lets the platform go on.
  void cmdPrint2_Action(platform::PushButton&);
  void cmdReset_Action(platform::PushButton&);
  bool GroupBox1_KeyDown(platform::GroupBox&, platform::EventArgs&);
  bool PopupArrow1_MouseDown(platform::PopupArrow&, platform::EventArgs&);
  bool PopupArrow2_MouseDown(platform::PopupArrow&, platform::EventArgs&);
  bool lblState_MouseDown(platform::Label&, platform::EventArgs&);
  void PushButton2_Action(platform::PushButton&);
  void cmdClearSnoop_Action(platform::PushButton&);
  void cmdClearMemory_Action(platform::PushButton&);
  void cmdClearElephant_Action(platform::PushButton&);
  void cmdResume_Action(platform::PushButton&);
  void cmdResume2_Action(platform::PushButton&);
  void cmdReport_Action(platform::PushButton&);
  void cmdUnanswered_Action(platform::PushButton&);
  void cmdCheat_Action(platform::PushButton&);
  void cmdTerms_Action(platform::PushButton&);
  void cmdBuild_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void cmdNotes_Action(platform::PushButton&);
  void cmdTransfer_Action(platform::PushButton&);
  void cmdRecall_Action(platform::PushButton&);
  void cmdSearch_Action(platform::PushButton&);
  void cmdClone_Action(platform::PushButton&);
  void cmdReview1_Action(platform::PushButton&);
  // Every field the editor unlocks (bank::kEditable): the rows wire its text
  // change, and a one-line field's keys, here from the column table, so a
  // column added there is followed without a handler of its own.
  void EditableField_TextChange(platform::Control&);
  bool EditableField_KeyDown(platform::TextField&, platform::EventArgs&);
  void txtLevel_KeyUp(platform::TextField&, platform::EventArgs&);
  bool lblFont_MouseDown(platform::Label&, platform::EventArgs&);
  void cmb1_Change(platform::PopupMenu&);
  void cmdElephant_Action(platform::PushButton&);
  void cmdPrint_Action(platform::PushButton&);
  void cmdInput_Action(platform::PushButton&);
  bool txtNotes_SpellChecker_ConstructContextualMenu(platform::SpellCheckTextArea&, platform::EventArgs&);
  void List1_Change(platform::ListBox&);
  void cmdAdd_Action(platform::PushButton&);
  void cmdCancel_Action(platform::PushButton&);
  void cmdUpdateDatabase_Action(platform::PushButton&);
  bool txtSelectChapter_KeyDown(platform::TextField&, platform::EventArgs&);
  bool txtInput_KeyDown(platform::TextField&, platform::EventArgs&);
  void txtInput_LostFocus(platform::TextField&);
  bool lblA_MouseDown(platform::Label&, platform::EventArgs&);
  bool lblB1_KeyDown(platform::Label&, platform::EventArgs&);
  bool lblC_KeyDown(platform::Label&, platform::EventArgs&);
  void optC_Action(platform::RadioButton&);
  bool lblD_KeyDown(platform::Label&, platform::EventArgs&);
  void optD_Action(platform::RadioButton&);
  void optA_Action(platform::RadioButton&);
  void optB_Action(platform::RadioButton&);
  bool radB_MouseDown(platform::Canvas&, platform::EventArgs&);
  bool radC_MouseDown(platform::Canvas&, platform::EventArgs&);
  bool radD_MouseDown(platform::Canvas&, platform::EventArgs&);
  bool radA_MouseDown(platform::Canvas&, platform::EventArgs&);
  void txtA_GotFocus(platform::SpellCheckTextArea&);
  void txtB_GotFocus(platform::SpellCheckTextArea&);
  void txtD_GotFocus(platform::SpellCheckTextArea&);
  void txtQuestion_GotFocus(platform::SpellCheckTextArea&);
  void cmdLoadList_Action(platform::PushButton&);
  void cmdCancel1_Action(platform::PushButton&);
  void cmdClear_Action(platform::PushButton&);
  void cmdCreate_Action(platform::PushButton&);
  bool txtNum_KeyDown(platform::TextField&, platform::EventArgs&);
  bool txtCount2_KeyDown(platform::TextField&, platform::EventArgs&);
  void cmdHelp_Action(platform::PushButton&);
  void List12_DropObject(platform::ListBox&, platform::EventArgs&);
  void List12_Open(platform::ListBox&);
  void List12_Change(platform::ListBox&);
  void List12_DoubleClick(platform::ListBox&);
  void List12_MouseEnter(platform::ListBox&);
  void List11_DoubleClick(platform::ListBox&);
  void List11_Change(platform::ListBox&);
  void List11_MouseEnter(platform::ListBox&);
  void cmdFirst_Action(platform::PushButton&);
  void cmdPrevious_Action(platform::PushButton&);
  void cmdNext_Action(platform::PushButton&);
  void cmdLast_Action(platform::PushButton&);
  void cmdNew_Action(platform::PushButton&);
  void cmdSave_Action(platform::PushButton&);
  void cmdSave2_Action(platform::PushButton&);
  void cmdDelete_Action(platform::PushButton&);
  void cmdAnswer2_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);
  void cmdStop_Action(platform::PushButton&);
  bool lblSpeak_MouseDown(platform::Label&, platform::EventArgs&);
  void cmdPicture_Action(platform::PushButton&);
  void cmdVideo_Action(platform::PushButton&);
  void cmdTeach2_Action(platform::PushButton&);
  void cmdImage_Action(platform::PushButton&);
  void cmdSpell_Action(platform::PushButton&);
  void cmdTeach_Action(platform::PushButton&);
  void Timer1_Action(platform::Timer&);
  void Timer2_Action(platform::Timer&);
  void cmdUpdate_Action(platform::PushButton&);
  bool txtFont_KeyDown(platform::TextField&, platform::EventArgs&);
  bool txtFontSize_KeyDown(platform::TextField&, platform::EventArgs&);
  bool recTextColor_MouseDown(platform::Rectangle&, platform::EventArgs&);
  void cmdOk_Action(platform::PushButton&);
  void cmdDefaults_Action(platform::PushButton&);
  void cmdColor_Action(platform::PushButton&);
  void cmb2_Open(platform::ComboBox&);
  void cmb2_Change(platform::ComboBox&);
  bool cmb2_KeyDown(platform::ComboBox&, platform::EventArgs&);
  void CanRecall_MouseEnter(platform::Canvas&);
  void cmdOldLoad_Action(platform::PushButton&);
  void cmdDelete2_Action(platform::PushButton&);
  void cmdCancel2_Action(platform::PushButton&);
  void cmdDeleteAll_Action(platform::PushButton&);
  bool txtChapter2_KeyDown(platform::TextField&, platform::EventArgs&);
  void Timer3_Action(platform::Timer&);
  void Timer4_Action(platform::Timer&);
  void Timer5_Action(platform::Timer&);
  void cmdLoad_Action(platform::PushButton&);
  void List2_Change(platform::ListBox&);
  void List2_MouseEnter(platform::ListBox&);
  void List2_DoubleClick(platform::ListBox&);
  void Timer6_Action(platform::Timer&);
  bool Canvas4_MouseDown(platform::Canvas&, platform::EventArgs&);
  void cmdCopy_Action(platform::PushButton&);
  void cmdReview_Action(platform::PushButton&);
  void Timer7_Action(platform::Timer&);
  void Timer8_Action(platform::Timer&);
  void cmdReport2_Action(platform::PushButton&);
  void cmdResume3_Action(platform::PushButton&);
  void cmdFindFast_Action(platform::PushButton&);
  // Goes to the question chosen in the table of contents: the one at this
  // row (rowid) with this ID, or, without a row, the first with that text
  // (in any case) from the question on screen on, else the first from the
  // list's start. A question the list does not hold leaves the question on
  // screen; one chosen by its row that is gone, or whose row holds another
  // question by now, is told as deleted.
  void FindQuestionFast(std::optional<int64_t> row, const std::string& id, const std::string& wanted);
  void Timer9_Action(platform::Timer&);
  void cmdTime_Action(platform::PushButton&);
  void cmdAnswer_Action(platform::PushButton&);

  // Menu handlers, registered under their item's name; each returns whether
  // it handled the command.
  bool _FileExit_Action();
  bool _EditSelectAll_Action();
  bool _mnuUserAnswerButton_Action();
  bool _mnuBipassAnswerButton_Action();
  bool _OptionsTurboAnswer_Action();
  bool _OptionsDontTell_Action();
  bool _OptionShowCorrect_Action();
  bool _OptionsStartStopwatch_Action();
  bool _OptionsStopStopwatch_Action();
  bool _OptionsResetStopwatch_Action();
  bool _OptionsReviewMode_Action();
  bool _HelpQuillstoneWebsite_Action();
  bool _HelpDownloadQuillstoneUserGuide_Action();
  bool _Help_Videos_Action();
  bool _HelpAboutLanyard55_Action();

  // What other windows call on the question window.
  void UpdateDisplay();
  // Its texts alone (UpdateDisplay's first part): the row's fields, the
  // count and the session mark.
  void ShowRowTexts();
  void FindNew();
  void FindChange();
  void FindScene();
  // The hub's drills of the chapter (or bank) the window was launched on,
  // and the last session's report; the hidden buttons behind them
  // (cmdUnanswered, cmdResume3, cmdElephant, cmdReport) do the same.
  void DrillUnanswered();
  void DrillMissed();
  void DrillElephant();
  void PrintLastSessionReport();
  void CallRandomChapter() override;
  void CallRandomAll() override;
  void SetInput(const std::string& count) override;
  void CallFonts();

  // The drill's own methods.
  void UpDateMark();      // marks the list position on screen answered
  // The drill's place (frmMain_place.cpp). Only the functions defined there
  // move the list and the session-mark cursor; a walk that borrows the list goes through the
  // guard ui::BorrowedList (question_window/frmMain_place.h), and a pass that
  // shows no question of it through KeptRow below.
  // The list and the session-mark cursor, to look at (null before a list is
  // loaded).
  const platform::RecordSet* List() const { return rs.get(); }
  const platform::RecordSet* MarkCursor() const { return wq.get(); }
  // The list with its row kept: code that steps through the list without
  // showing another question (a search, the chapters a renumbering takes,
  // the saved list's number) or writes its current row (a store, a
  // deletion) takes it here, and the list stands on the row it stood on
  // when the guard ends.
  class KeptRow {
   public:
    explicit KeptRow(class frmMain& w);
    ~KeptRow();
    KeptRow(const KeptRow&) = delete;
    KeptRow& operator=(const KeptRow&) = delete;
    explicit operator bool() const { return list_ != nullptr; }
    platform::RecordSet* operator->() const { return list_.get(); }
    platform::RecordSet& operator*() const { return *list_; }

   private:
    platform::RecordSetPtr list_;
    int row_;
  };
  // Shows a 1-based position of the list: its row, the position label
  // txtSet, the session-mark cursor and the progress bar on that same
  // position, and the answer area ready for a new answer (at once, or
  // through Timer4 once the handler that stepped has returned).
  void ShowPosition(int position, bool clearAnswerNow = true);
  // Makes a selection the drilled list under a chapter key ("All" for the
  // whole bank) and shows a position of it. A new list is a new set of
  // positions: no position counts as answered until it is answered in it.
  // The session runs under sessionKey when one is given (a search that found
  // questions across the bank is a session over "All").
  void LoadDrillList(platform::RecordSetPtr rows, const std::string& key, int position = 1,
                const std::string& sessionKey = "");
  // The list a drill opens on a key (bank::KeyList) through the window's
  // connection. Null when the bank cannot be read.
  platform::RecordSetPtr ChapterList(const std::string& key);
  // The bank's size into txtSqlCall, as kept while the bank is unchanged.
  void ShowBankSize();
  // Reads the same list again after the editor changed the bank: its
  // questions, known by their rows, in their order and as the bank holds
  // them now; a question no longer in the bank leaves it, and those joining
  // (a new question saved, a copy made into the list's chapter: the rows
  // their inserts gave them) come at its end.
  // The questions answered in the session carry their session marks on the
  // positions they now hold, so that none counts twice and every other
  // position counts once; the session's counts stay as they are. Shows the
  // question at the row showRow, or else the position (within the list).
  void ReloadList(std::optional<int64_t> showRow = std::nullopt, int position = 1,
                  const std::vector<int64_t>& joining = {});
  // The same after a deletion or a renumbering, which take questions out of
  // the bank and change their numbers but move none into or out of a list:
  // a list read page by page (a chapter or the whole bank, as loaded) stands
  // for its query, which is selected again the same way: counted, and its
  // rows read as they are reached, not every row for the position shown (in
  // a large bank each may lie on a page of its own). It then shows what a
  // fresh load of the chapter would. Any other list is read as ReloadList
  // reads it. Shows the position (within the list).
  void ReloadNumberedList(int position);
  // The chapter this list is drilled under was renamed, or its questions
  // merged into another: the list goes on under the new name.
  void RenameKey(const std::string& from, const std::string& to);
  // Whether the list holds a question of this chapter (in any case); a saved
  // list's copies are not the bank's questions, and count only when asked for.
  bool ListHoldsChapter(const std::string& chapter, bool savedCopies = false);
  // A chapter was renamed, merged or deleted beside this window: the list is
  // read again in place, so that the questions gone leave it and the others
  // show their chapter as the bank names it now (a saved list's copies too,
  // which a rename renames). The question shown stays when it is still in
  // the list; otherwise the one now at its position shows.
  void ReadListAgain();
  // The chapter list (cmb1) filled again from the bank, its placeholder row
  // shown: a chapter added, renamed or deleted since the window opened.
  void ListChaptersAgain();
  // Stores one column (a constant name: "Teach", "Picture", "Video") of a
  // question of the bank, by its row with its ID as the check, for a side
  // window that belongs to that question whatever the window shows now. The
  // list's row of the question, when the list holds it, takes the value with
  // the bank, so that showing the question again (and an Update of it then)
  // reads the value stored; the column is written only while it holds what
  // that row holds (another program's change is not written over). The list
  // stays on its row and the fields on screen are left as they are. False
  // when nothing was stored, after telling the user why (what: "The
  // teaching text").
  bool StoreColumnOf(const editing::BankQuestion& q, const char* column, const std::string& value,
                     const std::string& what);
  // After such a store: when the fields show that question, the field of
  // the column takes the value stored (typing in it, if the field is one the
  // editor unlocks, stays typing), and the button that plays it follows: the
  // teaching text's "T" shows with a text; a picture's or video's button
  // shows with a name (and the file shows, in place of one showing) and goes
  // without one (and the file shows no longer).
  void SideColumnStored(const editing::BankQuestion& q, const char* column, const std::string& value);
  // The question's picture over it, and its video in the player, shown; the
  // player stopped and hidden.
  void ShowPicture();
  void PlayVideo();
  void HideVideo();
  // Moves the session-mark cursor to the Mark row of a 1-based position, or
  // past the table's last row when the table has no row for it.
  void PlaceMarkCursor(int position);
  // Ends the session this window holds (drill::Session::End); a window that
  // holds none records nothing. The window stays; Exit then hands back to
  // the table of contents. What the bank refused is kept for later, or goes
  // on in this window, as ifRefused says.
  drill::Stored EndSession(drill::IfRefused ifRefused = drill::IfRefused::KeepForLater);
  // Ends the session, shows the table of contents with the last session and
  // its statistics read again, and closes the window: Exit without its
  // question about unsaved typing. A session the bank refused stays on this
  // window, so that Exit can store it when tried again.
  void LeaveToContents();
  // "Resume Test": false when the student declined, and nothing changed.
  // A running session ends first; the resumed one continues the stored counts.
  bool ResumeLastSession();
  static constexpr const char* kResumeQuestion = "Are you sure you would like to resume the last saved test? ";
  // The last stored session goes on in this window, without the question:
  // the running one ends first (drill::Session::Continue). A window not yet
  // shown takes it up when it shows. False when it could not be read.
  bool ContinueLastSession();
  // The missed questions of a key, printed; the drill keeps its own key and place.
  void ReportMissedQuestions(const std::string& key);
  void GetLights();       // the answer light for the question on screen
  // Speaks the verdict on the last answer; on "Incorrect", also the correct
  // letter and its choice's text. The texts are the answered question's,
  // taken before a step can bring the next one on screen.
  void CallSpeak(const std::string& verdict, const std::string& letter, const std::string& a, const std::string& b,
                 const std::string& c, const std::string& d);
  void CallAnswerShow();  // shows only the correct choice's text
  // The choices the answer mode shows: only the correct one in "Show Only
  // Correct Answer" while the editor is locked; all four otherwise, since a
  // question being written or changed needs every choice in view.
  void ShowChoicesForMode();
  void StartStopWatch();
  void StopStopWatch();
  void UpdateStopWatch();
  void GetColors();       // applies the skin in txtSkin (the window's appearance)

  // The window's appearance: the skin's painting (window picture, question
  // canvas) and the label colour schemes; GetColors and CallFonts above too.
  void Event_Paint(platform::Graphics& g) override;
  void Event_Resized() override;
  void Event_Resizing() override;
  void DrawMyCanvas();   // fits the skin's canvas picture to Canvas1's size
  void CallWhite();
  void CallBlack();
  void CallMixColors();  // the skin "Breakers"
  bool _ChangeType_Action();

  // Question bank editing (frmMain_editing*.cpp): the lock's menu commands,
  // spell check and renumbering; the reloads and counts the editor and the
  // transfer panel use.
  bool _QuestionsLockQuestions_Action();
  bool _QuestionsUnlockQuestions_Action();
  bool _SpellCheck_Action();
  bool _RenumberDatabase_Action();
  bool _RenumberQuestions_Action();
  void GetDataBaseNumber();
  // The number of questions of the transfer panel's chapter into
  // txtQuestionCount, as kept while the bank is unchanged.
  void ShowTransferChapterSize();
  // The editor's mode and draft, what the question fields hold
  // (frmMain_editing_draft.h); the status label shows the mode.
  EditorMode Mode() const { return draft_.mode; }
  const Draft& draft() const { return draft_; }
  // What a question field showed as loaded: the stored question's text (a
  // new question's as "New" preset it), whatever has been typed over it since.
  // Answers are judged, the light set, the verdict spoken and the question
  // read aloud from these, never from typing not yet stored.
  std::string LoadedText(platform::TextField& field);
  // The correct letter of the question shown, read from its row as every
  // judgement reads it (bank::StoredLetter); "" while a new question is
  // composed or no question is shown.
  std::string StoredLetter() const;
  // Sets the controls of a table (frmMain_control_states.h) in its order; the
  // window's opening leaves the rows marked for a chosen mode only.
  void ApplyControlStates(control_states::Table rows, bool opening = false);
  // Asked first by every road that leaves the question shown or reloads the
  // fields. True when the road may go on: nothing unsaved (a new question
  // not typed into is given up), or the user had the typing saved, or chose
  // to throw it away. False when the road must stop: the save failed or was
  // refused, and the user has been told why; the typing stays on screen.
  bool DraftMayLeave();
  bool DraftHasTyping();
  // The editing controls as the mode and the pending state (whether the
  // fields differ from the question as loaded) call for: derived again after
  // every change of the fields' text, and on every road out of the question
  // and into a lock state, so that no way out stays closed without typing.
  void FollowDraft();
  // The fields now hold the stored question at the list's current row
  // (UpdateDisplay's last step): new-entry mode, if it was on, has ended.
  void DraftShowsStored();
  // A side window stored this column of the question the fields hold: its
  // field shows the value stored, and the draft takes it as loaded; a field
  // the user typed into keeps the typing, still to be saved.
  void DraftColumnStored(const char* column, const std::string& value);
  // The notes "Update" or "Save" stored, which "New" starts from.
  void DraftNotesStored(const std::string& notes);
  bool DeleteShownQuestion();
  bool SaveNewQuestion();

  // Question selection and memories (frmMain_selection*.cpp): the Questions
  // menu's drills, memory resets and random tests.
  bool _QuestionsDisplayLevel1QuestionsOnly_Action();
  bool _QuestionsDisplayLevel2QuestionsOnly_Action();
  bool _QuestionsResetToDisplayBothLevels_Action();
  bool _QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
  bool _QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
  bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
  bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
  bool _QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
  bool _QuestionsAllElephant_Action();
  bool _ClearElephantChapter_Action();
  bool _ClearAllElephantMemory_Action();
  bool _RandomFromCurrent_Action();
  bool _RandomMultiple_Action();
  bool _RandomAll_Action();
  bool _QuestionsOrderQuestions_Action();
  bool _QuestionsRamdomizeQuestions_Action();
  bool _ClearMarkers_Action();

 private:
  // The walks' guard hands the draft back as it found it.
  friend class BorrowedList;
  Draft draft_;
  // The editor's mode changes here only, with the status label's text.
  void SetEditorMode(EditorMode mode);
  // The lock (Locked) and the unlock (Unlocked): the fields, the mode and
  // its controls.
  void SetEditorLock(EditorMode mode);
  // What the draft holds now: a new question for the chapter, its fields as
  // "New" preset them.
  void DraftIsNew(const std::string& chapter);
  // The drill's place: the question list and the cursor over the session
  // marks, moved by the place's operations alone.
  platform::RecordSetPtr rs, wq;
  // Positions answered in this session that have no Mark row (a list longer
  // than the Mark table): they count once all the same.
  std::set<int> marksBeyondTable_;
  // The verdict on the choice made for the position shown ("" before any):
  // the answer button counts it.
  std::string verdict_;
  // The clock's reading when the study timer started.
  double studyStart_ = 0;
  // An answer's writes to the bank are one transaction, from the choice's
  // handler to the answer button's mark; set while it is open.
  std::optional<bank::Transaction> answerWrites_;
  // Set once the student heard that the answer to the position shown could
  // not be saved: the choice's own commit and the answer button's mark for
  // it meet the same refusal (a full disk), and one answer is told once.
  bool answerRefusalTold_ = false;
  void AnswerNotSaved();
  // The canvas picture DrawMyCanvas fitted last, and the picture it fitted.
  std::weak_ptr<platform::Picture> fitted_, fittedFrom_;
  // The fields a row's texts go into, each with its column: the fields
  // looked up once, the columns' places once per list (a walk over a list
  // of thousands shows every row).
  struct RowField {
    platform::TextField* field;
    const char* column;
    int index;  // 1-based place in the list's row, 0 when the list has no such column
  };
  std::vector<RowField> rowFields_;
  std::weak_ptr<platform::RecordSet> rowFieldsOf_;

  // The drill's helpers.
  void AnswerCheck(const std::string& letter, platform::RadioButton& button);
  void PickLetter(const std::string& letter);
  bool MarkPicture(platform::Canvas& mark);
  void ChooseMode(const std::string& mode);
  void ShowAllChoices();
  void ApplyTypeface();
  void ApplyRenumberItems();
  void LeaveQuestion();
  void ArriveAtQuestion(bool clearNow);
  // The session marks of the list in rs, from the record of the session
  // this window holds.
  void MarkSessionAnswers();
  // Starts (or goes on with) the session of the list in rs on the shown
  // window, under sessionKey_.
  void StartListSession();
  // The list in rs just read again: its session and marks, and the question
  // at the row showRow or else the position; the question shown before (its
  // row shownBefore) stays with its answer area as it was.
  void ShowListAgain(std::optional<int64_t> showRow, int position, std::optional<int64_t> shownBefore);
  // The row of the stored question the fields show; none while a new
  // question is composed or none is shown.
  std::optional<int64_t> RowShown() const;
  bool HasQuestions() const;
  void GoOnAfterAFailedContinue();
  // The key the list in rs is drilled under: txtK, or "All" for a list over
  // the whole bank loaded under a chapter's key.
  std::string sessionKey_;
  // What the session asks of the window (drill::SessionWindow).
  platform::ConnectionPtr SessionBank() override { return TQS8D; }
  std::string StopwatchReading() override;
  std::string QuestionNumberShown() override;
  void ShowSessionCounts() override;
  bool OnScreen() override { return Visible(); }
  void SessionStarted() override;
  // The stopwatch at 00:00 and running.
  void RestartStopWatch();
  void ShowStudyTime();
  bool AtQuestion() const;
  // Opens the answer's transaction, which the mark joins; ends it (committed
  // when ok), true when nothing of it is lost.
  void BeginAnswerWrites();
  bool EndAnswerWrites(bool ok);

  // The eight creation groups, in creation order, and the keys their rows share.
  static std::vector<platform::ControlRow> Group0();
  static std::vector<platform::ControlRow> Group1();
  static std::vector<platform::ControlRow> Group2();
  static std::vector<platform::ControlRow> Group3();
  static std::vector<platform::ControlRow> Group4();
  static std::vector<platform::ControlRow> Group5();
  static std::vector<platform::ControlRow> Group6();
  static std::vector<platform::ControlRow> Group7();
  static std::vector<platform::Prop> ListBoxKeys(const std::vector<platform::Prop>& own);
  static std::vector<platform::Prop> SpellAreaKeys(const std::vector<platform::Prop>& own);
  static std::vector<platform::Prop> CanvasKeys(const std::vector<platform::Prop>& own);
};

class frmMain& frmMain();

}  // namespace ui
