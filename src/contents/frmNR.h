/*
 * Scores six exam chapters and starts a drill on one of them. Opening fills the list and runs
 * GetScore, which looks up each chapter by its label's text and writes the result into the field
 * beside it. Choosing a list row copies its name to txtChapter and txtK and runs GetScore again.
 * Launch takes the chapter from txtChapter, not from the list, so the change handler has to run
 * first.
 */
#pragma once
// The simulated-exam launcher: the six category chapters of the simulated
// written exam with their high scores, their average and a total, and a
// launch of one chapter as an ordinary chapter drill.

#include <string>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/window.h"

namespace ui {

class frmNR : public platform::Window {
 public:
  explicit frmNR(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmNR"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;

  // A fresh connection each time; released when the window closes.
  platform::ConnectionPtr TQS8D;
  // The row of the category GetScore looked up last, null when that chapter has no row.
  platform::RecordSetPtr rs;

  // Controls, in creation order.
  platform::ListBox& List1() const { return Get<platform::ListBox>("List1"); }
  platform::TextField& txtChapter() const { return Get<platform::TextField>("txtChapter"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::PushButton& cmdLaunch() const { return Get<platform::PushButton>("cmdLaunch"); }
  platform::Label& StaticText8() const { return Get<platform::Label>("StaticText8"); }
  platform::TextField& txt1() const { return Get<platform::TextField>("txt1"); }
  platform::Label& txtAir() const { return Get<platform::Label>("txtAir"); }
  platform::TextField& txt2() const { return Get<platform::TextField>("txt2"); }
  platform::Label& txtHeart() const { return Get<platform::Label>("txtHeart"); }
  platform::TextField& txt3() const { return Get<platform::TextField>("txt3"); }
  platform::Label& txtTra() const { return Get<platform::Label>("txtTra"); }
  platform::TextField& txt4() const { return Get<platform::TextField>("txt4"); }
  platform::Label& txtMed() const { return Get<platform::Label>("txtMed"); }
  platform::TextField& txt5() const { return Get<platform::TextField>("txt5"); }
  platform::Label& txtEMS() const { return Get<platform::Label>("txtEMS"); }
  platform::Line& Line1() const { return Get<platform::Line>("Line1"); }
  platform::TextField& txtScore() const { return Get<platform::TextField>("txtScore"); }
  platform::Label& txtAverage() const { return Get<platform::Label>("txtAverage"); }
  platform::TextField& txtScore1() const { return Get<platform::TextField>("txtScore1"); }
  platform::Label& txtAll() const { return Get<platform::Label>("txtAll"); }
  platform::Line& Line2() const { return Get<platform::Line>("Line2"); }
  // Whole-number division drops the fraction twice: 80, 70, 90, 60 and 76 sum to 376 and average
  // 75, and with 86 for all categories the total is 161 / 2 = 80. With txtScore1 empty the total
  // is the average itself.
  platform::TextField& txtTotal() const { return Get<platform::TextField>("txtTotal"); }
  platform::Label& txtAll1() const { return Get<platform::Label>("txtAll1"); }
  platform::Label& StaticText2() const { return Get<platform::Label>("StaticText2"); }
  platform::TextArea& txtRead() const { return Get<platform::TextArea>("txtRead"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::TextField& txtK() const { return Get<platform::TextField>("txtK"); }
  platform::TextField& txtLastScore() const { return Get<platform::TextField>("txtLastScore"); }

  // Refreshes the six high scores, their average and the total.
  void GetScore();

  void List1_Change(platform::ListBox&);
  void List1_DoubleClick(platform::ListBox&);
  void cmdLaunch_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);

 private:
  // Shared by the button and the double click. When the open question window's draft may not
  // leave, it returns early and this window stays open.
  void Launch();
};

// The function hides the class of the same name, so the type has to be written "class frmNR"
// wherever both are in scope.
class frmNR& frmNR();

}  // namespace ui
