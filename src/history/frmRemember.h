#pragma once
// The score history: every chapter with results, described by its finished
// sessions (the Remember table); the weakest chapters as a list and a 3D
// column chart; one chapter's last sessions; the table of contents'
// statistics text; written coaching; clearing results and the user's name.
// Like every window it keeps its working state in its controls, as text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/Chart123Canvas.h"
#include "bank/statistics.h"
#include "platform/window.h"
#include "bank/score_history.h"
#include "platform/control.h"
#include "platform/database.h"
#include "platform/menu.h"
#include "platform/scaling.h"

namespace ui {

class frmRemember : public platform::ScalingWindow {
 public:
  explicit frmRemember(platform::BuildToken t) : ScalingWindow(t) {}
  const char* ClassName() const override { return "frmRemember"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  // Installs MenuBar3 and registers the control handlers.
  void RegisterHandlers() override;

  void Event_Open() override;

  // Shows the window with its title naming the student (the hub's
  // "Tell Me How I'm Doing").
  void ShowFor(const std::string& name);

  // The window's own connection; `rs` holds the chapter row last chosen (or
  // cleared), `rm` what a listing or a multi-row edit walks.
  platform::ConnectionPtr TQS8D;
  platform::RecordSetPtr rs, rm;

  // Controls, in creation order.
  platform::ListBox& List1() { return Get<platform::ListBox>("List1"); }
  platform::PushButton& cmdExit() { return Get<platform::PushButton>("cmdExit"); }
  platform::TextField& txtK() { return Get<platform::TextField>("txtK"); }
  platform::TextField& txtChapter() { return Get<platform::TextField>("txtChapter"); }
  platform::TextField& txtDate() { return Get<platform::TextField>("txtDate"); }
  platform::TextField& txtScore() { return Get<platform::TextField>("txtScore"); }
  platform::TextField& txtCount() { return Get<platform::TextField>("txtCount"); }
  platform::Label& Label1() { return Get<platform::Label>("Label1"); }
  platform::Label& Label2() { return Get<platform::Label>("Label2"); }
  platform::Label& Label3() { return Get<platform::Label>("Label3"); }
  platform::PushButton& cmdCalculate() { return Get<platform::PushButton>("cmdCalculate"); }
  platform::ListBox& List2() { return Get<platform::ListBox>("List2"); }
  platform::TextField& txtCount2() { return Get<platform::TextField>("txtCount2"); }
  platform::TextField& txtAverage() { return Get<platform::TextField>("txtAverage"); }
  charts::Chart123Canvas& Chart123Canvas1() { return Get<charts::Chart123Canvas>("Chart123Canvas1"); }
  platform::Label& lblGraph() { return Get<platform::Label>("lblGraph"); }
  platform::TextField& txt3() { return Get<platform::TextField>("txt3"); }
  platform::TextField& txt2() { return Get<platform::TextField>("txt2"); }
  platform::TextField& txt1() { return Get<platform::TextField>("txt1"); }
  platform::PushButton& cmdGraph1() { return Get<platform::PushButton>("cmdGraph1"); }
  platform::PushButton& cmdNext() { return Get<platform::PushButton>("cmdNext"); }
  platform::TextField& txtMe() { return Get<platform::TextField>("txtMe"); }
  platform::TextField& txtColNum() { return Get<platform::TextField>("txtColNum"); }
  platform::TextField& txtNum() { return Get<platform::TextField>("txtNum"); }
  platform::TextField& txtListCount() { return Get<platform::TextField>("txtListCount"); }
  platform::TextField& txtTitle() { return Get<platform::TextField>("txtTitle"); }
  platform::PushButton& cmdGetChapter() { return Get<platform::PushButton>("cmdGetChapter"); }
  platform::PushButton& cmdErase() { return Get<platform::PushButton>("cmdErase"); }
  platform::PushButton& cmdWorst() { return Get<platform::PushButton>("cmdWorst"); }
  platform::Label& Label4() { return Get<platform::Label>("Label4"); }
  platform::TextField& txtE() { return Get<platform::TextField>("txtE"); }
  platform::Label& lblHighScore() { return Get<platform::Label>("lblHighScore"); }
  platform::TextField& txtHighScore() { return Get<platform::TextField>("txtHighScore"); }
  platform::Label& lblLast10() { return Get<platform::Label>("lblLast10"); }
  platform::TextField& txtLast10() { return Get<platform::TextField>("txtLast10"); }
  platform::Label& lblLast101() { return Get<platform::Label>("lblLast101"); }
  platform::TextField& txtAllSessions() { return Get<platform::TextField>("txtAllSessions"); }
  platform::PushButton& cmdClearChapter() { return Get<platform::PushButton>("cmdClearChapter"); }
  platform::Label& lblLast102() { return Get<platform::Label>("lblLast102"); }
  platform::TextField& txtLowScore() { return Get<platform::TextField>("txtLowScore"); }
  platform::Label& lblHighScore1() { return Get<platform::Label>("lblHighScore1"); }
  platform::TextField& txtLast5() { return Get<platform::TextField>("txtLast5"); }
  platform::Label& lblLast1022() { return Get<platform::Label>("lblLast1022"); }
  platform::TextField& txtUnder50() { return Get<platform::TextField>("txtUnder50"); }
  platform::Label& lblLast10211() { return Get<platform::Label>("lblLast10211"); }
  platform::Label& lblLast1021() { return Get<platform::Label>("lblLast1021"); }
  platform::TextField& txtUnder70() { return Get<platform::TextField>("txtUnder70"); }
  platform::Label& lblName() { return Get<platform::Label>("lblName"); }
  platform::TextField& txtOver80() { return Get<platform::TextField>("txtOver80"); }
  platform::Label& lblLast102111() { return Get<platform::Label>("lblLast102111"); }
  platform::TextField& txtOver90() { return Get<platform::TextField>("txtOver90"); }
  platform::Label& lblLast1021111() { return Get<platform::Label>("lblLast1021111"); }
  platform::Label& lblLast10211111() { return Get<platform::Label>("lblLast10211111"); }
  platform::TextField& txt100() { return Get<platform::TextField>("txt100"); }
  platform::SegmentedControl& Seg1() { return Get<platform::SegmentedControl>("Seg1"); }
  // hidden until "View Statistics": the statistics text of the chapter or bank shown
  platform::Label& staCount() { return Get<platform::Label>("staCount"); }
  platform::PushButton& PushButton1() { return Get<platform::PushButton>("PushButton1"); }
  platform::PushButton& cmdGetStuff() { return Get<platform::PushButton>("cmdGetStuff"); }
  platform::TextField& txtHours() { return Get<platform::TextField>("txtHours"); }
  platform::TextField& txtMinutes() { return Get<platform::TextField>("txtMinutes"); }
  platform::Timer& Timer100() { return Get<platform::Timer>("Timer100"); }
  platform::PushButton& cmdTime() { return Get<platform::PushButton>("cmdTime"); }
  platform::TextField& txtSeconds() { return Get<platform::TextField>("txtSeconds"); }
  platform::PushButton& cmdPrint() { return Get<platform::PushButton>("cmdPrint"); }
  platform::TextField& txtSession() { return Get<platform::TextField>("txtSession"); }
  platform::Label& lblTitle() { return Get<platform::Label>("lblTitle"); }
  platform::TextField& txtCount3() { return Get<platform::TextField>("txtCount3"); }
  platform::Label& Label5() { return Get<platform::Label>("Label5"); }
  platform::PushButton& cmdRead() { return Get<platform::PushButton>("cmdRead"); }
  platform::Label& Label6() { return Get<platform::Label>("Label6"); }
  // hidden until "Coach Me": the written assessment, which "Read" speaks
  platform::TextArea& txtCoach() { return Get<platform::TextArea>("txtCoach"); }
  platform::PushButton& PushButton2() { return Get<platform::PushButton>("PushButton2"); }
  platform::PushButton& cmdChangeName() { return Get<platform::PushButton>("cmdChangeName"); }
  platform::TextField& txtChangeName() { return Get<platform::TextField>("txtChangeName"); }
  platform::TextField& txtX() { return Get<platform::TextField>("txtX"); }

  // Control event handlers.
  void List1_Change(platform::ListBox&);
  void List1_Open(platform::ListBox&);
  void cmdExit_Action(platform::PushButton&);
  void cmdCalculate_Action(platform::PushButton&);
  void List2_Open(platform::ListBox&);
  void List2_Change(platform::ListBox&);
  bool List2_CompareRows(platform::ListBox&, platform::EventArgs&);
  void cmdGraph1_Action(platform::PushButton&);
  void cmdNext_Action(platform::PushButton&);
  void cmdGetChapter_Action(platform::PushButton&);
  void cmdErase_Action(platform::PushButton&);
  void cmdWorst_Action(platform::PushButton&);
  void cmdClearChapter_Action(platform::PushButton&);
  void Seg1_Action(platform::SegmentedControl&, platform::EventArgs&);
  void Seg1_Open(platform::SegmentedControl&);
  void PushButton1_Action(platform::PushButton&);
  void cmdGetStuff_Action(platform::PushButton&);
  void Timer100_Action(platform::Timer&);
  void cmdTime_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);
  void PushButton2_Action(platform::PushButton&);
  void cmdChangeName_Action(platform::PushButton&);
  bool txtChangeName_KeyDown(platform::TextField&, platform::EventArgs&);

  // The items of MenuBar3. The window handles none of them.
  platform::MenuItem& OptionsMenu();
  platform::MenuItem& mnuChangeName();
  platform::MenuItem& UntitledSeparator();
  platform::MenuItem& mnuClearStudyChapter();
  platform::MenuItem& mnuClearAllRemember();

  // A chapter's sessions, the newest (number 1) last.
  void CallSort();
  // The session total of the overview, txtCount2 added to txtCount3.
  void GetTotalSessionNumber();
  // The written assessments, into txtCoach, from the figures as the bank
  // holds them when they are asked for.
  void CallTotalResultsAll();
  void CallTotalResultsChapter();
  // Whether the opening's headline still waits for the whole bank's figures.
  bool WholeBankFollows() const { return wholeBankDue_; }

 private:
  bool OpenConnection();
  void ListScoredChapters();
  void RefreshContentsStatistics(const std::string& key);
  void ShowStatisticsText();
  // "Study Results For" the user, with the whole bank's score.
  void ShowHeadline();
  // The opening's whole-bank figures, counted anew after the first frame;
  // the headline and the assessment follow.
  void ShowWholeBankWhenRead();
  bool wholeBankDue_ = false;
  // The statistics of the key last refreshed (this window's, not the table
  // of contents' selection).
  bank::figures::Statistics statistics_;
  // The key the views describe: txtK, or "All" with no chapter chosen.
  std::string KeyShown();
  std::string Period(bool ofChapter);
  // The sessions of the chapter in txtK, kept with the bank's other figures
  // until the bank changes; null when they cannot be read.
  std::shared_ptr<const bank::history::ChapterSessions> SessionsOfKey();
  void ShowSession(const bank::history::Session& s);
  void ShowFigures(int row, const bank::history::ChapterFigures& f, size_t bands);
  // The table the chart was last drawn with: its data and each row's title
  // and value.
  struct Charted {
    std::shared_ptr<charts::Chart123Data> data;
    std::vector<std::pair<std::string, double>> table;
  } charted_;
};

class frmRemember& frmRemember();

}  // namespace ui
