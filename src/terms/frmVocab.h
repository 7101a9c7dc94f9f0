#pragma once
// The custom vocabulary list: the library's terms on the left, the student's
// own list (the table Vocab) on the right. A double-click moves a word across;
// the printing centre prints the tests from the Vocab rows.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/window.h"

namespace ui {

class frmVocab : public platform::Window {
 public:
  explicit frmVocab(platform::BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmVocab"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;

  // The window's own connection, the results of its queries, and the count
  // used while a word is added.
  platform::ConnectionPtr TQS8D;
  platform::RecordSetPtr rs, cs;
  int32_t N = 0;

  // Controls, in creation (and focus) order.
  platform::GroupBox& GroupBox1() const { return Get<platform::GroupBox>("GroupBox1"); }
  platform::PagedList& List1() const { return Get<platform::PagedList>("List1"); }
  platform::PushButton& cmdClear() const { return Get<platform::PushButton>("cmdClear"); }
  platform::TextField& txtCountWords() const { return Get<platform::TextField>("txtCountWords"); }
  platform::PushButton& cmdPirint() const { return Get<platform::PushButton>("cmdPirint"); }
  platform::ListBox& List2() const { return Get<platform::ListBox>("List2"); }
  platform::TextField& txtCount() const { return Get<platform::TextField>("txtCount"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::PushButton& cmdHelp() const { return Get<platform::PushButton>("cmdHelp"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::Label& StaticText3() const { return Get<platform::Label>("StaticText3"); }
  platform::Canvas& Canvas1() const { return Get<platform::Canvas>("Canvas1"); }
  platform::Label& StaticText4() const { return Get<platform::Label>("StaticText4"); }
  platform::Label& StaticText2() const { return Get<platform::Label>("StaticText2"); }
  // hidden: the word chosen in either list, the one a double-click looks up
  platform::TextField& txtK() const { return Get<platform::TextField>("txtK"); }
  // hidden: the word as the vocabulary test holds it already, empty when a double-click adds a new one
  platform::TextField& txtCheck() const { return Get<platform::TextField>("txtCheck"); }
  // hidden: the library term being copied into the vocabulary test
  platform::TextField& txtTerms2() const { return Get<platform::TextField>("txtTerms2"); }
  // hidden: the definition of the library term being copied
  platform::TextArea& txtDef2() const { return Get<platform::TextArea>("txtDef2"); }
  // hidden: the vocabulary word chosen, given back to the library list when removed
  platform::TextField& txtTerms1() const { return Get<platform::TextField>("txtTerms1"); }

  // Handlers, in the order of the class.
  void List1_Open(platform::PagedList&);
  void List1_DoubleClick(platform::PagedList&);
  void List1_Change(platform::PagedList&);
  void cmdClear_Action(platform::PushButton&);
  void cmdPirint_Action(platform::PushButton&);
  void List2_Change(platform::ListBox&);
  void List2_DoubleClick(platform::ListBox&);
  void cmdExit_Action(platform::PushButton&);
  void cmdHelp_Action(platform::PushButton&);

 private:
  // The Vocab row behind each row of List2, in list order, kept in step with
  // every row added or removed. List1's rows know their Terms rows; a word
  // given back that no library row stands for has 0.
  std::vector<int64_t> vocabRows_;
};

class frmVocab& frmVocab();

}  // namespace ui
