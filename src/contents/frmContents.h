#pragma once
// The table of contents: the hub window. Its controls (visible ones and the
// hidden state fields other windows read and write) come from its layout
// tables; this class adds their typed accessors, the skin painting, the label
// colour schemes and the owner-drawn chapter lists.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/menu.h"
#include "platform/scaling.h"

namespace platform {
class Graphics;
}
namespace bank::figures {
struct MissedQuestions;
}

namespace ui {

enum class LabelScheme;
class frmMain;

class frmContents : public platform::ScalingWindow {
 public:
  explicit frmContents(platform::BuildToken t) : ScalingWindow(t) {}
  ~frmContents() override;
  const char* ClassName() const override { return "frmContents"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;
  void Event_Shown() override;
  void Event_Paint(platform::Graphics& g) override;
  void Event_Resized() override;
  void Event_Resizing() override;

  // Label colour schemes: each sets the text colour of the same 17 labels.
  void CallWhite();
  void CallBlack();
  void CallMixColors();

  // The window's connection and record sets, and the stored window-size mode.
  platform::ConnectionPtr TQS8D;
  platform::RecordSetPtr rs, cs, GR, rs2;
  std::string Screen;

  // Controls, in creation order.
  platform::GroupBox& GroupBox1() { return Get<platform::GroupBox>("GroupBox1"); }
  platform::Label& staCount() { return Get<platform::Label>("staCount"); }
  platform::Label& lbl2() { return Get<platform::Label>("lbl2"); }
  // hidden until asked for: the user's name, from the first Recall row; the score history reads it
  platform::TextField& txtEnterName() { return Get<platform::TextField>("txtEnterName"); }
  platform::PushButton& cmdOK() { return Get<platform::PushButton>("cmdOK"); }
  platform::PushButton& cmdCharts() { return Get<platform::PushButton>("cmdCharts"); }
  platform::PushButton& cmdReport2() { return Get<platform::PushButton>("cmdReport2"); }
  platform::ScalingCanvas& Light1() { return Get<platform::ScalingCanvas>("Light1"); }
  // hidden: the selection's number of incorrectly answered questions; while empty, "Print" leaves them out
  platform::TextField& txtN() { return Get<platform::TextField>("txtN"); }
  platform::GroupBox& grp1() { return Get<platform::GroupBox>("grp1"); }
  platform::Label& staScores() { return Get<platform::Label>("staScores"); }
  platform::Label& staScores2() { return Get<platform::Label>("staScores2"); }
  platform::CheckBox& chkQuestions() { return Get<platform::CheckBox>("chkQuestions"); }
  platform::Label& lbl1() { return Get<platform::Label>("lbl1"); }
  platform::PushButton& cmdReLoad() { return Get<platform::PushButton>("cmdReLoad"); }
  platform::Label& lbl5() { return Get<platform::Label>("lbl5"); }
  platform::PushButton& cmdPrint() { return Get<platform::PushButton>("cmdPrint"); }
  platform::Label& txtChk() { return Get<platform::Label>("txtChk"); }
  platform::PopupMenu& cmbSkin() { return Get<platform::PopupMenu>("cmbSkin"); }
  // hidden: nothing writes or reads it
  platform::TextField& txtSkin1() { return Get<platform::TextField>("txtSkin1"); }
  // hidden: the name of the skin in use, as stored; the painters and the question window read it
  platform::TextField& txtSkin() { return Get<platform::TextField>("txtSkin"); }
  // hidden: the number of the question the last session stopped at; no program code reads it
  platform::TextField& txtQNUMLook() { return Get<platform::TextField>("txtQNUMLook"); }
  // hidden: the selection's number of correctly answered questions; no program code reads it
  platform::TextField& txtTC() { return Get<platform::TextField>("txtTC"); }
  // hidden: the date the last session began, for the scores panel and the session report
  platform::TextField& txtDate() { return Get<platform::TextField>("txtDate"); }
  // hidden: the last session's number of wrong answers, for the scores panel and the session report
  platform::TextField& txtIncorrect() { return Get<platform::TextField>("txtIncorrect"); }
  platform::GroupBox& GroupBox2() { return Get<platform::GroupBox>("GroupBox2"); }
  platform::PushButton& cmdTerms() { return Get<platform::PushButton>("cmdTerms"); }
  platform::PushButton& cmdExit() { return Get<platform::PushButton>("cmdExit"); }
  platform::GroupBox& GroupBox3() { return Get<platform::GroupBox>("GroupBox3"); }
  platform::PushButton& PushButton1() { return Get<platform::PushButton>("PushButton1"); }
  platform::PushButton& cmdLoadChapter() { return Get<platform::PushButton>("cmdLoadChapter"); }
  platform::PushButton& cmdLoadAll() { return Get<platform::PushButton>("cmdLoadAll"); }
  platform::PushButton& PushButton2() { return Get<platform::PushButton>("PushButton2"); }
  platform::GroupBox& GroupBox4() { return Get<platform::GroupBox>("GroupBox4"); }
  platform::Label& lbl3() { return Get<platform::Label>("lbl3"); }
  platform::ListBox& List2() { return Get<platform::ListBox>("List2"); }
  platform::GroupBox& GroupBox5() { return Get<platform::GroupBox>("GroupBox5"); }
  platform::TextField& txtChapter() { return Get<platform::TextField>("txtChapter"); }
  platform::Label& lblChapter() { return Get<platform::Label>("lblChapter"); }
  platform::ListBox& List1() { return Get<platform::ListBox>("List1"); }
  platform::Label& Reset() { return Get<platform::Label>("Reset"); }
  platform::Label& txtLastScore() { return Get<platform::Label>("txtLastScore"); }
  platform::Label& lblScore() { return Get<platform::Label>("lblScore"); }
  platform::Label& lblPercent() { return Get<platform::Label>("lblPercent"); }
  // hidden: the selection, a chapter's name or "All"; the question window and the side windows read it
  platform::TextField& txtK() { return Get<platform::TextField>("txtK"); }
  platform::PushButton& cmdGet() { return Get<platform::PushButton>("cmdGet"); }
  // hidden: the number of questions answered in the last session
  platform::TextField& txtCount() { return Get<platform::TextField>("txtCount"); }
  // hidden: the time of day the last session began
  platform::TextField& txtTime2() { return Get<platform::TextField>("txtTime2"); }
  // hidden: the last session's score
  platform::TextField& txtScore() { return Get<platform::TextField>("txtScore"); }
  // hidden: the missed question double-clicked, which the question window finds and shows
  platform::TextField& txtQuestion() { return Get<platform::TextField>("txtQuestion"); }
  // hidden: the user's first and last name as stored, for the report's title
  platform::TextField& txtUser() { return Get<platform::TextField>("txtUser"); }
  // hidden: the caption "User:"; nothing shows or reads it
  platform::Label& StaticText2() { return Get<platform::Label>("StaticText2"); }
  // hidden: how long the last session ran, as its stopwatch showed it
  platform::TextField& txtTime() { return Get<platform::TextField>("txtTime"); }
  // hidden: the caption "Total Answered"; nothing shows or reads it
  platform::Label& StaticText3() { return Get<platform::Label>("StaticText3"); }
  // hidden: the last session's chapter or "All", chosen at opening; "Print" reports on it
  platform::TextField& txtChapterLook() { return Get<platform::TextField>("txtChapterLook"); }
  // hidden: the caption "Total Correct"; nothing shows or reads it
  platform::Label& StaticText4() { return Get<platform::Label>("StaticText4"); }
  // hidden: the stored name of the chapter a rename, merge or copy goes to, empty when there is none
  platform::TextField& txtCheck() { return Get<platform::TextField>("txtCheck"); }
  // hidden: the selection's number of unanswered questions; at "0" there are none to load
  platform::TextField& txtUn() { return Get<platform::TextField>("txtUn"); }
  platform::PushButton& cmdReview() { return Get<platform::PushButton>("cmdReview"); }
  platform::PushButton& cmdFindNew() { return Get<platform::PushButton>("cmdFindNew"); }
  platform::GroupBox& grpExamforge() { return Get<platform::GroupBox>("grpExamforge"); }
  platform::PushButton& cmdCancel() { return Get<platform::PushButton>("cmdCancel"); }
  platform::PushButton& cmdCopy() { return Get<platform::PushButton>("cmdCopy"); }
  platform::PushButton& cmdMerge() { return Get<platform::PushButton>("cmdMerge"); }
  platform::PushButton& cmdRename() { return Get<platform::PushButton>("cmdRename"); }
  platform::PushButton& cmdSave() { return Get<platform::PushButton>("cmdSave"); }
  platform::PushButton& cmdNew() { return Get<platform::PushButton>("cmdNew"); }
  platform::Label& lbl4() { return Get<platform::Label>("lbl4"); }
  platform::Label& lblSelect() { return Get<platform::Label>("lblSelect"); }
  platform::Label& lblSource() { return Get<platform::Label>("lblSource"); }
  platform::TextField& txtNewChapter() { return Get<platform::TextField>("txtNewChapter"); }
  platform::Label& lblDes() { return Get<platform::Label>("lblDes"); }
  // hidden until a rename, merge or copy: the destination chapter's name as typed
  platform::TextField& txtRename() { return Get<platform::TextField>("txtRename"); }
  platform::PushButton& cmdDelete() { return Get<platform::PushButton>("cmdDelete"); }
  platform::PushButton& cmdInput() { return Get<platform::PushButton>("cmdInput"); }
  // hidden: the stored window-size mode; "Max" maximizes the hub, the question window and printing
  platform::TextField& txtDetect() { return Get<platform::TextField>("txtDetect"); }
  // hidden: "1" once the hub has opened; no program code reads it
  platform::TextField& txtWz() { return Get<platform::TextField>("txtWz"); }
  platform::Timer& Timer2() { return Get<platform::Timer>("Timer2"); }
  platform::PushButton& cmdMistakes() { return Get<platform::PushButton>("cmdMistakes"); }
  platform::PushButton& cmdChange() { return Get<platform::PushButton>("cmdChange"); }
  platform::PushButton& cmdScene() { return Get<platform::PushButton>("cmdScene"); }
  platform::PushButton& cmdSkill() { return Get<platform::PushButton>("cmdSkill"); }
  platform::PushButton& cmdNR() { return Get<platform::PushButton>("cmdNR"); }
  // hidden: a copy of the selection's number of answered questions; no program code reads it
  platform::TextField& txtE() { return Get<platform::TextField>("txtE"); }
  platform::Label& txtHours() { return Get<platform::Label>("txtHours"); }
  platform::Label& txtMinutes() { return Get<platform::Label>("txtMinutes"); }
  // hidden: the minutes of the last chapter in the bank's study-time walk; nothing else reads it
  platform::TextField& txtNewMinutes() { return Get<platform::TextField>("txtNewMinutes"); }
  platform::Label& txtTotalHours() { return Get<platform::Label>("txtTotalHours"); }
  platform::Label& txtTotalMinutes() { return Get<platform::Label>("txtTotalMinutes"); }
  // hidden: the hours of the last chapter in the bank's study-time walk; nothing else reads it
  platform::TextField& txtNewHours() { return Get<platform::TextField>("txtNewHours"); }
  // hidden: the study minutes shown, the chapter's or the total for "All"; no program code reads it
  platform::TextField& txtDMinutes() { return Get<platform::TextField>("txtDMinutes"); }
  // hidden: the study hours shown, the chapter's or the total for "All"; no program code reads it
  platform::TextField& txtDHours() { return Get<platform::TextField>("txtDHours"); }
  // hidden: the selection's score over all its answered questions; the light's colour follows it
  platform::TextField& txtDScoreAll() { return Get<platform::TextField>("txtDScoreAll"); }
  // hidden: the selection's number of unanswered questions; no program code reads it
  platform::TextField& txtDUnanswered() { return Get<platform::TextField>("txtDUnanswered"); }
  // hidden: the selection's number of answered questions; no program code reads it
  platform::TextField& txtDTotalAnswered() { return Get<platform::TextField>("txtDTotalAnswered"); }
  // hidden: the selection's number of correctly answered questions; no program code reads it
  platform::TextField& txtDCorrect() { return Get<platform::TextField>("txtDCorrect"); }
  // hidden: the selection's number of incorrectly answered questions; no program code reads it
  platform::TextField& txtDIncorrect() { return Get<platform::TextField>("txtDIncorrect"); }
  // hidden: the number of questions in the bank; "0" makes "Load All" refuse
  platform::TextField& txtDTotalQuestions() { return Get<platform::TextField>("txtDTotalQuestions"); }
  // hidden: nothing writes or reads it
  platform::TextField& txtDToatlQuestions() { return Get<platform::TextField>("txtDToatlQuestions"); }
  // hidden: the number of chapters listed when the hub opened; no program code reads it
  platform::TextField& txtDChapterCount() { return Get<platform::TextField>("txtDChapterCount"); }
  // hidden: the chosen chapter's number of questions; no program code reads it
  platform::TextField& txtDQuestionsChapter() { return Get<platform::TextField>("txtDQuestionsChapter"); }
  platform::PushButton& cmdReset() { return Get<platform::PushButton>("cmdReset"); }
  // hidden: the last session's number of right answers, for the scores panel and the session report
  platform::TextField& txtCorrect() { return Get<platform::TextField>("txtCorrect"); }
  // hidden: the selection's score over all its answered questions; no program code reads it
  platform::TextField& txtXX() { return Get<platform::TextField>("txtXX"); }
  // hidden: the caption "%"; nothing shows or reads it
  platform::Label& StaticText5() { return Get<platform::Label>("StaticText5"); }
  // hidden: the selection's number of answered questions; "0" turns the light blue
  platform::TextField& txtCC() { return Get<platform::TextField>("txtCC"); }

  // Control event handlers.
  bool txtEnterName_KeyDown(platform::TextField&, platform::EventArgs&);
  bool txtNewChapter_KeyDown(platform::TextField&, platform::EventArgs&);
  bool txtRename_KeyDown(platform::TextField&, platform::EventArgs&);
  void cmdOK_Action(platform::PushButton&);
  void cmdCharts_Action(platform::PushButton&);
  void cmdReport2_Action(platform::PushButton&);
  void cmdReLoad_Action(platform::PushButton&);
  void cmdPrint_Action(platform::PushButton&);
  void cmbSkin_Change(platform::PopupMenu&);
  void cmdTerms_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);
  void cmdLoadChapter_Action(platform::PushButton&);
  void cmdLoadAll_Action(platform::PushButton&);
  void PushButton2_Action(platform::PushButton&);
  void List2_Open(platform::ListBox&);
  bool List2_CellTextPaint(platform::ListBox&, platform::EventArgs&);
  void List2_DoubleClick(platform::ListBox&);
  bool List2_KeyDown(platform::ListBox&, platform::EventArgs&);
  bool List2_CellBackgroundPaint(platform::ListBox&, platform::EventArgs&);
  void List1_Change(platform::ListBox&);
  void List1_MouseEnter(platform::ListBox&);
  bool List1_CellTextPaint(platform::ListBox&, platform::EventArgs&);
  void List1_DoubleClick(platform::ListBox&);
  bool List1_KeyDown(platform::ListBox&, platform::EventArgs&);
  bool List1_CellBackgroundPaint(platform::ListBox&, platform::EventArgs&);
  bool Reset_KeyDown(platform::Label&, platform::EventArgs&);
  bool Reset_MouseDown(platform::Label&, platform::EventArgs&);
  void cmdGet_Action(platform::PushButton&);
  void cmdReview_Action(platform::PushButton&);
  void cmdFindNew_Action(platform::PushButton&);
  void cmdCancel_Action(platform::PushButton&);
  void cmdCopy_Action(platform::PushButton&);
  void cmdMerge_Action(platform::PushButton&);
  void cmdRename_Action(platform::PushButton&);
  void cmdSave_Action(platform::PushButton&);
  void cmdNew_Action(platform::PushButton&);
  void cmdDelete_Action(platform::PushButton&);
  void cmdInput_Action(platform::PushButton&);
  void Timer2_Action(platform::Timer&);
  void cmdMistakes_Action(platform::PushButton&);
  void cmdChange_Action(platform::PushButton&);
  void cmdScene_Action(platform::PushButton&);
  void cmdSkill_Action(platform::PushButton&);
  void cmdNR_Action(platform::PushButton&);
  void cmdReset_Action(platform::PushButton&);

  // Menu handlers of MenuBar1; each returns false (command not handled).
  bool _FileQuit_Action();
  bool _FileEnd_Action();
  bool _mnuMax_Action();
  bool _mnuNormal_Action();
  bool _mnuDeleteStudyAllChapters_Action();
  bool _mnuResetTimeCurrentChapter_Action();
  bool _AccessC_Action();
  bool _Help_User_Guide_Action();
  bool _HelpAccessInstructionVideos_Action();
  bool _HelpAboutVarnholt_Action();

  // The window's items of the shared bar MenuBar1.
  platform::MenuItem& mnuMax();
  platform::MenuItem& mnuNormal();

  // The hub's selection: the highlighted row of the chapter list, txtChapter,
  // txtK and the statistics shown move together, and only through here (a
  // click in the list, "Find All", "Load All Chapters", a session's end, the
  // opening). A listed chapter (any case) is highlighted and chosen as a
  // click on its row chooses it; "All" is the whole bank with no row
  // highlighted; any other key (a chapter no longer listed, "") leaves no row
  // and no chapter chosen.
  void ChooseChapter(const std::string& key);
  // A chapter that another program (or an older version) named after the
  // whole bank ("all ", "ALL") is not drilled under that name by any road:
  // its rename is offered instead, in the hub with its row chosen, and true
  // returned. False for any other chapter.
  bool RefuseChapterNamedAll(const std::string& chapter);
  // The same for the hub's own drills, on the chapter row chosen when the key
  // is that row's.
  bool RefuseChosenChapterNamedAll();

  // What other windows call on the table of contents.
  // The selection's statistics read again ("Get", the hidden button whose
  // push does the same); with `now`, counted at once where they would
  // follow the first frame.
  void ShowStatistics(bool now = false);
  // The statistics shown now, where they still wait for their figures (the
  // window's first frame on a bank without the program's indexes) or for a
  // write of the program's own: every reader of the figures shown calls it
  // first.
  void StatisticsNow();
  // The statistics as the bank holds them now, read whole: what a print
  // closes with, whatever was shown before.
  void StatisticsAsTheBankIs();
  // The bank was written by the program (a drill's answers beside the hub,
  // the editor's stores): the statistics shown are read again once the
  // write's handler has returned, a piece at a time, while the hub is on
  // the screen, and as it shows again otherwise.
  void FollowTheBank();
  // Whether the statistics shown still wait for their figures (after a
  // click, or a write of the program's own).
  bool StatisticsFollow() const { return statisticsDue_ || following_; }
  // The figures of the selection read again while the user does nothing, a
  // figure a piece, without showing them: after a change of the bank that
  // changed none of them (the program's own index build), the next click
  // finds them kept.
  void ReadFiguresAheadWhenIdle();
  // A drill's session has ended in the question window and is stored: the
  // hub chooses its chapter (or "All") with the high score and study time
  // the bank now holds, tells of a new high score when the session's end
  // stored one (drill::Stored), reads the figures and shows.
  void SessionEnded(const std::string& key, bool newHighScore);
  void GetScore();
  // The last session's panel, as the bank holds it now.
  void ShowLastSession();
  void GetLastScore();
  // The chapter's high score shown is the session's just stored.
  void ShowNewHighScore();
  void GetTotalTime();
  // Closes an open question window; a shown one's session ends first, and
  // the hub then reads the sessions again (ReadSessionsAgain). False when
  // none was open.
  bool CloseQuestionWindow();
  // A drill launched here, or by the simulated-exam launcher and the score
  // history, drills what the hub asks for: a session running in a question
  // window is ended first, as its Exit ends it, and the window opens anew on
  // the hub's chapter. It is built hidden; the drill given (a hidden button
  // of the window pushed, say) replaces its list while it is hidden, and may
  // find nothing, say so and close it. Only a window still open then is
  // shown: a session starts with a list on the screen, never under a
  // message that a drill found nothing. The window is returned closed then.
  using Drill = std::function<void(class frmMain&)>;
  class frmMain& LaunchQuestionWindow(const Drill& drill = nullptr);
  // The same on a key of the caller's own (the score history's chapter, the
  // last session's chapter, an exam category): the hub's selection stays.
  class frmMain& LaunchQuestionWindow(const std::string& key, const Drill& drill = nullptr);
  // The key a question window being opened loads: the one it is launched on,
  // otherwise the hub's.
  std::string QuestionWindowKey() { return launchKey_ ? *launchKey_ : txtK().Text(); }
  void ReadSessionsAgain();
  void CallSettings2();

  // Chapter management (frmContents_chapters.cpp): the chapter list refilled,
  // and a message nothing shows. The operations themselves are the bank's
  // (bank/chapters.h), run through app/chapter_change.h.
  void LoadList();
  size_t AddChapterRows();
  // The chapter group's mode, which lblSelect shows: at rest, or waiting for
  // the destination of a copy, a rename or a merge, which "Commit"
  // (cmdRename) then carries out; or a new chapter's name being typed for
  // "Save", and the chapter saved.
  enum class ChapterGroup { Rest, Copy, Rename, Merge, Adding, Added };

 private:
  void AddMenuHandlers();
  void EnableWindowSizeItems();
  void SetWindowSizeMode(const std::string& mode);
  platform::RecordSetPtr SelectChapterRow(const std::string& name);
  void ScoreLight();
  class frmMain& OpenQuestionWindow(const Drill& drill);
  void HideBehind(class frmMain& q);
  void ApplyScheme(LabelScheme s);
  void ColorSchemeLabels(platform::Color labels, platform::Color groupLabels);
  bool PaintCellBackground(platform::ListBox& list, platform::EventArgs& a);
  bool PaintCellText(platform::EventArgs& a);
  void SelectWholeBank();
  void SetChapterGroup(ChapterGroup group);
  ChapterGroup chapterGroup_ = ChapterGroup::Rest;

  std::optional<std::string> launchKey_;  // while a launch on a key of its own opens the window
  bool selecting_ = false;                // while Select clears the list's highlight
  bool renameOffered_ = false;            // while a road that offered a rename chooses its row

  // While "Load All" chooses the whole bank, the missed questions are counted
  // but not read: the hub reads and lists them when it shows again
  // (Event_Shown), or at once if it stays in front.
  bool listLater_ = false;
  bool missedUnlisted_ = false;  // the missed questions counted last are not listed yet
  // While the window opens; and whether the statistics shown wait for
  // figures that are being read a piece at a time (ShowStatisticsWhenRead).
  bool opening_ = false;
  bool statisticsDue_ = false;
  // FollowTheBank: queued; hidden when it came, to be read as the hub shows.
  bool following_ = false, followWhenShown_ = false;
  void ShowStatisticsWhenRead();
  bool FiguresReadForFirstFrame();
  // On a bank without the chapters' counting index, every chapter counted
  // while the user does nothing, so that a chapter's click finds its counts
  // (bank::figures::CountEveryChapterNextPiece); while it is queued.
  void CountEveryChapterWhenIdle();
  bool everyChapterQueued_ = false;
  void ListMissedQuestionsIfShown();
  // The missed questions List2 shows, and its revision when it was filled:
  // it is filled again only when it no longer shows the missed questions
  // counted.
  struct {
    std::shared_ptr<const bank::figures::MissedQuestions> missed;
    uint64_t revision = 0;
  } listed_;
  std::function<bool()> MissedListedAfter(const std::string& key, int64_t place);
  // The ID and the row (rowid) of the question behind each row of List2, in
  // list order ("" and no row for the empty rows between them), kept in step
  // with every row listed.
  std::vector<std::string> missedIds_;
  std::vector<std::optional<int64_t>> missedRows_;
};

class frmContents& frmContents();

// The bank opened for the table of contents ahead of its opening; null where
// the opening is left to the window (app::OpenBankAhead). Launch hands it
// over (app::HandOverBank). `key` is set to the selection it shows first (the
// last session's chapter, or "All"), whose figures CountForContents reads.
platform::ConnectionPtr OpenBankForContents(std::string& key);
// The next figure of `key` the table of contents shows first, read and kept
// on the connection opened ahead; true when none is left.
bool CountForContents(platform::Connection& db, const std::string& key);

}  // namespace ui
